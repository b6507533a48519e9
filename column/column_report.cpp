// The column reports' input blocks, written with the beam reports' little writers.
#include "column/column_report.h"

#include <cstdio>
#include <string>
#include <vector>

#include "beam/beam_report_blocks.h"
#include "frame/config.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "output/report_helpers.h"
#include "output/rtf_writer.h"

namespace {

using beam_report::BoldPar;
using beam_report::Formatted;
using beam_report::kBold;
using beam_report::kCentre;
using beam_report::kLeft;
using beam_report::kTableWidth;
using beam_report::Msg;
using beam_report::Par;
using beam_report::SectionSize;
using beam_report::SectionUnit;

constexpr int kLoadsPicture = 2460;

// The user's texts are written as they are, RTF's special characters escaped.
std::string Text(const char* text) { return EscapeRtfText(text); }

void Eccentricity(double value, int noneMessage, int message) {
  if (value == 0) Par(Msg(noneMessage));
  else Par(Formatted(message, SectionSize(value), SectionUnit()));
}

std::string ForceCell(double newtons) {
  return FormatQuantity(newtons / UnitFactor(UnitSettings.force.factor), QuantityForce);
}
std::string MomentCell(double nm) {
  return FormatQuantity(nm / UnitFactor(UnitSettings.moment.factor), QuantityMoment);
}
std::string LoadCell(double perMetre) {
  const double factor = UnitFactor(UnitSettings.force.factor) / UnitFactor(UnitSettings.length.factor);
  return FormatQuantity(perMetre / factor, QuantityOther);
}

void ValueCell(const std::string& value) {
  char text[256];
  std::snprintf(text, sizeof text, "\\fs16 \\f2 %s \\f0 ", value.c_str());
  WriteRtfCell(text, 0, kCentre);
}
void UnitCell(const std::string& unit) {
  WriteRtfCell(("\\fs16 " + unit).c_str(), 0, kCentre);
}

}  // namespace

const char* ColumnCellMsg(int id) {
  static char text[1024];
  std::snprintf(text, sizeof text, "\\fs16 %s", GetMsg(id));
  return text;
}

const char* ColumnCellNumber(double value, int type) {
  static char text[256];
  std::snprintf(text, sizeof text, "\\fs16 %s", FormatQuantity(value, type));
  return text;
}

int ColumnReportLayout(const ColumnState& r) {
  return r.Planar == 1 && r.Section.type != 4 ? 2 : 3;
}

void WriteColumnReportTitle(const ColumnState& r, int titleMessage) {
  WriteRtf("\\margl1134 ");
  BoldPar(titleMessage, kCentre);
  if (ColumnReportLayout(r) == 2) BoldPar(9560, kCentre);
  WriteRtfEmptyPars(2);
  Par(Msg(62 + GetCodeFlag()));
}

void WriteColumnGeneralData(const ColumnState& r) {
  BoldPar(5503, kLeft);
  WriteRtfEmptyPars(1);
  const double length = UnitFactor(UnitSettings.length.factor);
  Par(Formatted(5555, FormatQuantity(r.Height / length, QuantityLength),
                Text(UnitSettings.length.name)));
  Par(Formatted(5556, FormatQuantity(r.LengthFactor2, QuantityCoefficient)));
  Par(Formatted(5557, FormatQuantity(r.LengthFactor1, QuantityCoefficient)));
  Eccentricity(r.Eccentricity1, 9558, 5558);
  Eccentricity(r.Eccentricity2, 9559, 5559);
  Par(Msg(r.StructureFlag == 1 ? 11701 : 11702));
}

void WriteColumnSection(const ColumnState& r, int typeBitmap, const ABeamReportPictures& pictures) {
  BoldPar(5504, kLeft);
  WriteRtfEmptyPars(1);
  const SectionData section = r.Section;
  WriteReportSectionRow(section, typeBitmap, pictures);
  Par(Msg(section.type == kSectionRing ? 11707 : 11706));
}

void WriteColumnMaterials(const ColumnState& r) {
  const SteelChoice steel = r.Steel;
  const ConcreteAndCracks concrete = r.Concrete;
  WriteReportMaterials(steel, concrete);
}

