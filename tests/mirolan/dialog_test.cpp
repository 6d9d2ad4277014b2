// SPDX-License-Identifier: MIT
// The new-chart dialog as the user meets it: PromptNewDialog and its block.

#include "platform/win/dialog.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mirolan/mirolan.h"
#include "mirolan/new_chart_dialog.h"
#include "platform/win/controls.h"
#include "platform/win/msgbox.h"
#include "platform/win/resource.h"
#include "tests/mirolan/fixture.h"
#include "tests/support/accessible_check.h"
#include "tests/win/gui_environment.h"

namespace {

using mirolantest::CurrentDirectoryGuard;
using mirolantest::TempFolder;
using win::HWND;

// Width of one thumbnail cell in the list's client area. Points offset by it land in the second
// cell: kBorder + kCell + 10 = 100 is 10 pixels into the second cell, and kCell + 40 is the middle
// of its picture.
constexpr int kCell = 88;
constexpr int kBorder = 2;  // the list's frame, so points land in its client area

// Builds a three-category gallery under a temporary folder before each test and points the
// caller's block at that folder. Each test then drives one modal PromptNewDialog call through a
// scripted user. Tests that install a host module rely on TearDown to put the library's own
// templates back.
class NewChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resets to the library's templates first, so a module installed by an earlier test never
    // decides which template opens here.
    InitNewDialogDLL(0, nullptr);  // the library's own templates
    gallery_ = dir_ / "Gallery";
    // One category per line as folder,title, in list order. The third names a folder with no
    // charts, which AnEmptyCategoryDisablesOk selects as index 2.
    mirolantest::WriteBytes(gallery_ + "/Gallery.txt", "Bars,Bar charts\nPies,Pie charts\nEmpty,No charts\n");
    // The colour is what the thumbnail shows; RendersThumbnailsAndTheSelectionFrame reads it back
    // at this cell. An upper-case extension still counts as a chart file.
    mirolantest::WriteChart(gallery_ + "/Bars/ABC.KWX", "Clustered bars", 0x2040C0);
    mirolantest::WriteChart(gallery_ + "/Bars/stacked.kwx", "Stacked bars", 0xC04020);
    // Has no extension, so the Pies category lists only exploded.krx, as the accessibility test's
    // single child shows.
    mirolantest::WriteChart(gallery_ + "/Pies/pie", "A pie without an extension");  // not a chart file name
    mirolantest::WriteChart(gallery_ + "/Pies/exploded.krx", "Exploded pie", 0x20C040);
    // Created by hand because no chart is written into it, and the category still needs its folder
    // to exist.
    std::filesystem::create_directories(gallery_ + "/Empty");
    // The root is the folder that holds Gallery, not the Gallery folder itself.
    SetRoot(dir_.path());
  }
  void TearDown() override { InitNewDialogDLL(0, nullptr); }

  // Zeroes the whole block so every field ends in a terminator unless filled to its last byte. It
  // then puts "before" into both output fields as sentinels that BlockUntouched looks for.
  void SetRoot(const std::string& root) {
    std::memset(&block_, 0, sizeof block_);
    // A root exactly as long as the field is copied with no terminator, which
    // ARootFillingItsWholeFieldIsReadWithoutATerminator depends on.
    std::memcpy(block_.root, root.data(), std::min(root.size(), sizeof block_.root));
    std::strcpy(block_.file_name, "before");
    std::strcpy(block_.folder, "before");
  }

  // Runs one prompt with action as the user's only step once the dialog is up. It copies what the
  // user saw before the local User goes away: beeps, message boxes, and dialogs left open when the
  // action returned.
  short Prompt(const std::function<void(HWND)>& action) {
    win::testing::User user;
    user.OnDialog([&](HWND dialog) { action(dialog); });
    short result = PromptNewDialog(&block_);
    beeps_ = user.beeps().size();
    boxes_ = user.message_boxes();
    left_open_ = user.left_open();
    return result;
  }

  // True only while both sentinels set by SetRoot survive, meaning the prompt wrote nothing to the
  // block.
  bool BlockUntouched() const {
    return std::string(block_.file_name) == "before" && std::string(block_.folder) == "before";
  }

  // The prompt changes the working directory (see the check after the first test), and this guard
  // puts it back.
  CurrentDirectoryGuard cwd_;
  TempFolder dir_;
  std::string gallery_;
  mirolan::NewChartBlock block_{};
  std::size_t beeps_ = 0;
  std::vector<win::MessageBoxRequest> boxes_;
  int left_open_ = 0;
};

