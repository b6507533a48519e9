// The record a mode's sheet keeps between runs: the last one the mode accepted. A page reads
// its fields into the record before the mode's check has seen them, so a refused value
// stands in the record until it is mended; the sheet kit notes how each read or calculation
// ended, and what it saves when the sheet closes is the record as it was last accepted.
// Portable.
#pragma once

#include <cstddef>

// The sheet opens on `record` (restored or set to its defaults): as it stands, it is accepted.
void BeginAcceptedRecord(void* record, std::size_t size);
// A read of the pages or a calculation ended: accepted (the record as it stands now is kept)
// or refused (the record holds a value the mode did not take).
void NoteRecordOutcome(bool accepted);
// The record to save when the sheet closes: after a refusal the last accepted one is copied
// back into it first. Null when no sheet with a record is open.
const void* AcceptedRecordToSave();
// The sheet has closed.
void EndAcceptedRecord();
