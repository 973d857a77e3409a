// SPDX-License-Identifier: GPL-3.0-or-later
// The run of a real frmMain on the offscreen platform, with the dialog, the
// message box, the keyring and the password prompt answered by the test, over
// real logbook files written by the Jet writer.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "extract/county_sweep.h"
#include "extract/version.h"
#include "logbook/logbook_db.h"
#include "make-logbook/logbook_generator.h"
#include "path_text.h"
#include "test_support.h"
#include "ui/call_sign.h"
#include "ui_test_support.h"

namespace fs = std::filesystem;
using ui_test::Harness;

namespace {

using test_support::PathText;

// Writes the single byte before chmod, so a read-only mode such as 0444 cannot block the write,
// and the umask has no say in the final mode. The content is no logbook: callers use it where only
// the name, the place or the mode matters.
fs::path MakeFile(const fs::path& path, mode_t mode = 0644) {
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "x";
  ::chmod(path.c_str(), mode);
  return path;
}

// Masks off the file-type bits of st_mode, so a regular file made with 0444 compares equal to
// plain 0444.
mode_t ModeOf(const fs::path& path) {
  struct stat status {};
  ::stat(path.c_str(), &status);
  return status.st_mode & 07777;
}

// Both ends are included, and from > to gives an empty string. Each line is the county number and
// ten commas, one for each column after the first in kHeader, so 4 to 3077 gives 3074 lines.
std::string EmptyCountyLines(int from, int to) {
  std::string lines;
  for (int county = from; county <= to; ++county) lines += std::to_string(county) + ",,,,,,,,,,\r\n";
  return lines;
}

// Must stay above kSmallExtract, which copies it during start-up: strings in one source file are
// initialised in the order of their definitions.
const std::string kHeader =
    "CNTY ID,B1 CALL,B1 DATE,B2 CALL,B2 DATE,B3 CALL,B3 DATE,B4 CALL,B4 DATE,B5 CALL,B5 DATE\r\n";

// A logbook of three contacts credited to counties 1 and 3.
fs::path WriteSmallLogbook(const fs::path& folder, const std::string& password = "fixture8") {
  using jetwriter::date_time;
  // A county row is the county number and five contact numbers, one per band column pair, with 0
  // for none. County 1 holds 11 in the first place and 12 in the third, so its extract line has an
  // empty pair between K1ABC and W9XYZ/M.
  return ui_test::WriteLogbook(folder, "QZ7AB", password, {{1, 11, 0, 12, 0, 0}, {3, 13, 0, 0, 0, 0}},
                               {{11, "K1ABC", date_time(2024, 3, 7)},
                                {12, "W9XYZ/M", date_time(2023, 12, 31, 13, 5, 9)},
                                {13, "N0CALL", date_time(2001, 1, 2)}});
}

// A contact at midnight shows the date alone, and one with a time adds it on a 12-hour clock:
// 13:05:09 becomes 1:05:09 PM. County 2 and counties 4 to 3077 have no row in the logbook, yet
// each still gets a line.
const std::string kSmallExtract = kHeader + "1,K1ABC,3/7/2024,,,W9XYZ/M,12/31/2023 1:05:09 PM,,,,\r\n" +
                                  "2,,,,,,,,,,\r\n" + "3,N0CALL,1/2/2001,,,,,,,,\r\n" +
                                  EmptyCountyLines(4, 3077);

TEST(DatabaseChoice, DialogIsAskedForAnExistingLogbookWithTheFilter) {
  Harness h;
  h.window->ChooseDatabase();
  EXPECT_EQ(h.dialog->title_seen, QStringLiteral("Open"));
  EXPECT_FALSE(h.dialog->cancel_error_seen);
  EXPECT_EQ(h.dialog->flags_seen, 4096);
  // Comparing with ui::kLogbookFilter alone would follow any edit of that constant; the fixed
  // length also catches an edit that makes it longer or shorter.
  EXPECT_EQ(h.dialog->filter_seen.size(), 150);
  EXPECT_EQ(h.dialog->filter_seen, ui::kLogbookFilter);
}

// The worked examples under a temporary root: the folder, the call sign and the
// display after the choice ("{root}" stands for the temporary folder).
TEST(DatabaseChoice, ChosenNamesSetFolderCallSignAndDisplay) {
  // The call sign is the text of the whole path between its last space and its last dot. "My
  // Logs/QZ7AB.MDB" therefore gives "Logs/QZ7AB", and a path without a space gives everything from
  // its root up to the dot. The folder keeps its final slash.
  struct Case {
    const char* file;
    const char* folder;
    const char* call_sign;
  } const cases[] = {
      {"Ham Radio/Logs/Rovudi Zoridi - QZ7AB.MDB", "{root}/Ham Radio/Logs/", "QZ7AB"},
      {"Ham Radio/Logs/Rovudi Zoridi - QZ7AB.bak.MDB", "{root}/Ham Radio/Logs/", "QZ7AB.bak"},
      {"Ham Radio/Logs/Rovudi Zoridi - .MDB", "{root}/Ham Radio/Logs/", ""},
      {"LOGS/QZ7AB.MDB", "{root}/LOGS/", "{root}/LOGS/QZ7AB"},
      {"My Logs/QZ7AB.MDB", "{root}/My Logs/", "Logs/QZ7AB"},
      {"other/notes.txt", "{root}/other/", "{root}/other/notes"},  // matches no pattern
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    test_support::TempDir root;
    // A space in the temporary folder's own name would become the last space for rows that have
    // none. With a root of "/tmp/a b", the LOGS row would give "b/LOGS/QZ7AB" instead of the full
    // path.
    ASSERT_EQ(PathText(root.path()).indexOf(QLatin1Char(' ')), -1)
        << "the temporary folder must hold no space";
    const QString r = PathText(root.path());
    Harness h;
    h.dialog->answers = {PathText(MakeFile(root / c.file))};
    h.window->ChooseDatabase();

    const QString call_sign = QString::fromUtf8(c.call_sign).replace(QStringLiteral("{root}"), r);
    const QString folder = QString::fromUtf8(c.folder).replace(QStringLiteral("{root}"), r);
    EXPECT_EQ(Common::DataFolder, folder);
    EXPECT_EQ(Common::CallSign, call_sign);
    const auto& controls = h.window->Controls();
    EXPECT_EQ(controls.Cmdcall->text(), call_sign);
    EXPECT_EQ(controls.Cmdoutname->text(), folder + QLatin1StringView(extract::kExtractCaptionName));
    // isVisibleTo tells whether the control would show once the given ancestor does, so the check
    // does not depend on the window itself being on screen.
    EXPECT_TRUE(controls.Cmdoutname->isVisibleTo(controls.fraQSO));
    EXPECT_TRUE(controls.fraQSO->isVisibleTo(h.window.get()));
    EXPECT_EQ(controls.Recordcnt->text(), QStringLiteral("rlg"));
    EXPECT_EQ(h.window->Endsw(), 0);
    EXPECT_TRUE(h.messages->shown.isEmpty());
  }
}

TEST(DatabaseChoice, NameWithoutDotAfterLastSpaceFailsAfterTheResetAndLeavesTheDisplay) {
  test_support::TempDir root;
  // The dot in "Logs.old" comes before the last space, so it cannot end the call sign. The
  // read-only mode is there to show that the attributes were reset before the failure.
  const fs::path file = MakeFile(root / "Logs.old" / "Rovudi Zoridi - QZ7AB", 0444);
  Harness h;
  h.dialog->answers = {PathText(file)};
  // Called directly, ChooseDatabase lets the exception out. Under DeliverLoad the same kind of
  // name ends in a message and status 1, as the first row of the failure cases below checks.
  EXPECT_THROW(h.window->ChooseDatabase(), ui::CallSignError);
  EXPECT_EQ(ModeOf(file), 0644u) << "the owner may read and write it; the rest is kept";
  EXPECT_EQ(Common::DataFolder, PathText(root.path()) + QStringLiteral("/Logs.old/"));
  const auto& controls = h.window->Controls();
  EXPECT_FALSE(controls.fraQSO->isVisibleTo(h.window.get()));
  EXPECT_EQ(controls.Cmdoutname->text(), QStringLiteral("testingggggg"));
  EXPECT_EQ(controls.Cmdcall->text(), QString());
}

TEST(Run, CancelShowsTheMessageEndsInOrderAndTouchesNothing) {
  test_support::TempDir root;
  const fs::path cwd = fs::current_path();
  // Running inside the empty temporary folder means that a file written under a relative name
  // would land there and be found by the FileNames check. The old directory is restored before any
  // check, since the temporary one goes away with root.
  fs::current_path(root.path());
  Harness h;
  h.dialog->answers = {QString()};
  const int status = h.window->DeliverLoad();
  fs::current_path(cwd);

  // Cancelling the file dialog shows a message but still counts as a normal end, unlike a failure
  // or a cancelled password prompt, which give 1.
  EXPECT_EQ(status, 0);
  EXPECT_EQ(h.messages->shown, QStringList{QStringLiteral("Invalid File Name - Try Again")});
  EXPECT_EQ(h.window->Endsw(), 1);
  EXPECT_FALSE(h.window->isVisible());
  EXPECT_EQ(h.dialog->shown, 1) << "the dialog is not offered again";
  EXPECT_EQ(h.prompt->asked, 0);
  EXPECT_TRUE(ui_test::FileNames(root.path()).empty());
  EXPECT_FALSE(h.window->Controls().fraQSO->isVisibleTo(h.window.get()));
}

// Failures of the run end it with a message that names the file, and a
// non-zero status; a reset of the attributes stays.
TEST(Run, FailuresEndTheRunWithAMessageNamingTheFile) {
  // The logbook is opened under a name rebuilt with the extension .mdb, not under the chosen one.
  // In the second row N0PE.txt exists and is chosen, but the message must name N0PE.mdb, which
  // does not.
  struct Case {
    const char* name;
    const char* file;   // made read-only; empty: the dialog names a missing file
    const char* named;  // what the message must name
  } const cases[] = {
      {"no dot after the last space", "Rovudi Zoridi - QZ7AB", "Rovudi Zoridi - QZ7AB"},
      {"no logbook under the rebuilt name", "Rovudi Zoridi - N0PE.txt", "Rovudi Zoridi - N0PE.mdb"},
      {"the chosen file has gone", "", "gone.mdb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::TempDir root;
    // An empty name selects a path that is never created, which is also why the mode is checked
    // below only for rows with a name.
    const fs::path file = *c.file ? MakeFile(root / c.file, 0444) : root / "gone.mdb";
    Harness h;
    h.dialog->answers = {PathText(file)};
    h.prompt->answer = QStringLiteral("fixture8");
    EXPECT_EQ(h.window->DeliverLoad(), 1);
    ASSERT_EQ(h.messages->shown.size(), 1);
    EXPECT_TRUE(h.messages->shown[0].contains(QString::fromUtf8(c.named)))
        << h.messages->shown[0].toStdString();
    EXPECT_FALSE(h.window->isVisible());
    if (*c.file) {
      EXPECT_EQ(ModeOf(file), 0644u);
    }
    EXPECT_FALSE(fs::exists(root / extract::kExtractFileName));
  }
}

TEST(Run, SweepsTheChosenLogbookIntoTheExtractAndCloses) {
  test_support::TempDir root;
  const fs::path logbook = WriteSmallLogbook(root.path());
  ::chmod(logbook.c_str(), 0400);
  // The earlier extract has other content, so the comparison with kSmallExtract proves that it was
  // replaced as a whole and not added to.
  std::ofstream(root / extract::kExtractFileName) << "an earlier extract";
  Harness h;
  h.dialog->answers = {PathText(logbook)};
  h.prompt->answer = QStringLiteral("fixture8");

  EXPECT_EQ(h.window->DeliverLoad(), 0);
  EXPECT_TRUE(h.messages->shown.isEmpty()) << h.messages->shown.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(test_support::read_file(root / extract::kExtractFileName), kSmallExtract);
  // The exact list also fails if the run leaves a working file beside the logbook and the extract.
  EXPECT_EQ(ui_test::FileNames(root.path()),
            (std::vector<std::string>{logbook_maker::logbook_file_name("QZ7AB"), extract::kExtractFileName}));
  // Only the owner's read and write bits are added: 0400 becomes 0600 here, as 0444 becomes 0644
  // in the tests above.
  EXPECT_EQ(ModeOf(logbook), 0600u);
  // The password was asked once and kept in the keyring.
  EXPECT_EQ(h.prompt->asked, 1);
  EXPECT_EQ(h.store->written, QStringList{QStringLiteral("fixture8")});

  const auto& controls = h.window->Controls();
  const QString folder = PathText(root.path()) + QLatin1Char('/');
  EXPECT_EQ(controls.Cmdoutname->text(), folder + QLatin1StringView(extract::kExtractCaptionName));
  EXPECT_EQ(controls.Recordcnt->text(), QStringLiteral("Pemdu Count = 3077"));
  EXPECT_EQ(controls.Label2->text(), QString::fromLatin1(extract::kProgramVersion));
  EXPECT_FALSE(h.window->isVisible());
  EXPECT_TRUE(controls.mnuFileOpen->isEnabled());
}

// A new count comes far faster than a screen shows frames: the label repaints
// at most once a frame, and always with the last county.
TEST(Run, CountRepaintsAtTheScreensPaceAndShowsTheLastCounty) {
  test_support::TempDir root;
  Harness h;
  h.dialog->answers = {PathText(WriteSmallLogbook(root.path()))};
  h.prompt->answer = QStringLiteral("fixture8");
  // Notes the label's text at each paint event, and returns false so that the label still paints.
  // The cast holds only while the filter is installed on a QLabel and nothing else.
  struct PaintRecorder : QObject {
    QStringList painted;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Paint) painted.append(static_cast<QLabel*>(watched)->text());
      return false;
    }
  } recorder;
  h.window->Controls().Recordcnt->installEventFilter(&recorder);
  QElapsedTimer clock;
  clock.start();
  EXPECT_EQ(h.window->DeliverLoad(), 0);
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;