// The template is number 2120, the one TheHostsModuleIsUsedWhenGiven removes. With a single
// gallery the combo stays hidden, and the category list is shown in its place.
TEST_F(NewChartTest, OpensOnTheFirstCategoryWithItsFirstTemplate) {
  short result = Prompt([&](HWND d) {
    EXPECT_EQ(win::DialogTemplateName(d), "#2120");
    EXPECT_EQ(win::GetWindowText(d), "Select a Chart Template");
    EXPECT_FALSE(win::testing::IsVisible(d, mirolan::kGalleryCombo));
    EXPECT_EQ(win::testing::Count(d, mirolan::kGalleryCombo), 1);
    EXPECT_EQ(win::testing::ItemText(d, mirolan::kGalleryCombo, 0), "Gallery");
    EXPECT_TRUE(win::testing::IsVisible(d, mirolan::kHelpButton));
    EXPECT_FALSE(win::testing::IsVisible(d, mirolan::kSetupButton));
    EXPECT_TRUE(win::testing::IsEnabled(d, win::IDOK));
    // The category list took the combo box's place.
    win::RECT categories = win::testing::ControlRect(d, mirolan::kCategoryList);
    win::RECT thumbnails = win::testing::ControlRect(d, mirolan::kThumbnailList);
    // Same top and bottom as the thumbnail list: the category list was moved into the hidden
    // combo's spot and stretched to the list's height.
    EXPECT_EQ(categories.top, thumbnails.top);
    EXPECT_EQ(categories.bottom, thumbnails.bottom);
    EXPECT_EQ(win::testing::Count(d, mirolan::kCategoryList), 3);
    EXPECT_EQ(win::testing::Selection(d, mirolan::kCategoryList), 0);
    EXPECT_EQ(win::testing::Text(d, mirolan::kFileName), "ABC.KWX");
    EXPECT_EQ(win::testing::Text(d, mirolan::kDescription), "Clustered bars");
    // Click returns false on a disabled or hidden control, as the disabled Ok and the hidden Setup
    // button show later, so true here means Ok really ran.
    EXPECT_TRUE(win::testing::Click(d, win::IDOK));
  });
  EXPECT_EQ(result, mirolan::kChosen);
  EXPECT_STREQ(block_.file_name, "ABC.KWX");
  EXPECT_EQ(block_.folder, gallery_ + "/Bars");
  // On success the working directory stays in the gallery folder where filling the lists moved it.
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(gallery_));  // left where the fill put it
}

// label names the test instance; end is the single action that closes the dialog.
struct EndCase {
  const char* label;
  std::function<void(HWND)> end;
};

class EndingTest : public NewChartTest, public ::testing::WithParamInterface<EndCase> {};

