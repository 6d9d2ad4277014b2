// SPDX-License-Identifier: MIT
// The pie feeler: the label line of a pie slice, shaped by dragging three
// handles on a drawing of one slice (a control of the window class
// "PieFeelerClass"). The handles' places are three percentages.

#include "kestrin/dialog_kit.h"
#include "kestrin/frame.h"
#include "kestrin/kestrin.h"
#include "platform/win/accessibility.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"
#include "platform/win/gdi.h"
#include "platform/win/owner_list.h"  // GET_X_LPARAM
#include "platform/win/window.h"
#include "platform/win/window_class.h"

#include <array>
#include <string>
#include <utility>

namespace kestrin {
namespace {

// Runs a modal dialog in which three percentages place three handles on a drawing of a pie whose
// top-right quarter stands apart, beside a flag check box. DLOG_PieFeeler copies the caller's
// values into a FeelerState and publishes it through OpenFeeler before the dialog opens, so the
// drawing control's procedure finds it from WM_CREATE on. Layout turns the percentages into
// points. Each accepted drag step moves one handle, and DrawPieFeeler turns that point back into
// its percentage. The caller's values change only when the dialog ends with OK.
constexpr const char* kClassName = "PieFeelerClass";
constexpr short kHelpId = 534;
// Control ids of DLOG_PieFeeler.
enum : int {
  kDrawing = 8000,
  kFlagBox = 8001,
  kLengthText = 3028,  // p3
  kBendText = 3029,    // p2
  kStartText = 3030,   // p1
};
constexpr int kHalf = 4;         // a handle's half-width and half-height
constexpr int kFeelerEnd = 150;  // the horizontal part's longest length
constexpr int kBendReach = 40;   // how far handle B may go beyond the slice
// Matches the stock light grey brush that fills the drawing, so drawing a part in this colour
// erases it.
constexpr win::COLORREF kErase = win::RGB(192, 192, 192);

struct Point {
  int x = 0;
  int y = 0;
};

enum class Handle { None, A, B, C };

struct FeelerState {
  short p1 = 0, p2 = 0, p3 = 0;
  int flag = 0;
  // The drawing's geometry, from its height when it is created.
  int radius = 0, cx = 0, cy = 0, k = 0;
  Point a{}, b{}, c{};
  Handle drag = Handle::None;
  Point last{};
};

// The window class is registered once for the module, so its procedure
// reaches the open dialog's state through this.
using OpenFeeler = OpenState<FeelerState>;

// Places the pie and handles for a drawing of the given height. A and B lie on the line x + y = cx
// + cy, the diagonal from the centre toward the slice's rim, k being about radius/√2. p1 takes A
// from the centre (0) to the rim (100). p2 takes B from A to kBendReach past the rim. p3 sets C's
// horizontal run from B, up to kFeelerEnd. Example: height 250 with p1 50, p2 50 and p3 20 gives
// radius 100, centre (113,132), k 71, A (148,97), B (186,59) and C (216,59).
void Layout(FeelerState& s, int height) {
  s.radius = (height - 50) / 2;
  s.cx = s.radius + 13;
  s.cy = s.radius + 32;
  s.k = static_cast<int>(s.radius * 0.71);
  int e = s.k * s.p1 / 100;
  s.a = {s.cx + e, s.cy - e};
  s.b.x = s.a.x + (s.k - e + kBendReach) * s.p2 / 100;
  s.b.y = s.cx + s.cy - s.b.x;
  s.c = {s.b.x + s.p3 * kFeelerEnd / 100, s.b.y};
}

std::string Percent(short value) { return Formatted(value, 0) + "%"; }

void ShowPercent(win::HWND dlg, int id, short value) { win::SetDlgItemText(dlg, id, Percent(value)); }

// What a screen reader hears: each value with its label, and the drawing with all three.
void AnnounceValues(win::HWND dlg, const FeelerState& s) {
  const std::array<std::pair<int, std::string>, 3> values{{{kStartText, "Start: " + Percent(s.p1)},
                                                           {kBendText, "Bend: " + Percent(s.p2)},
                                                           {kLengthText, "Length: " + Percent(s.p3)}}};
  std::string all;
  for (const auto& [id, text] : values) {
    win::SetAccessibleName(win::GetDlgItem(dlg, id), text);
    all += (all.empty() ? "" : ", ") + text;
  }
  win::HWND drawing = win::GetDlgItem(dlg, kDrawing);
  win::SetAccessibleName(drawing, "Label line");
  win::SetAccessibleValue(drawing, all);
}

// --- Drawing -----------------------------------------------------------------------

void HandleAt(win::HDC dc, Point p) { win::Ellipse(dc, p.x - kHalf, p.y - kHalf, p.x + kHalf, p.y + kHalf); }

void Line(win::HDC dc, Point from, Point to) {
  win::MoveToEx(dc, from.x, from.y, nullptr);
  win::LineTo(dc, to.x, to.y);
}

void SliceOutline(win::HDC dc, const FeelerState& s, win::HBRUSH fill) {
  win::SelectObject(dc, fill);
  int r = s.radius;
  win::Pie(dc, s.cx - r, s.cy - r, s.cx + r, s.cy + r, s.cx + r, s.cy, s.cx, s.cy - r);
}

void Handles(win::HDC dc, const FeelerState& s) {
  HandleAt(dc, s.a);
  HandleAt(dc, s.b);
  HandleAt(dc, s.c);
}

// Repaints everything: a light grey background, the rest of the pie in black shifted 8 pixels left
// and down, the slice outlined over light grey, then the handles and both lines. The old pen and
// brush go back before EndPaint.
void PaintPieFeeler(const FeelerState& s, win::HWND drawing) {
  win::PAINTSTRUCT ps;
  win::HDC dc = win::BeginPaint(drawing, &ps);
  if (!dc) return;
  win::RECT client;
  win::GetClientRect(drawing, &client);
  win::FillRect(dc, client, win::GetStockObject(win::LTGRAY_BRUSH));
  win::HGDIOBJ old_pen = win::SelectObject(dc, win::GetStockObject(win::BLACK_PEN));
  win::HGDIOBJ old_brush = win::SelectObject(dc, win::GetStockObject(win::BLACK_BRUSH));
  // The rest of the pie, counterclockwise from straight up to straight right.
  int r = s.radius, x = s.cx - 8, y = s.cy + 8;
  win::Pie(dc, x - r, y - r, x + r, y + r, x, y - r, x + r, y);
  SliceOutline(dc, s, win::GetStockObject(win::LTGRAY_BRUSH));
  win::SelectObject(dc, win::GetStockObject(win::BLACK_BRUSH));
  HandleAt(dc, s.a);
  Line(dc, s.a, s.b);
  HandleAt(dc, s.b);
  Line(dc, {s.b.x + kHalf, s.b.y}, {s.c.x - kHalf, s.b.y});
  HandleAt(dc, s.c);
  win::SelectObject(dc, old_pen);
  win::SelectObject(dc, old_brush);
  win::EndPaint(drawing, &ps);
}

// The parts a handle's move takes along, in the current pen and brush.
void MovingParts(win::HDC dc, const FeelerState& s, Handle h) {
  // Draws only what a move of h carries along. A takes the A–B line. B takes that line, the
  // horizontal line and C, since C travels with B. C takes the horizontal line. DrawPieFeeler
  // calls this once in grey to erase the old place and once in black for the new.
  if (h == Handle::A || h == Handle::B) Line(dc, s.a, s.b);
  if (h == Handle::A) HandleAt(dc, s.a);
  if (h == Handle::B) HandleAt(dc, s.b);
  if (h == Handle::B || h == Handle::C) {
    Line(dc, {s.b.x + kHalf, s.b.y}, {s.c.x - kHalf, s.b.y});
    HandleAt(dc, s.c);
  }
}

// One allowed drag step of dx pixels.
void DrawPieFeeler(FeelerState& s, win::HWND drawing, int dx) {
  // Draws straight into the window rather than waiting for WM_PAINT, so the line follows the mouse
  // during the drag.
  win::HDC dc = win::GetDC(drawing);
  if (!dc) return;
  win::HGDIOBJ old_pen = win::SelectObject(dc, win::GetStockObject(win::BLACK_PEN));
  win::HGDIOBJ old_brush = win::SelectObject(dc, win::GetStockObject(win::BLACK_BRUSH));
  {
    // The stock black objects are selected again before this block ends, so neither grey object is
    // still selected in dc when it goes out of scope.
    win::Pen grey_pen(win::PS_SOLID, 1, kErase);
    win::Brush grey_brush(kErase);
    win::SelectObject(dc, grey_pen.get());
    win::SelectObject(dc, grey_brush.get());
    MovingParts(dc, s, s.drag);
    win::SelectObject(dc, win::GetStockObject(win::BLACK_PEN));
    win::SelectObject(dc, win::GetStockObject(win::BLACK_BRUSH));
  }
  win::HWND dlg = win::GetParent(drawing);
  switch (s.drag) {
    case Handle::C:
      // C moves only along x. p3 is the run from B as a truncated share of kFeelerEnd: a run of 45
      // gives 45 * 100 / 150 = 30.
      s.c.x += dx;
      s.p3 = static_cast<short>((s.c.x - s.b.x) * 100 / kFeelerEnd);
      ShowPercent(dlg, kLengthText, s.p3);
      break;
    case Handle::B:
      // B moves along its diagonal, and C moves with it, so the horizontal run and p3 stay
      // unchanged.
      s.b = {s.b.x + dx, s.b.y - dx};
      s.c = {s.c.x + dx, s.c.y - dx};
      // B's room runs from A to kBendReach past the rim point, which is the same k - e +
      // kBendReach that Layout uses. In the Layout example, reach is 113 + 71 + 40 - 148 = 76, and
      // B at 186 gives 38 * 100 / 76 = 50. The test keeps the division away from zero.
      if (int reach = s.cx + s.k + kBendReach - s.a.x; reach > 0)
        s.p2 = static_cast<short>((s.b.x - s.a.x) * 100 / reach);
      ShowPercent(dlg, kBendText, s.p2);
      break;
    case Handle::A:
      s.a = {s.a.x + dx, s.a.y - dx};
      s.p1 = static_cast<short>(s.k > 0 ? (s.a.x - s.cx) * 100 / s.k : 0);
      ShowPercent(dlg, kStartText, s.p1);
      break;
    case Handle::None: break;
  }
  AnnounceValues(dlg, s);
  MovingParts(dc, s, s.drag);
  // The grey erase may have covered the slice's edges. A hollow brush redraws them without filling
  // over the lines inside.
  SliceOutline(dc, s, win::GetStockObject(win::HOLLOW_BRUSH));
  win::SelectObject(dc, win::GetStockObject(win::BLACK_BRUSH));
  // An erased part may have overlapped a handle that did not move, so all three handles are
  // redrawn in black.
  Handles(dc, s);
  win::SelectObject(dc, old_pen);
  win::SelectObject(dc, old_brush);
  win::ReleaseDC(drawing, dc);
}

// --- The drawing control -------------------------------------------------------------

bool Inside(Point handle, int x, int y) {
  return x >= handle.x - kHalf && x < handle.x + kHalf && y >= handle.y - kHalf && y < handle.y + kHalf;
}

// Keeps the dragged handle in range. C stays from B to kFeelerEnd past it. B stays from A to
// kBendReach past the rim point. A stays from the centre to the rim point and never passes B. Only
// x is tested, because A and B follow their diagonal and C moves horizontally.
bool Allowed(const FeelerState& s, int dx) {
  switch (s.drag) {
    case Handle::C: return s.c.x + dx >= s.b.x && s.c.x + dx <= s.b.x + kFeelerEnd;
    case Handle::B: return s.b.x + dx >= s.a.x && s.b.x + dx <= s.cx + s.k + kBendReach;
    case Handle::A: return s.a.x + dx >= s.cx && s.a.x + dx <= s.cx + s.k && s.a.x + dx <= s.b.x;
    case Handle::None: return false;
  }
  return false;
}

win::LRESULT PieFeelerWndProc(win::HWND drawing, win::UINT msg, win::WPARAM wparam, win::LPARAM lparam) {
  FeelerState* open = OpenFeeler::Current();
  if (open == nullptr) return win::DefWindowProc(drawing, msg, wparam, lparam);
  FeelerState& s = *open;
  int x = win::GET_X_LPARAM(lparam), y = win::GET_Y_LPARAM(lparam);
  switch (msg) {
    case win::WM_CREATE: {
      win::RECT client;
      win::GetClientRect(drawing, &client);
      Layout(s, client.height());
      s.drag = Handle::None;
      return 0;
    }
    case win::WM_PAINT: PaintPieFeeler(s, drawing); return 0;
    case win::WM_LBUTTONDOWN:
      // C is tested first, then B, then A. Where handles overlap, for example C on B when p3 is 0,
      // the first match in that order is the one dragged.
      s.drag = Inside(s.c, x, y)   ? Handle::C
               : Inside(s.b, x, y) ? Handle::B
               : Inside(s.a, x, y) ? Handle::A
                                   : Handle::None;
      if (s.drag != Handle::None) {
        s.last = {x, y};
        win::SetCapture(drawing);
      }
      return 0;
    case win::WM_MOUSEMOVE: {
      if (s.drag == Handle::None) return 0;
      // Only the horizontal step counts. last moves even when Allowed refuses the step, so a
      // refused step is dropped rather than added to the next one.
      int dx = x - s.last.x;
      s.last = {x, y};
      if (dx != 0 && Allowed(s, dx)) DrawPieFeeler(s, drawing, dx);
      return 0;
    }
    case win::WM_LBUTTONUP:
      if (s.drag != Handle::None) {
        s.drag = Handle::None;
        win::ReleaseCapture();
      }
      return 0;
    case win::WM_DESTROY: s.drag = Handle::None; return 0;
    default: return win::DefWindowProc(drawing, msg, wparam, lparam);
  }
}

void RegisterPieFeelerClass() {
  win::HINSTANCE module = library().module;
  if (win::GetClassInfo(module, kClassName, nullptr)) return;
  win::WNDCLASS wc;
  wc.style = win::CS_DBLCLKS;
  wc.lpfnWndProc = PieFeelerWndProc;
  wc.hInstance = module;
  wc.hCursor = win::LoadCursor(nullptr, win::IDC_ARROW);
  wc.hbrBackground = win::GetStockObject(win::WHITE_BRUSH);
  wc.lpszClassName = kClassName;
  win::RegisterClass(&wc);
}

// --- The dialog ----------------------------------------------------------------------

win::INT_PTR PieFeelerDlgProc(FeelerState& s, win::HWND dlg, win::UINT msg, win::WPARAM wparam, win::LPARAM lparam) {
  switch (msg) {
    case win::WM_INITDIALOG:
      CentreDialog(dlg);
      ShowPercent(dlg, kLengthText, s.p3);
      ShowPercent(dlg, kBendText, s.p2);
      ShowPercent(dlg, kStartText, s.p1);
      AnnounceValues(dlg, s);
      SetDialogFont(dlg, GetHostDialogFont());
      Check(dlg, kFlagBox, s.flag != 0);
      ShowHelpButton(dlg);
      return 1;
    case win::WM_CTLCOLORSTATIC: {
      auto dc = reinterpret_cast<win::HDC>(wparam);
      win::SetBkColor(dc, win::RGB(255, 255, 255));
      win::SetBkMode(dc, win::TRANSPARENT);
      if (win::GetDlgCtrlID(reinterpret_cast<win::HWND>(lparam)) == kDrawing)
        win::SetTextColor(dc, win::RGB(255, 255, 255));
      return reinterpret_cast<win::INT_PTR>(win::GetStockObject(win::LTGRAY_BRUSH));
    }
    case win::WM_HELP: return HandleHelp(msg, wparam, kHelpId) ? 1 : 0;
    case win::WM_COMMAND: {
      if (HandleHelp(msg, wparam, kHelpId)) return 1;
      int id = static_cast<int>(win::LOWORD(wparam));
      switch (id) {
        case win::IDOK:
          s.flag = Checked(dlg, kFlagBox) ? 1 : 0;
          win::EndDialog(dlg, id);
          return 1;
        case win::IDCANCEL: win::EndDialog(dlg, id); return 1;
        case kFlagBox:
          if (win::HIWORD(wparam) != win::BN_CLICKED) return 0;
          ToggleBox(dlg, kFlagBox);
          return 1;
        default: return 0;
      }
    }
    default: return 0;
  }
}

}  // namespace
}  // namespace kestrin

extern "C" {

// Returns 1 and writes all four values back only when the dialog ends with OK. A null pointer, an
// unloaded module or host, or any other ending returns 0 and leaves them as they were.
int DLOG_PieFeeler(short* p1, short* p2, short* p3, int* flag) {
  using namespace kestrin;
  if (p1 == nullptr || p2 == nullptr || p3 == nullptr || flag == nullptr) return 0;
  if (library().module == nullptr || library().host == nullptr) return 0;
  FeelerState s{.p1 = *p1, .p2 = *p2, .p3 = *p3, .flag = *flag};
  RegisterPieFeelerClass();
  // Must be in place before OpenDialog, because the drawing's WM_CREATE, sent while the dialog is
  // built, lays out the points from this state.
  OpenFeeler open(s);
  auto proc = [&s](win::HWND dlg, win::UINT msg, win::WPARAM wparam, win::LPARAM lparam) {
    return PieFeelerDlgProc(s, dlg, msg, wparam, lparam);
  };
  if (OpenDialog("DLOG_PieFeeler", proc, library().frame) != win::IDOK) return 0;
  *p1 = s.p1;
  *p2 = s.p2;
  *p3 = s.p3;
  *flag = s.flag;
  return 1;
}

}  // extern "C"
