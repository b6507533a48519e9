// The embedded-part mode's record. It is saved raw as the state file "Zaklad", so its layout
// is a file format: 372 bytes, SI units (m, N, N m, Pa), bar diameters in mm, the angle in
// degrees. Its concrete lies in an order of its own (kind, class, grade, hardening,
// condition); the local pages' routines reach it through a LocalConcrete copy.
#pragma once

#include <cstddef>
#include <cstdint>

#include "section/concrete_classes.h"

#pragma pack(push, 1)
struct ZakladState {
  int32_t kind;          // 0 normal anchors, 1 normal and inclined anchors, 2 inclined anchors
  int32_t cXGiven;       // the distances to the edges and the member thickness are given
  int32_t cYGiven;
  int32_t cZGiven;
  int32_t noPlatePressure;  // "Без прижатия пластины": the plate is not pressed onto the concrete,
                            // so no compressive anchor force and a reduced break-out factor
  int32_t skipAnchorage;    // "Анкеровку не проверять": the anchorage checks are left out
  uint8_t reserved[20];
  int32_t concreteKind;  // 0..4, messages 1180 + i
  int32_t concreteClass; // 0..15, messages 1300 + i
  int32_t densityGrade;  // 0..12, messages 1220 + i
  int32_t hardening;     // 0..3, messages 1200 + i
  int32_t condition;     // 0..2, messages 1190 + i; reported only
  double Qx;             // Q of kinds 1 and 2, N
  double Qy;             // kind 0, N
  double N;              // N
  double Mx;             // kind 0, N m
  double My;             // M of kinds 1 and 2, N m
  double T;              // kind 0, N m
  int32_t class1;        // anchor steel item 0..4 (messages 15200 + i; item 4 is class 7)
  int32_t class2;        // of the inclined anchors of kind 1
  double d1, d2;         // mm
  double Ry;             // design strength of the plate steel, Pa
  double cX, cY, cZ;     // m
  int32_t end1, end2;    // end anchorages
  double La;             // anchor length, m
  double t;              // plate thickness, m
  double gamma;          // angle of the inclined anchors, degrees
  double Lan;            // inclined-anchor length, m
  double Ax, Bx, Ay, By; // spacings and edge distances of the anchors, m
  double Axn, Bxn, Ayn, Byn;  // the same for the inclined anchors of kind 1, m
  int32_t naIndex;       // anchors paired with Ay, minus one
  int32_t nbIndex;       // paired with Ax, minus one
  int32_t ncIndex;       // inclined anchors paired with Ayn, minus one
  int32_t ndIndex;       // paired with Axn, minus one
  int32_t governingId;   // 15100 + index, 0 when nothing governs
  double governing;
  double results[9];
};
#pragma pack(pop)

