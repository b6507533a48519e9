// Control ids of the reinforced-section mode's own pages and dialogs, included by its dialog
// script and its pages. The section, element and concrete items keep the numbers of the
// concrete section's (resistance_ids.h).
#pragma once

#include "resistance/resistance_ids.h"

// The general pages "SRGen" (areas typed) and "SRGenD" (bars in grids).
#define IDC_ASR_COVER_A 191
#define IDC_ASR_COVER_A2 192
#define IDC_ASR_COVER_A2_LABEL 11191
#define IDC_ASR_BAR_CLASS 6101
#define IDC_ASR_TIE_CLASS 6102
#define IDC_ASR_FACTOR1 6103
#define IDC_ASR_FACTOR2 6104
#define IDC_ASR_SECOND_ROWS 6117
#define IDC_ASR_PICTURE 1922
#define IDC_ASR_TABLE 1916
#define IDC_ASR_MULTLINE 3789
#define IDC_ASR_RECTSECT 16079
#define IDC_ASR_AREA_FIRST 5111  // 5111 to 5118: the eight values of Areas
#define IDC_ASR_PICK_FIRST 102   // 102 to 107: "Square" for 5111 to 5115 and 5117
#define IDC_ASR_TRANS2_LABEL1 5109
#define IDC_ASR_TRANS2_LABEL2 5110
#define IDC_ASR_TRANS2_LABEL3 5125
#define IDC_ASR_TRANS2_LABEL4 5126
#define IDC_ASR_AREA_LABEL_FIRST 5131  // 5131 to 5136: the captions of 5111 to 5116
#define IDC_ASR_MAIN_GRID 7091
#define IDC_ASR_ROW2_GRID 7092
#define IDC_ASR_TRANS_GRID 7093
#define IDC_ASR_ROW2_LABEL 7094
#define IDC_ASR_TRANS_LABEL 7095

// "Square": the diameters, the counts and the area.
#define IDC_SQUARE_DIAMETERS 101
#define IDC_SQUARE_COUNTS 102
#define IDC_SQUARE_AREA 103

// "MultLine": the bottom and top faces' grids and the picture.
#define IDC_MULTLINE_BOTTOM 101
#define IDC_MULTLINE_TOP 102
#define IDC_MULTLINE_PICTURE 3889

// "SqTableSR": the areas' grid.
#define IDC_SQTABLESR_GRID 101
