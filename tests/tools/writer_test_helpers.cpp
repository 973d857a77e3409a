// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the writer's tests.
#include "writer_test_helpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "test_support.h"

namespace writer_tests {

// Turns mdb-export's output into plain rows of strings: definition_page searches the catalog
// through exported_rows, which runs the export and passes its text to parse_csv.
std::vector<CsvRow> parse_csv(const std::string& text) {
  std::vector<CsvRow> rows;
  for (const test_support::CsvRecord& record : test_support::parse_csv(text)) {
    CsvRow& row = rows.emplace_back();
    for (const test_support::CsvField& field : record) row.push_back(field.text);
  }
  return rows;
}

std::vector<CsvRow> exported_rows(const std::filesystem::path& file, const std::string& table) {
  const test_support::CommandResult result = test_support::mdb_export(file, table);
  // A failed export marks the test as failed but does not stop here; whatever was printed is still
  // parsed and returned.
  EXPECT_EQ(result.exit_status, 0) << "mdb-export " << table << ": " << result.err;
  return parse_csv(result.out);
}

std::uint32_t definition_page(const std::filesystem::path& file, const std::string& table) {
  const auto rows = exported_rows(file, "MSysObjects");
  // Row 0 is the header, so the search starts at 1.
  for (std::size_t r = 1; r < rows.size(); ++r) {
    // Rows too short to hold a name are skipped. Only the Id's low 24 bits are the page:
    // 0x01000005 gives 5.
    if (rows[r].size() > 2 && rows[r][2] == table)
      return static_cast<std::uint32_t>(std::stoul(rows[r][0]) & 0xFFFFFF);
  }
  throw std::runtime_error("no table " + table + " in the catalog of " + file.string());
}

}  // namespace writer_tests
