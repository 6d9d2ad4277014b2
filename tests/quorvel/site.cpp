// SPDX-License-Identifier: MIT
#include "tests/quorvel/site.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <string_view>

#include "component_classes.h"
#include "platform/automation/array.h"
#include "platform/automation/convert.h"
#include "platform/automation/date.h"
#include "platform/com/object.h"

namespace qvsite {

namespace {

using automation::VariantArray;

// Only ASCII A to Z change; the bytes of an accented UTF-8 letter pass through, so every map key
// compared with this result is lower-case ASCII.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return out;
}

// Null and Empty both give an empty string instead of whatever CStr would make of them.
std::string Text(const Variant& v) { return v.is_null() || v.is_empty() ? std::string() : automation::CStr(v); }

// Rows at full size; a table not named here is a catalogue of 20 rows.
const std::map<std::string, long, std::less<>> kFullRows = {{"rhsdadospessoais", 50000},
                                                            {"rhsdadosfuncionario", 30000},
                                                            {"rhsdadoscandidato", 20000},
                                                            {"rhsferias", 412000},
                                                            {"rhsexamemedico", 64000},
                                                            {"rhsexamefuncionario", 64000},
                                                            {"rhsexameagendado", 16000},
                                                            {"rhsfaltafuncionario", 120000},
                                                            {"rhsanotacao", 60000},
                                                            {"rhsremuneracao", 150000},
                                                            {"rhscontratofuncionario", 35000},
                                                            {"rhsdependente", 45000},
                                                            {"rhssolicvaletransporte", 30000},
                                                            {"rhsvalerefeicao", 120000},
                                                            {"rhscontrsindical", 60000},
                                                            {"flpcccabecalho", 36000},
                                                            {"flpccitens", 180000},
                                                            {"rhscargocandidato", 40000},
                                                            {"rhsexpercandidato", 45000},
                                                            {"rhsconheccandidato", 50000},
                                                            {"rhsescolaridadecandidato", 30000},
                                                            {"rhsturnocandidato", 20000},
                                                            {"rhsencaminhamento", 30000},
                                                            {"rhscursos", 30000},
                                                            {"rhsvaga", 2000},
                                                            {"rhsconhecvaga", 6000},
                                                            {"rhsperfilcargo", 600},
                                                            {"rhsconhecperfilcargo", 2400},
                                                            {"rhsexameperfilcargo", 1800},
                                                            {"rhsepiperfilcargo", 1800},
                                                            {"rhsperiodicidadeexame", 3600},
                                                            {"rhsconhecimento", 1000},
                                                            {"rhscargo", 300},
                                                            {"rhsfilial", 40},
                                                            {"cadca", 200},
                                                            {"cadgeral", 200},
                                                            {"cadendcidades", 5570},
                                                            {"rhscidade", 5570},
                                                            {"rhscbo", 2500},
                                                            {"rhscnae", 1300},
                                                            {"rhsbanco", 200},
                                                            {"flpeventodetalhe", 400},
                                                            {"flpevento", 100},
                                                            {"rhsepi", 150},
                                                            {"rhstipoexamemedico", 40},
                                                            {"rhsfaixaaquisferias", 6},
                                                            {"tempregistros", 0},
                                                            {"fauversaodb", 1}};

// Columns that refer to a key of another name.
const std::map<std::string, std::string, std::less<>> kAliases = {{"codperfilcargo", "codregperfilcargo"},
                                                                  {"codcabase", "codca"},
                                                                  {"codcidadefil", "codcidade"},
                                                                  {"codcidadetransp", "codcidade"},
                                                                  {"codcidadecompra", "codcidade"},
                                                                  {"naturalidade", "codcidade"},
                                                                  {"codnaturalidadedep", "codcidade"},
                                                                  {"codnacionalidadedep", "codnacionalidade"},
                                                                  {"codgrauinstrucaodep", "codgrauinstrucao"},
                                                                  {"codgrauinstrmin", "codgrauinstrucao"},
                                                                  {"numbancopagto", "numbanco"},
                                                                  {"numbancofgts", "numbanco"},
                                                                  {"domicbancario", "numbanco"},
                                                                  {"codpais", "codnacionalidade"}};

// The tables FauTabelasAuxiliares lists: catalogues the site has.
const char* const kAuxiliaryTables[] = {
    "RhsCorPele",      "RhsEstadoCivil", "RhsGrauInstrucao",           "RhsNacionalidade",
    "RhsTipoAdmissao", "RhsTipoSalario", "RhsTipoVinculoEmpregaticio", "RhsMotivoDeslig",
    "RhsMotivoAumento"};

// Accented names put multibyte UTF-8 text in the data; Cut keeps each letter whole when a name is
// shortened to its column.
const char* const kFirstNames[] = {
    "Ana",     "Maria",   "José",     "João",      "Antônio", "Francisco", "Carlos",  "Paulo",    "Pedro",
    "Lucas",   "Luiz",    "Marcos",   "Luís",      "Gabriel", "Rafael",    "Daniel",  "Marcelo",  "Bruno",
    "Eduardo", "Felipe",  "Raimundo", "Rodrigo",   "Manoel",  "Mateus",    "André",   "Fernanda", "Patrícia",
    "Aline",   "Sandra",  "Camila",   "Amanda",    "Bruna",   "Jéssica",   "Letícia", "Júlia",    "Luciana",
    "Vanessa", "Mariana", "Gabriela", "Conceição", "Adriana", "Juliana",   "Márcia",  "Tatiane"};
const char* const kSurnames[] = {"Silva",   "Santos",     "Oliveira", "Souza",     "Rodrigues", "Ferreira", "Alves",
                                 "Pereira", "Lima",       "Gomes",    "Costa",     "Ribeiro",   "Martins",  "Carvalho",
                                 "Almeida", "Lopes",      "Soares",   "Fernandes", "Vieira",    "Barbosa",  "Rocha",
                                 "Dias",    "Nascimento", "Andrade",  "Moreira",   "Nunes",     "Marques",  "Machado",
                                 "Mendes",  "Freitas",    "Cardoso",  "Ramos",     "Gonçalves", "Santana",  "Teixeira",
                                 "Araújo",  "Falcão",     "Brandão",  "Magalhães", "Conceição"};
// Two of these and a number below 1000 make the default text of a column.
const char* const kWords[] = {"Analista",      "Auxiliar",    "Técnico",     "Gerente",     "Assistente", "Operador",
                              "Supervisor",    "Coordenador", "Diretor",     "Encarregado", "Motorista",  "Vendedor",
                              "Administração", "Produção",    "Manutenção",  "Logística",   "Segurança",  "Qualidade",
                              "Contábil",      "Financeiro",  "Comercial",   "Jurídico",    "Recepção",   "Limpeza",
                              "Almoxarifado",  "Expedição",   "Informática", "Engenharia",  "Saúde",      "Educação"};
// Two-letter texts and columns whose names start with uf take one of these.
const char* const kStates[] = {"SP", "RJ", "MG", "BA", "PR", "RS", "PE", "CE", "PA", "SC", "GO", "MA", "AM", "ES"};
// Texts of 11 to 20 characters take one of these.
const char* const kStatuses[] = {"Ativo", "Inativo", "Pendente", "Concluído"};

// splitmix64: the same numbers on every machine and library.
class Random {
 public:
  // The sequence depends only on the seed; Fill seeds one generator per table.
  explicit Random(std::uint64_t seed) : state_(seed) {}
  // A splitmix64 step: the state advances by a fixed odd constant and is mixed by two
  // multiply-shift rounds, so each call gives a new 64-bit number.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // A number from 0 to n − 1 by remainder, or 0 when n is not positive; Below(10) < 7 holds for 7
  // of the 10 values.
  long Below(long n) { return n <= 0 ? 0 : static_cast<long>(Next() % static_cast<std::uint64_t>(n)); }
  // The top 53 bits over 2^53: a double in [0, 1) whose every value is exact.
  double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
  template <std::size_t N>
  const char* Pick(const char* const (&items)[N]) {
    // The array's size comes from the template, so every item can be chosen.
    return items[Below(static_cast<long>(N))];
  }

