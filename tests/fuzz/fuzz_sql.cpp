// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the SQL parser: the input is read as UTF-8 (invalid bytes
// become U+FFFD) and parsed. A refusal (jet::Error) is fine; a statement that is
// accepted must survive a round trip: written back as SQL and parsed again, it
// must give the same statement.
//
// A statement's parse serves every text that fits its shape (sql::Shape), with
// the values that text gives (sql::condition_values), and that must be the
// text's own parse. The input is split at its NUL bytes: the first piece is the
// statement. The second, if any, is another text: if it fits, it must be
// accepted or refused as the first is. The statement is also written back with
// the pieces after the first in the places of its literals, in order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jet/error.h"
#include "jet/sql.h"

namespace {

std::u16string decode_utf8(const std::uint8_t* data, std::size_t size) {
  std::u16string out;
  std::size_t i = 0;
  while (i < size) {
    const std::uint8_t lead = data[i];
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    char32_t c = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length != 0 && i + length <= size;
    for (std::size_t k = 1; valid && k < length; ++k) {
      if ((data[i + k] & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (data[i + k] & 0x3F);
    }
    if (!valid || c > 0x10FFFF) {
      out += u'\uFFFD';
      ++i;
      continue;
    }
    if (c >= 0x10000) {
      c -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (c >> 10));
      out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    } else {
      out += static_cast<char16_t>(c);
    }
    i += length;
  }
  return out;
}

std::u16string name(const jet::sql::ColumnRef& column) {
  return (column.table.empty() ? u"" : u"[" + column.table + u"].") + u"[" + column.column + u"]";
}

// A literal's value written as SQL.
std::u16string written(jet::sql::Literal::Kind kind, std::u16string_view value) {
  if (kind == jet::sql::Literal::Kind::Placeholder) return u"?";
  if (kind != jet::sql::Literal::Kind::Text) return std::u16string(value);
  std::u16string sql = u"'";
  for (char16_t ch : value) sql += ch == u'\'' ? std::u16string(u"''") : std::u16string(1, ch);
  return sql += u"'";
}

// The statement as SQL; with `pieces`, as far as there are pieces, in the
// places of its literals' values (after a negative number's "-").
std::u16string write_sql(const jet::sql::SelectStatement& s, const std::vector<std::u16string>& pieces = {}) {
  std::u16string sql = u"SELECT ";
  if (s.all_columns) sql += u"*";
  for (std::size_t i = 0; i < s.columns.size(); ++i) sql += (i ? u", " : u"") + name(s.columns[i]);
  sql += u" FROM [" + s.table + u"]";
  std::size_t piece = 0;
  for (std::size_t i = 0; i < s.conditions.size(); ++i) {
    const auto& c = s.conditions[i];
    sql += (i ? u" AND " : u" WHERE ") + name(c.column) + u" = ";
    const auto kind = c.value.kind;
    if (kind == jet::sql::Literal::Kind::Placeholder || piece >= pieces.size()) {
      sql += written(kind, c.value.text);
    } else if (kind == jet::sql::Literal::Kind::Text) {
      sql += written(kind, pieces[piece++]);
    } else {
      sql += (c.value.text.front() == u'-' ? u"-" : u"") + pieces[piece++];
    }
  }
  return sql;
}

bool same(const jet::sql::ColumnRef& a, const jet::sql::ColumnRef& b) {
  return a.table == b.table && a.column == b.column;
}

bool same(const jet::sql::Literal& a, const jet::sql::Literal& b) {
  return a.kind == b.kind && a.text == b.text && a.written == b.written;
}

bool same(const jet::sql::SelectStatement& a, const jet::sql::SelectStatement& b) {
  if (a.all_columns != b.all_columns || a.table != b.table || a.placeholder_count != b.placeholder_count ||
      a.columns.size() != b.columns.size() || a.conditions.size() != b.conditions.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.columns.size(); ++i) {
    if (!same(a.columns[i], b.columns[i])) return false;
  }
  for (std::size_t i = 0; i < a.conditions.size(); ++i) {
    const auto& x = a.conditions[i];
    const auto& y = b.conditions[i];
    if (!same(x.column, y.column) || !same(x.value, y.value)) return false;
  }
  return true;
}

// The shape of `text`, or nothing for a text that is not made of tokens.
std::optional<jet::sql::Shape> shape_of(std::u16string_view text) {
  try {
    return jet::sql::Shape(text);
  } catch (const jet::Error&) {
    return std::nullopt;
  }
}

// `statement`, parsed from a text that `literals` came from, or one that fits
// its shape, with the values `literals` give.
jet::sql::SelectStatement with_values(jet::sql::SelectStatement statement,
                                      const std::vector<std::u16string>& literals) {
  std::vector<jet::sql::Literal> values;
  jet::sql::condition_values(statement, literals, values);
  if (values.size() != statement.conditions.size()) std::abort();
  for (std::size_t i = 0; i < values.size(); ++i) statement.conditions[i].value = values[i];
  return statement;
}

// `other`, when it fits the shape of `text` (parsed to `statement`, or
// refused), must parse to `statement` with its own values, or be refused too.
void check_same_shape(std::u16string_view text, const std::optional<jet::sql::SelectStatement>& statement,
                      std::u16string_view other) {
  const auto shape = shape_of(text);
  std::vector<std::u16string> literals;
  if (!shape || !shape->fits(other, literals)) return;
  std::optional<jet::sql::SelectStatement> fresh;
  try {
    fresh = jet::sql::parse(other);
  } catch (const jet::Error&) {
  }
  if (fresh.has_value() != statement.has_value()) std::abort();
  if (fresh && !same(with_values(*statement, literals), *fresh)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::u16string> pieces;
  for (std::size_t start = 0;;) {
    std::size_t end = start;
    while (end < size && data[end] != 0) ++end;
    pieces.push_back(decode_utf8(data + start, end - start));
    if (end == size) break;
    start = end + 1;
  }
  const std::u16string text = pieces.front();
  pieces.erase(pieces.begin());
  std::optional<jet::sql::SelectStatement> parsed;
  try {
    parsed = jet::sql::parse(text);
  } catch (const jet::Error&) {
  }
  if (!pieces.empty()) check_same_shape(text, parsed, pieces.front());
  if (!parsed) return 0;
  const jet::sql::SelectStatement& statement = *parsed;
  // What the engine relies on in every accepted statement.
  if (statement.table.empty() || statement.placeholder_count > 1 ||
      statement.all_columns != statement.columns.empty()) {
    std::abort();
  }
  try {
    if (!same(statement, jet::sql::parse(write_sql(statement)))) std::abort();
  } catch (const jet::Error&) {
    std::abort();  // an accepted statement, written back, must be accepted again
  }
  // A text fits its own shape, which gives the values it was parsed with.
  const auto shape = shape_of(text);
  std::vector<std::u16string> literals;
  if (!shape || !shape->fits(text, literals) || !same(with_values(statement, literals), statement))
    std::abort();
  if (!pieces.empty()) check_same_shape(write_sql(statement), statement, write_sql(statement, pieces));
  return 0;
}
