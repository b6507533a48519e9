// Native report files: a name that cannot be created (a folder of that name, no right to
// write) fails like a file held open elsewhere does under Windows.
#include "output/rtf_writer.h"

std::FILE* CreateReportFile(const char* path) { return std::fopen(path, "wb"); }
