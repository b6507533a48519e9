/*
 * Keeps a grid's text, styles, spans, selection and scroll position in a GridModel and works out
 * what lies where, without calling the window system. Row numbers from callers become keys: data
 * rows are 1 and up, header rows 0 and below; lines count both in one run from the top. Style
 * setters stamp their values into a cell, row, column or grid layer, and the getters take the
 * latest stamp. Navigation steps over hidden lines and lands on span anchors. Hit testing and
 * scrolling need a GridLayout made after the last change of sizes or frozen lines.
 */
#include "grid/grid_model.h"

#include <algorithm>
#include <cstring>

namespace {

// Gives GridGetText something lasting to point at for a valid cell that has no entry.
const std::string kEmpty;

// Needs lo <= hi; callers raise hi with std::max where the grid may have no rows or columns.
int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// Reads no further than limit bytes, so longer text need not be terminated within them. Null gives
// an empty string.
std::string CutText(const char* text, std::size_t limit) {
  if (text == nullptr) return std::string();
  std::size_t n = 0;
  while (n < limit && text[n] != '\0') ++n;
  return std::string(text, n);
}

// A range of cells in terms of the layers it sets: every column and/or every row, or the
// listed columns and row keys.
struct Range {
  // col1 and col2 mean nothing while all_cols is set, and row_keys stays empty while all_rows is
  // set.
  bool all_cols = false, all_rows = false;
  int col1 = 0, col2 = 0;
  std::vector<int> row_keys;
};

// The first corner alone decides between "all" and a list. GRID_ALL in the second corner repeats
// the first, giving a single line. The corners may come in either order; false means one lies
// outside the grid.
bool MakeRange(const GridModel& m, int col1, int row1, int col2, int row2, Range* r) {
  r->all_cols = col1 == GRID_ALL;
  r->all_rows = row1 == GRID_ALL;
  if (!r->all_cols) {
    if (col2 == GRID_ALL) col2 = col1;
    if (!GridValidCol(m, col1) || !GridValidCol(m, col2)) return false;
    r->col1 = std::min(col1, col2);
    r->col2 = std::max(col1, col2);
  }
  if (!r->all_rows) {
    if (row2 == GRID_ALL) row2 = row1;
    int k1 = 0, k2 = 0;
    if (!GridRowKey(m, row1, &k1) || !GridRowKey(m, row2, &k2)) return false;
    int l1 = GridRowLine(m, k1), l2 = GridRowLine(m, k2);
    if (l1 > l2) std::swap(l1, l2);
    for (int line = l1; line <= l2; ++line) r->row_keys.push_back(GridRowKeyOfLine(m, line));
  }
  return true;
}

// Applies `set` to the layer(s) a range addresses.
template <class Set>
bool ApplyStyle(GridModel& m, int col1, int row1, int col2, int row2, Set set) {
  // The whole call shares one new stamp, which outranks everything set before it in any layer.
  // Older settings therefore need not be removed. A bad range uses up no stamp.
  Range r;
  if (!MakeRange(m, col1, row1, col2, row2, &r)) return false;
  unsigned long stamp = m.nextStamp++;
  if (r.all_cols && r.all_rows) {
    set(m.allStyle, stamp);
  } else if (r.all_cols) {
    // Indexing creates the row's style entry on first use, as it does for columns and cells below.
    for (int key : r.row_keys) set(m.rowStyles[key], stamp);
  } else if (r.all_rows) {
    for (int c = r.col1; c <= r.col2; ++c) set(m.colStyles[c], stamp);
  } else {
    for (int key : r.row_keys)
      for (int c = r.col1; c <= r.col2; ++c) set(m.cells[{c, key}].style, stamp);
  }
  return true;
}

// The latest setting that covers the cell. The row layer covers the data columns of a row,
// the column layer the data rows of a column, the grid layer the data cells (and, with
// `everywhere`, the headers too).
template <class T, class Get>
const GridStamped<T>* Resolve(const GridModel& m, int col, int key, Get get, bool everywhere) {
  // A stamp of 0 marks a value that was never set. If a row was coloured with stamp 5 and a column
  // with stamp 8, their crossing takes the column's colour. The result points into the model, so
  // get must return a reference, not a copy.
  const GridStamped<T>* best = nullptr;
  auto consider = [&](const GridStamped<T>& s) {
    if (s.stamp != 0 && (best == nullptr || s.stamp > best->stamp)) best = &s;
  };
  auto cell = m.cells.find({col, key});
  if (cell != m.cells.end()) consider(get(cell->second.style));
  if (col >= 1) {
    auto row = m.rowStyles.find(key);
    if (row != m.rowStyles.end()) consider(get(row->second));
  }
  if (key >= 1) {
    auto c = m.colStyles.find(col);
    if (c != m.colStyles.end()) consider(get(c->second));
  }
  if (everywhere || (col >= 1 && key >= 1)) consider(get(m.allStyle));
  return best;
}

bool LineVisibleCol(const GridModel& m, int col) { return !GridColHidden(m, col); }

// Next visible data column after (step > 0) or before (step < 0) `col`; 0 when none.
int NextCol(const GridModel& m, int col, int step) {
  // The search begins one step beyond col, so col itself may lie outside: 0 finds the first
  // column, maxCols + 1 the last.
  for (int c = col + step; c >= 1 && c <= m.maxCols; c += step)
    if (LineVisibleCol(m, c)) return c;
  return 0;
}

// The row counterpart of NextCol, with 0 again meaning that no visible row is left.
int NextRow(const GridModel& m, int row, int step) {
  for (int r = row + step; r >= 1 && r <= m.maxRows; r += step)
    if (!GridRowHidden(m, r)) return r;
  return 0;
}

int FirstCol(const GridModel& m) { return NextCol(m, 0, 1); }
int LastCol(const GridModel& m) { return NextCol(m, m.maxCols + 1, -1); }
int FirstRow(const GridModel& m) { return NextRow(m, 0, 1); }
int LastRow(const GridModel& m) { return NextRow(m, m.maxRows + 1, -1); }

// The cell the active cell lands on at (col, row): the anchor of its span.
GridCoord Anchor(const GridModel& m, int col, int row) {
  GridSpan s = GridSpanAt(m, col, row);
  return {s.col, s.row};
}

// Pulls positions back into range after the grid's size or frozen lines change. An empty grid
// keeps its active cell at 1, 1, which GridIsDataCell then rejects.
void ClampState(GridModel& m) {
  m.active.col = Clamp(m.active.col, 1, std::max(1, m.maxCols));
  m.active.row = Clamp(m.active.row, 1, std::max(1, m.maxRows));
  m.extent.col = Clamp(m.extent.col, 1, std::max(1, m.maxCols));
  m.extent.row = Clamp(m.extent.row, 1, std::max(1, m.maxRows));
  m.frozenCols = Clamp(m.frozenCols, 0, m.maxCols);
  m.frozenRows = Clamp(m.frozenRows, 0, m.maxRows);
  // Depends on the frozen counts, so those are clamped first. When every row is frozen, topRow
  // rests one past the last.
  m.topRow = Clamp(m.topRow, m.frozenRows + 1, std::max(m.frozenRows + 1, m.maxRows));
  m.leftCol = Clamp(m.leftCol, m.frozenCols + 1, std::max(m.frozenCols + 1, m.maxCols));
}

}  // namespace

