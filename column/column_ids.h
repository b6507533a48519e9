// Control ids of the column pages: the general page ("EColGen", "ColGen"), the loads page
// "ColLoad", the parts page "ColParts" and the dialogs "RectSect", "SelPart" and
// "PreviewCol". Included by the dialog scripts, the pages and the validators. The section
// fields (136, 128, 137 to 140, 191, 192) are the ids section/section_page.h reads.
#pragma once

// General page: the column as a whole.
#define IDC_COLGEN_PLANAR 125
#define IDC_COLGEN_STRUCTURE 15189
#define IDC_COLGEN_RECTANGLE 120
#define IDC_COLGEN_IFORM 121
#define IDC_COLGEN_RING 122
#define IDC_COLGEN_TFORM 123
#define IDC_COLGEN_TYPE_PICTURE 134   // owner-drawn picture of the section type
#define IDC_COLGEN_B 136
#define IDC_COLGEN_H 128
#define IDC_COLGEN_BF 137
#define IDC_COLGEN_HF 138
#define IDC_COLGEN_BF2 139
#define IDC_COLGEN_HF2 140
#define IDC_COLGEN_BF_LABEL 142
#define IDC_COLGEN_HF_LABEL 143
#define IDC_COLGEN_BF2_LABEL 144
#define IDC_COLGEN_HF2_LABEL 145
#define IDC_COLGEN_COVER 191
#define IDC_COLGEN_COVER2 192
#define IDC_COLGEN_COVER2_LABEL 11191
#define IDC_COLGEN_B_LABEL 11180
#define IDC_COLGEN_H_LABEL 11190
#define IDC_COLGEN_HEIGHT 11101
#define IDC_COLGEN_HEIGHT_UNIT 11102
#define IDC_COLGEN_LENGTH_FACTOR1 11103
#define IDC_COLGEN_LENGTH_FACTOR2 11105
#define IDC_COLGEN_ECCENTRICITY1 11106
#define IDC_COLGEN_ECCENTRICITY2 11107
#define IDC_COLGEN_LONG_FACTOR 6103
#define IDC_COLGEN_TRANS_FACTOR 6104
#define IDC_COLGEN_BAR_CLASS 6101
#define IDC_COLGEN_TIE_CLASS 6102
#define IDC_COLGEN_SECTION_UNIT1 16008
#define IDC_COLGEN_SECTION_UNIT2 16009
#define IDC_COLGEN_SECTION_UNIT3 16010
#define IDC_COLGEN_SECTION_UNIT4 16011
#define IDC_COLGEN_PICTURE 1922        // the page's picture of the column
#define IDC_COLGEN_FORCES 21956        // the planar or the spatial force set
#define IDC_COLGEN_ECC2_NOTE 7678      // shown while the second eccentricity is forced to 0
#define IDC_COLUMN_PREVIEW 1915        // on every column page that previews
#define IDC_COLUMN_HELP 1979
// The reinforcement mode's segment grid (its count, the two length modes and the label).
#define IDC_COLGEN_SEGMENTS 118
#define IDC_COLGEN_GRID 8003
#define IDC_COLGEN_GRID_LABEL 8009
#define IDC_COLUMN_ABSOLUTE 8001       // lengths as lengths (general and parts pages)
#define IDC_COLUMN_PERCENT 8002        // lengths in percent of the height

// Loads page "ColLoad".
#define IDC_COLLOAD_KIND 101           // list box of the five load kinds
#define IDC_COLLOAD_CASE 102
#define IDC_COLLOAD_SHARE 103
#define IDC_COLLOAD_ADD 104
#define IDC_COLLOAD_DELETE 105
#define IDC_COLLOAD_PICTURE 106
#define IDC_COLLOAD_APPLY 107
#define IDC_COLLOAD_QZ 108
#define IDC_COLLOAD_N 109
#define IDC_COLLOAD_MY1 110
#define IDC_COLLOAD_QZ1 111
#define IDC_COLLOAD_MY2 112
#define IDC_COLLOAD_QZ2 113
#define IDC_COLLOAD_QY 3142
#define IDC_COLLOAD_MKR 3137
#define IDC_COLLOAD_MZ1 3138
#define IDC_COLLOAD_QY1 3139
#define IDC_COLLOAD_MZ2 3140
#define IDC_COLLOAD_QY2 3141
#define IDC_COLLOAD_SELF_WEIGHT 3257
#define IDC_COLLOAD_QZ_UNIT 114        // force / length
#define IDC_COLLOAD_QY_UNIT 126
#define IDC_COLLOAD_N_UNIT 115         // forces
#define IDC_COLLOAD_QZ1_UNIT 117
#define IDC_COLLOAD_QZ2_UNIT 119
#define IDC_COLLOAD_QY1_UNIT 129
#define IDC_COLLOAD_QY2_UNIT 131
#define IDC_COLLOAD_MY1_UNIT 116       // moments
#define IDC_COLLOAD_MY2_UNIT 118
#define IDC_COLLOAD_MKR_UNIT 127
#define IDC_COLLOAD_MZ1_UNIT 128
#define IDC_COLLOAD_MZ2_UNIT 130
#define IDC_COLLOAD_HIDDEN1 120        // kept hidden
#define IDC_COLLOAD_HIDDEN2 11000

// Parts page "ColParts".
#define IDC_COLPARTS_COUNT 118
#define IDC_COLPARTS_GRID 7091
#define IDC_COLPARTS_TYPE_PICTURE 7190
#define IDC_COLPARTS_PART1 7191        // 7191..7195: each part's section with its bars
#define IDC_COLPARTS_SIDE 7291         // 7291..7296: the six options of the bar groups
#define IDC_COLPARTS_TRANSVERSE 7292
#define IDC_COLPARTS_ROW2_BOTTOM 7293
#define IDC_COLPARTS_ROW2_TOP 7294
#define IDC_COLPARTS_ADD_BOTTOM 7295
#define IDC_COLPARTS_ADD_TOP 7296
#define IDC_COLPARTS_GAP_BOTTOM 7391
#define IDC_COLPARTS_GAP_TOP 7392
#define IDC_COLPARTS_GAP_BOTTOM_LABEL 7393
#define IDC_COLPARTS_GAP_TOP_LABEL 7394
#define IDC_COLPARTS_GAP_BOTTOM_UNIT 7395
#define IDC_COLPARTS_GAP_TOP_UNIT 7396
#define IDC_COLPARTS_GAP_NOTE 7399
#define IDC_COLPARTS_SQTABLE 1916
#define IDC_COLPARTS_DETAILING 2979
#define IDC_COLPARTS_EXPORT 7801
#define IDC_COLPARTS_RECTSECT 16079

// "RectSect": bars per face, their diameter and the picture; "SelPart": the part.
#define IDC_RECTSECT_COUNT 101
#define IDC_RECTSECT_DIAMETER 102
#define IDC_RECTSECT_PICTURE 103
#define IDC_SELPART_PART 101
