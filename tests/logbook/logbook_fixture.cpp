// SPDX-License-Identifier: GPL-3.0-or-later
// The small test logbooks and the settings guard.
#include "logbook_fixture.h"

#include "logbook/logbook_db.h"
#include "make-logbook/logbook_tables.h"

namespace logbook_test {

using jetwriter::Cell;
using jetwriter::Null;
using jetwriter::Type;

// Tests depend on these exact rows, so a changed value or order here can break expectations
// elsewhere. Only the password and the first call sign vary.
jetwriter::Description SmallLogbook(const std::string& password, const std::string& first_call) {
  jetwriter::Description description;
  description.password = password;

  // The three extra columns go after those of the shared table, so each row below lists the shared
  // cells first and then Comment, Power and Confirmed.
  jetwriter::Table master = logbook_maker::master_table();
  master.columns.insert(master.columns.end(),
                        {{"Comment", Type::Text, 40}, {"Power", Type::Integer}, {"Confirmed", Type::YesNo}});
  const auto date = [](int y, int m, int d, int h = 0, int min = 0, int s = 0) -> Cell {
    return jetwriter::date_time(y, m, d, h, min, s);
  };
  jetwriter::DateTime half_second = jetwriter::date_time(2022, 1, 3);
  // The date is a count of days, and a day has 86400 seconds, so this adds half a second:
  // 2022-01-03 00:00:00.5.
  half_second.days += 0.5 / 86400;
  // Row 101 has an empty comment and power 0 where row 102 has Nulls, so the two can be told
  // apart.
  master.rows = {
      {std::int64_t{101}, first_call, date(2021, 3, 4), std::string(), std::int64_t{0}, false},
      {std::int64_t{102}, std::string("W2XYZ"), date(2021, 5, 6, 12, 34, 56), Null{}, Null{}, true},
      {std::int64_t{103}, std::string("N3QRP"), date(2022, 1, 2), std::string("INSERT"), std::int64_t{5},
       false},
      {std::int64_t{104}, std::string("N3QRP"), half_second, std::string("say \"hi\", ok"), std::int64_t{-7},
       false},
  };

  jetwriter::Table award = logbook_maker::award_table();
  const auto id = [](std::int64_t value) -> Cell { return value; };
  // After its own number, each row refers to rows 101 to 104 above: the first fills two of five
  // places, the second none, the third all, with 103 twice.
  award.rows = {
      {id(1), id(101), id(102), Null{}, Null{}, Null{}},
      {id(2), Null{}, Null{}, Null{}, Null{}, Null{}},
      {id(3), id(103), id(104), id(101), id(102), id(103)},
  };

  description.tables = {master, award};
  return description;
}

std::filesystem::path WriteLogbook(const std::filesystem::path& folder, const std::string& name,
                                   const jetwriter::Description& description) {
  // Makes missing parent folders too, and does nothing if the folder exists.
  std::filesystem::create_directories(folder);
  const auto path = folder / name;
  jetwriter::write_database(description, path);
  return path;
}

QString FolderText(const std::filesystem::path& folder) {
  return QString::fromStdU16String(folder.u16string()) + u'/';
}

CommonSettings::CommonSettings(const QString& data_folder, const QString& call_sign,
                               const QString& password) {
  Common::DataFolder = data_folder;
  Common::CallSign = call_sign;
  Common::SetDatabasePassword(password);
}

// Clears the process-wide settings instead of restoring earlier ones, so two guards must not
// overlap: the end of one empties the settings of the other.
CommonSettings::~CommonSettings() {
  Common::DataFolder.clear();
  Common::CallSign.clear();
  Common::SetDatabasePassword(QString());
}

}  // namespace logbook_test
