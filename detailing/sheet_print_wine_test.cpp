// Printing of the drawing sheet through the real window and Wine's PostScript driver: a
// test printer with our own small printer description (A4, A3 and Letter paper) is
// registered on FILE:, the print dialog is answered, and the job's PostScript is collected
// in a file named through the job's output name. A4 on A4 and A3 on A3 landscape print;
// A3 on A4 paper gives message 11137, Letter 11136; Cancel prints nothing; the printer's
// resources are released each time.
#include <gtest/gtest.h>

#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "column/column_state.h"
#include "detailing/constr_window_win32.h"
#include "detailing/sheet_window_test_support.h"
#include "detailing/detailing_fixtures.h"
#include "detailing/sheet_print.h"
#include "frame/messages.h"
#include "frame/wine_harness.h"

namespace {

// A small printer description: one resolution and three papers, the default given after it.
const char kPrinterDescription[] =
    "*PPD-Adobe: \"4.3\"\n"
    "*FormatVersion: \"4.3\"\n"
    "*FileVersion: \"1.0\"\n"
    "*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n"
    "*PCFileName: \"PELMOTST.PPD\"\n"
    "*Manufacturer: \"PELMO\"\n"
    "*Product: \"(PELMO Test)\"\n"
    "*ModelName: \"PELMO Test PostScript\"\n"
    "*NickName: \"PELMO Test PostScript\"\n"
    "*PSVersion: \"(3010) 0\"\n"
    "*LanguageLevel: \"3\"\n"
    "*ColorDevice: False\n"
    "*DefaultColorSpace: Gray\n"
    "*TTRasterizer: Type42\n"
    "*DefaultResolution: 300dpi\n"
    "*OpenUI *PageSize/Page Size: PickOne\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
    "*PageSize A3/A3: \"<</PageSize[842 1191]>>setpagedevice\"\n"
    "*PageSize Letter/Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
    "*CloseUI: *PageSize\n"
    "*OpenUI *PageRegion: PickOne\n"
    "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
    "*PageRegion A3/A3: \"<</PageSize[842 1191]>>setpagedevice\"\n"
    "*PageRegion Letter/Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
    "*CloseUI: *PageRegion\n"

    "*ImageableArea A4/A4: \"12 12 583 830\"\n"
    "*ImageableArea A3/A3: \"12 12 830 1179\"\n"
    "*ImageableArea Letter/Letter: \"12 12 600 780\"\n"

