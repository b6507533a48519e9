// The reinforced section's Resistance page: the shared page body bound to ASecRes, its
// seven diagrams and the fixed components of each, T among them.
#include <windows.h>

#include "frame/sheet_kit.h"
#include "resistance/asec_res_curve.h"
#include "resistance/asec_res_input.h"
#include "resistance/asec_res_mode.h"
#include "resistance/res_window_win32.h"
#include "resistance/sec_res_axes.h"
#include "resistance/sec_res_records.h"
#include "resistance/sec_res_resistance_page.h"

namespace {

// Adapts the shared resistance page to the reinforced section by filling one table of callbacks
// and pointers, through which the dialog procedure at the end hands on its messages. The callbacks
// keep no copy of the input: they read and write the global ASecRes directly. What the page offers
// follows from the layout and the diagram code, while checks, tracing and forgetting the readout
// are also told whether the bars are detailed.
constexpr int kHelpContext = 6;
// The names of the choices: a planar section N-My and N-Qz, any other N-My, N-Mz, My-Mz,
// N-Qz, N-Qy.
const int kPlanarChoices[2] = {47422, 47423};
const int kSpatialChoices[5] = {47422, 47424, 47425, 47423, 47426};

// The one static record is refilled on every call, so the returned reference stays valid and its
// contents are current.
const SheetPage& ResistancePage() {
  static SheetPage page;
  page = {&ASecResSheet, GetASecResResistancePage(), kHelpContext, nullptr, nullptr};
  return page;
}
bool PlanarLayout() { return SecResRowsOfThree(ASecRes.Planar, ASecRes.Section); }
int Grid() { return ASecRes.CurveGrid; }
void SetGrid(int grid) { ASecRes.CurveGrid = grid; }
int Choice() { return ASecRes.DiagramChoice; }
void SetChoice(int choice) { ASecRes.DiagramChoice = choice; }
// N-Qz is offered for a plane only with transverse bars; the bars in grids give their area
// as the page becomes active.
int ChoiceCount() {
  if (!PlanarLayout()) return 5;
  // Must precede the test below, which would otherwise read an areaTrans1 not yet derived from the
  // bars; it writes to ASecRes.
  if (ASecResDetailed()) DeriveASecResAreas(&ASecRes);
  return ASecRes.Areas.areaTrans1 > 0 ? 2 : 1;
}
int ChoiceMessage(int choice) {
  // A choice stored under the other layout still gives a valid index: 4 becomes 0 for a plane (4 &
  // 1), and anything outside 0 to 4 becomes 0 otherwise.
  return PlanarLayout() ? kPlanarChoices[choice & 1] : kSpatialChoices[choice >= 0 && choice < 5 ? choice : 0];
}
void AxisNames(char* x, char* y, int size) { GetASecResAxisNames(x, y, static_cast<std::size_t>(size)); }
// Codes 1, 5 and 6 pair N with a shear force; 4 pairs two moments, and 0, 2 and 3 mix a force with
// a moment, so both tests fail for them.
bool ForcePair() {
  const int code = GetASecResDiagram(ASecRes);
  return code == 1 || code == 5 || code == 6;
}
bool MomentPair() { return GetASecResDiagram(ASecRes) == 4; }
// Rows are indexed by diagram code, end at -1 and list components off the axes: code 4, My-Mz,
// leaves Qz, N, T and Qy to be fixed.
const int* ShownGroups() {
  static const int kShown[7][5] = {{kFixedQz, -1},
                                   {kFixedMy, -1},
                                   {kFixedQz, kFixedT, kFixedMz, kFixedQy, -1},
                                   {kFixedQz, kFixedMy, kFixedT, kFixedQy, -1},
                                   {kFixedQz, kFixedN, kFixedT, kFixedQy, -1},
                                   {kFixedMy, kFixedQy, kFixedT, kFixedMz, -1},
                                   {kFixedMy, kFixedQz, kFixedT, kFixedMz, -1}};
  const int code = GetASecResDiagram(ASecRes);
  return kShown[code >= 0 && code < 7 ? code : 0];
}
// Filled by position, so this order must match the members of SecResForces.
void GetFixed(SecResForces* f) {
  *f = {ASecRes.FixedN, ASecRes.FixedMy, ASecRes.FixedQz, ASecRes.FixedT, ASecRes.FixedMz, ASecRes.FixedQy};
}
void SetFixed(const SecResForces& f) {
  ASecRes.FixedN = f.N;
  ASecRes.FixedMy = f.My;
  ASecRes.FixedQz = f.Qz;
  ASecRes.FixedT = f.T;
  ASecRes.FixedMz = f.Mz;
  ASecRes.FixedQy = f.Qy;
}
// Tests the flag alone, unlike PlanarLayout, which also depends on the section.
bool Planar() { return ASecRes.Planar == 1; }
FieldProblem CheckFixedPoint(int* libraryMessage) {
  return CheckASecResFixedPoint(ASecResDetailed(), libraryMessage);
}
CurveTraceOutcome Build(CurveCancelPoll poll, void* context) {
  return BuildASecResCurve(ASecResDetailed(), poll, context, nullptr);
}
void ForgetReadout() { ForgetASecResReadoutCall(ASecResDetailed()); }

HWND CreateWindowOfPage(HWND page) {
  // Static because its address is handed over and must outlive this call.
  static const ResWindowMode kMode = {
      [](const ReportContext& context, CurveAxes* axes, char* x, char* y, int size) {
        GetASecResAxisNames(x, y, static_cast<std::size_t>(size));
        GetASecResAxisUnits(&axes->xType, &axes->yType);
        GetASecResAxisFactors(context, &axes->xFactor, &axes->yFactor);
      },
      Grid, CheckASecResPair, []() -> const double* { return ASecRes.Factors; }, ForgetReadout};
  BindResWindowMode(&kMode);
  return CreateResWindow(page);
}

// Initialised by position: entries must keep the order of the binding's members.
const SecResResistanceBinding kBinding = {
    ResistancePage, &ResWindowHandle, CreateWindowOfPage, Grid, SetGrid, Choice, SetChoice,
    ChoiceCount, ChoiceMessage, AxisNames, ForcePair, MomentPair, ShownGroups, GetFixed, SetFixed,
    Planar, CheckASecResInput, CheckFixedPoint, Build, ForgetReadout, CalculateASecRes,
    SecResResult.CheckLargest, kASecResLoadName, &ASecResPlanarPicture, &ASecResSpatialPicture};

}  // namespace

int PollCancelASecRes(void* context, int percent) { return PollCancelSecRes(context, percent); }

INT_PTR CALLBACK DlgASecResResistance(HWND page, UINT message, WPARAM wparam, LPARAM lparam) {
  return HandleSecResResistancePage(page, message, wparam, lparam, kBinding);
}
