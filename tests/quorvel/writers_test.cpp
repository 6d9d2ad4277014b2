// SPDX-License-Identifier: MIT
// Inserts that lose their new key to another writer: taken again and retried,
// also when that writer has deleted its row since; the key handed back is the
// one written; a bounded number of attempts; a duplicate in another unique
// key is not retried; how each driver's refusal names the key. Then eight real writers at
// once on PostgreSQL.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/ado/ado.h"
#include "platform/automation/convert.h"
#include "quorvel/common/new_key.h"
#include "quorvel/personnel/classCargo.h"
#include "quorvel/personnel/classConselho.h"
#include "quorvel/recruitment/classConhecimento.h"
#include "tests/quorvel/fixture.h"
#include "tests/support/testdb.h"

namespace {

using automation::Variant;

const std::string kKeyTakenText = std::to_string(quorvel::kKeyTaken) + "    Quorvel";
const std::string kDatabaseText = std::to_string(automation::err::kDatabase) + "    Quorvel";

using qvtest::Rival;

class LostKeyTest : public qvtest::DatabaseTest<> {
 protected:
  void SetUp() override {
    qvtest::Exec(conn(), "DROP INDEX IF EXISTS RhsConselhoSigla; DELETE FROM RhsConselho; DELETE FROM RhsConhecimento");
  }

  // A rival that takes the council keys (and with `undo`, deletes its row again).
  Rival Councils(int times, std::string undo = {}) const {
    return Rival(postgres(), "RhsConselho",
                 "(CodConselho, SiglaConselho, NomeConselho) SELECT COALESCE(MAX(CodConselho), 0) + 1, 'R', 'rival'",
                 times, std::move(undo));
  }
  // The same for the knowledge tree's text keys.
  Rival Nodes(int times, std::string undo = {}) const {
    return Rival(postgres(), "RhsConhecimento",
                 "(CodConhec, CodPaiConhec, DescrConhec, CodCompletoConhec, DescrCompletaConhec)"
                 " SELECT CAST(COALESCE(MAX(CAST(CodConhec AS integer)), 0) + 1 AS varchar(20)),"
                 " '', 'rival', '.r.', '> rival >'",
                 times, std::move(undo));
  }
  std::int32_t IncConselho(std::string sigla, std::string nome) {
    std::int32_t key = -1;
    quorvel::classConselho().IncConselho(conn(), desc, user, machine, key, sigla, nome);
    return key;
  }

