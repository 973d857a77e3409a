// SPDX-License-Identifier: GPL-3.0-or-later
// Writes real Jet 4.0 database files (4096-byte pages) for the test suite, the
// benchmarks and the demo logbook. Never linked into the program.
//
// The same description always gives the same bytes. A file is written under a
// temporary name and renamed into place, so a failed write leaves nothing behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace jetwriter {

class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Type {
  LongInteger,
  Integer,
  Byte,
  YesNo,
  Single,
  Double,
  Currency,
  DateTime,
  Text,
  Memo,
  Binary,
  Ole,
  Decimal,
  ReplicationId
};

struct Column {
  std::string name;  // UTF-8, at most 64 characters
  Type type = Type::LongInteger;
  int text_length = 255;  // Text: the most characters a value may hold (1..255); Binary: bytes
  bool required = false;  // a required column refuses Null (Yes/No columns always do)
  int precision = 18;     // Decimal only: the digits in all (1..28) and after the point (0..precision)
  int scale = 0;
};

// Indexes take Long Integer, Integer, Byte, Double and Date/Time columns.
struct Index {
  std::string name;          // Access calls its primary key "PrimaryKey"
  std::string column;        // the one key column
  bool primary_key = false;  // unique, required
  bool unique = false;
  bool descending = false;
};

struct Null {
  friend bool operator==(Null, Null) = default;
};
struct Currency {
  std::int64_t ten_thousandths = 0;  // 1.5 is 15000
  friend bool operator==(const Currency&, const Currency&) = default;
};
struct DateTime {
  double days = 0;  // since 1899-12-30, as Jet stores it
  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Whole numbers for LongInteger, Integer and Byte; bool for YesNo; double (or a
// whole number) for Double; DateTime (or a double) for DateTime; UTF-8 text for
// Text and Memo; a double (or a whole number) that a float holds for Single; the
// bytes themselves, in a std::string, for Binary and OLE; for Decimal its digits as text ("-1110.554",
// "1.5E3") or a whole number, exact at the column's scale; for ReplicationId its text
// ("{BC96303A-53B8-474D-ACC1-D2EB8D0B09D5}"). Empty text is stored as empty text, not as Null. A row may not
// need more than 4080 bytes (Memo values longer than 64 bytes live outside it).
using Cell = std::variant<Null, std::int64_t, double, bool, Currency, DateTime, std::string>;
using Row = std::vector<Cell>;

struct Table {
  std::string name;
  std::vector<Column> columns;
  std::vector<Index> indexes;
  std::vector<Row> rows;
  // For large tables: when set, rows come from here instead, `generated_rows` of them.
  std::function<void(std::size_t row_number, Row& row)> generate;
  std::size_t generated_rows = 0;
};

// A table whose rows another database holds: the catalog names it, with that
// file's name and the table's name there, and nothing else of it is written.
struct LinkedTable {
  std::string name;
  std::string database;  // the other file, as the catalog gives it
  std::string foreign_name;
};

struct Description {
  std::string password;                 // empty: no database password (UTF-8, at most 20 characters)
  DateTime creation_date{44568.68088};  // fixed unless given, so output is reproducible
  std::vector<Table> tables;
  std::vector<LinkedTable> linked_tables;
};

// The Date/Time value of a calendar date and time of day.
DateTime date_time(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// Writes `description` to `path`. Throws WriteError naming the table, column and
// row (counted from 1) of a value that does not fit, a duplicate key in a unique
// index, and so on; nothing is left at `path` then.
void write_database(const Description& description, const std::filesystem::path& path);

}  // namespace jetwriter
