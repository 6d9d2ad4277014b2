// SPDX-License-Identifier: MIT
#pragma once
// A user of one locale: Qt's, which the dialogs show and read numbers in,
// and the C library's, which Qt sets from LANG.

#include "tests/support/process_locale.h"

#include <QLocale>
#include <QString>

namespace qvtest {

class LocaleUser {
 public:
  explicit LocaleUser(const char* locale) : process_(locale) {
    QLocale::setDefault(QLocale(QString::fromLatin1(locale).section('.', 0, 0)));
  }
  ~LocaleUser() { QLocale::setDefault(qt_was_); }
  LocaleUser(const LocaleUser&) = delete;
  LocaleUser& operator=(const LocaleUser&) = delete;

 private:
  ProcessLocale process_;
  QLocale qt_was_;
};

}  // namespace qvtest
