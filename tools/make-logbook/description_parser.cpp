// SPDX-License-Identifier: GPL-3.0-or-later
// parse_description: the text description that `make-logbook --from` reads, for
// small hand-made fixtures. It is JSON:
//
//   {
//     "password": "secret",                  optional; none when absent or ""
//     "created": "2022-01-07 16:20:28",      optional creation date
//     "tables": [
//       { "name": "Book - Varlo - Pemdu",
//         "columns": [ { "name": "COUNTY ID", "type": "Long Integer", "required": true },
//                      { "name": "Call", "type": "Text", "length": 20 } ],
//         "indexes": [ { "name": "PrimaryKey", "column": "COUNTY ID", "primary": true },
//                      { "name": "ByDate", "column": "Date", "unique": false, "descending": false } ],
//         "rows": [ [1, "QZ1AA"], [2, null] ] } ] }
//
// Types: "Long Integer", "Integer", "Byte", "Yes/No", "Single", "Double", "Currency",
// "Date/Time", "Text" (with "length", 1..255, default 255), "Memo", "Binary"
// (with "length" in bytes), "OLE Object", "Decimal"
// (with "precision", 1..28, default 18, and "scale", 0..precision, default 0) and
// "Replication ID". Values:
// null for Null; whole numbers; true/false; numbers; Currency as a decimal text
// ("12.3456") or a number; Date/Time as "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or a
// number of days since 1899-12-30; text as JSON strings ("" is empty text, not
// Null); Decimal as its digits in a string ("-1110.554") or a whole number;
// Replication ID as "{BC96303A-53B8-474D-ACC1-D2EB8D0B09D5}"; Binary and OLE
// Object as "0x" and hex digits. Unknown keys are refused so that a misspelt one
// is not silently lost.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "make-logbook/description_parser.h"

