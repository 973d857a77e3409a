// SPDX-License-Identifier: GPL-3.0-or-later
// What is known of a file between opens; see known_file.h and file_cache.h.
#include "jet/known_file.h"

#include <algorithm>
#include <cstring>

namespace jet {
namespace {

// More distinct table names or statement texts than a program uses; past them
// the oldest give way.
constexpr std::size_t kMaxTableNames = 64;
constexpr std::size_t kMaxStatements = 16;

}  // namespace

KnownFile::KnownFile(const PageFile& file, std::vector<std::uint8_t> header_bytes, HeaderPage header)
    : name_(file.name()),
      identity_(file.identity()),
      descriptor_(file.descriptor()),
      header_bytes_(std::move(header_bytes)),
      header_(std::move(header)) {}

bool KnownFile::describes(const FileIdentity& identity, std::span<const std::uint8_t> header_bytes) const {
  return identity == identity_ && header_bytes.size() == header_bytes_.size() &&
         std::memcmp(header_bytes.data(), header_bytes_.data(), header_bytes.size()) == 0;
}

const Catalog& KnownFile::catalog(const PageFile& file) {
  if (!catalog_) catalog_ = Catalog::read(file);
  return *catalog_;
}

std::optional<CatalogTable> KnownFile::user_table(const PageFile& file, std::u16string_view name) {
  for (const auto& [known_name, table] : tables_by_name_) {
    if (known_name == name) return table;
  }
  // The whole catalog, when it was read, lists the local tables; otherwise, or
  // for a linked table, it is read only as far as the table.
  std::optional<CatalogTable> found;
  if (const CatalogTable* listed = catalog_ ? catalog_->find(name) : nullptr) {
    found = *listed;
  } else {
    found = Catalog::find_user_table(file, name);
  }
  if (!found) return std::nullopt;
  if (tables_by_name_.size() >= kMaxTableNames) tables_by_name_.erase(tables_by_name_.begin());
  tables_by_name_.emplace_back(std::u16string(name), *found);
  return found;
}

std::shared_ptr<const TableDefinition> KnownFile::table_definition(const PageFile& file,
                                                                   const CatalogTable& table) {
  std::shared_ptr<const TableDefinition>& known = definitions_[table.definition_page];
  if (!known) {
    known = std::make_shared<const TableDefinition>(
        read_table_definition(file, table.definition_page, table.name));
  }
  return known;
}

KnownFile::GivenStatement KnownFile::statement(std::u16string_view text) {
  const auto known = std::find_if(statements_.begin(), statements_.end(), [&](const auto& statement) {
    return statement->shape.fits(text, literals_);
  });
  if (known != statements_.end()) {
    // The newest first, so that the statements a program repeats are found at once.
    std::rotate(statements_.begin(), known, known + 1);
  } else {
    sql::SelectStatement parsed = sql::parse(text);
    auto made =
        std::make_shared<KnownStatement>(KnownStatement{sql::Shape(text), std::move(parsed), nullptr});
    made->shape.fits(text, literals_);  // a text fits its own shape
    if (statements_.size() >= kMaxStatements) statements_.pop_back();
    statements_.insert(statements_.begin(), std::move(made));
  }
  const std::shared_ptr<KnownStatement>& given = statements_.front();
  sql::condition_values(given->parsed, literals_, values_);
  return {given, values_};
}

}  // namespace jet
