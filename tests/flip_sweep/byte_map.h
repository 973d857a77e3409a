// SPDX-License-Identifier: GPL-3.0-or-later
// What each byte of a logbook is, as far as a county sweep reads it: the pages
// the sweep reaches (the header, the catalog, the award and master tables'
// definitions, usage maps, data and long-value pages, and their primary keys'
// index pages), and within each page the field every byte belongs to.
//
// The map is made from an undamaged file and read by the flip sweep to tell a
// flip of the file's structure (which another fact of the file can contradict)
// from a flip of a stored value (which nothing can) and from a byte no reader
// looks at.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace flip_sweep {

enum class ByteClass : std::uint8_t { Unread, Structure, StoredValue };

// The fields; names() gives each its name for the reports.
enum class Field : std::uint8_t {
  None,  // a byte of a page the sweep does not reach
  HeaderPage,
  HeaderUnused,
  DefinitionHeader,
  DefinitionIndexCounts,
  ColumnType,
  ColumnNumber,
  ColumnVarIndex,
  ColumnFlags,
  ColumnFixedOffset,
  ColumnLength,
  ColumnOther,
  ColumnName,
  DefinitionIndexes,
  DefinitionUnused,
  DataPageHeader,
  RowTableOffset,  // the low 13 bits of a row-table entry
  RowTableHigh,    // its high byte, offset bits and flags (told apart by the flip)
  DataPageFree,
  UsageMapRow,
  RowColumnCount,
  RowFixedValue,
  RowVarValue,
  RowVarOffsets,  // the first offset, the end of the data and the count
  RowNullMask,
  RowUnused,
  CatalogValue,
  OverflowPointer,
  LongValueHeader,
  LongValueUnused,
  LongValueInline,
  LongValueChainLink,
  LongValueData,
  IndexHeader,
  IndexBitmap,
  IndexKeyFlag,
  IndexKeyValue,
  IndexRowPointer,
  IndexChildPointer,
  IndexUnused,
  // Told apart from RowTableHigh by the bits a flip changes.
  RowDeletedFlag,
  RowOverflowFlag,
  RowTableSpareBit,
  // Told apart from RowNullMask by the bits a flip changes: the bits that are
  // all a row says of a value (a fixed column's presence, a Yes/No, Null or
  // empty text), not repeated by any other field.
  RowNullMaskValue,
  RowVarBoundary,  // an offset where one variable column ends and the next starts
  Count,
};

const char* field_name(Field field);
ByteClass field_class(Field field);
const char* class_name(ByteClass byte_class);

struct ByteMap {
  std::vector<Field> fields;                 // one per byte of the file
  std::vector<std::uint8_t> table;           // 0 none, 1 catalog, 2 award, 3 master
  std::vector<std::uint32_t> reached_pages;  // ascending
  // Of each null-mask byte, the bits that are values (see RowNullMaskValue).
  std::unordered_map<std::size_t, std::uint8_t> value_bits;
};

// The field that a flip of `mask` in the byte at `offset` changes.
Field flipped_field(const ByteMap& map, std::size_t offset, std::uint8_t mask);

const char* table_name(std::uint8_t table);

// Maps the undamaged logbook `file` (no database password, or `password`).
ByteMap map_logbook(const std::filesystem::path& file);

}  // namespace flip_sweep
