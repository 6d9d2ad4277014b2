// SPDX-License-Identifier: MIT
#include "platform/win/window.h"

#include "platform/win/internal.h"
#include "platform/win/test_support.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include <cstdlib>

namespace win {

int GetSystemMetrics(int index) {
  // A pinned size is used when both sides are positive; otherwise the primary screen, or 1024 by
  // 768 when there is none or the application is not a QGuiApplication. Indices other than
  // SM_CXSCREEN and SM_CYSCREEN give 0.
  POINT size = test_support::PinnedScreen();
  if (size.x <= 0 || size.y <= 0) {
    size = {1024, 768};
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
      if (QScreen* screen = QGuiApplication::primaryScreen()) size = {screen->size().width(), screen->size().height()};
    }
  }
  switch (index) {
    case SM_CXSCREEN: return size.x;
    case SM_CYSCREEN: return size.y;
    default: return 0;
  }
}

bool GetWindowRect(HWND window, RECT* rect) {
  WindowHandle* h = detail::Live(window);
  if (!h || !rect) return false;
  QRect g = h->widget->geometry();
  // A control's position inside its top-level window plus that window's origin: a control at (10,
  // 20) in a window at (100, 50) gives left 110, top 70.
  if (h->kind == WindowKind::Control)
    g.moveTopLeft(h->widget->mapTo(h->widget->window(), QPoint(0, 0)) + h->widget->window()->geometry().topLeft());
  *rect = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
  return true;
}

bool GetClientRect(HWND window, RECT* rect) {
  WindowHandle* h = detail::Live(window);
  if (!h || !rect) return false;
  *rect = RECT{0, 0, h->widget->width(), h->widget->height()};
  return true;
}

bool MoveWindow(HWND window, int x, int y, int width, int height, bool repaint) {
  WindowHandle* h = detail::Live(window);
  if (!h) return false;
  // A dialog's fixed size is set first, because setGeometry keeps a widget within its minimum and
  // maximum size.
  if (h->kind == WindowKind::Dialog) h->widget->setFixedSize(width, height);
  h->widget->setGeometry(x, y, width, height);
  if (repaint) h->widget->update();
  return true;
}

bool SetWindowPos(HWND window, HWND, int x, int y, int width, int height, unsigned flags) {
  WindowHandle* h = detail::Live(window);
  if (!h) return false;
  // The insert-after handle is ignored; SWP_NOSIZE and SWP_NOMOVE each keep that part of the
  // current geometry.
  QRect g = h->widget->geometry();  // the window's own area, for windows without the frame
  if (!(flags & SWP_NOSIZE)) {
    if (h->kind == WindowKind::Dialog) h->widget->setFixedSize(width, height);
    g.setSize(QSize(width, height));
  }
  if (!(flags & SWP_NOMOVE)) g.moveTopLeft(QPoint(x, y));
  h->widget->setGeometry(g);
  return true;
}

const char* PreferredPlatform() {
  auto set = [](const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
  };
  // xcb only when both display variables are non-empty and QT_QPA_PLATFORM is not; nullptr leaves
  // the choice to Qt.
  return set("WAYLAND_DISPLAY") && set("DISPLAY") && !set("QT_QPA_PLATFORM") ? "xcb" : nullptr;
}

void MessageBeep(unsigned type) {
  // A test's beep hook that returns true takes the beep, and no sound is made.
  if (auto& hook = test_support::Current().beep; hook && hook(type)) return;
  if (detail::HaveGuiApplication()) QApplication::beep();
}

}  // namespace win

#include <QCursor>

namespace win {

// active_ records whether the override cursor was pushed, so the destructor restores only a cursor
// this object set.
WaitCursor::WaitCursor() : active_(detail::HaveGuiApplication()) {
  if (active_) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor() {
  if (active_ && detail::HaveGuiApplication()) QApplication::restoreOverrideCursor();
}

void ProcessPendingEvents() {
  if (QCoreApplication::instance()) QCoreApplication::processEvents();
}

}  // namespace win