// Cancel, Escape and the close box all end the prompt the same way: not chosen, sentinels intact,
// and no dialog left open.
TEST_P(EndingTest, AnyWayButOkReturnsOneAndLeavesTheBlock) {
  EXPECT_EQ(Prompt(GetParam().end), mirolan::kNotChosen);
  EXPECT_TRUE(BlockUntouched());
  EXPECT_EQ(left_open_, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EndingTest,
    ::testing::Values(EndCase{"Cancel", [](HWND d) { win::testing::Click(d, win::IDCANCEL); }},
                      EndCase{"Escape", [](HWND d) { win::testing::PressKey(d, win::testing::Key::Escape); }},
                      EndCase{"CloseBox", [](HWND d) { win::testing::CloseBox(d); }}),
    [](const auto& info) { return std::string(info.param.label); });

// Going to Pies and back refills the thumbnails for Bars and reselects its first template. The
// mouse then picks the second cell of the first row.
TEST_F(NewChartTest, ChoosingAnotherCategoryAndThumbnail) {
  short result = Prompt([&](HWND d) {
    ASSERT_TRUE(win::testing::SelectItem(d, mirolan::kCategoryList, 1));  // Pie charts
    EXPECT_EQ(win::testing::Text(d, mirolan::kFileName), "exploded.krx");
    ASSERT_TRUE(win::testing::SelectItem(d, mirolan::kCategoryList, 0));  // back to the bars
    // x = 2 + 88 + 10 = 100, y = 12 in the list's window coordinates: 10 pixels into the second
    // cell once the 2-pixel frame is skipped.
    ASSERT_TRUE(win::testing::MouseDown(d, mirolan::kThumbnailList, {kBorder + kCell + 10, kBorder + 10}));
    EXPECT_EQ(win::testing::Text(d, mirolan::kFileName), "stacked.kwx");
    EXPECT_EQ(win::testing::Text(d, mirolan::kDescription), "Stacked bars");
    win::testing::PressKey(d, win::testing::Key::Enter);  // the default button
  });
  EXPECT_EQ(result, mirolan::kChosen);
  EXPECT_STREQ(block_.file_name, "stacked.kwx");  // ".k" of any case: nothing appended
  EXPECT_EQ(block_.folder, gallery_ + "/Bars");
}

// A screen reader hears each template as an item of the thumbnail list, named
// by its file, and hears the arrow keys move the selection between them.
TEST_F(NewChartTest, EachTemplateIsAnItemThatTheArrowKeysAnnounce) {
  Prompt([&](HWND d) {
    QWidget* dialog = QApplication::activeModalWidget();
    // The focus is the list's, as on a screen: the platform activates the
    // dialog when its event loop runs.
    dialog->activateWindow();
    // Waits at most 500 rounds of up to 10 ms each, about five seconds, for the dialog to become
    // the active window before anything about focus is checked.
    for (int i = 0; i < 500 && QApplication::activeWindow() != dialog; ++i)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(QApplication::activeWindow(), dialog);
    qvtest::AccessibleSweep sweep = qvtest::SweepWindow(dialog);
    // gtest streams the message only on failure, so front() is reached only when faults holds at
    // least one entry.
    EXPECT_TRUE(sweep.faults.empty()) << sweep.faults.front();
    win::SetFocus(win::GetDlgItem(d, mirolan::kThumbnailList));
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(dialog->focusWidget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name).toStdString(), "Chart templates");
    // Two children, one for each chart file in Bars.
    ASSERT_EQ(list->childCount(), 2);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name).toStdString(), "ABC.KWX");
    EXPECT_EQ(list->child(0)->text(QAccessible::Description).toStdString(), "Clustered bars");
    EXPECT_EQ(list->child(1)->text(QAccessible::Name).toStdString(), "stacked.kwx");
    EXPECT_TRUE(list->child(0)->state().selected);
    EXPECT_EQ(list->focusChild(), list->child(0));
    // (The events themselves are checked on the accessibility bus.)
    win::testing::PressKey(d, win::testing::Key::Right);
    EXPECT_TRUE(list->child(1)->state().selected);
    EXPECT_FALSE(list->child(0)->state().selected);
    EXPECT_TRUE(list->child(1)->state().focused);
    EXPECT_EQ(list->focusChild(), list->child(1));
    win::testing::PressKey(d, win::testing::Key::Left);
    EXPECT_TRUE(list->child(0)->state().selected);
    // The other category: its templates are the items now.
    ASSERT_TRUE(win::testing::SelectItem(d, mirolan::kCategoryList, 1));
    // Pies has a single child because the file named "pie" has no extension and is not listed.
    ASSERT_EQ(list->childCount(), 1);
    EXPECT_EQ(list->child(0)->text(QAccessible::Name).toStdString(), "exploded.krx");
    EXPECT_TRUE(list->child(0)->state().selected);
    win::testing::PressKey(d, win::testing::Key::Escape);
  });
}