    "*PaperDimension A4/A4: \"595 842\"\n"
    "*PaperDimension A3/A3: \"842 1191\"\n"
    "*PaperDimension Letter/Letter: \"612 792\"\n";

// A test printer whose paper is `paper` ("A4", "A3", "Letter"), made the default printer.
bool UseTestPrinter(const std::string& paper) {
  const std::string name = "PELMO Test " + paper, driverName = name + " Driver";
  // The description goes where the spooler keeps the drivers' files (version 3).
  char folder[MAX_PATH] = {};
  DWORD needed = 0;
  if (!GetPrinterDriverDirectoryA(nullptr, nullptr, 1, reinterpret_cast<BYTE*>(folder),
                                  sizeof folder, &needed))
    return false;
  std::string description = std::string(folder) + "\\3";
  CreateDirectoryA(description.c_str(), nullptr);
  description += "\\pelmo_" + paper + ".ppd";
  std::ofstream(description, std::ios::binary)
      << kPrinterDescription << "*DefaultPageSize: " << paper << "\n*DefaultPageRegion: " << paper
      << "\n*DefaultImageableArea: " << paper << "\n*DefaultPaperDimension: " << paper << "\n";
  DRIVER_INFO_3A driver = {};
  driver.cVersion = 3;
  driver.pName = const_cast<char*>(driverName.c_str());
  driver.pDriverPath = const_cast<char*>("wineps.drv");
  driver.pDataFile = const_cast<char*>(description.c_str());
  driver.pConfigFile = const_cast<char*>("wineps.drv");
  if (!AddPrinterDriverA(nullptr, 3, reinterpret_cast<BYTE*>(&driver)) &&
      GetLastError() != ERROR_PRINTER_DRIVER_ALREADY_INSTALLED)
    return false;
  HANDLE handle = nullptr;
  PRINTER_DEFAULTSA access = {nullptr, nullptr, PRINTER_ALL_ACCESS};
  if (!OpenPrinterA(const_cast<char*>(name.c_str()), &handle, &access)) {
    PRINTER_INFO_2A printer = {};
    printer.pPrinterName = const_cast<char*>(name.c_str());
    printer.pPortName = const_cast<char*>("FILE:");
    printer.pDriverName = const_cast<char*>(driverName.c_str());
    printer.pPrintProcessor = const_cast<char*>("WinPrint");
    printer.pDatatype = const_cast<char*>("RAW");
    handle = AddPrinterA(nullptr, 2, reinterpret_cast<BYTE*>(&printer));
    if (!handle) return false;
  }
  ClosePrinter(handle);
  return SetDefaultPrinterA(name.c_str()) != 0;
}

void Command(int command) { PostMessageA(SheetHandle, WM_COMMAND, MAKEWPARAM(command, 0), 0); }

// A dialog of this thread other than the sheet window.
HWND OtherDialog() {
  HWND dialog = FindThreadDialog(nullptr);
  return dialog == SheetHandle ? nullptr : dialog;
}

struct PrintCase {
  const char* name;
  int sheetCommand;  // CmdSheetA3 or CmdSheetA4First
  const char* paper;  // the printer's paper
  bool answerOk;     // OK or Cancel in the print dialog
  int message;       // the refusal expected, 0 for a printed page
};

TEST(ConstrPrint, SheetsOnTheirPaperPrintOthersAreRefused) {
  EColumn = TiedFourThreeFixture().column;
  AskConstrOption = 1;
  const PrintCase cases[] = {
      {"a4_on_a4", CmdSheetA4First, "A4", true, 0},
      {"a3_on_a3", CmdSheetA3, "A3", true, 0},
      {"a3_on_a4", CmdSheetA3, "A4", true, 11137},
      {"a4_on_letter", CmdSheetA4First, "Letter", true, 11136},
      {"cancelled", CmdSheetA4First, "A4", false, 0},
  };
  for (const PrintCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(UseTestPrinter(c.paper));
    std::string output = ProgramFolder() + "print_" + c.name + ".ps";
    std::remove(output.c_str());
    ConstrPrintOutput = output.c_str();
    bool refused = false;
    RunModalWithSteps(
        RunSheetWindow,
        {[] { return SheetHandle != nullptr && IsWindowVisible(SheetHandle); },
         [&] {
           Command(c.sheetCommand);
           Command(CmdPrintSheet);
           return true;
         },
         [&] {
           HWND dialog = OtherDialog();
           if (!dialog) return false;
           HWND button = GetDlgItem(dialog, c.answerOk ? IDOK : IDCANCEL);
           PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(c.answerOk ? IDOK : IDCANCEL, BN_CLICKED),
                        reinterpret_cast<LPARAM>(button));
           return true;
         },
         [&] {
           if (c.message == 0) return true;
           HWND box = OtherDialog();  // the rich-text box of the refusal
           if (!box) return false;
           refused = true;
           PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
           return true;
         },
         [&] {
           if (ConstrState.passDepth > 0 || OtherDialog()) return false;
           EXPECT_EQ(ConstrState.printerDevMode, nullptr);  // released
           Command(CmdCloseSheet);
           return true;
         }});
    ConstrPrintOutput = nullptr;
    EXPECT_EQ(SheetHandle, nullptr);
    std::string printed = ReadSheetFile(output);
    bool printedPage = c.answerOk && c.message == 0;
    EXPECT_EQ(refused, c.message != 0);
    EXPECT_EQ(printed.rfind("%!PS", 0) == 0, printedPage) << printed.substr(0, 40);
    if (printedPage) {
      EXPECT_NE(printed.find("showpage"), std::string::npos);
      std::ofstream(ProgramFolder() + "printed_" + c.name + ".ps", std::ios::binary) << printed;
    }
  }
}

}  // namespace
