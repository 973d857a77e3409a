// SPDX-License-Identifier: GPL-3.0-or-later
// Every column type our writer makes, through every layer: the bytes the writer
// stores, the value the engine decodes from them, logbook-query's CSV field, the
// text of the value that the extract writes (in the C locale and in German), and
// a condition, written another way, that finds the row.
#include <gtest/gtest.h>

#include <optional>

#include "csv_output.h"
#include "extract/value_text.h"
#include "jet/catalog.h"
#include "jet/database.h"
#include "jet/header.h"
#include "jet/page_file.h"
#include "jet/table_definition.h"
#include "jet/table_scan.h"
#include "logbook/value_conversion.h"
#include "logbook_fixture.h"
#include "test_support.h"

namespace {

namespace jw = jetwriter;

// One column, one value, and the form that value must take at each layer. `name` has to equal the
// name inside `column`, since the query in the test is built from it.
struct TypeCase {
  const char* name;  // the column's, and what failed
  jw::Column column;
  jw::Cell cell;
  const char* stored;  // the field's bytes in hex ("": none, the Yes/No bit is its value)
  const char* csv;
  const char* text;       // C locale; nullptr: the value has no text
  const char* text_de;    // de_DE
  const char* condition;  // nullptr: conditions on the type are refused
};

jw::Column Decimal(const char* name, int precision, int scale) {
  jw::Column column{name, jw::Type::Decimal};
  column.precision = precision;
  column.scale = scale;
  return column;
}

// The order matters: case i becomes column i + 1 of the table, after the key. The CSV keeps the
// trailing zeros of a Currency or Decimal (-1110.5540) while the text drops them (-1110.554). The
// conditions spell the value differently on purpose, as in 2.0E2 for 200 or capitals for text, so
// they match only if compared by value and not by spelling.
const TypeCase kCases[] = {
    {"YesNo", {"YesNo", jw::Type::YesNo}, true, "", "1", "True", "True", "-1"},
    {"Byte", {"Byte", jw::Type::Byte}, std::int64_t{200}, "c8", "200", "200", "200", "2.0E2"},
    {"Integer", {"Integer", jw::Type::Integer}, std::int64_t{-2}, "feff", "-2", "-2", "-2", "-2.0"},
    {"Long",
     {"Long", jw::Type::LongInteger},
     std::int64_t{-1110554},
     "e60defff",
     "-1110554",
     "-1110554",
     "-1110554",
     " -1110554 "},
    {"Currency",
     {"Currency", jw::Type::Currency},
     jw::Currency{-11105540},
     "fc8a56ffffffffff",
     "-1110.5540",
     "-1110.554",
     "-1110,554",
     "-1110.554"},
    {"Single", {"Single", jw::Type::Single}, 1.5, "0000c03f", "1.5", "1.5", "1,5", "1.50"},
    {"Double", {"Double", jw::Type::Double}, 0.1, "9a9999999999b93f", "0.1", "0.1", "0,1", "1E-1"},
    {"Date",
     {"Date", jw::Type::DateTime},
     jw::DateTime{44259.5},
     "00000000709ce540",
     "\"2021-03-04 12:00:00\"",
     "3/4/2021 12:00:00 PM",
     "04.03.2021 12:00:00",
     "44259.5"},
    {"Text",
     {"Text", jw::Type::Text, 20},
     std::string("Zo\xC3\xAB"),
     "fffe5a6feb",
     "\"Zo\xC3\xAB\"",
     "Zo\xC3\xAB",
     "Zo\xC3\xAB",
     "ZO\xC3\x8B"},
    {"Memo",
     {"Memo", jw::Type::Memo},
     std::string("say \"hi\""),
     "0a000080"
     "0000000000000000"
     "fffe7361792022686922",
     "\"say \"\"hi\"\"\"",
     "say \"hi\"",
     "say \"hi\"",
     "SAY \"HI\""},
    {"Binary",
     {"Binary", jw::Type::Binary, 4},
     std::string("\x01\xab", 2),
     "01ab",
     "0x01ab",
     nullptr,
     nullptr,
     nullptr},
    {"Ole",
     {"Ole", jw::Type::Ole},
     std::string("\x01\xab", 2),
     "02000080"
     "0000000000000000"
     "01ab",
     "0x01ab",
     nullptr,
     nullptr,
     nullptr},
    {"Decimal", Decimal("Decimal", 18, 3), std::string("-1110.554"),
     "80000000000000000000000000"
     "1af21000",
     "-1110.554", "-1110.554", "-1110,554", "-1.110554E3"},
    {"DecimalFraction", Decimal("DecimalFraction", 12, 10), std::string("-12.5"),
     "80"
     "00000000"
     "00000000"
     "1d000000"
     "00a2941a",
     "-12.5000000000", "-12.5", "-12,5", "-12.50"},
    {"DecimalZero", Decimal("DecimalZero", 12, 10), std::int64_t{0}, "0000000000000000000000000000000000",
     "0.0000000000", "0", "0", "-0"},
    {"DecimalLargest", Decimal("DecimalLargest", 28, 0), std::string("9999999999999999999999999999"),
     "00000000005ece4f206102253effffff0f", "9999999999999999999999999999", "9999999999999999999999999999",
     "9999999999999999999999999999", "9.999999999999999999999999999E27"},
    {"DecimalSmallest", Decimal("DecimalSmallest", 28, 28), std::string("-0.0000000000000000000000000001"),
     "8000000000000000000000000001000000", "-0.0000000000000000000000000001",
     "-0.0000000000000000000000000001", "-0,0000000000000000000000000001", "-1E-28"},
    {"Guid",
     {"Guid", jw::Type::ReplicationId},
     std::string("{BC96303A-53B8-474D-ACC1-D2EB8D0B09D5}"),
     "3a3096bcb8534d47acc1d2eb8d0b09d5",
     "\"{BC96303A-53B8-474D-ACC1-D2EB8D0B09D5}\"",
     "{BC96303A-53B8-474D-ACC1-D2EB8D0B09D5}",
     "{BC96303A-53B8-474D-ACC1-D2EB8D0B09D5}",
     "bc96303a-53b8-474d-acc1-d2eb8d0b09d5"},
};

// Two lower-case digits for each byte, high half first, in the order of the bytes: 0xc8 gives 12
// and 8, hence "c8". No bytes give an empty string.
std::string Hex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const auto byte : bytes) {
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0F]);
  }
  return text;
}

