// The reinforcement interchange file: whole files against reviewed copies, the consistency
// of every block, the members taken from the beam and column records, write errors.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "beam/beam_state.h"
#include "column/column_state.h"
#include "export/reinforcement_export.h"
#include "export/reinforcement_export_member.h"
#include "frame/profile_native.h"
#include "frame/test_files.h"
#include "frame/test_program_folder.h"

namespace {

#ifdef _WIN32
const char* const kLineEnd = "\r\n";
#else
const char* const kLineEnd = "\n";
#endif

std::string ReadStream(std::FILE* file) {
  std::rewind(file);
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  return text;
}

// What the writer puts into a text-mode file, read back byte for byte.
std::string Written(const std::function<void(std::FILE*)>& write) {
  std::FILE* file = std::tmpfile();
  if (!file) std::abort();
  write(file);
  std::string text = ReadStream(file);
  std::fclose(file);
  return text;
}

std::string ExportText(const ExportMember& member, int facets = kDefaultCircleFacets) {
  return Written([&](std::FILE* f) { EXPECT_TRUE(WriteReinforcementExport(f, member, facets)); });
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0, next;
  while ((next = text.find(kLineEnd, at)) != std::string::npos) {
    lines.push_back(text.substr(at, next - at));
    at = next + std::strlen(kLineEnd);
  }
  EXPECT_EQ(at, text.size()) << "the last line has no line end";
  return lines;
}

double Value(const std::string& line) { return std::strtod(line.c_str(), nullptr); }

struct Bar {
  double diameter, x1, y1, z1, x2, y2, z2;
  int placement;
};

struct Body {
  int faces = -1;  // -1: no body block
  double lineCount = 0;
};

struct Parsed {
  Body body;
  std::vector<Bar> bars;
};

bool BlockStart(const std::string& line) {
  return line == "// Start element 234" || line == "// start element 245 - normal placement";
}

// Checks every block's counts against what follows it and that the faces of a body close
// into a solid (every edge shared by exactly two faces), and gathers the bars.
Parsed ParseExport(const std::string& text) {
  std::vector<std::string> lines = Lines(text);
  Parsed parsed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!BlockStart(lines[i])) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !BlockStart(lines[end])) ++end;
    // The count of lines after the block's fifth.
    EXPECT_EQ(Value(lines[i + 2]), static_cast<double>(end - (i + 5))) << lines[i];
    if (lines[i] == "// Start element 234") {
      EXPECT_EQ(parsed.body.faces, -1) << "a second body";
      parsed.body.lineCount = Value(lines[i + 2]);
      parsed.body.faces = static_cast<int>(Value(lines[i + 10]));
      std::map<std::string, int> edges;
      std::size_t at = i + 11;
      for (int f = 0; f < parsed.body.faces; ++f) {
        if (at >= end) {
          ADD_FAILURE() << "fewer faces than counted";
          return parsed;
        }
        const int points = static_cast<int>(Value(lines[at++]));
        std::vector<std::string> corners;
        for (int p = 0; p < points; ++p, at += 3) {
          if (at + 3 > end) {
            ADD_FAILURE() << "fewer points than counted";
            return parsed;
          }
          EXPECT_NE(lines[at].find(" x-coordinate"), std::string::npos);
          EXPECT_NE(lines[at + 1].find(" y-coordinate"), std::string::npos);
          EXPECT_NE(lines[at + 2].find(" z-coordinate"), std::string::npos);
          std::ostringstream corner;
          corner << Value(lines[at]) << ',' << Value(lines[at + 1]) << ',' << Value(lines[at + 2]);
          corners.push_back(corner.str());
        }
        for (int p = 0; p < points; ++p) {
          std::string a = corners[p], b = corners[(p + 1) % points];
          edges[a < b ? a + "|" + b : b + "|" + a]++;
        }
      }
      EXPECT_EQ(at, end) << "lines after the last face";
      for (const auto& [edge, uses] : edges) EXPECT_EQ(uses, 2) << "open edge " << edge;
    } else {
      EXPECT_EQ(end - i, 37u);
      if (end - i != 37) continue;
      parsed.bars.push_back({Value(lines[i + 7]), Value(lines[i + 31]), Value(lines[i + 32]),
                             Value(lines[i + 33]), Value(lines[i + 34]), Value(lines[i + 35]),
                             Value(lines[i + 36]), static_cast<int>(Value(lines[i + 22]))});
    }
    i = end - 1;
  }
  return parsed;
}

