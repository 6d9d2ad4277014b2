// SPDX-License-Identifier: MIT
// Curve fitting of a 2D chart and the legend: options with validated counts.

#include "kestrin/dialog_kit.h"
#include "kestrin/frame.h"
#include "kestrin/kestrin.h"
#include "platform/win/controls.h"
#include "platform/win/dialog.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>

namespace kestrin {
namespace {

// True as soon as one listed control reads as checked; an empty list gives false.
bool AnyChecked(win::HWND dlg, std::span<const int> ids) {
  return std::any_of(ids.begin(), ids.end(), [&](int id) { return Checked(dlg, id); });
}

// Counts the checked ids. RuleB compares the count with 1, so with linear and power both chosen it
// is 2 and the equation and R squared hide.
int CountChecked(win::HWND dlg, std::span<const int> ids) {
  return static_cast<int>(std::count_if(ids.begin(), ids.end(), [&](int id) { return Checked(dlg, id); }));
}

// --- Curve fit -------------------------------------------------------------------

namespace curve {  // DLOG_2DCURVES
// Control ids of the curve-fit dialog. The field comments name the CurveState value each field
// edits.
enum : int {
  kDataPoints = 8002,
  kConnect = 8003,
  kErrorBars = 8004,
  kConfidenceBand = 8005,
  kMovingAverage = 8006,
  kLinear = 8007,
  kExponential = 8008,
  kLogarithmic = 8009,
  kPower = 8010,
  kPolynomial = 8011,
  kEquation = 8012,
  kRSquared = 8013,
  kCurvePointsLabel = 8014,
  kCentred = 8015,
  kTrailing = 8016,
  kOrderLabel = 8017,
  kOrderField = 8018,        // value1
  kCurvePointsField = 8019,  // value2
  kPeriodLabel = 8022,
  kPeriodField = 8023,  // value3
  kSpline = 8024,
  kLowess = 8025,
  kHyperbolic = 8026,
  kLogistic = 8027,
  kGaussian = 8028,
  kSine = 8029,
  kAllSeries = 8179,
};
// Strings.
enum : int {
  kPeriodText = 3023,
  kOrderText = 3024,
};
// flags[0..17], in order.
constexpr std::array<int, 18> kBoxes{kDataPoints, kConnect,     kErrorBars,   kConfidenceBand, kMovingAverage,
                                     kLinear,     kExponential, kLogarithmic, kPower,          kPolynomial,
                                     kEquation,   kRSquared,    kSpline,      kLowess,         kHyperbolic,
                                     kLogistic,   kGaussian,    kSine};
// The fit boxes, a subset of kBoxes. The data points, connect, error bars, band and moving average
// are not fits, so RuleB never counts them; RuleA tests the band on its own.
constexpr std::array<int, 11> kFits{kLinear, kExponential, kLogarithmic, kPower,    kPolynomial, kSpline,
                                    kLowess, kHyperbolic,  kLogistic,    kGaussian, kSine};
}  // namespace curve

// One more than kBoxes: flags[0..17] mirror kBoxes in order and flags[18] holds the
// centred/trailing radio. So kAverageFlag and kOrderFlag are positions in kBoxes (kMovingAverage
// at 4, kPolynomial at 9).
constexpr std::size_t kFlagCount = 19;
constexpr std::size_t kAverageFlag = 4;  // the moving-average box: value3
constexpr std::size_t kOrderFlag = 9;    // the polynomial box: value1
constexpr std::size_t kRadioFlag = 18;   // centred (non-zero) or trailing

// One call's working copy of the caller's values. The dialog edits it, and CurveFit copies it back
// only after OK.
struct CurveState {
  std::array<short, kFlagCount> flags{};
  // Carried through unchanged: nothing between CurveFit's copy in and copy out reads or sets it.
  short kept = 0;
  short value1 = 0, value2 = 0, value3 = 0;
  short hide_error_bars = 0, hide_band = 0;
  // The caller's point count. InRange uses it as the exclusive upper bound for the order and the
  // period.
  short points = 0;
  short extra = 0;
};

// Strictly between 0 and points: with points 10, the values 1 to 9 pass and 0 and 10 fail.
bool InRange(short value, short points) { return value > 0 && value < points; }

// Right-aligns in four columns, so 7 shows as three spaces and a 7; a wider value such as 12345
// keeps all five digits.
void SetPadded(win::HWND dlg, int id, short value) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%4d", value);
  win::SetDlgItemText(dlg, id, text.data());
}

// Rule A: the curve's points show when the band or any fit is chosen.
void RuleA(win::HWND dlg) {
  ShowDlgControls(dlg, Checked(dlg, curve::kConfidenceBand) || AnyChecked(dlg, curve::kFits),
                  {curve::kCurvePointsLabel, curve::kCurvePointsField});
}

// Rule B: the equation and R squared show when exactly one fit is chosen.
void RuleB(win::HWND dlg) {
  ShowDlgControls(dlg, CountChecked(dlg, curve::kFits) == 1, {curve::kEquation, curve::kRSquared});
}

// The period field, its label and the centred/trailing radios follow the moving-average box.
void ShowAverage(win::HWND dlg) {
  ShowDlgControls(dlg, Checked(dlg, curve::kMovingAverage),
                  {curve::kPeriodLabel, curve::kPeriodField, curve::kCentred, curve::kTrailing});
}
void ShowOrder(win::HWND dlg) {
  ShowDlgControls(dlg, Checked(dlg, curve::kPolynomial), {curve::kOrderLabel, curve::kOrderField});
}

// The boxes are checked before ShowOrder, ShowAverage, RuleA and RuleB run, because those read the
// check states.
void StartCurve(win::HWND dlg, CurveState& s) {
  using namespace curve;
  for (std::size_t i = 0; i < kBoxes.size(); ++i) Check(dlg, kBoxes[i], s.flags[i] != 0);
  // A non-zero flags[18] checks centred and zero checks trailing; CheckRadioButton unchecks the
  // other of the pair.
  win::CheckRadioButton(dlg, kCentred, kTrailing, s.flags[kRadioFlag] != 0 ? kCentred : kTrailing);
  SetPadded(dlg, kOrderField, s.value1);
  SetPadded(dlg, kCurvePointsField, s.value2);
  SetPadded(dlg, kPeriodField, s.value3);
  ShowOrder(dlg);
  ShowAverage(dlg);
  // This only hides: a zero switch leaves the box as the template shows it.
  if (s.hide_error_bars != 0) ShowDlgControl(dlg, kErrorBars, false);
  if (s.hide_band != 0) ShowDlgControl(dlg, kConfidenceBand, false);
  RuleA(dlg);
  RuleB(dlg);
  Check(dlg, kAllSeries, s.extra != 0);
}

// OK: the boxes and values are read; a value that is no whole number or out
// of range keeps the dialog open.
void AcceptCurve(win::HWND dlg, CurveState& s) {
  using namespace curve;
  // A box counts only when it is enabled, visible and checked, so an equation box left checked
  // while RuleB hides it stores 0.
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    win::HWND box = win::GetDlgItem(dlg, kBoxes[i]);
    s.flags[i] = static_cast<short>(win::IsWindowEnabled(box) && win::IsWindowVisible(box) && Checked(dlg, kBoxes[i]));
  }
  // The fields are read in turn, and the first that holds no whole number stops the OK with its
  // refusal. The dialog stays open, and the next OK reads everything again, flags included.
  const auto order = ReadCount(dlg, kOrderField, kOrderLabel);
  if (!order) return;
  const auto points = ReadCount(dlg, kCurvePointsField, kCurvePointsLabel);
  if (!points) return;
  const auto period = ReadCount(dlg, kPeriodField, kPeriodLabel);
  if (!period) return;
  s.value1 = *order;
  s.value2 = *points;
  s.value3 = *period;
  // A range is checked only for a chosen option, so a period of 0 passes while the moving average
  // is off. Example: with points 10, average on and period 12, the period message shows and the
  // dialog stays open.
  if (s.flags[kAverageFlag] != 0 && !InRange(s.value3, s.points)) {
    MSG_Box(1, kPeriodText);
    return;
  }
  if (s.flags[kOrderFlag] != 0 && !InRange(s.value1, s.points)) {
    MSG_Box(1, kOrderText);
    return;
  }
  // Stored as 1 unless trailing is checked, which matches how StartCurve reads flags[18].
  s.flags[kRadioFlag] = static_cast<short>(!Checked(dlg, kTrailing));
  s.extra = static_cast<short>(Checked(dlg, kAllSeries));
  win::EndDialog(dlg, win::IDOK);
}

