// Control ids of the reinforcement results page "BeamRes" and its dialogs "Table",
// "Legend", "EXP_COL" and "CombLoad". Included by the dialog script and the pages.
#pragma once

// "BeamRes".
#define IDC_BEAMRES_QUANTITY 101
#define IDC_BEAMRES_LIBRARY_VALUE 102   // radio: the spacing the library chooses
#define IDC_BEAMRES_USER_VALUE 103      // radio: the user's spacing
#define IDC_BEAMRES_DIAGRAM 104         // owner-drawn
#define IDC_BEAMRES_TABLE 105
#define IDC_BEAMRES_VALUE 106
#define IDC_BEAMRES_NOTE1 107
#define IDC_BEAMRES_NOTE2 108
#define IDC_BEAMRES_VALUE_UNIT 109
#define IDC_BEAMRES_APPLY 110
#define IDC_BEAMRES_NOTE3 120
#define IDC_BEAMRES_PREVIEW 1915
#define IDC_BEAMRES_TO_CHECK 9111
#define IDC_BEAMRES_TO_DEFLECTION 9112

// "Table".
#define IDC_TABLE_GRID 101
#define IDC_TABLE_LEGEND 102
#define IDC_TABLE_NOTE 103

// "Legend".
#define IDC_LEGEND_PICTURE 101

// "EXP_COL".
#define IDC_EXPCOL_BAR 101
#define IDC_EXPCOL_TRANS 102

// "CombLoad".
#define IDC_COMBLOAD_GRID 101
