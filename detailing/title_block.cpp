// The frame, side strip and title blocks (see title_block.h).
#include "detailing/title_block.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "detailing/detailing_messages.h"
#include "frame/messages.h"
#include "output/dxf_file.h"
#include "output/plot.h"

namespace {

// How the drawing file places a text.
enum FileRule {
  kFitOrCentre,   // centred on the anchor; fitted into the cell when too long for the limit
  kAlwaysCentre,  // centred on the anchor whatever its length
  kAlwaysLeft,    // left-aligned 1 mm inside the cell's left edge (a1) whatever its length
};

struct TitleCell {
  int field;
  double a1, a2, c1, c2;  // the cell: a from-to, c from-to (mm)
  bool leftAligned;       // on a device: left-aligned (else centred)
  bool indent;            // 2 units from the cell's left edge (the change and signature tables)
  double anchorA, anchorC;
  double limit;           // mm the text may take in the drawing file
  FileRule rule;
};

// Text1 ... Text54: the change and signature tables, alike in both forms.
void AddCommonCells(std::vector<TitleCell>* cells) {
  static const double kChangeEdges[7] = {185, 175, 165, 155, 145, 130, 120};
  static const double kChangeAnchors[6] = {180, 170, 160, 150, 137.5, 125};
  static const double kChangeLimits[6] = {9, 9, 9, 9, 14, 9};
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 6; ++k)
      cells->push_back({6 * r + k + 1, kChangeEdges[k], kChangeEdges[k + 1], 55.0 - 5 * r,
                        50.0 - 5 * r, true, true, kChangeAnchors[k], 51.0 - 5 * r,
                        kChangeLimits[k], kFitOrCentre});
  static const double kSignEdges[5] = {185, 165, 145, 130, 120};
  static const double kSignAnchors[4] = {175, 155, 137.5, 125};
  static const double kSignLimits[4] = {19, 19, 14, 9};
  for (int r = 0; r < 6; ++r)
    for (int k = 0; k < 4; ++k)
      cells->push_back({30 + 4 * r + k + 1, kSignEdges[k], kSignEdges[k + 1], 30.0 - 5 * r,
                        25.0 - 5 * r, true, true, kSignAnchors[k], 26.0 - 5 * r, kSignLimits[k],
                        kFitOrCentre});
}

// A centred cell of the right part.
TitleCell Centred(int field, double a1, double a2, double c1, double c2, double anchorA,
                  double anchorC, double limit, FileRule rule) {
  return {field, a1, a2, c1, c2, false, false, anchorA, anchorC, limit, rule};
}

const std::vector<TitleCell>& Form3Cells() {
  static const std::vector<TitleCell> cells = [] {
    std::vector<TitleCell> list;
    AddCommonCells(&list);
    // Text55 is kept and edited but drawn on no sheet.
    list.push_back(Centred(56, 120, 0, 53, 48, 60, 49, 118, kFitOrCentre));
    for (int i = 0; i < 3; ++i)
      list.push_back(Centred(57 + i, 120, 0, 45 - 5 * i, 40 - 5 * i, 60, 41 - 5 * i, 118,
                             kFitOrCentre));
    for (int i = 0; i < 6; ++i)
      list.push_back(Centred(60 + i, 120, 50, 30 - 5 * i, 25 - 5 * i, 85, 26 - 5 * i, 68,
                             kFitOrCentre));
    static const double kEdges[4] = {50, 35, 20, 0};
    static const double kAnchors[3] = {43, 28, 11};
    for (int k = 0; k < 3; ++k)
      list.push_back(Centred(66 + k, kEdges[k], kEdges[k + 1], 30, 25, kAnchors[k], 26, 0,
                             kAlwaysCentre));
    for (int k = 0; k < 3; ++k)
      list.push_back(Centred(69 + k, kEdges[k], kEdges[k + 1], 22, 15, kAnchors[k], 19, 0,
                             kAlwaysCentre));
    for (int i = 0; i < 3; ++i)
      list.push_back(Centred(72 + i, 50, 0, 15 - 5 * i, 10 - 5 * i, 25, 11 - 5 * i, 49,
                             kFitOrCentre));
    return list;
  }();
  return cells;
}

