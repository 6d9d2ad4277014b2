// SPDX-License-Identifier: MIT
// Top-level windows, their painting and the drawing context.

#include "platform/win/common_dialogs.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/gdi.h"
#include "platform/win/resource.h"
#include "platform/win/testing.h"
#include "platform/win/window.h"
#include "tests/win/gui_environment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace win;
namespace t = win::testing;

// A resource script with one dialog, "Main": a caption, a size, and for each control its kind, id,
// name, text and x, y, width and height. The "group" flag on autoradio 3 starts a radio group, and
// autoradio 4 joins it.
constexpr const char* kModule = R"(
dialog "Main" {
  caption "Main window"
  size 200 100
  edit 1 txtName "" 8 8 120 12
  button 2 cmdGo "&Go" 140 8 50 14
  groupbox -1 "" 8 26 120 40
  autoradio 3 optAll "All" 14 34 100 10 group
  autoradio 4 optOne "One" 14 48 100 10
  static 5 lblMsg "" 8 80 180 8
}
)";

// One message as the window procedure received it, kept in arrival order so tests can check which
// messages came and in what sequence.
struct Seen {
  UINT msg;
  WPARAM wparam;
  LPARAM lparam;
};

// Each test parses a fresh module from kModule. TearDown destroys the test's window only if it
// still exists, because some tests destroy it themselves, for example by closing it.
class Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    module_ = ResourceModule::Parse(kModule);
    ASSERT_NE(module_, nullptr);
  }
  void TearDown() override {
    if (IsWindow(window_)) DestroyWindow(window_);
  }

  // The procedure records every message except WM_PAINT, then hands it on to the optional extra
  // procedure, or returns 0 without one. `extra` is captured by value so it lives as long as the
  // window. The template is asked for as "main" although the script names it "Main", and the tests
  // expect this to work.
  HWND Create(std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> extra = {}) {
    window_ = CreateWindowFromTemplate(module_->handle(), "main", [this, extra](HWND w, UINT m, WPARAM wp, LPARAM lp) {
      if (m != WM_PAINT) seen_.push_back({m, wp, lp});
      return extra ? extra(w, m, wp, lp) : 0;
    });
    return window_;
  }

  // Counts recorded messages of one kind. WM_PAINT is never recorded, so it always counts 0; paint
  // tests count their own paints.
  int Count(UINT msg) const {
    int n = 0;
    for (const Seen& s : seen_) n += s.msg == msg;
    return n;
  }

  std::unique_ptr<ResourceModule> module_;
  std::vector<Seen> seen_;
  HWND window_ = nullptr;
};

TEST_F(Windows, CreatedFromATemplateWithItsControls) {
  HWND w = Create();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Count(WM_CREATE), 1);
  EXPECT_EQ(GetWindowText(w), "Main window");
  RECT r;
  GetClientRect(w, &r);
  // The dialog's 200 by 100 size is expected to become a 300 by 163 client area.
  EXPECT_EQ(r, (RECT{0, 0, 300, 163}));
  // The name is looked up as "CMDGO" for a control declared as cmdGo, so lookups are expected to
  // ignore case.
  EXPECT_EQ(module_->dialog("Main")->control("CMDGO")->id, 2);
  EXPECT_TRUE(t::Click(w, 2));
  EXPECT_TRUE(t::Click(w, 3));
  EXPECT_TRUE(t::Click(w, 4));
  // Radios 3 and 4 share one group, so clicking 4 after 3 leaves only 4 checked.
  EXPECT_FALSE(t::IsChecked(w, 3));
  EXPECT_TRUE(t::IsChecked(w, 4));
  std::vector<unsigned> commands;
  // A WM_COMMAND from a button carries the control id in the low word of wparam and the
  // notification in the high word. Only BN_CLICKED ids are kept, in click order.
  for (const Seen& s : seen_)
    if (s.msg == WM_COMMAND && HIWORD(s.wparam) == BN_CLICKED) commands.push_back(LOWORD(s.wparam));
  EXPECT_EQ(commands, (std::vector<unsigned>{2, 3, 4}));
  // A template name the module does not contain yields no window rather than an empty one.
  EXPECT_EQ(CreateWindowFromTemplate(module_->handle(), "missing", {}), nullptr);
}

