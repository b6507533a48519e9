// The export command through the real save dialog: a file written, a cancel, a failure.
#include <gtest/gtest.h>

#include <windows.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "column/column_state.h"
#include "export/reinforcement_export.h"
#include "export/reinforcement_export_dialog.h"
#include "frame/messages.h"
#include "frame/test_files.h"
#include "frame/wine_harness.h"

namespace {

// The reviewed copy with the line ends of a text file here.
std::string GoldenText(const char* name) {
  std::string text = ReadWholeFile(std::string(PELMO_SOURCE_DIR) + "/export/testdata/" + name);
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// The column of the reviewed copy "export_column_rect.txt".
void SetTwoPartColumn() {
  std::memset(&EColumn, 0, sizeof EColumn);
  EColumn.Section = {kSectionRect, 30, 40, 0, 0, 0, 0, 4, 4};
  EColumn.Height = 3.6;
  EColumn.PartCount = 2;
  EColumn.PartLengths[0] = 1.2;
  EColumn.PartLengths[1] = 2.4;
  BarSet* bars = EColumn.PartBars;
  bars[0].nBottom = bars[0].nTop = 3;
  bars[0].dBottom = bars[0].dTop = 20;
  bars[1].nBottom = bars[1].nTop = 2;
  bars[1].dBottom = bars[1].dTop = 16;
}

// Types the name into the save dialog and accepts it.
bool ChooseFile(const std::string& path) {
  HWND dialog = FindThreadDialog(GetMsg(49002));
  if (!dialog) return false;
  SetDlgItemTextA(dialog, 0x480, path.c_str());
  SetDlgItemTextA(dialog, 0x47c, path.c_str());
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  return true;
}

BOOL CALLBACK PressYes(HWND window, LPARAM pressed) {
  HWND yes = GetDlgItem(window, IDYES);
  if (IsWindowVisible(window) && yes) {
    PostMessageA(window, WM_COMMAND, IDYES, reinterpret_cast<LPARAM>(yes));
    *reinterpret_cast<bool*>(pressed) = true;
    return FALSE;
  }
  return TRUE;
}

// Answers the dialog's question whether to replace the file.
bool ConfirmReplace() {
  bool pressed = false;
  EnumThreadWindows(GetCurrentThreadId(), PressYes, reinterpret_cast<LPARAM>(&pressed));
  return pressed;
}

std::string ProgramFolderWithoutSlash() {
  std::string folder = ProgramFolder();
  folder.pop_back();
  return folder;
}

TEST(ReinforcementExportDialog, WritesTheColumnWithPointDecimalsAndStoresTheFolder) {
  SetTwoPartColumn();
  SetIniValue("GENERAL", "Dir", nullptr);
  SetIniValue("GENERAL", "nCircle", nullptr);
  const std::string path = ProgramFolder() + "wine_column.a";
  DeleteFileA(path.c_str());
  // The user's locale writes a decimal comma; the file must not follow it.
  const std::string savedLocale = std::setlocale(LC_NUMERIC, nullptr);
  std::setlocale(LC_NUMERIC, "Russian_Russia.1251");
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  EXPECT_STREQ(probe, "1,5") << "the test needs a locale with the decimal comma";
  ClearShownBoxes();
  int answer = -1;
  RunModalWithSteps([&] { answer = ExportReinforcement(kExportColumn); },
                    {[&] { return ChooseFile(path); }});
  std::setlocale(LC_NUMERIC, savedLocale.c_str());
  EXPECT_EQ(answer, 0);
  EXPECT_TRUE(ShownBoxes.empty());
  EXPECT_EQ(ReadWholeFile(path), GoldenText("export_column_rect.txt"));
  EXPECT_STRCASEEQ(GetIniValue("GENERAL", "Dir").c_str(), ProgramFolderWithoutSlash().c_str());

  // Cancel: nothing written, the folder not stored, and the name is kept for the next run.
  SetIniValue("GENERAL", "Dir", "C:\\");
  DeleteFileA(path.c_str());
  std::string shownName;
  RunModalWithSteps([&] { answer = ExportReinforcement(kExportColumn); },
                    {[&] {
                      HWND dialog = FindThreadDialog(GetMsg(49002));
                      if (!dialog) return false;
                      char name[MAX_PATH] = "";
                      GetDlgItemTextA(dialog, 0x47c, name, sizeof name);
                      if (!name[0]) GetDlgItemTextA(dialog, 0x480, name, sizeof name);
                      shownName = name;
                      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                      return true;
                    }});
  EXPECT_EQ(answer, 0);
  EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetIniValue("GENERAL", "Dir"), "C:\\");
  EXPECT_NE(shownName.find("wine_column"), std::string::npos) << shownName;
  SetIniValue("GENERAL", "Dir", nullptr);
}

TEST(ReinforcementExportDialog, AFileThatCannotBeWrittenShowsTheStopBox) {
  SetTwoPartColumn();
  const std::string path = ProgramFolder() + "wine_locked.a";
  // Held open without sharing, the file exists for the dialog but cannot be created anew.
  HANDLE held = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  ClearShownBoxes();
  BoxAnswer = IDOK;
  int answer = -1;
  RunModalWithSteps([&] { answer = ExportReinforcement(kExportColumn); },
                    {[&] { return ChooseFile(path); }, [] { return ConfirmReplace(); }});
  CloseHandle(held);
  EXPECT_EQ(answer, IDOK);
  ASSERT_EQ(ShownBoxes.size(), 1u);
  EXPECT_EQ(ShownBoxes[0].text, GetMsg(49000));
  EXPECT_EQ(ShownBoxes[0].caption, GetMsg(151));
  EXPECT_EQ(ShownBoxes[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP));
  EXPECT_EQ(ReadWholeFile(path), "");
  DeleteFileA(path.c_str());
  SetIniValue("GENERAL", "Dir", nullptr);
}

}  // namespace
