// SPDX-License-Identifier: MIT
#include "platform/win/dialog.h"
#include "platform/win/internal.h"
#include "platform/win/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>

namespace win {
namespace detail {
namespace {

// Packs x into the low 16 bits and y into the high 16, as WM_MOUSEMOVE and WM_SIZE carry them: (3,
// 5) gives 0x00050003, and a negative coordinate keeps only its low 16 bits.
LPARAM PointParam(const QPoint& p) { return static_cast<LPARAM>((p.x() & 0xFFFF) | ((p.y() & 0xFFFF) << 16)); }

// A top-level window that is its own handle: Qt's resize, paint, mouse and close events reach the
// window procedure as the matching messages.
class TopWindow final : public QWidget, public WindowHandle {
 public:
  TopWindow(WNDPROC proc) : QWidget(nullptr), WindowHandle(this, WindowKind::TopLevel), proc_(std::move(proc)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    KeepOwnSize(this);
  }
  ~TopWindow() override {
    // Blocks every child's signals before Qt deletes the children, so no control's signal reaches
    // handlers while this window is being torn down.
    for (QWidget* w : findChildren<QWidget*>()) w->blockSignals(true);
  }

  // With no procedure every message returns 0. The procedure is copied first because it may
  // destroy this window, and with it proc_, while it runs.
  LRESULT Call(UINT msg, WPARAM wparam, LPARAM lparam) {
    if (!proc_) return 0;
    WNDPROC proc = proc_;
    return proc(this, msg, wparam, lparam);
  }

  // Hover over a control: the window hears of it as WM_SETCURSOR.
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only widgets that have a handle are reported: wParam is the control's HWND, lParam holds 1
    // in its low word and WM_MOUSEMOVE in its high word. Returning false lets the control still
    // handle the event.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
      if (WindowHandle* control = HandleOf(qobject_cast<QWidget*>(watched)))
        Deliver(this, WM_SETCURSOR, reinterpret_cast<WPARAM>(static_cast<HWND>(control)),
                static_cast<LPARAM>(1 | (WM_MOUSEMOVE << 16)));
    }
    return false;
  }

  // A control's mouse messages are its own: what it does not handle stays with
  // it instead of reaching the window's background.
  void Watch(WindowHandle* control) {
    // Tracking makes moves without a pressed button arrive too, so hovering reaches eventFilter.
    control->widget->setMouseTracking(true);
    control->widget->setAttribute(Qt::WA_NoMousePropagation);
    control->widget->installEventFilter(this);
  }

 protected:
  void resizeEvent(QResizeEvent*) override {
    // The canvas takes the new size before WM_SIZE, so the procedure's handling of WM_SIZE already
    // draws on a canvas of that size.
    ResizeCanvas(this, size());
    Call(WM_SIZE, 0, PointParam(QPoint(width(), height())));
  }
  void paintEvent(QPaintEvent*) override { PaintCanvas(this, this); }
  bool focusNextPrevChild(bool next) override { return FocusNextTabStop(this, next); }
  void mouseMoveEvent(QMouseEvent* e) override { Call(WM_MOUSEMOVE, 0, PointParam(e->position().toPoint())); }
  // Only the left button is forwarded; wParam is 1 for down and double-click and 0 for up.
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) Call(WM_LBUTTONDOWN, 1, PointParam(e->position().toPoint()));
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) Call(WM_LBUTTONUP, 0, PointParam(e->position().toPoint()));
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) Call(WM_LBUTTONDBLCLK, 1, PointParam(e->position().toPoint()));
  }
  void closeEvent(QCloseEvent* e) override {
    // Qt's close is refused: the window stays open unless the procedure's WM_CLOSE handling
    // destroys it.
    e->ignore();
    Deliver(this, WM_CLOSE, 0, 0);
  }

 private:
  WNDPROC proc_;
};