// Drops everything the model held, then turns on redrawing and scroll bars as the only options.
void GridInit(GridModel& model) {
  model = GridModel();
  for (bool& o : model.options) o = false;
  model.options[GRID_OPT_REDRAW] = true;
  model.options[GRID_OPT_SCROLL_BARS] = true;
}

// ---- lines and keys ----

bool GridRowKey(const GridModel& m, int row, int* key) {
  // Row 0 and GRID_HEADER both name the top header row, key 0; with two header rows GRID_HEADER +
  // 1 gives key -1. On failure key is left unset.
  if (row == 0) {
    *key = 0;
    return true;
  }
  if (row >= GRID_HEADER && row < GRID_HEADER + m.headerRows) {
    *key = -(row - GRID_HEADER);
    return true;
  }
  if (row >= 1 && row <= m.maxRows) {
    *key = row;
    return true;
  }
  return false;
}

bool GridValidCol(const GridModel& m, int col) { return col >= 0 && col <= m.maxCols; }

bool GridIsDataCell(const GridModel& m, int col, int key) {
  return col >= 1 && col <= m.maxCols && key >= 1 && key <= m.maxRows;
}

// Reverses GridRowKey, but gives key 0 back as GRID_HEADER, never as row 0.
int GridRowFromKey(int key) { return key >= 1 ? key : GRID_HEADER - key; }

int GridRowLine(const GridModel& m, int key) { return key >= 1 ? m.headerRows - 1 + key : -key; }

int GridRowKeyOfLine(const GridModel& m, int line) {
  return line < m.headerRows ? -line : line - m.headerRows + 1;
}

int GridLineCount(const GridModel& m) { return m.headerRows + m.maxRows; }

// ---- size ----

void GridSetMaxCols(GridModel& m, int cols) {
  // Cells beyond the new edge are erased, so widening the grid again brings back empty ones.
  // Column widths, styles and hidden flags are kept.
  m.maxCols = Clamp(cols, 0, GRID_MAX_LINES);
  for (auto it = m.cells.begin(); it != m.cells.end();)
    it = it->first.first > m.maxCols ? m.cells.erase(it) : std::next(it);
  m.spans.erase(std::remove_if(m.spans.begin(), m.spans.end(),
                               [&](const GridSpan& s) { return s.col > m.maxCols; }),
                m.spans.end());
  // Spans that cross the new edge are shortened: with 5 columns, a span of 3 starting at column 4
  // keeps 2.
  for (GridSpan& s : m.spans) s.colCount = std::min(s.colCount, m.maxCols - s.col + 1);
  ClampState(m);
}

void GridSetMaxRows(GridModel& m, int rows) {
  m.maxRows = Clamp(rows, 0, GRID_MAX_LINES);
  // Header keys are 0 or less, so header cells survive any row count.
  for (auto it = m.cells.begin(); it != m.cells.end();)
    it = it->first.second > m.maxRows ? m.cells.erase(it) : std::next(it);
  m.spans.erase(std::remove_if(m.spans.begin(), m.spans.end(),
                               [&](const GridSpan& s) { return s.row > m.maxRows; }),
                m.spans.end());
  // Header spans are measured in header rows, so the number of data rows does not limit them.
  for (GridSpan& s : m.spans)
    if (s.row >= 1) s.rowCount = std::min(s.rowCount, m.maxRows - s.row + 1);
  ClampState(m);
}

bool GridSetHeaderRows(GridModel& m, int rows) {
  // One header row is the minimum, so key 0 is valid in every grid.
  if (rows < 1 || rows > GRID_MAX_HEADER_ROWS) return false;
  m.headerRows = rows;
  // With rows at 2 the keys 0 and -1 stay, and everything from -2 down goes.
  for (auto it = m.cells.begin(); it != m.cells.end();)
    it = it->first.second <= -rows ? m.cells.erase(it) : std::next(it);
  m.spans.erase(std::remove_if(m.spans.begin(), m.spans.end(),
                               [&](const GridSpan& s) { return s.row <= -rows; }),
                m.spans.end());
  // rows + s.row is the number of header rows from the span's start to the last: with 3 rows, a
  // span at key -1 can cover 2.
  for (GridSpan& s : m.spans)
    if (s.row <= 0) s.rowCount = std::min(s.rowCount, rows + s.row);
  return true;
}

// Requests that are too large or negative are clamped. ClampState also moves the scroll position
// past the newly frozen lines.
void GridSetFreeze(GridModel& m, int cols, int rows) {
  m.frozenCols = cols;
  m.frozenRows = rows;
  ClampState(m);
}

// ---- data ----

GridCellData* GridCellFor(GridModel& m, int col, int row) {
  // Takes a caller's row number and creates an empty entry when there is none, so even looking
  // adds to the map. Use GridFindCell to look without creating.
  int key = 0;
  if (!GridValidCol(m, col) || !GridRowKey(m, row, &key)) return nullptr;
  return &m.cells[{col, key}];
}

// Takes a row key, not a caller's row number, and returns null when the cell has no entry.
const GridCellData* GridFindCell(const GridModel& m, int col, int key) {
  auto it = m.cells.find({col, key});
  return it == m.cells.end() ? nullptr : &it->second;
}

