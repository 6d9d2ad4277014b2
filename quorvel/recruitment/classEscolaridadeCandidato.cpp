// SPDX-License-Identifier: MIT
#include "quorvel/recruitment/classEscolaridadeCandidato.h"

#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// Shared by CarEscolaridadeCandidato and BusEscolaridadeCandidato. The LEFT JOIN keeps education
// rows whose CodNivel has no match in RhsNivelEscolaridade, leaving DescrNivel null for them. The
// trailing space lets a WHERE clause be appended directly.
constexpr std::string_view kSelect =
    "SELECT RhsEscolaridadeCandidato.*, RhsNivelEscolaridade.DescrNivel "
    "FROM ( RhsEscolaridadeCandidato "
    "LEFT JOIN RhsNivelEscolaridade ON RhsNivelEscolaridade.CodNivel = RhsEscolaridadeCandidato.CodNivel) ";

// The columns of RhsEscolaridadeCandidato in table order, under `key`.
sql::ColumnTable Columns(std::int32_t key, std::int32_t pkCodCandidato, std::int32_t pkCodNivel,
                         const std::string& pnNomeEntidade, std::uint8_t pnSerieSemestre,
                         const std::string& pnAnoConclusao) {
  using sql::kBlank;
  // IncEscolaridadeCandidato and AltEscolaridadeCandidato both build their statements from this
  // one table, so adding or reordering an entry changes both. Only the key entry is flagged
  // sql::kInsertOnly. The numeric entries carry kBlank, while the quoted text entries do not.
  return {{"CodRegEscolaridadeCandidato", sql::Number(key), kBlank, sql::kInsertOnly},
          {"CodCandidato", sql::Number(pkCodCandidato), kBlank},
          {"CodNivel", sql::Number(pkCodNivel), kBlank},
          {"NomeEntidade", sql::Quote(pnNomeEntidade)},
          {"SerieSemestre", sql::Number(pnSerieSemestre), kBlank, {.after_value = " , "}},
          {"AnoConclusao", sql::Quote(pnAnoConclusao)}};
}

}  // namespace

// SELECT DISTINCT gives each school name once. The `<> ''` test drops empty names, and under SQL's
// three-valued logic it also drops rows where NomeEntidade is NULL, because NULL <> '' is not
// true.
void classEscolaridadeCandidato::CarComboNomeEntidade(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray) {
  Trapped(DescErr, [&] {
    LoadCombo(ConnRH,
              "SELECT DISTINCT NomeEntidade "
              "FROM RhsEscolaridadeCandidato "
              "WHERE NomeEntidade <> ''",
              vlArray, "NomeEntidade");
  });
}

// The write lambda receives its key as an argument rather than reading
// pkCodRegEscolaridadeCandidato. This leaves the choice of key to InsertTrapped, which is also
// given fProxCodigo as the key source and the table and key column names.
void classEscolaridadeCandidato::IncEscolaridadeCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                          std::string&, std::int32_t& pkCodRegEscolaridadeCandidato,
                                                          std::int32_t& pkCodCandidato, std::int32_t& pkCodNivel,
                                                          std::string& pnNomeEntidade, std::uint8_t& pnSerieSemestre,
                                                          std::string& pnAnoConclusao) {
  InsertTrapped(
      ConnRH, DescErr, pkCodRegEscolaridadeCandidato, {"RhsEscolaridadeCandidato", "CodRegEscolaridadeCandidato"},
      [&] { return fProxCodigo(ConnRH, DescErr); },
      [&](std::int32_t key) {
        Execute(ConnRH, sql::Insert("RhsEscolaridadeCandidato", Columns(key, pkCodCandidato, pkCodNivel, pnNomeEntidade,
                                                                        pnSerieSemestre, pnAnoConclusao)));
      });
}

// Deletes the rows whose CodRegEscolaridadeCandidato equals the given code. No other table is
// changed here, and a code that matches no row removes nothing.
void classEscolaridadeCandidato::ExcEscolaridadeCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                          std::string&, std::int32_t& pkCodRegEscolaridadeCandidato) {
  Trapped(DescErr, [&] {
    Execute(ConnRH,
            "DELETE FROM RhsEscolaridadeCandidato "
            "WHERE CodRegEscolaridadeCandidato = " +
                sql::Number(pkCodRegEscolaridadeCandidato));
  });
}