// In the order of the drawing file: Text72 and Text74 before Text73 and Text75.
const std::vector<TitleCell>& Form4Cells() {
  static const std::vector<TitleCell> cells = [] {
    std::vector<TitleCell> list;
    AddCommonCells(&list);
    for (int i = 0; i < 3; ++i)
      list.push_back(Centred(55 + i, 120, 0, 55 - 5 * i, 50 - 5 * i, 60, 51 - 5 * i, 118,
                             kFitOrCentre));
    for (int i = 0; i < 8; ++i)
      list.push_back(Centred(58 + i, 120, 50, 40 - 5 * i, 35 - 5 * i, 85, 36 - 5 * i, 68,
                             kFitOrCentre));
    static const double kEdges[4] = {50, 35, 20, 0};
    static const double kAnchors[3] = {42.5, 27.5, 10};
    for (int k = 0; k < 3; ++k)
      list.push_back(Centred(66 + k, kEdges[k], kEdges[k + 1], 40, 35, kAnchors[k], 36, 0,
                             kAlwaysCentre));
    for (int k = 0; k < 3; ++k)
      list.push_back(Centred(69 + k, kEdges[k], kEdges[k + 1], 30, 22, kAnchors[k], 25, 0,
                             kAlwaysCentre));
    list.push_back({72, 49, 40, 20, 15, true, false, 49, 16, 0, kAlwaysLeft});
    list.push_back({74, 29, 10, 20, 15, true, false, 29, 16, 0, kAlwaysLeft});
    list.push_back(Centred(73, 40, 30, 20, 15, 34, 16, 0, kAlwaysCentre));
    list.push_back(Centred(75, 10, 0, 20, 15, 9, 16, 0, kAlwaysCentre));
    for (int i = 0; i < 3; ++i)
      list.push_back(Centred(76 + i, 50, 0, 15 - 5 * i, 10 - 5 * i, 25, 11 - 5 * i, 48,
                             kFitOrCentre));
    return list;
  }();
  return cells;
}

// A line of the block: horizontal at c from a1 to a2, or vertical at a from c1 to c2.
struct BlockLine {
  bool horizontal;
  double at, from, to;
};

const std::vector<BlockLine>& Form3Lines() {
  static const std::vector<BlockLine> lines = [] {
    std::vector<BlockLine> list = {{true, 55, 185, 0}};
    for (double c : {45, 30, 15}) list.push_back({true, c, 120, 0});
    list.push_back({true, 25, 50, 0});
    for (double a : {185, 165, 145, 130, 120}) list.push_back({false, a, 55, 0});
    for (double a : {175, 155}) list.push_back({false, a, 55, 30});
    list.push_back({false, 50, 30, 0});
    for (double a : {35, 20}) list.push_back({false, a, 30, 15});
    for (int i = 0; i < 10; ++i) list.push_back({true, 50.0 - 5 * i, 185, 120});
    return list;
  }();
  return lines;
}

const std::vector<BlockLine>& Form4Lines() {
  static const std::vector<BlockLine> lines = [] {
    std::vector<BlockLine> list = {{true, 55, 185, 0}};
    for (double c : {40, 15}) list.push_back({true, c, 120, 0});
    for (double c : {35, 20}) list.push_back({true, c, 50, 0});
    for (double a : {185, 165, 145, 130, 120}) list.push_back({false, a, 55, 0});
    for (double a : {175, 155}) list.push_back({false, a, 55, 30});
    list.push_back({false, 50, 40, 0});
    for (double a : {35, 20}) list.push_back({false, a, 40, 20});
    list.push_back({false, 30, 20, 15});
    for (int i = 0; i < 10; ++i) list.push_back({true, 50.0 - 5 * i, 185, 120});
    return list;
  }();
  return lines;
}

int BlockX(const SheetPass& pass, double a) { return pass.frame.right - PassUnits(pass, a); }
int BlockY(const SheetPass& pass, double c) { return pass.frame.bottom - PassUnits(pass, c); }

