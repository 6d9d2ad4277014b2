// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader reads of a window, through Qt's accessibility
// interfaces (the ones the AT-SPI bridge publishes): every control a user can
// work, whether it has a usable name, and whether radios are radios.

#include <QAbstractButton>
#include <QAccessible>
#include <QWidget>

#include <string>
#include <vector>

namespace qvtest {

struct AccessibleSweep {
  int interactive = 0;              // shown controls a user works
  std::vector<std::string> faults;  // each unusable name, radio or state
  int radios = 0;                   // shown radio buttons (by their class)
  int radios_announced = 0;         // of those, announced as radio buttons with their state
};

inline bool IsInteractive(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::SpinBox:
    case QAccessible::Slider: return true;
    default: return false;
  }
}

inline std::string Describe(QAccessibleInterface* i) {
  return "role " + std::to_string(static_cast<int>(i->role())) + " name '" + i->text(QAccessible::Name).toStdString() +
         "' value '" + i->text(QAccessible::Value).toStdString() + "'";
}

// Walks the tree under `node`; a combo box's closed list is not walked.
inline void Sweep(QAccessibleInterface* node, AccessibleSweep& out) {
  if (!node || !node->isValid() || node->state().invisible) return;
  const QAccessible::Role role = node->role();
  if (auto* radio = qobject_cast<QAbstractButton*>(node->object()); radio && radio->inherits("QRadioButton")) {
    ++out.radios;
    if (role == QAccessible::RadioButton && node->state().checkable && node->state().checked == radio->isChecked())
      ++out.radios_announced;
    else out.faults.push_back("not announced as a radio: " + Describe(node));
  }
  // A control a user works is announced as one (a button never as a label).
  if (QObject* o = node->object();
      o && !IsInteractive(role) &&
      (o->inherits("QAbstractButton") || o->inherits("QComboBox") || o->inherits("QListWidget")))
    out.faults.push_back("a " + std::string(o->metaObject()->className()) + " announced as " + Describe(node));
  if (IsInteractive(role)) {
    ++out.interactive;
    const QString name = node->text(QAccessible::Name).trimmed();
    const QString value = node->text(QAccessible::Value).trimmed();
    // (Qt gives a list its name as its value too.)
    const bool value_is_content = role != QAccessible::ListItem && role != QAccessible::List;
    if (name.isEmpty() || (value_is_content && name == value))
      out.faults.push_back("no usable name: " + Describe(node));
  }
  if (role == QAccessible::ComboBox) return;
  for (int k = 0; k < node->childCount(); ++k) Sweep(node->child(k), out);
}

inline AccessibleSweep SweepWindow(QWidget* window) {
  AccessibleSweep out;
  Sweep(QAccessible::queryAccessibleInterface(window), out);
  return out;
}

}  // namespace qvtest