 private:
  std::uint64_t state_;
};

// FNV-1a hash of the name: each table gets its own stream, so its rows do not change when other
// tables are added, removed or filled in another order.
std::uint64_t Seed(std::string_view name) {
  std::uint64_t h = 1469598103934665603ULL;
  for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return h;
}

std::string Number(long n) { return std::to_string(n); }

// A decimal with two places, written without the locale.
std::string Money(double x) {
  // to_chars ignores the locale, so the point stays a point for SQL under decimal-comma settings.
  // For example, 123.456 becomes 12346 cents and then "123.46".
  char buffer[64];
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, std::round(x * 100) / 100, std::chars_format::fixed, 2);
  return std::string(buffer, r.ptr);
}

// Each single quote is doubled, so O'Neil becomes 'O''Neil'; nothing else is escaped.
std::string Quote(std::string_view s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}

// 'yyyy/mm/dd' of day `d` after 1950-01-01.
std::string DateLiteral(long days) {
  // Days are added to the date serial of 1950-01-01 and split back into parts; 0 days gives
  // '1950/01/01'.
  const automation::DateParts p =
      automation::SplitDate(automation::Date{automation::DateSerial(1950, 1, 1).value + static_cast<double>(days)});
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "'%04d/%02d/%02d'", p.year, p.month, p.day);
  return buffer;
}

