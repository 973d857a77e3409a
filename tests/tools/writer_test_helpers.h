// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers the writer's tests share: reading mdb-export's CSV and finding a
// table's definition page through the catalog as libmdb prints it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace writer_tests {

using CsvRow = std::vector<std::string>;

// Parses CSV as mdb-export writes it: fields quoted with ", quotes doubled inside.
// A field that was not quoted keeps its text (NULL included).
std::vector<CsvRow> parse_csv(const std::string& text);

// The rows of `table` as mdb-export prints them, header first; fails the test
// when mdb-export fails.
std::vector<CsvRow> exported_rows(const std::filesystem::path& file, const std::string& table);

// The definition page of `table`, from the catalog's Id column.
std::uint32_t definition_page(const std::filesystem::path& file, const std::string& table);

}  // namespace writer_tests
