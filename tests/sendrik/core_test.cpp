// SPDX-License-Identifier: MIT
// The parts of the update program that need no database.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/automation/error.h"
#include "sendrik/data_sources.h"
#include "sendrik/numbered.h"
#include "sendrik/script_file.h"
#include "sendrik/system_error.h"
#include "sendrik/updater.h"
#include "sendrik/version_check.h"
#include "tests/sendrik/temp_folder.h"

namespace sendrik {

// gtest finds this PrintTo by argument-dependent lookup in namespace sendrik when a ScriptLine
// expectation fails. It prints the text in quotes and marks any fault other than kNone the same
// way, so kNul and kTooLong lines both show as "(fault)".
void PrintTo(const ScriptLine& line, std::ostream* os) {
  *os << '"' << line.text << '"' << (line.fault == ScriptLine::Fault::kNone ? "" : " (fault)");
}

namespace {

using sendrik_test::TempFolder;
using namespace std::string_literals;

// --- Script text -----------------------------------------------------------

ScriptLine L(std::string text) { return {std::move(text), ScriptLine::Fault::kNone}; }
// Builds the expected line for text that held a NUL byte. The cases below expect that byte to
// appear in the text as U+2400, with the fault set to kNul.
ScriptLine Nul(std::string text) { return {std::move(text), ScriptLine::Fault::kNul}; }

// One decoding case. The instantiation's name generator turns name into the test's suffix, so each
// name must be unique and a valid identifier.
struct DecodeCase {
  const char* name;
  // The raw file contents. It is a std::string so that NUL bytes survive when a case builds it
  // with the "s" literal.
  std::string bytes;
  std::vector<ScriptLine> lines;
};

// The lines of a file, read through the reader.
std::vector<ScriptLine> FileLines(const std::filesystem::path& file, std::size_t limit = ScriptReader::kMaxLineBytes) {
  // The limit is passed through so a test can make the reader fault on short lines. Each line is
  // pushed as a copy because Next refills the same ScriptLine object on every call.
  ScriptReader reader(file, limit);
  std::vector<ScriptLine> lines;
  for (ScriptLine line; reader.Next(line);) lines.push_back(line);
  return lines;
}

class ScriptDecoding : public ::testing::TestWithParam<DecodeCase> {};

// Each case is checked twice: once on the bytes in memory and once through a file holding the same
// bytes. Both paths must give identical lines.
TEST_P(ScriptDecoding, GivesTheLines) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(ReadScriptLines(c.bytes), c.lines);
  TempFolder folder;
  EXPECT_EQ(FileLines(folder.Write("s.spt", c.bytes)), c.lines);
}

// ByteOrderMarkOnly gives no lines while ByteOrderMarkAndLineEnd gives one empty line, so the mark
// is dropped before lines are counted. In CarriageReturnsAndLineFeedsMixed, "\r\r" and "\n\r" each
// end two lines, giving the two empty lines; only "\r\n" counts as one line end.
// WithLeadingMarkBytes shows that when a line is read as Windows-1252, the mark bytes stay in it
// as text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptDecoding,
    ::testing::Values(
        DecodeCase{"Utf8", "INSERT INTO t VALUES (|São Paulo|)\n", {L("INSERT INTO t VALUES (|São Paulo|)")}},
        DecodeCase{"Utf8WithByteOrderMark",
                   "\xEF\xBB\xBF"
                   "a\nb",
                   {L("a"), L("b")}},
        DecodeCase{"ByteOrderMarkOnly", "\xEF\xBB\xBF", {}},
        DecodeCase{"ByteOrderMarkAndLineEnd", "\xEF\xBB\xBF\n", {L("")}},
        DecodeCase{"Windows1252Accents",
                   "UPDATE t SET n = |Jo\xE3o Concei\xE7\xE3o|\r\n-- \x80 fim\r\n",
                   {L("UPDATE t SET n = |João Conceição|"), L("-- € fim")}},
        DecodeCase{"Windows1252WithLeadingMarkBytes", "\xEF\xBB\xBF\xE9", {L("ï»¿é")}},
        // Each line is decoded on its own: a Windows-1252 line leaves the
        // UTF-8 lines around it as they are.
        DecodeCase{"Utf8AndWindows1252Lines",
                   "INSERT INTO t VALUES (|Conceição|)\nINSERT INTO t VALUES (|A\xE7\xE3o|)\n-- fim: ação\n",
                   {L("INSERT INTO t VALUES (|Conceição|)"), L("INSERT INTO t VALUES (|Ação|)"), L("-- fim: ação")}},
        DecodeCase{"CarriageReturnBeforeLineFeedDropped", "a\r\nb\r\n", {L("a"), L("b")}},
        DecodeCase{"CarriageReturnAloneEndsALine", "a\rb\rc", {L("a"), L("b"), L("c")}},
        DecodeCase{"CarriageReturnsAndLineFeedsMixed", "a\r\rb\n\rc\r\n", {L("a"), L(""), L("b"), L(""), L("c")}},
        DecodeCase{"LastLineWithoutLineFeed", "a\nb", {L("a"), L("b")}},
        DecodeCase{"EmptyLinesCount", "\n\n  \n", {L(""), L(""), L("  ")}}, DecodeCase{"EmptyFile", "", {}},
        // A NUL byte does not end or cut a line: the line holds it.
        DecodeCase{"NulInsideALine",
                   "UPDATE t SET s = |nul| \0WHERE n = 999\nSELECT 1\n"s,
                   {Nul("UPDATE t SET s = |nul| \u2400WHERE n = 999"), L("SELECT 1")}},
        DecodeCase{"NulAlone", "\0\n"s, {Nul("\u2400")}}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines across the reader's chunks of the file: a line end split between two
// reads is still one line end.
TEST(ScriptFile, LinesCrossTheReadsOfTheFile) {
  // The long line has first - 1 bytes, so its CR sits at offset first - 1 and its LF at offset
  // first. The sizes put that pair just before, across and just after offset 65536. 200000 makes
  // the one line span several such lengths.
  TempFolder folder;
  for (std::size_t first : {65535u, 65536u, 65537u, 200000u}) {
    SCOPED_TRACE(first);
    const std::string long_line(first - 1, 'x');
    EXPECT_EQ(FileLines(folder.Write("s.spt", long_line + "\r\nb\rc")), (std::vector{L(long_line), L("b"), L("c")}));
  }
}

// A line longer than the limit is read as a fault of its own, keeping its
// beginning; the lines after it are read as usual.
TEST(ScriptFile, ALineOverTheLimitIsAFaultOfItsOwn) {
  TempFolder folder;
  // With a limit of 10, "abc" and "def" fit. The 1000 y's are far over the limit. The final 11 z's
  // are one byte over and have no line feed after them, yet still make a fault.
  const auto file = folder.Write("s.spt", "abc\n" + std::string(1000, 'y') + "\ndef\n" + std::string(11, 'z'));
  const auto lines = FileLines(file, 10);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], L("abc"));
  EXPECT_EQ(lines[1].fault, ScriptLine::Fault::kTooLong);
  // The faulty line keeps at least its first ten bytes but is not kept whole.
  EXPECT_TRUE(lines[1].text.starts_with("yyyyyyyyyy"));
  EXPECT_LT(lines[1].text.size(), 1000u);
  EXPECT_EQ(lines[2], L("def"));
  EXPECT_EQ(lines[3].fault, ScriptLine::Fault::kTooLong);
}

