// SPDX-License-Identifier: MIT
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/ado/ado.h"
#include "platform/ado/driver_locale.h"
#include "platform/ado/state.h"
#include "platform/automation/error.h"

namespace ado {
namespace {

constexpr std::string_view kSource = "ADODB.Connection";
constexpr int kFetchRows = 10000;  // rows of a result that psqlODBC holds at a time

[[noreturn]] void RaiseClosed() {
  automation::raise(kObjectClosed, "Operation is not allowed when the object is closed.", kSource);
}

// Unicode drivers are named with a trailing "w" (psqlodbcw.so, libmyodbc8w.so);
// they get UTF-16 through the W entry points. Others get and give UTF-8 bytes.
bool IsUnicodeDriver(std::string_view file) {
  std::size_t slash = file.rfind('/');
  if (slash != std::string_view::npos) file.remove_prefix(slash + 1);
  std::size_t dot = file.find('.');
  if (dot != std::string_view::npos) file = file.substr(0, dot);
  return !file.empty() && (file.back() == 'w' || file.back() == 'W');
}

bool AsciiNoCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

bool Names(std::string_view text, std::string_view word) {
  for (std::size_t i = 0; i + word.size() <= text.size(); ++i) {
    if (AsciiNoCase(text.substr(i, word.size()), word)) return true;
  }
  return false;
}

bool NamesSqlite(std::string_view text) { return Names(text, "sqlite"); }

// The value of `key` as the driver manager reads it for DRIVER and DSN: the
// key without blanks around it and without case, a value in braces may hold ';'.
std::optional<std::string_view> ManagerAttribute(std::string_view cs, std::string_view key) {
  while (!cs.empty()) {
    const auto eq = cs.find('=');
    if (eq == std::string_view::npos) break;
    std::string_view name = cs.substr(0, eq);
    while (!name.empty() && (name.front() == ' ' || name.front() == ';')) name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    cs.remove_prefix(eq + 1);
    std::string_view value;
    if (cs.starts_with('{') && cs.find('}') != std::string_view::npos) {
      value = cs.substr(1, cs.find('}') - 1);
      cs.remove_prefix(value.size() + 2);
    } else {
      value = cs.substr(0, cs.find(';'));
      cs.remove_prefix(value.size());
    }
    cs.remove_prefix(std::min(cs.size(), cs.find(';') == std::string_view::npos ? cs.size() : cs.find(';') + 1));
    if (AsciiNoCase(name, key)) return value;
  }
  return std::nullopt;
}

// psqlODBC sets the process's locale while it connects, and setlocale is not
// safe beside another thread's. A driver whose own calls of setlocale are not
// made one at a time (SerializeDriverSetlocale) connects under this lock.
std::unique_lock<std::mutex> LockDriverConnect(const std::string& driver_file) {
  static std::mutex connecting;
  if (odbc::SerializeDriverSetlocale(driver_file)) return {};
  return std::unique_lock(connecting);
}

// A string that names its driver names the SQLite driver, or names none (a
// data source, whose driver reads what the string does not give).
bool MayReachSqlite(std::string_view cs) {
  const auto driver = ManagerAttribute(cs, "Driver");
  return !driver || NamesSqlite(*driver);
}

// The driver a connection string leads the driver manager to: its Driver=
// (a file, or the name of a driver of odbcinst.ini) or the driver of its data
// source, and that driver's library; empty when that cannot be told.
struct Driver {
  std::string name;  // as the string or the data source gives it
  std::string file;
};

Driver FindDriver(SQLHENV env, std::string_view cs) {
  std::string driver;
  const auto walking = odbc::LockCatalogueWalk();
  if (const auto named = ManagerAttribute(cs, "Driver")) {
    driver = *named;
  } else if (const auto dsn = ManagerAttribute(cs, "DSN")) {
    SQLCHAR name[SQL_MAX_DSN_LENGTH + 1], description[512];
    for (SQLUSMALLINT direction = SQL_FETCH_FIRST;; direction = SQL_FETCH_NEXT) {
      SQLSMALLINT name_length = 0, description_length = 0;
      if (!odbc::Succeeded(SQLDataSources(env, direction, name, sizeof name, &name_length, description,
                                          sizeof description, &description_length)))
        break;
      if (driver.empty() && AsciiNoCase(reinterpret_cast<const char*>(name), *dsn))
        driver = reinterpret_cast<const char*>(description);  // read on to the end: the next look-up starts afresh
    }
  }
  if (driver.empty() || driver.find('/') != std::string::npos) return {driver, driver};
  std::string file;
  SQLCHAR name[256], attributes[4096];
  for (SQLUSMALLINT direction = SQL_FETCH_FIRST;; direction = SQL_FETCH_NEXT) {
    SQLSMALLINT name_length = 0, attributes_length = 0;
    if (!odbc::Succeeded(SQLDrivers(env, direction, name, sizeof name, &name_length, attributes, sizeof attributes,
                                    &attributes_length)))
      break;
    if (!file.empty() || !AsciiNoCase(reinterpret_cast<const char*>(name), driver)) continue;
    // "key=value" pairs, each ended by a NUL, the last by two.
    const std::size_t size = std::min<std::size_t>(std::max<SQLSMALLINT>(attributes_length, 0), sizeof attributes - 1);
    for (std::string_view rest(reinterpret_cast<const char*>(attributes), size); !rest.empty();) {
      const std::string_view pair = rest.substr(0, rest.find('\0'));
      rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
      if (pair.size() > 7 && AsciiNoCase(pair.substr(0, 7), "Driver=")) file = std::string(pair.substr(7));
    }
  }
  return {driver, file};
}

bool IsAscii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// unixODBC's W connect finds a data source by the string's UTF-16 cut to one
// byte a unit, so a name beyond ASCII is not found; the driver itself reads
// the name whole. With the driver named, the manager looks up no data source.
void NameDriverOfDataSource(std::string& cs, const Driver& driver) {
  const auto dsn = ManagerAttribute(cs, "DSN");
  if (!dsn || IsAscii(*dsn) || driver.name.empty() || ManagerAttribute(cs, "Driver")) return;
  cs.insert(0, "Driver={" + driver.name + "};");
}

// Why sqliteodbc could not open the file a connection string names, for its
// bare "connect failed"; nullopt when the string names none or the file
// looks fine.
std::optional<std::string> SqliteOpenFailure(std::string_view cs) {
  const auto file = SqliteDatabaseFile(cs);
  if (!file) return std::nullopt;
  if (file->empty())
    return "the SQLite driver reads no database file from the connection string (Database= missing or empty)";
  std::string why;
  struct stat status {};
  if (::stat(file->c_str(), &status) != 0) {
    why = std::strerror(errno);
  } else if (S_ISDIR(status.st_mode)) {
    why = std::strerror(EISDIR);
  } else if (::access(file->c_str(), R_OK | W_OK) != 0) {
    why = std::strerror(errno);
  } else {
    return std::nullopt;
  }
  std::string text = "the SQLite database file \"" + *file + "\": " + why;
  // The driver takes the value up to the first ';', braces and blanks included.
  const auto database = cs.find(*file);
  const std::string_view after = cs.substr(database == std::string_view::npos ? cs.size() : database + file->size());
  const std::string_view next = after.substr(after.empty() ? 0 : 1, after.substr(after.empty() ? 0 : 1).find(';'));
  if (file->starts_with('{')) text += " (the SQLite driver takes no braces around a value: they are part of the name)";
  else if (!next.empty() && next.find('=') == std::string_view::npos)
    text += " (the SQLite driver reads a value up to the first ';': its file name cannot hold ';')";
  else if (file->back() == ' ' || file->front() == ' ') text += " (the SQLite driver keeps the blanks around a value)";
  return text;
}

// The data layer's texts are UTF-8: as bytes to an ANSI driver, as UTF-16
// through a Unicode one, which psqlODBC converts to UTF-8 and back. A
// PostgreSQL session starts in the client encoding that PGCLIENTENCODING,
// the locale (SQL_ASCII under LC_ALL=C), the database's settings or the data
// source's ConnSettings chose; so each connection is asked its encoding once,
// set to UTF8 when it speaks another, and asked again. A session that keeps
// another encoding is refused: its texts would be stored changed.
odbc::Handle Run(const ConnState& s, const char* statement) {
  odbc::Handle stmt(SQL_HANDLE_STMT, s.dbc.get());
  odbc::Check(SQLExecDirect(stmt.get(), reinterpret_cast<SQLCHAR*>(const_cast<char*>(statement)), SQL_NTS), stmt, false,
              kSource);
  return stmt;
}

std::optional<std::string> AskText(const ConnState& s, const char* statement) {
  const odbc::Handle stmt = Run(s, statement);
  if (!odbc::Succeeded(SQLFetch(stmt.get()))) return std::nullopt;
  char text[128] = {};
  SQLLEN indicator = 0;
  if (!odbc::Succeeded(SQLGetData(stmt.get(), 1, SQL_C_CHAR, text, sizeof text, &indicator)) ||
      indicator == SQL_NULL_DATA)
    return std::nullopt;
  return std::string(text, ::strnlen(text, sizeof text));
}

void SpeakUtf8(const ConnState& s) {
  const auto is_utf8 = [](const std::optional<std::string>& encoding) {
    return encoding && (AsciiNoCase(*encoding, "UTF8") || AsciiNoCase(*encoding, "UNICODE"));
  };
  const std::optional<std::string> reached = AskText(s, "SHOW client_encoding");
  if (is_utf8(reached)) return;
  Run(s, "SET client_encoding TO 'UTF8'");
  if (const auto now = AskText(s, "SHOW client_encoding"); !is_utf8(now)) {
    odbc::RaiseState("08004",
                     "the connection's client encoding is " + reached.value_or("unknown") +
                         " and could not be set to UTF8 (it is " + now.value_or("unknown") +
                         "): its texts would be stored changed",
                     kSource);
  }
}

}  // namespace

std::optional<std::string> SqliteDatabaseFile(std::string_view cs) {
  const auto driver = ManagerAttribute(cs, "Driver");
  if (!driver || !NamesSqlite(*driver)) return std::nullopt;
  // sqliteodbc: after any ';', "key=" with the key exactly as written (no
  // blanks), its value up to the next ';'; the first of equal keys wins.
  std::size_t at = 0;
  while (at < cs.size()) {
    while (at < cs.size() && cs[at] == ';') ++at;
    const std::size_t eq = cs.find('=', at);
    if (eq == std::string_view::npos) break;
    const std::size_t end = std::min(cs.find(';', eq), cs.size());
    if (AsciiNoCase(cs.substr(at, eq - at), "Database")) return std::string(cs.substr(eq + 1, end - eq - 1));
    at = end;
  }
  return std::string();
}

ConnState::~ConnState() { Disconnect(); }

void ConnState::Disconnect() noexcept {
  for (Recordset::Impl* set : std::exchange(open_sets, {})) set->Release();
  if (connected) SQLDisconnect(dbc.get());
  connected = false;
  in_transaction = false;
}

struct Connection::Impl {
  std::shared_ptr<ConnState> state;
  ConnectMode mode = ConnectMode::adModeUnknown;
  long timeout = 15;
  std::string connection_string;             // kept after Close, as ADO does
  std::string dbms_name;                     // likewise
  std::map<std::type_index, std::any> kept;  // Kept: until the next Open

