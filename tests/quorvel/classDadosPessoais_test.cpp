// SPDX-License-Identifier: MIT
// classDadosPessoais against PostgreSQL, its list on SQLite too.
#include <gtest/gtest.h>

#include "platform/automation/clock.h"
#include "platform/automation/convert.h"
#include "platform/automation/error.h"
#include "platform/automation/regional.h"
#include "quorvel/personnel/classDadosPessoais.h"
#include "tests/quorvel/fixture.h"
#include "tests/quorvel/person.h"

namespace {

using automation::DateSerial;
using automation::Null;
using automation::Variant;
using qvtest::Filters;
using qvtest::Postgres;

class PessoaTest : public ::testing::Test {
 protected:
  // Every test starts from PostgreSQL tables that are emptied and then refilled with one known row
  // per lookup table.
  void SetUp() override { Reset(Postgres()); }
  // Static and taking a connection, so the list fixture can reset whichever database its case runs
  // on. The lookup codes (cities 1 and 2, marital status 1, nationality 10, schooling 7, skin
  // colour 1, council 1) match the defaults of qvtest::Person, as the whole-record statements
  // below show.
  static void Reset(ado::Connection& conn) {
    qvtest::Exec(conn,
                 "DELETE FROM RhsDadosPessoais; DELETE FROM CadEndCidades; DELETE FROM RhsEstadoCivil;"
                 "DELETE FROM RhsNacionalidade; DELETE FROM RhsGrauInstrucao; DELETE FROM RhsCorPele;"
                 "DELETE FROM RhsConselho;"
                 "INSERT INTO CadEndCidades (CodCidade, Cidade) VALUES (1, 'São Paulo'), (2, 'Campinas');"
                 "INSERT INTO RhsEstadoCivil VALUES (1, 'Solteiro');"
                 "INSERT INTO RhsNacionalidade VALUES (10, 'Brasileira');"
                 "INSERT INTO RhsGrauInstrucao VALUES (7, 'Superior completo');"
                 "INSERT INTO RhsCorPele VALUES (1, 'Parda');"
                 "INSERT INTO RhsConselho VALUES (1, 'CRM', 'Conselho Regional de Medicina');");
  }
  // key starts at -1 so that a call which never writes it back stays visible. On success the class
  // writes back the key it chose, which is the current MAX(CodIndividual) plus one.
  std::int32_t Insert(qvtest::Person& p, ado::Connection& conn = Postgres()) {
    std::int32_t key = -1;
    qvtest::Inc(c, conn, desc, key, p);
    return key;
  }
  // Only the name differs from the qvtest::Person defaults, so rows made this way are otherwise
  // alike.
  std::int32_t Insert(std::string nome) {
    qvtest::Person p;
    p.pnNome = std::move(nome);
    return Insert(p);
  }
  // The column text is pasted into the SELECT as given, so an expression such as cstr(DataNasc)
  // can be read in place of a plain column.
  Variant Column(std::int32_t key, std::string_view column) {
    return qvtest::Scalar(Postgres(), "SELECT " + std::string(column) +
                                          " FROM RhsDadosPessoais WHERE CodIndividual = " + std::to_string(key));
  }
  // Null comes back as the word "Null", so the expected values in the case tables can name it as
  // text.
  std::string Text(std::int32_t key, std::string_view column) {
    const Variant v = Column(key, column);
    return v.is_null() ? "Null" : automation::CStr(v);
  }