// The first number after '(': varchar(40) gives 40, and numeric(4,2) gives 4 since from_chars
// stops at the comma. No parenthesis gives 0, which Cut and Value treat as no limit.
long DeclaredLength(std::string_view type) {
  const std::size_t open = type.find('(');
  if (open == std::string_view::npos) return 0;
  long n = 0;
  std::from_chars(type.data() + open + 1, type.data() + type.size(), n);
  return n;
}

// A substring test, so varchar, character varying and text all count.
bool IsText(std::string_view type) {
  return type.find("char") != std::string_view::npos || type.find("text") != std::string_view::npos;
}

// At most `length` bytes; 0 or less means no limit. The cut moves back over UTF-8 continuation
// bytes (10xxxxxx) so no letter is split: "José" cut to 4 bytes would end inside é, so n goes from
// 4 to 3 and "Jos" is kept.
std::string Cut(std::string s, long length) {
  if (length <= 0 || static_cast<long>(s.size()) <= length) return s;
  std::size_t n = static_cast<std::size_t>(length);
  while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;  // not inside a letter
  return s.substr(0, n);
}

// An exact match against the lower-cased column name; these columns get a first name and two
// surnames.
bool IsPersonName(std::string_view column) {
  static const char* const kNames[] = {
      "nome",          "nomepai", "nomemae",           "nomeconjuge", "nomedep", "nomeresponsavel",
      "pessoacontato", "medico",  "medicoresponsavel", "nomeparentes"};
  return std::find(std::begin(kNames), std::end(kNames), column) != std::end(kNames);
}

// Makes the SQL literal of each cell and inserts every table's rows. Row counts must already be
// set on each Table, since a reference draws its code from 1 to the referred table's row count.
class Generator {
 public:
  // Each table with a key column registers it under its lower-case name; when several tables share
  // a key name, the first in `tables` keeps it.
  explicit Generator(const std::vector<Table>& tables) {
    for (const Table& t : tables) {
      const auto key = std::find_if(t.columns.begin(), t.columns.end(), [](const Column& c) { return c.key; });
      if (key != t.columns.end() && !keys_.contains(Lower(key->name))) keys_[Lower(key->name)] = &t;
    }
  }

