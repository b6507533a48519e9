#include "tables/notes.h"

#include <cstdio>
#include <cstring>

const char* const SteelNoteNames[kSteelNoteCount] = {
    "A-I", "A-II", "A-III", "A-IV", "A-V", "A-VI", "A\xF2-VII", "Bp-I", "A-400C", "A-500C",
};

void MakeNoteFileName(char* buffer, std::size_t size, int active_page, int item) {
  if (size == 0) return;
  if (active_page == 0) {
    if (item < 0 || item >= kSteelNoteCount) item = 0;
    std::snprintf(buffer, size, "%s.rtf", SteelNoteNames[item]);
  } else {
    if (item < 0 || item >= kMeshNoteCount) item = 0;
    std::snprintf(buffer, size, "s%d.rtf", item + 1);
  }
}

long CopyNoteChunk(const char* text, std::size_t length, std::size_t* position,
                   unsigned char* destination, long requested) {
  if (!text || requested <= 0 || *position >= length) return 0;
  std::size_t amount = length - *position;
  if (amount > static_cast<std::size_t>(requested)) amount = static_cast<std::size_t>(requested);
  std::memcpy(destination, text + *position, amount);
  *position += amount;
  return static_cast<long>(amount);
}
