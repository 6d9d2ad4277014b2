// SPDX-License-Identifier: MIT
// classTransportador against PostgreSQL, its list and name test on SQLite too.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/automation/convert.h"
#include "platform/com/object.h"
#include "quorvel/administration/classTransportador.h"
#include "tests/quorvel/fixture.h"

namespace {

using automation::Null;
using automation::Variant;
using qvtest::Postgres;

// Exercises classTransportador's writers, lookups, pick lists, name check and filtered list
// against a seeded PostgreSQL database, and runs the list filters and name check on SQLite too.
// SetUp reseeds two cities and four carriers (keys 1, 2, 10, 11) before every test, and their odd
// values drive most expected rows: a missing city 99, NULL columns and a lower-case district.
// Write, Inc and Alt pass a Carrier's eighteen values after the key, and Row reads a stored row
// back as one '|'-joined string. Failures are checked only through the text each method leaves in
// desc, and several tests also compare the exact SQL sent.
const Variant kNull(Null);

// Writes "<Empty>" for an Empty Variant, so a pick list with one value and its closing Empty reads
// "Bela Vista|<Empty>".
std::string Joined(const std::vector<Variant>& values) {
  std::string out;
  for (const Variant& v : values) out += (out.empty() ? "" : "|") + (v.is_empty() ? "<Empty>" : automation::CStr(v));
  return out;
}

// The writers' 18 values after the key.
struct Carrier {
  // Defaults that every insert and update writes unless a case's change lambda overrides them;
  // compl_ stays empty on purpose, so the stored row shows "10||Centro".
  std::string nome = "Viação Cometa", logr = "Rua", end = "Direita", nr = "10", compl_ = "", bairro = "Centro";
  std::int32_t cidade = 1;
  std::string uf = "SP", cep = "01002-000", fone = "11 3333", logrC = "Av", endC = "Paulista", nrC = "900",
              complC = "loja 3", bairroC = "Bela Vista";
  // Kept as a Variant so cases can swap the int32 2 for Null, digit text, injected text or an
  // Empty value.
  Variant cidadeC = Variant(std::int32_t{2});
  std::string ufC = "SP", foneC = "11 4444";
};

class TransportadorTest : public ::testing::Test {
 public:
  // Reseeding before each test lets every test count on the same four rows and on 12 as the next
  // insert key (seeded maximum 11 plus 1).
  void SetUp() override { Seed(Postgres()); }
  // Carriers are deleted before cities and inserted by position in column order: key, then the
  // eighteen values. Carrier 10 points at company city 99, which is not in CadEndCidades. Carrier
  // 11 has NULL in most text columns and in its purchase city.
  static void Seed(ado::Connection& conn) {
    qvtest::Exec(conn,
                 "DELETE FROM RhsTransportador; DELETE FROM CadEndCidades;"
                 "INSERT INTO CadEndCidades (CodCidade, Cidade, UF) VALUES (1, 'São Paulo', 'SP'),"
                 " (2, 'Campinas', 'SP');"
                 "INSERT INTO RhsTransportador VALUES"
                 " (1, 'Viação Cometa', 'Rua', 'Direita', '10', '', 'Centro', 1, 'SP', '01002', '11 1',"
                 "  'Av', 'Paulista', '900', 'loja', 'Bela Vista', 2, 'SP', '11 2'),"
                 " (2, 'Expresso Árvore', 'Av', 'Brasil', '5', 'fundos', 'Centro', 2, 'SP', '13000', '19 1',"
                 "  '', '', '', '', '', NULL, '', ''),"
                 " (10, 'Auto Viação Recife', 'Rua', 'Aurora', '1', '', 'Boa Vista', 99, 'PE', '', '',"
                 "  'Rua', 'Aurora', '2', '', NULL, 1, 'SP', ''),"
                 " (11, 'Bonde Sem Nome', NULL, NULL, NULL, NULL, 'centro', 1, 'SP', NULL, NULL,"
                 "  NULL, NULL, NULL, NULL, 'Bela Vista', NULL, NULL, NULL)");
  }
  // Chooses Inc or Alt through a member-function pointer, so one case table can drive both writers
  // with the same call.
  void Write(bool insert, std::int32_t& key, Carrier& k) {
    (this->*(insert ? &TransportadorTest::Inc : &TransportadorTest::Alt))(key, k);
  }
  // key is an in-out argument: the tests pass -1 and expect the method to write back the key it
  // picked.
  void Inc(std::int32_t& key, Carrier& k) {
    c.IncTransportador(Postgres(), desc, user, machine, key, k.nome, k.logr, k.end, k.nr, k.compl_, k.bairro, k.cidade,
                       k.uf, k.cep, k.fone, k.logrC, k.endC, k.nrC, k.complC, k.bairroC, k.cidadeC, k.ufC, k.foneC);
  }
  // Here key selects the row to update, and the tests expect it to stay unchanged.
  void Alt(std::int32_t& key, Carrier& k) {
    c.AltTransportador(Postgres(), desc, user, machine, key, k.nome, k.logr, k.end, k.nr, k.compl_, k.bairro, k.cidade,
                       k.uf, k.cep, k.fone, k.logrC, k.endC, k.nrC, k.complC, k.bairroC, k.cidadeC, k.ufC, k.foneC);
  }
  // concat_ws drops NULL arguments instead of leaving an empty field. Only CodCidadeCompra is
  // coalesced to 'Null', so a NULL in any other column would shift the later fields.
  std::string Row(std::int32_t key) {
    const Variant v = qvtest::Scalar(
        Postgres(),
        "SELECT concat_ws('|', NomeTransp, LogradouroTransp, EnderecoTransp, NrEnderecoTransp, ComplEnderecoTransp,"
        " BairroTransp, CodCidadeTransp, UFTransp, CEPTransp, FoneTransp, LogradouroCompra, EnderecoCompra,"
        " NrEnderecoCompra, ComplEnderecoCompra, BairroCompra, coalesce(cstr(CodCidadeCompra), 'Null'), UFCompra,"
        " FoneCompra) FROM RhsTransportador WHERE CodTransp = " +
            std::to_string(key));
    // A missing row gives a Null or Empty scalar, which reads as "none", the expected row for
    // failed inserts.
    return v.is_null() || v.is_empty() ? "none" : automation::CStr(v);
  }

