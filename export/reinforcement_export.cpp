// The blocks of the reinforcement interchange file.
#include "export/reinforcement_export.h"

#include <charconv>
#include <cmath>

#include "frame/config.h"
#include "section/bar_placement.h"

BarPoint ExportBarPoints[kMaxBarPoints];

namespace {

constexpr double kPi = 3.14159265358979323846;

void PutLine(std::FILE* file, const char* text) {
  std::fputs(text, file);
  std::fputc('\n', file);
}

// A value as "%lf" writes it in the C locale, then its comment. Formatted here because the
// program's C runtime may follow the user's locale, whose decimal separator is a comma.
void PutValue(std::FILE* file, double value, const char* comment) {
  char text[400];  // the widest finite double in fixed notation
  std::to_chars_result r =
      std::to_chars(text, text + sizeof text - 1, value, std::chars_format::fixed, 6);
  *r.ptr = '\0';
  std::fputs(text, file);
  PutLine(file, comment);
}

struct Point2 {
  double u, v;
};

struct Point3 {
  double u, v, w;
};

void PutFace(std::FILE* file, const char* countLine, const Point3* points, int count,
             bool beam) {
  PutLine(file, countLine);
  for (int i = 0; i < count; ++i) WriteExportPoint(file, points[i].u, points[i].v, points[i].w, beam);
}

// The common lines of a body block up to its face count.
void PutBodyHead(std::FILE* file, double lineCount, const char* lineCountComment,
                 double faceCount) {
  PutLine(file, "// Start element 234");
  PutLine(file, "234.000000   command ID");
  PutValue(file, lineCount, lineCountComment);
  PutLine(file, "0.000000     number of strings after the numbers");
  PutLine(file, "0.000000     unused");
  PutLine(file, "3.000000     number of values for admin block");
  PutLine(file, "1.000000     shell number");
  PutLine(file, "0.000000     unused");
  PutLine(file, "0.000000     unused");
  PutLine(file, "1.000000     number of sub-solids");
  PutValue(file, faceCount, "     number of surfaces in sub-solids");
}

// A prism over a closed outline: its first face (the one over the closing edge, as given),
// one face per further outline edge, then the two end faces. Always counter-clockwise
// outlines of at most twelve points.
void PutPrismFaces(std::FILE* file, const Point2* outline, int count, const Point3* firstFace,
                   double length, bool beam) {
  const char* fourPoints = "4.000000     number of polyline points of surface 1";
  PutFace(file, fourPoints, firstFace, 4, beam);
  for (int i = 0; i + 1 < count; ++i) {
    const Point2& p = outline[i];
    const Point2& q = outline[i + 1];
    const Point3 face[4] = {{p.u, p.v, 0.0}, {p.u, p.v, length}, {q.u, q.v, length}, {q.u, q.v, 0.0}};
    PutFace(file, fourPoints, face, 4, beam);
  }
  PutValue(file, count, "     number of polyline points of surface 1");
  for (int i = 0; i < count; ++i) WriteExportPoint(file, outline[i].u, outline[i].v, 0.0, beam);
  PutValue(file, count, "     number of polyline points of surface 1");
  for (int i = count - 1; i >= 0; --i)
    WriteExportPoint(file, outline[i].u, outline[i].v, length, beam);
}

}  // namespace

int GuardCircleFacets(int configured) {
  if (configured < 3) return kDefaultCircleFacets;
  return configured > kMaxCircleFacets ? kMaxCircleFacets : configured;
}

int GetCircleFacetCount() {
  return GuardCircleFacets(ReadIniInt("GENERAL", "nCircle", kDefaultCircleFacets, IniPath()));
}

void WriteExportPoint(std::FILE* file, double u, double v, double w, bool beam) {
  PutValue(file, beam ? w : u, " x-coordinate");
  PutValue(file, beam ? u : v, " y-coordinate");
  PutValue(file, beam ? v : w, " z-coordinate");
}

void WriteExportHeader(std::FILE* file, int kind) {
  static const char* const kLines[] = {
      "//Set the scale",
      "19.000000   command 19",
      "19.000000   ID for set scale",
      "1.000000    scale",
      "0.000000E00 not required",
      "0.000000E00 not required",
      "1",
      "",
      "//Set steel grade number",
      "19.000000   command 19",
      "11.000000   ID for set steel grade number",
      "4.000000    steel grade",
      "0.000000E00 not required",
      "0.000000E00 not required",
      "1",
      "",
      "//transfer component string",
      "19.000000   command 19",
      "2.000000    ID for transfer component string",
      "3.000000    not required",
      "0.000000E00 not required",
      "0.000000E00 not required",
      "5",
      "Pelmo",
      "// start Element    19.00    beam or column ",
      "19.000000",
      "29.000000",
  };
  for (const char* line : kLines) PutLine(file, line);
  PutLine(file, kind == kExportColumn ? "2.000000" : "1.000000");
  PutLine(file, "0.000000");
  PutLine(file, "0.000000E+00");
  PutLine(file, "1");
  PutLine(file, "");
}

