// armdll.dll as the program loads it: the exported entry takes the records as the native
// library does and gives the same factors.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "armdll/arm_checks.h"
#include "armdll/arm_test_support.h"
#include "frame/wine_harness.h"

namespace {

typedef void (*MainArmEntry)(ArmPar*, d9Char*, d10Tr*, d11PA*, float*, int16_t*, int16_t*,
                             double*, Rebar*);

TEST(ArmDll, ExportedEntryChecksAndChoosesAsTheNativeLibrary) {
  HMODULE module = LoadLibraryA((ProgramFolder() + "armdll.dll").c_str());
  ASSERT_NE(module, nullptr);
  FARPROC proc = GetProcAddress(module, "MainArm");
  ASSERT_NE(proc, nullptr);
  MainArmEntry entry = reinterpret_cast<MainArmEntry>(reinterpret_cast<void*>(proc));
  ASSERT_NE(entry, nullptr);

  // Rectangle 30 x 60, a = 4 cm, As = 10 cm2, B25, A400 (SP 52-101): Mu = Rs As (h0 - x/2).
  ArmCall c;
  c.Rect(30, 60, 4, 4);
  c.Areas(10, 0);
  c.AddGroup(0, 150e3, 0);
  entry(&c.arm, &c.chars, &c.cracks, &c.present, c.forces.data(), c.flags.data(), &c.error,
        &c.user, nullptr);
  ASSERT_EQ(c.error, 0);
  const double x = 355.0 * 10 / (14.5 * 30);
  EXPECT_NEAR(+c.arm.CheckFactors[kCheckNormal1], 150e3 / (355.0 * 10 * (56 - 0.5 * x)), 1e-5);

  // Task 0, the SP manual's first example: As = 1097 mm2.
  ArmCall s;
  s.arm.task = 0;
  s.Rect(30, 60, 4, 4);
  s.AddGroup(0, 200e3, 0);
  entry(&s.arm, &s.chars, &s.cracks, &s.present, s.forces.data(), s.flags.data(), &s.error,
        &s.user, nullptr);
  ASSERT_EQ(s.error, 0);
  EXPECT_EQ(s.arm.status, 0);
  EXPECT_NEAR(+s.arm.row1[0], 10.97, 0.11);

  // Refused input leaves the record alone.
  ArmCall bad = c;
  bad.arm.b = -1;
  const ArmCall before = bad;
  entry(&bad.arm, &bad.chars, &bad.cracks, &bad.present, bad.forces.data(), bad.flags.data(),
        &bad.error, &bad.user, nullptr);
  EXPECT_NE(bad.error, 0);
  EXPECT_EQ(memcmp(&bad.arm, &before.arm, sizeof bad.arm), 0);
  FreeLibrary(module);
}

}  // namespace
