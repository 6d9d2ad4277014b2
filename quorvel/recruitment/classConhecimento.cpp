// SPDX-License-Identifier: MIT
#include "quorvel/recruitment/classConhecimento.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/automation/convert.h"
#include "platform/com/bind.h"
#include "quorvel/common/adjustment.h"
#include "quorvel/common/column_table.h"
#include "quorvel/common/errors.h"
#include "quorvel/common/new_key.h"
#include "quorvel/common/records.h"
#include "quorvel/common/sql.h"

namespace quorvel {

using automation::Variant;

namespace {

// Description paths are segments that share their '>' marks. A root named TI has the path "> TI
// >", and its child Java has "> TI > Java >". Adjacent segments therefore overlap on one '>', so a
// segment is always searched for with both of its marks.
std::string Segment(std::string_view descr) { return "> " + std::string(descr) + " >"; }

// Where the segment "> old >" of the node stands in a description path, or npos.
// `prefix` is the description path of the node's ancestors (the node's own
// path without its last segment), known when the node's row is there: the
// segment is then the one right after it. Without it, `depth` (the number of
// ancestors, from the row's code path) tells which segment is the node's: the
// occurrence with exactly that many ">" before it. An ancestor or descendant
// of the same description is never taken for the node.
std::size_t NodeSegment(std::string_view path, std::optional<std::string_view> prefix, std::size_t depth,
                        std::string_view from) {
  // Prefix route: the segment must start exactly at prefix.size(). Example: the node path "> TI >
  // Java >" leaves the prefix "> TI " (5 chars). In "> TI > Java > Spring >" the text at index 5
  // is "> Java >", so 5 is returned.
  if (prefix) {
    const bool there = path.substr(0, prefix->size()) == *prefix && path.substr(prefix->size(), from.size()) == from;
    return there ? prefix->size() : std::string_view::npos;
  }
  // Depth route: the search restarts at at + 1, so overlapping matches are seen. Example: in "> A
  // > B > A >" with depth 2, the "> A >" at index 0 has no '>' before it and is skipped. The one
  // at index 8 has two '>' before it and is taken.
  for (std::size_t at = path.find(from); at != std::string_view::npos; at = path.find(from, at + 1))
    if (static_cast<std::size_t>(std::count(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(at), '>')) ==
        depth)
      return at;
  return std::string_view::npos;
}

// The number of codes before ".code." in a code path (0 for a root), or
// nothing when the path does not hold the code.
std::optional<std::size_t> Depth(std::string_view code_path, std::string_view code) {
  // Dots on both sides keep code 5 from matching inside 15 or 51. Example: in ".1.5.9." the text
  // ".5." starts at index 2 with one dot before it, so the depth is 1. That is the same count of
  // '>' that stands before "> Java >" in "> TI > Java > Spring >".
  const std::string dotted = "." + std::string(code) + ".";
  const std::size_t at = code_path.find(dotted);
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<std::size_t>(
      std::count(code_path.begin(), code_path.begin() + static_cast<std::ptrdiff_t>(at), '.'));
}

// A description path with the node's segment "> old >" made "> new >"; a
// path without the node's segment comes back unchanged.
std::string RenameSegment(std::string_view path, std::string_view code_path, std::string_view code,
                          std::optional<std::string_view> prefix, std::string_view old_descr,
                          std::string_view new_descr) {
  const std::string from = Segment(old_descr);
  const std::optional<std::size_t> depth = Depth(code_path, code);
  // With no prefix, and a code path that lacks the code, no segment can be placed, so the path is
  // returned as it is.
  if (!prefix && !depth) return std::string(path);
  const std::size_t at = NodeSegment(path, prefix, depth.value_or(0), from);
  if (at == std::string_view::npos) return std::string(path);
  // Only the matched segment is spliced. Example: "> TI " + "> Kotlin >" + " Spring >" turns "> TI
  // > Java > Spring >" into "> TI > Kotlin > Spring >".
  std::string out(path.substr(0, at));
  out += Segment(new_descr);
  out += path.substr(at + from.size());
  return out;
}

}  // namespace

void classConhecimento::BusConhecimento(ado::Connection& ConnRH, std::string& DescErr, std::string& pkCodConhec,
                                        std::string& pnCodPaiConhec, std::string& pnDescrConhec,
                                        std::string& pnCodCompletoConhec, std::string& pnDescrCompletaConhec) {
  Trapped(DescErr, [&] {
    // The code is compared with '=', so only that one row feeds the outputs.
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT * "
                           "FROM RhsConhecimento "
                           "WHERE CodConhec = " +
                               sql::Quote(pkCodConhec));
    Copy(*rs, "CodConhec", pkCodConhec);
    Copy(*rs, "CodPaiConhec", pnCodPaiConhec);
    Copy(*rs, "DescrConhec", pnDescrConhec);
    Copy(*rs, "CodCompletoConhec", pnCodCompletoConhec);
    Copy(*rs, "DescrCompletaConhec", pnDescrCompletaConhec);
    rs->Close();
  });
}

