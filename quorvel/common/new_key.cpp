// SPDX-License-Identifier: MIT
#include "quorvel/common/new_key.h"

#include <chrono>
#include <optional>
#include <thread>

#include "platform/com/dispatch.h"
#include "quorvel/common/sql.h"

namespace quorvel {

bool IsUniqueViolation(const automation::Error& error) {
  if (error.number() != automation::err::kDatabase) return false;
  // The data layer's description: one "[SQLSTATE] message" line per diagnostic.
  const std::string& d = error.description();
  for (const std::string_view mark : {"[23505]", "[23000]", "UNIQUE constraint failed"}) {
    if (d.find(mark) != std::string::npos) return true;
  }
  return false;
}

namespace {

bool EndsNoCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && com::EqualsNoCase(text.substr(text.size() - end.size()), end);
}

bool IdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
}

// PostgreSQL: "(columns)=(values)" in the detail; the first ")=(" ends the
// columns, so a value cannot pass for them. The key column alone is
// "(codconselho)", or quoted when its name needs it; an expression such as
// "(lower(codconselho))" or a list "(codconselho, siglaconselho)" is another key.
std::optional<KeyRefusal> FromPostgresDetail(std::string_view d, std::string_view column) {
  const std::size_t end = d.find(")=(");
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view columns = d.substr(0, end);
  for (const std::string& name : {std::string(column), '"' + std::string(column) + '"'}) {
    if (columns.size() <= name.size() || !EndsNoCase(columns, name)) continue;
    const std::size_t open = columns.size() - name.size() - 1;
    if (columns[open] == '(' && (open == 0 || !IdentifierChar(columns[open - 1]))) return KeyRefusal::kOwnKey;
  }
  return KeyRefusal::kOtherKey;
}

// SQLite: "UNIQUE constraint failed: Table.Column, ..." (or "index 'name'"
// for an index on expressions), to the end of its line; sqliteodbc adds the
// result code " (19)".
std::optional<KeyRefusal> FromSqliteMessage(std::string_view d, KeyColumn key) {
  constexpr std::string_view kMark = "UNIQUE constraint failed: ";
  const std::size_t at = d.find(kMark);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view columns = d.substr(at + kMark.size());
  columns = columns.substr(0, columns.find('\n'));
  if (const std::size_t code = columns.rfind(" (");
      code != std::string_view::npos && columns.ends_with(')') &&
      columns.find_first_not_of("0123456789", code + 2) == columns.size() - 1) {
    columns = columns.substr(0, code);
  }
  const std::string own = std::string(key.table) + "." + std::string(key.column);
  return com::EqualsNoCase(columns, own) ? KeyRefusal::kOwnKey : KeyRefusal::kOtherKey;
}

}  // namespace

KeyRefusal RefusedKey(const automation::Error& error, KeyColumn key) {
  if (!IsUniqueViolation(error)) return KeyRefusal::kNone;
  const std::string& d = error.description();
  if (const auto told = FromSqliteMessage(d, key)) return *told;
  if (const auto told = FromPostgresDetail(d, key.column)) return *told;
  return KeyRefusal::kUntold;
}

bool LostKey(ado::Connection& ConnRH, const automation::Error& error, KeyColumn key, std::string_view literal) {
  switch (RefusedKey(error, key)) {
    case KeyRefusal::kOwnKey: return true;
    case KeyRefusal::kNone:
    case KeyRefusal::kOtherKey: return false;
    case KeyRefusal::kUntold: break;
  }
  try {
    const RecordsetPtr rs = Open(ConnRH, "SELECT " + std::string(key.column) + " FROM " + std::string(key.table) +
                                             " WHERE " + std::string(key.column) + " = " + std::string(literal));
    const bool taken = !rs->EOF_();
    rs->Close();
    return taken;
  } catch (const automation::Error&) {
    return false;  // the insert's own error is the one to report
  }
}

void PauseAfterLostKey(int attempt) {
  using namespace std::chrono;
  const auto tick = static_cast<std::uint64_t>(steady_clock::now().time_since_epoch().count());
  const auto span = static_cast<std::uint64_t>(attempt) * 1000;  // microseconds
  std::this_thread::sleep_for(microseconds((tick * 0x9E3779B97F4A7C15ull >> 32) % span));
}

std::string KeyLiteral(const std::string& key) { return sql::Quote(key); }

}  // namespace quorvel
