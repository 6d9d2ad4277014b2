// SPDX-License-Identifier: MIT
#include "platform/win/dialog.h"

#include "platform/win/internal.h"
#include "platform/win/owner_button.h"
#include "platform/win/static_paint.h"
#include "platform/win/test_support.h"
#include "platform/win/window.h"
#include "platform/win/window_class.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <unordered_set>

namespace win {
namespace detail {
namespace {

std::unordered_set<const WindowHandle*>& Registry() {
  // Every live WindowHandle is in this set: its constructor adds it and its destructor removes it.
  // A pointer not found here is treated as no window.
  static std::unordered_set<const WindowHandle*> live;
  return live;
}

// Posted messages travel as events to one receiver, which checks that the
// target still lives before delivering.
constexpr QEvent::Type kPostedMessage = static_cast<QEvent::Type>(QEvent::User + 71);

struct PostedMessage final : QEvent {
  PostedMessage(HWND t, UINT m, WPARAM w, LPARAM l) : QEvent(kPostedMessage), target(t), msg(m), wparam(w), lparam(l) {}
  HWND target;
  UINT msg;
  WPARAM wparam;
  LPARAM lparam;
};

class Postbox final : public QObject {
 public:
  // The count lets DeliverPosted tell whether a round delivered anything.
  long delivered = 0;
  bool event(QEvent* e) override {
    if (e->type() != kPostedMessage) return QObject::event(e);
    auto* m = static_cast<PostedMessage*>(e);
    ++delivered;
    // A target destroyed after posting is skipped, but the message still counts as delivered.
    if (WindowHandle* target = Live(m->target)) Deliver(target, m->msg, m->wparam, m->lparam);
    return true;
  }
};

}  // namespace

QObject* PostboxObject() {
  static QPointer<QObject> box;
  // The QPointer clears when the application deletes the box, so a later call makes a new one.
  if (!box) {
    box = new Postbox;
    box->setParent(QCoreApplication::instance());  // dies with the application
  }
  return box;
}

}  // namespace detail

void test_support::DeliverPosted() {
  if (!detail::HaveGuiApplication()) return;
  auto* box = static_cast<detail::Postbox*>(detail::PostboxObject());
  // Messages posted while delivering are delivered too, in a bounded number of rounds.
  for (int round = 0; round < 1000; ++round) {
    // A round that delivers nothing ends the loop. A message that keeps posting itself stops after
    // 1000 rounds.
    const long before = box->delivered;
    QCoreApplication::sendPostedEvents(box);
    if (box->delivered == before) break;
  }
}

namespace detail {

// Membership in the registry is the only test, so stale and foreign pointers give null.
WindowHandle* Live(HWND hwnd) { return Registry().count(hwnd) ? hwnd : nullptr; }

WindowHandle* HandleOf(QWidget* widget) { return widget ? dynamic_cast<WindowHandle*>(widget) : nullptr; }

std::vector<WindowHandle*> Children(WindowHandle* parent) {
  std::vector<WindowHandle*> out;
  if (!parent) return out;
  // Only direct child widgets that are control handles are listed, in the widget's child order.
  for (QObject* child : parent->widget->children()) {
    auto* w = qobject_cast<QWidget*>(child);
    WindowHandle* h = HandleOf(w);
    if (h && h->kind == WindowKind::Control) out.push_back(h);
  }
  return out;
}

WindowHandle* Child(HWND parent, int id) {
  WindowHandle* p = Live(parent);
  if (!p) return nullptr;
  for (WindowHandle* c : Children(p))
    if (c->id == id) return c;
  return nullptr;
}

bool HaveGuiApplication() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

QString Q(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

std::string S(const QString& text) { return text.toStdString(); }

QFont TemplateFont(std::string_view face, int point_size) {
  DialogFontMetrics m = FontMetrics(face, point_size);
  QFont f(Q(m.draw_face));
  // A pixel size is used rather than a point size, so the font matches the pixel metrics that
  // placed the controls.
  f.setPixelSize(m.pixel_size);
  f.setStyleHint(QFont::SansSerif);
  return f;
}

LRESULT Deliver(WindowHandle* target, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (!target) return 0;
  HWND hwnd = target;
  // A subclassed control's procedure replaces all default processing, including the font messages
  // below.
  if (target->kind == WindowKind::Control && target->subclass) {
    WNDPROC proc = target->subclass;  // the procedure may sub-class again
    return proc(hwnd, msg, wparam, lparam);
  }
  LRESULT r = 0;
  if (target->kind == WindowKind::TopLevel) {
    r = CallTopLevel(target, msg, wparam, lparam);
    // A top-level window whose procedure returns 0 for WM_CLOSE is destroyed. Live is checked
    // again because the procedure may already have destroyed it.
    if (msg == WM_CLOSE && r == 0 && Live(hwnd)) {
      DestroyWindow(hwnd);
      return 0;
    }
    // For a top-level window, only WM_SETFONT left unhandled (0) goes on to default processing.
    if (r != 0 || !Live(hwnd) || msg != WM_SETFONT) return r;
  }
  if (target->kind == WindowKind::Dialog) {
    auto* d = static_cast<Dialog*>(target);
    r = d->CallProc(msg, wparam, lparam);
    // A nonzero answer from the dialog procedure means it handled the message. Live is checked
    // again because the procedure may have destroyed the dialog.
    if (r != 0 || !Live(hwnd)) return r;
    if (msg == WM_CLOSE) {
      // An unhandled WM_CLOSE acts as the Escape key: IDCANCEL is sent to the dialog.
      d->PressEscape();
      return 0;
    }
  }
  // Default processing common to every window.
  if (msg == WM_SETFONT) {
    auto font = reinterpret_cast<HFONT>(wparam);
    target->font = font;
    // A null font sends a dialog's control back to the dialog's template font. For other windows
    // the widget keeps its current font, while the stored handle becomes null.
    if (font) target->widget->setFont(font->font);
    else if (target->kind == WindowKind::Control && target->owner_window &&
             target->owner_window->kind == WindowKind::Dialog)
      target->widget->setFont(static_cast<Dialog*>(target->owner_window)->template_font);
    // A nonzero lparam asks for a repaint now.
    if (lparam) target->widget->update();
    return 0;
  }
  if (msg == WM_GETFONT) return reinterpret_cast<LRESULT>(target->font);
  return r;
}

void Notify(WindowHandle* control, unsigned code) {
  // Both the control and its owner must be live; otherwise nothing is sent.
  if (!Live(control) || !Live(control->owner_window)) return;
  Deliver(control->owner_window, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(control->id), code),
          reinterpret_cast<LPARAM>(static_cast<HWND>(control)));
}

// --- Controls ---------------------------------------------------------------

QString LabelText(std::string_view raw) {
  // "&&" is an ampersand, a single "&" marks the mnemonic and is not drawn.
  QString in = Q(raw), out;
  // "Save && Quit" becomes "Save & Quit" and "&Open" becomes "Open". A lone "&" at the end is
  // dropped.
  for (qsizetype i = 0; i < in.size(); ++i) {
    if (in[i] == '&') {
      if (i + 1 < in.size() && in[i + 1] == '&') {
        out += '&';
        ++i;
      }
      continue;
    }
    out += in[i];
  }
  return out;
}

void SetControlText(WindowHandle* h, std::string_view text) {
  switch (h->control) {
    case ControlKind::Static: {
      auto* s = static_cast<detail::StaticText*>(h);
      // The raw text keeps its ampersands so that GetWindowText returns what was set, not what is
      // drawn.
      s->raw = std::string(text);
      s->setText(LabelText(text));
      LabelTextChanged(s);
      break;
    }
    case ControlKind::Edit: static_cast<Edit*>(h)->setText(Q(text)); break;
    case ControlKind::GroupBox:
      static_cast<GroupBox*>(h)->setTitle(Q(text));
      GroupTitleChanged(h);
      break;
    case ControlKind::Button: static_cast<PushButton*>(h)->setText(Q(text)); break;
    case ControlKind::CheckBox:
    case ControlKind::AutoCheckBox: static_cast<CheckBox*>(h)->setText(Q(text)); break;
    case ControlKind::Radio:
    case ControlKind::AutoRadio: static_cast<RadioButton*>(h)->setText(Q(text)); break;
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::Image:
    // Controls without a text of their own keep it as the widget's window title, which ControlText
    // reads back.
    case ControlKind::Custom: h->widget->setWindowTitle(Q(text)); break;
  }
}

std::string ControlText(WindowHandle* h) {
  switch (h->control) {
    case ControlKind::Static: return static_cast<detail::StaticText*>(h)->raw;
    case ControlKind::Edit: return S(static_cast<Edit*>(h)->text());
    case ControlKind::GroupBox: return S(static_cast<GroupBox*>(h)->title());
    case ControlKind::Button: return S(static_cast<PushButton*>(h)->text());
    case ControlKind::CheckBox:
    case ControlKind::AutoCheckBox: return S(static_cast<CheckBox*>(h)->text());
    case ControlKind::Radio:
    case ControlKind::AutoRadio: return S(static_cast<RadioButton*>(h)->text());
    case ControlKind::ComboBox: return S(static_cast<ComboBox*>(h)->currentText());
    case ControlKind::ListBox: {
      auto* l = static_cast<ListBox*>(h);
      // A list box's text is its current item's only while that item is selected; otherwise it is
      // empty.
      return l->currentItem() && l->currentItem()->isSelected() ? S(l->currentItem()->text()) : std::string();
    }
    case ControlKind::Image:
    case ControlKind::Custom: return S(h->widget->windowTitle());
  }
  return {};
}

WindowHandle* CreateControl(QWidget* parent, WindowHandle* owner, const ControlTemplate& t,
                            const DialogFontMetrics& metrics, const ResourceModule* module, QButtonGroup** radio_run) {
  InstallAccessibleFactory();
  WindowHandle* h = nullptr;
  // A run of auto radio buttons shares one exclusive group. Any other control, or an auto radio
  // with the group style, ends the run. So radios A, B (group), C form the runs {A} and {B, C}.
  if (t.kind != ControlKind::AutoRadio || t.style.group) *radio_run = nullptr;
  switch (t.kind) {
    case ControlKind::Button: {
      auto* b = new PushButton(parent);
      b->setAutoDefault(false);
      // An owner-drawn button is never drawn as the default, even when its template says so.
      b->setDefault(t.style.default_button && !t.style.owner_draw);  // drawn as the default button
      QObject::connect(b, &QPushButton::clicked, b, [b] { Notify(b, BN_CLICKED); });
      if (t.style.owner_draw) MakeOwnerDrawButton(b);
      h = b;
      break;
    }
    case ControlKind::CheckBox:
    case ControlKind::AutoCheckBox: {
      auto* c = new CheckBox(parent, t.kind == ControlKind::AutoCheckBox);
      QObject::connect(c, &QCheckBox::clicked, c, [c] { Notify(c, BN_CLICKED); });
      h = c;
      break;
    }
    case ControlKind::Radio:
    case ControlKind::AutoRadio: {
      auto* r = new RadioButton(parent, t.kind == ControlKind::AutoRadio);
      if (t.kind == ControlKind::AutoRadio) {
        if (*radio_run == nullptr) {
          *radio_run = new QButtonGroup(parent);
          (*radio_run)->setExclusive(true);
        }
        (*radio_run)->addButton(r);
      }
      QObject::connect(r, &QRadioButton::clicked, r, [r] { Notify(r, BN_CLICKED); });
      h = r;
      break;
    }
    case ControlKind::GroupBox: h = new GroupBox(parent); break;
    case ControlKind::Static: {
      auto* s = new detail::StaticText(parent);
      Qt::Alignment a = t.style.center ? Qt::AlignHCenter : t.style.right ? Qt::AlignRight : Qt::AlignLeft;
      s->setAlignment(a | Qt::AlignTop);
      s->setWordWrap(true);
      s->setTextFormat(Qt::PlainText);
      if (t.style.border) s->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      KeepAccentsInside(s);
      MakePaintableStatic(s);
      h = s;
      break;
    }
    case ControlKind::Edit: {
      auto* e = new Edit(parent);
      if (t.style.password) e->setEchoMode(QLineEdit::Password);
      e->setReadOnly(t.style.read_only);
      QObject::connect(e, &QLineEdit::textEdited, e, [e] { Notify(e, EN_CHANGE); });
      h = e;
      break;
    }
    case ControlKind::ComboBox: {
      auto* c = new ComboBox(parent);
      // Cy is the dropped height in template units. For example, cy 100 with base_y 16 gives 88 ×
      // 16 / 8 / 14 = 12 items, and never fewer than 1.
      c->setMaxVisibleItems(std::max(1, (t.cy - 12) * metrics.base_y / 8 / 14));
      QObject::connect(c, &QComboBox::activated, c, [c](int) { Notify(c, CBN_SELCHANGE); });
      h = c;
      break;
    }
    case ControlKind::ListBox: {
      auto* l = new ListBox(parent);
      l->setSelectionMode(t.style.multi_select ? QAbstractItemView::MultiSelection
                                               : QAbstractItemView::SingleSelection);
      l->setVerticalScrollBarPolicy(t.style.vscroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
      l->setHorizontalScrollBarPolicy(t.style.hscroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
      KeepAccentsInside(l);
      if (t.style.notify) {
        QObject::connect(l, &QListWidget::itemSelectionChanged, l, [l] {
          // LBN_SELCHANGE reports only changes a user made. Changes made through the ListBox_
          // functions set programmatic and are muted.
          if (!l->programmatic) Notify(l, LBN_SELCHANGE);
        });
        QObject::connect(l, &QListWidget::itemDoubleClicked, l, [l] { Notify(l, LBN_DBLCLK); });
      }
      h = l;
      break;
    }
    case ControlKind::Image: {
      auto* i = new detail::Image(parent);
      // No file: the program gives the picture (Image_SetBitmap).
      if (!t.text.empty()) {
        // A relative picture name is looked up in the module's folder when the module has one.
        std::string path = module && !module->folder().empty() ? module->folder() + "/" + t.text : t.text;
        i->setPixmap(QPixmap(Q(path)));
      }
      i->setScaledContents(true);
      h = i;
      break;
    }
    case ControlKind::Custom: {
      if ((h = CreateClassWindow(parent, owner, t, metrics, module))) break;  // a registered class
      auto* w = new detail::StaticText(parent);                               // a plain area until window classes exist
      h = w;
      break;
    }
  }
  // These are set before SetControlText, which chooses its case by control.
  h->control = t.kind;
  h->styles = t.style;
  h->id = t.id;
  h->owner_window = owner;
  // An image's template text is a file name, not text to show.
  if (t.kind != ControlKind::Image) SetControlText(h, t.text);
  RECT r = DialogUnitsToPixels(metrics, t.x, t.y, t.cx, t.cy);
  int height = r.height();
  // A combo box's own height is capped, whatever its template height. With base_y 16, the cap is
  // (192 + 4) / 8 + 2 = 26 pixels.
  if (t.kind == ControlKind::ComboBox) height = std::min(height, (12 * metrics.base_y + 4) / 8 + 2);
  h->widget->setGeometry(r.left, r.top, r.width(), height);
  if (t.style.disabled) h->widget->setEnabled(false);
  if (t.style.hidden) h->widget->hide();
  return h;
}

// --- Dialogs ----------------------------------------------------------------

namespace {

bool IsListClosingKey(int key) { return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

Dialog::Dialog(QWidget* parent, const DialogTemplate& t, const ResourceModule& module, DLGPROC proc)
    : QDialog(parent), WindowHandle(this, WindowKind::Dialog), proc_(std::move(proc)), template_name_(t.name.text()) {
  setWindowTitle(Q(t.caption));
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  KeepOwnSize(this);
  template_font = TemplateFont(t.font_face, t.font_size);
  setFont(template_font);
  DialogFontMetrics m = FontMetrics(t.font_face, t.font_size);
  RECT size = DialogUnitsToPixels(m, 0, 0, t.cx, t.cy);
  // The dialog's size is fixed to its template size, converted with the template font's metrics.
  setFixedSize(size.width(), size.height());
  RECT position = DialogUnitsToPixels(m, t.x, t.y, 0, 0);
  // The template position is kept relative to the owner and only used when the dialog is placed.
  template_position_ = QPoint(position.left, position.top);
  QButtonGroup* run = nullptr;
  int order = 0;
  // Order records each control's place in the template, counting from 0. The one run pointer links
  // consecutive auto radios across the loop.
  for (const ControlTemplate& c : t.controls) CreateControl(this, this, c, m, &module, &run)->order = order++;
  InstallDialogKeys(this);
  InstallAccessibility(this);
}

Dialog::~Dialog() {
  // Children die after this part of the dialog: they must not notify it any more.
  for (QWidget* w : findChildren<QWidget*>()) w->blockSignals(true);
}

LRESULT Dialog::CallProc(UINT msg, WPARAM wparam, LPARAM lparam) {
  if (!proc_) return 0;
  DLGPROC proc = proc_;  // keeps the procedure alive while it runs
  return proc(this, msg, wparam, lparam);
}

INT_PTR Dialog::Run(LPARAM init) {
  HWND self = this;
  // WM_INITDIALOG is sent before the dialog is shown. Its nonzero answer asks for the default
  // focus.
  LRESULT focus = CallProc(WM_INITDIALOG, 0, init);
  // A procedure that destroyed or ended the dialog during WM_INITDIALOG gets its result back
  // without the dialog ever being shown.
  if (!Live(self) || ended_) return result_;
  if (focus != 0) {
    // The first tab stop (an option group's selected option).
    if (WindowHandle* first = FirstTabStop(this)) first->widget->setFocus();
  }
  ShowDefaultButton(this);
  // Placed over its owner or where its procedure put it, inside the screen's
  // available area; without either, Qt and the window manager place it.
  if (!testAttribute(Qt::WA_Moved)) keep_inside_ = PlaceOverOwner();
  else {
    meant_client_ = geometry().topLeft();
    // Until the dialog has a frame, the owner's frame stands in, so the frame corner is estimated
    // from the client position.
    meant_frame_ = meant_client_ - FrameCorner(EstimatedFrame());
    keep_inside_ = true;
  }
  if (keep_inside_) {
    const QMargins frame = EstimatedFrame();
    const QPoint inside = InsideArea(QRect(meant_frame_, frameSizeWith(frame)), AvailableArea(meant_frame_));
    // Moving a top-level widget places its frame. The client-area path is taken only when keeping
    // the dialog inside changed the position.
    if (placed_on_owner_) move(inside);                                                        // the frame's corner
    else if (inside != meant_frame_) setGeometry(QRect(inside + FrameCorner(frame), size()));  // the own area, as moved
  } else {
    KeepOnScreen(this);
  }
  if (auto& hook = test_support::Current().dialog_opened) {
    QPointer<Dialog> guard(this);
    auto opened = hook;
    // The hook runs from the event loop once exec has started. The guard skips it if the dialog is
    // gone by then.
    QTimer::singleShot(0, this, [guard, opened] {
      if (guard) opened(guard.data());
    });
  }
  // running_ tells End whether exec must be stopped or Run has not reached it yet.
  running_ = true;
  // exec's own return value is ignored; the result always comes from End.
  exec();
  running_ = false;
  return result_;
}

// A dialog its procedure did not move opens at its template's position from
// the owner's client area, as the owner stands on the screen. An owner just
// shown is first placed by the window manager: the dialog waits for that (a
// little).
bool Dialog::PlaceOverOwner() {
  QWidget* owner = parentWidget();
  // With no owner there is nothing to place over, and placement is left to Qt.
  if (owner == nullptr) return false;
  if (QWindow* shown = owner->windowHandle(); shown && shown->isVisible() && !shown->isExposed()) {
    constexpr int kPlacingMs = 2000;
    QElapsedTimer waited;
    waited.start();
    // The wait polls every 5 ms and gives up after 2 seconds, keeping events flowing so the owner
    // can be exposed.
    while (!shown->isExposed() && waited.elapsed() < kPlacingMs) {
      QCoreApplication::processEvents();
      if (!shown->isExposed()) QThread::msleep(5);
    }
  }
  meant_frame_ = PlaceOnOwner();
  placed_on_owner_ = true;
  return true;
}

QPoint FrameCorner(const QMargins& frame) { return QPoint(frame.left(), frame.top()); }

QRect AvailableArea(QPoint near) {
  const POINT pinned = test_support::PinnedScreen();
  // A screen pinned by test support replaces every real screen, as an area at the origin of the
  // pinned size.
  if (pinned.x > 0 && pinned.y > 0) return QRect(0, 0, pinned.x, pinned.y);
  QScreen* screen = QGuiApplication::screenAt(near);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

QPoint InsideArea(const QRect& frame, const QRect& area) {
  if (area.isEmpty()) return frame.topLeft();
  auto inside = [](int at, int length, int start, int room) {
    // A frame that fits is clamped inside the area. A frame longer than the area starts at its
    // edge. For example, x 1900 and width 400 in an area 1920 wide gives clamp(1900, 0, 1520) =
    // 1520.
    return length <= room ? std::clamp(at, start, start + room - length) : start;
  };
  return QPoint(inside(frame.x(), frame.width(), area.x(), area.width()),
                inside(frame.y(), frame.height(), area.y(), area.height()));
}

QPoint Dialog::PlaceOnOwner() const { return ScreenOrigin(parentWidget()) + template_position_; }

// A window manager may still place the dialog its own way (a position it
// judged off the screen, an owner it had not finished placing): once the
// dialog is on the screen with its real frame, it is put back where the
// layer or its procedure meant it, inside the available area.
void Dialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The filter is installed only while placement is still pending; KeepPlaceOnOwner clears
  // keep_inside_, so later shows add no filter.
  if (keep_inside_ && windowHandle() != nullptr) windowHandle()->installEventFilter(this);
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
    // The filter acts only on the first exposure: it removes itself before placing the dialog
    // again.
    windowHandle()->removeEventFilter(this);
    KeepPlaceOnOwner();
  }
  return QDialog::eventFilter(watched, event);
}

void Dialog::KeepPlaceOnOwner() {
  keep_inside_ = false;
  const QMargins frame = windowHandle()->frameMargins();
  // The real frame margins now replace the estimate. A dialog placed over its owner is placed
  // again from the owner's current position.
  meant_frame_ = placed_on_owner_ ? PlaceOnOwner() : meant_client_ - FrameCorner(frame);
  placed_on_owner_ = false;
  const QPoint meant = InsideArea(QRect(meant_frame_, frameSizeWith(frame)), AvailableArea(meant_frame_));
  // The frame is moved only when it is not already where it belongs, which avoids a needless move.
  if (ScreenOrigin(this) - FrameCorner(frame) != meant) windowHandle()->setFramePosition(meant);
}

// The owner's frame stands for the dialog's until the dialog has its own.
QMargins Dialog::EstimatedFrame() const {
  QWidget* owner = parentWidget();
  QWindow* shown = owner != nullptr ? owner->windowHandle() : nullptr;
  // Without a visible owner, the estimate is no frame at all.
  return shown != nullptr && shown->isVisible() ? shown->frameMargins() : QMargins();
}

QSize Dialog::frameSizeWith(const QMargins& frame) const { return size().grownBy(frame); }

void Dialog::End(INT_PTR result) {
  result_ = result;
  // ended_ lets Run return early when End is called during WM_INITDIALOG, and it stops closeEvent
  // and reject from sending more messages.
  ended_ = true;
  if (running_) done(0);
}

void Dialog::PressEnter() {
  // A focused push button takes Enter first. Only otherwise does the template's default button, or
  // IDOK, get the command.
  if (PressFocusedButton(this)) return;
  WindowHandle* button = TemplateDefaultButton(this);
  int id = button ? button->id : IDOK;
  if (!button) button = Child(this, id);
  // A disabled target beeps instead. When no button with that id exists, the command is still
  // sent, with a null control.
  if (button && !button->widget->isEnabled()) {
    QApplication::beep();
    return;
  }
  Deliver(this, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), BN_CLICKED),
          reinterpret_cast<LPARAM>(static_cast<HWND>(button)));
}

void Dialog::PressEscape() {
  WindowHandle* button = Child(this, IDCANCEL);
  // A disabled Cancel button silences Escape. When there is no Cancel button, IDCANCEL is still
  // sent, with a null control.
  if (button && !button->widget->isEnabled()) return;
  Deliver(this, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(static_cast<HWND>(button)));
}

void Dialog::PressHelp() {
  HELPINFO info;
  // The help request names the focused control when that is a control handle, and the dialog
  // otherwise.
  if (WindowHandle* focus = HandleOf(focusWidget())) {
    info.ctrl_id = focus->id;
    info.item = focus;
  } else {
    info.item = this;
  }
  Deliver(this, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

void Edit::inputMethodEvent(QInputMethodEvent* e) {
  if (isReadOnly()) {
    // A read-only edit ignores input-method text, which the line edit would otherwise let in.
    e->ignore();
    return;
  }
  QLineEdit::inputMethodEvent(e);
}

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent), WindowHandle(this, WindowKind::Control) {
  // The popup view is watched so the key that closes it can be recognised later in the dialog.
  view()->installEventFilter(this);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
  // The list closes on the key's shortcut check (Enter) or on its press (Escape).
  if (watched == view() && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (IsListClosingKey(key->key())) {
      closing_key_ = key->key();
      closing_time_ = key->timestamp();
    }
  }
  return QComboBox::eventFilter(watched, event);
}

bool ComboBox::ClosedListWith(const QKeyEvent& key) const {
  // Only the very same key event matches, by key and timestamp, so a later press of the same key
  // still reaches the dialog.
  return closing_key_ != 0 && key.key() == closing_key_ && key.timestamp() == closing_time_;
}

void Dialog::keyPressEvent(QKeyEvent* event) {
  // The key that closed a combo box's list is the list's alone.
  if (auto* combo = dynamic_cast<ComboBox*>(focusWidget()); combo != nullptr && combo->ClosedListWith(*event)) {
    event->accept();
    return;
  }
  // Keys with Control or Alt go to Qt unchanged, so they never press the default or Cancel button.
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
    QDialog::keyPressEvent(event);
    return;
  }
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: PressEnter(); break;
    case Qt::Key_Escape: PressEscape(); break;
    case Qt::Key_F1: PressHelp(); break;
    default: QDialog::keyPressEvent(event); return;
  }
  event->accept();
}

void Dialog::closeEvent(QCloseEvent* event) {
  // The window never closes by itself. WM_CLOSE goes to the procedure, which may end the dialog or
  // leave Escape handling to run.
  event->ignore();
  if (!ended_) Deliver(this, WM_CLOSE, 0, 0);
}

void Dialog::reject() {
  // Qt's own reject, for example on Escape from a child, goes through the Cancel logic rather than
  // closing the dialog.
  if (!ended_) PressEscape();
}

}  // namespace detail

WindowHandle::WindowHandle(QWidget* w, WindowKind k) : widget(w), kind(k) { detail::Registry().insert(this); }

WindowHandle::~WindowHandle() { detail::Registry().erase(this); }

INT_PTR DialogBoxParam(HINSTANCE module, const ResId& name, HWND owner, DLGPROC proc, LPARAM init) {
  // -1 means the dialog could not be made: no module, no GUI application, or no template of that
  // name.
  if (module == nullptr || !detail::HaveGuiApplication()) return -1;
  const DialogTemplate* t = module->dialog(name);
  if (t == nullptr) return -1;
  QWidget* parent = nullptr;
  // The owner's top-level widget becomes the parent, so a control can be given as the owner.
  if (WindowHandle* o = detail::Live(owner)) parent = o->widget->window();
  detail::EnsureGuiMessageBox();
  auto dialog = std::make_unique<detail::Dialog>(parent, *t, *module, std::move(proc));
  // The unique_ptr deletes the dialog once Run returns, so its handle is dead afterwards.
  return dialog->Run(init);
}

bool EndDialog(HWND dialog, INT_PTR result) {
  WindowHandle* h = detail::Live(dialog);
  // Only dialogs can be ended; any other handle gives false.
  if (!h || h->kind != WindowKind::Dialog) return false;
  static_cast<detail::Dialog*>(h)->End(result);
  return true;
}

HWND GetDlgItem(HWND dialog, int id) { return detail::Child(dialog, id); }

int GetDlgCtrlID(HWND control) {
  WindowHandle* h = detail::Live(control);
  return h ? h->id : 0;
}

HWND GetParent(HWND window) {
  WindowHandle* h = detail::Live(window);
  if (!h) return nullptr;
  // A control's parent is its owner window. Any other window's parent is its parent widget's
  // handle, if it has one.
  if (h->kind == WindowKind::Control) return h->owner_window;
  return detail::HandleOf(h->widget->parentWidget());
}

void EnumChildWindows(HWND parent, const std::function<bool(HWND)>& f) {
  for (WindowHandle* c : detail::Children(detail::Live(parent))) {
    // The list is taken before the first call, so controls destroyed by the callback are skipped.
    // Returning false stops the walk.
    if (!detail::Live(c)) continue;
    if (!f(c)) break;
  }
}

LRESULT SendMessage(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  // A dead handle reaches Deliver as null and gives 0.
  return detail::Deliver(detail::Live(window), msg, wparam, lparam);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wparam, LPARAM lparam) {
  return detail::Deliver(detail::Child(dialog, id), msg, wparam, lparam);
}

bool PostMessage(HWND window, UINT msg, WPARAM wparam, LPARAM lparam) {
  // The message is queued on the postbox, and the target is checked again when the message is
  // delivered.
  if (!detail::Live(window) || !detail::HaveGuiApplication()) return false;
  QCoreApplication::postEvent(detail::PostboxObject(), new detail::PostedMessage(window, msg, wparam, lparam));
  return true;
}

std::string DialogTemplateName(HWND dialog) {
  WindowHandle* h = detail::Live(dialog);
  if (!h || h->kind != WindowKind::Dialog) return {};
  // The name is the template's, as copied when the dialog was built.
  return static_cast<detail::Dialog*>(h)->template_name();
}

}  // namespace win
