// SPDX-License-Identifier: GPL-3.0-or-later
// How a sweep ends early: a failure, or the window closed during the sweep or
// after its last county. An earlier extract always survives, and no temporary
// file is left behind.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "extract/county_sweep.h"
#include "extract/extract_file.h"
#include "extract/version.h"
#include "logbook/logbook_db.h"
#include "logbook_fixture.h"
#include "make-logbook/logbook_generator.h"
#include "recording_display.h"
#include "scoped_variable.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using jetwriter::date_time;
using namespace sweep_test;
using test_support::read_file;
using test_support::TempDir;

const std::string kEarlierExtract = "CNTY ID,earlier\r\n";

std::vector<std::string> FileNames(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A logbook with a contact in county 1 and, in county 3, the contact `qso3`.
struct SmallLogbook {
  explicit SmallLogbook(std::vector<Contact> extra_contacts = {}, std::int64_t qso3 = 0) {
    std::vector<Contact> contacts = {{101, Text("W1AW"), date_time(2021, 3, 14, 18, 5, 9)}};
    contacts.insert(contacts.end(), extra_contacts.begin(), extra_contacts.end());
    std::vector<Award> awards = {{1, {Text("101"), kNull, kNull, kNull, kNull}}};
    if (qso3 != 0) awards.push_back({3, {Text(std::to_string(qso3).c_str()), kNull, kNull, kNull, kNull}});
    WriteLogbook(dir.path(), LogbookDescription(contacts, awards));
    WriteBytes(extract, kEarlierExtract);
  }
  // The folder holds the logbook and the earlier extract, unchanged, and nothing else.
  void ExpectEarlierExtractAlone() const {
    EXPECT_EQ(read_file(extract), kEarlierExtract);
    EXPECT_EQ(FileNames(dir.path()),
              (std::vector<std::string>{logbook_maker::logbook_file_name(kCall), extract::kExtractFileName}));
  }
  TempDir dir;
  fs::path extract = dir / extract::kExtractFileName;
};

TEST(SweepFailures, NullCallOrDateOfAFoundContactEndsTheRunNamingCountyAndQso) {
  struct Case {
    Contact contact;
    const char* field;
  };
  const Case cases[] = {
      {{201, kNull, date_time(2020, 1, 1)}, "Call"},
      {{201, Text("K2ABC"), kNull}, "Date"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    SmallLogbook logbook({c.contact}, 201);
    RecordingDisplay display;
    extract::CountySweep sweep(display, extract::DateTimeFormats{});
    try {
      sweep.ExtractCounties();
      ADD_FAILURE() << "the sweep went on past a Null " << c.field;
    } catch (const extract::SweepError& error) {
      const std::string message = error.what();
      for (const std::string part : {"County 3", "QSO ID 201", c.field}) {
        EXPECT_NE(message.find(part), std::string::npos) << message;
      }
    }
    EXPECT_EQ(sweep.CountyId(), 3);
    EXPECT_EQ(display.event_rounds, 3);
    logbook.ExpectEarlierExtractAlone();
  }
}

TEST(SweepFailures, ClosingTheWindowOrAFailingHandlerLeavesTheEarlierExtract) {
  for (bool stop : {true, false}) {
    SCOPED_TRACE(stop ? "window closed" : "handler failed");
    SmallLogbook logbook;
    RecordingDisplay display;
    (stop ? display.stop_at_round : display.fail_at_round) = 10;
    {
      extract::CountySweep sweep(display, extract::DateTimeFormats{});
      if (stop) {
        sweep.ExtractCounties();
        EXPECT_TRUE(sweep.Stopped());
        EXPECT_EQ(sweep.CountyId(), 10);
      } else {
        EXPECT_THROW(sweep.ExtractCounties(), std::runtime_error);
      }
    }
    EXPECT_EQ(display.event_rounds, 10);
    EXPECT_EQ(display.calls.back(), "events");
    logbook.ExpectEarlierExtractAlone();
  }

  // A stop with no earlier extract leaves no file at all.
  SmallLogbook logbook;
  fs::remove(logbook.extract);
  RecordingDisplay display;
  display.stop_at_round = 1;
  {
    extract::CountySweep sweep(display, extract::DateTimeFormats{});
    sweep.ExtractCounties();
    EXPECT_TRUE(sweep.Stopped());
  }
  EXPECT_EQ(FileNames(logbook.dir.path()), std::vector<std::string>{logbook_maker::logbook_file_name(kCall)});
}

// A stop that the sweep could not see, as one during the last county's queries
// or while the extract is synced, is seen at the last moment before the new
// extract would replace the earlier one.
TEST(SweepFailures, AStopAfterTheLastCountysEventsKeepsTheEarlierExtract) {
  SmallLogbook logbook;
  RecordingDisplay display;
  display.stop_after_sweep = true;
  {
    extract::CountySweep sweep(display, extract::DateTimeFormats{});
    sweep.ExtractCounties();
    EXPECT_FALSE(sweep.Stopped());
    sweep.CloseExtractFile();
    EXPECT_TRUE(sweep.Stopped());
  }
  EXPECT_EQ(display.event_rounds, 3077);
  EXPECT_EQ(display.calls.back(), "begin replacing");
  logbook.ExpectEarlierExtractAlone();
}

TEST(SweepFailures, ExtractFileThatCannotBeOpenedNamesThePath) {
  SmallLogbook logbook;
  Common::DataFolder = QString::fromStdString((logbook.dir / "gone").string()) + u'/';
  RecordingDisplay display;
  extract::CountySweep sweep(display, extract::DateTimeFormats{});
  try {
    sweep.ExtractCounties();
    FAIL() << "the sweep ran without an extract file";
  } catch (const extract::ExtractFileError& error) {
    EXPECT_NE(std::string(error.what()).find((logbook.dir / "gone" / extract::kExtractFileName).string()),
              std::string::npos)
        << error.what();
  }
  // The path is not shown before the file is open.
  EXPECT_EQ(display.calls, std::vector<std::string>{"Label2 " + std::string(extract::kProgramVersion)});
}

TEST(SweepFailures, QueryFailuresNameTheCountyAndKeepTheirKind) {
  {
    SCOPED_TRACE("no award table");
    SmallLogbook logbook;
    jetwriter::Description description = LogbookDescription({}, {});
    description.tables.pop_back();
    WriteLogbook(logbook.dir.path(), description);
    RecordingDisplay display;
    extract::CountySweep sweep(display, extract::DateTimeFormats{});
    try {
      sweep.ExtractCounties();
      ADD_FAILURE() << "the sweep ran without an award table";
    } catch (const logbook::DatabaseError& error) {
      EXPECT_NE(std::string(error.what()).find("County 1: "), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("Book - Varlo - Pemdu"), std::string::npos) << error.what();
    }
    logbook.ExpectEarlierExtractAlone();
  }
  {
    SCOPED_TRACE("wrong password");
    SmallLogbook logbook;
    Common::SetDatabasePassword(QStringLiteral("wrongpw1"));
    RecordingDisplay display;
    extract::CountySweep sweep(display, extract::DateTimeFormats{});
    EXPECT_THROW(sweep.ExtractCounties(), logbook::PasswordRefusedError);
    logbook.ExpectEarlierExtractAlone();
  }
}

// The default date and time formats follow LC_ALL.
TEST(SweepFailures, DatesFollowTheEnvironmentsLocale) {
  const ScopedVariable lc_all("LC_ALL", "de_DE.UTF-8");
  SmallLogbook logbook;
  RecordingDisplay display;
  extract::CountySweep sweep(display);
  sweep.ExtractCounties();
  sweep.CloseExtractFile();
  EXPECT_EQ(read_file(logbook.extract), ExpectedExtract({{1, "1,W1AW,14.03.2021 18:05:09,,,,,,,,"}}));
}

// The logbook is opened for every query. When the file at its path becomes
// another one between two counties, the run ends instead of mixing two logbooks
// in one extract.
TEST(SweepFailures, ALogbookChangedDuringTheRunEndsItAndKeepsTheEarlierExtract) {
  const struct {
    const char* change;
    void (*make)(const fs::path& folder, const fs::path& logbook);
  } changes[] = {
      {"replaced by another logbook",
       [](const fs::path& folder, const fs::path&) {
         fs::create_directory(folder / "new");
         WriteLogbook(folder / "new", LogbookDescription({{102, Text("DL1NEW"), date_time(2022, 2, 1)}},
                                                         {{2, {Text("102"), kNull, kNull, kNull, kNull}}}));
         fs::rename(folder / "new" / logbook_maker::logbook_file_name(kCall),
                    folder / logbook_maker::logbook_file_name(kCall));
         fs::remove(folder / "new");
         UseLogbook(folder);
       }},
      {"written over in place, same size",
       [](const fs::path&, const fs::path& logbook) {
         const std::string bytes = read_file(logbook);
         WriteBytes(logbook, bytes);
         fs::last_write_time(logbook, fs::last_write_time(logbook) + std::chrono::seconds(2));
       }},
      {"grown", [](const fs::path&,
                   const fs::path& logbook) { fs::resize_file(logbook, fs::file_size(logbook) + 4096); }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.change);
    SmallLogbook logbook;
    const fs::path file = logbook.dir / logbook_maker::logbook_file_name(kCall);
    RecordingDisplay display;
    display.on_events = [&](int round) {
      if (round == 2) change.make(logbook.dir.path(), file);
    };
    {
      extract::CountySweep sweep(display, extract::DateTimeFormats{});
      try {
        sweep.ExtractCounties();
        ADD_FAILURE() << "the sweep went on over a changed logbook";
      } catch (const extract::SweepError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The logbook \"" + file.string() + "\" changed during the run; no extract was written.");
      }
      EXPECT_EQ(sweep.CountyId(), 2);
    }
    logbook.ExpectEarlierExtractAlone();
  }
}

}  // namespace

