// The bar schedule of the detailing sheet: its rows and their drawing with the grid.
#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "detailing/sheet_draw.h"
#include "detailing/detailing_messages.h"
#include "detailing/sheet_tables.h"
#include "detailing/sheet_texts.h"
#include "frame/messages.h"
#include "output/dxf_file.h"
#include "output/plot.h"
#include "section/section_data.h"

namespace {

std::string Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Formats into a fixed buffer, so a result longer than 255 characters is cut there. The separate
// declaration above carries the attribute that lets the compiler check the arguments against the
// format.
std::string Printed(const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return buffer;
}

std::string Count(int n) { return Printed("%d", n); }
std::string Mass(float kg) { return Printed("%4.2f", kg); }

ScheduleRow Heading(int message) {
  ScheduleRow row = {};
  row.kind = ScheduleRow::kHeading;
  row.name = GetMsg(message);
  return row;
}

// Builds the row of one kind of bar. The mass is written as it is passed in, not multiplied by the
// quantity.
ScheduleRow Bar(int position, float d, const char* className, const char* standard, float length,
                int quantity, float unitMass) {
  ScheduleRow row = {};
  row.kind = ScheduleRow::kBar;
  row.position = Count(position);
  row.name = Printed(kBarCalloutFormat, d, className, standard, length);
  row.quantity = Count(quantity);
  row.mass = Mass(unitMass);
  return row;
}

int Whole(float d) { return static_cast<int>(std::trunc(d)); }

int TieSum(const ColumnDetail& c) {
  int n = 0;
  for (int count : c.tieCount) n += count;
  return n;
}

// Drawing-file lines of the tables: layer 5, line type 0, the thickness given.
void TablePen(Canvas* canvas, const SheetPass& pass, float thickness) {
  SetDxfLayer(5);
  SetSheetPen(canvas, pass, 2, 4, thickness);
}

// A heading's underline: 1 mm below the baseline, as wide as the heading and one character.
void Underline(Canvas* canvas, const SheetPass& pass, int x, int y, const char* text, int height) {
  int width = SheetTextWidth(canvas, text, height);
  int line = SheetAt(pass, y, 1);
  SetDxfLayer(10);
  // Without a canvas there is nothing to call SetPen on, so the pen goes through SetSheetPen,
  // which takes the null canvas.
  if (canvas) canvas->SetPen({PenStyle::kSolid, 1, 0});
  else SetSheetPen(canvas, pass, 1, 1, 0.0f);
  PlotLine(canvas, x - width / 2, line, x + width / 2, line);
}

}  // namespace

