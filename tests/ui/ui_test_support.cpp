// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the window tests.
#include "ui_test_support.h"

#include <algorithm>

#include "make-logbook/logbook_generator.h"
#include "make-logbook/logbook_tables.h"

namespace ui_test {

QApplication& App() {
  // Created by the tests' main (ui_tests_main.cpp).
  return *static_cast<QApplication*>(QCoreApplication::instance());
}

void FakeDialog::ShowOpen() {
  ++shown;
  title_seen = DialogTitle;
  filter_seen = Filter;
  cancel_error_seen = CancelError;
  flags_seen = Flags;
  // Runs before the queue is read, so the callback can still add the answer to this very call; a
  // FileName it sets is cleared next.
  if (on_show) on_show();
  FileName.clear();
  if (!answers.empty()) {
    FileName = answers.front();
    answers.pop_front();
  }
}

// The password comes back only with Found; under any other status the text is empty, even if a
// test has set one.
ui::PasswordStore::ReadResult FakePasswordStore::Read(const QString& logbook) {
  logbooks.append(logbook);
  return {status, status == Status::Found ? password : QString()};
}

bool FakePasswordStore::Write(const QString& logbook, const QString& text) {
  logbooks.append(logbook);
  written.append(text);
  // From here on Read finds this text for every logbook name, until Remove or the test changes it.
  status = Status::Found;
  password = text;
  return true;
}

void FakePasswordStore::Remove(const QString& logbook) {
  logbooks.append(logbook);
  ++removed;
  status = Status::NotFound;
  password.clear();
}

Harness::Harness() {
  App();
  ui::Platform platform;
  auto fake_dialog = std::make_unique<FakeDialog>();
  auto fake_messages = std::make_unique<FakeMessageBox>();
  auto fake_store = std::make_unique<FakePasswordStore>();
  auto fake_prompt = std::make_unique<FakePrompt>();
  // Taken before the moves below, which leave the unique_ptrs null.
  dialog = fake_dialog.get();
  messages = fake_messages.get();
  store = fake_store.get();
  prompt = fake_prompt.get();
  platform.dlgCommonDialog = std::move(fake_dialog);
  platform.message_box = std::move(fake_messages);
  platform.password_store = std::move(fake_store);
  platform.password_prompt = std::move(fake_prompt);
  // The lambda holds its own share of the flag, so it does not depend on the Harness's address.
  platform.make_process_undumpable = [flag = made_undumpable] { *flag = true; };
  window = std::make_unique<ui::frmMain>(std::move(platform));
}

std::filesystem::path WriteLogbook(const std::filesystem::path& folder, const std::string& call,
                                   const std::string& password,
                                   const std::vector<std::vector<std::int64_t>>& awards,
                                   const std::vector<Contact>& contacts) {
  using jetwriter::Type;
  jetwriter::Description description;
  description.password = password;

  jetwriter::Table master = logbook_maker::master_table();
  for (const Contact& contact : contacts) {
    jetwriter::Row row;
    row.emplace_back(contact.qso_id);
    row.emplace_back(contact.call);
    row.emplace_back(contact.date);
    master.rows.push_back(std::move(row));
  }

  jetwriter::Table award = logbook_maker::award_table();
  for (const auto& row : awards) {
    jetwriter::Row cells;
    for (std::size_t i = 0; i < row.size(); ++i) {
      // Column 0, the county ID, is kept even when it is 0: {0, 12, 0} becomes 0, 12, Null.
      if (i > 0 && row[i] == 0) {
        cells.emplace_back(jetwriter::Null{});
      } else {
        cells.emplace_back(row[i]);
      }
    }
    award.rows.push_back(cells);
  }

  description.tables.push_back(std::move(master));
  description.tables.push_back(std::move(award));
  const std::filesystem::path path = folder / logbook_maker::logbook_file_name(call);
  jetwriter::write_database(description, path);
  return path;
}

std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // directory_iterator gives no fixed order, so tests could not compare the list unsorted.
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace ui_test
