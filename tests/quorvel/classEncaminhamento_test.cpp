// SPDX-License-Identifier: MIT
// classEncaminhamento against PostgreSQL, its list on SQLite too.
#include <gtest/gtest.h>

#include "platform/automation/convert.h"
#include "platform/com/object.h"
#include "quorvel/recruitment/classEncaminhamento.h"
#include "tests/quorvel/fixture.h"

namespace {

using automation::Date;
using automation::Null;
using automation::Variant;
using qvtest::Filters;
using qvtest::Postgres;

// A Variant holding Null, for list filters that stay unset.
const Variant kNull(Null);
// Date serials, one per day. Fetch expects 45352 for the stored '2024/03/01' and 45355 for
// '2024/03/04'. Writes of kMarch1 and kMarch9 read back as 2024-03-01 and 2024-03-09.
constexpr Date kMarch1{45352}, kMarch9{45360};

class EncaminhamentoTest : public ::testing::Test {
 public:
  // Each test starts from the seeded PostgreSQL data; the list tests seed their own connection
  // again.
  void SetUp() override { Seed(Postgres()); }
  // Referral 4 uses vacancy 8, which has no position, and has Null selection and hiring marks.
  // Referral 5 points at vacancy 99 and candidate 77, neither of which exists. Candidate 2 belongs
  // to person 101, whose name holds an apostrophe.
  static void Seed(ado::Connection& conn) {
    qvtest::Exec(conn,
                 "DELETE FROM RhsEncaminhamento; DELETE FROM RhsVaga; DELETE FROM RhsDadosCandidato;"
                 "DELETE FROM RhsFilial; DELETE FROM CadGeral; DELETE FROM RhsCargo; DELETE FROM RhsDadosPessoais;"
                 "INSERT INTO RhsFilial (CodFilial, NomeFil) VALUES (10, 'Matriz');"
                 "INSERT INTO CadGeral (CodGeral, Nome) VALUES (10, 'Geral Matriz');"
                 "INSERT INTO RhsCargo (CodCargo, NomeCargo) VALUES (5, 'Analista');"
                 "INSERT INTO RhsDadosPessoais (CodIndividual, Nome) VALUES (100, 'Ana Souza'), (101, 'O''Brien');"
                 "INSERT INTO RhsDadosCandidato (CodCandidato, CodIndividual) VALUES (1, 100), (2, 101);"
                 // The dates as the class writes them, which SQLite keeps as text.
                 "INSERT INTO RhsVaga (CodVaga, CodFilial, CodCargo, DataSolicitacao) VALUES"
                 " (7, 10, 5, '2024/02/01'), (8, 10, NULL, '2024/02/02');"
                 "INSERT INTO RhsEncaminhamento VALUES"
                 " (1, 7, 1, '2024/03/01', 'N', 'obs', 'S', 'N'),"
                 " (2, 7, 2, '2024/03/03', 'N', '', 'N', 'N'),"
                 " (3, 7, 1, '2024/03/02', 'S', '', 'S', 'S'),"
                 " (4, 8, 2, '2024/03/04', 'N', '', NULL, NULL),"
                 " (5, 99, 77, '2024/03/05', 'N', '', 'N', 'N')");
  }
  // Joins the seven written columns with '|' in PostgreSQL, where a date reads back as 2024-03-01.
  // A Null in any column would make the whole result Null.
  std::string Row(std::int32_t key) {
    return qvtest::Cell(Postgres(),
                        "SELECT CodVaga || '|' || CodCandidato || '|' || DataEncaminhamento || '|' || Emitido || '|' ||"
                        " Observacao || '|' || Selecao || '|' || Contratacao FROM RhsEncaminhamento"
                        " WHERE CodEncaminhamento = " +
                            std::to_string(key));
  }
  // key starts at -1 and comes back holding the key IncEncaminhamento allocated. Only the vacancy
  // and the remarks vary between calls. The hiring mark carries quotes so the reads can show it
  // stored as written.
  std::int32_t Insert(std::int32_t vaga, std::string obs) {
    std::int32_t key = -1, candidato = 2;
    Date data = kMarch1;
    std::string emitido = "N", selecao = "S", contratacao = "x' OR '1'='1";
    c.IncEncaminhamento(Postgres(), desc, user, machine, key, vaga, candidato, data, emitido, obs, selecao,
                        contratacao);
    return key;
  }