  // One instance serves every call in a test. desc receives the text of a trapped failure and is
  // expected to stay "" on success.
  quorvel::classDadosPessoais c;
  std::string desc, user = "ana", machine = "estacao1";
};

TEST_F(PessoaTest, InsertStoresTheWholeRecord) {
  // Brazilian settings make the comma the decimal separator, so Altura and Peso read back through
  // CStr as "1,65" and "60,5".
  automation::ScopedRegionalSettings brazil(automation::RegionalSettings::brazil());
  qvtest::Person p;
  p.pnCEP = "     -   ";  // the insert keeps the mask
  // 3000000000 is above the int32 range and comes back unchanged, as the NrCTPS row of the table
  // checks.
  p.pnNrCTPS = Variant("3000000000");
  // An empty table gives a Null MAX, so the first key is 1.
  EXPECT_EQ(Insert(p), 1);
  ASSERT_EQ(desc, "");
  struct Case {
    const char* column;
    const char* text;
  };
  const Case cases[] = {
      {"Nome", "Maria da Silva"},
      {"CEP", "     -   "},
      {"Altura", "1,65"},
      {"Peso", "60,5"},
      {"NrFilhos", "2"},
      {"NrCTPS", "3000000000"},
      {"CodCidade", "1"},
      {"CodNacionalidade", "10"},
      {"CodGrauInstrucao", "7"},
      {"Observacoes", "obs"},
      {"CodPais", "55"},
      {"DataChegadaBrasil", "Null"},
      {"cstr(DataNasc)", "1990-03-05"},
      {"cstr(DataExpIdentidade)", "2008-01-02"},
      {"cstr(DataUltimaAtualizacao)", "2024-01-15"},
  };
  // The column streamed after the check tells which row of the table failed.
  for (const Case& k : cases) EXPECT_EQ(Text(1, k.column), k.text) << k.column;
  // With rows at 1 and 41 the next key is 42, so the key is MAX plus one and not a count of rows.
  qvtest::Exec(Postgres(), "INSERT INTO RhsDadosPessoais (CodIndividual, Nome) VALUES (41, 'Z')");
  EXPECT_EQ(Insert("Outra"), 42);
}

// At 2147483647 the next key would not fit in an int32. The insert must be refused before any
// statement reaches the database, and the helper checks that together with desc.
TEST_F(PessoaTest, InsertSendsNothingWhenTheNextKeyOverflows) {
  qvtest::ExpectInsertRefusedAtTheLastKey(
      "INSERT INTO RhsDadosPessoais (CodIndividual, Nome) VALUES (2147483647, 'Max')", "RhsDadosPessoais",
      [&] { return Insert("Nova"); }, desc);
}

// Insert("Maria") fills every other field from the Person defaults, so only the fields set below
// differ from them.
TEST_F(PessoaTest, UpdateRewritesTheRow) {
  const std::int32_t key = Insert("Maria");
  qvtest::Person p;
  p.pnNome = "Maria Souza";
  p.pnCEP = "     -   ";  // the update stores Null for the empty mask
  // A decimal mask holding no digits is stored as Null, like the empty CEP mask.
  p.pnAltura = Variant(" ,  ");
  p.pnNrFilhos = Variant(Null);
  p.pnDataCTPS = Variant(DateSerial(2010, 6, 30));
  p.pkCodCidade = 2;
  // The extra array carries the remarks first and the country second. An empty country text is
  // written as 0, as the CodPais check shows.
  p.pnArray = qvtest::ExtraArray(Variant("nova obs"), Variant(""));
  std::int32_t k = key;
  qvtest::Alt(c, Postgres(), desc, k, p);
  ASSERT_EQ(desc, "");
  EXPECT_EQ(Text(key, "Nome"), "Maria Souza");
  EXPECT_EQ(Text(key, "CEP"), "Null");
  EXPECT_EQ(Text(key, "Altura"), "Null");
  EXPECT_EQ(Text(key, "NrFilhos"), "Null");
  EXPECT_EQ(Text(key, "cstr(DataCTPS)"), "2010-06-30");
  EXPECT_EQ(Text(key, "CodCidade"), "2");
  EXPECT_EQ(Text(key, "Observacoes"), "nova obs");
  // The empty country text of the extra array becomes 0, not Null.
  EXPECT_EQ(Text(key, "CodPais"), "0");
}

// The Trace is created first so that it records the SELECT MAX, the INSERT and the UPDATE, in that
// order. The expected text must match byte for byte, spaces included.
TEST_F(PessoaTest, WholeRecordStatements) {
  automation::ScopedRegionalSettings brazil(automation::RegionalSettings::brazil());
  qvtest::Person p;
  std::int32_t key = -1;
  qvtest::Trace trace;
  // The default Person is sent unchanged, so the statements show each format: text quoted, numbers
  // and Null bare, dates as 'yyyy/mm/dd', and Altura quoted with a point even under Brazilian
  // settings.
  qvtest::Inc(c, Postgres(), desc, key, p);
  qvtest::Alt(c, Postgres(), desc, key, p);
  ASSERT_EQ(desc, "");
  ASSERT_EQ(trace.statements().size(), 3u);
  EXPECT_EQ(trace.statements()[0], "SELECT MAX(CodIndividual) AS MaxCod FROM RhsDadosPessoais");
  EXPECT_EQ(
      trace.statements()[1],
      "INSERT INTO RhsDadosPessoais (CodIndividual, Nome, NomePai, NomeMae, Logradouro, Endereco, NrEndereco, "
      "ComplEndereco, Bairro, CodCidade, UF, CEP, TelResidencial, TelCelular, TelRecados, EMail, CodEstadoCivil, "
      "NomeConjuge, NrFilhos, FilhosFicamCom, Sexo, Altura, Peso, Naturalidade,  CodNacionalidade, "
      "DataChegadaBrasil, DataNasc, CodGrauInstrucao, NrIdentidade, DataExpIdentidade, OrgaoExpIdentidade, "
      "NrCPF, NrPIS, DataCTPS, NrCTPS, SerieCTPS, NrReservista, CatReservista, NrCNH, CatCNH, ValidadeCNH, "
      "NrTituloEleitor, ZonaTituloEleitor, SecaoTituloEleitor, HabProfissional, NrHabilitacao, CodConselho, "
      "DataAposentadoria, DefFisico, TipoDeficiencia, CodCorPele, Fumante, DataUltimaAtualizacao, Status, "
      "Situacao, CaminhoFoto, Observacoes, codPais) "
      "VALUES ( 1, 'Maria da Silva', 'José da Silva', 'Ana da Silva', 'Rua', 'das Flores', '10', '', 'Centro',  1, "
      "'SP', '01000-000', '', '', '', 'maria@example.com',  1, '',  2, '', 'F',  '1.65',  60.5,  2,  10,  Null, "
      "'1990/03/05',  7, '12.345.678-9',  '2008/01/02', 'SSP', '123.456.789-00', '',  Null,  Null, '', '', '', "
      "'', '',  Null, '', '', '', '', '',  1,  Null, 'N', '',  1, 'N', '2024/01/15', 'Candidato', 'Ativo', '', "
      "'obs',  55) ");
  EXPECT_EQ(trace.statements()[2],
            "UPDATE RhsDadosPessoais SET Nome = 'Maria da Silva', NomePai = 'José da Silva', NomeMae = 'Ana da Silva', "
            "Logradouro = 'Rua', Endereco = 'das Flores', NrEndereco = '10', ComplEndereco = '', Bairro = 'Centro', "
            "CodCidade = 1, UF = 'SP', CEP = '01000-000', TelResidencial = '', TelCelular = '', TelRecados = '', "
            "EMail = 'maria@example.com', CodEstadoCivil = 1, NomeConjuge = '', NrFilhos = 2, FilhosFicamCom = '', "
            "Sexo = 'F', Altura = '1.65', Peso = 60.5, Naturalidade = 2, CodNacionalidade = 10, "
            "DataChegadaBrasil = Null, DataNasc = '1990/03/05', CodGrauInstrucao = 7, NrIdentidade = '12.345.678-9', "
            "DataExpIdentidade = '2008/01/02', OrgaoExpIdentidade = 'SSP', NrCPF = '123.456.789-00', NrPIS = '', "
            "DataCTPS = Null, NrCTPS = Null, SerieCTPS = '', NrReservista = '', CatReservista = '', NrCNH = '', "
            "CatCNH = '', ValidadeCNH = Null, NrTituloEleitor = '', ZonaTituloEleitor = '', SecaoTituloEleitor = '', "
            "HabProfissional = '', NrHabilitacao = '', CodConselho = 1, DataAposentadoria = Null, DefFisico = 'N', "
            "TipoDeficiencia = '', CodCorPele = 1, Fumante = 'N', DataUltimaAtualizacao = '2024/01/15', "
            "Status = 'Candidato', Situacao = 'Ativo', CaminhoFoto = '', Observacoes = 'obs', CodPais = 55 "
            "WHERE CodIndividual = 1");
}

// Each bad extra array must fail both the insert and the update with an automation::Error thrown
// to the caller. It must not be written into desc, and it must come before any statement is sent
// or the key is touched.
TEST_F(PessoaTest, MalformedArrayFailsTheCallAndSendsNothing) {
  struct Case {
    const char* name;
    Variant array;
  };
  // A two-dimensional array of 1 by 3 elements, which the writers must reject.
  automation::VariantArray short_array({automation::Bounds{0, 0}, automation::Bounds{0, 2}});
  const Case cases[] = {
      {"NotAnArray", Variant("x")},
      {"TooShort", Variant(short_array)},
      {"NullRemarks", qvtest::ExtraArray(Variant(Null), Variant(std::int32_t{1}))},
      {"CountryNotANumber", qvtest::ExtraArray(Variant("obs"), Variant("Brasil"))},
  };
  for (const Case& k : cases) {
    qvtest::Person p;
    p.pnArray = k.array;
    // key must still be 7 afterwards, showing that the array is checked before a new key is taken
    // from MAX.
    std::int32_t key = 7;
    desc = "";
    qvtest::Trace trace;
    EXPECT_THROW(qvtest::Inc(c, Postgres(), desc, key, p), automation::Error) << k.name;
    EXPECT_THROW(qvtest::Alt(c, Postgres(), desc, key, p), automation::Error) << k.name;
    EXPECT_EQ(desc, "") << k.name;
    EXPECT_EQ(key, 7) << k.name;
    EXPECT_TRUE(trace.statements().empty()) << k.name;
  }
}

// The record comes back as a two-row array: the captions in row 0 and the values in row 1, 65
// columns that include the joined descriptions.
TEST_F(PessoaTest, FetchWholeRecord) {
  const std::int32_t key = Insert("Maria");
  Variant rec;
  std::int32_t k = key;
  c.BusDadosPessoais(Postgres(), desc, rec, k);
  ASSERT_EQ(desc, "");
  const auto rows = qvtest::Rows(rec);
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_EQ(rows[0].size(), 65u);
  // Looks a value up by its caption, so the test pins only the first and last positions.
  auto cell = [&](std::string_view caption) {
    for (std::size_t i = 0; i < rows[0].size(); ++i) {
      if (rows[0][i] == Variant(caption)) return rows[1][i];
    }
    ADD_FAILURE() << caption;
    return Variant();
  };
  EXPECT_EQ(rows[0][0], Variant("CodIndividual"));
  // The last caption reads CopPais, and lookups by caption must use that spelling.
  EXPECT_EQ(rows[0][64], Variant("CopPais"));
  EXPECT_EQ(automation::CLng(cell("CodIndividual")), key);
  // Residence city 1 and birth place 2 both come from CadEndCidades, so the two descriptions must
  // differ.
  EXPECT_EQ(cell("DescrCidadeRes"), Variant("São Paulo"));
  EXPECT_EQ(cell("DescrCidadeNat"), Variant("Campinas"));
  EXPECT_EQ(cell("DescrEstadoCivil"), Variant("Solteiro"));
  EXPECT_EQ(cell("DescrNacionalidade"), Variant("Brasileira"));
  EXPECT_EQ(cell("GrauInstrucao"), Variant("Superior completo"));
  EXPECT_EQ(cell("NomeConselho"), Variant("Conselho Regional de Medicina"));
  EXPECT_EQ(cell("CorPele"), Variant("Parda"));
  EXPECT_EQ(automation::CLng(cell("CopPais")), 55);
  EXPECT_TRUE(cell("DataChegadaBrasil").is_null());
  EXPECT_EQ(automation::CDate(cell("DataNasc")), DateSerial(1990, 3, 5));

  // A missing key is a trapped failure. desc gets "3021    Quorvel" and rec still holds the
  // caption row followed by a row of Empty values.
  k = 999;
  c.BusDadosPessoais(Postgres(), desc, rec, k);
  EXPECT_EQ(desc, "3021    Quorvel");
  const auto missing = qvtest::Rows(rec);
  ASSERT_EQ(missing.size(), 2u);
  EXPECT_EQ(missing[0][1], Variant("Nome"));
  for (const Variant& v : missing[1]) EXPECT_TRUE(v.is_empty());
}

TEST_F(PessoaTest, FetchOfTheStatusAndTheName) {
  const std::int32_t key = Insert("Maria");
  std::int32_t k = key;
  std::string status = "old", nome = "old";
  c.BusStatus(Postgres(), desc, k, status);
  // Both calls read the row inserted above; the status comes from the Person default.
  c.BusNome(Postgres(), desc, k, nome);
  EXPECT_EQ(status, "Candidato");
  EXPECT_EQ(nome, "Maria");
}

// When no row matches, BusStatus and BusNome return without error and leave their outputs as they
// were, unlike BusDadosPessoais.
TEST_F(PessoaTest, FetchOfAMissingPersonChangesNothing) {
  Insert("Maria");
  std::int32_t missing = 999;
  std::string status = "old", nome = "old";
  c.BusStatus(Postgres(), desc, missing, status);
  c.BusNome(Postgres(), desc, missing, nome);
  EXPECT_EQ(desc, "");
  EXPECT_EQ(status, "old");  // no row: unchanged, no error
  EXPECT_EQ(nome, "old");
}

TEST_F(PessoaTest, UpdateOfTheSituationAndTheStatusDatesTheRecord) {
  // The fixed clock makes DataUltimaAtualizacao predictable. The updates write the clock's day,
  // which is also the day of the insert here.
  automation::ScopedClock clock(DateSerial(2025, 7, 1));
  const std::int32_t key = Insert("Maria");
  std::int32_t k = key;
  std::string situacao = "Inativo", novo = "Funcionário";
  c.AltSituacao(Postgres(), desc, user, machine, k, situacao);
  c.AltStatus(Postgres(), desc, user, machine, k, novo);
  ASSERT_EQ(desc, "");
  EXPECT_EQ(Text(key, "Situacao"), "Inativo");
  EXPECT_EQ(Text(key, "Status"), "Funcionário");
  EXPECT_EQ(Text(key, "cstr(DataUltimaAtualizacao)"), "2025-07-01");
}

// A Null status cannot go into the std::string output, so the call traps error 94 into desc.
TEST_F(PessoaTest, FetchOfANullStatusFails) {
  std::int32_t k = Insert("Maria");
  std::string status = "old";
  qvtest::Exec(Postgres(), "UPDATE RhsDadosPessoais SET Status = NULL");
  c.BusStatus(Postgres(), desc, k, status);
  EXPECT_EQ(desc, "94    Quorvel");
}

// Each pick list holds the distinct non-empty values in binary order, followed by one Empty
// element. "" and Null add nothing, and duplicates appear once: Centro twice plus Jardins gives
// two names and the Empty.
TEST_F(PessoaTest, PickListsEndWithOneEmpty) {
  struct Row {
    const char* bairro;
    const char* filhos;
  };
  const Row rows[] = {{"Centro", "mãe"}, {"Centro", "avó"}, {"Jardins", ""}, {"", "pai"}};
  for (const Row& r : rows) {
    qvtest::Person p;
    p.pnBairro = r.bairro;
    p.pnFilhosFicamCom = r.filhos;
    Insert(p);
  }
  // Row 90 has Null in every pick-list column but Nome, showing that Null adds no element.
  qvtest::Exec(Postgres(), "INSERT INTO RhsDadosPessoais (CodIndividual, Nome) VALUES (90, 'Nulos')");
  Variant list("replaced");
  c.CarComboFilhosFicamCom(Postgres(), desc, list);
  EXPECT_EQ(qvtest::Elements(list), (std::vector<Variant>{Variant("avó"), Variant("mãe"), Variant("pai"), Variant()}));
  c.CarComboBairro(Postgres(), desc, list);
  auto bairros = qvtest::Elements(list);
  ASSERT_EQ(bairros.size(), 3u);
  EXPECT_TRUE(bairros.back().is_empty());
  c.CarComboHabProfissional(Postgres(), desc, list);  // empty in every row
  EXPECT_EQ(qvtest::Elements(list), std::vector<Variant>{Variant()});
  c.CarComboLogradouro(Postgres(), desc, list);
  EXPECT_EQ(qvtest::Elements(list), (std::vector<Variant>{Variant("Rua"), Variant()}));
  c.CarComboEndereco(Postgres(), desc, list);
  EXPECT_EQ(qvtest::Elements(list), (std::vector<Variant>{Variant("das Flores"), Variant()}));
  EXPECT_EQ(desc, "");
}

// CPF is matched exactly, identity upper-cased, and name without regard to case, accented letters
// included. A hit returns the key; a miss returns -1 or false.
TEST_F(PessoaTest, DuplicateChecks) {
  qvtest::Person a;
  a.pnNome = "Álvaro Conceição";
  a.pnNrCPF = "111.111.111-11";
  a.pnNrIdentidade = "mg-12.345";
  const std::int32_t ka = Insert(a);
  struct Case {
    const char* name;
    std::string value;
    std::int32_t cpf, identidade;  // expected results
    bool nome;
  };
  const Case cases[] = {
      {"Found", "", ka, ka, true},
      {"Missing", "000", -1, -1, false},
  };
  for (const Case& k : cases) {
    std::string cpf = k.value.empty() ? a.pnNrCPF : k.value;
    std::string ident = k.value.empty() ? "MG-12.345" : k.value;  // compared upper-cased
    std::string nome = k.value.empty() ? "álvaro conceição" : k.value;
    // Start values differ from every expected result, so each check proves its output was written.
    std::int32_t r1 = 5, r2 = 5;
    bool r3 = !k.nome;
    c.fExisteCPF(Postgres(), desc, cpf, r1);
    c.fExisteNrIdentidade(Postgres(), desc, ident, r2);
    c.fExisteNome(Postgres(), desc, nome, r3);
    EXPECT_EQ(desc, "") << k.name;
    EXPECT_EQ(r1, k.cpf) << k.name;
    EXPECT_EQ(r2, k.identidade) << k.name;
    EXPECT_EQ(r3, k.nome) << k.name;
  }
  qvtest::Person b = a;
  // A second person with the same CPF: either key may come back, as the lookup imposes no order.
  const std::int32_t kb = Insert(b);
  std::string cpf = a.pnNrCPF;
  std::int32_t r = 0;
  c.fExisteCPF(Postgres(), desc, cpf, r);
  EXPECT_TRUE(r == ka || r == kb) << r;
}

// Runs on the database of each case. SeedPeople resets that connection and adds four people whose
// city, sex, status and situation split them among the filters.
class PessoaListTest : public qvtest::ListTest<PessoaTest> {
 protected:
  void SeedPeople() {
    Reset(conn());
    struct Row {
      const char* nome;
      std::int32_t cidade;
      const char* sexo;
      const char* status;
      const char* situacao;
    };
    const Row rows[] = {{"João Araújo", 1, "M", "Candidato", "Ativo"},
                        {"Ana Lúcia", 2, "F", "Funcionário", "Ativo"},
                        {"Bruno", 1, "M", "Funcionário", "Inativo"},
                        {"joana d'arc", 2, "F", "Candidato", "Inativo"}};
    for (const Row& r : rows) {
      qvtest::Person p;
      p.pnNome = r.nome;
      p.pkCodCidade = r.cidade;
      p.pnSexo = r.sexo;
      p.pnStatus = r.status;
      p.pnSituacao = r.situacao;
      Insert(p, conn());
    }
  }
};

// Builds a one-dimensional array indexed from 0, the form the status filter takes.
automation::VariantArray Statuses(std::initializer_list<const char*> s) {
  automation::VariantArray a({automation::Bounds{0, static_cast<long>(s.size()) - 1}});
  long i = 0;
  for (const char* x : s) a.at(i++) = Variant(x);
  return a;
}

// The names, in the list's order.
std::string Names(const Variant& list) {
  std::string out;
  // Joins column 1 of every list row with ", ".
  for (const Variant& v : qvtest::Column(list, 1)) out += (out.empty() ? "" : ", ") + automation::CStr(v);
  return out;
}

// Args(11) lays the case's filters out by position. The list is preset so that ExpectList can tell
// whether the call replaced it.
TEST_P(PessoaListTest, Filters) {
  SeedPeople();
  auto f = Args(11);
  Variant list = qvtest::kUntouchedList;
  c.CarDadosPessoais(conn(), desc, list, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], f[9], f[10]);
  ExpectList(desc, list, {}, Names);
}