  // The literal of column c of row k (1-based) of table t.
  std::string Value(const Table& t, const Column& c, long k, Random& r) const {
    const std::string name = Lower(c.name);
    const std::string table = Lower(t.name);
    const std::string& type = c.type;
    const long length = DeclaredLength(type);
    // Keys are the row number, so each table's keys run from 1 to its rows. FauTabelasAuxiliares
    // cycles through the listed names instead, and with its 9 rows it holds each name once.
    if (c.key) {
      if (table == "fautabelasauxiliares") return Quote(kAuxiliaryTables[(k - 1) % std::size(kAuxiliaryTables)]);
      return IsText(type) ? Quote(Number(k)) : Number(k);
    }
    // A tree: rows 1 to 10 are roots and row k > 10 hangs under (k − 1) / 10. For k = 125 the
    // parent is 12, whose parent is 1, so the full code is '.1.12.125.'.
    if (table == "rhsconhecimento") {
      const long parent = k > 10 ? (k - 1) / 10 : 0;
      if (name == "codpaiconhec") return parent ? Quote(Number(parent)) : "NULL";
      if (name == "codcompletoconhec") {
        std::string path = "." + Number(k) + ".";
        for (long p = parent; p; p = p > 10 ? (p - 1) / 10 : 0) path = "." + Number(p) + path;
        return Quote(path);
      }
    }
    // Employees are persons counted from 1 upward and candidates are persons counted down from the
    // last. At full size, 30000 employees take persons 1 to 30000 and 20000 candidates take 50000
    // down to 30001, so no person is both.
    if (name == "codindividual" && table == "rhsdadosfuncionario") return Number(std::min(k, RowsOf("codindividual")));
    if (name == "codindividual" && table == "rhsdadoscandidato")
      return Number(std::max(1L, RowsOf("codindividual") - k + 1));
    // A column that names another table's key, directly or through kAliases, gets a code of that
    // table. For up to 1000 rows, squaring u crowds the codes toward the low end: with 100 rows, u
    // = 0.5 gives 26 and u = 0.9 gives 82. Larger tables spread their codes evenly.
    if (const Table* referred = Referred(name); referred && referred != &t) {
      const long n = std::max(referred->rows, 1L);
      // Catalogues are used unevenly: a few codes are common.
      const double u = r.Unit();
      const long pick = 1 + static_cast<long>(static_cast<double>(n) * (n <= 1000 ? u * u : u));
      const long code = std::min(pick, n);
      // Bank codes are texts of three digits: 7 becomes '007'.
      if (name == "numbancopagto" || name == "numbancofgts" || name == "domicbancario") {
        const std::string digits = Number(code);
        return Quote(std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits);
      }
      return IsText(type) ? Quote(Number(code)) : Number(code);
    }
    // The five ending dates are NULL in 7 of 10 rows. Birth dates fall in the 56 years from 1950,
    // and other dates come after them.
    if (type == "date") {
      if ((name == "datasaida" || name == "datadesligamento" || name == "dataencerramento" ||
           name == "dataencerramcontr" || name == "dataaposentadoria") &&
          r.Below(10) < 7)
        return "NULL";
      if (name == "datanasc" || name == "datanascdep") return DateLiteral(r.Below(56 * 365));
      return DateLiteral(56 * 365 + r.Below(20 * 365));  // 2006 to 2026
    }
    // Hours run from 7 to 18, and minutes are 0, 15, 30 or 45.
    if (type == "time") {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "'%02d:%02d:00'", static_cast<int>(7 + r.Below(12)),
                    static_cast<int>(r.Below(4) * 15));
      return buffer;
    }
    // double precision gives 100 to 10000, numeric(4 gives 1.5 to 2 and other numerics give 50 to
    // 120, all with two places.
    if (type == "double precision") return Money(100 + r.Unit() * 9900);
    if (type.starts_with("numeric(4")) return Money(1.5 + r.Unit() / 2);
    if (type.starts_with("numeric")) return Money(50 + r.Unit() * 70);
    if (type == "bigint") return Number(1000000 + r.Below(9000000));
    if (type == "smallint") return Number(name == "nrfilhos" ? r.Below(5) : r.Below(31));
    // nrmatricula and ficharegistro are the row number, so they do not repeat; other integers are
    // 0 to 50.
    if (type == "integer") return Number(name == "nrmatricula" || name == "ficharegistro" ? k : r.Below(51));
    // Texts.
    if (name == "sexo" || name == "sexodep") return Quote(r.Below(2) ? "M" : "F");
    if (name.starts_with("uf") || length == 2) return Quote(r.Pick(kStates));
    if (length == 1) return Quote(r.Below(2) ? "S" : "N");
    // Eleven digits laid out as 000.000.000-00, 14 characters in all.
    if (name.starts_with("nrcpf")) {
      char buffer[32];
      const int a = static_cast<int>(r.Below(1000)), b = static_cast<int>(r.Below(1000)),
                c3 = static_cast<int>(r.Below(1000)), d = static_cast<int>(r.Below(100));
      std::snprintf(buffer, sizeof buffer, "%03d.%03d.%03d-%02d", a, b, c3, d);
      return Quote(buffer);
    }
    if (IsPersonName(name))
      return Quote(Cut(std::string(r.Pick(kFirstNames)) + " " + r.Pick(kSurnames) + " " + r.Pick(kSurnames), length));
    if (length > 0 && length <= 10) return Quote(r.Below(2) ? "S" : "N");
    if (length <= 20 && length > 0) return Quote(r.Pick(kStatuses));
    return Quote(Cut(std::string(r.Pick(kWords)) + " " + r.Pick(kWords) + " " + Number(r.Below(1000)), length));
  }

  // Rows go in INSERT statements of up to 500 rows each: for 1201 rows, statements end at rows
  // 500, 1000 and 1201. The generator is seeded from the table's name, so with the same row counts
  // a table always gets the same rows.
  void Fill(ado::Connection& conn, const Table& t) const {
    if (t.rows == 0) return;
    std::string head = "INSERT INTO " + t.name + " (";
    for (std::size_t i = 0; i < t.columns.size(); ++i) head += (i ? ", " : "") + t.columns[i].name;
    head += ") VALUES ";
    Random r(Seed(t.name));
    constexpr long kPerStatement = 500;
    std::string statement;
    for (long k = 1; k <= t.rows; ++k) {
      statement += statement.empty() ? head + "(" : ", (";
      for (std::size_t i = 0; i < t.columns.size(); ++i) statement += (i ? ", " : "") + Value(t, t.columns[i], k, r);
      statement += ")";
      if (k % kPerStatement == 0 || k == t.rows) {
        conn.Execute(statement, 0x80);
        statement.clear();
      }
    }
  }

 private:
  // kAliases renames the column first, so numbancofgts is looked up as numbanco. The result is
  // null when no table has that key.
  const Table* Referred(const std::string& column) const {
    const auto alias = kAliases.find(column);
    const auto found = keys_.find(alias == kAliases.end() ? column : alias->second);
    return found == keys_.end() ? nullptr : found->second;
  }
  // At least 1, and 1 when no table has the key, so the codes computed from it stay at 1 or more.
  long RowsOf(const std::string& key) const {
    const Table* t = Referred(key);
    return t ? std::max(t->rows, 1L) : 1;
  }

  // Filled once by the constructor; Value only reads it.
  std::map<std::string, const Table*, std::less<>> keys_;  // each key column's table
};

}  // namespace

