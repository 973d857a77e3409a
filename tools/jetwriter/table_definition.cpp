// TDEF layout (Jet 4): 63-byte header; 12-byte count blocks per real index; a
// 25-byte block per column; the column names; 52-byte real-index blocks; 28-byte
// logical-index blocks; the index names; the long-value columns' map pointers;
// FF FF, over as many pages as it needs. Every real index has exactly one logical index of the same number.
#include "table_definition.h"

#include <algorithm>
#include <cstring>

#include "format_constants.h"
#include "text_encoding.h"

namespace jetwriter {

using namespace format;

namespace {

void append_name(Bytes& out, const std::u16string& name) {
  append_u16(out, static_cast<unsigned>(name.size() * 2));
  append(out, utf16le(name));
}

}  // namespace

Bytes encode_table_definition(const TableDefinition& definition) {
  const TableLayout& layout = *definition.layout;
  const auto column_count = static_cast<unsigned>(layout.columns.size());
  const auto index_count = static_cast<std::uint32_t>(definition.indexes.size());

  Bytes out(0x3F, 0);
  out[0] = kPageTableDefinition;
  out[1] = 0x01;
  put_u32(out.data() + 0x0C, kBlockMagic);
  put_u32(out.data() + 0x10, definition.row_count);
  out[0x18] = 0x01;
  out[0x28] = layout.system ? 0x53 : 0x4E;
  put_u16(out.data() + 0x29, column_count);
  put_u16(out.data() + 0x2B, layout.variable_count);
  put_u16(out.data() + 0x2D, column_count);
  put_u32(out.data() + 0x2F, index_count);
  put_u32(out.data() + 0x33, index_count);
  put_u32(out.data() + 0x37, definition.owned_map);
  put_u32(out.data() + 0x3B, definition.free_map);

  for (const auto& index : definition.indexes) {
    append_u32(out, index.entries);
    append_u32(out, index.entries);
    append_u32(out, 0);
  }
  for (const auto& column : layout.columns) {
    append_u8(out, column.type_code);
    append_u32(out, kBlockMagic);
    append_u16(out, column.number);
    append_u16(out, column.var_index);
    append_u16(out, column.number);
    append_u16(out, kSortOrderGeneral);
    append_u16(out, 0);
    append_u8(out, column.flags);
    append_u8(out, column.extended_flags);
    append_u32(out, 0);
    append_u16(out, column.fixed_offset);
    append_u16(out, column.length);
  }
  for (const auto& column : layout.columns) append_name(out, column.name16);
  for (const auto& index : definition.indexes) {
    append_u32(out, kRealIndexMagic);
    for (int slot = 0; slot < 10; ++slot) {
      if (slot == 0) {
        append_u16(out, index.column_number);
        append_u8(out, index.descending ? 0x00 : 0x01);
      } else {
        append_u16(out, 0xFFFF);
        append_u8(out, 0x00);
      }
    }
    append_u32(out, index.usage_map);
    append_u32(out, index.root_page);
    append_u32(out, 0);
    append_u8(out, index.flags);
    append_zeros(out, 5);
  }
  for (std::uint32_t i = 0; i < index_count; ++i) {
    append_u32(out, kBlockMagic);
    append_u32(out, i);  // logical number, paired with the real index of the same number
    append_u32(out, i);
    append_u8(out, 0);
    append_u32(out, 0xFFFFFFFF);
    append_u32(out, 0);
    append_u8(out, 0);
    append_u8(out, 0);
    append_u8(out, definition.indexes[i].index_type);
    append_u32(out, 0);
  }
  for (const auto& index : definition.indexes) append_name(out, index.name);
  for (const auto& maps : definition.long_value_maps) {
    append_u16(out, maps.column_number);
    append_u32(out, maps.owned_map);
    append_u32(out, maps.free_map);
  }
  append_u16(out, 0xFFFF);
  put_u32(out.data() + 0x08, static_cast<std::uint32_t>(out.size()));
  return out;
}

void write_table_definition(PageStore& store, std::uint32_t first, const TableDefinition& definition) {
  const Bytes bytes = encode_table_definition(definition);
  // Readers join the first page whole and then bytes 8.. of each continuation
  // page (02 01, free space, next page), following the pointers at offset 4.
  std::size_t done = std::min(bytes.size(), kPageSize);
  std::memcpy(store.page(first), bytes.data(), done);
  put_u16(store.page(first) + 2, done < kPageSize ? static_cast<unsigned>(kPageSize - done - 8) : 0);
  std::uint32_t previous = first;
  while (done < bytes.size()) {
    const std::uint32_t number = store.allocate();
    put_u32(store.page(previous) + 4, number);
    std::uint8_t* page = store.page(number);
    const std::size_t piece = std::min(bytes.size() - done, kPageSize - 8);
    page[0] = kPageTableDefinition;
    page[1] = 0x01;
    std::memcpy(page + 8, bytes.data() + done, piece);
    put_u16(page + 2, static_cast<unsigned>(kPageSize - 8 - piece));
    done += piece;
    previous = number;
  }
}

}  // namespace jetwriter
