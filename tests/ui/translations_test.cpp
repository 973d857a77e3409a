// SPDX-License-Identifier: GPL-3.0-or-later
// The user's language: under a German locale Qt's own texts in the file dialog
// and the password prompt's buttons are German (Debian's qt6-translations-l10n);
// every text of the program's own speaks each shipped language, with its
// placeholders; the window's designed captions and its one designed message
// stay as designed; and the translators go again with the object that
// installed them.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

#include "ui/accessible_text.h"
#include "ui/password_prompt.h"
#include "ui/translations.h"
#include "ui_test_support.h"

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
    EXPECT_EQ(german.Installed(), 2);
    EXPECT_EQ(CancelButtonText().remove(u'&'), QStringLiteral("Abbrechen"));
    EXPECT_EQ(FileDialogLookInLabel(), QStringLiteral("Suchen in:"));
  }
  EXPECT_EQ(CancelButtonText(), english_cancel);
  {
    const ui::Translations english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(CancelButtonText(), english_cancel);
  }
}

struct Message {
  QString context;
  QString source;
};

// The messages of a translation file, as lupdate found them in the sources.
std::vector<Message> MessagesOf(const QString& file_name) {
  QFile file(file_name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file_name.toStdString();
  std::vector<Message> messages;
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") context = xml.readElementText();
    if (xml.name() == u"source") messages.push_back({context, xml.readElementText()});
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

// "%1", "%2", ... in order, each as often as it stands.
QStringList PlaceholdersOf(const QString& text) {
  static const QRegularExpression placeholder(QStringLiteral("%[0-9]+"));
  QStringList found;
  for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) found.append(match.captured());
  found.sort();
  return found;
}

TEST(Translations, EveryTextOfTheProgramSpeaksEachShippedLanguageWithItsPlaceholders) {
  ui_test::App();
  const QDir folder(QStringLiteral(VP_TRANSLATIONS_DIR));
  const QStringList files = folder.entryList({QStringLiteral("varlo-pemdu_*.ts")}, QDir::Files, QDir::Name);
  QStringList languages;
  for (const QString& file : files) languages.append(file.section(u'_', 1).chopped(3));
  for (const char* shipped : {"de", "fr", "es", "it", "pt_BR", "pl", "nl", "ja"})
    EXPECT_TRUE(languages.contains(QString::fromLatin1(shipped))) << shipped;

  for (const QString& language : languages) {
    SCOPED_TRACE(language.toStdString());
    const std::vector<Message> messages = MessagesOf(folder.filePath("varlo-pemdu_" + language + ".ts"));
    EXPECT_GE(messages.size(), 20u);
    const ui::Translations translations{QLocale(language)};
    for (const Message& message : messages) {
      SCOPED_TRACE(message.source.toStdString());
      const QString spoken = QCoreApplication::translate(message.context.toUtf8().constData(),
                                                         message.source.toUtf8().constData());
      EXPECT_NE(spoken, message.source) << "left untranslated";
      EXPECT_FALSE(spoken.trimmed().isEmpty());
      EXPECT_EQ(PlaceholdersOf(spoken), PlaceholdersOf(message.source)) << spoken.toStdString();
    }
  }
}

// The window under each language: its designed captions and the one designed
// message stay exactly as designed, while the prompt's caption, the accessible
// descriptions and the program's own messages are translated.
TEST(Translations, DesignedCaptionsStayAsDesignedInEveryLanguage) {
  for (const char* language : {"de", "fr", "es", "it", "pt_BR", "pl", "nl", "ja"}) {
    SCOPED_TRACE(language);
    const ui::Translations translations{QLocale(QString::fromLatin1(language))};
    ui_test::Harness h;
    h.dialog->answers = {QString()};  // cancelled
    EXPECT_EQ(h.window->DeliverLoad(), 0);
    const ui::MainWindowControls& c = h.window->Controls();
    EXPECT_EQ(h.window->windowTitle(), QStringLiteral("Varlo Pemdu Main Form"));
    EXPECT_EQ(c.mnuFile->title(), QStringLiteral("File"));
    EXPECT_EQ(c.mnuFileOpen->text(), QStringLiteral("Open"));
    EXPECT_EQ(c.fraQSO->title(), QStringLiteral("VARLO PEMDU"));
    EXPECT_EQ(c.Cmdfinish->text(), QStringLiteral("The Varlo Pemdu file can be found in:"));
    EXPECT_EQ(c.Label2->text(), QStringLiteral("ver 1.0"));
    EXPECT_EQ(c.Label1->text(), QStringLiteral("de QX9ZZ"));
    EXPECT_EQ(c.Recordcnt->text(), QStringLiteral("rlg"));
    EXPECT_EQ(h.dialog->title_seen, QStringLiteral("Open"));
    EXPECT_EQ(h.messages->shown, QStringList{QStringLiteral("Invalid File Name - Try Again")});

    EXPECT_NE(QCoreApplication::translate("PasswordPrompt", ui::kPasswordPromptTitle),
              QString::fromLatin1(ui::kPasswordPromptTitle));
    EXPECT_NE(c.Cmdcall->accessibleDescription(),
              QStringLiteral("Call sign, taken from the logbook's file name"));
  }
}

// A failure of the run reaches the user in the user's language.
TEST(Translations, AFailedRunSaysWhatFailedInTheUsersLanguage) {
  const ui::Translations german{QLocale(QLocale::German, QLocale::Germany)};
  ui_test::Harness h;
  h.dialog->answers = {QStringLiteral("/nonexistent/Rovudi Zoridi - QZ7AB.mdb")};
  EXPECT_EQ(h.window->DeliverLoad(), 1);
  ASSERT_EQ(h.messages->shown.size(), 1);
  EXPECT_TRUE(h.messages->shown[0].startsWith(
      QStringLiteral("Datei nicht gefunden: „/nonexistent/Rovudi Zoridi - QZ7AB.mdb“: ")))
      << h.messages->shown[0].toStdString();
}

}  // namespace