void classEscolaridadeCandidato::CarEscolaridadeCandidato(ado::Connection& ConnRH, std::string& DescErr,
                                                          Variant& vlArray, Variant& pkCodCandidato,
                                                          Variant& pkCodNivel, Variant& pnNomeEntidade,
                                                          Variant& pnSerieSemestre, Variant& pnAnoConclusao) {
  // Sets the column order of the returned rows. DescrNivel comes right after CodNivel, and
  // SerieSemestre comes before NomeEntidade, which differs from the table order used by Columns.
  static constexpr Column kColumns[] = {{"CodRegEscolaridadeCandidato"},
                                        {"CodCandidato"},
                                        {"CodNivel"},
                                        {"DescrNivel"},
                                        {"SerieSemestre"},
                                        {"NomeEntidade"},
                                        {"AnoConclusao"}};
  Trapped(DescErr, [&] {
    // CodNivel is qualified with RhsEscolaridadeCandidato because the joined RhsNivelEscolaridade
    // also has a CodNivel column, and an unqualified name would be ambiguous. SerieSemestre is
    // matched with = through sql::Number, while the other filters use LIKE on text. AnoConclusao
    // is wrapped in UPPER in the SQL and paired with sql::UpperText.
    sql::Filter where;
    where.Add(pkCodCandidato, "(CodCandidato) LIKE ", sql::Text);
    where.Add(pkCodNivel, "(RhsEscolaridadeCandidato.CodNivel) LIKE ", sql::Text);
    where.Add(pnNomeEntidade, "NomeEntidade LIKE ", sql::Text);
    where.Add(pnSerieSemestre, "SerieSemestre = ", sql::Number);
    where.Add(pnAnoConclusao, "UPPER(AnoConclusao) LIKE ", sql::UpperText);
    // The filter clause follows kSelect's trailing space, after the closing parenthesis of the
    // join.
    std::string statement = std::string(kSelect) + where.Clause();
    // fAjustaSql gets the finished text and the connection before LoadList runs it. Any filter
    // added after this call would not pass through it.
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

void classEscolaridadeCandidato::BusEscolaridadeCandidato(ado::Connection& ConnRH, std::string& DescErr,
                                                          std::int32_t& pkCodRegEscolaridadeCandidato,
                                                          std::int32_t& pkCodCandidato, std::int32_t& pkCodNivel,
                                                          std::string& pnDescrNivel, std::string& pnNomeEntidade,
                                                          std::uint8_t& pnSerieSemestre, std::string& pnAnoConclusao) {
  Trapped(DescErr, [&] {
    // Reuses kSelect so that the single-record read also gets DescrNivel from the level table.
    RecordsetPtr rs = Open(ConnRH, std::string(kSelect) + "WHERE CodRegEscolaridadeCandidato = " +
                                       sql::Number(pkCodRegEscolaridadeCandidato));
    // Copying the key back overwrites the caller's pkCodRegEscolaridadeCandidato with the stored
    // value.
    Copy(*rs, "CodRegEscolaridadeCandidato", pkCodRegEscolaridadeCandidato);
    Copy(*rs, "CodCandidato", pkCodCandidato);
    Copy(*rs, "CodNivel", pkCodNivel);
    Copy(*rs, "DescrNivel", pnDescrNivel);
    Copy(*rs, "NomeEntidade", pnNomeEntidade);
    Copy(*rs, "SerieSemestre", pnSerieSemestre);
    Copy(*rs, "AnoConclusao", pnAnoConclusao);
    rs->Close();
  });
}

// Uses the same Columns table as the insert, with the existing code as key, and limits the UPDATE
// by that code. User and SourceMachine are not passed into the statement.
void classEscolaridadeCandidato::AltEscolaridadeCandidato(ado::Connection& ConnRH, std::string& DescErr, std::string&,
                                                          std::string&, std::int32_t& pkCodRegEscolaridadeCandidato,
                                                          std::int32_t& pkCodCandidato, std::int32_t& pkCodNivel,
                                                          std::string& pnNomeEntidade, std::uint8_t& pnSerieSemestre,
                                                          std::string& pnAnoConclusao) {
  Trapped(DescErr, [&] {
    Execute(ConnRH, sql::Update("RhsEscolaridadeCandidato",
                                Columns(pkCodRegEscolaridadeCandidato, pkCodCandidato, pkCodNivel, pnNomeEntidade,
                                        pnSerieSemestre, pnAnoConclusao),
                                "WHERE CodRegEscolaridadeCandidato = " + sql::Number(pkCodRegEscolaridadeCandidato)));
  });
}

// The query returns the largest stored code under the alias MaxCod. For example, with codes 3, 7
// and 12 stored, MaxCod is 12. On an empty table, MAX yields NULL.
std::optional<std::int32_t> classEscolaridadeCandidato::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  return NextKey(ConnRH, DescErr,
                 "SELECT MAX(CodRegEscolaridadeCandidato) AS MaxCod "
                 "FROM RhsEscolaridadeCandidato");
}

// Each name list follows its method's parameter order. kRecord serves both
// IncEscolaridadeCandidato and AltEscolaridadeCandidato because their parameter lists are
// identical, so a change to either signature must be matched in kRecord.
const com::ClassDescription<classEscolaridadeCandidato>& classEscolaridadeCandidato::Description() {
  using C = classEscolaridadeCandidato;
  static constexpr const char* kRecord[] = {
      "ConnRH",         "DescErr",    "User",           "SourceMachine",   "pkCodRegEscolaridadeCandidato",
      "pkCodCandidato", "pkCodNivel", "pnNomeEntidade", "pnSerieSemestre", "pnAnoConclusao"};
  // A function-local static, built on the first call and returned by reference on every later
  // call.
  static const com::ClassDescription<C> d{
      "Quorvel.classEscolaridadeCandidato",
      {
          com::Method<&C::CarComboNomeEntidade>("CarComboNomeEntidade", {"ConnRH", "DescErr", "vlArray"}),
          com::Method<&C::IncEscolaridadeCandidato>("IncEscolaridadeCandidato", kRecord),
          com::Method<&C::ExcEscolaridadeCandidato>(
              "ExcEscolaridadeCandidato",
              {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodRegEscolaridadeCandidato"}),
          com::Method<&C::CarEscolaridadeCandidato>("CarEscolaridadeCandidato",
                                                    {"ConnRH", "DescErr", "vlArray", "pkCodCandidato", "pkCodNivel",
                                                     "pnNomeEntidade", "pnSerieSemestre", "pnAnoConclusao"}),
          com::Method<&C::BusEscolaridadeCandidato>(
              "BusEscolaridadeCandidato",
              {"ConnRH", "DescErr", "pkCodRegEscolaridadeCandidato", "pkCodCandidato", "pkCodNivel", "pnDescrNivel",
               "pnNomeEntidade", "pnSerieSemestre", "pnAnoConclusao"}),
          com::Method<&C::AltEscolaridadeCandidato>("AltEscolaridadeCandidato", kRecord),
      }};
  return d;
}

}  // namespace quorvel
