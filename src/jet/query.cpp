// The query: resolving names, choosing the access path, filtering and projecting.
//
// Rows come in index order from a lookup and in storage order from a scan. A
// lookup applies every condition again to the rows it finds, so both paths give
// the same rows for the same statement.
#include "jet/query.h"

#include "jet/comparison.h"
#include "jet/field_decoding.h"
#include "jet/index.h"
#include "jet/index_key.h"
#include "jet/row_location.h"
#include "jet/table_definition.h"
#include "jet/table_scan.h"
#include "jet/text.h"

namespace jet {
namespace {

const ColumnDefinition& resolve_column(const TableDefinition& table, const sql::ColumnRef& ref) {
  if (!ref.table.empty() && !equal_ignoring_case(ref.table, table.name)) {
    throw Error("The column [" + to_utf8(ref.table) + "].[" + to_utf8(ref.column) +
                "] names a table other than '" + to_utf8(table.name) + "'");
  }
  const ColumnDefinition* column = table.find_column(ref.column);
  if (!column)
    throw Error("The table '" + to_utf8(table.name) + "' has no column '" + to_utf8(ref.column) + "'");
  return *column;
}

struct Lookup {
  const RealIndex* index = nullptr;
  std::u16string_view name;
  std::vector<std::uint8_t> key;
  bool matches_nothing = false;
};

// The best index for one of the conditions: the primary key first, then any index
// whose first column is the condition's column and has a searchable key.
std::optional<Lookup> choose_index(const TableDefinition& table, const std::vector<Target>& targets) {
  std::optional<Lookup> best;
  int best_rank = -1;
  for (const auto& logical : table.logical_indexes) {
    if (logical.real_index >= table.real_indexes.size()) continue;
    const RealIndex& real = table.real_indexes[logical.real_index];
    if (real.columns.empty()) continue;
    for (const auto& target : targets) {
      if (target.column->number != real.columns.front().column_number) continue;
      if (!has_searchable_key(target.column->type)) continue;
      const int rank = (logical.kind == 1 ? 4 : 0) + (real.columns.size() == 1 ? 2 : 0);
      if (rank <= best_rank) continue;
      Lookup lookup{&real, logical.name, {}, target.matches_nothing};
      if (!target.matches_nothing) {
        auto key = encode_key(target.value, real.columns.front().ascending);
        if (!key) continue;
        lookup.key = std::move(*key);
      }
      best = std::move(lookup);
      best_rank = rank;
    }
  }
  return best;
}

}  // namespace

Result run_select(const PageFile& file, const CatalogTable& entry, const sql::SelectStatement& statement,
                  const std::optional<std::u16string>& parameter, Access access) {
  if (statement.placeholder_count > 0 && !parameter) {
    throw Error("The statement has a placeholder \"?\" but no parameter value was given");
  }
  if (statement.placeholder_count == 0 && parameter) {
    throw Error("A parameter value was given, but the statement has no placeholder \"?\"");
  }
  const TableDefinition table = read_table_definition(file, entry.definition_page, entry.name);

  Result result;
  std::vector<const ColumnDefinition*> selected;
  selected.reserve(statement.all_columns ? table.columns.size() : statement.columns.size());
  if (statement.all_columns) {
    for (const auto& column : table.columns) selected.push_back(&column);
  } else {
    for (const auto& ref : statement.columns) selected.push_back(&resolve_column(table, ref));
  }
  result.columns.reserve(selected.size());
  for (const auto* column : selected)
    result.columns.push_back(ResultColumn{std::u16string(column->name), column->type});

  std::vector<Target> targets;
  targets.reserve(statement.conditions.size());
  for (const auto& condition : statement.conditions) {
    const ColumnDefinition& column = resolve_column(table, condition.column);
    const bool placeholder = condition.value.kind == sql::Literal::Kind::Placeholder;
    targets.push_back(make_target(table, column, placeholder ? *parameter : condition.value.text));
  }

  const auto accept = [&](const RowView& row) {
    for (const auto& target : targets) {
      if (!matches(target, read_value(file, table, *target.column, row))) return;
    }
    std::vector<Value> values;
    values.reserve(selected.size());
    for (const auto* column : selected) values.push_back(read_value(file, table, *column, row));
    result.rows.push_back(std::move(values));
  };

  const std::optional<Lookup> lookup = access == Access::Best ? choose_index(table, targets) : std::nullopt;
  if (!lookup) {
    scan_table(file, table, accept);
    return result;
  }
  result.index_used = lookup->name;
  if (lookup->matches_nothing) return result;
  for (const IndexedRow& found : find_rows(file, table, *lookup->index, lookup->key)) {
    const auto located = locate_row(file, found.page, found.row);
    if (!located) continue;  // an entry left behind by a deleted row
    if (located->page.bytes().u32(4) != table.page) {
      file.fail("an index of table '" + to_utf8(table.name) + "' points at page " +
                std::to_string(located->page.number()) + ", which belongs to another table");
    }
    accept(RowView(table, located->bytes));
  }
  return result;
}

}  // namespace jet
