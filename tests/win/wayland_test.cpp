// SPDX-License-Identifier: MIT
// A dialog on Qt's wayland platform, in a compositor (weston) that runs in a
// window of the test run's X server: the keys go through the server to the
// compositor and from it to the program, as a user's do. Enter and Escape on
// the dialog give OK and Cancel, with the combo box's choice; in the combo
// box's open list they close the list alone. The same tests run on X under a
// window manager, where Qt keeps those keys from the dialog itself.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/msgbox.h"
#include "platform/win/resource.h"
#include "platform/win/testing.h"
#include "platform/win/window.h"
#include "tests/support/x_screen.h"
#include "tests/win/gui_environment.h"

namespace {

using win::HWND;
namespace t = win::testing;

constexpr int kPosition = 101;

constexpr const char* kModule = R"(
dialog "POSITION" {
  caption "Bar Options"
  font "MS Sans Serif" 8
  size 180 60
  combobox 101 "" 8 8 100 60 vscroll
  button IDOK "OK" 66 40 50 14 default
  button IDCANCEL "Cancel" 122 40 50 14
}
)";

using xtest::RunEventLoopUntil;

// The combo box's open list: the popup window that has the keys, or null.
QAbstractItemView* ShownList() {
  QWidget* popup = QApplication::activePopupWidget();
  return popup != nullptr ? popup->findChild<QAbstractItemView*>() : nullptr;
}

// The list is open and the compositor has shown it (it configures the popup
// after it has dealt with the popup's grab).
bool ListOnScreen() {
  QWidget* popup = QApplication::activePopupWidget();
  return ShownList() != nullptr && popup->windowHandle() != nullptr && popup->windowHandle()->isExposed();
}

// How the dialog ended.
struct Outcome {
  win::INT_PTR result = 0;
  std::vector<int> ended;  // the commands that ended it
  int chosen = -2;         // the combo's choice then
};

class WaylandDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    const bool on_x = xtest::OnXServer() && xtest::WindowManagerRunning();
    if (QGuiApplication::platformName() != "wayland" && !on_x)
      GTEST_SKIP() << "runs on Qt's wayland platform (the CTest fixture wayland) or under an X window manager (wm)";
    std::string error;
    module_ = win::ResourceModule::Parse(kModule, &error);
    ASSERT_NE(module_, nullptr) << error;
  }

  // The dialog, its combo box on "Inside Base" (1), with the user's `act` once
  // it has the keyboard.
  Outcome Run(const std::function<void(HWND dlg, const Outcome& so_far)>& act) {
    Outcome out;
    t::User user;
    user.OnDialog([&](HWND dlg) {
      const unsigned long window = t::NativeWindow(dlg);
      // On X the window manager gives the dialog the keys once it has it in
      // its frame; a click on the dialog's own ground makes sure.
      if (xtest::OnXServer()) {
        ASSERT_TRUE(xtest::WaitUntilManaged(window));
        ASSERT_TRUE(xtest::Activate(dlg));
      }
      ASSERT_TRUE(RunEventLoopUntil([&] {
        QWindow* focus = QGuiApplication::focusWindow();
        return focus != nullptr && static_cast<unsigned long>(focus->winId()) == window;
      })) << "the dialog never had the keyboard";
      act(dlg, out);
    });
    out.result =
        win::DialogBoxParam(module_->handle(), "POSITION", nullptr,
                            [&](HWND dlg, win::UINT msg, win::WPARAM wp, win::LPARAM) -> win::INT_PTR {
                              if (msg == win::WM_INITDIALOG) {
                                for (const char* entry : {"Inside End", "Inside Base", "Outside End", "Centre"})
                                  win::ComboBox_AddString(win::GetDlgItem(dlg, kPosition), entry);
                                win::ComboBox_SetCurSel(win::GetDlgItem(dlg, kPosition), 1);
                                return 1;
                              }
                              if (msg != win::WM_COMMAND || win::HIWORD(wp) != win::BN_CLICKED) return 0;
                              const int id = win::LOWORD(wp);
                              if (id != win::IDOK && id != win::IDCANCEL) return 0;
                              out.ended.push_back(id);
                              out.chosen = win::ComboBox_GetCurSel(win::GetDlgItem(dlg, kPosition));
                              win::EndDialog(dlg, id);
                              return 1;
                            });
    EXPECT_EQ(user.left_open(), 0);
    return out;
  }

  std::unique_ptr<win::ResourceModule> module_;
};

