// Control ids of the short-cantilever page "EShort". Included by the dialog script, the page
// and the check.
#pragma once

#define IDC_ESHORT_LENGTH_UNIT 101
#define IDC_ESHORT_H 102
#define IDC_ESHORT_STIRRUPS 103      // check box
#define IDC_ESHORT_A 104
#define IDC_ESHORT_L1 105
#define IDC_ESHORT_C1 106
#define IDC_ESHORT_C2 107
#define IDC_ESHORT_B 108
#define IDC_ESHORT_L 109
#define IDC_ESHORT_C 110
#define IDC_ESHORT_KIND 111          // owner-drawn list of console pictures
#define IDC_ESHORT_PLAIN 112         // radio: plain calculation
#define IDC_ESHORT_WELDED 113        // radio: welded variant
#define IDC_ESHORT_Q 114
#define IDC_ESHORT_Q_UNIT 115
#define IDC_ESHORT_XP_LABEL 116
#define IDC_ESHORT_Q2 117
#define IDC_ESHORT_Q2_UNIT 118
#define IDC_ESHORT_XP 119
#define IDC_ESHORT_LP_LABEL 120
#define IDC_ESHORT_PLATE_LOAD 121    // check box
#define IDC_ESHORT_LP 122
#define IDC_ESHORT_DOUBLE 125        // check box: four-legged stirrups
#define IDC_ESHORT_HW 134
#define IDC_ESHORT_BS 136
#define IDC_ESHORT_AW 137
#define IDC_ESHORT_KF 139            // editable combo
#define IDC_ESHORT_LW 140
#define IDC_ESHORT_RWF 141           // editable combo
#define IDC_ESHORT_M 142
#define IDC_ESHORT_M_UNIT 143
#define IDC_ESHORT_M_LABEL 145
#define IDC_ESHORT_FORCE_UNIT 146
#define IDC_ESHORT_CLASS1 200
#define IDC_ESHORT_CLASS2 201
#define IDC_ESHORT_CLASSW 203
#define IDC_ESHORT_D1 204
#define IDC_ESHORT_D2 205
#define IDC_ESHORT_DW 206
#define IDC_ESHORT_NM 207
#define IDC_ESHORT_NA 208
#define IDC_ESHORT_PICTURE 300
#define IDC_ESHORT_SW 301
#define IDC_ESHORT_H1 403
#define IDC_ESHORT_Q2_LABEL 611
