// SPDX-License-Identifier: MIT
// The two windows of the update program, driven as the user drives them,
// against a real PostgreSQL data source.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QTreeView>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/win/common_dialogs.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/language.h"
#include "platform/win/resource.h"
#include "platform/win/testing.h"
#include "platform/win/window.h"
#include "sendrik/banner.h"
#include "sendrik/data_sources.h"
#include "sendrik/main_window.h"
#include "sendrik/resource_ids.h"
#include "tests/sendrik/run_fixture.h"
#include "tests/sendrik/temp_folder.h"
#include "tests/support/accessible_check.h"
#include "tests/support/testdb.h"
#include "tests/support/x_screen.h"
#include "tests/win/idle_paints.h"

namespace sendrik_test {
namespace {

namespace ids = sendrik::ids;
namespace ui = win::testing;
using ::testing::ElementsAre;

// Gives every test in the program one GUI application and a fixed screen: SetUp runs once before
// the first test and TearDown once after the last, so every window opened by a test shares this
// application.
class GuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    app_ = std::make_unique<ui::GuiApplication>();
    // The centring checks depend on this size: a window w pixels wide is expected at left 1024 / 2
    // - w / 2, so 500 wide gives 512 - 250 = 262, with integer division.
    ui::PinScreenSize(1024, 768);
  }
  // Resetting destroys the application only after all tests have ended, when no test window is
  // expected to be left.
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<ui::GuiApplication> app_;
};
// Registering at namespace scope makes the call run during static initialisation, before the tests
// start; gtest owns the environment from then on, and the pointer is kept only so the call has
// somewhere to go.
const auto* const kGui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// The data source backed by the test database, and the one the tests pick in the list and expect
// back in txtConexao; the list itself shows it under a shorter text, which the screen-reader test
// expects to contain "SendrikJanela".
constexpr const char* kDsn = "DsnKelSendrikJanela";

// Creates the test database on the first call only, as a function-local static, and on that call
// also registers the extra data sources; every test that opens the list calls this first, so all
// six names exist before the dialog reads them.
TestDatabase& Db() {
  static TestDatabase db(kDsn);
  static const bool others = [] {
    // All extra names point at the same PostgreSQL database; the list tests expect "dsnkelfolha"
    // and "OutraBase" to stay out of the list while the other three show, so registering a source
    // does not by itself put it in the list.
    for (const char* name : {"DsnKel Folha", "dsnkelfolha", "DsnKel", "RodERuPonto", "OutraBase"}) {
      testdb::AddDataSource(name, true, testdb::Get().postgres_database);
    }
    return true;
  }();
  (void)others;
  return db;
}

// Loads the program's resource module once and hands out the same one to every caller; a load
// failure throws with the loader's message after "sendrik.rc: ", and because the static is then
// not initialised, the next call tries again.
const win::ResourceModule& Module() {
  static const auto module = [] {
    std::string error;
    auto m = win::ResourceModule::Load(SENDRIK_MODULE, &error);
    if (!m) throw std::runtime_error("sendrik.rc: " + error);
    return m;
  }();
  return *module;
}

// The index of a data source's entry in the list, -1 when it is not listed.
int EntryOf(win::HWND dialog, const std::string& name) {
  // Builds the entry the way the list builds it and compares display texts, so the first entry
  // with an equal text wins; when MakeListEntry yields nothing, the loop never runs and the answer
  // is -1.
  const auto entry = sendrik::MakeListEntry(name);
  for (int i = 0; entry && i < ui::Count(dialog, ids::kLstOdbc); ++i) {
    if (ui::ItemText(dialog, ids::kLstOdbc, i) == entry->text) return i;
  }
  return -1;
}

// Fixture for one main window per test: a fresh sendrik_itens table, a temporary folder holding
// the log, a scripted user whose file-dialog answers come from choices, and the window created
// last.
class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    // Dropping and recreating the table makes every test start from an empty table, so the exact
    // lists Items() is checked against hold only what that test's run inserted.
    Db().Exec("DROP TABLE IF EXISTS sendrik_itens");
    Db().Exec("CREATE TABLE sendrik_itens (n integer)");
    // Each file dialog takes the oldest queued answer; with the queue empty it gets no value,
    // which the user object treats the same as a cancelled dialog.
    user.AnswerFileDialogs([this](const win::OpenFileName&) {
      std::optional<std::string> answer;
      if (!choices.empty()) {
        answer = choices.front();
        choices.pop_front();
      }
      return answer;
    });
    // A null handle means the window was not created; the ASSERT ends the test here, before any
    // body runs against it.
    main = window.Create();
    ASSERT_NE(main, nullptr);
  }

  // The user picks a data source in the list by its exact name.
  void ChooseDataSource(const std::string& name) {
    // The handler must be in place before the click, because the list opens modally inside that
    // click; an ASSERT failing inside the handler returns only from the handler.
    user.OnDialog("fauConexoes", [name](win::HWND list) {
      const int index = EntryOf(list, name);
      ASSERT_GE(index, 0) << name;
      ASSERT_TRUE(ui::SelectItem(list, ids::kLstOdbc, index));
      ASSERT_TRUE(ui::Click(list, ids::kCmdOk));
    });
    // Command2 is the "..." button beside txtConexao; it opens the list, and the click returns
    // once the handler has closed it with OK.
    ASSERT_TRUE(ui::Click(main, ids::kCommand2));
  }

  // The user answers the file dialog with a file, or cancels it (nothing).
  void ChooseScript(std::optional<std::string> path) {
    // Queues the answer before the click, because the dialog opens and takes it while the click is
    // being handled.
    choices.push_back(std::move(path));
    ASSERT_TRUE(ui::Click(main, ids::kCmdScript));
  }

  void Close() {
    // Sair destroys the window; IsWindow on the old handle then reports it gone.
    ASSERT_TRUE(ui::Click(main, ids::kCmdSair));
    EXPECT_FALSE(win::IsWindow(main));
  }

  // Values come back as text, sorted ascending, so a run inserting 12 then 13 reads as "12", "13".
  std::vector<std::string> Items() { return Db().Column("SELECT n FROM sendrik_itens ORDER BY n"); }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    // Every message box the user has seen so far, in the order shown.
    for (const auto& b : user.message_boxes()) texts.push_back(b.text);
    return texts;
  }

  TempFolder folder;
  ui::User user;
  std::deque<std::optional<std::string>> choices;  // the file dialog's answers
  // Members are built in declaration order, so folder must stay above window, whose log path it
  // supplies; they are destroyed in reverse, so the window goes before user and folder.
  sendrik::MainWindow window{Module().handle(), folder.path() / "SendrikLog.txt"};
  win::HWND main = nullptr;
};

