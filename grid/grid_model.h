// The grid's cell model: data, cell types, spans, hidden and locked lines, the active cell,
// the selected block, navigation and the pixel layout. No windows.h: the window procedure
// of the grid control is a thin layer over these functions.
//
// Coordinates are those of the grid's interface: columns 1..maxCols and rows 1..maxRows hold
// data; column 0 is the header column; row 0 (also GRID_HEADER) is the first header row and
// GRID_HEADER + k the header row k + 1; -1 stands for all columns or all rows of a range.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

constexpr int GRID_HEADER = -32767;
constexpr int GRID_ALL = -1;
constexpr int GRID_MAX_LINES = 32000;        // most rows or columns a grid holds
constexpr int GRID_MAX_HEADER_ROWS = 16;
constexpr std::size_t GRID_MAX_TEXT = 1023;   // longest cell text kept
constexpr std::size_t GRID_MAX_ITEM = 255;    // longest list item kept
constexpr int GRID_DEFAULT_EDIT_LENGTH = 255;

enum GridCellKind : std::int32_t {
  GRID_CELL_EDIT = 0,
  GRID_CELL_STATIC = 1,
  GRID_CELL_COMBO = 2,
  GRID_CELL_OWNERDRAW = 3,
};

// Text styles of a cell (static text, edit, list cells).
constexpr std::int32_t GRID_TEXT_RIGHT = 0x02;
constexpr std::int32_t GRID_TEXT_CENTER = 0x04;
constexpr std::int32_t GRID_TEXT_WORDWRAP = 0x40;

struct GridCellType {
  std::int32_t kind = GRID_CELL_EDIT;
  std::int32_t style = 0;
  std::int32_t maxLength = GRID_DEFAULT_EDIT_LENGTH;
};

// Colours are COLORREF values as the interface passes them (system colours included); the
// font is the platform's handle as a number. Both are opaque here.
constexpr std::uint32_t GRID_COLOR_NONE = 0xFFFFFFFFu;

// Boolean settings, numbered as the interface numbers them.
enum GridOption : int {
  GRID_OPT_ARROWS_EXIT = 4,      // arrow keys at the edge move the focus out of the grid
  GRID_OPT_REDRAW = 8,           // painting on
  GRID_OPT_AUTO_GROW = 13,       // Enter or down arrow below the last row adds a row
  GRID_OPT_NO_BEEP = 15,         // refused input is silent
  GRID_OPT_ENTER_MOVES = 18,     // Enter ends an edit and moves down one row
  GRID_OPT_SCROLL_BARS = 21,     // scroll bars when the cells do not fit
  GRID_OPT_TAB_CELLS = 22,       // Tab moves between cells instead of leaving the grid
  GRID_OPT_KEEP_SELECTION = 26,  // the active cell and block stay marked without the focus
};
constexpr int GRID_OPTION_COUNT = 32;

enum GridSelOptions : int {
  GRID_SEL_COLUMNS = 1,
  GRID_SEL_ROWS = 2,
  GRID_SEL_BLOCKS = 4,
  GRID_SEL_ALL = 8,
};

enum GridHeaderDisplay : int {
  GRID_HEADERS_BLANK = 0,
  GRID_HEADERS_NUMBERS = 1,
  GRID_HEADERS_LETTERS = 2,
};

enum GridOperationMode : int { GRID_MODE_NORMAL = 0, GRID_MODE_READ_ONLY = 1 };

enum GridResize : int {
  GRID_RESIZE_COLUMNS = 1,
  GRID_RESIZE_ROWS = 2,
};
enum GridColumnResize : int { GRID_COLRESIZE_DEFAULT = 0, GRID_COLRESIZE_ON = 1, GRID_COLRESIZE_OFF = 2 };

template <class T>
struct GridStamped {
  unsigned long stamp = 0;  // 0: not set at this level
  T value{};
};

// What a range setting can give a cell. The latest setting that covers a cell wins, whether
// it was made for the cell, its row, its column or the whole grid.
struct GridStyle {
  GridStamped<GridCellType> type;
  GridStamped<bool> locked;
  GridStamped<std::uint32_t> back;
  GridStamped<std::uint32_t> fore;
  GridStamped<std::uintptr_t> font;
};

struct GridCellData {
  std::string text;
  std::string tip;
  std::vector<std::string> items;  // list cells
  int selection = -1;
  GridStyle style;
};

struct GridSpan {
  int col = 0, row = 0;        // anchor, interface coordinates
  int colCount = 1, rowCount = 1;
};

struct GridCoord {
  int col = 0, row = 0;
};

struct GridBlock {
  int col1 = 0, row1 = 0, col2 = 0, row2 = 0;
};

