// SPDX-License-Identifier: GPL-3.0-or-later
// Connection strings and the connection that opens a database file for a recordset.
#include "logbook/connection.h"

#include <QCoreApplication>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "jet/file_cache.h"
#include "logbook/ignoring_case.h"
#include "logbook/logbook_db.h"
#include "logbook/logbook_file.h"

namespace logbook {
namespace {

constexpr QStringView kProviderKeyword = u"PROVIDER";
constexpr QStringView kDataSourceKeyword = u"Data Source";
constexpr QStringView kPasswordKeyword = u"Jet OLEDB:Database Password";
constexpr QStringView kProvider = u"Microsoft.Jet.OLEDB.4.0";
static_assert(kProvider.size() + 1 == sizeof kJetProvider,
              "the provider's name, as logbook_names.h spells it");

// The engine reads the text where it lies; no copy is needed.
std::u16string_view View(QStringView text) {
  return std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size()));
}

qsizetype Size(std::span<const QStringView> pieces) {
  qsizetype size = 0;
  for (const QStringView piece : pieces) size += piece.size();
  return size;
}

// Where the first of `a` or `b` lies in `text` from `from` on, or text's size;
// eight characters at a time, as a connection string is read for every query.
qsizetype FindEither(QStringView text, qsizetype from, char16_t a, char16_t b) {
  using Block = std::uint16_t __attribute__((vector_size(16)));
  constexpr qsizetype kBlock = sizeof(Block) / sizeof(char16_t);
  const char16_t* const chars = text.utf16();
  const qsizetype size = text.size();
  for (; size - from >= kBlock; from += kBlock) {
    Block block;
    std::memcpy(&block, chars + from, sizeof block);
    const auto found = (block == a) | (block == b);
    std::uint64_t halves[2];
    std::memcpy(halves, &found, sizeof halves);
    // Each character found is 16 set bits.
    if (halves[0] != 0) return from + __builtin_ctzll(halves[0]) / 16;
    if (halves[1] != 0) return from + 4 + __builtin_ctzll(halves[1]) / 16;
  }
  while (from < size && chars[from] != a && chars[from] != b) ++from;
  return from;
}
qsizetype Find(QStringView text, qsizetype from, char16_t c) { return FindEither(text, from, c, c); }

// The one quoting rule: a value that holds ";" or begins with a double quote is
// written between double quotes, with inner quotes doubled. The value is the
// pieces joined.
void AppendConnectionStringValue(WipedBuffer& text, std::span<const QStringView> value) {
  bool quoted = false;
  bool first = true;
  for (const QStringView piece : value) {
    if (piece.isEmpty()) continue;
    quoted = quoted || (first && piece.front() == u'"') || Find(piece, 0, u';') != piece.size();
    first = false;
  }
  if (!quoted) {
    for (const QStringView piece : value) text.Append(piece);
    return;
  }
  text.Append(u'"');
  for (const QStringView piece : value) {
    for (const QChar c : piece) {
      if (c == u'"') text.Append(u'"');
      text.Append(c.unicode());
    }
  }
  text.Append(u'"');
}

constexpr QStringView kStart = u"PROVIDER=";
constexpr QStringView kSource = u";Data Source=";
constexpr QStringView kPassword = u";Jet OLEDB:Database Password=";

// Room for both values quoted, every character of them a doubled quote.
qsizetype ConnectionStringRoom(std::span<const QStringView> path, QStringView password) {
  return kStart.size() + kProvider.size() + kSource.size() + kPassword.size() + 1 + 2 * (Size(path) + 2) +
         2 * (password.size() + 2);
}

}  // namespace

ConnectionString::ConnectionString(std::span<const QStringView> path, QStringView password)
    : text_(ConnectionStringRoom(path, password)) {
  text_.Append(kStart);
  text_.Append(kProvider);
  text_.Append(kSource);
  AppendConnectionStringValue(text_, path);
  text_.Append(kPassword);
  AppendConnectionStringValue(text_, std::span(&password, 1));
  text_.Append(u';');
}

