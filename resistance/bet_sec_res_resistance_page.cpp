// The concrete section's Resistance page: the shared page body bound to BetSecRes, its four
// pairs and the fixed components of each (T never).
#include <windows.h>

#include "frame/sheet_kit.h"
#include "resistance/bet_sec_res_curve.h"
#include "resistance/bet_sec_res_input.h"
#include "resistance/bet_sec_res_mode.h"
#include "resistance/bet_sec_res_readout.h"
#include "resistance/res_window_win32.h"
#include "resistance/sec_res_axes.h"
#include "resistance/sec_res_records.h"
#include "resistance/sec_res_resistance_page.h"

namespace {

// Adapts the global BetSecRes record to a page procedure that knows nothing of it. Small accessors
// read or write that record directly and keep no copy, so a change shows at the next call.
// kBinding gathers them with the window, check, trace and calculation entries, and the dialog
// procedure passes it along with each message.
constexpr int kHelpContext = 666;
// ChoiceMessage adds the choice to this number, so the four texts must stay consecutive and in
// this order: choice 3 gives 47463.
constexpr int kMsgFirstPlane = 47460;  // N-My, N-Mz, N-Qz, N-Qy

const SheetPage& ResistancePage() {
  static const SheetPage page = {&BetSecResSheet, kBetSRResPage, kHelpContext, nullptr, nullptr};
  return page;
}
// Depends on the section as well as the flag, unlike Planar below, which tests the flag alone.
bool PlanarLayout() { return SecResRowsOfThree(BetSecRes.Planar, BetSecRes.Section); }
int Grid() { return BetSecRes.CurveGrid; }
void SetGrid(int grid) { BetSecRes.CurveGrid = grid; }
int Choice() { return BetSecRes.Plane; }
void SetChoice(int choice) { BetSecRes.Plane = choice; }
int ChoiceCount() { return PlanarLayout() ? 1 : 4; }
int ChoiceMessage(int choice) { return kMsgFirstPlane + choice; }
void AxisNames(char* x, char* y, int size) { GetBetSecResAxisNames(x, y, static_cast<std::size_t>(size)); }
// Asks GetBetSecResPlane for the pair, not the stored Plane that Choice returns.
bool ForcePair() {
  const int plane = GetBetSecResPlane(BetSecRes);
  return plane == 2 || plane == 3;
}
bool MomentPair() { return false; }
const int* ShownGroups() {
  // The groups of each layout and pair, -1 ending a list.
  static const int kShown[4][4] = {{kFixedQz, -1},
                                   {kFixedQz, kFixedQy, -1},
                                   {kFixedMy, kFixedQy, kFixedMz, -1},
                                   {kFixedMy, kFixedQz, kFixedMz, -1}};
  const int plane = GetBetSecResPlane(BetSecRes);
  // The layout is tested first, so a planar one takes row 0 whatever the plane; otherwise planes 0
  // and 1 share row 1.
  if (PlanarLayout()) return kShown[0];
  return plane == 2 ? kShown[2] : plane == 3 ? kShown[3] : kShown[1];
}
// The values are positional, with the 0 standing in the place of T.
void GetFixed(SecResForces* f) {
  *f = {BetSecRes.FixedN, BetSecRes.FixedMy, BetSecRes.FixedQz, 0, BetSecRes.FixedMz, BetSecRes.FixedQy};
}
void SetFixed(const SecResForces& f) {
  BetSecRes.FixedN = f.N;
  BetSecRes.FixedMy = f.My;
  BetSecRes.FixedQz = f.Qz;
  BetSecRes.FixedT = 0;  // never traced by this mode
  BetSecRes.FixedMz = f.Mz;
  BetSecRes.FixedQy = f.Qy;
}
bool Planar() { return BetSecRes.Planar == 1; }
CurveTraceOutcome Build(CurveCancelPoll poll, void* context) {
  return BuildBetSecResCurve(poll, context, nullptr);
}

// Entries are matched by position, and neighbours such as ForcePair and MomentPair share a
// signature, so swapping them would still compile.
const SecResResistanceBinding kBinding = {
    ResistancePage, &BetResWindowHandle, CreateBetResWindow, Grid, SetGrid, Choice, SetChoice,
    ChoiceCount, ChoiceMessage, AxisNames, ForcePair, MomentPair, ShownGroups, GetFixed, SetFixed,
    Planar, CheckBetSecResInput, CheckBetSecResFixedPoint, Build, ForgetBetSecResReadoutCall,
    CalculateBetSecRes, SecResResult.CheckLargest, kBetSecResLoadName, &BetSecResPlanarPicture,
    &BetSecResSpatialPicture};

}  // namespace

int PollCancelBetSecRes(void* context, int percent) { return PollCancelSecRes(context, percent); }

INT_PTR CALLBACK DlgBetSecResResistance(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return HandleSecResResistancePage(page, message, wparam, lparam, kBinding);
}
