// SPDX-License-Identifier: MIT
// What a connection makes of where it arrives: an SQLite connection opens an
// existing file only and says why it could not; a PostgreSQL session speaks
// UTF-8 whatever client encoding the site forces, so a text is stored with
// its own characters or refused, never changed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/ado/ado.h"
#include "platform/automation/convert.h"
#include "platform/automation/error.h"
#include "tests/ado/backend.h"
#include "tests/support/testdb.h"

namespace {

namespace fs = std::filesystem;
using adotest::ErrorOf;
using automation::Variant;
using ::testing::HasSubstr;

// The file sqliteodbc opens: its own reading of the string, not ODBC's.
TEST(SqliteDatabaseFile, IsReadAsTheDriverReadsIt) {
  struct Case {
    const char* connection;
    std::optional<std::string> file;
  };
  const Case cases[] = {
      {"Driver=sqlite;Database=/dados/rh.sqlite", "/dados/rh.sqlite"},
      {"Driver=sqlite;database=/dados/São Paulo.sqlite;LoadExt=x.so", "/dados/São Paulo.sqlite"},
      {"Driver=sqlite;Database={rh.sqlite}", "{rh.sqlite}"},               // no braces
      {"Driver=sqlite;Database=/dados/rh.sqlite ;", "/dados/rh.sqlite "},  // blanks kept
      {"Driver=sqlite;Database=/dados/a;b.sqlite", "/dados/a"},            // up to the first ';'
      {"Driver=sqlite; Database=/dados/rh.sqlite", ""},                    // a blank before the key: no key
      {"Driver=sqlite;Database=/a.sqlite;Database=/b.sqlite", "/a.sqlite"},
      {"Driver=sqlite", ""},
      {"DSN=quorvel_sqlite", std::nullopt},  // the data source holds the file
      {"Driver=postgres;Database=rh", std::nullopt},
      {"Driver={/usr/lib/odbc/libsqlite3odbc.so};Database=/rh.sqlite", "/rh.sqlite"},
  };
  for (const Case& c : cases) EXPECT_EQ(ado::SqliteDatabaseFile(c.connection), c.file) << c.connection;
}

// A missing file, one named oddly or one that cannot be opened: refused with
// the reason, and no file made.
TEST(SqliteConnection, OpensAnExistingFileOnlyAndSaysWhy) {
  const fs::path dir = fs::path(testdb::Get().sqlite_path).parent_path() / "abrir";
  fs::create_directories(dir);
  const fs::path here = fs::current_path();
  fs::current_path(dir);
  const fs::path existing = dir / "Conceição.sqlite";
  fs::copy_file(testdb::Get().sqlite_path, existing, fs::copy_options::overwrite_existing);
  std::ofstream{dir / "a;b.sqlite"};
  const std::string driver = "Driver=sqlite;Database=";
  struct Case {
    std::string database;  // after "Database="
    std::string reason;    // in the error
    fs::path must_not_exist;
  };
  const Case cases[] = {
      {(dir / "ausente.sqlite").string(), "\"" + (dir / "ausente.sqlite").string() + "\": " + std::strerror(ENOENT),
       dir / "ausente.sqlite"},
      {"{Conceição.sqlite}", "takes no braces", dir / "{Conceição.sqlite}"},
      {existing.string() + " ;", "keeps the blanks", existing.string() + " "},
      {(dir / "a;b.sqlite").string(), "cannot hold ';'", dir / "a"},
      {dir.string(), "\"" + dir.string() + "\": " + std::strerror(EISDIR), {}},  // in the locale's language
  };
  for (const Case& c : cases) {
    ado::Connection conn;
    const automation::Error e = ErrorOf([&] { conn.Open(driver + c.database); });
    EXPECT_EQ(e.number(), automation::err::kDatabase) << c.database;
    EXPECT_THAT(e.description(), HasSubstr(c.reason)) << c.database;
    if (!c.must_not_exist.empty()) {
      EXPECT_FALSE(fs::exists(c.must_not_exist)) << c.must_not_exist;
    }
  }
  // Through a data source too; an existing file opens.
  testdb::AddDataSource("Folha ausente", false, (dir / "ausente.sqlite").string());
  ado::Connection conn;
  EXPECT_THROW(conn.Open("DSN=Folha ausente"), automation::Error);
  EXPECT_FALSE(fs::exists(dir / "ausente.sqlite"));
  conn.Open(driver + existing.string());
  EXPECT_EQ(conn.DbmsName(), "SQLite");
  EXPECT_TRUE(conn.Execute("SELECT CodTeste FROM QvTesteAdo"));  // the file's own tables
  conn.Close();
  fs::current_path(here);
}

// A data source named beyond ASCII opens on each driver, with its own
// settings (the PostgreSQL ones name the database's socket folder).
TEST(AccentedDataSource, OpensOnEveryDriver) {
  struct Case {
    const char* dsn;
    bool postgres;
    bool ansi;
  };
  const Case cases[] = {
      {"Folha São Paulo", true, false},
      {"Folha São Paulo ANSI", true, true},
      {"Folha Conceição SQLite", false, false},
  };
  for (const Case& c : cases) {
    testdb::AddDataSource(c.dsn, c.postgres, c.postgres ? testdb::Get().postgres_database : testdb::Get().sqlite_path,
                          c.ansi);
    ado::Connection conn;
    try {
      conn.Open(std::string("DSN=") + c.dsn);
    } catch (const automation::Error& e) {
      ADD_FAILURE() << c.dsn << ": " << e.description();
      continue;
    }
    EXPECT_EQ(conn.DbmsName(), c.postgres ? "PostgreSQL" : "SQLite") << c.dsn;
    EXPECT_TRUE(conn.Execute("SELECT CodTeste FROM QvTesteAdo")) << c.dsn;  // the data source's database
  }
}

// A PostgreSQL database in each encoding, through each driver, with the
// client encoding forced otherwise or not.
struct Site {
  const char* name;
  std::string encoding;  // of the database; empty: the cluster's UTF8
  bool ansi;             // psqlodbca.so instead of psqlodbcw.so
  enum Forced { kNone, kEnvironment, kConnSettings } forced;
};

void PrintTo(const Site& s, std::ostream* os) { *os << s.name; }

const Site kSites[] = {
    {"Utf8", "", false, Site::kNone},
    {"Utf8Environment", "", false, Site::kEnvironment},
    {"Utf8ConnSettingsAnsi", "", true, Site::kConnSettings},
    {"Latin1", "LATIN1", false, Site::kNone},
    {"Latin1Ansi", "LATIN1", true, Site::kNone},
    {"Latin1Environment", "LATIN1", false, Site::kEnvironment},
    {"Latin1EnvironmentAnsi", "LATIN1", true, Site::kEnvironment},
    {"Latin1ConnSettings", "LATIN1", false, Site::kConnSettings},
    {"Latin1ConnSettingsAnsi", "LATIN1", true, Site::kConnSettings},
    {"Win1252", "WIN1252", false, Site::kNone},
    {"Win1252Ansi", "WIN1252", true, Site::kNone},
    {"Win1252Environment", "WIN1252", false, Site::kEnvironment},
    {"Win1252EnvironmentAnsi", "WIN1252", true, Site::kEnvironment},
    {"Win1252ConnSettings", "WIN1252", false, Site::kConnSettings},
    {"Win1252ConnSettingsAnsi", "WIN1252", true, Site::kConnSettings},
};

// PGCLIENTENCODING as the site sets it, for one scope; the previous value after.
class ScopedClientEncoding {
 public:
  explicit ScopedClientEncoding(const char* value) {
    if (const char* old = std::getenv("PGCLIENTENCODING")) previous_ = old;
    if (value) ::setenv("PGCLIENTENCODING", value, 1);
    else ::unsetenv("PGCLIENTENCODING");
  }
  ~ScopedClientEncoding() {
    if (previous_) ::setenv("PGCLIENTENCODING", previous_->c_str(), 1);
    else ::unsetenv("PGCLIENTENCODING");
  }
  ScopedClientEncoding(const ScopedClientEncoding&) = delete;
  ScopedClientEncoding& operator=(const ScopedClientEncoding&) = delete;

