// SPDX-License-Identifier: MIT
// The colour chooser: what a test's user sees and answers, the chooser shown
// for real, and the chooser without an answer.

#include "platform/win/color_chooser.h"
#include "platform/win/testing.h"
#include "tests/win/gui_environment.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>

#include <array>
#include <optional>
#include <vector>

namespace {

using namespace win;
namespace t = win::testing;

// Five cases cover an answer or a cancel, an answerer that edits custom slot 3 or not, and a
// request with or without custom colours. An answer makes ChooseColor return true and sets
// rgbResult; a cancel returns false and leaves the initial colour.
TEST(ColorChooser, TheUserSeesTheRequestAndAnswersIt) {
  struct Case {
    std::optional<COLORREF> answer;
    bool edits_custom;
    bool with_custom;
  };
  for (Case c : {Case{RGB(10, 20, 30), false, true}, Case{std::nullopt, false, true}, Case{RGB(1, 2, 3), true, true},
                 Case{std::nullopt, true, true}, Case{RGB(9, 9, 9), false, false}}) {
    std::array<COLORREF, kCustomColorCount> custom;
    custom.fill(RGB(255, 255, 255));
    custom[0] = RGB(5, 6, 7);
    t::User user;
    user.AnswerColorChoosers([&](CHOOSECOLOR& r) {
      // The answerer writes through lpCustColors, so an edit reaches the caller's array. The null
      // check covers the case without custom colours.
      if (c.edits_custom && r.lpCustColors) r.lpCustColors[3] = RGB(40, 50, 60);
      return c.answer;
    });
    CHOOSECOLOR request;
    request.rgbResult = RGB(100, 110, 120);
    request.lpCustColors = c.with_custom ? custom.data() : nullptr;
    request.Flags = CC_RGBINIT | CC_FULLOPEN;
    EXPECT_EQ(ChooseColor(&request), c.answer.has_value());
    EXPECT_EQ(request.rgbResult, c.answer.value_or(RGB(100, 110, 120)));
    ASSERT_EQ(user.color_choosers().size(), 1u);
    // The recorded request keeps the initial colour and flags, and holds kCustomColorCount custom
    // colours when the request had them, none when it did not.
    const t::ColorChooserRequest& seen = user.color_choosers()[0];
    EXPECT_EQ(seen.initial, RGB(100, 110, 120));
    EXPECT_EQ(seen.flags, CC_RGBINIT | CC_FULLOPEN);
    EXPECT_EQ(seen.custom.size(), c.with_custom ? std::size_t{kCustomColorCount} : 0u);
    if (c.with_custom) {
      EXPECT_EQ(seen.custom[0], RGB(5, 6, 7));
      EXPECT_EQ(custom[3], c.edits_custom ? RGB(40, 50, 60) : RGB(255, 255, 255));
    }
  }
}

// Shown for real: the user's action runs inside the chooser, which opens on the
// initial colour; what the action leaves open is cancelled.
TEST(ColorChooser, ShownForRealTheUserActsInsideIt) {
  struct Case {
    std::optional<COLORREF> chosen;  // nullopt: the action leaves it open
  };
  // With no chosen colour the action leaves the chooser open and it is cancelled, so ChooseColor
  // returns false and rgbResult keeps its value. With a colour the action sets it and accepts.
  for (Case c : {Case{std::nullopt}, Case{RGB(200, 40, 9)}}) {
    t::User user;
    std::optional<COLORREF> shown;
    int runs = 0;
    user.ShowColorChoosers([&] {
      ++runs;
      auto* chooser = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      // A failed ASSERT here returns only from the lambda; the checks after ChooseColor still run.
      ASSERT_NE(chooser, nullptr);
      const QColor current = chooser->currentColor();
      shown = RGB(current.red(), current.green(), current.blue());
      if (!c.chosen) return;
      chooser->setCurrentColor(QColor(GetRValue(*c.chosen), GetGValue(*c.chosen), GetBValue(*c.chosen)));
      chooser->accept();
    });
    CHOOSECOLOR request;
    request.rgbResult = RGB(100, 110, 120);
    request.Flags = CC_RGBINIT;
    EXPECT_EQ(ChooseColor(&request), c.chosen.has_value());
    EXPECT_EQ(request.rgbResult, c.chosen.value_or(RGB(100, 110, 120)));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(shown, RGB(100, 110, 120));
    EXPECT_EQ(user.color_choosers().size(), 1u);
    // Once ChooseColor returns, no modal widget remains, whichever way the chooser ended.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

// With no answerer set, the chooser is still recorded once and counts as cancelled, leaving
// rgbResult at 1,1,1. A null request is refused with false.
TEST(ColorChooser, ADefaultUserCancelsAndNullIsRefused) {
  t::User user;
  CHOOSECOLOR request;
  request.rgbResult = RGB(1, 1, 1);
  EXPECT_FALSE(ChooseColor(&request));
  EXPECT_EQ(request.rgbResult, RGB(1, 1, 1));
  EXPECT_EQ(user.color_choosers().size(), 1u);
  EXPECT_FALSE(ChooseColor(nullptr));
}

}  // namespace
