// SPDX-License-Identifier: GPL-3.0-or-later
// Database: opening (header, password, catalog) and running statements.
#include "jet/database.h"

#include "jet/catalog.h"
#include "jet/file_cache.h"
#include "jet/header.h"
#include "jet/known_file.h"
#include "jet/page_file.h"
#include "jet/query.h"
#include "jet/sql.h"
#include "jet/text.h"

namespace jet {

// Opens a database by one of two routes and runs SELECT statements on it. An open first asks the
// cache for a file still held open under that name; failing that, it opens the file, reads its
// start and either recalls what the cache knows or decodes the header anew. Both routes then join
// the pages to the shared store and check the password before a Database is handed out. Impl pairs
// this open's PageFile with the KnownFile, where plans are kept from one query to the next.
struct Database::Impl {
  Impl(NativeFileName name, PageFile::IfMissing if_missing) : file(std::move(name), if_missing) {}
  Impl(NativeFileName name, std::shared_ptr<const FileDescriptor> held, const FileIdentity& identity)
      : file(std::move(name), std::move(held), identity) {}
  PageFile file;
  std::shared_ptr<KnownFile> known;  // shared with the cache, if there is one
};

Database::Database(std::shared_ptr<Impl> impl) : impl_(std::move(impl)) {}
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

Database Database::open(const std::filesystem::path& path, std::u16string_view password) {
  return open(NativeFileName{path.string()}, password);
}

Database Database::open(NativeFileName file, std::u16string_view password) {
  // The cache dies when this call returns; the Database keeps its own share of the KnownFile
  // through Impl, so it stays usable.
  FileCache nothing_kept;
  return open(std::move(file), password, nothing_kept);
}

Database Database::open(NativeFileName file, std::u16string_view password, FileCache& cache) {
  // The dereference relies on the false: the empty optional is returned only for a file opened
  // with IfMissing::Leave.
  return *open(std::move(file), password, cache, false);
}

std::optional<Database> Database::open_if_present(NativeFileName file, std::u16string_view password,
                                                  FileCache& cache) {
  return open(std::move(file), password, cache, true);
}

std::optional<Database> Database::open(NativeFileName file, std::u16string_view password, FileCache& cache,
                                       bool missing_is_nothing) {
  std::shared_ptr<Impl> impl;
  bool known_before = true;
  if (std::shared_ptr<KnownFile> held = cache.recall_held(file.bytes)) {
    // The descriptor and identity are taken from held here because the next line moves it away.
    impl = std::make_shared<Impl>(std::move(file), held->descriptor(), held->identity());
    impl->known = std::move(held);
  } else {
    impl = std::make_shared<Impl>(
        std::move(file), missing_is_nothing ? PageFile::IfMissing::Leave : PageFile::IfMissing::Throw);
    PageFile& pages = impl->file;
    if (pages.missing()) return std::nullopt;
    PageBuffer* first_page = nullptr;
    const std::size_t length = pages.read_start(first_page);
    impl->known = cache.recall(pages.identity(), pages.start());
    if (!impl->known) {
      // Decoding the header also checks the file's size and sets its key.
      known_before = false;
      // The copy must come before decode_header, which is handed the page buffer to change: a
      // later recall compares bytes as read, before unmasking.
      std::vector<std::uint8_t> as_read(pages.start().begin(), pages.start().end());
      HeaderPage header = decode_header(pages, *first_page, length);
      impl->known = std::make_shared<KnownFile>(pages, std::move(as_read), std::move(header));
      // The file is remembered before the password check below, so an open refused for its
      // password still leaves the file known to the cache.
      cache.remember(impl->known);
    }
  }
  // A held or recalled file skipped decode_header, so the size check and the key it would have set
  // on this new PageFile are supplied here.
  if (known_before) {
    impl->file.require_whole_pages();
    impl->file.set_database_key(impl->known->header().info.database_key);
  }
  PageFile& pages = impl->file;
  // The store lives as long as what is known of the file, which the pages share.
  pages.keep_pages_in(std::shared_ptr<PageStore>(impl->known, &impl->known->pages()),
                      std::shared_ptr<ReadAhead>(impl->known, &impl->known->read_ahead()));
  check_password(impl->known->header(), password, pages.name());
  return Database(std::move(impl));
}

bool Database::has_password(NativeFileName file) {
  PageFile pages(std::move(file));
  return read_header(pages).info.has_password;
}

std::optional<bool> Database::has_password_if_present(NativeFileName file) {
  PageFile pages(std::move(file), PageFile::IfMissing::Leave);
  if (pages.missing()) return std::nullopt;
  return read_header(pages).info.has_password;
}

const HeaderInfo& Database::header() const { return impl_->known->header().info; }
const FileIdentity& Database::identity() const { return impl_->file.identity(); }

std::vector<std::u16string> Database::user_tables() const {
  std::vector<std::u16string> names;
  for (const auto& table : impl_->known->catalog(impl_->file).user_tables()) names.push_back(table.name);
  return names;
}

namespace {

// The definition of the table a statement reads. Throws jet::Error.
std::shared_ptr<const TableDefinition> table_of(KnownFile& known, const PageFile& file,
                                                const sql::SelectStatement& statement) {
  const std::optional<CatalogTable> table = known.user_table(file, statement.table);
  if (!table) {
    throw Error("The database '" + file.name() + "' has no table '" + to_utf8(statement.table) + "'");
  }
  // This is refused before the definition is asked for, since the rows are not in this file.
  if (table->linked) {
    throw Error("[" + to_utf8(table->name) + "] is a linked table (its data is in " +
                (table->linked_to.empty() ? std::string("another database") : to_utf8(table->linked_to)) +
                "); linked tables are not supported");
  }
  return known.table_definition(file, *table);
}

}  // namespace

Cursor Database::query(std::u16string_view sql, const std::optional<std::u16string>& parameter,
                       Access access) {
  KnownFile& known = *impl_->known;
  const KnownFile::GivenStatement given = known.statement(sql);
  KnownFile::KnownStatement& statement = *given.known;
  // A statement is planned once its table is found; the table is looked up
  // before the parameter is checked, and the columns after it.
  std::shared_ptr<const TableDefinition> table =
      statement.plan ? nullptr : table_of(known, impl_->file, statement.parsed);
  // This runs for planned statements too, as each query brings its own parameter. If it throws on
  // a first query, the plan stays unset and the next query looks the table up again.
  check_parameter(statement.parsed, parameter);
  // The table is set only when there was no plan yet. The plan is stored in the known statement,
  // so later queries skip both the planning and the read-ahead's notice of it.
  if (table) {
    statement.plan = plan_statement(table, statement.parsed);
    known.read_ahead().plan(impl_->file, *table, lookup_index(*statement.plan));
  }
  // The pointer handed over points at the PageFile but shares ownership of Impl, which is what
  // lets a cursor outlive its Database.
  return open_cursor(std::shared_ptr<const PageFile>(impl_, &impl_->file), statement.plan, given.values,
                     parameter, access);
}

Result Database::execute(std::u16string_view sql, const std::optional<std::u16string>& parameter,
                         Access access) {
  Cursor cursor = query(sql, parameter, access);
  Result result{cursor.columns(), {}, cursor.index_used()};
  std::vector<Value> row;
  while (cursor.next()) {
    cursor.values(row);
    // The row is copied, because values() refills the same vector for the next one.
    result.rows.push_back(row);
  }
  return result;
}

}  // namespace jet
