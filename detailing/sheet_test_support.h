// What the detailing sheet's native tests share: code page 1251 shown as UTF-8, a device
// pass on the drawing file's geometry, the four columns of the sheet's pictures, and the
// messages and title texts of a fresh program folder, and the distance of a point to a
// recorded arc.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "detailing/detailing_fixtures.h"
#include "detailing/sheet_render.h"
#include "detailing/shtamp_texts.h"
#include "frame/rc_strings.h"
#include "frame/test_program_folder.h"
#include "output/dxf_file.h"

// The distance of (x, y) to an arc about (cx, cy) of radius r drawn counter-clockwise (as
// seen on the sheet, device y down) from its start point to its end point, as the recording
// canvas gives them: radial where the point's angle lies in the sweep, else to the nearer end.
inline double ArcPointDistance(double cx, double cy, double r, double xs, double ys, double xe,
                               double ye, double x, double y) {
  const double turn = 2 * 3.14159265358979323846;
  auto angle = [&](double px, double py) {
    const double t = std::atan2(-(py - cy), px - cx);
    return t < 0 ? t + turn : t;
  };
  const double start = angle(xs, ys);
  double sweep = angle(xe, ye) - start, at = angle(x, y) - start;
  if (sweep < 0) sweep += turn;
  if (at < 0) at += turn;
  if (sweep == 0 || at <= sweep) return std::fabs(std::hypot(x - cx, y - cy) - r);  // a full circle
  return std::min(std::hypot(x - xs, y - ys), std::hypot(x - xe, y - ye));
}

// Code page 1251 as UTF-8 (the Cyrillic letters, Ё, ё and №; the rest is ASCII here).
inline std::string Utf8(const std::string& cp1251) {
  std::string out;
  for (unsigned char c : cp1251) {
    unsigned code = c;
    if (c >= 0xC0) code = 0x410 + (c - 0xC0);
    else if (c == 0xA8) code = 0x401;
    else if (c == 0xB8) code = 0x451;
    else if (c == 0xB9) code = 0x2116;
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// BUILD/detailing_test_files/, emptied once per run: the drawing files the tests write,
// which the independent reader checks afterwards.
inline std::string TestFilesDir() {
  static const std::string dir = MakeEmptyTestFolder("detailing_test_files");
  return dir;
}

// A fresh program folder with the built messages and the default title texts.
class DetailSheetTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static const std::string folder = MakeTestProgramFolder("detail_sheet_test_app");
    folder_ = folder;
    UseRcStringsAsMessages(PELMO_BINARY_DIR);
  }
  void SetUp() override {
    std::remove((folder_ + "PELMO.INI").c_str());
    LoadShtamp3();
    LoadShtamp4();
    LoadDxfTextStyle();
  }
  static inline std::string folder_;
};

// A device pass on the drawing file's geometry: 10 units per mm, text heights 45, the A4
// frame 200, 50, 2050, 2920 and the A3 frame 200, 50, 4150, 2920.
inline SheetPass DevicePass(int paper, CanvasKind kind = CanvasKind::kPrinter) {
  SheetView view = {{paper, paper == kSheetPaperA3}, false, 0};
  SheetTarget target = {};
  target.kind = CanvasKind::kDrawingFile;
  target.acadHeight = 2.5;
  SheetPass pass;
  PrepareSheetPass(view, target, FontSpec{}, &pass);
  pass.target = kind;
  return pass;
}

inline std::vector<DetailingFixture> Fixtures() {
  return {WeldedRectangleFixture(), TiedFiveFaceFixture(), TiedFourThreeFixture(),
          TiedCircleFixture()};
}
