// SPDX-License-Identifier: MIT
#include "platform/win/testing.h"

#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/internal.h"
#include "platform/win/test_support.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

namespace win::testing {

using detail::Child;
using detail::Live;

// QApplication keeps references to argc and argv for its whole life, so they live beside it, and
// they are declared before app so they are initialised first.
struct GuiApplication::Impl {
  int argc = 1;
  char name[16] = "qv-test";
  char* argv[2] = {name, nullptr};
  QApplication app{argc, argv};
};

// Every widget made afterwards gets the Fusion style and the templates' default font (MS Sans
// Serif 8), whatever the desktop's settings.
GuiApplication::GuiApplication() : impl_(std::make_unique<Impl>()) {
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setFont(detail::TemplateFont("MS Sans Serif", 8));
}

// Defined here, where Impl is complete, so that unique_ptr can destroy it.
GuiApplication::~GuiApplication() = default;

// Writes the shared value the layer reads; passing 0, 0 goes back to the real screen.
void PinScreenSize(int width, int height) { test_support::PinnedScreen() = POINT{width, height}; }

// --- The user ---------------------------------------------------------------

namespace {

// Byte-wise ASCII lower-casing; the cast to unsigned char keeps tolower defined for bytes above
// 127, and by_name keys are stored this way for case-insensitive lookup.
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Used when no answer is set: IDNO for a Yes/No box, IDOK for any other box type.
int DefaultAnswer(const MessageBoxRequest& r) { return (r.style & MB_TYPEMASK) == MB_YESNO ? IDNO : IDOK; }

// nullptr for a dead handle and for any window that is not a dialog.
detail::Dialog* DialogOf(HWND window) {
  WindowHandle* h = Live(window);
  return h && h->kind == WindowKind::Dialog ? static_cast<detail::Dialog*>(h) : nullptr;
}

// Runs an action inside the modal loop of the next modal window to show (the
// platform dialog that the layer opens next), then cancels that window when
// the action left it open.
class InsideNextModal {
 public:
  // Remembers the modal widget already up, so only a different one counts; a zero-interval timer
  // polls once per pass of the event loop.
  explicit InsideNextModal(std::function<void()> action)
      : action_(std::move(action)), before_(QApplication::activeModalWidget()) {
    QObject::connect(&watch_, &QTimer::timeout, [this] { RunIfShown(); });
    watch_.start(0);
  }
  InsideNextModal(const InsideNextModal&) = delete;
  InsideNextModal& operator=(const InsideNextModal&) = delete;

 private:
  // Stops the timer before the action, so the action runs once; the QPointer covers an action that
  // deletes the modal, and reject runs only on a QDialog still visible.
  void RunIfShown() {
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (!modal || modal == before_) return;
    watch_.stop();
    action_();
    if (auto* dialog = qobject_cast<QDialog*>(modal.data()); dialog && dialog->isVisible()) dialog->reject();
  }

  std::function<void()> action_;
  QPointer<QWidget> before_;
  QTimer watch_;
};

}  // namespace

// Everything one User records and answers, reached by the hooks through a raw pointer;
// previous_user and previous let the destructor restore the enclosing User, so Users nest.
struct User::State {
  Action any;
  std::map<std::string, Action> by_name;
  std::function<int(const MessageBoxRequest&)> answer = DefaultAnswer;
  // 33 is the smallest value above 32, which the shell's rule counts as success.
  int shell_result = 33;
  std::vector<MessageBoxRequest> boxes;
  std::vector<unsigned> beeps;
  std::vector<ShellRequest> shell;
  std::vector<std::string> opened;
  std::vector<OpenFileName> files;
  std::function<std::optional<std::string>(const OpenFileName&)> file_answer;
  std::vector<ColorChooserRequest> colors;
  std::function<std::optional<COLORREF>(CHOOSECOLOR&)> color_answer;
  std::function<void()> color_shown;
  std::function<void()> file_shown;
  // Dialogs the user's action left open, which Opened then had to close itself.
  int left_open = 0;
  Action after_step;
  State* previous_user = nullptr;
  test_support::Hooks previous;
  std::unique_ptr<ScopedMessageBoxHook> box_hook;
  std::unique_ptr<InsideNextModal> inside_platform_dialog;

