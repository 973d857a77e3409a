// Connection strings and the connection that opens a database file for a recordset.
#include "logbook/connection.h"

#include <QFile>
#include <array>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <system_error>

#include "logbook/ignoring_case.h"
#include "logbook/logbook_db.h"
#include "logbook/logbook_file.h"

namespace logbook {
namespace {

constexpr QStringView kProviderKeyword = u"PROVIDER";
constexpr QStringView kDataSourceKeyword = u"Data Source";
constexpr QStringView kPasswordKeyword = u"Jet OLEDB:Database Password";

// The engine reads the text where it lies; no copy is needed.
std::u16string_view View(const QString& text) {
  return std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                             static_cast<std::size_t>(text.size()));
}

bool NeedsQuotes(QStringView value) { return value.contains(u';') || value.startsWith(u'"'); }

void AppendConnectionStringValue(QString& text, QStringView value) {
  if (!NeedsQuotes(value)) {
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

QString ConnectionStringValue(const QString& value) {
  if (!NeedsQuotes(value)) return value;
  QString quoted;
  AppendConnectionStringValue(quoted, value);
  return quoted;
}

namespace {

// ASCII text as UTF-16, joined at compile time: the fixed pieces of a
// connection string are copied, not converted, at every query.
template <std::size_t... Sizes>
constexpr auto Utf16Joined(const char (&... parts)[Sizes]) {
  std::array<char16_t, (0 + ... + (Sizes - 1))> joined{};
  std::size_t at = 0;
  const auto put = [&](const char* part, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) joined[at++] = static_cast<char16_t>(part[i]);
  };
  (put(parts, Sizes - 1), ...);
  return joined;
}

constexpr auto kSourcePrefix = Utf16Joined("PROVIDER=", kJetProvider, ";Data Source=");
constexpr auto kPasswordPrefix = Utf16Joined(";Jet OLEDB:Database Password=");
constexpr auto kFileStart = Utf16Joined(kLogbookFileStart);
constexpr auto kFileEnd = Utf16Joined(kLogbookFileEnd);

template <std::size_t Size>
QStringView ViewOf(const std::array<char16_t, Size>& text) {
  return QStringView(text.data(), static_cast<qsizetype>(Size));
}

void AppendConnectionString(QString& text, QStringView path, QStringView password) {
  text.append(ViewOf(kSourcePrefix));
  AppendConnectionStringValue(text, path);
  text.append(ViewOf(kPasswordPrefix));
  AppendConnectionStringValue(text, password);
  text.append(u';');
}

}  // namespace

QString BuildConnectionString(const QString& path, const QString& password) {
  QString text;
  AppendConnectionString(text, path, password);
  return text;
}

void WriteLogbookConnectionString(QString& text, const QString& folder, const QString& call_sign,
                                  const QString& password) {
  // The path is quoted when it holds a ";" or begins with a double quote; it
  // begins with the folder, or with the file name's start when the folder is empty.
  const bool quoted_path = folder.contains(u';') || folder.startsWith(u'"') || call_sign.contains(u';');
  if (quoted_path || NeedsQuotes(password)) {
    text.resize(0);
    AppendConnectionString(text, LogbookPath(folder, call_sign), password);
    return;
  }
  // Nothing to quote, as nearly always: the pieces are copied where they go.
  const QStringView pieces[] = {ViewOf(kSourcePrefix),
                                folder,
                                ViewOf(kFileStart),
                                call_sign,
                                ViewOf(kFileEnd),
                                ViewOf(kPasswordPrefix),
                                password,
                                u";"};
  qsizetype size = 0;
  for (const QStringView piece : pieces) size += piece.size();
  text.resize(size);
  QChar* at = text.data();
  for (const QStringView piece : pieces) {
    if (piece.isEmpty()) continue;  // an empty password may have no data at all
    std::memcpy(static_cast<void*>(at), piece.data(), static_cast<std::size_t>(piece.size()) * sizeof(QChar));
    at += piece.size();
  }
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
      Fail(QStringLiteral("The connection string piece \"%1\" has no \"=\"").arg(piece));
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
          Fail(QStringLiteral("The value of \"%1\" in the connection string lacks its closing "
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
        Fail(QStringLiteral("The quoted value of \"%1\" in the connection string is followed by more text")
                 .arg(keyword));
      }
      ++at;
    } else {
      const qsizetype end = text.indexOf(u';', at);
      value = text.mid(at, end < 0 ? text.size() - at : end - at).toString();
      at = end < 0 ? text.size() : end + 1;
    }

    const auto take = [&](bool& seen, QString& into) {
      if (seen) Fail(QStringLiteral("The connection string gives \"%1\" twice").arg(keyword));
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
      Fail(QStringLiteral("The connection string keyword \"%1\" is not supported").arg(keyword));
    }
  }
  if (!seen_provider) Fail(QStringLiteral("The connection string names no PROVIDER"));
  if (!seen_source) Fail(QStringLiteral("The connection string names no Data Source"));
  return settings;
}

namespace {

template <typename FileName>
jet::Database OpenFile(FileName&& file, const QString& password) {
  try {
    return jet::Database::open(std::forward<FileName>(file), View(password));
  } catch (...) {
    RethrowAsDatabaseError(QString());
  }
}

// A connection string read into its pieces, the file's name as bytes, and
// whether the provider is ours.
struct ReadConnectionString {
  QString text;
  ConnectionSettings settings;
  std::string file_name;
  bool jet_provider = false;
};

// The pieces of the connection string, read once for its text: every query of
// a run passes the same one, and reading it cost as much as the rest of the
// layer. A text that does not read is refused every time it comes.
const ReadConnectionString& PiecesOf(const QString& connection_string) {
  thread_local std::optional<ReadConnectionString> last;
  if (!last || QStringView(last->text) != QStringView(connection_string)) {
    last.reset();
    ConnectionSettings settings = ParseConnectionString(connection_string);
    std::string file_name = QFile::encodeName(settings.data_source).toStdString();
    const bool jet_provider = SameIgnoringCase(settings.provider, QLatin1StringView(kJetProvider).toString());
    last = ReadConnectionString{connection_string, std::move(settings), std::move(file_name), jet_provider};
  }
  return *last;
}

jet::Database OpenDatabase(const QString& connection_string) {
  const ReadConnectionString& pieces = PiecesOf(connection_string);
  const ConnectionSettings& settings = pieces.settings;
  if (!pieces.jet_provider) {
    Fail(QStringLiteral("The provider \"%1\" is not available; only \"%2\" is")
             .arg(settings.provider, QString::fromLatin1(kJetProvider)));
  }
  // A file found before without regard to case is opened straight away; its open
  // is the check that it is still there (logbook_file.h).
  if (std::optional<std::string> remembered = RememberedDatabaseFile(settings.data_source)) {
    try {
      return OpenFile(jet::NativeFileName{*std::move(remembered)}, settings.password);
    } catch (const PasswordRefusedError&) {
      throw;
    } catch (const DatabaseError&) {
      ForgetDatabaseFile();  // renamed or removed: look for it anew below
    }
  }
  // The exact name is tried first, with no look at the folder before: the look
  // costs as much as the rest of the layer, and is only needed when that fails.
  // The name goes to the engine as bytes; a std::filesystem::path, which splits
  // the name into its parts, is made only when the exact name fails.
  try {
    return OpenFile(jet::NativeFileName{pieces.file_name}, settings.password);
  } catch (const PasswordRefusedError&) {
    throw;
  } catch (const DatabaseError&) {
    const std::filesystem::path exact(pieces.file_name);
    std::error_code error;
    if (std::filesystem::exists(exact, error)) throw;
  }
  return OpenFile(ResolveDatabaseFile(settings.data_source), settings.password);
}

}  // namespace

bool DatabaseHasPassword(const QString& path) {
  try {
    const std::string exact = QFile::encodeName(path).toStdString();
    std::error_code error;
    if (std::filesystem::exists(exact, error)) return jet::Database::has_password(jet::NativeFileName{exact});
    return jet::Database::has_password(jet::NativeFileName{ResolveDatabaseFile(path).string()});
  } catch (const jet::Error& error) {
    throw DatabaseError(error.what());
  }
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
