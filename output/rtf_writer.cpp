// The RTF report writer.
#include "output/rtf_writer.h"

#include "output/report_context.h"
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "frame/config.h"
#include "frame/messages.h"
#include "frame/number_format.h"
#include "frame/units.h"
#include "frame/profile.h"
#include "output/output_messages.h"
#include "output/report_context.h"

namespace {

enum : int {
  kMsgCannotCreateReport = 30,
  kMsgCheckColumn = 401,
  kMsgClauseColumn = 402,
  kMsgFactorColumn = 403,
  kMsgFactorsHeading = 404,
  kMsgReportWriteFailed = 406,
  kMsgNotComputed = 414,
  kMsgGoverningFactor = 5218,
};

enum class ReportState { kClosed, kOpen, kAbandoned };

std::FILE* report_file = nullptr;
ReportState report_state = ReportState::kClosed;
bool report_complete = false;
char report_path[260];
// The last bytes written, for a table row to know whether a paragraph is still open.
std::string written_tail;

void KeepTail(const char* data, std::size_t size) {
  constexpr std::size_t kKept = 16;
  if (size >= kKept) {
    written_tail.assign(data + size - kKept, kKept);
    return;
  }
  written_tail.append(data, size);
  if (written_tail.size() > kKept) written_tail.erase(0, written_tail.size() - kKept);
}

// True when the text written last ends a paragraph (or a row, or a page), so that a table
// may start; a heading, a line or a picture written just before would otherwise become
// part of the table's first cell.
bool ParagraphClosed() {
  std::size_t end = written_tail.find_last_not_of(" \r\n");
  if (end == std::string::npos) return true;
  const std::string tail = written_tail.substr(0, end + 1);
  for (const char* word : {"\\par", "\\pard", "\\page"}) {
    const std::size_t n = std::strlen(word);
    if (tail.size() >= n && tail.compare(tail.size() - n, n, word) == 0) return true;
  }
  return false;
}

void Abandon() {
  if (report_file) std::fclose(report_file);
  report_file = nullptr;
  report_state = ReportState::kAbandoned;
  report_complete = false;
  ReportRtfError(2);
}

// Every piece goes through here: bytes above 127 as \'xx, the rest as they are.
void Put(const char* data, std::size_t size) {
  if (report_state == ReportState::kAbandoned) return;
  if (report_state != ReportState::kOpen) {
    Abandon();
    return;
  }
  KeepTail(data, size);
  static const char hex[] = "0123456789abcdef";
  char chunk[1024];
  std::size_t used = 0;
  for (std::size_t i = 0; i <= size; ++i) {
    if (i == size || used + 4 > sizeof chunk) {
      if (used && std::fwrite(chunk, 1, used, report_file) != used) {
        Abandon();
        return;
      }
      used = 0;
      if (i == size) break;
    }
    unsigned char c = static_cast<unsigned char>(data[i]);
    if (c < 0x80) {
      chunk[used++] = static_cast<char>(c);
    } else {
      chunk[used++] = '\\';
      chunk[used++] = '\'';
      chunk[used++] = hex[c >> 4];
      chunk[used++] = hex[c & 15];
    }
  }
}

// The diameter sign as the messages write it, the Symbol font's character C6, which readers
// that map Symbol to Unicode (LibreOffice) show as nothing; it goes out as kRtfDiameterSign.
constexpr char kSymbolDiameter[] = "\\f1 \\'c6\\f0 ";

void Put(const char* text) {
  if (!text) return;
  const std::size_t length = sizeof kSymbolDiameter - 1;
  const char* sign;
  while ((sign = std::strstr(text, kSymbolDiameter)) != nullptr) {
    Put(text, static_cast<std::size_t>(sign - text));
    Put(kRtfDiameterSign, std::strlen(kRtfDiameterSign));
    text = sign + length;
  }
  Put(text, std::strlen(text));
}

void PutFormatWord(int format) {
  static const char* const words[] = {"\\plain ", "\\b ", "\\i ", "\\ul ", "\\super ", "\\sub "};
  Put(format >= 1 && format <= 5 ? words[format] : words[0]);
}

void PutAlignWord(int align) {
  static const char* const words[] = {"", "\\ql ", "\\qr ", "\\qc ", "\\qj "};
  if (align >= 1 && align <= 4) Put(words[align]);
}

void PutRow(const long* bounds, int count) {
  if (!ParagraphClosed()) Put("\r\n\\par ");
  Put("\r\n\\pard\\fs20\\trowd");
  for (int i = 0; i < count; ++i) {
    char word[32];
    std::snprintf(word, sizeof word, i + 1 < count ? "\\cellx%ld" : "\\cellx%ld ", bounds[i]);
    Put(word);
  }
}

// Cell bounds at the running sums of the percentages of the 8640-twip line; a sum outside
// 0 to 100 % stays at the line's ends (and the sums of any ints fit a long long).
void PutPercentRow(std::initializer_list<int> percents) {
  long bounds[5];
  int count = 0;
  long long sum = 0;
  for (int p : percents) {
    sum += p;
    bounds[count++] = static_cast<long>(std::clamp(sum * 8640 / 100, 0LL, 8640LL));
  }
  bounds[count++] = 8640;
  PutRow(bounds, count);
}

// A factor as the report shows it, between "\f2 " and `tail`: one that is not a finite
// number was not computed and says so (message 414), never "nan" or "inf".
std::string FactorText(const ReportContext& context, double factor, const char* tail) {
  std::string text = "\\f2 ";
  text += std::isfinite(factor) ? Shown(context, factor, QuantityCoefficient)
                                : std::string(GetMsg(kMsgNotComputed));
  return text + tail;
}

// A factor is shown as met only when it is a number not above 1: a NaN compares as a pass.
bool FactorNotMet(double factor) { return !(factor <= 1.0); }

}  // namespace

