// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader hears of a window's controls.
//
// The dialog manager names every control as the platform did, with no call
// of these: a field (edit, combo box, list, class window) by the static text
// right before it in the template, with that label's access key, following
// the label when its text changes; buttons, check boxes and radios by their
// text; a control inside a group box gets the group's title as its
// description; radios are radio buttons with their checked state.
//
// What a program draws itself has no text to read: it says here what it
// drew. Each change is announced to the screen reader.

#include <span>
#include <string>
#include <string_view>

#include "platform/export.h"
#include "platform/win/types.h"

namespace win {

// The control's name, in place of what the dialog manager gives it (a
// button's name by what it does, a sample by what it shows). False for a
// handle that is not a control.
QV_EXPORT bool SetAccessibleName(HWND control, std::string_view name);
// A control's on/off state (an owner-drawn sample): it becomes checkable.
QV_EXPORT bool SetAccessibleChecked(HWND control, bool checked);
// The value a control shows (a drawing's numbers, a preview's colours).
QV_EXPORT bool SetAccessibleValue(HWND control, std::string_view value);

// The items of an owner-drawn list as a screen reader sees them, in place
// of its rows (the gallery's templates, several to a row), none current.
struct AccessibleItem {
  std::string name;
  std::string description;
};
QV_EXPORT bool SetAccessibleItems(HWND list, std::span<const AccessibleItem> items);
// The current item of those (-1: none): selected and, while the list has the
// focus, focused; a change is announced as a focus and a selection.
QV_EXPORT bool SetAccessibleCurrentItem(HWND list, int index);

// Tells a screen reader of what a command changed that the focused control
// does not show (Select All switched every line on): `message` is spoken as a
// notification of the window. False for a handle that is not a window.
QV_EXPORT bool AnnounceChange(HWND window, std::string_view message);

}  // namespace win
