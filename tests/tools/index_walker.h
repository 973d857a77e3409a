// SPDX-License-Identifier: GPL-3.0-or-later
// A reader of Jet 4.0 index trees for the tests, kept apart from the writer: it
// finds a table's index in the table definition, descends from the root through
// node pages to the leaves and reports what it saw, so that tests can check the
// order of the keys, where they point and how the pages are linked.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace index_walker {

struct LeafEntry {
  std::string key;  // flag byte and value bytes, prefix restored
  std::uint32_t page = 0;
  std::uint8_t row = 0;
};

struct Walk {
  std::uint32_t root = 0;
  std::uint16_t key_column = 0;  // column number of the index's key
  std::uint8_t flags = 0;        // index flags from the real-index block
  // Pages of each level, left to right, root level first.
  std::vector<std::vector<std::uint32_t>> levels;
  std::vector<LeafEntry> entries;   // in tree order
  std::vector<std::string> faults;  // what does not agree; empty when the tree is sound
};

class JetFile {
 public:
  explicit JetFile(const std::filesystem::path& path);
  const std::uint8_t* page(std::uint32_t number) const;
  std::uint32_t page_count() const { return static_cast<std::uint32_t>(bytes_.size() / 4096); }

  // The bytes of row `row` on data page `page`.
  std::string row_bytes(std::uint32_t page, std::uint8_t row) const;
  // The fixed-area bytes of column `column` (by column number) in a row of the
  // table whose definition is at `tdef_page`; empty when the column is Null.
  std::string fixed_value(std::uint32_t tdef_page, std::uint16_t column, std::uint32_t page,
                          std::uint8_t row) const;

 private:
  std::string bytes_;
};

// Walks the index called `index_name` of the table defined at `tdef_page`.
Walk walk_index(const JetFile& file, std::uint32_t tdef_page, const std::string& index_name);

// The key bytes the format gives a fixed value of the column's type (Long
// Integer, Integer, Byte, Double, Date/Time), ascending.
std::string expected_key(std::uint8_t type_code, const std::string& little_endian_value);

// The type code of a column (by column number) in a table definition.
std::uint8_t column_type(const JetFile& file, std::uint32_t tdef_page, std::uint16_t column);

}  // namespace index_walker
