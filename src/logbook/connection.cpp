// SPDX-License-Identifier: GPL-3.0-or-later
// Connection strings and the connection that opens a database file for a recordset.
#include "logbook/connection.h"

#include <QCoreApplication>
#include <optional>
#include <string>

#include "jet/file_cache.h"
#include "logbook/ignoring_case.h"
#include "logbook/logbook_db.h"
#include "logbook/logbook_file.h"
#include "logbook/wiped_text.h"

namespace logbook {
namespace {

constexpr QStringView kProviderKeyword = u"PROVIDER";
constexpr QStringView kDataSourceKeyword = u"Data Source";
constexpr QStringView kPasswordKeyword = u"Jet OLEDB:Database Password";
constexpr QStringView kProvider = u"Microsoft.Jet.OLEDB.4.0";
static_assert(kProvider.size() + 1 == sizeof kJetProvider,
              "the provider's name, as logbook_names.h spells it");

// The engine reads the text where it lies; no copy is needed.
std::u16string_view View(const QString& text) {
  return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                             static_cast<std::size_t>(text.size()));
}

// The one quoting rule: a value that holds ";" or begins with a double quote is
// written between double quotes, with inner quotes doubled.
void AppendConnectionStringValue(QString& text, QStringView value) {
  if (!value.contains(u';') && !value.startsWith(u'"')) {
    text.append(value);
    return;
  }
  text.append(u'"');
  for (const QChar c : value) {
    if (c == u'"') text.append(u'"');
    text.append(c);
  }
  text.append(u'"');
}

}  // namespace

QString BuildConnectionString(const QString& path, const QString& password) {
  // UTF-16 already, as the string is: a query builds it anew every time, and
  // these are copied, not converted.
  constexpr QStringView kStart = u"PROVIDER=";
  constexpr QStringView kSource = u";Data Source=";
  constexpr QStringView kPassword = u";Jet OLEDB:Database Password=";
  QString text;
  // Room for both values quoted.
  text.reserve(kStart.size() + kProvider.size() + kSource.size() + kPassword.size() +
               2 * (path.size() + password.size()) + 5);
  text += kStart;
  text += kProvider;
  text += kSource;
  AppendConnectionStringValue(text, path);
  text += kPassword;
  AppendConnectionStringValue(text, password);
  text += u';';
  return text;
}

ConnectionSettings ParseConnectionString(const QString& string) {
  // Read through views: a connection string is read for every query, and only a
  // value that is kept, or a piece named in an error, becomes a string of its own.
  const QStringView text(string);
  ConnectionSettings settings;
  bool seen_provider = false;
  bool seen_source = false;
  bool seen_password = false;
  qsizetype at = 0;
  while (at < text.size()) {
    const qsizetype equals = text.indexOf(u'=', at);
    const qsizetype semicolon = text.indexOf(u';', at);
    if (semicolon == at) {  // an empty piece
      ++at;
      continue;
    }
    if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
      const QStringView piece = text.mid(at, semicolon < 0 ? text.size() - at : semicolon - at);
      if (piece.trimmed().isEmpty()) {
        at = semicolon < 0 ? text.size() : semicolon + 1;
        continue;
      }
      Fail(QCoreApplication::translate("Connection", "The connection string piece \"%1\" has no \"=\"")
               .arg(piece));
    }
    const QStringView keyword = text.mid(at, equals - at).trimmed();
    QString value;
    at = equals + 1;
    if (at < text.size() && text[at] == u'"') {
      ++at;
      // Copied a run at a time: from here to the next quote.
      for (;;) {
        const qsizetype quote = text.indexOf(u'"', at);
        if (quote < 0) {
          Fail(QCoreApplication::translate("Connection",
                                           "The value of \"%1\" in the connection string lacks its closing "
                                           "double quote")
                   .arg(keyword));
        }
        value += text.mid(at, quote - at);
        at = quote;
        if (at + 1 < text.size() && text[at + 1] == u'"') {
          value += u'"';
          at += 2;
          continue;
        }
        ++at;
        break;
      }
      while (at < text.size() && text[at] == u' ') ++at;
      if (at < text.size() && text[at] != u';') {
        Fail(QCoreApplication::translate(
                 "Connection", "The quoted value of \"%1\" in the connection string is followed by more text")
                 .arg(keyword));
      }
      ++at;
    } else {
      // The piece's first ";" lies past its "=" (or there is none): it ends the value.
      value = text.mid(at, semicolon < 0 ? text.size() - at : semicolon - at).toString();
      at = semicolon < 0 ? text.size() : semicolon + 1;
    }

    const auto take = [&](bool& seen, QString& into) {
      if (seen)
        Fail(QCoreApplication::translate("Connection", "The connection string gives \"%1\" twice")
                 .arg(keyword));
      seen = true;
      into = std::move(value);
    };
    if (SameIgnoringCase(keyword, kProviderKeyword)) {
      take(seen_provider, settings.provider);
    } else if (SameIgnoringCase(keyword, kDataSourceKeyword)) {
      take(seen_source, settings.data_source);
    } else if (SameIgnoringCase(keyword, kPasswordKeyword)) {
      take(seen_password, settings.password);
    } else {
      Fail(QCoreApplication::translate("Connection", "The connection string keyword \"%1\" is not supported")
               .arg(keyword));
    }
  }
  if (!seen_provider)
    Fail(QCoreApplication::translate("Connection", "The connection string names no PROVIDER"));
  if (!seen_source)
    Fail(QCoreApplication::translate("Connection", "The connection string names no Data Source"));
  return settings;
}

namespace {

jet::Database OpenDatabase(const QString& connection_string) {
  ConnectionSettings settings = ParseConnectionString(connection_string);
  const WipedOnExit wiped(settings.password);
  if (!SameIgnoringCase(settings.provider, kProvider)) {
    Fail(QCoreApplication::translate("Connection", "The provider \"%1\" is not available; only \"%2\" is")
             .arg(settings.provider, QString::fromLatin1(kJetProvider)));
  }
  jet::FileCache nothing_kept;
  jet::FileCache* const run_cache = RunFileCache::InUse();
  jet::FileCache& cache = run_cache != nullptr ? *run_cache : nothing_kept;
  return OpenDatabaseFile(settings.data_source, cache, [&](std::string name) {
    return CallEngine(QString(), [&] {
      return jet::Database::open_if_present(jet::NativeFileName{std::move(name)}, View(settings.password),
                                            cache);
    });
  });
}

}  // namespace

bool DatabaseHasPassword(const QString& path) {
  jet::FileCache nothing_kept;
  jet::FileCache* const run_cache = RunFileCache::InUse();
  return OpenDatabaseFile(path, run_cache != nullptr ? *run_cache : nothing_kept, [](std::string name) {
    return CallEngine(QString(), [&] {
      return jet::Database::has_password_if_present(jet::NativeFileName{std::move(name)});
    });
  });
}

Connection::Connection(const QString& connection_string) : database_(OpenDatabase(connection_string)) {}

Connection::~Connection() = default;

jet::Cursor Connection::Query(const QString& sql, const std::optional<QString>& parameter) {
  return CallEngine(sql, [&] {
    std::optional<std::u16string> value;
    if (parameter) value = parameter->toStdU16String();
    return database_.query(View(sql), value);
  });
}

}  // namespace logbook