// Only a regular file is read: anything else is refused at once with the
// reason in the program's language, a FIFO without waiting for a writer.
TEST(ScriptFile, OnlyARegularFileOpens) {
  TempFolder folder;
  const auto fifo = folder.path() / "fila.spt";
  // Opening a FIFO for reading blocks until a writer appears. Nobody writes here, so this test
  // only finishes if the reader refuses the FIFO before opening it.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // A missing folder in the path gives the same reason as a missing file. /dev/zero is a character
  // device, so it counts as not a regular file.
  const std::pair<std::filesystem::path, std::string_view> cases[] = {
      {folder.path() / "missing.spt", "o arquivo ou a pasta não existe"},
      {folder.path() / "missing" / "s.spt", "o arquivo ou a pasta não existe"},
      {folder.path(), "é uma pasta"},
      {fifo, "não é um arquivo comum"},
      {"/dev/zero", "não é um arquivo comum"},
  };
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path);
    // The constructor itself must throw FileError, and what() must be exactly the reason, with no
    // path in it.
    try {
      ScriptReader reader(path);
      ADD_FAILURE() << "opened";
    } catch (const FileError& e) {
      EXPECT_EQ(e.what(), reason);
    }
  }
}

// The system's reasons in Portuguese; one it does not know by its number.
TEST(SystemError, ReasonsAreWordedInPortuguese) {
  EXPECT_EQ(sendrik::SystemErrorText(EACCES), "permissão negada");
  EXPECT_EQ(sendrik::SystemErrorText(ENOSPC), "não há espaço livre no disco");
  // EHWPOISON stands for a number with no Portuguese wording. The text then falls back to naming
  // the number inside a fixed sentence.
  EXPECT_EQ(sendrik::SystemErrorText(EHWPOISON), "erro " + std::to_string(EHWPOISON) + " do sistema");
}

