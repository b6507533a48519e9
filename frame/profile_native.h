// Native stand-in of the platform's profile functions, for the tests of the portable code.
#pragma once

// The program file name that GetProgramFileName reports (its folder is the program folder).
void SetProgramFileName(const char* path);
