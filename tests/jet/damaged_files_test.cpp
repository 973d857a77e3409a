// SPDX-License-Identifier: GPL-3.0-or-later
// Files the engine must refuse: databases of other versions, and damaged copies of
// Access-made Jet 4.0 files (cut short, pages zeroed, wrong page types, offsets
// and page numbers that point outside the page or the file, loops).
//
// Each file is read the way a user of the engine would read it: open, list the
// tables, then the statement that reaches the damage (a scan or an index lookup),
// which must be refused rather than answered with fewer rows. Every attempt runs
// in a child process with a time limit, so a crash or a hang shows as a failed
// case naming the file, instead of taking the whole test program down.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "jet/database.h"
#include "jet/error.h"
#include "jetwriter/jet_writer.h"
#include "page_bytes.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

using namespace jet_test;
constexpr unsigned kTimeLimitSeconds = 30;

// ------------------------------------------------------------ reading a file

struct Outcome {
  enum class Kind { Read, Refused, OtherException, Died };
  Kind kind = Kind::Died;
  std::string message;
};

std::string describe(const Outcome& outcome) {
  switch (outcome.kind) {
    case Outcome::Kind::Read:
      return "read without an error";
    case Outcome::Kind::Refused:
      return "refused: " + outcome.message;
    case Outcome::Kind::OtherException:
      return "threw something other than jet::Error: " + outcome.message;
    case Outcome::Kind::Died:
      return "the reading process died: " + outcome.message;
  }
  return {};
}

// Opens the file, lists its tables and runs the statements; throws what the
// engine throws.
void read(const fs::path& file, const std::vector<std::u16string>& statements) {
  jet::Database db = jet::Database::open(file, u"");
  db.user_tables();
  for (const std::u16string& statement : statements) db.execute(statement);
}

// Runs read() in a child process and reports how it ended.
Outcome read_in_child(const fs::path& file, const std::vector<std::u16string>& statements) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
  std::fflush(nullptr);  // nothing buffered may be printed twice
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    ::close(fds[0]);
    ::alarm(kTimeLimitSeconds);
    std::string report;
    try {
      read(file, statements);
      report = "R";
    } catch (const jet::Error& e) {
      report = std::string("E") + e.what();
    } catch (const std::exception& e) {
      report = std::string("X") + e.what();
    } catch (...) {
      report = "Xan exception of unknown type";
    }
    for (std::size_t done = 0; done < report.size();) {
      const ssize_t written = ::write(fds[1], report.data() + done, report.size() - done);
      if (written <= 0) break;
      done += static_cast<std::size_t>(written);
    }
    ::close(fds[1]);
    std::exit(0);  // exit, not _exit: a leak checker runs at exit
  }
  ::close(fds[1]);
  std::string report;
  char buffer[4096];
  for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0) {
      if (errno == EINTR) continue;
      break;
    }
    report.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  Outcome outcome;
  if (WIFSIGNALED(status)) {
    outcome.message = WTERMSIG(status) == SIGALRM
                          ? "no answer within " + std::to_string(kTimeLimitSeconds) + " s (a hang?)"
                          : "killed by signal " + std::to_string(WTERMSIG(status));
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    outcome.message = "exit status " + std::to_string(WEXITSTATUS(status)) + " (see the sanitizer report)";
  } else if (report.empty()) {
    outcome.message = "no report from the reading process";
  } else {
    outcome.kind = report[0] == 'R'   ? Outcome::Kind::Read
                   : report[0] == 'E' ? Outcome::Kind::Refused
                                      : Outcome::Kind::OtherException;
    outcome.message = report.substr(1);
  }
  return outcome;
}

bool contains_ignoring_case(const std::string& text, const std::string& part) {
  auto lower = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  return lower(text).find(lower(part)) != std::string::npos;
}

// The file must be refused with a jet::Error that names it and holds one of the
// fragments (any message will do when none is given).
void expect_refused(const fs::path& file, const std::vector<std::u16string>& statements,
                    const std::vector<std::string>& fragments) {
  const Outcome outcome = read_in_child(file, statements);
  ASSERT_EQ(outcome.kind, Outcome::Kind::Refused) << describe(outcome);
  EXPECT_TRUE(contains_ignoring_case(outcome.message, file.filename().string()))
      << "the message does not name the file: " << outcome.message;
  if (fragments.empty()) return;
  const bool found = std::any_of(fragments.begin(), fragments.end(), [&](const std::string& f) {
    return contains_ignoring_case(outcome.message, f);
  });
  std::string wanted;
  for (const auto& f : fragments) wanted += (wanted.empty() ? "\"" : " or \"") + f + "\"";
  EXPECT_TRUE(found) << "the message does not say " << wanted << ": " << outcome.message;
}