const char* GetRtfReportPath() { return report_path; }
bool RtfReportComplete() { return report_complete; }

void ReportRtfError(int kind) { ShowOutputError(kind == 1 ? kMsgCannotCreateReport : kMsgReportWriteFailed); }

int OpenRtf() {
  if (report_file) std::fclose(report_file);
  report_file = nullptr;
  report_state = ReportState::kClosed;
  report_complete = false;
  char name_set[260], base[260];
  ReadProfileText("GENERAL", "RTFReport", "pelmo", name_set, sizeof name_set, IniPath());
  // In the program folder unless the setting gives a full path: never the working folder,
  // which a file dialog or the program's start may have put anywhere.
  std::snprintf(base, sizeof base, "%s", ProgramFilePath(name_set));
  for (int attempt = 0; attempt < 12 && !report_file; ++attempt) {
    char name[sizeof report_path];
    int length = attempt == 0 ? std::snprintf(name, sizeof name, "%s.rtf", base)
                              : std::snprintf(name, sizeof name, "%s%d.rtf", base, attempt);
    // A name cut by the path's length would be some other file.
    if (length < 0 || length >= static_cast<int>(sizeof name)) continue;
    report_file = CreateReportFile(name);
    if (report_file) std::memcpy(report_path, name, sizeof name);
  }
  if (!report_file) {
    ReportRtfError(1);
    return 0;
  }
  report_state = ReportState::kOpen;
  static const char* const papers[] = {
      "\\psz9\\paperw11906\\paperh16838 ", "\\psz1\\paperw12242\\paperh15842 ",
      "\\psz5\\paperw12242\\paperh20163 ", "\\psz7\\paperw10438\\paperh15122 "};
  int paper = GetPaperSize();
  if (paper > 3) paper = 3;
  if (paper < 0) paper = 0;
  Put("{\\rtf1\\ansi\\ansicpg1251\\deff0");
  Put("{\\fonttbl");
  Put("{\\f0\\fttruetype\\fcharset204 Arial Cyr;}");
  Put("{\\f1\\fttruetype\\fcharset2 Symbol;}");
  Put("{\\f2\\fttruetype\\fcharset204 Courier;}");
  Put("}");
  Put("{\\colortbl\\red0\\green0\\blue0;}");
  Put(papers[paper]);
  char header_set[260], header[260];
  ReadProfileText("GENERAL", "RTFHeader", "header.rtf", header_set, sizeof header_set,
                  IniPath());
  std::snprintf(header, sizeof header, "%s", ProgramFilePath(header_set));
  CopyRtfHeaderGroup(header, 0);
  CopyRtfHeaderGroup(header, 1);
  written_tail.clear();  // the body starts with no paragraph open
  // A prologue that could not be written leaves no report to write into.
  return report_state == ReportState::kOpen ? 1 : 0;
}

