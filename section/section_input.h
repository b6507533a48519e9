// The section page's readers and the rules every mode checks its section by before a
// calculation. The rules and the reading order are portable; the page, its items and the
// message boxes are reached through the small interfaces below.
#pragma once

#include "frame/messages.h"
#include "output/field_problem.h"
#include "section/section_data.h"

// Items of the section page (the first page of every mode's sheet).
enum SectionItem {
  kItemSectionB = 136,
  kItemSectionH = 128,
  kItemSectionBf = 137,
  kItemSectionHf = 138,
  kItemSectionBf2 = 139,
  kItemSectionHf2 = 140,
  kItemCoverBottom = 191,
  kItemCoverTop = 192,
};

// What the section page accepts, in cm: sizes from kSectionSizeMinCm to kSectionSizeMaxCm
// (a ring's inner diameter from 0, a solid circle), covers from 0 to kSectionCoverMaxCm.
// Messages 8010 to 8012 name these ranges; the stored records are clamped into them
// (section/stored_records.h).
constexpr double kSectionSizeMinCm = 0.1;
constexpr double kSectionSizeMaxCm = 1000.0;
constexpr double kSectionCoverMaxCm = 100.0;

// The range a section field takes, in cm: a size, a ring's inner diameter (item h of a
// ring) or a cover; false for an item that is none of them.
bool SectionItemRangeCm(int item, bool ring, double* low, double* high);

// Messages of the section rules; a field that is no number, or negative, is reported with
// the general message 1, one outside its range with the message naming the range.
enum SectionMessage {
  kMsgCoverBottomSmall = 8001,
  kMsgCoverTopSmall = 8002,
  kMsgCoverBottomOverHalfHeight = 8003,
  kMsgCoverTopOverHalfHeight = 8004,
  kMsgCoverOverHalfWidth = 8005,
  kMsgCoverOverHalfBottomFlange = 8006,
  kMsgCoverOverHalfTopFlange = 8007,
  kMsgRingInnerNotBelowOuter = 8008,
  kMsgRingWallNotOverCover = 8009,
  kMsgSizeOutOfRange = 8010,
  kMsgCoverOutOfRange = 8011,
  kMsgRingInnerOutOfRange = 8012,
  kMsgSectionInconsistent = 1050,
};

constexpr int kSectionRuleCount = 14;

// The first broken rule from `firstRule` on; false when the section is accepted there. The
// problem, shown on page 0: an error with its message (1 or a range's) on its field, an
// error of a rule with no field, or a question whether to go on (a cover warning). `rule`
// (may be null) gets the rule's number, 1 to 14: after an accepted question the check goes
// on with the next one.
bool FindSectionProblem(const SectionData* section, int skipCovers, int firstRule,
                        FieldProblem* problem, int* rule = nullptr);

// What CheckSection shows.
struct SectionCheckSink {
  void* context;
  // A field error (message 1 with the item focused) or a message rule (item -1).
  void (*showError)(void* context, int message, int item);
  // A cover warning; true when the user chose to go on.
  bool (*askToGoOn)(void* context, int message);
};

// 0 when the section is accepted, 1 after one message (or a declined warning).
int CheckSection(const SectionData* section, int skipCovers, const SectionCheckSink* sink);

// The page's edit items, read through the platform.
struct SectionItemSource {
  void* context;
  bool (*isVisible)(void* context, int item);
  // False when the item does not hold a valid number.
  bool (*readNumber)(void* context, int item, double* value);
};

// Reads b, h and, while visible, bf, hf, bf2, hf2, converting from the user's section unit
// (`sectionFactor`: metres per unit) to cm. Returns the first item that holds no number,
// the fields before it converted; 0 when every visible item was read.
int ReadSectionItems(const SectionItemSource* source, double sectionFactor,
                     SectionData* section);
// Reads cover a and, while visible, a2 into the record; same conversion and result.
int ReadSectionCoverItems(const SectionItemSource* source, double sectionFactor,
                          SectionData* section);