static_assert(sizeof(ZakladState) == 372, "Zaklad state file");
static_assert(offsetof(ZakladState, cXGiven) == 4, "Zaklad layout");
static_assert(offsetof(ZakladState, cYGiven) == 8, "Zaklad layout");
static_assert(offsetof(ZakladState, cZGiven) == 12, "Zaklad layout");
static_assert(offsetof(ZakladState, noPlatePressure) == 16, "Zaklad layout");
static_assert(offsetof(ZakladState, skipAnchorage) == 20, "Zaklad layout");
static_assert(offsetof(ZakladState, reserved) == 24, "Zaklad layout");
static_assert(offsetof(ZakladState, concreteKind) == 44, "Zaklad layout");
static_assert(offsetof(ZakladState, concreteClass) == 48, "Zaklad layout");
static_assert(offsetof(ZakladState, densityGrade) == 52, "Zaklad layout");
static_assert(offsetof(ZakladState, hardening) == 56, "Zaklad layout");
static_assert(offsetof(ZakladState, condition) == 60, "Zaklad layout");
static_assert(offsetof(ZakladState, Qx) == 64, "Zaklad layout");
static_assert(offsetof(ZakladState, Qy) == 72, "Zaklad layout");
static_assert(offsetof(ZakladState, N) == 80, "Zaklad layout");
static_assert(offsetof(ZakladState, Mx) == 88, "Zaklad layout");
static_assert(offsetof(ZakladState, My) == 96, "Zaklad layout");
static_assert(offsetof(ZakladState, T) == 104, "Zaklad layout");
static_assert(offsetof(ZakladState, class1) == 112, "Zaklad layout");
static_assert(offsetof(ZakladState, class2) == 116, "Zaklad layout");
static_assert(offsetof(ZakladState, d1) == 120, "Zaklad layout");
static_assert(offsetof(ZakladState, d2) == 128, "Zaklad layout");
static_assert(offsetof(ZakladState, Ry) == 136, "Zaklad layout");
static_assert(offsetof(ZakladState, cX) == 144, "Zaklad layout");
static_assert(offsetof(ZakladState, cY) == 152, "Zaklad layout");
static_assert(offsetof(ZakladState, cZ) == 160, "Zaklad layout");
static_assert(offsetof(ZakladState, end1) == 168, "Zaklad layout");
static_assert(offsetof(ZakladState, end2) == 172, "Zaklad layout");
static_assert(offsetof(ZakladState, La) == 176, "Zaklad layout");
static_assert(offsetof(ZakladState, t) == 184, "Zaklad layout");
static_assert(offsetof(ZakladState, gamma) == 192, "Zaklad layout");
static_assert(offsetof(ZakladState, Lan) == 200, "Zaklad layout");
static_assert(offsetof(ZakladState, Ax) == 208, "Zaklad layout");
static_assert(offsetof(ZakladState, Bx) == 216, "Zaklad layout");
static_assert(offsetof(ZakladState, Ay) == 224, "Zaklad layout");
static_assert(offsetof(ZakladState, By) == 232, "Zaklad layout");
static_assert(offsetof(ZakladState, Axn) == 240, "Zaklad layout");
static_assert(offsetof(ZakladState, Bxn) == 248, "Zaklad layout");
static_assert(offsetof(ZakladState, Ayn) == 256, "Zaklad layout");
static_assert(offsetof(ZakladState, Byn) == 264, "Zaklad layout");
static_assert(offsetof(ZakladState, naIndex) == 272, "Zaklad layout");
static_assert(offsetof(ZakladState, nbIndex) == 276, "Zaklad layout");
static_assert(offsetof(ZakladState, ncIndex) == 280, "Zaklad layout");
static_assert(offsetof(ZakladState, ndIndex) == 284, "Zaklad layout");
static_assert(offsetof(ZakladState, governingId) == 288, "Zaklad layout");
static_assert(offsetof(ZakladState, governing) == 292, "Zaklad layout");
static_assert(offsetof(ZakladState, results) == 300, "Zaklad layout");

constexpr int kZakladResultCount = 9;

// The result slots: the factor of each check, labelled by message kMsgZakladResultNames + slot.
enum ZakladResultSlot : int {
  kZakladRowAnchors = 0,         // the anchors of the most stressed row
  kZakladInclinedAnchors = 1,    // the section of the inclined anchors
  kZakladNormalAnchors = 2,      // the section of the normal anchors
  kZakladBreakoutQx = 3,         // concrete break-out by Qx towards edge X
  kZakladBreakoutQy = 4,         // concrete break-out by Qy towards edge Y
  kZakladBreakoutQ = 5,          // concrete break-out by Q towards edge X
  kZakladNormalAnchorage = 6,    // anchorage of the normal anchors
  kZakladInclinedAnchorage = 7,  // anchorage of the inclined anchors
  kZakladEndBearing = 8,         // bearing of the concrete under the anchors' end plates
};
static_assert(kZakladEndBearing + 1 == kZakladResultCount, "one name per result");
constexpr int kMsgZakladResultNames = 15100;
constexpr int kZakladConditionCount = 3;
constexpr int kZakladSteelItemCount = 5;

// The longest count list of each group for the kind: na, nb, nc, nd.
int ZakladCountLimit(int kind, int group);
// Counts beyond the kind's lists go back to one anchor; true when one changed.
bool ClampZakladCounts(ZakladState* state);

// The record's concrete as the local pages hold it, and back.
LocalConcrete GetZakladConcrete(const ZakladState& state);
void SetZakladConcrete(ZakladState* state, const LocalConcrete& concrete);


// The steel class of an anchor steel item (item 4 stands for class 7).
int ZakladSteelClass(int item);

// Mends a record restored from a state file: kinds, switches, items, counts and concrete
// clamped into their lists, numbers that are not finite set to 0. Returns 0.
int CheckZakladRecord(void* record);
