// The launchers of the modes, one per main-loop command, and the window procedures and
// registrations that start-up needs from the modes' folders.
#pragma once

#include <windows.h>

void RunBeton();
void RunArmInfo();
void RunCoef();
void RunABeam();
void RunAColumn();
void RunASecRes();
void RunDefl();
void RunLimDef();
void RunOBeton();
void RunEColumn();
void RunEPlate();
void RunELocal1();
void RunEBeam();
void RunELocal2();
void RunELocal3();
void RunZaklad();
void RunEShort();
void RunPSBeam();
void RunPSBeamStub1();
void RunPSBeamStub2();
void RunBetSecRes();

void RegisterResWindow();
void RegisterBetResWindow();
LRESULT CALLBACK ConstrWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK BackToolWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
