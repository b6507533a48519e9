// Printing of the drawing sheet (see sheet_print.h).
#include "detailing/sheet_print.h"

#include <commdlg.h>

#include "detailing/constr_window_win32.h"
#include "detailing/sheet_render.h"
#include "detailing/shtamp_texts.h"
#include "frame/messages.h"
#include "output/gdi_canvas.h"
#include "output/rtf_message_box.h"

// Prints in two calls: the first shows the dialog and leaves the device-mode block in ConstrState,
// the second takes the returned device context, applies the orientation, reads the page, prepares
// a SheetPass and renders it as one page. PrintSheet owns both resources and ends through
// ReleasePrinter on each of its exits. The pass is a local, so messages dispatched by the abort
// procedure cannot change its measures in the middle of the job.
const char* ConstrPrintOutput = nullptr;

namespace {

void FreeDevMode() {
  if (ConstrState.printerDevMode) GlobalFree(ConstrState.printerDevMode);
  // Null marks the block as gone, so a repeated call frees nothing and SetSheetOrientation leaves
  // the context alone.
  ConstrState.printerDevMode = nullptr;
}

// The end of every print, however it ends.
void ReleasePrinter(HDC printer) {
  if (printer) DeleteDC(printer);
  FreeDevMode();
}

// The sheet's orientation into the device-mode block and the device context reset with it.
void SetSheetOrientation(HDC printer) {
  if (!ConstrState.printerDevMode) return;
  auto* mode = static_cast<DEVMODEA*>(GlobalLock(ConstrState.printerDevMode));
  if (!mode) return;
  mode->dmOrientation = ConstrState.view.paper.landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  // The driver reads only the members flagged in dmFields; without this bit the orientation would
  // be ignored.
  mode->dmFields |= DM_ORIENTATION;
  ResetDCA(printer, mode);
  GlobalUnlock(ConstrState.printerDevMode);
}

PrinterPage ReadPrinterPage(HDC printer) {
  PrinterPage page;
  page.physicalWidth = GetDeviceCaps(printer, PHYSICALWIDTH);
  page.physicalHeight = GetDeviceCaps(printer, PHYSICALHEIGHT);
  page.offsetX = GetDeviceCaps(printer, PHYSICALOFFSETX);
  page.offsetY = GetDeviceCaps(printer, PHYSICALOFFSETY);
  page.printableWidth = GetDeviceCaps(printer, HORZRES);
  page.printableHeight = GetDeviceCaps(printer, VERTRES);
  page.dpiX = GetDeviceCaps(printer, LOGPIXELSX);
  page.dpiY = GetDeviceCaps(printer, LOGPIXELSY);
  return page;
}

}  // namespace

HDC AskConstrPrinter(HWND window) {
  FreeDevMode();  // a block an earlier print left
  PRINTDLGA dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = window;
  dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION;
  BOOL chosen = PrintDlgA(&dialog);
  if (dialog.hDevNames) GlobalFree(dialog.hDevNames);
  // A confirmed dialog without a device context counts as a cancel, and whatever it did return is
  // freed here.
  if (!chosen || !dialog.hDC) {
    if (dialog.hDC) DeleteDC(dialog.hDC);
    if (dialog.hDevMode) GlobalFree(dialog.hDevMode);
    return nullptr;
  }
  // The block now belongs to ConstrState and lives until FreeDevMode.
  ConstrState.printerDevMode = dialog.hDevMode;
  return dialog.hDC;
}

void PrintSheet(HDC printer, HWND window) {
  if (SetAbortProc(printer, ConstrAbortProc) == SP_ERROR) {
    ReleasePrinter(printer);
    return;
  }
  SetSheetOrientation(printer);
  // The paper is checked before the job starts, so a refused paper leaves no empty page.
  SheetTarget target = {};
  target.kind = CanvasKind::kPrinter;
  // Read only after the orientation is set, since resetting the context can swap the page's width
  // and height.
  target.printer = ReadPrinterPage(printer);
  SheetPass pass;
  int prepared = PrepareSheetPass(ConstrState.view, target, ConstrCaptionFont(), &pass);
  if (prepared != kSheetPassReady) {
    // Positive results are message numbers, such as 11137 for an A3 sheet on A4 paper; other
    // refusals end without a box.
    if (prepared > 0) ShowRtfText(window, GetMsg(prepared), nullptr, -1);
    ReleasePrinter(printer);
    return;
  }
  DOCINFOA document = {};
  document.cbSize = sizeof document;
  document.lpszDocName = "PELMO";
  document.lpszOutput = ConstrPrintOutput;
  if (StartDocA(printer, &document) <= 0) {
    ReleasePrinter(printer);
    return;
  }
  if (StartPage(printer) <= 0) {
    EndDoc(printer);
    ReleasePrinter(printer);
    return;
  }
  {
    // The inner block destroys the canvas before the page ends and its context is deleted.
    GdiCanvas canvas(printer);
    DetailSheetContent content = ConstrSheetContent();
    RenderSheet(&canvas, pass, Shtamp3, Shtamp4, &content);
  }
  EndPage(printer);
  EndDoc(printer);
  ReleasePrinter(printer);
  UpdateConstrMenu(window);
  InvalidateRect(window, nullptr, TRUE);
}

BOOL CALLBACK ConstrAbortProc(HDC, int) {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return TRUE;
}
