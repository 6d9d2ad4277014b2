// SPDX-License-Identifier: MIT
#pragma once
// Numbers as the user reads and types them in a window: the decimal point
// and the group separator of Qt's locale (from LANG, or the
// one QtLanguage chose): "1.234,5" in Brazil, "1,234.5" in the C locale.
// Text that is data (statements, files, arguments) never passes through here.

#include "platform/export.h"

#include <optional>
#include <string>
#include <string_view>

namespace win {

// A number written in the C convention ("-1,234.5", "2.5E+03", "$1,234.00")
// with the locale's decimal point and group separator in place of '.' and ','.
QV_EXPORT std::string LocaleNumberText(std::string_view c_text);

// The whole text, blanks around it aside, as one finite number in the
// locale's convention ("1.234,5", "1234,5" or "-2,5E3" in Brazil; group
// separators only between groups of three digits). nullopt when it is not
// one: nothing of it is dropped to make it one.
QV_EXPORT std::optional<double> ReadLocaleNumber(std::string_view text);

}  // namespace win
