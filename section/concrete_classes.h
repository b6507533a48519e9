// The concrete block of the local and section modes and the concrete classes their pages offer for a
// kind and density grade.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct LocalConcrete {
  int32_t classIndex;    // 0..15, messages 1300 + i; the material tables take classIndex + 3
  int32_t kind;          // 0..4, messages 1180 + i; 4 has density grades
  int32_t densityGrade;  // 0..12, messages 1220 + i
  int32_t hardening;     // 0..3, messages 1200 + i
};
#pragma pack(pop)
static_assert(sizeof(LocalConcrete) == 16, "LocalConcrete lies in state files");

constexpr int kLocalClassCount = 16;
constexpr int kLocalKindCount = 5;
constexpr int kLocalDensityGradeCount = 13;
constexpr int kLocalHardeningCount = 4;

// 1 where the class is offered for kind 4 at the density grade.
extern const std::uint8_t ClassByDensityMask[kLocalDensityGradeCount][kLocalClassCount];

// The class name of a class message "name|digits": the part before '|', copied into
// `name`; false when the message has no '|' (such a class is never offered or matched).
bool LocalClassName(const char* classMessage, char* name, std::size_t size);

// Whether the class of `classMessage` (index `classIndex`) is offered for the kind and, for
// kind 4, the density grade.
bool LocalClassOffered(const char* classMessage, int classIndex, int kind, int densityGrade);

// Clamps what a state file may hold in the block to the lists' ranges; true when it changed.
bool ClampLocalConcrete(LocalConcrete* concrete);