namespace logbook_maker {

using namespace jetwriter;  // the description of a database file

namespace {

using nlohmann::json;

// Turns a JSON text into a Description and stops at the first fault with a WriteError.
// parse_description parses the text and gives the tree to parse_document, which has parse_table
// build the tables one by one. A table's columns are read before its rows, because parse_cell
// chooses the form of a value by the type of its column. A `where` string is handed down and
// extended on the way, so that a message can name the table, row and column at fault. The helpers
// share no state except the constant map of type names.
const std::map<std::string, Type>& type_names() {
  static const std::map<std::string, Type> names{{"Long Integer", Type::LongInteger},
                                                 {"Integer", Type::Integer},
                                                 {"Byte", Type::Byte},
                                                 {"Yes/No", Type::YesNo},
                                                 {"Double", Type::Double},
                                                 {"Currency", Type::Currency},
                                                 {"Date/Time", Type::DateTime},
                                                 {"Text", Type::Text},
                                                 {"Memo", Type::Memo},
                                                 {"Single", Type::Single},
                                                 {"Binary", Type::Binary},
                                                 {"OLE Object", Type::Ole},
                                                 {"Decimal", Type::Decimal},
                                                 {"Replication ID", Type::ReplicationId}};
  return names;
}

// Since it never returns, callers such as parse_date and parse_cell can end on a call to it
// without a return value, and code after a failed check can rely on that check.
[[noreturn]] void fail(const std::string& where, const std::string& why) {
  throw WriteError(where + ": " + why);
}

// Called before an object's keys are read. It also refuses anything that is not an object, so the
// lookups that follow never run on a list or a number. Names are compared exactly, so "Name" is
// unknown where "name" is allowed.
void only_keys(const json& object, const std::string& where, std::initializer_list<const char*> allowed) {
  if (!object.is_object()) fail(where, "expected an object");
  for (const auto& item : object.items()) {
    bool known = false;
    for (const char* key : allowed) known = known || item.key() == key;
    if (!known) fail(where, "unknown key \"" + item.key() + "\"");
  }
}

// Missing and wrong are kept apart: an absent optional key gives empty text, but a key that is
// present must hold a string, so "password": null is refused. A required key may still hold "",
// which passes here.
std::string text_of(const json& object, const char* key, const std::string& where, bool required = true) {
  if (!object.contains(key)) {
    if (required) fail(where, std::string("\"") + key + "\" is missing");
    return {};
  }
  if (!object[key].is_string()) fail(where, std::string("\"") + key + "\" must be text");
  return object[key].get<std::string>();
}

// An absent key counts as false. Numbers and text are not converted, so 1 or "true" is refused.
bool flag_of(const json& object, const char* key, const std::string& where) {
  if (!object.contains(key)) return false;
  if (!object[key].is_boolean()) fail(where, std::string("\"") + key + "\" must be true or false");
  return object[key].get<bool>();
}

DateTime parse_date(const std::string& text, const std::string& where) {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char separator = ' ';
  int consumed = 0;
  // %n stores how many characters have been read and does not count as a field. "2022-01-07" stops
  // after the first one with 3 fields and consumed 10; "2022-01-07 16:20:28" reaches the second
  // with 7 fields and consumed 19. %c takes exactly one character, whatever it is, so the
  // separator is checked afterwards.
  const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2d%n%c%2d:%2d:%2d%n", &year, &month, &day, &consumed,
                                 &separator, &hour, &minute, &second, &consumed);
  // Comparing with the whole length refuses trailing text. "2022-01-07x" reads the x as a
  // separator and has 4 fields, and "2022-01-07 16:20" has 6, so neither form accepts them. For a
  // date alone the time fields keep their zeros, which is midnight.
  const bool date_only = fields == 3 && consumed == static_cast<int>(text.size());
  const bool date_and_time =
      fields == 7 && (separator == ' ' || separator == 'T') && consumed == static_cast<int>(text.size());
  if (!date_only && !date_and_time)
    fail(where, "\"" + text + "\" is not a date (YYYY-MM-DD or YYYY-MM-DD HH:MM:SS)");
  // A WriteError from date_time knows nothing of the description, so it is thrown again with the
  // place in front.
  try {
    return date_time(year, month, day, hour, minute, second);
  } catch (const WriteError& error) {
    fail(where, error.what());
  }
}

// Results are in ten-thousandths. Text is read digit by digit in integers, so "0.1" becomes
// exactly 1000 without passing through a double.
Currency parse_currency(const json& value, const std::string& where) {
  if (value.is_number_integer()) {
    const auto units = value.get<std::int64_t>();
    // 922337203685477 is the largest whole amount whose product with 10000 fits in 64 bits; one
    // more would overflow.
    if (std::llabs(units) > 922337203685477LL) fail(where, "Currency value is out of range");
    return Currency{units * 10000};
  }
  if (value.is_number()) {
    const double v = value.get<double>() * 10000.0;
    // Written as a negated "less than" so that NaN would fail too. The limit lies a little below
    // 2^63, about 9.223e18, which keeps the llround result in range.
    if (!(std::fabs(v) < 9.2e18)) fail(where, "Currency value is out of range");
    return Currency{static_cast<std::int64_t>(std::llround(v))};
  }
  if (!value.is_string()) fail(where, "expects a Currency value (\"12.3456\" or a number)");
  const std::string text = value.get<std::string>();
  std::size_t i = 0;
  // Remembered apart from the digits, because the whole part of "-0.5" is 0 and could not carry
  // the sign. It is applied to the total at the end: 5000 becomes -5000.
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) ++i;
  std::int64_t whole = 0;
  std::int64_t fraction = 0;
  int fraction_digits = 0;
  bool digits = false;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    if (whole > 922337203685476LL / 10) fail(where, "Currency value is out of range");
    whole = whole * 10 + (text[i] - '0');
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
      // A fifth decimal is refused, not rounded, even when it is a zero: "1.00000" fails.
      if (++fraction_digits > 4) fail(where, "Currency keeps at most 4 decimal places: \"" + text + "\"");
      fraction = fraction * 10 + (text[i] - '0');
      digits = true;
    }
  }
  // At least one digit is needed on either side of the point, so ".5" and "5." pass while "", "-"
  // and "." do not. Stopping short of the end means a stray character, such as a second point or a
  // plus sign.
  if (!digits || i != text.size()) fail(where, "\"" + text + "\" is not a Currency value");
  // Scales the decimals given up to four: in "12.5" the fraction 5 becomes 5000, and the total is
  // 12 * 10000 + 5000 = 125000.
  for (int k = fraction_digits; k < 4; ++k) fraction *= 10;
  const std::int64_t total = whole * 10000 + fraction;
  return Currency{negative ? -total : total};
}