// A category with no templates empties the thumbnails and both text fields, and disables Ok.
TEST_F(NewChartTest, AnEmptyCategoryDisablesOk) {
  short result = Prompt([&](HWND d) {
    ASSERT_TRUE(win::testing::SelectItem(d, mirolan::kCategoryList, 2));
    EXPECT_EQ(win::testing::Count(d, mirolan::kThumbnailList), 0);
    EXPECT_FALSE(win::testing::IsEnabled(d, win::IDOK));
    EXPECT_EQ(win::testing::Text(d, mirolan::kFileName), "");  // no other category's name stays
    EXPECT_EQ(win::testing::Text(d, mirolan::kDescription), "");
    win::testing::PressKey(d, win::testing::Key::Enter);  // a disabled default button does nothing
    EXPECT_TRUE(win::IsWindow(d));
    // The same message that acts as Ok in ConfirmMessageActsAsOk; with no template selected it
    // must not close the dialog.
    win::PostMessage(d, mirolan::kThumbnailConfirm, 0, 0);  // nothing chosen: the dialog stays
    // Posted messages are delivered only here, so the check after it sees their effect.
    win::testing::ProcessPosted();
    EXPECT_TRUE(win::IsWindow(d));
    win::testing::Click(d, win::IDCANCEL);
  });
  EXPECT_EQ(result, mirolan::kNotChosen);
  EXPECT_TRUE(BlockUntouched());
}

// With nothing clicked, the posted confirm message chooses the template selected on opening, the
// first of Bars.
TEST_F(NewChartTest, ConfirmMessageActsAsOk) {
  short result = Prompt([&](HWND d) {
    win::PostMessage(d, mirolan::kThumbnailConfirm, 0, 0);
    win::testing::ProcessPosted();
  });
  EXPECT_EQ(result, mirolan::kChosen);
  EXPECT_STREQ(block_.file_name, "ABC.KWX");
}

// A root without a Gallery folder still opens the dialog, with empty lists and Ok disabled. The
// action never closes it, so the user counts one dialog left open and the prompt reports nothing
// chosen.
TEST_F(NewChartTest, ARootWithoutAGalleryListsNothing) {
  TempFolder bare;
  SetRoot(bare.path());
  short result = Prompt([&](HWND d) {
    EXPECT_EQ(win::testing::Count(d, mirolan::kCategoryList), 0);
    EXPECT_EQ(win::testing::Count(d, mirolan::kThumbnailList), 0);
    EXPECT_FALSE(win::testing::IsEnabled(d, win::IDOK));
    EXPECT_FALSE(win::testing::Click(d, win::IDOK));
  });
  EXPECT_EQ(result, mirolan::kNotChosen);
  EXPECT_EQ(left_open_, 1);  // only Cancel ends it
}

// The root is padded to exactly 64 bytes, the length the test gives its field. SetRoot then leaves
// no terminator, and the prompt must stop at the field's end rather than run into file_name.
TEST_F(NewChartTest, ARootFillingItsWholeFieldIsReadWithoutATerminator) {
  std::string root = dir_.path() + "/";
  // Pads with 'r' up to 64 bytes. A 20-byte temp path plus "/" gets 43 of them.
  root += std::string(64 - root.size(), 'r');
  ASSERT_EQ(root.size(), 64u);
  mirolantest::WriteChart(root + "/Gallery/Only/one.kwx", "One");
  SetRoot(root);
  // Restates the sentinel that directly follows the root. Reading past the root would take
  // "before" as part of the path.
  std::strcpy(block_.file_name, "before");  // right after the root, no terminator between
  short result = Prompt([&](HWND d) {
    EXPECT_EQ(win::testing::Count(d, mirolan::kCategoryList), 1);
    win::testing::Click(d, win::IDOK);
  });
  EXPECT_EQ(result, mirolan::kChosen);
  EXPECT_STREQ(block_.file_name, "one.kwx");
  EXPECT_EQ(block_.folder, root + "/Gallery/Only");
}

// The folder path is longer than the block's folder field. Ok beeps once, keeps the dialog open
// and writes nothing, so only Cancel ends it.
TEST_F(NewChartTest, AFolderTooLongForTheBlockIsRefusedNotCut) {
  std::string category(240, 'c');
  mirolantest::WriteBytes(gallery_ + "/Gallery.txt", category + ",Long\n");
  mirolantest::WriteChart(gallery_ + "/" + category + "/deep.kwx", "Deep");
  short result = Prompt([&](HWND d) {
    EXPECT_EQ(win::testing::Text(d, mirolan::kFileName), "deep.kwx");
    win::testing::Click(d, win::IDOK);
    EXPECT_TRUE(win::IsWindow(d));
    win::testing::Click(d, win::IDCANCEL);
  });
  EXPECT_EQ(result, mirolan::kNotChosen);
  EXPECT_EQ(beeps_, 1u);
  EXPECT_TRUE(BlockUntouched());
}

