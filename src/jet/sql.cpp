// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's SQL: a tokenizer and a recursive-descent parser for the one
// statement form the program runs (see jet/sql.h).
//
// The grammar is deliberately small. Rather than failing with a bare "syntax
// error", the parser recognises the common SQL it does not support (joins,
// ORDER BY, OR, other comparisons, functions, data-changing statements) and
// names it, so the message tells the reader what to change.
#include "jet/sql.h"

#include <cstddef>
#include <cstring>
#include <forward_list>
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

// A condition's value: a quoted text's characters, or a number's digits with
// the "-" written before them, if any; `written` counts the literals before it.
// Written into `into`, whose string is reused.
void write_literal(Literal& into, bool is_text, std::u16string_view value, bool negative,
                   std::size_t written) {
  into.kind = is_text ? Literal::Kind::Text : number_kind(value);
  into.written = written;
  into.text.clear();
  if (negative) into.text = u"-";
  into.text += value;
}

Literal literal_value(bool is_text, std::u16string_view value, bool negative, std::size_t written) {
  Literal literal;
  write_literal(literal, is_text, value, negative, written);
  return literal;
}

// ---------------------------------------------------------------- tokens

// Tokens view the statement's text, so tokenizing allocates little; only a
// quoted text with doubled quotes needs its own, unescaped copy. Numbers and
// quoted texts are the literals, counted in the order written; the parser reads
// their tokens only to take their values, which Shape relies on.
struct Token {
  enum class Kind { End, Word, Bracketed, Number, Text, Symbol };
  Kind kind = Kind::End;
  std::u16string_view text;  // the word, the name without brackets, the digits, the unquoted text, the symbol
  std::size_t end = 0;       // past it in the statement, brackets and quotes included
  std::size_t start = 0;     // where it starts in the statement
  std::size_t literals_before = 0;  // the numbers and quoted texts before it
};

bool is_literal(const Token& token) {
  return token.kind == Token::Kind::Number || token.kind == Token::Kind::Text;
}

// Unescaped texts; its elements never move, so views of them stay valid.
using Unescaped = std::forward_list<std::u16string>;

class SyntaxError {
 public:
  explicit SyntaxError(std::string what) : what_(std::move(what)) {}
  const std::string& what() const { return what_; }

 private:
  std::string what_;
};

// The token that starts at sql[i], which is no blank.
Token scan_token(std::u16string_view sql, std::size_t i, Unescaped& unescaped) {
  const char16_t c = sql[i];
  if (c == u'[') {
    std::size_t close = i + 1;
    while (close < sql.size() && sql[close] != u']') ++close;
    if (close == sql.size()) {
      throw SyntaxError("Unterminated bracketed name \"" + shown(sql.substr(i)) + "\"");
    }
    if (close == i + 1) throw SyntaxError("Empty bracketed name \"[]\"");
    return {Token::Kind::Bracketed, sql.substr(i + 1, close - i - 1), close + 1};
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
    if (!escaped) return {Token::Kind::Text, sql.substr(i + 1, j - i - 2), j};
    unescaped.push_front(std::move(text));
    return {Token::Kind::Text, unescaped.front(), j};
  }
  if (is_digit(c)) {
    std::size_t j = i;
    while (j < sql.size() && is_digit(sql[j])) ++j;
    if (j + 1 < sql.size() && sql[j] == u'.' && is_digit(sql[j + 1])) {
      ++j;
      while (j < sql.size() && is_digit(sql[j])) ++j;
    }
    return {Token::Kind::Number, sql.substr(i, j - i), j};
  }
  if (is_name_start(c)) {
    std::size_t j = i;
    while (j < sql.size() && is_name_part(sql[j])) ++j;
    return {Token::Kind::Word, sql.substr(i, j - i), j};
  }
  // Two-character comparisons are kept whole so that a message can name them.
  const char16_t after = i + 1 < sql.size() ? sql[i + 1] : u' ';
  const bool pair =
      (c == u'<' && (after == u'>' || after == u'=')) || ((c == u'>' || c == u'!') && after == u'=');
  const std::size_t size = pair ? 2 : 1;
  return {Token::Kind::Symbol, sql.substr(i, size), i + size};
}

