// SPDX-License-Identifier: MIT
// What the layer's windows tell a screen reader (Qt's accessibility, which
// the AT-SPI bridge publishes): fields named by the static before them, radios
// as radios, owner-drawn controls and class windows by what their program
// says of them, owner-drawn lists by their program's items.

#include "platform/win/accessibility.h"

#include "platform/win/internal.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QKeySequence>
#include <QPointer>
#include <QStyle>

#include <algorithm>

namespace win::detail {
namespace {

constexpr const char* kNamedByProgram = "qv-accessible-named";
constexpr const char* kChecked = "qv-accessible-checked";
constexpr const char* kValue = "qv-accessible-value";
constexpr const char* kItemsName = "qv-accessible-items";
constexpr const char* kInstalled = "qv-accessible-window";

bool IsRadio(const WindowHandle* c) { return c->control == ControlKind::Radio || c->control == ControlKind::AutoRadio; }

bool IsClassWindow(const WindowHandle* c) {
  return c->control == ControlKind::Custom && dynamic_cast<const StaticText*>(c) == nullptr;
}

// A control that takes its name from the label before it.
bool IsField(const WindowHandle* c) {
  switch (c->control) {
    case ControlKind::Edit:
    case ControlKind::ComboBox:
    case ControlKind::ListBox: return true;
    case ControlKind::Custom: return IsClassWindow(c);
    default: return false;
  }
}

QString ShownText(const WindowHandle* c) {
  switch (c->control) {
    case ControlKind::Static: return LabelText(static_cast<const StaticText*>(c)->raw);
    case ControlKind::GroupBox: return LabelText(S(static_cast<const GroupBox*>(c)->title()));
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::AutoCheckBox:
    case ControlKind::Radio:
    case ControlKind::AutoRadio: return LabelText(S(static_cast<const QAbstractButton*>(c->widget)->text()));
    default: return {};
  }
}

QString RawText(const WindowHandle* c) {
  if (c->control == ControlKind::Static) return Q(static_cast<const StaticText*>(c)->raw);
  if (c->control == ControlKind::GroupBox) return static_cast<const GroupBox*>(c)->title();
  if (auto* b = qobject_cast<const QAbstractButton*>(c->widget)) return b->text();
  return {};
}

bool IsSwitch(const WindowHandle* c) {
  return IsRadio(c) || c->control == ControlKind::CheckBox || c->control == ControlKind::AutoCheckBox;
}

// The label of a field: the control right before it in the template, when
// that is a static with text or a check box or radio (the switch that turns
// the field on); a field right after another field shares its label. A label
// that its program hid is passed over (two labels in one place, one shown).
WindowHandle* LabelOf(WindowHandle* field) {
  if (!field->owner_window || !IsField(field)) return nullptr;
  std::vector<WindowHandle*> all = Ordered(field->owner_window);
  auto at = std::find(all.begin(), all.end(), field);
  while (at != all.begin() && at != all.end()) {
    WindowHandle* before = *--at;
    if ((before->control == ControlKind::Static || IsSwitch(before)) && before->widget->isHidden()) continue;
    if (before->control == ControlKind::Static)
      return LabelText(static_cast<StaticText*>(before)->raw).isEmpty() ? nullptr : before;
    if (IsSwitch(before)) return ShownText(before).isEmpty() ? nullptr : before;
    if (!IsField(before)) return nullptr;
  }
  return nullptr;
}

// The fields a control labels.
std::vector<WindowHandle*> FieldsOf(WindowHandle* label) {
  std::vector<WindowHandle*> fields;
  if (!label->owner_window) return fields;
  for (WindowHandle* c : Ordered(label->owner_window))
    if (IsField(c) && LabelOf(c) == label) fields.push_back(c);
  return fields;
}

// The innermost group box of the window around the control.
GroupBox* GroupOf(WindowHandle* c) {
  if (!c->owner_window || c->control == ControlKind::GroupBox) return nullptr;
  GroupBox* inner = nullptr;
  const QRect r = c->widget->geometry();
  for (WindowHandle* other : Children(c->owner_window)) {
    if (other->control != ControlKind::GroupBox || !other->widget->geometry().contains(r)) continue;
    auto* g = static_cast<GroupBox*>(other);
    if (!inner || inner->geometry().contains(g->geometry())) inner = g;
  }
  return inner;
}

QString KeyOf(QChar letter) {
  if (letter.isNull()) return {};
  return QKeySequence(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(letter.toUpper().unicode())))
      .toString(QKeySequence::NativeText);
}

// The items an owner-drawn list shows a screen reader, a child of the list.
class Items final : public QObject {
 public:
  explicit Items(QWidget* list) : QObject(list) { setObjectName(kItemsName); }
  ~Items() override { Drop(); }
  void Drop() {
    for (QAccessible::Id id : ids) QAccessible::deleteAccessibleInterface(id);
    ids.clear();
    items.clear();
  }
  std::vector<AccessibleItem> items;
  std::vector<QAccessible::Id> ids;
  int current = -1;
};

Items* ItemsOf(const QWidget* list) {
  return list ? static_cast<Items*>(list->findChild<QObject*>(kItemsName, Qt::FindDirectChildrenOnly)) : nullptr;
}

// One item of an owner-drawn list.
class ItemAccessible final : public QAccessibleInterface {
 public:
  ItemAccessible(QWidget* list, int index) : list_(list), index_(index) {}
  bool isValid() const override { return Data() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return list_ ? list_->window()->windowHandle() : nullptr; }
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override {
    return {};
  }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return list_ ? QAccessible::queryAccessibleInterface(list_) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override {
    const AccessibleItem* item = Data();
    if (!item) return {};
    if (t == QAccessible::Name) return Q(item->name);
    if (t == QAccessible::Description) return Q(item->description);
    return {};
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!list_) return {};
    return QRect(list_->mapToGlobal(QPoint(0, 0)), list_->size());
  }
  QAccessible::Role role() const override { return QAccessible::ListItem; }
  QAccessible::State state() const override {
    QAccessible::State s;
    s.selectable = true;
    s.focusable = true;
    Items* items = ItemsOf(list_);
    const bool current = items && items->current == index_;
    s.selected = current;
    s.focused = current && list_->hasFocus();
    if (list_ && !list_->isVisible()) s.invisible = true;
    return s;
  }

