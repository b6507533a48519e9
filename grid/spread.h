// The grid control of SPR32D60.DLL: window class "fpSpread60", its functions and the
// notifications it sends to its parent. grid/INTERFACE.md says what each call does.
//
// Columns count from 1 and rows from 1; column 0 is the header column; row 0 (also
// SS_HEADER) is the first column-header row and SS_HEADER + k the header row k + 1;
// SS_ALLCOLS and SS_ALLROWS (-1) stand for every column or every data row of a range.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

#define SS_CLASSNAME "fpSpread60"
#define SS_LIBRARY "SPR32D60.DLL"

typedef std::int32_t SS_COORD;

constexpr SS_COORD SS_HEADER = -32767;
constexpr SS_COORD SS_ALLCOLS = -1;
constexpr SS_COORD SS_ALLROWS = -1;

// Longest texts: a cell keeps at most SS_MAXTEXT characters, a list item SS_MAXITEM, so a
// buffer of SS_ITEMBUFFER bytes always takes a CB_GETLBTEXT answer.
constexpr int SS_MAXTEXT = 1023;
constexpr int SS_MAXITEM = 255;
constexpr int SS_ITEMBUFFER = SS_MAXITEM + 1;

// A colour argument that leaves the colour as it is. OLE system colours
// (0x80000000 | COLOR_xxx) are accepted wherever a colour is.
constexpr COLORREF SS_COLOR_UNCHANGED = 0xFFFFFFFF;

// ---- SSSetBool options ----
constexpr short SSB_ARROWSEXITGRID = 4;   // arrows at the grid's edge move the focus on (off)
constexpr short SSB_REDRAW = 8;           // painting (on)
constexpr short SSB_AUTOGROW = 13;        // Enter or down arrow below the last row adds one (off)
constexpr short SSB_NOBEEP = 15;          // refused input is silent (off)
constexpr short SSB_MOVEONENTER = 18;     // Enter ends the edit and moves down a row (off)
constexpr short SSB_SCROLLBARS = 21;      // scroll bars when the cells do not fit (on)
constexpr short SSB_TABCELLS = 22;        // Tab moves between cells, not to the next control (off)
constexpr short SSB_KEEPSELECTION = 26;   // active cell and block stay marked without focus (off)

// ---- header display (SSSetRowHeaderDisplay, SSSetColHeaderDisplay) ----
constexpr short SS_HEADERDISPLAY_BLANK = 0;    // headers without texts stay blank
constexpr short SS_HEADERDISPLAY_NUMBERS = 1;  // rows' default
constexpr short SS_HEADERDISPLAY_LETTERS = 2;  // columns' default

// ---- SSSetOperationMode ----
constexpr short SS_OPMODE_NORMAL = 0;
constexpr short SS_OPMODE_READONLY = 1;  // an active cell and clicks, no editing

// ---- SSSetSelBlockOptions (flags; all by default) ----
constexpr short SS_SELBLOCK_COLS = 1;
constexpr short SS_SELBLOCK_ROWS = 2;
constexpr short SS_SELBLOCK_BLOCKS = 4;
constexpr short SS_SELBLOCK_ALL = 8;

// ---- SSSetUserResize (flags; columns by default) and SSSetUserResizeCol ----
constexpr short SS_USERRESIZE_COLS = 1;
constexpr short SS_USERRESIZE_ROWS = 2;
constexpr short SS_RESIZE_DEFAULT = 0;
constexpr short SS_RESIZE_ON = 1;
constexpr short SS_RESIZE_OFF = 2;

// ---- SSSetTextTip status ----
constexpr short SS_TEXTTIP_OFF = 0;
constexpr short SS_TEXTTIP_FIXED = 1;     // below the cell
constexpr short SS_TEXTTIP_FLOATING = 2;  // beside the mouse pointer

// ---- cell types ----
constexpr std::int32_t SS_TYPE_EDIT = 0;
constexpr std::int32_t SS_TYPE_STATICTEXT = 1;
constexpr std::int32_t SS_TYPE_COMBOBOX = 2;
constexpr std::int32_t SS_TYPE_OWNERDRAW = 3;

// Text styles of static text, edit and list cells.
constexpr std::int32_t SS_TEXT_LEFT = 0x00;
constexpr std::int32_t SS_TEXT_RIGHT = 0x02;
constexpr std::int32_t SS_TEXT_CENTER = 0x04;
constexpr std::int32_t SS_TEXT_WORDWRAP = 0x40;
// List cells: the drop-down is as wide as its longest item.
constexpr std::int32_t SS_CB_AUTOWIDTH = 0x200000;

