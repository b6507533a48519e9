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

// The concrete section's general page "BetSRGen".
#define IDC_BETSR_TYPE_FIRST 120  // 120 to 124: the section types
#define IDC_BETSR_PLANAR 125
#define IDC_BETSR_TYPE_PICTURE 134
#define IDC_BETSR_LENGTH 11101
#define IDC_BETSR_LENGTH_UNIT 11102
#define IDC_BETSR_LFACTOR1 11103
#define IDC_BETSR_LFACTOR2 11105
#define IDC_BETSR_ECC1 11106
#define IDC_BETSR_ECC2 11107
#define IDC_BETSR_DIVISOR 7791
#define IDC_BETSR_SHARE 7792
#define IDC_BETSR_STRUCTURE 15189
#define IDC_BETSR_ARMPAR 6789
#define IDC_BETSR_SECTION_UNIT1 16008
#define IDC_BETSR_SECTION_UNIT2 16009
#define IDC_BETSR_SECTION_UNIT3 16010
#define IDC_BETSR_B_LABEL 11180
#define IDC_BETSR_H_LABEL 11190
#define IDC_BETSR_BF_LABEL 142
#define IDC_BETSR_HF_LABEL 143
#define IDC_BETSR_BF2_LABEL 144
#define IDC_BETSR_HF2_LABEL 145
#define IDC_BETSR_AXIS_NOTE 192  // the axes of the section, not for a ring
#define IDC_BETSR_AXIS_PICTURE 11191
#define IDC_BETSR_PREVIEW 1915
#define IDC_BETSR_HELP 1979
// The section's edits; section/section_input.h names the same numbers.
#define IDC_BETSR_B 136
#define IDC_BETSR_H 128
#define IDC_BETSR_BF 137
#define IDC_BETSR_HF 138
#define IDC_BETSR_BF2 139
#define IDC_BETSR_HF2 140

// The concrete page of the section modes (template "SecResBet": the beam modes own "BeamBet").
#define IDC_BETSR_GRADE 101
#define IDC_BETSR_KIND 102
#define IDC_BETSR_HARDENING 103
#define IDC_BETSR_FACTOR1 104
#define IDC_BETSR_FACTOR3 105
#define IDC_BETSR_FACTOR2 106
#define IDC_BETSR_CLASS 107
#define IDC_BETSR_VARIANT 108
#define IDC_BETSR_GRADE_LABEL 200
#define IDC_BETSR_VARIANT_LABEL 201