  ASSERT_FALSE(recorder.painted.isEmpty());
  EXPECT_EQ(recorder.painted.back(), QStringLiteral("Pemdu Count = 3077"));
  // A rate below 1 is taken as unusable and replaced by 60. A run of 0.5 s at 60 Hz may then paint
  // 0.5 * 60 + 3 = 33 times, so one paint for each of the 3077 counties would fail unless the run
  // took over 51 s.
  const qreal rate = h.window->screen()->refreshRate();
  // The frames of the run, the paint before the sweep and the last county's.
  EXPECT_LE(recorder.painted.size(), seconds * (rate >= 1 ? rate : 60) + 3)
      << recorder.painted.size() << " paints in " << seconds << " s";
  EXPECT_EQ(test_support::read_file(root / extract::kExtractFileName), kSmallExtract);
}

TEST(Run, StoredPasswordIsUsedWithoutAsking) {
  test_support::TempDir root;
  Harness h;
  h.dialog->answers = {PathText(WriteSmallLogbook(root.path()))};
  h.store->status = ui::PasswordStore::Status::Found;
  h.store->password = QStringLiteral("fixture8");
  EXPECT_EQ(h.window->DeliverLoad(), 0);
  EXPECT_EQ(h.prompt->asked, 0);
  EXPECT_EQ(test_support::read_file(root / extract::kExtractFileName), kSmallExtract);
}