#pragma pack(push, 4)
struct SS_CELLTYPE {
  std::int32_t Type;
  std::int32_t Style;
  std::int32_t MaxLength;  // edit cells: longest text the user may type
};
#pragma pack(pop)
static_assert(sizeof(SS_CELLTYPE) == 12, "SS_CELLTYPE layout");
typedef SS_CELLTYPE* LPSS_CELLTYPE;

struct SS_CELLCOORD {
  SS_COORD Col;
  SS_COORD Row;
};
static_assert(sizeof(SS_CELLCOORD) == 8, "SS_CELLCOORD layout");
typedef SS_CELLCOORD* LPSS_CELLCOORD;

// ---- notifications ----
// Sent to the parent as SendMessage(parent, code, control id, (LPARAM) record*). The
// record is valid during the call only.
constexpr UINT SSN_CLICK = 0x501;           // SS_CELLCOORD: a cell or heading clicked
constexpr UINT SSN_DBLCLK = 0x502;          // SS_CELLCOORD: a cell or heading double-clicked
constexpr UINT SSN_DATACHANGE = 0x508;      // SS_CELLCOORD: the user changed a cell's text
constexpr UINT SSN_LEAVECELL = 0x50A;       // SS_LEAVECELL: the active cell moved
constexpr UINT SSN_KEYDOWN = 0x50B;         // SS_KEYDOWN: a key outside an edit
// The user changed a column's width (SS_CELLCOORD, row 0): texts wrap anew, so the row
// heights want fitting. Dialogs post the same message to themselves (lParam 0) to fit the
// heights once a grid they fill at start-up is shown.
constexpr UINT SSN_FITROWHEIGHTS = 0x50F;
constexpr UINT SSN_DRAWCELL = 0x511;        // SS_DRAWCELL: paint an owner-drawn cell
constexpr UINT SSN_COMBOSELCHANGE = 0x517;  // SS_CELLCOORD: the user chose in a list cell

struct SS_LEAVECELL {
  SS_COORD Col, Row;          // the new active cell
  SS_COORD PrevCol, PrevRow;  // the cell left
};
static_assert(sizeof(SS_LEAVECELL) == 16, "SS_LEAVECELL layout");

struct SS_KEYDOWN {
  SS_COORD Col, Row;    // the active cell
  std::int32_t Key;     // virtual-key code
  std::int32_t Shift;   // 1 Shift, 2 Control, 4 Alt
};
static_assert(sizeof(SS_KEYDOWN) == 16, "SS_KEYDOWN layout");

struct SS_DRAWCELL {
  SS_COORD Col, Row;
  HDC hDC;    // clipped to the cell; the parent leaves its objects as it found them
  RECT Rect;  // the cell in the grid's client coordinates
};
static_assert(offsetof(SS_DRAWCELL, hDC) == 8 && offsetof(SS_DRAWCELL, Rect) == 8 + sizeof(HDC),
              "SS_DRAWCELL layout");

// ---- functions (exported by name) ----
extern "C" {
BOOL WINAPI SSSetMaxCols(HWND grid, SS_COORD cols);
BOOL WINAPI SSSetMaxRows(HWND grid, SS_COORD rows);
SS_COORD WINAPI SSGetMaxCols(HWND grid);
SS_COORD WINAPI SSGetMaxRows(HWND grid);

BOOL WINAPI SSSetValue(HWND grid, SS_COORD col, SS_COORD row, LPCSTR text);
// Copies the text of a cell (a list cell: its chosen item) cut at `size`; returns its
// length, or -1 for a cell outside the grid (the buffer then holds "").
int WINAPI SSGetValue(HWND grid, SS_COORD col, SS_COORD row, LPSTR buffer, int size);
BOOL WINAPI SSClearData(HWND grid, SS_COORD col, SS_COORD row);
BOOL WINAPI SSClearDataRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2);

// Previous value of the option, FALSE for an unknown number.
BOOL WINAPI SSSetBool(HWND grid, short option, BOOL value);
BOOL WINAPI SSGetBool(HWND grid, short option);

LPSS_CELLTYPE WINAPI SSSetTypeEdit(HWND grid, LPSS_CELLTYPE type, long style, int maxLength);
LPSS_CELLTYPE WINAPI SSSetTypeStaticText(HWND grid, LPSS_CELLTYPE type, long style);
LPSS_CELLTYPE WINAPI SSSetTypeComboBox(HWND grid, LPSS_CELLTYPE type, long style);
LPSS_CELLTYPE WINAPI SSSetTypeOwnerDraw(HWND grid, LPSS_CELLTYPE type, long style);
BOOL WINAPI SSSetCellType(HWND grid, SS_COORD col, SS_COORD row, LPSS_CELLTYPE type);
BOOL WINAPI SSSetCellTypeRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                               LPSS_CELLTYPE type);

