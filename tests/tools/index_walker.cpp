// SPDX-License-Identifier: GPL-3.0-or-later
// The index walker. Page layouts (Jet 4): an index page has its type at 0,
// owner at 4, previous page at 0x0C, next at 0x10, tail at 0x14, the shared
// prefix length at 0x18, the entry-end bitmap at 0x1B and the entries from
// 0x1E0. A leaf entry is key + 3-byte data page + row (big-endian); a node entry
// is the last entry of its child followed by the child's 4-byte page number.
#include "index_walker.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace index_walker {

namespace {

std::uint32_t le16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
std::uint32_t le32(const std::uint8_t* p) { return le16(p) | (le16(p + 2) << 16); }
std::uint32_t be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The parts of a table definition the walker needs.
struct Definition {
  std::uint16_t column_count = 0;
  std::uint32_t real_indexes = 0;
  std::uint32_t logical_indexes = 0;
  std::string bytes;  // the first page only: our tables fit on one
  std::size_t columns_at = 0;
  std::size_t real_index_blocks_at = 0;
  std::size_t logical_blocks_at = 0;
  std::size_t index_names_at = 0;
};

Definition read_definition(const JetFile& file, std::uint32_t tdef_page) {
  const std::uint8_t* page = file.page(tdef_page);
  if (page[0] != 0x02)
    throw std::runtime_error("page " + std::to_string(tdef_page) + " is not a table definition");
  Definition d;
  d.bytes.assign(reinterpret_cast<const char*>(page), 4096);
  d.column_count = static_cast<std::uint16_t>(le16(page + 0x2D));
  d.logical_indexes = le32(page + 0x2F);
  d.real_indexes = le32(page + 0x33);
  d.columns_at = 0x3F + 12 * d.real_indexes;
  std::size_t at = d.columns_at + 25 * d.column_count;
  for (unsigned c = 0; c < d.column_count; ++c) at += 2 + le16(page + at);
  d.real_index_blocks_at = at;
  d.logical_blocks_at = at + 52 * d.real_indexes;
  d.index_names_at = d.logical_blocks_at + 28 * d.logical_indexes;
  return d;
}

const std::uint8_t* column_block(const Definition& d, std::uint16_t column) {
  for (unsigned c = 0; c < d.column_count; ++c) {
    const auto* block = reinterpret_cast<const std::uint8_t*>(d.bytes.data()) + d.columns_at + 25 * c;
    if (le16(block + 5) == column) return block;
  }
  throw std::runtime_error("no column number " + std::to_string(column));
}

std::string utf16_name(const std::uint8_t* p, std::size_t bytes) {
  std::string out;
  for (std::size_t i = 0; i + 1 < bytes; i += 2)
    out.push_back(static_cast<char>(p[i]));  // ASCII names in tests
  return out;
}

struct PageEntries {
  std::vector<std::string> entries;
  std::string fault;
};

PageEntries read_entries(const std::uint8_t* page, std::uint32_t number) {
  PageEntries out;
  const std::size_t prefix_length = le16(page + 0x18);
  std::size_t start = 0;
  std::string first;
  for (std::size_t position = 1; position < 4096 - 0x1E0; ++position) {
    if (!(page[0x1B + position / 8] & (1u << (position % 8)))) continue;
    std::string stored(reinterpret_cast<const char*>(page + 0x1E0 + start), position - start);
    std::string entry = out.entries.empty() ? stored : first.substr(0, prefix_length) + stored;
    if (out.entries.empty()) {
      first = entry;
      if (first.size() < prefix_length)
        out.fault = "page " + std::to_string(number) + ": prefix longer than its first entry";
    }
    out.entries.push_back(std::move(entry));
    start = position;
  }
  const std::size_t used = start;
  if (le16(page + 2) != 4096 - 0x1E0 - used) {
    out.fault = "page " + std::to_string(number) + ": free space " + std::to_string(le16(page + 2)) +
                ", entries use " + std::to_string(used);
  }
  return out;
}

}  // namespace

JetFile::JetFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  std::ostringstream text;
  text << in.rdbuf();
  bytes_ = text.str();
  if (bytes_.size() % 4096 != 0) throw std::runtime_error(path.string() + " is not a whole number of pages");
}

const std::uint8_t* JetFile::page(std::uint32_t number) const {
  if (number >= page_count())
    throw std::runtime_error("page " + std::to_string(number) + " is beyond the end of the file");
  return reinterpret_cast<const std::uint8_t*>(bytes_.data()) + std::size_t{number} * 4096;
}

std::string JetFile::row_bytes(std::uint32_t page_number, std::uint8_t row) const {
  const std::uint8_t* p = page(page_number);
  if (p[0] != 0x01) throw std::runtime_error("page " + std::to_string(page_number) + " is not a data page");
  if (row >= le16(p + 0x0C))
    throw std::runtime_error("page " + std::to_string(page_number) + " has no row " + std::to_string(row));
  const std::uint32_t start = le16(p + 14 + 2 * row) & 0x1FFF;
  const std::uint32_t end = row == 0 ? 4096 : le16(p + 14 + 2 * (row - 1)) & 0x1FFF;
  return std::string(reinterpret_cast<const char*>(p + start), end - start);
}

std::uint8_t column_type(const JetFile& file, std::uint32_t tdef_page, std::uint16_t column) {
  return column_block(read_definition(file, tdef_page), column)[0];
}