ConnectionSettings::ConnectionSettings(QStringView text) : values_(text.size()) {
  // One pass over the text; the values are unquoted into values_, which can
  // hold them all since none is longer than the text it was read from.
  bool seen_provider = false;
  bool seen_source = false;
  bool seen_password = false;
  const qsizetype size = text.size();
  qsizetype at = 0;
  while (at < size) {
    const qsizetype equals = FindEither(text, at, u'=', u';');
    if (equals == size || text[equals] == u';') {
      // A piece without "=": nothing but blanks, or malformed.
      const QStringView piece = text.sliced(at, equals - at);
      if (!piece.trimmed().isEmpty()) {
        Fail(QCoreApplication::translate("Connection", "The connection string piece \"%1\" has no \"=\"")
                 .arg(piece));
      }
      at = equals + 1;
      continue;
    }
    const QStringView keyword = text.sliced(at, equals - at).trimmed();
    const qsizetype value_start = values_.Size();
    at = equals + 1;
    if (at < size && text[at] == u'"') {
      ++at;
      // Copied a run at a time: from here to the next quote.
      for (;;) {
        const qsizetype quote = Find(text, at, u'"');
        if (quote == size) {
          Fail(QCoreApplication::translate("Connection",
                                           "The value of \"%1\" in the connection string lacks its closing "
                                           "double quote")
                   .arg(keyword));
        }
        values_.Append(text.sliced(at, quote - at));
        at = quote;
        if (at + 1 < size && text[at + 1] == u'"') {
          values_.Append(u'"');
          at += 2;
          continue;
        }
        ++at;
        break;
      }
      while (at < size && text[at] == u' ') ++at;
      if (at < size && text[at] != u';') {
        Fail(QCoreApplication::translate(
                 "Connection", "The quoted value of \"%1\" in the connection string is followed by more text")
                 .arg(keyword));
      }
      ++at;
    } else {
      // The piece's first ";" lies past its "=" (or there is none): it ends the value.
      const qsizetype semicolon = Find(text, at, u';');
      values_.Append(text.sliced(at, semicolon - at));
      at = semicolon + 1;
    }
    const QStringView value = values_.Mid(value_start);

    const auto take = [&](bool& seen, QStringView& into) {
      if (seen)
        Fail(QCoreApplication::translate("Connection", "The connection string gives \"%1\" twice")
                 .arg(keyword));
      seen = true;
      into = value;
    };
    if (SameIgnoringCase(keyword, kProviderKeyword)) {
      take(seen_provider, provider);
    } else if (SameIgnoringCase(keyword, kDataSourceKeyword)) {
      take(seen_source, data_source);
    } else if (SameIgnoringCase(keyword, kPasswordKeyword)) {
      take(seen_password, password);
    } else {
      Fail(QCoreApplication::translate("Connection", "The connection string keyword \"%1\" is not supported")
               .arg(keyword));
    }
  }
  if (!seen_provider)
    Fail(QCoreApplication::translate("Connection", "The connection string names no PROVIDER"));
  if (!seen_source)
    Fail(QCoreApplication::translate("Connection", "The connection string names no Data Source"));
}

namespace {

jet::Database OpenDatabase(QStringView connection_string) {
  const ConnectionSettings settings(connection_string);
  if (!SameIgnoringCase(settings.provider, kProvider)) {
    Fail(QCoreApplication::translate("Connection", "The provider \"%1\" is not available; only \"%2\" is")
             .arg(settings.provider, QString::fromLatin1(kJetProvider)));
  }
  jet::FileCache* const run_cache = RunFileCache::InUse();
  std::optional<jet::FileCache> nothing_kept;
  jet::FileCache& cache = run_cache != nullptr ? *run_cache : nothing_kept.emplace();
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

Connection::Connection(QStringView connection_string) : database_(OpenDatabase(connection_string)) {}

Connection::~Connection() = default;

jet::Cursor Connection::Query(const QString& sql, const std::optional<QString>& parameter) {
  return CallEngine(sql, [&] {
    std::optional<std::u16string> value;
    if (parameter) value = parameter->toStdU16String();
    return database_.query(View(sql), value);
  });
}

}  // namespace logbook