TEST(EveryType, StoredDecodedPrintedWrittenAndFound) {
  // One table: a key, then each case's column; row 1 holds the values, row 2 Nulls
  // (but for Yes/No, which has none).
  jw::Table table{"Types", {{"ID", jw::Type::LongInteger}}, {}, {}, {}, 0};
  // A row needs one cell for each column, in column order. Both rows start with their key, and the
  // loop then adds to the columns and to both rows together, so they stay in step.
  jw::Row values{std::int64_t{1}}, nulls{std::int64_t{2}};
  for (const TypeCase& c : kCases) {
    table.columns.push_back(c.column);
    values.push_back(c.cell);
    nulls.push_back(c.column.type == jw::Type::YesNo ? jw::Cell{false} : jw::Cell{jw::Null{}});
  }
  table.rows = {values, nulls};
  jw::Description description;
  // push_back stores a copy, so the columns and rows have to be complete by now; a later change to
  // `table` would not reach the file.
  description.tables.push_back(table);
  test_support::TempDir dir;
  const auto file = dir / "types.mdb";
  jw::write_database(description, file);

  // The stored bytes, straight from the row.
  jet::PageFile pages(file);
  jet::read_header(pages);
  std::vector<std::string> stored;
  {
    const auto entry = jet::Catalog::find_user_table(pages, u"Types");
    // `entry` is dereferenced next, so the test stops here if the table was not found.
    ASSERT_TRUE(entry);
    const jet::TableDefinition definition =
        jet::read_table_definition(pages, entry->definition_page, u"Types");
    // The callback is called for each row and only the first is wanted, the one holding the
    // values. This counts on the scan giving the rows in the order they were written.
    bool first = true;
    jet::scan_table(pages, definition, [&](const jet::RowView& row) {
      if (!first) return;
      first = false;
      // Starts at 1 to pass over the key, so that stored[i] belongs to kCases[i].
      for (std::size_t i = 1; i < definition.columns.size(); ++i)
        stored.push_back(Hex(row.field(definition.columns[i]).raw()));
    });
  }
  // Guards the indexing below. It also fails if the scan gave no row, or if the definition read
  // back has another number of columns than was written.
  ASSERT_EQ(stored.size(), std::size(kCases));

  jet::Database database = jet::Database::open(file, u"");
  // The star returns the key first and then the cases in table order, hence the i + 1 in the loop
  // below.
  const jet::Result all = database.execute(u"SELECT * FROM Types");
  ASSERT_EQ(all.rows.size(), 2u);
  // Default-constructed formats serve as the C locale, against which the German ones differ in the
  // decimal mark, the date order and the clock.
  const extract::DateTimeFormats c_locale;
  const extract::DateTimeFormats german = extract::FormatsForLocaleName(QStringLiteral("de_DE.UTF-8"));
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const TypeCase& c = kCases[i];
    SCOPED_TRACE(c.name);
    // A Yes/No column has no field bytes of its own, so nothing may be returned for it.
    EXPECT_EQ(stored[i], c.column.type == jw::Type::YesNo ? std::string() : std::string(c.stored));
    const logbook::FieldValue value = logbook::ToFieldValue(all.rows[0][i + 1]);
    EXPECT_EQ(logbook_query::CsvField(value).toStdString(), c.csv);
    if (c.text) {
      EXPECT_EQ(extract::ValueText(value, c_locale).toStdString(), c.text);
      EXPECT_EQ(extract::ValueText(value, german).toStdString(), c.text_de);
    } else {
      // For binary values the extract has to throw instead of writing some text, although the CSV
      // above does have a form for them.
      EXPECT_THROW(extract::ValueText(value, c_locale), extract::ValueTextError);
    }

    const logbook::FieldValue null = logbook::ToFieldValue(all.rows[1][i + 1]);
    // Row 2 holds false in the Yes/No column, which is a value and not a Null.
    if (c.column.type != jw::Type::YesNo) {
      EXPECT_TRUE(logbook::IsNull(null));
      EXPECT_EQ(logbook_query::CsvField(null).toStdString(), "");
    }

    const QString sql = QStringLiteral("SELECT ID FROM Types WHERE [%1] = ?").arg(QString::fromUtf8(c.name));
    if (!c.condition) {
      // The operand is the very text the CSV shows for these values, so it is the type of the
      // column that is refused, not an unreadable value.
      EXPECT_THROW(database.execute(sql.toStdU16String(), u"0x01ab"), jet::Error);
      continue;
    }
    // The condition is passed as the value of the one placeholder, always as text. The engine has
    // to convert it to the type of the column: "2.0E2" must find the Byte 200.
    const jet::Result found =
        database.execute(sql.toStdU16String(), QString::fromUtf8(c.condition).toStdU16String());
    // Exactly one row: the Null in row 2 must not match, nor may the false in the Yes/No column
    // match -1.
    ASSERT_EQ(found.rows.size(), 1u) << c.condition;
    // Key 1 shows that it is the row with the values. std::get throws if the key was decoded as
    // any type other than a 32-bit integer.
    EXPECT_EQ(std::get<std::int32_t>(found.rows[0][0]), 1);
  }
}

}  // namespace