void classConhecimento::ExcConhecimento(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                        std::string& pkCodConhec) {
  Trapped(DescErr, [&] {
    // Deletes only the node's own row; rows whose code path runs through it are not touched here.
    Execute(ConnRH,
            "DELETE FROM RhsConhecimento "
            "WHERE CodConhec = " +
                sql::Quote(pkCodConhec));
  });
}

void classConhecimento::AltConhecimento(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                        std::string& pkCodConhec, std::string&, std::string& pnDescrConhec,
                                        std::string&, std::string& pnDescrCompletaConhec,
                                        std::string& plValorAnterior) {
  bool began = false;
  Trapped(
      DescErr,
      [&] {
        ConnRH.BeginTrans();
        // Set only once BeginTrans has returned, so a failure inside BeginTrans itself leads to no
        // rollback.
        began = true;
        // Only the node's DescrConhec changes here. Its stored description path still holds the
        // old text, and the prefix search below depends on that.
        Execute(ConnRH,
                "UPDATE RhsConhecimento SET "
                "DescrConhec = " +
                    sql::Quote(pnDescrConhec) +
                    " "
                    "WHERE CodConhec = " +
                    sql::Quote(pkCodConhec));
        // The code path comes along: it tells which segment is the node's
        // when the node's own row is gone.
        RecordsetPtr rs = Open(ConnRH,
                               "SELECT CodConhec, DescrCompletaConhec, CodCompletoConhec "
                               "FROM RhsConhecimento "
                               "WHERE CodCompletoConhec LIKE " +
                                   sql::Quote("%." + pkCodConhec + ".%"));
        // Positions on the first matched row. The node itself is among the rows, since its own
        // code path holds ".code.".
        rs->MoveFirst();
        // The whole subtree is read first: the node's own row tells where its
        // segment stands in every path below it.
        struct Row {
          std::string code, path, code_path;
        };
        std::vector<Row> rows;
        // The three columns are copied out as text with CStr, so the rewrites below work from
        // these copies.
        for (; !rs->EOF_(); rs->MoveNext())
          rows.push_back({automation::CStr(rs->Fields("CodConhec").Value()),
                          automation::CStr(rs->Fields("DescrCompletaConhec").Value()),
                          automation::CStr(rs->Fields("CodCompletoConhec").Value())});
        // Built from plValorAnterior, the old description the caller passes, not from the table.
        const std::string from = Segment(plValorAnterior);
        std::optional<std::string> prefix;
        // The prefix is taken only from the node's own row, and only when that row's path ends
        // with the old segment. Otherwise it stays empty, and RenameSegment falls back to the
        // depth route.
        for (const Row& r : rows)
          if (r.code == pkCodConhec && r.path.size() >= from.size() &&
              std::string_view(r.path).substr(r.path.size() - from.size()) == from)
            prefix = r.path.substr(0, r.path.size() - from.size());
        // Every row, the node included, is written back with its new path. A row where no segment
        // is found is rewritten with its path unchanged.
        for (const Row& r : rows) {
          pnDescrCompletaConhec =
              RenameSegment(r.path, r.code_path, pkCodConhec, prefix, plValorAnterior, pnDescrConhec);
          Execute(ConnRH,
                  "UPDATE RhsConhecimento SET "
                  "DescrCompletaConhec = " +
                      sql::Quote(pnDescrCompletaConhec) +
                      " "
                      "WHERE CodConhec = " +
                      sql::Quote(r.code));
        }
        ConnRH.CommitTrans();
        rs->Close();
      },
      // Only a transaction of our own is rolled back (a caller's open one is
      // not ours to undo); a rollback that fails itself is not caught again.
      [&](const ErrObject&) {
        if (began) ConnRH.RollbackTrans();
      });
}

