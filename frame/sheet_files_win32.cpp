// The Open and Save dialogs of state files (debug mode's items of the sheet menu) and the
// message boxes that say why a state file was not read or not written.
#include <windows.h>
#include <commdlg.h>

#include <cstdio>
#include <cstring>

#include "frame/app.h"
#include "frame/file_dialog.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/sheet_kit.h"
#include "frame/state_file.h"

namespace {

constexpr int kMsgStateFileTitle = 7015;

char state_file_name[260];

const char* AskStateFile(bool save) {
  FileDialogSpec spec = {GetActiveWindow(), 7000, save ? 7002 : 7001, save,
                         static_cast<DWORD>(save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST),
                         save ? nullptr : "SAV", nullptr};
  if (!AskFileName(spec, state_file_name, sizeof state_file_name)) return nullptr;
  CutStateFileExtension(state_file_name);
  return state_file_name;
}

void ShowStateFileReport(int, const char* text) {
  char caption[256];
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgStateFileTitle));
  AppMessageBox(GetActiveWindow(), text, caption, MB_OK | MB_ICONWARNING);
}

}  // namespace

void InstallStateFileReport() { SetStateFileReport(ShowStateFileReport); }

const char* AskOpenStateFile() { return AskStateFile(false); }
const char* AskSaveStateFile() { return AskStateFile(true); }
