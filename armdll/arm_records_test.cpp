// The contract: refused input changes nothing but the error word; outputs do not depend on
// what the record held on entry.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "armdll/arm_checks.h"
#include "armdll/arm_test_support.h"

namespace {

ArmCall Beam() {
  ArmCall c;
  c.Rect(30, 60, 4, 4);
  c.Areas(10, 2);
  c.AddGroup(0, 150e3, 50e3);
  c.AddGroup(0, -40e3, -20e3);
  return c;
}

struct BadCase {
  const char* what;
  void (*spoil)(ArmCall*);
};

const BadCase kBadCases[] = {
    {"zero width", [](ArmCall* c) { c->arm.b = 0; }},
    {"negative height", [](ArmCall* c) { c->arm.h = -60; }},
    {"NaN height", [](ArmCall* c) { c->arm.h = std::numeric_limits<float>::quiet_NaN(); }},
    {"unknown section code", [](ArmCall* c) { c->arm.sectionCode = 5; }},
    {"T without flange", [](ArmCall* c) { c->arm.sectionCode = 2; c->arm.hf = 0; }},
    {"flange thicker than the section", [](ArmCall* c) {
       c->arm.sectionCode = 1; c->arm.bf = 60; c->arm.hf = 70; }},
    {"unknown concrete class", [](ArmCall* c) { c->chars.concreteClassValue = 27; }},
    {"unknown kind code", [](ArmCall* c) { std::strcpy(c->chars.concreteKindCode, "7"); }},
    {"unknown steel", [](ArmCall* c) { std::strcpy(c->chars.longSteelCode, "A7"); }},
    {"negative concrete factor", [](ArmCall* c) { c->chars.concreteFactors[1] = -1; }},
    {"covers beyond the section", [](ArmCall* c) { c->chars.axisBottom = 40; c->chars.axisTop = 25; }},
    {"zero cover", [](ArmCall* c) { c->chars.axisBottom = 0; }},
    {"NaN force", [](ArmCall* c) { c->forces[1] = std::numeric_limits<float>::quiet_NaN(); }},
    {"infinite force", [](ArmCall* c) { c->forces[4] = std::numeric_limits<float>::infinity(); }},
    {"negative area", [](ArmCall* c) { c->present.areas[0] = -1; }},
    {"unknown task", [](ArmCall* c) { c->arm.task = 1; }},
    {"unknown row kind", [](ArmCall* c) { c->chars.rowKind = 3; }},
    {"negative group count", [](ArmCall* c) { c->arm.groupCount = -1; }},
    {"ring wider inside than outside", [](ArmCall* c) {
       c->arm.sectionCode = 6; c->arm.b = 30; c->arm.h = 30; }},
    {"ring bars beyond its wall", [](ArmCall* c) {
       c->arm.sectionCode = 6; c->arm.b = 40; c->arm.h = 30; c->chars.axisBottom = 5; }},
    {"NaN effective length", [](ArmCall* c) {
       c->chars.effLength1 = std::numeric_limits<float>::quiet_NaN(); }},
};

TEST(MainArmContract, RefusedInputSetsErrorAndChangesNothingElse) {
  for (const BadCase& bad : kBadCases) {
    ArmCall c = Beam();
    bad.spoil(&c);
    std::memset(c.arm.CheckFactors, 0x5A, sizeof c.arm.CheckFactors);
    const ArmCall before = c;
    c.Run();
    EXPECT_NE(c.error, 0) << bad.what;
    EXPECT_EQ(std::memcmp(&c.arm, &before.arm, sizeof c.arm), 0) << bad.what;
    EXPECT_EQ(std::memcmp(&c.chars, &before.chars, sizeof c.chars), 0) << bad.what;
    EXPECT_EQ(std::memcmp(&c.present, &before.present, sizeof c.present), 0) << bad.what;
  }
}

TEST(MainArmContract, NullForcesWithGroupsIsAnError) {
  ArmCall c = Beam();
  MainArm(&c.arm, &c.chars, &c.cracks, &c.present, nullptr, nullptr, &c.error, &c.user, nullptr);
  EXPECT_NE(c.error, 0);
}

TEST(MainArmContract, OutputsDoNotDependOnWhatTheRecordHeld) {
  ArmCall clean = Beam();
  clean.Run();
  ASSERT_EQ(clean.error, 0);
  ArmCall dirty = Beam();
  std::memset(dirty.arm.row1, 0x7F, 434 - 50);  // every output field before the factors
  dirty.arm.codeFlag = 0;
  dirty.arm.sectionModeFlag = 0;
  std::memset(dirty.arm.reserved426, 0, sizeof dirty.arm.reserved426);
  std::memset(dirty.arm.CheckFactors, 0x7F, sizeof dirty.arm.CheckFactors);
  dirty.Run();
  ASSERT_EQ(dirty.error, 0);
  for (int k = 0; k < kCheckFactorCount; ++k)
    EXPECT_EQ(+dirty.arm.CheckFactors[k], +clean.arm.CheckFactors[k]) << k;
  EXPECT_EQ(dirty.arm.status, 0);
  EXPECT_EQ(+dirty.arm.curvature1, +clean.arm.curvature1);
}

TEST(MainArmContract, InputFieldsAreLeftAsTheyWere) {
  ArmCall c = Beam();
  const ArmCall before = c;
  c.Run();
  ASSERT_EQ(c.error, 0);
  EXPECT_EQ(std::memcmp(&c.arm, &before.arm, 50), 0);
  EXPECT_EQ(c.arm.codeFlag, before.arm.codeFlag);
  EXPECT_EQ(c.arm.sectionModeFlag, before.arm.sectionModeFlag);
  EXPECT_EQ(std::memcmp(&c.chars, &before.chars, sizeof c.chars), 0);
  EXPECT_EQ(std::memcmp(&c.cracks, &before.cracks, sizeof c.cracks), 0);
  EXPECT_EQ(std::memcmp(&c.present, &before.present, sizeof c.present), 0);
  EXPECT_EQ(std::memcmp(c.forces.data(), before.forces.data(), c.forces.size() * 4), 0);
}

TEST(MainArmContract, NoForceGroupsGiveZeroFactors) {
  ArmCall c;
  c.Rect(30, 60, 4, 4);
  c.Areas(10, 2);
  c.Run();
  ASSERT_EQ(c.error, 0);
  for (int k = 0; k < kCheckFactorCount; ++k) EXPECT_EQ(+c.arm.CheckFactors[k], 0.0);
}

}  // namespace
