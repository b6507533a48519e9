// Control ids of the embedded-part pages "Zaklad" and "ZParam". Included by the dialog
// script, the pages and the check.
#pragma once

// "Zaklad": the kind of part, the loads, the steel and the concrete.
#define IDC_ZAKLAD_KIND0 1101        // normal anchors
#define IDC_ZAKLAD_KIND1 1102        // normal and inclined anchors
#define IDC_ZAKLAD_KIND2 1103        // inclined anchors
#define IDC_ZAKLAD_FLAG1 1104
#define IDC_ZAKLAD_FLAG2 1105
#define IDC_ZAKLAD_LOAD_PICTURE 1109
#define IDC_ZAKLAD_QY_LABEL 1111
#define IDC_ZAKLAD_MX_LABEL 1113
#define IDC_ZAKLAD_T_LABEL 1115
#define IDC_ZAKLAD_QX 1116           // Qx, or Q of kinds 1 and 2
#define IDC_ZAKLAD_QY 1117
#define IDC_ZAKLAD_N 1118
#define IDC_ZAKLAD_MX 1119
#define IDC_ZAKLAD_MY 1120           // My, or M of kinds 1 and 2
#define IDC_ZAKLAD_T 1121
#define IDC_ZAKLAD_QX_UNIT 1122
#define IDC_ZAKLAD_MY_UNIT 1124
#define IDC_ZAKLAD_N_UNIT 1126
#define IDC_ZAKLAD_QY_UNIT 1127
#define IDC_ZAKLAD_MX_UNIT 1123
#define IDC_ZAKLAD_T_UNIT 1125
#define IDC_ZAKLAD_RY 1128           // editable combo of suggestions
#define IDC_ZAKLAD_RY_UNIT 1129
#define IDC_ZAKLAD_ANCHOR_LABEL 1130
#define IDC_ZAKLAD_CLASS1 1131
#define IDC_ZAKLAD_D1 1132
#define IDC_ZAKLAD_INCLINED_LABEL 1133
#define IDC_ZAKLAD_CLASS2_LABEL 1134
#define IDC_ZAKLAD_D2_LABEL 1135
#define IDC_ZAKLAD_D2 1136
#define IDC_ZAKLAD_CLASS2 1137
#define IDC_ZAKLAD_GRADE 101         // the concrete, as on "LocalBet"
#define IDC_ZAKLAD_CONCRETE_KIND 102
#define IDC_ZAKLAD_CONDITION 103
#define IDC_ZAKLAD_CLASS 107
#define IDC_ZAKLAD_HARDENING 108
#define IDC_ZAKLAD_GRADE_LABEL 200
#define IDC_ZAKLAD_HARDENING_LABEL 201

// "ZParam": the layout of the anchors and the distances.
#define IDC_ZPARAM_PICTURE 101
#define IDC_ZPARAM_CX 102
#define IDC_ZPARAM_CY 103
#define IDC_ZPARAM_CZ 104
#define IDC_ZPARAM_CX_UNIT 105
#define IDC_ZPARAM_CY_UNIT 106
#define IDC_ZPARAM_CZ_UNIT 107
#define IDC_ZPARAM_END1 108
#define IDC_ZPARAM_END2 109
#define IDC_ZPARAM_T 110
#define IDC_ZPARAM_T_UNIT 111
#define IDC_ZPARAM_LA 112
#define IDC_ZPARAM_LA_UNIT 113
#define IDC_ZPARAM_LAN_LABEL 114
#define IDC_ZPARAM_LAN 115
#define IDC_ZPARAM_LAN_UNIT 116
#define IDC_ZPARAM_GAMMA_LABEL 117
#define IDC_ZPARAM_GAMMA 118
#define IDC_ZPARAM_GAMMA_UNIT 119
#define IDC_ZPARAM_NA 120
#define IDC_ZPARAM_NC 121
#define IDC_ZPARAM_AX_UNIT 122
#define IDC_ZPARAM_AX 123
#define IDC_ZPARAM_ND 124
#define IDC_ZPARAM_NB 125
#define IDC_ZPARAM_AY_UNIT 126
#define IDC_ZPARAM_BX_UNIT 127
#define IDC_ZPARAM_BY_UNIT 128
#define IDC_ZPARAM_NC_LABEL 129
#define IDC_ZPARAM_ND_LABEL 130
#define IDC_ZPARAM_INCLINED_BOX 131
#define IDC_ZPARAM_AXN 132
#define IDC_ZPARAM_BXN 133
#define IDC_ZPARAM_AYN 134
#define IDC_ZPARAM_AXN_UNIT 135
#define IDC_ZPARAM_BXN_UNIT 137
#define IDC_ZPARAM_AXN_LABEL 139
#define IDC_ZPARAM_BXN_LABEL 140
#define IDC_ZPARAM_AYN_LABEL 150
#define IDC_ZPARAM_AYN_UNIT 155
#define IDC_ZPARAM_BYN 180
#define IDC_ZPARAM_BX 224
#define IDC_ZPARAM_BY 225
#define IDC_ZPARAM_AY 226
#define IDC_ZPARAM_BYN_UNIT 235
#define IDC_ZPARAM_BYN_LABEL 236
#define IDC_ZPARAM_CX_GIVEN 1106
#define IDC_ZPARAM_CY_GIVEN 1107
#define IDC_ZPARAM_CZ_GIVEN 1108
#define IDC_ZPARAM_END1_LABEL 1150