 private:
  const AccessibleItem* Data() const {
    Items* items = ItemsOf(list_);
    if (!items || index_ < 0 || index_ >= static_cast<int>(items->items.size())) return nullptr;
    return &items->items[static_cast<std::size_t>(index_)];
  }
  QPointer<QWidget> list_;
  int index_;
};

// Where a window tells a screen reader of a change that no control shows
// (what a command did to many): a notification, an empty child of the window
// that is shown for each message, which the screen reader speaks.
class Notice final : public QWidget {
 public:
  explicit Notice(QWidget* window) : QWidget(window) {
    setObjectName(kNotice);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
  }
  static Notice* Of(QWidget* window) {
    return static_cast<Notice*>(window->findChild<QWidget*>(kNotice, Qt::FindDirectChildrenOnly));
  }
  void Tell(const QString& message) {
    hide();
    setAccessibleName(message);
    show();  // announced as shown
  }

 private:
  static constexpr const char* kNotice = "qv-accessible-notice";
};

QAccessible::Role RoleOf(const WindowHandle* h) {
  if (h->kind == WindowKind::TopLevel) return QAccessible::Window;
  if (IsRadio(h)) return QAccessible::RadioButton;
  switch (h->control) {
    case ControlKind::ComboBox: return QAccessible::ComboBox;
    case ControlKind::Edit: return QAccessible::EditableText;
    case ControlKind::ListBox: return QAccessible::List;
    case ControlKind::Button: return QAccessible::Button;
    case ControlKind::Static: return QAccessible::StaticText;
    case ControlKind::Custom: return QAccessible::Graphic;
    default: return QAccessible::Client;
  }
}

// The layer's controls that Qt's own interfaces misread: radios (Qt takes a
// radio that is not auto-exclusive for a check box), combo boxes (named by
// their value), edits (their text cut short by Orca), owner-drawn buttons and
// lists, class windows and statics (no access key), and top-level windows (a
// "filler").
class ControlAccessible : public QAccessibleWidget {
 public:
  ControlAccessible(QWidget* w, WindowHandle* h, QAccessible::Role role) : QAccessibleWidget(w, role), h_(h) {}

