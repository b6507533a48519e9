/*
 * Shows rich text in a modal box and puts the focus on the dialog field the message is about,
 * before the box opens and again after it closes. The public functions end in RunRtfBox, which
 * builds the text in a static buffer and passes the parameters to the dialog procedure. At
 * WM_INITDIALOG the text control pulls the text through StreamBoxText. Buffer and read position
 * are shared by all boxes, so one box must have finished streaming before the next text is built.
 */
#include "output/rtf_message_box.h"

#include <richedit.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "frame/help.h"
#include "frame/app.h"
#include "frame/config.h"
#include "frame/controls.h"
#include "frame/messages.h"
#include "output/rtf_message_box_text.h"
#include "output/rtf_writer.h"

namespace {


constexpr COLORREF kBoxBackground = RGB(192, 192, 192);

// Built per call and read by the stream callback while the box opens.
char BoxText[kRtfBoxTextSize];
std::size_t BoxReadPosition = 0;

// Hands over what is left of the text, the terminating zero included, as far as the
// control's buffer takes it; an empty answer ends the stream.
DWORD CALLBACK StreamBoxText(DWORD_PTR cookie, LPBYTE buffer, LONG size, LONG* done) {
  // A text of 99 characters makes a total of 100 bytes. With a 64-byte buffer the calls hand over
  // 64, then 36, then 0 bytes, and the 0 ends the stream.
  const char* text = reinterpret_cast<const char*>(cookie);
  std::size_t total = std::strlen(text) + 1;
  // The comparison keeps the unsigned subtraction from wrapping once everything is read.
  std::size_t left = BoxReadPosition < total ? total - BoxReadPosition : 0;
  std::size_t count = size > 0 && left > static_cast<std::size_t>(size) ? size : left;
  std::memcpy(buffer, text + BoxReadPosition, count);
  BoxReadPosition += count;
  *done = static_cast<LONG>(count);
  // Zero means no error; any other value would make the control stop reading.
  return 0;
}

// The field as the user left it when the box opened: focused, its whole text selected.
void SelectField(HWND dialog, int control) {
  // A negative control id means the message belongs to no field.
  if (control < 0 || !dialog) return;
  HWND field = GetDlgItem(dialog, control);
  if (!field) return;
  // With TRUE the first parameter is a window handle. Unlike SetFocus, this message also keeps the
  // dialog's default button in step with the focus.
  SendMessageA(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
  if (SendMessageA(field, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessageA(field, EM_SETSEL, 0, -1);
}

int RunRtfBox(const char* templateName, HWND dialog, const char* text, const char* caption,
              int control, int helpContext, int picture, int streamFormat) {
  SelectField(dialog, control);
  // Only the refusing template counts here; the warning "RTFErrorI" does not.
  if (std::strcmp(templateName, "RTFError") == 0) ++RefusalBoxesShown;
  BuildRtfBoxText(text, BoxText, sizeof BoxText);
  // "RTFErrorI" is the warning the user may go on from.
  const char* icon = std::strcmp(templateName, "RTFErrorI") == 0 ? IDI_WARNING : IDI_HAND;
  // The parameters may live on this stack because DialogBoxParamA returns only after the box is
  // closed.
  RtfBoxParams params = {BoxText, caption, helpContext, picture, streamFormat, icon};
  INT_PTR result = DialogBoxParamA(ResourceModule, templateName, dialog, DlgRTFError,
                                   reinterpret_cast<LPARAM>(&params));
  // The owner gives the focus back as it likes; the field is what the user must see.
  SelectField(dialog, control);
  // The id of the closing button, or the 0 or -1 with which DialogBoxParamA reports that no box
  // opened.
  return static_cast<int>(result);
}

void InitRtfBox(HWND box, const RtfBoxParams* params) {
  // Kept with the window, since only WM_INITDIALOG carries the pointer in its lparam.
  SetWindowLongPtrA(box, DWLP_USER, reinterpret_cast<LONG_PTR>(params));
  CenterWindow(GetParent(box), box);
  HWND text = GetDlgItem(box, kRtfBoxTextId);
  SendMessageA(text, EM_SETBKGNDCOLOR, 0, kBoxBackground);
  // The last box left the position at its text's end; without the reset the control would get an
  // empty stream.
  BoxReadPosition = 0;
  if (params->helpContext == -1) ShowWindow(GetDlgItem(box, kRtfBoxHelpId), SW_HIDE);
  if (params->caption) SetWindowTextA(box, params->caption);
  // Callers always ask for rich text (stream format 2).
  EDITSTREAM stream = {reinterpret_cast<DWORD_PTR>(params->text), 0, StreamBoxText};
  // The control calls StreamBoxText until the stream ends and only then returns, so the local
  // EDITSTREAM lives long enough.
  SendMessageA(text, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
}

void DrawBoxPicture(HWND box, const RtfBoxParams* params, const DRAWITEMSTRUCT* item) {
  // Picture -1 selects the system icon, which is shared and must not be destroyed.
  if (params->picture == -1) {
    DrawIconEx(item->hDC, item->rcItem.left, item->rcItem.top, LoadIconA(nullptr, params->icon), 32,
               32, 0, nullptr, DI_NORMAL);
    return;
  }
  HBITMAP bitmap = LoadBitmapA(ResourceModule, MAKEINTRESOURCEA(params->picture));
  if (!bitmap) return;
  BITMAP info = {};
  GetObjectA(bitmap, sizeof info, &info);
  SetWindowPos(GetDlgItem(box, kRtfBoxPictureId), nullptr, 0, 0, info.bmWidth, info.bmHeight,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT place = {item->rcItem.left, item->rcItem.top, info.bmWidth, info.bmHeight};
  DrawBitmap(item->hDC, &place, bitmap);
  // The bitmap is loaded anew for each WM_DRAWITEM, so each drawing must free its own.
  DeleteObject(bitmap);
}

}  // namespace

INT_PTR CALLBACK DlgRTFError(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
  // Null for messages that arrive before WM_INITDIALOG, hence the checks of params below.
  const auto* params = reinterpret_cast<const RtfBoxParams*>(GetWindowLongPtrA(box, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG:
      InitRtfBox(box, reinterpret_cast<const RtfBoxParams*>(lparam));
      return TRUE;
    case WM_DRAWITEM:
      if (params && wparam == kRtfBoxPictureId) {
        DrawBoxPicture(box, params, reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
        return TRUE;
      }
      return FALSE;
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case IDOK:
        case IDCANCEL:
          EndDialog(box, LOWORD(wparam));
          return TRUE;
        case kRtfBoxHelpId:
          if (params && params->helpContext != -1)
            OpenHelp(box, HELP_CONTEXT, static_cast<ULONG_PTR>(params->helpContext));
          return TRUE;
      }
      return FALSE;
  }
  return FALSE;
}

int ShowRtfError(HWND dialog, const char* text, const char* caption, int control,
                 int helpContext, int picture, int streamFormat) {
  return RunRtfBox("RTFError", dialog, text, caption, control, helpContext, picture, streamFormat);
}

int ShowRtfErrorI(HWND dialog, const char* text, const char* caption, int control,
                  int helpContext, int picture, int streamFormat) {
  return RunRtfBox("RTFErrorI", dialog, text, caption, control, helpContext, picture,
                   streamFormat);
}

int ShowRtfText(HWND dialog, const char* text, const char* caption, int control) {
  return ShowRtfError(dialog, text, caption, control);
}

int ShowFieldRangeMessage(HWND dialog, int control, const char* field, const FieldRange& range) {
  // Without a given name the field is called by its label in the dialog.
  const std::string name = field ? std::string(field) : FieldLabelName(dialog, control);
  // The names and units are the user's texts, not rich text.
  const std::string text = EscapeRtfText(FieldRangeMessage(name.c_str(), range).c_str());
  char caption[80];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgInputErrorTitle));
  return ShowRtfText(dialog, text.c_str(), caption, control);
}

int ShowRtfMessage(HWND dialog, int control, int message) {
  char text[256], caption[80];
  // Message -1 stands for the general "invalid value" text. Unlike the range message, this text is
  // not escaped, so RTF words in it take effect.
  std::snprintf(text, sizeof text, "%s", GetMsg(message == -1 ? kMsgInvalidValue : message));
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgInputErrorTitle));
  return ShowRtfText(dialog, text, caption, control);
}