void WriteColumnCracks(const ColumnState& r, int headingMessage, bool withBars) {
  if (r.Planar != 1) return;
  const ConcreteAndCracks& c = r.Concrete;
  BoldPar(headingMessage, kLeft);
  Par(Formatted(5532, c.crackCheck ? "3" : "1"));
  if (!c.crackCheck) return;
  Par(Formatted(5533, Msg(1340 + c.crackWidthRule)));
  Par(Formatted(5534, Msg(1350 + c.barSurface)));
  Par(Formatted(5535, Msg((GetCodeFlag() == 1 ? 1360 : 1380) + c.airHumidity)));
  if (withBars) {
    Par(Formatted(5536, FormatQuantity(c.barDiameter, QuantitySection)));
    Par(Formatted(5537, FormatQuantity(c.transDiameter, QuantitySection)));
    Par(Formatted(5538, SectionSize(c.barCentroidDistance), SectionUnit()));
  }
  WriteRtfEmptyPars(1);
  Par(Msg(5539));
  Par(Formatted(5540, FormatQuantity(c.crackWidth1, QuantitySection)));
  Par(Formatted(5541, FormatQuantity(c.crackWidth2, QuantitySection)));
}

void WriteColumnLoads(const ColumnState& r, const ABeamReportPictures& pictures) {
  const bool spatial = ColumnReportLayout(r) == 3;
  const int columns = spatial ? 15 : 9;
  BoldPar(5547, kLeft);
  if (pictures.bitmap) pictures.bitmap(pictures.context, kLoadsPicture);
  BeginRtfRowEqual(columns, kTableWidth);
  WriteRtfCell(ColumnCellMsg(5560), 0, kCentre);
  WriteRtfCell(ColumnCellMsg(5561), 0, kCentre);
  std::vector<const char*> heads = {"N", "M\\sub y1\\nosupersub ", "Q\\sub z1\\nosupersub ",
                                    "M\\sub y2\\nosupersub ", "Q\\sub z2\\nosupersub ",
                                    "q\\sub z\\nosupersub "};
  if (spatial)
    for (const char* h : {"M\\sub kr\\nosupersub ", "M\\sub z1\\nosupersub ", "Q\\sub y1\\nosupersub ",
                          "M\\sub z2\\nosupersub ", "Q\\sub y2\\nosupersub ", "q\\sub y\\nosupersub "})
      heads.push_back(h);
  for (const char* h : heads) WriteRtfCell((std::string("\\fs16 ") + h).c_str(), 0, kCentre);
  WriteRtfCell(ColumnCellMsg(142), 0, kCentre);
  EndRtfRow();

  const std::string force = Text(UnitSettings.force.name), moment = Text(UnitSettings.moment.name);
  const std::string load = force + "/" + Text(UnitSettings.length.name);
  BeginRtfRowEqual(columns, kTableWidth);
  WriteRtfCell(" ", 0, kCentre);
  WriteRtfCell(" ", 0, kCentre);
  for (const std::string& unit : {force, moment, force, moment, force, load}) UnitCell(unit);
  if (spatial)
    for (const std::string& unit : {moment, moment, force, moment, force, load}) UnitCell(unit);
  WriteRtfCell(" ", 0, kCentre);
  EndRtfRow();

  for (int k = 0; k < r.LoadCount && k < kColumnMaxLoads; ++k) {
    const ColumnLoad& l = r.Loads[k];
    BeginRtfRowEqual(columns, kTableWidth);
    char number[16];
    std::snprintf(number, sizeof number, "\\fs16 %d", k + 1);
    WriteRtfCell(number, 0, kCentre);
    WriteRtfCell(ColumnCellMsg(120 + l.Kind), 0, kCentre);
    ValueCell(ForceCell(l.N));
    ValueCell(MomentCell(l.My1));
    ValueCell(ForceCell(l.Qz1));
    ValueCell(MomentCell(l.My2));
    ValueCell(ForceCell(l.Qz2));
    ValueCell(LoadCell(l.qz));
    if (spatial) {
      ValueCell(MomentCell(l.Mkr));
      ValueCell(MomentCell(l.Mz1));
      ValueCell(ForceCell(l.Qy1));
      ValueCell(MomentCell(l.Mz2));
      ValueCell(ForceCell(l.Qy2));
      ValueCell(LoadCell(l.qy));
    }
    WriteRtfCell(l.SelfWeight == 1 ? "+" : " ", 0, kCentre);
    EndRtfRow();
  }
}