struct GridModel {
  int maxCols = 4;
  int maxRows = 20;
  int headerRows = 1;
  int frozenCols = 0;
  int frozenRows = 0;
  int rowHeaderDisplay = GRID_HEADERS_NUMBERS;
  int colHeaderDisplay = GRID_HEADERS_LETTERS;
  int operationMode = GRID_MODE_NORMAL;
  int selOptions = GRID_SEL_COLUMNS | GRID_SEL_ROWS | GRID_SEL_BLOCKS | GRID_SEL_ALL;
  int userResize = GRID_RESIZE_COLUMNS;
  bool options[GRID_OPTION_COUNT] = {};

  std::map<std::pair<int, int>, GridCellData> cells;  // keyed by (col, row key)
  std::map<int, GridStyle> rowStyles;                 // by row key
  std::map<int, GridStyle> colStyles;
  GridStyle allStyle;
  unsigned long nextStamp = 1;

  std::map<int, bool> hiddenRows, hiddenCols;    // by row key / column
  std::map<int, int> rowHeights, colWidths;       // pixels
  std::map<int, int> colResize;                   // GridColumnResize by column
  int defaultRowHeight = 20;
  int defaultColWidth = 64;
  int defaultHeaderColWidth = 32;
  std::vector<GridSpan> spans;

  GridCoord active{1, 1};
  GridCoord extent{1, 1};  // the block's far corner; the block is the active cell alone when equal
  int topRow = 1;               // first scrolled data row shown below the frozen rows
  int leftCol = 1;              // first scrolled data column shown right of the frozen columns
};

void GridInit(GridModel& model);

// ---- lines and keys ----
// Row key of an interface row: data rows as they are, header row k (1-based) as 1 - k.
// False for a row outside the grid.
bool GridRowKey(const GridModel& model, int row, int* key);
bool GridValidCol(const GridModel& model, int col);
bool GridIsDataCell(const GridModel& model, int col, int row_key);
// Interface row of a row key (header rows as GRID_HEADER + k).
int GridRowFromKey(int row_key);
// Display line of a row key (0 at the top header row) and back.
int GridRowLine(const GridModel& model, int row_key);
int GridRowKeyOfLine(const GridModel& model, int line);
int GridLineCount(const GridModel& model);  // header rows + data rows

// ---- size ----
void GridSetMaxCols(GridModel& model, int cols);
void GridSetMaxRows(GridModel& model, int rows);
bool GridSetHeaderRows(GridModel& model, int rows);
// Leading data columns and rows that stay in place when the rest scrolls.
void GridSetFreeze(GridModel& model, int cols, int rows);

// ---- data ----
bool GridSetText(GridModel& model, int col, int row, const char* text);
// The cell's text (a list cell: its chosen item), or null outside the grid.
const std::string* GridGetText(const GridModel& model, int col, int row_key);
// Copies a cell's text, cut at `size`; returns the length copied (-1 outside the grid).
int GridCopyText(const GridModel& model, int col, int row, char* buffer, std::size_t size);
// Empties the data cells of a range; returns how many had data.
int GridClearRange(GridModel& model, int col1, int row1, int col2, int row2);

// ---- styles over ranges ----
// A range in interface coordinates with -1 for all; false when it lies outside the grid.
bool GridSetTypeRange(GridModel& model, int col1, int row1, int col2, int row2, const GridCellType& type);
bool GridSetLockRange(GridModel& model, int col1, int row1, int col2, int row2, bool locked);
bool GridSetColorRange(GridModel& model, int col1, int row1, int col2, int row2,
                       std::uint32_t back, std::uint32_t fore);
bool GridSetFontRange(GridModel& model, int col1, int row1, int col2, int row2, std::uintptr_t font);
bool GridSetTipRange(GridModel& model, int col1, int row1, int col2, int row2, const char* tip);

GridCellType GridTypeOf(const GridModel& model, int col, int row_key);
bool GridLockedOf(const GridModel& model, int col, int row_key);
std::uint32_t GridBackOf(const GridModel& model, int col, int row_key);  // GRID_COLOR_NONE: default
std::uint32_t GridForeOf(const GridModel& model, int col, int row_key);
std::uintptr_t GridFontOf(const GridModel& model, int col, int row_key);  // 0: the grid's font
const char* GridTipOf(const GridModel& model, int col, int row_key);      // "" when none

// ---- list cells ----
GridCellData* GridCellFor(GridModel& model, int col, int row);  // made on demand; null outside
const GridCellData* GridFindCell(const GridModel& model, int col, int row_key);
int GridComboAdd(GridCellData& cell, const char* text, int index);  // index -1 appends
bool GridComboSelect(GridCellData& cell, int index);                // -1 clears
void GridComboReset(GridCellData& cell);
int GridComboFind(const GridCellData& cell, const char* text, int after);
// Typing over a list, as a list box takes it: a character typed within `window` ms of the
// last one extends the prefix, a later one starts a new prefix. Returns the first item that
// starts with the prefix (letters of either case), -1 when none does.
struct GridTypeAhead {
  std::string prefix;
  unsigned long at = 0;  // the time of the last character, in ms
};
int GridComboTypeAhead(GridTypeAhead& ahead, const GridCellData& cell, char typed,
                       unsigned long time, unsigned long window);

