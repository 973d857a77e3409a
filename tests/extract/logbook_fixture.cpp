// SPDX-License-Identifier: GPL-3.0-or-later
// Small logbooks for the sweep's tests; see logbook_fixture.h.
#include "logbook_fixture.h"

#include <fstream>
#include <map>
#include <stdexcept>

#include "logbook/logbook_db.h"
#include "make-logbook/logbook_generator.h"
#include "make-logbook/logbook_tables.h"

namespace sweep_test {

using jetwriter::Type;

// Builds the description in memory only; WriteLogbook puts it on disk. Rows keep the order of the
// arguments, and Null cells pass through unchanged, so a test can change the result, such as
// dropping a table, before writing it.
jetwriter::Description LogbookDescription(const std::vector<Contact>& contacts,
                                          const std::vector<Award>& awards) {
  jetwriter::Table master = logbook_maker::master_table();
  master.indexes = {{"QSO ID", "QSO ID"}};  // not unique: a test holds a QSO ID twice
  for (const Contact& contact : contacts) master.rows.push_back({contact.qso, contact.call, contact.date});

  jetwriter::Table book = logbook_maker::award_table();
  for (int slot : {1, 3}) {
    logbook_maker::column_named(book, logbook_maker::award_slot_column(slot)) = {
        logbook_maker::award_slot_column(slot), Type::Text, 10};
  }
  book.indexes = {{"COUNTY ID", "COUNTY ID"}};  // not unique: a test holds a county twice
  for (const Award& award : awards) {
    // Cells go by position: the county, then slots 1 to 5, six in all.
    jetwriter::Row row{award.county};
    row.insert(row.end(), award.qso.begin(), award.qso.end());
    book.rows.push_back(std::move(row));
  }

  jetwriter::Description description;
  description.password = kPassword;
  description.tables = {std::move(master), std::move(book)};
  return description;
}

// Leaves the globals pointing at `folder`; a caller that then moves the file must call UseLogbook
// again.
void WriteLogbook(const std::filesystem::path& folder, const jetwriter::Description& description) {
  jetwriter::write_database(description, folder / logbook_maker::logbook_file_name(kCall));
  UseLogbook(folder);
}

void UseLogbook(const std::filesystem::path& folder) {
  // The slash is needed because file names are appended directly to DataFolder.
  Common::DataFolder = QString::fromStdString(folder.string()) + u'/';
  Common::CallSign = QString::fromLatin1(kCall);
  Common::SetDatabasePassword(QString::fromLatin1(kPassword));
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Flushing here brings out a failed open or buffered write, which the destructor would swallow.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

// Each line is given without its line end. For a repeated county the first line wins, and counties
// outside 1 to 3077 are ignored.
std::string ExpectedExtract(const std::vector<std::pair<int, std::string>>& lines) {
  const std::map<int, std::string> special(lines.begin(), lines.end());
  std::string text =
      "CNTY ID,B1 CALL,B1 DATE,B2 CALL,B2 DATE,B3 CALL,B3 DATE,B4 CALL,B4 DATE,B5 CALL,B5 DATE\r\n";
  for (int county = 1; county <= 3077; ++county) {
    const auto found = special.find(county);
    // Ten commas make eleven columns, so county 5 without an entry gives "5,,,,,,,,,,".
    text += found != special.end() ? found->second : std::to_string(county) + ",,,,,,,,,,";
    text += "\r\n";
  }
  return text;
}

}  // namespace sweep_test
