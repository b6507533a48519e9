// What the benchmarks check of their calculations: a benchmark whose calculation refuses,
// stops or gives a result outside what its case must give stops with an error, and the
// program ends with status 1 (cmake/benchmark_main.cpp), instead of timing the refusal.
#pragma once

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

// True when the calculation succeeded; otherwise the benchmark stops with `what`.
inline bool BenchmarkSucceeded(benchmark::State& state, bool succeeded, const char* what) {
  if (!succeeded) state.SkipWithError(what);
  return succeeded;
}

// True when `value` is a number within [low, high]; otherwise the benchmark stops with an
// error that names `what`, the value and the range.
inline bool BenchmarkInRange(benchmark::State& state, const char* what, double value,
                             double low, double high) {
  if (std::isfinite(value) && value >= low && value <= high) return true;
  char text[256];
  std::snprintf(text, sizeof text, "%s is %.6g, outside %.6g ... %.6g", what, value, low, high);
  state.SkipWithError(text);
  return false;
}
