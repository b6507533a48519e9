// The drawing-file writer: header, tables and entities of a DXF file of release AC1015.
#include "output/dxf_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "frame/config.h"
#include "frame/messages.h"
#include "frame/profile.h"
#include "output/canvas.h"  // DeviceUnits
#include "output/output_messages.h"

namespace {

// The state of the primitives, set by the drawing code through the functions of the header.
struct PlotStateRecord {
  std::int16_t layer;               // layer name: message 11150 + layer
  float thickness;                  // group 39 of lines, arcs, circles; 40/41 of polylines
  std::int16_t lineType;            // 0 CONTINUOUS, 1 DASHED, 2 CENTER, other: no group 6
  std::int16_t textJustification;   // group 72 of texts
  std::int16_t textAngle;           // degrees, group 50 of texts
  char fontFile[kDxfFontFileSize];  // font file of the text style PELMO
  double textHeight;                // group 40 of texts
  double widthFactor;               // group 41 of texts
  double obliqueAngle;              // group 51 of texts, degrees
  std::int16_t yOrigin[2];          // their sum is the device y of drawing y 0
  int paper;                        // the exported sheet's paper: 1 A4, 2 A3 ($EXTMAX)
  std::FILE* file;                  // the open drawing file or none
};

PlotStateRecord PlotState = {0, 0.0f, 0, 0, 0, "Romans.shx", 2.5, 0.7, 15.0, {0, 0}, 1, nullptr};

// Set by the first write that fails; the file is then reported as failed at its close.
bool write_failed = false;

// Handles must be unique in a file, or readers drop the entities that repeat one: the first
// polyline takes 102 and the first text 108, every later one a handle of its own from 200 on
// (handles are hexadecimal).
bool polyline_written = false;
bool text_written = false;
unsigned next_handle = 0x200;

std::string NextHandle(bool* first_written, const char* first) {
  if (!*first_written) {
    *first_written = true;
    return first;
  }
  char text[16];
  std::snprintf(text, sizeof text, "%X", next_handle++);
  return text;
}

// The lines of the entity being written: they reach the file together at Commit, so that
// an entity with a number that cannot be written is left out whole.
std::string pending;
bool pending_valid = true;
int dropped_entities = 0;

void Put(const char* line) {
  pending += line;
  pending += "\r\n";
}

void PutList(std::initializer_list<const char*> lines) {
  for (const char* line : lines) Put(line);
}

// A number that is not finite or does not fit the buffer makes the entity invalid; its
// text is never written.
void PutReal(double value) {
  char text[64];
  auto result = std::isfinite(value)
                    ? std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, 6)
                    : std::to_chars_result{text, std::errc::invalid_argument};
  if (result.ec != std::errc()) {
    pending_valid = false;
    return;
  }
  *result.ptr = '\0';
  Put(text);
}

// Writes what was put since the last commit, or drops it when one of its numbers failed.
void Commit() {
  if (!pending_valid) {
    ++dropped_entities;
  } else if (PlotState.file && !pending.empty() &&
             std::fwrite(pending.data(), 1, pending.size(), PlotState.file) != pending.size()) {
    write_failed = true;
  }
  pending.clear();
  pending_valid = true;
}

// A group value is one line: line breaks inside it become blanks.
void BlankLineBreaks(char* value) {
  for (char* p = value; *p; ++p)
    if (*p == '\r' || *p == '\n') *p = ' ';
}

void PutInt(int value) { Put(std::to_string(value).c_str()); }

double FileX(double x) { return 0.1 * x; }
double FileY(double y) { return 0.1 * ((PlotState.yOrigin[0] + PlotState.yOrigin[1]) - y); }
// Arcs and circles convert their y in single precision.
double FileYFloat(float y) {
  float sum = (static_cast<float>(PlotState.yOrigin[1]) - y) + PlotState.yOrigin[0];
  return sum * 0.1;
}

}  // namespace