// The block's and strip's line style: layer 0, and the device's pen or the file's thin line.
void SelectFrameLines(Canvas* canvas, const SheetPass& pass) {
  SetDxfLayer(0);
  if (canvas) {
    canvas->SetPen({PenStyle::kSolid, PassIsScreen(pass) ? 2 : 4, 0});
  } else {
    SetDxfLineType(0);
    SetDxfThickness(0.25f);
  }
}

void DrawBlockLines(Canvas* canvas, const SheetPass& pass, const std::vector<BlockLine>& lines) {
  SelectFrameLines(canvas, pass);
  for (const BlockLine& line : lines) {
    if (line.horizontal)
      PlotLine(canvas, BlockX(pass, line.from), BlockY(pass, line.at), BlockX(pass, line.to),
               BlockY(pass, line.at));
    else
      PlotLine(canvas, BlockX(pass, line.at), BlockY(pass, line.from), BlockX(pass, line.at),
               BlockY(pass, line.to));
  }
  DrawSideStrip(canvas, pass);
}

void DrawCells(Canvas* canvas, const SheetPass& pass, const std::vector<TitleCell>& cells,
               const char* (*text)(int field, const void* record), const void* record,
               bool byField) {
  // Printers draw the texts a quarter of a text height lower in their cells.
  int shift = PassIsScreen(pass) ? 0 : pass.textHeight[2] / 4;
  canvas->SetTextAlign(kAlignLeft | kAlignTop);
  std::vector<const TitleCell*> order;
  for (const TitleCell& cell : cells) order.push_back(&cell);
  if (byField) {
    std::vector<const TitleCell*> sorted(order.size());
    for (const TitleCell* cell : order) sorted[cell->field - 1] = cell;
    order = sorted;
  }
  for (const TitleCell* cell : order) {
    const char* value = text(cell->field, record);
    CanvasRect box = {BlockX(pass, cell->a1) + (cell->indent ? 2 : 0),
                      BlockY(pass, cell->c1) + shift, BlockX(pass, cell->a2),
                      BlockY(pass, cell->c2) + shift};
    int placement = (cell->leftAligned ? kBoxLeft : kBoxCenter) | kBoxTop | kBoxClip;
    canvas->TextInBox(box, value, static_cast<int>(std::strlen(value)), placement);
  }
  canvas->SetTextAlign(kAlignBaseline | kAlignCenter);
}

void PlotCells(const SheetPass& pass, const std::vector<TitleCell>& cells,
               const char* (*text)(int field, const void* record), const void* record) {
  SetDxfLayer(10);
  SetDxfTextAngle(0);
  int th = pass.textHeight[0];
  for (const TitleCell& cell : cells) {
    char buffer[64];
    const char* value = text(cell.field, record);
    int y = DeviceUnits(pass.frame.bottom - cell.anchorC * pass.scale);
    if (cell.rule == kAlwaysLeft) {
      TextOverflowsCell(value, 0, th, buffer, sizeof buffer);
      SetDxfTextJustification(0);
      PlotText(nullptr, DeviceUnits(pass.frame.right - cell.anchorA * pass.scale + 0.2 * th), y,
               buffer);
      continue;
    }
    int over = TextOverflowsCell(value, PassUnits(pass, cell.limit), th, buffer, sizeof buffer);
    if (over && cell.rule == kFitOrCentre) {
      SetDxfTextJustification(5);
      PlotTextAligned(nullptr, DeviceUnits(pass.frame.right - cell.a1 * pass.scale + 0.2 * th), y,
                      buffer, DeviceUnits(pass.frame.right - cell.a2 * pass.scale - 0.2 * th), y);
    } else {
      SetDxfTextJustification(1);
      PlotText(nullptr, DeviceUnits(pass.frame.right - cell.anchorA * pass.scale), y, buffer);
    }
  }
}

const char* Form3Field(int field, const void* record) {
  return Shtamp3Text(*static_cast<const Shtamp3Texts*>(record), field);
}
const char* Form4Field(int field, const void* record) {
  return Shtamp4Text(*static_cast<const Shtamp4Texts*>(record), field);
}

}  // namespace

