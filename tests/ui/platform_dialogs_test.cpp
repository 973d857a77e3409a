// SPDX-License-Identifier: GPL-3.0-or-later
// The real dialogs behind the seams, on the offscreen platform: the file-open
// dialog with its filter, the message box and the password prompt.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>

#include "test_support.h"
#include "ui/common_dialog.h"
#include "ui/main_window.h"
#include "ui/message_box.h"
#include "ui/password_prompt.h"
#include "ui_test_support.h"

namespace fs = std::filesystem;

namespace {

// Runs `act` on the modal dialog as soon as it is shown.
void WhenModal(const std::function<void(QWidget*)>& act) {
  // The caller opens its dialog after this returns and then blocks in the dialog's own event loop.
  // The timer keeps firing inside that loop, so this has to be called before the dialog is shown.
  auto* timer = new QTimer(qApp);
  // On the heap because the timer's callback outlives this function; the tick that stops the timer
  // also deletes it.
  auto* waited = new QElapsedTimer;
  waited->start();
  QObject::connect(timer, &QTimer::timeout, [timer, waited, act] {
    QWidget* modal = QApplication::activeModalWidget();
    // With no modal window yet, the next tick looks again, 20 ms later, until 5 seconds have
    // passed.
    if (modal == nullptr && waited->elapsed() < 5000) return;
    // Stopped before `act` runs: `act` may process events itself, as ListedNames does, and another
    // tick would then run it a second time and read the deleted clock. The timer goes by
    // deleteLater because this code runs inside its own signal.
    timer->stop();
    timer->deleteLater();
    delete waited;
    if (modal == nullptr) {
      ADD_FAILURE() << "no modal dialog was shown";
      return;
    }
    act(modal);
  });
  timer->start(20);
}

// The names the dialog's file list shows, once the folder has been read.
QStringList ListedNames(QFileDialog& dialog, int expected) {
  auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
  // A name no folder holds, so that the caller's comparison fails with a readable text instead of
  // a null dereference.
  if (list == nullptr) return {QStringLiteral("<no list view>")};
  QStringList names;
  QElapsedTimer waited;
  waited.start();
  // The dialog's model reads the folder in the background and adds rows while events are
  // processed. Each pass therefore collects the names afresh, and the loop ends once `expected`
  // names are there or after 5 seconds with whatever was found.
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    names.clear();
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row) {
      names.append(list->model()->index(row, 0, root).data().toString());
    }
  } while (names.size() < expected && waited.elapsed() < 5000);
  // Gives the tests a fixed order whatever order the view uses, with upper and lower case mixed:
  // "rovudi zoridi - k1abc.mdb" comes before "Rovudi Zoridi - QZ7AB.MDB".
  names.sort(Qt::CaseInsensitive);
  return names;
}

// Moves the whole process into a folder for the length of a scope. Declare it after the TempDir it
// points into: destruction runs in reverse, so the process is back in its earlier folder before
// the TempDir object goes.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
  ~InFolder() { fs::current_path(previous_); }

 private:
  fs::path previous_;
};

TEST(FileFilter, LogbookPatternsMatchThreeToSevenCharacterCallSignsWithoutRegardToCase) {
  const QList<ui::FileType> types = ui::ParseFilter(ui::kLogbookFilter);
  ASSERT_EQ(types.size(), 1);
  EXPECT_EQ(types[0].description, QStringLiteral("Rovudi Zoridi - .MDB"));
  // One pattern for each call sign length from 3 to 7. Below, K1A (3) and QZ7ABCD (7) are the two
  // ends that match, AB (2) and QZ7ABCDE (8) lie just outside. The ".bak" and "x " names show that
  // the whole name has to match, not a part of it.
  ASSERT_EQ(types[0].patterns.size(), 5);
  EXPECT_EQ(types[0].patterns[0], QStringLiteral("Rovudi Zoridi - ???.MDB"));
  const struct {
    const char* name;
    bool listed;
  } cases[] = {
      {"Rovudi Zoridi - K1A.MDB", true},   {"Rovudi Zoridi - QZ7ABCD.MDB", true},
      {"rovudi zoridi - qz7ab.mdb", true}, {"ROVUDI ZORIDI - QZ7AB.Mdb", true},
      {"Rovudi Zoridi - AB.MDB", false},   {"Rovudi Zoridi - QZ7ABCDE.MDB", false},
      {"Rovudi Zoridi - .MDB", false},     {"Rovudi Zoridi - QZ7AB.MDB.bak", false},
      {"Rovudi  Zoridi - QZ7.MDB", false}, {"x Rovudi Zoridi - QZ7AB.MDB", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ui::MatchesPatterns(QString::fromUtf8(c.name), types[0].patterns), c.listed) << c.name;
  }
}