// ---- hidden lines, sizes ----
bool GridShowRow(GridModel& model, int row, bool show);
bool GridShowCol(GridModel& model, int col, bool show);
bool GridRowHidden(const GridModel& model, int row_key);
bool GridColHidden(const GridModel& model, int col);
int GridRowHeight(const GridModel& model, int row_key);  // 0 when hidden
int GridColWidth(const GridModel& model, int col);       // 0 when hidden
bool GridSetRowHeight(GridModel& model, int row, int pixels);
bool GridSetColWidth(GridModel& model, int col, int pixels);
bool GridCanResizeCol(const GridModel& model, int col);

// ---- spans ----
bool GridAddSpan(GridModel& model, int col, int row, int col_count, int row_count);
// The span that covers a cell (the cell alone when none); row keys.
GridSpan GridSpanAt(const GridModel& model, int col, int row_key);
bool GridCoveredCell(const GridModel& model, int col, int row_key);  // inside a span, not its anchor

// ---- editing ----
// Whether the user may change the cell: a visible unlocked edit or list data cell of a grid
// that is not read-only.
bool GridCanEdit(const GridModel& model, int col, int row);

// ---- active cell, block, navigation ----
// A data cell the active cell may be on: visible and not covered by a span.
bool GridCanBeActive(const GridModel& model, int col, int row);
bool GridSetActive(GridModel& model, int col, int row);  // also makes the block that cell
// Moves the active cell by whole cells (skipping hidden lines and covered cells); with
// `extend` the block grows from its anchor instead. False when it cannot move.
bool GridMove(GridModel& model, int dcol, int drow, bool extend);
bool GridMoveHome(GridModel& model, bool whole_grid, bool extend);
bool GridMoveEnd(GridModel& model, bool whole_grid, bool extend);
// Tab order: right along the row, then the next row's first cell. False at the end.
bool GridTab(GridModel& model, bool backwards);
// Block from the active cell (anchor) to a cell, within the selection options.
void GridExtendBlock(GridModel& model, int col, int row);
bool GridSelectColumn(GridModel& model, int col);
bool GridSelectRow(GridModel& model, int row);
bool GridSelectAll(GridModel& model);
GridBlock GridSelectedBlock(const GridModel& model);  // normalised
bool GridBlockContains(const GridModel& model, int col, int row);

// ---- layout (pixels in the grid's client area) ----
struct GridLayout {
  int clientWidth = 0, clientHeight = 0;
  int fixedWidth = 0;    // header column and frozen columns
  int fixedHeight = 0;   // header rows and frozen rows
};
GridLayout GridMakeLayout(const GridModel& model, int client_width, int client_height);
// Left edge of a column and top edge of a row key, scrolled (may lie outside the client).
int GridColX(const GridModel& model, int col);
int GridRowY(const GridModel& model, int row_key);
// Rectangle of a cell (of its whole span), as left, top, right, bottom.
struct GridRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};
GridRect GridCellRect(const GridModel& model, int col, int row_key);
int GridTotalWidth(const GridModel& model);   // all visible columns with headers
int GridTotalHeight(const GridModel& model);  // all visible rows with headers
enum GridHitKind { GRID_HIT_NONE, GRID_HIT_CELL, GRID_HIT_COL_HEADER, GRID_HIT_ROW_HEADER,
                   GRID_HIT_CORNER, GRID_HIT_COL_EDGE };
struct GridHit {
  GridHitKind kind = GRID_HIT_NONE;
  int col = 0, row = 0;  // interface coordinates (row of a header as GRID_HEADER + k)
};
GridHit GridHitTest(const GridModel& model, const GridLayout& layout, int x, int y);
// Scrolls so that the active cell is wholly shown (where it fits). True when it scrolled.
bool GridScrollToActive(GridModel& model, const GridLayout& layout);
bool GridScrollTo(GridModel& model, const GridLayout& layout, int top_row, int left_col);
// Scroll ranges: first and last scrollable line and the last line that can be at the top.
int GridLastTopRow(const GridModel& model, const GridLayout& layout);
int GridLastLeftCol(const GridModel& model, const GridLayout& layout);
// Rows that fit below the fixed rows from the top row (at least 1).
int GridPageRows(const GridModel& model, const GridLayout& layout);

// Text shown in a header cell without a text of its own: numbers or letters by the mode.
std::string GridHeaderLabel(const GridModel& model, int col, int row_key);