TEST(Run, RefusedPasswordEndsTheRunAndLeavesTheKeyring) {
  test_support::TempDir root;
  Harness h;
  h.dialog->answers = {PathText(WriteSmallLogbook(root.path()))};
  h.store->status = ui::PasswordStore::Status::Found;
  h.store->password = QStringLiteral("wrongpw1");
  EXPECT_EQ(h.window->DeliverLoad(), 1);
  // The prompt asked once instead, and its (empty) answer was refused as well.
  EXPECT_EQ(h.prompt->asked, 1);
  // One removal is for the refused stored password and one for the refused answer from the prompt.
  EXPECT_EQ(h.store->removed, 2);
  EXPECT_EQ(h.store->status, ui::PasswordStore::Status::NotFound);
  ASSERT_EQ(h.messages->shown.size(), 1);
  EXPECT_TRUE(h.messages->shown[0].contains(QStringLiteral("Rovudi Zoridi - QZ7AB.mdb")))
      << h.messages->shown[0].toStdString();
  EXPECT_FALSE(h.messages->shown[0].contains(QStringLiteral("wrongpw1"))) << "the password never shows";
  EXPECT_FALSE(fs::exists(root / extract::kExtractFileName));
}

TEST(Run, CancelledPasswordPromptEndsTheRunWithoutSweeping) {
  test_support::TempDir root;
  Harness h;
  h.dialog->answers = {PathText(WriteSmallLogbook(root.path()))};
  // Unlike an empty answer, a cancelled prompt gives no password to try, so nothing may reach the
  // keyring and the run ends with status 1.
  h.prompt->cancel = true;
  EXPECT_EQ(h.window->DeliverLoad(), 1);
  ASSERT_EQ(h.messages->shown.size(), 1);
  EXPECT_TRUE(h.store->written.isEmpty());
  EXPECT_FALSE(fs::exists(root / extract::kExtractFileName));
}

