// The reinforcement notes: rich-text files in the program folder, one per steel class and
// one per kind of welded mesh, and the hand-over of a note's bytes to the viewer.
#pragma once

#include <cstddef>

constexpr int kSteelNoteCount = 10;
constexpr int kMeshNoteCount = 6;

// The steel class names in combo-box order, code page 1251 ("Aт-VII" with the Cyrillic "т").
extern const char* const SteelNoteNames[kSteelNoteCount];

// The note file of combo-box item `item` (none selected, -1, counts as 0): on the steel page
// (active page 0) the class name with ".rtf", on the mesh page "s<item + 1>.rtf". An item
// beyond the list counts as the first one.
void MakeNoteFileName(char* buffer, std::size_t size, int active_page, int item);

// Copies the next bytes of `text` (of `length` bytes) from `*position`, at most `requested`,
// into `destination`, advances `*position` and returns the amount copied; 0 at the end.
long CopyNoteChunk(const char* text, std::size_t length, std::size_t* position,
                   unsigned char* destination, long requested);