win::INT_PTR CommandCurve(win::HWND dlg, CurveState& s, int id, unsigned code) {
  using namespace curve;
  // OK counts as handled (returns 1) even when AcceptCurve refuses the input and the dialog stays
  // open.
  if (id == win::IDOK) {
    AcceptCurve(dlg, s);
    return 1;
  }
  if (id == win::IDCANCEL) {
    win::EndDialog(dlg, id);
    return 1;
  }
  // Only button clicks change anything; other notifications, such as those from the edit fields,
  // return 0 as unhandled.
  if (code != win::BN_CLICKED) return 0;
  switch (id) {
    // The moving average is not a fit, so RuleB's count cannot change and only RuleA reruns.
    case kMovingAverage:
      ToggleBox(dlg, id);
      ShowAverage(dlg);
      RuleA(dlg);
      return 1;
    // The polynomial box also governs the order field, so it needs ShowOrder as well as both
    // rules.
    case kPolynomial:
      ToggleBox(dlg, id);
      ShowOrder(dlg);
      RuleA(dlg);
      RuleB(dlg);
      return 1;
    case kCentred:
    case kTrailing: win::CheckRadioButton(dlg, kCentred, kTrailing, id); return 1;
    default:
      // Any other kBoxes id toggles and reruns both rules. Ids outside kBoxes, such as the
      // all-series box, return 0.
      if (std::find(kBoxes.begin(), kBoxes.end(), id) == kBoxes.end()) return 0;
      ToggleBox(dlg, id);
      RuleA(dlg);
      RuleB(dlg);
      return 1;
  }
}

