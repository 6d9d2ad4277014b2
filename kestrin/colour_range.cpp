// SPDX-License-Identifier: MIT
// Colour selection with the platform's colour chooser, and the colour range:
// a start colour, an end colour and a number of steps, previewed as a row
// of colour bands.

#include "kestrin/frame.h"
#include "kestrin/kestrin.h"
#include "platform/win/accessibility.h"
#include "platform/win/color_chooser.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/gdi.h"
#include "platform/win/owner_list.h"  // SetWindowProc, CallWindowProc
#include "platform/win/window.h"
#include "platform/win/window_class.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace kestrin {
namespace {

// The custom colours, kept for the life of the library.
std::array<win::COLORREF, win::kCustomColorCount>& CustomColours() {
  // Initialised once, on the first call, to all white. It keeps the chooser's custom colours from
  // one opening to the next.
  static std::array<win::COLORREF, win::kCustomColorCount> colours = [] {
    std::array<win::COLORREF, win::kCustomColorCount> c;
    c.fill(win::RGB(255, 255, 255));
    return c;
  }();
  return colours;
}

// Control ids of COLORRANGE.
enum : int {
  // These ids must match the controls of the COLORRANGE dialog that OpenDialog opens.
  kStartButton = 8000,
  kEndButton = 8001,
  kPreview = 8002,
  kStepsField = 8005,
};
// The steps field is read into a buffer of this many characters plus a terminator.
constexpr std::size_t kStepsLimit = 255;

// The state lives on ColorRangeDlog's stack and is captured by reference by both window
// procedures. It is read back after OpenDialog returns.
struct RangeState {
  // The last accepted steps value. The field is restored to it when the typed value is rejected.
  short steps = 0;
  short max_steps = 0;
  RGBColor from{};
  RGBColor to{};
  win::WNDPROC preview_proc{};  // the preview's own procedure
  bool rewriting = false;       // ValidateColorSteps is restoring the field
};

// The 8-bit screen value of a running 16-bit channel.
unsigned ScreenValue(double channel) {
  // Maps a 16-bit channel to 0..255 by shifting, so 32768 gives 128. Running values that step past
  // 65535 would shift to 256, so they are capped first.
  if (channel >= 65535) return 255;
  return static_cast<unsigned>(std::lround(channel)) >> 8;
}

void PaintColorRange(const RangeState& s, win::HDC dc, const win::RECT& r) {
  int width = r.right - r.left;
  // At least 2 bands, so both end colours show, and at most one per pixel. With 10 steps over 205
  // pixels, n = 10 and f = 20. Each step is (to - from) / 9, so band 1 is from and band 10 is to.
  int n = std::max(std::min<int>(s.steps, width), 2);
  int f = std::max(width / n, 1);
  std::array<double, 3> value{double(s.from.red), double(s.from.green), double(s.from.blue)};
  const std::array<double, 3> step{(double(s.to.red) - s.from.red) / (n - 1),
                                   (double(s.to.green) - s.from.green) / (n - 1),
                                   (double(s.to.blue) - s.from.blue) / (n - 1)};
  win::HGDIOBJ old_pen = win::SelectObject(dc, win::GetStockObject(win::NULL_PEN));
  int band = 1;
  // Stops after n bands, or once fewer than f pixels remain. The last band reaches r.right to
  // absorb the leftover; in the example it runs from x = 180 to 205. With the null pen, Rectangle
  // fills one pixel short of its right edge, so x + f + 1 meets the next band.
  for (int x = r.left; r.right - f >= x && band <= n; x += f, ++band) {
    int right = band == n ? r.right : x + f + 1;
    win::Brush brush(win::RGB(ScreenValue(value[0]), ScreenValue(value[1]), ScreenValue(value[2])));
    win::HGDIOBJ old_brush = win::SelectObject(dc, brush.get());
    win::Rectangle(dc, x, r.top, right, r.bottom);
    win::SelectObject(dc, old_brush);
    // The floor at zero stops a falling channel from going negative through accumulated rounding.
    for (std::size_t c = 0; c < value.size(); ++c) value[c] = std::max(value[c] + step[c], 0.0);
  }
  win::SelectObject(dc, old_pen);
}

win::LRESULT ColorRangePreviewProc(const RangeState& s, win::HWND preview, win::UINT msg, win::WPARAM wparam,
                                   win::LPARAM lparam) {
  if (msg == win::WM_PAINT) {
    win::PAINTSTRUCT ps;
    if (win::HDC dc = win::BeginPaint(preview, &ps)) {
      win::RECT r;
      win::GetClientRect(preview, &r);
      // The client rectangle's bottom is exclusive, so the frame's bottom line moves up one pixel
      // to stay visible.
      r.bottom -= 1;
      int edge = r.right - 1;
      win::HGDIOBJ old_pen = win::SelectObject(dc, win::GetStockObject(win::BLACK_PEN));
      win::MoveToEx(dc, r.left, r.top, nullptr);
      win::LineTo(dc, edge, r.top);
      win::LineTo(dc, edge, r.bottom);
      win::LineTo(dc, r.left, r.bottom);
      win::LineTo(dc, r.left, r.top);
      // The last band fills up to edge, over the frame's right line, so that line is drawn again
      // afterwards.
      PaintColorRange(s, dc, win::RECT{r.left + 1, r.top + 1, r.right, r.bottom});
      win::SelectObject(dc, win::GetStockObject(win::BLACK_PEN));
      win::MoveToEx(dc, edge, r.top, nullptr);
      win::LineTo(dc, edge, r.bottom);
      win::SelectObject(dc, old_pen);
      win::EndPaint(preview, &ps);
    }
  }
  // Every message, WM_PAINT included, then goes on to the preview's original procedure.
  return win::CallWindowProc(s.preview_proc, preview, msg, wparam, lparam);
}

std::string ColourText(const RGBColor& c) {
  return "red " + std::to_string(ScreenValue(c.red)) + ", green " + std::to_string(ScreenValue(c.green)) + ", blue " +
         std::to_string(ScreenValue(c.blue));
}

// The preview tells a screen reader what it draws: both ends and the bands between.
void DescribePreview(win::HWND dlg, const RangeState& s) {
  win::HWND preview = win::GetDlgItem(dlg, kPreview);
  win::SetAccessibleName(preview, "Colour range preview");
  // Shows at least 2 steps, matching the minimum number of bands the painting draws.
  win::SetAccessibleValue(preview, "From " + ColourText(s.from) + " to " + ColourText(s.to) + " in " +
                                       std::to_string(std::max<int>(s.steps, 2)) + " steps");
}

// Accepts the steps field when it holds 1 .. max steps; otherwise beeps and
// shows the last accepted steps again.
void ValidateColorSteps(win::HWND dlg, RangeState& s) {
  // Restoring the field's text sends a change notification through WM_COMMAND, which calls back
  // here. The flag ignores that one call.
  if (s.rewriting) return;  // the change that restoring the field makes
  std::array<char, kStepsLimit + 1> text{};
  win::GetDlgItemText(dlg, kStepsField, text);
  long steps = win::ParseDialogInt(text.data(), nullptr, true);
  // Rejects anything outside 1..max_steps, for example 0 or max_steps + 1.
  if (steps > s.max_steps || steps <= 0) {
    win::MessageBeep(0);
    s.rewriting = true;
    win::SetDlgItemText(dlg, kStepsField, std::to_string(s.steps));
    s.rewriting = false;
    return;
  }
  // The value fits in a short because it is at most max_steps.
  s.steps = static_cast<short>(steps);
  DescribePreview(dlg, s);
  win::InvalidateRect(win::GetDlgItem(dlg, kPreview), nullptr, true);
}

win::INT_PTR ColorRangeProc(RangeState& s, win::HWND dlg, win::UINT msg, win::WPARAM wparam) {
  switch (msg) {
    case win::WM_INITDIALOG:
      CentreDialog(dlg);
      SetDialogFont(dlg, GetHostDialogFont());
      // Subclasses the preview. Its original procedure is kept for ColorRangePreviewProc to
      // forward to.
      s.preview_proc = win::SetWindowProc(win::GetDlgItem(dlg, kPreview), [&s](win::HWND preview, win::UINT msg,
                                                                               win::WPARAM wparam, win::LPARAM lparam) {
        return ColorRangePreviewProc(s, preview, msg, wparam, lparam);
      });
      win::SetDlgItemText(dlg, kStepsField, std::to_string(s.steps));
      DescribePreview(dlg, s);
      win::SetFocus(win::GetDlgItem(dlg, kStepsField));
      return 0;  // the focus is set
    case win::WM_COMMAND:
      // Runs on every command, including edit notifications, so typing updates the preview as it
      // goes. OK also keeps only the last valid steps.
      ValidateColorSteps(dlg, s);
      // A notification such as the field's change has a nonzero high word, so it falls to the
      // default case.
      switch (wparam) {  // the whole command word: clicks only
        case win::IDOK:
        case win::IDCANCEL: win::EndDialog(dlg, static_cast<win::INT_PTR>(wparam)); return 1;
        case kStartButton:
        case kEndButton:
          // A cancelled chooser leaves the colour unchanged. Revalidating repaints the preview and
          // updates its spoken description.
          DLOG_SelectRGB(dlg, wparam == kStartButton ? &s.from : &s.to, 0);
          ValidateColorSteps(dlg, s);
          return 1;
        // A click on the preview only repaints it, by way of the validation.
        case kPreview: ValidateColorSteps(dlg, s); return 1;
        default: return 1;
      }
    default: return 0;
  }
}

}  // namespace
}  // namespace kestrin

