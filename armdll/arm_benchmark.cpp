// One check call (task 2, four force groups) as the beam checking mode makes it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "armdll/arm_test_support.h"
#include "cmake/benchmark_check.h"

namespace {

// The call succeeds and its largest strength factor (k 0 to 4) lies in [low, high].
bool Checked(benchmark::State& state, ArmCall& c, double low, double high) {
  c.Run();
  if (!BenchmarkSucceeded(state, c.error == 0, "the library refused the call")) return false;
  double largest = 0;
  for (int k = 0; k <= 4; ++k) largest = std::max<double>(largest, c.arm.CheckFactors[k]);
  return BenchmarkInRange(state, "the largest strength factor", largest, low, high);
}

// The choice succeeds and holds: status 0, its strength factor at most 1.
bool Chosen(benchmark::State& state, ArmCall& c) {
  c.Run();
  return BenchmarkSucceeded(state, c.error == 0 && c.arm.status == 0, "no bars were chosen") &&
         BenchmarkInRange(state, "the choice's strength factor", c.arm.row1[8], 0.5, 1 + 1e-6);
}

ArmCall BeamCheck(float code) {
  ArmCall c;
  if (code == 0) c.Rect(30, 60, 4, 4);
  else c.Tee(code, 20, 60, 60, 8, 4, 4);
  c.Areas(12, 4);
  c.present.areas[4] = 1.01f;  // stirrups: two legs of 8 mm at 15 cm
  c.present.areas[5] = 15;
  c.cracks.crackMode = 3;  // crack checks on, as the beam checking mode usually runs
  c.cracks.crackWidth1 = 0.4f;
  c.cracks.crackWidth2 = 0.3f;
  c.AddGroup(0, 180e3, 60e3, 0.7);
  c.AddGroup(0, -60e3, -20e3, 0.7);
  c.AddGroup(0, 90e3, 110e3, 0.7);
  c.AddGroup(0, 20e3, -100e3, 0.7);
  return c;
}

// 12 cm2 at the bottom of 30 x 60 (SP, B25, A400) under 180 kN*m: x = 355 (12 - 4) / (14.5 x
// 30) = 6.5 cm below 2a' = 8 cm, Mu = Rs As (h0 - a') = 355 x 12 x 52 = 221.5 kN*m, 0.81;
// the top 4 cm2 under 60 kN*m about as much. The flange in compression only adds to Mu.
void CheckCall(benchmark::State& state, float code) {
  ArmCall c = BeamCheck(code);
  if (!Checked(state, c, 0.6, 0.9)) return;
  for (auto _ : state) {
    c.Run();
    double f0 = c.arm.CheckFactors[0];
    benchmark::DoNotOptimize(f0);
  }
}

void ColumnCall(benchmark::State& state) {
  ArmCall c;
  c.Rect(40, 40, 4, 4);
  c.Areas(8, 8);
  c.chars.effLength1 = c.chars.effLength2 = 6;
  c.arm.elementLength = 6;
  c.AddGroup(-1.5e6, 60e3, 10e3, 0.8);
  c.AddGroup(-1.2e6, -40e3, 10e3, 0.8);
  c.AddGroup(-0.9e6, 80e3, 10e3, 0.8);
  c.AddGroup(-1.6e6, 10e3, 10e3, 0.8);
  // 40 x 40, B25, 16 cm2 of A400, 6 m: Rb A + Rsc As = 14.5 x 1600 + 355 x 16 = 2888 kN
  // against 1.6 MN with the eccentricities and the slenderness: a factor of 0.6 to 1.2.
  if (!Checked(state, c, 0.6, 1.2)) return;
  for (auto _ : state) {
    c.Run();
    double f0 = c.arm.CheckFactors[0];
    benchmark::DoNotOptimize(f0);
  }
}

// A spatial column station: 12 groups of six components, both moments; with a torsion
// (N*m) also closed stirrups of 8 mm at 15 cm and the spatial sections.
void SpatialColumnCall(benchmark::State& state, double torsion) {
  ArmCall c;
  c.Rect(40, 40, 4, 4);
  c.Areas(10, 10);
  if (torsion != 0)
    for (int k : {4, 6}) {
      c.present.areas[k] = 1.01f;
      c.present.areas[k + 1] = 15;
    }
  c.chars.effLength1 = c.chars.effLength2 = 4;
  c.arm.elementLength = 4;
  for (int g = 0; g < 12; ++g)
    c.AddSpatialGroup({-(8e5 + 5e4 * g), torsion, (g % 3 - 1) * 6e4, 0, (g % 4 - 1.5) * 3e4, 0});
  // Up to 1.35 MN with both moments on 40 x 40 with 20 cm2: well within, far from idle.
  if (!Checked(state, c, 0.3, 1.2)) return;
  for (auto _ : state) {
    c.Run();
    double f0 = c.arm.CheckFactors[0];
    benchmark::DoNotOptimize(f0);
  }
}

void SelectionCall(benchmark::State& state) {
  ArmCall c;
  c.arm.task = 0;
  c.Rect(30, 60, 4, 4);
  for (int i = 0; i < 241; ++i) {
    const double t = i / 240.0;
    c.AddGroup(0, 200e3 * 4 * t * (1 - t) - 30e3, 80e3 * (1 - 2 * t), 0.7);
    c.AddGroup(0, 150e3 * 4 * t * (1 - t) - 60e3, 60e3 * (1 - 2 * t), 0.7);
    c.AddGroup(0, 180e3 * 4 * t * (1 - t) - 40e3, 90e3 * (1 - 2 * t), 0.7);
    c.AddGroup(0, 170e3 * 4 * t * (1 - t) - 50e3, 70e3 * (1 - 2 * t), 0.7);
  }
  if (!Chosen(state, c)) return;
  for (auto _ : state) {
    c.Run();
    float r0 = c.arm.row1[0];
    benchmark::DoNotOptimize(r0);
  }
}

// Choice of bars for a spatial column segment: 241 stations of 12 groups.
void SpatialSelectionCall(benchmark::State& state) {
  ArmCall c;
  c.arm.task = 0;
  c.Rect(40, 40, 4, 4);
  c.chars.effLength1 = c.chars.effLength2 = 4;
  c.arm.elementLength = 4;
  for (int j = 0; j < 241; ++j) {
    const double t = j / 240.0;
    for (int g = 0; g < 12; ++g)
      c.AddSpatialGroup({-(8e5 + 5e4 * g), 0, (g % 3 - 1) * 6e4 * (1 - t), 0,
                         (g % 4 - 1.5) * 3e4 * (1 - t), 0});
  }
  if (!Chosen(state, c)) return;
  for (auto _ : state) {
    c.Run();
    float r0 = c.arm.row1[0];
    benchmark::DoNotOptimize(r0);
  }
}

// A beam check as the beam mode makes it: 1680 calls on one section, the forces of each
// point different.
void BeamCheckSequence(benchmark::State& state) {
  ArmCall c = BeamCheck(0);
  for (auto _ : state) {
    for (int i = 0; i < 1680; ++i) {
      const double t = i / 1679.0;
      c.forces.clear();
      c.flags.clear();
      c.AddGroup(0, 180e3 * 4 * t * (1 - t) - 30e3, 60e3 * (1 - 2 * t), 0.7);
      c.AddGroup(0, -60e3 * t, -20e3 * (1 - 2 * t), 0.7);
      c.AddGroup(0, 90e3 * 4 * t * (1 - t), 110e3 * (1 - 2 * t), 0.7);
      c.AddGroup(0, 20e3 - 100e3 * t, -100e3 * (1 - 2 * t), 0.7);
      c.Run();
      if (!BenchmarkSucceeded(state, c.error == 0, "the library refused a call")) return;
    }
  }
}

// An interaction curve traced as the program traces it: 500 rays in the plane of N and M,
// on each a few multipliers of one force group, a call each.
void InteractionCurveSequence(benchmark::State& state) {
  ArmCall c;
  c.Rect(40, 60, 4, 4);
  c.Areas(12, 8);
  c.chars.effLength1 = c.chars.effLength2 = 6;
  c.arm.elementLength = 6;
  for (auto _ : state) {
    for (int ray = 0; ray < 500; ++ray) {
      const double angle = 2 * 3.14159265358979323846 * ray / 500;
      for (double k : {0.5, 1.0, 1.5, 2.0}) {
        c.forces.clear();
        c.flags.clear();
        c.AddGroup(-2e6 * k * std::cos(angle), 400e3 * k * std::sin(angle), 0, 0.8);
        c.Run();
        if (!BenchmarkSucceeded(state, c.error == 0, "the library refused a call")) return;
      }
    }
  }
}

}  // namespace

BENCHMARK_CAPTURE(CheckCall, Rectangle, 0.0f);
BENCHMARK_CAPTURE(CheckCall, TeeFlangeTop, 2.0f);
BENCHMARK(ColumnCall);
BENCHMARK_CAPTURE(SpatialColumnCall, NoTorsion, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SpatialColumnCall, Torsion, 20e3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BeamCheckSequence)->Unit(benchmark::kMillisecond);
BENCHMARK(InteractionCurveSequence)->Unit(benchmark::kMillisecond);
BENCHMARK(SelectionCall)->Unit(benchmark::kMillisecond);
BENCHMARK(SpatialSelectionCall)->Unit(benchmark::kMillisecond)->Iterations(1);
