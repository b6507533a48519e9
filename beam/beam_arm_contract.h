// The program's side of the library contract for the beam modes: the wrappers of the beam
// checking mode and the limit-moment search, the beam force packing and the bars made from
// a selection result.
#pragma once

#include <cstdint>

#include "armdll/arm_records.h"
#include "section/bar_set.h"
#include "section/member_materials.h"

struct BeamEnvelopeTables;
struct BeamState;

// 1/9806.65: N and N*m to the library's tf and tf*m.
constexpr double kArmForceScale = 0.00010197162129779283;

// What the program's settings give every call: the code flag (GetCodeFlag) and the
// greatest ratio of longitudinal bars (GetMaxPercent), read by the caller.
struct ArmCallSettings {
  int codeFlag;
  double maxPercent;
};

// maxPercent, rowKind 1, codeFlag from `settings`, the user value of `beam` (the beam
// checking record) when it is switched on, then MainArm with `rebar`.
void CallMainArmEBeam(const ArmCallSettings& settings, const BeamState& beam, ArmPar* arm,
                      d9Char* chars, d10Tr* cracks, d11PA* present, float* forces,
                      int16_t* groupFlags, int16_t* error, BarSet* rebar);
// The same with the user value always 0.
void CallMainArmLimitMoment(const ArmCallSettings& settings, ArmPar* arm, d9Char* chars,
                            d10Tr* cracks, d11PA* present, float* forces, int16_t* groupFlags,
                            int16_t* error, BarSet* rebar);

// Point = 240 * part + index: 4 groups (largest M, smallest M, largest Q, smallest Q) of 4
// rows (N, M, Q), one per combination mode, of `envelopes`, scaled to tf; flags 1 + the
// special-load flag. Returns `forces`.
float* PackEBeamForces(float* forces, int16_t* groupFlags, int point,
                       const BeamEnvelopeTables& envelopes);

// Bars of a zone from a selection: counts from row1 (element 5 for the bottom when element
// 0 is exactly 0), legs from the transverse areas; overwrites the whole BarSet.
void FillBarSetFromAreas(BarSet* bars, const ArmPar* result, double barDiameter,
                         double transDiameter);

// The library's codes of the materials, shared by every mode that fills d9Char: the steel
// class code of a class index ("A1" ... "A500", "" outside 0..8); the class number of a
// concrete class message "B15|..." (what follows its first character, up to the first
// '|'); the kind code of the concrete ("0", the cp1251 letters of kinds 1 to 3, or the
// variant and density grade of lightweight concrete).
const char* GetSteelClassCode(int index);
float GetConcreteClassValue(int classIndex);
void SetConcreteKindCode(const ConcreteAndCracks& concrete, char (&code)[5]);