BarSet NoBars() {
  BarSet b;
  std::memset(&b, 0, sizeof b);
  return b;
}

BarSet FaceBars(int nBottom, double dBottom, int nTop, double dTop) {
  BarSet b = NoBars();
  b.nBottom = nBottom;
  b.dBottom = dBottom;
  b.nTop = nTop;
  b.dTop = dTop;
  return b;
}

std::unique_ptr<BeamState> NewBeam(SectionData section) {
  std::unique_ptr<BeamState> beam(new BeamState());
  beam->section = section;
  return beam;
}

std::unique_ptr<ColumnState> NewColumn(SectionData section) {
  std::unique_ptr<ColumnState> column(new ColumnState());
  column->Section = section;
  return column;
}

// A beam of two spans (6 m in two zones, 4.5 m in one) without cantilevers.
std::unique_ptr<BeamState> TwoSpanBeam(SectionData section) {
  std::unique_ptr<BeamState> beam = NewBeam(section);
  BeamGeometry& g = beam->geometry;
  g.lastSpan = 1;
  g.partLength[1] = 6.0;
  g.partLength[2] = 4.5;
  g.partLength[0] = 1.2;  // absent cantilevers: neither length nor zones count
  g.partLength[6] = 1.3;
  beam->zoneCount[0] = beam->zoneCount[6] = 1;
  beam->zoneLength[0][0] = 1.2;
  beam->zoneLength[6][0] = 1.3;
  beam->zoneBars[0][0] = beam->zoneBars[6][0] = FaceBars(2, 10, 2, 10);
  beam->zoneCount[1] = 2;
  beam->zoneLength[1][0] = 1.5;
  beam->zoneLength[1][1] = 4.5;
  beam->zoneBars[1][0] = FaceBars(2, 16, 2, 12);
  beam->zoneBars[1][1] = FaceBars(3, 20, 0, 0);
  beam->zoneCount[2] = 1;
  beam->zoneLength[2][0] = 4.5;
  beam->zoneBars[2][0] = FaceBars(2, 16, 2, 16);
  beam->zoneCount[3] = 2;  // span 3 is absent
  beam->zoneLength[3][0] = 2.0;
  beam->zoneBars[3][0] = FaceBars(4, 25, 4, 25);
  return beam;
}

// A T-form beam with the flange at the top: left cantilever and one span.
std::unique_ptr<BeamState> CantileverTBeam() {
  std::unique_ptr<BeamState> beam = NewBeam({kSectionTTop, 20, 50, 60, 10, 0, 0, 3, 3});
  BeamGeometry& g = beam->geometry;
  g.lastSpan = 0;
  g.leftCantilever = 1;
  g.partLength[0] = 1.5;
  g.partLength[1] = 5.0;
  beam->zoneCount[0] = 1;
  beam->zoneLength[0][0] = 1.5;
  beam->zoneBars[0][0] = FaceBars(2, 12, 3, 18);
  beam->zoneCount[1] = 1;
  beam->zoneLength[1][0] = 5.0;
  beam->zoneBars[1][0] = FaceBars(2, 22, 2, 12);
  return beam;
}

// A column of two parts, 1.2 m and 2.4 m of 3.6 m.
std::unique_ptr<ColumnState> TwoPartColumn(SectionData section) {
  std::unique_ptr<ColumnState> column = NewColumn(section);
  column->Height = 3.6;
  column->PartCount = 2;
  column->PartLengths[0] = 1.2;
  column->PartLengths[1] = 2.4;
  column->PartLengths[2] = 9.0;  // beyond the part count
  column->PartBars[0] = FaceBars(3, 20, 3, 20);
  column->PartBars[1] = FaceBars(2, 16, 2, 16);
  column->PartBars[2] = FaceBars(4, 32, 4, 32);
  return column;
}

// The reviewed copies hold "\n" line ends; a text-mode file has the platform's.
std::string Golden(const char* name) {
  std::string text = ReadWholeFile(std::string(PELMO_SOURCE_DIR) + "/export/testdata/" + name);
  std::string out;
  for (char c : text) {
    if (c == '\n') out += kLineEnd;
    else out += c;
  }
  return out;
}

