// Writes the seed inputs of every fuzz target into OUT/<target>/: sound records of the modes
// and the library made here field by field, the shipped data files, and short writer call
// sequences. Run by the fuzz build: make_seeds SOURCE_DIR OUT_DIR.
#include <sys/stat.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "armdll/arm_sample_records.h"
#include "beam/beam_state.h"
#include "beam/psbeam_state.h"
#include "column/column_state.h"
#include "detailing/detailing_fixtures.h"
#include "local/elocal1_state.h"
#include "local/elocal2_state.h"
#include "local/elocal3_state.h"
#include "local/local_test_records.h"
#include "resistance/asec_res_input.h"
#include "resistance/sec_res_records.h"
#include "tables/ref_table_csv.h"

namespace {

std::string source, out;

std::string ReadSource(const std::string& name) {
  std::ifstream in(source + "/" + name, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "make_seeds: cannot read %s\n", name.c_str());
    std::exit(1);
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Seed(const std::string& target, const std::string& name, const std::string& bytes) {
  const std::string dir = out + "/" + target;
  mkdir(out.c_str(), 0755);
  mkdir(dir.c_str(), 0755);
  std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
}

template <class T> std::string Raw(const T& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

template <class T> void Append(std::string* bytes, const T& value) { *bytes += Raw(value); }

void PunchingSeeds() {
  // The slab of the mode's tests: 250 mm, B15, a column 400 x 400 mm; with and without bars.
  ELocal2State s = PunchingSlabCase();
  Seed("fuzz_punching", "concrete_alone", Raw(s));
  s.hasBars = 1;
  Seed("fuzz_punching", "with_bars", Raw(s));
  // 300 kN on 0.4 x 0.4 m of a 3 x 3 m slab 0.2 m thick, working depth given, light concrete.
  s.hasBars = 0;
  s.P = 300e3;
  s.A = s.B = 3.0;
  s.depth = 0.2;
  s.depthKind = 1;
  s.concrete.kind = 4;
  s.concrete.densityGrade = 5;
  s.q = 5e3;
  Seed("fuzz_punching", "light_concrete", Raw(s));
}

BarSet Bars(double dBottom, int nBottom, double dTop, int nTop) {
  BarSet bars;
  std::memset(&bars, 0, sizeof bars);
  bars.dBottom = dBottom;
  bars.nBottom = nBottom;
  bars.dTop = dTop;
  bars.nTop = nTop;
  bars.useTransverse = 1;
  bars.dTrans1 = 8;
  bars.sTrans1 = 150;
  bars.legsTrans1 = 2;
  return bars;
}

void PSBeamSeeds() {
  static PSBeamState beam;
  std::memset(&beam, 0, sizeof beam);
  SetPSBeamDefaults(&beam);
  beam.section = SectionData{kSectionRect, 30, 60, 0, 0, 0, 0, 3, 3};
  beam.spanLength = 6.0;
  beam.supportScheme = kPSBeamHingedHinged;
  beam.loads.caseCount = 2;
  beam.loads.cases[0].selfWeight = 1;
  beam.loads.cases[0].longTermShare = 1.0;
  beam.loads.cases[0].loadCount = 1;
  beam.loads.cases[0].load[0] = BeamLoad{kUniformLoad, 0, 20e3, 0, 0};
  BeamLoadCase& temporary = beam.loads.cases[1];
  temporary.caseKind = 2;
  temporary.longTermShare = 0.5;
  temporary.loadCount = 3;
  temporary.load[0] = BeamLoad{kConcentratedForce, 0, 50e3, 3.0, 0};
  temporary.load[1] = BeamLoad{kPartialLoad, 0, 10e3, 1.0, 2.5};
  temporary.load[2] = BeamLoad{kConcentratedMoment, 0, 15e3, 4.0, 0};
  beam.barRows1[0] = PSBeamBarRow{20, 2, 16, 3, 30};
  beam.barRows1[1] = PSBeamBarRow{0, 0, 16, 2, 25};
  beam.barRows2[0] = PSBeamBarRow{0, 0, 12, 2, 30};
  beam.transDiameter = 8;
  beam.transSpacing = 15;
  beam.transLegs = 2;
  Seed("fuzz_psbeam_state", "hinged_rectangle", Raw(beam));
  beam.supportScheme = kPSBeamFixedFixed;
  beam.section = SectionData{kSectionI, 20, 60, 40, 12, 50, 10, 3, 3};
  beam.barRows2[0] = PSBeamBarRow{14, 4, 12, 5, 30};
  Seed("fuzz_psbeam_state", "fixed_i_form", Raw(beam));
}

void BeamSeeds(BeamMode mode, const std::vector<std::string>& targets) {
  // Two spans of 6 m, 30 x 60 cm, a permanent case with the self weight and a uniform load,
  // a temporary case with a force and a partial load; a T-form with a left cantilever.
  static BeamState beam;
  std::memset(&beam, 0, sizeof beam);
  SetBeamDefaults(&beam, mode);
  beam.geometry.lastSpan = 1;
  beam.geometry.partLength[1] = beam.geometry.partLength[2] = 6.0;
  beam.section.type = kSectionRect;
  beam.section.b = 30;
  beam.section.h = 60;
  beam.section.a = beam.section.a2 = 4;
  beam.loads.caseCount = 2;
  BeamLoadCase& permanent = beam.loads.cases[0];
  permanent.caseKind = kPermanentKind;
  permanent.selfWeight = 1;
  permanent.longTermShare = 1;
  permanent.loadCount = 1;
  permanent.load[0] = BeamLoad{kUniformLoad, 1, 20e3, 0, 0};
  BeamLoadCase& temporary = beam.loads.cases[1];
  temporary.caseKind = 1;
  temporary.longTermShare = 0.35;
  temporary.loadCount = 2;
  temporary.load[0] = BeamLoad{kConcentratedForce, 2, 50e3, 3.0, 0};
  temporary.load[1] = BeamLoad{kPartialLoad, 1, 10e3, 1.0, 2.5};
  for (int p = 0; p < kBeamPartCount; ++p) {
    beam.zoneCount[p] = 1;
    beam.zoneLength[p][0] = beam.geometry.partLength[p];
    beam.zoneBars[p][0] = Bars(20, 3, 14, 2);
  }
  for (const std::string& target : targets) Seed(target, "two_spans", Raw(beam));
  beam.geometry.leftCantilever = 1;
  beam.geometry.partLength[0] = 1.5;
  beam.geometry.leftFixed = 1;
  beam.section.type = kSectionTTop;
  beam.section.bf = 80;
  beam.section.hf = 12;
  beam.zoneCount[1] = 3;
  beam.zoneLength[1][0] = 1.5;
  beam.zoneLength[1][1] = 3.0;
  beam.zoneLength[1][2] = 1.5;
  beam.zoneBars[1][1] = Bars(25, 4, 12, 2);
  beam.zoneBars[1][2] = Bars(16, 2, 20, 3);
  beam.loads.cases[1].load[2] = BeamLoad{kConcentratedMoment, -1, 15e3, 0.5, 0};
  beam.loads.cases[1].loadCount = 3;
  for (const std::string& target : targets) Seed(target, "tee_with_cantilever", Raw(beam));
}

void ColumnSeeds(bool checking, const std::vector<std::string>& targets) {
  // A column 3.6 m of 40 x 40 cm with two load cases, and a ring of 50 cm in two parts.
  static ColumnState column;
  std::memset(&column, 0, sizeof column);
  if (checking)
    SetEColumnDefaults(&column);
  else
    SetAColumnDefaults(&column);
  column.Height = 3.6;
  column.Section.type = kSectionRect;
  column.Section.b = column.Section.h = 40;
  column.Section.a = column.Section.a2 = 4;
  column.LengthFactor1 = column.LengthFactor2 = 1.0;
  column.PartLengths[0] = 3.6;
  column.PartBars[0] = Bars(20, 3, 20, 3);
  column.LoadCount = 2;
  column.Loads[0].N = -800e3;
  column.Loads[0].My1 = 40e3;
  column.Loads[0].LongShare = 1;
  column.Loads[1].Kind = 1;
  column.Loads[1].N = -200e3;
  column.Loads[1].Mz2 = 15e3;
  column.Loads[1].Qy1 = 8e3;
  column.Loads[1].LongShare = 0.3;
  for (const std::string& target : targets) Seed(target, "square", Raw(column));
  column.Section.type = kSectionRing;
  column.Section.b = 50;
  column.Section.h = 30;
  column.Section.a = 5;
  column.PartCount = 2;
  column.PartLengths[0] = column.PartLengths[1] = 1.8;
  column.PartBars[0].nBottom = 8;
  column.PartBars[1] = Bars(16, 10, 0, 0);
  for (const std::string& target : targets) Seed(target, "ring", Raw(column));
}

void ResistanceSeeds() {
  // The force files of the import's tests, as they are.
  for (const char* name : {"three_cases.rsu", "truncated.rsu", "not_finite.rsu"})
    Seed("fuzz_force_file", name, ReadSource(std::string("resistance/testdata/") + name));
  // The records of both modes and the load table, each after the byte that picks it
  // (fuzz_sec_res_state.cpp): the defaults, and a rectangle with loads.
  static BetSecResState concrete;
  std::memset(&concrete, 0, sizeof concrete);
  SetBetSecResDefaults(&concrete);
  Seed("fuzz_sec_res_state", "concrete_defaults", std::string(1, '\0') + Raw(concrete));
  static ASecResState reinforced;
  std::memset(&reinforced, 0, sizeof reinforced);
  SetASecResDefaults(&reinforced);
  Seed("fuzz_sec_res_state", "reinforced_defaults", std::string(1, '\1') + Raw(reinforced));
  reinforced.Section.type = kSectionRect;
  reinforced.Section.b = 30;
  reinforced.Section.h = 50;
  reinforced.Section.a = reinforced.Section.a2 = 4;
  reinforced.Bars = Bars(20, 3, 12, 2);
  Seed("fuzz_sec_res_state", "reinforced_rectangle", std::string(1, '\1') + Raw(reinforced));
  static SecResLoadTable loads;
  SetSecResLoadDefaults(&loads);
  loads.Cases[0].N = -1e6;
  loads.Cases[0].My = 2e5;
  loads.Cases[1].N = 1e4;
  loads.Cases[1].LongShare = 0.3;
  Seed("fuzz_sec_res_state", "loads", std::string(1, '\2') + Raw(loads));
  // The calculations of both modes: the byte that picks the mode and its input, the record,
  // the load table. A short plain rectangle 40 x 60 cm of B15, 1 m long; the reinforced
  // rectangle of B25 with A400 bars, from typed areas and from its bars.
  MendBetSecResAtLaunch(&concrete);
  concrete.ElementLength = 1.0;
  concrete.Section = SectionData{kSectionRect, 40, 60, 0, 0, 0, 0, 4, 4};
  concrete.ConcreteClass = 6;
  Seed("fuzz_section_resistance", "concrete", std::string(1, '\0') + Raw(concrete) + Raw(loads));
  MendASecResAtLaunch(&reinforced);
  reinforced.ElementLength = 1.0;
  reinforced.ConcreteClass = 8;
  reinforced.BarClass = 7;
  reinforced.Bars.sTrans1 = 15;
  DeriveASecResAreas(&reinforced);
  Seed("fuzz_section_resistance", "reinforced_areas", std::string(1, '\1') + Raw(reinforced) + Raw(loads));
  Seed("fuzz_section_resistance", "reinforced_bars", std::string(1, '\2') + Raw(reinforced) + Raw(loads));
}

void LocalSeeds() {
  // Local compression: 300 kN on 0.2 x 0.1 m with meshes of 6 x 6 bars 8 mm at 50 mm.
  ELocal1State compression;
  std::memset(&compression, 0, sizeof compression);
  SetELocal1Defaults(&compression);
  compression.P = 300e3;
  compression.a = 0.2;
  compression.b = 0.1;
  compression.c = compression.d = 0.05;
  compression.l = 1.0;
  Seed("fuzz_local_compression", "without_meshes", Raw(compression));
  compression.hasMeshes = 1;
  compression.d1 = compression.d2 = 8;
  compression.N1 = compression.N2 = 6;
  compression.s1 = compression.s2 = 0.05;
  compression.t = 0.015;
  compression.s = 0.1;
  compression.meshCountIndex = 2;
  Seed("fuzz_local_compression", "with_meshes", Raw(compression));
  // Tear-off: 100 kN hung at a depth of 0.6 m, bars of 8 mm A-I.
  ELocal3State tearOff = TearOffCase();
  Seed("fuzz_tear_off", "hung_load", Raw(tearOff));
  Seed("fuzz_short_cantilever", "welded", Raw(WeldedConsole()));
  Seed("fuzz_embedded_part", "two_groups", Raw(TwoGroupPart()));
  // The plates of the plate's tests: a strip fixed at both ends and a square plate.
  Seed("fuzz_plate", "strip", Raw(StripCase()));
  Seed("fuzz_plate", "square", Raw(SquareCase()));
}

void DetailingSeeds() {
  for (const DetailingFixture& f : {WeldedRectangleFixture(), TiedFiveFaceFixture(),
                                    TiedFourThreeFixture(), TiedCircleFixture()})
    Seed("fuzz_detailing", f.name, Raw(f.column));
}

void TableSeeds() {
  // The shipped files, each after the byte that picks its format (fuzz_ref_table_csv.cpp).
  const RefTableFormat* const formats[] = {
      &kSnip12Format, &kSnip13Format, &kSnip15Format, &kSnip16Format, &kSnip17Format,
      &kT11Format,    &kT13Format,    &kAnnex4Format, &kDef19Format,  &kDef21Format,
      &kDef22Format};
  for (std::size_t i = 0; i < sizeof formats / sizeof formats[0]; ++i) {
    const std::string name = formats[i]->file_name;
    Seed("fuzz_ref_table_csv", name, std::string(1, static_cast<char>(i)) +
                                         ReadSource("tables/data/" + name));
  }
}

void ConfigSeeds() {
  const std::string ini = ReadSource("data/PELMO.INI");
  Seed("fuzz_config_ini", "shipped", ini);
  Seed("fuzz_config_ini", "fonts_and_colours",
       ini + "\r\n[FONT]\r\nScreen=-15,0,0,0,400,0,0,0,204,3,2,1,34,Arial\r\nACADHeight=2.5\r\n"
             "[COLOR]\r\nSection=128,128,128\r\n");
  const std::string units = ReadSource("data/units07.INI");
  Seed("fuzz_units", "shipped", ini + std::string(1, '\0') + units);
  Seed("fuzz_title_blocks", "shipped", ini);
  Seed("fuzz_title_blocks", "titles",
       "[SHTAMP3]\r\nText1=\" Жилой дом \"\r\nText2='Колонна К-1'\r\n[SHTAMP4]\r\nText1=Лист\r\n");
  Seed("fuzz_units", "chosen_units",
       "[GENERAL]\r\nLanguage=0\r\nLanguage1=Russian,7\r\nInputLength=1\r\nInputForce=2\r\n"
       "LengthPoint=2\r\nForceExp=1\r\nMomentForce=1\r\nMomentLength=1\r\n" +
           std::string(1, '\0') + units);
}

void NumberSeeds() {
  struct { std::uint8_t style; double value; const char* text; } cases[] = {
      {3, 12.5, "12.5"},       {13, -0.00125, "-1.25e-3"}, {23, 1e6, "1000000,5"},
      {0, 0.4, " 0.40  "},     {19, 6.02e23, "6.02E+23"},  {9, -7, "-7"}};
  int n = 0;
  for (const auto& c : cases) {
    std::string bytes(1, static_cast<char>(c.style));
    Append(&bytes, c.value);
    bytes += c.text;
    Seed("fuzz_number_format", "number" + std::to_string(n++), bytes);
  }
}

std::string Text(const std::string& text) { return std::string(1, static_cast<char>(text.size())) + text; }

void RtfSeeds() {
  // The shipped template, then: a paragraph, a bold line, a row of three cells, a factor
  // table and a small picture (the call numbers of fuzz_rtf_writer.cpp).
  std::string calls = ReadSource("output/header.rtf") + std::string(1, '\0');
  calls += std::string{'\x01', '\x00'};  // style: MessageLevel 1, paper 0
  calls += std::string{'\x01', '\x03'} + Text("Report {of} a beam\\ 1");
  calls += std::string{'\x02', '\x01'} + Text("Bold text");
  calls += std::string{'\x05', 20, 40, 20, 0, '\x01'};
  for (const char* cell : {"a", "b", "c"}) calls += std::string{'\x00', '\x03'} + Text(cell);
  calls += '\x06';
  for (double f : {0.0, 0.0, 0.0, 1.3169, 0.8}) Append(&calls, f);
  calls += '\x04';
  Append(&calls, 1.3169);
  calls += std::string{'\x07', '\x04', 'a', 'b', 'c', 'd'};
  for (std::int16_t v : {100, 100, 1440, 1440}) Append(&calls, v);
  calls += std::string{'\x01', '\x00', '\x00'};
  Seed("fuzz_rtf_writer", "report", calls);
}

void DxfSeeds() {
  // The text style, then: a line, a rectangle, a circle, a text, a text in a box.
  std::string calls = "[FONT]\r\nACADFont=Romans.shx\r\nACADHeight=2.5\r\nACADWidth=0.7\r\n"
                      "ACADOblique=15\r\n" + std::string(1, '\0');
  for (std::int16_t v : {0, 2920}) Append(&calls, v);
  calls += '\x00';
  auto points = [&](std::initializer_list<std::int16_t> values) {
    for (std::int16_t v : values) Append(&calls, v);
  };
  calls += '\x00';
  points({100, 100, 900, 400});
  calls += '\x03';
  points({50, 50, 1000, 600});
  calls += '\x04';
  points({200, 200, 400, 400});
  calls += '\x06';
  points({300, 500});
  calls += Text("L = 6000");
  calls += '\x07';
  points({0, 0, 800, 100});
  calls += '\x05' + Text("Section 1-1");
  Seed("fuzz_dxf_writer", "drawing", calls);
}

void ArmSeeds() {
  // Sound records of every kind the program sends (armdll/arm_sample_records.h), laid out
  // as fuzz_main_arm.cpp reads them.
  for (int index = 0; index < 12; ++index) {
    ArmCall c = SampleRecord(index, 3);
    std::string bytes;
    Append(&bytes, c.arm);
    Append(&bytes, c.chars);
    Append(&bytes, c.cracks);
    Append(&bytes, c.present);
    Append(&bytes, c.user);
    bytes += static_cast<char>(1 | (c.withBars ? 2 : 0));
    Append(&bytes, c.bars);
    for (float f : c.forces) Append(&bytes, f);
    for (std::int16_t g : c.flags) Append(&bytes, g);
    Seed("fuzz_main_arm", "sample" + std::to_string(index), bytes);
  }
}

// One dictionary of every target: the bytes of values at the edges of the number types, as
// the records hold them and as the text files write them, for libFuzzer to insert.
void Dictionary() {
  std::string dict = "# Values at the edges of the number types (written by make_seeds).\n";
  int n = 0;
  auto entry = [&](const std::string& bytes) {
    char line[16];
    std::snprintf(line, sizeof line, "v%d=\"", n++);
    dict += line;
    for (unsigned char c : bytes) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      dict += hex;
    }
    dict += "\"\n";
  };
  for (double v : {1e-200, 5e-310, 1e-320, 1e300, 1.7e308, -1.7e308, 7e19, 1e15, -1e15,
                   DBL_MAX, DBL_MIN, HUGE_VAL, -HUGE_VAL, static_cast<double>(NAN)})
    entry(Raw(v));
  for (float v : {6e-38f, 1e-45f, 1e38f, FLT_MAX, HUGE_VALF, NAN}) entry(Raw(v));
  for (std::int32_t v : {INT32_MAX, INT32_MIN, -1}) entry(Raw(v));
  for (std::int16_t v : {INT16_MAX, INT16_MIN}) entry(Raw(v));
  for (const char* text : {"2147483647", "-2147483648", "4294967296", "1e300", "1e-320",
                           "1e308", "-2e+308", "1.8e308", "nan", "inf", "-0", "0x1p-1074",
                           "\\{", "\\}", "\\'", "{\\header", "{\\footer", "=", "\r\n[",
                           "ACADHeight=", "InputLength=", "Language=", "Factor1="})
    entry(text);
  mkdir(out.c_str(), 0755);
  std::ofstream(out + "/values.dict", std::ios::binary) << dict;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_seeds SOURCE_DIR OUT_DIR\n");
    return 2;
  }
  source = argv[1];
  out = argv[2];
  PunchingSeeds();
  LocalSeeds();
  BeamSeeds(kBeamCheckingMode, {"fuzz_beam_state", "fuzz_beam_checking"});
  BeamSeeds(kBeamReinforcementMode, {"fuzz_beam_reinforcement"});
  BeamSeeds(kDeflectionMode, {"fuzz_deflections"});
  PSBeamSeeds();
  ColumnSeeds(true, {"fuzz_column_state", "fuzz_column_checking"});
  ColumnSeeds(false, {"fuzz_column_reinforcement"});
  DetailingSeeds();
  ResistanceSeeds();
  TableSeeds();
  ConfigSeeds();
  NumberSeeds();
  RtfSeeds();
  DxfSeeds();
  ArmSeeds();
  Dictionary();
  return 0;
}
