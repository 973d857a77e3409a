// A query's result as a cursor: rows are found and decoded one at a time, as the
// caller asks for them, so a query holds one row whatever the size of its table.
//
// A cursor starts before its first row; next() moves it to the next row that
// meets every condition, and values() decodes the selected columns of that row.
// Counting the rows ahead (count_ahead) only tests the conditions, and leaves the
// cursor where it is. A copy is a second cursor at the same place, cheap to make:
// the plan of the query is shared.
//
// A cursor reads through the Database that made it and must not outlive it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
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

  explicit Cursor(std::shared_ptr<Run> run);
  Cursor(const Cursor&);
  Cursor& operator=(const Cursor&);
  Cursor(Cursor&&) noexcept;
  Cursor& operator=(Cursor&&) noexcept;
  ~Cursor();

  const std::vector<ResultColumn>& columns() const;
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
  std::shared_ptr<Run> run_;
  // Where this cursor stands: in its run for the cursor that opened it, in a
  // place of its own for a copy.
  std::unique_ptr<Position> own_place_;
  Position* at_ = nullptr;
};

}  // namespace jet
