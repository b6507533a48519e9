// The title-block texts and their configuration keys (see shtamp_texts.h).
#include "detailing/shtamp_texts.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "frame/config.h"
#include "frame/profile.h"

Shtamp3Texts Shtamp3;
Shtamp4Texts Shtamp4;

namespace {

// The change table (5 rows of 6) and the signature table (6 rows of 4), alike in both forms.
int CommonFieldSize(int n) {
  static const int kChange[6] = {7, 7, 7, 7, 11, 7};
  static const int kSignature[4] = {15, 15, 11, 7};
  return n <= 30 ? kChange[(n - 1) % 6] : kSignature[(n - 31) % 4];
}

int Form3FieldSize(int n) {
  if (n <= 54) return CommonFieldSize(n);
  if (n <= 59) return 51;
  if (n <= 65) return 30;
  if (n <= 71) return 9;
  return 25;
}

int Form4FieldSize(int n) {
  if (n <= 54) return CommonFieldSize(n);
  if (n <= 57) return 51;
  if (n <= 65) return 30;
  if (n <= 71) return 9;
  static const int kDateRow[4] = {7, 5, 10, 5};  // Text72 ... Text75
  if (n <= 75) return kDateRow[n - 72];
  return 25;
}

int FormCount(int form) { return form == 3 ? kShtamp3Count : form == 4 ? kShtamp4Count : 0; }

char* Field(char* base, int form, int n) {
  int offset = ShtampFieldOffset(form, n);
  return offset < 0 ? nullptr : base + offset;
}

void SetField(char* base, int form, int n, const char* text) {
  char* field = Field(base, form, n);
  if (!field) return;
  std::snprintf(field, ShtampFieldSize(form, n), "%s", text ? text : "");
}

void LoadForm(char* base, int form, const char* section) {
  for (int n = 1; n <= FormCount(form); ++n) {
    char key[16];
    std::snprintf(key, sizeof key, "Text%d", n);
    ReadProfileText(section, key, " ", Field(base, form, n), ShtampFieldSize(form, n), IniPath());
  }
}

// The profile takes off blanks around a value and one pair of matching quotes: such a text
// is written inside quotes so that it comes back as it was.
std::string ProfileValue(const char* text) {
  std::size_t length = std::strlen(text);
  bool blankEdge = length > 0 && (text[0] == ' ' || text[0] == '\t' || text[length - 1] == ' ' ||
                                  text[length - 1] == '\t');
  bool quoted = length >= 2 && (text[0] == '"' || text[0] == '\'') && text[length - 1] == text[0];
  if (blankEdge || quoted) return "\"" + std::string(text) + "\"";
  return text;
}

void SaveForm(char* base, int form, const char* section) {
  for (int n = 1; n <= FormCount(form); ++n) {
    char key[16];
    std::snprintf(key, sizeof key, "Text%d", n);
    WriteProfileText(section, key, ProfileValue(Field(base, form, n)).c_str(), IniPath());
  }
}

}  // namespace

int ShtampFieldSize(int form, int n) {
  if (n < 1 || n > FormCount(form)) return 0;
  return form == 3 ? Form3FieldSize(n) : Form4FieldSize(n);
}

int ShtampFieldOffset(int form, int n) {
  if (n < 1 || n > FormCount(form)) return -1;
  int offset = 0;
  for (int i = 1; i < n; ++i) offset += ShtampFieldSize(form, i);
  return offset;
}

const char* Shtamp3Text(const Shtamp3Texts& texts, int n) {
  int offset = ShtampFieldOffset(3, n);
  return offset < 0 ? nullptr : texts.fields + offset;
}
const char* Shtamp4Text(const Shtamp4Texts& texts, int n) {
  int offset = ShtampFieldOffset(4, n);
  return offset < 0 ? nullptr : texts.fields + offset;
}
void SetShtamp3Text(Shtamp3Texts* texts, int n, const char* text) {
  SetField(texts->fields, 3, n, text);
}
void SetShtamp4Text(Shtamp4Texts* texts, int n, const char* text) {
  SetField(texts->fields, 4, n, text);
}

void LoadShtamp3() { LoadForm(Shtamp3.fields, 3, "SHTAMP3"); }
void LoadShtamp4() { LoadForm(Shtamp4.fields, 4, "SHTAMP4"); }
void SaveShtamp3() { SaveForm(Shtamp3.fields, 3, "SHTAMP3"); }
void SaveShtamp4() { SaveForm(Shtamp4.fields, 4, "SHTAMP4"); }