// Returns 1 and writes the edited values back only when the dialog ends with OK. A null pointer or
// Cancel returns 0 and leaves every caller value as it was.
int CurveFit(short* flags, short* kept, short* value1, short* value2, short* value3, short hide_error_bars,
             short hide_band, short points, short* extra) {
  if (!flags || !kept || !value1 || !value2 || !value3 || !extra) return 0;
  CurveState s{.kept = *kept,
               .value1 = *value1,
               .value2 = *value2,
               .value3 = *value3,
               .hide_error_bars = hide_error_bars,
               .hide_band = hide_band,
               .points = points,
               .extra = *extra};
  // Reads exactly kFlagCount (19) shorts from flags; after OK it writes 19 back.
  std::copy(flags, flags + kFlagCount, s.flags.begin());
  // The largest in-range value, points - 1 (9 for points 10), or 1 when points is 2 or less. An
  // out-of-range order or period is replaced with it before the dialog shows it.
  auto fallback = static_cast<short>(points > 2 ? points - 1 : 1);
  if (!InRange(s.value1, points)) s.value1 = fallback;
  if (!InRange(s.value3, points)) s.value3 = fallback;
  // Help id 522. StartCurve and CommandCurve work on s, which lives on this frame.
  if (OpenDialog("DLOG_2DCURVES", StandardProc(522, s, StartCurve, CommandCurve), library().frame) != win::IDOK)
    return 0;
  std::copy(s.flags.begin(), s.flags.end(), flags);
  *kept = s.kept;
  *value1 = s.value1;
  *value2 = s.value2;
  *value3 = s.value3;
  *extra = s.extra;
  return 1;
}

// --- Legend ----------------------------------------------------------------------

namespace legend {  // DLOG_Legend
enum : int {
  kShowBox = 8001,
  kBorderBox = 8002,
  // The placement radios, in placement order.
  kRight = 8003,
  kInside = 8007,
  // The mode radios, in mode order.
  kInColumns = 8008,
  kAllInOneLine = 8010,
  kPerColumnLabel = 8011,
  kPerRowLabel = 8012,
  kCountField = 8013,
};
constexpr RadioGroup kPlacements{kRight, kInside};
constexpr RadioGroup kModes{kInColumns, kAllInOneLine};
// Strings.
enum : int { kCountSetText = 3038 };
}  // namespace legend

// The most characters read from the count field when the dialog ends.
constexpr std::size_t kCountLimit = 22;

// show and second mirror the show and border boxes; placement and mode are radio indexes.
struct LegendState {
  short show = 0, second = 0, placement = 0, mode = 0;
  long count = 0;  // as read, before it is checked against the maximum
  short max_count = 0;
  // False while StartLegend sets up the controls, so CommandLegend ignores clicks until setup
  // ends; OK and Cancel are handled either way.
  bool started = false;
};

// Rule C: which of the count's labels and the count the mode shows, while the
// legend is on. A mode outside 0-2 shows what mode 0 shows (its count is
// checked as mode 0's), so the two labels never stand over each other.
void RuleC(win::HWND dlg, const LegendState& s) {
  using namespace legend;
  // With the legend off, RuleC changes nothing, so the controls ShowLegendControls hid stay
  // hidden.
  if (!Checked(dlg, kShowBox)) return;
  switch (s.mode) {
    // Mode 2 takes no count, which matches LegendDialog returning 0 for the count in that mode.
    case 2: ShowDlgControls(dlg, false, {kPerColumnLabel, kPerRowLabel, kCountField}); break;
    case 1:
      ShowDlgControls(dlg, true, {kPerRowLabel, kCountField});
      ShowDlgControl(dlg, kPerColumnLabel, false);
      break;
    default:
      ShowDlgControls(dlg, true, {kPerColumnLabel, kCountField});
      ShowDlgControl(dlg, kPerRowLabel, false);
      break;
  }
}

