// SPDX-License-Identifier: GPL-3.0-or-later
// A whole sweep over one small logbook that holds every case a county line can
// meet, checked byte for byte, with the display calls in their order.
#include "extract/county_sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "extract/version.h"
#include "logbook_fixture.h"
#include "make-logbook/logbook_generator.h"
#include "recording_display.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using jetwriter::date_time;
using namespace sweep_test;

// Each row is a QSO ID, a call and a date. ID 106 stands twice, and the line for county 11 expects
// the first row, DUP1. The calls of 108 and 109 test the output encoding: the euro sign and the
// accented e have a byte in Windows-1252, while the two characters after R have none and become
// one question mark each, though the second takes two UTF-16 units. NOON holds half a day and no
// date, so only its time is written.
std::vector<Contact> Contacts() {
  return {
      {101, Text("W1AW"), date_time(2021, 3, 14)},
      {102, Text("K2ABC"), date_time(2020, 1, 5)},
      {103, Text("N3XYZ"), date_time(2019, 11, 30)},
      {104, Text("VE3AA"), date_time(2018, 7, 4)},
      {105, Text("G4TIM"), date_time(2021, 3, 14, 18, 5, 9)},
      {106, Text("DUP1"), date_time(2017, 2, 2)},
      {106, Text("DUP2"), date_time(2016, 6, 6)},
      {107, Text("K1,X"), date_time(2015, 5, 15)},
      {108, Text("F5\u20ac\u00e9"), date_time(2014, 4, 14)},
      {109, Text("R\u4e2d\U0001F600"), date_time(2013, 3, 13)},
      {110, Text("NOON"), jetwriter::DateTime{0.5}},
  };
}

// Each row is a county number and its five QSO ID slots, given as text or as a number. County 2
// has no row at all, which is a different case from county 3 with two rows and county 4 with a row
// of nulls. Slot order matters: the row for county 5 fills slots one, three and five, so its line
// must leave the second and fourth pairs empty.
std::vector<Award> Awards() {
  return {
      {0, {Text("101"), kNull, kNull, kNull, kNull}},  // no county 0
      {1, {Text("101"), kNull, kNull, kNull, kNull}},
      {3, {Text("101"), kNull, kNull, kNull, kNull}},  // two rows: no slots
      {3, {Text("102"), kNull, kNull, kNull, kNull}},
      {4, {kNull, kNull, kNull, kNull, kNull}},
      {5, {Text("102"), kNull, Text("103"), kNull, Long(104)}},
      {6, {Text(" "), Long(101), Text(" "), Long(102), kNull}},
      {7, {Text("999"), Long(101), kNull, kNull, kNull}},  // 999 is no contact
      {8, {Text("105"), kNull, kNull, kNull, kNull}},
      {9, {Text("107"), Long(102), kNull, kNull, kNull}},
      {10, {Text("108"), Long(109), kNull, kNull, kNull}},
      {11, {Text("106"), kNull, kNull, kNull, kNull}},
      {12, {Text(""), Long(110), Text(""), kNull, kNull}},
      {3077, {Text("101"), Long(101), kNull, kNull, Long(101)}},
      {3078, {Text("101"), kNull, kNull, kNull, kNull}},  // none above 3077
  };
}

// After the county number come five pairs of call and date, one per slot. A slot whose ID has no
// contact, such as 999 for county 7, leaves both fields of its pair empty. The call K1,X is
// written without quotes, so the line for county 9 has one comma more than the others. A date at
// midnight is written without a time.
const std::vector<std::pair<int, std::string>> kExpectedLines = {
    {1, "1,W1AW,3/14/2021,,,,,,,,"},
    {5, "5,K2ABC,1/5/2020,,,N3XYZ,11/30/2019,,,VE3AA,7/4/2018"},
    {6, "6,,,W1AW,3/14/2021,,,K2ABC,1/5/2020,,"},
    {7, "7,,,W1AW,3/14/2021,,,,,,"},
    {8, "8,G4TIM,3/14/2021 6:05:09 PM,,,,,,,,"},
    {9, "9,K1,X,5/15/2015,K2ABC,1/5/2020,,,,,,"},
    {10, "10,F5\x80\xe9,4/14/2014,R??,3/13/2013,,,,,,"},
    {11, "11,DUP1,2/2/2017,,,,,,,,"},
    {12, "12,,,NOON,12:00:00 PM,,,,,,"},
    {3077, "3077,W1AW,3/14/2021,W1AW,3/14/2021,,,,,W1AW,3/14/2021"},
};

