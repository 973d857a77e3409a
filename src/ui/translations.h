// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language: Qt's own translations (the file dialog, the buttons of
// the password prompt and the message box) and the program's own messages,
// for the locale the environment gives (LC_ALL, LC_MESSAGES, LANG).
#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>
#include <vector>

namespace ui {

// Holds the translators it installed for `locale` and removes them when it goes.
// A language without a translation stays English; that is no failure.
class Translations {
 public:
  explicit Translations(const QLocale& locale = QLocale());
  ~Translations();
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // How many catalogues were found and installed (Qt's own, the program's).
  int Installed() const { return static_cast<int>(installed_.size()); }

 private:
  std::vector<std::unique_ptr<QTranslator>> installed_;
};

}  // namespace ui