TEST_F(Window, OpensCentredWithItsCaptionTextsAndOptions) {
  EXPECT_EQ(win::GetWindowText(main), "Sendrik 1.0.0");
  win::RECT r;
  ASSERT_TRUE(win::GetWindowRect(main, &r));
  // r.width() and r.height() are the window's own size, so these two lines check that it sits
  // centred on the 1024 x 768 screen.
  EXPECT_EQ(r.left, 1024 / 2 - r.width() / 2);
  EXPECT_EQ(r.top, 768 / 2 - r.height() / 2);
  const std::pair<int, const char*> texts[] = {
      {ids::kLabel2, "Conexão com a Base de Dados para atualização"},
      {ids::kTxtConexao, ""},
      {ids::kCommand2, "..."},
      {ids::kLblScript, "Script para atualização"},
      {ids::kTxtScript, ""},
      {ids::kCmdScript, "..."},
      {ids::kOptTodosScript, "Passar todos script da pasta"},
      {ids::kOptUmScript, "Passar script manualmente"},
      {ids::kCmdAtualizar, "&Iniciar Atualização"},
      {ids::kCmdSair, "&Sair"},
      {ids::kLblMsg, ""},
  };
  for (const auto& [id, text] : texts) EXPECT_EQ(ui::Text(main, id), text) << id;
  // The single-script option is checked when the window opens; the click below checks that the
  // pair excludes each other.
  EXPECT_TRUE(ui::IsChecked(main, ids::kOptUmScript));
  EXPECT_FALSE(ui::IsChecked(main, ids::kOptTodosScript));
  ASSERT_TRUE(ui::Click(main, ids::kOptTodosScript));
  EXPECT_FALSE(ui::IsChecked(main, ids::kOptUmScript));

  // The banner across the top, drawn as the window opens (its title in white
  // letters on the blue), the panel behind the fields, and around them the
  // grey bands: lighter above, darker below.
  const win::RECT banner = ui::ControlRect(main, ids::kImage1);
  EXPECT_EQ(banner.width(), 480);
  EXPECT_EQ(banner.height(), 63);
  // Grab returns the window as it paints itself, with a pixel's blue in the low byte and its red
  // in bits 16 to 23, as the checks below read them.
  const ui::Image image = ui::Grab(main);
  const std::uint32_t sky = image.at(banner.left + 400, banner.top + 5);
  EXPECT_LT((sky >> 16) & 0xFF, sky & 0xFF);  // the banner's blue, not a grey band
  int white = 0;
  // The area of 135 x 28 = 3780 pixels covers the title; counting pure white pixels there, more
  // than 200 shows letters were drawn.
  for (int y = banner.top + 8; y < banner.top + 36; ++y)
    for (int x = banner.left + 95; x < banner.left + 230; ++x) white += (image.at(x, y) & 0xFFFFFF) == 0xFFFFFFu;
  EXPECT_GT(white, 200) << "no title on the banner";
  // A grey pixel has equal green and blue, checked at each sampled point; the blue byte is
  // returned as its brightness.
  auto grey = [&](int x, int y) {
    const std::uint32_t p = image.at(x, y);
    EXPECT_EQ(p & 0xFF, (p >> 8) & 0xFF) << x << "," << y;
    return static_cast<int>(p & 0xFF);
  };
  // Point (2, 70) lies in the upper band and the third row from the bottom in the lower one, and
  // the lower band must be almost black, below 16.
  EXPECT_GT(grey(2, 70), grey(2, image.height - 3));
  EXPECT_LT(grey(2, image.height - 3), 16);
  const win::RECT panel = ui::ControlRect(main, ids::kLabel1);
  // A point just inside the bottom-left corner of Label1, the panel behind the fields, must be
  // light, above 200.
  EXPECT_GT(grey(panel.left + 4, panel.bottom - 4), 200);
  Close();
}

// A screen reader hears the window as a window, its fields by their labels,
// the browse buttons by what they do, the options as radios; and the data
// sources as the list shows them.
TEST_F(Window, AScreenReaderHearsTheWindowAndTheListAsTheyShow) {
  QWidget* widget = nullptr;
  // The window is found among Qt's top-level widgets by its caption, so the accessibility tree can
  // be asked about directly; if several visible ones match, the last wins.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowTitle() == "Sendrik 1.0.0") widget = w;
  ASSERT_NE(widget, nullptr);
  QAccessibleInterface* top = QAccessible::queryAccessibleInterface(widget);
  EXPECT_EQ(top->role(), QAccessible::Window);
  EXPECT_EQ(top->text(QAccessible::Name).toStdString(), "Sendrik 1.0.0");
  // The sweep reports its faults as strings, each turned into a separate failure, and counts the
  // radios it met and how many of them were announced as radios.
  qvtest::AccessibleSweep sweep = qvtest::SweepWindow(widget);
  for (const std::string& fault : sweep.faults) ADD_FAILURE() << fault;
  EXPECT_EQ(sweep.radios, 2);
  EXPECT_EQ(sweep.radios_announced, 2);
  std::vector<std::string> names;
  for (int k = 0; k < top->childCount(); ++k) {
    QAccessibleInterface* c = top->child(k);
    // (Qt gives a read-only field the role of a static text.)
    if (c->object()->inherits("QLineEdit") || c->role() == QAccessible::Button)
      names.push_back(c->text(QAccessible::Name).toStdString());
  }
  // The order follows the children's order: the fields take the names of their labels and the
  // browse buttons the texts of their hints; the access-key marks of the two buttons do not appear
  // in the names.
  EXPECT_THAT(names, ElementsAre("Conexão com a Base de Dados para atualização", "Exibir relação de Conexões",
                                 "Script para atualização", "Localizar Scripts", "Iniciar Atualização", "Sair"));
  // Registers the data sources before the list is opened.
  Db();
  user.OnDialog("fauConexoes", [&](win::HWND) {
    // While the handler runs, the list dialog is the active modal widget, so it is swept instead
    // of the main window.
    QWidget* dialog = QApplication::activeModalWidget();
    qvtest::AccessibleSweep list_sweep = qvtest::SweepWindow(dialog);
    for (const std::string& fault : list_sweep.faults) ADD_FAILURE() << fault;
    QAccessibleInterface* list = nullptr;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(dialog);
    for (int k = 0; k < root->childCount(); ++k)
      if (root->child(k)->role() == QAccessible::List) list = root->child(k);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name).toStdString(), "Conexões ODBC");
    std::vector<std::string> entries;
    for (int k = 0; k < list->childCount(); ++k)
      if (list->child(k)->role() == QAccessible::ListItem)
        entries.push_back(list->child(k)->text(QAccessible::Name).toStdString());
    EXPECT_THAT(entries, ::testing::Contains("SendrikJanela"));
    EXPECT_THAT(entries, ::testing::Contains("Folha"));  // "DsnKel Folha": the blank after the prefix kept, cut
    // Apart from the bare "DsnKel", no entry may still contain the prefix, so every longer name
    // shows without it.
    for (const std::string& e : entries) EXPECT_TRUE(e == "DsnKel" || e.find("DsnKel") == std::string::npos) << e;
  });
  ASSERT_TRUE(ui::Click(main, ids::kCommand2));
  Close();
}

