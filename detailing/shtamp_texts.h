// The user texts of the two title-block forms: form 3 of the detailing sheet (74 texts) and
// form 4 of the cage sheet (78 texts), fixed-size zero-terminated fields in code page 1251,
// Text1, Text2, ... without gaps, kept in sections "SHTAMP3" and "SHTAMP4" of PELMO.INI under
// the keys Text<n> (default one blank).
#pragma once

// Field sizes include the terminator: a field of size s holds at most s - 1 characters.
constexpr int kShtamp3Count = 74;
constexpr int kShtamp4Count = 78;
constexpr int kShtamp3Bytes = 1082;
constexpr int kShtamp4Bytes = 1067;

struct Shtamp3Texts {
  char fields[kShtamp3Bytes];
};
struct Shtamp4Texts {
  char fields[kShtamp4Bytes];
};
static_assert(sizeof(Shtamp3Texts) == kShtamp3Bytes, "form-3 texts without gaps");
static_assert(sizeof(Shtamp4Texts) == kShtamp4Bytes, "form-4 texts without gaps");

// The texts of the run, read when the sheet window opens and written when it closes.
extern Shtamp3Texts Shtamp3;
extern Shtamp4Texts Shtamp4;

// Size and place of field n (1 based) of form 3 or 4; 0 / -1 for a number outside the form.
int ShtampFieldSize(int form, int n);
int ShtampFieldOffset(int form, int n);

// Field n of a record; null outside the form.
const char* Shtamp3Text(const Shtamp3Texts& texts, int n);
const char* Shtamp4Text(const Shtamp4Texts& texts, int n);
// Copies `text` into field n, cut at its size - 1.
void SetShtamp3Text(Shtamp3Texts* texts, int n, const char* text);
void SetShtamp4Text(Shtamp4Texts* texts, int n, const char* text);

// Every key of the section into its field (a missing file, section or key gives " "), and
// every field back to its key. The saved value is quoted where the profile would lose its
// blanks or quotes.
void LoadShtamp3();
void LoadShtamp4();
void SaveShtamp3();
void SaveShtamp4();