// Rows come out in the order they are drawn: the column, then for welded cages the assembly units,
// then the details, then the materials. A welded column lists its face and added bars through the
// cage row instead of rows of their own.
std::vector<ScheduleRow> BuildScheduleRows(const ColumnDetail& c, const DetailMaterials& m,
                                           int option, int sectionType, const char* text56) {
  std::vector<ScheduleRow> rows;
  const bool welded = option == kDetailWeldedCages;
  const bool round = sectionType == kSectionRing;
  // Tie levels over the parts of the column; the quantities of one level are multiplied by it
  // further down.
  const int N = TieSum(c);
  // The next position number. It runs on from the cage to the details and advances just when a row
  // is written, so a skipped kind leaves no gap in the numbering.
  int P = 1;
  ScheduleRow column = {};
  column.kind = ScheduleRow::kPlain;
  column.position = Printed(kColumnMarkFormat, c.markNumber);
  // The last sheet is included in the range: first sheet 3 with a count of 4 prints 3 and 6.
  column.designation = m.sheetCount == 1
                           ? Printed(kSheetDesignationFormat, static_cast<short>(m.firstSheet))
                           : Printed(kSheetRangeFormat, static_cast<short>(m.firstSheet),
                                     static_cast<short>(m.firstSheet + m.sheetCount - 1));
  char text[256];
  FormatMsg(text, sizeof text, kMsgColumnMark, static_cast<int>(c.markNumber));
  column.name = text;
  rows.push_back(column);
  if (welded) {
    rows.push_back(Heading(kMsgAssemblyUnits));
    rows.push_back(Heading(round ? kMsgSpatialCages : kMsgFlatCages));
    ScheduleRow cage = {};
    cage.kind = ScheduleRow::kPlain;
    cage.position = Count(P++);
    // The title block's designation, when it holds one, precedes the cage's mark.
    std::string designation = text56 ? text56 : "";
    // A designation made up of spaces counts as empty, so it does not leave blanks in front of the
    // mark.
    if (designation.find_first_not_of(' ') == std::string::npos) designation.clear();
    if (round) FormatMsg(text, sizeof text, kMsgSpatialCageOfDesignation, designation.c_str(), c.position[kPosCage]);
    else FormatMsg(text, sizeof text, kMsgFlatCageOfDesignation, designation.c_str(), c.position[kPosCage]);
    cage.designation = text;
    if (round) FormatMsg(text, sizeof text, kMsgSpatialCageMark, c.position[kPosCage]);
    else FormatMsg(text, sizeof text, kMsgFlatCageMark, c.position[kPosCage]);
    cage.name = text;
    // Two flat cages face each other; a round column has one spatial cage, its rings in it.
    cage.quantity = Count(round ? 1 : 2);
    cage.mass = Mass(c.cageMass);
    rows.push_back(cage);
  }
  // The round spatial cage holds every bar and ring: no details are left to list.
  if (!(welded && round)) rows.push_back(Heading(kMsgDetails));
  const float d = c.faceDiameter, da = c.addDiameter, ds = c.sideDiameter, t = c.tieDiameter;
  const int n = c.faceCount, na = c.addCount, ns = c.sideCount;
  if (!welded) {
    // Face bars stand on two faces, while a ring's count is already the whole circle. Added and
    // side bars of the same whole diameter join this row. With n = 4, na = 1, ns = 2 and diameters
    // 20, 20 and 16, the quantity is 8 + 2 = 10 and the side bars stay out of it.
    int q = round ? n : 2 * n;
    if (Whole(da) == Whole(d)) q += 2 * na;
    if (Whole(ds) == Whole(d)) q += 2 * ns;
    rows.push_back(Bar(P++, d, m.mainClassName, m.mainStandard, c.barLength, q,
                       c.unitMass[kMassFaceBar]));
    if (na != 0 && Whole(da) != Whole(d)) {
      int qa = 2 * na + (Whole(ds) == Whole(da) ? 2 * ns : 0);
      rows.push_back(Bar(P++, da, m.mainClassName, m.mainStandard, c.barLength, qa,
                         c.unitMass[kMassAddBar]));
    }
  }
  if (ns != 0 && (welded || (Whole(ds) != Whole(d) && Whole(ds) != Whole(da)))) {
    rows.push_back(Bar(P++, ds, m.mainClassName, m.mainStandard, c.barLength, 2 * ns,
                       c.unitMass[kMassSideBar]));
  }
  if (welded) {
    if (c.sideBarsTotal != 0) {
      rows.push_back(Bar(P++, t, m.tieClassName, m.tieStandard, c.transverseLength,
                         N * c.sideBarsTotal, c.unitMass[kMassTransverse]));
    }
    if (c.faceBarsTotal != 0 && !round) {
      // The cross tie's listed length includes a hook allowance at both ends, hence twice the
      // value.
      float hook = 0;
      GetHookAllowance(d, t, &hook);
      float length = c.crossTieLength + 2 * hook;
      rows.push_back(Bar(P++, t, m.tieClassName, m.tieStandard, length, N * c.faceBarsTotal,
                         c.unitMass[kMassCrossTie]));
    }
  } else {
    // One entry for each shape of tie; `mass` is an index into unitMass, not a mass. A shape with
    // none per level gets no row. With 30 levels and 2 links per level the link row shows 60.
    struct Tie {
      int perLevel;
      float length;
      int mass;
    } ties[] = {
        {c.closedTiesPerLevel, c.closedTieLength, kMassClosedTie},
        {c.diamondTiesPerLevel, c.diamondTieLength, kMassDiamondTie},
        {c.linksPerLevel, c.linkLength, kMassLink},
        {c.innerTiesPerLevel, c.innerTieLength, kMassInnerTie},
    };
    for (const Tie& tie : ties) {
      if (tie.perLevel == 0) continue;
      rows.push_back(Bar(P++, t, m.tieClassName, m.tieStandard, tie.length, N * tie.perLevel,
                         c.unitMass[tie.mass]));
    }
  }
  rows.push_back(Heading(kMsgMaterials));
  ScheduleRow concrete = {};
  concrete.kind = ScheduleRow::kPlain;
  FormatMsg(text, sizeof text, kMsgConcreteOfClass, m.concreteClassName);
  concrete.name = text;
  concrete.note = Printed(kConcreteVolumeFormat, c.concreteVolume);
  rows.push_back(concrete);
  return rows;
}