std::vector<Table> ReadSchema(ado::Connection& sqlite) {
  std::vector<Table> tables;
  auto rs = sqlite.Execute(
      "SELECT m.name, p.name, lower(p.type), p.pk FROM sqlite_master m, pragma_table_info(m.name) p "
      "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite%' AND m.name NOT LIKE 'QvTeste%' ORDER BY m.name, p.cid");
  for (; rs && !rs->EOF_(); rs->MoveNext()) {
    const std::string table = Text(rs->Fields(0).Value());
    if (tables.empty() || tables.back().name != table) tables.push_back({table, {}, 0});
    tables.back().columns.push_back(
        {Text(rs->Fields(1).Value()), Text(rs->Fields(2).Value()), automation::CLng(rs->Fields(3).Value()) == 1});
  }
  return tables;
}

// Row counts are set for every table before any is filled, because Value reads the referred
// table's count. FauVersaoDB gets 1 row and FauTabelasAuxiliares one row per listed name. A table
// of 0 stays empty, and the rest are scaled with a floor of 3: at scale 0.01, RhsFerias gets 4120
// and RhsFilial, at 0.4, gets 3.
void Generate(ado::Connection& conn, std::vector<Table>& tables, double scale) {
  for (Table& t : tables) {
    const std::string name = Lower(t.name);
    const auto full = kFullRows.find(name);
    const long at_full = full == kFullRows.end() ? 20 : full->second;
    t.rows = name == "fauversaodb" ? 1
             : name == "fautabelasauxiliares"
                 ? static_cast<long>(std::size(kAuxiliaryTables))
                 : (at_full == 0 ? 0 : std::max(3L, std::lround(static_cast<double>(at_full) * scale)));
  }
  const Generator generator(tables);
  // All deletes and inserts are one transaction: any failure rolls everything back and the error
  // goes on to the caller.
  conn.BeginTrans();
  try {
    for (const Table& t : tables) {
      conn.Execute("DELETE FROM " + t.name, 0x80);
      generator.Fill(conn, t);
    }
    conn.CommitTrans();
  } catch (...) {
    conn.RollbackTrans();
    throw;
  }
  // Runs after the commit, so the statistics describe the new rows.
  conn.Execute("ANALYZE", 0x80);
}

