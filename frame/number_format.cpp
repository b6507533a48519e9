#include "frame/number_format.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "frame/units.h"

char DecimalSeparator = '.';

namespace {

char quantity_text[512];
// The longest text ParseDouble reads as a number; a longer one is refused.
constexpr std::size_t kLongestNumberText = 256;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsSpace(char c) { return IsBlank(c) || c == '\v' || c == '\f'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// printf's "%.<precision>lf" / "%.<precision>le" / "%lg", the same on every platform and in
// every locale: the point is ".", an exponent has its sign and at least two digits.
void PrintNumber(double value, std::chars_format format, int precision, char* out,
                 std::size_t size) {
  std::to_chars_result r = std::to_chars(out, out + size - 1, value, format, precision);
  if (r.ec != std::errc()) r.ptr = out;
  *r.ptr = '\0';
}

// The fewest digits that read back as exactly `value`, in exponent form.
void PrintShortest(double value, char* out, std::size_t size) {
  std::to_chars_result r = std::to_chars(out, out + size - 1, value, std::chars_format::scientific);
  if (r.ec != std::errc()) r.ptr = out;
  *r.ptr = '\0';
}

// True when the shown text reads back whole as a number that is 0 only when `value` is (the
// fixed form of a value near the largest double has some 310 digits).
double ParseWithSeparator(const char* text, char separator, int* error);

bool ReadsBack(const char* text, char separator, double value) {
  if (std::strlen(text) > kLongestNumberText) return false;
  int error = 0;
  double back = ParseWithSeparator(text, separator, &error);
  return !error && (back != 0 || value == 0);
}

void ReplaceFirstPoint(char* text, char separator) {
  if (char* point = std::strchr(text, '.')) *point = separator;
}

// A zero exponent goes with its letter and sign; any other exponent stays and so does the
// fraction before it. Trailing zeros of a fraction go, but one digit stays.
void TrimNumber(char* text, char point) {
  char* separator = std::strchr(text, point);
  if (!separator) return;
  if (char* e = std::strchr(separator, 'e')) {
    const char* digits = e + 1;
    if (*digits == '+' || *digits == '-') ++digits;
    for (const char* p = digits; *p; ++p)
      if (*p != '0') return;
    *e = '\0';
  }
  std::size_t length = std::strlen(text);
  while (length > static_cast<std::size_t>(separator - text) + 2 && text[length - 1] == '0')
    text[--length] = '\0';
}

// The text without its leading white space and sign: a number in the C library's plain
// decimal form ("." as the point, optional exponent). `end` is where the number stops.
bool ConvertDecimal(const char* text, double* value, const char** end) {
  const char* p = text;
  while (IsSpace(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  // Only digits and a point start a number: no hexadecimal, no "inf" or "nan".
  if (!IsDigit(*p) && !(*p == '.' && IsDigit(p[1]))) {
    *end = text;
    return false;
  }
  const char* last = p + std::strlen(p);
  double magnitude = 0;
  std::from_chars_result r = std::from_chars(p, last, magnitude, std::chars_format::general);
  *end = r.ptr;
  if (r.ec == std::errc::result_out_of_range) {
    // Too small to hold is 0, as the C library gives; too large is no number.
    const char* e = p;
    while (e < r.ptr && *e != 'e' && *e != 'E') ++e;
    bool underflow = e < r.ptr && e[1] == '-';
    if (!underflow) return false;
    magnitude = 0;
  } else if (r.ec != std::errc()) {
    *end = text;
    return false;
  }
  *value = negative ? -magnitude : magnitude;
  return std::isfinite(*value);
}

// The text of `value` in the format of its quantity type under `units`, with `separator`
// as the point, into `out`.
void PrintQuantity(const UnitSettingsRecord& units, char separator, double value,
                   int quantityType, char* out, std::size_t size) {
  int precision = 3, exponent = 0;
  GetQuantityStyle(units, quantityType, &precision, &exponent);
  if (precision < 0) precision = 0;
  if (precision > 9) precision = 9;
  PrintNumber(value, exponent ? std::chars_format::scientific : std::chars_format::fixed,
              precision, out, size);
  ReplaceFirstPoint(out, separator);
  TrimNumber(out, separator);
  // A value that is not a number stays as the C library shows it, which no field reads.
  if (!std::isfinite(value)) return;
  // A precision that hides a value that is not 0 would show 0: show six digits instead. A
  // value near the largest double may round past it ("-2e+308"), which no field reads: show
  // six digits, or, when these round past it too, as many as the value needs.
  if (!ReadsBack(out, separator, value)) {
    PrintNumber(value, std::chars_format::general, 6, out, size);
    ReplaceFirstPoint(out, separator);
  }
  if (!ReadsBack(out, separator, value)) {
    PrintShortest(value, out, size);
    ReplaceFirstPoint(out, separator);
  }
}

double ParseWithSeparator(const char* text, char separator, int* error) {
  char copy[kLongestNumberText + 1];
  std::size_t length = text ? std::strlen(text) : 0;
  while (length > 1 && IsBlank(text[length - 1])) --length;
  // A longer text is no number this reads; cutting it would read another number unseen.
  if (length > kLongestNumberText) {
    *error = 1;
    return 0;
  }
  if (length) std::memcpy(copy, text, length);
  copy[length] = '\0';
  for (char* p = copy; *p; ++p)
    if (*p == separator) *p = '.';

  double value = 0;
  const char* end = copy;
  bool number = ConvertDecimal(copy, &value, &end);
  if (*end != '\0' || (!number && end != copy)) {
    *error = 1;
    return 0;
  }
  *error = 0;
  return number ? value : 0;
}

}  // namespace

const char* FormatQuantity(double value, int quantityType) {
  PrintQuantity(UnitSettings, DecimalSeparator, value, quantityType, quantity_text,
                sizeof quantity_text);
  return quantity_text;
}

std::string FormatQuantity(const UnitSettingsRecord& units, char separator, double value,
                           int quantityType) {
  char text[sizeof quantity_text];
  PrintQuantity(units, separator, value, quantityType, text, sizeof text);
  return text;
}

double ParseDouble(const char* text, int* error) {
  return ParseWithSeparator(text, DecimalSeparator, error);
}

bool ReadLeadingDouble(const char* text, double* value) {
  const char* end = text;
  double number = 0;
  if (!text || !ConvertDecimal(text, &number, &end)) return false;
  *value = number;
  return true;
}
