// The export command of the beam checking, deflection and column checking pages.
#pragma once

// Asks for a file and writes the member of `kind` (ExportMemberKind) into it. 0 when the
// file was written or the user cancelled; after a failure the answer of the message box.
int ExportReinforcement(int kind);
