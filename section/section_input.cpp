/*
 * Checks a section's sizes and covers, held in cm, against numbered rules, and fills such a record
 * from the numbers on an input page. The first rules test single fields and the later ones compare
 * fields with each other, so the order decides which message the user sees. FindSectionProblem
 * reports the first broken rule from a given number on, and CheckSection calls it repeatedly,
 * resuming behind a warning the user accepts. The two readers convert units but apply no rules, so
 * a record they filled still has to be checked. Page and messages are reached through the caller's
 * function pointers, and nothing is kept between calls.
 */
#include "section/section_input.h"

namespace {

// The width rules use the smaller cover, so one large cover alone does not refuse a narrow
// section: b = 5 with covers 3 and 2.5 passes, because half the width is 2.5.
double MinCover(const SectionData* s) { return s->a < s->a2 ? s->a : s->a2; }

bool IsFlanged(int type) {
  return type == kSectionTBottom || type == kSectionTTop || type == kSectionI;
}

// The I-form is left out because its covers are held against its two flange widths and not against
// b.
bool IsRectOrT(int type) {
  return type == kSectionRect || type == kSectionTBottom || type == kSectionTTop;
}

// Rule 14: dimensions that contradict each other.
bool IsInconsistent(const SectionData* s) {
  // The comparisons below are strict, so limits that are just met pass: a flange as wide as the
  // web, or one as thick as the whole height. An I-form 60 high with flanges of 30 and 31 fails,
  // since 61 > 60.
  double m2 = 2.0 * MinCover(s);
  if (s->a + s->a2 > s->h) return true;
  switch (s->type) {
    case kSectionRect:
      return m2 > s->b;
    case kSectionTBottom:
    case kSectionTTop:
      return s->bf < s->b || s->h < s->hf || m2 > s->b;
    case kSectionI:
      return s->bf2 < s->b || s->bf < s->b || m2 > s->bf2 || m2 > s->bf ||
             s->hf + s->hf2 > s->h;
    default:
      return false;
  }
}

// The problem on page 0, and the broken rule's number into `brokenRule` (may be null).
struct Finding {
  // Both pointers belong to the caller and are written only when a rule is broken.
  FieldProblem* problem;
  int* brokenRule;
};

// Returns true in every case so that a rule can record its problem and leave in one return
// statement.
bool Found(const Finding& p, ProblemKind kind, int message, int item, int rule) {
  *p.problem = MakeFieldProblem(kind, message, {}, item);
  // Set after the assignment above, which replaces the whole problem.
  p.problem->page = 0;
  if (p.brokenRule) *p.brokenRule = rule;
  return true;
}

bool FieldError(const Finding& p, int item, int rule) {
  return Found(p, kProblemError, kMsgInvalidValue, item, rule);
}

// A size the rules require above 0: no number or not above 0 is message 1, a positive
// size outside the page's range the range's message.
bool SizeError(const Finding& p, double size, int item, int rule) {
  // Written as a negated comparison so that a NaN, for which every comparison is false, is refused
  // too. A height of 1e-200 passes this line and gets the range message from the next one.
  if (!(size > 0.0)) return FieldError(p, item, rule);
  if (size < kSectionSizeMinCm || size > kSectionSizeMaxCm)
    return Found(p, kProblemError, kMsgSizeOutOfRange, item, rule);
  return false;
}

bool CoverError(const Finding& p, double cover, int item, int rule) {
  // Zero is allowed here, unlike for a size; negative values and NaN are refused.
  if (!(cover >= 0.0)) return FieldError(p, item, rule);
  if (cover > kSectionCoverMaxCm) return Found(p, kProblemError, kMsgCoverOutOfRange, item, rule);
  return false;
}

bool MessageRule(const Finding& p, int message, int rule) {
  return Found(p, kProblemError, message, -1, rule);
}

}  // namespace

