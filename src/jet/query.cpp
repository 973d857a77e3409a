// SPDX-License-Identifier: GPL-3.0-or-later
// The query: resolving names, choosing the access path, then finding, filtering
// and decoding rows one at a time.
//
// Rows come in index order from a lookup and in storage order from a scan. A
// lookup applies every condition again to the rows it finds, so both paths give
// the same rows for the same statement.
#include "jet/query.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "jet/comparison.h"
#include "jet/field_decoding.h"
#include "jet/index.h"
#include "jet/index_key.h"
#include "jet/index_page.h"
#include "jet/long_value.h"
#include "jet/row_location.h"
#include "jet/table_definition.h"
#include "jet/table_scan.h"
#include "jet/text.h"

namespace jet {

// What a statement asks of its table, whatever its values.
struct StatementPlan {
  explicit StatementPlan(std::shared_ptr<const TableDefinition> definition)
      : kept_table(std::move(definition)), table(*kept_table) {}
  std::shared_ptr<const TableDefinition> kept_table;
  const TableDefinition& table;                   // *kept_table
  std::vector<const ColumnDefinition*> selected;  // into table.columns
  std::vector<ResultColumn> columns;
  // The column of each condition, or nullptr with the name the table lacks.
  struct Condition {
    const ColumnDefinition* column = nullptr;
    std::u16string missing;
  };
  std::vector<Condition> conditions;
  // The index a lookup goes through: the best one for one of the conditions.
  struct IndexLookup {
    const RealIndex* index = nullptr;
    std::u16string name;
    std::size_t condition = 0;
  };
  std::optional<IndexLookup> lookup;  // none when no condition fits an index
  std::optional<IndexOf> lookup_of;   // of lookup->index, which its pages are checked against
};

// Where a cursor stands: the page being scanned and the next slot on it, or the
// next row of the lookup; and the current row.
struct Cursor::Position {
  explicit Position(std::uint64_t file_size) : budget(file_size) {}
  std::size_t next_page = 0;  // into run.pages, or run.found for a lookup
  std::optional<Page> page;   // the data page being scanned
  std::uint16_t rows_on_page = 0;
  std::uint16_t next_slot = 0;
  // The current row, and its view, checked once (its bytes are in the page it holds).
  struct CurrentRow {
    LocatedRow located;
    RowView view;
  };
  std::optional<CurrentRow> row;
  bool done = false;
  LongValueBudget budget;
};

// One run of a plan, fixed when the query opens: the conditions' values and the
// rows found, and where the cursor stands.
struct Cursor::Run {
  Run(std::shared_ptr<const StatementPlan> statement_plan, std::shared_ptr<const PageFile> page_file)
      : plan(std::move(statement_plan)), table(plan->table), file(std::move(page_file)), at(file->size()) {}
  std::shared_ptr<const StatementPlan> plan;
  const TableDefinition& table;  // the plan's
  std::shared_ptr<const PageFile> file;
  std::span<Target> targets;  // into few_targets or many_targets
  std::array<Target, 2> few_targets;
  std::vector<Target> many_targets;
  bool lookup = false;
  bool matches_nothing = false;
  std::vector<std::uint32_t> pages;  // a scan's data pages, in order
  IndexedRows found;                 // a lookup's rows, in index order
  // The condition whose key the lookup found them by, and its text as written.
  std::size_t lookup_target = 0;
  std::u16string lookup_text;
  Position at;
};

namespace {

[[noreturn]] void fail_unknown_column(const TableDefinition& table, std::u16string_view name) {
  throw Error("The table '" + to_utf8(table.name) + "' has no column '" + to_utf8(name) + "'");
}

// The parser has checked that a qualified column names the FROM table, the one
// the catalog found for it.
const ColumnDefinition& resolve_column(const TableDefinition& table, const sql::ColumnRef& ref) {
  const ColumnDefinition* column = table.find_column(ref.column);
  if (!column) fail_unknown_column(table, ref.column);
  return *column;
}

// The best index for one of the conditions: the primary key first, then any index
// whose first column is the condition's column and has a searchable key. Such a
// condition's value always has a key, unless it matches nothing.
std::optional<StatementPlan::IndexLookup> choose_index(
    const TableDefinition& table, const std::vector<StatementPlan::Condition>& conditions) {
  std::optional<StatementPlan::IndexLookup> best;
  int best_rank = -1;
  for (const auto& logical : table.logical_indexes) {
    if (logical.real_index >= table.real_indexes.size()) continue;
    const RealIndex& real = table.real_indexes[logical.real_index];
    if (real.columns.empty()) continue;
    for (std::size_t c = 0; c < conditions.size(); ++c) {
      const ColumnDefinition* column = conditions[c].column;
      if (!column || column->number != real.columns.front().column_number) continue;
      if (!has_searchable_key(column->type)) continue;
      const int rank = (logical.kind == format::logical_index_entry::kPrimaryKey ? 4 : 0) +
                       (real.columns.size() == 1 ? 2 : 0);
      if (rank <= best_rank) continue;
      best = StatementPlan::IndexLookup{&real, std::u16string(logical.name), c};
      best_rank = rank;
    }
  }
  return best;
}

// The next row of the table in storage order, or nullopt past the last.
std::optional<LocatedRow> next_scanned_row(const Cursor::Run& run, Cursor::Position& at) {
  const PageFile& file = *run.file;
  for (;;) {
    while (at.page && at.next_slot < at.rows_on_page) {
      const RowSlot slot = row_slot(*at.page, at.next_slot++);
      if (auto located = resolve_row(file, *at.page, slot)) return located;
    }
    at.page.reset();
    if (at.next_page >= run.pages.size()) return std::nullopt;
    Page page = file.read(run.pages[at.next_page++], PageType::Data, "a data page");
    if (page.bytes().u32(format::data_page::kOwner) != run.table.page) {
      fail_page_of_another_table(page, run.table);
    }
    at.rows_on_page = row_count(page);
    at.next_slot = 0;
    at.page = std::move(page);
  }
}

[[noreturn]] void fail_entry(const Cursor::Run& run, const IndexedRow& found, const std::string& what);

// The next row the lookup found, or nullopt past the last.
std::optional<LocatedRow> next_found_row(const Cursor::Run& run, Cursor::Position& at) {
  while (at.next_page < run.found.size()) {
    const IndexedRow& found = run.found[at.next_page++];
    auto located = locate_row(*run.file, found.page, found.row);
    // Jet takes a row's index entries away with the row: an entry that
    // leads to a deleted row or an empty slot is damage, not a row to pass over.
    if (!located) fail_entry(run, found, "which is marked deleted or empty");
    if (located->page.bytes().u32(format::data_page::kOwner) != run.table.page) {
      run.file->fail("an index of table '" + to_utf8(run.table.name) + "' points at page " +
                     std::to_string(located->page.number()) + ", which belongs to another table");
    }
    return located;
  }
  return std::nullopt;
}

// Throws: the lookup's entry `found` leads to a row that `what` says is not
// the entry's.
[[noreturn]] void fail_entry(const Cursor::Run& run, const IndexedRow& found, const std::string& what) {
  const std::string column = "[" + to_utf8(run.targets[run.lookup_target].column->name) + "]";
  run.file->read(found.leaf)
      .bytes()
      .fail("index '" + to_utf8(run.plan->lookup->name) + "' of table '" + to_utf8(run.table.name) +
            "' leads from its entry for " + column + " = " + to_utf8(run.lookup_text) + " to row " +
            std::to_string(found.row) + " of page " + std::to_string(found.page) + ", " + what);
}

// A row the lookup found by the entry `found` must hold the key it was found
// by: an entry whose row pointer or key was damaged would otherwise only lose
// the row, silently.
void check_found_key(const Cursor::Run& run, const IndexedRow& found, const RowView& row,
                     LongValueBudget& budget) {
  const Target& key = run.targets[run.lookup_target];
  if (matches(key, read_value(*run.file, run.table, *key.column, row, budget))) return;
  fail_entry(run, found, "which holds another [" + to_utf8(key.column->name) + "]");
}

// A lookup that found nothing: each entry beside where its key would stand
// must lead to a row that holds the entry's key. An entry whose key bytes were
// changed without breaking the order of its page (the contact's own entry,
// now under another key) would otherwise only lose the row, silently.
void check_entries_beside(const Cursor::Run& run, const EntriesBeside& beside, bool ascending,
                          LongValueBudget& budget) {
  const ColumnDefinition& column = *run.targets[run.lookup_target].column;
  for (std::size_t i = 0; i < beside.count; ++i) {
    const EntryBeside& entry = beside.entries[i];
    const auto located = locate_row(*run.file, entry.row.page, entry.row.row);
    const bool owned = located && located->page.bytes().u32(format::data_page::kOwner) == run.table.page;
    const auto key = owned ? encode_column_key(read_value(*run.file, run.table, column,
                                                          RowView(run.table, located->bytes), budget),
                                               ascending)
                           : std::nullopt;
    const auto held = entry.key.bytes();
    if (key && std::equal(held.begin(), held.end(), key->bytes().begin(), key->bytes().end())) continue;
    run.file->read(entry.row.leaf)
        .bytes()
        .fail("index '" + to_utf8(run.plan->lookup->name) + "' of table '" + to_utf8(run.table.name) +
              "' has no entry for [" + to_utf8(column.name) + "] = " + to_utf8(run.lookup_text) +
              ", and the entry beside where it would stand leads to row " + std::to_string(entry.row.row) +
              " of page " + std::to_string(entry.row.page) + ", which " +
              (!located ? "is marked deleted or empty"
               : !owned ? "belongs to another table"
                        : "holds another [" + to_utf8(column.name) + "]"));
  }
}

// `checked` is a condition the row is known to meet (or none: targets.size()).
bool meets_conditions(const Cursor::Run& run, const RowView& row, LongValueBudget& budget,
                      std::size_t checked) {
  for (std::size_t t = 0; t < run.targets.size(); ++t) {
    const Target& target = run.targets[t];
    if (t == checked) continue;
    if (!matches(target, read_value(*run.file, run.table, *target.column, row, budget))) return false;
  }
  return true;
}

}  // namespace

Cursor::Cursor(std::unique_ptr<Run> run) : run_(std::move(run)) { run_->at.done = run_->matches_nothing; }
Cursor::Cursor(Cursor&&) noexcept = default;
Cursor& Cursor::operator=(Cursor&&) noexcept = default;
Cursor::~Cursor() = default;

const std::vector<ResultColumn>& Cursor::columns() const { return run_->plan->columns; }
std::optional<std::size_t> Cursor::column_named(std::u16string_view name) const {
  const std::vector<ResultColumn>& all = columns();
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (equal_ignoring_case(all[i].name, name)) return i;
  }
  return std::nullopt;
}
const std::u16string& Cursor::index_used() const {
  static const std::u16string none;
  return run_->lookup ? run_->plan->lookup->name : none;
}