TEST_F(Windows, MouseOverControlsAndBackground) {
  HWND w = Create();
  // Over a control (a button, an edit, a label) the window hears only of the
  // control under the mouse: its moves and clicks are not the background's.
  for (int id : {2, 1, 5}) {
    // The log is cleared for each control, so each pass checks only that control's mouse traffic.
    seen_.clear();
    ASSERT_TRUE(t::MouseMove(w, id, POINT{3, 3}));
    ASSERT_TRUE(t::MouseDown(w, id, POINT{3, 3}));
    ASSERT_TRUE(t::MouseUp(w, id, POINT{3, 3}));
    bool over_control = false;
    for (const Seen& s : seen_) {
      // WM_SETCURSOR carries in wparam the window under the cursor. Finding the control there
      // shows the pointer was over it, while no mouse message reached the parent.
      over_control |= s.msg == WM_SETCURSOR && reinterpret_cast<HWND>(s.wparam) == GetDlgItem(w, id);
      EXPECT_NE(s.msg, WM_MOUSEMOVE) << id;
      EXPECT_NE(s.msg, WM_LBUTTONDOWN) << id;
      EXPECT_NE(s.msg, WM_LBUTTONUP) << id;
    }
    EXPECT_TRUE(over_control) << id;
  }
  ASSERT_TRUE(t::MouseMoveOver(w, POINT{250, 140}));
  ASSERT_FALSE(seen_.empty());
  EXPECT_EQ(seen_.back().msg, WM_MOUSEMOVE);
  // For WM_MOUSEMOVE, lparam packs the client x in its low word and the y in its high word. For
  // this move they are 250 and 140.
  EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(seen_.back().lparam)), 250u);
  EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(seen_.back().lparam)), 140u);
}

TEST_F(Windows, ToolTipsAndResize) {
  HWND w = Create();
  // The tooltip text holds non-ASCII characters, and it must come back unchanged.
  EXPECT_TRUE(SetToolTip(GetDlgItem(w, 2), "Salvar Configurações"));
  EXPECT_EQ(t::ToolTip(w, 2), "Salvar Configurações");
  ShowWindow(w, SW_SHOW);
  MoveWindow(w, 10, 10, 320, 200);
  // Delivers posted events, so the WM_SIZE caused by MoveWindow is recorded before the log is
  // read.
  t::ProcessPosted();
  ASSERT_GE(Count(WM_SIZE), 1);
  // The log is searched from its end, because showing the window can send an earlier WM_SIZE with
  // another size. Only the latest WM_SIZE is checked.
  for (auto it = seen_.rbegin(); it != seen_.rend(); ++it) {
    if (it->msg != WM_SIZE) continue;
    EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(it->lparam)), 320u);
    EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(it->lparam)), 200u);
    break;
  }
}

TEST_F(Windows, CloseDestroysAndQuitEndsTheLoop) {
  HWND w = Create([](HWND, UINT m, WPARAM, LPARAM) -> LRESULT {
    if (m == WM_DESTROY) PostQuitMessage(3);
    return 0;
  });
  // The procedure returns 0 for WM_CLOSE, and the window is then expected to be destroyed, with
  // exactly one WM_DESTROY.
  EXPECT_EQ(SendMessage(w, WM_CLOSE, 0, 0), 0);
  EXPECT_FALSE(IsWindow(w));
  EXPECT_EQ(Count(WM_DESTROY), 1);
  // A loop started afterwards ends on a posted quit.
  HWND other = CreateMainWindow("Other", 50, 50, [](HWND, UINT m, WPARAM, LPARAM) -> LRESULT {
    if (m == WM_USER) PostQuitMessage(7);
    return 0;
  });
  PostMessage(other, WM_USER, 0, 0);
  // RunMessageLoop returns the code given to PostQuitMessage. The test expects 7, so the quit
  // posted with 3 while the first window was destroyed does not end this loop.
  EXPECT_EQ(RunMessageLoop(), 7);
  DestroyWindow(other);
}

TEST_F(Windows, PendingEventsInOnePass) {
  HWND w = Create();
  PostMessage(w, WM_USER + 1, 0, 0);
  // A posted message is only queued: it reaches the procedure only when events are processed.
  EXPECT_EQ(Count(WM_USER + 1), 0);
  {
    // The wait cursor lasts for the scope of this block, around the single pass over pending
    // events.
    WaitCursor wait;
    ProcessPendingEvents();
  }
  EXPECT_EQ(Count(WM_USER + 1), 1);
}