  // Runs inside the dialog's modal loop: records the template name, runs the action registered for
  // that name (lower-cased) or else the catch-all, delivers posted messages, and closes a dialog
  // still open with Escape, then IDCANCEL if Escape did not end it; the guard covers an action
  // that destroys the dialog.
  void Opened(HWND dialog) {
    detail::Dialog* d = DialogOf(dialog);
    if (!d) return;
    QPointer<detail::Dialog> guard(d);
    std::string name = d->template_name();
    opened.push_back(name);
    auto it = by_name.find(Lower(name));
    Action action = it != by_name.end() ? it->second : any;
    if (action) action(d);
    ProcessPosted();
    if (!guard || guard->ended()) return;
    ++left_open;
    guard->PressEscape();
    if (guard && !guard->ended()) guard->End(IDCANCEL);
  }
};

namespace {
// The innermost live User's state, or nullptr; Step reads it for the after-step action.
User::State*& CurrentUser() {
  static User::State* current = nullptr;
  return current;
}
}  // namespace

// Makes itself current and saves the whole hook set before overwriting it; each hook captures s,
// which stays valid as long as this User lives.
User::User() : state_(std::make_unique<State>()) {
  State* s = state_.get();
  s->previous_user = std::exchange(CurrentUser(), s);
  test_support::Hooks& hooks = test_support::Current();
  s->previous = hooks;
  hooks.dialog_opened = [s](HWND dialog) { s->Opened(dialog); };
  hooks.beep = [s](unsigned type) {
    s->beeps.push_back(type);
    return true;
  };
  hooks.shell = [s](std::string_view verb, std::string_view file) {
    s->shell.push_back(ShellRequest{std::string(verb), std::string(file)});
    return s->shell_result;
  };
  // Records the request; with ShowFileDialogs set the dialog is shown for real and file_shown runs
  // in its modal loop, otherwise it is answered unseen with file_answer's choice, or nullopt
  // (cancelled) when none is set.
  hooks.open_file = [s](const OpenFileName& r) -> test_support::Answer<std::string> {
    s->files.push_back(r);
    if (s->file_shown) {
      s->inside_platform_dialog = std::make_unique<InsideNextModal>(s->file_shown);
      return {.show = true, .choice = std::nullopt};
    }
    return {.show = false, .choice = s->file_answer ? s->file_answer(r) : std::nullopt};
  };
  // Records owner, starting colour, flags and, when the array is given, a copy of
  // kCustomColorCount custom colours before answering as open_file does.
  hooks.choose_color = [s](CHOOSECOLOR& r) -> test_support::Answer<COLORREF> {
    ColorChooserRequest seen{r.hwndOwner, r.rgbResult, r.Flags, {}};
    if (r.lpCustColors) seen.custom.assign(r.lpCustColors, r.lpCustColors + kCustomColorCount);
    s->colors.push_back(std::move(seen));
    if (s->color_shown) {
      s->inside_platform_dialog = std::make_unique<InsideNextModal>(s->color_shown);
      return {.show = true, .choice = std::nullopt};
    }
    return {.show = false, .choice = s->color_answer ? s->color_answer(r) : std::nullopt};
  };
  // Every message box is recorded, then answered by the current answer function.
  s->box_hook = std::make_unique<ScopedMessageBoxHook>([s](const MessageBoxRequest& r) {
    s->boxes.push_back(r);
    return s->answer(r);
  });
}

// Undoes the constructor, so nested Users must be destroyed in reverse order of creation.
User::~User() {
  CurrentUser() = state_->previous_user;
  state_->box_hook.reset();
  test_support::Current() = state_->previous;
}

void User::OnDialog(Action action) { state_->any = std::move(action); }
void User::AfterEachStep(Action action) { state_->after_step = std::move(action); }
void User::OnDialog(std::string_view name, Action action) { state_->by_name[Lower(name)] = std::move(action); }
// An empty function restores DefaultAnswer.
void User::AnswerMessageBoxes(std::function<int(const MessageBoxRequest&)> answer) {
  state_->answer = answer ? std::move(answer) : DefaultAnswer;
}
void User::AnswerShellRequests(int result) { state_->shell_result = result; }
void User::AnswerFileDialogs(std::function<std::optional<std::string>(const OpenFileName&)> answer) {
  state_->file_answer = std::move(answer);
}
const std::vector<OpenFileName>& User::file_dialogs() const { return state_->files; }
void User::AnswerColorChoosers(std::function<std::optional<COLORREF>(CHOOSECOLOR&)> answer) {
  state_->color_answer = std::move(answer);
}
void User::ShowColorChoosers(std::function<void()> action) { state_->color_shown = std::move(action); }
void User::ShowFileDialogs(std::function<void()> action) { state_->file_shown = std::move(action); }
const std::vector<ColorChooserRequest>& User::color_choosers() const { return state_->colors; }
const std::vector<MessageBoxRequest>& User::message_boxes() const { return state_->boxes; }
const std::vector<unsigned>& User::beeps() const { return state_->beeps; }
const std::vector<ShellRequest>& User::shell_requests() const { return state_->shell; }
const std::vector<std::string>& User::dialogs_opened() const { return state_->opened; }
int User::left_open() const { return state_->left_open; }

// --- Acting -----------------------------------------------------------------

bool Step(HWND window);

namespace {

// A control the user can reach: live, shown and enabled.
WindowHandle* Reachable(HWND dialog, int id) {
  // nullptr for a missing control, one explicitly hidden or one disabled.
  WindowHandle* h = Child(dialog, id);
  if (!h || h->widget->isHidden() || !h->widget->isEnabled()) return nullptr;
  return h;
}

// at is in the control's own coordinates; a move reports the left button held only when the
// application reports a button held, a release reports none held, and the event's own button is
// NoButton for moves.
bool SendMouse(HWND dialog, int id, POINT at, QEvent::Type type) {
  WindowHandle* h = Reachable(dialog, id);
  if (!h) return false;
  QPointF local(at.x, at.y);
  QPointF global = h->widget->mapToGlobal(local);
  Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  if (type == QEvent::MouseMove && QApplication::mouseButtons() == Qt::NoButton) buttons = Qt::NoButton;
  QMouseEvent event(type, local, global, button, buttons, Qt::NoModifier);
  QPointer<QWidget> target(h->widget);
  QApplication::sendEvent(h->widget, &event);
  return Step(dialog);
}

}  // namespace

// The end of every action: posted messages, then the user's after-step action.
bool Step(HWND window) {
  ProcessPosted();
  User::State* user = CurrentUser();
  if (user && user->after_step && Live(window)) {
    User::Action after = user->after_step;
    after(window);
  }
  return true;
}

// Delivers posted messages in bounded rounds, so a message that posts itself cannot loop forever.
void ProcessPosted() { test_support::DeliverPosted(); }

// Only the button kinds; QAbstractButton::click presses, releases and emits clicked, so automatic
// boxes toggle by themselves, while other kinds return false without a Step.
bool Click(HWND dialog, int id) {
  WindowHandle* h = Reachable(dialog, id);
  if (!h) return false;
  switch (h->control) {
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::AutoCheckBox:
    case ControlKind::Radio:
    case ControlKind::AutoRadio: dynamic_cast<QAbstractButton*>(h->widget)->click(); break;
    default: return false;
  }
  return Step(dialog);
}

// Replaces the whole text at once and sends a single EN_CHANGE, not one per character.
bool Type(HWND dialog, int id, std::string_view text) {
  WindowHandle* h = Reachable(dialog, id);
  if (!h || h->control != ControlKind::Edit) return false;
  auto* e = static_cast<detail::Edit*>(h);
  e->setFocus();
  e->setText(detail::Q(text));
  detail::Notify(e, EN_CHANGE);
  return Step(dialog);
}

// The QPointer covers an edit destroyed while handling the accent; the commit is then skipped.
bool Compose(HWND dialog, int id, std::string_view text) {
  WindowHandle* h = Reachable(dialog, id);
  if (!h || h->control != ControlKind::Edit) return false;
  QPointer<QWidget> e = h->widget;
  e->setFocus();
  // The dead key's accent shows first, then the input method commits the letter.
  QInputMethodEvent accent(QStringLiteral("\u00b4"), {});
  QApplication::sendEvent(e, &accent);
  if (e) {
    QInputMethodEvent commit;
    commit.setCommitString(detail::Q(text));
    QApplication::sendEvent(e, &commit);
  }
  return Step(dialog);
}

// An index outside 0..count-1 returns false; a combo always notifies, a list only with the notify
// style, and the list's programmatic flag is set only while its row changes.
bool SelectItem(HWND dialog, int id, int index) {
  WindowHandle* h = Reachable(dialog, id);
  if (!h) return false;
  if (h->control == ControlKind::ComboBox) {
    auto* c = static_cast<detail::ComboBox*>(h);
    if (index < 0 || index >= c->count()) return false;
    c->setCurrentIndex(index);
    detail::Notify(c, CBN_SELCHANGE);
  } else if (h->control == ControlKind::ListBox) {
    auto* l = static_cast<detail::ListBox*>(h);
    if (index < 0 || index >= l->count()) return false;
    l->programmatic = true;
    l->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    l->programmatic = false;
    if (l->styles.notify) detail::Notify(l, LBN_SELCHANGE);
  } else {
    return false;
  }
  return Step(dialog);
}

// SelectItem runs its own Step, so the after-step action runs twice; LBN_DBLCLK goes only to
// notify lists still live.
bool DoubleClickItem(HWND dialog, int id, int index) {
  WindowHandle* h = Reachable(dialog, id);
  if (!h || h->control != ControlKind::ListBox || !SelectItem(dialog, id, index)) return false;
  if (h->styles.notify && Live(h)) detail::Notify(h, LBN_DBLCLK);
  return Step(dialog);
}

// Only top-level windows, not controls; the key goes to the window's focus widget, or the window
// itself when nothing has focus, and the release is sent only if that widget survives the press.
bool PressKey(HWND window, Key key) {
  WindowHandle* h = Live(window);
  if (!h || h->kind == WindowKind::Control) return false;
  QWidget* d = h->widget;
  struct Map {
    Key key;
    int qt;
    const char* text;
  };
  static constexpr Map keys[] = {
      {Key::Enter, Qt::Key_Return, "\r"}, {Key::Escape, Qt::Key_Escape, "\x1b"}, {Key::F1, Qt::Key_F1, ""},
      {Key::Space, Qt::Key_Space, " "},   {Key::Tab, Qt::Key_Tab, "\t"},         {Key::Up, Qt::Key_Up, ""},
      {Key::Down, Qt::Key_Down, ""},      {Key::Left, Qt::Key_Left, ""},         {Key::Right, Qt::Key_Right, ""},
      {Key::Home, Qt::Key_Home, ""},      {Key::End, Qt::Key_End, ""},
  };
  const Map* m = std::find_if(std::begin(keys), std::end(keys), [&](const Map& k) { return k.key == key; });
  QPointer<QWidget> target = d->focusWidget() ? d->focusWidget() : static_cast<QWidget*>(d);
  QKeyEvent press(QEvent::KeyPress, m->qt, Qt::NoModifier, QString::fromLatin1(m->text));
  QApplication::sendEvent(target, &press);
  if (target) {
    QKeyEvent release(QEvent::KeyRelease, m->qt, Qt::NoModifier, QString::fromLatin1(m->text));
    QApplication::sendEvent(target, &release);
  }
  return Step(window);
}

bool MouseDown(HWND dialog, int id, POINT at) { return SendMouse(dialog, id, at, QEvent::MouseButtonPress); }
bool MouseMove(HWND dialog, int id, POINT at) { return SendMouse(dialog, id, at, QEvent::MouseMove); }
bool MouseUp(HWND dialog, int id, POINT at) { return SendMouse(dialog, id, at, QEvent::MouseButtonRelease); }

// No reachability check and no button held: a hover over any live window, control or not.
bool MouseMoveOver(HWND window, POINT at) {
  WindowHandle* h = Live(window);
  if (!h) return false;
  QPointF local(at.x, at.y);
  QMouseEvent event(QEvent::MouseMove, local, h->widget->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                    Qt::NoModifier);
  QApplication::sendEvent(h->widget, &event);
  return Step(window);
}

// As the title bar's close box; false for anything but a dialog.
bool CloseBox(HWND dialog) {
  detail::Dialog* d = DialogOf(dialog);
  if (!d) return false;
  d->UserClose();
  return Step(dialog);
}

// --- Reading ----------------------------------------------------------------

bool Exists(HWND dialog, int id) { return Child(dialog, id) != nullptr; }
// Only BST_CHECKED counts; an indeterminate box reads false.
bool IsChecked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
// isHidden is true only when hidden explicitly, so a control of a dialog not yet shown still reads
// visible.
bool IsVisible(HWND dialog, int id) {
  WindowHandle* h = Child(dialog, id);
  return h && !h->widget->isHidden();
}
bool IsEnabled(HWND dialog, int id) {
  WindowHandle* h = Child(dialog, id);
  return h && h->widget->isEnabled();
}
std::string Text(HWND dialog, int id) { return GetDlgItemText(dialog, id); }

// A count of CB_ERR marks the control as no combo, and the list's selection is used instead.
int Selection(HWND dialog, int id) {
  HWND h = GetDlgItem(dialog, id);
  int combo = ComboBox_GetCurSel(h);
  return ComboBox_GetCount(h) != CB_ERR ? combo : ListBox_GetCurSel(h);
}

// Same rule as Selection: the combo's count unless it answers CB_ERR, then the list's.
int Count(HWND dialog, int id) {
  HWND h = GetDlgItem(dialog, id);
  int combo = ComboBox_GetCount(h);
  return combo != CB_ERR ? combo : ListBox_GetCount(h);
}

std::string ItemText(HWND dialog, int id, int index) {
  HWND h = GetDlgItem(dialog, id);
  return ComboBox_GetCount(h) != CB_ERR ? ComboBox_GetText(h, index) : ListBox_GetText(h, index);
}

// Compares with the dialog's own focus widget, so it answers the same whether or not the dialog is
// the active window.
bool HasFocus(HWND dialog, int id) {
  WindowHandle* h = Child(dialog, id);
  detail::Dialog* d = DialogOf(dialog);
  return h && d && d->focusWidget() == h->widget;
}

// Empty for a missing control or one without a tool tip.
std::string ToolTip(HWND window, int id) {
  WindowHandle* h = Child(window, id);
  return h ? detail::S(h->widget->toolTip()) : std::string();
}

namespace {

// Needs a 32-bit format; rows are copied one at a time because a scan line may be padded, e.g. a 3
// by 2 image gives 6 values, row after row.
Image ToImage(const QImage& image) {
  Image out;
  out.width = image.width();
  out.height = image.height();
  out.argb.reserve(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    out.argb.insert(out.argb.end(), line, line + out.width);
  }
  return out;
}

}  // namespace

// The widget's own rendering, not the screen's pixels; an empty image for a dead handle.
Image Grab(HWND window) {
  WindowHandle* h = Live(window);
  if (!h) return {};
  return ToImage(h->widget->grab().toImage().convertToFormat(QImage::Format_ARGB32));
}

bool GrabPng(HWND window, const std::string& path) {
  WindowHandle* h = Live(window);
  return h && h->widget->grab().save(detail::Q(path), "PNG");
}

// Whatever modal widget is active, such as one of the platform's dialogs; false when there is
// none.
bool GrabModalPng(const std::string& path) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal && modal->grab().save(detail::Q(path), "PNG");
}