  QString text(QAccessible::Text t) const override {
    if (!Live(h_)) return QAccessibleWidget::text(t);
    switch (t) {
      case QAccessible::Name: {
        if (!widget()->accessibleName().isEmpty()) return widget()->accessibleName();
        if (h_->kind != WindowKind::Control) return widget()->windowTitle();
        QString shown = ShownText(h_);
        if (!shown.isEmpty()) return shown;
        return h_->control == ControlKind::Custom ? widget()->windowTitle() : QString();
      }
      case QAccessible::Value: {
        if (auto* combo = qobject_cast<QComboBox*>(widget())) return combo->currentText();
        return widget()->property(kValue).toString();
      }
      case QAccessible::Accelerator: {
        if (h_->kind != WindowKind::Control) return {};
        // A field's key is its static label's (a switch's key is the switch's own).
        WindowHandle* label = IsField(h_) ? LabelOf(h_) : h_;
        if (!label || (label != h_ && label->control != ControlKind::Static)) return {};
        return KeyOf(Mnemonic(RawText(label)));
      }
      default: return QAccessibleWidget::text(t);
    }
  }

  // A control whose program gives it an on/off state (an owner-drawn
  // sample) is read as a check box: the bus has no state for a push button
  // that is on.
  QAccessible::Role role() const override {
    if (widget()->property(kChecked).isValid()) return QAccessible::CheckBox;
    return Live(h_) ? RoleOf(h_) : QAccessibleWidget::role();
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (!Live(h_)) return s;
    if (IsRadio(h_)) {
      s.checkable = true;
      s.checked = static_cast<QAbstractButton*>(widget())->isChecked();
    }
    if (QVariant checked = widget()->property(kChecked); checked.isValid()) {
      s.checkable = true;
      s.checked = checked.toBool();
    }
    if (h_->control == ControlKind::ComboBox) s.expandable = true;
    if (Items* items = ItemsOf(widget()); items && h_->kind == WindowKind::Control) s.focusable = true;
    return s;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (!Live(h_) || h_->kind != WindowKind::Control) return names;
    if (IsRadio(h_) || h_->control == ControlKind::Button) names.prepend(pressAction());
    if (h_->control == ControlKind::ComboBox) names.prepend(showMenuAction());
    return names;
  }

  void doAction(const QString& name) override {
    if (!Live(h_) || !widget()->isEnabled()) return QAccessibleWidget::doAction(name);
    if (name == pressAction() && qobject_cast<QAbstractButton*>(widget())) {
      static_cast<QAbstractButton*>(widget())->click();
      return;
    }
    if (name == showMenuAction() && qobject_cast<QComboBox*>(widget())) {
      static_cast<QComboBox*>(widget())->showPopup();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

  QStringList keyBindingsForAction(const QString& name) const override {
    QString key = text(QAccessible::Accelerator);
    if (key.isEmpty() || (name != pressAction() && name != showMenuAction() && name != setFocusAction())) return {};
    return {key};
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> out;
    if (!Live(h_) || h_->kind != WindowKind::Control) return QAccessibleWidget::relations(match);
    if (match & QAccessible::Label)
      if (WindowHandle* label = LabelOf(h_))
        out.append({QAccessible::queryAccessibleInterface(label->widget), QAccessible::Label});
    if (match & QAccessible::Labelled)
      for (WindowHandle* field : FieldsOf(h_))
        out.append({QAccessible::queryAccessibleInterface(field->widget), QAccessible::Labelled});
    return out;
  }

  int childCount() const override {
    if (Items* items = ItemsOf(widget())) return static_cast<int>(items->ids.size());
    if (qobject_cast<QComboBox*>(widget())) return 1;
    return QAccessibleWidget::childCount();
  }

  QAccessibleInterface* child(int index) const override {
    if (Items* items = ItemsOf(widget())) {
      if (index < 0 || index >= static_cast<int>(items->ids.size())) return nullptr;
      return QAccessible::accessibleInterface(items->ids[static_cast<std::size_t>(index)]);
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget()))
      return index == 0 ? QAccessible::queryAccessibleInterface(combo->view()) : nullptr;
    return QAccessibleWidget::child(index);
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    if (Items* items = ItemsOf(widget())) {
      auto at = std::find(items->ids.begin(), items->ids.end(),
                          QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)));
      return at == items->ids.end() ? -1 : static_cast<int>(at - items->ids.begin());
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget())) return child && child->object() == combo->view() ? 0 : -1;
    return QAccessibleWidget::indexOfChild(child);
  }

  QAccessibleInterface* focusChild() const override {
    if (Items* items = ItemsOf(widget()); items && widget()->hasFocus() && items->current >= 0)
      return child(items->current);
    return QAccessibleWidget::focusChild();
  }

 private:
  WindowHandle* h_;
};

