// Control ids of the tear-off pages "Local3" (scheme, load, depths), "L3Arm" (the bars) and
// the dialog "hComp" (the compression zone). Included by the dialog script, the pages and
// the check.
#pragma once

// "Local3".
#define IDC_LOCAL3_HN_LABEL 101
#define IDC_LOCAL3_B_LABEL 102
#define IDC_LOCAL3_HN_UNIT 103
#define IDC_LOCAL3_HN 104
#define IDC_LOCAL3_SCHEME 106        // owner-drawn combo of the schemes' pictures
#define IDC_LOCAL3_B 107
#define IDC_LOCAL3_FORCE 108
#define IDC_LOCAL3_FORCE_UNIT 109
#define IDC_LOCAL3_B_UNIT 110
#define IDC_LOCAL3_STIRRUPS 111
#define IDC_LOCAL3_BENT 112
#define IDC_LOCAL3_PICTURE 114
#define IDC_LOCAL3_A_LABEL 122
#define IDC_LOCAL3_D3_LABEL 123
#define IDC_LOCAL3_A3 124
#define IDC_LOCAL3_A3_UNIT 125
#define IDC_LOCAL3_D3_UNIT 126
#define IDC_LOCAL3_D3 128
#define IDC_LOCAL3_A3_LABEL 190
#define IDC_LOCAL3_A 306
#define IDC_LOCAL3_DEPTH 404
#define IDC_LOCAL3_DEPTH_UNIT 405
#define IDC_LOCAL3_HEIGHT 511        // the depth is the height H
#define IDC_LOCAL3_WORKING 512       // the depth is the working depth h
#define IDC_LOCAL3_GROUP 610         // frame of the dimensions of schemes 0 to 2
#define IDC_LOCAL3_A_UNIT 819

// "L3Arm".
#define IDC_L3ARM_DIAMETER 102
#define IDC_L3ARM_KIND_LABEL 103
#define IDC_L3ARM_PICTURE 104
#define IDC_L3ARM_B 107
#define IDC_L3ARM_C 108
#define IDC_L3ARM_B_UNIT 110
#define IDC_L3ARM_C_UNIT 111
#define IDC_L3ARM_COUNT_LABEL 112
#define IDC_L3ARM_COUNT 113
#define IDC_L3ARM_A 306
#define IDC_L3ARM_A_UNIT 819
#define IDC_L3ARM_C_LABEL 899
#define IDC_L3ARM_CLASS 901

// "hComp".
#define IDC_HCOMP_ENTERED 101
#define IDC_HCOMP_COMPUTED 102
#define IDC_HCOMP_X 115
#define IDC_HCOMP_X_UNIT 116
#define IDC_HCOMP_CLASS 119
#define IDC_HCOMP_MU 121
#define IDC_HCOMP_STEEL 901
