// SPDX-License-Identifier: GPL-3.0-or-later
// Connection strings: the six pieces as the logbook's queries build them, and
// values holding ";" or quotes read back whole, so they can never add a keyword.
#include <gtest/gtest.h>

#include "logbook/connection.h"
#include "logbook/logbook_db.h"

namespace {

using logbook::ConnectionSettings;
using logbook::ConnectionString;

// Both strings are compared character by character, so the spelling, order and separators of the
// keywords are fixed here. With a null QString as password the keyword is still written, with
// nothing after its "=".
TEST(ConnectionString, IsTheSixPiecesWithAnEmptyPasswordPassedThrough) {
  EXPECT_EQ(ConnectionString(u"/logs/Rovudi Zoridi - QZ7AB.mdb", QString()).View(),
            QStringLiteral("PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source=/logs/Rovudi Zoridi - QZ7AB.mdb;"
                           "Jet OLEDB:Database Password=;"));
  EXPECT_EQ(
      ConnectionString(u"/l/a.mdb", u"k3x9m2pq").View(),
      QStringLiteral(
          "PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source=/l/a.mdb;Jet OLEDB:Database Password=k3x9m2pq;"));
}

TEST(ConnectionString, PathAndPasswordReadBackWhole) {
  // The third row has a path that itself spells out a password and a second data source. All of it
  // must come back as the path, and the password must still be "real".
  const struct {
    const char* path;
    const char* password;
  } cases[] = {
      {"/logs/Rovudi Zoridi - QZ7AB.mdb", ""},
      {"/a;b/Rovudi Zoridi - QZ7AB.mdb", "pw"},
      {"/x;Jet OLEDB:Database Password=evil;Data Source=/other.mdb", "real"},
      {"\"/quoted\".mdb", "pa\"ss"},
      {"/in \"the\" middle.mdb", "semi;colon"},
      {"/ends with space .mdb", " padded "},
      {"/equals=sign.mdb", "a=b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const QString path = QString::fromUtf8(c.path);
    const QString password = QString::fromUtf8(c.password);
    const ConnectionString whole(path, password);
    // Reads back what the line above built, so writer and reader are tested as a pair.
    const ConnectionSettings settings(whole.View());
    EXPECT_EQ(settings.provider, QStringLiteral("Microsoft.Jet.OLEDB.4.0"));
    EXPECT_EQ(settings.data_source, QString::fromUtf8(c.path));
    EXPECT_EQ(settings.password, QString::fromUtf8(c.password));
    // Given in pieces, as a query gives the logbook's path, it is the same string.
    for (qsizetype cut = 0; cut <= path.size(); ++cut) {
      // At cut 0 the first piece is empty, at path.size() the last one is, and the middle one
      // always is. Cutting "/a;b/..." at 2 leaves the ";" in the last piece only, yet the result
      // must equal the string built from the whole path.
      const QStringView pieces[] = {QStringView(path).left(cut), QStringView(), QStringView(path).mid(cut)};
      EXPECT_EQ(ConnectionString(pieces, password).View(), whole.View()) << cut;
    }
  }
}

// The reader looks for "=", ";" and quotes a block of characters at a time: a
// mark at any place, in a text of any length, is found where it is.
TEST(ConnectionString, MarksAreFoundAtEveryPlace) {
  // Three marks, each at every place of every length from 1 to 20, make 3 × 210 = 630 strings.
  for (const char16_t mark : {u';', u'"', u'='}) {
    for (qsizetype size = 1; size <= 20; ++size) {
      for (qsizetype at = 0; at < size; ++at) {
        QString value(size, u'x');
        value[at] = mark;
        SCOPED_TRACE(value.toStdString());
        // The prefix moves the mark three places on: at 0 in the password, it is at 3 in the path.
        // One string thus tests two positions.
        const QString path = QStringLiteral("/l/") + value + QStringLiteral(".mdb");
        const ConnectionString text(path, value);
        const ConnectionSettings settings(text.View());
        EXPECT_EQ(settings.data_source, path);
        EXPECT_EQ(settings.password, value);
      }
    }
  }
}

TEST(ConnectionString, KeywordsMatchWithoutRegardToCase) {
  // The blank after a ";" is skipped before the keyword, but the one before a ";" belongs to the
  // value, so the path keeps its trailing blank.
  const ConnectionSettings settings(
      u"provider=Microsoft.Jet.OLEDB.4.0; DATA SOURCE=/l/a.mdb ;jet oledb:database password=pw");
  EXPECT_EQ(settings.provider, QStringLiteral("Microsoft.Jet.OLEDB.4.0"));
  EXPECT_EQ(settings.data_source, QStringLiteral("/l/a.mdb "));
  EXPECT_EQ(settings.password, QStringLiteral("pw"));
  // The password may be left out and then reads as empty. QString compares null and empty as
  // equal, so this does not tell the two apart.
  EXPECT_EQ(ConnectionSettings(u"PROVIDER=p;Data Source=/a.mdb").password, QString());
}

TEST(ConnectionString, MalformedStringsAreRefusedNamingThePiece) {
  // PROVIDER and Data Source are both required, while an unknown keyword, a repeated one or a
  // piece without "=" is refused instead of being skipped.
  const struct {
    const char* text;
    const char* fragment;
  } cases[] = {
      {"PROVIDER=Microsoft.Jet.OLEDB.4.0;", "no Data Source"},
      {"Data Source=/a.mdb;", "no PROVIDER"},
      {"PROVIDER=p;Data Source=/a.mdb;User ID=admin;", "\"User ID\" is not supported"},
      {"PROVIDER=p;Data Source=/a.mdb;Data Source=/b.mdb;", "\"Data Source\" twice"},
      {"PROVIDER=p;Data Source=\"/a;b.mdb;", "closing double quote"},
      {"PROVIDER=p;Data Source=\"/a\"b.mdb;", "followed by more text"},
      {"PROVIDER=p;garbage;Data Source=/a.mdb", "\"garbage\" has no \"=\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      const ConnectionSettings settings(QString::fromUtf8(c.text));
      ADD_FAILURE() << "accepted";
    } catch (const logbook::DatabaseError& error) {
      // The fragment carries the name of the offending piece, so a refusal for another reason
      // fails the case.
      EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
    }
  }
}

}  // namespace
