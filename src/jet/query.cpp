// The query: resolving names, choosing the access path, then finding, filtering
// and decoding rows one at a time.
//
// Rows come in index order from a lookup and in storage order from a scan. A
// lookup applies every condition again to the rows it finds, so both paths give
// the same rows for the same statement.
#include "jet/query.h"

#include "jet/comparison.h"
#include "jet/field_decoding.h"
#include "jet/index.h"
#include "jet/index_key.h"
#include "jet/long_value.h"
#include "jet/row_location.h"
#include "jet/table_definition.h"
#include "jet/table_scan.h"
#include "jet/text.h"

namespace jet {

// What a query does, fixed when it opens and shared by every copy of its cursor.
struct Cursor::Plan {
  explicit Plan(const TableDefinition& definition) : table(definition) {}
  const PageFile* file = nullptr;
  const TableDefinition& table;                   // kept with the file, by the database
  std::vector<const ColumnDefinition*> selected;  // into table.columns
  std::vector<Target> targets;
  std::vector<ResultColumn> columns;
  std::u16string index_used;
  bool lookup = false;
  bool matches_nothing = false;
  std::vector<std::uint32_t> pages;  // a scan's data pages, in order
  IndexedRows found;                 // a lookup's rows, in index order
  // The condition whose key the lookup found them by, and its text as written.
  std::size_t lookup_target = 0;
  std::u16string lookup_text;
};

// Where a cursor stands: the page being scanned and the next slot on it, or the
// next row of the lookup; and the current row.
struct Cursor::Position {
  explicit Position(std::uint64_t file_size) : budget(file_size) {}
  std::size_t next_page = 0;  // into plan.pages, or plan.found for a lookup
  std::optional<Page> page;   // the data page being scanned
  std::uint16_t rows_on_page = 0;
  std::uint16_t next_slot = 0;
  std::optional<LocatedRow> row;  // the current row
  bool done = false;
  LongValueBudget budget;
};

namespace {

// The parser has checked that a qualified column names the FROM table, the one
// the catalog found for it.
const ColumnDefinition& resolve_column(const TableDefinition& table, const sql::ColumnRef& ref) {
  const ColumnDefinition* column = table.find_column(ref.column);
  if (!column)
    throw Error("The table '" + to_utf8(table.name) + "' has no column '" + to_utf8(ref.column) + "'");
  return *column;
}

struct Lookup {
  const RealIndex* index = nullptr;
  std::u16string_view name;
  std::vector<std::uint8_t> key;
  std::size_t target = 0;  // the condition the key comes from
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
    for (std::size_t t = 0; t < targets.size(); ++t) {
      const Target& target = targets[t];
      if (target.column->number != real.columns.front().column_number) continue;
      if (!has_searchable_key(target.column->type)) continue;
      const int rank = (logical.kind == format::logical_index_entry::kPrimaryKey ? 4 : 0) +
                       (real.columns.size() == 1 ? 2 : 0);
      if (rank <= best_rank) continue;
      Lookup lookup{&real, logical.name, {}, t, target.matches_nothing};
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

// The next row of the table in storage order, or nullopt past the last.
std::optional<LocatedRow> next_scanned_row(const Cursor::Plan& plan, Cursor::Position& at) {
  const PageFile& file = *plan.file;
  for (;;) {
    while (at.page && at.next_slot < at.rows_on_page) {
      const RowSlot slot = row_slot(*at.page, at.next_slot++);
      if (auto located = resolve_row(file, *at.page, slot)) return located;
    }
    at.page.reset();
    if (at.next_page >= plan.pages.size()) return std::nullopt;
    Page page = file.read(plan.pages[at.next_page++], PageType::Data, "a data page");
    if (page.bytes().u32(format::data_page::kOwner) != plan.table.page) {
      fail_page_of_another_table(page, plan.table);
    }
    at.rows_on_page = row_count(page);
    at.next_slot = 0;
    at.page = std::move(page);
  }
}

// The next row the lookup found, or nullopt past the last. The row must hold
// the key it was found by: an entry whose row pointer or key was damaged would
// otherwise only lose the row, silently.
std::optional<LocatedRow> next_found_row(const Cursor::Plan& plan, Cursor::Position& at) {
  while (at.next_page < plan.found.size()) {
    const IndexedRow& found = plan.found[at.next_page++];
    auto located = locate_row(*plan.file, found.page, found.row);
    if (!located) continue;  // an entry left behind by a deleted row
    if (located->page.bytes().u32(format::data_page::kOwner) != plan.table.page) {
      plan.file->fail("an index of table '" + to_utf8(plan.table.name) + "' points at page " +
                      std::to_string(located->page.number()) + ", which belongs to another table");
    }
    const Target& key = plan.targets[plan.lookup_target];
    if (!matches(key, read_value(*plan.file, plan.table, *key.column, RowView(plan.table, located->bytes),
                                 at.budget))) {
      const std::string column = "[" + to_utf8(key.column->name) + "]";
      plan.file->read(found.leaf)
          .bytes()
          .fail("index '" + to_utf8(plan.index_used) + "' of table '" + to_utf8(plan.table.name) +
                "' leads from its entry for " + column + " = " + to_utf8(plan.lookup_text) + " to row " +
                std::to_string(found.row) + " of page " + std::to_string(found.page) +
                ", which holds another " + column);
    }
    return located;
  }
  return std::nullopt;
}

// `checked` is a condition the row is known to meet (or none: targets.size()).
bool meets_conditions(const Cursor::Plan& plan, const RowView& row, LongValueBudget& budget,
                      std::size_t checked) {
  for (std::size_t t = 0; t < plan.targets.size(); ++t) {
    const Target& target = plan.targets[t];
    if (t == checked) continue;
    if (!matches(target, read_value(*plan.file, plan.table, *target.column, row, budget))) return false;
  }
  return true;
}

}  // namespace

Cursor::Cursor(std::shared_ptr<Plan> plan)
    : plan_(std::move(plan)), at_(std::make_unique<Position>(plan_->file->size())) {
  at_->done = plan_->matches_nothing;
}

Cursor::Cursor(const Cursor& other) : plan_(other.plan_), at_(std::make_unique<Position>(*other.at_)) {}
Cursor& Cursor::operator=(const Cursor& other) {
  if (this != &other) {
    plan_ = other.plan_;
    at_ = std::make_unique<Position>(*other.at_);
  }
  return *this;
}
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor& Cursor::operator=(Cursor&&) noexcept = default;
Cursor::~Cursor() = default;

const std::vector<ResultColumn>& Cursor::columns() const { return plan_->columns; }
const std::u16string& Cursor::index_used() const { return plan_->index_used; }

namespace {

// Moves `at` to the plan's next row that meets the conditions.
bool advance(const Cursor::Plan& plan, Cursor::Position& at) {
  at.row.reset();
  while (!at.done) {
    auto located = plan.lookup ? next_found_row(plan, at) : next_scanned_row(plan, at);
    if (!located) {
      at.done = true;
      break;
    }
    const std::size_t checked = plan.lookup ? plan.lookup_target : plan.targets.size();
    if (meets_conditions(plan, RowView(plan.table, located->bytes), at.budget, checked)) {
      at.row = std::move(located);
      return true;
    }
  }
  return false;
}

}  // namespace

bool Cursor::next() { return advance(*plan_, *at_); }

void Cursor::values(std::vector<Value>& values) const {
  values.clear();
  if (!at_->row) throw Error("The cursor stands on no row");
  const RowView row(plan_->table, at_->row->bytes);
  for (const auto* column : plan_->selected) {
    values.push_back(read_value(*plan_->file, plan_->table, *column, row, at_->budget));
  }
}

std::uint64_t Cursor::count_ahead() const {
  Position ahead = *at_;  // on the stack: counting leaves this cursor where it is
  std::uint64_t count = 0;
  while (advance(*plan_, ahead)) ++count;
  return count;
}

Cursor open_cursor(const PageFile& file, const TableDefinition& table, const sql::SelectStatement& statement,
                   std::span<const sql::LiteralValue> values, const std::optional<std::u16string>& parameter,
                   Access access) {
  if (statement.placeholder_count > 0 && !parameter) {
    throw Error("The statement has a placeholder \"?\" but no parameter value was given");
  }
  if (statement.placeholder_count == 0 && parameter) {
    throw Error("A parameter value was given, but the statement has no placeholder \"?\"");
  }
  auto plan = std::make_shared<Cursor::Plan>(table);
  plan->file = &file;

  auto& selected = plan->selected;
  selected.reserve(statement.all_columns ? table.columns.size() : statement.columns.size());
  if (statement.all_columns) {
    for (const auto& column : table.columns) selected.push_back(&column);
  } else {
    for (const auto& ref : statement.columns) selected.push_back(&resolve_column(table, ref));
  }
  plan->columns.reserve(selected.size());
  for (const auto* column : selected)
    plan->columns.push_back(ResultColumn{std::u16string(column->name), column->type, column->scale});

  plan->targets.reserve(statement.conditions.size());
  // The condition's value as this statement's text wrote it, or the parameter.
  const auto value_of = [&](std::size_t condition) -> std::u16string_view {
    return values[condition].kind == sql::Literal::Kind::Placeholder ? std::u16string_view(*parameter)
                                                                     : values[condition].text;
  };
  for (std::size_t c = 0; c < statement.conditions.size(); ++c) {
    const ColumnDefinition& column = resolve_column(table, statement.conditions[c].column);
    plan->targets.push_back(make_target(table, column, value_of(c)));
  }

  const std::optional<Lookup> lookup =
      access == Access::Best ? choose_index(table, plan->targets) : std::nullopt;
  if (!lookup) {
    plan->pages = scanned_pages(file, table);
  } else {
    plan->lookup = true;
    plan->index_used = lookup->name;
    plan->lookup_target = lookup->target;
    plan->lookup_text = value_of(lookup->target);
    plan->matches_nothing = lookup->matches_nothing;
    if (!lookup->matches_nothing) plan->found = find_rows(file, table, *lookup->index, lookup->key);
  }
  for (const auto& target : plan->targets) plan->matches_nothing |= target.matches_nothing;
  return Cursor(std::move(plan));
}

}  // namespace jet