struct LineCase {
  const char* line;
  const char* command;
  bool skipped;
};

// ToCommand turns every bar into a single quote, even inside a comment. IsSkippedLine is true only
// for an empty line or one starting with "--" at its first character. Lines of blanks, indented
// comments and a single dash are not skipped.
TEST(ScriptLine, BarsBecomeQuotesAndOnlyEmptyAndCommentLinesAreSkipped) {
  const LineCase cases[] = {
      {"", "", true},
      {"--", "--", true},
      {"-- comentário", "-- comentário", true},
      {"--|x|", "--'x'", true},
      {"   ", "   ", false},
      {"  -- recuado", "  -- recuado", false},
      {"-x", "-x", false},
      {"INSERT INTO t VALUES (|a|, ||)", "INSERT INTO t VALUES ('a', '')", false},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ToCommand(c.line), c.command);
    EXPECT_EQ(IsSkippedLine(ToCommand(c.line)), c.skipped);
  }
}

// --- Version values -----------------------------------------------------------

TEST(VersionCheck, NamesTheTableInAnyLetterCase) {
  // The table name is matched in any letter case. A shorter name that lacks the full table name is
  // not matched.
  EXPECT_TRUE(NamesVersionTable("insert into fauversaodb values('3.00.0013', '2.00.0005')"));
  EXPECT_TRUE(NamesVersionTable("INSERT INTO FauVersaoDB VALUES('3.00.0013', '2.00.0005')"));
  EXPECT_FALSE(NamesVersionTable("INSERT INTO fauversao VALUES('3.00.0013', '2.00.0005')"));
}

TEST(VersionCheck, QueriesAreTheThreePiecesJoined) {
  // The pieces carry blanks on both sides, so the leading, trailing and doubled spaces are part of
  // the query text. The run tests count sent statements equal to these constants.
  EXPECT_EQ(kFirstVersionQuery, std::string(" SELECT versaopd ") + " FROM fauversaodb " + " ORDER BY versaopd DESC ");
  EXPECT_EQ(kSecondVersionQuery, std::string(" SELECT versaoct ") + " FROM fauversaodb " + " ORDER BY versaoct DESC ");
}

// Only A to Z are lowered. Multibyte letters such as Ç and Ã pass through byte for byte, so "ÇÃO"
// becomes "ÇÃo".
TEST(VersionCheck, LowersAsciiLettersOnly) { EXPECT_EQ(LowerAscii("ÇÃO VALUES Ab"), "ÇÃo values ab"); }

