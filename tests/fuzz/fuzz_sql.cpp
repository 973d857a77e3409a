// Fuzz target for the SQL parser: the input is read as UTF-8 (invalid bytes
// become U+FFFD) and parsed. A refusal (jet::Error) is fine; a statement that is
// accepted must survive a round trip: written back as SQL and parsed again, it
// must give the same statement.
//
// A statement's parse is reused for a text that differs from its own only in
// its literals (sql::reuse_parse), and that must be the text's own parse. The
// input is split at its NUL bytes: the first piece is the statement, and the
// pieces after it take the places of its literals, in order, to make the other
// text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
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

std::u16string write_sql(const jet::sql::SelectStatement& s) {
  std::u16string sql = u"SELECT ";
  if (s.all_columns) sql += u"*";
  for (std::size_t i = 0; i < s.columns.size(); ++i) sql += (i ? u", " : u"") + name(s.columns[i]);
  sql += u" FROM [" + s.table + u"]";
  for (std::size_t i = 0; i < s.conditions.size(); ++i) {
    const auto& c = s.conditions[i];
    sql += (i ? u" AND " : u" WHERE ") + name(c.column) + u" = ";
    switch (c.value.kind) {
      case jet::sql::Literal::Kind::Placeholder:
        sql += u"?";
        break;
      case jet::sql::Literal::Kind::Text:
        sql += u"'";
        for (char16_t ch : c.value.text) sql += ch == u'\'' ? std::u16string(u"''") : std::u16string(1, ch);
        sql += u"'";
        break;
      default:
        sql += c.value.text;
        break;
    }
  }
  return sql;
}

bool same(const jet::sql::ColumnRef& a, const jet::sql::ColumnRef& b) {
  return a.table == b.table && a.column == b.column;
}

bool same(const jet::sql::Literal& a, const jet::sql::LiteralValue& b) {
  return a.kind == b.kind && a.text == b.text && a.offset == b.offset && a.length == b.length;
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
    if (!same(x.column, y.column) || x.value.kind != y.value.kind || x.value.text != y.value.text)
      return false;
  }
  return true;
}

// The statement's text with its literals' places taken by `pieces`, as far as
// there are pieces.
std::u16string with_pieces(std::u16string_view text, const jet::sql::SelectStatement& statement,
                           const std::vector<std::u16string>& pieces) {
  std::u16string out;
  std::size_t from = 0;
  std::size_t piece = 0;
  for (const auto& condition : statement.conditions) {
    const auto& literal = condition.value;
    if (literal.kind == jet::sql::Literal::Kind::Placeholder || piece >= pieces.size()) continue;
    out += text.substr(from, literal.offset - from);
    out += pieces[piece++];
    from = literal.offset + literal.length;
  }
  return out += text.substr(from);
}

// reuse_parse of `other` against `statement`, parsed from `text`: when it
// reuses the parse, the reused parse must be the one `other` parses to.
void check_reuse(std::u16string_view text, const jet::sql::SelectStatement& statement,
                 std::u16string_view other, jet::sql::LiteralValues& values) {
  if (!jet::sql::reuse_parse(text, statement, other, values)) return;
  if (values.values.size() != statement.conditions.size()) std::abort();
  jet::sql::SelectStatement fresh;
  try {
    fresh = jet::sql::parse(other);
  } catch (const jet::Error&) {
    std::abort();  // reused for a text that is refused
  }
  jet::sql::SelectStatement reused = statement;
  for (std::size_t i = 0; i < reused.conditions.size(); ++i) {
    const auto& value = values.values[i];
    reused.conditions[i].value = {value.kind, std::u16string(value.text), value.offset, value.length};
    if (!same(fresh.conditions[i].value, value)) std::abort();
  }
  if (!same(reused, fresh)) std::abort();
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
  jet::sql::SelectStatement statement;
  try {
    statement = jet::sql::parse(text);
  } catch (const jet::Error&) {
    return 0;
  }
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
  // A text always reuses its own parse, with the values it was parsed with.
  jet::sql::LiteralValues values;
  if (!jet::sql::reuse_parse(text, statement, text, values)) std::abort();
  for (std::size_t i = 0; i < statement.conditions.size(); ++i) {
    if (!same(statement.conditions[i].value, values.values[i])) std::abort();
  }
  if (!pieces.empty()) check_reuse(text, statement, with_pieces(text, statement, pieces), values);
  return 0;
}
