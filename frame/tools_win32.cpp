// The external tools of the menus: the system calculator and the sibling tools.
#include <cstring>

#include "frame/app.h"
#include "frame/config.h"

namespace {

// The platform's search-path rule: program folder, current folder, system folders, PATH.
const char* FindOnSearchPath(const char* file, char* found) {
  char* name_part = nullptr;
  if (SearchPathA(nullptr, file, nullptr, MAX_PATH, found, &name_part) == 0) return nullptr;
  return found;
}

void StartFile(const char* path) {
  ShellExecuteA(nullptr, "open", path, nullptr, nullptr, SW_SHOWNORMAL);
}

char calc_path[MAX_PATH], miras_path[MAX_PATH], toven_path[MAX_PATH], kalde_path[MAX_PATH];

}  // namespace

const char* FindCalc() { return FindOnSearchPath("CALC.EXE", calc_path); }
const char* FindMirasTool() { return FindOnSearchPath("MIRAS.EXE", miras_path); }
const char* FindTovenTool() { return FindOnSearchPath("TOVEN.EXE", toven_path); }
const char* FindKaldeTool() { return FindOnSearchPath("KALDE.EXE", kalde_path); }

void StartCalc() {
  if (const char* path = FindCalc()) StartFile(path);
}

// The sibling tools always start from the program folder.
void StartMirasTool() { StartFile(MakeAppPath("MIRAS.EXE", -1)); }
void StartTovenTool() { StartFile(MakeAppPath("TOVEN.EXE", -1)); }
void StartKaldeTool() { StartFile(MakeAppPath("KALDE.EXE", -1)); }