TEST(ReinforcementExport, WholeFilesMatchTheReviewedCopies) {
  struct Case {
    const char* golden;
    std::function<void(ExportMember*)> member;
  };
  const Case cases[] = {
      {"export_beam_rect.txt",
       [](ExportMember* m) {
         GetBeamExportMember(*TwoSpanBeam({kSectionRect, 20, 40, 0, 0, 0, 0, 3, 3}),
                             kExportCheckedBeam, m);
       }},
      {"export_beam_ttop.txt",
       [](ExportMember* m) { GetBeamExportMember(*CantileverTBeam(), kExportDeflectionBeam, m); }},
      {"export_column_rect.txt",
       [](ExportMember* m) {
         GetColumnExportMember(*TwoPartColumn({kSectionRect, 30, 40, 0, 0, 0, 0, 4, 4}), m);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    std::unique_ptr<ExportMember> member(new ExportMember());
    c.member(member.get());
    const std::string text = ExportText(*member);
    if (std::getenv("PELMO_WRITE_GOLDEN")) {
      std::string lf;
      for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, std::strlen(kLineEnd), kLineEnd) == 0) {
          lf += '\n';
          i += std::strlen(kLineEnd) - 1;
        } else {
          lf += text[i];
        }
      }
      std::ofstream(std::string(PELMO_SOURCE_DIR) + "/export/testdata/" + c.golden,
                    std::ios::binary)
          << lf;
    }
    EXPECT_EQ(text, Golden(c.golden));
    ParseExport(text);
  }
}

TEST(ReinforcementExport, EveryBodyCountsItsLinesAndClosesIntoASolid) {
  struct Case {
    const char* what;
    int kind;
    SectionData section;
    int facets;
    int faces;
    double lineCount;
  };
  const Case cases[] = {
      {"beam rectangle", kExportCheckedBeam, {kSectionRect, 20, 40, 0, 0, 0, 0, 3, 3}, 16, 6, 84},
      {"column rectangle", kExportColumn, {kSectionRect, 30, 30, 0, 0, 0, 0, 3, 3}, 16, 6, 84},
      {"beam T-form, flange at the bottom", kExportCheckedBeam,
       {kSectionTBottom, 20, 60, 50, 12, 0, 0, 4, 3}, 16, 10, 160},
      {"beam T-form, flange at the top", kExportDeflectionBeam,
       {kSectionTTop, 20, 60, 50, 12, 0, 0, 4, 3}, 16, 10, 160},
      {"beam I-form", kExportCheckedBeam, {kSectionI, 20, 80, 40, 10, 60, 12, 4, 3}, 16, 14, 236},
      {"column I-form, wider bottom flange", kExportColumn,
       {kSectionI, 20, 80, 60, 10, 40, 12, 4, 3}, 16, 14, 236},
      {"round column of 8 facets", kExportColumn, {kSectionRing, 40, 0, 0, 0, 0, 0, 3, 3}, 8, 10,
       160},
      {"round column of the default facets", kExportColumn,
       {kSectionRing, 40, 20, 0, 0, 0, 0, 3, 3}, 16, 18, 312},
      {"round column of 3 facets", kExportColumn, {kSectionRing, 40, 0, 0, 0, 0, 0, 3, 3}, 3, 5,
       65},
      {"round column, facets below 3 taken as the default", kExportColumn,
       {kSectionRing, 40, 0, 0, 0, 0, 0, 3, 3}, 2, 18, 312},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string text = Written(
        [&](std::FILE* f) { WriteExportBody(f, c.kind, c.section, 250.0, c.facets); });
    Parsed parsed = ParseExport(text);
    EXPECT_EQ(parsed.body.faces, c.faces);
    EXPECT_EQ(parsed.body.lineCount, c.lineCount);
  }
}

