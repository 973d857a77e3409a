// The engine's SQL: a tokenizer and a recursive-descent parser for the one
// statement form the program runs (see jet/sql.h).
//
// The grammar is deliberately small. Rather than failing with a bare "syntax
// error", the parser recognises the common SQL it does not support (joins,
// ORDER BY, OR, other comparisons, functions, data-changing statements) and
// names it, so the message tells the reader what to change.
#include "jet/sql.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <forward_list>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jet/text.h"

namespace jet::sql {
namespace {

// ---------------------------------------------------------------- text helpers

// Bare names: ASCII letters, digits and "_", and any non-ASCII character (so
// accented names work); they cannot start with a digit.
bool is_name_start(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 0x80;
}
bool is_name_part(char16_t c) { return is_name_start(c) || is_digit(c); }

// Long statements, names and texts are cut in messages; a message should stay
// readable whatever it was given.
constexpr std::size_t kShownStatementLength = 1000;
constexpr std::size_t kShownTokenLength = 60;

std::string shown(std::u16string_view text, std::size_t limit = kShownTokenLength) {
  return text.size() <= limit ? to_utf8(text) : to_utf8(text.substr(0, limit)) + "...";
}

// A number's digits as the tokenizer took them: "17" or "2.50".
Literal::Kind number_kind(std::u16string_view digits) {
  return digits.find(u'.') == std::u16string_view::npos ? Literal::Kind::WholeNumber
                                                        : Literal::Kind::Fraction;
}

// Equality of two runs of characters, as fast as the bytes compare.
bool same_characters(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

// ---------------------------------------------------------------- tokens

// Tokens view the statement's text, so tokenizing allocates little; only a
// quoted text with doubled quotes needs its own, unescaped copy.
struct Token {
  enum class Kind { End, Word, Bracketed, Number, Text, Symbol };
  Kind kind = Kind::End;
  std::u16string_view text;  // the word, the name without brackets, the digits, the unquoted text, the symbol
  std::size_t start = 0;     // where it stands in the statement, brackets and quotes included
  std::size_t end = 0;
};

// Unescaped texts; its elements never move, so views of them stay valid.
using Unescaped = std::forward_list<std::u16string>;

struct Tokens {
  std::pmr::vector<Token> list;
  Unescaped unescaped;
};

class SyntaxError {
 public:
  explicit SyntaxError(std::string what) : what_(std::move(what)) {}
  const std::string& what() const { return what_; }

 private:
  std::string what_;
};

// The token that starts at sql[i], which is no blank. Where a token ends depends
// only on what it holds and on the first two characters after it; reuse_parse
// relies on that.
Token scan_token(std::u16string_view sql, std::size_t i, Unescaped& unescaped) {
  const char16_t c = sql[i];
  if (c == u'[') {
    const std::size_t close = sql.find(u']', i + 1);
    if (close == std::u16string_view::npos) {
      throw SyntaxError("Unterminated bracketed name \"" + shown(sql.substr(i)) + "\"");
    }
    if (close == i + 1) throw SyntaxError("Empty bracketed name \"[]\"");
    return {Token::Kind::Bracketed, sql.substr(i + 1, close - i - 1), i, close + 1};
  }
  if (c == u'\'') {
    std::u16string text;
    bool escaped = false;
    std::size_t j = i + 1;
    bool closed = false;
    while (j < sql.size()) {
      if (sql[j] == u'\'') {
        if (j + 1 < sql.size() && sql[j + 1] == u'\'') {
          if (!escaped) text.assign(sql.substr(i + 1, j - i - 1));
          escaped = true;
          text += u'\'';
          j += 2;
          continue;
        }
        closed = true;
        ++j;
        break;
      }
      if (escaped) text += sql[j];
      ++j;
    }
    if (!closed) {
      throw SyntaxError("Unterminated quoted text \"" + shown(sql.substr(i)) + "\"");
    }
    if (!escaped) return {Token::Kind::Text, sql.substr(i + 1, j - i - 2), i, j};
    unescaped.push_front(std::move(text));
    return {Token::Kind::Text, unescaped.front(), i, j};
  }
  if (is_digit(c)) {
    std::size_t j = i;
    while (j < sql.size() && is_digit(sql[j])) ++j;
    if (j + 1 < sql.size() && sql[j] == u'.' && is_digit(sql[j + 1])) {
      ++j;
      while (j < sql.size() && is_digit(sql[j])) ++j;
    }
    return {Token::Kind::Number, sql.substr(i, j - i), i, j};
  }
  if (is_name_start(c)) {
    std::size_t j = i;
    while (j < sql.size() && is_name_part(sql[j])) ++j;
    return {Token::Kind::Word, sql.substr(i, j - i), i, j};
  }
  // Two-character comparisons are kept whole so that a message can name them.
  std::u16string_view symbol = sql.substr(i, 1);
  if (i + 1 < sql.size()) {
    const std::u16string_view pair = sql.substr(i, 2);
    if (pair == u"<>" || pair == u"<=" || pair == u">=" || pair == u"!=") symbol = pair;
  }
  return {Token::Kind::Symbol, symbol, i, i + symbol.size()};
}

Tokens tokenize(std::u16string_view sql, std::pmr::memory_resource* memory) {
  Tokens result{std::pmr::vector<Token>(memory), {}};
  std::pmr::vector<Token>& tokens = result.list;
  // Roughly one token per four characters; a good guess avoids most regrowth.
  tokens.reserve(sql.size() / 4 + 2);
  std::size_t i = 0;
  while (i < sql.size()) {
    if (is_blank(sql[i])) {
      ++i;
      continue;
    }
    tokens.push_back(scan_token(sql, i, result.unescaped));
    i = tokens.back().end;
  }
  tokens.push_back({Token::Kind::End, {}, sql.size(), sql.size()});
  return result;
}

bool is_keyword(const Token& token, std::u16string_view keyword) {
  return token.kind == Token::Kind::Word && equal_ignoring_ascii_case(token.text, keyword);
}
bool is_symbol(const Token& token, std::u16string_view symbol) {
  return token.kind == Token::Kind::Symbol && token.text == symbol;
}

// The token as a message names it: "the number 5", or "number 5" after "Unexpected".
std::string describe(const Token& token, bool with_article = true) {
  const std::string article = with_article ? "the " : "";
  switch (token.kind) {
    case Token::Kind::End:
      return article + "end of the statement";
    case Token::Kind::Word:
      return "\"" + shown(token.text) + "\"";
    case Token::Kind::Bracketed:
      return "\"[" + shown(token.text) + "]\"";
    case Token::Kind::Number:
      return article + "number " + shown(token.text);
    case Token::Kind::Text:
      return article + "text '" + shown(token.text) + "'";
    case Token::Kind::Symbol:
      return "\"" + shown(token.text) + "\"";
  }
  return {};
}

// SQL the engine does not run, named as the reader knows it.
std::optional<std::string> unsupported_feature(const Token& token) {
  struct Entry {
    std::u16string_view word;
    const char* feature;
  };
  static constexpr Entry kWords[] = {
      {u"INSERT", "INSERT"},
      {u"UPDATE", "UPDATE"},
      {u"DELETE", "DELETE"},
      {u"DROP", "DROP"},
      {u"CREATE", "CREATE"},
      {u"ALTER", "ALTER"},
      {u"GRANT", "GRANT"},
      {u"REVOKE", "REVOKE"},
      {u"EXEC", "EXEC"},
      {u"EXECUTE", "EXECUTE"},
      {u"TRANSFORM", "TRANSFORM"},
      {u"PARAMETERS", "PARAMETERS"},
      {u"PROCEDURE", "PROCEDURE"},
      {u"INTO", "SELECT INTO"},
      {u"JOIN", "JOIN"},
      {u"INNER", "JOIN"},
      {u"LEFT", "JOIN"},
      {u"RIGHT", "JOIN"},
      {u"OUTER", "JOIN"},
      {u"FULL", "JOIN"},
      {u"CROSS", "JOIN"},
      {u"ON", "JOIN"},
      {u"ORDER", "ORDER BY"},
      {u"GROUP", "GROUP BY"},
      {u"HAVING", "HAVING"},
      {u"UNION", "UNION"},
      {u"DISTINCT", "DISTINCT"},
      {u"DISTINCTROW", "DISTINCTROW"},
      {u"TOP", "TOP"},
      {u"ALL", "ALL"},
      {u"AS", "AS (aliases)"},
      {u"OR", "OR"},
      {u"XOR", "XOR"},
      {u"NOT", "NOT"},
      {u"LIKE", "LIKE"},
      {u"IN", "IN"},
      {u"BETWEEN", "BETWEEN"},
      {u"IS", "IS"},
      {u"NULL", "NULL"},
      {u"EXISTS", "EXISTS"},
      {u"LIMIT", "LIMIT"},
      {u"WITH", "WITH"},
      {u"VALUES", "VALUES"},
      {u"SET", "SET"},
      {u"BY", "BY"},
      {u"MOD", "MOD"},
      {u"TRUE", "TRUE"},
      {u"FALSE", "FALSE"},
  };
  if (token.kind == Token::Kind::Word) {
    for (const Entry& entry : kWords) {
      if (equal_ignoring_ascii_case(token.text, entry.word)) return std::string(entry.feature);
    }
    return std::nullopt;
  }
  if (token.kind != Token::Kind::Symbol) return std::nullopt;
  const std::string symbol = to_utf8(token.text);
  if (symbol == "<" || symbol == ">" || symbol == "<>" || symbol == "<=" || symbol == ">=" ||
      symbol == "!=") {
    return "The comparison \"" + symbol + "\" (only \"=\")";
  }
  if (symbol == "(" || symbol == ")") return std::string("Parentheses and functions");
  if (symbol == "+" || symbol == "-" || symbol == "/" || symbol == "&" || symbol == "\\" || symbol == "^") {
    return "The operator \"" + symbol + "\"";
  }
  if (symbol == "\"") return std::string("Double-quoted text (quote text with ')");
  if (symbol == "#") return std::string("A date literal (#...#)");
  if (symbol == "!") return std::string("The \"!\" qualifier");
  if (symbol == "@" || symbol == ":") return std::string("Named parameters (use the one \"?\")");
  return std::nullopt;
}

// ---------------------------------------------------------------- parser

bool is_reserved(const Token& token) {
  static constexpr std::u16string_view kClauses[] = {u"SELECT", u"FROM", u"WHERE", u"AND"};
  for (std::u16string_view word : kClauses) {
    if (is_keyword(token, word)) return true;
  }
  return unsupported_feature(token).has_value();
}

class Parser {
 public:
  explicit Parser(const std::pmr::vector<Token>& tokens) : tokens_(tokens) {}

  SelectStatement statement() {
    SelectStatement result;
    if (peek().kind == Token::Kind::End) throw SyntaxError("Empty SQL statement");
    if (!is_keyword(peek(), u"SELECT")) {
      if (auto feature = unsupported_feature(peek())) {
        throw SyntaxError(*feature + " is not supported (the database is only read with SELECT)");
      }
      throw SyntaxError("Expected SELECT at the start but found " + describe(peek()));
    }
    next();
    select_list(result);
    expect_keyword(u"FROM", "after the column list");
    result.table = table_name();
    if (is_keyword(peek(), u"WHERE")) {
      next();
      conditions(result);
    }
    if (is_symbol(peek(), u";")) next();
    if (peek().kind != Token::Kind::End) {
      if (!tokens_.empty() && pos_ > 0 && is_symbol(tokens_[pos_ - 1], u";")) {
        throw SyntaxError("A second statement is not supported");
      }
      unexpected("at the end of the statement");
    }
    check_qualifiers(result);
    return result;
  }

 private:
  const Token& peek(std::size_t ahead = 0) const {
    const std::size_t at = pos_ + ahead;
    return at < tokens_.size() ? tokens_[at] : tokens_.back();
  }
  const Token& next() {
    const Token& token = peek();
    if (pos_ + 1 < tokens_.size()) ++pos_;
    return token;
  }

  [[noreturn]] void unexpected(std::string_view where) const {
    if (auto feature = unsupported_feature(peek())) throw SyntaxError(*feature + " is not supported");
    throw SyntaxError("Unexpected " + describe(peek(), false) + " " + std::string(where));
  }

  void expect_keyword(std::u16string_view keyword, std::string_view where) {
    if (!is_keyword(peek(), keyword)) {
      if (auto feature = unsupported_feature(peek())) {
        throw SyntaxError(*feature + " is not supported");
      }
      throw SyntaxError("Expected " + to_utf8(keyword) + " " + std::string(where) + " but found " +
                        describe(peek()));
    }
    next();
  }

  // How often `separator` (a symbol or a keyword) comes before the keyword `stop`
  // or the end, so that a list can be reserved at its final size.
  std::size_t count_ahead(std::u16string_view separator, std::u16string_view stop) const {
    std::size_t count = 0;
    for (std::size_t at = pos_; at < tokens_.size(); ++at) {
      const Token& token = tokens_[at];
      if (!stop.empty() && is_keyword(token, stop)) break;
      if (is_symbol(token, separator) || is_keyword(token, separator)) ++count;
    }
    return count;
  }

  // A name: bare (not a keyword) or in brackets.
  std::optional<std::u16string_view> maybe_name() {
    const Token& token = peek();
    if (token.kind == Token::Kind::Bracketed) return next().text;
    if (token.kind == Token::Kind::Word && !is_reserved(token)) return next().text;
    return std::nullopt;
  }

  ColumnRef column_ref(std::string_view where) {
    auto first = maybe_name();
    if (!first) {
      if (auto feature = unsupported_feature(peek())) throw SyntaxError(*feature + " is not supported");
      throw SyntaxError("Expected a column name " + std::string(where) + " but found " + describe(peek()));
    }
    if (is_symbol(peek(), u"(")) {
      throw SyntaxError("Functions (" + shown(*first) + ") are not supported");
    }
    if (!is_symbol(peek(), u".") && !is_symbol(peek(), u"!")) return {{}, std::u16string(*first)};
    if (is_symbol(peek(), u"!")) throw SyntaxError("The \"!\" qualifier is not supported (use \".\")");
    next();
    if (is_symbol(peek(), u"*")) throw SyntaxError("A qualified \"*\" is not supported (use \"*\")");
    auto second = maybe_name();
    if (!second) {
      throw SyntaxError("Expected a column name after \"" + shown(*first) + ".\" but found " +
                        describe(peek()));
    }
    if (is_symbol(peek(), u".")) throw SyntaxError("Names with more than one qualifier are not supported");
    return {std::u16string(*first), std::u16string(*second)};
  }

  void select_list(SelectStatement& result) {
    if (is_symbol(peek(), u"*")) {
      next();
      result.all_columns = true;
      if (is_symbol(peek(), u",")) throw SyntaxError("\"*\" together with other columns is not supported");
      return;
    }
    result.columns.reserve(count_ahead(u",", u"FROM") + 1);
    for (;;) {
      result.columns.push_back(column_ref("after SELECT"));
      if (!is_symbol(peek(), u",")) break;
      next();
      if (is_symbol(peek(), u"*")) throw SyntaxError("\"*\" together with other columns is not supported");
    }
  }

  std::u16string table_name() {
    auto name = maybe_name();
    if (!name) {
      if (auto feature = unsupported_feature(peek())) throw SyntaxError(*feature + " is not supported");
      throw SyntaxError("Expected a table name after FROM but found " + describe(peek()));
    }
    if (is_symbol(peek(), u".")) throw SyntaxError("A qualified table name is not supported");
    if (is_symbol(peek(), u",")) throw SyntaxError("More than one table (a join) is not supported");
    if (is_symbol(peek(), u"(")) throw SyntaxError("Parentheses and functions are not supported");
    if (peek().kind == Token::Kind::Word && !is_reserved(peek())) {
      throw SyntaxError("A table alias (" + shown(peek().text) + ") is not supported");
    }
    return std::u16string(*name);
  }

  void conditions(SelectStatement& result) {
    result.conditions.reserve(count_ahead(u"AND", {}) + 1);
    for (;;) {
      Condition condition;
      condition.column = column_ref("in the WHERE condition");
      if (!is_symbol(peek(), u"=")) {
        if (auto feature = unsupported_feature(peek())) throw SyntaxError(*feature + " is not supported");
        throw SyntaxError("Expected \"=\" after the column in the WHERE condition but found " +
                          describe(peek()));
      }
      next();
      condition.value = literal(result);
      result.conditions.push_back(std::move(condition));
      if (!is_keyword(peek(), u"AND")) break;
      next();
    }
  }

  Literal literal(SelectStatement& result) {
    const Token& token = peek();
    if (is_symbol(token, u"?")) {
      next();
      if (++result.placeholder_count > 1) {
        throw SyntaxError("More than one placeholder \"?\" is not supported");
      }
      return {Literal::Kind::Placeholder, {}};
    }
    if (token.kind == Token::Kind::Text) {
      next();
      return {Literal::Kind::Text, std::u16string(token.text), token.start, token.end - token.start};
    }
    std::u16string digits;
    if (is_symbol(token, u"-") && peek(1).kind == Token::Kind::Number) {
      next();
      digits = u"-";
    }
    if (peek().kind == Token::Kind::Number) {
      const Token& number = next();
      digits += number.text;
      return {number_kind(number.text), std::move(digits), number.start, number.end - number.start};
    }
    if (peek().kind == Token::Kind::Bracketed || (peek().kind == Token::Kind::Word && !is_reserved(peek()))) {
      throw SyntaxError("Comparing a column with a column (" + describe(peek()) + ") is not supported");
    }
    if (auto feature = unsupported_feature(peek())) throw SyntaxError(*feature + " is not supported");
    throw SyntaxError("Expected a value after \"=\" but found " + describe(peek()));
  }

  static void check_qualifier(const ColumnRef& column, const std::u16string& table) {
    if (!column.table.empty() && !equal_ignoring_case(column.table, table)) {
      throw SyntaxError("The column [" + shown(column.table) + "].[" + shown(column.column) +
                        "] names a table other than the FROM table [" + shown(table) + "]");
    }
  }
  static void check_qualifiers(const SelectStatement& statement) {
    for (const ColumnRef& column : statement.columns) check_qualifier(column, statement.table);
    for (const Condition& condition : statement.conditions) {
      check_qualifier(condition.column, statement.table);
    }
  }

  const std::pmr::vector<Token>& tokens_;
  std::size_t pos_ = 0;
};

}  // namespace

SelectStatement parse(std::u16string_view text) {
  try {
    // Room on the stack for the tokens of any usual statement; a longer one
    // takes the rest from the heap.
    std::array<std::byte, 4096> room;
    std::pmr::monotonic_buffer_resource memory(room.data(), room.size());
    const Tokens tokens = tokenize(text, &memory);
    return Parser(tokens.list).statement();
  } catch (const SyntaxError& error) {
    throw Error(error.what() + " in the SQL statement \"" + shown(text, kShownStatementLength) + "\"");
  }
}

// The tokens of `text` are those of `parsed_text` but for the literals': outside
// the literals the characters are the same, and the tokenizer starts afresh
// after each literal's token, as it did in `parsed_text`. The token before a
// literal ends where it did, since where a token ends depends only on the next
// two characters, and a literal's first character is of the same class (a digit,
// or a quote) as before, so that it would have continued that token there too.
// The parser looks at the literals' kinds, never at their values, so it takes
// the same path and gives the same statement, with these values.
bool reuse_parse(std::u16string_view parsed_text, const SelectStatement& parsed, std::u16string_view text,
                 LiteralValues& values) {
  values.values.clear();
  values.built.clear();
  std::size_t from = 0;  // in parsed_text, past the last literal
  std::size_t at = 0;    // in text
  for (const Condition& condition : parsed.conditions) {
    const Literal& literal = condition.value;
    if (literal.kind == Literal::Kind::Placeholder) {
      values.values.push_back({});
      continue;
    }
    const std::u16string_view before = parsed_text.substr(from, literal.offset - from);
    if (!same_characters(text.substr(at, before.size()), before)) return false;
    at += before.size();
    if (at >= text.size()) return false;
    Token token;
    try {
      token = scan_token(text, at, values.built);
    } catch (const SyntaxError&) {
      return false;
    }
    const bool is_text = literal.kind == Literal::Kind::Text;
    if (token.kind != (is_text ? Token::Kind::Text : Token::Kind::Number)) return false;
    LiteralValue value{Literal::Kind::Text, token.text, at, token.end - at};
    if (!is_text) {
      value.kind = number_kind(token.text);
      if (literal.text.front() == u'-') {
        // The "-" is part of the text before, maybe with blanks after it.
        if (text[at - 1] == u'-') {
          value.text = text.substr(at - 1, token.text.size() + 1);
        } else {
          values.built.push_front(u"-" + std::u16string(token.text));
          value.text = values.built.front();
        }
      }
    }
    values.values.push_back(value);
    at = token.end;
    from = literal.offset + literal.length;
  }
  return same_characters(text.substr(at), parsed_text.substr(from));
}

}  // namespace jet::sql