// VersionNumber reads a leading integer from index 5 on, skipping blanks and keeping a sign; it
// gives "0" when no number is there or the text is shorter. For example, "3.00.0013" gives "0013"
// and so "13". "3.00. 12x" gives 12, ignoring what follows. "3.00" is too short and gives "0".
TEST(VersionCheck, VersionNumberIsTheNumberFromTheSixthCharacter) {
  const std::pair<const char*, const char*> cases[] = {
      {"3.00.0013", "13"}, {"3.00.0000", "0"}, {"3.00.abcd", "0"},  {".00.0005", "5"},
      {"", "0"},           {"3.00", "0"},      {"3.00. 12x", "12"}, {"3.00.-7", "-7"},
  };
  for (const auto& [value, number] : cases) EXPECT_EQ(VersionNumber(value), number) << value;
}

struct ValuesCase {
  const char* name;
  const char* command;
  const char* first;   // nullptr: the first value cannot be cut out
  const char* second;  // nullptr: the second value cannot be cut out; kUnchecked: not looked at
};

constexpr const char* kUnchecked = "(unchecked)";

class VersionValues : public ::testing::TestWithParam<ValuesCase> {};

// A null expected value means cut must throw automation::Error numbered kInvalidArgument. Any
// other exception type escapes and fails the test.
void ExpectValue(std::string (*cut)(std::string_view), const char* command, const char* expected) {
  if (expected == nullptr) {
    try {
      cut(command);
      ADD_FAILURE() << "no failure";
    } catch (const automation::Error& e) {
      EXPECT_EQ(e.number(), automation::err::kInvalidArgument);
    }
  } else {
    EXPECT_EQ(cut(command), expected);
  }
}

TEST_P(VersionValues, AreCutOut) {
  ExpectValue(FirstVersionValue, GetParam().command, GetParam().first);
  if (GetParam().second != kUnchecked) ExpectValue(SecondVersionValue, GetParam().command, GetParam().second);
}