int CloseRtf() {
  if (report_state == ReportState::kAbandoned) {
    report_state = ReportState::kClosed;
    return 0;
  }
  Put("\r\n}");
  if (report_state != ReportState::kOpen) {
    report_state = ReportState::kClosed;
    return 0;
  }
  bool failed = std::fflush(report_file) != 0 || std::ferror(report_file);
  if (std::fclose(report_file) != 0) failed = true;
  report_file = nullptr;
  report_state = ReportState::kClosed;
  if (failed) {
    ReportRtfError(2);
    return 0;
  }
  report_complete = true;
  return 1;
}

void CopyRtfHeaderGroup(const char* path, int which) {
  std::FILE* file = path && *path ? std::fopen(path, "rb") : nullptr;
  if (!file) return;
  std::vector<char> data;
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) {
    // Read as text: a CR LF pair is one line feed.
    for (std::size_t i = 0; i < got; ++i) {
      if (block[i] == '\n' && !data.empty() && data.back() == '\r') data.back() = '\n';
      else data.push_back(block[i]);
    }
  }
  std::fclose(file);
  data.push_back('\0');
  const char* start = std::strstr(data.data(), which == 0 ? "{\\header" : "{\\footer");
  if (!start) return;
  int depth = 1;
  const char* p = start + 1;
  for (; *p && depth > 0; ++p) {
    // An escaped character (\{, \}, \\) is text, never a brace of a group.
    if (*p == '\\' && p[1]) ++p;
    else if (*p == '{') ++depth;
    else if (*p == '}') --depth;
  }
  if (depth != 0) return;
  std::string group(start, p);
  for (std::size_t i = 0; i + 2 < group.size(); ++i) {
    if (group[i] != '\\' || group[i + 1] != 'f' || group[i + 2] < '0' || group[i + 2] > '9')
      continue;
    group[i + 2] = '0';
    for (std::size_t j = i + 3; j < group.size() && group[j] >= '0' && group[j] <= '9'; ++j)
      group[j] = ' ';
  }
  WriteRtfText(group.c_str());
}

void WriteRtf(const char* text) { Put(text); }

void WriteRtfText(const char* text) {
  Put("\\fs20 ");
  Put(text);
}

void BeginRtfPar(RtfAlign align) {
  Put("\r\n\\par\\plain\\f0\\fs20 ");
  PutAlignWord(align);
}

void WriteRtfPar(const char* text, RtfAlign align) {
  BeginRtfPar(align);
  WriteRtfText(text);
}

void WriteRtfEmptyPars(int count) {
  for (int i = 0; i < count; ++i) Put("\r\n\\par ");
}

void WriteRtfFormatted(const char* text, RtfFormat format) {
  Put("\\f0\\fs20 ");
  PutFormatWord(format);
  WriteRtfText(text);
}

void BeginRtfRowEqual(int count, int width) {
  if (count < 1) count = 1;
  if (count > 64) count = 64;
  long bounds[64];
  for (int i = 1; i < count; ++i)
    bounds[i - 1] = static_cast<long>(static_cast<long long>(i) * width * (1.0 / count));
  bounds[count - 1] = width;
  PutRow(bounds, count);
}

void BeginRtfRowWidths(const int* widths, int count) {
  if (count < 1) count = 1;
  if (count > 64) count = 64;
  long bounds[64];
  long right = 0;
  for (int i = 0; i < count; ++i) bounds[i] = right += std::max(widths[i], 1);
  PutRow(bounds, count);
}

void BeginRtfRow2(int p1) { PutPercentRow({p1}); }
void BeginRtfRow3(int p1, int p2) { PutPercentRow({p1, p2}); }
void BeginRtfRow4(int p1, int p2, int p3) { PutPercentRow({p1, p2, p3}); }
void BeginRtfRow5(int p1, int p2, int p3, int p4) { PutPercentRow({p1, p2, p3, p4}); }

void WriteRtfCell(const char* text, RtfFormat format, RtfAlign align) {
  Put("\\intbl ");
  PutFormatWord(format);
  PutAlignWord(align);
  WriteRtfText(text);
  Put("\\cell ");
}