  quorvel::classEncaminhamento c;
  std::string desc, user = "ana", machine = "estacao1";
};

// The key is one past the current maximum. It is 1 on an empty table, then 42 once a row with 41
// exists, leaving the gap unfilled. Quoted text is kept as written and desc stays empty.
TEST_F(EncaminhamentoTest, InsertAllocatesTheNextKey) {
  qvtest::Exec(Postgres(), "DELETE FROM RhsEncaminhamento");
  EXPECT_EQ(Insert(7, "O'Brien"), 1);
  qvtest::Exec(Postgres(), "INSERT INTO RhsEncaminhamento (CodEncaminhamento) VALUES (41)");
  EXPECT_EQ(Insert(8, ""), 42);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(Row(1), "7|2|2024-03-01|N|O'Brien|S|x' OR '1'='1");
  EXPECT_EQ(Row(42), "8|2|2024-03-01|N||S|x' OR '1'='1");
}

// The helper gets the statement that puts a row at 2147483647, the largest std::int32_t, so the
// maximum plus one cannot be held in the key.
TEST_F(EncaminhamentoTest, InsertSendsNothingWhenTheNextKeyOverflows) {
  qvtest::ExpectInsertRefusedAtTheLastKey(
      "INSERT INTO RhsEncaminhamento (CodEncaminhamento) VALUES (2147483647)", "RhsEncaminhamento",
      [&] { return Insert(7, ""); }, desc);
}

// Every output starts at -1 or "old" so each case shows which ones the fetch wrote. Row 1 fills
// all; its branch name comes from CadGeral ('Geral Matriz'), not RhsFilial. Row 4's missing
// position reads as 0 and an empty name, but its Null selection mark stops the writes there and
// sets desc. Row 5's vacancy is gone, so writing stops at the branch. A missing key writes nothing
// and sets a different desc.
TEST_F(EncaminhamentoTest, Fetch) {
  struct Case {
    std::int32_t key;
    const char* desc;
    // key|vacancy|branch|branch name|position|position name|person|name|date|issued|remarks|selection|hiring
    const char* outputs;
  };
  const Case cases[] = {
      {1, "", "1|7|10|Geral Matriz|5|Analista|100|Ana Souza|45352|N|obs|S|N"},
      {4, "94    Quorvel", "4|8|10|Geral Matriz|0||101|O'Brien|45355|N||old|old"},  // no position, Null marks
      {5, "94    Quorvel", "5|99|-1|old|-1|old|-1|old|-1|old|old|old|old"},         // vacancy gone
      {77, "3021    Quorvel", "77|-1|-1|old|-1|old|-1|old|-1|old|old|old|old"},
  };
  for (const Case& k : cases) {
    std::int32_t key = k.key, vaga = -1, filial = -1, cargo = -1, individual = -1;
    std::string nomeFil = "old", nomeCargo = "old", nome = "old", emitido = "old", obs = "old", selecao = "old",
                contratacao = "old";
    Date data{-1};
    desc.clear();
    c.BusEncaminhamento(Postgres(), desc, key, vaga, filial, nomeFil, cargo, nomeCargo, individual, nome, data, emitido,
                        obs, selecao, contratacao);
    EXPECT_EQ(desc, k.desc) << k.key;
    EXPECT_EQ(std::to_string(key) + "|" + std::to_string(vaga) + "|" + std::to_string(filial) + "|" + nomeFil + "|" +
                  std::to_string(cargo) + "|" + nomeCargo + "|" + std::to_string(individual) + "|" + nome + "|" +
                  std::to_string(static_cast<long>(data.value)) + "|" + emitido + "|" + obs + "|" + selecao + "|" +
                  contratacao,
              k.outputs);
  }
}

// desc is cleared once per key, so it shows what either call set. A missing referral makes both
// calls return "" without setting desc. Referral 4's Null marks also give "", but they do set
// desc.
TEST_F(EncaminhamentoTest, SelectionAndHiringMarks) {
  struct Case {
    std::int32_t key;
    const char* selecao;
    const char* contratacao;
    const char* desc;
  };
  const Case cases[] = {{1, "S", "N", ""}, {3, "S", "S", ""}, {77, "", "", ""}, {4, "", "", "94    Quorvel"}};
  for (const Case& k : cases) {
    std::int32_t key = k.key;
    desc.clear();
    const std::string s = c.fBusSelecao(Postgres(), desc, key);
    const std::string h = c.fBusContratacao(Postgres(), desc, key);
    EXPECT_EQ(s + "/" + h + "/" + desc, std::string(k.selecao) + "/" + k.contratacao + "/" + k.desc) << k.key;
  }
}

// Counts the rows whose CodVaga equals the vacancy. Vacancy 7 has referrals 1, 2 and 3, and
// vacancy 8 has referral 4. Vacancy 55 has none and returns 0 without setting desc.
TEST_F(EncaminhamentoTest, CountOfReferralsOfAVacancy) {
  struct Count {
    std::int32_t vaga, count;
  };
  desc.clear();
  for (const Count& k : {Count{7, 3}, Count{8, 1}, Count{55, 0}}) {
    std::int32_t vaga = k.vaga;
    EXPECT_EQ(c.fQuantEncaminhamentos(Postgres(), desc, vaga), k.count) << k.vaga;
  }
  EXPECT_EQ(desc, "");
}

// desc starts non-empty to show that no writer replaces it, even when the key matches no row
// (vacancy 55, referral 99). Marking vacancy 7 sets Emitido on referrals 1, 2 and 3. Referral 1
// then gets its own issue and hiring marks. AltEncaminhamento rewrites every column of row 3,
// vacancy included, and leaves row 2 alone. Deleting referral 3 leaves four of the five rows.
TEST_F(EncaminhamentoTest, Updates) {
  desc = "texto anterior";
  std::int32_t vaga = 7, none = 55, key = 1, missing = 99;
  std::string mark = "O'Brien";
  c.AltEmissaoCodVaga(Postgres(), desc, user, machine, vaga, mark);
  c.AltEmissaoCodVaga(Postgres(), desc, user, machine, none, mark);
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsEncaminhamento WHERE Emitido = 'O''Brien'"), 3);
  std::string issued = "E", hired = "C";
  c.AltEmissaoCodEncam(Postgres(), desc, user, machine, key, issued);
  c.pInformarContratacao(Postgres(), desc, user, machine, key, hired);
  c.pInformarContratacao(Postgres(), desc, user, machine, missing, hired);
  EXPECT_EQ(Row(1), "7|1|2024-03-01|E|obs|S|C");
  EXPECT_EQ(Row(3), "7|1|2024-03-02|O'Brien||S|S");
  std::int32_t candidato = 2;
  Date data = kMarch9;
  std::string emitido = "x' OR '1'='1", obs = "nova", selecao = "N", contratacao = "N";
  std::int32_t three = 3, eight = 8;
  c.AltEncaminhamento(Postgres(), desc, user, machine, three, eight, candidato, data, emitido, obs, selecao,
                      contratacao);
  EXPECT_EQ(Row(3), "8|2|2024-03-09|x' OR '1'='1|nova|N|N");
  EXPECT_EQ(Row(2), "7|2|2024-03-03|O'Brien||N|N");
  c.ExcEncaminhamento(Postgres(), desc, user, machine, three);
  c.ExcEncaminhamento(Postgres(), desc, user, machine, missing);
  EXPECT_EQ(desc, "texto anterior");
  EXPECT_EQ(qvtest::Count(Postgres(), "RhsEncaminhamento"), 4);
}

// Trace records each statement sent after it is created. fQuantEncaminhamentos receives 3 as a
// vacancy. CarEncaminhamento takes thirteen filters: here the vacancy, the person's name (seventh)
// and the hiring mark (last) are set, and the rest are Null. Shared text and number variables
// serve several outputs of the fetch, since only its statement is checked.
TEST_F(EncaminhamentoTest, Statements) {
  Variant kNullArg(Null);
  std::int32_t key = 3;
  std::string mark = "S";
  qvtest::Trace trace;
  c.AltEmissaoCodEncam(Postgres(), desc, user, machine, key, mark);
  c.fQuantEncaminhamentos(Postgres(), desc, key);
  Variant list, f1("7"), f2("ana%"), f3("N");
  c.CarEncaminhamento(Postgres(), desc, list, kNullArg, f1, kNullArg, kNullArg, kNullArg, kNullArg, f2, kNullArg,
                      kNullArg, kNullArg, kNullArg, kNullArg, f3);
  std::int32_t vaga = 0, filial = 0, cargo = 0, individual = 0;
  std::string text;
  Date data;
  c.BusEncaminhamento(Postgres(), desc, key, vaga, filial, text, cargo, text, individual, text, data, text, text, text,
                      text);
  // The list filters by the person's name: the candidate and the person are joined inner.
  const auto joins_by = [](const std::string& join) {
    // Builds the middle of the FROM clause, with the candidate join chosen by the caller; each
    // join closes one of the opening parentheses.
    return "LEFT JOIN RhsVaga ON RhsVaga.CodVaga = RhsEncaminhamento.CodVaga) " + join +
           " RhsDadosCandidato ON RhsDadosCandidato.CodCandidato = RhsEncaminhamento.CodCandidato) "
           "LEFT JOIN RhsFilial ON RhsFilial.CodFilial = RhsVaga.CodFilial) ";
  };
  // Builds the position and person joins, with the person join chosen by the caller.
  const auto person_by = [](const std::string& join) {
    return "LEFT JOIN RhsCargo ON RhsCargo.CodCargo = RhsVaga.CodCargo) " + join +
           " RhsDadosPessoais ON RhsDadosPessoais.CodIndividual = RhsDadosCandidato.Codindividual) ";
  };
  // The fetch keeps every join LEFT and adds CadGeral, aliased CG, on the vacancy's branch code.
  const std::string joins = joins_by("LEFT JOIN"), person = person_by("LEFT JOIN");
  // In the list statement the vacancy is compared with LIKE, the name with UPPER and an
  // upper-cased pattern, and the hiring mark with =. Rows come newest referral first.
  EXPECT_EQ(trace.statements(),
            (std::vector<std::string>{
                "UPDATE RhsEncaminhamento SET Emitido = 'S' WHERE CodEncaminhamento = 3",
                "SELECT COUNT(CodVaga) AS QuantEncaminhamentos FROM RhsEncaminhamento WHERE CodVaga = 3",
                "SELECT RhsEncaminhamento.CodEncaminhamento, RhsEncaminhamento.CodVaga, RhsCargo.NomeCargo, "
                "RhsVaga.DataSolicitacao, RhsEncaminhamento.DataEncaminhamento, RhsFilial.NomeFil, "
                "RhsDadosPessoais.Nome, RhsEncaminhamento.Emitido, RhsEncaminhamento.Selecao, "
                "RhsEncaminhamento.Contratacao FROM ((((( RhsEncaminhamento " +
                    joins_by("INNER JOIN") + person_by("INNER JOIN") +
                    "WHERE  RhsEncaminhamento.CodVaga LIKE '7' AND UPPER(RhsDadosPessoais.Nome) LIKE 'ANA%' "
                    "AND RhsEncaminhamento.Contratacao = 'N' ORDER BY DataEncaminhamento DESC",
                "SELECT RhsEncaminhamento.*, RhsVaga.CodFilial, CG.Nome, RhsCargo.CodCargo, RhsCargo.NomeCargo, "
                "RhsDadosPessoais.CodIndividual, RhsDadosPessoais.Nome as Candidato  FROM (((((( RhsEncaminhamento " +
                    joins + "LEFT JOIN CadGeral CG ON CG.CodGeral = RhsVaga.CodFilial)" + person +
                    "WHERE RhsEncaminhamento.CodEncaminhamento = 3"}));
}

class EncaminhamentoListTest : public qvtest::ListTest<EncaminhamentoTest> {};

TEST_P(EncaminhamentoListTest, Filters) {
  Seed(conn());
  // Args(13) gives the thirteen filters in the method's order, placed by Filters::At in each case.
  // ExpectList checks desc, the header of nine captions and the keys.
  auto f = Args(13);
  Variant list = qvtest::kUntouchedList;
  c.CarEncaminhamento(conn(), desc, list, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10], f[11],
                      f[12]);
  ExpectList(desc, list,
             qvtest::Texts({"CodEncaminhamento", "CodVaga", "NomeFil", "Candidato", "NomeCargo", "DataEncaminhamento",
                            "Emitido", "Selecao", "Contratacao"}));
}

