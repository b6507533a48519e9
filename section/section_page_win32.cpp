/*
 * Wraps a page window and two callbacks, so that readers can query its items without handling
 * windows.
 */
#include "section/section_page.h"

#include "frame/controls.h"

namespace {

bool IsItemVisible(void* context, int item) {
  HWND control = GetDlgItem(static_cast<HWND>(context), item);
  // A hidden parent also makes its items count as hidden.
  return control != nullptr && IsWindowVisible(control);
}

bool ReadItemNumber(void* context, int item, double* value) {
  return GetItemDouble(static_cast<HWND>(context), item, value) != 0;
}

}  // namespace

SectionItemSource SectionPageItems(HWND page) { return {page, &IsItemVisible, &ReadItemNumber}; }
