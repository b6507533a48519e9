#include "tables/notes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NoteFileName, ClassNamesOnTheSteelPageNumberedFilesOnTheMeshPage) {
  struct Case { int page, item; const char* name; } cases[] = {
      {0, 0, "A-I.rtf"},       {0, 6, "A\xF2-VII.rtf"}, {0, 7, "Bp-I.rtf"},
      {0, 9, "A-500C.rtf"},    {0, -1, "A-I.rtf"},      {0, 10, "A-I.rtf"},
      {2, 3, "s4.rtf"},        {2, 0, "s1.rtf"},        {2, 5, "s6.rtf"},
      {2, -1, "s1.rtf"},       {2, 6, "s1.rtf"},
  };
  for (const Case& c : cases) {
    char name[64];
    MakeNoteFileName(name, sizeof name, c.page, c.item);
    EXPECT_STREQ(name, c.name) << c.page << "," << c.item;
  }
}

TEST(CopyNoteChunk, HandsTheTextOverInPiecesUntilItEnds) {
  std::string text = "{\\rtf1 abcdefghij}";
  std::size_t position = 0;
  std::string received;
  unsigned char piece[8];
  long copied;
  while ((copied = CopyNoteChunk(text.data(), text.size(), &position, piece, sizeof piece)) > 0)
    received.append(reinterpret_cast<char*>(piece), static_cast<std::size_t>(copied));
  EXPECT_EQ(received, text);
  EXPECT_EQ(position, text.size());
  EXPECT_EQ(CopyNoteChunk(text.data(), text.size(), &position, piece, sizeof piece), 0);

  position = 0;
  EXPECT_EQ(CopyNoteChunk(nullptr, 0, &position, piece, sizeof piece), 0);
  EXPECT_EQ(CopyNoteChunk(text.data(), text.size(), &position, piece, -5), 0);
  EXPECT_EQ(position, 0u);
}

}  // namespace
