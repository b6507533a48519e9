// The preferences sheet in-process: what OK writes, what Cancel keeps, the restart after a
// change of language, the precision samples and the limits of the percentage.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frame/app.h"
#include "frame/config.h"
#include "frame/field_range.h"
#include "frame/messages.h"
#include "frame/prefs.h"
#include "frame/units.h"
#include "frame/wine_harness.h"

namespace {

const char* const kPrefsKeys[] = {
    "Language",     "ToolTip",      "MessageLevel", "Report",       "RTF",        "InputLength",
    "InputForce",   "InputAngle",   "InputSection", "SecProp",      "RTFHeader",  "LengthPoint",
    "ForcePoint",   "AnglePoint",   "SectionPoint", "SecPropPoint", "MomentPoint", "CoefPoint",
    "OtherPoint",   "LengthExp",    "ForceExp",     "AngleExp",     "SectionExp", "SecPropExp",
    "MomentExp",    "MomentForce",  "MomentLength", "CoefExp",      "OtherExp",   "KeepLast",
    "PaperSize",    "CodeType",     "MaxPercent"};
const char* const kOtherKeys[] = {"nLanguage", "Language2", "ScreenFont"};

BOOL CALLBACK FindOwnedWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<std::pair<HWND, HWND>*>(param);
  if (window != search->first && GetWindow(window, GW_OWNER) == search->first &&
      IsWindowVisible(window)) {
    search->second = window;
    return FALSE;
  }
  return TRUE;
}

HWND OwnedWindow(HWND owner) {
  std::pair<HWND, HWND> search = {owner, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), FindOwnedWindow, reinterpret_cast<LPARAM>(&search));
  return search.second;
}

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* key : kPrefsKeys) saved_.push_back({key, GetIniValue("GENERAL", key)});
    for (const char* key : kOtherKeys) saved_.push_back({key, GetIniValue("GENERAL", key)});
    // Start from a file that holds none of the sheet's keys.
    for (const char* key : kPrefsKeys) SetIniValue("GENERAL", key, nullptr);
    SetIniValue("GENERAL", "Language", "0");
    RestartPending = 0;
    ClearShownBoxes();
  }
  void TearDown() override {
    for (auto& [key, value] : saved_)
      SetIniValue("GENERAL", key.c_str(), value.empty() ? nullptr : value.c_str());
    RestartPending = 0;
    LoadUnits();
  }
  // Runs the sheet; `steps` get the sheet and its page `page` (made current first).
  void WithSheet(int page, const std::vector<std::function<bool(HWND, HWND)>>& steps) {
    std::vector<std::function<bool()>> run;
    run.push_back([this, page] {
      sheet_ = FindThreadDialog(GetMsg(20));
      if (!sheet_) return false;
      SendMessageA(sheet_, PSM_SETCURSEL, page, 0);
      return true;
    });
    for (const auto& step : steps)
      run.push_back([this, step] {
        return step(sheet_, reinterpret_cast<HWND>(SendMessageA(sheet_, PSM_GETCURRENTPAGEHWND, 0, 0)));
      });
    RunModalWithSteps([] { RunPreferencesSheet(nullptr); }, run);
  }
  static bool PressOk(HWND sheet, HWND) {
    PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    return true;
  }
  static bool PressCancel(HWND sheet, HWND) {
    PostMessageA(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    return true;
  }
  std::vector<std::pair<std::string, std::string>> saved_;
  HWND sheet_ = nullptr;
};