// Lays the sheet out in millimetres measured upwards from B, then draws title, rows and grid. The
// rows are written as BuildScheduleRows returns them, while the grid is ruled for `rows`, so the
// caller's count has to cover them.
void DrawSpecification(Canvas* canvas, const SheetPass& pass, int left, int top, int bottom,
                       const ColumnDetail& detail, const DetailMaterials& materials, int rows,
                       int sectionType, int option, const char* text56) {
  const bool a4Screen = PassIsScreen(pass) && pass.paper.paper == kSheetPaperA4;
  float h = 8.0f;
  if (a4Screen && pass.scale > 0) {
    // On an A4 screen sheet the row height follows the room: 181 mm between top and bottom gives
    // (181 - 31) / 25 = 6 mm. A result of zero or less keeps the 8 mm.
    float fitted = static_cast<float>(((bottom - top) / pass.scale - 31.0) / 25.0);
    if (fitted > 0) h = fitted;
  }
  // B lies one row below the grid's bottom line. With 20 rows of 8 mm it is 191 mm under `top`,
  // and t is 162, which puts the first baseline 29 mm under `top`. The grid then begins at 8 mm
  // and its header ends at 23 mm, so that baseline sits 2 mm above the line closing the first row,
  // at 31 mm. The constants here and in DrawSpecificationGrid depend on each other.
  const int B = top + DeviceUnits(((rows + 1) * h + 23) * pass.scale);
  const float t = std::trunc((rows + 1) * h) - (a4Screen ? 4 : 6);
  const bool printer = pass.target == CanvasKind::kPrinter;
  const int h1 = pass.textHeight[1];
  const int textHeight = printer ? DeviceUnits(0.85 * h1) : h1;
  const int symbolHeight = printer ? DeviceUnits(0.9 * h1) : h1;
  auto rowY = [&](double mmUp) { return B - DeviceUnits(mmUp * pass.scale); };

  SetDxfLayer(10);
  if (canvas) canvas->SetBackground(false, 0);
  SetSheetFont(canvas, pass, textHeight);
  SetSheetTextAlign(canvas, kAlignCenter);
  PlotText(canvas, SheetAt(pass, left, 92), rowY(t + h + 15), GetMsg(kMsgSchedule));

  std::vector<ScheduleRow> written = BuildScheduleRows(detail, materials, option, sectionType, text56);
  for (size_t k = 0; k < written.size(); ++k) {
    const ScheduleRow& row = written[k];
    const int y = rowY(t - k * h);
    // Set again for each row, since the previous row may have left another alignment or font
    // behind.
    SetDxfLayer(10);
    SetSheetFont(canvas, pass, textHeight);
    SetSheetTextAlign(canvas, kAlignCenter);
    // These offsets are the middles of the grid's columns, to the nearest millimetre or so: 45
    // lies between the edges at 15 and 75. Names at 78 start 3 mm inside their column's left edge
    // instead.
    PlotText(canvas, SheetAt(pass, left, 8), y, row.position.c_str());
    PlotText(canvas, SheetAt(pass, left, 45), y, row.designation.c_str());
    PlotText(canvas, SheetAt(pass, left, 145), y, row.quantity.c_str());
    PlotText(canvas, SheetAt(pass, left, 158), y, row.mass.c_str());
    PlotText(canvas, SheetAt(pass, left, 175), y, row.note.c_str());
    if (row.kind == ScheduleRow::kHeading) {
      int x = SheetAt(pass, left, 107);
      PlotText(canvas, x, y, row.name.c_str());
      Underline(canvas, pass, x, y, row.name.c_str(), textHeight);
    } else if (row.kind == ScheduleRow::kBar) {
      DrawFittedDiameterText(canvas, pass, SheetAt(pass, left, 78), y, row.name.c_str(), textHeight,
                             symbolHeight, DeviceUnits(kScheduleNameRoom * pass.scale));
    } else {
      SetSheetTextAlign(canvas, kAlignLeft);
      PlotText(canvas, SheetAt(pass, left, 78), y, row.name.c_str());
    }
  }
  DrawSpecificationGrid(canvas, pass, left, B - DeviceUnits(h * pass.scale), h, rows, rows, 0);
  SetSheetFont(canvas, pass, pass.textHeight[0]);
}

