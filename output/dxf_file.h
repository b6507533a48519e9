// The drawing file (DXF, release AC1015, code page 1251) and the state of the drawing primitives.
//
// Device units are the sheet's 0.1 mm; a point (x, y) goes to the file as 0.1 x and
// 0.1 (yOrigin[0] + yOrigin[1] - y), millimetres with y up. Lines end with CR LF whatever
// the platform, real numbers are written as "%f" with a decimal point whatever the locale.
// An entity is written whole or not at all: one whose number is not finite or cannot be
// written is left out, and the file's close tells the user so.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

struct PlotStateRecord {
  std::int16_t layer;              // layer name: message 11150 + layer
  float thickness;                 // group 39 of lines, arcs, circles; 40/41 of polylines
  std::int16_t lineType;           // 0 CONTINUOUS, 1 DASHED, 2 CENTER, other: no group 6
  std::int16_t textJustification;  // group 72 of texts
  std::int16_t textAngle;          // degrees, group 50 of texts
  char fontFile[40];               // font file of the text style PELMO
  double textHeight;               // group 40 of texts
  double widthFactor;              // group 41 of texts
  double obliqueAngle;             // group 51 of texts, degrees
  std::int16_t yOrigin[2];         // their sum is the device y of drawing y 0
  int paper;                       // the exported sheet's paper: 1 A4, 2 A3 ($EXTMAX)
  std::FILE* file;                 // the open drawing file or none
};

// The state of the primitives, shared with the drawing code; the drawing-sheet window sets
// yOrigin and paper before an export.
extern PlotStateRecord PlotState;

void SetDxfLayer(std::int16_t layer);
const char* GetDxfLayerName();
void SetDxfThickness(float thickness);
float GetDxfThickness();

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
// value), ACADHeight (2.5), ACADWidth (0.7), ACADOblique (15) into PlotState, and back. The
// numbers are clamped into their ranges.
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
