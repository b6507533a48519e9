// Start-up of the program, in the order the frame needs its services.
#pragma once

#include <windows.h>

// The whole run: start-up, main loop, shut-down. Returns the exit code.
int RunProgram(HINSTANCE instance);

// Everything of start-up but the main loop; 0 when the language libraries are missing.
int StartServices(HINSTANCE instance);

// The data-tip library and the units of measure: filled in as those layers land.
void InitPlatformLayers();

// x or y of the saved window position, -5000 when it is off the screen.
int ClampWindowPosition(int value, int limit);
