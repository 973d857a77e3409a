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
// county's number): reuse_parse tells such a text from the parse of another and
// gives its values, so that it need not be parsed again.
#pragma once

#include <cstddef>
#include <forward_list>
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
  // Where its token stands in the statement's text: a number's digits (after any
  // "-"), a text with its quotes; nothing for the placeholder.
  std::size_t offset = 0;
  std::size_t length = 0;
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

// A condition's value as another text gives it: a Literal whose text is a view.
struct LiteralValue {
  Literal::Kind kind = Literal::Kind::Placeholder;
  std::u16string_view text;
  std::size_t offset = 0;
  std::size_t length = 0;
};

// The values of one text's conditions, in their order. A value views the text
// reuse_parse was given, or `built` for one that is not written as it is (a
// text with doubled quotes, a "-" apart from its digits).
struct LiteralValues {
  std::vector<LiteralValue> values;
  std::forward_list<std::u16string> built;
};

// Whether `text` is `parsed_text`, which parses to `parsed`, with other values
// for its literals: equal to it outside its literals' tokens, and there a single
// number for a number, a single quoted text for a text. Then parse(text) is
// `parsed` with the condition values `values` now holds; otherwise nothing is
// known of parse(text), which may then still succeed.
bool reuse_parse(std::u16string_view parsed_text, const SelectStatement& parsed, std::u16string_view text,
                 LiteralValues& values);

}  // namespace jet::sql