TEST(ReinforcementExport, BodyPointsFollowTheMemberOrientation) {
  const SectionData rect = {kSectionRect, 20, 40, 0, 0, 0, 0, 3, 3};
  // The rectangle's first face starts at (b, 0, 0): a beam writes (w, u, v), a column (u, v, w).
  const std::vector<std::string> beam = Lines(
      Written([&](std::FILE* f) { WriteExportBody(f, kExportCheckedBeam, rect, 600.0, 16); }));
  const std::vector<std::string> column = Lines(
      Written([&](std::FILE* f) { WriteExportBody(f, kExportColumn, rect, 600.0, 16); }));
  ASSERT_GT(beam.size(), 20u);
  ASSERT_GT(column.size(), 20u);
  EXPECT_EQ(beam[2], "84.000000    number of lines from and including line 5");
  EXPECT_EQ(beam[11], "4.000000     number of polyline points of surface 1");
  EXPECT_EQ(beam[12], "0.000000 x-coordinate");
  EXPECT_EQ(beam[13], "20.000000 y-coordinate");
  EXPECT_EQ(beam[14], "0.000000 z-coordinate");
  EXPECT_EQ(beam[15], "600.000000 x-coordinate");  // (b, 0, L)
  EXPECT_EQ(column[12], "20.000000 x-coordinate");
  EXPECT_EQ(column[13], "0.000000 y-coordinate");
  EXPECT_EQ(column[14], "0.000000 z-coordinate");
  EXPECT_EQ(column[17], "600.000000 z-coordinate");

  // A round column: 19 n + 8 lines after the fifth, n + 2 faces, the end faces of n points.
  const std::vector<std::string> round = Lines(Written([&](std::FILE* f) {
    WriteExportBody(f, kExportColumn, {kSectionRing, 40, 0, 0, 0, 0, 0, 3, 3}, 300.0, 8);
  }));
  ASSERT_EQ(round.size(), 5u + 160u);
  EXPECT_EQ(round[2], "160.000000  number of lines from and including line 5");
  EXPECT_EQ(round[10], "10.000000     number of surfaces in sub-solids");
  EXPECT_EQ(round[11], "4.000000     number of polyline points of surface 6");
  EXPECT_EQ(round[12], "20.000000 x-coordinate");  // p0 = (D/2, D)
  EXPECT_EQ(round[13], "40.000000 y-coordinate");
  EXPECT_EQ(round[15 + 3], "34.142136 x-coordinate");  // p1 at 45 degrees
  const std::size_t firstEnd = 11 + 8 * 13;
  EXPECT_EQ(round[firstEnd], "8.000000     number of polyline points of surface 6");
  EXPECT_EQ(round[firstEnd + 25], "8.000000     number of polyline points of surface 6");
  EXPECT_EQ(round[firstEnd + 26], "5.857864 x-coordinate");  // p7 first at the far end
  EXPECT_EQ(round[firstEnd + 28], "300.000000 z-coordinate");
}

