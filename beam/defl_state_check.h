// The deflection mode's record on its sheet: the check of a restored state file and the
// defaults of one not restored, each followed by the steps of every start.
#pragma once

// The beam record's check (beam/beam_state.h) on the restored record, then its start; the
// check's result.
int CheckDeflRecord(void* record);
// The defaults of the mode's instance, then its start.
void SetDeflDefaults();
