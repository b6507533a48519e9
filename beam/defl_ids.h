// Control ids of the deflection mode's own pages. Included by the dialog script and the
// pages; the loads page keeps the ids of the beam loads page (beam/beam_input_ids.h).
#pragma once

#include "beam/beam_input_ids.h"

// "DefLoads": the mode's one load case.
#define IDC_DEFL_CLEAR_LOADS 103

// "DefTr": the two crack choices the library receives.
#define IDC_DEFTR_HUMIDITY 106
#define IDC_DEFTR_SURFACE 110

// "DefRes": the results.
#define IDC_DEFRES_DIAGRAM 104
#define IDC_DEFRES_TABLE 105
#define IDC_DEFRES_LARGEST 107
#define IDC_DEFRES_UNIT 108
#define IDC_DEFRES_HAND_OVER 9111

// "DeflTable": the deflections per part.
#define IDC_DEFLTABLE_GRID 101
#define IDC_DEFLTABLE_UNUSED 102