TEST(ReinforcementExport, MembersFromTheBeamAndColumnRecords) {
  struct ExpectedBar {
    double u, v, start, end, diameter;
  };
  struct Case {
    const char* what;
    std::function<void(ExportMember*)> member;
    int faces;  // -1: no body
    std::size_t bars;
    std::vector<std::pair<std::size_t, ExpectedBar>> check;  // bar index, its values
  };
  const Case cases[] = {
      {"spans 1 and 2 only: the zones run on from span 1 into span 2",
       [](ExportMember* m) {
         GetBeamExportMember(*TwoSpanBeam({kSectionRect, 20, 40, 0, 0, 0, 0, 3, 3}),
                             kExportCheckedBeam, m);
         EXPECT_EQ(m->length, 1050.0);
       },
       6, 11,
       {{0, {3.8, 3.8, 0, 150, 16}},
        {4, {4.0, 4.0, 150, 600, 20}},
        {7, {3.8, 3.8, 600, 1050, 16}},
        {10, {16.2, 36.2, 600, 1050, 16}}}},
      {"a column of two parts: bars from 0 to the first part's end and on to the sum",
       [](ExportMember* m) {
         GetColumnExportMember(*TwoPartColumn({kSectionRect, 30, 40, 0, 0, 0, 0, 4, 4}), m);
         EXPECT_EQ(m->length, 360.0);
       },
       6, 10,
       {{0, {5.0, 5.0, 0, 120, 20}}, {5, {25.0, 35.0, 0, 120, 20}}, {6, {4.8, 4.8, 120, 360, 16}}}},
      {"an I-form with the wider top flange: bars shifted by half the difference",
       [](ExportMember* m) {
         std::unique_ptr<ColumnState> c = NewColumn({kSectionI, 20, 60, 30, 10, 44, 10, 4, 4});
         c->Height = 3.0;
         c->PartCount = 1;
         c->PartLengths[0] = 3.0;
         c->PartBars[0] = FaceBars(2, 20, 2, 20);
         GetColumnExportMember(*c, m);
       },
       14, 4,
       {{0, {12.0 - 7.0, 5.0, 0, 300, 20}}, {2, {5.0 - 7.0, 55.0, 0, 300, 20}}}},
      {"an I-form with the wider bottom flange: bars as placed",
       [](ExportMember* m) {
         std::unique_ptr<BeamState> b = NewBeam({kSectionI, 20, 60, 44, 10, 30, 10, 4, 4});
         b->geometry.partLength[1] = 3.0;
         b->zoneCount[1] = 1;
         b->zoneLength[1][0] = 3.0;
         b->zoneBars[1][0] = FaceBars(2, 20, 2, 20);
         GetBeamExportMember(*b, kExportCheckedBeam, m);
       },
       14, 4, {{0, {5.0, 5.0, 0, 300, 20}}}},
      {"a T-form column writes no body but all bars",
       [](ExportMember* m) {
         std::unique_ptr<ColumnState> c = TwoPartColumn({kSectionTTop, 20, 50, 60, 10, 0, 0, 3, 3});
         GetColumnExportMember(*c, m);
       },
       -1, 10, {{6, {23.8, 3.8, 120, 360, 16}}}},
      {"a round beam writes no body but its bars",
       [](ExportMember* m) {
         std::unique_ptr<BeamState> b = NewBeam({kSectionRing, 40, 0, 0, 0, 0, 0, 3, 3});
         b->geometry.partLength[1] = 2.0;
         b->zoneCount[1] = 1;
         b->zoneLength[1][0] = 2.0;
         b->zoneBars[1][0] = FaceBars(6, 16, 0, 0);
         GetBeamExportMember(*b, kExportCheckedBeam, m);
       },
       -1, 6, {}},
      {"cantilevers and the last span count when present",
       [](ExportMember* m) {
         std::unique_ptr<BeamState> b = TwoSpanBeam({kSectionRect, 20, 40, 0, 0, 0, 0, 3, 3});
         b->geometry.leftCantilever = 1;
         b->geometry.rightCantilever = 1;
         b->geometry.lastSpan = 2;
         b->geometry.partLength[3] = 3.0;
         b->zoneLength[3][1] = 1.0;
         GetBeamExportMember(*b, kExportCheckedBeam, m);
         EXPECT_DOUBLE_EQ(m->length, 1600.0);
       },
       6, 4 + 7 + 4 + 8 + 4,
       {{0, {3.5, 3.5, 0, 120, 10}},
        {4, {3.8, 3.8, 120, 270, 16}},
        {15, {4.25, 4.25, 1170, 1370, 25}},
        {23, {3.5, 3.5, 1470, 1600, 10}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<ExportMember> member(new ExportMember());
    c.member(member.get());
    Parsed parsed = ParseExport(ExportText(*member));
    EXPECT_EQ(parsed.body.faces, c.faces);
    ASSERT_EQ(parsed.bars.size(), c.bars);
    for (std::size_t i = 0; i < parsed.bars.size(); ++i)
      EXPECT_EQ(parsed.bars[i].placement, static_cast<int>(i) + 1);
    const bool beam = member->kind != kExportColumn;
    for (const auto& [index, e] : c.check) {
      SCOPED_TRACE(index);
      const Bar& bar = parsed.bars[index];
      EXPECT_NEAR(bar.diameter, e.diameter, 1e-9);
      const double u1 = beam ? bar.y1 : bar.x1, v1 = beam ? bar.z1 : bar.y1,
                   w1 = beam ? bar.x1 : bar.z1;
      const double u2 = beam ? bar.y2 : bar.x2, v2 = beam ? bar.z2 : bar.y2,
                   w2 = beam ? bar.x2 : bar.z2;
      EXPECT_NEAR(u1, e.u, 1e-6);
      EXPECT_NEAR(v1, e.v, 1e-6);
      EXPECT_NEAR(w1, e.start, 1e-6);
      EXPECT_NEAR(u2, e.u, 1e-6);
      EXPECT_NEAR(v2, e.v, 1e-6);
      EXPECT_NEAR(w2, e.end, 1e-6);
    }
  }
}

TEST(ReinforcementExport, PlacementNeverGoesPastAHundredBarsAZone) {
  // 60 + 60 bars: the placement array holds 100, so one zone writes 100 bars numbered 1..100,
  // and the numbers run on in the next zone.
  std::unique_ptr<ColumnState> c = NewColumn({kSectionRect, 300, 300, 0, 0, 0, 0, 3, 3});
  c->Height = 6.0;
  c->PartCount = 2;
  c->PartLengths[0] = c->PartLengths[1] = 3.0;
  c->PartBars[0] = FaceBars(50, 12, 50, 12);
  c->PartBars[1] = FaceBars(60, 12, 60, 12);
  std::unique_ptr<ExportMember> member(new ExportMember());
  GetColumnExportMember(*c, member.get());
  Parsed parsed = ParseExport(ExportText(*member));
  ASSERT_EQ(parsed.bars.size(), 200u);
  for (std::size_t i = 0; i < parsed.bars.size(); ++i) {
    EXPECT_EQ(parsed.bars[i].placement, static_cast<int>(i) + 1);
    EXPECT_EQ(parsed.bars[i].z1, i < 100 ? 0.0 : 300.0);
  }

  // Damaged counts in a record reach no array past its end.
  std::unique_ptr<BeamState> b = NewBeam({kSectionRect, 20, 40, 0, 0, 0, 0, 3, 3});
  b->geometry.lastSpan = 9;
  for (int p = 0; p < kBeamPartCount; ++p) b->geometry.partLength[p] = 1.0;
  for (int p = 0; p < kBeamPartCount; ++p) b->zoneCount[p] = 50;
  b->zoneBars[1][4] = FaceBars(1000, 12, 0, 0);
  GetBeamExportMember(*b, kExportCheckedBeam, member.get());
  EXPECT_EQ(member->zoneCount, 25);
  EXPECT_EQ(ParseExport(ExportText(*member)).bars.size(), 100u);
  c->PartCount = 77;
  GetColumnExportMember(*c, member.get());
  EXPECT_EQ(member->zoneCount, kColumnMaxParts);
  c->PartCount = -1;
  GetColumnExportMember(*c, member.get());
  EXPECT_EQ(member->zoneCount, 0);
}

TEST(ReinforcementExport, CircleFacetsComeFromTheSettingsGuarded) {
  const struct {
    int configured, used;
  } cases[] = {{INT_MIN, 16}, {-4, 16}, {0, 16}, {2, 16}, {3, 3}, {8, 8},
               {360, 360}, {361, 360}, {INT_MAX, 360}};
  for (const auto& c : cases) EXPECT_EQ(GuardCircleFacets(c.configured), c.used) << c.configured;

  const std::string folder = std::string(PELMO_BINARY_DIR) + "/export_test_app/";
  ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
  SetProgramFileName((folder + "pelmo.exe").c_str());
  std::ofstream(folder + "PELMO.INI", std::ios::binary) << "[GENERAL]\r\nDir=C:\\\r\n";
  EXPECT_EQ(GetCircleFacetCount(), 16);
  std::ofstream(folder + "PELMO.INI", std::ios::binary) << "[GENERAL]\r\nnCircle=8\r\n";
  EXPECT_EQ(GetCircleFacetCount(), 8);
  std::ofstream(folder + "PELMO.INI", std::ios::binary) << "[GENERAL]\r\nnCircle=1\r\n";
  EXPECT_EQ(GetCircleFacetCount(), 16);
}

TEST(ReinforcementExport, AFileThatCannotBeCreatedOrWrittenIsReported) {
  std::unique_ptr<ExportMember> member(new ExportMember());
  GetColumnExportMember(*TwoPartColumn({kSectionRect, 30, 40, 0, 0, 0, 0, 4, 4}), member.get());

  const std::string folder = MakeEmptyTestFolder("export_test_files");
  EXPECT_TRUE(WriteReinforcementExportFile((folder + "column.a").c_str(), *member, 16));
  EXPECT_EQ(ReadWholeFile(folder + "column.a"), ExportText(*member));
  EXPECT_EQ(ReadWholeFile(folder + "column.a"), Golden("export_column_rect.txt"));

  EXPECT_FALSE(WriteReinforcementExportFile((folder + "no/such/folder.a").c_str(), *member, 16));
  // A device that takes no byte: the failure shows when the buffer is written out.
  if (std::ifstream("/dev/full").good()) {
    EXPECT_FALSE(WriteReinforcementExportFile("/dev/full", *member, 16));
  }
}

}  // namespace