// The first value starts eight characters after where VALUES begins; without VALUES it starts at
// the eighth character, as in NoValuesWord. It ends before the character just ahead of the first
// comma. The second value starts three characters after that comma and ends before the character
// just ahead of the first ')'. So in NoBlankAfterComma the "2" is lost. A value whose end falls
// before its start fails, as in CommaFirst and ParenthesisFirst.
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionValues,
    ::testing::Values(
        ValuesCase{"Written", "INSERT INTO fauversaodb VALUES('3.00.0013', '2.00.0005')", "3.00.0013", "2.00.0005"},
        ValuesCase{"OtherCase", "insert into FauVersaoDB Values('3.00.0013', '2.00.0005')", "3.00.0013", "2.00.0005"},
        ValuesCase{"NoBlankAfterComma", "INSERT INTO fauversaodb VALUES('3.00.0013','2.00.0005')", "3.00.0013",
                   ".00.0005"},
        ValuesCase{"NoComma", "INSERT INTO fauversaodb VALUES('3.00.0013')", nullptr, kUnchecked},
        ValuesCase{"CommaFirst", "INSERT INTO fauversaodb VALUES(',x)", nullptr, nullptr},
        ValuesCase{"NoParenthesis", "INSERT INTO fauversaodb VALUES('3.00.0013', '2.00.0005'", "3.00.0013", nullptr},
        ValuesCase{"ParenthesisFirst", "INSERT INTO fauversaodb VALUES('3.00.0013', ')", "3.00.0013", nullptr},
        ValuesCase{"NoValuesWord", "DELETE FROM fauversaodb WHERE a = ',', ')'", "FROM fauversaodb WHERE a = ", " "}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Numbered scripts -------------------------------------------------------------

TEST(NumberedScripts, NumberedNamesDigitsAndNextNumber) {
  struct Case {
    const char* name;
    bool numbered;
    const char* digits;
  };
  // DigitsOf collects every digit wherever it sits, so "V2Script12.spt" gives "212". Script12a.spt
  // has digits yet is not numbered, so digits alone do not make a name numbered. "x.sp" lacks the
  // .spt ending.
  const Case cases[] = {
      {"Script0012.spt", true, "0012"},
      {"Script13.spt", true, "13"},
      {"V2Script12.spt", true, "212"},
      {"Final.spt", false, ""},
      {"1.spt", true, "1"},
      {"x.sp", false, ""},
      {"", false, ""},
      {"Script12a.spt", false, "12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsNumberedScript(c.name), c.numbered);
    EXPECT_EQ(DigitsOf(c.name), c.digits);
  }
  // NextNumber adds one to the decimal digits and drops leading zeros: "0012" gives 13 and "000"
  // gives 1. The twenty nines show it works on digit strings of any length, past the range of
  // 64-bit integers.
  const std::pair<const char*, const char*> next[] = {
      {"0012", "13"},
      {"13", "14"},
      {"9", "10"},
      {"0999", "1000"},
      {"000", "1"},
      {"212", "213"},
      {"99999999999999999999", "100000000000000000000"},
  };
  for (const auto& [number, following] : next) EXPECT_EQ(NextNumber(number), following) << number;
  EXPECT_EQ(NumberedScriptName("13"), "Script13.spt");
}

// The exact name wins when that file exists; otherwise any letter-case variant is found. With two
// variants present, the test pins SCRIPT14.SPT as the result. A directory with a matching name is
// not a script, and a missing folder gives nullopt rather than throwing.
TEST(NumberedScripts, FindsTheExactNameFirstThenAnyLetterCase) {
  TempFolder folder;
  folder.Write("Script13.spt", "");
  folder.Write("script13.spt", "");
  folder.Write("SCRIPT14.SPT", "");
  folder.Write("script14.Spt", "");
  std::filesystem::create_directory(folder.path() / "Script15.spt");
  EXPECT_EQ(FindScript(folder.path(), "script13.spt"), "script13.spt");
  EXPECT_EQ(FindScript(folder.path(), "Script13.spt"), "Script13.spt");
  EXPECT_EQ(FindScript(folder.path(), "Script14.spt"), "SCRIPT14.SPT");
  EXPECT_EQ(FindScript(folder.path(), "Script15.spt"), std::nullopt);
  EXPECT_EQ(FindScript(folder.path(), "Script16.spt"), std::nullopt);
  EXPECT_EQ(FindScript(folder.path() / "missing", "Script13.spt"), std::nullopt);
}

// folder keeps its trailing slash, so folder plus file_name rebuilds the path. A name with no
// slash has an empty folder, and a path ending in a slash has an empty file name.
TEST(NumberedScripts, PathSplitsAtTheLastSlash) {
  EXPECT_EQ(SplitScriptPath("/home/op/scripts/Script0012.spt").folder, "/home/op/scripts/");
  EXPECT_EQ(SplitScriptPath("/home/op/scripts/Script0012.spt").file_name, "Script0012.spt");
  EXPECT_EQ(SplitScriptPath("Script0012.spt").folder, "");
  EXPECT_EQ(SplitScriptPath("/x/").file_name, "");
}

// --- Data-source list entries -------------------------------------------------------

struct EntryCase {
  const char* name;
  const char* shown;  // nullptr: not listed
};

// Only names starting exactly with "DsnKel" or "RodERu", in that letter case, are listed. Those
// six characters are cut from the front of the shown text. The rest is padded with blanks to 100
// characters and the prefix is put back after the padding. A name shorter than the prefix gives no
// entry, and blanks in the rest are kept.
TEST(DataSourceEntries, KeepTheExactNameAndShowTheRestWithTheHiddenPrefix) {
  const EntryCase cases[] = {
      {"DsnKelPayroll", "Payroll"}, {"RodERuFolha", "Folha"},   {"DsnKel", ""},
      {"DsnKel Folha ", " Folha "}, {"dsnkelpayroll", nullptr}, {"DSNKELPayroll", nullptr},
      {"Payroll", nullptr},         {"DsnKe", nullptr},         {"   ", nullptr},
      {"DsnKelCoração", "Coração"},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto entry = MakeListEntry(c.name);
    if (c.shown == nullptr) {
      EXPECT_FALSE(entry.has_value());
      continue;
    }
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->name, c.name);
    const std::string rest = c.shown;
    // Padding counts characters, not bytes. "Coração" is 7 characters but 9 bytes in UTF-8, so 93
    // blanks are added.
    const std::size_t characters = rest == "Coração" ? 7 : rest.size();
    EXPECT_EQ(entry->text, rest + std::string(100 - characters, ' ') + std::string(c.name).substr(0, 6));
  }
}

// A rest of exactly 100 characters gets no padding and is still accepted; 101 characters fails.
// ListDataSources then sets failed and keeps only the entries made before it, so "DsnKelB" is
// dropped. "Other" is merely skipped and does not end the list.
TEST(DataSourceEntries, RestOfMoreThanOneHundredCharactersEndsTheList) {
  const std::string longest = "DsnKel" + std::string(100, 'x');
  EXPECT_TRUE(MakeListEntry(longest).has_value());
  const std::vector<DataSource> sources{{"DsnKelA", ""}, {"Other", ""}, {longest + "y", ""}, {"DsnKelB", ""}};
  const Listing listing = ListDataSources(sources);
  EXPECT_TRUE(listing.failed);
  ASSERT_EQ(listing.entries.size(), 1u);
  EXPECT_EQ(listing.entries[0].name, "DsnKelA");
}

// --- Failure log -------------------------------------------------------------------

TEST(FailureLog, LinesInOrder) {
  const FailureReport report{"DsnKelFolha",
                             "/s/Script13.spt",
                             "10/12/2026",
                             40,
                             {"Comando: a", "Erro: e1", "Número: 1", "Comando: b", "Erro: e2", "Número: 2"}};
  // The header's failure count, 2, matches three detail lines per failed command. The total of 40
  // is shown after it, and the detail lines follow a blank line in order.
  const std::vector<std::string> expected{
      "Comandos de atualização que não puderam ser Executados",
      "------------------------------------------------------",
      "",
      "Conexão: DsnKelFolha",
      "Script: /s/Script13.spt",
      "Data: 10/12/2026",
      "Total de Camandos: 2 de 40",
      "",
      "Comando: a",
      "Erro: e1",
      "Número: 1",
      "Comando: b",
      "Erro: e2",
      "Número: 2",
  };
  EXPECT_EQ(FailureLogLines(report), expected);
}

TEST(FailureLog, DefaultsToTheHomeFolder) {
  // The value is copied into a string before setenv, because setenv may invalidate the pointer
  // getenv returned. HOME is restored, or unset if it was missing, because the environment is
  // shared by every test in the process.
  const char* saved = std::getenv("HOME");
  const std::string home = saved != nullptr ? saved : "";
  setenv("HOME", "/home/operador", 1);
  EXPECT_EQ(DefaultLogPath(), std::filesystem::path("/home/operador/SendrikLog.txt"));
  if (saved != nullptr) {
    setenv("HOME", home.c_str(), 1);
  } else {
    unsetenv("HOME");
  }
}

// ConnectionString puts the data-source name after "DSN=" and appends a fixed user and password,
// the same for every name.
TEST(Login, IsFixedInTheConnectionString) {
  EXPECT_EQ(ConnectionString("DsnKelFolha"), "DSN=DsnKelFolha;UID=postgres;PWD=tu5!ro8&pi6*K");
}

}  // namespace
}  // namespace sendrik