  ConnState& Open() const {
    if (!state || !state->connected) RaiseClosed();
    return *state;
  }
  void SetAutocommit(bool on) const {
    SQLRETURN rc =
        SQLSetConnectAttr(state->dbc.get(), SQL_ATTR_AUTOCOMMIT,
                          reinterpret_cast<SQLPOINTER>(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), SQL_IS_UINTEGER);
    odbc::Check(rc, state->dbc, state->wide, kSource);
  }
  void EndTransaction(SQLSMALLINT completion, std::string_view name) const {
    ConnState& s = Open();
    if (!s.in_transaction) odbc::RaiseState("25000", std::string(name) + ": no transaction is active", kSource);
    odbc::Check(SQLEndTran(SQL_HANDLE_DBC, s.dbc.get(), completion), s.dbc, s.wide, kSource);
    s.in_transaction = false;
    SetAutocommit(true);
  }
};

Connection::Connection() : impl_(std::make_unique<Impl>()) {}

Connection::~Connection() { Close(); }

void Connection::Open(std::string_view connection_string, std::string_view user, std::string_view password,
                      long /*options*/) {
  if (IsOpen()) automation::raise(kObjectOpen, "Operation is not allowed when the object is open.", kSource);
  auto state = std::make_shared<ConnState>();
  state->env = odbc::Environment();
  state->dbc = odbc::Handle(SQL_HANDLE_DBC, state->env->get());
  SQLSetConnectAttr(state->dbc.get(), SQL_ATTR_LOGIN_TIMEOUT,
                    reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(impl_->timeout)), SQL_IS_UINTEGER);
  if (impl_->mode == ConnectMode::adModeRead) {
    SQLSetConnectAttr(state->dbc.get(), SQL_ATTR_ACCESS_MODE, reinterpret_cast<SQLPOINTER>(SQL_MODE_READ_ONLY),
                      SQL_IS_UINTEGER);
  }