// Keys in list order.
const qvtest::ListCase kListCases[] = {
    {"None", {}, "5 4 2 3 1"},
    {"Key", Filters::At({{0, Variant(std::int32_t{3})}}), "3"},
    {"Vacancy", Filters::At({{1, Variant("7")}}), "2 3 1"},
    {"Branch", Filters::At({{2, Variant("1%")}}), "4 2 3 1"},
    {"BranchName", Filters::At({{3, Variant("Mat%")}}), "4 2 3 1"},
    {"Person", Filters::At({{4, Variant("101")}}), "4 2"},
    {"Candidate", Filters::At({{5, Variant("1")}}), "3 1"},
    {"Name", Filters::At({{6, Variant("ana%")}}), "3 1"},
    {"AnyNameLeavesOutTheReferralWithoutAPerson", Filters::At({{6, Variant("%")}}), "4 2 3 1"},
    {"QuoteInName", Filters::At({{6, Variant("o'brien")}}), "4 2"},
    {"Position", Filters::At({{7, Variant("5")}}), "2 3 1"},
    {"PositionName", Filters::At({{8, Variant("anal%")}}), "2 3 1"},
    {"Date", Filters::At({{9, Variant(kMarch1)}}), "1"},
    {"Issued", Filters::At({{10, Variant("S")}}), "3"},
    {"Selection", Filters::At({{11, Variant("S")}}), "3 1"},
    {"Hiring", Filters::At({{12, Variant("N")}}), "5 2 1"},
    {"Injection", Filters::At({{10, Variant("x' OR '1'='1")}}), ""},
    {"NumericInjection", Filters::At({{0, Variant("1 OR 1=1")}}), ""},
};
// Unfiltered, rows come by referral date, newest first: 5 (03/05), 4, 2 (03/03), 3, 1. Filters on
// vacancy, branch or person drop referral 5, whose vacancy and candidate do not exist. Any name
// filter drops it too, since the joins become inner. Hiring "N" misses 4's Null and 3's 'S'. Text
// carrying a quote or an OR clause matches no row.
INSTANTIATE_TEST_SUITE_P(All, EncaminhamentoListTest, qvtest::OnBothDatabases(kListCases), qvtest::DatabaseCaseName());

// The vacancy arrives as the string "7" and is converted. The count comes back in the result as
// the int32 3, and the description argument stays "".
TEST_F(EncaminhamentoTest, DispatchByName) {
  com::DispatchObject<quorvel::classEncaminhamento> object;
  const Variant conn = qvtest::ConnRH(true);
  std::vector<Variant> args{conn, Variant(""), Variant("7")};
  const com::CallResult r = object.Invoke("fQuantEncaminhamentos", args);
  ASSERT_FALSE(r.failed()) << r.error.description;
  EXPECT_EQ(args[1], Variant(""));
  EXPECT_EQ(r.value, Variant(std::int32_t{3}));
}

}  // namespace