// A template whose name or folder does not fit the caller's block cannot be
// chosen: Ok tells the user why in a box of the dialog, which stays open.
struct TooLongCase {
  // Names the test instance.
  const char* label;
  // Folder under Gallery and the category's index entry; 240 characters makes the folder too long.
  std::string category;
  std::string file_name;
  const char* told;  // what the box speaks of; nullptr: chosen, no box
};

// Runs each TooLongCase through the fixture's gallery, adding one long category on top.
class TooLongTest : public NewChartTest, public ::testing::WithParamInterface<TooLongCase> {};

// Presses Ok through the default button. If the dialog is still visible afterwards, it is refused
// and closed with Cancel, so every case ends.
TEST_P(TooLongTest, OkSaysWhyATemplateCannotBeChosen) {
  const TooLongCase& c = GetParam();
  mirolantest::WriteBytes(gallery_ + "/Gallery.txt", c.category + ",Long\n");
  mirolantest::WriteChart(gallery_ + "/" + c.category + "/" + c.file_name, "Long");
  HWND dialog = nullptr;
  bool open_after_ok = false;
  short result = Prompt([&](HWND d) {
    dialog = d;
    EXPECT_EQ(win::testing::Text(d, mirolan::kFileName), c.file_name);
    EXPECT_TRUE(win::testing::IsEnabled(d, win::IDOK));
    win::testing::PressKey(d, win::testing::Key::Enter);
    open_after_ok = win::IsWindowVisible(d);
    if (open_after_ok) win::testing::Click(d, win::IDCANCEL);
  });
  // A name that fits is chosen and copied whole, and no box appears.
  if (!c.told) {
    EXPECT_EQ(result, mirolan::kChosen);
    EXPECT_EQ(block_.file_name, c.file_name);
    EXPECT_TRUE(boxes_.empty());
    return;
  }
  EXPECT_TRUE(open_after_ok);
  EXPECT_EQ(result, mirolan::kNotChosen);
  EXPECT_TRUE(BlockUntouched());
  ASSERT_EQ(boxes_.size(), 1u);
  // The box is owned by the dialog and uses its caption, with one Ok button and an exclamation
  // icon.
  EXPECT_EQ(boxes_[0].owner, dialog);
  EXPECT_EQ(boxes_[0].caption, "Select a Chart Template");
  EXPECT_EQ(boxes_[0].style, win::MB_OK | win::MB_ICONEXCLAMATION);
  EXPECT_NE(boxes_[0].text.find(c.told), std::string::npos) << boxes_[0].text;
  EXPECT_NE(boxes_[0].text.find("too long"), std::string::npos) << boxes_[0].text;
}

INSTANTIATE_TEST_SUITE_P(
    Names, TooLongTest,
    ::testing::Values(TooLongCase{"NameOf63Bytes", "Long", std::string(59, 'a') + ".kwx", nullptr},
                      TooLongCase{"NameOf64Bytes", "Long", std::string(60, 'a') + ".kwx", "file name"},
                      TooLongCase{"NameOf70Bytes", "Long",
                                  "Gráfico de barras empilhadas com linha de tendência e meta anual.kwx",
                                  "\"Gráfico de barras empilhadas com linha de tendência e meta anual.kwx\""},
                      TooLongCase{"Folder", std::string(240, 'c'), "deep.kwx", "folder"}),
    [](const auto& info) { return std::string(info.param.label); });