// Left alone, the window paints nothing more: painting never asks for
// another paint.
TEST_F(Window, AnIdleWindowPaintsNothing) {
  // PaintsWhileIdle counts the paints that happen while nothing is asked of the window; any paint
  // that asks for another would make this count grow.
  EXPECT_EQ(qvtest::PaintsWhileIdle(), 0);
  Close();
}

// Reads only the resource module, with no window: each control's symbol in its dialog template
// must carry the id the code uses, including fauConexoes' own cmdSair, whose id differs from the
// main window's.
TEST(Templates, NameEveryControlBesideItsId) {
  struct Named {
    const char* dialog;
    const char* symbol;
    int id;
  };
  const Named controls[] = {
      {"Sendrik", "Image1", ids::kImage1},
      {"Sendrik", "Label1", ids::kLabel1},
      {"Sendrik", "Label2", ids::kLabel2},
      {"Sendrik", "txtConexao", ids::kTxtConexao},
      {"Sendrik", "Command2", ids::kCommand2},
      {"Sendrik", "lblScript", ids::kLblScript},
      {"Sendrik", "txtScript", ids::kTxtScript},
      {"Sendrik", "cmdScript", ids::kCmdScript},
      {"Sendrik", "Frame3", ids::kFrame3},
      {"Sendrik", "optTodosScript", ids::kOptTodosScript},
      {"Sendrik", "optUmScript", ids::kOptUmScript},
      {"Sendrik", "cmdAtualizar", ids::kCmdAtualizar},
      {"Sendrik", "cmdSair", ids::kCmdSair},
      {"Sendrik", "lblMSG", ids::kLblMsg},
      {"fauConexoes", "Frame1", ids::kFrame1},
      {"fauConexoes", "lblODBC", ids::kLblOdbc},
      {"fauConexoes", "lstODBC", ids::kLstOdbc},
      {"fauConexoes", "cmdOK", ids::kCmdOk},
      {"fauConexoes", "cmdSair", ids::kConexoesSair},
  };
  for (const Named& c : controls) {
    // An ASSERT stops the loop at the first missing dialog or control, since the later lookups
    // would dereference null.
    const win::DialogTemplate* t = Module().dialog(c.dialog);
    ASSERT_NE(t, nullptr) << c.dialog;
    const win::ControlTemplate* control = t->control(c.symbol);
    ASSERT_NE(control, nullptr) << c.symbol;
    EXPECT_EQ(control->id, c.id) << c.symbol;
  }
  const win::DialogTemplate* main = Module().dialog("Sendrik");
  // The 14 is exactly the 14 Sendrik entries listed above, so the main dialog holds no control the
  // table misses.
  EXPECT_EQ(main->controls.size(), 14u);
  EXPECT_EQ(main->font_face, "MS Sans Serif");
  // The fields are filled by their buttons only.
  EXPECT_TRUE(main->control("txtConexao")->style.read_only);
  EXPECT_TRUE(main->control("txtScript")->style.read_only);
  EXPECT_TRUE(Module().dialog("fauConexoes")->control("lstODBC")->style.notify);
}

TEST_F(Window, HintsFollowTheMouse) {
  // Each button's hint is shown in lblMSG while the mouse is over that button.
  const std::pair<int, const char*> hints[] = {
      {ids::kCmdAtualizar, "Atualizar a Base de Dados, de acordo com a Conexão e Script informados"},
      {ids::kCmdSair, "Finalizar Sendrik"},
      {ids::kCommand2, "Exibir relação de Conexões"},
      {ids::kCmdScript, "Localizar Scripts"},
  };
  // For each button: the hint appears, survives moves over the fields and options, and is cleared
  // by passive controls and by the bare background.
  for (const auto& [id, hint] : hints) {
    ASSERT_TRUE(ui::MouseMove(main, id, {3, 3}));
    EXPECT_EQ(ui::Text(main, ids::kLblMsg), hint) << id;
    for (const int keeps : {ids::kTxtScript, ids::kTxtConexao, ids::kOptTodosScript, ids::kOptUmScript}) {
      ASSERT_TRUE(ui::MouseMove(main, keeps, {3, 3}));  // the fields and options keep it
      EXPECT_EQ(ui::Text(main, ids::kLblMsg), hint) << id << " " << keeps;
    }
    for (const int passive : {ids::kLabel1, ids::kImage1, ids::kLabel2, ids::kFrame3}) {
      // The mouse goes back to the button before each passive control, so each clearing starts
      // from a hint being shown.
      ASSERT_TRUE(ui::MouseMove(main, id, {3, 3}));
      ASSERT_TRUE(ui::MouseMove(main, passive, {2, 2}));  // the passive parts are background
      EXPECT_EQ(ui::Text(main, ids::kLblMsg), "") << id << " " << passive;
    }
    ASSERT_TRUE(ui::MouseMove(main, id, {3, 3}));
    ASSERT_TRUE(ui::MouseMoveOver(main, {2, 120}));  // the window's own background
    EXPECT_EQ(ui::Text(main, ids::kLblMsg), "");
  }
  Close();
}