// One run of text attributes over the whole text: Qt's line edit reports
// runs of no length, and Orca cuts what it reads at the end of the last run.
QString WholeRun(int count, int* start, int* end) {
  *start = 0;
  *end = count;
  return {};
}

// A combo box's chosen entry as its text: the screen reader reads a combo's
// value from its text where it finds no selection in it (Qt before 6.5).
// With Qt's selection interface (6.5 and later) the chosen entry is also the
// selected item of the combo's list, where Orca 48 reads a new entry.
class ComboAccessible final : public ControlAccessible,
                              public QAccessibleTextInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    ,
                              public QAccessibleSelectionInterface
#endif
{
 public:
  using ControlAccessible::ControlAccessible;
  using ControlAccessible::text;

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (t == QAccessible::SelectionInterface) return static_cast<QAccessibleSelectionInterface*>(this);
#endif
    return ControlAccessible::interface_cast(t);
  }

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
  int selectedItemCount() const override { return Chosen() ? 1 : 0; }
  QList<QAccessibleInterface*> selectedItems() const override {
    if (QAccessibleInterface* item = Chosen()) return {item};
    return {};
  }
  bool select(QAccessibleInterface*) override { return false; }
  bool unselect(QAccessibleInterface*) override { return false; }
  bool selectAll() override { return false; }
  bool clear() override { return false; }
#endif

  QString text(int start, int end) const override { return Entry().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Entry().size()); }
  QString attributes(int, int* start, int* end) const override { return WholeRun(characterCount(), start, end); }
  // Read only, no caret; while focused the entry is selected, as it shows
  // highlighted (so the screen reader speaks a new entry, selected text).
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  int selectionCount() const override { return widget()->hasFocus() && characterCount() > 0 ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    *start = 0;
    *end = index == 0 && selectionCount() == 1 ? characterCount() : 0;
  }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}

 private:
  QString Entry() const { return static_cast<const QComboBox*>(widget())->currentText(); }
  // The chosen entry's item in the combo's list.
  QAccessibleInterface* Chosen() const {
    auto* combo = static_cast<const QComboBox*>(widget());
    QAccessibleInterface* list =
        combo->currentIndex() < 0 ? nullptr : QAccessible::queryAccessibleInterface(combo->view());
    QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
    return table ? table->cellAt(combo->currentIndex(), combo->modelColumn()) : nullptr;
  }
};

// An edit's text, with its attributes in one run (see WholeRun); otherwise as Qt's own.
class EditAccessible final : public ControlAccessible,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface {
 public:
  using ControlAccessible::ControlAccessible;