 private:
  std::optional<std::string> previous_;
};

// The client encoding a site forces: the database's own single-byte one
// (PostgreSQL converts between UTF8 and either, not between the two).
std::string Forced(const Site& s) { return s.encoding == "WIN1252" ? "WIN1252" : "LATIN1"; }

class ClientEncoding : public ::testing::TestWithParam<Site> {
 protected:
  // One database per encoding, one data source per site, for the whole program.
  static std::string DataSource(const Site& s) {
    static std::map<std::string, std::string> databases;
    static std::set<std::string> sources;
    const std::string dsn = std::string("qv_enc_") + s.name;
    if (sources.contains(dsn)) return dsn;
    std::string& database = databases[s.encoding];
    if (database.empty() && s.encoding.empty()) database = testdb::Get().postgres_database;
    if (database.empty()) {
      testdb::DatabaseSettings d;
      d.encoding = s.encoding;
      database = testdb::CreatePostgresDatabase(d);
    }
    std::vector<std::string> options;
    if (s.forced == Site::kConnSettings) options.push_back("ConnSettings=SET client_encoding TO '" + Forced(s) + "'");
    testdb::AddDataSource(dsn, true, database, s.ansi, options);
    sources.insert(dsn);
    return dsn;
  }

  void SetUp() override {
    const Site& s = GetParam();
    const std::string dsn = DataSource(s);
    // The site's environment (none at all when not forced), and the process's
    // own left as it was by Open.
    const std::string forced = Forced(s);
    ScopedClientEncoding site(s.forced == Site::kEnvironment ? forced.c_str() : nullptr);
    const char* before = std::getenv("PGCLIENTENCODING");
    const std::string before_text = before ? before : "(unset)";
    conn_.Open("DSN=" + dsn);
    const char* after = std::getenv("PGCLIENTENCODING");
    EXPECT_EQ(after ? after : "(unset)", before_text) << "Open changed the process's environment";
    conn_.Execute("DELETE FROM QvTesteAdo");
  }
  std::string Text(std::string_view sql) { return automation::CStr(conn_.Execute(sql)->Fields(0).Value()); }

