// SPDX-License-Identifier: MIT
#include "quorvel/common/sql.h"

#include <cmath>

#include "platform/automation/convert.h"
#include "platform/automation/error.h"
#include "platform/automation/regional.h"
#include "platform/automation/text.h"
#include "quorvel/common/formatting.h"

namespace quorvel::sql {

// Walks the text once and writes a second quote after each embedded one, so "it's" becomes
// 'it''s'; the reserve covers only the two outer quotes, and each doubled quote grows the string
// further.
std::string Quote(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '\'';
  for (const char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  out += '\'';
  return out;
}

std::string QuoteUpper(std::string_view text) { return Quote(automation::UCase(text)); }

std::string Text(const Variant& value) { return Quote(automation::CStr(value)); }

std::string UpperText(const Variant& value) { return QuoteUpper(automation::CStr(value)); }

// Null becomes the bare keyword Null, not a quoted text; every other value goes through Text and
// so is quoted.
std::string OptionalText(const Variant& value) { return value.is_null() ? "Null" : Text(value); }

// Null is written as Quote(""), the two-character literal '', so the column gets an empty text and
// not Null.
std::string TextOrEmpty(const Variant& value) { return value.is_null() ? Quote("") : Text(value); }

namespace {

// A Decimal's text as the data layer writes it: an optional minus, digits,
// and optionally a point and more digits.
bool IsPlainDecimal(std::string_view t) {
  // Strips one leading minus, then requires digits on each side of a point if there is one:
  // "-12.5" passes, but "12.", ".5" and "1e5" fail.
  if (t.starts_with('-')) t.remove_prefix(1);
  const auto digits = [](std::string_view d) {
    return !d.empty() && d.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const auto point = t.find('.');
  if (point == std::string_view::npos) return digits(t);
  return digits(t.substr(0, point)) && digits(t.substr(point + 1));
}

}  // namespace

// Picks the conversion by the Variant's own type and never by its text, so only numeric types,
// plus text that converts to a number, reach the statement.
std::string Number(const Variant& value) {
  using automation::VarType;
  switch (value.type()) {
    case VarType::Integer: return std::to_string(*value.get_if<std::int16_t>());
    case VarType::Long: return std::to_string(*value.get_if<std::int32_t>());
    case VarType::LongLong: return std::to_string(*value.get_if<std::int64_t>());
    case VarType::Byte: return std::to_string(*value.get_if<std::uint8_t>());
    // True is written as -1, the automation value of True, so that it compares equal to what the
    // databases store for it.
    case VarType::Boolean: return *value.get_if<bool>() ? "-1" : "0";
    case VarType::Decimal: {
      const std::string& text = value.get_if<automation::Decimal>()->text;
      if (!IsPlainDecimal(text)) automation::raise(automation::err::kTypeMismatch);
      return text;
    }
    // Infinity and NaN are rejected before formatting, since they have no numeric literal.
    case VarType::Single:
      if (!std::isfinite(*value.get_if<float>())) automation::raise(automation::err::kTypeMismatch);
      return fFormataNumeroSql(value);
    case VarType::Double:
      if (!std::isfinite(*value.get_if<double>())) automation::raise(automation::err::kTypeMismatch);
      return fFormataNumeroSql(value);
    // Empty text is rejected before CDec sees it.
    case VarType::String: {
      if (value.as_string().empty()) automation::raise(automation::err::kTypeMismatch);
      // As a Decimal, so that every digit of a long number is kept.
      return automation::CDec(value).text;
    }
    default:
      // Empty, Null, dates, objects and arrays are no numbers here.
      automation::raise(automation::err::kTypeMismatch);
  }
}

std::string OptionalNumber(const Variant& value) { return value.is_null() ? "Null" : Number(value); }

namespace {

// Digits and LIKE wildcards around one decimal separator, after an optional sign.
bool IsNumberPattern(std::string_view text, std::string_view separator) {
  // Splits at the first separator only. For example, "-4_,5" with "," loses its sign, then "4_"
  // and "5" hold only digits and wildcards, so it matches; "45" has no separator and "," alone has
  // both sides empty, so both fail.
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  const auto at = text.find(separator);
  if (at == std::string_view::npos) return false;
  const auto figures = [](std::string_view part) {
    return part.find_first_not_of("0123456789_%") == std::string_view::npos;
  };
  const std::string_view whole = text.substr(0, at);
  const std::string_view fraction = text.substr(at + separator.size());
  return !(whole.empty() && fraction.empty()) && figures(whole) && figures(fraction);
}

}  // namespace

std::string NumberPattern(const Variant& value) {
  // A Boolean is no number to a filter: it keeps its text.
  if (value.is_numeric() && value.type() != automation::VarType::Boolean) return Quote(Number(value));
  if (value.type() != automation::VarType::String) return Text(value);
  const std::string& separator = automation::regional().decimal_separator;
  std::string text = value.as_string();
  // The decimal point needs no change, and an empty separator is skipped, because find would match
  // it at position 0.
  if (!separator.empty() && separator != "." && IsNumberPattern(text, separator))
    text.replace(text.find(separator), separator.size(), ".");
  return Quote(text);
}

namespace {

// CDate, but Empty is no date here (CDate would make it 1899-12-30).
automation::Date GivenDate(const Variant& value) {
  // Raises before CDate, because CDate would turn Empty into a valid date.
  if (value.is_empty()) automation::raise(automation::err::kTypeMismatch);
  return automation::CDate(value);
}

}  // namespace

std::string Date(const Variant& value) { return Quote(fFormataDataSql(GivenDate(value))); }

std::string OptionalDate(const Variant& value) { return value.is_null() ? "Null" : Date(value); }

std::string Time(const Variant& value) { return Quote(fFormataHoraSql(GivenDate(value))); }

std::string OptionalTime(const Variant& value) { return value.is_null() ? "Null" : Time(value); }

// Replaces every regional separator in the converted text with a point, so that 1.5 under a
// decimal comma becomes "1,5", then "1.5", giving csng('1.5').
std::string Single(float value) {
  std::string text = automation::SingleToString(value);
  const std::string& separator = automation::regional().decimal_separator;
  if (separator != ".") {
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, at + 1))
      text.replace(at, separator.size(), ".");
  }
  return "csng(" + Quote(text) + ")";
}

std::string Single(const Variant& value) {
  // The result is discarded; the call only raises 13 for anything that is not a number, before
  // CSng converts the value.
  Number(value);
  return Single(automation::CSng(value));
}

// Each inner quote must be followed by a second one, which is then skipped. 'a''b' passes, but
// 'a'b' fails at its lone quote.
bool IsQuoted(std::string_view text) noexcept {
  if (text.size() < 2 || text.front() != '\'' || text.back() != '\'') return false;
  const std::string_view inner = text.substr(1, text.size() - 2);
  for (std::size_t i = 0; i < inner.size(); ++i) {
    if (inner[i] != '\'') continue;
    if (i + 1 == inner.size() || inner[i + 1] != '\'') return false;
    ++i;
  }
  return true;
}

// Copies the text between the outer quotes and skips the character after each quote, so 'a''b'
// gives a'b.
std::string Unquoted(std::string_view literal) {
  std::string text;
  text.reserve(literal.size());
  for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
    text += literal[i];
    if (literal[i] == '\'') ++i;
  }
  return text;
}