  void* interface_cast(QAccessible::InterfaceType t) override {
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
    return ControlAccessible::interface_cast(t);
  }

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Value) return Shown();
    return ControlAccessible::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State s = ControlAccessible::state();
    s.readOnly = Line()->isReadOnly();
    s.editable = !s.readOnly;
    s.passwordEdit = Line()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
  }

  QString text(int start, int end) const override { return Shown().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(Shown().size()); }
  QString attributes(int, int* start, int* end) const override { return WholeRun(characterCount(), start, end); }
  int cursorPosition() const override { return Line()->cursorPosition(); }
  void setCursorPosition(int position) override { Line()->setCursorPosition(position); }
  int selectionCount() const override { return Line()->hasSelectedText() ? 1 : 0; }
  void selection(int index, int* start, int* end) const override {
    *start = *end = 0;
    if (index != 0 || !Line()->hasSelectedText()) return;
    *start = Line()->selectionStart();
    *end = Line()->selectionEnd();
  }
  void addSelection(int start, int end) override { Line()->setSelection(start, end - start); }
  void removeSelection(int index) override {
    if (index == 0) Line()->deselect();
  }
  void setSelection(int index, int start, int end) override {
    if (index == 0) Line()->setSelection(start, end - start);
  }
  QRect characterRect(int offset) const override {
    // From the caret, where Qt says it is on the screen.
    const QString shown = Shown();
    if (offset < 0 || offset >= shown.size()) return {};
    const QFontMetrics metrics(Line()->font());
    const QRect caret = Line()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(Line()->cursorPosition()));
    const QRect box(x, caret.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height());
    return QRect(Line()->mapToGlobal(box.topLeft()), box.size());
  }
  int offsetAtPoint(const QPoint& point) const override {
    const QPoint local = Line()->mapFromGlobal(point);
    return Line()->rect().contains(local) ? Line()->cursorPositionAt(local) : -1;
  }
  void scrollToSubstring(int, int end) override { Line()->setCursorPosition(end); }

  void deleteText(int start, int end) override { Replace(start, end, {}); }
  void insertText(int offset, const QString& text) override { Replace(offset, offset, text); }
  void replaceText(int start, int end, const QString& text) override { Replace(start, end, text); }

 private:
  QLineEdit* Line() const { return static_cast<QLineEdit*>(widget()); }
  // A password's stars, not the password.
  QString Shown() const { return Line()->echoMode() == QLineEdit::Normal ? Line()->text() : Line()->displayText(); }
  void Replace(int start, int end, const QString& text) {
    if (Line()->isReadOnly() || Line()->echoMode() != QLineEdit::Normal) return;
    QString now = Line()->text();
    if (start < 0 || end < start || end > now.size()) return;
    Line()->setText(now.replace(start, end - start, text));
  }
};

bool NeedsOwnInterface(const WindowHandle* h) {
  if (h->kind == WindowKind::TopLevel) return true;
  if (h->kind != WindowKind::Control) return false;
  switch (h->control) {
    case ControlKind::Radio:
    case ControlKind::AutoRadio:
    case ControlKind::ComboBox:
    case ControlKind::Edit:
    case ControlKind::Static:
    case ControlKind::Custom: return true;
    case ControlKind::Button:
    case ControlKind::ListBox: return h->styles.owner_draw;
    default: return false;
  }
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
  if (auto* notice = dynamic_cast<Notice*>(object)) return new QAccessibleWidget(notice, QAccessible::Notification);
  auto* w = qobject_cast<QWidget*>(object);
  WindowHandle* h = w ? HandleOf(w) : nullptr;
  if (!h || h->widget != w) return nullptr;
  // A control asked for while the dialog manager still makes it (a default
  // button announces its look) is not known yet: Qt's own interface serves.
  if (h->kind == WindowKind::Control && h->owner_window == nullptr) return nullptr;
  if (!NeedsOwnInterface(h)) return nullptr;
  if (h->control == ControlKind::ComboBox) return new ComboAccessible(w, h, RoleOf(h));
  if (h->control == ControlKind::Edit) return new EditAccessible(w, h, RoleOf(h));
  return new ControlAccessible(w, h, RoleOf(h));
}

// A combo box tells of a new entry as of text put in (its value change alone
// reaches a screen reader only with Qt's selection interface, 6.5 and later);
// not of the old entry's removal, which Orca reads as "selection deleted".
void WatchEntry(QComboBox* combo) {
  constexpr const char* kWatched = "qv-accessible-entry";
  if (combo->property(kWatched).toBool()) return;
  combo->setProperty(kWatched, true);
  QObject::connect(combo, &QComboBox::currentTextChanged, combo, [combo](const QString& entry) {
    if (entry.isEmpty()) return;
    QAccessibleTextInsertEvent insert(combo, 0, entry);
    QAccessible::updateAccessibility(&insert);
  });
}

void NameFromLabel(WindowHandle* field, WindowHandle* label) {
  if (field->widget->property(kNamedByProgram).toBool()) return;
  if (QString name = label ? ShownText(label) : QString(); field->widget->accessibleName() != name)
    field->widget->setAccessibleName(name);  // announces the change
}