namespace {

// Moves `at` to the plan's next row that meets the conditions.
bool advance(const Cursor::Run& run, Cursor::Position& at) {
  at.row.reset();
  while (!at.done) {
    auto located = run.lookup ? next_found_row(run, at) : next_scanned_row(run, at);
    if (!located) {
      at.done = true;
      break;
    }
    const RowView row(run.table, located->bytes);
    if (run.lookup) check_found_key(run, run.found[at.next_page - 1], row, at.budget);
    const std::size_t checked = run.lookup ? run.lookup_target : run.targets.size();
    if (meets_conditions(run, row, at.budget, checked)) {
      at.row.emplace(Cursor::Position::CurrentRow{std::move(*located), row});
      return true;
    }
  }
  return false;
}

}  // namespace

bool Cursor::next() { return advance(*run_, run_->at); }

void Cursor::values(std::vector<Value>& values) const {
  values.clear();
  Run& run = *run_;
  if (!run.at.row) throw Error("The cursor stands on no row");
  const RowView& row = run.at.row->view;
  for (const auto* column : run.plan->selected) {
    values.push_back(read_value(*run.file, run.table, *column, row, run.at.budget));
  }
}

std::uint64_t Cursor::count_ahead() const {
  Position ahead = run_->at;  // a copy: counting leaves this cursor where it is
  std::uint64_t count = 0;
  while (advance(*run_, ahead)) ++count;
  return count;
}

