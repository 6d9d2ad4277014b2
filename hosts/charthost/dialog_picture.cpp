// SPDX-License-Identifier: MIT
#include "hosts/charthost/dialog_picture.h"

#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/window_class.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>

namespace charthost {
namespace {

// How long a dialog may take to end after a key before the next step.
constexpr int kPatienceMs = 200;

// A key as the user types it, to the window's focused control. Posted, so that
// a dialog the key opens runs its loop outside the watch, which then sees it.
void PostKey(QWidget* window, Qt::Key key, const char* text) {
  QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    auto event = std::make_unique<QKeyEvent>(type, key, Qt::NoModifier, QString::fromLatin1(text));
    QCoreApplication::postEvent(target, event.release());  // Qt owns a posted event
  }
}

void PressEscape(QWidget* window) { PostKey(window, Qt::Key_Escape, "\x1b"); }

// OK, when the dialog (one of the layer's) has one the user can reach, takes
// the focus, as a click gives it; then Enter presses it, or the default button.
void Confirm(QWidget* window, win::HWND dialog) {
  win::HWND ok = dialog != nullptr ? win::GetDlgItem(dialog, win::IDOK) : nullptr;
  if (ok != nullptr && win::IsWindowVisible(ok) && win::IsWindowEnabled(ok)) win::SetFocus(ok);
  PostKey(window, Qt::Key_Return, "\r");
}

int DefaultAnswer(const win::MessageBoxRequest& box) {
  return (box.style & win::MB_TYPEMASK) == win::MB_YESNO ? win::IDNO : win::IDOK;
}

}  // namespace

OffscreenScreen::OffscreenScreen(int width, int height) {
  // Qt splits the platform's arguments at colons: the file goes where its name has none.
  QString folder = QDir::tempPath();
  if (folder.contains(':')) folder = QStringLiteral("/tmp");
  configuration_.setFileTemplate(folder + QStringLiteral("/quorvel-charthost-XXXXXX.json"));
  const QByteArray json = QStringLiteral(R"({"screens": [{"name": "charthost", "width": %1, "height": %2}]})")
                              .arg(width)
                              .arg(height)
                              .toUtf8();
  if (!configuration_.open() || configuration_.write(json) != json.size() || !configuration_.flush()) return;
  platform_ = "offscreen:configfile=" + QFile::encodeName(configuration_.fileName());
}

DialogPicture::DialogPicture(std::string path, bool confirm, BeforePicture before)
    : path_(std::move(path)), confirm_(confirm), before_(std::move(before)), boxes_(DefaultAnswer) {
  QObject::connect(&watch_, &QTimer::timeout, [this] { Watch(); });
  watch_.start(0);  // the first dialog is pictured as soon as it is up
}

void DialogPicture::Watch() {
  std::erase_if(endings_, [](const Ending& e) { return e.window.isNull() || !e.window->isVisible(); });
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr) return;
  auto known = std::find_if(endings_.begin(), endings_.end(), [modal](const Ending& e) { return e.window == modal; });
  if (known != endings_.end()) Insist(*known);
  else Begin(modal);
}

void DialogPicture::Begin(QWidget* window) {
  win::HWND dialog = win::WindowOfWidget(window);  // none for the platform's own dialogs
  QPointer<QWidget> guard(window);
  if (!opened_) {
    opened_ = true;
    if (before_ && dialog != nullptr) before_(dialog);
    if (!guard) return;
    saved_ = window->grab().save(QString::fromStdString(path_), "PNG");
    watch_.setInterval(20);
  }
  if (confirm_) Confirm(window, dialog);
  else PressEscape(window);
  Ending& ending = endings_.emplace_back(Ending{guard, dialog, 0, {}});
  ending.since.start();
}

void DialogPicture::Insist(Ending& ending) {
  if (ending.since.elapsed() < kPatienceMs) return;
  ending.since.restart();
  if (ending.presses++ == 0) {
    PressEscape(ending.window);
    return;
  }
  // Escape did not end it either: closed.
  if (ending.dialog != nullptr && win::IsWindow(ending.dialog)) win::EndDialog(ending.dialog, win::IDCANCEL);
  else if (auto* platform_dialog = qobject_cast<QDialog*>(ending.window.data())) platform_dialog->reject();
  else ending.window->close();
}

}  // namespace charthost