QPointer<QEventLoop>& MainLoop() {
  // A QPointer, so it turns null once the loop of RunMessageLoop is gone and PostQuitMessage then
  // finds no loop to exit.
  static QPointer<QEventLoop> loop;
  return loop;
}

int& QuitCode() {
  static int code = 0;
  return code;
}

HWND Create(const DialogTemplate* t, const ResourceModule* module, std::string_view caption, int width, int height,
            WNDPROC proc) {
  // Without a template the font falls back to MS Sans Serif 8 and the size comes from the
  // arguments. Controls are created in template order, each numbered by its position, and run is
  // passed from one control to the next. A WM_CREATE result of -1 destroys the window and yields
  // nullptr.
  if (!HaveGuiApplication()) return nullptr;
  EnsureGuiMessageBox();
  auto* w = new TopWindow(std::move(proc));  // owned by the layer until DestroyWindow
  DialogFontMetrics m = FontMetrics(t ? t->font_face : "MS Sans Serif", t ? t->font_size : 8);
  w->setFont(TemplateFont(t ? t->font_face : "MS Sans Serif", t ? t->font_size : 8));
  if (t) {
    w->setWindowTitle(Q(t->caption));
    RECT size = DialogUnitsToPixels(m, 0, 0, t->cx, t->cy);
    w->resize(size.width(), size.height());
    QButtonGroup* run = nullptr;
    int order = 0;
    for (const ControlTemplate& c : t->controls) {
      WindowHandle* control = CreateControl(w, w, c, m, module, &run);
      control->order = order++;
      w->Watch(control);
    }
    InstallDialogKeys(w);
  } else {
    w->setWindowTitle(Q(caption));
    w->resize(width, height);
  }
  InstallAccessibility(w);
  ResizeCanvas(w, w->size());
  HWND hwnd = w;
  if (w->Call(WM_CREATE, 0, 0) == -1) {
    DestroyWindow(hwnd);
    return nullptr;
  }
  return hwnd;
}

}  // namespace

LRESULT CallTopLevel(WindowHandle* h, UINT msg, WPARAM wparam, LPARAM lparam) {
  // The caller must pass a handle of a TopWindow; the cast is not checked.
  return static_cast<TopWindow*>(h)->Call(msg, wparam, lparam);
}

}  // namespace detail

HWND CreateMainWindow(std::string_view caption, int width, int height, WNDPROC proc) {
  return detail::Create(nullptr, nullptr, caption, width, height, std::move(proc));
}

HWND CreateWindowFromTemplate(HINSTANCE module, const ResId& name, WNDPROC proc) {
  const DialogTemplate* t = module ? module->dialog(name) : nullptr;
  if (!t) return nullptr;
  return detail::Create(t, module, {}, 0, 0, std::move(proc));
}

bool DestroyWindow(HWND window) {
  WindowHandle* h = detail::Live(window);
  if (!h || h->kind != WindowKind::TopLevel) return false;
  // If the procedure destroys the window during WM_DESTROY, the handle is no longer live and it is
  // not deleted twice.
  detail::CallTopLevel(h, WM_DESTROY, 0, 0);
  if (!detail::Live(window)) return true;
  std::unique_ptr<QWidget> widget(h->widget);  // unregisters now
  return true;
}

int RunMessageLoop() {
  if (!detail::HaveGuiApplication()) return -1;
  QEventLoop loop;
  detail::MainLoop() = &loop;
  // Reset to 0, so a loop that ends without PostQuitMessage returns 0.
  detail::QuitCode() = 0;
  loop.exec();
  return detail::QuitCode();
}

void PostQuitMessage(int code) {
  // exit ends exec in RunMessageLoop, which then returns this stored code.
  detail::QuitCode() = code;
  if (QEventLoop* loop = detail::MainLoop()) loop->exit(code);
}

bool SetToolTip(HWND control, std::string_view text) {
  WindowHandle* h = detail::Live(control);
  if (!h) return false;
  h->widget->setToolTip(detail::Q(text));
  return true;
}

}  // namespace win