// Text that the sweep itself would never write, so a read during the run tells whether the earlier
// file is still in place.
const std::string kEarlierExtract = "CNTY ID,an earlier run\r\n1,OLD\r\n";

// One sweep for the whole suite; each test looks at one side of it.
class CountySweepRun : public testing::Test {
 protected:
  // The logbook and the earlier extract must be in the folder before the sweep starts. Results are
  // copied into run_ at the moment they are valid, because the tests only read them afterwards.
  static void SetUpTestSuite() {
    run_ = std::make_unique<Run>();
    const fs::path folder = run_->dir.path();
    WriteLogbook(folder, LogbookDescription(Contacts(), Awards()));
    WriteBytes(folder / extract::kExtractFileName, kEarlierExtract);
    // Reads the target during the event round of the last county, when every line but the file's
    // closing is due. If that round never came, extract_before_close would stay empty and the
    // comparison with the earlier extract would fail.
    run_->display.on_events = [folder](int round) {
      if (round == 3077)
        run_->extract_before_close = test_support::read_file(folder / extract::kExtractFileName);
    };
    extract::CountySweep sweep(run_->display, extract::DateTimeFormats{});
    sweep.ExtractCounties();
    run_->county_after_sweep = sweep.CountyId();
    // The new extract takes the earlier one's place here, so its bytes and the folder's listing
    // are read only after this call.
    sweep.CloseExtractFile();
    run_->stopped = sweep.Stopped();
    run_->extract = test_support::read_file(folder / extract::kExtractFileName);
    for (const auto& entry : fs::directory_iterator(folder)) run_->files.push_back(entry.path().filename());
  }
  static void TearDownTestSuite() { run_.reset(); }

  // The starting values of county_after_sweep and stopped are the opposite of what the tests
  // expect, so a result that was never stored shows up as a failure.
  struct Run {
    test_support::TempDir dir;
    RecordingDisplay display;
    std::string extract;
    std::string extract_before_close;
    std::vector<fs::path> files;
    int county_after_sweep = 0;
    bool stopped = true;
  };
  // Static because GoogleTest builds a new fixture object for each test, while the sweep's results
  // must outlive them all.
  static std::unique_ptr<Run> run_;
};
std::unique_ptr<CountySweepRun::Run> CountySweepRun::run_;

TEST_F(CountySweepRun, ExtractHoldsTheHeaderAndEveryCountyLine) {
  const std::string expected = ExpectedExtract(kExpectedLines);
  if (run_->extract != expected) {
    // Name the first line that differs rather than dumping 3078 lines.
    std::size_t line = 0, at = 0;
    // Stops at the first differing byte or at the end of the shorter text, so an extract that was
    // cut short is also located. The newlines passed on the way give the line's index from 0.
    while (at < expected.size() && at < run_->extract.size() && expected[at] == run_->extract[at]) {
      if (expected[at] == '\n') ++line;
      ++at;
    }
    // Returns the line around pos. The backward search starts one byte before pos, so that a pos
    // on a newline still yields the line it ends. In "ab\ncd\n" with pos 4 it finds the newline at
    // 2 and returns "cd". Without a closing newline the length becomes huge and substr stops at
    // the end of the text.
    const auto line_at = [](const std::string& text, std::size_t pos) {
      const std::size_t start = text.rfind('\n', pos == 0 ? 0 : pos - 1);
      const std::size_t begin = start == std::string::npos ? 0 : start + 1;
      return text.substr(begin, text.find('\n', begin) - begin);
    };
    FAIL() << "line " << line + 1 << " differs:\n  expected: " << line_at(expected, at)
           << "\n  written:  " << line_at(run_->extract, at);
  }
  // The sweep must rest on the last county, not one past it as a plain loop counter would.
  EXPECT_EQ(run_->county_after_sweep, 3077);
  EXPECT_FALSE(run_->stopped);
}