// A gallery made on Windows: its index in capitals and in Windows-1252, its
// folders named in other letters than on the disk.
TEST_F(NewChartTest, AGalleryMadeOnWindowsShowsItsCategoriesAndTemplates) {
  // Only an upper-case index is left, with CRLF line ends and folder names in other letter cases
  // than on the disk.
  std::filesystem::remove(gallery_ + "/Gallery.txt");
  mirolantest::WriteBytes(gallery_ + "/GALLERY.TXT",
                          "bars,Gr\xe1"
                          "ficos de barras\r\npIES,Pizzas\r\n");
  short result = Prompt([&](HWND d) {
    ASSERT_EQ(win::testing::Count(d, mirolan::kCategoryList), 2);
    // The index's one non-ASCII byte must show up as this UTF-8 title.
    EXPECT_EQ(win::testing::ItemText(d, mirolan::kCategoryList, 0), "Gráficos de barras");
    EXPECT_EQ(win::testing::ItemText(d, mirolan::kCategoryList, 1), "Pizzas");
    EXPECT_EQ(win::testing::Text(d, mirolan::kFileName), "ABC.KWX");
    EXPECT_TRUE(win::testing::IsEnabled(d, win::IDOK));
    ASSERT_TRUE(win::testing::SelectItem(d, mirolan::kCategoryList, 1));
    EXPECT_EQ(win::testing::Text(d, mirolan::kFileName), "exploded.krx");
    win::testing::PressKey(d, win::testing::Key::Enter);
  });
  EXPECT_EQ(result, mirolan::kChosen);
  EXPECT_STREQ(block_.file_name, "exploded.krx");
  EXPECT_EQ(block_.folder, gallery_ + "/Pies");  // the folder as the disk names it
}

// A module given to InitNewDialogDLL replaces the library's templates. The host's template 2120
// carries a group title of its own.
TEST_F(NewChartTest, TheHostsModuleIsUsedWhenGiven) {
  std::string error;
  auto module = win::ResourceModule::Load(QV_MIROLAN_HOST_MODULE, &error);
  ASSERT_NE(module, nullptr) << error;
  InitNewDialogDLL(0, module->handle());
  short result = Prompt([&](HWND d) {
    EXPECT_EQ(win::testing::Text(d, 65535), "Template");  // the host's group title
    win::testing::Click(d, win::IDOK);
  });
  EXPECT_EQ(result, mirolan::kChosen);

  // The first prompt filled the block, so the sentinels are set again before the next check.
  SetRoot(dir_.path());
  auto other = win::ResourceModule::Parse("dialog 1 {\n size 10 10\n}\n");
  ASSERT_NE(other, nullptr);
  // This module lacks template 2120, so the prompt returns not chosen without running the action
  // or touching the block. A null block is refused the same way.
  InitNewDialogDLL(0, other->handle());  // without template 2120
  EXPECT_EQ(Prompt([](HWND) {}), mirolan::kNotChosen);
  EXPECT_TRUE(BlockUntouched());
  EXPECT_EQ(PromptNewDialog(nullptr), mirolan::kNotChosen);
}

// One Setup button scenario: which module is installed, how the file dialog is answered, and how
// many file dialogs should open.
struct SetupCase {
  const char* label;
  bool host_module;  // the host's module has no template 2121
  // Whether the file dialog answers with a path or is cancelled.
  bool file_chosen;
  // How many file dialogs the user should have seen.
  std::size_t file_dialogs;
};

class SetupTest : public NewChartTest, public ::testing::WithParamInterface<SetupCase> {};