TEST(Run, ClosingTheWindowDuringTheSweepStopsItAndKeepsTheEarlierExtract) {
  test_support::TempDir root;
  std::ofstream(root / extract::kExtractFileName) << "an earlier extract";
  Harness h;
  h.dialog->answers = {PathText(WriteSmallLogbook(root.path()))};
  h.prompt->answer = QStringLiteral("fixture8");
  QString count_when_closed;
  // Delivered at the sweep's first event processing.
  h.prompt->on_ask = [&] {
    // The zero timer is started while the prompt is being asked but fires only when events are
    // next processed, which is inside the sweep. The count read before close() shows how far the
    // sweep had come: the first county.
    QTimer::singleShot(0, h.window.get(), [&] {
      count_when_closed = h.window->Controls().Recordcnt->text();
      h.window->close();
    });
  };
  // Closing the window is a stop and not a failure, so the status is 0 and no message appears.
  EXPECT_EQ(h.window->DeliverLoad(), 0);
  EXPECT_EQ(count_when_closed, QStringLiteral("Pemdu Count = 1"));
  EXPECT_TRUE(h.messages->shown.isEmpty());
  EXPECT_EQ(test_support::read_file(root / extract::kExtractFileName), "an earlier extract");
  // The part of the extract swept before the close must not stay behind under another name either.
  EXPECT_EQ(ui_test::FileNames(root.path()),
            (std::vector<std::string>{logbook_maker::logbook_file_name("QZ7AB"), extract::kExtractFileName}));
}

