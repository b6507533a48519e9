// The reinforcement interchange file: a text file of numbered commands that describes a
// member's concrete body as a closed solid of planar faces and every longitudinal bar of
// every zone as a straight bar from the zone's start to its end. Lengths in cm. Numbers are
// written with six decimals and a '.' whatever the user's locale.
//
// Member coordinates (u, v, w): u across the section from the left edge of its widest part,
// v up from the bottom face, w along the member from its start. A column is written as
// (x, y, z) = (u, v, w), a beam as (w, u, v).
#pragma once

#include <cstdio>

#include "beam/member_export_road.h"
#include "section/bar_set.h"
#include "section/section_data.h"

// Who hands the member over: ExportMemberKind of beam/member_export_road.h.

// Facets of a round column's body: "nCircle" of "GENERAL", default 16. Fewer than three
// make no solid and are taken as the default; more than the cap only lengthen the file.
constexpr int kDefaultCircleFacets = 16;
constexpr int kMaxCircleFacets = 360;
int GuardCircleFacets(int configured);
// "nCircle" of PELMO.INI, guarded.
int GetCircleFacetCount();

// The bars of one zone, placed once per zone.
extern BarPoint ExportBarPoints[kMaxBarPoints];

// The writers of the file's blocks. `beam` is the orientation flag: true for a beam.
void WriteExportHeader(std::FILE* file, int kind);
// The body of the member's section, or nothing for a form the member kind does not write
// (a beam's ring, a column's T-forms); `facets` is used by a round column only.
void WriteExportBody(std::FILE* file, int kind, const SectionData& section, double length,
                     int facets);
void WriteExportRectBody(std::FILE* file, const SectionData& section, double length, bool beam);
void WriteExportIBody(std::FILE* file, const SectionData& section, double length, bool beam);
void WriteExportTBottomBody(std::FILE* file, const SectionData& section, double length);
void WriteExportTTopBody(std::FILE* file, const SectionData& section, double length);
void WriteExportCircleBody(std::FILE* file, const SectionData& section, double length,
                           int facets);
void WriteExportPoint(std::FILE* file, double u, double v, double w, bool beam);
void WriteExportBar(std::FILE* file, int steelGrade, double diameterMm, double u1, double v1,
                    double w1, double u2, double v2, double w2, bool beam, int placement);

// A member as the file sees it: its section, its length and its zones end to end.
constexpr int kExportMaxZones = 35;  // seven beam parts of five zones
struct ExportZone {
  BarSet bars;
  double length;  // cm
};
struct ExportMember {
  int kind;             // ExportMemberKind
  SectionData section;
  double length;        // cm
  int zoneCount;
  ExportZone zones[kExportMaxZones];
};

// Writes the whole file of the member into `file`: the header, the body and one bar block
// per placed bar, numbered from 1. False when the stream reported a write error.
bool WriteReinforcementExport(std::FILE* file, const ExportMember& member, int facets);

// Creates `path` as a text file and writes the member into it. False when the file could
// not be created, written or closed completely.
bool WriteReinforcementExportFile(const char* path, const ExportMember& member, int facets);