struct KeyCase {
  const char* name;
  const char* on_dialog;
  win::INT_PTR result;
  int chosen;  // the combo's choice when the dialog ends
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class OnWayland : public WaylandDialog, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(OnWayland, EnterAndEscapeEndTheDialog) {
  const KeyCase& c = GetParam();
  const Outcome out = Run([&](HWND dlg, const Outcome& so_far) {
    ASSERT_TRUE(xtest::Key(dlg, "Down"));  // the next entry, in the closed combo box
    ASSERT_TRUE(xtest::Key(dlg, c.on_dialog));
    EXPECT_TRUE(RunEventLoopUntil([&] { return !so_far.ended.empty(); })) << c.on_dialog << " did not end the dialog";
  });
  EXPECT_EQ(out.result, c.result);
  EXPECT_EQ(out.chosen, c.chosen);
  EXPECT_EQ(out.ended.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Keys, OnWayland,
                         ::testing::Values(KeyCase{"Ok", "Return", win::IDOK, 2},
                                           KeyCase{"Cancel", "Escape", win::IDCANCEL, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ListCase {
  const char* name;
  const char* opens;   // the key that opens the list
  const char* closes;  // the key that closes it, on the next entry
  int chosen;          // the combo's choice once the list is closed
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class ComboList : public WaylandDialog, public ::testing::WithParamInterface<ListCase> {};

// Escape or Enter in the open list closes the list alone (Escape keeps the
// choice, Enter takes the entry); the next Enter ends the dialog with OK. The
// server keeps the keys' order, so a close key the dialog took as its own
// would end it with that key's command before the Enter.
TEST_P(ComboList, EnterAndEscapeCloseTheListAlone) {
  const ListCase& c = GetParam();
  const Outcome out = Run([&](HWND dlg, const Outcome& so_far) {
    ASSERT_TRUE(xtest::KeyHeldUntil(dlg, c.opens, ListOnScreen)) << c.opens << " did not open the list";
    ASSERT_NE(ShownList(), nullptr) << "the compositor closed the list";
    ASSERT_EQ(ShownList()->currentIndex().row(), 1);
    ASSERT_TRUE(xtest::Key(dlg, "Down"));
    ASSERT_TRUE(RunEventLoopUntil([] { return ShownList() == nullptr || ShownList()->currentIndex().row() == 2; }))
        << "Down did not move in the list";
    ASSERT_NE(ShownList(), nullptr) << "Down closed the list";
    ASSERT_TRUE(xtest::Key(dlg, c.closes));
    EXPECT_TRUE(RunEventLoopUntil([] { return ShownList() == nullptr; })) << c.closes << " left the list open";
    EXPECT_EQ(t::Selection(dlg, kPosition), c.chosen);
    EXPECT_TRUE(so_far.ended.empty()) << c.closes << " in the list ended the dialog";
    if (!so_far.ended.empty()) return;
    ASSERT_TRUE(xtest::Key(dlg, "Return"));
    EXPECT_TRUE(RunEventLoopUntil([&] { return !so_far.ended.empty(); })) << "Enter did not end the dialog";
  });
  EXPECT_EQ(out.result, win::IDOK);
  EXPECT_EQ(out.chosen, c.chosen);
  EXPECT_EQ(out.ended, std::vector<int>{win::IDOK});
}

INSTANTIATE_TEST_SUITE_P(Keys, ComboList,
                         ::testing::Values(ListCase{"F4Escape", "F4", "Escape", 1},
                                           ListCase{"F4Enter", "F4", "Return", 2},
                                           ListCase{"AltDownEscape", "Alt_L+Down", "Escape", 1},
                                           ListCase{"AltDownEnter", "Alt_L+Down", "Return", 2},
                                           ListCase{"SpaceEscape", "space", "Escape", 1},
                                           ListCase{"SpaceEnter", "space", "Return", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether a window was ever maximised, however briefly.
struct MaximisedWatch final : QObject {
  explicit MaximisedWatch(QWidget* window) : window_(window) { window->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::WindowStateChange &&
        (window_->windowState() & Qt::WindowMaximized) != 0)
      maximised = true;
    return false;
  }
  QWidget* window_;
  bool maximised = false;
};

// What the title bar's maximise button does (Qt draws that bar itself on
// Wayland, and offers the button on every window): the compositor gives the
// window the screen's size, and a window that kept its fixed size lost its
// connection, the program ending with status 1. The dialog is put back as it
// was and stays usable.
TEST_F(WaylandDialog, MaximisingLeavesTheDialogAsItWas) {
  if (QGuiApplication::platformName() != "wayland") GTEST_SKIP() << "the compositor's maximise is Wayland's";
  const Outcome out = Run([&](HWND dlg, const Outcome& so_far) {
    QWidget* dialog = QApplication::activeWindow();
    ASSERT_NE(dialog, nullptr);
    const QSize size = dialog->size();
    // A procedure that moves its dialog fixes its size again, the same size.
    win::RECT place{};
    ASSERT_TRUE(win::GetWindowRect(dlg, &place));
    ASSERT_TRUE(win::MoveWindow(dlg, place.left, place.top, size.width(), size.height()));
    MaximisedWatch watch(dialog);
    dialog->windowHandle()->showMaximized();
    // The title bar paints itself anew on the click: the next frame goes to the compositor.
    ASSERT_TRUE(RunEventLoopUntil([&] {
      dialog->update();
      return watch.maximised;
    })) << "the compositor never maximised the dialog";
    ASSERT_TRUE(RunEventLoopUntil([&] {
      dialog->update();
      return dialog->windowState() == Qt::WindowNoState && dialog->windowHandle()->size() == size;
    })) << "the dialog stayed maximised";
    EXPECT_EQ(dialog->size(), size);
    ASSERT_TRUE(xtest::Key(dlg, "Return"));
    EXPECT_TRUE(RunEventLoopUntil([&] { return !so_far.ended.empty(); })) << "Enter did not end the dialog";
  });
  EXPECT_EQ(out.result, win::IDOK);
  EXPECT_EQ(out.ended, std::vector<int>{win::IDOK});
}

// The message box sizes itself anew as it shows (Qt's box fixes its size
// then): the same maximise leaves it as it was, and its buttons answer.
TEST_F(WaylandDialog, MaximisingLeavesTheMessageBoxAsItWas) {
  if (QGuiApplication::platformName() != "wayland") GTEST_SKIP() << "the compositor's maximise is Wayland's";
  std::unique_ptr<MaximisedWatch> watch;
  QSize size;
  bool restored = false;
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box->windowHandle() == nullptr || !box->windowHandle()->isExposed()) return;
    if (!watch) {
      watch = std::make_unique<MaximisedWatch>(box);
      size = box->size();
      box->windowHandle()->showMaximized();
      return;
    }
    box->update();
    restored = watch->maximised && box->windowState() == Qt::WindowNoState && box->windowHandle()->size() == size;
    if (restored || clock.elapsed() > 5000) box->button(restored ? QMessageBox::Yes : QMessageBox::No)->click();
  });
  poll.start();
  const int answer =
      win::MessageBox(nullptr, "Gravar as alterações em CONCEIÇÃO?", "Quorvel", win::MB_YESNO | win::MB_ICONQUESTION);
  ASSERT_NE(watch, nullptr) << "the box never showed";
  EXPECT_TRUE(watch->maximised) << "the compositor never maximised the box";
  EXPECT_TRUE(restored) << "the box stayed maximised";
  EXPECT_EQ(answer, win::IDYES);
}

}  // namespace
