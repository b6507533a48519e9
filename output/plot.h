// The drawing primitives: with a canvas they draw on it (window, printer, report picture,
// recording) with what is selected there and select nothing themselves; with none (null),
// or with a drawing-file canvas, they write the entity to the open drawing file with its
// current layer, thickness, line type and text placement (output/dxf_file.h). Coordinates
// are device units.
#pragma once

#include "output/canvas.h"
#include "output/dxf_file.h"

void PlotLine(Canvas* canvas, int x1, int y1, int x2, int y2);
// A line that the drawing file holds as a two-vertex polyline of the current width.
void PlotPolyline(Canvas* canvas, int x1, int y1, int x2, int y2);
// An empty text draws and writes nothing.
void PlotText(Canvas* canvas, int x, int y, const char* text);
// As PlotText; the file takes (ax, ay) as the alignment point (justification 5 fits the text
// between the two points) and writes an empty text too; the canvas ignores (ax, ay).
void PlotTextAligned(Canvas* canvas, int x, int y, const char* text, int ax, int ay);
void PlotRect(Canvas* canvas, int x1, int y1, int x2, int y2);
void PlotEllipse(Canvas* canvas, int left, int top, int right, int bottom);
// Angles in degrees, counter-clockwise from the x axis as seen on the sheet.
void PlotArc(Canvas* canvas, float cx, float cy, float start, float end, float radius);
// A whole circle; the angles serve only the canvas path.
void PlotCircle(Canvas* canvas, float cx, float cy, float start, float end, float radius);