// The text that tooltip window `tip` shows for `control` of `owner`, empty without a tool.
std::string ToolText(HWND tip, HWND owner, HWND control) {
  char text[1024] = "";
  TOOLINFOA tool = {};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.hwnd = owner;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  tool.lpszText = text;
  SendMessageA(tip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
  return text;
}

TEST_F(PrefsTest, TheUnitsPageTipsFollowTheSwitch) {
  struct Case { const char* tooltip; bool shown; } cases[] = {{nullptr, true}, {"0", false}};
  for (const Case& c : cases) {
    SetIniValue("General", "ToolTip", c.tooltip);
    LRESULT tools = -1;
    std::string exponentTip;
    WithSheet(0, {[&](HWND, HWND page) {
                    tools = SendMessageA(PrefsTip, TTM_GETTOOLCOUNT, 0, 0);
                    exponentTip = ToolText(PrefsTip, page, GetDlgItem(page, 130));
                    return true;
                  },
                  PressCancel});
    if (c.shown) {
      EXPECT_GE(tools, 24);
      EXPECT_EQ(exponentTip, GetMsg(48014));
    } else {
      EXPECT_EQ(tools, 0);
      EXPECT_EQ(exponentTip, "");
    }
  }
}

TEST_F(PrefsTest, OkAfterOpeningOnlyUnitsStillWritesEveryKey) {
  WithSheet(0, {PressOk});
  std::vector<std::string> missing;
  for (const char* key : kPrefsKeys)
    if (GetIniValue("GENERAL", key).empty()) missing.push_back(key);
  EXPECT_TRUE(missing.empty()) << missing.size() << " keys missing, first " << missing[0];
  EXPECT_EQ(GetIniValue("GENERAL", "MaxPercent"), "10.000000");
  EXPECT_EQ(GetIniValue("GENERAL", "RTF"), "97");
  EXPECT_EQ(RestartPending, 0);
}

TEST_F(PrefsTest, ANewLanguageRestartsAfterOkAndNotAfterCancel) {
  SetIniValue("GENERAL", "nLanguage", "2");
  SetIniValue("GENERAL", "Language2", "English,3");
  struct Case { bool ok; int restart; const char* language; } cases[] = {
      {false, 0, "0"}, {true, 1, "1"}};
  for (const Case& c : cases) {
    int entries = 0;
    WithSheet(1, {[&](HWND, HWND page) {
                    entries = int(SendDlgItemMessageA(page, 102, CB_GETCOUNT, 0, 0));
                    SendDlgItemMessageA(page, 102, CB_SETCURSEL, 1, 0);
                    return true;
                  },
                  c.ok ? PressOk : PressCancel});
    EXPECT_EQ(entries, 2);
    EXPECT_EQ(RestartPending, c.restart) << (c.ok ? "OK" : "Cancel");
    EXPECT_EQ(GetIniValue("GENERAL", "Language"), c.language) << (c.ok ? "OK" : "Cancel");
  }
}

// Counts from the files never run past what they hold: the largest int once made the
// language tab loop for ever.
TEST_F(PrefsTest, CountsFromTheFilesStopAtTheEntriesTheyHold) {
  const std::string units = MakeAppPath("units%02d.INI", GetLanguage());
  const std::string quantity = [&] {
    char text[32] = "";
    GetPrivateProfileStringA("LENGTH", "Quantity", "", text, sizeof text, units.c_str());
    return std::string(text);
  }();
  SetIniValue("GENERAL", "Language2", "English,3");
  struct Case { const char* count; int languages, lengths; } cases[] = {
      {"2147483647", 2, std::atoi(quantity.c_str())}, {"-2147483648", 0, 0}};
  for (const Case& c : cases) {
    SetIniValue("GENERAL", "nLanguage", c.count);
    WritePrivateProfileStringA("LENGTH", "Quantity", c.count, units.c_str());
    int languages = -1, lengths = -1;
    WithSheet(0, {[&](HWND sheet, HWND page) {
                    lengths = int(SendDlgItemMessageA(page, 192, CB_GETCOUNT, 0, 0));
                    SendMessageA(sheet, PSM_SETCURSEL, 1, 0);
                    return true;
                  },
                  [&](HWND sheet, HWND page) {
                    languages = int(SendDlgItemMessageA(page, 102, CB_GETCOUNT, 0, 0));
                    return PressCancel(sheet, page);
                  }});
    EXPECT_EQ(languages, c.languages) << c.count;
    EXPECT_EQ(lengths, c.lengths) << c.count;
  }
  WritePrivateProfileStringA("LENGTH", "Quantity", quantity.c_str(), units.c_str());
}

BOOL CALLBACK CheckLabel(HWND control, LPARAM faults_param) {
  auto* faults = reinterpret_cast<std::vector<std::string>*>(faults_param);
  char cls[16] = "", text[256] = "";
  GetClassNameA(control, cls, sizeof cls);
  GetWindowTextA(control, text, sizeof text);
  if (lstrcmpiA(cls, "Static") != 0 || !text[0] || !IsWindowVisible(control)) return TRUE;
  HWND page = GetParent(control);
  RECT own;
  GetWindowRect(control, &own);
  HDC dc = GetDC(control);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  if (size.cx > own.right - own.left)
    faults->push_back(std::string(text) + ": " + std::to_string(size.cx) + " px in " +
                      std::to_string(own.right - own.left));
  // Clear of every control beside it on its line, by a few pixels more than Wine's face
  // needs, as Windows' wider faces do.
  constexpr int kGap = 6;
  for (HWND other = GetWindow(page, GW_CHILD); other; other = GetWindow(other, GW_HWNDNEXT)) {
    RECT r;
    GetWindowRect(other, &r);
    const bool beside = r.top < own.bottom && r.bottom > own.top && r.left > own.left;
    if (other != control && IsWindowVisible(other) && beside &&
        own.left + size.cx + kGap > r.left)
      faults->push_back(std::string(text) + " runs into control " +
                        std::to_string(GetDlgCtrlID(other)));
  }
  return TRUE;
}

// Every label of the units page shows whole, clear of the control beside it.
TEST_F(PrefsTest, TheUnitsPageLabelsShowWhole) {
  std::vector<std::string> faults;
  WithSheet(0, {[&](HWND sheet, HWND page) {
                  EnumChildWindows(page, CheckLabel, reinterpret_cast<LPARAM>(&faults));
                  SaveWindowPicture(sheet, "prefs_units_page.bmp");
                  return PressCancel(sheet, page);
                }});
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST_F(PrefsTest, AFontChosenThenCancelKeepsTheFont) {
  SetIniValue("GENERAL", "ScreenFont", nullptr);
  std::string during;
  WithSheet(1, {[](HWND, HWND page) {
                  PostMessageA(page, WM_COMMAND, 201, 0);
                  return true;
                },
                [](HWND sheet, HWND) {
                  HWND fonts = OwnedWindow(sheet);
                  if (!fonts) return false;
                  PostMessageA(fonts, WM_COMMAND, IDOK, 0);
                  return true;
                },
                [&](HWND sheet, HWND) {
                  during = GetIniValue("GENERAL", "ScreenFont");
                  if (during.empty() || OwnedWindow(sheet)) return false;
                  return PressCancel(sheet, nullptr);
                }});
  EXPECT_NE(during, "");
  EXPECT_EQ(GetIniValue("GENERAL", "ScreenFont"), during);
  EXPECT_EQ(GetIniValue("GENERAL", "MaxPercent"), "");  // Cancel wrote nothing else
}

TEST_F(PrefsTest, ThePercentageMustLieFromOneToFifty) {
  struct Case { const char* text; bool accepted; } cases[] = {
      {"0,5", false}, {"50,5", false}, {"", false}, {"abc", false}, {"50", true}};
  for (const Case& c : cases) {
    ClearShownBoxes();
    bool open_after_ok = false;
    std::string box_text, label;
    std::vector<std::function<bool(HWND, HWND)>> steps = {[&](HWND sheet, HWND page) {
      char text[256] = "";
      GetWindowTextA(GetWindow(GetDlgItem(page, 101), GW_HWNDPREV), text, sizeof text);
      label = text;
      SetDlgItemTextA(page, 101, c.text);
      return PressOk(sheet, page);
    }};
    // A refused value shows the message on the field and keeps the sheet open.
    if (!c.accepted) {
      steps.push_back([&](HWND, HWND) {
        HWND box = FindThreadDialog(GetMsg(151));
        if (!box) return false;
        char text[256] = "";
        GetDlgItemTextA(box, 101, text, sizeof text);
        box_text = text;
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        return true;
      });
      steps.push_back([&](HWND sheet, HWND) {
        if (FindThreadDialog(GetMsg(151))) return false;
        open_after_ok = IsWindow(sheet) && IsWindowVisible(sheet);
        return PressCancel(sheet, nullptr);
      });
    }
    WithSheet(2, steps);
    if (c.accepted) {
      EXPECT_FALSE(open_after_ok) << c.text;
      EXPECT_EQ(GetIniValue("GENERAL", "MaxPercent"), "50.000000");
    } else {
      EXPECT_TRUE(open_after_ok) << c.text;
      // The field by its label and its range, whatever was wrong with the number.
      FieldRange range = {1.0, 50.0};
      range.quantity = QuantityCoefficient;
      range.unit = "%";
      EXPECT_EQ(box_text, FieldRangeMessage(FieldNameFromLabel(label.c_str()).c_str(), range))
          << c.text;
    }
  }
}

TEST_F(PrefsTest, PrecisionSamplesAndTheirButtons) {
  SetIniValue("GENERAL", "LengthPoint", "0");
  SetIniValue("GENERAL", "ForcePoint", "9");
  SetIniValue("GENERAL", "AnglePoint", "3");
  SetIniValue("GENERAL", "AngleExp", "1");
  std::string length, force, angle, length_after, other_after_exponent;
  bool decrease_length = true, increase_force = true, decrease_length_after = false;
  auto text = [](HWND page, int id) {
    char buffer[64] = "";
    GetDlgItemTextA(page, id, buffer, sizeof buffer);
    return std::string(buffer);
  };
  WithSheet(0, {[&](HWND sheet, HWND page) {
                  length = text(page, 102);
                  force = text(page, 103);
                  angle = text(page, 104);
                  decrease_length = IsWindowEnabled(GetDlgItem(page, 111));
                  increase_force = IsWindowEnabled(GetDlgItem(page, 122));
                  SendDlgItemMessageA(page, 121, BM_CLICK, 0, 0);
                  length_after = text(page, 102);
                  decrease_length_after = IsWindowEnabled(GetDlgItem(page, 111));
                  SendDlgItemMessageA(page, 130, BM_CLICK, 0, 0);  // other numbers: exponent
                  other_after_exponent = text(page, 101);
                  return PressOk(sheet, page);
                }});
  EXPECT_EQ(length, "1");
  EXPECT_FALSE(decrease_length);
  EXPECT_EQ(force, "1.123456789");
  EXPECT_FALSE(increase_force);
  EXPECT_EQ(angle, "1.123e+000");
  EXPECT_EQ(length_after, "1.1");
  EXPECT_TRUE(decrease_length_after);
  EXPECT_EQ(other_after_exponent, "1.123e+000");
  EXPECT_EQ(GetIniValue("GENERAL", "LengthPoint"), "1");
  EXPECT_EQ(GetIniValue("GENERAL", "OtherExp"), "1");
}

}  // namespace