void check_parameter(const sql::SelectStatement& statement, const std::optional<std::u16string>& parameter) {
  if (statement.placeholder_count > 0 && !parameter) {
    throw Error("The statement has a placeholder \"?\" but no parameter value was given");
  }
  if (statement.placeholder_count == 0 && parameter) {
    throw Error("A parameter value was given, but the statement has no placeholder \"?\"");
  }
}

const RealIndex* lookup_index(const StatementPlan& plan) {
  return plan.lookup ? plan.lookup->index : nullptr;
}

std::shared_ptr<const StatementPlan> plan_statement(std::shared_ptr<const TableDefinition> kept_table,
                                                    const sql::SelectStatement& statement) {
  auto plan = std::make_shared<StatementPlan>(std::move(kept_table));
  const TableDefinition& table = plan->table;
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

  plan->conditions.reserve(statement.conditions.size());
  for (const auto& condition : statement.conditions) {
    const ColumnDefinition* column = table.find_column(condition.column.column);
    plan->conditions.push_back({column, column ? std::u16string() : condition.column.column});
  }
  plan->lookup = choose_index(table, plan->conditions);
  if (plan->lookup) plan->lookup_of.emplace(table, *plan->lookup->index);
  return plan;
}

Cursor open_cursor(std::shared_ptr<const PageFile> opened, std::shared_ptr<const StatementPlan> plan,
                   std::span<const sql::Literal> values, const std::optional<std::u16string>& parameter,
                   Access access) {
  auto run = std::make_unique<Cursor::Run>(std::move(plan), std::move(opened));
  const PageFile& file = *run->file;
  const std::size_t conditions = run->plan->conditions.size();
  if (conditions <= run->few_targets.size()) {
    run->targets = std::span(run->few_targets).first(conditions);
  } else {
    run->many_targets.resize(conditions);
    run->targets = run->many_targets;
  }
  const StatementPlan& shape = *run->plan;
  const TableDefinition& table = shape.table;

  // The condition's value as this statement's text wrote it, or the parameter.
  const auto value_of = [&](std::size_t condition) -> std::u16string_view {
    return values[condition].kind == sql::Literal::Kind::Placeholder ? std::u16string_view(*parameter)
                                                                     : values[condition].text;
  };
  for (std::size_t c = 0; c < conditions; ++c) {
    const StatementPlan::Condition& condition = shape.conditions[c];
    if (!condition.column) fail_unknown_column(table, condition.missing);
    run->targets[c] = make_target(table, *condition.column, value_of(c));
  }

  const StatementPlan::IndexLookup* lookup =
      access == Access::Best && shape.lookup ? &*shape.lookup : nullptr;
  std::optional<ColumnKey> key;
  if (lookup && !run->targets[lookup->condition].matches_nothing) {
    key = encode_column_key(run->targets[lookup->condition].value, lookup->index->columns.front().ascending);
    // No value of a searchable column lacks a key; were one to, it would be scanned for.
    if (!key) lookup = nullptr;
  }
  if (!lookup) {
    run->pages = scanned_pages(file, table);
  } else {
    run->lookup = true;
    run->lookup_target = lookup->condition;
    run->lookup_text = value_of(lookup->condition);
    if (key) {
      EntriesBeside beside;
      run->found = find_rows(file, *lookup->index, *shape.lookup_of, key->bytes(), &beside);
      check_entries_beside(*run, beside, lookup->index->columns.front().ascending, run->at.budget);
    }
  }
  for (const auto& target : run->targets) run->matches_nothing |= target.matches_nothing;
  return Cursor(std::move(run));
}

}  // namespace jet
