// SPDX-License-Identifier: GPL-3.0-or-later
// The SQL parser: a table of statements it accepts, with what they parse to, and
// a table of statements it refuses, with a part of the message that must name
// what is wrong.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "jet/error.h"
#include "jet/sql.h"

namespace {

using jet::sql::ColumnRef;
using jet::sql::Literal;
using Kind = jet::sql::Literal::Kind;

std::string utf8(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
  return out;
}

// A compact form of a parse, so a failing case shows the whole difference:
//   "cols=[t].[a],[b] from=[t] where=[a]=W:1,[b]=T:x,[c]=?" (W/F/T whole/fraction/text)
std::string render(const jet::sql::SelectStatement& s) {
  // Brackets are added whether or not the statement had them, so a and [a] render alike, and t.c
  // becomes [t].[c]. The table part appears only when the reference carries a qualifier.
  auto ref = [](const ColumnRef& c) {
    return (c.table.empty() ? "" : "[" + utf8(c.table) + "].") + "[" + utf8(c.column) + "]";
  };
  std::string out = "cols=";
  // The star and the column list are written independently. A parse that set both would read
  // "*[a]", so an expected "cols=*" also checks that no columns were stored beside the star.
  if (s.all_columns) out += "*";
  for (std::size_t i = 0; i < s.columns.size(); ++i) out += (i ? "," : "") + ref(s.columns[i]);
  out += " from=[" + utf8(s.table) + "]";
  if (!s.conditions.empty()) out += " where=";
  for (std::size_t i = 0; i < s.conditions.size(); ++i) {
    const auto& c = s.conditions[i];
    out += (i ? "," : "") + ref(c.column) + "=";
    // The letter keeps apart values whose text is equal: 17 gives W:17 and '17' gives T:17. The
    // text is shown as the parser stored it, without conversion to a number, so 007 stays W:007
    // and 2.50 stays F:2.50. An empty text shows as a bare "T:".
    switch (c.value.kind) {
      case Kind::WholeNumber:
        out += "W:" + utf8(c.value.text);
        break;
      case Kind::Fraction:
        out += "F:" + utf8(c.value.text);
        break;
      case Kind::Text:
        out += "T:" + utf8(c.value.text);
        break;
      case Kind::Placeholder:
        out += "?";
        break;
    }
  }
  // Written even when the count is 0, so each expected string must end with it.
  out += " params=" + std::to_string(s.placeholder_count);
  return out;
}

// The literals of `text` when it fits the shape of `parsed`, or nothing.
std::optional<std::vector<std::u16string>> LiteralsFitting(std::u16string_view parsed,
                                                           std::u16string_view text) {
  // Filled by fits() and handed on only when that returns true; whatever a failed attempt left in
  // it is dropped.
  std::vector<std::u16string> literals;
  try {
    // A jet::Error, from building the shape or from matching against it, counts as "does not fit".
    // The callers therefore have one negative result to test, and no exception to handle here.
    if (jet::sql::Shape(parsed).fits(text, literals)) return literals;
  } catch (const jet::Error&) {
  }
  return std::nullopt;
}

// `statement`, parsed from `parsed`, with the values that `text`, a text that
// fits its shape, gives it.
jet::sql::SelectStatement WithValuesOf(jet::sql::SelectStatement statement, std::u16string_view parsed,
                                       std::u16string_view text) {
  const auto literals = LiteralsFitting(parsed, text);
  // A text that does not fit yields a default statement, with no table and no columns. Its
  // rendering differs from that of each statement in the tables, so the caller's comparison fails
  // visibly.
  if (!literals) return {};
  std::vector<jet::sql::Literal> values;
  // The parsed statement goes in along with the literals, and the typed values come out in
  // `values`, in the order of the conditions.
  jet::sql::condition_values(statement, *literals, values);
  // Values are paired with conditions by position. With more values than conditions, at() throws
  // std::out_of_range instead of writing past the end, and the test fails. `statement` is the
  // function's own copy, so the caller's parse stays as it was.
  for (std::size_t i = 0; i < values.size(); ++i) statement.conditions.at(i).value = values[i];
  return statement;
}

// One statement and the complete string that render() must give for it. A change to the format of
// render() means changing each `parse` here.
struct Accepted {
  std::u16string sql;
  std::string parse;
};

// Each statement is checked by two routes: parsed directly, and with its values taken out through
// its shape and put back. Both must render to the same string.
TEST(SqlParse, AcceptsTheStatementForms) {
  const std::vector<Accepted> cases = {
      // The two statements the program runs.
      {u"SELECT [Book - Varlo - Pemdu].[QSO ID - 1] , [Book - Varlo - Pemdu].[QSO ID - 2] , "
       u"[Book - Varlo - Pemdu].[QSO ID - 3] , [Book - Varlo - Pemdu].[QSO ID - 4] , "
       u"[Book - Varlo - Pemdu].[QSO ID - 5] FROM  [Book - Varlo - Pemdu] WHERE "
       u"[Book - Varlo - Pemdu].[COUNTY ID] = 17",
       "cols=[Book - Varlo - Pemdu].[QSO ID - 1],[Book - Varlo - Pemdu].[QSO ID - 2],"
       "[Book - Varlo - Pemdu].[QSO ID - 3],[Book - Varlo - Pemdu].[QSO ID - 4],"
       "[Book - Varlo - Pemdu].[QSO ID - 5] from=[Book - Varlo - Pemdu] "
       "where=[Book - Varlo - Pemdu].[COUNTY ID]=W:17 params=0"},
      {u"SELECT [Call], [Date] FROM [QSO - Master] WHERE [QSO ID] = ?",
       "cols=[Call],[Date] from=[QSO - Master] where=[QSO ID]=? params=1"},
      // Star, bare names, case of keywords, free blanks, a trailing ";".
      {u"SELECT * FROM [t]", "cols=* from=[t] params=0"},
      {u"select a,b from T", "cols=[a],[b] from=[T] params=0"},
      {u"\tSeLeCt\n  a\r\n,\tb FROM\n t ;", "cols=[a],[b] from=[t] params=0"},
      {u"SELECT*FROM t WHERE a=1", "cols=* from=[t] where=[a]=W:1 params=0"},
      {u"SELECT _x1 FROM tbl_2", "cols=[_x1] from=[tbl_2] params=0"},
      // Qualifiers, bare or bracketed, matching the FROM table without regard to case.
      {u"SELECT t.c, [T].[d] FROM t WHERE T.c = 2",
       "cols=[t].[c],[T].[d] from=[t] where=[T].[c]=W:2 params=0"},
      // Brackets hold blanks, hyphens and keywords.
      {u"SELECT [From], [Select - 1] FROM [Order By]", "cols=[From],[Select - 1] from=[Order By] params=0"},
      // Values: negative numbers, fractions, text with doubled quotes, several ANDs.
      {u"SELECT a FROM t WHERE a = -5 AND b = 2.50 and c = 'it''s' AND d = ''",
       "cols=[a] from=[t] where=[a]=W:-5,[b]=F:2.50,[c]=T:it's,[d]=T: params=0"},
      {u"SELECT a FROM t WHERE a = - 7", "cols=[a] from=[t] where=[a]=W:-7 params=0"},
      {u"SELECT a FROM t WHERE b = 'x' AND a = ?", "cols=[a] from=[t] where=[b]=T:x,[a]=? params=1"},
      {u"SELECT a FROM t WHERE b = 'AND c = 1; DROP'",
       "cols=[a] from=[t] where=[b]=T:AND c = 1; DROP params=0"},
      {u"SELECT a FROM t WHERE b = 007", "cols=[a] from=[t] where=[b]=W:007 params=0"},
  };
  // A refusal is caught inside the loop and recorded as a failure, so the cases after it still
  // run.
  for (const auto& c : cases) {
    SCOPED_TRACE(utf8(c.sql));
    try {
      const auto parsed = jet::sql::parse(c.sql);
      EXPECT_EQ(render(parsed), c.parse);
      // The text is matched against its own shape, so it has to fit and give back equal values.
      // For c = 'it''s' the second route must undo the doubled quote just as parse() does, and
      // again give T:it's.
      EXPECT_EQ(render(WithValuesOf(parsed, c.sql, c.sql)), c.parse) << "a text's shape gives its own values";
    } catch (const jet::Error& e) {
      ADD_FAILURE() << "refused: " << e.what();
    }
  }
}

// Compares the UTF-16 fields directly, because render() would turn each of these letters into "?"
// and hide a wrong one.
TEST(SqlParse, KeepsNonAsciiNamesAndText) {
  const auto s = jet::sql::parse(u"SELECT [Größe], [städte].Ort FROM [STÄDTE] WHERE Ort = 'Zürich'");
  // ASSERT rather than EXPECT, since the lines below index columns 0 and 1.
  ASSERT_EQ(s.columns.size(), 2u);
  EXPECT_EQ(s.columns[0].column, u"Größe");
  EXPECT_EQ(s.columns[1].column, u"Ort");
  // The qualifier keeps its own spelling, although FROM writes the name in capitals. That the
  // statement is accepted at all shows that matching the two without regard to case covers ä and
  // Ä, not just ASCII letters.
  EXPECT_EQ(s.columns[1].table, u"städte");
  EXPECT_EQ(s.table, u"STÄDTE");
  ASSERT_EQ(s.conditions.size(), 1u);
  EXPECT_EQ(s.conditions[0].value.text, u"Zürich");
}

// The pair has a direction: `parsed` supplies the shape and `text` is tried against it. Where
// `fits` is true, `text` must also be a statement that parse() accepts, because the test parses it
// for comparison.
struct SameShape {
  std::u16string parsed;  // parsed first
  std::u16string text;    // then given
  bool fits;
};

// A shape may save a second parse only if the outcome is the same as parsing anew. So besides the
// yes or no of each pair, every fitting pair is compared with a fresh parse of its second text.
TEST(SqlParse, TextsOfOneShapeParseAlikeButForTheirValues) {
  const std::u16string award =
      u"SELECT [Book - Varlo - Pemdu].[QSO ID - 1] , [Book - Varlo - Pemdu].[QSO ID - 2] FROM  "
      u"[Book - Varlo - Pemdu] WHERE [Book - Varlo - Pemdu].[COUNTY ID] = ";
  // Ends just before the value, so a row built on it shows only what differs.
  const std::u16string t = u"SELECT a FROM t WHERE a = ";
  // Whole numbers and fractions count as one kind of literal for fitting, so 17.25 fits the shape
  // made from 17. Numbers and quoted text do not stand in for each other, and neither does a
  // placeholder for a number. A minus sign belongs to the shape: -5.5 fits -17, but -17 does not
  // fit 17.
  const std::vector<SameShape> cases = {
      {award + u"17", award + u"2345", true},
      {award + u"17", award + u"17", true},
      {t + u"17", t + u"17.25", true},
      {t + u"007 AND b = ?", t + u"8 AND b = ?", true},
      {t + u"17;", t + u"18;", true},
      {t + u"-17", t + u"-5.5", true},
      {t + u"- 17", t + u"- 5", true},  // "-5", though not written so
      {t + u"'x'", t + u"''", true},
      {t + u"'it''s'", t + u"'ab''''c'", true},
      {t + u"'x'", t + u"'[x'", true},
      {u"SELECT a FROM t WHERE [a]=17AND[b]='x'", u"SELECT a FROM t WHERE [a]=1.5AND[b]=']'", true},
      {t + u"1 AND b = 'y'", t + u"22 AND b = 'it''s AND b = ''z'", true},
      // Other blanks between the tokens: parsed anew.
      {t + u"17 ", t + u"18", false},
      {t + u"17", u"SELECT  a\nFROM t\tWHERE a=18", false},
      {t + u"- 17", t + u"-5", false},
      // Another kind of literal, or no literal.
      {t + u"17", t + u"'17'", false},
      {t + u"'x'", t + u"5", false},
      {t + u"17", t + u"-17", false},
      {u"SELECT a FROM t WHERE [a]=17", u"SELECT a FROM t WHERE [a]=[17]", false},
      {t + u"45000", t + u"#1/1/2024#", false},
      {t + u"17", t + u"\u0661\u0667", false},  // digits, though not ASCII ones
      {t + u"17", t + u"?", false},
      // A literal that runs on, or text after it.
      {t + u"17", t + u"17 ORDER BY a", false},
      {t + u"17", t + u"17.5.3", false},
      {t + u"1", t + u"1e5", false},
      {t + u"1", t + u"1.", false},
      {t + u"'abc'", t + u"'ab'c'", false},
      {t + u"'abc'", t + u"'abc", false},
      {t + u"'a' AND b = 'b'", t + u"'a'' AND b = 'b'", false},
      // Other words, or the same in another case.
      {t + u"1", u"SELECT a FROM u WHERE a = 1", false},
      {t + u"1 AND b = 2", t + u"1 XOR b = 2", false},
      {t + u"1", u"select a FROM t WHERE a = 1", false},
      {u"SELECT a FROM t WHERE a = ?", u"SELECT a FROM t WHERE b = ?", false},
      {u"SELECT [a b] FROM t", u"SELECT [a] [b] FROM t", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(utf8(c.parsed) + " -> " + utf8(c.text));
    const bool fits = LiteralsFitting(c.parsed, c.text).has_value();
    EXPECT_EQ(fits, c.fits);
    // Pairs that do not fit end here: they have no values to put in, and some of the texts, such
    // as the one with an open quote, are not valid statements at all.
    if (!fits) continue;
    try {
      // With 17 parsed and 17.25 given, the left side is the first parse with its value replaced
      // and the right side a new parse of the second text. Both must read where=[a]=F:17.25, so
      // the kind has to follow the new literal and not the old one.
      EXPECT_EQ(render(WithValuesOf(jet::sql::parse(c.parsed), c.parsed, c.text)),
                render(jet::sql::parse(c.text)));
    } catch (const jet::Error& e) {
      ADD_FAILURE() << "refused: " << e.what();
    }
  }
}

// `message_part` is matched as a substring, with case and punctuation, so the rest of a message
// may be reworded without touching the table.
struct Refused {
  std::u16string sql;
  std::string message_part;
};

// Refusal is by jet::Error, the one type caught here. An exception of another type would leave the
// loop and end the test as failed.
TEST(SqlParse, RefusesWhatIsNotSupportedAndNamesIt) {
  const std::vector<Refused> cases = {
      {u"", "Empty SQL statement"},
      {u"   \n ", "Empty SQL statement"},
      {u"INSERT INTO t VALUES (1)", "INSERT is not supported"},
      {u"UPDATE t SET a = 1", "UPDATE is not supported"},
      {u"delete FROM t", "DELETE is not supported"},
      {u"DROP TABLE t", "DROP is not supported"},
      {u"SHOW t", "Expected SELECT"},
      {u"SELECT a FROM t INNER JOIN u ON t.a = u.a", "JOIN is not supported"},
      {u"SELECT a FROM t, u", "More than one table"},
      {u"SELECT a FROM t x", "table alias (x)"},
      {u"SELECT a FROM t AS x", "AS (aliases) is not supported"},
      {u"SELECT a AS b FROM t", "AS (aliases) is not supported"},
      {u"SELECT a FROM t ORDER BY a", "ORDER BY is not supported"},
      {u"SELECT a FROM t GROUP BY a", "GROUP BY is not supported"},
      {u"SELECT a FROM t WHERE a = 1 ORDER BY a", "ORDER BY is not supported"},
      {u"SELECT a FROM t UNION SELECT a FROM u", "UNION is not supported"},
      {u"SELECT DISTINCT a FROM t", "DISTINCT is not supported"},
      {u"SELECT TOP 1 a FROM t", "TOP is not supported"},
      {u"SELECT COUNT(*) FROM t", "Functions (COUNT)"},
      {u"SELECT a + 1 FROM t", "operator \"+\" is not supported"},
      {u"SELECT * , a FROM t", "\"*\" together with other columns"},
      {u"SELECT t.* FROM t", "qualified \"*\""},
      {u"SELECT a FROM t WHERE a = 1 OR b = 2", "OR is not supported"},
      {u"SELECT a FROM t WHERE NOT a = 1", "NOT is not supported"},
      {u"SELECT a FROM t WHERE a < 1", "comparison \"<\""},
      {u"SELECT a FROM t WHERE a <> 1", "comparison \"<>\""},
      {u"SELECT a FROM t WHERE a LIKE 'x'", "LIKE is not supported"},
      {u"SELECT a FROM t WHERE a IS NULL", "IS is not supported"},
      {u"SELECT a FROM t WHERE a = NULL", "NULL is not supported"},
      {u"SELECT a FROM t WHERE a IN (1, 2)", "IN is not supported"},
      {u"SELECT a FROM t WHERE (a = 1)", "Parentheses"},
      {u"SELECT a FROM t WHERE a = b", "Comparing a column with a column"},
      {u"SELECT a FROM t WHERE a = 1 + 2", "operator \"+\""},
      {u"SELECT a FROM t WHERE a = \"x\"", "Double-quoted text"},
      {u"SELECT a FROM t WHERE a = #2020-01-01#", "date literal"},
      {u"SELECT a FROM t WHERE a = 1.", "Unexpected \".\""},
      {u"SELECT a FROM t WHERE a = 1e5", "Unexpected \"e5\""},
      {u"SELECT a FROM t WHERE a = ? AND b = ?", "More than one placeholder"},
      {u"SELECT a FROM t WHERE a = :p", "Named parameters"},
      {u"SELECT a FROM t WHERE", "Expected a column name in the WHERE condition"},
      {u"SELECT a FROM t WHERE a =", "Expected a value"},
      {u"SELECT a FROM t WHERE a",
       "Expected \"=\" after the column in the WHERE condition but found the end"},
      {u"SELECT a FROM t WHERE a 1",
       "Expected \"=\" after the column in the WHERE condition but found the number 1"},
      {u"SELECT a FROM t WHERE a = 1 AND", "Expected a column name"},
      {u"SELECT a FROM t; SELECT b FROM t", "A second statement is not supported"},
      {u"SELECT a FROM t;;", "A second statement"},
      {u"SELECT a FROM t WHERE a = 'open", "Unterminated quoted text"},
      {u"SELECT a FROM t WHERE a = 'it''", "Unterminated quoted text"},
      {u"SELECT [a FROM t", "Unterminated bracketed name"},
      {u"SELECT [] FROM t", "Empty bracketed name"},
      {u"SELECT", "Expected a column name after SELECT but found the end"},
      {u"SELECT a", "Expected FROM"},
      {u"SELECT a FROM", "Expected a table name"},
      {u"SELECT FROM t", "Expected a column name"},
      {u"SELECT a FROM WHERE", "Expected a table name"},
      {u"SELECT a FROM db.t", "qualified table name"},
      {u"SELECT u.a FROM t", "[u].[a] names a table other than the FROM table [t]"},
      {u"SELECT a FROM t WHERE [u].[a] = 1", "[u].[a] names a table other than the FROM table [t]"},
      {u"SELECT x.y.z FROM t", "more than one qualifier"},
      {u"SELECT t!a FROM t", "\"!\" qualifier"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(utf8(c.sql));
    try {
      const auto s = jet::sql::parse(c.sql);
      // Reached only if parse() returned. The rendering shows what the statement was taken to
      // mean.
      ADD_FAILURE() << "accepted as: " << render(s);
    } catch (const jet::Error& e) {
      // Searched twice: for the expected part, and for the entire statement between double quotes.
      // For the empty statement the second search looks for a pair of quotes with nothing between
      // them.
      const std::string message = e.what();
      EXPECT_NE(message.find(c.message_part), std::string::npos) << message;
      // The message always shows the statement it refers to.
      EXPECT_NE(message.find("\"" + utf8(c.sql) + "\""), std::string::npos) << message;
    }
  }
}

// Kept apart from the table of refusals because that one demands the whole statement in the
// message, while here the message has to be cut short.
TEST(SqlParse, MessagesShowOnlyTheStartOfHugeStatementsAndNames) {
  // Long enough that quoting it even once in full would break the size limit below. The three
  // cases place it in an open literal, in a stray bracketed name and in a stray text.
  const std::u16string x(100000, u'x');
  const std::vector<Refused> cases = {
      {u"SELECT a FROM t WHERE a = '" + x, "Unterminated quoted text"},
      {u"SELECT a FROM t [" + x + u"]", "Unexpected \"[xxx"},
      {u"SELECT a FROM t WHERE a = 1 '" + x + u"'", "Unexpected text 'xxx"},
  };
  for (const auto& c : cases) {
    try {
      // The result is not needed: returning at all is the failure.
      jet::sql::parse(c.sql);
      ADD_FAILURE() << "accepted";
    } catch (const jet::Error& e) {
      // The limit is in bytes and covers the whole message, so both the statement and the name or
      // text that it complains about have to be shortened.
      EXPECT_LT(std::string(e.what()).size(), 2000u);
      // The parts ending in "xxx" check that the start of the long name or text is still shown,
      // not dropped altogether.
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos) << e.what();
    }
  }
}

}  // namespace