  std::string in(connection_string);
  // The SQLite driver makes a missing file an empty database; it opens an
  // existing one only with NoCreat, which the first of equal keys decides
  // and other drivers ignore.
  const bool may_reach_sqlite = MayReachSqlite(in);
  if (may_reach_sqlite) in.insert(0, "NoCreat=1;");
  if (!user.empty()) in += (in.empty() || in.back() == ';' ? "" : ";") + std::string("UID=") + std::string(user);
  if (!password.empty()) in += ";PWD=" + std::string(password);
  // psqlODBC's Unicode driver speaks UTF-8 to the server only on a
  // connection opened through the W entry point; through the ANSI one it
  // keeps the client encoding of the environment or ConnSettings and
  // converts by the locale. An ANSI driver gets the string's bytes as they are.
  const Driver driver = FindDriver(state->env->get(), in);
  bool wide_connection = IsUnicodeDriver(driver.file);
  if (wide_connection) NameDriverOfDataSource(in, driver);
  // psqlODBC reads a result through a cursor, a block of rows at a time,
  // instead of keeping the whole of it; the string's own keys come later and
  // win, the data source's lose. (sqliteodbc's StepAPI=1 would do the same,
  // but types computed columns as texts and loses a transaction's writes
  // made while a result is read.)
  if (Names(driver.file, "psqlodbc")) in.insert(0, "UseDeclareFetch=1;Fetch=" + std::to_string(kFetchRows) + ";");
  std::string out;
  const auto connect = [&](bool wide) {
    constexpr SQLSMALLINT kOut = 4096;
    SQLSMALLINT out_length = 0;
    out.clear();
    const auto connecting = LockDriverConnect(driver.file);
    if (wide) {
      odbc::WideString text = odbc::ToWide(in);
      std::vector<SQLWCHAR> completed(kOut + 1, 0);
      const SQLRETURN rc = SQLDriverConnectW(state->dbc.get(), nullptr, text.data(), SQLSMALLINT(text.size()),
                                             completed.data(), kOut, &out_length, SQL_DRIVER_NOPROMPT);
      if (odbc::Succeeded(rc))
        odbc::AppendUtf8(out, completed.data(), std::find(completed.begin(), completed.end(), 0) - completed.begin());
      return rc;
    }
    out.assign(kOut + 1, '\0');
    const SQLRETURN rc =
        SQLDriverConnect(state->dbc.get(), nullptr, reinterpret_cast<SQLCHAR*>(in.data()), SQLSMALLINT(in.size()),
                         reinterpret_cast<SQLCHAR*>(out.data()), kOut, &out_length, SQL_DRIVER_NOPROMPT);
    out.resize(odbc::Succeeded(rc) ? odbc::Fitting(out_length, kOut) : 0);
    return rc;
  };
  const SQLRETURN rc = connect(wide_connection);
  try {
    odbc::Check(rc, state->dbc, wide_connection, kSource);
  } catch (const automation::Error& e) {
    if (const auto why = may_reach_sqlite ? SqliteOpenFailure(connection_string) : std::nullopt)
      automation::raise(e.number(), e.description() + "\n" + *why, e.source());
    throw;
  }
  state->connected = true;