// Talks to the list of a list cell: CB_RESETCONTENT, CB_ADDSTRING, CB_INSERTSTRING,
// CB_DELETESTRING, CB_GETCOUNT, CB_SETCURSEL, CB_GETCURSEL, CB_GETLBTEXT (buffer of at least
// SS_ITEMBUFFER bytes), CB_GETLBTEXTLEN, CB_FINDSTRINGEXACT, CB_SELECTSTRING. CB_ERR for a
// cell outside the grid or another message.
LRESULT WINAPI SSComboBoxSendMessage(HWND grid, SS_COORD col, SS_COORD row, UINT message,
                                     WPARAM wparam, LPARAM lparam);

BOOL WINAPI SSSetColWidthInPixels(HWND grid, SS_COORD col, int width);
BOOL WINAPI SSGetColWidthInPixels(HWND grid, SS_COORD col, LPINT width);
// Row heights in pixels, as the grid's own measure (double).
BOOL WINAPI SSSetRowHeight(HWND grid, SS_COORD row, double height);
BOOL WINAPI SSGetRowHeight(HWND grid, SS_COORD row, double* height);
// Height the texts of a row need in their columns' widths, in the row's fonts.
BOOL WINAPI SSGetMaxTextRowHeight(HWND grid, SS_COORD row, double* height);
// The area the cells may use: the client area less the scroll bars shown.
BOOL WINAPI SSGetClientRect(HWND grid, LPRECT rect);

BOOL WINAPI SSSetFreeze(HWND grid, SS_COORD cols, SS_COORD rows);
BOOL WINAPI SSShowCol(HWND grid, SS_COORD col, BOOL show);
BOOL WINAPI SSShowRow(HWND grid, SS_COORD row, BOOL show);
BOOL WINAPI SSSetLock(HWND grid, SS_COORD col, SS_COORD row, BOOL lock);
BOOL WINAPI SSSetLockRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, BOOL lock);

BOOL WINAPI SSSetColor(HWND grid, SS_COORD col, SS_COORD row, COLORREF background, COLORREF foreground);
BOOL WINAPI SSSetColorRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                            COLORREF background, COLORREF foreground);
BOOL WINAPI SSSetGridColor(HWND grid, COLORREF color);
BOOL WINAPI SSSetGrayAreaColor(HWND grid, COLORREF background, COLORREF foreground);
// With deleteFont the grid deletes the font when it is destroyed.
BOOL WINAPI SSSetFontRange(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2, HFONT font,
                           BOOL deleteFont);

BOOL WINAPI SSSetRowHeaderDisplay(HWND grid, short mode);
BOOL WINAPI SSSetColHeaderDisplay(HWND grid, short mode);
BOOL WINAPI SSSetOperationMode(HWND grid, short mode);
BOOL WINAPI SSSetSelBlockOptions(HWND grid, short options);
BOOL WINAPI SSSetUserResize(HWND grid, short flags);
BOOL WINAPI SSSetUserResizeCol(HWND grid, SS_COORD col, short mode);
// TRUE starts editing the active cell (refused for cells that take no input); FALSE ends
// an edit in progress, keeping what was typed.
BOOL WINAPI SSSetEditMode(HWND grid, BOOL edit);

BOOL WINAPI SSSetActiveCell(HWND grid, SS_COORD col, SS_COORD row);
BOOL WINAPI SSGetActiveCell(HWND grid, SS_COORD* col, SS_COORD* row);
// The selected block, at least the active cell; whole columns or rows as their cells.
// FALSE when the grid has no cell to be active.
BOOL WINAPI SSGetSelectBlock(HWND grid, LPSS_CELLCOORD upperLeft, LPSS_CELLCOORD lowerRight);

// Also taken by ordinal (numbers in spread.def and INTERFACE.md).
BOOL WINAPI SSSetTextTip(HWND grid, short status, long delay, const LOGFONT* font, COLORREF background,
                         COLORREF foreground);                                                     // 2037
BOOL WINAPI SSSetCellTip(HWND grid, SS_COORD col, SS_COORD row, LPCSTR text);                      // 2011
BOOL WINAPI SSSetRangeTip(HWND grid, SS_COORD col1, SS_COORD row1, SS_COORD col2, SS_COORD row2,
                          LPCSTR text);                                                            // 2013
BOOL WINAPI SSSetColHeaderRows(HWND grid, SS_COORD rows);                                          // 2017
BOOL WINAPI SSAddCellSpan(HWND grid, SS_COORD col, SS_COORD row, SS_COORD cols, SS_COORD rows);    // 1934
}

constexpr int SS_ORD_SETTEXTTIP = 2037;
constexpr int SS_ORD_SETCELLTIP = 2011;
constexpr int SS_ORD_SETRANGETIP = 2013;
constexpr int SS_ORD_SETCOLHEADERROWS = 2017;
constexpr int SS_ORD_ADDCELLSPAN = 1934;
