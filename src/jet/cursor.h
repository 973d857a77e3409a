// SPDX-License-Identifier: GPL-3.0-or-later
// A query's result as a cursor: rows are found and decoded one at a time, as the
// caller asks for them, so a query holds one row whatever the size of its table.
//
// A cursor starts before its first row; next() moves it to the next row that
// meets every condition, and values() decodes the selected columns of that row.
// Counting the rows ahead (count_ahead) only tests the conditions, and leaves the
// cursor where it is.
//
// A cursor owns its run of the query and its place in it, and shares what it
// reads through (the open file, what is known of it) with the Database that
// made it: it may outlive that Database.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jet/value.h"

namespace jet {

struct ResultColumn {
  std::u16string name;  // as the table defines it
  ColumnType type;
  std::uint8_t scale = 0;  // Decimal: the digits after the point
};

class Cursor {
 public:
  struct Run;
  struct Position;

  explicit Cursor(std::unique_ptr<Run> run);
  Cursor(Cursor&&) noexcept;
  Cursor& operator=(Cursor&&) noexcept;
  ~Cursor();

  const std::vector<ResultColumn>& columns() const;
  // The first of columns() with that name, compared as a statement's names are
  // (without regard to case), or nothing.
  std::optional<std::size_t> column_named(std::u16string_view name) const;
  // The name of the index the rows are found through; empty for a scan.
  const std::u16string& index_used() const;

  // Moves to the next row that meets the conditions; false when there is none.
  // Throws jet::Error for a damaged file.
  bool next();
  // The selected columns of the current row, in the order selected; `values` is
  // reused. Only valid after next() returned true.
  void values(std::vector<Value>& values) const;
  // How many rows next() would still find.
  std::uint64_t count_ahead() const;

 private:
  std::unique_ptr<Run> run_;  // with the place this cursor stands at
};

}  // namespace jet
