#include "section/section_data.h"

#include <charconv>
#include <cstring>

#include "frame/messages.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kGravity = 9.80665;
constexpr double kSelfWeightFactor = 1.1;
constexpr int kFirstDensityGradeMessage = 1220;
constexpr int kDensityGradeCount = 13;

// Density of a lightweight-concrete grade: its message holds the grade letter and then the
// density in kg/m3 ("D1200"). Read without the locale, which may use a decimal comma.
double ReadGradeDensity(int densityGradeIndex) {
  if (densityGradeIndex < 0 || densityGradeIndex >= kDensityGradeCount) return 0.0;
  const char* text = GetMsg(kFirstDensityGradeMessage + densityGradeIndex);
  if (text[0] == '\0') return 0.0;
  const char* begin = text + 1;
  double density = 0.0;
  std::from_chars_result parsed = std::from_chars(begin, begin + std::strlen(begin), density);
  if (parsed.ec != std::errc()) return 0.0;
  return density;
}

}  // namespace

double GetSectionArea(const SectionData* s) {
  switch (s->type) {
    case kSectionTBottom:
    case kSectionTTop:
      return ((s->h - s->hf) * s->b + s->bf * s->hf) * 1e-4;
    case kSectionI:
      return (s->bf * s->hf + s->bf2 * s->hf2 + (s->h - s->hf - s->hf2) * s->b) * 1e-4;
    case kSectionRing:
      return (s->b * s->b - s->h * s->h) * kPi * 0.25 * 1e-4;
    default:
      return s->b * s->h * 1e-4;
  }
}

double GetConcreteUnitWeight(int concreteKind, int densityGradeIndex, double density) {
  double weight = concreteKind == 4 ? ReadGradeDensity(densityGradeIndex) * kGravity
                                    : density * kGravity;
  return weight * kSelfWeightFactor;
}