  char reached[512] = {};
  SQLSMALLINT reached_length = 0;
  if (odbc::Succeeded(SQLGetInfo(state->dbc.get(), SQL_DRIVER_NAME, reached, sizeof reached, &reached_length))) {
    state->wide = IsUnicodeDriver(reached);
  }
  if (state->wide && !wide_connection) {
    // A Unicode driver the string did not lead to beforehand: opened again the Unicode way.
    SQLDisconnect(state->dbc.get());
    state->connected = false;
    wide_connection = true;
    odbc::Check(connect(true), state->dbc, true, kSource);
    state->connected = true;
  }
  state->plain_text_types = wide_connection;
  impl_->connection_string = std::move(out);

  char dbms[256] = {};
  SQLSMALLINT dbms_length = 0;
  impl_->dbms_name.clear();
  impl_->kept.clear();
  if (odbc::Succeeded(SQLGetInfo(state->dbc.get(), SQL_DBMS_NAME, dbms, sizeof dbms, &dbms_length))) {
    impl_->dbms_name.assign(dbms, odbc::Fitting(dbms_length, sizeof dbms - 1));
  }
  SQLGetInfo(state->dbc.get(), SQL_GETDATA_EXTENSIONS, &state->getdata_extensions, sizeof state->getdata_extensions,
             nullptr);
  if (impl_->dbms_name == "PostgreSQL") {
    SpeakUtf8(*state);
    // Every result is read through a cursor, which the server plans for its
    // first tenth of rows (cursor_tuple_fraction): a record set is read to
    // its end, so the plan is for all of them. (set_config, not SET: with a
    // SET sent here, LeakSanitizer's exit scan read a bogus dynamic TLS block
    // and crashed in the pt_BR runs.)
    Run(*state, "SELECT set_config('cursor_tuple_fraction', '1', false)");
  }
  impl_->state = std::move(state);
}

