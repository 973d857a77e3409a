// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged structure in a writer-made table: a definition, a row or a long value
// whose facts disagree with each other. Each must end the statement that meets
// it with a "Damaged database" error naming the file, the page and the table,
// never give another column's bytes, a shortened value or fewer rows.
//
// The table "Contacts" (QSO ID, Call, Band, Date, Notes) holds 40 contacts on one
// data page, QSO ID k in row k - 1, under a primary key on QSO ID. Contact 1's
// note is stored in its row, contact 2's in one long-value row, contact 3's in
// a chain of them: 300 characters compressed (302 bytes), and 9000 characters
// as UTF-16 (18000 bytes).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "jet/catalog.h"
#include "jet/database.h"
#include "jet/error.h"
#include "jet/header.h"
#include "jet/table_definition.h"
#include "jet/table_scan.h"
#include "jetwriter/jet_writer.h"
#include "page_bytes.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
namespace jw = jetwriter;
using namespace jet_test;

const std::u16string kScan = u"SELECT * FROM [Contacts]";
std::u16string lookup(int qso) {
  const std::string text =
      "SELECT [Call], [Date], [Notes] FROM [Contacts] WHERE [QSO ID] = " + std::to_string(qso);
  return std::u16string(text.begin(), text.end());
}

// Column numbers, as the writer gives them: in the order of the columns.
constexpr std::uint16_t kQsoId = 0, kCall = 1, kDate = 3, kNotes = 4;
constexpr std::uint8_t kInline = 0x80, kSingleRow = 0x40, kChain = 0x00;

// What the cases know of the undamaged file.
struct Layout {
  std::size_t definition = 0;  // where the table's definition page starts
  std::size_t data_page = 0;
  std::uint32_t data_page_number = 0;
  // Where the column's 25-byte entry starts in the file.
  std::size_t column_entry(const Bytes& bytes, std::uint16_t number) const {
    const std::size_t first = definition + 0x3F + 12 * get_u32(bytes, definition + 0x33);
    for (std::size_t at = first;; at += 25) {
      if (get_u16(bytes, at + 5) == number) return at;
    }
  }
  // Row r's start and end in the file.
  std::size_t row_start(const Bytes& bytes, std::size_t r) const {
    return data_page + (get_u16(bytes, data_page + 0x0E + 2 * r) & 0x1FFF);
  }
  std::size_t row_end(const Bytes& bytes, std::size_t r) const {
    return r == 0 ? data_page + kPageSize : row_start(bytes, r - 1);
  }
  // Where the row's offset of variable column k (0: Call, 1: Band, 2: Notes; 3:
  // the end of the data) is stored; the row has one null-mask byte.
  std::size_t var_offset(const Bytes& bytes, std::size_t r, std::size_t k) const {
    return row_end(bytes, r) - 1 - 2 - 2 * (k + 1);
  }
  // Where row r's note (its 12-byte long-value header) starts.
  std::size_t note(const Bytes& bytes, std::size_t r) const {
    return row_start(bytes, r) + get_u16(bytes, var_offset(bytes, r, 2));
  }
};

