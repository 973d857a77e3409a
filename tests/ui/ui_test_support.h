// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: the offscreen application, answers for the
// dialog, the message box, the keyring and the password prompt, and a small
// logbook written by the Jet writer.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "jetwriter/jet_writer.h"
#include "ui/main_window.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace ui_test {

// The one QApplication of the test process, which the tests' main creates.
QApplication& App();

// Answers ShowOpen with the next file name (empty: cancel); runs `on_show`, if
// set, while the dialog is "open".
class FakeDialog : public ui::CommonDialog {
 public:
  std::deque<QString> answers;
  std::function<void()> on_show;
  int shown = 0;
  QString title_seen, filter_seen;
  bool cancel_error_seen = true;
  qint32 flags_seen = 0;

  void ShowOpen() override;
};

class FakeMessageBox : public ui::MessageBox {
 public:
  QStringList shown;
  void Show(const QString& text) override { shown.append(text); }
};

// One password, whichever logbook asks; `logbooks` records which did.
class FakePasswordStore : public ui::PasswordStore {
 public:
  Status status = Status::NotFound;
  QString password;
  QStringList written;
  QStringList logbooks;
  int removed = 0;

  ReadResult Read(const QString& logbook) override;
  bool Write(const QString& logbook, const QString& text) override;
  void Remove(const QString& logbook) override;
};

class FakePrompt : public ui::PasswordPrompt {
 public:
  QString answer;
  bool cancel = false;  // answers with Cancel instead
  std::function<void()> on_ask;
  int asked = 0;
  std::vector<Why> why;

  std::optional<QString> Ask(const QString&, Why reason) override {
    ++asked;
    why.push_back(reason);
    if (on_ask) on_ask();
    if (cancel) return std::nullopt;
    return answer;
  }
};

// A frmMain whose platform the test answers; the fakes stay reachable.
struct Harness {
  FakeDialog* dialog;
  FakeMessageBox* messages;
  FakePasswordStore* store;
  FakePrompt* prompt;
  // Set once the run has made the process non-dumpable (which it only records).
  std::shared_ptr<bool> made_undumpable = std::make_shared<bool>(false);
  std::unique_ptr<ui::frmMain> window;

  Harness();
};

// A logbook "Rovudi Zoridi - <call>.mdb" in `folder` with these award rows
// (county ID, then five QSO IDs, 0 for Null) and master rows.
struct Contact {
  std::int64_t qso_id;
  std::string call;
  jetwriter::DateTime date;
};
std::filesystem::path WriteLogbook(const std::filesystem::path& folder, const std::string& call,
                                   const std::string& password,
                                   const std::vector<std::vector<std::int64_t>>& awards,
                                   const std::vector<Contact>& contacts);

// The files in `folder`, by name, sorted.
std::vector<std::string> FileNames(const std::filesystem::path& folder);

}  // namespace ui_test
