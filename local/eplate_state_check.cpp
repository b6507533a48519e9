// The defaults of the plate record and the check of a record restored from a state file.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "frame/state_file.h"
#include "local/eplate_state.h"

void SetEPlateDefaults(EPlateState* s) {
  s->crackCheck = 1;
  s->crackLimit = 0.3;
  s->topCover = 1.0;
  s->bottomCover = 1.0;
  s->classIndex = 6;
  s->gammaB2 = 0.9;
  s->gammaSecond = 1.0;
  s->density = 2200.0;
  s->gammaS = 1.0;
  s->fLim = 1.0;
  for (PlateEdge& e : s->edges) e.state = kEdgeFixed;
  for (int i = 0; i < kPlateLoadRows; ++i) s->loadFactor[i] = 1.0;
}

namespace {

// The record is packed: its fields are reached by address and copied, never referenced.
unsigned char* At(void* record, std::size_t offset) {
  return static_cast<unsigned char*>(record) + offset;
}

void MendEdge(void* record, std::size_t base) {
  ClampPackedInt(At(record, base + offsetof(PlateEdge, state)), 0, 2);
  ClampPackedInt(At(record, base + offsetof(PlateEdge, secondFlag)), 0, 1);
  ClampPackedInt(At(record, base + offsetof(PlateEdge, steelClass)), 0, 8);
  for (std::size_t f : {offsetof(PlateEdge, d), offsetof(PlateEdge, s), offsetof(PlateEdge, d2)})
    MendPackedDouble(At(record, base + f), 0);
}

void MendBarSet(void* record, std::size_t base) {
  ClampPackedInt(At(record, base + offsetof(PlateBarSet, steelClass)), 0, 8);
  MendPackedDouble(At(record, base + offsetof(PlateBarSet, d)), 0);
  MendPackedDouble(At(record, base + offsetof(PlateBarSet, s)), 0);
}

}  // namespace

int CheckEPlateRecord(void* record) {
  struct IntRange { std::size_t offset; int low, high; };
  const IntRange ints[] = {
      {offsetof(EPlateState, type), 0, 1},
      {offsetof(EPlateState, kind), 0, kPlateKindCount - 1},
      {offsetof(EPlateState, classIndex), 0, kPlateClassCount - 1},
      {offsetof(EPlateState, densityGrade), 0, kPlateDensityGradeCount - 1},
      {offsetof(EPlateState, crackCheck), 0, 1},
      {offsetof(EPlateState, crackWidthRule), 0, 1},
      {offsetof(EPlateState, humidity), 0, 2},
      {offsetof(EPlateState, crackOption), 0, 2},
      {offsetof(EPlateState, selfWeight), 0, 1},
      {offsetof(EPlateState, loadCount), 0, kPlateLoadRows},
  };
  for (const IntRange& r : ints) ClampPackedInt(At(record, r.offset), r.low, r.high);
  for (int i = 0; i < kPlateEdgeCount; ++i)
    MendEdge(record, offsetof(EPlateState, edges) + i * sizeof(PlateEdge));
  MendBarSet(record, offsetof(EPlateState, Fx));
  MendBarSet(record, offsetof(EPlateState, Fy));
  const std::size_t doubles[] = {
      offsetof(EPlateState, t),           offsetof(EPlateState, Lx),
      offsetof(EPlateState, Ly),          offsetof(EPlateState, topCover),
      offsetof(EPlateState, bottomCover), offsetof(EPlateState, gammaS),
      offsetof(EPlateState, fLim),        offsetof(EPlateState, gammaB2),
      offsetof(EPlateState, gammaSecond), offsetof(EPlateState, density),
      offsetof(EPlateState, crackLimit),  offsetof(EPlateState, governing)};
  for (std::size_t offset : doubles) MendPackedDouble(At(record, offset), 0);
  // The governing label is one of the result labels or none.
  int32_t id;
  std::memcpy(&id, At(record, offsetof(EPlateState, governingId)), sizeof id);
  if (id != 0 && (id < kPlateFirstLabel || id >= kPlateFirstLabel + kPlateResultCount)) id = 0;
  std::memcpy(At(record, offsetof(EPlateState, governingId)), &id, sizeof id);
  for (int i = 0; i < kPlateResultCount; ++i)
    MendPackedDouble(At(record, offsetof(EPlateState, results) + i * sizeof(double)), 0);
  // Every row, not only the counted ones: a later count may take them in.
  for (int i = 0; i < kPlateLoadRows; ++i) {
    ClampPackedInt(At(record, offsetof(EPlateState, loadKind) + i * sizeof(int32_t)), 0, 2);
    MendPackedDouble(At(record, offsetof(EPlateState, loadFactor) + i * sizeof(double)), 1.0);
    MendPackedDouble(At(record, offsetof(EPlateState, load) + i * sizeof(double)), 0);
  }
  return 0;
}
