// The steel table of the detailing sheet: steel mass by class and diameter, the subtotal of
// each class and the total, in one tier.
#include <cstdio>
#include <cstring>
#include <vector>

#include "detailing/sheet_draw.h"
#include "detailing/detailing_messages.h"
#include "detailing/sheet_tables.h"
#include "detailing/sheet_texts.h"
#include "frame/messages.h"
#include "output/dxf_file.h"
#include "output/plot.h"

namespace {

constexpr double kCaptionWidth = 40;  // mm: the column of the element's mark
constexpr double kColumnWidth = 12;   // mm: a diameter, subtotal or total column

double TableWidth(const SteelTableGroup* groups, int count) {
  double width = kCaptionWidth + kColumnWidth;
  for (int g = 0; g < count; ++g) width += (groups[g].columns + 1) * kColumnWidth;
  return width;
}

}  // namespace

std::string FormatSteelMass(float mass) {
  char text[32];
  if (mass > 999) std::snprintf(text, sizeof text, "%5.0f", mass);
  else if (mass >= 100) std::snprintf(text, sizeof text, "%5.1f", mass);
  else std::snprintf(text, sizeof text, "%4.1f", mass);
  return text;
}

void DrawSteelTableGrid(Canvas* canvas, const SheetPass& pass, int left, int top,
                        const SteelTableGroup* groups, int groupCount, int e) {
  const double W = TableWidth(groups, groupCount), T = W - kColumnWidth;
  auto X = [&](double mm) { return SheetAt(pass, left, mm); };
  auto Y = [&](double mm) { return SheetAt(pass, top, mm); };
  SetDxfLayer(5);
  SetSheetPen(canvas, pass, 2, 4, 0.25f);
  for (double y : {0.0, 40.0, 48.0}) PlotLine(canvas, X(0), Y(y), X(W), Y(y));
  for (double y : {8.0, 16.0, 24.0, 32.0}) PlotLine(canvas, X(kCaptionWidth), Y(y), X(T), Y(y));
  for (double x : {0.0, kCaptionWidth, T, W}) PlotLine(canvas, X(x), Y(0), X(x), Y(48));
  double x = kCaptionWidth;
  for (int g = 0; g < groupCount; ++g) {
    for (int k = 0; k < groups[g].columns; ++k) {
      x += kColumnWidth;
      PlotLine(canvas, X(x), Y(32), X(x), Y(48));
    }
    x += kColumnWidth;
    PlotLine(canvas, X(x), Y(16), X(x), Y(48));
  }
  SetDxfLayer(10);
  SetSheetTextAlign(canvas, kAlignCenter);
  const double middle = static_cast<int>(kCaptionWidth + T) / 2;
  PlotText(canvas, X(middle), top - e, GetMsg(kMsgSteelTable));
  PlotText(canvas, X(20), Y(14), GetMsg(kMsgSteelMark));
  PlotText(canvas, X(20), Y(22), GetMsg(kMsgSteelOfElement));
  PlotText(canvas, X(T + 6), Y(22), GetMsg(kMsgSteelTotal));
  PlotText(canvas, X(middle), Y(6), GetMsg(kMsgReinforcingProducts));
  PlotText(canvas, X(middle), Y(14), GetMsg(kMsgSteelOfClass));
  x = kCaptionWidth;
  for (int g = 0; g < groupCount; ++g) {
    double span = (groups[g].columns + 1) * kColumnWidth;
    PlotText(canvas, X(x + span / 2), Y(22), SteelClassName(groups[g].classCode));
    PlotText(canvas, X(x + span / 2), Y(30), groups[g].standard);
    PlotText(canvas, X(x + span - kColumnWidth / 2), Y(38), GetMsg(kMsgSteelSum));
    x += span;
  }
}

void DrawSteelTable(Canvas* canvas, const SheetPass& pass, const CanvasRect& rect,
                    const DetailMaterials& materials, const ColumnDetail& detail,
                    const SteelMassList& list) {
  const int groupCount = list.groups == 2 ? 2 : 1;
  std::vector<SteelMassEntry> entries;
  SteelTableGroup groups[2] = {};
  const bool mainFirst = detail.mainClass <= detail.tieClass;
  for (int g = 0; g < groupCount; ++g) {
    for (int i = 0; i < kSteelGroupLength; ++i) {
      const SteelMassEntry& entry = list.entries[g * kSteelGroupLength + i];
      if (entry.diameter > 0 && entry.mass > 0.0001f) {
        entries.push_back(entry);
        ++groups[g].columns;
      }
    }
    bool main = (g == 0) == mainFirst;
    groups[g].classCode = main ? materials.mainClassCode : materials.tieClassCode;
    std::memcpy(groups[g].standard, main ? materials.mainStandard : materials.tieStandard,
                sizeof groups[g].standard);
    groups[g].standard[sizeof groups[g].standard - 1] = 0;
  }
  int e = pass.textHeight[1];
  if (canvas) {
    e = DeviceUnits(0.9 * pass.textHeight[0]);
    canvas->SetBackground(false, 0);
  }
  SetSheetFont(canvas, pass, e);
  const double W = TableWidth(groups, groupCount);
  const int left = rect.right - DeviceUnits(W * pass.scale);
  const int top = (rect.top + rect.bottom) / 2 + DeviceUnits(15 * pass.scale);
  DrawSteelTableGrid(canvas, pass, left, top, groups, groupCount, e);
  auto X = [&](double mm) { return SheetAt(pass, left, mm); };
  auto Y = [&](double mm) { return SheetAt(pass, top, mm); };
  SetDxfLayer(10);
  SetSheetTextAlign(canvas, kAlignCenter);
  PlotText(canvas, X(20), Y(46), GetMsg(kMsgFirstColumnMark));
  double centre = 46;
  size_t next = 0;
  float total = 0;
  for (int g = 0; g < groupCount; ++g) {
    float subtotal = 0;
    for (int k = 0; k < groups[g].columns; ++k, ++next, centre += kColumnWidth) {
      const SteelMassEntry& entry = entries[next];
      char number[16];
      std::snprintf(number, sizeof number, "%hd", entry.diameter);
      int width = DiameterTextWidth(canvas, pass, number, e, e);
      DrawDiameterText(canvas, pass, X(centre) - width / 2, Y(38), number, e, e);
      SetSheetTextAlign(canvas, kAlignCenter);
      PlotText(canvas, X(centre), Y(46), FormatSteelMass(entry.mass).c_str());
      subtotal += entry.mass;
    }
    PlotText(canvas, X(centre), Y(46), FormatSteelMass(subtotal).c_str());
    centre += kColumnWidth;
    total += subtotal;
  }
  PlotText(canvas, X(centre), Y(46), FormatSteelMass(total).c_str());
  SetSheetFont(canvas, pass, pass.textHeight[0]);
}
