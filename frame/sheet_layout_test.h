// What the Wine tests check a dressed sheet's bottom row by: no control of the factor
// indicator covers a button, the tabs or another of its controls, no two buttons cover each
// other, and every one of
// them lies inside the sheet's client area. Test support only.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "frame/sheet_kit.h"

struct SheetLayoutControl {
  HWND window;
  std::string name;
};

// The visible buttons of the sheet's bottom row, the Chart button among them.
inline std::vector<SheetLayoutControl> SheetLayoutButtons(HWND sheet) {
  std::vector<SheetLayoutControl> buttons;
  struct Named { int id; const char* name; } ids[] = {
      {SheetOk, "OK"},         {SheetCancel, "Cancel"},     {SheetHelp, "Help"},
      {CalcButtonId, "Calculate"}, {ReportButtonId, "Report"}, {ChartButtonId, "Chart"},
      {PreferencesButtonId, "Preferences"}};
  for (const Named& n : ids) {
    HWND button = GetDlgItem(sheet, n.id);
    if (button && IsWindowVisible(button)) buttons.push_back({button, n.name});
  }
  return buttons;
}

// The visible controls of the factor indicator.
inline std::vector<SheetLayoutControl> SheetLayoutIndicator() {
  std::vector<SheetLayoutControl> parts;
  struct Named { HWND window; const char* name; } all[] = {
      {FactorIcon, "icon"}, {FactorLabel, "label"}, {FactorValue, "value"}, {FactorCheck, "check"}};
  for (const Named& n : all)
    if (n.window && IsWindowVisible(n.window)) parts.push_back({n.window, n.name});
  return parts;
}

inline RECT SheetLayoutRect(HWND sheet, HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  MapWindowPoints(nullptr, sheet, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

inline bool SheetLayoutOverlap(const RECT& a, const RECT& b) {
  RECT both;
  return IntersectRect(&both, &a, &b) != 0;
}

// One line for each fault found; none when the row is sound.
inline std::vector<std::string> SheetLayoutFaults(HWND sheet) {
  std::vector<std::string> faults;
  std::vector<SheetLayoutControl> buttons = SheetLayoutButtons(sheet);
  std::vector<SheetLayoutControl> indicator = SheetLayoutIndicator();
  RECT client;
  GetClientRect(sheet, &client);
  std::vector<SheetLayoutControl> all = buttons;
  all.insert(all.end(), indicator.begin(), indicator.end());
  for (const SheetLayoutControl& c : all) {
    RECT r = SheetLayoutRect(sheet, c.window), inside;
    IntersectRect(&inside, &r, &client);
    if (!EqualRect(&inside, &r)) faults.push_back(c.name + " leaves the client area");
  }
  for (std::size_t i = 0; i < buttons.size(); ++i)
    for (std::size_t j = i + 1; j < buttons.size(); ++j)
      if (SheetLayoutOverlap(SheetLayoutRect(sheet, buttons[i].window),
                             SheetLayoutRect(sheet, buttons[j].window)))
        faults.push_back(buttons[i].name + " covers " + buttons[j].name);
  for (std::size_t i = 0; i < indicator.size(); ++i)
    for (std::size_t j = i + 1; j < indicator.size(); ++j)
      if (SheetLayoutOverlap(SheetLayoutRect(sheet, indicator[i].window),
                             SheetLayoutRect(sheet, indicator[j].window)))
        faults.push_back("the indicator's " + indicator[i].name + " covers its " +
                         indicator[j].name);
  if (HWND tabs = PropSheet_GetTabControl(sheet)) buttons.push_back({tabs, "the tabs"});
  for (const SheetLayoutControl& part : indicator)
    for (const SheetLayoutControl& button : buttons)
      if (SheetLayoutOverlap(SheetLayoutRect(sheet, part.window),
                             SheetLayoutRect(sheet, button.window)))
        faults.push_back("the indicator's " + part.name + " covers " + button.name);
  return faults;
}

inline std::string SheetLayoutReport(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& f : faults) text += f + "\n";
  return text;
}