TEST_F(Windows, PaintDrawsIntoAPersistentPicture) {
  int paints = 0;
  HWND w = Create([&](HWND hwnd, UINT m, WPARAM, LPARAM) -> LRESULT {
    if (m != WM_PAINT) return 0;
    ++paints;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    // Grey bands from white at the top to black at the bottom.
    for (int k = 255, y = 0; k >= 0; --k, y += 2) {
      Brush band(RGB(k, k, k));
      RECT r{0, y * client.height() / 512, client.width(), (y + 5) * client.height() / 512};
      FillRect(dc, r, band.get());
    }
    EndPaint(hwnd, &ps);
    return 0;
  });
  // Grab returns the window's picture, painting it first if needed. Here that picture is 300
  // pixels wide.
  t::Image image = t::Grab(w);
  ASSERT_EQ(image.width, 300);
  EXPECT_GE(paints, 1);
  EXPECT_GE(image.at(295, 0) & 0xFF, 250u);  // near white at the top
  EXPECT_EQ(image.at(295, 162) & 0xFFFFFF, 0x000000u);
  // The middle row was painted with k = 128 (see the loop), so the channel is expected to lie
  // between 100 and 160.
  std::uint32_t middle = image.at(295, 81) & 0xFF;
  EXPECT_GT(middle, 100u);
  EXPECT_LT(middle, 160u);
  // A grab repaints only an invalid window, so a second grab leaves the paint count unchanged.
  // Invalidating causes exactly one more paint.
  int before = paints;
  t::Grab(w);
  EXPECT_EQ(paints, before);  // nothing invalid: the picture stays
  InvalidateRect(w, nullptr, true);
  t::Grab(w);
  EXPECT_EQ(paints, before + 1);
}

