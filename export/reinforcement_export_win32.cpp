// The save dialog of the reinforcement interchange file and its failure message.
#include <windows.h>
#include <commdlg.h>

#include <cstdio>
#include <cstring>

#include "export/reinforcement_export.h"
#include "export/export_messages.h"
#include "export/reinforcement_export_dialog.h"
#include "export/reinforcement_export_member.h"
#include "frame/config.h"
#include "frame/file_dialog.h"
#include "frame/message_box.h"
#include "frame/messages.h"
#include "frame/profile.h"

namespace {

// The folder of a chosen path for the next dialog; a drive's root keeps its backslash, as
// "C:" alone would mean the drive's current folder.
void StoreFolder(const char* path) {
  const char* cut = std::strrchr(path, '\\');
  if (!cut) return;
  char folder[MAX_PATH];
  std::size_t length = static_cast<std::size_t>(cut - path);
  if (length == 2 && path[1] == ':') ++length;
  if (length >= sizeof folder) return;
  std::memcpy(folder, path, length);
  folder[length] = '\0';
  WriteProfileText("GENERAL", "Dir", folder, IniPath());
}

}  // namespace

int ExportReinforcement(int kind) {
  static char path[MAX_PATH];  // the dialog starts from the file chosen last
  static ExportMember member;
  char folder[MAX_PATH];
  ReadProfileText("GENERAL", "Dir", "", folder, sizeof folder, IniPath());
  const HWND owner = GetActiveWindow();
  const FileDialogSpec spec = {owner, kMsgExportFileFilter, kMsgExportFileTitle, true, OFN_OVERWRITEPROMPT, "a",
                               folder[0] ? folder : nullptr};
  if (!AskFileName(spec, path, sizeof path)) return 0;
  StoreFolder(path);
  GetExportMember(kind, &member);
  if (WriteReinforcementExportFile(path, member, GetCircleFacetCount())) return 0;
  char text[512], caption[256];
  std::snprintf(text, sizeof text, "%s", GetMsg(kMsgExportFileFailed));
  std::snprintf(caption, sizeof caption, "%s", GetMsg(kMsgInputErrorTitle));
  return AppMessageBox(owner, text, caption, MB_OK | MB_ICONSTOP);
}