// Bytes as "0x" and two hex digits each.
std::string parse_bytes(const json& value, const std::string& where) {
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // A value that is not text becomes an empty string here, so the length test below refuses it
  // with the same message.
  const std::string text = value.is_string() ? value.get<std::string>() : std::string();
  // The prefix is two characters long, so an even total means an even number of digits. "0x" alone
  // passes and gives empty bytes, which is not the same as Null.
  if (text.size() < 2 || text.compare(0, 2, "0x") != 0 || text.size() % 2 != 0)
    fail(where, "expects bytes as \"0x\" and hex digits (\"0x01ab\")");
  std::string bytes;
  for (std::size_t i = 2; i < text.size(); i += 2) {
    const int high = digit(text[i]);
    const int low = digit(text[i + 1]);
    if (high < 0 || low < 0) fail(where, "\"" + text + "\" is not hex digits");
    // The first digit is the high half: "1A" gives 1 << 4 | 10 = 26. The string is only a
    // container for bytes and may hold zeros.
    bytes.push_back(static_cast<char>(high << 4 | low));
  }
  return bytes;
}

// Null is taken for a column of any type, before the type is looked at; `required` is not
// consulted here. For the other values the kind of JSON value is checked before get<>, so that a
// mismatch is reported with its place.
Cell parse_cell(const json& value, const Column& column, const std::string& where) {
  if (value.is_null()) return Null{};
  switch (column.type) {
    case Type::LongInteger:
    case Type::Integer:
    case Type::Byte:
      // Must come before the read as int64, which would turn a number above INT64_MAX negative.
      // The narrower range of the column type is not tested here: 300 in a Byte column leaves as
      // the integer 300.
      if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        fail(where, "the number does not fit");
      }
      // JSON numbers written with a point or an exponent are floating point, so 1.0 is refused
      // like 1.5.
      if (!value.is_number_integer())
        fail(where, std::string("expects a whole number for a ") +
                        (column.type == Type::Byte      ? "Byte"
                         : column.type == Type::Integer ? "Integer"
                                                        : "Long Integer") +
                        " column");
      return value.get<std::int64_t>();
    case Type::YesNo:
      if (!value.is_boolean()) fail(where, "expects true or false");
      return value.get<bool>();
    case Type::Double:
      if (!value.is_number()) fail(where, "expects a number");
      return value.get<double>();
    case Type::Currency:
      return parse_currency(value, where);
    case Type::DateTime:
      // A number is taken as the day count itself, without a range check here.
      if (value.is_number()) return DateTime{value.get<double>()};
      if (!value.is_string()) fail(where, "expects a date as text (YYYY-MM-DD HH:MM:SS)");
      return parse_date(value.get<std::string>(), where);
    case Type::Text:
    case Type::Memo:
      if (!value.is_string()) fail(where, "expects text in quotes");
      return value.get<std::string>();
    case Type::Single:
      if (!value.is_number()) fail(where, "expects a number");
      // Handed on as a double, just as for a Double column; narrowing to float is not done here.
      return value.get<double>();
    case Type::Binary:
    case Type::Ole:
      return parse_bytes(value, where);
    case Type::Decimal:
      // Whole numbers are exact and may be bare. A bare 0.1 would arrive as a double, which cannot
      // hold it exactly, so fractions have to come as text; that text is passed on without
      // checking its digits here.
      if (value.is_number_integer()) return value.get<std::int64_t>();
      if (!value.is_string())
        fail(where, "expects a decimal number as text (\"-1110.554\") or a whole number");
      return value.get<std::string>();
    case Type::ReplicationId:
      if (!value.is_string()) fail(where, "expects a Replication ID as text (\"{XXXXXXXX-XXXX-...}\")");
      return value.get<std::string>();
  }
  // Reached only by a type value that none of the cases names.
  fail(where, "unknown column type");
}

