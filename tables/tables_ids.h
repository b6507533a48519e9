// Control ids of the reference-table pages and the notes pages.
#pragma once

#define IDC_TABLE_GRID 101      // the grid of a table page; the placeholder of the notes viewer
#define IDC_TABLE_LABEL 102     // unit label or table title
#define IDC_TABLE_OPTION 103    // unit switch, notes, or the choice of a note
#define IDC_TABLE_MISSING 105   // says which data file is missing
#define IDC_NOTES_VIEWER 1239   // the rich-edit child of the notes pages