// Everything the show box governs: the border box through the count.
void ShowLegendControls(win::HWND dlg, bool show) {
  // Every id from the border box to the count field, so it includes both radio groups and both
  // labels; RuleC then hides the label the mode does not use.
  ShowControlRange(dlg, legend::kBorderBox, legend::kCountField, show);
}

void StartLegend(win::HWND dlg, LegendState& s) {
  using namespace legend;
  s.started = false;
  Check(dlg, kShowBox, s.show != 0);
  Check(dlg, kBorderBox, s.second != 0);
  CheckGroupRadio(dlg, kPlacements, s.placement);
  CheckGroupRadio(dlg, kModes, s.mode);
  // The count goes in through Formatted, so it shows in the locale's number style.
  win::SetDlgItemText(dlg, kCountField, Formatted(static_cast<double>(s.count), 2));
  // Everything the show box governs is shown or hidden before RuleC, which only adjusts within
  // that set.
  ShowLegendControls(dlg, s.show != 0);
  RuleC(dlg, s);
  s.started = true;
}

win::INT_PTR CommandLegend(win::HWND dlg, LegendState& s, int id, unsigned code) {
  using namespace legend;
  if (id == win::IDOK || id == win::IDCANCEL) {
    // Read as a long on both OK and Cancel; after Cancel, LegendDialog returns 0 before it uses
    // the value.
    s.count = win::ParseDialogInt(FieldText(dlg, kCountField, kCountLimit), nullptr, true);
    s.show = static_cast<short>(Checked(dlg, kShowBox));
    s.second = static_cast<short>(Checked(dlg, kBorderBox));
    win::EndDialog(dlg, id);
    return 1;
  }
  // Clicks before setup has finished, and any notification other than a click, return 0.
  if (!s.started || code != win::BN_CLICKED) return 0;
  if (id == kShowBox) {
    // The state ToggleBox returns decides whether the governed controls show.
    ShowLegendControls(dlg, ToggleBox(dlg, id));
    RuleC(dlg, s);
    return 1;
  }
  if (id == kBorderBox) {
    ToggleBox(dlg, id);
    return 1;
  }
  // A placement radio only updates s.placement; nothing else in the dialog depends on it.
  if (ChooseGroupRadio(dlg, kPlacements, id, s.placement)) return 1;
  if (ChooseGroupRadio(dlg, kModes, id, s.mode)) {
    // The labels and count show for modes 1 and 2 and hide for mode 0; RuleC then settles them to
    // the mode's own set while the legend is on.
    ShowControlRange(dlg, kPerColumnLabel, kCountField, s.mode != 0);
    RuleC(dlg, s);
    return 1;
  }
  return 0;
}

// Returns 1 and writes back only on OK; the count is written even in a mode that takes none, as 0.
int LegendDialog(short* show, short* second, short* placement, short* mode, short* count, short max_count) {
  if (!show || !second || !placement || !mode || !count) return 0;
  // A count of 0 or less starts the field at max_count: for *count 0 and max_count 20, the field
  // shows 20.
  LegendState s{.show = *show,
                .second = *second,
                .placement = *placement,
                .mode = *mode,
                .count = *count <= 0 ? max_count : *count,
                .max_count = max_count};
  if (OpenDialog("DLOG_Legend", StandardProc(530, s, StartLegend, CommandLegend), library().frame) != win::IDOK)
    return 0;
  // The count is checked as read, so that no typed number wraps into the range.
  bool valid = s.count > 0 && s.count <= max_count;
  // With max_count 20: 15 returns 15, while 0, 21 or 65537 return 20 with the notice. Narrowed to
  // short first, 65537 would have wrapped to 1 and passed.
  short result = 0;
  if (s.mode != 2) {
    result = valid ? static_cast<short>(s.count) : max_count;
    if (!valid) MSG_Box(2, legend::kCountSetText);
  }
  *show = s.show;
  *second = s.second;
  *placement = s.placement;
  *mode = s.mode;
  *count = result;
  return 1;
}

}  // namespace
}  // namespace kestrin

using kestrin::Switch;

extern "C" {

// The ninth argument is unused; each int switch passes through Switch before it reaches CurveFit.
int DLOG_CurveFit(short* flags, short* kept, short* value1, short* value2, short* value3, int hideBox8004,
                  int hideBox8005, int pointCount, int, short* extraBox) {
  return kestrin::CurveFit(flags, kept, value1, value2, value3, Switch(hideBox8004), Switch(hideBox8005),
                           Switch(pointCount), extraBox);
}

int DLOG_Legend(short* showBox, short* secondBox, short* placement, short* mode, short* count, int maxCount) {
  return kestrin::LegendDialog(showBox, secondBox, placement, mode, count, Switch(maxCount));
}

}  // extern "C"