void WriteExportRectBody(std::FILE* file, const SectionData& section, double length, bool beam) {
  const double b = section.b, h = section.h, L = length;
  const Point3 faces[6][4] = {
      {{b, 0, 0}, {b, 0, L}, {0, 0, L}, {0, 0, 0}},
      {{0, 0, 0}, {0, 0, L}, {0, h, L}, {0, h, 0}},
      {{0, h, 0}, {0, h, L}, {b, h, L}, {b, h, 0}},
      {{b, h, 0}, {b, h, L}, {b, 0, L}, {b, 0, 0}},
      {{0, 0, 0}, {0, h, 0}, {b, h, 0}, {b, 0, 0}},
      {{0, 0, L}, {b, 0, L}, {b, h, L}, {0, h, L}},
  };
  PutBodyHead(file, 84.0, "    number of lines from and including line 5", 6.0);
  for (int k = 0; k < 6; ++k) {
    char countLine[64];
    std::snprintf(countLine, sizeof countLine, "4.000000     number of polyline points of surface %d",
                  k + 1);
    PutFace(file, countLine, faces[k], 4, beam);
  }
}

void WriteExportIBody(std::FILE* file, const SectionData& section, double length, bool beam) {
  const double B = section.bf, hf = section.hf, h = section.h, H2 = section.h - section.hf2;
  const double xl = (B - section.b) / 2, xr = (B + section.b) / 2;
  const double tl = (B - section.bf2) / 2, tr = (B + section.bf2) / 2;
  const Point2 outline[12] = {{0, 0},   {0, hf},  {xl, hf}, {xl, H2}, {tl, H2}, {tl, h},
                              {tr, h},  {tr, H2}, {xr, H2}, {xr, hf}, {B, hf},  {B, 0}};
  const Point3 first[4] = {{0, 0, 0}, {B, 0, 0}, {B, 0, length}, {0, 0, length}};
  PutBodyHead(file, 236.0, "    number of lines from and including line 5", 14.0);
  PutPrismFaces(file, outline, 12, first, length, beam);
}

void WriteExportTBottomBody(std::FILE* file, const SectionData& section, double length) {
  const double B = section.bf, hf = section.hf, h = section.h;
  const double xl = (B - section.b) / 2, xr = (B + section.b) / 2;
  const Point2 outline[8] = {{0, 0}, {0, hf}, {xl, hf}, {xl, h},
                             {xr, h}, {xr, hf}, {B, hf}, {B, 0}};
  const Point3 first[4] = {{0, 0, 0}, {0, 0, length}, {B, 0, length}, {B, 0, 0}};
  PutBodyHead(file, 160.0, "    number of lines from and including line 5", 10.0);
  PutPrismFaces(file, outline, 8, first, length, true);
}

void WriteExportTTopBody(std::FILE* file, const SectionData& section, double length) {
  const double B = section.bf, h = section.h, Hf = section.h - section.hf;
  const double xl = (B - section.b) / 2, xr = (B + section.b) / 2;
  const Point2 outline[8] = {{xl, 0}, {xl, Hf}, {0, Hf}, {0, h},
                             {B, h},  {B, Hf},  {xr, Hf}, {xr, 0}};
  const Point3 first[4] = {{xl, 0, 0}, {xl, 0, length}, {xr, 0, length}, {xr, 0, 0}};
  PutBodyHead(file, 160.0, "    number of lines from and including line 5", 10.0);
  PutPrismFaces(file, outline, 8, first, length, true);
}

void WriteExportCircleBody(std::FILE* file, const SectionData& section, double length,
                           int facets) {
  const int n = GuardCircleFacets(facets);
  const double r = section.b / 2;
  auto p = [&](int j) {
    const double t = 2 * kPi * (j % n) / n;
    return Point2{r * (1 + std::sin(t)), r * (1 + std::cos(t))};
  };
  PutBodyHead(file, 19.0 * n + 8, "  number of lines from and including line 5", n + 2.0);
  for (int j = 0; j < n; ++j) {
    const Point2 a = p(j), b = p(j + 1);
    const Point3 face[4] = {{a.u, a.v, 0.0}, {a.u, a.v, length}, {b.u, b.v, length}, {b.u, b.v, 0.0}};
    PutFace(file, "4.000000     number of polyline points of surface 6", face, 4, false);
  }
  PutValue(file, n, "     number of polyline points of surface 6");
  for (int j = 0; j < n; ++j) WriteExportPoint(file, p(j).u, p(j).v, 0.0, false);
  PutValue(file, n, "     number of polyline points of surface 6");
  for (int j = n - 1; j >= 0; --j) WriteExportPoint(file, p(j).u, p(j).v, length, false);
}

