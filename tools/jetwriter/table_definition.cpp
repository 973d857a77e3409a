// SPDX-License-Identifier: GPL-3.0-or-later
// The table definition (layout: tdef:: and its entries in jet/format.h), over
// as many pages as it needs. Every real index has exactly one logical index of
// the same number.
#include "table_definition.h"

#include <algorithm>
#include <cstring>

#include "jet/format.h"
#include "text_encoding.h"

namespace jetwriter {

using namespace jet::format;
using jet::kPageSize;

namespace {

// The length prefix counts bytes, not characters, so it is twice the number of UTF-16 units: "Id"
// is written as 4 followed by four bytes. Column and index names both go through here.
void append_name(Bytes& out, const std::u16string& name) {
  append_u16(out, static_cast<unsigned>(name.size() * 2));
  append(out, utf16le(name));
}

}  // namespace

// Builds the definition as one unbroken run of bytes, whatever its size; write_table_definition
// cuts it into pages. The blocks carry no offsets to each other, so a reader finds each one from
// the counts in the header and the sizes of the blocks before it. Changing the order of the loops
// below therefore changes the format. `definition.layout` must not be null.
Bytes encode_table_definition(const TableDefinition& definition) {
  const TableLayout& layout = *definition.layout;
  const auto column_count = static_cast<unsigned>(layout.columns.size());
  const auto index_count = static_cast<std::uint32_t>(definition.indexes.size());

  // The header starts as zeros, so a field that is not set below reads as 0. Its length field has
  // to wait until the last block has been appended.
  Bytes out(tdef::kBlocksStart, 0);
  mark_page(out.data(), jet::PageType::TableDefinition);
  put_u32(out.data() + tdef::kMagic, kBlockMagic);
  put_u32(out.data() + tdef::kRowCount, definition.row_count);
  out[tdef::kAutoNumberFlag] = 0x01;
  out[tdef::kTableType] = layout.system ? tdef::kSystemTable : tdef::kUserTable;
  put_u16(out.data() + tdef::kMaxColumnCount, column_count);
  put_u16(out.data() + tdef::kVarColumnCount, layout.variable_count);
  put_u16(out.data() + tdef::kColumnCount, column_count);
  put_u32(out.data() + tdef::kLogicalIndexCount, index_count);
  put_u32(out.data() + tdef::kRealIndexCount, index_count);
  put_u32(out.data() + tdef::kOwnedPagesMap, definition.owned_map);
  put_u32(out.data() + tdef::kFreePagesMap, definition.free_map);

  for (const auto& index : definition.indexes) {
    // An offset is kept here rather than a pointer, because growing `out` may move its buffer. The
    // loops that use grow() take a new pointer for each entry for the same reason.
    const std::size_t at = out.size();
    append_zeros(out, real_index_count_entry::kSize);
    put_u32(out.data() + at + real_index_count_entry::kEntries, index.entries);
    put_u32(out.data() + at + real_index_count_entry::kUniqueEntries, index.entries);
  }
  for (const auto& column : layout.columns) {
    std::uint8_t* entry = grow(out, column_entry::kSize);
    entry[column_entry::kType] = static_cast<std::uint8_t>(column.type_code);
    put_u32(entry + column_entry::kMagic, kBlockMagic);
    put_u16(entry + column_entry::kNumber, column.number);
    put_u16(entry + column_entry::kVarIndex, column.var_index);
    put_u16(entry + column_entry::kNumberAgain, column.number);
    // An entry carries either precision and scale or a sort order. The sort order goes into
    // columns of the other types too, numbers and dates included.
    if (column.type_code == jet::ColumnType::Numeric) {
      entry[column_entry::kPrecision] = column.precision;
      entry[column_entry::kScale] = column.scale;
    } else {
      put_u16(entry + column_entry::kSortOrder, header_page::kSortOrderGeneral);
    }
    entry[column_entry::kFlags] = column.flags;
    entry[column_entry::kExtendedFlags] = column.extended_flags;
    put_u16(entry + column_entry::kFixedOffset, column.fixed_offset);
    put_u16(entry + column_entry::kLength, column.length);
  }
  // Names form a block of their own after the last column entry. They are matched to their columns
  // by position alone, so both loops must walk the columns in the same order.
  for (const auto& column : layout.columns) append_name(out, column.name16);
  for (const auto& index : definition.indexes) {
    std::uint8_t* entry = grow(out, real_index_entry::kSize);
    put_u32(entry + real_index_entry::kMagic, kRealIndexMagic);
    // An index here covers one column, which takes slot 0. The remaining slots need an explicit
    // unused mark, since column numbers start at 0 and a slot left zero would name the first
    // column.
    for (std::size_t slot = 0; slot < real_index_entry::kKeyColumnCount; ++slot) {
      std::uint8_t* key_column =
          entry + real_index_entry::kKeyColumns + real_index_entry::kKeyColumnSize * slot;
      if (slot == 0) {
        put_u16(key_column, index.column_number);
        key_column[real_index_entry::kKeyColumnOrder] =
            index.descending ? real_index_entry::kDescending : real_index_entry::kAscending;
      } else {
        put_u16(key_column, real_index_entry::kUnusedColumn);
      }
    }
    put_u32(entry + real_index_entry::kUsageMap, index.usage_map);
    put_u32(entry + real_index_entry::kRootPage, index.root_page);
    entry[real_index_entry::kFlags] = index.flags;
  }
  for (std::uint32_t i = 0; i < index_count; ++i) {
    std::uint8_t* entry = grow(out, logical_index_entry::kSize);
    put_u32(entry + logical_index_entry::kMagic, kBlockMagic);
    // The logical number, paired with the real index of the same number.
    put_u32(entry + logical_index_entry::kNumber, i);
    put_u32(entry + logical_index_entry::kRealIndex, i);
    // Index numbers start at 0 as well, so "no related index" has its own value instead of being
    // left zero.
    put_u32(entry + logical_index_entry::kRelatedIndex, logical_index_entry::kNoRelatedIndex);
    entry[logical_index_entry::kKind] = definition.indexes[i].index_type;
  }
  // Like the column names, index names are tied to their entries only by their order.
  for (const auto& index : definition.indexes) append_name(out, index.name);
  for (const auto& maps : definition.long_value_maps) {
    std::uint8_t* entry = grow(out, long_value_maps_entry::kSize);
    put_u16(entry + long_value_maps_entry::kColumnNumber, maps.column_number);
    put_u32(entry + long_value_maps_entry::kOwnedPagesMap, maps.owned_map);
    put_u32(entry + long_value_maps_entry::kFreePagesMap, maps.free_map);
  }
  append_u16(out, tdef::kEnd);
  // Taken after the end marker is appended, so the length counts the marker and the header. It
  // does not count the headers that continuation pages add later.
  put_u32(out.data() + tdef::kLength, static_cast<std::uint32_t>(out.size()));
  return out;
}

// `first` must already be allocated. Further pages are linked by number, so they need not lie next
// to it.
void write_table_definition(PageStore& store, std::uint32_t first, const TableDefinition& definition) {
  const Bytes bytes = encode_table_definition(definition);
  // Readers join the first page whole and then each continuation page from
  // tdef::kContinuationStart, following the next-page pointers.
  constexpr std::size_t kContinuationRoom = kPageSize - tdef::kContinuationStart;
  // The first page takes the bytes from offset 0, since they already contain its header. With
  // 4096-byte pages, a 5000-byte definition puts 4096 bytes here and leaves 904 for the loop. One
  // that fills the page exactly allocates nothing more.
  std::size_t done = std::min(bytes.size(), kPageSize);
  std::memcpy(store.page(first), bytes.data(), done);
  put_u16(store.page(first) + any_page::kFreeSpace,
          done < kPageSize ? static_cast<unsigned>(kContinuationRoom - done) : 0);
  std::uint32_t previous = first;
  while (done < bytes.size()) {
    const std::uint32_t number = store.allocate();
    put_u32(store.page(previous) + tdef::kNextPage, number);
    std::uint8_t* page = store.page(number);
    const std::size_t piece = std::min(bytes.size() - done, kContinuationRoom);
    mark_page(page, jet::PageType::TableDefinition);
    std::memcpy(page + tdef::kContinuationStart, bytes.data() + done, piece);
    // A full continuation page records 0 free bytes; the last one records what its piece leaves
    // over.
    put_u16(page + any_page::kFreeSpace, static_cast<unsigned>(kContinuationRoom - piece));
    done += piece;
    previous = number;
  }
}

}  // namespace jetwriter