namespace {

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }
// Letters include those outside ASCII (the bytes of UTF-8 sequences), as both databases accept.
bool IsIdentifierStart(char c) noexcept {
  // Any byte at or above 0x80 counts as a letter, so each byte of a multibyte UTF-8 character
  // passes.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || static_cast<unsigned char>(c) >= 0x80;
}

// Trims only spaces; tabs and line breaks stay and make IsLiteral fail.
std::string_view Trim(std::string_view text) noexcept {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Folds only ASCII letters, which is all that the keywords Null, True, False and csng need.
bool EqualsNoCase(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// [+-]digits[.digits][e[+-]digits], at least one digit before the exponent.
bool IsNumber(std::string_view t) noexcept {
  // A fraction's digits also count toward the required digit, so ".5" passes and "." does not;
  // "1e" fails because the exponent has no digits.
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < t.size() && IsDigit(t[i]); ++i) ++digits;
  if (i < t.size() && t[i] == '.') {
    for (++i; i < t.size() && IsDigit(t[i]); ++i) ++digits;
  }
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    const std::size_t start = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    if (i == start) return false;
  }
  return i == t.size();
}

}  // namespace

bool IsLiteral(std::string_view text) noexcept {
  const std::string_view t = Trim(text);
  if (EqualsNoCase(t, "Null") || EqualsNoCase(t, "True") || EqualsNoCase(t, "False")) return true;
  if (IsNumber(t) || IsQuoted(t)) return true;
  // The text must be longer than "csng(" and end in ")". The part between them is trimmed and must
  // be one quoted literal, so "CSNG( '1.5' )" passes.
  constexpr std::string_view kSingle = "csng(";
  return t.size() > kSingle.size() && EqualsNoCase(t.substr(0, kSingle.size()), kSingle) && t.back() == ')' &&
         IsQuoted(Trim(t.substr(kSingle.size(), t.size() - kSingle.size() - 1)));
}

bool IsName(std::string_view text) noexcept {
  std::size_t i = 0;
  // Each pass reads one dotted part, either quoted or bare. A trailing dot leaves no identifier
  // start, so "a." fails.
  for (;;) {
    const std::size_t start = i;
    if (i < text.size() && text[i] == '"') {
      // "...", a doubled quote standing for one; never empty.
      for (++i;; ++i) {
        if (i >= text.size()) return false;
        if (text[i] != '"') continue;
        if (i + 1 < text.size() && text[i + 1] == '"') {
          ++i;
          continue;
        }
        break;
      }
      // The closing quote came straight after the opening one, so "" is rejected as an empty name.
      if (i == start + 1) return false;
      ++i;
    } else {
      if (i >= text.size() || !IsIdentifierStart(text[i])) return false;
      while (i < text.size() && (IsIdentifierStart(text[i]) || IsDigit(text[i]))) ++i;
    }
    if (i == text.size()) return true;
    if (text[i] != '.') return false;
    ++i;
  }
}

std::string NumberOrQuoted(const Variant& value) {
  // Text that is already a complete quoted literal goes in as it stands. Any other text, such as
  // "12", goes through Number and must convert.
  if (const auto* text = value.get_if<std::string>(); text && IsQuoted(*text)) return *text;
  return Number(value);
}

void Filter::Add(const Variant& value, std::string_view fragment, Literal literal) {
  // A Null value adds nothing, not even the fragment.
  if (value.is_null()) return;
  std::string condition(fragment);
  condition += literal(value);
  Add(condition);
}

void Filter::Add(std::string_view condition) {
  // Only the first condition gets "WHERE ", so the clause stays empty until a condition is added.
  clause_ += clause_.empty() ? "WHERE " : " AND ";
  clause_ += condition;
}

std::string_view JoinReadBy(std::initializer_list<std::reference_wrapper<const Variant>> filters) {
  // The first filter that is not Null is enough for the inner join; if all of them are Null, the
  // result is LEFT JOIN.
  for (const Variant& filter : filters)
    if (!filter.is_null()) return "INNER JOIN";
  return "LEFT JOIN";
}

}  // namespace quorvel::sql