// --- The data-source list ---------------------------------------------------------

struct ListCase {
  const char* name;
  const char* chosen;  // the data source picked, nullptr for none
  // kOk, kDoubleClick and kEnter hand the chosen entry back; kSair and kEscape close without it.
  enum { kOk, kDoubleClick, kEnter, kSair, kEscape } how;
  const char* field;  // txtConexao afterwards
};

// Reuses the Window fixture, so each case gets its own window and fresh table.
class DataSourceList : public Window, public ::testing::WithParamInterface<ListCase> {};

TEST_P(DataSourceList, HandsBackTheExactName) {
  const ListCase& c = GetParam();
  Db();
  user.OnDialog("fauConexoes", [&](win::HWND list) {
    EXPECT_EQ(win::GetWindowText(list), "Sendrik - Relação de Conexões");
    EXPECT_EQ(ui::Text(list, ids::kLblOdbc), "Conexões ODBC");
    EXPECT_EQ(ui::Text(list, ids::kCmdOk), "&OK");
    EXPECT_EQ(ui::Text(list, ids::kConexoesSair), "&Sair");
    EXPECT_EQ(ui::ToolTip(list, ids::kCmdOk), "Salvar Configurações");
    EXPECT_EQ(ui::ToolTip(list, ids::kConexoesSair), "Sair");
    win::RECT r;
    ASSERT_TRUE(win::GetWindowRect(list, &r));
    EXPECT_EQ(r.left, 1024 / 2 - r.width() / 2);
    EXPECT_EQ(r.top, 768 / 2 - r.height() / 2);
    // Both names are registered in Db() yet must be missing, while the four below must be found.
    EXPECT_EQ(EntryOf(list, "dsnkelfolha"), -1);
    EXPECT_EQ(EntryOf(list, "OutraBase"), -1);
    for (const char* listed : {kDsn, "DsnKel Folha", "DsnKel", "RodERuPonto"}) EXPECT_GE(EntryOf(list, listed), 0);
    if (c.chosen != nullptr) {
      // Selects before acting, so OK and Enter have an entry; the double click below targets the
      // same entry.
      ASSERT_TRUE(ui::SelectItem(list, ids::kLstOdbc, EntryOf(list, c.chosen)));
    }
    switch (c.how) {
      case ListCase::kOk: ASSERT_TRUE(ui::Click(list, ids::kCmdOk)); break;
      case ListCase::kDoubleClick:
        ASSERT_TRUE(ui::DoubleClickItem(list, ids::kLstOdbc, EntryOf(list, c.chosen)));
        break;
      case ListCase::kEnter: ASSERT_TRUE(ui::PressKey(list, ui::Key::Enter)); break;
      case ListCase::kSair: ASSERT_TRUE(ui::Click(list, ids::kConexoesSair)); break;
      case ListCase::kEscape: ASSERT_TRUE(ui::PressKey(list, ui::Key::Escape)); break;
    }
  });
  // Filling the field first makes the cancelling cases observable: they must leave "anterior" in
  // place.
  win::SetDlgItemText(main, ids::kTxtConexao, "anterior");
  ASSERT_TRUE(ui::Click(main, ids::kCommand2));
  EXPECT_EQ(ui::Text(main, ids::kTxtConexao), c.field);
  // Exactly one list was opened and none left open, and no message box came up in any case.
  EXPECT_THAT(user.dialogs_opened(), ElementsAre("fauConexoes"));
  EXPECT_EQ(user.left_open(), 0);
  EXPECT_THAT(BoxTexts(), ::testing::IsEmpty());
}

// The lambda names each case by ListCase::name, giving test names such as
// Cases/DataSourceList.HandsBackTheExactName/Ok.
INSTANTIATE_TEST_SUITE_P(Cases, DataSourceList,
                         ::testing::Values(ListCase{"Ok", kDsn, ListCase::kOk, kDsn},
                                           ListCase{"BlankInsideKept", "DsnKel Folha", ListCase::kOk, "DsnKel Folha"},
                                           ListCase{"BarePrefix", "DsnKel", ListCase::kOk, "DsnKel"},
                                           ListCase{"OtherPrefix", "RodERuPonto", ListCase::kOk, "RodERuPonto"},
                                           ListCase{"DoubleClick", kDsn, ListCase::kDoubleClick, kDsn},
                                           ListCase{"Enter", kDsn, ListCase::kEnter, kDsn},
                                           ListCase{"Sair", kDsn, ListCase::kSair, "anterior"},
                                           ListCase{"Escape", kDsn, ListCase::kEscape, "anterior"}),
                         [](const auto& info) { return std::string(info.param.name); });

// OK with no entry selected shows one stop box and leaves the list open; Sair then closes it, and
// txtConexao stays empty.
TEST_F(Window, OkWithNothingSelectedWarnsAndStaysOpen) {
  Db();
  int still_open = 0;
  user.OnDialog("fauConexoes", [&](win::HWND list) {
    ASSERT_TRUE(ui::Click(list, ids::kCmdOk));
    // IsWindow is read right after OK, so still_open becomes 1 only if the list outlived the
    // click.
    still_open += win::IsWindow(list);
    ASSERT_TRUE(ui::Click(list, ids::kConexoesSair));
  });
  ASSERT_TRUE(ui::Click(main, ids::kCommand2));
  EXPECT_EQ(still_open, 1);
  ASSERT_EQ(user.message_boxes().size(), 1u);
  EXPECT_EQ(user.message_boxes()[0].text, "Informe a Conexão ODBC!");
  EXPECT_EQ(user.message_boxes()[0].style, win::MB_ICONSTOP);
  EXPECT_EQ(user.message_boxes()[0].caption, "Sendrik");
  EXPECT_EQ(ui::Text(main, ids::kTxtConexao), "");
}