// Names each field of the window by its label. Qt's own interfaces of lists
// find that label as its buddy (a label whose text shows an "&" would take
// Alt and that key from the dialog manager: it stays without).
void NameFields(WindowHandle* window) {
  std::vector<WindowHandle*> all = Ordered(window);
  for (WindowHandle* c : all) {
    if (!IsField(c)) continue;
    WindowHandle* label = LabelOf(c);
    NameFromLabel(c, label);
    for (WindowHandle* other : all)
      if (auto* l = dynamic_cast<StaticText*>(other); l && other != label && l->buddy() == c->widget)
        l->setBuddy(nullptr);
    if (!label || label->control != ControlKind::Static) continue;
    auto* l = static_cast<StaticText*>(label);
    if (!l->buddy() && !l->text().contains('&')) l->setBuddy(c->widget);
  }
}

// An interface Qt made while the window was being made gives way to the layer's.
void ReplaceEarlyInterface(WindowHandle* h) {
  if (!NeedsOwnInterface(h)) return;
  if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(h->widget);
      made && !dynamic_cast<ControlAccessible*>(made))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

}  // namespace

void InstallAccessibleFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

void InstallAccessibility(WindowHandle* window) {
  InstallAccessibleFactory();
  window->widget->setProperty(kInstalled, true);
  // A top-level window too: Qt 6.8 makes its interface while the widget is
  // made, before it is the layer's window (a "filler").
  ReplaceEarlyInterface(window);
  for (WindowHandle* c : Ordered(window)) {
    ReplaceEarlyInterface(c);
    if (GroupBox* group = GroupOf(c)) c->widget->setAccessibleDescription(LabelText(S(group->title())));
    if (c->control == ControlKind::ComboBox) WatchEntry(static_cast<QComboBox*>(c->widget));
  }
  NameFields(window);
}

void LabelTextChanged(WindowHandle* label) {
  // The label announces its own change; its field's name follows.
  if (!label->owner_window || !label->owner_window->widget->property(kInstalled).toBool()) return;
  // A shown "&" would make Qt take a key for the buddy: the label lets it go.
  if (auto* l = static_cast<StaticText*>(label); l->buddy() && l->text().contains('&')) l->setBuddy(nullptr);
  for (WindowHandle* field : FieldsOf(label)) NameFromLabel(field, label);
}

void ShownChanged(WindowHandle* control) {
  // A label shown or hidden: the fields take the labels now shown.
  if (control->control != ControlKind::Static && !IsSwitch(control)) return;
  if (!control->owner_window || !control->owner_window->widget->property(kInstalled).toBool()) return;
  NameFields(control->owner_window);
}

void GroupTitleChanged(WindowHandle* group) {
  if (!group->owner_window || !group->owner_window->widget->property(kInstalled).toBool()) return;
  for (WindowHandle* c : Children(group->owner_window))
    if (GroupOf(c) == group) c->widget->setAccessibleDescription(LabelText(S(static_cast<GroupBox*>(group)->title())));
}

bool HasAccessibleItems(const QWidget* list) { return ItemsOf(list) != nullptr; }

namespace {

// The part of an entry's text that a list cut at its edge shows, without its blanks.
QString ShownPart(const ListBox* list, const QString& text) {
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  // The list's own area (its viewport is sized only once the list shows).
  const int width = list->contentsRect().width() - 2 * margin;
  const QFontMetrics metrics(list->QWidget::font());
  qsizetype shown = text.size();
  while (shown > 0 && metrics.horizontalAdvance(text.left(shown)) > width) --shown;
  // An entry that shows only blanks is read whole rather than as nothing.
  const QString part = text.left(shown).trimmed();
  return part.isEmpty() ? text.simplified() : part;
}

void NameAsShown(ListBox* list, int first, int last) {
  const bool cut = list->textElideMode() == Qt::ElideNone;
  for (int row = first; row <= last && row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    item->setData(Qt::AccessibleTextRole, cut ? QVariant(ShownPart(list, item->text())) : QVariant());
  }
}

}  // namespace

void NameItemsAsShown(ListBox* list) {
  constexpr const char* kWatched = "qv-accessible-as-shown";
  if (!list->property(kWatched).toBool()) {
    list->setProperty(kWatched, true);
    QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, list,
                     [list](const QModelIndex&, int first, int last) { NameAsShown(list, first, last); });
  }
  NameAsShown(list, 0, list->count() - 1);
}