// Calls `take` with each token of `sql` in turn, the End token last.
template <typename Take>
void for_each_token(std::u16string_view sql, Unescaped& unescaped, Take take) {
  std::size_t i = 0;
  std::size_t literals = 0;
  while (i < sql.size()) {
    if (is_blank(sql[i])) {
      ++i;
      continue;
    }
    Token token = scan_token(sql, i, unescaped);
    token.start = i;
    token.literals_before = literals;
    if (is_literal(token)) ++literals;
    take(token);
    i = token.end;
  }
  take(Token{Token::Kind::End, {}, sql.size(), sql.size(), literals});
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
  explicit Parser(const std::vector<Token>& tokens) : tokens_(tokens) {}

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
      return literal_value(true, token.text, false, token.literals_before);
    }
    const bool negative = is_symbol(token, u"-") && peek(1).kind == Token::Kind::Number;
    if (negative) next();
    if (peek().kind == Token::Kind::Number) {
      const Token& number = next();
      return literal_value(false, number.text, negative, number.literals_before);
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

  const std::vector<Token>& tokens_;
  std::size_t pos_ = 0;
};

// A refusal, with the statement it refuses.
Error statement_error(const SyntaxError& error, std::u16string_view text) {
  return Error(error.what() + " in the SQL statement \"" + shown(text, kShownStatementLength) + "\"");
}

}  // namespace

SelectStatement parse(std::u16string_view text) {
  try {
    std::vector<Token> tokens;
    Unescaped unescaped;
    for_each_token(text, unescaped, [&](const Token& token) { tokens.push_back(token); });
    return Parser(tokens).statement();
  } catch (const SyntaxError& error) {
    throw statement_error(error, text);
  }
}

Shape::Shape(std::u16string_view text) : text_(text) {
  Unescaped unescaped;
  try {
    for_each_token(text, unescaped, [&](const Token& token) {
      if (is_literal(token)) places_.push_back({token.start, token.end, token.kind == Token::Kind::Text});
    });
  } catch (const SyntaxError& error) {
    throw statement_error(error, text);
  }
}

bool Shape::fits(std::u16string_view text, std::vector<std::u16string>& literals) const {
  // Between the literals, and after the last, the texts are the same; each of
  // those stretches starts where a token starts in both, so the tokenizer reads
  // the same tokens from both (a token at a stretch's end looks no further than
  // the literal's first character, a digit or a quote in both). At each place,
  // the token the tokenizer reads must be a literal of the same kind.
  const auto same = [&](std::size_t at, std::size_t kept_at, std::size_t size) {
    return text.size() - at >= size &&
           std::memcmp(text.data() + at, text_.data() + kept_at, size * sizeof(char16_t)) == 0;
  };
  literals.resize(places_.size());
  std::size_t at = 0;
  std::size_t kept_at = 0;
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const Place& place = places_[i];
    if (!same(at, kept_at, place.start - kept_at)) return false;
    at += place.start - kept_at;
    if (at == text.size()) return false;
    Unescaped unescaped;
    Token token;
    try {
      token = scan_token(text, at, unescaped);
    } catch (const SyntaxError&) {
      return false;  // not made of tokens: refused as parse refuses it
    }
    if (token.kind != (place.is_text ? Token::Kind::Text : Token::Kind::Number)) return false;
    literals[i].assign(token.text);
    at = token.end;
    kept_at = place.end;
  }
  return text.size() - at == text_.size() - kept_at && same(at, kept_at, text_.size() - kept_at);
}

void condition_values(const SelectStatement& statement, const std::vector<std::u16string>& literals,
                      std::vector<Literal>& values) {
  values.resize(statement.conditions.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    const Literal& literal = statement.conditions[i].value;
    if (literal.kind == Literal::Kind::Placeholder) {
      values[i] = {};
      continue;
    }
    const bool is_text = literal.kind == Literal::Kind::Text;
    const bool negative = !is_text && literal.text.front() == u'-';
    write_literal(values[i], is_text, literals.at(literal.written), negative, literal.written);
  }
}

}  // namespace jet::sql
