// SPDX-License-Identifier: GPL-3.0-or-later
// Small logbooks for the sweep's tests, written by jetwriter with the logbook's
// two tables and a database password, and the globals that point the logbook
// layer at them.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "jetwriter/jet_writer.h"

namespace sweep_test {

inline constexpr const char* kCall = "QZ1TST";
inline constexpr const char* kPassword = "k3y4test";

// One row of "[QSO - Master]": QSO ID, Call, Date.
struct Contact {
  std::int64_t qso;
  jetwriter::Cell call;
  jetwriter::Cell date;
};

// One row of "[Book - Varlo - Pemdu]". Slots 1 and 3 are Text columns (a lone
// space can only stand in text), slots 2, 4 and 5 Long Integer ones.
struct Award {
  std::int64_t county;
  std::array<jetwriter::Cell, 5> qso;
};

jetwriter::Description LogbookDescription(const std::vector<Contact>& contacts,
                                          const std::vector<Award>& awards);

// Writes "Rovudi Zoridi - QZ1TST.mdb" into `folder` and sets Common::DataFolder,
// Common::CallSign and the password to reach it.
void WriteLogbook(const std::filesystem::path& folder, const jetwriter::Description& description);
void UseLogbook(const std::filesystem::path& folder);

void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

// The whole extract for county lines that differ from an empty county's.
std::string ExpectedExtract(const std::vector<std::pair<int, std::string>>& lines);

inline jetwriter::Cell Text(const char* text) { return std::string(text); }
inline jetwriter::Cell Long(std::int64_t value) { return value; }
inline const jetwriter::Cell kNull = jetwriter::Null{};

}  // namespace sweep_test