void ListBox::AnnounceCurrentItem() {
  // After Qt's own focus event for the list, which would otherwise come last.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (!hasFocus() || !QAccessible::isActive()) return;
        int child = -1;
        if (Items* items = ItemsOf(this)) {
          child = items->current;
        } else if (QListWidgetItem* item = currentItem()) {
          QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
          QAccessibleTableInterface* table = list ? list->tableInterface() : nullptr;
          if (QAccessibleInterface* cell = table ? table->cellAt(row(item), 0) : nullptr)
            child = list->indexOfChild(cell);
        }
        if (child < 0) return;
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
      },
      Qt::QueuedConnection);
}

void ListBox::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  if (HasAccessibleItems(this)) QAbstractItemView::selectionChanged(selected, deselected);
  else QListWidget::selectionChanged(selected, deselected);
}

}  // namespace win::detail

namespace win {

namespace {
WindowHandle* ControlHandle(HWND control) {
  WindowHandle* h = detail::Live(control);
  return h && h->kind == WindowKind::Control ? h : nullptr;
}
}  // namespace

bool SetAccessibleName(HWND control, std::string_view name) {
  WindowHandle* h = ControlHandle(control);
  if (!h) return false;
  h->widget->setProperty(detail::kNamedByProgram, true);
  if (QString text = detail::Q(name); h->widget->accessibleName() != text)
    h->widget->setAccessibleName(text);  // announces the change
  return true;
}

bool SetAccessibleChecked(HWND control, bool checked) {
  WindowHandle* h = ControlHandle(control);
  if (!h) return false;
  QVariant before = h->widget->property(detail::kChecked);
  h->widget->setProperty(detail::kChecked, checked);
  if (before.isValid() && before.toBool() == checked) return true;
  // Announced whether or not a screen reader listens now: Qt passes it on only then.
  QAccessible::State changed;
  changed.checked = true;
  changed.checkable = !before.isValid();
  QAccessibleStateChangeEvent e(h->widget, changed);
  QAccessible::updateAccessibility(&e);
  return true;
}

bool SetAccessibleValue(HWND control, std::string_view value) {
  WindowHandle* h = ControlHandle(control);
  if (!h) return false;
  QString text = detail::Q(value);
  if (h->widget->property(detail::kValue).toString() == text) return true;
  h->widget->setProperty(detail::kValue, text);
  QAccessibleValueChangeEvent e(h->widget, text);
  QAccessible::updateAccessibility(&e);
  return true;
}

bool SetAccessibleItems(HWND list, std::span<const AccessibleItem> items) {
  WindowHandle* h = ControlHandle(list);
  if (!h || h->control != ControlKind::ListBox) return false;
  detail::Items* data = detail::ItemsOf(h->widget);
  if (!data) data = new detail::Items(h->widget);  // a child of the list
  data->Drop();
  data->current = -1;
  data->items.assign(items.begin(), items.end());
  for (int i = 0; i < static_cast<int>(items.size()); ++i)
    data->ids.push_back(QAccessible::registerAccessibleInterface(new detail::ItemAccessible(h->widget, i)));
  return true;
}

bool AnnounceChange(HWND window, std::string_view message) {
  WindowHandle* h = detail::Live(window);
  if (!h || h->kind == WindowKind::Control) return false;
  detail::Notice* notice = detail::Notice::Of(h->widget);
  if (!notice) notice = new detail::Notice(h->widget);  // a child of the window
  notice->Tell(detail::Q(message));
  return true;
}

bool SetAccessibleCurrentItem(HWND list, int index) {
  WindowHandle* h = ControlHandle(list);
  detail::Items* data = h ? detail::ItemsOf(h->widget) : nullptr;
  if (!data) return false;
  if (index < -1 || index >= static_cast<int>(data->items.size())) index = -1;
  if (data->current == index) return true;
  data->current = index;
  if (index < 0) return true;
  QAccessibleEvent selection(h->widget, QAccessible::Selection);
  selection.setChild(index);
  QAccessible::updateAccessibility(&selection);
  if (h->widget->hasFocus()) {
    QAccessibleEvent focus(h->widget, QAccessible::Focus);
    focus.setChild(index);
    QAccessible::updateAccessibility(&focus);
  }
  return true;
}

}  // namespace win