Table parse_table(const json& object, std::size_t position) {
  // Until the name has been read, messages can only give the position, counted from 1. Columns
  // follow the same pattern below: first "column 2", then the quoted name.
  std::string where = "table " + std::to_string(position + 1);
  only_keys(object, where, {"name", "columns", "indexes", "rows"});
  Table table;
  table.name = text_of(object, "name", where);
  where = "table \"" + table.name + "\"";
  if (!object.contains("columns") || !object["columns"].is_array()) fail(where, "\"columns\" must be a list");
  for (const json& c : object["columns"]) {
    std::string column_where = where + ", column " + std::to_string(table.columns.size() + 1);
    only_keys(c, column_where, {"name", "type", "length", "required", "precision", "scale"});
    Column column;
    column.name = text_of(c, "name", column_where);
    column_where = where + ", column \"" + column.name + "\"";
    const std::string type = text_of(c, "type", column_where);
    // The lookup is exact, including case and spaces: "text" or "LongInteger" is not found.
    const auto found = type_names().find(type);
    if (found == type_names().end()) {
      fail(column_where,
           "unknown type \"" + type +
               "\" (known: Long Integer, Integer, Byte, Yes/No, Single, Double, Currency, Date/Time, "
               "Text, Memo, Binary, OLE Object, Decimal, Replication ID)");
    }
    column.type = found->second;
    // Without this key the column keeps the default of Column. The type is checked first, so a
    // length on a Memo column is reported as misplaced whatever its value.
    if (c.contains("length")) {
      if (column.type != Type::Text && column.type != Type::Binary)
        fail(column_where, "only Text and Binary columns take a length");
      if (!c["length"].is_number_integer()) fail(column_where, "\"length\" must be a whole number");
      // Read as 64 bits and range-checked before it is narrowed to int, so a huge length cannot
      // wrap into the valid range.
      const auto length = c["length"].get<std::int64_t>();
      if (length < 1 || length > 255)
        fail(column_where, std::string(column.type == Type::Text ? "Text" : "Binary") + " length " +
                               std::to_string(length) + " is not within 1..255");
      column.text_length = static_cast<int>(length);
    }
    // Both keys take the same tests, and a key that is absent leaves the column's default alone.
    // Each is tested by itself; the scale is not compared with the precision here.
    for (const char* key : {"precision", "scale"}) {
      if (!c.contains(key)) continue;
      if (column.type != Type::Decimal) fail(column_where, std::string("only Decimal columns take a ") + key);
      if (!c[key].is_number_integer())
        fail(column_where, std::string("\"") + key + "\" must be a whole number");
      const auto number = c[key].get<std::int64_t>();
      if (number < 0 || number > 28) fail(column_where, std::string("\"") + key + "\" is not within 0..28");
      (std::string(key) == "precision" ? column.precision : column.scale) = static_cast<int>(number);
    }
    column.required = flag_of(c, "required", column_where);
    table.columns.push_back(std::move(column));
  }
  if (object.contains("indexes")) {
    if (!object["indexes"].is_array()) fail(where, "\"indexes\" must be a list");
    for (const json& i : object["indexes"]) {
      const std::string index_where = where + ", index " + std::to_string(table.indexes.size() + 1);
      only_keys(i, index_where, {"name", "column", "primary", "unique", "descending"});
      Index index;
      index.name = text_of(i, "name", index_where);
      // Kept as a name only; it is not looked up among the columns here.
      index.column = text_of(i, "column", index_where);
      index.primary_key = flag_of(i, "primary", index_where);
      // A primary key counts as unique even when the description says "unique": false.
      index.unique = flag_of(i, "unique", index_where) || index.primary_key;
      index.descending = flag_of(i, "descending", index_where);
      table.indexes.push_back(std::move(index));
    }
  }
  // Comes after the columns, since each cell is read by the column at its position. A table
  // without this key simply has no rows.
  if (object.contains("rows")) {
    if (!object["rows"].is_array()) fail(where, "\"rows\" must be a list");
    for (const json& r : object["rows"]) {
      const std::string row_where = where + ", row " + std::to_string(table.rows.size() + 1);
      if (!r.is_array()) fail(row_where, "a row must be a list of values");
      // The loop below indexes the columns with the cell's position, so a longer row would read
      // past their end. A short row is refused too, instead of being filled up with Null.
      if (r.size() != table.columns.size()) {
        fail(row_where,
             std::to_string(r.size()) + " values for " + std::to_string(table.columns.size()) + " columns");
      }
      Row row;
      for (std::size_t c = 0; c < r.size(); ++c) {
        // The place grows to the full path, so a message reads like: table "Log", row 2, column
        // "Call": expects text in quotes.
        row.push_back(
            parse_cell(r[c], table.columns[c], row_where + ", column \"" + table.columns[c].name + "\""));
      }
      table.rows.push_back(std::move(row));
    }
  }
  return table;
}

