// SPDX-License-Identifier: GPL-3.0-or-later
// Mapping a logbook's bytes; see byte_map.h. The engine's own readers find the
// tables, their definitions and usage maps in the undamaged file; the fields of
// each page are then laid out here from the format's offsets.
#include "byte_map.h"

#include <algorithm>
#include <array>
#include <set>
#include <stdexcept>
#include <unordered_map>

#include "jet/catalog.h"
#include "jet/format.h"
#include "jet/header.h"
#include "jet/index_key.h"
#include "jet/page_file.h"
#include "jet/table_definition.h"
#include "jet/usage_map.h"

namespace flip_sweep {

using jet::kPageSize;
namespace format = jet::format;

namespace {

struct FieldInfo {
  const char* name;
  ByteClass byte_class;
};

// Indexed by the value of Field, so the rows must follow the enum's order exactly. A row left out
// at the end would still compile, giving a null name and the class Unread.
constexpr std::array<FieldInfo, static_cast<std::size_t>(Field::Count)> kFields = {{
    {"not reached", ByteClass::Unread},
    {"header page", ByteClass::Structure},
    {"header page, unused", ByteClass::Unread},
    {"definition header", ByteClass::Structure},
    {"definition index counts", ByteClass::Structure},
    {"column type", ByteClass::Structure},
    {"column number", ByteClass::Structure},
    {"column variable index", ByteClass::Structure},
    {"column flags", ByteClass::Structure},
    {"column fixed offset", ByteClass::Structure},
    {"column length", ByteClass::Structure},
    {"column entry, other bytes", ByteClass::Structure},
    {"column name", ByteClass::Structure},
    {"definition indexes", ByteClass::Structure},
    {"definition, past its end", ByteClass::Unread},
    {"data page header", ByteClass::Structure},
    {"row table offset", ByteClass::Structure},
    {"row table high byte", ByteClass::Structure},
    {"data page free space", ByteClass::Unread},
    {"usage map row", ByteClass::Structure},
    {"row column count", ByteClass::Structure},
    {"row fixed value", ByteClass::StoredValue},
    {"row variable value", ByteClass::StoredValue},
    {"row variable offsets", ByteClass::Structure},
    {"row null mask", ByteClass::Structure},
    {"row, unused bytes", ByteClass::Unread},
    {"catalog row value", ByteClass::Structure},
    {"overflow row pointer", ByteClass::Structure},
    {"long value header", ByteClass::Structure},
    {"long value header, unused", ByteClass::Unread},
    {"long value inline bytes", ByteClass::StoredValue},
    {"long value chain link", ByteClass::Structure},
    {"long value bytes", ByteClass::StoredValue},
    {"index page header", ByteClass::Structure},
    {"index entry bitmap", ByteClass::Structure},
    {"index key flag", ByteClass::Structure},
    {"index key value", ByteClass::Structure},
    {"index row pointer", ByteClass::Structure},
    {"index child pointer", ByteClass::Structure},
    {"index page, unused", ByteClass::Unread},
    {"row deleted flag", ByteClass::Structure},
    {"row overflow flag", ByteClass::Structure},
    {"row table spare bit", ByteClass::Structure},
    {"row null mask, a value's bit", ByteClass::StoredValue},
    {"row variable offset between two columns", ByteClass::Structure},
}};

std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
// Little-endian, like u16 and u32. The top byte is widened before its shift, so a high bit cannot
// run into the sign of an int.
std::uint32_t u24(const std::uint8_t* p) { return p[0] | p[1] << 8 | static_cast<std::uint32_t>(p[2]) << 16; }
std::uint32_t u32(const std::uint8_t* p) { return u24(p) | static_cast<std::uint32_t>(p[3]) << 24; }
// Big-endian, for the child pointers inside index entries: bytes 00 00 01 2C give page 300. The
// page's other numbers are read little-endian.
std::uint32_t u32_be(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// Paints a field and a table number onto every byte it can place. Where marks overlap the last one
// wins, so the methods mark a whole area first and its known parts afterwards.
class Mapper {
 public:
  explicit Mapper(const std::filesystem::path& path) : file_(path) {
    jet::read_header(file_);
    // One element per byte of the file, found at page number times kPageSize plus the offset in
    // the page. What is never marked stays None with table 0.
    map_.fields.assign(static_cast<std::size_t>(file_.page_count()) * kPageSize, Field::None);
    map_.table.assign(map_.fields.size(), 0);
  }

  ByteMap run() {
    // table_ is still 0 here, so the header page's bytes belong to no table.
    reach(0);
    mark(0, 0, 0xA0, Field::HeaderPage);
    mark(0, 0xA0, kPageSize - 0xA0, Field::HeaderUnused);
    const jet::TableDefinition catalog =
        jet::read_table_definition(file_, format::catalog::kDefinitionPage, u"MSysObjects");
    // The catalog's index pages are left unmapped and stay None; the two user tables below have
    // their primary keys mapped as well.
    map_table(catalog, 1, false);
    // The numbers 2 and 3 are those that ByteMap::table documents and table_name turns into names.
    for (const auto& [name, table] : {std::pair{u"Book - Varlo - Pemdu", 2}, std::pair{u"QSO - Master", 3}}) {
      const auto found = jet::Catalog::find_user_table(file_, name);
      if (!found) throw std::runtime_error("the logbook has no table " + std::string(name, name + 4));
      map_table(jet::read_table_definition(file_, found->definition_page, found->name),
                static_cast<std::uint8_t>(table), true);
    }
    // A std::set iterates in ascending order, which is the order ByteMap promises for its pages.
    map_.reached_pages.assign(reached_.begin(), reached_.end());
    // Moves the result out, so a Mapper can run only once.
    return std::move(map_);
  }

 private:
  // The pointer stays valid as long as the Mapper, because pages_ keeps a share of each buffer.
  // Callers depend on this when they hold one page while others are loaded.
  const std::uint8_t* page(std::uint32_t number) {
    auto& kept = pages_[number];
    if (!kept) kept = file_.read(number).buffer();
    return kept->data();
  }
  void reach(std::uint32_t number) { reached_.insert(number); }
  // Stops at the end of the page, so a length that is too long is cut off and cannot colour the
  // next page. The current table_ is stamped on each byte along with the field.
  void mark(std::uint32_t page_number, std::size_t offset, std::size_t length, Field field) {
    const std::size_t at = static_cast<std::size_t>(page_number) * kPageSize + offset;
    for (std::size_t i = 0; i < length && offset + i < kPageSize; ++i) {
      map_.fields[at + i] = field;
      map_.table[at + i] = table_;
    }
  }

  void map_table(const jet::TableDefinition& table, std::uint8_t table_number, bool with_primary_key) {
    // Must be set before anything is mapped: mark stamps it on the bytes, and map_row compares it
    // with 1 to recognise the catalog.
    table_ = table_number;
    map_definition(table);
    const std::uint32_t map_page = table.owned_pages.page;
    // The page holding the usage map is mapped with no table, since its rows are maps and would
    // make no sense to map_row.
    map_data_page(map_page, nullptr);
    for (const std::uint32_t number : jet::read_usage_map(file_, table.owned_pages, table.name)) {
      map_data_page(number, &table);
    }
    if (!with_primary_key) return;
    for (const auto& logical : table.logical_indexes) {
      if (logical.kind != format::logical_index_entry::kPrimaryKey) continue;
      const jet::RealIndex& index = table.real_indexes.at(logical.real_index);
      // Each key column adds one flag byte to the size of its value, so a single column with a
      // 4-byte value gives a key size of 5.
      std::size_t key_size = 0;
      for (const auto& key_column : index.columns) {
        for (const auto& column : table.columns) {
          if (column.number == key_column.column_number) key_size += 1 + jet::key_value_size(column.type);
        }
      }
      map_index_page(index.root_page, key_size);
    }
  }

  void map_definition(const jet::TableDefinition& table) {
    const std::uint32_t number = table.page;
    reach(number);
    const std::uint8_t* p = page(number);
    // The offsets below are all taken within one page, so a definition that continues on another
    // is refused.
    if (u32(p + format::tdef::kNextPage) != 0) throw std::runtime_error("a definition of two pages");
    // Capped at the page size, as the unused length computed from it is unsigned and would wrap
    // around.
    const std::size_t length = std::min<std::size_t>(u32(p + format::tdef::kLength), kPageSize);
    mark(number, 0, format::tdef::kBlocksStart, Field::DefinitionHeader);
    mark(number, length, kPageSize - length, Field::DefinitionUnused);
    const std::uint32_t real_count = u32(p + format::tdef::kRealIndexCount);
    const std::uint16_t column_count = u16(p + format::tdef::kColumnCount);
    // Walks the blocks in their stored order: index counts, column entries, column names, then the
    // indexes. Each block starts where the one before ended, so a wrong step shifts everything
    // after it.
    std::size_t at = format::tdef::kBlocksStart;
    mark(number, at, real_count * format::real_index_count_entry::kSize, Field::DefinitionIndexCounts);
    at += real_count * format::real_index_count_entry::kSize;
    namespace ce = format::column_entry;
    for (std::uint16_t c = 0; c < column_count; ++c, at += ce::kSize) {
      // The whole entry is marked first, and the known fields then overwrite their own bytes,
      // which leaves ColumnOther on the rest.
      mark(number, at, ce::kSize, Field::ColumnOther);
      mark(number, at + ce::kType, 1, Field::ColumnType);
      mark(number, at + ce::kNumber, 2, Field::ColumnNumber);
      mark(number, at + ce::kVarIndex, 2, Field::ColumnVarIndex);
      mark(number, at + ce::kFlags, 1, Field::ColumnFlags);
      mark(number, at + ce::kFixedOffset, 2, Field::ColumnFixedOffset);
      mark(number, at + ce::kLength, 2, Field::ColumnLength);
    }
    for (std::uint16_t c = 0; c < column_count; ++c) {
      // A name is a two-byte length followed by that many bytes; a length of 12 moves the position
      // on by 14.
      const std::size_t name_length = u16(p + at);
      mark(number, at, 2 + name_length, Field::ColumnName);
      at += 2 + name_length;
    }
    if (at < length) mark(number, at, length - at, Field::DefinitionIndexes);
  }

  // A data page: its header and row table, then each row as the rows of
  // `table` (nullptr: a usage-map page, whose rows are maps).
  void map_data_page(std::uint32_t number, const jet::TableDefinition* table) {
    // A usage-map page that was reached before is skipped and keeps its first marks and table
    // number. With a table given, the page is mapped even if it was reached already.
    if (!reached_.insert(number).second && table == nullptr) return;
    const std::uint8_t* p = page(number);
    namespace dp = format::data_page;
    const std::uint16_t rows = u16(p + dp::kRowCount);
    mark(number, 0, dp::kRowTable, Field::DataPageHeader);
    const std::size_t table_end = dp::kRowTable + 2 * static_cast<std::size_t>(rows);
    std::size_t lowest = kPageSize;
    for (std::uint16_t r = 0; r < rows; ++r) {
      const std::size_t entry = dp::kRowTable + 2 * static_cast<std::size_t>(r);
      mark(number, entry, 1, Field::RowTableOffset);
      mark(number, entry + 1, 1, Field::RowTableHigh);
      const std::uint16_t word = u16(p + entry);
      const std::size_t start = word & dp::kRowOffsetMask;
      // Rows are stacked from the end of the page downwards, so a row ends where the previous one
      // starts. If row 0 starts at 4000 and row 1 at 3900, row 1 takes bytes 3900 to 3999.
      const std::size_t end = r == 0 ? kPageSize : u16(p + entry - 2) & dp::kRowOffsetMask;
      lowest = std::min(lowest, start);
      // An entry without bytes, or with offsets out of order, has no row to map. Its start has
      // already counted towards lowest.
      if (start >= end || end > kPageSize) continue;
      if (table == nullptr) {
        mark(number, start, end - start, Field::UsageMapRow);
      } else if (word & dp::kOverflowFlag) {
        // These bytes are a pointer to a row stored elsewhere, so they must not reach map_row,
        // which would read a column count from them.
        mark(number, start, end - start, Field::OverflowPointer);
      } else {
        map_row(number, start, end, *table);
      }
    }
    if (lowest > table_end) mark(number, table_end, lowest - table_end, Field::DataPageFree);
  }

  // A row is the column count, fixed values, variable data, variable offsets, their count and the
  // null mask. The part after the data is located backwards from the row's end.
  void map_row(std::uint32_t number, std::size_t start, std::size_t end, const jet::TableDefinition& table) {
    const std::uint8_t* p = page(number);
    const bool catalog = table_ == 1;
    const std::uint16_t column_count = u16(p + start);
    // One bit per column, rounded up to whole bytes: 17 columns take 3.
    const std::size_t mask_length = (column_count + 7u) / 8;
    const std::size_t mask = end - mask_length;
    mark(number, start, 2, Field::RowColumnCount);
    mark(number, mask, mask_length, Field::RowNullMask);
    const std::size_t page_start = static_cast<std::size_t>(number) * kPageSize;
    // Records a mask bit that no other field of the row repeats. Column 10 is bit 2 of the mask's
    // byte 1; the key is the byte's offset in the whole file, as flipped_field looks it up.
    const auto value_bit = [&](std::uint16_t column_number) {
      map_.value_bits[page_start + mask + column_number / 8] |=
          static_cast<std::uint8_t>(1u << (column_number % 8));
    };
    for (const auto& column : table.columns) {
      // A row with a column count of 5 has mask bits for columns 0 to 4 only, so a column numbered
      // 5 or higher has nothing in it.
      if (!column.is_fixed() || column.number >= column_count) continue;
      value_bit(column.number);
      // A Yes/No value is the mask bit itself and has no bytes among the fixed values.
      if (column.type == jet::ColumnType::Boolean) continue;
      mark(number, start + 2 + column.fixed_offset, column.length,
           catalog ? Field::CatalogValue : Field::RowFixedValue);
    }
    if (table.var_column_count == 0) return;
    const std::uint16_t var_count = u16(p + mask - 2);
    // There is one two-byte offset per variable column plus one for the end of the data, all in
    // front of the two-byte count. Three columns give 4 offsets, so the table starts 10 bytes
    // before the mask.
    const std::size_t table_start = mask - 2 - 2 * (static_cast<std::size_t>(var_count) + 1);
    mark(number, table_start, mask - table_start, Field::RowVarOffsets);
    // Overwrites the inner offsets only. With three columns these are the 4 bytes from mask - 8;
    // the first column's offset and the end of the data stay RowVarOffsets.
    if (var_count > 1) mark(number, mask - 2 - 2 * var_count, 2 * (var_count - 1u), Field::RowVarBoundary);
    const std::size_t data_end = u16(p + table_start);
    if (data_end < table_start - start)
      mark(number, start + data_end, table_start - start - data_end, Field::RowUnused);
    // The offsets are stored backwards, with column 0 nearest to the count and the end of the data
    // lowest in the page.
    const auto offset = [&](std::size_t k) { return u16(p + mask - 2 - 2 * (k + 1)); };
    for (const auto& column : table.columns) {
      if (column.is_fixed() || column.number >= column_count) continue;
      // The row holds no offset for such a column, so only its mask bit says anything about it.
      if (column.var_index >= var_count) {
        value_bit(column.number);
        continue;
      }
      const std::size_t from = offset(column.var_index);
      const std::size_t to = column.var_index + 1u == var_count ? data_end : offset(column.var_index + 1u);
      // Equal offsets mean no bytes, and then the mask bit alone tells Null from empty text.
      if (to <= from) value_bit(column.number);
      if (to <= from) continue;
      if (catalog) {
        // Catalog values count as structure because the tables are found through them. Long ones
        // are not followed.
        mark(number, start + from, to - from, Field::CatalogValue);
      } else if (column.type == jet::ColumnType::Memo || column.type == jet::ColumnType::Ole) {
        map_long_value(number, start + from, to - from);
      } else {
        mark(number, start + from, to - from, Field::RowVarValue);
      }
    }
  }

  void map_long_value(std::uint32_t number, std::size_t at, std::size_t length) {
    namespace lv = format::long_value;
    const std::uint8_t* p = page(number);
    mark(number, at, std::min(length, lv::kHeaderSize), Field::LongValueHeader);
    mark(number, at + 8, 4, Field::LongValueUnused);
    if (length <= lv::kHeaderSize) {
      if (length < lv::kHeaderSize) return;
    }
    const std::uint8_t form = p[at + lv::kForm];
    // The data follows the header directly. The other forms keep it in rows of other pages, which
    // the pointer leads to.
    if (form == lv::kInline) {
      mark(number, at + lv::kHeaderSize, length - lv::kHeaderSize, Field::LongValueInline);
      return;
    }
    std::uint32_t pointer = u32(p + at + lv::kRowPointer);
    // A pointer of 0 ends the chain, and the hop limit ends the loop even if the links form a
    // circle.
    for (int hop = 0; pointer != 0 && hop < 4096; ++hop) {
      // The page number is in the upper 24 bits and the row in the low 8: 0x00012C05 is row 5 of
      // page 300.
      const std::uint32_t lval = pointer >> 8;
      const std::uint8_t row = static_cast<std::uint8_t>(pointer & 0xFF);
      // Many values can share a page, so its header and row table are mapped once, while each
      // value marks its own rows.
      if (reached_.insert(lval).second) map_long_value_page(lval);
      const std::uint8_t* q = page(lval);
      const std::size_t entry = format::data_page::kRowTable + 2 * static_cast<std::size_t>(row);
      const std::size_t start = u16(q + entry) & format::data_page::kRowOffsetMask;
      const std::size_t end = row == 0 ? kPageSize : u16(q + entry - 2) & format::data_page::kRowOffsetMask;
      if (form == lv::kSingleRow) {
        mark(lval, start, end - start, Field::LongValueData);
        return;
      }
      // A chained row starts with the pointer to the next row, read below as four bytes, and its
      // data comes after it.
      mark(lval, start, lv::kChainData, Field::LongValueChainLink);
      mark(lval, start + lv::kChainData, end - start - lv::kChainData, Field::LongValueData);
      pointer = u32(q + start);
    }
  }

  // A long-value page's header and row table; its rows are mapped as the
  // values that point at them are.
  void map_long_value_page(std::uint32_t number) {
    const std::uint8_t* p = page(number);
    namespace dp = format::data_page;
    const std::uint16_t rows = u16(p + dp::kRowCount);
    mark(number, 0, dp::kRowTable, Field::DataPageHeader);
    std::size_t lowest = kPageSize;
    for (std::uint16_t r = 0; r < rows; ++r) {
      const std::size_t entry = dp::kRowTable + 2 * static_cast<std::size_t>(r);
      mark(number, entry, 1, Field::RowTableOffset);
      mark(number, entry + 1, 1, Field::RowTableHigh);
      // The lowest row start is where the free space after the row table ends.
      lowest = std::min<std::size_t>(lowest, u16(p + entry) & dp::kRowOffsetMask);
    }
    const std::size_t table_end = dp::kRowTable + 2 * static_cast<std::size_t>(rows);
    if (lowest > table_end) mark(number, table_end, lowest - table_end, Field::DataPageFree);
  }

  // An index page of a key of `key_size` bytes (flag bytes included), and the
  // pages below it.
  void map_index_page(std::uint32_t number, std::size_t key_size) {
    // Visiting a page once also ends the recursion if child pointers lead back to a page already
    // mapped.
    if (!reached_.insert(number).second) return;
    const std::uint8_t* p = page(number);
    namespace ip = format::index_page;
    const bool leaf = p[0] == static_cast<std::uint8_t>(jet::PageType::IndexLeaf);
    mark(number, 0, ip::kEntryBitmap, Field::IndexHeader);
    std::vector<std::size_t> ends;
    for (std::size_t bit = 1; bit < ip::kEntryBitmapSize * 8; ++bit) {
      // Bit n set means that an entry ends n bytes after kEntries. Bits 9 and 18 give two entries
      // of 9 bytes; bit 0 would be an entry without bytes, so the loop starts at 1.
      if (p[ip::kEntryBitmap + bit / 8] >> (bit % 8) & 1) ends.push_back(ip::kEntries + bit);
    }
    const std::size_t data_end = ends.empty() ? ip::kEntries : ends.back();
    // The bitmap's bytes up to the one that marks the end of the entries.
    const std::size_t bitmap_used = (data_end - ip::kEntries) / 8 + 1;
    // For entries that end 18 bytes in, the used part is 18 / 8 + 1 = 3 bytes, since bit 18 lies
    // in the third.
    mark(number, ip::kEntryBitmap, bitmap_used, Field::IndexBitmap);
    mark(number, ip::kEntryBitmap + bitmap_used, ip::kEntryBitmapSize - bitmap_used, Field::IndexUnused);
    mark(number, data_end, kPageSize - data_end, Field::IndexUnused);
    const std::size_t prefix = u16(p + ip::kPrefixLength);
    std::size_t start = ip::kEntries;
    for (std::size_t e = 0; e < ends.size(); ++e) {
      // Entries after the first leave out the leading bytes they share with it. With a prefix of
      // 2, their first stored byte is byte 2 of the whole entry, part of the key value when the
      // key has 5 bytes.
      const std::size_t skipped = e == 0 ? 0 : prefix;
      for (std::size_t at = start; at < ends[e]; ++at) {
        const std::size_t whole = at - start + skipped;  // the byte's place in the whole entry
        Field field = whole == 0                               ? Field::IndexKeyFlag
                      : whole < key_size                       ? Field::IndexKeyValue
                      : whole < key_size + ip::kRowPointerSize ? Field::IndexRowPointer
                                                               : Field::IndexChildPointer;
        mark(number, at, 1, field);
      }
      // On a page that is not a leaf, each entry closes with the page number of its child.
      if (!leaf) children_.push_back(u32_be(p + ends[e] - ip::kChildPointerSize));
      start = ends[e];
    }
    // The tail page is one more child, named in the page header and not by an entry; 0 means there
    // is none.
    if (!leaf && u32(p + ip::kTailPage) != 0) children_.push_back(u32(p + ip::kTailPage));
    std::vector<std::uint32_t> children;
    // children_ is shared by all levels of the recursion, so the list is moved to a local first.
    // Otherwise the calls below would append to the vector being iterated.
    children.swap(children_);
    for (const std::uint32_t child : children) map_index_page(child, key_size);
  }

  jet::PageFile file_;
  ByteMap map_;
  std::set<std::uint32_t> reached_;
  // The table being mapped, numbered as in ByteMap::table.
  std::uint8_t table_ = 0;
  std::vector<std::uint32_t> children_;
  std::unordered_map<std::uint32_t, std::shared_ptr<const jet::PageBuffer>> pages_;
};

}  // namespace

// Field::Count has no row in kFields and must not be passed here or to field_class.
const char* field_name(Field field) { return kFields[static_cast<std::size_t>(field)].name; }
ByteClass field_class(Field field) { return kFields[static_cast<std::size_t>(field)].byte_class; }

const char* class_name(ByteClass byte_class) {
  switch (byte_class) {
    case ByteClass::Unread:
      return "unread";
    case ByteClass::Structure:
      return "structure";
    case ByteClass::StoredValue:
      return "stored value";
  }
  return "?";
}

// The map has one field per byte, but two kinds of byte hold bits of different meaning. For those
// the flipped bits decide; any other byte returns its mapped field.
Field flipped_field(const ByteMap& map, std::size_t offset, std::uint8_t mask) {
  const Field field = map.fields[offset];
  if (field == Field::RowNullMask) {
    const auto found = map.value_bits.find(offset);
    // One value bit among the flipped ones is enough to class the whole flip as a stored value.
    return found != map.value_bits.end() && (found->second & mask) != 0 ? Field::RowNullMaskValue : field;
  }
  if (field != Field::RowTableHigh) return field;
  // Bits 13, 14 and 15 of the entry are bits 5, 6 and 7 of its high byte.
  if (mask & 0x80) return Field::RowDeletedFlag;
  // The flags are tested from the top bit down, so a flip of several bits is reported as the
  // highest flag it touches.
  if (mask & 0x40) return Field::RowOverflowFlag;
  if (mask & 0x20) return Field::RowTableSpareBit;
  // The five low bits left over are the upper part of the row's offset, so they are reported with
  // the entry's low byte.
  return Field::RowTableOffset;
}

const char* table_name(std::uint8_t table) {
  static constexpr const char* kNames[] = {"", "catalog", "award", "master"};
  return table < 4 ? kNames[table] : "?";
}

ByteMap map_logbook(const std::filesystem::path& file) { return Mapper(file).run(); }

}  // namespace flip_sweep