// `y` is the level that `rowsAbove` rows and the header reach when stacked above it, and the
// ruling runs down from there for `rows` rows. With equal counts the grid ends at y; with fewer
// rows than rowsAbove it ends higher, its top staying where it was.
void DrawSpecificationGrid(Canvas* canvas, const SheetPass& pass, int left, int y,
                           float rowHeight, int rowsAbove, int rows, int noHeader) {
  const double header = noHeader ? 0.0 : 15.0;
  const int topEdge = y - DeviceUnits((rowsAbove * rowHeight + header) * pass.scale);
  const int height = DeviceUnits((rows * rowHeight + header) * pass.scale);
  TablePen(canvas, pass, 0.0f);
  for (double x : {0.0, 15.0, 75.0, 140.0, 150.0, 165.0, 185.0})
    PlotLine(canvas, SheetAt(pass, left, x), topEdge, SheetAt(pass, left, x), topEdge + height);
  const int right = SheetAt(pass, left, 185);
  PlotLine(canvas, left, topEdge, right, topEdge);
  if (!noHeader) PlotLine(canvas, left, SheetAt(pass, topEdge, 15), right, SheetAt(pass, topEdge, 15));
  for (int k = 1; k <= rows; ++k) {
    // Measured from the top edge each time, so rounding to device units does not add up from row
    // to row.
    int line = SheetAt(pass, topEdge, header + k * rowHeight);
    PlotLine(canvas, left, line, right, line);
  }
  if (noHeader) return;
  SetDxfLayer(10);
  SetSheetFont(canvas, pass, pass.textHeight[1]);
  SetSheetTextAlign(canvas, kAlignCenter);
  // Headings of two lines are two entries with the same x and the baselines 6 and 12; those of one
  // line sit at 9.
  struct Heading {
    int message;
    double x, y, width;  // mm: the centre, the baseline, the column's width
  } headings[] = {{11174, 7, 9, 15},  {11175, 45, 9, 60},  {11176, 107, 9, 65}, {11177, 145, 9, 10},
                  {11178, 158, 6, 15}, {11179, 158, 12, 15}, {11180, 175, 6, 20}, {11181, 175, 12, 20}};
  for (const Heading& h : headings) {
    // A heading wider than its column, less a millimetre each side, is drawn smaller.
    const char* text = GetMsg(h.message);
    const int room = DeviceUnits((h.width - 2) * pass.scale);
    SetSheetFont(canvas, pass, FittedTextHeight(canvas, pass, text, pass.textHeight[1], room));
    PlotText(canvas, SheetAt(pass, left, h.x), SheetAt(pass, topEdge, h.y), text);
  }
}
