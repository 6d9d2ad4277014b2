// SPDX-License-Identifier: MIT
#include "platform/vantrel/vantrel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

namespace vantrel {
namespace {

enum class Style { General, Fixed, Grouped, Currency, Percent, Scientific };

struct Format {
  const char* name;
  Style style;
  int decimals;
};

// 1-based for callers: entry 0 is format 1.
constexpr std::array<Format, 10> kFormats{{
    {"General", Style::General, 0},
    {"0", Style::Fixed, 0},
    {"0.0", Style::Fixed, 1},
    {"0.00", Style::Fixed, 2},
    {"#,##0", Style::Grouped, 0},
    {"#,##0.00", Style::Grouped, 2},
    {"$#,##0.00", Style::Currency, 2},
    {"0%", Style::Percent, 0},
    {"0.00%", Style::Percent, 2},
    {"0.00E+00", Style::Scientific, 2},
}};

// printf's %.*f, %.*e and %.*g as in the C locale, whatever the process's
// locale: a formatted number is data (a chart's label, a file), never "2,5".
template <class Number>
std::string Printed(Number value, std::chars_format style, int precision) {
  // A result that does not fit the buffer gives an empty string rather than a partial one.
  std::array<char, 512> buffer{};
  auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, style, precision);
  return ec == std::errc() ? std::string(buffer.data(), end) : std::string();
}

// %.*E
template <class Number>
std::string Scientific(Number value, int precision) {
  std::string text = Printed(value, std::chars_format::scientific, precision);
  // to_chars writes a lowercase exponent, so 12345 at precision 2 becomes "1.23E+04".
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

bool ReadsBackAs(const std::string& text, double value) {
  double read = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), read);
  return ec == std::errc() && read == value;
}

// Up to 15 significant digits, more (to 17) when 15 would not read back as
// the same number; fewer when the text would not fit the limit.
std::string General(double value, std::size_t limit) {
  // Tries 15, 16, then 17 digits. For example 0.1 + 0.2 prints as "0.3" at 15 and 16 digits, which
  // does not read back, and as "0.30000000000000004" at 17.
  for (int digits = 15; digits <= 17; ++digits) {
    std::string s = Printed(value, std::chars_format::general, digits);
    if (s.size() > limit) break;
    if (ReadsBackAs(s, value)) return s;
  }
  // Here exactness is given up: the first precision whose text fits the limit wins.
  for (int digits = 15; digits >= 1; --digits) {
    std::string s = Printed(value, std::chars_format::general, digits);
    if (s.size() <= limit) return s;
  }
  // Last resort: a precision-0 scientific form, cut to the limit.
  return Printed(value, std::chars_format::scientific, 0).substr(0, limit);
}

std::string Group(const std::string& fixed) {
  // fixed: optional '-', digits, optional fraction.
  std::size_t start = fixed[0] == '-' ? 1 : 0;
  std::size_t end = fixed.find('.');
  if (end == std::string::npos) end = fixed.size();
  std::string out = fixed.substr(0, start);
  for (std::size_t i = start; i < end; ++i) {
    out += fixed[i];
    std::size_t left = end - i - 1;
    // Puts a comma after a digit when the integer digits still to come number a multiple of three:
    // "-1234567.50" becomes "-1,234,567.50".
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out + fixed.substr(end);
}

// In long double, so that the largest values still scale.
long double Percent(double value) { return static_cast<long double>(value) * 100; }

std::string Styled(double value, const Format& f) {
  switch (f.style) {
    case Style::General: return General(value, kFormatTextSize - 1);
    case Style::Fixed: return Printed(value, std::chars_format::fixed, f.decimals);
    case Style::Grouped: return Group(Printed(value, std::chars_format::fixed, f.decimals));
    case Style::Currency: {
      std::string digits = Group(Printed(std::fabs(value), std::chars_format::fixed, f.decimals));
      // Negative only when some digit is not zero, so -0.001 with two decimals prints "$0.00"
      // rather than "($0.00)".
      bool negative = value < 0 && digits.find_first_not_of("0.,") != std::string::npos;
      return negative ? "($" + digits + ")" : "$" + digits;
    }
    // For example 0.125 with format "0.00%" gives "12.50%".
    case Style::Percent: return Printed(Percent(value), std::chars_format::fixed, f.decimals) + "%";
    case Style::Scientific: return Scientific(value, f.decimals);
  }
  return {};
}

struct Series {
  std::mutex mutex;
  std::map<int, std::vector<std::string>> names;
};

Series& series() {
  // Built on first use; the mutex guards every access to names.
  static Series s;
  return s;
}

void Copy(const std::string& text, char* out, std::size_t size) {
  // Copies at most size - 1 bytes and always terminates, so size must be at least 1.
  std::size_t n = std::min(text.size(), size - 1);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

}  // namespace

std::string FormatNumber(double value, int format) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  // The limit is one below the copy size StdFormat uses for such formats, so the text and its
  // terminator fit.
  if (format < 1 || format > static_cast<int>(kFormats.size())) return General(value, kShortFormatTextSize - 2);
  const Format& f = kFormats[static_cast<std::size_t>(format - 1)];
  std::string text = Styled(value, f);
  // A number too long for the caller's buffer is written in scientific form
  // instead (a percentage still as a percentage).
  if (text.size() > kFormatTextSize - 1)
    text = f.style == Style::Percent ? Scientific(Percent(value), 6) + "%" : Scientific(value, 6);
  return text;
}

void RegisterSeriesNames(int chart, std::vector<std::string> names) {
  std::lock_guard lock(series().mutex);
  // Replaces the chart's whole list; series not in the new list fall back to the default name.
  series().names[chart] = std::move(names);
}

void ClearSeriesNames() {
  std::lock_guard lock(series().mutex);
  series().names.clear();
}

}  // namespace vantrel

extern "C" {

short GetSFTableSize(void) { return static_cast<short>(vantrel::kFormats.size()); }

void GetSFTableEntry(int index, char* name) {
  if (name == nullptr) return;
  // Unlike the format numbers, this index starts at 0: entry 0 is "General", format 1.
  if (index < 0 || index >= static_cast<int>(vantrel::kFormats.size())) {
    name[0] = '\0';
    return;
  }
  vantrel::Copy(vantrel::kFormats[static_cast<std::size_t>(index)].name, name, vantrel::kFormatNameSize);
}

void StdFormat(double value, int format, char* text) {
  if (text == nullptr) return;
  // The same range test as in FormatNumber, so the copy size matches the limit used to make the
  // text.
  bool short_form = format < 1 || format > static_cast<int>(vantrel::kFormats.size());
  vantrel::Copy(vantrel::FormatNumber(value, format), text,
                short_form ? vantrel::kShortFormatTextSize - 1 : vantrel::kFormatTextSize);
}

void GetSeriesHeaderString(int chart, int series, char* text) {
  if (text == nullptr) return;
  std::string name;
  {
    std::lock_guard lock(vantrel::series().mutex);
    auto it = vantrel::series().names.find(chart);
    // An unknown chart, or a series outside its list, gives "Series N" with N = series + 1,
    // computed in long so that the largest int does not overflow; series 2 gives "Series 3".
    if (it != vantrel::series().names.end() && series >= 0 && series < static_cast<int>(it->second.size()))
      name = it->second[static_cast<std::size_t>(series)];
    else name = "Series " + std::to_string(static_cast<long>(series) + 1);
  }
  // Copied after the lock is released; name is a local copy.
  vantrel::Copy(name, text, vantrel::kSeriesNameSize);
}

}  // extern "C"