void DrawSheetBorder(Canvas* canvas, const SheetPass& pass) {
  if (!canvas) return;
  canvas->SetPen({PenStyle::kSolid, PassIsScreen(pass) ? 2 : 4, 0});
  canvas->SetBrush({BrushStyle::kHollow, 0});
  PlotRect(canvas, pass.frame.left, pass.frame.top, pass.frame.right, pass.frame.bottom);
}

int TextOverflowsCell(const char* text, int width, int textHeight, char* buffer, int size) {
  if (size > 0) std::snprintf(buffer, size, "%s", text ? text : "");
  int length = text ? static_cast<int>(std::strlen(text)) : 0;
  return length * textHeight * 0.4 > width ? 1 : 0;
}

void DrawSideStrip(Canvas* canvas, const SheetPass& pass) {
  int bottom = pass.frame.bottom;
  int x0 = pass.frame.left;
  if (!canvas) {
    int k = PaperBindsLeft(pass.paper) ? (pass.paper.paper == kSheetPaperA4 ? 185 : 395)
                                       : (pass.paper.paper == kSheetPaperA4 ? 285 : 292);
    x0 = pass.frame.right - DeviceUnits(pass.fit * k * 10);
  }
  auto x = [&](double mm) { return x0 - PassUnits(pass, mm); };
  auto y = [&](double mm) { return bottom - PassUnits(pass, mm); };
  SetDxfLayer(0);
  // Captions up the strip, centred on their base lines.
  if (canvas) {
    canvas->SetFont(pass.verticalFont);
    canvas->SetTextAlign(kAlignBaseline | kAlignCenter);
  } else {
    SetDxfTextJustification(1);
    SetDxfTextAngle(90);
  }
  PlotText(canvas, x(8), y(12), GetMsg(kMsgInventoryNumber));
  PlotText(canvas, x(8), y(42), GetMsg(kMsgSignatureAndDate));
  PlotText(canvas, x(8), y(72), GetMsg(kMsgReplacedInventory));
  if (!pass.cage && (!canvas || PassIsScreen(pass))) {
    if (canvas) canvas->SetTextAlign(kAlignBaseline | kAlignLeft);
    else SetDxfTextJustification(0);
    PlotText(canvas, x(16), y(87), GetMsg(kMsgAgreed));
  }
  if (!canvas) SetDxfTextAngle(0);
  SelectFrameLines(canvas, pass);
  for (double mm : {12.0, 7.0}) PlotLine(canvas, x(mm), y(0), x(mm), y(85));
  for (double mm : {0.0, 25.0, 60.0, 85.0}) PlotLine(canvas, x(12), y(mm), x(0), y(mm));
  if (!pass.cage) {
    for (double mm : {5.0, 10.0, 15.0, 20.0}) PlotLine(canvas, x(mm), y(85), x(mm), y(150));
    for (double mm : {85.0, 150.0}) PlotLine(canvas, x(20), y(mm), x(0), y(mm));
    for (double mm : {105.0, 125.0, 140.0}) PlotLine(canvas, x(15), y(mm), x(0), y(mm));
  }
}

void DrawShtamp3Grid(Canvas* canvas, const SheetPass& pass) {
  DrawBlockLines(canvas, pass, Form3Lines());
}

void DrawShtamp4Grid(Canvas* canvas, const SheetPass& pass) {
  if (canvas) canvas->SetTextAlign(kAlignBaseline | kAlignCenter);
  DrawBlockLines(canvas, pass, Form4Lines());
}

void DrawShtamp3(Canvas* canvas, const SheetPass& pass, const Shtamp3Texts& texts) {
  if (canvas) DrawCells(canvas, pass, Form3Cells(), Form3Field, &texts, false);
}

void DrawShtamp4(Canvas* canvas, const SheetPass& pass, const Shtamp4Texts& texts) {
  if (canvas) DrawCells(canvas, pass, Form4Cells(), Form4Field, &texts, true);
}

void PlotShtamp3(const SheetPass& pass, const Shtamp3Texts& texts) {
  PlotCells(pass, Form3Cells(), Form3Field, &texts);
}

void PlotShtamp4(const SheetPass& pass, const Shtamp4Texts& texts) {
  PlotCells(pass, Form4Cells(), Form4Field, &texts);
}
