// Control ids of the beam modes' pages. Included by the dialog script and the pages.
#pragma once

// "BeamBet": the concrete of the beam.
#define IDC_BEAMBET_GRADE 101        // density grade (kind 4)
#define IDC_BEAMBET_KIND 102
#define IDC_BEAMBET_HARDENING 103    // how beta of the long-term load is taken
#define IDC_BEAMBET_WORK_FACTOR 104  // combo with an edit field: the suggestions 1150, 1151
#define IDC_BEAMBET_BETA 105
#define IDC_BEAMBET_RB_FACTOR 106
#define IDC_BEAMBET_CLASS 107
#define IDC_BEAMBET_SUBKIND 108      // hardening and aggregate of the lightweight concrete
#define IDC_BEAMBET_GRADE_LABEL 200
#define IDC_BEAMBET_SUBKIND_LABEL 201
#define IDC_BEAMBET_DENSITY 854

// "BeamTr": the crack requirements.
#define IDC_BEAMTR_CHECK 101
#define IDC_BEAMTR_BAR_DIAMETER 102    // beam reinforcement only
#define IDC_BEAMTR_TRANS_DIAMETER 103  // beam reinforcement only
#define IDC_BEAMTR_CENTROID 104        // edited in beam reinforcement only
#define IDC_BEAMTR_WIDTH_RULE 105
#define IDC_BEAMTR_HUMIDITY 106
#define IDC_BEAMTR_WIDTH1 108
#define IDC_BEAMTR_WIDTH2 109
#define IDC_BEAMTR_SURFACE 110
#define IDC_BEAMTR_BARS_GROUP 200      // 200..207: the bar block of beam reinforcement
#define IDC_BEAMTR_BAR_LABEL 201
#define IDC_BEAMTR_TRANS_LABEL 202
#define IDC_BEAMTR_CENTROID_LABEL 203
#define IDC_BEAMTR_CENTROID_UNIT 207

// "SqTable": the bar areas of the zones.
#define IDC_SQTABLE_GRID 101
