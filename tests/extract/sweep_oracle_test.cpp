// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep over a realistic logbook (many pages, index trees of several levels)
// against the same join made by hand from mdb-export's dump of the two tables.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <sstream>

#include "extract/county_sweep.h"
#include "logbook_fixture.h"
#include "make-logbook/logbook_generator.h"
#include "recording_display.h"
#include "test_support.h"

namespace {

using Record = std::vector<std::optional<std::string>>;  // nullopt: NULL

// mdb-export's records after its header line; an unquoted NULL is Null.
std::vector<Record> ParseCsv(const std::string& text) {
  std::vector<Record> records;
  for (const test_support::CsvRecord& csv : test_support::parse_csv(text)) {
    // Each CSV record becomes one Record with its fields in the same column order, which the
    // positional at() calls of the test rely on.
    Record& record = records.emplace_back();
    for (const test_support::CsvField& field : csv) {
      // NULL has to stay distinct from empty text, because the join tests a slot for having a
      // value before it looks the contact up.
      record.push_back(test_support::is_export_null(field) ? std::nullopt : std::optional(field.text));
    }
  }
  // Needs at least one record: erasing from an empty vector is undefined, so the dump must contain
  // its header line.
  records.erase(records.begin());  // the header
  return records;
}

// "2021-03-04 18:05:09" as the C formats write it: "3/4/2021 6:05:09 PM".
std::string DateText(const std::string& iso) {
  int year, month, day, hour, minute, second;
  // sscanf returns how many numbers it stored. Anything but six throws, so a dump in another date
  // form stops the test instead of giving wrong expected text.
  if (std::sscanf(iso.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second) != 6) {
    throw std::runtime_error("unexpected date " + iso);
  }
  std::ostringstream text;
  text << month << '/' << day << '/' << year;
  // Midnight is written as the date alone, so "2021-03-04 00:00:00" becomes "3/4/2021".
  if (hour != 0 || minute != 0 || second != 0) {
    char time[32];
    // Hours 0 and 12 both leave remainder 0 and print as 12, with AM and PM telling them apart; 18
    // prints as 6 PM.
    std::snprintf(time, sizeof time, " %d:%02d:%02d %s", hour % 12 == 0 ? 12 : hour % 12, minute, second,
                  hour < 12 ? "AM" : "PM");
    text << time;
  }
  return text.str();
}

TEST(SweepOracle, RealisticLogbookMatchesTheJoinOfMdbExport) {
  test_support::TempDir dir;
  logbook_maker::LogbookOptions options;
  options.call = sweep_test::kCall;
  options.password = sweep_test::kPassword;
  options.qsos = 20000;
  options.credited = 8000;
  sweep_test::WriteLogbook(dir.path(), logbook_maker::make_logbook(options));
  const auto logbook_file = dir / logbook_maker::logbook_file_name(sweep_test::kCall);

  const auto master_dump = test_support::mdb_export(logbook_file, "QSO - Master");
  const auto book_dump = test_support::mdb_export(logbook_file, "Book - Varlo - Pemdu");
  ASSERT_EQ(master_dump.exit_status, 0) << master_dump.err;
  ASSERT_EQ(book_dump.exit_status, 0) << book_dump.err;

  // Columns by position as make_logbook lays them out: QSO ID, Call, Date ... and
  // COUNTY ID, QSO ID - 1 .. 5.
  std::map<std::string, std::pair<std::string, std::string>> contacts;
  for (const Record& r : ParseCsv(master_dump.out)) {
    // Keyed by the ID's text, as the award slots are looked up by text too. value() throws on a
    // NULL, and emplace keeps the first record of a repeated ID.
    contacts.emplace(r.at(0).value(), std::pair(r.at(1).value(), DateText(r.at(2).value())));
  }
  std::map<int, std::vector<Record>> awards;
  // Grouping keeps repeated rows of a county visible to the check below, and the map's order makes
  // the expected lines ascend by county.
  for (const Record& r : ParseCsv(book_dump.out)) awards[std::stoi(r.at(0).value())].push_back(r);

  std::vector<std::pair<int, std::string>> lines;
  for (const auto& [county, rows] : awards) {
    if (county < 1 || county > 3077 || rows.size() != 1) continue;
    std::string line = std::to_string(county);
    for (int slot = 1; slot <= 5; ++slot) {
      const auto& qso = rows[0].at(slot);
      // An empty slot and an ID without a contact both end as ",,". With only slot 1 filled, the
      // county's line is number, call and date followed by eight commas.
      const auto found = qso ? contacts.find(*qso) : contacts.end();
      line += found == contacts.end() ? ",," : "," + found->second.first + "," + found->second.second;
    }
    lines.emplace_back(county, line);
  }
  // Keeps the comparison from passing on a join that came out nearly empty.
  ASSERT_GT(lines.size(), 1000u);

  sweep_test::RecordingDisplay display;
  extract::CountySweep sweep(display, extract::DateTimeFormats{});
  sweep.ExtractCounties();
  sweep.CloseExtractFile();
  const std::string extract = test_support::read_file(dir / extract::kExtractFileName);
  const std::string expected = sweep_test::ExpectedExtract(lines);
  // Comparing by line reports the first difference instead of two whole files. FAIL is reached
  // when the lines read in step all agree, as when one text is the start of the other.
  if (extract != expected) {
    std::istringstream written(extract), wanted(expected);
    std::string a, b;
    for (int line = 1; std::getline(written, a) && std::getline(wanted, b); ++line) {
      ASSERT_EQ(a, b) << "line " << line;
    }
    FAIL() << "the extract has " << extract.size() << " bytes, the join " << expected.size();
  }
}

}  // namespace
