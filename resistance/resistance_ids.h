// Control ids of the section modes' pages, included by the dialog script and the pages.
#pragma once

// The result window and the read-out on the Resistance pages.
#define IDC_RES_PLACEHOLDER 19102
#define IDC_RES_READ_X 5111
#define IDC_RES_READ_Y 5112
#define IDC_RES_READ_FACTOR 1908
#define IDC_RES_CURVE_ON 1909
#define IDC_RES_READ_CHECK 1910
#define IDC_RES_READ_WARNING 15000
#define IDC_RES_PLANE 101
#define IDC_RES_PROGRESS 105
#define IDC_RES_X_NAME 106
#define IDC_RES_Y_NAME 109
#define IDC_RES_READ_X_UNIT 108
#define IDC_RES_READ_Y_UNIT 111
#define IDC_RES_GRID 900
#define IDC_RES_PLANAR_NOTE 7678
#define IDC_RES_PICTURE 21956
// The fixed components: edit, caption and unit name of each.
#define IDC_RES_FIXED_N 103
#define IDC_RES_FIXED_N_LABEL 675
#define IDC_RES_FIXED_N_UNIT 102
#define IDC_RES_FIXED_MY 104
#define IDC_RES_FIXED_MY_LABEL 674
#define IDC_RES_FIXED_MY_UNIT 110
#define IDC_RES_FIXED_QZ 107
#define IDC_RES_FIXED_QZ_LABEL 673
#define IDC_RES_FIXED_QZ_UNIT 112
#define IDC_RES_FIXED_T 120
#define IDC_RES_FIXED_T_LABEL 119
#define IDC_RES_FIXED_T_UNIT 121
#define IDC_RES_FIXED_MZ 117
#define IDC_RES_FIXED_MZ_LABEL 118
#define IDC_RES_FIXED_MZ_UNIT 116
#define IDC_RES_FIXED_QY 114
#define IDC_RES_FIXED_QY_LABEL 113
#define IDC_RES_FIXED_QY_UNIT 115

// The load-table page "SecLoad".
#define IDC_SECLOAD_GRID 101
#define IDC_SECLOAD_CLEAR 102
#define IDC_SECLOAD_PLANAR_NOTE 103
#define IDC_SECLOAD_PICTURE 104
#define IDC_SECLOAD_IMPORT 105
