// The general page of the two column modes: one body bound to a mode by a
// ColumnGeneralBinding, the template's parameter. The checking mode's "EColGen" uses it as
// it stands; the reinforcement mode's "ColGen" adds its segment grid through the binding's
// segment functions. Win32 code.
#pragma once

#include <windows.h>

#include "column/column_state.h"
#include "frame/field_range.h"
#include "frame/sheet_kit.h"

// The pictures a general page loads; the launcher frees them when its sheet has closed.
// The forces picture is that of the section type and layout shown (ForcesPictureOf),
// loaded again when either changes.
struct ColumnGeneralPictures {
  HBITMAP forces;
  int forcesBitmap;
  HBITMAP page;
};
void FreeColumnGeneralPictures(ColumnGeneralPictures* pictures);

struct ColumnGeneralBinding {
  const ModeSheet* mode;
  ColumnState* record;
  DWORD helpContext;
  // Bitmaps of the section types rectangle, T-form, I-form, ring (item 134), and of the
  // page's picture (item 1922).
  int typeBitmaps[4];
  int pageBitmap;
  ColumnGeneralPictures* pictures;
  // The checking mode reads the section against its rules on every read.
  bool checkSection;
  // Called whenever the section type or the planar flag is shown anew; may be null (the
  // reinforcement mode keeps its result groups there).
  void (*sectionShown)(ColumnState* record);
  // The crack page follows the planar flag.
  void (*addCrackPage)();
  void (*removeCrackPage)();
  // Calculate after a good read.
  void (*calculate)(HWND page);
  // The segment grid of the reinforcement mode; all null on the checking mode's page.
  void (*initSegments)(HWND page);       // at WM_INITDIALOG, after the page's fields
  void (*showSegments)(HWND page);       // whenever the page shows the record
  int (*readSegments)(HWND page);        // after the page's fields: 0, or 1 after a message
  bool (*segmentCommand)(HWND page, int id, int code);  // true when it handled the command
};

// The page procedure: the template's parameter (SheetPageTemplate::param) is the mode's
// ColumnGeneralBinding. A template without one stays empty.
INT_PTR CALLBACK DlgColumnGeneral(HWND page, UINT message, WPARAM wparam, LPARAM lparam);

// The record into the page and back; the read reports its first bad field (named with its
// range on the field, or the section's own messages) and returns 1, else 0.
void FillColumnGeneralPage(HWND page);
int ReadColumnGeneralPage(HWND page);
// The height's range as the record stores it (m), shown in the user's length unit; the
// parts' grid judges the height by it too.
FieldRange ColumnHeightRange();
// The range of a number field of the page (by its control id) as the record stores it, in
// the user's unit, and the field's name where its label does not tell it apart (else null:
// the label names it); the sheet's calculation refuses a number by them too.
FieldRange ColumnGeneralFieldRange(int id);
const char* ColumnGeneralFieldName(int id);
// Shows, hides and labels the section's controls for the type and the planar flag, and adds
// or removes the crack page.
void ShowColumnSectionControls(HWND page);
// The binding of a general page, null when it has none.
const ColumnGeneralBinding* GetColumnGeneralBinding(HWND page);
