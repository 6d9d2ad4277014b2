// SPDX-License-Identifier: MIT
// Every dialog charthost opens, as a screen reader reads it through Qt's
// accessibility interfaces: at start and after each click of its check boxes
// and radios, every shown control a user works has a usable name, every radio
// is a radio with its state; the owner-drawn and drawn parts say what they show.

#include "hosts/charthost/dialogs.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "tests/kestrin/kestrin_fixture.h"
#include "tests/support/accessible_check.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace t = win::testing;
using qvtest::KestrinTest;

// The open dialog: inside a dialog's action, the active modal widget.
QWidget* Window() { return QApplication::activeModalWidget(); }

// The interface of a control, given the focus.
QAccessibleInterface* Focused(win::HWND dlg, int id) {
  win::SetFocus(win::GetDlgItem(dlg, id));
  QWidget* focus = Window()->focusWidget();
  return focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
}

// Runs a charthost entry with `act` as the user of its first dialog.
void Open(const char* name, const std::function<void(win::HWND)>& act, const std::vector<std::string>& args = {}) {
  const charthost::DialogEntry* entry = charthost::FindDialog(name);
  ASSERT_NE(entry, nullptr) << name;
  t::User user;
  bool first = true;
  user.OnDialog([&](win::HWND dlg) {
    if (!std::exchange(first, false)) return;
    act(dlg);
  });
  std::ostringstream out, err;
  EXPECT_TRUE(entry->run(args, out, err)) << name << ": " << err.str();
}

TEST_F(KestrinTest, EveryDialogNamesEveryControlAndAnnouncesRadiosAsRadios) {
  std::set<std::string> opened;
  qvtest::AccessibleSweep total;
  int dialogs = 0;
  for (const charthost::DialogEntry& entry : charthost::Dialogs()) {
    t::User user;
    user.OnDialog([&](win::HWND dlg) {
      const std::string name = win::DialogTemplateName(dlg);
      const win::DialogTemplate* dialog = module_->dialog(name);
      ASSERT_NE(dialog, nullptr) << name;
      if (!opened.insert(dialog->name.text()).second) return;  // counted once
      ++dialogs;
      auto check = [&](const std::string& when, bool count) {
        qvtest::AccessibleSweep s = qvtest::SweepWindow(Window());
        for (const std::string& fault : s.faults) ADD_FAILURE() << name << " " << when << ": " << fault;
        if (!count) return;
        total.interactive += s.interactive;
        total.radios += s.radios;
        total.radios_announced += s.radios_announced;
        total.faults.insert(total.faults.end(), s.faults.begin(), s.faults.end());
      };
      check("at start", true);
      for (const win::ControlTemplate& c : dialog->controls) {
        if (c.id == win::IDC_STATIC || !qvtest::IsSwitch(c.kind)) continue;
        if (t::Click(dlg, c.id)) check("after a click on " + std::to_string(c.id), false);
      }
      t::PressKey(dlg, t::Key::Escape);
    });
    std::ostringstream out, err;
    EXPECT_TRUE(entry.run({}, out, err)) << entry.name << ": " << err.str();
  }
  for (const win::DialogTemplate& dialog : module_->dialogs())
    EXPECT_TRUE(opened.contains(dialog.name.text())) << dialog.name.text() << " was never opened";
  std::cout << "accessible at start over " << dialogs << " dialogs: " << total.interactive
            << " shown interactive controls, " << total.faults.size() << " faults; radios announced "
            << total.radios_announced << " of " << total.radios << "\n";
  EXPECT_EQ(total.radios_announced, total.radios);
  EXPECT_GT(total.radios, 0);
}

// The access key a screen reader reports for a control: its own, else its label's.
std::string KeyOf(QAccessibleInterface* i) {
  QString key = i->text(QAccessible::Accelerator);
  if (key.isEmpty())
    for (const auto& [label, relation] : i->relations(QAccessible::Label)) key = label->text(QAccessible::Accelerator);
  return key.toStdString();
}