extern "C" {

int DLOG_SelectRGB(win::HWND owner, RGBColor* colour, int) {
  using namespace kestrin;
  // A null colour returns 0 without showing the chooser.
  if (colour == nullptr) return 0;
  auto& custom = CustomColours();
  win::CHOOSECOLOR request;
  request.hwndOwner = owner;
  // 16-bit channels become 8-bit by shifting, so 0xFFFF gives 255.
  request.rgbResult = win::RGB(colour->red >> 8, colour->green >> 8, colour->blue >> 8);
  // The first custom slot takes the current colour, so the chooser offers it among the custom
  // colours.
  custom[0] = request.rgbResult;
  request.lpCustColors = custom.data();
  request.Flags = win::CC_RGBINIT | win::CC_FULLOPEN;
  // If the chooser is cancelled or fails, the function returns 0 and leaves *colour as it was.
  if (!win::ChooseColor(&request)) return 0;
  // 8-bit channels are widened by multiplying by 256, so 255 becomes 65280.
  colour->red = static_cast<unsigned short>(win::GetRValue(request.rgbResult) * 256);
  colour->green = static_cast<unsigned short>(win::GetGValue(request.rgbResult) * 256);
  colour->blue = static_cast<unsigned short>(win::GetBValue(request.rgbResult) * 256);
  return 1;
}

int ColorRangeDlog(short* steps, RGBColor* from, RGBColor* to, int maxSteps) {
  using namespace kestrin;
  // Any null pointer returns 0 before the dialog opens.
  if (steps == nullptr || from == nullptr || to == nullptr) return 0;
  RangeState s{.steps = *steps, .max_steps = Switch(maxSteps), .from = *from, .to = *to};
  auto proc = [&s](win::HWND dlg, win::UINT msg, win::WPARAM wparam, win::LPARAM) {
    return ColorRangeProc(s, dlg, msg, wparam);
  };
  // Only OK copies the edited values back. Cancel leaves the caller's values untouched and returns
  // 0.
  if (OpenDialog("COLORRANGE", proc, win::GetActiveWindow()) != win::IDOK) return 0;
  *steps = s.steps;
  *from = s.from;
  *to = s.to;
  return 1;
}

}  // extern "C"
