// Control ids of the local-compression pages "Local1" (scheme, dimensions, load) and
// "Setka" (the welded meshes). Included by the dialog script, the pages and the check.
#pragma once

// "Local1".
#define IDC_LOCAL1_LIMIT_C 101       // scheme 2: c at most 0.2 m
#define IDC_LOCAL1_SCHEME 102        // owner-drawn combo of the schemes' pictures
#define IDC_LOCAL1_SCHEME_NAME 103
#define IDC_LOCAL1_LOAD_PICTURE 104
#define IDC_LOCAL1_FORCE 106
#define IDC_LOCAL1_FORCE_UNIT 107
#define IDC_LOCAL1_UNIFORM 111       // load distributed uniformly
#define IDC_LOCAL1_NOT_UNIFORM 112
#define IDC_LOCAL1_MESHES 115        // the mesh switch
#define IDC_LOCAL1_L_LABEL 116
#define IDC_LOCAL1_SCHEME_PICTURE 117
#define IDC_LOCAL1_A_LABEL 118
#define IDC_LOCAL1_A 119
#define IDC_LOCAL1_A_UNIT 120
#define IDC_LOCAL1_B_LABEL 121
#define IDC_LOCAL1_C_LABEL 122
#define IDC_LOCAL1_D_LABEL 123
#define IDC_LOCAL1_B 124
#define IDC_LOCAL1_C 125
#define IDC_LOCAL1_D 126
#define IDC_LOCAL1_B_UNIT 127
#define IDC_LOCAL1_C_UNIT 128
#define IDC_LOCAL1_D_UNIT 129
#define IDC_LOCAL1_L 130
#define IDC_LOCAL1_L_UNIT 131
#define IDC_LOCAL1_GROUP2 132        // frame of the scheme-2 option
#define IDC_LOCAL1_SCHEME2_FREE 133
#define IDC_LOCAL1_SCHEME2_L 134
#define IDC_LOCAL1_GROUP4 135        // frame of the scheme-4 option
#define IDC_LOCAL1_SCHEME4_FREE 136
#define IDC_LOCAL1_SCHEME4_L 137

// "Setka".
#define IDC_SETKA_PLAN 101           // the mesh in plan
#define IDC_SETKA_T 103              // distance of the top mesh
#define IDC_SETKA_S 106              // spacing of the meshes
#define IDC_SETKA_T_UNIT 107
#define IDC_SETKA_S_UNIT 108
#define IDC_SETKA_SECTION 112        // the meshes in elevation
#define IDC_SETKA_D1 116
#define IDC_SETKA_S1 119
#define IDC_SETKA_S1_UNIT 120
#define IDC_SETKA_N1 122
#define IDC_SETKA_D2 125
#define IDC_SETKA_S2 128
#define IDC_SETKA_N2 132
#define IDC_SETKA_COUNT 208          // 2, 3 or 4 meshes
#define IDC_SETKA_CLASS 300
