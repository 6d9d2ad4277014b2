// SPDX-License-Identifier: MIT
// What a top-level window asks of the X window manager beyond Qt's flags,
// and what it keeps from a Wayland compositor.

#include "platform/win/internal.h"

#include <QtGui/qguiapplication_platform.h>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>

namespace win::detail {
namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintsFunctions = 1u << 0;
constexpr std::uint32_t kHintsDecorations = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;
constexpr std::uint32_t kDecorationMenu = 1u << 4;
constexpr int kHintsLength = 5;

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

// The program's connection to the X server; none on another platform.
xcb_connection_t* X11() {
  if (qApp == nullptr || QGuiApplication::platformName() != "xcb") return nullptr;
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : 0;
}

// Sets the base size of its window on every show and resize.
class OwnSizeHints final : public QObject {
 public:
  explicit OwnSizeHints(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && (event->type() == QEvent::Show || event->type() == QEvent::Resize)) {
      if (QWindow* native = window_->windowHandle()) native->setBaseSize(window_->size());
    }
    return false;
  }

  QWidget* window_;
};

// On Wayland a window of fixed size is never left maximised. The compositor
// answers a maximise (Qt's own title bar offers it on every window) with the
// screen's size, which the window must then take: a window that kept its
// fixed size ended the connection, and the program with it. So the window
// keeps the size the program fixed, without a maximum: a size the compositor
// gives is undone, and a maximised window is put back as it was.
class UnmaximisedSize final : public QObject {
 public:
  explicit UnmaximisedSize(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

 private:
  static constexpr QSize kOpen{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};

  bool Maximised() const { return (window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) != 0; }
  // From the compositor's maximise until it has given the window its own size back.
  bool Away() const { return maximised_ || restoring_; }

  void TakeFixedSize() {
    if (window_->minimumSize() != window_->maximumSize()) return;
    size_ = window_->minimumSize();
    window_->setMaximumSize(kOpen);
  }

  // After the event: the program (or Qt's message box) may have fixed a new size,
  // or the compositor given another.
  void Check() {
    if (checking_) return;
    checking_ = true;
    QTimer::singleShot(0, this, [this] {
      checking_ = false;
      if (Away()) return;
      TakeFixedSize();
      if (size_.isValid() && window_->size() != size_) window_->resize(size_);
    });
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::LayoutRequest:
        // Qt's message box fixes its size again when it shows (also on a new
        // state) and on a new layout: not while the window must have the
        // compositor's size.
        if (Away()) return true;
        TakeFixedSize();  // before the window is mapped
        Check();          // and after the window's own show or layout
        break;
      case QEvent::Resize:
        if (maximised_) {
          screen_size_ = window_->size();
        } else if (restoring_ && window_->size() != screen_size_) {
          restoring_ = false;
        }
        Check();
        break;
      case QEvent::WindowStateChange:
        if (!size_.isValid()) break;
        if (Maximised() && !maximised_) {
          maximised_ = true;
          screen_size_ = window_->size();
          // The compositor gives the size back with the state; a size of the
          // window's own before then would not match the maximised state.
          QTimer::singleShot(0, this, [this] {
            if (QWindow* native = window_->windowHandle()) native->showNormal();
          });
        } else if (!Maximised() && maximised_) {
          maximised_ = false;
          restoring_ = true;
        }
        break;
      default: break;
    }
    return false;
  }

  QWidget* window_;
  QSize size_;         // the size the program fixed; invalid while it fixed none
  QSize screen_size_;  // the size the compositor gave with its maximise
  bool maximised_ = false;
  bool restoring_ = false;
  bool checking_ = false;
};

// Once its window is on the screen, moves it inside the available area where
// the window manager left it partly outside.
class OnScreenKeeper final : public QObject {
 public:
  explicit OnScreenKeeper(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show && window_->windowHandle() != nullptr) {
      window_->windowHandle()->installEventFilter(this);
    } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose &&
               window_->windowHandle()->isExposed()) {
      window_->windowHandle()->removeEventFilter(this);
      const QMargins frame = window_->windowHandle()->frameMargins();
      const QPoint corner = ScreenOrigin(window_) - FrameCorner(frame);
      const QRect frame_rect(corner, window_->size().grownBy(frame));
      const QPoint inside = InsideArea(frame_rect, AvailableArea(frame_rect.center()));
      if (inside != corner) window_->windowHandle()->setFramePosition(inside);
    }
    return false;
  }

  QWidget* window_;
};

}  // namespace

void KeepOnScreen(QWidget* window) {
  new OnScreenKeeper(window);  // a child of the window, deleted with it
}

void KeepOwnSize(QWidget* window) {
  // Children of the window, deleted with it.
  if (QGuiApplication::platformName() == "xcb") new OwnSizeHints(window);  // the size hints are X's
  if (QGuiApplication::platformName() == "wayland") new UnmaximisedSize(window);
}

void OfferNoCloseFunction(QWidget* window) {
  xcb_connection_t* connection = X11();
  if (connection == nullptr || window == nullptr) return;
  const xcb_atom_t hints = Atom(connection, "_MOTIF_WM_HINTS");
  if (hints == 0) return;
  // Qt asks for every function when a window has no minimise, maximise or
  // close button; the list of functions is explicit here: moving alone.
  const auto id = static_cast<xcb_window_t>(window->winId());
  const std::uint32_t value[kHintsLength] = {kHintsFunctions | kHintsDecorations, kFunctionMove,
                                             kDecorationBorder | kDecorationTitle | kDecorationMenu, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, hints, hints, 32, kHintsLength, value);
  xcb_flush(connection);
}

QPoint ScreenOrigin(QWidget* window) {
  xcb_connection_t* connection = X11();
  if (connection == nullptr || !window->testAttribute(Qt::WA_WState_Created)) return window->mapToGlobal(QPoint(0, 0));
  const auto id = static_cast<xcb_window_t>(window->winId());
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  std::unique_ptr<xcb_translate_coordinates_reply_t, FreeReply> reply(xcb_translate_coordinates_reply(
      connection, xcb_translate_coordinates(connection, id, screen->root, 0, 0), nullptr));
  if (!reply) return window->mapToGlobal(QPoint(0, 0));
  return QPoint(reply->dst_x, reply->dst_y);
}

}  // namespace win::detail
