// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the catalog: a scan of MSysObjects for its Id, Name, Type and Flags
// (the values: catalog:: in jet/format.h), and Database or Connect for a linked
// table.
//
// A user table is a table object whose flags carry neither the system bit nor
// the alternate system bit. Its Id's low bits are the page of its definition.
#include "jet/catalog.h"

#include "jet/field_decoding.h"
#include "jet/table_definition.h"
#include "jet/table_scan.h"
#include "jet/text.h"

namespace jet {
namespace {

using namespace format::catalog;

constexpr std::uint32_t kSystemFlags = kSystemFlag | kAlternateSystemFlag;

template <typename T>
std::optional<T> number_of(const Value& value) {
  if (const auto* number = std::get_if<T>(&value)) return *number;
  return std::nullopt;
}

// What a user table's row says: its definition page, or for a linked table the
// other file the catalog names.
struct TableObject {
  std::uint32_t definition_page = 0;
  bool linked = false;
};

// Calls `visit(object, name, linked_to)` with each user table, local or linked,
// until it returns false. The name is handed over as stored, so that a search
// can compare it in place; `linked_to()` reads where a linked table's data is.
template <typename Visit>
void for_each_user_table(const PageFile& file, Visit&& visit) {
  const TableDefinition objects = read_table_definition(file, kDefinitionPage, u"MSysObjects");
  const ColumnDefinition* id = objects.find_column(u"Id");
  const ColumnDefinition* name = objects.find_column(u"Name");
  const ColumnDefinition* type = objects.find_column(u"Type");
  const ColumnDefinition* flags = objects.find_column(u"Flags");
  if (!id || !name || !type || !flags || id->type != ColumnType::LongInteger ||
      name->type != ColumnType::Text || type->type != ColumnType::Integer ||
      flags->type != ColumnType::LongInteger) {
    file.fail("the system catalog lacks its columns Id, Name, Type and Flags");
  }
  // Where a linked table's rows are: "Database" for a link to another Jet file,
  // "Connect" for an ODBC link.
  const ColumnDefinition* database = objects.find_column(u"Database");
  const ColumnDefinition* connect = objects.find_column(u"Connect");
  LongValueBudget budget(file.size());
  scan_rows_while(file, objects, [&](const RowView& row) {
    const auto object_type = number_of<std::int16_t>(read_value(file, objects, *type, row, budget));
    const auto object_flags = number_of<std::int32_t>(read_value(file, objects, *flags, row, budget));
    if (!object_type) return true;
    const int kind = *object_type & kTypeMask;
    if (kind != kTableObject && kind != kLinkedTableObject && kind != kLinkedOdbcTableObject) return true;
    if (object_flags && (static_cast<std::uint32_t>(*object_flags) & kSystemFlags) != 0) return true;
    const auto object_id = number_of<std::int32_t>(read_value(file, objects, *id, row, budget));
    // The name is a Text column: Null when its null-mask bit is clear.
    if (!row.has_value(*name)) return true;
    const CheckedBytes stored = row.field(*name);
    if (!object_id) return true;
    const auto linked_to = [&]() -> std::u16string {
      const ColumnDefinition* where = kind == kLinkedOdbcTableObject ? connect : database;
      if (!where) return {};
      const Value value = read_value(file, objects, *where, row, budget);
      const auto* text = std::get_if<std::u16string>(&value);
      return text ? *text : std::u16string();
    };
    return visit(TableObject{static_cast<std::uint32_t>(*object_id) & kIdPageMask, kind != kTableObject},
                 stored.raw(), linked_to);
  });
}

}  // namespace

Catalog Catalog::read(const PageFile& file) {
  Catalog catalog;
  for_each_user_table(file, [&](TableObject object, std::span<const std::uint8_t> name, const auto&) {
    if (!object.linked)
      catalog.user_tables_.push_back(CatalogTable{decode_text(name), object.definition_page, false, {}});
    return true;
  });
  return catalog;
}

std::optional<CatalogTable> Catalog::find_user_table(const PageFile& file, std::u16string_view name) {
  std::optional<CatalogTable> found;
  for_each_user_table(file,
                      [&](TableObject object, std::span<const std::uint8_t> stored, const auto& linked_to) {
                        if (!stored_text_equals_ignoring_case(stored, name)) return true;
                        found = CatalogTable{decode_text(stored), object.definition_page, object.linked,
                                             object.linked ? linked_to() : std::u16string()};
                        return false;
                      });
  return found;
}

const CatalogTable* Catalog::find(std::u16string_view name) const {
  for (const auto& table : user_tables_) {
    if (equal_ignoring_case(table.name, name)) return &table;
  }
  return nullptr;
}

}  // namespace jet