// --- Runs through the window ----------------------------------------------------------

TEST_F(Window, RunsTheChosenScriptWithTheWaitMessage) {
  Db();
  // The script holds a comment line, one insert into the test table and one fauversaodb line whose
  // values are written between bars; the expectations below show two warnings for that one line
  // during the run.
  const std::string script = folder
                                 .Write("Atualiza.spt",
                                        "-- versão\n"
                                        "INSERT INTO sendrik_itens VALUES (1)\n"
                                        "INSERT INTO fauversaodb VALUES (|3.00.0099|, |2.00.0099|)\n")
                                 .string();
  std::vector<std::string> status_during_boxes;
  // Records what the status line says while each box is up, and answers every box with OK.
  user.AnswerMessageBoxes([&](const win::MessageBoxRequest&) {
    status_during_boxes.push_back(ui::Text(main, ids::kLblMsg));
    return win::IDOK;
  });
  ChooseDataSource(kDsn);
  ChooseScript(script);
  EXPECT_EQ(ui::Text(main, ids::kTxtScript), script);
  ChooseScript(std::nullopt);  // cancelled: the last choice stays
  EXPECT_EQ(ui::Text(main, ids::kTxtScript), script);
  ASSERT_TRUE(ui::Click(main, ids::kCmdAtualizar));
  // Once the run has ended, the wait message is cleared.
  EXPECT_EQ(ui::Text(main, ids::kLblMsg), "");

  EXPECT_THAT(Items(), ElementsAre("1"));
  const std::string wait = "Aguarde enquanto o Sendrik executa o Script...";
  EXPECT_THAT(BoxTexts(),
              ElementsAre("O último script passado não foi o anterior a este!",
                          "O último script passado não foi o anterior a este!", "Atualização concluída com sucesso!"));
  // The wait message stays up during both warnings and is gone by the time the success box
  // appears.
  EXPECT_THAT(status_during_boxes, ElementsAre(wait, wait, ""));
  for (const auto& box : user.message_boxes()) {
    EXPECT_EQ(box.caption, "Sendrik");
    EXPECT_EQ(box.style, win::MB_ICONINFORMATION);
  }
  const auto& dialogs = user.file_dialogs();
  // Two file dialogs were opened, the chosen file and the cancelled one, both owned by the main
  // window with the same title and filter.
  ASSERT_EQ(dialogs.size(), 2u);
  for (const win::OpenFileName& d : dialogs) {
    EXPECT_EQ(d.filter, "Script|*.spt");
    EXPECT_EQ(d.title, "Localizar Scripts");
    EXPECT_EQ(d.owner, main);
  }
  // The first dialog starts in the home folder; the next one starts in the folder of the script
  // chosen before, with that file already named.
  EXPECT_EQ(dialogs[0].initial_folder, sendrik::HomeFolder().string());
  EXPECT_EQ(dialogs[1].initial_folder, folder.folder());
  EXPECT_EQ(dialogs[1].file, script);
  // Removes the version rows the run wrote, so the next test starts without them.
  Db().Exec("DELETE FROM fauversaodb");
}

// The run blocks the window: the mouse over a button or the background, while
// a box of the run is up or after it has closed, leaves the wait message.
TEST_F(Window, HoveringDuringARunKeepsTheWaitMessage) {
  Db();
  // Two fauversaodb lines give four warnings in all, two per line, plus the success box: five
  // boxes.
  const std::string script = folder
                                 .Write("Versoes.spt",
                                        "INSERT INTO fauversaodb VALUES (|3.00.0099|, |2.00.0099|)\n"
                                        "INSERT INTO sendrik_itens VALUES (1)\n"
                                        "INSERT INTO fauversaodb VALUES (|3.00.0098|, |2.00.0098|)\n")
                                 .string();
  const std::string wait = "Aguarde enquanto o Sendrik executa o Script...";
  std::vector<std::string> seen;  // the status line after each move, while the run goes on
  user.AnswerMessageBoxes([&](const win::MessageBoxRequest& box) {
    if (box.text.starts_with("O último")) {
      seen.push_back(ui::Text(main, ids::kLblMsg));
      // At each warning the status is read once before the moves, once after each of the five
      // moves and once after the move to the background, seven readings per warning.
      for (int id : {ids::kCmdAtualizar, ids::kCmdSair, ids::kCommand2, ids::kCmdScript, ids::kLblScript}) {
        EXPECT_TRUE(ui::MouseMove(main, id, {3, 3}));
        seen.push_back(ui::Text(main, ids::kLblMsg));
      }
      EXPECT_TRUE(ui::MouseMoveOver(main, {2, 120}));
      seen.push_back(ui::Text(main, ids::kLblMsg));
    }
    return win::IDOK;
  });
  ChooseDataSource(kDsn);
  ChooseScript(script);
  ASSERT_TRUE(ui::Click(main, ids::kCmdAtualizar));
  EXPECT_EQ(user.message_boxes().size(), 5u);  // four warnings and the success
  // 4 warnings × 7 readings = 28, and every one of them must be the wait message.
  EXPECT_EQ(seen, std::vector<std::string>(4 * 7, wait));
  EXPECT_THAT(Items(), ElementsAre("1"));
  // Once the run has ended the hints come back.
  ASSERT_TRUE(ui::MouseMove(main, ids::kCmdSair, {3, 3}));
  EXPECT_EQ(ui::Text(main, ids::kLblMsg), "Finalizar Sendrik");
  Db().Exec("DELETE FROM fauversaodb");
}

// --- On the X server (the run test_sendrik_screen) -----------------------------------

