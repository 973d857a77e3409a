// SPDX-License-Identifier: GPL-3.0-or-later
// The value a WHERE condition compares a column with, converted once to the
// column's type, and the equality test applied to each row's value.
//
// A number column takes a text that denotes a number (else a type-mismatch error
// naming the column); a number that no value of the column can equal (a fraction
// for a whole-number column, a number out of its range) matches no row. A Decimal
// column compares exactly, at its scale ("-1110.5540" and "-1.110554E3" equal
// -1110.554). Text and Memo columns compare as text without regard to case; a
// Replication ID column takes its text form in any case, with or without braces.
#pragma once

#include <string>
#include <string_view>

#include "jet/table_definition.h"
#include "jet/value.h"

namespace jet {

struct Target {
  const ColumnDefinition* column = nullptr;
  bool matches_nothing = false;
  Value value;  // of the column's own alternative (for Yes/No: bool)
};

// `text` is the literal as written, or the bound parameter; `table` names the
// table in error messages.
Target make_target(const TableDefinition& table, const ColumnDefinition& column, std::u16string_view text);

bool matches(const Target& target, const Value& value);

}  // namespace jet