void Connection::SetMode(ConnectMode mode) { impl_->mode = mode; }

void Connection::SetConnectionTimeout(long seconds) { impl_->timeout = seconds; }

const std::string& Connection::ConnectionString() const { return impl_->connection_string; }

const std::string& Connection::DbmsName() const { return impl_->dbms_name; }

std::any& Connection::KeptSlot(const std::type_info& type) const { return impl_->kept[std::type_index(type)]; }

bool Connection::IsOpen() const { return impl_->state && impl_->state->connected; }

std::unique_ptr<Recordset> Connection::Execute(std::string_view statement, long options) {
  constexpr long kExecuteNoRecords = 0x80;
  const std::shared_ptr<ConnState>& state = impl_->state;
  ConnState& s = impl_->Open();
  odbc::Handle stmt(SQL_HANDLE_STMT, s.dbc.get());
  auto impl = std::make_unique<Recordset::Impl>(state, std::move(stmt), std::string(statement));
  impl->Start();
  if (impl->columns.empty() || (options != -1 && (options & kExecuteNoRecords))) return nullptr;
  return std::make_unique<Recordset>(std::move(impl));
}

void Connection::BeginTrans() {
  ConnState& s = impl_->Open();
  if (s.in_transaction) odbc::RaiseState("25000", "BeginTrans: a transaction is already active", kSource);
  impl_->SetAutocommit(false);
  s.in_transaction = true;
}

void Connection::CommitTrans() { impl_->EndTransaction(SQL_COMMIT, "CommitTrans"); }

void Connection::RollbackTrans() { impl_->EndTransaction(SQL_ROLLBACK, "RollbackTrans"); }

void Connection::Close() {
  if (!impl_->state) return;
  if (impl_->state->in_transaction) {
    SQLEndTran(SQL_HANDLE_DBC, impl_->state->dbc.get(), SQL_ROLLBACK);
  }
  impl_->state->Disconnect();
  impl_->state.reset();
}

}  // namespace ado