TEST_F(CountySweepRun, EarlierExtractStaysUntilCloseAndNoTemporaryFileRemains) {
  EXPECT_EQ(run_->extract_before_close, kEarlierExtract);
  // A directory is listed in no fixed order, so both lists are sorted before they are compared.
  std::vector<fs::path> expected = {extract::kExtractFileName, logbook_maker::logbook_file_name(kCall)};
  std::sort(expected.begin(), expected.end());
  std::sort(run_->files.begin(), run_->files.end());
  EXPECT_EQ(run_->files, expected);
}

TEST_F(CountySweepRun, DisplayCallsComeInTheirOrder) {
  const std::string folder = run_->dir.path().string() + "/";
  std::vector<std::string> expected = {"Label2 " + std::string(extract::kProgramVersion),
                                       "Cmdoutname " + folder + extract::kExtractFileName};
  // Three calls per county, with the events last, so that the new count is already set and visible
  // when events are processed. With the two calls before the loop and the five after it, 2 + 3 *
  // 3077 + 5 = 9238 calls are expected, and an extra or missing one fails the test.
  for (int county = 1; county <= 3077; ++county) {
    expected.push_back("Recordcnt Pemdu Count = " + std::to_string(county) +
                       (county == 3077 ? " (last)" : ""));
    expected.push_back("Recordcnt visible");
    expected.push_back("events");
  }
  expected.push_back("Cmdfinish visible");
  expected.push_back("Cmdoutname " + folder + extract::kExtractCaptionName);
  expected.push_back("Cmdoutname visible");
  // The replacement is announced after everything else, once the caption has been changed to its
  // final text.
  expected.push_back("begin replacing");
  expected.push_back("replaced");
  EXPECT_EQ(run_->display.calls, expected);
}

}  // namespace

namespace {

// A lone space or an empty text is no QSO ID in any slot: no master lookup runs
// for it. Shown on a master table whose text QSO IDs hold " " and "", which a
// lookup would find.
TEST(CountySweep, LoneSpaceAndEmptyTextAreEmptySlotsInEverySlot) {
  test_support::TempDir dir;
  jetwriter::Description description = LogbookDescription(
      {{0, Text("SPACE"), date_time(2001, 1, 1)},
       {0, Text("EMPTY"), date_time(2002, 2, 2)},
       {0, Text("K2ABC"), date_time(2020, 1, 5)}},
      {{1, {Text(" "), Long(7), Text(" "), kNull, kNull}}, {2, {Text(""), kNull, Text(""), kNull, Long(7)}}});
  // The rows above got the number 0 as a placeholder ID. The first column is turned into text here
  // and the real keys are put in, which must happen before WriteLogbook.
  jetwriter::Table& master = description.tables[0];
  master.indexes.clear();  // the writer indexes no text
  master.columns[0].type = jetwriter::Type::Text;
  master.columns[0].text_length = 10;
  master.rows[0][0] = Text(" ");
  master.rows[1][0] = Text("");
  // The control case: the numeric slots holding 7 must find this row, which shows that lookups
  // work on the altered table and that the empty slots are not just failed searches.
  master.rows[2][0] = Text("7");
  WriteLogbook(dir.path(), description);

  RecordingDisplay display;
  extract::CountySweep sweep(display, extract::DateTimeFormats{});
  sweep.ExtractCounties();
  sweep.CloseExtractFile();
  // A lookup for the space or the empty text would put SPACE or EMPTY into the first and third
  // pairs.
  EXPECT_EQ(test_support::read_file(dir / extract::kExtractFileName),
            ExpectedExtract({{1, "1,,,K2ABC,1/5/2020,,,,,,"}, {2, "2,,,,,,,,,K2ABC,1/5/2020"}}));
}

}  // namespace
