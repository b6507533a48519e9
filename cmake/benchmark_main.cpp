// The main of every benchmark program: runs the benchmarks as Google Benchmark's own main
// does and ends with status 1 when any of them stopped with an error, so that a benchmark
// whose calculation did not succeed fails loudly instead of timing the refusal.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <vector>

namespace {

// The console's report as Google Benchmark's main writes it (in colour on a terminal only),
// counting the runs that stopped with an error.
class ErrorCountingReporter : public benchmark::ConsoleReporter {
 public:
  ErrorCountingReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Color : OO_None) {}
  int errors = 0;
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.error_occurred) ++errors;
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  ErrorCountingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (reporter.errors > 0) {
    std::fprintf(stderr, "%d benchmark(s) stopped with an error\n", reporter.errors);
    return 1;
  }
  return 0;
}