void SetDxfLayer(std::int16_t layer) { PlotState.layer = layer; }
const char* GetDxfLayerName() { return GetMsg(11150 + PlotState.layer); }
void SetDxfThickness(float thickness) { PlotState.thickness = thickness; }
float GetDxfThickness() { return PlotState.thickness; }
void SetDxfLineType(std::int16_t lineType) { PlotState.lineType = lineType; }
std::int16_t GetDxfLineType() { return PlotState.lineType; }
void SetDxfTextJustification(std::int16_t justification) {
  PlotState.textJustification = justification;
}
std::int16_t GetDxfTextJustification() { return PlotState.textJustification; }
void SetDxfTextAngle(std::int16_t degrees) { PlotState.textAngle = degrees; }
std::int16_t GetDxfTextAngle() { return PlotState.textAngle; }

void SetDxfYOrigin(std::int16_t offset, std::int16_t pageHeight) {
  PlotState.yOrigin[0] = offset;
  PlotState.yOrigin[1] = pageHeight;
}
void SetDxfPaper(int paper) { PlotState.paper = paper; }

void SetDxfFontFile(const char* fontFile) {
  // Through a copy: the name may be the one held here.
  char cut[sizeof PlotState.fontFile];
  std::snprintf(cut, sizeof cut, "%s", fontFile ? fontFile : "");
  std::memcpy(PlotState.fontFile, cut, sizeof cut);
}
const char* GetDxfFontFile() { return PlotState.fontFile; }
void SetDxfTextHeight(double height) { PlotState.textHeight = height; }
double GetDxfTextHeight() { return PlotState.textHeight; }
void SetDxfWidthFactor(double factor) { PlotState.widthFactor = factor; }
double GetDxfWidthFactor() { return PlotState.widthFactor; }
void SetDxfObliqueAngle(double degrees) { PlotState.obliqueAngle = degrees; }
double GetDxfObliqueAngle() { return PlotState.obliqueAngle; }

const DxfStyleRange kDxfTextHeightRange = {0.1, 100.0, 2.5, 410};
const DxfStyleRange kDxfWidthFactorRange = {0.1, 10.0, 0.7, 411};
const DxfStyleRange kDxfObliqueRange = {-85.0, 85.0, 15.0, 412};

double ClampDxfStyleValue(double value, const DxfStyleRange& range) {
  if (!std::isfinite(value)) return range.fallback;
  return std::clamp(value, range.low, range.high);
}

bool ReadDxfStyleValue(const char* text, const DxfStyleRange& range, double* value) {
  double parsed = 0;
  if (!ParseDxfNumber(text, &parsed) || parsed < range.low || parsed > range.high) return false;
  *value = parsed;
  return true;
}

void FormatDxfRangeMessage(const DxfStyleRange& range, char* buffer, int size) {
  char low[32], high[32];
  FormatDxfNumber(range.low, low, sizeof low);
  FormatDxfNumber(range.high, high, sizeof high);
  FormatMsg(buffer, static_cast<std::size_t>(size), range.message, low, high);
}

namespace {
// A number of section "FONT": missing, it is the range's default.
double ReadDxfStyleKey(const char* key, const DxfStyleRange& range) {
  return ClampDxfStyleValue(ReadIniDouble("FONT", key, range.fallback, IniPath()), range);
}
}  // namespace

void LoadDxfTextStyle() {
  char font[sizeof PlotState.fontFile];
  ReadProfileText("FONT", "ACADFont", "Romans.shx", font, sizeof font, IniPath());
  if (!font[0]) std::strcpy(font, "Romans.shx");
  std::memcpy(PlotState.fontFile, font, sizeof font);
  PlotState.textHeight = ReadDxfStyleKey("ACADHeight", kDxfTextHeightRange);
  PlotState.widthFactor = ReadDxfStyleKey("ACADWidth", kDxfWidthFactorRange);
  PlotState.obliqueAngle = ReadDxfStyleKey("ACADOblique", kDxfObliqueRange);
}

void SaveDxfTextStyle() {
  WriteProfileText("FONT", "ACADFont", PlotState.fontFile, IniPath());
  WriteIniDouble("FONT", "ACADHeight", PlotState.textHeight, IniPath());
  WriteIniDouble("FONT", "ACADWidth", PlotState.widthFactor, IniPath());
  WriteIniDouble("FONT", "ACADOblique", PlotState.obliqueAngle, IniPath());
}