TEST_F(Windows, InvalidateWithoutEraseKeepsWhatIsNotRepainted) {
  std::vector<bool> erased;
  COLORREF colour = RGB(255, 0, 0);
  HWND w = Create([&](HWND hwnd, UINT m, WPARAM, LPARAM) -> LRESULT {
    if (m != WM_PAINT) return 0;
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    // Records, for each paint, whether the background was erased before it.
    erased.push_back(ps.erase);
    Brush brush(colour);
    FillRect(dc, RECT{0, 0, 10, 10}, brush.get());  // paints a corner only
    EndPaint(hwnd, &ps);
    return 0;
  });
  t::Grab(w);  // the first paint
  // Draws outside WM_PAINT through a window context, covering the whole client area in blue, so
  // the next paint can show whether that blue survives.
  HDC dc = GetDC(w);
  Brush blue(RGB(0, 0, 255));
  FillRect(dc, RECT{0, 0, 300, 163}, blue.get());
  ReleaseDC(w, dc);
  // The next paint fills the corner in green, so each corner colour shows which paint produced it.
  colour = RGB(0, 255, 0);
  InvalidateRect(w, nullptr, false);
  t::Image kept = t::Grab(w);
  InvalidateRect(w, nullptr, true);
  t::Image wiped = t::Grab(w);
  // Three paints happen: the first, the one without erase, and the one with erase. The first
  // paint's erase flag is not checked.
  ASSERT_EQ(erased.size(), 3u);
  EXPECT_FALSE(erased[1]);
  EXPECT_TRUE(erased[2]);
  EXPECT_EQ(kept.at(5, 5) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(kept.at(295, 150) & 0xFFFFFF, 0x0000FFu);   // the blue stays
  // After an erasing invalidation, the area outside the painted corner is no longer the blue drawn
  // earlier.
  EXPECT_NE(wiped.at(295, 150) & 0xFFFFFF, 0x0000FFu);  // erased to the window's colour
}

TEST_F(Windows, OpenFileDialogThroughTheUser) {
  t::User user;
  // The test user answers every file dialog through this callback. A request titled "cancel" is
  // refused, and any other request gets a fixed path.
  user.AnswerFileDialogs([](const OpenFileName& r) -> std::optional<std::string> {
    if (r.title == "cancel") return std::nullopt;
    return "/scripts/Script0012.spt";
  });
  OpenFileName request;
  request.filter = "Script|*.spt";
  request.file = "old";
  // An answered dialog returns true and replaces the request's file name.
  EXPECT_TRUE(GetOpenFileName(request));
  EXPECT_EQ(request.file, "/scripts/Script0012.spt");
  request.title = "cancel";
  // A refused dialog returns false and leaves the file name from the previous answer unchanged.
  EXPECT_FALSE(GetOpenFileName(request));
  EXPECT_EQ(request.file, "/scripts/Script0012.spt");
  // The user records every request it received, the refused one included, in order.
  ASSERT_EQ(user.file_dialogs().size(), 2u);
  EXPECT_EQ(user.file_dialogs()[0].filter, "Script|*.spt");
}

TEST_F(Windows, ImageControlShowsItsPicture) {
  namespace fs = std::filesystem;
  // The folder name includes the process id, so separate test processes do not share or delete
  // each other's files.
  fs::path folder = fs::temp_directory_path() / ("qv-win-image-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // A red picture, made by painting a window and saving it.
  HWND painter = CreateMainWindow("p", 40, 20, [](HWND hwnd, UINT m, WPARAM, LPARAM) -> LRESULT {
    if (m == WM_PAINT) {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      Brush red(RGB(255, 0, 0));
      FillRect(dc, RECT{0, 0, 40, 20}, red.get());
      EndPaint(hwnd, &ps);
    }
    return 0;
  });
  // Saves the painted window as a PNG. The saved picture is the image the resource script below
  // refers to.
  ASSERT_TRUE(t::GrabPng(painter, (folder / "banner.png").string()));
  DestroyWindow(painter);
  // The script refers to the picture by a bare file name. The red read at (10, 10) is expected
  // only if that name is found beside the script.
  std::ofstream(folder / "ui.rsc") << "dialog \"W\" { size 100 40\n image 7 \"banner.png\" 0 0 40 20 }\n";
  auto module = ResourceModule::Load((folder / "ui.rsc").string());
  ASSERT_NE(module, nullptr);
  HWND w = CreateWindowFromTemplate(module->handle(), "W", {});
  ASSERT_NE(w, nullptr);
  t::Image image = t::Grab(w);
  EXPECT_EQ(image.at(10, 10) & 0xFFFFFF, 0xFF0000u);
  DestroyWindow(w);
  fs::remove_all(folder);
}

// A program's own picture, drawn in memory: shown scaled to the control, over
// a template whose file does not exist; other controls refuse it.
TEST_F(Windows, ImageControlTakesADrawnPicture) {
  // The image control's file does not exist, so any picture it shows must come from
  // Image_SetBitmap.
  auto module = ResourceModule::Parse(
      "dialog \"W\" { size 100 40\n image 7 \"missing.png\" 0 0 40 20\n static 8 \"x\" 50 0 20 10 }\n");
  ASSERT_NE(module, nullptr);
  HWND w = CreateWindowFromTemplate(module->handle(), "W", {});
  ASSERT_NE(w, nullptr);
  Bitmap picture(4, 2, RGB(0, 0, 255));
  picture.set_pixel(0, 0, RGB(255, 0, 0));
  // Only the image control takes a bitmap. The static control 8 and a null handle both return
  // false.
  EXPECT_TRUE(Image_SetBitmap(GetDlgItem(w, 7), picture));
  EXPECT_FALSE(Image_SetBitmap(GetDlgItem(w, 8), picture));
  EXPECT_FALSE(Image_SetBitmap(nullptr, picture));
  // ControlRect gives the control's place within the grabbed picture, so the checks below follow
  // wherever the control is drawn.
  const RECT r = t::ControlRect(w, 7);
  t::Image image = t::Grab(w);
  // The 4 by 2 bitmap is stretched over the whole control, so each source pixel becomes a block. A
  // point 2 pixels in from the top-left corner lies within the red block of pixel (0, 0).
  EXPECT_EQ(image.at(r.left + 2, r.top + 2) & 0xFFFFFF, 0xFF0000u);      // the top left pixel, scaled
  EXPECT_EQ(image.at(r.right - 3, r.bottom - 3) & 0xFFFFFF, 0x0000FFu);  // the rest
  DestroyWindow(w);
}

// --- Drawing ------------------------------------------------------------------

struct PixelCase {
  // Names the case in test names and in failure messages.
  const char* what;
  // Draws on a context that has just been filled white.
  std::function<void(HDC)> draw;
  // Points and the exact colours expected at them after drawing. Any point left untouched reads as
  // white.
  std::vector<std::pair<POINT, COLORREF>> expected;
};

// Lets the test framework print a case by its name instead of by its bytes.
std::ostream& operator<<(std::ostream& os, const PixelCase& c) { return os << c.what; }

constexpr COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0),
                   kGrey = RGB(192, 192, 192), kBlue = RGB(0, 0, 255);

class Drawing : public ::testing::TestWithParam<PixelCase> {};

TEST_P(Drawing, PutsTheRightPixels) {
  // A 60 by 60 window with no procedure, used only as a surface to draw on.
  HWND w = CreateMainWindow("canvas", 60, 60, {});
  ASSERT_NE(w, nullptr);
  HDC dc = GetDC(w);
  ASSERT_NE(dc, nullptr);
  // While one context for the window is held, asking for another is expected to fail with nullptr.
  EXPECT_EQ(GetDC(w), nullptr);  // one context at a time
  // A white ground makes every pixel the drawing leaves untouched read as kWhite.
  FillRect(dc, RECT{0, 0, 60, 60}, GetStockObject(WHITE_BRUSH));
  GetParam().draw(dc);
  for (auto [p, colour] : GetParam().expected)
    EXPECT_EQ(GetPixel(dc, p.x, p.y), colour) << "(" << p.x << ", " << p.y << ")";
  // Releasing the held context is expected to return 1.
  EXPECT_EQ(ReleaseDC(w, dc), 1);
  DestroyWindow(w);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Drawing,
    ::testing::Values(PixelCase{"inside-frame rectangle",
                                [](HDC dc) {
                                  // An inside-frame pen of width 3 keeps the border within the
                                  // rectangle, which spans 10 to 29 because the right and bottom
                                  // edges are excluded. Columns 10 to 12 and 27 to 29 are red, 13
                                  // to 26 are blue, and 30 is untouched.
                                  Pen pen(PS_INSIDEFRAME, 3, kRed);
                                  Brush fill(kBlue);
                                  SelectObject(dc, pen.get());
                                  SelectObject(dc, fill.get());
                                  Rectangle(dc, 10, 10, 30, 30);
                                },
                                {{{10, 10}, kRed},
                                 {{12, 20}, kRed},
                                 {{13, 20}, kBlue},
                                 {{29, 29}, kRed},
                                 {{30, 30}, kWhite},
                                 {{27, 20}, kRed},
                                 {{26, 20}, kBlue}}},
                      PixelCase{"null pen, hollow brush",
                                [](HDC dc) {
                                  // With no pen and a hollow brush, Rectangle changes no pixel.
                                  SelectObject(dc, GetStockObject(NULL_PEN));
                                  SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
                                  Rectangle(dc, 10, 10, 30, 30);
                                },
                                {{{10, 10}, kWhite}, {{20, 20}, kWhite}}},
                      PixelCase{"fill with stock grey",
                                [](HDC dc) {
                                  // FillRect excludes the right and bottom edges, so (14, 14) is
                                  // grey and (15, 15) stays white.
                                  FillRect(dc, RECT{5, 5, 15, 15}, GetStockObject(LTGRAY_BRUSH));
                                },
                                {{{5, 5}, kGrey}, {{14, 14}, kGrey}, {{15, 15}, kWhite}}},
                      PixelCase{"line leaves its last point",
                                [](HDC dc) {
                                  // LineTo draws up to its end point but not on it, so (25, 40)
                                  // stays white.
                                  MoveToEx(dc, 5, 40, nullptr);
                                  LineTo(dc, 25, 40);
                                },
                                {{{5, 40}, kBlack}, {{24, 40}, kBlack}, {{25, 40}, kWhite}}},
                      PixelCase{"dotted line",
                                [](HDC dc) {
                                  // A one-pixel dotted pen alternates along the line, starting
                                  // with a drawn pixel at x = 0.
                                  Pen dots(PS_DOT, 1, kBlack);
                                  SelectObject(dc, dots.get());
                                  MoveToEx(dc, 0, 50, nullptr);
                                  LineTo(dc, 10, 50);
                                },
                                {{{0, 50}, kBlack}, {{1, 50}, kWhite}, {{2, 50}, kBlack}}},
                      PixelCase{"ellipse",
                                [](HDC dc) {
                                  // The ellipse is drawn with the default black pen. Its centre is
                                  // filled and the top of its curve, (30, 10), is drawn, while the
                                  // box corner (11, 11) lies outside the curve.
                                  SelectObject(dc, GetStockObject(BLACK_BRUSH));
                                  Ellipse(dc, 10, 10, 50, 50);
                                },
                                {{{30, 30}, kBlack}, {{11, 11}, kWhite}, {{30, 10}, kBlack}}},
                      PixelCase{"pie, upper-right quarter",
                                [](HDC dc) {
                                  SelectObject(dc, GetStockObject(BLACK_BRUSH));
                                  // The two radial points fix where the arc starts and ends, and
                                  // the arc runs counter-clockwise between them. Only the quarter
                                  // above and to the right of the centre, (30, 30), is filled.
                                  Pie(dc, 10, 10, 50, 50, 50, 30, 30, 10);  // from straight right to straight up
                                },
                                {{{40, 20}, kBlack}, {{20, 40}, kWhite}, {{20, 20}, kWhite}, {{40, 40}, kWhite}}},
                      PixelCase{"opaque text background",
                                [](HDC dc) {
                                  // In opaque mode the text cell is first filled with the
                                  // background colour. The test expects the cell's top-left pixel
                                  // to read blue.
                                  SetBkMode(dc, OPAQUE);
                                  SetBkColor(dc, kBlue);
                                  SetTextColor(dc, kWhite);
                                  TextOut(dc, 2, 2, "WWW");
                                },
                                {{{2, 2}, kBlue}}},
                      PixelCase{"transparent text keeps the background",
                                [](HDC dc) {
                                  // In transparent mode the background colour is ignored, so the
                                  // cell's corner keeps the white ground.
                                  SetBkMode(dc, TRANSPARENT);
                                  SetBkColor(dc, kBlue);
                                  TextOut(dc, 2, 2, "WWW");
                                },
                                {{{2, 2}, kWhite}}},
                      PixelCase{"stretched bitmap",
                                [](HDC dc) {
                                  // A 2 by 2 bitmap stretched to 20 by 20 makes each pixel a 10 by
                                  // 10 block. (5, 5) comes from pixel (0, 0), (15, 15) from pixel
                                  // (1, 1), and (25, 25) lies outside the stretched area.
                                  Bitmap b(2, 2, kRed);
                                  b.set_pixel(1, 1, kBlue);
                                  StretchBitmap(dc, 0, 0, 20, 20, b);
                                },
                                {{{5, 5}, kRed}, {{15, 15}, kBlue}, {{25, 25}, kWhite}}}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so every other character becomes
      // '_'. For example, "inside-frame rectangle" becomes "inside_frame_rectangle".
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace

// The programs' choice of platform in a session, made before their application.
TEST(Session, AWaylandSessionThatOffersXRunsTheProgramOnX) {
  struct Case {
    const char* wayland;
    const char* display;
    const char* chosen;    // QT_QPA_PLATFORM as the user set it
    const char* platform;  // the program's choice (nullptr: Qt's)
  };
  // Only a Wayland session that also has a non-empty display and no user choice yields "xcb". A
  // user's QT_QPA_PLATFORM, a missing or empty display, or a missing or empty Wayland display
  // leaves the choice to Qt.
  const Case cases[] = {
      {"wayland-0", ":0", nullptr, "xcb"},      {"wayland-0", ":0", "wayland", nullptr},
      {"wayland-0", nullptr, nullptr, nullptr}, {nullptr, ":0", nullptr, nullptr},
      {"wayland-0", "", nullptr, nullptr},      {"", ":0", "offscreen", nullptr},
  };
  const char* names[] = {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"};
  // The three variables are saved first and restored at the end, so the cases do not change the
  // environment seen by later tests.
  std::vector<std::optional<std::string>> saved;
  for (const char* name : names) {
    const char* value = std::getenv(name);
    saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
  }
  // A null value unsets the variable, which is how a case describes a session without it.
  auto put = [](const char* name, const char* value) {
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  };
  for (const Case& c : cases) {
    put("WAYLAND_DISPLAY", c.wayland);
    put("DISPLAY", c.display);
    put("QT_QPA_PLATFORM", c.chosen);
    // The choice is read from the environment as the case just set it.
    const char* platform = win::PreferredPlatform();
    EXPECT_EQ(platform ? std::string(platform) : std::string("(none)"), c.platform ? c.platform : "(none)")
        << (c.wayland ? c.wayland : "-") << " " << (c.display ? c.display : "-");
    // The environment is left as it was.
    const char* after = std::getenv("QT_QPA_PLATFORM");
    EXPECT_EQ(after ? std::string(after) : std::string("(none)"), c.chosen ? c.chosen : "(none)");
  }
  // Restores each variable, unsetting any that was absent before the test.
  for (std::size_t i = 0; i < saved.size(); ++i) put(names[i], saved[i] ? saved[i]->c_str() : nullptr);
}
