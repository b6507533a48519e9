// The render driver of the drawing sheet (see sheet_render.h).
#include "detailing/sheet_render.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "detailing/cage_sheet.h"
#include "detailing/detailing_messages.h"
#include "detailing/title_block.h"
#include "frame/messages.h"
#include "output/dxf_file.h"
#include "output/plot.h"
#include "section/section_data.h"

namespace {

// The drawing file's sheet (the frame) and page, 0.1 mm.
CanvasRect FileFrame(int paper) {
  // In 0.1 mm: 20 mm for binding on the left and 5 mm on the other sides, so A4 ends at 2100 - 50
  // = 2050 and 2970 - 50 = 2920.
  return paper == kSheetPaperA4 ? CanvasRect{200, 50, 2050, 2920} : CanvasRect{200, 50, 4150, 2920};
}
CanvasRect FilePage(int paper) {
  return paper == kSheetPaperA4 ? CanvasRect{0, 0, 2100, 2970} : CanvasRect{0, 0, 4200, 2970};
}
// This equals the bottom of the frame in FileFrame, not the 2970 of the page in FilePage.
constexpr int kFilePageHeight = 2920;

void SetHeights(SheetPass* pass, int h1, int h2, int h3, int h4) {
  pass->textHeight[0] = h1;
  pass->textHeight[1] = h2;
  pass->textHeight[2] = h3;
  pass->textHeight[3] = h4;
}

// Inverted rectangles count as empty too, as when the margins are larger than a tiny window.
bool Empty(const CanvasRect& r) { return r.right <= r.left || r.bottom <= r.top; }

// Takes the heights from the pass, so it must run after they have reached their final device
// units.
void MakeFonts(SheetPass* pass, const FontSpec& captionFont) {
  pass->captionFont = captionFont;
  pass->captionFont.pitch_and_family = 49;
  pass->captionFont.char_set = 204;
  pass->captionFont.height = pass->textHeight[0];
  pass->verticalFont = pass->captionFont;
  pass->verticalFont.height = DeviceUnits(pass->captionFont.height * 0.9);
  pass->verticalFont.escapement = 900;
  pass->verticalFont.orientation = 900;
}

int PrepareFilePass(const SheetView& view, double acadHeight, SheetPass* pass) {
  pass->frame = FileFrame(view.paper.paper);
  pass->fit = 1;
  pass->printerFit = 1;
  pass->scale = 10;
  // Heights are ints of device units: a height beyond any drawing is held at its limit.
  double height = std::isfinite(acadHeight) ? std::min(acadHeight, kMaxAcadHeight) : 0;
  // A requested height of 2.5 gives 2.5 * 18 = 45, the same as the default used for zero, negative
  // or non-finite input; the fourth height is then 45 * 1.05, truncated to 47.
  int h = height > 0.001 ? DeviceUnits(height * 18) : 45;
  SetHeights(pass, h, h, h, DeviceUnits(h * 1.05));
  return kSheetPassReady;
}

int PrepareScreenPass(const SheetView& view, const ScreenSheetDevice& s, SheetPass* pass) {
  CanvasRect sheet = s.client;
  sheet.top += s.toolbarHeight;
  int zoom = view.zoom;
  // The scroll bars take room from the sheet only when zoomed.
  if (zoom > 0) {
    sheet.bottom -= s.horizontalScrollHeight;
    sheet.right -= s.verticalScrollWidth;
  }
  if (Empty(sheet) || s.screenWidth <= 0 || s.screenHeight <= 0 || s.dpiX <= 0 || s.dpiY <= 0)
    return kSheetPassEmpty;
  // Both sizes are taken before the sheet grows, so each step of zoom adds a twentieth of the
  // unzoomed size: 1000 wide at zoom 4 becomes 1200.
  int width = sheet.right - sheet.left, height = sheet.bottom - sheet.top;
  sheet.bottom += height * zoom / 20;
  sheet.right += width * zoom / 20;
  if (zoom > 0) {
    // Scroll positions become pixels so that the end of the range meets the end of the sheet: a
    // height of 920 at zoom 4 grows by 920 * 4 / 20 = 184, and the last position, 230, shifts by
    // 230 * 16 / 20 = 184.
    int up = s.verticalPosition * 4 * zoom / 20, left = s.horizontalPosition * 4 * zoom / 20;
    sheet.top -= up;
    sheet.bottom -= up;
    sheet.left -= left;
    sheet.right -= left;
  }
  bool portrait = !view.paper.landscape;
  double longSide = view.paper.paper == kSheetPaperA4 ? 297 : 420;
  double shortSide = view.paper.paper == kSheetPaperA4 ? 210 : 297;
  double paperWidth = portrait ? shortSide : longSide;
  double paperHeight = portrait ? longSide : shortSide;
  double sheetWidth = sheet.right - sheet.left, sheetHeight = sheet.bottom - sheet.top;
  // The smaller ratio wins, so text sized by it suits the tighter direction; the sheet here is
  // already zoomed, so text grows with it.
  pass->fit = std::min(sheetWidth / s.screenWidth, sheetHeight / s.screenHeight);
  if (portrait) SetHeights(pass, 35, 37, 37, 38);
  else SetHeights(pass, 20, 23, 23, 23);
  // The scale comes from the paper's shorter side: an A3 landscape sheet 700 pixels high gives 700
  // / 297 = 2.36 pixels per mm.
  pass->scale = paperWidth < paperHeight ? sheetWidth / paperWidth : sheetHeight / paperHeight;
  pass->frame = ScreenSheetFrame(sheet, pass->scale, view.paper);
  pass->printerFit = ScreenPrinterFit(s.dpiX, s.dpiY, view.paper.paper, zoom);
  return Empty(pass->frame) ? kSheetPassEmpty : kSheetPassReady;
}

int PreparePrinterPass(const SheetView& view, const PrinterPage& page, SheetPass* pass) {
  int check = CheckPrinterPaper(page, view.paper.paper);
  if (check != 0) return check;
  // The physical sizes are divisors below, so zeros must stop here; a page without a printable
  // area is answered like a wrong paper.
  if (page.physicalWidth <= 0 || page.physicalHeight <= 0 || page.printableWidth <= 0 ||
      page.printableHeight <= 0)
    return kMsgPrinterPaperNotA4OrA3;
  // The orientation is that of the page the driver reports, not of the view, because the
  // device-mode block may have been absent and the reset skipped.
  bool portrait = page.physicalWidth < page.physicalHeight;
  pass->paper.landscape = !portrait;
  // The printable share of the shorter side: 4676 of 4960 units gives 0.943.
  pass->fit = portrait ? static_cast<double>(page.printableWidth) / page.physicalWidth
                       : static_cast<double>(page.printableHeight) / page.physicalHeight;
  SetHeights(pass, 55, 65, 65, 60);
  // Dots per inch to units per mm: 600 / 25.4 = 23.622.
  pass->scale = (portrait ? page.dpiX : page.dpiY) / 25.4;
  CanvasRect printable = {0, 0, page.printableWidth, page.printableHeight};
  pass->frame = PrinterSheetFrame(printable, page, pass->paper);
  pass->printerFit = PrinterFrameFit(pass->frame, view.paper.paper) * 0.9;
  return Empty(pass->frame) ? kSheetPassEmpty : kSheetPassReady;
}

}  // namespace