void classConhecimento::IncConhecimento(ado::Connection& ConnRH, std::string& DescErr, std::string&, std::string&,
                                        std::string& pkCodConhec, std::string& pnCodPaiConhec,
                                        std::string& pnDescrConhec, std::string& pnCodCompletoConhec,
                                        std::string& pnDescrCompletaConhec) {
  // Turns fProxCodigo's empty-string failure signal into the empty optional that InsertTrapped
  // receives.
  const auto next = [&]() -> std::optional<std::string> {
    std::string code = fProxCodigo(ConnRH, DescErr);
    if (code.empty()) return std::nullopt;
    return code;
  };
  InsertTrapped(ConnRH, DescErr, pkCodConhec, {"RhsConhecimento", "CodConhec"}, next, [&](const std::string& key) {
    // Cleared first, so a failed code-path lookup leaves it empty rather than holding the caller's
    // value.
    pnCodCompletoConhec.clear();
    const auto code_path = fBusCodCompleto(ConnRH, DescErr, pnCodPaiConhec, key);
    // An empty optional means the lookup failed, so the lambda returns before any INSERT.
    if (!code_path) return;
    pnCodCompletoConhec = *code_path;
    // The code path is already stored when this runs. A failure here therefore returns with
    // pnCodCompletoConhec set but no row inserted.
    const auto descr_path = fBusDescrCompleta(ConnRH, DescErr, pnCodPaiConhec, key, pnDescrConhec);
    if (!descr_path) return;
    pnDescrCompletaConhec = *descr_path;
    // All five columns are written quoted, the key included, since the codes are text.
    const sql::ColumnValue row[] = {{"CodConhec", sql::Quote(key)},
                                    {"CodPaiConhec", sql::Quote(pnCodPaiConhec)},
                                    {"DescrConhec", sql::Quote(pnDescrConhec)},
                                    {"CodCompletoConhec", sql::Quote(pnCodCompletoConhec)},
                                    {"DescrCompletaConhec", sql::Quote(pnDescrCompletaConhec)}};
    Execute(ConnRH, sql::Insert("RhsConhecimento", row));
  });
}

void classConhecimento::CarConhecimento(ado::Connection& ConnRH, std::string& DescErr, Variant& vlArray,
                                        Variant& pkCodConhec, Variant& pnCodPaiConhec, Variant& pnDescrConhec,
                                        Variant& pnCodCompletoConhec, Variant& pnDescrCompletaConhec) {
  // The five columns of RhsConhecimento, in the order LoadList places them in each entry.
  static constexpr Column kColumns[] = {
      {"CodConhec"}, {"CodPaiConhec"}, {"DescrConhec"}, {"CodCompletoConhec"}, {"DescrCompletaConhec"}};
  Trapped(DescErr, [&] {
    // The code and parent code match with LIKE, and the description matches upper-cased with LIKE.
    // The code path and description path use '=', so they need the whole value.
    sql::Filter where;
    where.Add(pkCodConhec, "CodConhec LIKE ", sql::Text);
    where.Add(pnCodPaiConhec, "CodPaiConhec LIKE ", sql::Text);
    where.Add(pnDescrConhec, "UPPER(DescrConhec) LIKE ", sql::UpperText);
    where.Add(pnCodCompletoConhec, "CodCompletoConhec = ", sql::Text);
    where.Add(pnDescrCompletaConhec, "UPPER(DescrCompletaConhec) = ", sql::UpperText);
    // Ordering by CodCompletoConhec lists a node before its descendants, since its code path is a
    // prefix of theirs: ".1." sorts before ".1.5.".
    std::string statement =
        "SELECT * "
        "FROM RhsConhecimento " +
        where.Clause() + " ORDER BY CodCompletoConhec ";
    fAjustaSql(ConnRH, statement);
    LoadList(ConnRH, statement, vlArray, kColumns);
  });
}

