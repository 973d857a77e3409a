// Shared helpers of the writer's tests.
#include "writer_test_helpers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "test_support.h"

namespace writer_tests {

std::vector<CsvRow> parse_csv(const std::string& text) {
  std::vector<CsvRow> rows;
  CsvRow row;
  std::string field;
  bool quoted = false;
  bool in_row = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    in_row = true;
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      row.push_back(std::move(field));
      field.clear();
    } else if (c == '\n') {
      row.push_back(std::move(field));
      field.clear();
      rows.push_back(std::move(row));
      row.clear();
      in_row = false;
    } else if (c != '\r') {
      field += c;
    }
  }
  if (in_row) {
    row.push_back(std::move(field));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<CsvRow> exported_rows(const std::filesystem::path& file, const std::string& table) {
  const test_support::CommandResult result = test_support::mdb_export(file, table);
  EXPECT_EQ(result.exit_status, 0) << "mdb-export " << table << ": " << result.err;
  return parse_csv(result.out);
}

std::uint32_t definition_page(const std::filesystem::path& file, const std::string& table) {
  const auto rows = exported_rows(file, "MSysObjects");
  for (std::size_t r = 1; r < rows.size(); ++r) {
    if (rows[r].size() > 2 && rows[r][2] == table) return static_cast<std::uint32_t>(std::stoul(rows[r][0]) & 0xFFFFFF);
  }
  throw std::runtime_error("no table " + table + " in the catalog of " + file.string());
}

}  // namespace writer_tests