TEST(Run, FileOpenIsOffDuringTheSweepAndOnAtTheChoice) {
  test_support::TempDir root;
  Harness h;
  h.dialog->answers = {PathText(WriteSmallLogbook(root.path()))};
  h.prompt->answer = QStringLiteral("fixture8");
  // Both flags start with the opposite of the expected value, so a callback that never runs fails
  // the test.
  bool enabled_at_choice = false;
  bool enabled_in_sweep = true;
  h.dialog->on_show = [&] {
    QTimer::singleShot(0, h.window.get(),
                       [&] { enabled_at_choice = h.window->Controls().mnuFileOpen->isEnabled(); });
  };
  h.prompt->on_ask = [&] {
    QTimer::singleShot(0, h.window.get(), [&] {
      enabled_in_sweep = h.window->Controls().mnuFileOpen->isEnabled();
      // Qt ignores trigger() on an action that was disabled explicitly, so the dialog count below
      // stays at 1. Were the action enabled, a second choice would start in the middle of the
      // sweep.
      h.window->Controls().mnuFileOpen->trigger();  // a click that cannot happen
    });
  };
  EXPECT_EQ(h.window->DeliverLoad(), 0);
  EXPECT_TRUE(enabled_at_choice);
  EXPECT_FALSE(enabled_in_sweep);
  EXPECT_EQ(h.dialog->shown, 1);
  EXPECT_EQ(test_support::read_file(root / extract::kExtractFileName), kSmallExtract);
  EXPECT_TRUE(h.window->Controls().mnuFileOpen->isEnabled());
}

TEST(Run, FailureOfAChoiceFromTheMenuEndsTheRun) {
  test_support::TempDir root;
  const fs::path bad = MakeFile(root / "Rovudi Zoridi - QZ7AB");
  Harness h;
  // The answers are used in order: the good logbook for the choice at load, the name without a dot
  // for the one from the menu.
  h.dialog->answers = {PathText(WriteSmallLogbook(root.path())), PathText(bad)};
  h.prompt->answer = QStringLiteral("fixture8");
  // File > Open chosen while the first choice processes pending events.
  h.dialog->on_show = [&] {
    // The guard keeps the second dialog from posting another trigger, which would ask for a third
    // choice.
    if (h.dialog->shown == 1)
      QTimer::singleShot(0, h.window.get(), [&] { h.window->Controls().mnuFileOpen->trigger(); });
  };
  EXPECT_EQ(h.window->DeliverLoad(), 1);
  EXPECT_EQ(h.dialog->shown, 2);
  ASSERT_EQ(h.messages->shown.size(), 1);
  EXPECT_TRUE(h.messages->shown[0].contains(PathText(bad))) << h.messages->shown[0].toStdString();
  // The first choice was a good logbook, yet the failed second one ends the run before a password
  // is asked for, so neither is swept.
  EXPECT_EQ(h.prompt->asked, 0);
  EXPECT_FALSE(fs::exists(root / extract::kExtractFileName));
}

}  // namespace