// The status line as the screen shows it equals the line as the window would
// paint it now: nothing stale is left on the screen.
::testing::AssertionResult StatusLineOnScreen(win::HWND main) {
  // Compares, within lblMSG only, the screen's pixels with the window's own painting; any
  // differing pixel means the screen still shows an older status text.
  const win::RECT label = ui::ControlRect(main, ids::kLblMsg);
  const ui::Image screen = ui::ScreenGrab(main);  // after the event loop has painted
  const ui::Image painted = ui::Grab(main);
  // A grab of a different size means the window is not shown on the screen.
  if (screen.width != painted.width || screen.height != painted.height)
    return ::testing::AssertionFailure() << "the window is not on the screen";
  int differ = 0, dark = 0;
  for (int y = label.top; y < label.bottom; ++y)
    for (int x = label.left; x < label.right; ++x) {
      differ += xtest::Rgb(screen.at(x, y)) != xtest::Rgb(painted.at(x, y));
      // Dark pixels, blue below 0x40, are counted only to report in the success message how much
      // text was compared.
      dark += (screen.at(x, y) & 0xFF) < 0x40;
    }
  if (differ > 0) return ::testing::AssertionFailure() << differ << " pixels of the status line are stale";
  return ::testing::AssertionSuccess() << dark << " dark pixels";
}

// Tests that need a real X server and pointer; on any other display they are skipped in SetUp,
// before Window::SetUp creates a window.
class OnScreen : public Window {
 protected:
  void SetUp() override {
    if (!xtest::OnXServer()) GTEST_SKIP() << "runs on the X server (test_sendrik_screen)";
    Window::SetUp();
  }
  // The control's midpoint in window coordinates, rounded down, where the real pointer is moved.
  win::POINT Centre(int id) const {
    const win::RECT r = ui::ControlRect(main, id);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  }
};

TEST_F(OnScreen, TheWaitMessageStaysOnTheScreenWhileTheUserHovers) {
  Db();
  const std::string script = folder
                                 .Write("Versao.spt",
                                        "INSERT INTO sendrik_itens VALUES (1)\n"
                                        "INSERT INTO fauversaodb VALUES (|3.00.0099|, |2.00.0099|)\n")
                                 .string();
  const std::string wait = "Aguarde enquanto o Sendrik executa o Script...";
  int warnings = 0;
  // At each warning the real pointer visits three buttons; the text must stay the wait message
  // both in the label and on the screen.
  user.AnswerMessageBoxes([&](const win::MessageBoxRequest& box) {
    if (box.text.starts_with("O último")) {
      ++warnings;
      for (int id : {ids::kCmdAtualizar, ids::kCmdSair, ids::kCommand2}) {
        EXPECT_TRUE(xtest::MoveTo(main, Centre(id)));
        EXPECT_EQ(ui::Text(main, ids::kLblMsg), wait) << id;
        EXPECT_TRUE(StatusLineOnScreen(main)) << id;
      }
    }
    return win::IDOK;
  });
  ChooseDataSource(kDsn);
  ChooseScript(script);
  ASSERT_TRUE(xtest::Click(main, Centre(ids::kCmdAtualizar)));
  // One fauversaodb line gives two warnings.
  EXPECT_EQ(warnings, 2);
  EXPECT_THAT(Items(), ElementsAre("1"));
  // After the run the hints are shown again, on the screen too.
  EXPECT_TRUE(xtest::MoveTo(main, Centre(ids::kCmdScript)));
  EXPECT_TRUE(xtest::MoveTo(main, Centre(ids::kCmdSair)));
  EXPECT_EQ(ui::Text(main, ids::kLblMsg), "Finalizar Sendrik");
  EXPECT_TRUE(StatusLineOnScreen(main));
  Db().Exec("DELETE FROM fauversaodb");
}

TEST_F(Window, FailuresOpenTheLogAndTheWindowWaitsForTheRun) {
  Db();
  // The first statement fails and the second is a version line, so the run executes one of its two
  // commands.
  const std::string script =
      folder.Write("Falha.spt", "SELEC 1\nINSERT INTO fauversaodb VALUES (|3.00.0007|, |2.00.0001|)\n").string();
  int warnings = 0;
  user.AnswerMessageBoxes([&](const win::MessageBoxRequest& box) {
    if (box.text.starts_with("O último")) {  // during the run
      ++warnings;
      // These clicks come while a box of the run is up; the window must still exist afterwards, so
      // Sair's close is held until the run ends.
      EXPECT_TRUE(ui::Click(main, ids::kCmdAtualizar));
      EXPECT_TRUE(ui::Click(main, ids::kCommand2));
      EXPECT_TRUE(ui::Click(main, ids::kCmdScript));
      EXPECT_TRUE(ui::Click(main, ids::kCmdSair));
      EXPECT_TRUE(win::IsWindow(main));
    }
    return win::IDOK;
  });
  ChooseDataSource(kDsn);
  ChooseScript(script);
  ASSERT_TRUE(ui::Click(main, ids::kCmdAtualizar));
  // Runs the posted messages; only then does the held close take effect.
  ui::ProcessPosted();
  EXPECT_FALSE(win::IsWindow(main));  // closed once the run had ended

  EXPECT_EQ(warnings, 2);  // the two values of one line, in one run
  EXPECT_THAT(user.dialogs_opened(), ElementsAre("fauConexoes"));
  // One list and one file dialog in all, the ones opened before the run, so the clicks during the
  // run opened neither.
  EXPECT_EQ(user.file_dialogs().size(), 1u);
  EXPECT_EQ(BoxTexts().back(), "Alguns comandos de Atualização não puderam ser Executados!");
  // The failure opens the log with the "open" verb through the shell, once.
  ASSERT_EQ(user.shell_requests().size(), 1u);
  EXPECT_EQ(user.shell_requests()[0].verb, "open");
  EXPECT_EQ(user.shell_requests()[0].file, (folder.path() / "SendrikLog.txt").string());
  // The log's total line reports that 1 of the 2 commands was executed.
  EXPECT_NE(ReadAll(folder.path() / "SendrikLog.txt").find("Total de Camandos: 1 de 2\n"), std::string::npos);
  Db().Exec("DELETE FROM fauversaodb");
}

// An environment variable set while it lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* was = getenv(name)) was_ = was;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (was_) setenv(name_, was_->c_str(), 1);
    else unsetenv(name_);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object; a string literal does.
  const char* name_;
  std::optional<std::string> was_;
};

