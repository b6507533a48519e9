// The title-block editors driven through their real dialogs: the texts shown, a text longer
// than its field cut on OK, typing stopped at what a field keeps, Cancel and the close box
// leaving the texts, the texts written to the configuration file and read back, and the
// form-3 editor's export under its plain name.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "detailing/shtamp_dialogs_win32.h"
#include "detailing/shtamp_ids.h"
#include "detailing/shtamp_texts.h"
#include "frame/app.h"
#include "frame/wine_harness.h"

namespace {

HWND Editor() { return FindThreadDialog(nullptr); }

// Runs the editor `name` with `steps` on it; the dialog's answer.
INT_PTR RunEditor(const char* name, DLGPROC procedure,
                  const std::vector<std::function<bool()>>& steps) {
  INT_PTR answer = 0;
  RunModalWithSteps([&] { answer = DialogBoxParamA(ResourceModule, name, nullptr, procedure, 0); },
                    steps);
  return answer;
}

class ShtampEditors : public ::testing::Test {
 protected:
  void SetUp() override {
    // What these windows keep in the configuration, from none; the rest of the shipped file
    // (the bar lists among it) stays for the test programs that run after this one.
    for (const char* section : {"SHTAMP3", "SHTAMP4", "FONT"})
      SetIniValue(section, nullptr, nullptr);
    SetIniValue("GENERAL", "DrawFont", nullptr);
    LoadShtamp3();
    LoadShtamp4();
  }
};

TEST_F(ShtampEditors, OkTakesTheTextsCutAtTheirFields) {
  SetShtamp3Text(&Shtamp3, 56, "KZh-1");
  std::string shown;
  INT_PTR answer = RunEditor("DShtamp3", DlgSelShtamp3,
                             {[] { return Editor() != nullptr; },
                              [&] {
                                shown = WindowText(GetDlgItem(Editor(), IDC_SHTAMP3_BASE + 56));
                                SaveWindowPicture(Editor(), "screenshot_shtamp3.bmp");
                                TypeInto(Editor(), IDC_SHTAMP3_BASE + 5, "123456789012");
                                TypeInto(Editor(), IDC_SHTAMP3_BASE + 55, "Примечание");
                                ClickButton(Editor(), IDOK);
                                return true;
                              }});
  EXPECT_EQ(answer, IDOK);
  EXPECT_EQ(shown, "KZh-1");
  EXPECT_STREQ(Shtamp3Text(Shtamp3, 5), "1234567890");  // size 11
  EXPECT_STREQ(Shtamp3Text(Shtamp3, 55), "Примечание");
  EXPECT_STREQ(Shtamp3Text(Shtamp3, 1), " ");
  // Form 4 is a record of its own.
  EXPECT_STREQ(Shtamp4Text(Shtamp4, 5), " ");

  SaveShtamp3();
  SaveShtamp4();
  EXPECT_EQ(GetIniValue("SHTAMP3", "Text5"), "1234567890");
  SetShtamp3Text(&Shtamp3, 5, "x");
  LoadShtamp3();
  EXPECT_STREQ(Shtamp3Text(Shtamp3, 5), "1234567890");
  EXPECT_STREQ(Shtamp3Text(Shtamp3, 1), " ");  // a blank survives the file
  EXPECT_STREQ(Shtamp3Text(Shtamp3, 55), "Примечание");
}

// Keys typed into a field, one character after another, as the user types them.
void TypeKeys(HWND dialog, int control, const std::string& text) {
  HWND field = GetDlgItem(dialog, control);
  SetFocus(field);
  for (unsigned char c : text) SendMessageA(field, WM_CHAR, c, 1);
}

// A field takes no more characters than its text keeps: what the user sees is what OK keeps.
TEST_F(ShtampEditors, TypingStopsAtWhatAFieldKeeps) {
  struct Case {
    int form, field;
  } cases[] = {{3, 5}, {3, 1}, {3, 56}, {3, 60}, {4, 73}, {4, 55}, {4, 78}};  // 3/60: 29 kept
  for (const Case& k : cases) {
    SCOPED_TRACE(k.form * 100 + k.field);
    const int size = ShtampFieldSize(k.form, k.field);
    ASSERT_GT(size, 1);
    const int id = (k.form == 3 ? IDC_SHTAMP3_BASE : IDC_SHTAMP4_BASE) + k.field;
    std::string typed;
    for (int i = 0; i < size + 5; ++i) typed += static_cast<char>(i % 2 ? '\xC0' + i % 32 : '0' + i % 10);
    std::string shown;
    RunEditor(k.form == 3 ? "DShtamp3" : "DShtamp4", k.form == 3 ? DlgSelShtamp3 : DlgSelShtamp4,
              {[] { return Editor() != nullptr; },
               [&] {
                 SetDlgItemTextA(Editor(), id, "");  // the field emptied, as select-all and delete
                 TypeKeys(Editor(), id, typed);
                 shown = WindowText(GetDlgItem(Editor(), id));
                 ClickButton(Editor(), IDOK);
                 return true;
               }});
    EXPECT_EQ(shown, typed.substr(0, size - 1));
    const char* kept = k.form == 3 ? Shtamp3Text(Shtamp3, k.field) : Shtamp4Text(Shtamp4, k.field);
    EXPECT_EQ(std::string(kept), shown);
  }
}

TEST_F(ShtampEditors, TheFormThreeEditorIsExportedByItsName) {
  FARPROC exported = GetProcAddress(GetModuleHandleA(nullptr), "DlgSelShtamp3");
  EXPECT_EQ(reinterpret_cast<void*>(exported), reinterpret_cast<void*>(&DlgSelShtamp3));
}

TEST_F(ShtampEditors, CancelAndTheCloseBoxLeaveTheTexts) {
  SetShtamp4Text(&Shtamp4, 73, "1");
  INT_PTR cancelled = RunEditor("DShtamp4", DlgSelShtamp4,
                                {[] { return Editor() != nullptr; },
                                 [] {
                                   SaveWindowPicture(Editor(), "screenshot_shtamp4.bmp");
                                   TypeInto(Editor(), IDC_SHTAMP4_BASE + 73, "22");
                                   TypeInto(Editor(), IDC_SHTAMP4_BASE + 78, "Организация");
                                   ClickButton(Editor(), IDCANCEL);
                                   return true;
                                 }});
  EXPECT_EQ(cancelled, IDCANCEL);
  EXPECT_STREQ(Shtamp4Text(Shtamp4, 73), "1");
  EXPECT_STREQ(Shtamp4Text(Shtamp4, 78), " ");
  INT_PTR closed = RunEditor("DShtamp4", DlgSelShtamp4,
                             {[] { return Editor() != nullptr; },
                              [] {
                                TypeInto(Editor(), IDC_SHTAMP4_BASE + 73, "22");
                                SendMessageA(Editor(), WM_SYSCOMMAND, SC_CLOSE, 0);
                                return true;
                              }});
  EXPECT_EQ(closed, IDCANCEL);
  EXPECT_STREQ(Shtamp4Text(Shtamp4, 73), "1");
  // OK on form 4: Text73 holds 4 characters.
  RunEditor("DShtamp4", DlgSelShtamp4,
            {[] { return Editor() != nullptr; },
             [] {
               TypeInto(Editor(), IDC_SHTAMP4_BASE + 73, "123456");
               ClickButton(Editor(), IDOK);
               return true;
             }});
  EXPECT_STREQ(Shtamp4Text(Shtamp4, 73), "1234");
}

}  // namespace