bool GridSetText(GridModel& m, int col, int row, const char* text) {
  GridCellData* cell = GridCellFor(m, col, row);
  if (cell == nullptr) return false;
  cell->text = CutText(text, GRID_MAX_TEXT);
  // Keeps a list cell in step with its text: the first item equal to the whole text becomes the
  // selection, or -1 when none is.
  cell->selection = -1;
  for (std::size_t i = 0; i < cell->items.size(); ++i)
    if (cell->items[i] == cell->text) {
      cell->selection = static_cast<int>(i);
      break;
    }
  return true;
}

const std::string* GridGetText(const GridModel& m, int col, int key) {
  // Null means outside the grid; a valid cell without an entry gives an empty string. With two
  // header rows the lowest valid key is -1.
  if (!GridValidCol(m, col) || key > m.maxRows || key <= -m.headerRows) return nullptr;
  const GridCellData* cell = GridFindCell(m, col, key);
  return cell == nullptr ? &kEmpty : &cell->text;
}

int GridCopyText(const GridModel& m, int col, int row, char* buffer, std::size_t size) {
  int key = 0;
  // Done before the checks, so a caller that ignores the -1 still holds a terminated string.
  if (buffer != nullptr && size > 0) buffer[0] = '\0';
  if (!GridValidCol(m, col) || !GridRowKey(m, row, &key)) return -1;
  // Cannot be null here, as the column and key have just been checked.
  const std::string* text = GridGetText(m, col, key);
  if (buffer == nullptr || size == 0) return 0;
  // Leaves room for the terminator: a buffer of 4 receives "abc" from "abcdef", and the result is
  // 3.
  std::size_t n = std::min(text->size(), size - 1);
  std::memcpy(buffer, text->data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

// Returns how many cells had text or a selection to lose, not how many the range covers. A bad
// range clears nothing and returns 0.
int GridClearRange(GridModel& m, int col1, int row1, int col2, int row2) {
  Range r;
  if (!MakeRange(m, col1, row1, col2, row2, &r)) return 0;
  int cleared = 0;
  for (auto& [key, cell] : m.cells) {
    int c = key.first, k = key.second;
    // "All" covers data columns and rows only, so header texts survive unless the range names
    // them.
    bool in_cols = r.all_cols ? c >= 1 : (c >= r.col1 && c <= r.col2);
    bool in_rows = r.all_rows ? k >= 1
                              : std::find(r.row_keys.begin(), r.row_keys.end(), k) != r.row_keys.end();
    if (!in_cols || !in_rows) continue;
    if (!cell.text.empty() || cell.selection >= 0) ++cleared;
    // Items, style and tip stay, so a cleared list cell can still be opened.
    cell.text.clear();
    cell.selection = -1;
  }
  return cleared;
}

// ---- styles ----

bool GridSetTypeRange(GridModel& m, int c1, int r1, int c2, int r2, const GridCellType& type) {
  GridCellType t = type;
  // Clamped once here, so a length read back from a set type is never negative or above
  // GRID_MAX_TEXT.
  t.maxLength = Clamp(t.maxLength, 0, static_cast<int>(GRID_MAX_TEXT));
  return ApplyStyle(m, c1, r1, c2, r2, [&](GridStyle& s, unsigned long stamp) {
    s.type = {stamp, t};
  });
}

bool GridSetLockRange(GridModel& m, int c1, int r1, int c2, int r2, bool locked) {
  return ApplyStyle(m, c1, r1, c2, r2, [&](GridStyle& s, unsigned long stamp) {
    s.locked = {stamp, locked};
  });
}

// GRID_COLOR_NONE leaves that colour as it was, so back and fore can be set separately, each with
// its own history of stamps.
bool GridSetColorRange(GridModel& m, int c1, int r1, int c2, int r2, std::uint32_t back,
                       std::uint32_t fore) {
  return ApplyStyle(m, c1, r1, c2, r2, [&](GridStyle& s, unsigned long stamp) {
    if (back != GRID_COLOR_NONE) s.back = {stamp, back};
    if (fore != GRID_COLOR_NONE) s.fore = {stamp, fore};
  });
}

// The handle is stored as a plain number, and nothing here frees the font. A later call with 0
// wins over an earlier font and makes GridFontOf return 0.
bool GridSetFontRange(GridModel& m, int c1, int r1, int c2, int r2, std::uintptr_t font) {
  return ApplyStyle(m, c1, r1, c2, r2, [&](GridStyle& s, unsigned long stamp) {
    s.font = {stamp, font};
  });
}

bool GridSetTipRange(GridModel& m, int c1, int r1, int c2, int r2, const char* tip) {
  Range r;
  if (!MakeRange(m, c1, r1, c2, r2, &r)) return false;
  // Tips have no layers: the text is copied into every cell of the range, creating entries as
  // needed. A tip for the whole grid thus takes an entry per data cell, and rows added later have
  // none.
  int cfirst = r.all_cols ? 1 : r.col1, clast = r.all_cols ? m.maxCols : r.col2;
  std::vector<int> keys = r.row_keys;
  if (r.all_rows)
    for (int k = 1; k <= m.maxRows; ++k) keys.push_back(k);
  std::string text = CutText(tip, GRID_MAX_TEXT);
  for (int k : keys)
    for (int c = cfirst; c <= clast; ++c) m.cells[{c, k}].tip = text;
  return true;
}

GridCellType GridTypeOf(const GridModel& m, int col, int key) {
  GridCellType header;
  header.kind = GRID_CELL_STATIC;
  header.style = GRID_TEXT_CENTER | GRID_TEXT_WORDWRAP;
  // Whatever type is set for a header, its kind stays static, so GridCanEdit can never accept one.
  if (col < 1 || key < 1) {
    // Headers show text only; a style set for a header cell keeps its alignment.
    auto s = Resolve<GridCellType>(m, col, key, [](const GridStyle& g) -> const auto& { return g.type; }, false);
    if (s != nullptr) header.style = s->value.style;
    return header;
  }
  auto s = Resolve<GridCellType>(m, col, key, [](const GridStyle& g) -> const auto& { return g.type; }, false);
  // With nothing set in any layer the cell gets the default GridCellType.
  return s == nullptr ? GridCellType() : s->value;
}

// Cells are unlocked until some layer locks them, and a later setting of false unlocks them again.
bool GridLockedOf(const GridModel& m, int col, int key) {
  auto s = Resolve<bool>(m, col, key, [](const GridStyle& g) -> const auto& { return g.locked; }, false);
  return s != nullptr && s->value;
}

// GRID_COLOR_NONE tells the caller that no layer sets a background. The grid layer does not reach
// the headers.
std::uint32_t GridBackOf(const GridModel& m, int col, int key) {
  auto s = Resolve<std::uint32_t>(m, col, key, [](const GridStyle& g) -> const auto& { return g.back; }, false);
  return s == nullptr ? GRID_COLOR_NONE : s->value;
}

std::uint32_t GridForeOf(const GridModel& m, int col, int key) {
  auto s = Resolve<std::uint32_t>(m, col, key, [](const GridStyle& g) -> const auto& { return g.fore; }, false);
  return s == nullptr ? GRID_COLOR_NONE : s->value;
}

// Passes true for everywhere, so a font set for the whole grid reaches the headers too, unlike
// types, locks and colours.
std::uintptr_t GridFontOf(const GridModel& m, int col, int key) {
  auto s = Resolve<std::uintptr_t>(m, col, key, [](const GridStyle& g) -> const auto& { return g.font; }, true);
  return s == nullptr ? 0 : s->value;
}

// Never null. The pointer leads into the cell and holds until its tip changes or the cell is
// erased.
const char* GridTipOf(const GridModel& m, int col, int key) {
  const GridCellData* cell = GridFindCell(m, col, key);
  return cell == nullptr ? "" : cell->tip.c_str();
}

// ---- list cells ----

int GridComboAdd(GridCellData& cell, const char* text, int index) {
  std::string item = CutText(text, GRID_MAX_ITEM);
  int count = static_cast<int>(cell.items.size());
  // A negative or too large index appends. The result is the position really used.
  if (index < 0 || index > count) index = count;
  cell.items.insert(cell.items.begin() + index, item);
  // Keeps the selection on the same item: with item 2 selected, inserting at 1 makes it 3. No
  // selection, -1, is never moved.
  if (cell.selection >= index) ++cell.selection;
  return index;
}

// Sets selection and text together so that they agree. A negative index clears both, while one
// past the end fails and changes nothing.
bool GridComboSelect(GridCellData& cell, int index) {
  if (index < 0) {
    cell.selection = -1;
    cell.text.clear();
    return true;
  }
  if (index >= static_cast<int>(cell.items.size())) return false;
  cell.selection = index;
  cell.text = cell.items[index];
  return true;
}

// Clears the text and selection with the items, since both would refer to an item that is gone.
void GridComboReset(GridCellData& cell) {
  cell.items.clear();
  cell.selection = -1;
  cell.text.clear();
}

int GridComboFind(const GridCellData& cell, const char* text, int after) {
  if (text == nullptr || cell.items.empty()) return -1;
  int count = static_cast<int>(cell.items.size());
  // The search goes round and tries the starting item last: with 4 items and after 2, the order is
  // 3, 0, 1, 2. Any after outside the list starts at the first item. The match is on the whole
  // text and case matters.
  int start = after < 0 || after >= count ? 0 : after + 1;
  for (int n = 0; n < count; ++n) {
    int i = (start + n) % count;
    if (cell.items[i] == text) return i;
  }
  return -1;
}

int GridComboTypeAhead(GridTypeAhead& ahead, const GridCellData& cell, char typed,
                       unsigned long time, unsigned long window) {
  // The unsigned difference stays right when a 32-bit message time wraps: from 0xFFFFFFF0 to 0x10
  // is 32 milliseconds. A pause longer than window starts a new prefix.
  if (ahead.prefix.empty() || time - ahead.at > window) ahead.prefix.clear();
  // The character joins the prefix even if nothing matches, so further typing finds nothing either
  // until a pause clears it.
  ahead.prefix += typed;
  ahead.at = time;
  // Folds A to Z only; other characters must match exactly.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  for (std::size_t i = 0; i < cell.items.size(); ++i) {
    const std::string& item = cell.items[i];
    if (item.size() < ahead.prefix.size()) continue;
    bool starts = true;
    for (std::size_t k = 0; k < ahead.prefix.size() && starts; ++k)
      starts = lower(item[k]) == lower(ahead.prefix[k]);
    if (starts) return static_cast<int>(i);
  }
  return -1;
}

// ---- hidden lines, sizes ----

bool GridShowRow(GridModel& m, int row, bool show) {
  int key = 0;
  if (!GridRowKey(m, row, &key)) return false;
  m.hiddenRows[key] = !show;
  // The active cell may not stay on a hidden row: it moves to the next visible row below, or else
  // above. If none is left, or GridSetActive refuses, it stays. Header keys never equal the active
  // row.
  if (!show && GridIsDataCell(m, m.active.col, m.active.row) && m.active.row == key) {
    int r = NextRow(m, key, 1);
    if (r == 0) r = NextRow(m, key, -1);
    if (r != 0) GridSetActive(m, m.active.col, r);
  }
  return true;
}

bool GridShowCol(GridModel& m, int col, bool show) {
  if (!GridValidCol(m, col)) return false;
  m.hiddenCols[col] = !show;
  // As for rows: first the next visible column to the right, then to the left. GridSetActive also
  // shrinks the block to that one cell.
  if (!show && m.active.col == col) {
    int c = NextCol(m, col, 1);
    if (c == 0) c = NextCol(m, col, -1);
    if (c != 0) GridSetActive(m, c, m.active.row);
  }
  return true;
}

bool GridRowHidden(const GridModel& m, int key) {
  auto it = m.hiddenRows.find(key);
  return it != m.hiddenRows.end() && it->second;
}

bool GridColHidden(const GridModel& m, int col) {
  auto it = m.hiddenCols.find(col);
  return it != m.hiddenCols.end() && it->second;
}

int GridRowHeight(const GridModel& m, int key) {
  // Hidden rows count as 0 high, so sums over rows need no test of their own. The set height is
  // kept for when the row is shown again.
  if (GridRowHidden(m, key)) return 0;
  auto it = m.rowHeights.find(key);
  return it == m.rowHeights.end() ? m.defaultRowHeight : it->second;
}

int GridColWidth(const GridModel& m, int col) {
  if (GridColHidden(m, col)) return 0;
  auto it = m.colWidths.find(col);
  if (it != m.colWidths.end()) return it->second;
  // The row header column has its own default, which setting all columns does not touch.
  return col == 0 ? m.defaultHeaderColWidth : m.defaultColWidth;
}

bool GridSetRowHeight(GridModel& m, int row, int pixels) {
  if (row == GRID_ALL) {
    m.defaultRowHeight = Clamp(pixels, 1, 2000);
    // Heights set for single data rows are dropped so that the new default applies to them. Header
    // rows keep their own heights, but those without one follow the default as well.
    for (auto it = m.rowHeights.begin(); it != m.rowHeights.end();)
      it = it->first >= 1 ? m.rowHeights.erase(it) : std::next(it);
    return true;
  }
  int key = 0;
  if (!GridRowKey(m, row, &key)) return false;
  m.rowHeights[key] = Clamp(pixels, 1, 2000);
  return true;
}

bool GridSetColWidth(GridModel& m, int col, int pixels) {
  // Columns may be 0 wide, where rows need at least 1 pixel. A column of width 0 is not hidden, so
  // navigation still stops on it.
  int w = Clamp(pixels, 0, 4000);
  if (col == GRID_ALL) {
    m.defaultColWidth = w;
    for (auto it = m.colWidths.begin(); it != m.colWidths.end();)
      it = it->first >= 1 ? m.colWidths.erase(it) : std::next(it);
    return true;
  }
  if (!GridValidCol(m, col)) return false;
  m.colWidths[col] = w;
  return true;
}

bool GridCanResizeCol(const GridModel& m, int col) {
  auto it = m.colResize.find(col);
  // A mode set for the column decides; the default mode leaves it to the grid's userResize flag.
  int mode = it == m.colResize.end() ? GRID_COLRESIZE_DEFAULT : it->second;
  if (mode == GRID_COLRESIZE_ON) return true;
  if (mode == GRID_COLRESIZE_OFF) return false;
  return (m.userResize & GRID_RESIZE_COLUMNS) != 0;
}

// ---- spans ----

bool GridAddSpan(GridModel& m, int col, int row, int col_count, int row_count) {
  // Joins cells from (col, row) to the right and down. Counts that run past the edge are cut, not
  // refused; counts below 1 are refused.
  int key = 0;
  if (!GridValidCol(m, col) || !GridRowKey(m, row, &key) || col_count < 1 || row_count < 1)
    return false;
  // A span stays within the headers or within the data, and within the grid.
  int last_col = col == 0 ? 0 : std::min(m.maxCols, col + col_count - 1);
  int line = GridRowLine(m, key);
  int last_line = key <= 0 ? std::min(m.headerRows - 1, line + row_count - 1)
                           : std::min(GridLineCount(m) - 1, line + row_count - 1);
  GridSpan span{col, key, last_col - col + 1, last_line - line + 1};
  auto overlaps = [&](const GridSpan& s) {
    int sl = GridRowLine(m, s.row);
    return s.col <= last_col && col <= s.col + s.colCount - 1 && sl <= last_line &&
           line <= sl + s.rowCount - 1;
  };
  // Older spans that touch the new one go completely, so spans never overlap and GridSpanAt can
  // return the first it finds. A 1 by 1 request therefore serves to remove a span.
  m.spans.erase(std::remove_if(m.spans.begin(), m.spans.end(), overlaps), m.spans.end());
  if (span.colCount > 1 || span.rowCount > 1) m.spans.push_back(span);
  return true;
}

// A cell outside all spans comes back as a span of one cell, so callers need no separate case.
GridSpan GridSpanAt(const GridModel& m, int col, int key) {
  int line = GridRowLine(m, key);
  for (const GridSpan& s : m.spans) {
    int sl = GridRowLine(m, s.row);
    if (col >= s.col && col < s.col + s.colCount && line >= sl && line < sl + s.rowCount) return s;
  }
  return GridSpan{col, key, 1, 1};
}

// True for every cell of a span but its anchor, the top left one that stands for the whole.
bool GridCoveredCell(const GridModel& m, int col, int key) {
  GridSpan s = GridSpanAt(m, col, key);
  return s.col != col || s.row != key;
}

// ---- editing ----

bool GridCanEdit(const GridModel& m, int col, int row) {
  // Takes a data row, where number and key are the same. Headers, hidden lines and covered cells
  // fail here, before the type and lock are looked at.
  if (!GridCanBeActive(m, col, row) || m.operationMode == GRID_MODE_READ_ONLY) return false;
  GridCellType t = GridTypeOf(m, col, row);
  if (t.kind != GRID_CELL_EDIT && t.kind != GRID_CELL_COMBO) return false;
  return !GridLockedOf(m, col, row);
}

// ---- active cell, block, navigation ----

bool GridCanBeActive(const GridModel& m, int col, int row) {
  // A covered cell cannot be active; GridSetActive goes to the anchor of its span instead.
  return GridIsDataCell(m, col, row) && !GridColHidden(m, col) && !GridRowHidden(m, row) &&
         !GridCoveredCell(m, col, row);
}

// Both active and extent move to the anchor, which ends any block. When it returns false the model
// is unchanged.
bool GridSetActive(GridModel& m, int col, int row) {
  if (!GridIsDataCell(m, col, row)) return false;
  GridCoord a = Anchor(m, col, row);
  if (!GridCanBeActive(m, a.col, a.row)) return false;
  m.active = a;
  m.extent = a;
  return true;
}

namespace {

// One step from cell `from` (an anchor) in a direction; false at the edge.
bool Step(const GridModel& m, GridCoord from, int dcol, int drow, GridCoord* to) {
  // Moves start from the far side of the span: from an anchor at column 2 that is 3 wide, a step
  // right looks from column 4 and finds 5. On false, to is not written.
  GridSpan s = GridSpanAt(m, from.col, from.row);
  int col = from.col, row = from.row;
  if (dcol > 0) col = NextCol(m, s.col + s.colCount - 1, 1);
  if (dcol < 0) col = NextCol(m, s.col, -1);
  if (drow > 0) row = NextRow(m, s.row + s.rowCount - 1, 1);
  if (drow < 0) row = NextRow(m, s.row, -1);
  if (col == 0 || row == 0) return false;
  *to = Anchor(m, col, row);
  return true;
}

}  // namespace

bool GridMove(GridModel& m, int dcol, int drow, bool extend) {
  // Without block selection a move that asks to extend becomes a plain move of the active cell.
  if (extend && (m.selOptions & GRID_SEL_BLOCKS) == 0) extend = false;
  GridCoord at = extend ? m.extent : m.active;
  bool moved = false;
  // The larger distance gives the number of steps, and each step uses only the signs: a drow of 5
  // is five steps down. Steps made before the edge count, so true can mean a shorter move.
  int steps = std::max(std::abs(dcol), std::abs(drow));
  for (int i = 0; i < steps; ++i) {
    GridCoord next;
    if (!Step(m, at, dcol > 0 ? 1 : (dcol < 0 ? -1 : 0), drow > 0 ? 1 : (drow < 0 ? -1 : 0), &next)) {
      // A row is added only for a plain move straight down from the last row, in normal mode with
      // auto-grow on and below the size limit. If the last row is hidden, LastRow differs from
      // maxRows and the grid does not grow.
      bool grow = !extend && drow > 0 && dcol == 0 && m.options[GRID_OPT_AUTO_GROW] &&
                  m.operationMode == GRID_MODE_NORMAL && m.maxRows < GRID_MAX_LINES &&
                  at.row == LastRow(m) && LastRow(m) == m.maxRows;
      if (!grow) break;
      GridSetMaxRows(m, m.maxRows + 1);
      next = Anchor(m, at.col, m.maxRows);
    }
    at = next;
    moved = true;
  }
  if (!moved) return false;
  if (extend) {
    m.extent = at;
  } else {
    m.active = at;
    m.extent = at;
  }
  return true;
}

namespace {
// Home and End: the first or last column of the active row (of the extended row while a block
// grows), or of the whole grid.
bool MoveToEdge(GridModel& m, bool last, bool whole_grid, bool extend) {
  // Hidden lines are passed over, and 0 means none is visible, in which case nothing moves. The
  // target is the anchor when the edge cell lies in a span.
  int col = last ? LastCol(m) : FirstCol(m);
  int edge_row = last ? LastRow(m) : FirstRow(m);
  int row = whole_grid ? edge_row : (extend ? m.extent.row : m.active.row);
  if (col == 0 || row == 0) return false;
  GridCoord a = Anchor(m, col, row);
  if (extend && (m.selOptions & GRID_SEL_BLOCKS) != 0) {
    m.extent = a;
    return true;
  }
  m.active = a;
  m.extent = a;
  return true;
}
}  // namespace

bool GridMoveHome(GridModel& m, bool whole_grid, bool extend) {
  return MoveToEdge(m, false, whole_grid, extend);
}

bool GridMoveEnd(GridModel& m, bool whole_grid, bool extend) {
  return MoveToEdge(m, true, whole_grid, extend);
}

bool GridTab(GridModel& m, bool backwards) {
  GridCoord next;
  // Tries the same row first; only at its end does the code below wrap to the next row.
  if (Step(m, m.active, backwards ? -1 : 1, 0, &next)) {
    m.active = next;
    m.extent = next;
    return true;
  }
  GridSpan s = GridSpanAt(m, m.active.col, m.active.row);
  // Starts from the far side of the active span, so Tab does not land in a row the span still
  // covers. At the last or first cell the result is false and the active cell stays.
  int row = backwards ? NextRow(m, s.row, -1) : NextRow(m, s.row + s.rowCount - 1, 1);
  int col = backwards ? LastCol(m) : FirstCol(m);
  if (row == 0 || col == 0) return false;
  m.active = Anchor(m, col, row);
  m.extent = m.active;
  return true;
}

void GridExtendBlock(GridModel& m, int col, int row) {
  if ((m.selOptions & GRID_SEL_BLOCKS) == 0 || !GridIsDataCell(m, col, row)) return;
  // Only the far corner moves. It is not taken to a span's anchor and may lie on a hidden line.
  m.extent = {col, row};
}

bool GridSelectColumn(GridModel& m, int col) {
  if ((m.selOptions & GRID_SEL_COLUMNS) == 0 || col < 1 || col > m.maxCols) return false;
  int row = FirstRow(m);
  // GridSetActive resets extent, so the far corner is set after it. The active cell goes to the
  // first visible row, while the block runs to maxRows, hidden rows included.
  if (row == 0 || !GridSetActive(m, col, row)) return false;
  m.extent = {col, m.maxRows};
  return true;
}

bool GridSelectRow(GridModel& m, int row) {
  if ((m.selOptions & GRID_SEL_ROWS) == 0 || row < 1 || row > m.maxRows) return false;
  int col = FirstCol(m);
  // The same order as for a column: the active cell first, then the far corner at the last column.
  if (col == 0 || !GridSetActive(m, col, row)) return false;
  m.extent = {m.maxCols, row};
  return true;
}

bool GridSelectAll(GridModel& m) {
  if ((m.selOptions & GRID_SEL_ALL) == 0) return false;
  int col = FirstCol(m), row = FirstRow(m);
  // Needs at least one visible column and row to hold the active cell.
  if (col == 0 || row == 0 || !GridSetActive(m, col, row)) return false;
  m.extent = {m.maxCols, m.maxRows};
  return true;
}

GridBlock GridSelectedBlock(const GridModel& m) {
  GridBlock b;
  // extent may lie on any side of the active cell, so the corners are sorted.
  b.col1 = std::min(m.active.col, m.extent.col);
  b.col2 = std::max(m.active.col, m.extent.col);
  b.row1 = std::min(m.active.row, m.extent.row);
  b.row2 = std::max(m.active.row, m.extent.row);
  // The block takes in the whole of every span it touches.
  GridSpan s = GridSpanAt(m, m.active.col, m.active.row);
  // An active cell at column 2 with a span 2 wide makes col2 at least 3, even when extent is the
  // same cell.
  b.col2 = std::max(b.col2, s.col + s.colCount - 1);
  b.row2 = std::max(b.row2, s.row + s.rowCount - 1);
  return b;
}

bool GridBlockContains(const GridModel& m, int col, int row) {
  GridBlock b = GridSelectedBlock(m);
  return col >= b.col1 && col <= b.col2 && row >= b.row1 && row <= b.row2;
}

// ---- layout ----

namespace {

// Adds up the keys 0, -1 and so on, down to the last header row.
int HeaderHeight(const GridModel& m) {
  int h = 0;
  for (int k = 0; k < m.headerRows; ++k) h += GridRowHeight(m, -k);
  return h;
}

// The width that does not scroll: the row header column and the frozen columns. Scrolling columns
// start at this x.
int FixedWidth(const GridModel& m) {
  int w = GridColWidth(m, 0);
  for (int c = 1; c <= m.frozenCols; ++c) w += GridColWidth(m, c);
  return w;
}

int FixedHeight(const GridModel& m) {
  int h = HeaderHeight(m);
  for (int r = 1; r <= m.frozenRows; ++r) h += GridRowHeight(m, r);
  return h;
}

}  // namespace

GridLayout GridMakeLayout(const GridModel& m, int client_width, int client_height) {
  GridLayout l;
  // A layout is a snapshot of the client size and fixed area; negative sizes count as 0. It does
  // not follow later changes to the model.
  l.clientWidth = std::max(0, client_width);
  l.clientHeight = std::max(0, client_height);
  l.fixedWidth = FixedWidth(m);
  l.fixedHeight = FixedHeight(m);
  return l;
}

int GridColX(const GridModel& m, int col) {
  if (col <= 0) return 0;
  int x = GridColWidth(m, 0);
  if (col <= m.frozenCols) {
    for (int c = 1; c < col; ++c) x += GridColWidth(m, c);
    return x;
  }
  x = FixedWidth(m);
  if (col >= m.leftCol) {
    for (int c = m.leftCol; c < col; ++c) x += GridColWidth(m, c);
  } else {
    // Columns scrolled off get positions left of the fixed area's edge. With a header 40 wide, no
    // frozen columns, widths of 60 and leftCol 3, column 4 is at 100 and column 1 at -80.
    for (int c = col; c < m.leftCol; ++c) x -= GridColWidth(m, c);
  }
  return x;
}

int GridRowY(const GridModel& m, int key) {
  if (key <= 0) {
    int y = 0;
    // Header rows stack from the top, so key -1 starts where key 0 ends.
    for (int k = 0; k < -key; ++k) y += GridRowHeight(m, -k);
    return y;
  }
  int y = HeaderHeight(m);
  if (key <= m.frozenRows) {
    for (int r = 1; r < key; ++r) y += GridRowHeight(m, r);
    return y;
  }
  // Rows below the frozen ones count from topRow at the fixed edge; rows scrolled off get
  // positions above that edge.
  y = FixedHeight(m);
  if (key >= m.topRow) {
    for (int r = m.topRow; r < key; ++r) y += GridRowHeight(m, r);
  } else {
    for (int r = key; r < m.topRow; ++r) y -= GridRowHeight(m, r);
  }
  return y;
}

GridRect GridCellRect(const GridModel& m, int col, int key) {
  // Any cell of a span gives the rectangle of the whole span. right and bottom lie just past the
  // last pixel, and the rectangle may reach outside the client area.
  GridSpan s = GridSpanAt(m, col, key);
  GridRect r;
  r.left = GridColX(m, s.col);
  r.top = GridRowY(m, s.row);
  int w = 0, h = 0;
  for (int c = s.col; c < s.col + s.colCount; ++c) w += GridColWidth(m, c);
  int line = GridRowLine(m, s.row);
  // Goes by line because the keys of header rows fall from top to bottom.
  for (int l = line; l < line + s.rowCount; ++l) h += GridRowHeight(m, GridRowKeyOfLine(m, l));
  r.right = r.left + w;
  r.bottom = r.top + h;
  return r;
}

// Includes the row header column and ignores the scroll position; hidden columns add 0.
int GridTotalWidth(const GridModel& m) {
  int w = 0;
  for (int c = 0; c <= m.maxCols; ++c) w += GridColWidth(m, c);
  return w;
}

int GridTotalHeight(const GridModel& m) {
  int h = HeaderHeight(m);
  for (int r = 1; r <= m.maxRows; ++r) h += GridRowHeight(m, r);
  return h;
}

namespace {

// The column under x, by display order; -1 when none. `edge` tells when x lies within a
// few pixels of that column's right border.
int ColAt(const GridModel& m, const GridLayout& l, int x, bool* edge) {
  auto test = [&](int c) {
    int w = GridColWidth(m, c);
    // Columns without width, hidden ones included, cannot be hit.
    if (w == 0) return false;
    int left = GridColX(m, c);
    if (c > m.frozenCols && x < l.fixedWidth) return false;
    // The edge is the last 4 pixels: for a column at 40 that is 100 wide, x from 136 to 139.
    if (x >= left && x < left + w) {
      *edge = x >= left + w - 4;
      return true;
    }
    return false;
  };
  *edge = false;
  for (int c = 0; c <= m.maxCols; ++c)
    if (c <= m.frozenCols || c >= m.leftCol)
      if (test(c)) return c;
  return -1;
}

int RowKeyAt(const GridModel& m, const GridLayout& l, int y, bool* found) {
  *found = true;
  // Key 0 is a real header row, so a miss is reported through found rather than by the result.
  for (int k = 0; k > -m.headerRows; --k) {
    int top = GridRowY(m, k), h = GridRowHeight(m, k);
    if (h > 0 && y >= top && y < top + h) return k;
  }
  for (int r = 1; r <= m.maxRows; ++r) {
    if (r > m.frozenRows && r < m.topRow) continue;
    int top = GridRowY(m, r), h = GridRowHeight(m, r);
    if (r > m.frozenRows && y < l.fixedHeight) continue;
    // Rows further on lie lower still, so the search can stop at the bottom of the client area.
    if (top >= l.clientHeight) break;
    if (h > 0 && y >= top && y < top + h) return r;
  }
  *found = false;
  return 0;
}

}  // namespace

GridHit GridHitTest(const GridModel& m, const GridLayout& l, int x, int y) {
  GridHit hit;
  // Points outside the client area, like those past the last row or column, return the hit as it
  // was created.
  if (x < 0 || y < 0 || x >= l.clientWidth || y >= l.clientHeight) return hit;
  bool edge = false, row_found = false;
  int col = ColAt(m, l, x, &edge);
  int key = RowKeyAt(m, l, y, &row_found);
  if (col < 0 || !row_found) return hit;
  // Edges count only in header rows and not for the row header column. The hit names the column
  // under the pointer, not the span's anchor, so the border of a column inside a span can be used.
  if (key <= 0 && edge && col >= 1) {
    hit.kind = GRID_HIT_COL_EDGE;
    hit.col = col;
    hit.row = GridRowFromKey(key);
    return hit;
  }
  GridSpan s = GridSpanAt(m, col, key);
  // All other hits name the anchor of the span, so a click on any part of it means the same cell.
  hit.col = s.col;
  hit.row = GridRowFromKey(s.row);
  if (col == 0 && key <= 0) hit.kind = GRID_HIT_CORNER;
  else if (key <= 0) hit.kind = GRID_HIT_COL_HEADER;
  else if (col == 0) hit.kind = GRID_HIT_ROW_HEADER;
  else hit.kind = GRID_HIT_CELL;
  return hit;
}

int GridLastTopRow(const GridModel& m, const GridLayout& l) {
  int room = l.clientHeight - l.fixedHeight;
  int top = m.maxRows;
  int used = 0;
  for (int r = m.maxRows; r > m.frozenRows; --r) {
    int h = GridRowHeight(m, r);
    // Adds rows from the bottom while they fit: with room for 100 and ten rows of 30, rows 10, 9
    // and 8 fit and 8 is the result. The used > 0 test lets a row taller than the room still be
    // the top row.
    if (used + h > room && used > 0) break;
    used += h;
    top = r;
  }
  return std::max(top, m.frozenRows + 1);
}

// The column counterpart of GridLastTopRow, with the same rule for a column wider than the room.
int GridLastLeftCol(const GridModel& m, const GridLayout& l) {
  int room = l.clientWidth - l.fixedWidth;
  int left = m.maxCols;
  int used = 0;
  for (int c = m.maxCols; c > m.frozenCols; --c) {
    int w = GridColWidth(m, c);
    if (used + w > room && used > 0) break;
    used += w;
    left = c;
  }
  return std::max(left, m.frozenCols + 1);
}

int GridPageRows(const GridModel& m, const GridLayout& l) {
  int room = l.clientHeight - l.fixedHeight;
  int rows = 0, used = 0;
  for (int r = m.topRow; r <= m.maxRows; ++r) {
    int h = GridRowHeight(m, r);
    if (h == 0) continue;
    if (used + h > room) break;
    used += h;
    ++rows;
  }
  // Counts the whole rows that fit from topRow on, leaving out hidden ones. At least 1 is
  // returned, so paging still moves when the first row is too tall.
  return std::max(rows, 1);
}

bool GridScrollTo(GridModel& m, const GridLayout& l, int top_row, int left_col) {
  int old_top = m.topRow, old_left = m.leftCol;
  // The upper limit stops scrolling where the last row comes into view. The result tells whether
  // either position changed.
  m.topRow = Clamp(top_row, m.frozenRows + 1, GridLastTopRow(m, l));
  m.leftCol = Clamp(left_col, m.frozenCols + 1, GridLastLeftCol(m, l));
  return m.topRow != old_top || m.leftCol != old_left;
}

bool GridScrollToActive(GridModel& m, const GridLayout& l) {
  int top = m.topRow, left = m.leftCol;
  int row = m.active.row, col = m.active.col;
  // Frozen rows do not scroll, so an active cell among them needs no change of topRow.
  if (row > m.frozenRows) {
    if (row < top) {
      top = row;
    } else {
      int room = l.clientHeight - l.fixedHeight;
      GridSpan s = GridSpanAt(m, col, row);
      int last = s.row + s.rowCount - 1;
      // Height from a candidate top row to the last row of the active span. With room for 100 and
      // rows of 30, active row 5 gives 150, 120 and 90 for tops 1, 2 and 3, so 3 is chosen. A span
      // taller than the room stops the loop with its first row on top.
      auto height = [&](int from) {
        int h = 0;
        for (int r = from; r <= last; ++r) h += GridRowHeight(m, r);
        return h;
      };
      while (top < row && height(top) > room) ++top;
    }
  }
  // Columns follow the same rule: as little scrolling as brings the whole span into view.
  if (col > m.frozenCols) {
    if (col < left) {
      left = col;
    } else {
      int room = l.clientWidth - l.fixedWidth;
      GridSpan s = GridSpanAt(m, col, row);
      int last = s.col + s.colCount - 1;
      auto width = [&](int from) {
        int w = 0;
        for (int c = from; c <= last; ++c) w += GridColWidth(m, c);
        return w;
      };
      while (left < col && width(left) > room) ++left;
    }
  }
  // GridScrollTo applies the scroll limits to the result and reports whether anything moved.
  return GridScrollTo(m, l, top, left);
}

std::string GridHeaderLabel(const GridModel& m, int col, int key) {
  if (col == 0 && key >= 1 && m.rowHeaderDisplay == GRID_HEADERS_NUMBERS) return std::to_string(key);
  if (col == 0 && key >= 1 && m.rowHeaderDisplay == GRID_HEADERS_LETTERS) {
    std::string s;
    // There is no letter for zero, hence the n - 1: 26 is Z, 27 is AA, and 28 gives B first and
    // then A in front of it, AB.
    for (int n = key; n > 0; n = (n - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (n - 1) % 26));
    return s;
  }
  // Only key 0, the top header row, gets column labels; further header rows and the corner give an
  // empty string.
  if (key == 0 && col >= 1 && m.colHeaderDisplay == GRID_HEADERS_NUMBERS) return std::to_string(col);
  if (key == 0 && col >= 1 && m.colHeaderDisplay == GRID_HEADERS_LETTERS) {
    std::string s;
    for (int n = col; n > 0; n = (n - 1) / 26) s.insert(s.begin(), static_cast<char>('A' + (n - 1) % 26));
    return s;
  }
  return std::string();
}
