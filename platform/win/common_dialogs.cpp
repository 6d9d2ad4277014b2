// SPDX-License-Identifier: MIT
#include "platform/win/common_dialogs.h"

#include "platform/win/internal.h"
#include "platform/win/test_support.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QTreeView>

namespace win {
namespace {

// "Script|*.spt|All|*.*" -> "Script (*.spt);;All (*.*)"
QString QtFilter(std::string_view filter) {
  // Parts are taken in pairs (name, pattern), and a trailing unpaired name is dropped. Semicolons
  // between patterns become spaces: "Pics|*.png;*.jpg" gives "Pics (*.png *.jpg)".
  QStringList parts = detail::Q(filter).split('|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
    out << parts[i].trimmed() + " (" + parts[i + 1].trimmed().replace(';', ' ') + ")";
  return out.join(";;");
}

// The columns of the detail view as wide as their contents (sizes, types and
// dates whole); the name takes what is left.
void FitColumns(QFileDialog& dialog) {
  for (QTreeView* view : dialog.findChildren<QTreeView*>()) {
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The first column (the name) stretches; every other column sizes to its contents.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
  }
}

}  // namespace

bool GetOpenFileName(OpenFileName& request) {
  // A test hook that sets no `show` answers in place of the dialog: with no choice that counts as
  // a cancel, otherwise its path becomes the chosen file.
  if (auto& hook = test_support::Current().open_file) {
    test_support::Answer<std::string> answer = hook(request);
    if (!answer.show) {
      if (!answer.choice) return false;
      request.file = *answer.choice;
      return true;
    }
  }
  return detail::RunOpenFileDialog(request);
}

namespace detail {

int ExecPlatformDialog(QDialog& dialog) {
  // Every modal platform dialog goes through here, so each is kept on the screen before exec
  // blocks.
  KeepOnScreen(&dialog);
  return dialog.exec();
}

bool RunOpenFileDialog(OpenFileName& request) {
  if (!HaveGuiApplication()) return false;
  QWidget* parent = nullptr;
  if (WindowHandle* owner = Live(request.owner)) parent = owner->widget->window();
  QFileDialog dialog(parent, Q(request.title), Q(request.initial_folder), QtFilter(request.filter));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Only a file that already exists can be chosen.
  dialog.setFileMode(QFileDialog::ExistingFile);
  FitColumns(dialog);
  // A file already in the request is preselected.
  if (!request.file.empty()) dialog.selectFile(Q(request.file));
  if (ExecPlatformDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  // Only the first selected file is returned; the request's file is left alone on a cancel.
  request.file = S(dialog.selectedFiles().front());
  return true;
}

}  // namespace detail
}  // namespace win