std::string classConhecimento::fProxCodigo(ado::Connection& ConnRH, std::string& DescErr) {
  // The numerically greatest code, though the codes are text.
  const std::string greatest = "MAX(" + NumberOrdered(ConnRH, "CodConhec") + ")";
  // The integer that NextKey yields is turned back into text. A missing key becomes the empty
  // string, which IncConhecimento treats as failure.
  const auto key = NextKey(ConnRH, DescErr,
                           "SELECT " + greatest +
                               " AS MaxCod "
                               "FROM RhsConhecimento");
  return key ? std::to_string(*key) : std::string();
}

std::optional<std::string> classConhecimento::fBusCodCompleto(ado::Connection& ConnRH, std::string& DescErr,
                                                              const std::string& parent, const std::string& code) {
  std::optional<std::string> path;
  Trapped(DescErr, [&] {
    // When no row matches the parent code, the branches below make the new node a root.
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT CodCompletoConhec "
                           "FROM RhsConhecimento "
                           "WHERE CodConhec LIKE " +
                               sql::Quote(parent));
    // Example: no parent row and code 9 give ".9.". The parent path ".1.5." and code 9 give
    // ".1.5.9.", with the parent's trailing dot serving as the separator.
    path = rs->EOF_() ? "." + code + "." : automation::CStr(rs->Fields("CodCompletoConhec").Value()) + code + ".";
    rs->Close();
  });
  return path;
}

std::optional<std::string> classConhecimento::fBusDescrCompleta(ado::Connection& ConnRH, std::string& DescErr,
                                                                const std::string& parent, const std::string&,
                                                                const std::string& descr) {
  std::optional<std::string> path;
  Trapped(DescErr, [&] {
    RecordsetPtr rs = Open(ConnRH,
                           "SELECT DescrCompletaConhec "
                           "FROM RhsConhecimento "
                           "WHERE CodConhec LIKE " +
                               sql::Quote(parent));
    // Example: no parent row gives "> Spring >". The parent "> TI > Java >" gives "> TI > Java >
    // Spring >", with the new segment sharing the parent's closing '>'.
    path =
        rs->EOF_() ? Segment(descr) : automation::CStr(rs->Fields("DescrCompletaConhec").Value()) + " " + descr + " >";
    rs->Close();
  });
  return path;
}

const com::ClassDescription<classConhecimento>& classConhecimento::Description() {
  using C = classConhecimento;
  // Built once, on the first call. Each name list follows its method's parameters in order, with
  // plValorAnterior last for AltConhecimento.
  static const com::ClassDescription<C> d{
      "Quorvel.classConhecimento",
      {
          com::Method<&C::BusConhecimento>("BusConhecimento",
                                           {"ConnRH", "DescErr", "pkCodConhec", "pnCodPaiConhec", "pnDescrConhec",
                                            "pnCodCompletoConhec", "pnDescrCompletaConhec"}),
          com::Method<&C::ExcConhecimento>("ExcConhecimento",
                                           {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodConhec"}),
          com::Method<&C::AltConhecimento>(
              "AltConhecimento", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodConhec", "pnCodPaiConhec",
                                  "pnDescrConhec", "pnCodCompletoConhec", "pnDescrCompletaConhec", "plValorAnterior"}),
          com::Method<&C::IncConhecimento>(
              "IncConhecimento", {"ConnRH", "DescErr", "User", "SourceMachine", "pkCodConhec", "pnCodPaiConhec",
                                  "pnDescrConhec", "pnCodCompletoConhec", "pnDescrCompletaConhec"}),
          com::Method<&C::CarConhecimento>(
              "CarConhecimento", {"ConnRH", "DescErr", "vlArray", "pkCodConhec", "pnCodPaiConhec", "pnDescrConhec",
                                  "pnCodCompletoConhec", "pnDescrCompletaConhec"}),
      }};
  return d;
}

}  // namespace quorvel