bool DxfFileOpen() { return PlotState.file != nullptr; }

bool OpenDxfFile(const char* path) {
  if (PlotState.file) std::fclose(PlotState.file);
  // Binary, with the CR LF written by us, so that the file is the same on every platform.
  PlotState.file = path && *path ? std::fopen(path, "wb") : nullptr;
  write_failed = false;
  pending.clear();
  pending_valid = true;
  dropped_entities = 0;
  polyline_written = text_written = false;
  next_handle = 0x200;
  if (!PlotState.file) return false;
  WriteDxfHeader();
  return true;
}

bool CloseDxf() {
  if (!PlotState.file) return false;
  PutList({"ENDSEC", " 0", "EOF"});
  Commit();
  if (std::fflush(PlotState.file) != 0 || std::ferror(PlotState.file)) write_failed = true;
  if (std::fclose(PlotState.file) != 0) write_failed = true;
  PlotState.file = nullptr;
  if (write_failed) {
    ShowOutputError(407);
    return false;
  }
  if (dropped_entities > 0) ShowOutputError(413);
  return true;
}

namespace {

// The page is 297 mm high on either paper (device units).
constexpr double kDxfPageHeight = 2970;

// The layers the drawing uses: 0 to 12, named by messages 11150 on.
constexpr int kDxfLayerCount = 13;

void PutDxfLayers() {
  PutList({" 0", "TABLE", " 2", "LAYER", " 5", "2", " 100", "AcDbSymbolTable", " 70"});
  PutInt(kDxfLayerCount);
  for (int layer = 0; layer < kDxfLayerCount; ++layer) {
    char handle[16];
    std::snprintf(handle, sizeof handle, "%X", layer == 0 ? 0x10 : 0x20 + layer);
    PutList({" 0", "LAYER", " 5", handle, " 100", "AcDbSymbolTableRecord",
             " 100", "AcDbLayerTableRecord", " 2"});
    Put(GetMsg(11150 + layer));
    PutList({" 70", "0", " 62", "7", " 6", "CONTINUOUS"});
  }
  PutList({" 0", "ENDTAB"});
}

// The dimension style the header names, with the reader's defaults.
void PutDxfDimensionStyle() {
  PutList({" 0", "TABLE", " 2", "DIMSTYLE", " 5", "30", " 100", "AcDbSymbolTable", " 70", "1",
           " 0", "DIMSTYLE", " 105", "31", " 100", "AcDbSymbolTableRecord",
           " 100", "AcDbDimStyleTableRecord", " 2", "PELMO_D", " 70", "0",
           " 0", "ENDTAB"});
}

}  // namespace

std::string DxfFolderOf(const char* path) {
  std::string folder = path ? path : "";
  const std::size_t slash = folder.find_last_of("\\/");
  if (slash == std::string::npos) return "";
  folder.resize(slash);
  if (folder.size() == 2 && folder[1] == ':') folder += '\\';
  return folder;
}

void KeepDxfFolder(const char* path) {
  const std::string folder = DxfFolderOf(path);
  if (!folder.empty()) WriteProfileText("GENERAL", "DXFDir", folder.c_str(), IniPath());
}