class DamagedStructure : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    directory_ = new test_support::TempDir;
    jw::Table contacts{"Contacts",
                       {{"QSO ID", jw::Type::LongInteger, 0, true},
                        {"Call", jw::Type::Text, 15},
                        {"Band", jw::Type::Text, 10},
                        {"Date", jw::Type::DateTime},
                        {"Notes", jw::Type::Memo}},
                       {{"PrimaryKey", "QSO ID", true, true}},
                       {},
                       {},
                       0};
    for (int qso = 1; qso <= 40; ++qso) {
      const std::string note = qso == 2 ? std::string(300, 'n') : qso == 3 ? std::string(9000, 'c') : "ok";
      contacts.rows.push_back({std::int64_t{qso}, "QZ" + std::to_string(qso) + "AB", "20M",
                               jw::date_time(2024, 1, 1 + qso % 28),
                               qso <= 3 ? jw::Cell{note} : jw::Cell{jw::Null{}}});
    }
    jw::Description description;
    description.tables.push_back(std::move(contacts));
    const fs::path path = *directory_ / "undamaged.mdb";
    jw::write_database(description, path);
    bytes_ = new Bytes(test_support::read_file(path));

    jet::PageFile file(path);
    jet::read_header(file);
    const auto table = jet::Catalog::find_user_table(file, u"Contacts");
    ASSERT_TRUE(table);
    const jet::TableDefinition definition =
        jet::read_table_definition(file, table->definition_page, table->name);
    const auto pages = jet::scanned_pages(file, definition);
    ASSERT_EQ(pages.size(), 1u);
    layout_.definition = table->definition_page * kPageSize;
    layout_.data_page_number = pages[0];
    layout_.data_page = pages[0] * kPageSize;
    ASSERT_EQ(get_u8(*bytes_, layout_.note(*bytes_, 0) + 3), kInline);
    ASSERT_EQ(get_u8(*bytes_, layout_.note(*bytes_, 1) + 3), kSingleRow);
    ASSERT_EQ(get_u8(*bytes_, layout_.note(*bytes_, 2) + 3), kChain);
  }
  static void TearDownTestSuite() {
    delete bytes_;
    delete directory_;
  }

  fs::path damaged(const std::function<void(Bytes&, const Layout&)>& damage) {
    Bytes copy = *bytes_;
    damage(copy, layout_);
    const fs::path path = temp_ / ("damaged-" + std::to_string(++copies_) + ".mdb");
    std::ofstream(path, std::ios::binary) << copy;
    return path;
  }

  static inline test_support::TempDir* directory_ = nullptr;
  static inline Bytes* bytes_ = nullptr;
  static inline Layout layout_;
  test_support::TempDir temp_;
  int copies_ = 0;
};

// The message of the error the statement ends with, or "" when it gives rows.
std::string refusal(const fs::path& file, const std::u16string& statement) {
  try {
    jet::Database database = jet::Database::open(file, u"");
    database.execute(statement);
    return {};
  } catch (const jet::Error& error) {
    return error.what();
  }
}

struct Case {
  const char* name;
  std::function<void(Bytes&, const Layout&)> damage;
  std::u16string statement;
  std::string says;  // what the message must hold, besides the file and the table
};

TEST_F(DamagedStructure, UndamagedTableReadsWhole) {
  const fs::path file = damaged([](Bytes&, const Layout&) {});
  jet::Database database = jet::Database::open(file, u"");
  EXPECT_EQ(database.execute(kScan).rows.size(), 40u);
  for (int qso = 1; qso <= 3; ++qso) EXPECT_EQ(refusal(file, lookup(qso)), "") << qso;
}