// Filters by position (0 = pkCodIndividual); the names in the list's order.
const qvtest::ListCase kListCases[] = {
    {"None", {}, "Ana Lúcia, Bruno, João Araújo, joana d'arc"},
    {"OnlyTheLast", Filters::At({{10, Variant("Inativo")}}), "Bruno, joana d'arc"},
    {"NameWithPortugueseLetters", Filters::At({{1, Variant("joão%")}}), "João Araújo"},
    {"NameCaseInsensitive", Filters::At({{1, Variant("JOANA%")}}), "joana d'arc"},
    {"NameWithQuote", Filters::At({{1, Variant("%d'arc")}}), "joana d'arc"},
    {"CityAsNumber", Filters::At({{2, Variant(std::int32_t{2})}}), "Ana Lúcia, joana d'arc"},
    {"CityAsText", Filters::At({{2, Variant("1")}}), "Bruno, João Araújo"},
    {"Several", Filters::At({{2, Variant(std::int32_t{1})}, {4, Variant("M")}, {10, Variant("Ativo")}}), "João Araújo"},
    {"Statuses", Filters::At({{9, Variant(Statuses({"Funcionário"}))}}), "Ana Lúcia, Bruno"},
    {"StatusesAndSituation",
     Filters::At({{9, Variant(Statuses({"Candidato", "Funcionário"}))}, {10, Variant("Inativo")}}),
     "Bruno, joana d'arc"},
    {"Nationality", Filters::At({{5, Variant(std::int16_t{10})}, {3, Variant("SP")}}),
     "Ana Lúcia, Bruno, João Araújo, joana d'arc"},
};
// Each case runs on PostgreSQL and on SQLite. Names sort in binary order on both, so "João Araújo"
// precedes "joana d'arc", and matching ignores case and handles accented letters and quotes.
INSTANTIATE_TEST_SUITE_P(All, PessoaListTest, qvtest::OnBothDatabases(kListCases), qvtest::DatabaseCaseName());