void WriteDxfHeader() {
  // The extents are the sheet of the paper exported: A4 upright, A3 across.
  const double width = PlotState.paper == 2 ? 4200 : 2100;
  // The file's structures (handles, subclass markers) are those of release AC1015; the
  // code page lets a reader decode the Cyrillic texts without being told.
  PutList({" 0", "SECTION", " 2", "HEADER",
           " 9", "$ACADVER", " 1", "AC1015",
           " 9", "$DWGCODEPAGE", " 3", "ANSI_1251",
           " 9", "$INSBASE", " 10", "0.0", " 20", "0.0", " 30", "0.0",
           " 9", "$EXTMIN", " 10"});
  PutReal(FileX(0));
  Put(" 20"); PutReal(FileY(kDxfPageHeight));
  PutList({" 30", "0.0", " 9", "$EXTMAX", " 10"});
  PutReal(FileX(width));
  Put(" 20"); PutReal(FileY(0));
  PutList({" 30", "0.0",
           " 9", "$QTEXTMODE", " 70", "0",
           " 9", "$TEXTSIZE", " 40", "2.5",
           " 9", "$TEXTSTYLE", " 7", "PELMO",
           " 9", "$CLAYER", " 8", "0",
           " 9", "$CELTYPE", " 6", "Continuous",
           " 9", "$THICKNESS", " 40", "0.0",
           " 9", "$DIMSTYLE", " 2", "PELMO_D",
           " 0", "ENDSEC"});
  PutList({" 0", "SECTION", " 2", "TABLES"});
  PutList({" 0", "TABLE", " 2", "LTYPE", " 5", "5", " 100", "AcDbSymbolTable", " 70", "1",
           " 0", "LTYPE", " 5", "16", " 100", "AcDbSymbolTableRecord",
           " 100", "AcDbLinetypeTableRecord", " 2", "Continuous", " 70", "0",
           "3", "Solid line", " 72", "65", " 73", "0", " 40", "0.0",
           " 0", "LTYPE", " 5", "63", " 100", "AcDbSymbolTableRecord",
           " 100", "AcDbLinetypeTableRecord", " 2", "DASHED", " 70", "64",
           " 3", "dashed line", " 72", "65", " 73", "2", " 40", "3.0",
           " 49", "2.0", " 49", "-1.0",
           // DASHED has 63; a second 63 would be dropped by readers.
           " 0", "LTYPE", " 5", "64", " 100", "AcDbSymbolTableRecord",
           " 100", "AcDbLinetypeTableRecord", " 2", "CENTER", " 70", "0",
           " 3", "Center", " 72", "65", " 73", "4", " 40", "8.0",
           " 49", "5.0", " 49", "-1.0", " 49", "1.0", " 49", "-1.0",
           " 0", "ENDTAB"});
  PutDxfLayers();
  PutDxfDimensionStyle();
  PutList({" 0", "TABLE", " 2", "STYLE", " 5", "3", " 100", "AcDbSymbolTable", " 70", "2",
           " 0", "STYLE", " 5", "11", " 100", "AcDbSymbolTableRecord",
           " 100", "AcDbTextStyleTableRecord", " 2", "PELMO", " 70", "0", " 40", "2.5",
           " 41", "0.7", " 50", "15.0", " 71", "0", " 42", "2.5", " 3"});
  char font[sizeof PlotState.fontFile + 1];
  std::snprintf(font, sizeof font, "%.*s ", static_cast<int>(strnlen(PlotState.fontFile, 39)),
                PlotState.fontFile);
  BlankLineBreaks(font);
  Put(font);
  PutList({" 0", "ENDTAB"});
  PutList({" 0", "ENDSEC", " 0", "SECTION", " 2", "ENTITIES", " 0"});
  Commit();
}

void WriteDxfLine(int x1, int y1, int x2, int y2) {
  PutList({"LINE", " 100", "AcDbEntity", " 8"});
  Put(GetDxfLayerName());
  static const char* const types[] = {"CONTINUOUS", "DASHED", "CENTER"};
  if (PlotState.lineType >= 0 && PlotState.lineType <= 2) PutList({" 6", types[PlotState.lineType]});
  PutList({" 100", "AcDbLine", " 39"});
  PutReal(PlotState.thickness);
  Put(" 10"); PutReal(FileX(x1));
  Put(" 20"); PutReal(FileY(y1));
  Put(" 11"); PutReal(FileX(x2));
  Put(" 21"); PutReal(FileY(y2));
  Put(" 0");
  Commit();
}