namespace {

// The classes whose read methods ReadCalls goes through.
const com::ClassEntry kClasses[] = {QV_COMPONENT_CLASSES};

// Read methods are told apart by name prefix only.
bool IsReadMethod(std::string_view name) {
  for (std::string_view prefix : {"Car", "pCar", "Bus", "fBus", "fExiste", "fQuant", "fNr", "fCalc"})
    if (name.starts_with(prefix)) return true;
  return false;
}

// A parameter counts as the connection by its Object type or by one of two names; Run gives these
// the caller's connection.
bool IsConnection(const com::ParamInfo& p) {
  return p.type == com::Type::Object || p.name == "ConnRH" || p.name == "conn";
}

// A value the site holds under the column a parameter names (pnNome: Nome),
// read from the middle row of the largest table that has it; Null without one.
class Values {
 public:
  // Finds, per column, a value the site holds. The connection and tables must outlive this object,
  // and each column is read at most once.
  Values(ado::Connection& conn, const std::vector<Table>& tables) : conn_(conn), tables_(tables) {}

  Variant For(std::string_view parameter) {
    // Two leading lower-case letters are a prefix and are dropped: pnNome becomes Nome and
    // pkCodCargo becomes CodCargo. A name of two letters or fewer, or one not starting with two
    // lower-case letters, stays whole.
    std::string column(parameter.size() > 2 && parameter[0] >= 'a' && parameter[0] <= 'z' && parameter[1] >= 'a' &&
                               parameter[1] <= 'z'
                           ? parameter.substr(2)
                           : parameter);
    // Every name ending in Tabela is read from the NomeTabela column.
    if (column.ends_with("Tabela")) column = "NomeTabela";
    const std::string wanted = Lower(column);
    // Null answers are cached as well, so a column that no table has is searched for only once.
    if (const auto known = cache_.find(wanted); known != cache_.end()) return known->second;
    const Table* best = nullptr;
    const Column* key = nullptr;
    const Column* found = nullptr;
    for (const Table& t : tables_) {
      const auto c =
          std::find_if(t.columns.begin(), t.columns.end(), [&](const Column& x) { return Lower(x.name) == wanted; });
      const auto k = std::find_if(t.columns.begin(), t.columns.end(), [](const Column& x) { return x.key; });
      if (c == t.columns.end() || k == t.columns.end() || t.rows == 0) continue;
      // The table with the most rows wins, and on equal counts the earlier one stays. It must have
      // the column, a key column and some rows.
      if (!best || t.rows > best->rows) best = &t, key = &*k, found = &*c;
    }
    Variant value = automation::Null;
    if (best) {
      // A numeric key picks the middle row, rows / 2 + 1, so 50000 rows give key 25001. A text key
      // takes the smallest key instead.
      const std::string middle =
          IsText(key->type) ? "(SELECT MIN(" + key->name + ") FROM " + best->name + ")" : Number(best->rows / 2 + 1);
      auto rs = conn_.Execute("SELECT " + found->name + " FROM " + best->name + " WHERE " + key->name + " = " + middle);
      // A text over 4 characters that is neither a key nor a cod column keeps its first 4
      // characters and a %, so Silva becomes Silv%.
      if (rs && !rs->EOF_()) value = rs->Fields(0).Value();
      // A text is searched by its start, as a screen does.
      if (value.is_string() && !found->key && !wanted.starts_with("cod") && value.as_string().size() > 4)
        value = Variant(value.as_string().substr(0, 4) + "%");
    }
    cache_[wanted] = value;
    return value;
  }

