// The process-wide state of the program, alive for the whole run.
#include "frame/app.h"
#include "frame/launchers.h"

int DebugMode = 0;
HINSTANCE AppInstance = nullptr;
HMODULE RichEditModule = nullptr;
HMODULE ResourceModule = nullptr;
HMODULE StringModule = nullptr;
char ExceptionTexts[kExceptionTextCount][kExceptionTextSize];
HFONT SymbolFont = nullptr;
HBITMAP BackgroundBitmap = nullptr;
HBRUSH BackgroundBrush = nullptr;
ScreenRect WindowRect = {0, 0, 0, 0};
HWND FrameWindow = nullptr;
HMENU SheetMenu = nullptr;
int NextCommand = kMainMenuCommand;
int RestartPending = 0;

// In command order, 21107 to 21127.
const ModeLauncher ModeTable[kModeCount] = {
    RunBeton,   RunArmInfo, RunCoef,    RunABeam,   RunAColumn, RunASecRes,     RunDefl,
    RunLimDef,  RunOBeton,  RunEColumn, RunEPlate,  RunELocal1, RunEBeam,       RunELocal2,
    RunELocal3, RunZaklad,  RunEShort,  RunPSBeam,  RunPSBeamStub1, RunPSBeamStub2, RunBetSecRes,
};

// The two empty modes of the table: they return without showing a sheet.
void RunPSBeamStub1() {}
void RunPSBeamStub2() {}
