// The one list of the modes: for each command of the main menu its launcher and its caption,
// and what start-up registers for the modes. A mode that is built puts its launcher (or its
// window procedure) in its own line here and nowhere else in frame/.
#include "frame/launchers.h"

const ModeListEntry ModeList[kModeCount] = {
    // command, launcher (null: not built yet), caption
    {21107, RunBeton, 17000},    // concrete: characteristics (tables/)
    {21108, RunArmInfo, 17001},  // reinforcing steel: sizes and characteristics (tables/)
    {21109, RunCoef, 17002},     // coefficients (tables/)
    {21110, RunABeam, 17003},    // beam reinforcement (beam/)
    {21111, RunAColumn, 17004},  // column reinforcement (column/)
    {21112, RunASecRes, 17005},  // resistance of a reinforced section (resistance/)
    {21113, RunDefl, 17006},     // beam deflections (beam/)
    {21114, RunLimDef, 17007},   // limit deflections (tables/)
    {21115, RunOBeton, 17008},   // concrete: further tables (tables/)
    {21116, RunEColumn, 17009},  // column checking (column/)
    {21117, RunEPlate, 17010},   // plate checking (local/)
    {21118, RunELocal1, 17011},  // local compression with welded mesh (local/)
    {21119, RunEBeam, 17012},    // beam checking (beam/)
    {21120, RunELocal2, 17013},  // punching shear (local/)
    {21121, RunELocal3, 17014},  // tear-off (local/)
    {21122, RunZaklad, 17015},   // embedded parts (local/)
    {21123, RunEShort, 17016},   // short cantilevers (local/)
    {21124, nullptr, 17017},     // RunPSBeam: the single-span beam
    {21125, nullptr, 17018},     // reserve: never a sheet
    {21126, nullptr, 17019},     // reserve: never a sheet
    {21127, RunBetSecRes, 17020},  // resistance of a concrete section
};

// Null until the mode that brings it is built.
void (*const ResWindowRegistrar)() = RegisterResWindow;
void (*const BetResWindowRegistrar)() = RegisterBetResWindow;
const WNDPROC ConstrClassProc = ConstrWndProc;      // "ConstrClass"
const WNDPROC BackToolClassProc = BackToolWndProc;  // "BackToolWindow"

const ModeListEntry* FindMode(int command) {
  if (command < kFirstModeCommand || command > kLastModeCommand) return nullptr;
  return &ModeList[command - kFirstModeCommand];
}