Description parse_document(const json& document) {
  only_keys(document, "description", {"password", "created", "tables"});
  Description description;
  // Optional, so an absent password and "" both give empty text.
  description.password = text_of(document, "password", "description", false);
  if (document.contains("created")) {
    const json& created = document["created"];
    // A number is stored as a day count, the same two forms as in a Date/Time cell. Without the
    // key, creation_date is left untouched.
    if (created.is_number())
      description.creation_date = DateTime{created.get<double>()};
    else if (created.is_string())
      description.creation_date = parse_date(created.get<std::string>(), "description, \"created\"");
    else
      fail("description", "\"created\" must be a date");
  }
  if (!document.contains("tables") || !document["tables"].is_array())
    fail("description", "\"tables\" must be a list");
  // Goes by index because parse_table needs the position for its messages until it knows the
  // table's name.
  for (std::size_t i = 0; i < document["tables"].size(); ++i) {
    description.tables.push_back(parse_table(document["tables"][i], i));
  }
  return description;
}

}  // namespace

Description parse_description(std::string_view text) {
  // Declared outside the try so that it outlives the parsing step and can be read in the second
  // one.
  json document;
  try {
    document = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& error) {
    // The library counts bytes from 1 and may point past the end when the text breaks off, hence
    // the limit to the text's size.
    const std::size_t position = std::min<std::size_t>(error.byte, text.size());
    const std::size_t line =
        1 +
        static_cast<std::size_t>(std::count(
            text.begin(), text.begin() + static_cast<std::ptrdiff_t>(position > 0 ? position - 1 : 0), '\n'));
    std::string why = error.what();
    // Drops the library's bracketed identifier in front. That identifier spells parse_error with
    // an underscore, so the search finds only the readable part.
    if (const auto cut = why.find("parse error"); cut != std::string::npos) why = why.substr(cut);
    throw WriteError("description line " + std::to_string(line) + ": not valid JSON (" + why + ")");
  } catch (const json::exception& error) {
    // parse_error derives from json::exception, so this more general handler has to stand second
    // or it would take those errors and lose the line number.
    throw WriteError(std::string("description: not valid JSON (") + error.what() + ")");
  }
  try {
    return parse_document(document);
  } catch (const json::exception& error) {
    // Every value's kind is checked before it is read; this is a last guard.
    throw WriteError(std::string("description: ") + error.what());
  }
}

}  // namespace logbook_maker
