// The rules of the beam modes' concrete and crack pages on the record's concrete block: the
// default allowed crack widths, the density of a grade, the lists whose messages carry a
// tail of digits, the humidity list of the design code and which controls are on. The pages
// only show, read and hand over.
#pragma once

#include "section/member_materials.h"

// The allowed crack widths (mm) that the width rule gives for the longitudinal steel class;
// rule 2 with the classes 4 and 5 keeps what was typed.
void SetDefaultCrackWidths(ConcreteAndCracks* concrete, int longSteelClass);

// The density in kg/m3 that a density-grade message carries after its first character;
// false when none follows.
bool DensityOfGradeText(const char* gradeMessage, double* density);

// The shown part of a "text|digits" message, copied into `shown`; false without '|'.
bool ListEntryText(const char* message, char* shown, int size);
// Whether the tail of a "text|digits" message lists `digit` (0..9).
bool ListTailOffers(const char* message, int digit);

// The entries of a tailed list offered for `digit`: the message indexes 0..count-1 of
// `firstMessage` + index, in order, into `offered` (room for `count`); returns how many.
// Kind 4 of the concrete classes also asks the density-grade mask (densityGrade >= 0).
int OfferedClassEntries(int kind, int densityGrade, int* offered);
int OfferedDiameterEntries(int steelClass, int* offered);
// The position in `offered` of the entry whose shown text is that of message
// `firstMessage` + `stored`; 0 when it is not offered (the first entry is taken).
int OfferedPosition(int firstMessage, const int* offered, int count, int stored);
// The message index 0..count-1 whose shown text equals `text`; -1 when none does.
int MatchListEntry(int firstMessage, int count, const char* text);

constexpr int kConcreteClassMessage = 1300;
constexpr int kConcreteClassCount = 16;
constexpr int kBarDiameterMessage = 1400;
constexpr int kBarDiameterCount = 23;

// The humidity list of the crack page: its first message and count for the code flag; with
// the flag 1 an option beyond its three entries is lowered to the last.
struct HumidityList {
  int firstMessage;
  int count;
};
HumidityList CrackHumidityList(int codeFlag, int* airHumidity);

// Which controls of the concrete page are on: the lightweight lists (grade, sub-kind and
// their labels) for kind 4, beta while the hardening is given by hand, the density for the
// kinds whose density is typed.
struct ConcreteControlStates {
  bool lightweightLists;
  bool betaField;
  bool densityField;
};
ConcreteControlStates ConcreteControlsFor(const ConcreteAndCracks& concrete);

// The bar centroid distance of a new crack page: the bottom cover while it is 0.
void TakeBottomCoverAsCentroid(ConcreteAndCracks* concrete, double bottomCover);