// Qt's own texts in the program's windows are in its language, and the file
// dialog's columns show sizes, types and dates whole (also on the X server).
TEST(FileDialog, SpeaksTheProgramsLanguageAndShowsItsColumnsWhole) {
  // Loads Qt's translations for the program's language; without the translation package installed
  // the test stops here.
  const win::QtLanguage qt_texts(sendrik::kLanguage);
  ASSERT_TRUE(qt_texts.loaded()) << "Qt's translations (qt6-translations-l10n)";
  TempFolder folder;
  // Qt keeps the dialog's column widths in the user's settings: none here.
  const ScopedVariable settings("XDG_CONFIG_HOME", (folder.path() / "config").string());
  // 349 characters give the file a size, so the size column has text to fit.
  const std::string script = folder.Write("Script0001.spt", std::string(349, '-')).string();
  ui::User user;
  sendrik::MainWindow window{Module().handle(), folder.path() / "SendrikLog.txt"};
  const win::HWND main = window.Create();
  ASSERT_NE(main, nullptr);
  // The first dialog is answered with the script, which sets the folder the second dialog opens
  // in.
  user.AnswerFileDialogs([&script](const win::OpenFileName&) { return script; });
  ASSERT_TRUE(ui::Click(main, ids::kCmdScript));  // the dialog opens in the script's folder from now on
  std::vector<std::string> texts;                 // without their access-key marks
  // text is a const reference, so it is copied before remove strips the '&' marks in place.
  auto add = [&texts](const QString& text) { texts.push_back(QString(text).remove('&').toStdString()); };
  // The second dialog is shown for real; this callback reads its texts and checks its columns
  // while it is up.
  user.ShowFileDialogs([&add] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
      add(dialog->findChild<QLabel*>(name)->text());
    for (QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) add(button->text());
    auto* view = dialog->findChild<QTreeView*>();
    ASSERT_NE(view, nullptr);
    // The folder is read in the background, then laid out.
    for (int pass = 0; pass < 200 && view->model()->rowCount(view->rootIndex()) == 0; ++pass)
      QApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(view->model()->rowCount(view->rootIndex()), 1);
    for (int pass = 0; pass < 10; ++pass) QApplication::processEvents(QEventLoop::AllEvents, 10);
    QHeaderView* header = view->header();
    const QAbstractItemView* items = view;  // the size hint is public there
    // Column 0 is skipped; every shown column must be at least as wide as both its header's and
    // its contents' size hints, and the contents must need some width.
    for (int column = 1; column < header->count(); ++column) {
      if (header->isSectionHidden(column)) continue;
      SCOPED_TRACE(view->model()->headerData(column, Qt::Horizontal).toString().toStdString());
      EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column));
      EXPECT_GE(header->sectionSize(column), items->sizeHintForColumn(column));
      EXPECT_GT(items->sizeHintForColumn(column), 0);
    }
  });
  ASSERT_TRUE(ui::Click(main, ids::kCmdScript));
  EXPECT_THAT(texts, ElementsAre("Procurar em:", "Nome do arquivo:", "Arquivos do tipo:", "Abrir", "Cancelar"));
  EXPECT_EQ(ui::Text(main, ids::kTxtScript), script);  // cancelled: the last choice stays
  ASSERT_TRUE(ui::Click(main, ids::kCmdSair));
}

// Starting at Script0012 with the all-scripts option, the run takes the following numbers in turn:
// 12, then 13 even without zero padding, then stops when Script14.spt is not found, leaving that
// path in txtScript.
TEST_F(Window, AllScriptsRunsTheNumberedSeries) {
  Db();
  folder.Write("Script0012.spt", "INSERT INTO sendrik_itens VALUES (12)\n");
  folder.Write("Script13.spt", "INSERT INTO sendrik_itens VALUES (13)\n");
  ChooseDataSource(kDsn);
  ChooseScript(folder.folder() + "Script0012.spt");
  ASSERT_TRUE(ui::Click(main, ids::kOptTodosScript));
  ASSERT_TRUE(ui::Click(main, ids::kCmdAtualizar));
  EXPECT_EQ(ui::Text(main, ids::kTxtScript), folder.folder() + "Script14.spt");
  EXPECT_THAT(Items(), ElementsAre("12", "13"));
  EXPECT_THAT(BoxTexts(), ElementsAre("O Script ''Script14.spt'', não existe na pasta!",
                                      "Atualização concluída com sucesso. \r\n2 Script foram passados!"));
  Close();
}

// A dead key and a letter in the read-only fields change nothing the run uses.
TEST_F(Window, TheReadOnlyFieldsTakeNoComposedText) {
  Db();
  const std::string script = folder.Write("Script0007.spt", "INSERT INTO sendrik_itens VALUES (7)\n").string();
  ChooseDataSource(kDsn);
  ChooseScript(script);
  // Compose returns true, meaning the dead key and letter were delivered, yet both texts must stay
  // as chosen.
  for (const int id : {ids::kTxtConexao, ids::kTxtScript}) EXPECT_TRUE(ui::Compose(main, id, "é")) << id;
  EXPECT_EQ(ui::Text(main, ids::kTxtConexao), kDsn);
  EXPECT_EQ(ui::Text(main, ids::kTxtScript), script);
  // The run then uses the chosen data source and script, inserting 7.
  ASSERT_TRUE(ui::Click(main, ids::kCmdAtualizar));
  EXPECT_THAT(Items(), ElementsAre("7"));
  EXPECT_THAT(BoxTexts(), ElementsAre("Atualização concluída com sucesso!"));
  Close();
}

