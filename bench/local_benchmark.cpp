// Speed of the plate and the five local-strength checks as their pages run them: each check
// on the case its tests work by hand, every question answered as the user goes on.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "cmake/benchmark_check.h"
#include "frame/rc_strings.h"
#include "frame/units.h"
#include "local/elocal1_calc.h"
#include "local/elocal2_calc.h"
#include "local/elocal3_calc.h"
#include "local/eplate_calc.h"
#include "local/eshort_calc.h"
#include "local/local_test_records.h"
#include "local/zaklad_calc.h"

namespace {

ProblemAnswer GoOn(void*, const FieldProblem&) { return kProblemGoOn; }
const FieldProblemSink kGoOn{nullptr, GoOn};
WarningLines warnings;

// Lengths in metres and sections in centimetres, as the pages show them.
void UseLocalUnits() {
  UseRcStringsAsMessages(PELMO_BINARY_DIR);
  std::snprintf(UnitSettings.length.name, sizeof UnitSettings.length.name, "м");
  UnitSettings.length.factor = 1.0;
  UnitSettings.length.precision = 3;
  UnitSettings.section.factor = 0.01;
}

// Checks the first run's factor (`factor` read after `calc`), then times the check.
template <class Calc, class Factor>
void TimeCheck(benchmark::State& bench, Calc calc, Factor factor, double low, double high) {
  if (!BenchmarkSucceeded(bench, calc() == 0, "the check refused") ||
      !BenchmarkInRange(bench, "the factor", factor(), low, high))
    return;
  for (auto _ : bench)
    if (!BenchmarkSucceeded(bench, calc() == 0, "the check refused")) break;
}

// A strip 12 cm thick over 3 m, fixed at both ends (local/local_test_records.h), and the
// square plate 4 x 4 m fixed on its edges: every result a finite factor, the largest of a
// lightly loaded slab well below its strength.
void Plate(benchmark::State& bench) {
  UseLocalUnits();
  static EPlateState s;
  s = bench.range(0) == 0 ? StripCase() : SquareCase();
  static PlateWork work;
  TimeCheck(bench, [] { return CalcEPlate(&s, &work, &warnings, kGoOn); },
            [] { return +s.governing; }, 0.01, 1.0);
}
BENCHMARK(Plate)->DenseRange(0, 1)->ArgName("square")->Unit(benchmark::kMicrosecond);

// 300 kN on 0.2 x 0.1 m of B15 (Rb 8.5 MPa), scheme 6 with Aloc2 = 0.08 m2: phi_b =
// cbrt 4 = 1.587, Rb,loc = 0.81 Rb phi_b, 300 kN / (0.81 x 8.5 MPa x 1.587 x 0.02 m2) = 1.373.
void LocalCompression(benchmark::State& bench) {
  UseLocalUnits();
  static ELocal1State s;
  std::memset(&s, 0, sizeof s);
  SetELocal1Defaults(&s);
  s.P = 300e3;
  s.a = 0.2;
  s.b = 0.5;
  s.c = 0.15;
  s.d = 0.1;
  s.l = 1.0;
  s.scheme = 6;
  TimeCheck(bench, [] { return CalcELocal1(&s, &warnings, kGoOn); },
            [] { return +s.slots[kSlotLocalCompression]; }, 1.36, 1.39);
}
BENCHMARK(LocalCompression)->Unit(benchmark::kMicrosecond);

// 500 kN on a column 0.4 x 0.4 m through a slab 0.25 m deep of B15 without transverse bars
// (SNiP 2.03.01-84*, 3.42): h0 = 0.9 x 0.25 = 0.225 m, um = 2 (0.4 + 0.4 + 2 x 0.225) =
// 2.5 m, Rbt = 0.9 x 0.75 MPa, F = Rbt um h0 = 379.7 kN; 500 / 379.7 = 1.317.
void Punching(benchmark::State& bench) {
  UseLocalUnits();
  static ELocal2State s;
  s = PunchingSlabCase();
  TimeCheck(bench, [] { return CalcELocal2(&s, &warnings, kGoOn); }, [] { return +s.governing; },
            1.30, 1.33);
}
BENCHMARK(Punching)->Unit(benchmark::kMicrosecond);

// A secondary beam 0.4 m high hung on a main beam 0.6 m high (h0 0.54 m) by two stirrups of
// 8 mm A-I at 50 mm, P = 100 kN, x as offered (0.4 Hn): hs = 0.22 m, (1 - hs / h0) P /
// (4 x 2 x 175 MPa x 50.3 mm2) = 0.8415.
void TearOff(benchmark::State& bench) {
  UseLocalUnits();
  static ELocal3State s;
  s = TearOffCase();
  TimeCheck(bench, [] { return CalcELocal3(&s, &warnings, kGoOn); }, [] { return +s.governing; },
            0.84, 0.843);
}
BENCHMARK(TearOff)->Unit(benchmark::kMicrosecond);

// A short cantilever 0.6 m high, 0.4 m wide, of B15 under Q = 200 kN, bars of 16 mm under a
// cover of 3 cm (h0 = 0.6 - 0.03 - 0.008 = 0.562 m): the strut Q / (2.5 Rbt b h0) =
// 200 kN / (2.5 x 0.75 MPa x 0.4 m x 0.562 m) = 0.4745.
void ShortCantilever(benchmark::State& bench) {
  UseLocalUnits();
  static EShortState s;
  s = ShortCantileverCase();
  TimeCheck(bench, [] { return CalcEShort(&s, &warnings, kGoOn); },
            [] { return +s.results[kEShortStrut]; }, 0.473, 0.476);
}
BENCHMARK(ShortCantilever)->Unit(benchmark::kMicrosecond);

// An embedded part of four anchors of 16 mm A-III, 0.4 m long, in B15 under Q = 40 kN and
// N = 20 kN: the anchors' area 0.445 of theirs, their anchorage (0.7 x 0.445 x 365 / 8.5 +
// 11) x 16 mm / 0.4 m = 0.975, which governs.
void EmbeddedPart(benchmark::State& bench) {
  UseLocalUnits();
  static ZakladState s;
  s = EmbeddedPartCase();
  static ZakladWork work;
  TimeCheck(bench, [] { return CalcZaklad(&s, &work, &warnings, kGoOn); },
            [] { return +s.governing; }, 0.974, 0.977);
}
BENCHMARK(EmbeddedPart)->Unit(benchmark::kMicrosecond);

}  // namespace