void EndRtfRow() { Put("\\row \\pard \r\n"); }

void WriteRtfPictureData(const unsigned char* bits, std::size_t size, int width, int height,
                         int goal_width, int goal_height, bool enhanced, int bitmap_flag,
                         int bits_per_pixel) {
  if (!bits || size == 0) return;
  char word[96];
  if (enhanced) Put("{\\*\\shppict");
  std::snprintf(word, sizeof word, "{\\pict\\picwgoal%d\\pichgoal%d", goal_width, goal_height);
  Put(word);
  std::snprintf(word, sizeof word, enhanced ? "\\picw%d\\pich%d\\emfblip" : "\\picw%d\\pich%d\\wmetafile8",
                width, height);
  Put(word);
  Put("\r\n");
  if (bitmap_flag == 1) {
    std::snprintf(word, sizeof word, "\\picbmp\\picbpp%d", bits_per_pixel);
    Put(word);
    Put("\r\n");
  }
  static const char hex[] = "0123456789abcdef";
  char chunk[2048];
  std::size_t used = 0;
  for (std::size_t i = 0; i < size; ++i) {
    chunk[used++] = hex[bits[i] >> 4];
    chunk[used++] = hex[bits[i] & 15];
    if (used == sizeof chunk || i + 1 == size) {
      Put(chunk, used);
      used = 0;
    }
  }
  Put("} ");
  if (enhanced) Put("}");
  Put("\r\n\\par ");
}

void WriteFactorTable(const ReportContext& context, const double* factors, int count,
                      int first_label, int governing, double governing_factor) {
  WriteRtfEmptyPars(1);
  bool any = false;
  for (int i = 0; i < count; ++i) any = any || factors[i] != 0.0;
  if (GetMessageLevel() == 1 && any) {
    WriteRtfPar(GetMsg(kMsgFactorsHeading), kRtfCentre);
    WriteRtfEmptyPars(1);
    BeginRtfRow3(20, 60);
    WriteRtfCell(GetMsg(kMsgClauseColumn), kRtfPlain, kRtfCentre);
    WriteRtfCell(GetMsg(kMsgCheckColumn), kRtfPlain, kRtfCentre);
    WriteRtfCell(GetMsg(kMsgFactorColumn), kRtfPlain, kRtfCentre);
    EndRtfRow();
    for (int i = 0; i < count; ++i) {
      if (factors[i] == 0.0) continue;
      if (first_label > INT_MAX - i) break;  // no message number beyond int
      std::string label = GetMsg(first_label + i);
      std::size_t mark = label.find('!');
      std::string reference = mark == std::string::npos ? " " : label.substr(mark + 1);
      std::string description = label.substr(0, mark);
      const std::string value = FactorText(context, factors[i], " \\f0 ");
      BeginRtfRow3(20, 60);
      WriteRtfCell(reference.c_str(), kRtfPlain, kRtfLeft);
      WriteRtfCell(description.c_str(), kRtfPlain, kRtfLeft);
      WriteRtfCell(value.c_str(), FactorNotMet(factors[i]) ? kRtfBold : kRtfPlain, kRtfLeft);
      EndRtfRow();
    }
  }
  WriteRtfEmptyPars(2);
  if (governing != 0) {
    BeginRtfPar(kRtfLeft);
    const std::string value = FactorText(context, governing_factor, "\\f0 ");
    std::string label = GetMsg(governing);
    label = label.substr(0, label.find('!'));
    char line[1024];
    FormatMsg(line, sizeof line, kMsgGoverningFactor, value.c_str(), label.c_str());
    WriteRtfFormatted(line, kRtfBold);
  }
}

std::string EscapeRtfText(const char* text) {
  std::string out;
  for (const char* p = text ? text : ""; *p; ++p) {
    switch (*p) {
      case '\\': out += "\\\\"; break;
      case '{': out += "\\{"; break;
      case '}': out += "\\}"; break;
      case '\t': out += "\\tab "; break;
      case '\r': if (p[1] != '\n') out += "\\line "; break;
      case '\n': out += "\\line "; break;
      default: out += *p;
    }
  }
  return out;
}