  ado::Connection conn_;
};

// The stored characters are the text's own (the server's UTF-8 form of the
// column, in hex, compared with the text's bytes); filters find them (in
// their own case: the databases' LC_CTYPE C upper-cases ASCII letters only);
// they read back as they were written.
TEST_P(ClientEncoding, TextKeepsItsBytes) {
  EXPECT_EQ(Text("SHOW client_encoding"), "UTF8");
  const std::vector<std::string> texts = {"São Paulo", "SÃO JOÃO", "Conceição", "Inês d'Ávila Ç ü"};
  int key = 0;
  for (const std::string& text : texts) {
    ++key;
    std::string quoted;
    for (const char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    conn_.Execute("INSERT INTO QvTesteAdo (CodTeste, ValVarchar) VALUES (" + std::to_string(key) + ", '" + quoted +
                  "')");
    std::string hex;
    for (const unsigned char c : text) {
      static constexpr char kHex[] = "0123456789abcdef";
      hex += kHex[c >> 4];
      hex += kHex[c & 15];
    }
    const std::string row = " FROM QvTesteAdo WHERE CodTeste = " + std::to_string(key);
    EXPECT_EQ(Text("SELECT encode(convert_to(ValVarchar, 'UTF8'), 'hex')" + row), hex) << text;
    EXPECT_EQ(Text("SELECT ValVarchar" + row), text);
  }
  EXPECT_EQ(Text("SELECT count(*) FROM QvTesteAdo WHERE ValVarchar LIKE '%SÃO JOÃO%'"), "1");
  EXPECT_EQ(Text("SELECT count(*) FROM QvTesteAdo WHERE lower(ValVarchar) LIKE '%são paulo%'"), "1");
  EXPECT_EQ(Text("SELECT CodTeste FROM QvTesteAdo WHERE ValVarchar = 'Conceição'"), "3");
}

// A character the database cannot hold is refused, and nothing is stored.
TEST_P(ClientEncoding, TextTheDatabaseCannotHoldIsRefused) {
  const std::string unheld = GetParam().encoding.empty() ? "" : "Őrség €";  // LATIN1 lacks both, WIN1252 the first
  if (unheld.empty()) GTEST_SKIP() << "UTF8 holds every character";
  const automation::Error e =
      ErrorOf([&] { conn_.Execute("INSERT INTO QvTesteAdo (CodTeste, ValVarchar) VALUES (1, '" + unheld + "')"); });
  EXPECT_EQ(e.number(), automation::err::kDatabase);
  EXPECT_EQ(Text("SELECT count(*) FROM QvTesteAdo"), "0");
}

INSTANTIATE_TEST_SUITE_P(Sites, ClientEncoding, ::testing::ValuesIn(kSites),
                         [](const ::testing::TestParamInfo<Site>& info) { return std::string(info.param.name); });

}  // namespace
