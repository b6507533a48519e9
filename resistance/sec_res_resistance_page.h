// The Resistance page of the section modes, one body bound to each mode: the plotted pair,
// the fixed components of the others, the trace of the curve into the mode's result window
// with its progress bar and Escape, and the read-out. Win32 code.
#pragma once

#include <windows.h>

#include "frame/sheet_kit.h"
#include "resistance/curve_trace.h"
#include "resistance/sec_res_run.h"

enum SecResFixedGroup { kFixedN, kFixedMy, kFixedQz, kFixedT, kFixedMz, kFixedQy, kFixedCount };

struct SecResResistanceBinding {
  const SheetPage& (*page)();          // its index follows the mode's sheet
  HWND* window;                        // the mode's result window
  HWND (*createWindow)(HWND page);
  int (*grid)();                       // CurveGrid of the record
  void (*setGrid)(int grid);
  int (*choice)();                     // the plotted pair's choice in the combo
  void (*setChoice)(int choice);
  int (*choiceCount)();                // how many pairs the combo offers
  int (*choiceMessage)(int choice);    // the name of each
  void (*axisNames)(char* x, char* y, int size);
  bool (*forcePair)();                 // the vertical axis of the read-out is a force
  bool (*momentPair)();                // the horizontal axis too is a moment (My-Mz)
  // The groups the current pair keeps fixed, -1 ending the list.
  const int* (*shownGroups)();
  void (*getFixed)(SecResForces* fixed);
  void (*setFixed)(const SecResForces& fixed);
  bool (*planar)();                    // the planar note and picture
  int (*checkInput)();                 // 0 when the input lets a curve be traced
  FieldProblem (*checkFixedPoint)(int* libraryMessage);
  CurveTraceOutcome (*build)(CurveCancelPoll poll, void* context);
  void (*forgetReadout)();
  int (*calculate)(HWND page, bool report);
  const double* chartFactors;
  const char* loadStateName;
  HBITMAP* planarPicture;
  HBITMAP* spatialPicture;
};

INT_PTR HandleSecResResistancePage(HWND page, UINT message, WPARAM wparam, LPARAM lparam,
                                   const SecResResistanceBinding& binding);

// The fixed components the page shows into the record: 0, or 1 after message 1 on the
// first bad one; the hidden ones become 0.
int ReadSecResFixed(HWND page, const SecResResistanceBinding& binding);
void FillSecResResistance(HWND page, const SecResResistanceBinding& binding);

// Polled once per ray of a trace started from a Resistance page (its window is the
// context): drives the progress bar and lets only paint, timers and Escape through.
int PollCancelSecRes(void* context, int percent);