// These bounds have to agree with the ones rules 1 to 8 apply, or a message would name a range the
// check does not keep.
bool SectionItemRangeCm(int item, bool ring, double* low, double* high) {
  switch (item) {
    case kItemCoverBottom:
    case kItemCoverTop:
      *low = 0.0;
      *high = kSectionCoverMaxCm;
      return true;
    case kItemSectionH:
    case kItemSectionB:
    case kItemSectionBf:
    case kItemSectionHf:
    case kItemSectionBf2:
    case kItemSectionHf2:
      *low = ring && item == kItemSectionH ? 0.0 : kSectionSizeMinCm;
      *high = kSectionSizeMaxCm;
      return true;
    default:
      // The caller's low and high stay as they were.
      return false;
  }
}

bool FindSectionProblem(const SectionData* s, int skipCovers, int firstRule,
                        FieldProblem* problem, int* brokenRule) {
  const Finding p = {problem, brokenRule};
  const int t = s->type;
  const bool ring = t == kSectionRing;
  // A start below 1 is treated as 1, and one above the last rule accepts the section at once. On
  // acceptance neither the problem nor the rule number is written.
  for (int rule = firstRule < 1 ? 1 : firstRule; rule <= kSectionRuleCount; ++rule) {
    switch (rule) {
      case 1:
        // skipCovers turns off rules 1 to 4 only. The comparisons from rule 9 on still use the
        // covers, so 5.5 in a height of 10 is refused either way.
        if (!skipCovers && CoverError(p, s->a, kItemCoverBottom, rule)) return true;
        break;
      case 2:
        if (!skipCovers && CoverError(p, s->a2, kItemCoverTop, rule)) return true;
        break;
      case 3:
        if (!skipCovers && !(s->a >= 1.0))
          return Found(p, kProblemQuestion, kMsgCoverBottomSmall, -1, rule);
        break;
      case 4:
        if (!skipCovers && !ring && !(s->a2 >= 1.0))
          return Found(p, kProblemQuestion, kMsgCoverTopSmall, -1, rule);
        break;
      case 5:
        if (SizeError(p, s->b, kItemSectionB, rule)) return true;
        break;
      case 6:
        // For a ring h is the inner diameter. Zero means a solid circle, and the lower size limit
        // does not apply to it.
        if (!ring) {
          if (SizeError(p, s->h, kItemSectionH, rule)) return true;
        } else if (!(s->h >= 0.0)) {
          return FieldError(p, kItemSectionH, rule);
        } else if (s->h > kSectionSizeMaxCm) {
          return Found(p, kProblemError, kMsgRingInnerOutOfRange, kItemSectionH, rule);
        }
        break;
      case 7:
        // The || stops at the first bad field, so the width is reported before the thickness and
        // is not overwritten by it.
        if (IsFlanged(t) && (SizeError(p, s->bf, kItemSectionBf, rule) ||
                             SizeError(p, s->hf, kItemSectionHf, rule)))
          return true;
        break;
      case 8:
        if (t == kSectionI && (SizeError(p, s->bf2, kItemSectionBf2, rule) ||
                               SizeError(p, s->hf2, kItemSectionHf2, rule)))
          return true;
        break;
      case 9:
        if (ring) {
          if (!(s->b > s->h)) return MessageRule(p, kMsgRingInnerNotBelowOuter, rule);
          // The wall must be strictly thicker than the cover: 40 and 32 leave a wall of 4, which
          // fails with a cover of 4, while 40 and 31.9 leave 4.05 and pass. The half-height rule
          // below accepts equality.
          if (!((s->b - s->h) * 0.5 > s->a)) return MessageRule(p, kMsgRingWallNotOverCover, rule);
        } else if (!(s->h * 0.5 >= s->a)) {
          return MessageRule(p, kMsgCoverBottomOverHalfHeight, rule);
        }
        break;
      case 10:
        if (!ring && !(s->h * 0.5 >= s->a2)) return MessageRule(p, kMsgCoverTopOverHalfHeight, rule);
        break;
      case 11:
        if (t == kSectionI) {
          if (!(s->bf * 0.5 >= MinCover(s))) return MessageRule(p, kMsgCoverOverHalfBottomFlange, rule);
          if (!(s->bf2 * 0.5 >= MinCover(s))) return MessageRule(p, kMsgCoverOverHalfTopFlange, rule);
        }
        break;
      case 12:
        if (IsRectOrT(t) && !(s->b * 0.5 >= MinCover(s)))
          return MessageRule(p, kMsgCoverOverHalfWidth, rule);
        break;
      case 13:
        // A ring is finished here; this rule never reports a problem.
        if (ring) return false;
        break;
      case 14:
        if ((IsRectOrT(t) || t == kSectionI) && IsInconsistent(s))
          return MessageRule(p, kMsgSectionInconsistent, rule);
        break;
    }
  }
  return false;
}