namespace {

// True only once the native window exists and is exposed, not merely marked visible.
bool Shown(QWidget* w) {
  QWindow* native = w->window()->windowHandle();
  return w->isVisible() && native && native->isExposed();
}

}  // namespace

namespace {

// Runs the loop in slices of at most 10 ms with 2 ms sleeps until the time is up or the widget is
// deleted.
void RunEventLoopFor(const QPointer<QWidget>& widget, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (widget && clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
}

}  // namespace

// Does nothing without a live window or a GUI application; waits at most 5 s for the window to
// show, then 60 ms more.
void LetEventLoopRun(HWND window) {
  WindowHandle* h = Live(window);
  if (!h || !detail::HaveGuiApplication()) return;
  QPointer<QWidget> widget(h->widget);
  // A pause of the user's: the window comes up, then posted messages, update
  // requests (Qt coalesces them on a short timer) and the flush to the display.
  QElapsedTimer clock;
  clock.start();
  while (widget && !Shown(widget) && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  RunEventLoopFor(widget, 60);
}

// Global pixels; right and bottom are one past the last pixel (origin plus size).
RECT ScreenRect(HWND window) {
  WindowHandle* h = Live(window);
  if (!h) return {};
  QPoint origin = h->widget->mapToGlobal(QPoint(0, 0));
  return RECT{origin.x(), origin.y(), origin.x() + h->widget->width(), origin.y() + h->widget->height()};
}

// winId makes the native window if it does not exist yet; 0 for a dead handle.
unsigned long NativeWindow(HWND window) {
  WindowHandle* h = Live(window);
  return h ? static_cast<unsigned long>(h->widget->window()->winId()) : 0;
}

// Empty on the offscreen platform, for a window not shown, or one without a screen.
Image ScreenGrab(HWND window) {
  LetEventLoopRun(window);
  WindowHandle* h = Live(window);
  if (!h || !Shown(h->widget) || QGuiApplication::platformName() == "offscreen") return {};
  QScreen* screen = h->widget->screen();
  if (!screen) return {};
  QPointer<QWidget> widget(h->widget);
  auto read = [&] {
    RECT r = ScreenRect(window);
    // Window 0 is the whole screen: what the display shows there, whoever drew it.
    return ToImage(
        screen->grabWindow(0, r.left, r.top, r.width(), r.height()).toImage().convertToFormat(QImage::Format_ARGB32));
  };
  // On a busy machine the paint may still be on its way: the screen counts
  // once two readings a moment apart agree.
  Image last = read();
  // At most 20 more readings about 20 ms apart; for readings A, B, B the second B returns, and
  // without agreement the last reading is returned.
  for (int i = 0; i < 20 && widget; ++i) {
    RunEventLoopFor(widget, 20);
    Image next = read();
    if (next.argb == last.argb) return next;
    last = std::move(next);
  }
  return last;
}

// In the parent's coordinates, in pixels, right and bottom exclusive.
RECT ControlRect(HWND dialog, int id) {
  WindowHandle* h = Child(dialog, id);
  if (!h) return {};
  QRect g = h->widget->geometry();
  return RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

// List boxes only; the item's rectangle is clipped to the viewport, so an item scrolled out of
// view gives an empty RECT, and the viewport's offset inside the list moves it into the parent's
// coordinates.
RECT ItemRect(HWND dialog, int id, int index) {
  WindowHandle* h = Child(dialog, id);
  if (!h || h->control != ControlKind::ListBox) return {};
  auto* l = static_cast<detail::ListBox*>(h);
  if (index < 0 || index >= l->count()) return {};
  QWidget* viewport = l->viewport();
  QRect r = l->visualItemRect(l->item(index)) & viewport->rect();
  if (r.isEmpty()) return {};
  r.translate(viewport->mapTo(l->parentWidget(), QPoint(0, 0)));
  return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace win::testing