TEST_F(Window, EmptyFieldsAreReportedAndTheCloseBoxEnds) {
  // Each click on Atualizar shows one box: the first, with the single-script option, names the
  // connection; the second, after switching to all scripts, names the script.
  ASSERT_TRUE(ui::Click(main, ids::kCmdAtualizar));
  ASSERT_TRUE(ui::Click(main, ids::kOptTodosScript));
  ASSERT_TRUE(ui::Click(main, ids::kCmdAtualizar));
  EXPECT_THAT(BoxTexts(), ElementsAre("Informe a Conexão!", "Informe o Script!"));
  // A posted close, like the title bar's close box, is handled only when ProcessPosted runs the
  // queue.
  ASSERT_TRUE(win::PostMessage(main, win::WM_CLOSE, 0, 0));
  ui::ProcessPosted();
  EXPECT_FALSE(win::IsWindow(main));
}

}  // namespace
// The keyboard on the main window: Tab into the option pair lands on the
// selected option, the arrow keys change it, Enter presses the focused button.
TEST_F(OnScreen, TheKeyboardDrivesTheOptionsAndTheButtons) {
  // True when the keyboard focus is on the given control of the main window.
  auto Focused = [this](int id) { return win::GetFocus() == win::GetDlgItem(main, id); };
  ASSERT_TRUE(xtest::Activate(main));  // on the banner: the window takes the keys
  // Focus starts on cmdScript, the control before the option pair in Tab order.
  win::SetFocus(win::GetDlgItem(main, ids::kCmdScript));
  ASSERT_TRUE(xtest::Key(main, "Tab"));
  EXPECT_TRUE(Focused(ids::kOptUmScript)) << "Tab lands on the selected option";
  ASSERT_TRUE(xtest::Key(main, "Up"));
  EXPECT_TRUE(Focused(ids::kOptTodosScript));
  // Up moves focus and the check together.
  EXPECT_TRUE(ui::IsChecked(main, ids::kOptTodosScript));
  EXPECT_FALSE(ui::IsChecked(main, ids::kOptUmScript));
  ASSERT_TRUE(xtest::Key(main, "Up"));  // stays inside the pair
  EXPECT_TRUE(ui::IsChecked(main, ids::kOptUmScript));
  ASSERT_TRUE(xtest::Key(main, "Tab"));
  // The next Tab leaves the pair for the first button, and one more reaches Sair.
  EXPECT_TRUE(Focused(ids::kCmdAtualizar));
  ASSERT_TRUE(xtest::Key(main, "Tab"));
  ASSERT_TRUE(Focused(ids::kCmdSair));
  xtest::Key(main, "Return");
  EXPECT_FALSE(win::IsWindow(main)) << "Enter on \"Sair\" closes the window";
}

// Neighbours along the lines of a rectangle whose green differs by much: the
// sharp edges of white letters on the blue.
int SharpSteps(const std::function<int(int, int)>& green, win::RECT r) {
  int steps = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x + 1 < r.right; ++x) steps += std::abs(green(x + 1, y) - green(x, y)) > 100;
  return steps;
}

// The banner in the screen's own pixels: its title's edges step sharply from
// one pixel of the screen to the next, line after line, at any scale, as they
// do in the banner drawn at 1; the banner of 480 x 63 enlarged for the screen
// would blur every edge over two pixels. test_sendrik_screen_scaled runs this
// at a scale of 2.
TEST_F(OnScreen, TheBannerShowsInTheScreensPixels) {
  const ui::Image screen = ui::ScreenGrab(main);
  win::RECT client{};
  ASSERT_TRUE(win::GetClientRect(main, &client));
  ASSERT_GT(screen.width, 0) << "the window is not on the screen";
  // Screen pixels per window unit: 1 on a plain screen, 2 when the screen scales by 2.
  const double ratio = static_cast<double>(screen.width) / client.width();
  // Rounds to the nearest pixel: unit 95 at a ratio of 1.5 gives floor(142.5 + 0.5) = 143.
  auto pixels = [ratio](int unit) { return static_cast<int>(std::floor(unit * ratio + 0.5)); };
  const win::RECT banner = ui::ControlRect(main, ids::kImage1);
  // The same title area as the painting test above, in the banner's own units.
  const win::RECT title{95, 8, 230, 36};  // "Sendrik", in the banner's units
  // The banner drawn at a scale of 1 gives the reference count of sharp steps.
  const win::Bitmap at_one = sendrik::DrawBanner();
  const int drawn =
      SharpSteps([&](int x, int y) { return static_cast<int>(win::GetGValue(at_one.pixel(x, y))); }, title);
  ASSERT_GT(drawn, 50) << "no title on the banner";
  // The title area is moved by the banner's place in the window and scaled to screen pixels before
  // counting on the screen grab.
  const int shown = SharpSteps([&](int x, int y) { return static_cast<int>(screen.at(x, y) >> 8 & 0xFF); },
                               {pixels(banner.left + title.left), pixels(banner.top + title.top),
                                pixels(banner.left + title.right), pixels(banner.top + title.bottom)});
  // At a ratio of 2 each line is shown twice, so a count of 100 at 1 needs at least 150 on the
  // screen: three quarters of the doubled count.
  EXPECT_GE(shown, drawn * ratio * 3 / 4) << "at a scale of " << ratio << ", " << drawn << " at 1";
}

// The data-source list marks the entry the user clicked while it has the
// focus, so that the mark stands out against the entry's highlight.
TEST_F(OnScreen, TheDataSourceListMarksTheClickedEntry) {
  Db();
  // Clicks the first entry with the real pointer, grabs the screen while the list has the focus,
  // moves the focus away with Tab and grabs again; FocusMarkFault compares the two over the entry
  // and returns an empty text when the mark shows.
  user.OnDialog("fauConexoes", [](win::HWND dialog) {
    ASSERT_TRUE(xtest::Activate(dialog));
    const win::RECT entry = ui::ItemRect(dialog, ids::kLstOdbc, 0);
    ASSERT_GT(entry.height(), 0) << "no entry shown";
    ASSERT_TRUE(xtest::Click(dialog, {(entry.left + entry.right) / 2, (entry.top + entry.bottom) / 2}));
    ASSERT_EQ(ui::Selection(dialog, ids::kLstOdbc), 0);
    ASSERT_TRUE(ui::HasFocus(dialog, ids::kLstOdbc));
    const ui::Image focused = ui::ScreenGrab(dialog);
    ASSERT_TRUE(xtest::Key(dialog, "Tab"));
    ASSERT_FALSE(ui::HasFocus(dialog, ids::kLstOdbc));
    EXPECT_EQ(xtest::FocusMarkFault(focused, ui::ScreenGrab(dialog), entry), "");
    ASSERT_TRUE(ui::Click(dialog, ids::kConexoesSair));
  });
  ASSERT_TRUE(ui::Click(main, ids::kCommand2));
  // The list was opened once and closed by Sair, and then the main window closes.
  EXPECT_THAT(user.dialogs_opened(), ElementsAre("fauConexoes"));
  EXPECT_EQ(user.left_open(), 0);
  Close();
}

}  // namespace sendrik_test
