// Control ids of the local-strength pages: the punching-shear page "Local2" and the shared
// concrete page "LocalBet". Included by the dialog script, the pages and the validators.
#pragma once

// "Local2": the plate, the load and the depth.
#define IDC_LOCAL2_SCHEME 101        // the picture of the plate and the load
#define IDC_LOCAL2_THICKNESS 102     // the depth is the thickness H
#define IDC_LOCAL2_WORKING 103       // the depth is the working depth h
#define IDC_LOCAL2_DEPTH 104
#define IDC_LOCAL2_DEPTH_UNIT 105
#define IDC_LOCAL2_FORCE_UNIT 118
#define IDC_LOCAL2_LOAD_UNIT 119
#define IDC_LOCAL2_LOAD_A_UNIT 120
#define IDC_LOCAL2_LOAD_B_UNIT 121
#define IDC_LOCAL2_PLATE_A_UNIT 122
#define IDC_LOCAL2_PLATE_B_UNIT 123
#define IDC_LOCAL2_LOAD_B 300        // side b of the load area
#define IDC_LOCAL2_PLATE_B 301
#define IDC_LOCAL2_LOAD_A 302
#define IDC_LOCAL2_PLATE_A 303
#define IDC_LOCAL2_LOAD 304          // the distributed load q
#define IDC_LOCAL2_FORCE 305         // the punching force P
// "Local2": the transverse bars.
#define IDC_LOCAL2_BARS 125          // the switch
#define IDC_LOCAL2_BARS_PICTURE 126
#define IDC_LOCAL2_BAR_CLASS 130
#define IDC_LOCAL2_BAR_DIAMETER 131
#define IDC_LOCAL2_SPACING_LABEL 140
#define IDC_LOCAL2_ROWS_B 149
#define IDC_LOCAL2_BARS_A 150
#define IDC_LOCAL2_BARS_B 151
#define IDC_LOCAL2_ROWS_A 152
#define IDC_LOCAL2_SPACING_A 153
#define IDC_LOCAL2_SPACING_B 154
#define IDC_LOCAL2_ROW_GAP_A 155
#define IDC_LOCAL2_ROW_GAP_B 156
#define IDC_LOCAL2_FIRST_ROW_A 157
#define IDC_LOCAL2_FIRST_ROW_B 158
#define IDC_LOCAL2_ROW_GAP_LABEL 768
#define IDC_LOCAL2_FIRST_ROW_LABEL 769
#define IDC_LOCAL2_PREVIEW 1915      // the scheme preview

// "LocalBet": the concrete.
#define IDC_LOCALBET_GRADE 101       // density grade of light concrete
#define IDC_LOCALBET_KIND 102
#define IDC_LOCALBET_FACTOR 104      // hidden
#define IDC_LOCALBET_CLASS 107
#define IDC_LOCALBET_HARDENING 108
#define IDC_LOCALBET_GRADE_LABEL 200
#define IDC_LOCALBET_HARDENING_LABEL 201
#define IDC_LOCALBET_FACTOR_LABEL 703
#define IDC_LOCALBET_FACTOR_NOTE 704
