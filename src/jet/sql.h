// The SQL the engine understands, parsed into a statement (never by splicing text):
//
//   SELECT column [, column ...] | *  FROM table  [WHERE column = value [AND ...]]
//
// Names stand bare or in brackets and may be qualified by the table ([t].[c]);
// they match without regard to case. A value is a whole number, a number with a
// fraction, a quoted text ('it''s') or the one placeholder "?". Blanks and line
// breaks between tokens are free. Anything else is refused with a jet::Error
// naming what is not supported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "jet/error.h"

namespace jet::sql {

struct ColumnRef {
  std::u16string table;  // empty when the name is not qualified
  std::u16string column;
};

struct Literal {
  enum class Kind { WholeNumber, Fraction, Text, Placeholder };
  Kind kind = Kind::Placeholder;
  std::u16string text;  // the number as written ("-17", "2.50"), or the unquoted text
};

struct Condition {
  ColumnRef column;
  Literal value;
};

struct SelectStatement {
  bool all_columns = false;        // SELECT *
  std::vector<ColumnRef> columns;  // in the order selected; empty for *
  std::u16string table;
  std::vector<Condition> conditions;  // joined by AND
  int placeholder_count = 0;
};

// Throws jet::Error with the statement and what is wrong or not supported.
SelectStatement parse(std::u16string_view text);

}  // namespace jet::sql
