// What the fuzz targets of the local modes share: the problem sink the pages stand for, and
// the run of a mode from its restored state file to its report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "frame/state_file.h"
#include "local/local_problem.h"
#include "output/warning_lines.h"

// Every problem is formatted as the page shows it (a fault when it shows a number that is
// not finite) and answered "go on", so that a question does not hide the rest.
FieldProblemSink FuzzLocalSink();

// One local mode as its sheet runs it: the fuzzer's bytes restored as the state file `name`
// into `record` through the record check, the calculation (0 when it went on), then, when it
// went on, every one of `factorCount` factors finite and the report (1 when written) free of
// numbers that are not finite. `what` names the mode in a fault.
struct LocalModeRun {
  const char* name;
  void* record;
  std::size_t recordSize;
  StateRecordCheck check;
  std::function<int(WarningLines*, const FieldProblemSink&)> calculate;
  const double* factors;
  int factorCount;
  std::function<int(const WarningLines&)> report;
  const char* what;
};
void FuzzLocalMode(const std::uint8_t* data, std::size_t size, const LocalModeRun& run);
