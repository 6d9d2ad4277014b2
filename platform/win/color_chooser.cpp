// SPDX-License-Identifier: MIT
#include "platform/win/color_chooser.h"

#include "platform/win/internal.h"
#include "platform/win/test_support.h"

#include <QColorDialog>

#include <algorithm>

namespace win {
namespace {

QColor Colour(COLORREF c) {
  return QColor(static_cast<int>(GetRValue(c)), static_cast<int>(GetGValue(c)), static_cast<int>(GetBValue(c)));
}

COLORREF Colorref(const QColor& c) {
  return RGB(static_cast<unsigned>(c.red()), static_cast<unsigned>(c.green()), static_cast<unsigned>(c.blue()));
}

}  // namespace

// Returns false for a null request. A test hook that sets no `show` answers in place of the
// dialog: with no choice that counts as a cancel, otherwise its colour becomes the result.
bool ChooseColor(CHOOSECOLOR* request) {
  if (request == nullptr) return false;
  if (auto& hook = test_support::Current().choose_color) {
    test_support::Answer<COLORREF> answer = hook(*request);
    if (!answer.show) {
      if (!answer.choice) return false;
      request->rgbResult = *answer.choice;
      return true;
    }
  }
  return detail::RunColorChooser(*request);
}

namespace detail {

bool RunColorChooser(CHOOSECOLOR& request) {
  if (!HaveGuiApplication()) return false;
  QWidget* parent = nullptr;
  if (WindowHandle* owner = Live(request.hwndOwner)) parent = owner->widget->window();
  // Custom colours go both ways, at most the smaller of the two counts. They are loaded into the
  // dialog's shared list before it opens and copied back after it closes, even on a cancel.
  // Without lpCustColors none are touched.
  int custom = request.lpCustColors ? std::min(kCustomColorCount, QColorDialog::customCount()) : 0;
  for (int i = 0; i < custom; ++i) QColorDialog::setCustomColor(i, Colour(request.lpCustColors[i]));
  QColorDialog dialog(parent);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  // The dialog opens on rgbResult only when CC_RGBINIT is set; otherwise it opens on black.
  dialog.setCurrentColor(Colour(request.Flags & CC_RGBINIT ? request.rgbResult : RGB(0, 0, 0)));
  bool chosen = ExecPlatformDialog(dialog) == QDialog::Accepted;
  for (int i = 0; i < custom; ++i) request.lpCustColors[i] = Colorref(QColorDialog::customColor(i));
  // rgbResult changes only when the dialog was accepted.
  if (chosen) request.rgbResult = Colorref(dialog.selectedColor());
  return chosen;
}

}  // namespace detail
}  // namespace win