void WriteDxfPolyline(int x1, int y1, int x2, int y2) {
  PutList({"POLYLINE", " 5"});
  Put(NextHandle(&polyline_written, "102").c_str());
  PutList({" 100", "AcDbEntity", " 8"});
  Put(GetDxfLayerName());
  PutList({" 48", "50.0", " 100", "AcDb2DPolyline", " 66", "1", " 70", "0", " 40"});
  PutReal(PlotState.thickness);
  Put(" 41"); PutReal(PlotState.thickness);
  Put(" 0");
  const int xs[] = {x1, x2}, ys[] = {y1, y2};
  for (int i = 0; i < 2; ++i) {
    PutList({"VERTEX", " 8"});
    Put(GetDxfLayerName());
    Put(" 10"); PutReal(FileX(xs[i]));
    Put(" 20"); PutReal(FileY(ys[i]));
    Put(" 0");
  }
  PutList({"SEQEND", " 0"});
  Commit();
}

void WriteDxfText(int x, int y, const char* text, int ax, int ay) {
  // At most 255 characters, on one line.
  char value[256];
  std::snprintf(value, sizeof value, "%s", text ? text : "");
  BlankLineBreaks(value);
  PutList({"TEXT", " 5"});
  Put(NextHandle(&text_written, "108").c_str());
  PutList({" 100", "AcDbEntity", " 8"});
  Put(GetDxfLayerName());
  PutList({" 48", "50.0", " 100", "AcDbText"});
  Put(" 10"); PutReal(FileX(x));
  Put(" 20"); PutReal(FileY(y));
  Put(" 40"); PutReal(PlotState.textHeight);
  Put(" 1"); Put(value);
  Put(" 50"); PutReal(PlotState.textAngle);
  Put(" 41"); PutReal(PlotState.widthFactor);
  Put(" 51"); PutReal(PlotState.obliqueAngle);
  PutList({" 7", "PELMO", " 72"});
  PutInt(PlotState.textJustification);
  Put(" 11"); PutReal(FileX(ax));
  Put(" 21"); PutReal(FileY(ay));
  PutList({" 100", "AcDbText", " 0"});
  Commit();
}

namespace {
// What an arc shares with a circle: the entity, its layer and thickness, centre and radius.
void PutCircleHead(const char* entity, float cx, float cy, float radius) {
  PutList({entity, " 100", "AcDbEntity", " 8"});
  Put(GetDxfLayerName());
  PutList({" 48", "50.0", " 100", "AcDbCircle", " 39"});
  PutReal(PlotState.thickness);
  Put(" 10"); PutReal(FileX(cx));
  Put(" 20"); PutReal(FileYFloat(cy));
  Put(" 40"); PutReal(radius * 0.1);
}
}  // namespace

void WriteDxfArc(float cx, float cy, float start, float end, float radius) {
  PutCircleHead("ARC", cx, cy, radius);
  PutList({" 100", "AcDbArc", " 50"});
  PutReal(start);
  // Written a little short so that a full turn stays an arc.
  Put(" 51"); PutReal(end - 0.1);
  Put(" 0");
  Commit();
}

void WriteDxfCircle(float cx, float cy, float radius) {
  PutCircleHead("CIRCLE", cx, cy, radius);
  Put(" 0");
  Commit();
}

void WriteDxfBoxCircle(int left, int top, int right, int bottom) {
  // In double: the sides of an arbitrary box may not fit an int.
  const double radius = DeviceUnits(std::min(0.0 + right - left, 0.0 + bottom - top) / 2);
  WriteDxfCircle(static_cast<float>(0.5 * left + 0.5 * right),
                 static_cast<float>(0.5 * top + 0.5 * bottom), static_cast<float>(radius));
}

void FormatDxfNumber(double value, char* buffer, int size) {
  if (size <= 0) return;
  auto result = std::to_chars(buffer, buffer + size - 1, value, std::chars_format::general, 6);
  *(result.ec == std::errc() ? result.ptr : buffer) = '\0';
}

bool ParseDxfNumber(const char* text, double* value) {
  while (*text == ' ' || *text == '\t') ++text;
  if (*text == '+') ++text;
  double parsed = 0;
  auto result = std::from_chars(text, text + std::strlen(text), parsed);
  if (result.ec != std::errc() || result.ptr == text || !std::isfinite(parsed)) return false;
  *value = parsed;
  return true;
}
