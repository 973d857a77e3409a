// The user's language: under a German locale Qt's own texts in the file dialog
// and the password prompt's buttons are German (Debian's qt6-translations-l10n),
// and the translators go again with the object that installed them.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include "ui/translations.h"

namespace {

QString CancelButtonText() {
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  return buttons.button(QDialogButtonBox::Cancel)->text();
}

QString FileDialogLookInLabel() {
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  auto* label = dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"));
  return label != nullptr ? label->text() : QStringLiteral("(no lookInLabel)");
}

TEST(Translations, QtsOwnTextsSpeakTheUsersLanguageWhileInstalled) {
  const QString english_cancel = CancelButtonText();
  ASSERT_EQ(QString(english_cancel).remove(u'&'), QStringLiteral("Cancel"));
  {
    const ui::Translations german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_GE(german.Installed(), 1);
    EXPECT_EQ(CancelButtonText().remove(u'&'), QStringLiteral("Abbrechen"));
    EXPECT_EQ(FileDialogLookInLabel(), QStringLiteral("Suchen in:"));
  }
  EXPECT_EQ(CancelButtonText(), english_cancel);
  {
    const ui::Translations english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(CancelButtonText(), english_cancel);
  }
}

}  // namespace