 private:
  ado::Connection& conn_;
  const std::vector<Table>& tables_;
  std::map<std::string, Variant, std::less<>> cache_;
};

}  // namespace

// For each read method of each class, makes one unfiltered call and, for a list method, one more
// call per Variant criterion with only that criterion set. A list method is one with a vlArray
// parameter. Its typed parameters, and for a fetch only the parameter at index 2, get a site
// value; a Null for a typed parameter becomes an empty Variant. Fixed searches with several
// criteria are added at the end.
std::vector<Call> ReadCalls(ado::Connection& conn, const std::vector<Table>& tables) {
  std::vector<Call> calls;
  Values values(conn, tables);
  for (const com::ClassEntry& entry : kClasses) {
    const std::shared_ptr<com::IDispatch> object = entry.create();
    // The name after the first dot: Quorvel.classFerias gives classFerias, the name the searches
    // below match.
    std::string class_name(entry.name.substr(entry.name.find('.') + 1));
    for (const com::MethodInfo& m : object->Methods()) {
      if (!IsReadMethod(m.name)) continue;
      const bool list =
          std::any_of(m.params.begin(), m.params.end(), [](const com::ParamInfo& p) { return p.name == "vlArray"; });
      // Connection, DescErr and vlArray stay empty here; Run sets the connection.
      Call base{class_name, m.name, "", entry.create, std::vector<Variant>(m.params.size())};
      std::vector<std::size_t> filters;
      for (std::size_t i = 0; i < m.params.size(); ++i) {
        const com::ParamInfo& p = m.params[i];
        if (IsConnection(p) || p.name == "DescErr" || p.name == "vlArray") continue;
        // Typed parameters of a list, and of a fetch only the one at index 2, get a site value;
        // other fetch parameters stay empty.
        if (p.type != com::Type::Variant || !list) {
          // A typed parameter of a list, and the first of a fetch, is the key it is given.
          if (!list && i != 2) continue;
          base.args[i] = values.For(p.name);
          if (base.args[i].is_null() && p.type != com::Type::Variant) base.args[i] = Variant();
          continue;
        }
        // In the base call each Variant criterion of a list is Null, which means no filter.
        base.args[i] = automation::Null;
        filters.push_back(i);
      }
      calls.push_back(base);
      for (std::size_t i : filters) {
        Call filtered = base;
        filtered.filter = m.params[i].name;
        // A criterion whose name contains Array gets an array whose element 1 is "1". Any other
        // gets a site value, or "1" when the site has none.
        if (m.params[i].name.find("Array") != std::string::npos) {
          VariantArray codes({automation::Bounds{0, 1}});
          codes.at(1) = Variant("1");
          filtered.args[i] = Variant(std::move(codes));
        } else {
          filtered.args[i] = values.For(m.params[i].name);
          if (filtered.args[i].is_null()) filtered.args[i] = Variant("1");
        }
        calls.push_back(std::move(filtered));
      }
    }
  }
  // Searches as the screens make them, with several criteria at once.
  struct Given {
    const char* parameter;
    Variant value;
  };
  struct Search {
    const char* class_name;
    const char* method;
    std::vector<Given> given;
  };
  // Each search starts from the unfiltered call of its method and sets the given parameters by
  // name; a name the method lacks is skipped. The filter label joins the names that were set, such
  // as "pnNomeFuncionario, pnStatusFerias".
  const Search searches[] = {
      {"classDadosPessoais",
       "CarDadosPessoaisFiltro",
       {{"pkCodCargoExper", Variant(std::int32_t{1})}, {"pnExperMin", Variant(std::int32_t{2})}}},
      {"classDadosPessoais",
       "CarDadosPessoaisFiltro",
       {{"pnSexo", Variant("F")},
        {"pkCodCargoPret", Variant(std::int32_t{1})},
        {"pnIdadeInicial", Variant(std::int32_t{20})},
        {"pnIdadeFinal", Variant(std::int32_t{35})}}},
      {"classFerias", "CarFerias", {{"pnNomeFuncionario", Variant("ana%")}}},
      {"classFerias", "CarFerias", {{"pnNomeFuncionario", Variant("%silva%")}, {"pnStatusFerias", Variant("Ativo")}}},
  };
  for (const Search& search : searches) {
    const auto unfiltered = std::find_if(calls.begin(), calls.end(), [&](const Call& c) {
      return c.class_name == search.class_name && c.method == search.method && !c.filtered();
    });
    // A search whose method is not among the calls is skipped.
    if (unfiltered == calls.end()) continue;
    Call call = *unfiltered;
    const std::shared_ptr<com::IDispatch> object = call.create();
    const com::MethodInfo* m = object->FindMethod(call.method);
    for (const Given& g : search.given) {
      const auto at = std::find_if(m->params.begin(), m->params.end(),
                                   [&](const com::ParamInfo& p) { return p.name == g.parameter; });
      if (at == m->params.end()) continue;
      call.args[static_cast<std::size_t>(at - m->params.begin())] = g.value;
      call.filter += (call.filter.empty() ? "" : ", ") + std::string(g.parameter);
    }
    calls.push_back(std::move(call));
  }
  return calls;
}