// ------------------------------------------------------------ damaging a copy

void write_file(const fs::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

// Offset of a page, after checking that the page is what the case expects there,
// so a case cannot silently damage the wrong page.
std::size_t page_at(const Bytes& bytes, std::uint32_t page, std::uint8_t expected_type) {
  const std::size_t at = page * kPageSize;
  if (at + kPageSize > bytes.size() || static_cast<std::uint8_t>(bytes[at]) != expected_type) {
    throw std::logic_error("page " + std::to_string(page) + " is not of type " +
                           std::to_string(expected_type) + " in the sample");
  }
  return at;
}

void zero_page(Bytes& bytes, std::size_t at) {
  std::fill_n(bytes.begin() + static_cast<long>(at), kPageSize, '\0');
}

// Page types (byte 0 of a page).
constexpr std::uint8_t kData = 0x01, kTableDefinition = 0x02, kIndexNode = 0x03, kIndexLeaf = 0x04;

// Access-made samples, the statements that reach their damaged pages, and what
// the cases below know of those pages.
struct Sample {
  const char* file;
  std::u16string scan;
  std::u16string lookup;
};

// Table "Table1" has its definition on page 24, its rows on data page 62 (row 0
// ends the page; its only variable column's offset is at 4091 and the end of
// its variable data at 4089) and its indexes on leaf pages 26, 28, 38, 39, 45
// and 58; the catalog's definition is on page 2, its rows on page 14.
const Sample kIndexTest{"jackcess-V2000-indexTestV2000.mdb", u"SELECT * FROM [Table1]",
                        u"SELECT * FROM [Table1] WHERE [id] = 1"};
// "Table1" (definition on page 15, 512 rows) has a descending index on
// CD_AGENTE whose root, node page 29, holds one entry (13 bytes from 0x1E0, its
// child page in the last 4) and a tail pointer at 0x14.
const Sample kCompIndexTest{"jackcess-V2000-compIndexTestV2000.mdb", u"SELECT * FROM [Table1]",
                            u"SELECT * FROM [Table1] WHERE [CD_AGENTE] = 19"};
// Row 2 of data page 27 of "Table1" is an overflow row: its first 4 bytes, at
// 3997, point (row, 3-byte page) at row 0 of page 28.
const Sample kOverflowTest{"jackcess-V2000-overflowTestV2000.mdb", u"SELECT * FROM [Table1]", {}};
// A long value of "MSP_PROJECTS" is a chain of long-value rows, row 0 of pages
// 53 to 58; the link of page 54 (its row 0 starts at the offset in its first
// row-offset slot) points (row, 3-byte page) at page 55.
const Sample kLongValueTest{"jackcess-V2000-test2V2000.mdb", u"SELECT * FROM [MSP_PROJECTS]", {}};

std::size_t first_row(const Bytes& bytes, std::size_t page_start) {
  return page_start + ((static_cast<std::uint8_t>(bytes[page_start + 0x0E]) |
                        static_cast<std::uint8_t>(bytes[page_start + 0x0F]) << 8) &
                       0x1FFF);
}

const std::vector<std::string> kOutsideTheFile = {"beyond", "outside", "past the end", "end of the file"};

// What must refuse the damage: opening (with the list of tables), the sample's
// scan, or its index lookup.
enum class RefusedBy { Open, Scan, Lookup };

struct DamageCase {
  std::string name;
  const Sample* sample;
  RefusedBy refused_by;
  std::function<void(Bytes&)> damage;
  std::vector<std::string> fragments;  // the message holds one of these
};

std::vector<DamageCase> damage_cases() {
  return {
      {"cut in the middle of a page",
       &kIndexTest,
       RefusedBy::Open,
       [](Bytes& b) { b.resize(20 * kPageSize + 1000); },
       {"whole number", "truncated"}},
      {"cut after the header page",
       &kIndexTest,
       RefusedBy::Open,
       [](Bytes& b) { b.resize(kPageSize); },
       {"too small to be a Jet database"}},
      {"cut before the catalog's rows", &kIndexTest, RefusedBy::Open,
       [](Bytes& b) { b.resize(4 * kPageSize); }, kOutsideTheFile},
      {"cut before a table's rows", &kIndexTest, RefusedBy::Scan, [](Bytes& b) { b.resize(40 * kPageSize); },
       kOutsideTheFile},
      {"header page zeroed", &kIndexTest, RefusedBy::Open, [](Bytes& b) { zero_page(b, 0); }, {"not a Jet"}},
      {"catalog definition zeroed",
       &kIndexTest,
       RefusedBy::Open,
       [](Bytes& b) { zero_page(b, page_at(b, 2, kTableDefinition)); },
       {"page 2", "definition 2"}},
      {"catalog definition with a data page's type",
       &kIndexTest,
       RefusedBy::Open,
       [](Bytes& b) { b[page_at(b, 2, kTableDefinition)] = kData; },
       {"page 2", "definition 2"}},
      {"catalog rows with an index page's type",
       &kIndexTest,
       RefusedBy::Open,
       [](Bytes& b) { b[page_at(b, 14, kData)] = kIndexLeaf; },
       {"page 14"}},
      {"catalog row offset outside the page",
       &kIndexTest,
       RefusedBy::Open,
       [](Bytes& b) { put_u16(b, page_at(b, 14, kData) + 0x0E, 0x1FFF); },
       {"page 14"}},
      {"table definition zeroed",
       &kIndexTest,
       RefusedBy::Scan,
       [](Bytes& b) { zero_page(b, page_at(b, 24, kTableDefinition)); },
       {"page 24", "definition 24"}},
      {"table definition with an index page's type",
       &kIndexTest,
       RefusedBy::Scan,
       [](Bytes& b) { b[page_at(b, 24, kTableDefinition)] = kIndexLeaf; },
       {"page 24", "definition 24"}},
      {"table definition with more columns than it holds",
       &kIndexTest,
       RefusedBy::Scan,
       [](Bytes& b) {
         const std::size_t at = page_at(b, 24, kTableDefinition);
         put_u16(b, at + 0x29, 0x7FFF);
         put_u16(b, at + 0x2D, 0x7FFF);
       },
       {"page 24", "definition 24"}},
      {"table definition continued on itself",
       &kIndexTest,
       RefusedBy::Scan,
       [](Bytes& b) { put_u32(b, page_at(b, 24, kTableDefinition) + 0x04, 24); },
       {"24"}},
      {"table definition's row map on a page beyond the file", &kIndexTest, RefusedBy::Scan,
       [](Bytes& b) { put_u24(b, page_at(b, 24, kTableDefinition) + 0x38, 0xFFFFFF); }, kOutsideTheFile},
      {"data page zeroed",
       &kIndexTest,
       RefusedBy::Scan,
       [](Bytes& b) { zero_page(b, page_at(b, 62, kData)); },
       {"page 62"}},
      {"data page with a definition's type",
       &kIndexTest,
       RefusedBy::Scan,
       [](Bytes& b) { b[page_at(b, 62, kData)] = kTableDefinition; },
       {"page 62"}},
      // A scan that meets it cannot tell which rows are missing (a lookup
      // that reaches it is refused too, see damaged_index_test.cpp).
      {"data page owned by another table",
       &kIndexTest,
       RefusedBy::Scan,
       [](Bytes& b) { put_u32(b, page_at(b, 62, kData) + 0x04, 27); },
       {"page 62"}},
      {"row offset outside the page",
       &kIndexTest,
       RefusedBy::Scan,
       [](Bytes& b) { put_u16(b, page_at(b, 62, kData) + 0x0E + 2, 0x1FFF); },
       {"page 62"}},
      {"row count past the end of the page",
       &kIndexTest,
       RefusedBy::Scan,
       [](Bytes& b) { put_u16(b, page_at(b, 62, kData) + 0x0C, 0xFFFF); },
       {"page 62"}},
      {"row starting after the row before it",
       &kIndexTest,
       RefusedBy::Scan,
       [](Bytes& b) { put_u16(b, page_at(b, 62, kData) + 0x0E + 2, 0x0FF0); },
       {"page 62"}},
      {"variable column outside the row",
       &kIndexTest,
       RefusedBy::Scan,
       [](Bytes& b) {
         const std::size_t at = page_at(b, 62, kData);
         put_u16(b, at + 4089, 0xFFF0);
         put_u16(b, at + 4091, 0xFFE0);
       },
       {"page 62"}},
      {"index leaves with a data page's type",
       &kIndexTest,
       RefusedBy::Lookup,
       [](Bytes& b) {
         for (std::uint32_t page : {26u, 28u, 38u, 39u, 45u, 58u}) b[page_at(b, page, kIndexLeaf)] = kData;
       },
       {"page 26", "page 28"}},
      {"index leaves with a prefix longer than the page",
       &kIndexTest,
       RefusedBy::Lookup,
       [](Bytes& b) {
         for (std::uint32_t page : {26u, 28u, 38u, 39u, 45u, 58u})
           put_u16(b, page_at(b, page, kIndexLeaf) + 0x18, 0xFFFF);
       },
       {"page 26", "page 28"}},
      {"index root with a data page's type",
       &kCompIndexTest,
       RefusedBy::Lookup,
       [](Bytes& b) { b[page_at(b, 29, kIndexNode)] = kData; },
       {"page 29"}},
      {"index root zeroed",
       &kCompIndexTest,
       RefusedBy::Lookup,
       [](Bytes& b) { zero_page(b, page_at(b, 29, kIndexNode)); },
       {"page 29"}},
      {"index root whose children are itself",
       &kCompIndexTest,
       RefusedBy::Lookup,
       [](Bytes& b) {
         const std::size_t at = page_at(b, 29, kIndexNode);
         put_u32_be(b, at + 0x1E0 + 9, 29);
         put_u32(b, at + 0x14, 29);
       },
       {"29"}},
      {"index root whose child lies beyond the file", &kCompIndexTest, RefusedBy::Lookup,
       [](Bytes& b) {
         const std::size_t at = page_at(b, 29, kIndexNode);
         put_u32_be(b, at + 0x1E0 + 9, 0x00FFFFF0);
         put_u32(b, at + 0x14, 0x00FFFFF1);
       },
       kOutsideTheFile},
      {"index root whose entries run past the page",
       &kCompIndexTest,
       RefusedBy::Lookup,
       [](Bytes& b) {
         // The only entry-end mark moves to the last bit of the bitmap.
         const std::size_t at = page_at(b, 29, kIndexNode);
         std::fill_n(b.begin() + static_cast<long>(at + 0x1B), 0x1E0 - 0x1B, '\0');
         b[at + 0x1DF] = static_cast<char>(0x80);
       },
       {"page 29"}},
      {"overflow row pointing at itself",
       &kOverflowTest,
       RefusedBy::Scan,
       [](Bytes& b) { put_u32(b, page_at(b, 27, kData) + 3997, 27 << 8 | 2); },
       {"page 27"}},
      {"overflow row pointing at a row its page lacks",
       &kOverflowTest,
       RefusedBy::Scan,
       [](Bytes& b) { put_u32(b, page_at(b, 27, kData) + 3997, 28 << 8 | 200); },
       {"row 200"}},
      {"overflow row pointing beyond the file", &kOverflowTest, RefusedBy::Scan,
       [](Bytes& b) { put_u32(b, page_at(b, 27, kData) + 3997, 0xFFFFFF00); }, kOutsideTheFile},
      {"long-value chain looping back to its start",
       &kLongValueTest,
       RefusedBy::Scan,
       [](Bytes& b) { put_u32(b, first_row(b, page_at(b, 54, kData)), 53 << 8); },
       {"MSP_PROJECTS"}},
      {"long-value chain leading beyond the file", &kLongValueTest, RefusedBy::Scan,
       [](Bytes& b) { put_u32(b, first_row(b, page_at(b, 54, kData)), 0xFFFFF000); }, kOutsideTheFile},
  };
}

class DamagedFiles : public ::testing::Test {
 protected:
  test_support::TempDir temp_;
};

TEST_F(DamagedFiles, UndamagedCopiesReadThrough) {
  // Without this, a reader that refused everything would pass the cases below.
  for (const Sample* sample : {&kIndexTest, &kCompIndexTest, &kOverflowTest, &kLongValueTest}) {
    SCOPED_TRACE(sample->file);
    const fs::path copy = temp_ / sample->file;
    write_file(copy, test_support::read_file(test_support::sample(sample->file)));
    std::vector<std::u16string> statements{sample->scan};
    if (!sample->lookup.empty()) statements.push_back(sample->lookup);
    const Outcome outcome = read_in_child(copy, statements);
    EXPECT_EQ(outcome.kind, Outcome::Kind::Read) << describe(outcome);
  }
}

TEST_F(DamagedFiles, DamagedCopiesAreRefused) {
  int number = 0;
  for (const DamageCase& c : damage_cases()) {
    SCOPED_TRACE(c.name + " (" + c.sample->file + ")");
    Bytes bytes = test_support::read_file(test_support::sample(c.sample->file));
    c.damage(bytes);
    const fs::path copy = temp_ / ("damaged-" + std::to_string(++number) + ".mdb");
    write_file(copy, bytes);
    std::vector<std::u16string> statements;
    if (c.refused_by == RefusedBy::Scan) statements = {c.sample->scan};
    if (c.refused_by == RefusedBy::Lookup) statements = {c.sample->lookup};
    expect_refused(copy, statements, c.fragments);
  }
}

TEST_F(DamagedFiles, WhatIsNoDatabaseIsRefused) {
  const fs::path empty = temp_ / "empty.mdb";
  write_file(empty, {});
  expect_refused(empty, {}, {"empty"});

  const fs::path folder = temp_ / "folder.mdb";
  fs::create_directory(folder);
  expect_refused(folder, {}, {"folder", "directory"});

  const fs::path missing = temp_ / "missing.mdb";
  expect_refused(missing, {}, {"No such file"});

  std::mt19937 generator(20261222);
  for (std::size_t pages : {1u, 8u}) {
    Bytes noise(pages * kPageSize, '\0');
    for (char& byte : noise) byte = static_cast<char>(generator());
    const fs::path file = temp_ / ("noise-" + std::to_string(pages) + ".mdb");
    write_file(file, noise);
    expect_refused(file, {}, {"not a Jet"});
  }

  // A plain-text file, the most likely wrong choice of a user.
  const fs::path text = temp_ / "notes.mdb";
  write_file(text, Bytes(3 * kPageSize, 'x'));
  expect_refused(text, {}, {"not a Jet"});
}

TEST_F(DamagedFiles, OtherDatabaseVersionsAreRefused) {
  const struct {
    const char* file;
    const char* fragment;
  } cases[] = {
      {"jackcess-V1997-testV1997.mdb", "Jet 3"},
      {"mdbreader-V1997-test.mdb", "Jet 3"},
      {"mdbreader-V2010-test.accdb", "Access 2007"},
      {"mdbreader-V2010-with-password.accdb", "Access 2007"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path copy = temp_ / c.file;
    write_file(copy, test_support::read_file(test_support::samples_dir() / "not-jet4" / c.file));
    expect_refused(copy, {}, {c.fragment});
  }
}

// A hostile file whose rows all point at one long chain would make a query read
// the chain once per row: far more than the file holds. The engine stops once a
// query's long values pass what the file can hold, and names where.
TEST_F(DamagedFiles, RowsSharingOneLongValueAreRefused) {
  namespace jw = jetwriter;
  jw::Table notes{"Notes", {{"ID", jw::Type::LongInteger}, {"Body", jw::Type::Memo}}, {}, {}, {}, 0};
  notes.rows.push_back({std::int64_t{0}, std::string(60000, 'x')});  // 120000 bytes in a chain
  for (int i = 1; i <= 300; ++i) notes.rows.push_back({std::int64_t{i}, std::string(100, 'a' + i % 26)});
  const fs::path made = temp_ / "made.mdb";
  jw::Description description;
  description.tables.push_back(std::move(notes));
  jw::write_database(description, made);
  Bytes bytes = test_support::read_file(made);

  // Each row's long-value header: 3 bytes of length (102 stored: compressed text),
  // its form, a row pointer and four zero bytes. Every one is made the chain's.
  const Bytes chain_start("\xC0\xD4\x01\x00", 4);  // 120000 bytes, a chain
  const std::size_t chain = bytes.find(chain_start);
  ASSERT_NE(chain, Bytes::npos);
  const Bytes chain_header = bytes.substr(chain, 12);
  const Bytes row_start("\x66\x00\x00\x40", 4);
  int shared = 0;
  for (std::size_t at = bytes.find(row_start); at != Bytes::npos; at = bytes.find(row_start, at + 12)) {
    if (bytes.compare(at + 8, 4, Bytes(4, '\0')) != 0) continue;
    bytes.replace(at, 12, chain_header);
    ++shared;
  }
  ASSERT_EQ(shared, 300);
  const fs::path copy = temp_ / "shared-chain.mdb";
  write_file(copy, bytes);

  expect_refused(copy, {u"SELECT * FROM Notes"}, {"table 'Notes'"});
  const Outcome outcome = read_in_child(copy, {u"SELECT * FROM Notes"});
  EXPECT_NE(outcome.message.find("page"), std::string::npos) << outcome.message;
  EXPECT_EQ(read_in_child(copy, {u"SELECT ID FROM Notes"}).kind, Outcome::Kind::Read)
      << "the rows themselves are sound";
}

}  // namespace
