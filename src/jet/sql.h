// SPDX-License-Identifier: GPL-3.0-or-later
// The SQL the engine understands, parsed into a statement (never by splicing text):
//
//   SELECT column [, column ...] | *  FROM table  [WHERE column = value [AND ...]]
//
// Names stand bare or in brackets and may be qualified by the table ([t].[c]);
// they match without regard to case. A value is a whole number, a number with a
// fraction, a quoted text ('it''s') or the one placeholder "?". Blanks and line
// breaks between tokens are free. Anything else is refused with a jet::Error
// naming what is not supported.
//
// A program runs the same statement with other values written into it (a
// county's number). read_shape cuts a text into its tokens as parse does and
// holds the literals' values apart; two texts of one shape parse to the same
// statement but for those values, so a statement parsed once serves every text
// of its shape (condition_values gives each its values).
#pragma once

#include <cstddef>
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
  // Which of the text's literals gives the value (see Shape::literals); nothing
  // for the placeholder.
  std::size_t written = 0;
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

// What the tokenizer reads of a statement's text, with its literals' values
// held apart. The parser reads a number's or a quoted text's token only to take
// its value, so texts with the same key parse alike: to the same statement but
// for the literals' values, or both are refused.
struct Shape {
  // Each token by its kind and, but for a number or a quoted text, its text.
  std::string key;
  // The numbers' digits and the texts' unquoted characters, in the order written.
  std::vector<std::u16string> literals;
};

// Reads `text` into `shape`, reusing its buffers. Throws jet::Error, as parse
// does, for a text that is not made of tokens (an unterminated quote or bracket).
void read_shape(std::u16string_view text, Shape& shape);

// The values of `statement`'s conditions, in their order, as a text of `shape`
// gives them; `statement` is the parse of a text of the same shape.
std::vector<Literal> condition_values(const SelectStatement& statement, const Shape& shape);

}  // namespace jet::sql