  std::string desc, user = "ana", machine = "estacao1";
};

TEST_P(LostKeyTest, TakesTheNextKeyAgain) {
  struct Case {
    const char* name;
    int losses;
    std::int32_t key;  // handed back
    const char* desc;
  };
  const Case cases[] = {
      {"WinsAtOnce", 0, 1, ""},
      {"LosesOnce", 1, 2, ""},
      {"LosesThreeTimes", 3, 4, ""},
      {"LosesEveryAttempt", quorvel::kInsertAttempts, 0, kKeyTakenText.c_str()},
  };
  for (const Case& k : cases) {
    SetUp();
    desc.clear();
    Rival rival = Councils(k.losses);
    EXPECT_EQ(IncConselho("CRM", "Medicina"), k.key) << k.name;
    EXPECT_EQ(desc, k.desc) << k.name;
    const bool written = k.key != 0;
    EXPECT_EQ(rival.Sent("INSERT INTO RhsConselho ("), k.losses + (written ? 1 : 0)) << k.name;
    EXPECT_EQ(rival.Sent("SELECT MAX(CodConselho) AS MaxCod FROM RhsConselho"), rival.Sent("INSERT")) << k.name;
    // The refusal names the key's column: no look-up of the lost key.
    EXPECT_EQ(rival.Sent("SELECT CodConselho FROM RhsConselho WHERE CodConselho = "), 0) << k.name;
    EXPECT_EQ(qvtest::Count(conn(), "RhsConselho WHERE NomeConselho = 'rival'"), k.losses) << k.name;
    EXPECT_EQ(qvtest::Count(conn(), "RhsConselho WHERE NomeConselho = 'Medicina'"), written ? 1 : 0) << k.name;
    if (written) {
      EXPECT_EQ(
          qvtest::Cell(conn(), "SELECT NomeConselho FROM RhsConselho WHERE CodConselho = " + std::to_string(k.key)),
          "Medicina")
          << k.name;
    }
  }
}

TEST_P(LostKeyTest, TextKeyAndItsPaths) {
  Rival rival = Nodes(1);
  std::string code = "old", parent, descr = "Inglês", code_path, descr_path;
  quorvel::classConhecimento().IncConhecimento(conn(), desc, user, machine, code, parent, descr, code_path, descr_path);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(code, "2");
  EXPECT_EQ(code_path, ".2.");
  EXPECT_EQ(descr_path, "> Inglês >");
  EXPECT_EQ(qvtest::Cell(conn(), "SELECT CodCompletoConhec FROM RhsConhecimento WHERE DescrConhec = 'Inglês'"), ".2.");
  EXPECT_EQ(rival.Sent("INSERT INTO RhsConhecimento ("), 2);
}

// Two clerks: the rival takes the key just before the insert is sent and
// deletes its row once the insert has failed, before the library goes on.
// No row holds the lost key any more; the refusal alone tells that it was
// the key's own, so the next key is taken (the freed one again) and written.
TEST_P(LostKeyTest, KeyLostToARowDeletedSince) {
  struct Case {
    const char* name;
    std::function<Rival()> rival;
    std::function<std::string()> insert;  // the key handed back
    const char* written;                  // the row under key 1, read back
    const char* table;
    const char* insert_prefix;
    const char* lookup;
  };
  const Case cases[] = {
      {"Council", [&] { return Councils(1, "DELETE FROM RhsConselho WHERE NomeConselho = 'rival'"); },
       [&] { return std::to_string(IncConselho("CRM-SP", "Conselho de JOÃO e Conceição")); },
       "SELECT NomeConselho FROM RhsConselho WHERE CodConselho = 1", "RhsConselho", "INSERT INTO RhsConselho (",
       "SELECT CodConselho FROM RhsConselho WHERE"},
      {"KnowledgeNode", [&] { return Nodes(1, "DELETE FROM RhsConhecimento WHERE DescrConhec = 'rival'"); },
       [&] {
         std::string code = "old", parent, descr = "Conselho de JOÃO e Conceição", code_path, descr_path;
         quorvel::classConhecimento().IncConhecimento(conn(), desc, user, machine, code, parent, descr, code_path,
                                                      descr_path);
         EXPECT_EQ(code_path, "." + code + ".");
         return code;
       },
       "SELECT DescrConhec FROM RhsConhecimento WHERE CodConhec = '1'", "RhsConhecimento",
       "INSERT INTO RhsConhecimento (", "SELECT CodConhec FROM RhsConhecimento WHERE"},
  };
  for (const Case& k : cases) {
    SetUp();
    desc.clear();
    Rival rival = k.rival();
    EXPECT_EQ(k.insert(), "1") << k.name;
    EXPECT_EQ(desc, "") << k.name;
    EXPECT_EQ(qvtest::Cell(conn(), k.written), "Conselho de JOÃO e Conceição") << k.name;
    EXPECT_EQ(qvtest::Count(conn(), k.table), 1) << k.name << ": the rival's row is gone, ours is there";
    EXPECT_EQ(rival.Sent(k.insert_prefix), 2) << k.name;
    EXPECT_EQ(rival.Sent(k.lookup), 0) << k.name;
  }
}

// A duplicate in another unique key is the database's refusal as before, at
// once: one insert, no look-up of the key, the generic error, the allocated
// key handed back.
TEST_P(LostKeyTest, OtherUniqueKeyIsNotRetried) {
  qvtest::Exec(conn(),
               "CREATE UNIQUE INDEX RhsConselhoSigla ON RhsConselho (SiglaConselho);"
               "INSERT INTO RhsConselho VALUES (1, 'CRM', 'Medicina')");
  qvtest::Trace trace;
  const std::int32_t key = IncConselho("CRM", "Outra");
  qvtest::Exec(conn(), "DROP INDEX RhsConselhoSigla");
  EXPECT_EQ(key, 2);
  EXPECT_EQ(desc, kDatabaseText);
  int inserts = 0;
  for (const auto& s : trace.statements()) inserts += s.starts_with("INSERT");
  EXPECT_EQ(inserts, 1);
  EXPECT_FALSE(trace.Sent("SELECT CodConselho FROM RhsConselho WHERE"));
  EXPECT_EQ(qvtest::Count(conn(), "RhsConselho"), 1);
}

// Each database's own refusal of a duplicate names the column: the key's
// own is a lost key whether or not a row holds the key now, another column's
// is not; a failure of another kind is no refusal of a key.
TEST_P(LostKeyTest, RecognisesEachDialectsDuplicate) {
  using quorvel::KeyRefusal;
  const quorvel::KeyColumn key{"RhsConselho", "CodConselho"}, sigla{"RhsConselho", "SiglaConselho"};
  qvtest::Exec(conn(), "INSERT INTO RhsConselho VALUES (1, 'CRM', 'Medicina')");
  ado::Connection& c = conn();
  try {
    c.Execute("INSERT INTO RhsConselho (CodConselho, SiglaConselho, NomeConselho) VALUES (1, 'X', 'Y')", -1);
    FAIL() << "the duplicate was accepted";
  } catch (const automation::Error& e) {
    EXPECT_TRUE(quorvel::IsUniqueViolation(e)) << e.description();
    EXPECT_EQ(quorvel::RefusedKey(e, key), KeyRefusal::kOwnKey) << e.description();
    EXPECT_EQ(quorvel::RefusedKey(e, sigla), KeyRefusal::kOtherKey) << e.description();
    EXPECT_TRUE(quorvel::LostKey(c, e, key, "1"));
    EXPECT_TRUE(quorvel::LostKey(c, e, key, "2"));
    EXPECT_FALSE(quorvel::LostKey(c, e, sigla, "'X'"));
  }
  qvtest::Exec(conn(), "CREATE UNIQUE INDEX RhsConselhoSigla ON RhsConselho (SiglaConselho)");
  try {
    c.Execute("INSERT INTO RhsConselho (CodConselho, SiglaConselho, NomeConselho) VALUES (2, 'CRM', 'Y')", -1);
    FAIL() << "the duplicate was accepted";
  } catch (const automation::Error& e) {
    EXPECT_EQ(quorvel::RefusedKey(e, key), KeyRefusal::kOtherKey) << e.description();
    EXPECT_EQ(quorvel::RefusedKey(e, sigla), KeyRefusal::kOwnKey) << e.description();
    EXPECT_FALSE(quorvel::LostKey(c, e, key, "2"));
  }
  try {
    c.Execute("INSERT INTO NoSuchTable VALUES (1)", -1);
    FAIL();
  } catch (const automation::Error& e) {
    EXPECT_FALSE(quorvel::IsUniqueViolation(e)) << e.description();
    EXPECT_EQ(quorvel::RefusedKey(e, key), KeyRefusal::kNone) << e.description();
  }
}

// A refusal that names no columns (PostgreSQL's, for a user who may not read
// them): the key counts as lost only while a row holds it; a look-up that
// fails is no lost key.
TEST_P(LostKeyTest, UntoldRefusalLooksTheKeyUp) {
  qvtest::Exec(conn(), "INSERT INTO RhsConselho VALUES (1, 'CRM', 'Medicina')");
  const automation::Error untold(automation::err::kDatabase,
                                 "[23505] ERROR: duplicate key value violates unique constraint \"rhsconselho_pkey\";\n"
                                 "Error while executing the query");
  EXPECT_EQ(quorvel::RefusedKey(untold, {"RhsConselho", "CodConselho"}), quorvel::KeyRefusal::kUntold);
  EXPECT_TRUE(quorvel::LostKey(conn(), untold, {"RhsConselho", "CodConselho"}, "1"));
  EXPECT_FALSE(quorvel::LostKey(conn(), untold, {"RhsConselho", "CodConselho"}, "2"));
  EXPECT_FALSE(quorvel::LostKey(conn(), untold, {"NoSuchTable", "CodConselho"}, "1"));
}

INSTANTIATE_TEST_SUITE_P(Both, LostKeyTest, ::testing::Bool(), qvtest::DatabaseName);

// The drivers' refusals as they word them, and which key each names for
// RhsConselho.CodConselho.
TEST(RefusedKey, ReadsTheColumnsOfEachDriversMessage) {
  using quorvel::KeyRefusal;
  constexpr int kDb = automation::err::kDatabase;
  const std::string pg = "[23505] ERROR: duplicate key value violates unique constraint \"rhsconselho_pkey\"\nDETAIL: ";
  const std::string pg_end = ";\nError while executing the query";
  struct Case {
    const char* name;
    int number;
    std::string description;
    KeyRefusal expected;
  };
  const Case cases[] = {
      {"PostgresKey", kDb, pg + "Key (codconselho)=(2) already exists." + pg_end, KeyRefusal::kOwnKey},
      {"PostgresQuotedKey", kDb, pg + "Key (\"CodConselho\")=(2) already exists." + pg_end, KeyRefusal::kOwnKey},
      {"PostgresPortuguese", kDb,
       "[23505] ERRO: duplicar valor da chave viola a restrição de unicidade \"rhsconselho_pkey\"\n"
       "DETALHE: Chave (codconselho)=(2) já existe.",
       KeyRefusal::kOwnKey},
      {"PostgresGerman", kDb,
       "[23505] FEHLER: doppelter Schlüsselwert verletzt Unique-Constraint »rhsconselho_pkey«\n"
       "DETAIL: Schlüssel »(codconselho)=(2)« existiert bereits.",
       KeyRefusal::kOwnKey},
      {"PostgresOtherColumn", kDb, pg + "Key (siglaconselho)=(CRM) already exists." + pg_end, KeyRefusal::kOtherKey},
      {"PostgresColumnList", kDb, pg + "Key (codconselho, siglaconselho)=(2, CRM) already exists." + pg_end,
       KeyRefusal::kOtherKey},
      {"PostgresListEndingInKey", kDb, pg + "Key (siglaconselho, codconselho)=(CRM, 2) already exists." + pg_end,
       KeyRefusal::kOtherKey},
      {"PostgresExpression", kDb, pg + "Key (abs(codconselho))=(2) already exists." + pg_end, KeyRefusal::kOtherKey},
      {"PostgresLongerName", kDb, pg + "Key (xcodconselho)=(2) already exists." + pg_end, KeyRefusal::kOtherKey},
      {"PostgresValueLikeKey", kDb, pg + "Key (siglaconselho)=((codconselho)=(2)) already exists." + pg_end,
       KeyRefusal::kOtherKey},
      {"PostgresWithoutDetail", kDb,
       "[23505] ERROR: duplicate key value violates unique constraint \"rhsconselho_pkey\"" + pg_end,
       KeyRefusal::kUntold},
      {"SqliteKey", kDb, "[HY000] [SQLite]UNIQUE constraint failed: RhsConselho.CodConselho (19)", KeyRefusal::kOwnKey},
      {"SqliteKeyOtherCase", kDb, "[HY000] UNIQUE constraint failed: RHSCONSELHO.codconselho", KeyRefusal::kOwnKey},
      {"SqliteOtherColumn", kDb, "[HY000] [SQLite]UNIQUE constraint failed: RhsConselho.SiglaConselho (19)",
       KeyRefusal::kOtherKey},
      {"SqliteOtherTable", kDb, "[HY000] [SQLite]UNIQUE constraint failed: RhsCargo.CodConselho (19)",
       KeyRefusal::kOtherKey},
      {"SqliteColumnList", kDb,
       "[HY000] [SQLite]UNIQUE constraint failed: RhsConselho.CodConselho, RhsConselho.SiglaConselho (19)",
       KeyRefusal::kOtherKey},
      {"SqliteExpressionIndex", kDb, "[HY000] [SQLite]UNIQUE constraint failed: index 'RhsConselhoLower' (19)",
       KeyRefusal::kOtherKey},
      {"ConstraintStateOnly", kDb, "[23000] [SQLite]constraint failed", KeyRefusal::kUntold},
      {"NotNull", kDb, "[HY000] [SQLite]NOT NULL constraint failed: RhsConselho.CodConselho (19)", KeyRefusal::kNone},
      {"NotADatabaseError", automation::err::kTypeMismatch, pg + "Key (codconselho)=(2) already exists.",
       KeyRefusal::kNone},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(quorvel::RefusedKey(automation::Error(k.number, k.description), {"RhsConselho", "CodConselho"}),
              k.expected)
        << k.name;
  }
}

// Eight writers, each on its own connection and thread, 200 inserts each.
struct Call {
  std::int32_t key = -1;
  std::string desc;
  std::string text;
};

using Insert = std::function<void(ado::Connection&, Call&)>;

struct WriterCase {
  const char* name;
  const char* table;
  const char* key_column;
  const char* text_column;
  Insert insert;
};

TEST(ConcurrentWriters, EveryKeyHandedBackIsTheRowWritten) {
  constexpr int kWriters = 8, kCalls = 200;
  const WriterCase cases[] = {
      {"IncConselho", "RhsConselho", "CodConselho", "NomeConselho",
       [](ado::Connection& conn, Call& k) {
         std::string user = "w", machine = "m", sigla = "C", nome = k.text;
         quorvel::classConselho().IncConselho(conn, k.desc, user, machine, k.key, sigla, nome);
       }},
      {"IncCargo", "RhsCargo", "CodCargo", "NomeCargo",
       [](ado::Connection& conn, Call& k) {
         std::string user = "w", machine = "m", nome = k.text, cbo = "2521-05";
         double piso = 1.05;
         quorvel::classCargo().IncCargo(conn, k.desc, user, machine, k.key, nome, cbo, piso);
       }},
  };
  for (const WriterCase& w : cases) {
    qvtest::Exec(qvtest::Postgres(), std::string("DELETE FROM ") + w.table);
    // Connections opened first, one thread at a time.
    std::vector<std::unique_ptr<ado::Connection>> conns;
    for (int i = 0; i < kWriters; ++i) {
      conns.push_back(std::make_unique<ado::Connection>());
      conns.back()->Open(testdb::Get().postgres);
    }
    std::vector<std::vector<Call>> calls(kWriters, std::vector<Call>(kCalls));
    std::vector<std::thread> threads;
    for (int i = 0; i < kWriters; ++i) {
      threads.emplace_back([&, i] {
        for (int n = 0; n < kCalls; ++n) {
          Call& k = calls[i][n];
          k.text = "w" + std::to_string(i) + "-" + std::to_string(n);
          w.insert(*conns[i], k);
        }
      });
    }
    for (auto& t : threads) t.join();

    std::map<std::int32_t, std::string> rows;
    auto rs = qvtest::Postgres().Execute(
        std::string("SELECT ") + w.key_column + ", " + w.text_column + " FROM " + w.table, -1);
    for (; !rs->EOF_(); rs->MoveNext())
      rows[automation::CLng(rs->Fields(std::size_t{0}).Value())] = automation::CStr(rs->Fields(std::size_t{1}).Value());
    int failed = 0, ok = 0;
    std::set<std::int32_t> keys;
    for (const auto& writer : calls) {
      for (const Call& k : writer) {
        if (k.desc.empty()) {
          ++ok;
          EXPECT_TRUE(keys.insert(k.key).second) << w.name << ": key " << k.key << " handed back twice";
          EXPECT_EQ(rows[k.key], k.text) << w.name << ": key " << k.key;
        } else {
          ++failed;
          EXPECT_EQ(k.desc, kKeyTakenText) << w.name;
          EXPECT_EQ(k.key, 0) << w.name;
        }
      }
    }
    EXPECT_EQ(static_cast<int>(rows.size()), ok) << w.name << ": a row for each success, no other";
    EXPECT_LT(failed * 100, kWriters * kCalls) << w.name << ": " << failed << " calls failed";
  }
}

}  // namespace
