// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's catalogues live where Qt was installed (Debian: qt6-translations-l10n in
// /usr/share/qt6/translations); qtbase holds every text of the widgets the
// program uses. The program's own catalogues, varlo-pemdu_<language>.qm, are
// built into it (the resource :/i18n), so a build tree finds them as the
// installed program does.
#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>

namespace ui {

Translations::Translations(const QLocale& locale) {
  const struct {
    const char* name;
    QString folder;
  } catalogues[] = {
      {"qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
      {"varlo-pemdu", QStringLiteral(":/i18n")},
  };
  for (const auto& catalogue : catalogues) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(locale, QString::fromLatin1(catalogue.name), QStringLiteral("_"),
                         catalogue.folder) &&
        QCoreApplication::installTranslator(translator.get())) {
      installed_.push_back(std::move(translator));
    }
  }
}

Translations::~Translations() {
  for (const auto& translator : installed_) QCoreApplication::removeTranslator(translator.get());
}

}  // namespace ui