// One key byte changed in a leaf of the contacts' index: the leaf's shared
// prefix, so that every key of the leaf reads as another one. The lookups
// through it found nothing, and the run wrote an extract without the contacts
// as if they were not there. Now the run ends, naming what is damaged.
TEST(SweepFailures, ADamagedIndexEndsTheRunAndKeepsTheEarlierExtract) {
  std::vector<Contact> contacts;
  for (std::int64_t qso = 1; qso <= 1500; ++qso)
    contacts.push_back({qso, Text("K1ABC"), date_time(2021, 5, 1)});
  SmallLogbook logbook;
  WriteLogbook(logbook.dir.path(),
               LogbookDescription(contacts, {{1000, {Text("5"), kNull, kNull, kNull, kNull}},
                                             {2000, {Text("1400"), kNull, kNull, kNull, kNull}}}));
  // The first leaf of [QSO - Master]'s index: its first entry is the key of
  // QSO ID 1, a flag byte and the number with its sign bit flipped.
  const fs::path file = logbook.dir / logbook_maker::logbook_file_name(kCall);
  std::string bytes = read_file(file);
  constexpr std::size_t kPageSize = 4096;
  constexpr std::size_t kEntries = 0x1E0;
  const std::string first_key("\x7F\x80\x00\x00\x01", 5);
  std::size_t leaf = 0;
  for (std::size_t page = 1; page < bytes.size() / kPageSize; ++page) {
    if (bytes[page * kPageSize] == 0x04 && bytes.compare(page * kPageSize + kEntries, 5, first_key) == 0)
      leaf = page;
  }
  ASSERT_NE(leaf, 0u);
  bytes[leaf * kPageSize + kEntries + 1] ^= 0x01;
  WriteBytes(file, bytes);

  RecordingDisplay display;
  extract::CountySweep sweep(display, extract::DateTimeFormats{});
  try {
    sweep.ExtractCounties();
    ADD_FAILURE() << "the sweep went on through a damaged index";
  } catch (const logbook::DatabaseError& error) {
    const std::string message = error.what();
    for (const std::string& part :
         {std::string("County 1000"), std::string("Damaged database"),
          std::string("index 'QSO ID' of table 'QSO - Master'"), "page " + std::to_string(leaf)}) {
      EXPECT_NE(message.find(part), std::string::npos) << message;
    }
  }
  EXPECT_EQ(sweep.CountyId(), 1000);
  logbook.ExpectEarlierExtractAlone();
}