void WriteExportBody(std::FILE* file, int kind, const SectionData& section, double length,
                     int facets) {
  if (kind == kExportColumn) {
    switch (section.type) {
      case kSectionRect: WriteExportRectBody(file, section, length, false); break;
      case kSectionI: WriteExportIBody(file, section, length, false); break;
      case kSectionRing: WriteExportCircleBody(file, section, length, facets); break;
      default: break;  // T-form columns: bars only
    }
    return;
  }
  switch (section.type) {
    case kSectionRect: WriteExportRectBody(file, section, length, true); break;
    case kSectionTBottom: WriteExportTBottomBody(file, section, length); break;
    case kSectionTTop: WriteExportTTopBody(file, section, length); break;
    case kSectionI: WriteExportIBody(file, section, length, true); break;
    default: break;  // a beam has no round body
  }
}

void WriteExportBar(std::FILE* file, int steelGrade, double diameterMm, double u1, double v1,
                    double w1, double u2, double v2, double w2, bool beam, int placement) {
  PutLine(file, "// start element 245 - normal placement");
  PutLine(file, "245.000000 command ID");
  PutLine(file, "32.000000 number of lines from and including line 5");
  PutLine(file, "0.000000 number of strings after the numbers");
  PutLine(file, "0.000000 unused");
  PutLine(file, "15.000000 number of values for admin block");
  PutLine(file, "1.000000 Position no. for placement in polygon, otherwise unusede");
  PutValue(file, diameterMm, " Bar diameter in mm");
  PutLine(file, "0.000000 bar shape according to ISO 4066");
  PutValue(file, steelGrade, " steel grade number");
  PutLine(file, "4.000000 bending roller diameter as factor of diameter");
  PutLine(file, "1.000000 number of segments (legs) formed as hook at the start");
  PutLine(file, "1.000000 number of segments (legs) formed as hook at the end");
  PutLine(file, "1.000000 definition type: 1- fitter  bars; 2 - meterage");
  PutLine(file, "1.000000 placement type: 1 - normal 3 - in rotation");
  PutLine(file, "1.000000 number of different sizes or placemnts of a bar shape");
  PutLine(file, "2.000000 number of polyline points on a bar");
  PutLine(file, "1.000000 placement no. for placements in polygon, otherwise unused");
  PutLine(file, "0.000000 unused");
  PutLine(file, "0.000000 unused");
  PutLine(file, "0.000000 unused");
  PutLine(file, "0.000000 position number (0 - automatic numbering)");
  PutValue(file, placement, " placement number");
  PutLine(file, "1.000000 number of bars per placement");
  PutLine(file, "0.000000 bar spacing x in cm per placement or x-point 2 on axis of rotation");
  PutLine(file, "0.000000 bar spacing y in cm per placement or y-point 2 on axis of rotation");
  PutLine(file, "0.000000 bar spacing y in cm per placement or z-point 2 on axis of rotation");
  PutLine(file, "0.000000 x pnt  on axis of rotation for placement in rotation in cm");
  PutLine(file, "0.000000 y pnt  on axis of rotation for placement in rotation in cm");
  PutLine(file, "0.000000 z pnt  on axis of rotation for placement in rotation in cm");
  PutLine(file, "0.000000 delta angle for placement in rotation in rad");
  // The file's reader takes the third value of each point under the second comment.
  PutValue(file, beam ? w1 : u1, " x-coordinate for polyline point 1");
  PutValue(file, beam ? u1 : v1, " y-coordinate for polyline point 1");
  PutValue(file, beam ? v1 : w1, " y-coordinate for polyline point 1");
  PutValue(file, beam ? w2 : u2, " x-coordinate for polyline point 2");
  PutValue(file, beam ? u2 : v2, " y-coordinate for polyline point 2");
  PutValue(file, beam ? v2 : w2, " y-coordinate for polyline point 2");
}

bool WriteReinforcementExport(std::FILE* file, const ExportMember& member, int facets) {
  const bool beam = member.kind != kExportColumn;
  WriteExportHeader(file, member.kind);
  WriteExportBody(file, member.kind, member.section, member.length, facets);
  const SectionData& section = member.section;
  // The body's origin is the bottom flange's left edge; the bars count from the widest part.
  const double offset =
      section.type == kSectionI && section.bf2 > section.bf ? -(section.bf2 - section.bf) / 2 : 0.0;
  int placement = 1;
  double start = 0.0;
  const int zones = member.zoneCount < kExportMaxZones ? member.zoneCount : kExportMaxZones;
  for (int z = 0; z < zones; ++z) {
    const double end = start + member.zones[z].length;
    const int count = LayoutSectionBars(&section, &member.zones[z].bars, ExportBarPoints);
    for (int i = 0; i < count; ++i) {
      const BarPoint& bar = ExportBarPoints[i];
      WriteExportBar(file, 4, bar.d * 10, bar.x + offset, bar.y, start, bar.x + offset, bar.y, end,
                     beam, placement++);
    }
    start = end;
  }
  return std::fflush(file) == 0 && !std::ferror(file);
}

bool WriteReinforcementExportFile(const char* path, const ExportMember& member, int facets) {
  std::FILE* file = std::fopen(path, "wt");
  if (!file) return false;
  const bool written = WriteReinforcementExport(file, member, facets);
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}
