// The drawing file (DXF, release AC1015, code page 1251) and the state of the drawing primitives.
//
// Device units are the sheet's 0.1 mm; a point (x, y) goes to the file as 0.1 x and
// 0.1 (yOrigin[0] + yOrigin[1] - y), millimetres with y up. Lines end with CR LF whatever
// the platform, real numbers are written as "%f" with a decimal point whatever the locale.
// An entity is written whole or not at all: one whose number is not finite or cannot be
// written is left out, and the file's close tells the user so.
#pragma once

#include <cstdint>
#include <string>

// The state of the primitives lives in output/dxf_file.cpp; the drawing code sets it through
// the functions below and nothing resets it between entities.
constexpr int kDxfFontFileSize = 40;  // the font file's characters and its terminator

// The current layer, named by message 11150 + layer.
void SetDxfLayer(std::int16_t layer);
const char* GetDxfLayerName();
// Group 39 of lines, arcs and circles; the widths 40 and 41 of polylines.
void SetDxfThickness(float thickness);
float GetDxfThickness();
// Lines: 0 CONTINUOUS, 1 DASHED, 2 CENTER; another value writes no group 6.
void SetDxfLineType(std::int16_t lineType);
std::int16_t GetDxfLineType();
// Texts: the justification, group 72 (0 left, 1 centre, 2 right, 5 fitted between two
// points), and the angle in degrees, group 50.
void SetDxfTextJustification(std::int16_t justification);
std::int16_t GetDxfTextJustification();
void SetDxfTextAngle(std::int16_t degrees);
std::int16_t GetDxfTextAngle();

// The y flip of the file: device y `offset` + `pageHeight` is drawing y 0. An export of the
// sheet takes 0 and 2920, so that the sheet's top edge lands at y 292.
void SetDxfYOrigin(std::int16_t offset, std::int16_t pageHeight);
// The paper of the exported sheet, for the header's extents: 1 A4 upright, 2 A3 across.
void SetDxfPaper(int paper);

// The text style: the font file of the style PELMO (cut at kDxfFontFileSize - 1
// characters) and the height (mm, group 40), width factor (group 41) and oblique angle
// (degrees, group 51) that every text carries. The setters take values as they are; the
// ranges below are the callers' to keep.
void SetDxfFontFile(const char* fontFile);
const char* GetDxfFontFile();
void SetDxfTextHeight(double height);
double GetDxfTextHeight();
void SetDxfWidthFactor(double factor);
double GetDxfWidthFactor();
void SetDxfObliqueAngle(double degrees);
double GetDxfObliqueAngle();

// What the text style's numbers may be, with the default of the configuration; `message`
// names the range ("%s" low, "%s" high).
struct DxfStyleRange {
  double low, high, fallback;
  int message;
};
extern const DxfStyleRange kDxfTextHeightRange;   // mm
extern const DxfStyleRange kDxfWidthFactorRange;
extern const DxfStyleRange kDxfObliqueRange;      // degrees

// A value of the configuration brought into the range: one that is not finite takes the
// fallback, one outside the nearest end.
double ClampDxfStyleValue(double value, const DxfStyleRange& range);
// A typed value: true, with *value set, when `text` is a number within the range.
bool ReadDxfStyleValue(const char* text, const DxfStyleRange& range, double* value);
// The range's message with its ends written as the dialog shows numbers.
void FormatDxfRangeMessage(const DxfStyleRange& range, char* buffer, int size);

// Section "FONT" of the configuration: ACADFont (default "Romans.shx", also for an empty
// value), ACADHeight (2.5), ACADWidth (0.7), ACADOblique (15) into the text style, and
// back. The numbers are clamped into their ranges.
void LoadDxfTextStyle();
void SaveDxfTextStyle();

// Creates `path` (replacing a file there) and writes the header; false when it cannot be
// created. A file still open is closed first without its end.
bool OpenDxfFile(const char* path);
// The folder of `path` ("C:\\" for a file at a drive's root), kept in DXFDir of "GENERAL" as
// the save dialog's next start: called once a file has been created there, so that a folder
// that refused the file never becomes the default.
std::string DxfFolderOf(const char* path);
void KeepDxfFolder(const char* path);
// Asks for the name (AskDxfFileName) and opens it; throws the int 1 when the dialog is
// cancelled or the file cannot be created. Windows only.
void OpenDxf();
void WriteDxfHeader();
// Writes the end of the entities and of the file ("ENDSEC", " 0", "EOF") and closes it.
// False, after message 407 has been shown, when any write to the file failed. When entities
// were left out (their numbers not finite), message 413 is shown and the file is kept.
bool CloseDxf();
bool DxfFileOpen();

// Entities of the open file, in device units; each writes its type name first and " 0"
// last (the header ends with " 0"). Texts are cut at 255 characters.
void WriteDxfLine(int x1, int y1, int x2, int y2);
void WriteDxfPolyline(int x1, int y1, int x2, int y2);
void WriteDxfText(int x, int y, const char* text, int ax, int ay);
void WriteDxfArc(float cx, float cy, float start, float end, float radius);
void WriteDxfCircle(float cx, float cy, float radius);
// An ellipse as the file holds it: the circle of half the box's smaller side (truncated to
// device units) about the box's centre.
void WriteDxfBoxCircle(int left, int top, int right, int bottom);

// Numbers of the "DXFfile" dialog: "%lg" with a decimal point whatever the locale.
void FormatDxfNumber(double value, char* buffer, int size);
bool ParseDxfNumber(const char* text, double* value);
