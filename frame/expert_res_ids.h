// Control ids of the results page "ExpertRes", shared by every mode that shows its factors there.
#pragma once

#define IDC_RESULTS_GRID 101
#define IDC_RESULTS_HANDOVER 102