  quorvel::classTransportador c;
  // desc collects the error text of the last call, and the tests clear it before each call they
  // check. user and machine are only passed through to the writers.
  std::string desc, user = "ana", machine = "estacao1";
};

// Each case writes the eighteen values, then checks desc, the stored row and the row count.
// Inserts are read back at key 12, updates at their own key.
TEST_F(TransportadorTest, InsertAndUpdateWriteEveryColumn) {
  struct Case {
    const char* name;
    bool insert;
    std::int32_t key;  // given to an update; expected of an insert
    std::function<void(Carrier&)> change;
    const char* row;
    // An empty desc means the call is expected to succeed.
    const char* desc = "";
  };
  // Quotes and SQL-looking text must come back exactly as written, and the digit text "1" is
  // stored as city 1. A city given as injected text or as an Empty value is refused with "13
  // Quorvel" and writes nothing. After the refused update, row 2 still shows its seeded empty
  // texts and Null purchase city.
  const Case cases[] = {
      {"Insert", true, 12, [](Carrier&) {},
       "Viação Cometa|Rua|Direita|10||Centro|1|SP|01002-000|11 3333|Av|Paulista|900|loja 3|Bela Vista|2|SP|11 4444"},
      {"InsertWithoutPurchaseCity", true, 12, [](Carrier& k) { k.cidadeC = kNull; },
       "Viação Cometa|Rua|Direita|10||Centro|1|SP|01002-000|11 3333|Av|Paulista|900|loja 3|Bela Vista|Null|SP|"
       "11 4444"},
      {"InsertHostileTexts", true, 12,
       [](Carrier& k) {
         k.nome = "O'Brien";
         k.bairro = "x' OR '1'='1";
         k.foneC = "UPPER(cstr)";
       },
       "O'Brien|Rua|Direita|10||x' OR '1'='1|1|SP|01002-000|11 3333|Av|Paulista|900|loja 3|Bela Vista|2|SP|"
       "UPPER(cstr)"},
      {"InsertCityAsDigits", true, 12, [](Carrier& k) { k.cidadeC = Variant("1"); },
       "Viação Cometa|Rua|Direita|10||Centro|1|SP|01002-000|11 3333|Av|Paulista|900|loja 3|Bela Vista|1|SP|11 4444"},
      {"InsertInjectedCity", true, 0, [](Carrier& k) { k.cidadeC = Variant("1 OR 1=1"); }, "none", "13    Quorvel"},
      {"InsertEmptyCity", true, 0, [](Carrier& k) { k.cidadeC = Variant(); }, "none", "13    Quorvel"},
      {"Update", false, 2, [](Carrier& k) { k.cidadeC = kNull; },
       "Viação Cometa|Rua|Direita|10||Centro|1|SP|01002-000|11 3333|Av|Paulista|900|loja 3|Bela Vista|Null|SP|"
       "11 4444"},
      {"UpdateInjectedCity", false, 2, [](Carrier& k) { k.cidadeC = Variant("2; DELETE FROM RhsTransportador"); },
       "Expresso Árvore|Av|Brasil|5|fundos|Centro|2|SP|13000|19 1||||||Null||", "13    Quorvel"},
  };
  for (const Case& k : cases) {
    // Reseeding per case undoes the previous case's insert or update, so every case starts from
    // the four seeded rows.
    Seed(Postgres());
    Carrier values;
    k.change(values);
    // -1 is not a valid key, so the check below shows that the insert really wrote its key back.
    std::int32_t key = k.insert ? -1 : k.key;
    desc.clear();
    Write(k.insert, key, values);
    EXPECT_EQ(desc, k.desc) << k.name;
    if (k.insert) {
      EXPECT_EQ(key, 12) << k.name << ": the key is handed back even when the insert fails";
    }
    EXPECT_EQ(Row(k.insert ? 12 : k.key), k.row) << k.name;
    // `!*k.desc` is true when no error is expected: a successful insert leaves 4 seeded rows plus
    // 1, and any other case leaves 4.
    EXPECT_EQ(qvtest::Count(Postgres(), "RhsTransportador"), k.insert && !*k.desc ? 5 : 4) << k.name;
  }
}

// On an empty table the first key is 1. Once key 41 exists, the next key is 42, so the new key is
// the maximum plus one and gaps are not filled.
TEST_F(TransportadorTest, NextKey) {
  qvtest::Exec(Postgres(), "DELETE FROM RhsTransportador");
  Carrier values;
  std::int32_t key = -1;
  Inc(key, values);
  EXPECT_EQ(key, 1);
  qvtest::Exec(Postgres(), "INSERT INTO RhsTransportador (CodTransp) VALUES (41)");
  Inc(key, values);
  EXPECT_EQ(key, 42);
  // A row at 2147483647, the largest int32, leaves no next key for the insert to pick.
  qvtest::ExpectInsertRefusedAtTheLastKey(
      "INSERT INTO RhsTransportador (CodTransp) VALUES (2147483647)", "RhsTransportador",
      [&] {
        Inc(key, values);
        return key;
      },
      desc);
}

TEST_F(TransportadorTest, DeleteLeavesTheRest) {
  // Deleting key 99, which does not exist, is not an error: desc stays empty and only row 2 is
  // gone, taking 4 rows to 3.
  for (std::int32_t key : {2, 99}) c.ExcTransportador(Postgres(), desc, user, machine, key);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsTransportador"), 3);
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsTransportador WHERE CodTransp = 2"), 0);
}

// Row 20 gets only a key, so its NomeTransp is NULL. Reading it fails with "94    Quorvel" and
// leaves nome untouched, while the missing key 77 succeeds with "<<Inexistente>>".
TEST_F(TransportadorTest, NameByKey) {
  qvtest::Exec(Postgres(), "INSERT INTO RhsTransportador (CodTransp) VALUES (20)");
  struct Case {
    std::int32_t key;
    const char* desc;
    const char* nome;
  };
  for (const Case& k :
       {Case{2, "", "Expresso Árvore"}, Case{77, "", "<<Inexistente>>"}, Case{20, "94    Quorvel", "old"}}) {
    std::int32_t key = k.key;
    std::string nome = "old";
    desc.clear();
    c.BusNomeTransp(Postgres(), desc, key, nome);
    EXPECT_EQ(desc, k.desc) << k.key;
    EXPECT_EQ(nome, k.nome) << k.key;
  }
}

// Each combo method fills the Variant with the distinct non-empty values of one column, followed
// by one Empty element. "Centro" and "centro" both appear, so distinctness is case-sensitive. NULL
// and '' values are left out, which is why BairroCompra gives only "Bela Vista".
TEST_F(TransportadorTest, PickLists) {
  using Method = void (quorvel::classTransportador::*)(ado::Connection&, std::string&, Variant&);
  struct Case {
    const char* name;
    Method method;
    std::vector<std::string> values;  // sorted; the array then ends with one Empty
  };
  const Case cases[] = {
      {"LogradouroTransp", &quorvel::classTransportador::CarComboLogradouroTransp, {"Av", "Rua"}},
      {"LogradouroCompra", &quorvel::classTransportador::CarComboLogradouroCompra, {"Av", "Rua"}},
      {"EnderecoTransp", &quorvel::classTransportador::CarComboEnderecoTransp, {"Aurora", "Brasil", "Direita"}},
      {"EnderecoCompra", &quorvel::classTransportador::CarComboEnderecoCompra, {"Aurora", "Paulista"}},
      {"BairroTransp", &quorvel::classTransportador::CarComboBairroTransp, {"Boa Vista", "Centro", "centro"}},
      {"BairroCompra", &quorvel::classTransportador::CarComboBairroCompra, {"Bela Vista"}},
  };
  for (const Case& k : cases) {
    // Starting from a text value shows that the method replaces the Variant rather than appending
    // to it.
    Variant combo("replaced");
    (c.*k.method)(Postgres(), desc, combo);
    EXPECT_EQ(desc, "") << k.name;
    auto elements = qvtest::Elements(combo);
    ASSERT_FALSE(elements.empty()) << k.name;
    EXPECT_TRUE(elements.back().is_empty()) << k.name;
    elements.pop_back();
    std::vector<std::string> got;
    for (const Variant& v : elements) got.push_back(automation::CStr(v));
    // The order of the returned values is not relied on, so they are sorted before comparing.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, k.values) << k.name;
  }
  // On an empty table every combo still ends with its Empty element, so the result is that one
  // element alone.
  qvtest::Exec(Postgres(), "DELETE FROM RhsTransportador");
  for (const Case& k : cases) {
    Variant combo("replaced");
    (c.*k.method)(Postgres(), desc, combo);
    EXPECT_EQ(Joined(qvtest::Elements(combo)), "<Empty>") << k.name;
  }
  qvtest::Trace trace;
  Variant combo;
  c.CarComboBairroCompra(qvtest::Sqlite(), desc, combo);
  // NULL rows also drop out under `<> ''`, because comparing NULL never yields true.
  EXPECT_EQ(trace.statements(),
            std::vector<std::string>{"SELECT DISTINCT BairroCompra FROM RhsTransportador WHERE BairroCompra <> ''"});
}

// Matching ignores case on both databases, but it is equality, so the prefix "Bonde" is not found.
// The quoted text finds nothing and still leaves desc empty.
TEST_F(TransportadorTest, NameTaken) {
  Seed(qvtest::Sqlite());
  struct Case {
    std::string nome;
    bool postgres, sqlite;
  };
  const Case cases[] = {
      {"Viação Cometa", true, true}, {"VIAÇÃO COMETA", true, true},  {"viação cometa", true, true},
      {"Bonde", false, false},       {"x' OR '1'='1", false, false},
  };
  for (const Case& k : cases) {
    std::string nome = k.nome;
    desc.clear();
    EXPECT_EQ(c.fExisteNomeTransp(Postgres(), desc, nome), k.postgres) << k.nome;
    EXPECT_EQ(c.fExisteNomeTransp(qvtest::Sqlite(), desc, nome), k.sqlite) << k.nome;
    EXPECT_EQ(desc, "") << k.nome;
  }
  // A name stored in upper case on SQLite must still match the mixed-case input.
  qvtest::Exec(qvtest::Sqlite(), "UPDATE RhsTransportador SET NomeTransp = 'VIAÇÃO COMETA' WHERE CodTransp = 1");
  std::string nome = "Viação Cometa";
  EXPECT_TRUE(c.fExisteNomeTransp(qvtest::Sqlite(), desc, nome));

  qvtest::Trace trace;
  EXPECT_TRUE(c.fExisteNomeTransp(Postgres(), desc, nome));
  // The trace shows the input upper-cased before it is sent, accented letters included, and
  // compared with UPPER(NomeTransp).
  EXPECT_EQ(trace.statements(), std::vector<std::string>{"SELECT DISTINCT NomeTransp FROM RhsTransportador WHERE "
                                                         "UPPER(NomeTransp) = 'VIAÇÃO COMETA'"});
}

TEST_F(TransportadorTest, NameTakenIsFalseOnFailure) {
  // Renaming the table makes the query fail.
  qvtest::Exec(Postgres(), "ALTER TABLE RhsTransportador RENAME TO RhsTransportadorX");
  std::string nome = "Viação Cometa";
  const bool exists = c.fExisteNomeTransp(Postgres(), desc, nome);
  // The table is renamed back right after the call, before any expectation, so the next test's
  // Seed can still write RhsTransportador.
  qvtest::Exec(Postgres(), "ALTER TABLE RhsTransportadorX RENAME TO RhsTransportador");
  EXPECT_FALSE(exists);
  // On a database error the method returns false and desc holds the error number followed by "
  // Quorvel".
  EXPECT_EQ(desc, "-2147217900    Quorvel");
}

// Holds BusTransportador's out arguments, preset to "old" and -1 so that any argument the method
// never writes shows up in the joined result.
struct Fetched {
  explicit Fetched(std::int32_t k) : key(k) {}
  std::int32_t key;
  std::string s[19];  // the string outs in parameter order
  std::int32_t cidade = -1;
  Variant cidadeC = Variant("old"), nomeCidadeC = Variant("old");
};

// Output order is: key, six address texts, company city code, its name, then s[7]..s[14] for UF
// through BairroCompra, then purchase city code and name, UFCompra and FoneCompra. A NULL purchase
// city gives Null for both its code and its name. Row 10 fills up to its company code 99, then
// fails on the missing city. Row 11 fails right after its name, at the first NULL text. The absent
// key 77 fails with "3021    Quorvel" before writing anything.
TEST_F(TransportadorTest, Fetch) {
  struct Case {
    std::int32_t key;
    const char* desc;
    const char* expected;
  };
  const Case cases[] = {
      {1, "",
       "1|Viação Cometa|Rua|Direita|10||Centro|1|São Paulo|SP|01002|11 1|Av|Paulista|900|loja|Bela Vista|2|"
       "Campinas|SP|11 2"},
      {2, "", "2|Expresso Árvore|Av|Brasil|5|fundos|Centro|2|Campinas|SP|13000|19 1||||||Null|Null||"},
      // no company city in the register: fails there, the rest untouched
      {10, "94    Quorvel",
       "10|Auto Viação Recife|Rua|Aurora|1||Boa Vista|99|old|old|old|old|old|old|old|old|old|"
       "old|old|old|old"},
      {11, "94    Quorvel",
       "11|Bonde Sem Nome|old|old|old|old|old|-1|old|old|old|old|old|old|old|old|old|old|old|"
       "old|old"},
      {77, "3021    Quorvel", "77|old|old|old|old|old|old|-1|old|old|old|old|old|old|old|old|old|old|old|old|old"},
  };
  for (const Case& k : cases) {
    Fetched o{k.key};
    for (auto& s : o.s) s = "old";
    auto& s = o.s;
    desc.clear();
    c.BusTransportador(Postgres(), desc, o.key, s[0], s[1], s[2], s[3], s[4], s[5], o.cidade, s[6], s[7], s[8], s[9],
                       s[10], s[11], s[12], s[13], s[14], o.cidadeC, o.nomeCidadeC, s[15], s[16]);
    EXPECT_EQ(desc, k.desc) << k.key;
    auto text = [](const Variant& v) { return v.is_null() ? std::string("Null") : automation::CStr(v); };
    std::string got = std::to_string(o.key);
    // Rebuilds the arguments in parameter order, so the int32 company city sits between s[5] and
    // s[6].
    for (int i = 0; i < 6; ++i) got += "|" + s[i];
    got += "|" + std::to_string(o.cidade);
    for (int i = 6; i < 15; ++i) got += "|" + s[i];
    got += "|" + text(o.cidadeC) + "|" + text(o.nomeCidadeC) + "|" + s[15] + "|" + s[16];
    EXPECT_EQ(got, k.expected) << k.key;
  }
}

class TransportadorListTest : public qvtest::ListTest<TransportadorTest> {};

TEST_P(TransportadorListTest, Filters) {
  Seed(conn());
  // The case's eight filters: key pattern, name, company district, company city, company UF,
  // purchase district, purchase city, purchase UF.
  auto f = Args(8);
  Variant list = qvtest::kUntouchedList;
  c.CarTransportador(conn(), desc, list, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
  // Column captions of the list, followed by the rows the case expects.
  ExpectList(desc, list, qvtest::Texts({"CodTransp", "NomeTransp", "NomeCidade", "UFTransp"}));
}

const Variant N = kNull;
// Keys are listed in NomeTransp order, so no filter gives "10 11 2 1". The key filter is a LIKE
// over the key text: '1_' matches 10 and 11 but not 1. Name and district filters ignore case, so
// "centro" finds 11, 2 and 1. Quoted texts match nothing and raise no error. Text that is not a
// number in a city filter is refused with "13    Quorvel".
const qvtest::ListCase kListCases[] = {
    {"None", {}, "10 11 2 1"},
    {"OnlyTheLast", {N, N, N, N, N, N, N, Variant("SP")}, "10 1"},
    {"KeyPattern", {Variant("1_")}, "10 11"},
    {"LowerCaseName", {N, Variant("%viação%")}, "10 1"},
    {"AsciiName", {N, Variant("%bonde%")}, "11"},
    {"District", {N, N, Variant("centro")}, "11 2 1"},
    {"CompanyCity", {N, N, N, Variant(std::int32_t{1})}, "11 1"},
    {"PurchaseCityAsDigits", {N, N, N, N, N, N, Variant("2")}, "1"},
    {"Several",
     {Variant("%"), N, Variant("%"), Variant("1"), Variant("SP"), Variant("bela%"), Variant(std::int32_t{2}),
      Variant("SP")},
     "1"},
    {"NoMatch", {N, Variant("zz%")}, ""},
    {"QuoteInKey", {Variant("1' OR '1'='1")}, ""},
    {"QuoteInName", {N, Variant("x' OR '1'='1")}, ""},
    {"QuoteInState", {N, N, N, N, N, N, N, Variant("SP' OR '1'='1")}, ""},
    {"InjectionInCity", {N, N, N, Variant("1 OR 1=1")}, "", "13    Quorvel"},
    {"EmptyCity", {N, N, N, Variant()}, "", "13    Quorvel"},
    {"EmptyTextPurchaseCity", {N, N, N, N, N, N, Variant("")}, "", "13    Quorvel"},
};
// Runs every list case on both PostgreSQL and SQLite.
INSTANTIATE_TEST_SUITE_P(All, TransportadorListTest, qvtest::OnBothDatabases(kListCases), qvtest::DatabaseCaseName());

TEST_F(TransportadorTest, ListKeepsNulls) {
  Variant list, f[8] = {N, N, N, N, N, N, N, N};
  c.CarTransportador(Postgres(), desc, list, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
  const auto rows = qvtest::Rows(list);
  // One caption row plus the four carriers.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1],
            (std::vector<Variant>{Variant(std::int32_t{10}), Variant("Auto Viação Recife"), kNull, Variant("PE")}));
  EXPECT_EQ(Joined(rows[4]), "1|Viação Cometa|São Paulo|SP");
}

// Even with no carriers, the result still holds the caption row.
TEST_F(TransportadorTest, ListOnAnEmptyTableGivesTheCaptions) {
  Variant list, f[8] = {N, N, N, N, N, N, N, N};
  qvtest::Exec(Postgres(), "DELETE FROM RhsTransportador");
  c.CarTransportador(Postgres(), desc, list, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(qvtest::Rows(list).size(), 1u);
}

// Compares the exact SQL text, spacing included. On PostgreSQL the name and district filters wrap
// the column in UPPER(). Off PostgreSQL the name column is only parenthesised, though its value is
// still upper-cased. A Null purchase city is written unquoted as Null.
TEST_F(TransportadorTest, Statements) {
  const std::vector<qvtest::StatementCase> cases = {
      {"BusNome",
       [this] {
         std::int32_t key = 7;
         std::string n;
         c.BusNomeTransp(Postgres(), desc, key, n);
       },
       {"SELECT NomeTransp FROM   RhsTransportador WHERE  CodTransp = 7"}},
      {"CarAll",
       [this] {
         Variant list,
             f[] = {Variant("1%"), Variant("ana%"),          Variant("sé"), Variant(std::int32_t{3}), Variant("SP"),
                    Variant("b%"), Variant(std::int32_t{4}), Variant("RJ")};
         c.CarTransportador(Postgres(), desc, list, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
       },
       {"SELECT RhsTransportador.CodTransp, RhsTransportador.NomeTransp, RhsCidade.Cidade, "
        "RhsTransportador.UFTransp FROM ( RhsTransportador LEFT JOIN CadEndCidades RhsCidade ON RhsCidade.CodCidade "
        "= RhsTransportador.CodCidadeTransp) WHERE CStr(CodTransp) LIKE '1%' AND UPPER(NomeTransp) LIKE 'ANA%' AND "
        "UPPER(BairroTransp) LIKE 'SÉ' AND CodCidadeTransp = 3 AND UFTransp = 'SP' AND UPPER(BairroCompra) LIKE "
        "'B%' AND CodCidadeCompra = 4 AND UFCompra = 'RJ' ORDER BY NomeTransp"}},
      {"CarOffPostgres",
       [this] {
         Variant list, f[] = {Variant("1%"), Variant("ana%"), N, N, N, N, N, N};
         c.CarTransportador(qvtest::Sqlite(), desc, list, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
       },
       {"SELECT RhsTransportador.CodTransp, RhsTransportador.NomeTransp, RhsCidade.Cidade, "
        "RhsTransportador.UFTransp FROM ( RhsTransportador LEFT JOIN CadEndCidades RhsCidade ON RhsCidade.CodCidade "
        "= RhsTransportador.CodCidadeTransp) WHERE CStr(CodTransp) LIKE '1%' AND (NomeTransp) LIKE 'ANA%' "
        "ORDER BY NomeTransp"}},
      {"Bus",
       [this] {
         Fetched o{7};
         auto& s = o.s;
         c.BusTransportador(Postgres(), desc, o.key, s[0], s[1], s[2], s[3], s[4], s[5], o.cidade, s[6], s[7], s[8],
                            s[9], s[10], s[11], s[12], s[13], s[14], o.cidadeC, o.nomeCidadeC, s[15], s[16]);
       },
       {"SELECT RhsTransportador.*, CidadeTransp.Cidade AS NomeCidadeTransp, CidadeCompra.Cidade as "
        "NomeCidadeCompra FROM (( RhsTransportador LEFT JOIN CadEndCidades AS CidadeTransp ON CidadeTransp.CodCidade "
        "= RhsTransportador.CodCidadeTransp) LEFT JOIN CadEndCidades AS CidadeCompra ON CidadeCompra.CodCidade = "
        "RhsTransportador.CodCidadeCompra) WHERE RhsTransportador.CodTransp = 7"}},
      {"Exc",
       [this] {
         std::int32_t key = 7;
         c.ExcTransportador(Postgres(), desc, user, machine, key);
       },
       {"DELETE FROM RhsTransportador WHERE CodTransp = 7"}},
      {"Alt",
       [this] {
         Carrier k;
         k.cidadeC = kNull;
         std::int32_t key = 7;
         Alt(key, k);
       },
       {"UPDATE RhsTransportador SET NomeTransp = 'Viação Cometa', LogradouroTransp = 'Rua', EnderecoTransp = "
        "'Direita', NrEnderecoTransp = '10', ComplEnderecoTransp = '', BairroTransp = 'Centro', CodCidadeTransp = 1, "
        "UFTransp = 'SP', CEPTransp = '01002-000', FoneTransp = '11 3333', LogradouroCompra = 'Av', EnderecoCompra = "
        "'Paulista', NrEnderecoCompra = '900', ComplEnderecoCompra = 'loja 3', BairroCompra = 'Bela Vista', "
        "CodCidadeCompra = Null, UFCompra = 'SP', FoneCompra = '11 4444' WHERE CodTransp = 7"}},
      {"Inc",
       [this] {
         Carrier k;
         std::int32_t key = 7;
         Inc(key, k);
       },
       {"SELECT MAX(CodTransp) AS MaxCod FROM RhsTransportador",
        "INSERT INTO RhsTransportador (CodTransp, NomeTransp, LogradouroTransp, EnderecoTransp, NrEnderecoTransp, "
        "ComplEnderecoTransp, BairroTransp, CodCidadeTransp, UFTransp, CEPTransp, FoneTransp, LogradouroCompra, "
        "EnderecoCompra, NrEnderecoCompra, ComplEnderecoCompra, BairroCompra, CodCidadeCompra, UFCompra, FoneCompra) "
        "VALUES ( 1, 'Viação Cometa', 'Rua', 'Direita', '10', '', 'Centro',  1, 'SP', '01002-000', '11 3333', 'Av', "
        "'Paulista', '900', 'loja 3', 'Bela Vista',  2, 'SP', '11 4444') "}},
  };
  // The expected insert uses key 1, the maximum over the emptied table plus one, and ignores the 7
  // passed in.
  qvtest::ExpectStatements(cases, [] { qvtest::Exec(Postgres(), "DELETE FROM RhsTransportador"); });
}

TEST_F(TransportadorTest, DispatchByName) {
  com::DispatchObject<quorvel::classTransportador> object;
  const Variant conn = qvtest::ConnRH(true);
  std::vector<Variant> args{conn, Variant(""), Variant("VIAÇÃO COMETA")};
  // The lower-case method name still resolves, so dispatch by name does not depend on case.
  com::CallResult r = object.Invoke("fexistenometransp", args);
  ASSERT_FALSE(r.failed()) << r.error.description;
  EXPECT_EQ(r.value, Variant(true));
  std::vector<Variant> combo{conn, Variant(""), Variant()};
  // The argument vector is passed by reference, so the filled array is read back from combo[2]
  // after the call.
  r = object.Invoke("CarComboBairroCompra", combo);
  ASSERT_FALSE(r.failed()) << r.error.description;
  EXPECT_EQ(Joined(qvtest::Elements(combo[2])), "Bela Vista|<Empty>");
}

}  // namespace
