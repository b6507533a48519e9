// Fuzz target: the RTF report writer. The input is the report template (the header and
// footer groups the writer copies), a NUL byte, then writer calls with the user's texts
// (escaped as the callers escape them), table rows, factor tables and picture data. A
// complete report is one balanced RTF group, and every number in Courier (the writer's
// factors) is a finite number.
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "frame/units.h"
#include "fuzz/fuzz_support.h"
#include "output/rtf_writer.h"
#include "output/report_context.h"

namespace {

// Walks the RTF: groups must balance, and the text after each \f2 outside the font table up
// to the next control word or group is a finite number.
void CheckRtf(const std::string& rtf) {
  int depth = 0;
  int fontTableDepth = 0;  // the depth of the font table's group while inside it
  std::size_t i = 0;
  const std::size_t n = rtf.size();
  while (i < n) {
    const char c = rtf[i];
    if (c == '{') {
      ++depth;
      ++i;
    } else if (c == '}') {
      if (depth == fontTableDepth) fontTableDepth = 0;
      if (--depth < 0) FuzzFault("the report closes a group it never opened, at %zu", i);
      if (depth == 0 && rtf.find_first_not_of("\r\n", i + 1) != std::string::npos)
        FuzzFault("the report goes on after its group closed, at %zu", i);
      ++i;
    } else if (c == '\\' && i + 1 < n && std::isalpha(static_cast<unsigned char>(rtf[i + 1]))) {
      std::size_t j = i + 1;
      while (j < n && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
      const std::string word = rtf.substr(i + 1, j - i - 1);
      std::size_t k = j;
      if (k < n && rtf[k] == '-') ++k;
      while (k < n && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
      const std::string parameter = rtf.substr(j, k - j);
      if (k < n && rtf[k] == ' ') ++k;
      if (word == "fonttbl") fontTableDepth = depth;
      if (word == "f" && parameter == "2" && fontTableDepth == 0) {
        std::size_t end = k;
        while (end < n && rtf[end] != '\\' && rtf[end] != '{' && rtf[end] != '}') ++end;
        std::string number = rtf.substr(k, end - k);
        while (!number.empty() && number.back() == ' ') number.pop_back();
        char* stop = nullptr;
        const double value = std::strtod(number.c_str(), &stop);
        if (number.empty() || *stop != '\0' || !std::isfinite(value))
          FuzzFault("the report shows \"%s\" as a number", number.c_str());
      }
      i = k;
    } else if (c == '\\') {
      // \'xx is one character; any other control symbol (\\, \{, \}) two bytes.
      const bool hex = i + 3 < n && rtf[i + 1] == '\'' &&
                       std::isxdigit(static_cast<unsigned char>(rtf[i + 2])) &&
                       std::isxdigit(static_cast<unsigned char>(rtf[i + 3]));
      i += hex ? 4 : 2;
    } else {
      ++i;
    }
  }
  if (depth != 0) FuzzFault("the report ends inside %d groups", depth);
}

double FiniteFactor(FuzzInput& input) {
  const double v = input.Double();
  return std::isfinite(v) ? std::fabs(v) : 0.0;
}

void WriteCells(FuzzInput& input, int count) {
  for (int c = 0; c < count; ++c) {
    const auto format = static_cast<RtfFormat>(input.Byte() % 7);
    const auto align = static_cast<RtfAlign>(input.Byte() % 6);
    WriteRtfCell(EscapeRtfText(input.ShortText(40).c_str()).c_str(), format, align);
  }
  EndRtfRow();
}

void WriteCalls(FuzzInput& input) {
  for (int call = 0; call < 64 && input.Left() > 0; ++call) {
    switch (input.Byte() % 8) {
      case 0:
        BeginRtfPar(static_cast<RtfAlign>(input.Byte() % 6));
        WriteRtfText(EscapeRtfText(input.ShortText(80).c_str()).c_str());
        break;
      case 1: {
        const auto align = static_cast<RtfAlign>(input.Byte() % 6);
        WriteRtfPar(EscapeRtfText(input.ShortText(80).c_str()).c_str(), align);
        break;
      }
      case 2: {
        const auto format = static_cast<RtfFormat>(input.Byte() % 7);
        WriteRtfFormatted(EscapeRtfText(input.ShortText(80).c_str()).c_str(), format);
        break;
      }
      case 3: WriteRtfEmptyPars(input.Byte() % 4); break;
      case 4: {
        const int count = static_cast<std::int8_t>(input.Byte());
        BeginRtfRowEqual(count, input.Int32());
        WriteCells(input, count < 1 ? 1 : count > 64 ? 64 : count);
        break;
      }
      case 5: {
        int p[4];
        for (int& v : p) v = static_cast<std::int8_t>(input.Byte());
        const int cells = 2 + input.Byte() % 4;
        if (cells == 2) BeginRtfRow2(p[0]);
        if (cells == 3) BeginRtfRow3(p[0], p[1]);
        if (cells == 4) BeginRtfRow4(p[0], p[1], p[2]);
        if (cells == 5) BeginRtfRow5(p[0], p[1], p[2], p[3]);
        WriteCells(input, cells);
        break;
      }
      case 6: {
        double factors[5];
        for (double& f : factors) f = FiniteFactor(input);
        const int governing = input.Byte() % 6;
        WriteFactorTable(CurrentReportContext(true), factors, 5, 45000, governing ? 45000 + governing - 1 : 0,
                         FiniteFactor(input));
        break;
      }
      case 7: {
        unsigned char bits[64];
        const std::size_t count = input.Byte() % sizeof bits;
        input.Bytes(bits, count);
        WriteRtfPictureData(bits, count, input.Int16(), input.Int16(), input.Int16(),
                            input.Int16(), input.Byte() % 2, input.Byte() % 3, input.Byte());
        break;
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput input(data, size);
  const std::string header = input.UntilNul();
  const std::string folder = FuzzFolder();
  WriteFuzzFile(folder + "header.rtf", header.data(), header.size());
  const std::uint8_t style = input.Byte();
  char ini[1024];
  std::snprintf(ini, sizeof ini,
                "[GENERAL]\r\nRTFReport=%sreport\r\nRTFHeader=%sheader.rtf\r\nMessageLevel=%d\r\n"
                "PaperSize=%d\r\n",
                folder.c_str(), folder.c_str(), style % 2, static_cast<std::int8_t>(input.Byte()));
  WriteFuzzFile(folder + "PELMO.INI", ini, std::strlen(ini));
  UnitSettings.coefPrecision = (style / 2) % 10;
  UnitSettings.coefExponent = (style / 20) % 2;

  if (OpenRtf() != 1) return 0;
  WriteCalls(input);
  if (CloseRtf() != 1) return 0;
  CheckRtf(ReadFuzzFile(GetRtfReportPath()));
  return 0;
}