std::string JetFile::fixed_value(std::uint32_t tdef_page, std::uint16_t column, std::uint32_t page_number,
                                 std::uint8_t row) const {
  const Definition d = read_definition(*this, tdef_page);
  const std::uint8_t* block = column_block(d, column);
  const std::string bytes = row_bytes(page_number, row);
  const auto* r = reinterpret_cast<const std::uint8_t*>(bytes.data());
  const std::size_t columns_in_row = le16(r);
  const std::size_t mask_bytes = (columns_in_row + 7) / 8;
  const std::uint8_t mask = r[bytes.size() - mask_bytes + column / 8];
  if (!(mask & (1u << (column % 8)))) return {};
  return bytes.substr(2 + le16(block + 21), le16(block + 23));
}

std::string expected_key(std::uint8_t type_code, const std::string& value) {
  std::string big(value.rbegin(), value.rend());  // the value big-endian
  if (type_code == 0x07 || type_code == 0x08) {
    if (static_cast<std::uint8_t>(big[0]) & 0x80) {
      for (char& c : big) c = static_cast<char>(~c);
    } else {
      big[0] = static_cast<char>(big[0] ^ 0x80);
    }
  } else if (type_code == 0x03 || type_code == 0x04) {
    big[0] = static_cast<char>(big[0] ^ 0x80);
  }
  return std::string(1, '\x7F') + big;
}

Walk walk_index(const JetFile& file, std::uint32_t tdef_page, const std::string& index_name) {
  const Definition d = read_definition(file, tdef_page);
  const auto* tdef = reinterpret_cast<const std::uint8_t*>(d.bytes.data());
  // Logical index by name, then the real index it uses.
  std::size_t at = d.index_names_at;
  std::int64_t real = -1;
  for (std::uint32_t i = 0; i < d.logical_indexes; ++i) {
    const std::size_t length = le16(tdef + at);
    if (utf16_name(tdef + at + 2, length) == index_name) real = le32(tdef + d.logical_blocks_at + 28 * i + 8);
    at += 2 + length;
  }
  if (real < 0 || real >= static_cast<std::int64_t>(d.real_indexes))
    throw std::runtime_error("no index " + index_name);
  const std::uint8_t* block = tdef + d.real_index_blocks_at + 52 * static_cast<std::size_t>(real);

  Walk walk;
  walk.key_column = static_cast<std::uint16_t>(le16(block + 4));
  walk.root = le32(block + 0x26);
  walk.flags = block[0x2E];

  // Breadth-first, one level at a time, children in the order their parents name them.
  std::vector<std::uint32_t> level{walk.root};
  std::vector<std::string> expected_last;  // per page of `level`: the last entry its parent gave for it
  bool leaves = false;
  for (int depth = 0; !leaves; ++depth) {
    if (depth > 10) {
      walk.faults.push_back("more than 10 levels");
      break;
    }
    walk.levels.push_back(level);
    std::vector<std::uint32_t> next_level;
    std::vector<std::string> next_expected;
    const std::uint8_t type = file.page(level.front())[0];
    leaves = type == 0x04;
    for (std::size_t i = 0; i < level.size(); ++i) {
      const std::uint32_t number = level[i];
      const std::uint8_t* page = file.page(number);
      const std::string where = "page " + std::to_string(number);
      if (page[0] != type)
        walk.faults.push_back(where + ": type " + std::to_string(page[0]) + " on a level of type " +
                              std::to_string(type));
      if (page[0] != 0x03 && page[0] != 0x04) {
        walk.faults.push_back(where + " is not an index page");
        continue;
      }
      if (le32(page + 4) != tdef_page) walk.faults.push_back(where + ": owner is not the table");
      const std::uint32_t prev = le32(page + 0x0C);
      const std::uint32_t next = le32(page + 0x10);
      if (prev != (i > 0 ? level[i - 1] : 0))
        walk.faults.push_back(where + ": previous page " + std::to_string(prev));
      if (next != (i + 1 < level.size() ? level[i + 1] : 0))
        walk.faults.push_back(where + ": next page " + std::to_string(next));
      if (le32(page + 0x14) != 0)
        walk.faults.push_back(where + ": a tail page, which our readers do not need");
      PageEntries read = read_entries(page, number);
      if (!read.fault.empty()) walk.faults.push_back(read.fault);
      if (!expected_last.empty() && (read.entries.empty() || read.entries.back() != expected_last[i])) {
        walk.faults.push_back(where + ": its last entry is not the one its parent holds");
      }
      for (const std::string& entry : read.entries) {
        if (entry.size() < 5) {
          walk.faults.push_back(where + ": an entry of " + std::to_string(entry.size()) + " bytes");
          continue;
        }
        const auto* e = reinterpret_cast<const std::uint8_t*>(entry.data());
        if (leaves) {
          LeafEntry leaf;
          leaf.key = entry.substr(0, entry.size() - 4);
          leaf.page = (std::uint32_t{e[entry.size() - 4]} << 16) | (std::uint32_t{e[entry.size() - 3]} << 8) |
                      e[entry.size() - 2];
          leaf.row = e[entry.size() - 1];
          walk.entries.push_back(std::move(leaf));
        } else {
          next_level.push_back(be32(e + entry.size() - 4));
          next_expected.push_back(entry.substr(0, entry.size() - 4));
        }
      }
    }
    if (!leaves) {
      if (next_level.empty()) {
        walk.faults.push_back("a node level without children");
        break;
      }
      level = std::move(next_level);
      expected_last = std::move(next_expected);
    }
  }
  return walk;
}

}  // namespace index_walker
