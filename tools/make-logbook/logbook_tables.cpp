// SPDX-License-Identifier: GPL-3.0-or-later
// The logbook's two tables; see logbook_tables.h.
#include "make-logbook/logbook_tables.h"

namespace logbook_maker {

using jetwriter::Type;

// Builds the two table descriptions without rows, for callers to fill and extend, and looks up a
// column by name so that a caller can alter it in place.
std::string award_slot_column(int slot) { return "QSO ID - " + std::to_string(slot); }

jetwriter::Table master_table() {
  jetwriter::Table table;
  table.name = kMasterTable;
  table.columns = {
      {"QSO ID", Type::LongInteger, 0, true}, {"Call", Type::Text, 15}, {"Date", Type::DateTime}};
  table.indexes = {{"PrimaryKey", "QSO ID", true, true}};
  return table;
}

jetwriter::Table award_table() {
  jetwriter::Table table;
  table.name = kAwardTable;
  table.columns = {{"COUNTY ID", Type::LongInteger, 0, true}};
  // COUNTY ID comes first, so slot n sits at index n of a row; award_rows relies on this.
  for (int slot = 1; slot <= kAwardSlots; ++slot)
    table.columns.push_back({award_slot_column(slot), Type::LongInteger});
  table.indexes = {{"PrimaryKey", "COUNTY ID", true, true}};
  return table;
}

// The reference points into table.columns, so adding columns afterwards can leave it dangling.
jetwriter::Column& column_named(jetwriter::Table& table, const std::string& name) {
  for (jetwriter::Column& column : table.columns) {
    if (column.name == name) return column;
  }
  throw jetwriter::WriteError("table \"" + table.name + "\" has no column \"" + name + "\"");
}

}  // namespace logbook_maker