// Each run makes a new object and passes a copy of the arguments, so a call can run again with the
// same inputs. Every connection parameter gets `conn`, and each statement sent during the call is
// collected in order. The outcome holds the error text and the count of rows listed.
Outcome Run(const Call& call, const std::shared_ptr<ado::Connection>& conn) {
  const std::shared_ptr<com::IDispatch> object = call.create();
  const com::MethodInfo* m = object->FindMethod(call.method);
  std::vector<Variant> args = call.args;
  for (std::size_t i = 0; i < m->params.size(); ++i)
    if (IsConnection(m->params[i])) args[i] = Variant(std::shared_ptr<automation::Object>(conn));
  Outcome out;
  // Appends to `statements` happen under this mutex.
  std::mutex lock;
  {
    // The trace lives only in this block, so statements run after Invoke returns are not recorded.
    ado::ScopedTrace trace([&](std::string_view sql) {
      const std::lock_guard<std::mutex> hold(lock);
      out.statements.emplace_back(sql);
    });
    const com::CallResult r = object->Invoke(call.method, args);
    // A failed call keeps its description, or "failed" when that is empty; DescErr is read only
    // when the call did not fail.
    if (r.failed()) out.error = r.error.description.empty() ? "failed" : r.error.description;
  }
  for (std::size_t i = 0; i < m->params.size(); ++i) {
    const std::string& name = m->params[i].name;
    if (name == "DescErr" && out.error.empty()) out.error = Text(args[i]);
    if (name != "vlArray" || !args[i].is_array()) continue;
    const VariantArray& a = args[i].as_array();
    // The count is ubound − lbound of the second dimension for a 2-D array, else of the first, so
    // bounds 0 to 3 give 3.
    out.rows = a.dimensions() == 2 ? a.ubound(2) - a.lbound(2) : a.ubound(1) - a.lbound(1);
  }
  // A method without vlArray counts 1 row on success and 0 on error.
  if (std::none_of(m->params.begin(), m->params.end(), [](const com::ParamInfo& p) { return p.name == "vlArray"; }))
    out.rows = out.error.empty() ? 1 : 0;
  return out;
}

}  // namespace qvsite