// Controls as the platform's dialog manager had them read: a field named by
// the static before it with that label's access key (a combo box not by its
// value), a radio as a radio with its key, both described by their group box.
TEST_F(KestrinTest, ControlsAreReadByTheirLabelsKeysAndGroups) {
  struct Case {
    const char* dialog;
    int id;
    QAccessible::Role role;
    const char* name;
    const char* key;
    const char* description;
    std::vector<std::string> args;
  };
  const std::vector<Case> cases = {
      {"ColorRangeDlog", 8005, QAccessible::EditableText, "Number of steps:", "Alt+N", "", {}},
      {"DLOG_ScatOpt", 8011, QAccessible::ComboBox, "Position:", "Alt+P", "", {"1,1,1", "1", "2"}},
      {"DLOG_ScatOpt", 8012, QAccessible::ComboBox, "Format:", "Alt+F", "", {"1,1,1", "1", "2"}},
      {"DLOG_WhichHilo", 8001, QAccessible::RadioButton, "First series", "Alt+F", "Options for", {"0", "1", "1"}},
      {"DLOG_WhichHilo", 8004, QAccessible::RadioButton, "Fourth series", "Alt+O", "Options for", {"0", "1", "1"}},
  };
  for (const Case& c : cases) {
    Open(
        c.dialog,
        [&](win::HWND dlg) {
          QAccessibleInterface* i = Focused(dlg, c.id);
          ASSERT_NE(i, nullptr) << c.dialog << " " << c.id;
          EXPECT_EQ(i->role(), c.role) << c.dialog << " " << c.id;
          EXPECT_EQ(i->text(QAccessible::Name).toStdString(), c.name) << c.dialog << " " << c.id;
          EXPECT_EQ(KeyOf(i), c.key) << c.dialog << " " << c.id;
          EXPECT_EQ(i->text(QAccessible::Description).toStdString(), c.description) << c.dialog << " " << c.id;
          if (c.role == QAccessible::RadioButton) {
            EXPECT_EQ(i->state().checked, t::IsChecked(dlg, c.id));
          }
          if (c.role != QAccessible::ComboBox) return;
          EXPECT_EQ(i->text(QAccessible::Value).toStdString(), t::Text(dlg, c.id));
          EXPECT_NE(i->text(QAccessible::Value), i->text(QAccessible::Name));
        },
        c.args);
  }
}

// A field's text as Orca reads it: an edit's whole value and a combo box's
// entry through the text interface, in one attribute run from each offset
// (Orca cuts the text where the runs end: "250" was read as "25", "5" not at all).
TEST_F(KestrinTest, FieldsGiveTheirWholeTextInOneAttributeRun) {
  struct Case {
    const char* dialog;
    int id;
    std::vector<std::string> args;
  };
  const std::vector<Case> cases = {
      {"DLOG_ScaleRange", 8006, {"1", "250", "5"}},
      {"DLOG_ScaleRange", 8005, {"1", "250", "5"}},
      {"ColorRangeDlog", 8005, {"5", "0,0,0", "255,255,255", "20"}},
      {"DLOG_BarOpt", 8011, {"1,1,1", "2", "3"}},
      {"DLOG_BarOpt", 8012, {"1,1,1", "2", "3"}},
  };
  for (const Case& c : cases) {
    Open(
        c.dialog,
        [&](win::HWND dlg) {
          const std::string where = std::string(c.dialog) + " " + std::to_string(c.id);
          QAccessibleInterface* i = Focused(dlg, c.id);
          ASSERT_NE(i, nullptr) << where;
          QAccessibleTextInterface* text = i->textInterface();
          ASSERT_NE(text, nullptr) << where;
          const int count = text->characterCount();
          EXPECT_EQ(text->text(0, count).toStdString(), t::Text(dlg, c.id)) << where;
          EXPECT_GT(count, 0) << where;
          for (int offset = 0; offset < count; ++offset) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            EXPECT_EQ(start, 0) << where << " at " << offset;
            EXPECT_EQ(end, count) << where << " at " << offset;
          }
        },
        c.args);
  }
}

// DLOG_Legend's count has two labels in one place, one shown by mode: the
// field is named by the one shown, and follows a change of mode.
TEST_F(KestrinTest, AFieldIsNamedByTheLabelShown) {
  struct Case {
    const char* mode;
    int shown;
    int other_mode;  // the radio that shows the other label
    int then_shown;
  };
  const std::vector<Case> cases = {
      {"0", 8011, 8009, 8012},  // in columns, then in rows
      {"1", 8012, 8008, 8011},  // in rows, then in columns
  };
  for (const Case& c : cases) {
    Open("DLOG_Legend",
         [&](win::HWND dlg) {
           auto expect_label = [&](int label, const char* when) {
             QAccessibleInterface* field = Focused(dlg, 8013);
             ASSERT_NE(field, nullptr);
             const QString shown = QString::fromStdString(win::GetDlgItemText(dlg, label)).remove('&');
             EXPECT_EQ(field->text(QAccessible::Name), shown) << "mode " << c.mode << " " << when;
             const auto labels = field->relations(QAccessible::Label);
             ASSERT_EQ(labels.size(), 1) << "mode " << c.mode << " " << when;
             EXPECT_EQ(labels.front().first->text(QAccessible::Name), shown) << "mode " << c.mode << " " << when;
             EXPECT_EQ(KeyOf(field), KeyOf(labels.front().first)) << "mode " << c.mode << " " << when;
           };
           expect_label(c.shown, "at start");
           ASSERT_TRUE(t::Click(dlg, c.other_mode));
           expect_label(c.then_shown, "after the other mode");
         },
         {"1", "0", "0", c.mode, "5", "9"});
  }
}

