// The road from the zone and parts pages to the reinforcement interchange file. The file is
// written by the export layer above the beam and column layers, which defines the command;
// the program links it, so these layers name it without reaching up (Windows).
#pragma once

// Who hands the member over.
enum ExportMemberKind {
  kExportCheckedBeam = 0,     // the beam checking mode's beam
  kExportDeflectionBeam = 1,  // the deflection mode's beam
  kExportColumn = 2,          // the column checking mode's column
};

// Asks for a file and writes the member of `kind` (ExportMemberKind) into it. 0 when the
// file was written or the user cancelled; after a failure the answer of the message box.
int ExportReinforcement(int kind);