// The status values of the array are ORed inside one parenthesised clause. Null filters add no
// WHERE text, and the list is ordered by Nome.
TEST_F(PessoaTest, ListStatementOfTheStatuses) {
  Variant list, null(Null), statuses(Statuses({"A", "B"}));
  qvtest::Trace trace;
  c.CarDadosPessoais(Postgres(), desc, list, null, null, null, null, null, null, null, null, null, statuses, null);
  ASSERT_EQ(trace.statements().size(), 1u);
  EXPECT_EQ(trace.statements()[0],
            "SELECT CodIndividual, Nome, NomePai, NomeMae, DataNasc, Sexo, NrIdentidade, NrCPF, Status, Situacao "
            "FROM RhsDadosPessoais WHERE (Status = 'A' OR Status = 'B') ORDER BY Nome");
}

// Fixed clock and settings make the computed age reproducible.
TEST_F(PessoaTest, ListCaptionsAndAge) {
  automation::ScopedRegionalSettings brazil(automation::RegionalSettings::brazil());
  automation::ScopedClock clock(DateSerial(2024, 3, 5));
  qvtest::Person p;
  p.pnNome = "Trinta";
  // 10957 days before the clock's day is 29.998 years of 365.25 days. The age column keeps whole
  // years, so it shows 29.
  p.pnDataNasc = automation::Date{DateSerial(2024, 3, 5).value - 10957};  // 29.998 years
  Insert(p);
  p.pnNome = "Outra";
  p.pnDataNasc = DateSerial(1990, 3, 5);
  Insert(p);
  Variant list;
  Variant all(Null);
  c.CarDadosPessoais(Postgres(), desc, list, all, all, all, all, all, all, all, all, all, all, all);
  const auto rows = qvtest::Rows(list);
  ASSERT_EQ(rows.size(), 3u);
  // The list's column order differs from the SELECT's: Status moves up, the computed age takes
  // position 3, and the parents' names go last.
  const std::vector<Variant> captions{Variant("CodIndividual"), Variant("Nome"),     Variant("Status"),
                                      Variant("(Idade)"),       Variant("DataNasc"), Variant("Sexo"),
                                      Variant("NrIdentidade"),  Variant("NrCPF"),    Variant("Situacao"),
                                      Variant("NomePai"),       Variant("NomeMae")};
  EXPECT_EQ(rows[0], captions);
  EXPECT_EQ(rows[1][1], Variant("Outra"));
  // 1990/03/05 to 2024/03/05 is 12419 days, or 34.0014 years, shown as 34.0.
  EXPECT_EQ(rows[1][3], Variant(34.0));
  EXPECT_EQ(rows[2][3], Variant(29.0));
  EXPECT_EQ(rows[2][9], Variant("José da Silva"));
}

// Bia has no birth date. Rows are filled in caption order, so computing her age traps error 94
// after Nome and Status are set, and Carla is never read.
TEST_F(PessoaTest, ListStopsAtANullBirthDate) {
  Insert("Ana");
  qvtest::Exec(Postgres(), "INSERT INTO RhsDadosPessoais (CodIndividual, Nome, Status) VALUES (50, 'Bia', 'X')");
  Insert("Carla");
  Variant list, null(Null);
  c.CarDadosPessoais(Postgres(), desc, list, null, null, null, null, null, null, null, null, null, null, null);
  EXPECT_EQ(desc, "94    Quorvel");
  const auto rows = qvtest::Rows(list);
  ASSERT_EQ(rows.size(), 3u);  // captions, Ana, and Bia partly filled
  EXPECT_EQ(rows[2][1], Variant("Bia"));
  EXPECT_EQ(rows[2][2], Variant("X"));
  EXPECT_TRUE(rows[2][3].is_empty());
  EXPECT_TRUE(rows[2][4].is_empty());
}

}  // namespace