// Setup is hidden and cannot be clicked until shown. Once shown, it opens the file dialog only
// when template 2121 exists, and with any answer the dialog stays open showing the same lists.
// Help is clickable but changes nothing.
TEST_P(SetupTest, SetupOpensTheFileDialogOnlyWithItsTemplate) {
  const SetupCase& c = GetParam();
  std::unique_ptr<win::ResourceModule> module;
  if (c.host_module) {
    module = win::ResourceModule::Load(QV_MIROLAN_HOST_MODULE);
    ASSERT_NE(module, nullptr);
    InitNewDialogDLL(0, module->handle());
  }
  // A User is built here instead of through Prompt, because this test also answers file dialogs
  // and counts them afterwards.
  win::testing::User user;
  user.AnswerFileDialogs([&](const win::OpenFileName& r) -> std::optional<std::string> {
    // The request must carry this default file name and a single all-files filter.
    EXPECT_EQ(r.file, "file.nam");
    EXPECT_EQ(r.filter, "All (*.*)|*.*");
    if (c.file_chosen) return gallery_ + "/Gallery.txt";
    return std::nullopt;
  });
  user.OnDialog([&](HWND d) {
    EXPECT_FALSE(win::testing::Click(d, mirolan::kSetupButton));  // hidden: not for the user
    win::ShowWindow(win::GetDlgItem(d, mirolan::kSetupButton), win::SW_SHOW);
    ASSERT_TRUE(win::testing::Click(d, mirolan::kSetupButton));
    EXPECT_TRUE(win::IsWindow(d));
    EXPECT_EQ(win::testing::Count(d, mirolan::kCategoryList), 3);  // refilled or kept, the same
    EXPECT_EQ(win::testing::Text(d, mirolan::kFileName), "ABC.KWX");
    ASSERT_TRUE(win::testing::Click(d, mirolan::kHelpButton));  // does nothing
    EXPECT_TRUE(win::IsWindow(d));
    win::testing::Click(d, win::IDCANCEL);
  });
  EXPECT_EQ(PromptNewDialog(&block_), mirolan::kNotChosen);
  EXPECT_EQ(user.file_dialogs().size(), c.file_dialogs);
}

INSTANTIATE_TEST_SUITE_P(Setup, SetupTest,
                         ::testing::Values(SetupCase{"Cancelled", false, false, 1}, SetupCase{"Chosen", false, true, 1},
                                           SetupCase{"NoTemplate", true, false, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

// A gallery change with a real selection refills the lists from the one gallery; with no selection
// (-1) the lists are left as they are. Either way the three categories stay.
TEST_F(NewChartTest, AGalleryChangeWithoutASelectionIsIgnored) {
  short result = Prompt([&](HWND d) {
    HWND combo = win::GetDlgItem(d, mirolan::kGalleryCombo);
    win::ComboBox_SetCurSel(combo, 0);
    win::SendMessage(d, win::WM_COMMAND, win::MAKEWPARAM(mirolan::kGalleryCombo, win::CBN_SELCHANGE),
                     reinterpret_cast<win::LPARAM>(combo));
    EXPECT_EQ(win::testing::Count(d, mirolan::kCategoryList), 3);  // the one gallery again
    win::ComboBox_SetCurSel(combo, -1);
    win::SendMessage(d, win::WM_COMMAND, win::MAKEWPARAM(mirolan::kGalleryCombo, win::CBN_SELCHANGE),
                     reinterpret_cast<win::LPARAM>(combo));
    EXPECT_EQ(win::testing::Count(d, mirolan::kCategoryList), 3);
    win::testing::Click(d, win::IDOK);
  });
  EXPECT_EQ(result, mirolan::kChosen);
}

TEST_F(NewChartTest, RendersThumbnailsAndTheSelectionFrame) {
  Prompt([&](HWND d) {
    // Takes one picture of the whole dialog; at() then reads pixels relative to the thumbnail
    // list's client area.
    win::testing::Image image = win::testing::Grab(d);
    win::RECT list = win::testing::ControlRect(d, mirolan::kThumbnailList);
    auto at = [&](int x, int y) {
      std::uint32_t p = image.at(list.left + kBorder + x, list.top + kBorder + y);
      // Splits the grabbed pixel as 0xRRGGBB into its three bytes and rebuilds them with win::RGB,
      // so they compare with the expected colours.
      return win::RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    };
    EXPECT_EQ(at(40, 30), win::RGB(0x20, 0x40, 0xC0));          // ABC.KWX's picture
    EXPECT_EQ(at(kCell + 40, 30), win::RGB(0xC0, 0x40, 0x20));  // stacked.kwx's
    // Four pixels into the selected cell is its red frame.
    EXPECT_EQ(at(40, 4), win::RGB(255, 0, 0));                  // the frame of the selected cell
    EXPECT_EQ(at(kCell + 40, 4), win::RGB(255, 255, 255));      // none on the other
    // y = 98 would fall in a second row of pictures. With two templates there is none, and the
    // background is white there.
    EXPECT_EQ(at(40, 68 + 30), win::RGB(255, 255, 255));        // no second row
  });
}

}  // namespace