TEST(QtDialogs, FileDialogOpensInTheWorkingFolderAndListsOnlyLogbooks) {
  test_support::TempDir folder;
  // The first two names fit the filter in different letter case; the third has a call sign of two
  // characters and the fourth is no logbook.
  for (const char* name :
       {"Rovudi Zoridi - QZ7AB.MDB", "rovudi zoridi - k1abc.mdb", "Rovudi Zoridi - AB.MDB", "notes.txt"}) {
    std::ofstream(folder / name) << "x";
  }
  // Fits no pattern but is still expected in the list: name filters apply to files, and folders
  // stay visible so that the user can browse.
  fs::create_directory(folder / "older logs");
  InFolder in_folder(folder.path());

  ui::QtCommonDialog dialog(nullptr);
  dialog.DialogTitle = QStringLiteral("Open");
  dialog.Flags = ui::CommonDialog::kFileMustExist;
  dialog.Filter = ui::kLogbookFilter;
  QString title, file_type, directory;
  QStringList listed;
  // Runs inside ShowOpen, while the locals it captures by reference are alive. It copies out what
  // the dialog shows, and the checks follow once the dialog is closed.
  WhenModal([&](QWidget* modal) {
    auto* shown = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(shown, nullptr);
    title = shown->windowTitle();
    directory = shown->directory().absolutePath();
    if (auto* box = shown->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
      file_type = box->currentText();
    // Three entries: the two matching logbooks and the folder.
    listed = ListedNames(*shown, 3);
    shown->reject();
  });
  dialog.ShowOpen();
  EXPECT_EQ(title, QStringLiteral("Open"));
  // The canonical path is compared because the working folder is reported with symbolic links
  // resolved, while the temporary folder's path may contain some.
  EXPECT_EQ(directory, QString::fromStdString(fs::canonical(folder.path()).string()));
  EXPECT_EQ(file_type, QStringLiteral("Rovudi Zoridi - .MDB"));
  EXPECT_EQ(listed, (QStringList{QStringLiteral("older logs"), QStringLiteral("rovudi zoridi - k1abc.mdb"),
                                 QStringLiteral("Rovudi Zoridi - QZ7AB.MDB")}));
  EXPECT_TRUE(dialog.FileName.isEmpty()) << "a cancel gives no name";
}

TEST(QtDialogs, FileDialogAcceptsAnExistingFileTypedByName) {
  test_support::TempDir folder;
  std::ofstream(folder / "notes.txt") << "x";
  InFolder in_folder(folder.path());
  ui::QtCommonDialog dialog(nullptr);
  dialog.Flags = ui::CommonDialog::kFileMustExist;
  dialog.Filter = ui::kLogbookFilter;
  WhenModal([&](QWidget* modal) {
    auto* name = modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    // This name does not fit the logbook filter. The filter narrows the list, but a typed name of
    // an existing file is taken all the same.
    name->setText(QStringLiteral("notes.txt"));
    QTest::keyClick(name, Qt::Key_Return);
  });
  dialog.ShowOpen();
  EXPECT_EQ(fs::canonical(dialog.FileName.toStdString()), fs::canonical(folder / "notes.txt"));
}

// Double quotes in a folder or file name: Qt reads a typed name holding them as a
// list of quoted names, yet a path that names one existing file as it stands is
// that file, typed and confirmed by Return or the Open button, or clicked.
TEST(QtDialogs, FileDialogTakesANameWithDoubleQuotesAsOneFile) {
  test_support::TempDir folder;
  const fs::path logs = folder / "Logs \"2024\"";
  fs::create_directory(logs);
  std::ofstream(logs / "Rovudi Zoridi - QZ7AB.mdb") << "x";
  std::ofstream(logs / "Rovudi Zoridi - \"Q7\".mdb") << "x";
  const QString quoted_folder = QString::fromStdString(logs.string());
  enum class How { kReturn, kOpenButton, kClickInList };
  const struct {
    const char* working_folder;  // "logs" or "top"
    QString typed;               // for kClickInList: the listed name to click
    How how;
    fs::path chosen;
  } cases[] = {
      {"top", quoted_folder + QStringLiteral("/Rovudi Zoridi - QZ7AB.mdb"), How::kReturn,
       logs / "Rovudi Zoridi - QZ7AB.mdb"},
      {"top", QStringLiteral("Logs \"2024\"/Rovudi Zoridi - QZ7AB.mdb"), How::kOpenButton,
       logs / "Rovudi Zoridi - QZ7AB.mdb"},
      {"logs", QStringLiteral("Rovudi Zoridi - \"Q7\".mdb"), How::kReturn,
       logs / "Rovudi Zoridi - \"Q7\".mdb"},
      {"logs", QStringLiteral("Rovudi Zoridi - \"Q7\".mdb"), How::kClickInList,
       logs / "Rovudi Zoridi - \"Q7\".mdb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    // From "top" the quotes are in the typed path; from "logs" they are in the working folder and
    // in the file name. The std::string makes this a comparison of text, not of pointers.
    InFolder in_folder(c.working_folder == std::string("logs") ? logs : folder.path());
    ui::QtCommonDialog dialog(nullptr);
    dialog.Flags = ui::CommonDialog::kFileMustExist;
    dialog.Filter = ui::kLogbookFilter;
    bool open_enabled = false;
    // A name not taken leaves the dialog open, perhaps under a "not found" box:
    // both are closed a moment later, so that the case fails instead of hanging.
    QTimer leftovers;
    QObject::connect(&leftovers, &QTimer::timeout, [] {
      // The timer repeats, and each tick rejects the topmost modal dialog: a "not found" box goes
      // first, the file dialog under it one second later.
      if (auto* left = qobject_cast<QDialog*>(QApplication::activeModalWidget())) left->reject();
    });
    WhenModal([&](QWidget* modal) {
      leftovers.start(1000);
      auto* shown = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(shown, nullptr);
      auto* name = shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      auto* buttons = shown->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
      ASSERT_TRUE(name != nullptr && buttons != nullptr);
      QPushButton* open = buttons->button(QDialogButtonBox::Open);
      if (c.how == How::kClickInList) {
        // Called for its waiting, not its result: until both logbooks are listed there may be no
        // row to click.
        ListedNames(*shown, 2);
        auto* list = shown->findChild<QListView*>(QStringLiteral("listView"));
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row) {
          const QModelIndex item = list->model()->index(row, 0, root);
          if (item.data().toString() == c.typed) {
            // visualRect is in viewport coordinates, so an item scrolled out of view would put the
            // click outside the viewport.
            list->scrollTo(item);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
          }
        }
      } else {
        name->setText(c.typed);
      }
      // Read after the name is entered or clicked and before it is confirmed, which is the moment
      // a user would look at the button.
      open_enabled = open->isEnabled();
      if (c.how == How::kReturn) {
        QTest::keyClick(name, Qt::Key_Return);
      } else if (open_enabled) {
        // Also confirms the kClickInList case, where the click on the row has just selected the
        // file. A disabled button would ignore the click, so the branch below cancels and lets
        // ShowOpen return.
        QTest::mouseClick(open, Qt::LeftButton);
      } else {
        shown->reject();
      }
    });
    dialog.ShowOpen();
    EXPECT_TRUE(open_enabled);
    // Has to come before the next line, as fs::canonical throws on an empty path.
    ASSERT_FALSE(dialog.FileName.isEmpty());
    EXPECT_EQ(fs::canonical(dialog.FileName.toStdString()), fs::canonical(c.chosen));
  }

  // A quoted name that names no file leaves Open disabled.
  InFolder in_folder(folder.path());
  ui::QtCommonDialog dialog(nullptr);
  dialog.Flags = ui::CommonDialog::kFileMustExist;
  // Starts as true, the opposite of the expected value, so the check below cannot pass unless the
  // callback has read the button.
  bool open_enabled = true;
  WhenModal([&](QWidget* modal) {
    auto* shown = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(shown, nullptr);
    shown->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
        ->setText(QStringLiteral("Logs \"2024\"/none.mdb"));
    open_enabled = shown->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                       ->button(QDialogButtonBox::Open)
                       ->isEnabled();
    shown->reject();
  });
  dialog.ShowOpen();
  EXPECT_FALSE(open_enabled);
  EXPECT_TRUE(dialog.FileName.isEmpty());
}

TEST(QtDialogs, MessageBoxHasTheProgramsCaptionOnlyOkAndNoIcon) {
  ui::QtMessageBox box(nullptr);
  QString title, text;
  // Any value but NoIcon will do here: the check must see what the box reported, not the starting
  // value.
  QMessageBox::Icon icon = QMessageBox::Warning;
  QMessageBox::StandardButtons buttons;
  WhenModal([&](QWidget* modal) {
    auto* shown = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(shown, nullptr);
    title = shown->windowTitle();
    text = shown->text();
    icon = shown->icon();
    buttons = shown->standardButtons();
    // Ends the box's event loop, so that Show returns.
    shown->button(QMessageBox::Ok)->click();
  });
  box.Show(QStringLiteral("Invalid File Name - Try Again"));
  EXPECT_EQ(title, QStringLiteral("Varlo Pemdu"));
  EXPECT_EQ(text, QStringLiteral("Invalid File Name - Try Again"));
  EXPECT_EQ(icon, QMessageBox::NoIcon);
  EXPECT_EQ(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

TEST(QtDialogs, PasswordPromptMasksTheEntrySaysWhyItAsksAndCanBeCancelled) {
  using Why = ui::PasswordPrompt::Why;
  ui::QtPasswordPrompt prompt(nullptr);
  const QString logbook = QStringLiteral("/logs/Rovudi Zoridi - QZ7AB.mdb");
  QLineEdit::EchoMode echo = QLineEdit::Normal;
  QString label;
  // Shared by the first two prompts. WhenModal serves one dialog per call, so it is armed again
  // before each Ask.
  const auto answer = [&](QWidget* modal) {
    auto* shown = qobject_cast<QInputDialog*>(modal);
    ASSERT_NE(shown, nullptr);
    echo = shown->textEchoMode();
    label = shown->labelText();
    shown->setTextValue(QStringLiteral("s3cret99"));
    shown->accept();
  };
  WhenModal(answer);
  EXPECT_EQ(prompt.Ask(logbook, Why::NoneStored), QStringLiteral("s3cret99"));
  EXPECT_EQ(echo, QLineEdit::Password);
  EXPECT_EQ(label, QStringLiteral("Database password of the logbook\n") + logbook + ":");

  WhenModal(answer);
  // The same label as before, now with the reason and an empty line in front.
  EXPECT_EQ(prompt.Ask(logbook, Why::StoredRefused), QStringLiteral("s3cret99"));
  EXPECT_EQ(label, QStringLiteral("The stored password was refused; type the logbook's password\n\n"
                                  "Database password of the logbook\n") +
                       logbook + ":");

  WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  EXPECT_EQ(prompt.Ask(logbook, Why::NoneStored), std::nullopt);
}

// What the entry held is zeroed once the prompt is done, given or cancelled: the
// test's copy of the entry's text shares its storage and sees the zeros.
TEST(QtDialogs, PasswordPromptZeroesWhatTheEntryHeld) {
  ui::QtPasswordPrompt prompt(nullptr);
  for (bool given : {true, false}) {
    SCOPED_TRACE(given ? "given" : "cancelled");
    QString held;
    WhenModal([&](QWidget* modal) {
      auto* entry = modal->findChild<QLineEdit*>();
      ASSERT_NE(entry, nullptr);
      // Typed key by key, so that the entry builds the text in its own buffer instead of sharing a
      // string handed to it.
      QTest::keyClicks(entry, QStringLiteral("s3cret99"));
      // A QString copy shares its buffer until one side writes through its own handle. `held` must
      // stay untouched until the comparison, or it would detach and no longer show what happens to
      // the entry's storage.
      held = entry->text();
      given ? qobject_cast<QDialog*>(modal)->accept() : qobject_cast<QDialog*>(modal)->reject();
    });
    const std::optional<QString> typed =
        prompt.Ask(QStringLiteral("/a/b.mdb"), ui::PasswordPrompt::Why::NoneStored);
    // The answer has to survive the zeroing, so it cannot share the entry's buffer.
    EXPECT_EQ(typed, given ? std::optional<QString>(QStringLiteral("s3cret99")) : std::nullopt);
    // Eight zero characters for the eight of "s3cret99": the contents are overwritten in place and
    // the length stays.
    EXPECT_EQ(held, QString(8, QChar(0)));
  }
}

}  // namespace