int CheckSection(const SectionData* section, int skipCovers, const SectionCheckSink* sink) {
  FieldProblem problem;
  int rule = 1, broken = 0;
  while (FindSectionProblem(section, skipCovers, rule, &problem, &broken)) {
    if (problem.kind != kProblemQuestion) {
      sink->showError(sink->context, problem.message, problem.field);
      return 1;
    }
    if (!sink->askToGoOn(sink->context, problem.message)) return 1;
    // Going on behind the broken rule keeps the same warning from being asked again. With both
    // covers at 0.5, rule 3 asks, then rule 4, and the check continues at rule 5.
    rule = broken + 1;
  }
  return 0;
}

namespace {

// One item converted from the user's section unit to cm; false when it is no number.
// The record is packed, so fields are assigned, never reached through a double*.
bool ReadLength(const SectionItemSource* source, int item, double sectionFactor, double* cm) {
  // A local value keeps *cm untouched when the item holds no number. Example: 300 typed in
  // millimetres is 300 x 100 x 0.001 = 30 cm.
  double value = 0.0;
  if (!source->readNumber(source->context, item, &value)) return false;
  *cm = value * 100.0 * sectionFactor;
  return true;
}

// Reads `item` into `field` when the item is shown; false when it holds no number.
bool ReadShownLength(const SectionItemSource* source, int item, double sectionFactor,
                     double* field) {
  if (!source->isVisible(source->context, item)) return true;
  return ReadLength(source, item, sectionFactor, field);
}

}  // namespace

int ReadSectionItems(const SectionItemSource* source, double sectionFactor,
                     SectionData* section) {
  // Locals stand in for the packed fields, whose addresses must not be passed as double*. They
  // start with the stored values, so hidden and unread items are written back unchanged.
  double b = section->b, h = section->h, bf = section->bf, hf = section->hf;
  double bf2 = section->bf2, hf2 = section->hf2;
  int failed = 0;
  if (!ReadLength(source, kItemSectionB, sectionFactor, &b))
    failed = kItemSectionB;
  else if (!ReadLength(source, kItemSectionH, sectionFactor, &h))
    failed = kItemSectionH;
  else if (!ReadShownLength(source, kItemSectionBf, sectionFactor, &bf))
    failed = kItemSectionBf;
  else if (!ReadShownLength(source, kItemSectionHf, sectionFactor, &hf))
    failed = kItemSectionHf;
  else if (!ReadShownLength(source, kItemSectionBf2, sectionFactor, &bf2))
    failed = kItemSectionBf2;
  else if (!ReadShownLength(source, kItemSectionHf2, sectionFactor, &hf2))
    failed = kItemSectionHf2;
  // Runs after a failure as well: fields read before the bad item are stored converted, and the
  // rest keep their old values.
  section->b = b;
  section->h = h;
  section->bf = bf;
  section->hf = hf;
  section->bf2 = bf2;
  section->hf2 = hf2;
  return failed;
}

int ReadSectionCoverItems(const SectionItemSource* source, double sectionFactor,
                          SectionData* section) {
  // Same scheme as above: the bottom cover is always read, the top cover only while its item is
  // shown.
  double a = section->a, a2 = section->a2;
  int failed = 0;
  if (!ReadLength(source, kItemCoverBottom, sectionFactor, &a))
    failed = kItemCoverBottom;
  else if (!ReadShownLength(source, kItemCoverTop, sectionFactor, &a2))
    failed = kItemCoverTop;
  section->a = a;
  section->a2 = a2;
  return failed;
}
