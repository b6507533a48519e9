// What the fuzz targets of the beam and column records share: the record restored as its
// mode restores it (the record check and the steps of every start), the design code picked
// by the input, the pages' sinks answered "go on", and the report pictures drawn on a
// recording canvas.
#pragma once

#include <cstddef>
#include <cstdint>

#include "beam/abeam_report.h"
#include "beam/beam_load_rules.h"
#include "beam/beam_state.h"
#include "column/column_arm.h"
#include "column/column_state.h"

// The record of `mode` from the fuzzer's bytes; null when the mode would not start from them.
BeamState* RestoreFuzzedBeam(const std::uint8_t* data, std::size_t size, BeamMode mode);
ColumnState* RestoreFuzzedColumn(const std::uint8_t* data, std::size_t size, ColumnMode mode);

// The design code a fuzzed record is calculated under (SNiP or SP), picked by the input's
// last byte so that both codes are reached.
int FuzzCodeFlag(const std::uint8_t* data, std::size_t size);

ColumnCheckSink FuzzColumnSink();

// The answers of the beam checks' sinks: every problem passed over, every question answered
// "go on", a removed load and a warning passed over.
void IgnoreFuzzProblem(void* context, const FieldProblem& problem);
bool GoOnAtFuzzQuestion(void* context, const FieldProblem& problem);
void IgnoreFuzzRemovedLoad(void* context, const BeamLoadFault& fault);
void IgnoreFuzzWarning(void* context, int message);

// Each picture a report places is drawn on a recording canvas: a fault when a drawn text
// shows a number that is not finite.
ABeamReportPictures FuzzReportPictures();
