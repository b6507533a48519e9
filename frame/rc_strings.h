// Reads the string tables of resource sources (the native tests' message source).
#pragma once

#include <map>
#include <string>
#include <vector>

// Message number -> text, from STRINGTABLE blocks of the given .rc files, with the escapes
// of the resource compiler undone. The texts keep the files' bytes (code page 1251 for the
// build's copies). A file that cannot be read is skipped.
std::map<int, std::string> ReadRcStrings(const std::vector<std::string>& paths);

// Installs the strings of all fragments the build made (BUILD/lang/cp1251/*) as the message
// source of GetMsg; missing messages are counted in MissingMessageCount.
void UseRcStringsAsMessages(const std::string& build_dir);
int MissingMessageCount();