TEST_F(DamagedStructure, DisagreeingStructureIsRefusedNamingPageAndTable) {
  const auto entry = [](Bytes& b, const Layout& l, std::uint16_t column) {
    return l.column_entry(b, column);
  };
  const std::vector<Case> cases = {
      // The table's definition.
      {"columns sharing bytes of the fixed area",
       [&](Bytes& b, const Layout& l) { put_u16(b, entry(b, l, kDate) + 21, 2); }, kScan,
       "share bytes of the fixed area"},
      {"columns sharing a column number",
       [&](Bytes& b, const Layout& l) { put_u16(b, entry(b, l, kDate) + 5, kCall); }, kScan,
       "share their column number"},
      {"columns sharing a place among the variable columns",
       [&](Bytes& b, const Layout& l) { put_u16(b, entry(b, l, kNotes) + 7, 0); }, kScan,
       "that another column has"},
      {"a column numbered beyond the table's column count",
       [&](Bytes& b, const Layout& l) { put_u16(b, entry(b, l, kNotes) + 5, 9); }, kScan,
       "beyond the table's column count"},
      {"a column of an unknown type", [&](Bytes& b, const Layout& l) { b[entry(b, l, kCall)] = 0x0E; }, kScan,
       "unknown column type 14"},
      {"a Long Integer column of length 8",
       [&](Bytes& b, const Layout& l) { put_u16(b, entry(b, l, kQsoId) + 23, 8); }, kScan,
       "Long Integer column of length 8"},
      {"a Date/Time column of variable length",
       [&](Bytes& b, const Layout& l) { b[entry(b, l, kDate) + 15] &= ~1; }, kScan, "not of fixed length"},
      {"a Memo column of fixed length", [&](Bytes& b, const Layout& l) { b[entry(b, l, kNotes) + 15] |= 1; },
       kScan, "Memo column of length 0, fixed"},
      // A row against the definition and its own length.
      {"a row holding more columns than its table",
       [](Bytes& b, const Layout& l) { put_u16(b, l.row_start(b, 5), 12); }, lookup(6),
       "more than the table's 5"},
      {"a row whose variable data starts inside its fixed area",
       [](Bytes& b, const Layout& l) { put_u16(b, l.var_offset(b, 5, 0), 6); }, lookup(6),
       "where its fixed area ends at 14"},
      {"a row whose variable data ends past its offset table",
       [](Bytes& b, const Layout& l) {
         put_u16(b, l.var_offset(b, 5, 3), get_u16(b, l.var_offset(b, 5, 3)) + 4);
       },
       lookup(6), "past the offset table"},
      {"a row whose variable offsets run backwards",
       [](Bytes& b, const Layout& l) { put_u16(b, l.var_offset(b, 5, 1), 13); }, lookup(6), "out of order"},
      {"a row whose null mask says a column holding bytes is Null",
       [](Bytes& b, const Layout& l) { b[l.row_end(b, 5) - 1] &= ~(1 << kCall); }, lookup(6),
       "column 'Call', which its null mask says is Null"},
      {"a row whose null mask marks columns it does not have",
       [](Bytes& b, const Layout& l) { b[l.row_end(b, 5) - 1] |= 0x80; }, lookup(6), "beyond its 5"},
      // Call's last two bytes become Band's first: Band no longer starts with
      // the compressed form's mark, and plain text has an even length.
      {"a row whose boundary between two text columns moved",
       [](Bytes& b, const Layout& l) {
         put_u16(b, l.var_offset(b, 5, 1), get_u16(b, l.var_offset(b, 5, 1)) - 2);
       },
       lookup(6), "holds 7 bytes of plain text for column 'Band'"},
      {"a row that starts two bytes late",
       [](Bytes& b, const Layout& l) {
         put_u16(b, l.data_page + 0x0E + 2 * 5, get_u16(b, l.data_page + 0x0E + 2 * 5) + 2);
       },
       lookup(6), "a row of table 'Contacts'"},
      // An index entry against its row.
      {"an index entry leading to a deleted row",
       [](Bytes& b, const Layout& l) { b[l.data_page + 0x0E + 2 * 5 + 1] |= static_cast<char>(0x80); },
       lookup(6), "marked deleted"},
      // A long value's length against the bytes it stores.
      {"an inline note shorter than its field",
       [](Bytes& b, const Layout& l) { put_u24(b, l.note(b, 0), 1); }, lookup(1), "has the length 1"},
      {"a note in one long-value row with a length its row does not hold",
       [](Bytes& b, const Layout& l) { put_u24(b, l.note(b, 1), 299); }, lookup(2), "holds 302 bytes"},
      {"a chained note longer than its chain",
       [](Bytes& b, const Layout& l) { put_u24(b, l.note(b, 2), 18100); }, lookup(3),
       "before its length of 18100"},
      {"a chained note shorter than its chain",
       [](Bytes& b, const Layout& l) { put_u24(b, l.note(b, 2), 8000); }, lookup(3),
       "more than its length of 8000"},
      {"a note pointing at a row of a data page",
       [](Bytes& b, const Layout& l) { put_u32(b, l.note(b, 1) + 4, l.data_page_number << 8 | 7); },
       lookup(2), "is not on a long-value page"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = damaged(c.damage);
    const std::string message = refusal(file, c.statement);
    EXPECT_NE(message.find("Damaged database '" + file.string() + "'"), std::string::npos) << message;
    EXPECT_NE(message.find("page"), std::string::npos) << message;
    EXPECT_NE(message.find("'Contacts'"), std::string::npos) << message;
    EXPECT_NE(message.find(c.says), std::string::npos) << message;
  }
}

}  // namespace
