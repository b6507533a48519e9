// The cross-section record of every mode. It lies inside the modes' state records, which
// are saved byte for byte, so its layout is a file format: packed, 68 bytes.
#pragma once

#include <cstddef>
#include <cstdint>

// Section types.
enum SectionType : int32_t {
  kSectionRect = 0,     // rectangle
  kSectionTBottom = 1,  // T-form, flange at the bottom face
  kSectionTTop = 2,     // T-form, flange at the top face
  kSectionI = 3,        // I-form, flanges at both faces
  kSectionRing = 4,     // ring or solid circle
};

#pragma pack(push, 1)
// All lengths in cm. Fields a type does not use keep what the page last held.
struct SectionData {
  int32_t type;  // SectionType
  double b;      // web width; outer diameter of a ring
  double h;      // overall height; inner diameter of a ring (0: solid circle)
  double bf;     // flange width (T-forms); bottom flange width (I-form)
  double hf;     // thickness of the flange bf describes
  double bf2;    // I-form: top flange width
  double hf2;    // I-form: top flange thickness
  double a;      // cover of the bottom face (y = 0 of pictures and bar positions)
  double a2;     // cover of the top face; unused by a ring
};
#pragma pack(pop)

static_assert(sizeof(SectionData) == 68, "SectionData is stored in state files");
static_assert(offsetof(SectionData, type) == 0, "SectionData layout");
static_assert(offsetof(SectionData, b) == 4, "SectionData layout");
static_assert(offsetof(SectionData, h) == 12, "SectionData layout");
static_assert(offsetof(SectionData, bf) == 20, "SectionData layout");
static_assert(offsetof(SectionData, hf) == 28, "SectionData layout");
static_assert(offsetof(SectionData, bf2) == 36, "SectionData layout");
static_assert(offsetof(SectionData, hf2) == 44, "SectionData layout");
static_assert(offsetof(SectionData, a) == 52, "SectionData layout");
static_assert(offsetof(SectionData, a2) == 60, "SectionData layout");

// Concrete area in m2.
double GetSectionArea(const SectionData* section);

// Design unit weight of concrete in N/m3 (load factor 1.1 included). Lightweight concrete
// (kind 4) takes its density from the density grade's message; the other kinds from
// `density` in kg/m3.
double GetConcreteUnitWeight(int concreteKind, int densityGradeIndex, double density);
