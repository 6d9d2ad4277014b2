// SPDX-License-Identifier: MIT
#pragma once
// charthost's picture of a dialog (--screenshot). The program runs offscreen,
// on one screen of a fixed size, so that a dialog looks and lies the same on
// every machine. The first dialog that opens (the layer's, or the platform's
// colour chooser) is saved as PNG while it is open, then ended as a user ends
// it: Escape, or OK to confirm (Enter on the OK button). A dialog still open
// after that gets Escape, then is closed. Dialogs that open later are ended the
// same way, unpictured; message boxes are answered without showing, as OK (No
// to a Yes/No question).

#include "platform/win/msgbox.h"
#include "platform/win/types.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryFile>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace charthost {

// Qt's offscreen platform with one screen of the given size: the value for
// QT_QPA_PLATFORM, set before the application object is made. The platform
// reads its configuration file then; it is removed with this object.
class OffscreenScreen {
 public:
  OffscreenScreen(int width, int height);
  OffscreenScreen(const OffscreenScreen&) = delete;
  OffscreenScreen& operator=(const OffscreenScreen&) = delete;
  const QByteArray& platform() const { return platform_; }

 private:
  QTemporaryFile configuration_;
  QByteArray platform_ = "offscreen";  // Qt's own screen, when the file cannot be written
};

class DialogPicture {
 public:
  // What the host does to the dialog before its picture.
  using BeforePicture = std::function<void(win::HWND dialog)>;

  // Watches from now on: the dialogs run modal on this thread, the watch
  // runs inside their loops.
  DialogPicture(std::string path, bool confirm, BeforePicture before);
  DialogPicture(const DialogPicture&) = delete;
  DialogPicture& operator=(const DialogPicture&) = delete;

  bool opened() const { return opened_; }  // a dialog opened
  bool saved() const { return saved_; }    // and its picture was written

 private:
  // A window being ended.
  struct Ending {
    QPointer<QWidget> window;
    win::HWND dialog = nullptr;  // when it is one of the layer's
    int presses = 0;             // keys after the one that should have ended it
    QElapsedTimer since;         // the last key
  };
  void Watch();
  void Begin(QWidget* window);  // pictured when it is the first, then ended
  void Insist(Ending& ending);

  std::string path_;
  bool confirm_;
  BeforePicture before_;
  bool opened_ = false;
  bool saved_ = false;
  std::vector<Ending> endings_;
  win::ScopedMessageBoxHook boxes_;
  QTimer watch_;
};

}  // namespace charthost