// DLOG_TablDiv sets its labels' texts by mode: the fields' names follow.
TEST_F(KestrinTest, AFieldsNameFollowsItsLabelsText) {
  Open("DLOG_TablDiv", [&](win::HWND dlg) {
    ASSERT_TRUE(t::Click(dlg, 8002));  // mode 1: labels 3031-3033
    std::string first = win::GetDlgItemText(dlg, 8031);
    ASSERT_TRUE(t::Click(dlg, 8003));  // mode 2: labels 3034, 3035, 3033
    std::string second = win::GetDlgItemText(dlg, 8031);
    ASSERT_NE(first, second);
    QAccessibleInterface* field = Focused(dlg, 8011);
    ASSERT_NE(field, nullptr);
    QString shown = QString::fromStdString(second).remove('&');
    EXPECT_EQ(field->text(QAccessible::Name), shown);
  });
}

// Each of the 42 line samples says which line it is and whether it is on;
// Space switches it and its state follows.
TEST_F(KestrinTest, TableLineSamplesHaveNamesAndStates) {
  Open("DLOG_TablLine", [&](win::HWND dlg) {
    std::set<std::string> names;
    int samples = 0;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window());
    for (int k = 0; k < window->childCount(); ++k) {
      QAccessibleInterface* c = window->child(k);
      if (c->role() != QAccessible::CheckBox || !c->state().checkable) continue;
      ++samples;
      names.insert(c->text(QAccessible::Name).toStdString());
    }
    EXPECT_EQ(samples, 42);
    EXPECT_EQ(names.size(), 42u);  // each its own name
    QAccessibleInterface* top = Focused(dlg, 8000);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->text(QAccessible::Name).toStdString(), "Top border");
    const bool before = top->state().checked;
    t::PressKey(dlg, t::Key::Space);
    EXPECT_NE(top->state().checked, before);
    ASSERT_TRUE(t::Click(dlg, 8055));  // Clear All
    EXPECT_FALSE(top->state().checked);
    ASSERT_TRUE(t::Click(dlg, 8054));  // Select All
    EXPECT_TRUE(top->state().checked);
  });
}

// The pie feeler's values are read with their labels, and the drawing with all three.
TEST_F(KestrinTest, PieFeelerValuesAreReadWithTheirLabels) {
  Open("DLOG_PieFeeler", [&](win::HWND dlg) {
    std::vector<std::string> names;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window());
    std::string drawing;
    for (int k = 0; k < window->childCount(); ++k) {
      QAccessibleInterface* c = window->child(k);
      std::string name = c->text(QAccessible::Name).toStdString();
      if (c->role() == QAccessible::Graphic) drawing = name + " = " + c->text(QAccessible::Value).toStdString();
      if (c->role() == QAccessible::StaticText && name.find('%') != std::string::npos) names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Start: 50%", "Bend: 50%", "Length: 50%"}));
    EXPECT_EQ(drawing, "Label line = Start: 50%, Bend: 50%, Length: 50%");
    (void)dlg;
  });
}

// The colour range preview tells its colours.
TEST_F(KestrinTest, ColourRangePreviewTellsItsColours) {
  Open("ColorRangeDlog", [&](win::HWND) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Window());
    std::string preview;
    for (int k = 0; k < window->childCount(); ++k) {
      QAccessibleInterface* c = window->child(k);
      if (c->text(QAccessible::Name) == "Colour range preview") preview = c->text(QAccessible::Value).toStdString();
    }
    EXPECT_EQ(preview.rfind("From red ", 0), 0u) << preview;
    EXPECT_NE(preview.find(" steps"), std::string::npos) << preview;
  });
}

}  // namespace
