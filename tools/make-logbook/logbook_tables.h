// SPDX-License-Identifier: GPL-3.0-or-later
// The logbook's two tables as a logging program lays them out, described once
// for the realistic-logbook generator and for the test suites' small logbooks.
//
//   [QSO - Master]          QSO ID (Long Integer, required), Call (Text 15),
//                           Date (Date/Time); primary key "PrimaryKey" on QSO ID
//   [Book - Varlo - Pemdu]  COUNTY ID (Long Integer, required), QSO ID - 1 ..
//                           QSO ID - 5 (Long Integer); primary key "PrimaryKey"
//                           on COUNTY ID
//
// These are the columns the program reads. A caller adds its own rows, and may
// add columns or change a column's type or an index where a test needs an
// awkward logbook.
#pragma once

#include <string>

#include "jetwriter/jet_writer.h"

namespace logbook_maker {

inline constexpr const char* kMasterTable = "QSO - Master";
inline constexpr const char* kAwardTable = "Book - Varlo - Pemdu";
inline constexpr int kAwardSlots = 5;

// "QSO ID - 1" .. "QSO ID - 5"
std::string award_slot_column(int slot);

// The tables with their columns and primary keys, and no rows.
jetwriter::Table master_table();
jetwriter::Table award_table();

// The column of that name in `table`; throws jetwriter::WriteError when there is none.
jetwriter::Column& column_named(jetwriter::Table& table, const std::string& name);

}  // namespace logbook_maker