int PrepareSheetPass(const SheetView& view, const SheetTarget& target,
                     const FontSpec& captionFont, SheetPass* pass) {
  *pass = SheetPass{};
  pass->target = target.kind;
  pass->paper = view.paper;
  pass->cage = view.cage;
  int result;
  if (target.kind == CanvasKind::kDrawingFile) result = PrepareFilePass(view, target.acadHeight, pass);
  else if (target.kind == CanvasKind::kPrinter) result = PreparePrinterPass(view, target.printer, pass);
  else result = PrepareScreenPass(view, target.screen, pass);
  // A refused pass may be only partly filled and has no fonts, so it must not be rendered.
  if (result != kSheetPassReady) return result;
  if (PassIsDevice(*pass)) {
    double factor = pass->fit * pass->printerFit;
    // Device heights so far are nominal. On a 600 dpi A4 page without offsets the factor is 1 *
    // 4370 / 2977.2 * 0.9 = 1.321, so 55 becomes 72. Drawing-file heights are already final and
    // skip this.
    for (int& h : pass->textHeight) h = DeviceUnits(h * factor);
  }
  MakeFonts(pass, captionFont);
  return kSheetPassReady;
}

bool RenderSheet(Canvas* canvas, const SheetPass& pass, const Shtamp3Texts& form3,
                 const Shtamp4Texts& form4, const DetailSheetContent* content) {
  bool device = PassIsDevice(pass);
  if (!device) {
    // A null canvas is what sends the plotting below to the drawing file, so one passed by the
    // caller is dropped; the file must already be open through BeginSheetExport.
    canvas = nullptr;
    if (!DxfFileOpen()) return false;
  }
  if (device) DrawSheetBorder(canvas, pass);
  const CanvasRect& frame = pass.frame;
  // The detailing, computed afresh for every render from the column as it is now.
  if (content && content->column && !pass.cage) {
    // A copy takes the title-block text, leaving the caller's content unchanged.
    DetailSheetContent shown = *content;
    shown.text56 = Shtamp3Text(form3, 56);
    ComposeDetailSheet(canvas, pass, shown, ComputeDetailing(*content->column, content->option));
  }
  // The cage sheet of a welded detailing, above the title block's 55 mm.
  if (content && content->column && pass.cage && content->option == kDetailWeldedCages) {
    CanvasRect area = frame;
    area.bottom -= PassUnits(pass, 55);
    if (content->column->Section.type == kSectionRect) DrawRectCageSheet(canvas, pass, area, *content->column);
    else DrawRoundCageSheet(canvas, pass, area, *content->column);
  }
  // Format captions below the frame.
  if (canvas) {
    canvas->SetFont(pass.captionFont);
    canvas->SetTextAlign(kAlignBaseline | kAlignLeft);
  } else {
    SetDxfTextJustification(0);
    SetDxfTextAngle(0);
  }
  SetDxfLayer(10);
  // In a drawing file with default heights this is 2920 + 40 = 2960, still inside the page's 2970.
  int captionY = frame.bottom + DeviceUnits(0.9 * pass.textHeight[2]);
  PlotText(canvas, frame.right - PassUnits(pass, 120), captionY, GetMsg(kMsgCopiedBy));
  PlotText(canvas, frame.right - PassUnits(pass, 50), captionY,
           GetMsg(pass.paper.paper == kSheetPaperA4 ? kMsgPaperA4 : kMsgPaperA3));
  // The title block and the side strip.
  if (canvas) canvas->SetTextAlign(kAlignBaseline | kAlignCenter);
  else SetDxfTextJustification(1);
  if (!pass.cage) {
    if (canvas) DrawShtamp3(canvas, pass, form3);
    else PlotShtamp3(pass, form3);
    DrawShtamp3Grid(canvas, pass);
  } else {
    if (canvas) DrawShtamp4(canvas, pass, form4);
    else PlotShtamp4(pass, form4);
    DrawShtamp4Grid(canvas, pass);
  }
  // The author caption up the left margin.
  SetDxfLayer(10);
  int authorX = frame.left - pass.textHeight[0] / 2;
  if (canvas) {
    canvas->SetFont(pass.verticalFont);
    canvas->SetBackground(false, 0);
    // The text is turned to read upwards, so right alignment makes it end level with the frame's
    // top and extend down the margin.
    canvas->SetTextAlign(kAlignBaseline | kAlignRight);
  } else {
    SetDxfTextAngle(90);
    SetDxfTextJustification(2);
  }
  PlotText(canvas, authorX, frame.top, GetMsg(kMsgDrawnBy));
  if (device) return true;
  // The caption's angle and justification are put back so they do not carry over to later text.
  SetDxfTextAngle(0);
  SetDxfTextJustification(0);
  SetDxfLayer(0);
  SetDxfLineType(0);
  SetDxfThickness(0.25f);
  // The file gets its frame and page outlines here, at the end, where a device had its border
  // drawn first.
  PlotRect(nullptr, frame.left, frame.top, frame.right, frame.bottom);
  CanvasRect page = FilePage(pass.paper.paper);
  PlotRect(nullptr, page.left, page.top, page.right, page.bottom);
  return CloseDxf();
}

// Call before RenderSheet, with the same paper as the view: the frame and page outlines take
// theirs from the pass, not from this argument.
bool BeginSheetExport(const char* path, int paper) {
  SetDxfYOrigin(0, kFilePageHeight);
  SetDxfPaper(paper);
  return OpenDxfFile(path);
}
