// What the native tests of the writers share: a program folder with a PELMO.INI of the
// test's choosing, a folder for the files the tests write (the DXF reader check reads it)
// and messages from the built string fragments plus a few of the test's own.
#pragma once

#include <map>
#include <string>

#include "frame/test_files.h"

// Makes the program folder and writes `ini` as its PELMO.INI.
void SetUpOutputTest(const std::string& ini);
// BUILD/output_test_files/, made on first use.
std::string TestFilesDir();
// `utf8` in code page 1251, as the program's texts are.
std::string Cp1251(const std::string& utf8);
// Messages from the fragments, with `extra` (UTF-8) added or replacing them.
void UseTestMessages(const std::map<int, std::string>& extra);
