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
// county's number). A Shape is a statement's text with its literals marked;
// another text that is the same text with other literals of the same kinds in
// their places parses to the same statement but for those values, so a
// statement parsed once serves every text that fits its shape
// (condition_values gives each its values).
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
  // Which of the text's literals gives the value (see Shape::fits); nothing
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

// A statement's text, and where its literals (numbers and quoted texts) lie
// in it. Another text fits when it is this text byte for byte, but for other
// literals of the same kinds in the literals' places: the tokenizer then reads
// the same tokens from both but for those literals, so both parse alike: to the
// same statement but for the literals' values, or both are refused. A text
// written otherwise (other blanks, another case) does not fit, though it may
// parse to the same statement.
class Shape {
 public:
  // Throws jet::Error, as parse does, for a text that is not made of tokens
  // (an unterminated quote or bracket).
  explicit Shape(std::u16string_view text);

  // Whether `text` fits; if so, `literals` holds its literals' values, in the
  // order written: a number's digits, a quoted text's characters unquoted. The
  // strings of `literals` are reused, so that a buffer kept for it allocates
  // nothing for short literals.
  bool fits(std::u16string_view text, std::vector<std::u16string>& literals) const;

 private:
  struct Place {
    std::size_t start = 0;  // where the literal's token starts in the text
    std::size_t end = 0;    // past it, quotes included
    bool is_text = false;   // a quoted text, not a number
  };
  std::u16string text_;
  std::vector<Place> places_;
};

// Writes into `values` the values of `statement`'s conditions, in their
// order, as a text that fits the shape of the text `statement` was parsed from
// gives them (`literals`, from Shape::fits). The strings of `values` are
// reused, as Shape::fits reuses those of `literals`.
void condition_values(const SelectStatement& statement, const std::vector<std::u16string>& literals,
                      std::vector<Literal>& values);

}  // namespace jet::sql
