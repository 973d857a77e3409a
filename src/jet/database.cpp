// Database: opening (header, password, catalog) and running statements.
#include "jet/database.h"

#include "jet/catalog.h"
#include "jet/header.h"
#include "jet/page_file.h"
#include "jet/query.h"
#include "jet/sql.h"
#include "jet/text.h"

namespace jet {

struct Database::Impl {
  explicit Impl(NativeFileName name) : file(std::move(name)) {}
  PageFile file;
  HeaderPage header;
  std::optional<Catalog> catalog;

  const Catalog& tables() {
    if (!catalog) catalog = Catalog::read(file);
    return *catalog;
  }
};

Database::Database(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

Database Database::open(const std::filesystem::path& path, std::u16string_view password) {
  return open(NativeFileName{path.string()}, password);
}

Database Database::open(NativeFileName file, std::u16string_view password) {
  auto impl = std::make_unique<Impl>(std::move(file));
  impl->header = read_header(impl->file);
  check_password(impl->header, password, impl->file.name());
  return Database(std::move(impl));
}

bool Database::has_password(NativeFileName file) {
  PageFile pages(std::move(file));
  return read_header(pages).info.has_password;
}

const HeaderInfo& Database::header() const { return impl_->header.info; }
const FileIdentity& Database::identity() const { return impl_->file.identity(); }

std::vector<std::u16string> Database::user_tables() const {
  std::vector<std::u16string> names;
  for (const auto& table : impl_->tables().user_tables()) names.push_back(table.name);
  return names;
}

Cursor Database::query(std::u16string_view sql, const std::optional<std::u16string>& parameter,
                       Access access) {
  const sql::SelectStatement statement = sql::parse(sql);
  // A query reads the catalog only as far as its table.
  std::optional<CatalogTable> table;
  if (impl_->catalog) {
    if (const CatalogTable* found = impl_->catalog->find(statement.table)) table = *found;
  }
  // Not a local table the catalog held: perhaps a linked one.
  if (!table) table = Catalog::find_user_table(impl_->file, statement.table);
  if (!table) {
    throw Error("The database '" + impl_->file.name() + "' has no table '" + to_utf8(statement.table) + "'");
  }
  if (table->linked) {
    throw Error("[" + to_utf8(table->name) + "] is a linked table (its data is in " +
                (table->linked_to.empty() ? std::string("another database") : to_utf8(table->linked_to)) +
                "); linked tables are not supported");
  }
  return open_cursor(impl_->file, *table, statement, parameter, access);
}

Result Database::execute(std::u16string_view sql, const std::optional<std::u16string>& parameter,
                         Access access) {
  Cursor cursor = query(sql, parameter, access);
  Result result{cursor.columns(), {}, cursor.index_used()};
  std::vector<Value> row;
  while (cursor.next()) {
    cursor.values(row);
    result.rows.push_back(row);
  }
  return result;
}

}  // namespace jet
