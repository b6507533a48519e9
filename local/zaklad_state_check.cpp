// The check of an embedded-part record restored from a state file, and the record's lists.
#include <cmath>
#include <cstddef>
#include <cstring>
#include <initializer_list>

#include "frame/state_file.h"
#include "local/zaklad_state.h"

namespace {

// na, nb, nc, nd of kinds 0, 1, 2.
const int kCountLimits[3][4] = {{4, 4, 3, 2}, {3, 2, 3, 2}, {4, 3, 3, 2}};

}  // namespace

int ZakladCountLimit(int kind, int group) {
  if (kind < 0 || kind > 2 || group < 0 || group > 3) return 1;
  return kCountLimits[kind][group];
}

bool ClampZakladCounts(ZakladState* s) {
  bool changed = false;
  int32_t* counts[4] = {&s->naIndex, &s->nbIndex, &s->ncIndex, &s->ndIndex};
  for (int g = 0; g < 4; ++g) {
    int32_t v;
    std::memcpy(&v, counts[g], sizeof v);
    if (v < 0 || v >= ZakladCountLimit(s->kind, g)) {
      v = 0;
      std::memcpy(counts[g], &v, sizeof v);
      changed = true;
    }
  }
  return changed;
}

LocalConcrete GetZakladConcrete(const ZakladState& s) {
  LocalConcrete c;
  c.classIndex = s.concreteClass;
  c.kind = s.concreteKind;
  c.densityGrade = s.densityGrade;
  c.hardening = s.hardening;
  return c;
}

void SetZakladConcrete(ZakladState* s, const LocalConcrete& c) {
  s->concreteClass = c.classIndex;
  s->concreteKind = c.kind;
  s->densityGrade = c.densityGrade;
  s->hardening = c.hardening;
}

int ZakladSteelClass(int item) { return item == 4 ? 7 : item; }

int CheckZakladRecord(void* record) {
  ZakladState* s = static_cast<ZakladState*>(record);
  ClampStateInt(&s->kind, 0, 2);
  for (int32_t* flag : {&s->cXGiven, &s->cYGiven, &s->cZGiven, &s->noPlatePressure, &s->skipAnchorage, &s->end1,
                        &s->end2})
    *flag = *flag ? 1 : 0;
  LocalConcrete c = GetZakladConcrete(*s);
  ClampLocalConcrete(&c);
  SetZakladConcrete(s, c);
  ClampStateInt(&s->condition, 0, kZakladConditionCount - 1);
  ClampStateInt(&s->class1, 0, kZakladSteelItemCount - 1);
  ClampStateInt(&s->class2, 0, kZakladSteelItemCount - 1);
  ClampZakladCounts(s);
  // The record is packed: its doubles are reached through their offsets, never a pointer.
  unsigned char* bytes = static_cast<unsigned char*>(record);
  for (std::size_t offset = offsetof(ZakladState, Qx); offset < sizeof(ZakladState);
       offset += sizeof(double)) {
    if (offset == offsetof(ZakladState, class1)) offset += 8;  // class1, class2
    if (offset == offsetof(ZakladState, end1)) offset += 8;    // end1, end2
    if (offset == offsetof(ZakladState, naIndex)) offset += 20;  // counts, governing id
    double v;
    std::memcpy(&v, bytes + offset, sizeof v);
    if (!std::isfinite(v)) {
      v = 0;
      std::memcpy(bytes + offset, &v, sizeof v);
    }
  }
  return 0;
}
