#include "armdll/arm_section_cache.h"

#include <cstring>
#include <utility>
#include <vector>

namespace {

// A few sections: a beam check alternates between its spans' sections at most.
constexpr int kCacheEntries = 8;

struct CacheEntry {
  std::vector<unsigned char> key;
  ArmPlanes planes;
  unsigned long lastUse;
};

CacheEntry gEntries[kCacheEntries];
unsigned long gClock = 0;

template <class T>
void Put(std::vector<unsigned char>* key, T value) {
  unsigned char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  key->insert(key->end(), bytes, bytes + sizeof value);
}

// Field by field, so that padding never takes part. A field added to these records must be
// added here too; the sizes below stop the build until it is.
static_assert(sizeof(ArmGeometry) == 8 + 8 * 8 + kMaxArmRects * 32 + 8 + 6 * 8,
              "ArmGeometry changed: extend the cache key");
static_assert(sizeof(ArmMaterials) == 8 + 13 * 8 + 8 + 3 * 8 + 8 + 8 + 8,
              "ArmMaterials changed: extend the cache key");
static_assert(sizeof(ArmBar) == 4 * 8, "ArmBar changed: extend the cache key");

}  // namespace

void MakeSectionKey(const ArmInput& in, const ArmBar* bars, int barCount,
                    std::vector<unsigned char>* key) {
  key->clear();
  const ArmGeometry& g = in.geometry;
  Put(key, g.type);
  for (double v : {g.outer, g.inner, g.b, g.h, g.bf, g.hf, g.bf2, g.hf2, g.width, g.area, g.xc,
                   g.yc, g.Ix, g.Iy})
    Put(key, v);
  Put(key, g.rectCount);
  for (int i = 0; i < g.rectCount; ++i)
    for (double v : {g.rects[i].x0, g.rects[i].x1, g.rects[i].y0, g.rects[i].y1}) Put(key, v);
  const ArmMaterials& m = in.materials;
  Put(key, m.code);
  Put(key, m.concreteKind);
  for (double v : {m.classValue, m.Rb, m.Rbt, m.RbSer, m.RbtSer, m.Eb, m.Rs, m.Rsc, m.RsSer, m.Es,
                   m.Rsw, m.EsW, m.RsSerW, m.xiR, m.omega, m.sigmaScu, m.beta})
    Put(key, v);
  Put(key, m.transSteelClass);
  Put(key, m.linearSteelLaw);
  Put(key, m.steelClass);
  Put(key, m.plainConcrete);
  Put(key, barCount);
  for (int i = 0; i < barCount; ++i) {
    Put(key, bars[i].x);
    Put(key, bars[i].y);
    Put(key, bars[i].area);
    Put(key, bars[i].face);
  }
}

const ArmPlanes& CachedArmPlanes(const ArmInput& in, const ArmBar* bars, int barCount) {
  std::vector<unsigned char> key;
  MakeSectionKey(in, bars, barCount, &key);
  ++gClock;
  CacheEntry* oldest = &gEntries[0];
  for (CacheEntry& e : gEntries) {
    if (!e.key.empty() && e.key == key) {
      e.lastUse = gClock;
      return e.planes;
    }
    if (e.key.empty() || (!oldest->key.empty() && e.lastUse < oldest->lastUse)) oldest = &e;
  }
  oldest->key = std::move(key);
  oldest->lastUse = gClock;
  BuildArmPlanes(in, bars, barCount, &oldest->planes);
  return oldest->planes;
}

void ClearArmCache() {
  for (CacheEntry& e : gEntries) {
    e.key.clear();
    e.lastUse = 0;
    e.planes.obliqueAngles.reset();
  }
}
