// SPDX-License-Identifier: GPL-3.0-or-later
// The Jet 4.0 file format, each fact named once: the reader in src/jet and the
// writer in tools/jetwriter both say a field by its name here. Offsets are from
// the start of the page, block or row named; numbers are little-endian unless
// marked BE. Fields no reader uses are listed so that a layout reads whole.
//
// Every page is 4096 bytes (any_page::). Byte 0 is its type (PageType); byte 1
// is 0x01 on every page but the header; bytes 2..3 of data, definition and index
// pages hold their free space. Page 1 is the global usage map; page 2 holds the
// definition of the system catalog, MSysObjects (catalog::).
//
// Header page (page 0), header_page::
//   0x00    4  magic 00 01 00 00
//   0x04   16  engine name "Standard Jet DB\0" ("Standard ACE DB\0" for ACCDB)
//   0x14    1  version: 0 Jet 3, 1 Jet 4, 2.. Access 2007 and later
//   0x18  128  the masked region, XORed with RC4 keystream of key C7 DA 39 6B:
//   0x18   24    a constant run of bytes
//   0x3C    2    code page (1252)
//   0x3E    4    database key; non-zero: pages 1.. are RC4-encrypted
//   0x42   40    password, UTF-16LE, XORed with the creation date's day count
//   0x6A    4    unknown; copied from Access files
//   0x6E    2    sort order (LCID 0x0409, "General")
//   0x71    1    sort-order version
//   0x72    8    creation date (a Date/Time double)
//   0x98    8  trailer 54 06 00 00 "4.0\0"
//
// Data page (PageType::Data), data_page::
//   0x02    2  free space
//   0x04    4  owner: the table's definition page, or "LVAL" on long-value pages
//   0x0C    2  row count
//   0x0E  2*n  row table: u16 per row, the row's start (low 13 bits) and flags
//              0x4000 overflow (the row holds a pointer elsewhere), 0x8000
//              passed over by scans (deleted, or an overflow target). Row 0 ends
//              at the end of the page, row i where row i-1 starts.
//
// Row (on a data page), row::
//   0x00    2  column count
//   0x02       fixed area, each fixed column at 2 + its fixed offset
//              variable data; then, from the end: u16 end of data, the variable
//              columns' u16 offsets last to first, u16 offset count, and the null
//              mask, one bit per column number (1 = present; Yes/No: the value).
//              A table without variable columns has only count, fixed area, mask.
//
// A row pointer (row_pointer::) is a u32: the row number in the low byte, the
// page above it.
//
// Table definition (PageType::TableDefinition), tdef::
//   0x02    2  free space
//   0x04    4  next continuation page (0: none); continuations start their
//              bytes at 0x08, after 02 01, free space and next page
//   0x08    4  definition length, this header and the closing FF FF included
//   0x0C    4  1625 (kBlockMagic)
//   0x10    4  row count
//   0x18    1  0x01
//   0x28    1  table type: 0x4E user, 0x53 system
//   0x29    2  column count, deleted columns included
//   0x2B    2  variable column count
//   0x2D    2  column count
//   0x2F    4  logical index count
//   0x33    4  real index count
//   0x37    4  row pointer: usage map of the table's data pages
//   0x3B    4  row pointer: usage map of pages with free space
//   0x3F       the blocks, back to back, in this order:
//              12 bytes per real index (entry counts)   real_index_count_entry::
//              25 bytes per column                      column_entry::
//              the column names (u16 byte length, UTF-16LE)
//              52 bytes per real index                  real_index_entry::
//              28 bytes per logical index               logical_index_entry::
//              the logical index names
//              10 bytes per long-value column           long_value_maps_entry::
//              FF FF
//
// Column entry, column_entry::
//   0     1  type code (ColumnType)
//   1     4  1625
//   5     2  column number: the null-mask bit (deleted columns leave gaps)
//   7     2  place in the row's variable-offset table
//   9     2  column number again
//   11    2  sort order (Text); 13: 2 bytes sort-order version. Decimal: 11
//            precision, 12 scale
//   15    1  flags: 0x01 fixed length, 0x02 updatable, 0x10 system table
//   16    1  extended flags: 0x01 compressed text
//   21    2  offset in the fixed area
//   23    2  length
//
// Real index entry, real_index_entry::
//   0x00  4  1923
//   0x04 30  10 key columns of 3 bytes: u16 column number (0xFFFF unused),
//            u8 0x01 ascending / 0x00 descending
//   0x22  4  row pointer: usage map of the index's pages
//   0x26  4  root page
//   0x2E  1  flags: 0x01 unique, 0x02 ignore Nulls, 0x08 required, 0x80 always
//
// Logical index entry, logical_index_entry::
//   0     4  1625
//   4     4  logical index number
//   8     4  the real index it uses
//   12    1  related table type; 13: 4 bytes related index; 17: 4 bytes related
//            table page; 21, 22: cascade updates, deletes (foreign keys)
//   23    1  kind: 1 primary key, 0 normal, 2 foreign-key reference
//
// Index page (PageType::IndexNode or IndexLeaf), index_page::
//   0x02    2  free space
//   0x04    4  owner: the table's definition page
//   0x0C    4  previous page of the same level (0: none)
//   0x10    4  next page of the same level (0: none)
//   0x14    4  tail page (node pages): the child of keys above every entry
//   0x18    2  length of the prefix entries after the first leave out
//   0x1B  453  entry-end bitmap: bit k set when an entry ends at 0x1E0 + k
//   0x1E0      entries, packed: leaf entries are the key, then the row's page
//              (3 bytes BE) and row; node entries are the last entry of a child,
//              then the child's page (4 bytes BE). A key is, per column, a flag
//              byte (index_key::) and the value, encoded to sort as bytes.
//
// Usage map (a row), usage_map::
//   0     1  kind: 0x00 inline, 0x01 reference
//   inline:    1: 4 bytes first page; 5..: bitmap, bit k for first page + k
//   reference: 1..: 4 bytes per usage-bitmap page, page j covering pages
//              j*32736 .. (j+1)*32736-1 (0: none)
// Usage-bitmap page (PageType::UsageBitmap): 05 01 00 00, then the bitmap.
//
// Text (a Text or Memo value, not a name), text::
//   plain UTF-16LE, or the compressed form: FF FE, then one byte per character,
//   a 00 byte switching between one-byte and two-byte (UTF-16LE) characters.
//   Names in a table definition are always plain.
//
// Long value (the Memo or OLE field in its row), long_value::
//   0     3  length of the stored bytes
//   3     1  form: 0x80 inline, 0x40 one long-value row, 0x00 a chain of them
//   4     4  row pointer to the first long-value row
//   12       the bytes, when inline
//   A chain row is a row pointer to the next row (0 at the end), then its bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace jet {

inline constexpr std::size_t kPageSize = 4096;

// Byte 0 of each page.
enum class PageType : std::uint8_t {
  Header = 0x00,
  Data = 0x01,
  TableDefinition = 0x02,
  IndexNode = 0x03,
  IndexLeaf = 0x04,
  UsageBitmap = 0x05,
};

// Type codes as stored in a table definition's column entry.
enum class ColumnType : std::uint8_t {
  Boolean = 0x01,
  Byte = 0x02,
  Integer = 0x03,
  LongInteger = 0x04,
  Currency = 0x05,
  Single = 0x06,
  Double = 0x07,
  DateTime = 0x08,
  Binary = 0x09,
  Text = 0x0A,
  Ole = 0x0B,
  Memo = 0x0C,
  Guid = 0x0F,
  Numeric = 0x10,
};

namespace format {

// A file holds at least the header, the global usage map and the catalog's
// definition; page numbers are three bytes in row pointers.
inline constexpr std::uint64_t kMinPageCount = 3;
inline constexpr std::uint64_t kMaxPageCount = 0xFFFFFF;

// Fields every page but the header shares.
namespace any_page {
inline constexpr std::size_t kType = 0x00;
inline constexpr std::size_t kMarker = 0x01;
inline constexpr std::uint8_t kMarkerValue = 0x01;
inline constexpr std::size_t kFreeSpace = 0x02;
}  // namespace any_page

// A row pointer, as a u32: the row number in its low byte, the page above it.
namespace row_pointer {
inline constexpr std::size_t kRow = 0;
inline constexpr std::size_t kPage = 1;  // 3 bytes
inline constexpr std::size_t kSize = 4;
}  // namespace row_pointer

// The constants Jet writes before blocks of a table definition.
inline constexpr std::uint32_t kBlockMagic = 1625;
inline constexpr std::uint32_t kRealIndexMagic = 1923;

namespace header_page {
inline constexpr std::size_t kMagic = 0x00;
inline constexpr std::uint8_t kMagicValue[4] = {0x00, 0x01, 0x00, 0x00};
inline constexpr std::size_t kEngineName = 0x04;
inline constexpr std::size_t kEngineNameSize = 16;
inline constexpr char kJetEngine[kEngineNameSize] = "Standard Jet DB";
inline constexpr char kAceEngine[kEngineNameSize] = "Standard ACE DB";
inline constexpr std::size_t kVersion = 0x14;
inline constexpr std::uint8_t kVersionJet3 = 0x00;
inline constexpr std::uint8_t kVersionJet4 = 0x01;

inline constexpr std::size_t kMaskedStart = 0x18;
inline constexpr std::size_t kMaskedSize = 128;
inline constexpr std::uint8_t kMaskKey[4] = {0xC7, 0xDA, 0x39, 0x6B};
inline constexpr std::size_t kConstantRun = 0x18;
inline constexpr std::uint8_t kConstantRunValue[24] = {0, 1, 0, 0, 1, 1, 0, 0, 2, 0, 0, 0,
                                                       3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0};
inline constexpr std::size_t kCodePage = 0x3C;
inline constexpr std::uint16_t kCodePageWestern = 1252;
inline constexpr std::size_t kDatabaseKey = 0x3E;
inline constexpr std::size_t kPassword = 0x42;
inline constexpr std::size_t kPasswordSize = 40;  // 20 UTF-16 units
inline constexpr std::size_t kUnknown6A = 0x6A;
inline constexpr std::uint8_t kUnknown6AValue[4] = {0xA6, 0x11, 0x00, 0x00};
inline constexpr std::size_t kSortOrder = 0x6E;
inline constexpr std::uint16_t kSortOrderGeneral = 0x0409;
inline constexpr std::size_t kSortVersion = 0x71;
inline constexpr std::size_t kCreationDate = 0x72;
inline constexpr std::size_t kTrailer = 0x98;
inline constexpr std::uint8_t kTrailerValue[8] = {0x54, 0x06, 0x00, 0x00, '4', '.', '0', 0x00};
}  // namespace header_page

namespace data_page {
inline constexpr std::size_t kOwner = 0x04;
inline constexpr std::uint32_t kLongValueOwner = 0x4C41564C;  // "LVAL" read as a u32
inline constexpr std::size_t kRowCount = 0x0C;
inline constexpr std::size_t kRowTable = 0x0E;  // also the size of the page header
inline constexpr std::size_t kRowTableEntrySize = 2;
inline constexpr std::uint16_t kRowOffsetMask = 0x1FFF;
inline constexpr std::uint16_t kOverflowFlag = 0x4000;
inline constexpr std::uint16_t kDeletedFlag = 0x8000;
// The row number is one byte in every row pointer.
inline constexpr std::size_t kMaxRows = 255;
inline constexpr std::size_t kMaxRowSize = kPageSize - kRowTable - kRowTableEntrySize;
}  // namespace data_page

namespace row {
inline constexpr std::size_t kColumnCount = 0x00;
inline constexpr std::size_t kFixedArea = 0x02;
}  // namespace row

// The system catalog, MSysObjects: its definition page and the values of its
// rows' Type, Flags and Id columns.
namespace catalog {
inline constexpr std::uint32_t kDefinitionPage = 2;
inline constexpr int kTypeMask = 0x7F;
inline constexpr int kTableObject = 1;
inline constexpr int kContainerObject = 3;
inline constexpr int kLinkedOdbcTableObject = 4;
inline constexpr int kLinkedTableObject = 6;
inline constexpr std::uint32_t kSystemFlag = 0x80000000u;
inline constexpr std::uint32_t kAlternateSystemFlag = 0x00000002u;
// A table's Id: its definition page in the low 24 bits.
inline constexpr std::uint32_t kIdPageMask = 0x00FFFFFFu;
inline constexpr std::uint32_t kContainersParent = 0x0F000000;
inline constexpr std::uint32_t kTablesContainer = 0x0F000001;
inline constexpr std::uint32_t kDatabasesContainer = 0x0F000002;
inline constexpr std::uint32_t kRelationshipsContainer = 0x0F000003;
}  // namespace catalog

namespace tdef {
inline constexpr std::size_t kNextPage = 0x04;
inline constexpr std::size_t kContinuationStart = 0x08;  // where a continuation's bytes start
inline constexpr std::size_t kLength = 0x08;
inline constexpr std::size_t kMagic = 0x0C;
inline constexpr std::size_t kRowCount = 0x10;
inline constexpr std::size_t kAutoNumberFlag = 0x18;
inline constexpr std::size_t kTableType = 0x28;
inline constexpr std::uint8_t kUserTable = 0x4E;
inline constexpr std::uint8_t kSystemTable = 0x53;
inline constexpr std::size_t kMaxColumnCount = 0x29;
inline constexpr std::size_t kVarColumnCount = 0x2B;
inline constexpr std::size_t kColumnCount = 0x2D;
inline constexpr std::size_t kLogicalIndexCount = 0x2F;
inline constexpr std::size_t kRealIndexCount = 0x33;
inline constexpr std::size_t kOwnedPagesMap = 0x37;
inline constexpr std::size_t kFreePagesMap = 0x3B;
inline constexpr std::size_t kBlocksStart = 0x3F;  // also the size of the header
inline constexpr std::uint16_t kEnd = 0xFFFF;
}  // namespace tdef

namespace real_index_count_entry {
inline constexpr std::size_t kEntries = 0;
inline constexpr std::size_t kUniqueEntries = 4;
inline constexpr std::size_t kSize = 12;
}  // namespace real_index_count_entry

namespace column_entry {
inline constexpr std::size_t kType = 0;
inline constexpr std::size_t kMagic = 1;
inline constexpr std::size_t kNumber = 5;
inline constexpr std::size_t kVarIndex = 7;
inline constexpr std::size_t kNumberAgain = 9;
inline constexpr std::size_t kSortOrder = 11;
inline constexpr std::size_t kSortVersion = 13;
inline constexpr std::size_t kPrecision = 11;  // Decimal columns, in place of the sort order
inline constexpr std::size_t kScale = 12;
inline constexpr std::size_t kFlags = 15;
inline constexpr std::size_t kExtendedFlags = 16;
inline constexpr std::size_t kFixedOffset = 21;
inline constexpr std::size_t kLength = 23;
inline constexpr std::size_t kSize = 25;
inline constexpr std::uint8_t kFlagFixed = 0x01;
inline constexpr std::uint8_t kFlagUpdatable = 0x02;
inline constexpr std::uint8_t kFlagSystem = 0x10;
inline constexpr std::uint8_t kExtendedFlagCompressed = 0x01;
}  // namespace column_entry

namespace real_index_entry {
inline constexpr std::size_t kMagic = 0x00;
inline constexpr std::size_t kKeyColumns = 0x04;
inline constexpr std::size_t kKeyColumnCount = 10;
inline constexpr std::size_t kKeyColumnSize = 3;  // u16 column number, u8 order
inline constexpr std::size_t kKeyColumnOrder = 2;
inline constexpr std::uint16_t kUnusedColumn = 0xFFFF;
inline constexpr std::uint8_t kAscending = 0x01;
inline constexpr std::uint8_t kDescending = 0x00;
inline constexpr std::size_t kUsageMap = 0x22;
inline constexpr std::size_t kRootPage = 0x26;
inline constexpr std::size_t kFlags = 0x2E;
inline constexpr std::size_t kSize = 52;
inline constexpr std::uint8_t kFlagUnique = 0x01;
inline constexpr std::uint8_t kFlagRequired = 0x08;
inline constexpr std::uint8_t kFlagAlways = 0x80;
}  // namespace real_index_entry

namespace logical_index_entry {
inline constexpr std::size_t kMagic = 0;
inline constexpr std::size_t kNumber = 4;
inline constexpr std::size_t kRealIndex = 8;
inline constexpr std::size_t kRelatedIndex = 13;
inline constexpr std::size_t kKind = 23;
inline constexpr std::size_t kSize = 28;
inline constexpr std::uint8_t kNormal = 0;
inline constexpr std::uint8_t kPrimaryKey = 1;
inline constexpr std::uint32_t kNoRelatedIndex = 0xFFFFFFFF;
}  // namespace logical_index_entry

namespace long_value_maps_entry {
inline constexpr std::size_t kColumnNumber = 0;
inline constexpr std::size_t kOwnedPagesMap = 2;
inline constexpr std::size_t kFreePagesMap = 6;
inline constexpr std::size_t kSize = 10;
}  // namespace long_value_maps_entry

namespace index_page {
inline constexpr std::size_t kOwner = 0x04;
inline constexpr std::size_t kPreviousPage = 0x0C;
inline constexpr std::size_t kNextPage = 0x10;
inline constexpr std::size_t kTailPage = 0x14;
inline constexpr std::size_t kPrefixLength = 0x18;
inline constexpr std::size_t kEntryBitmap = 0x1B;
inline constexpr std::size_t kEntries = 0x1E0;
inline constexpr std::size_t kEntryBitmapSize = kEntries - kEntryBitmap;
// The row pointer that ends a leaf entry (page, 3 bytes BE, then row) and the
// child page that ends a node entry (4 bytes BE).
inline constexpr std::size_t kRowPointerSize = 4;
inline constexpr std::size_t kChildPointerSize = 4;
}  // namespace index_page

// The flag byte that starts each column's part of an index key.
namespace index_key {
inline constexpr std::uint8_t kAscending = 0x7F;
inline constexpr std::uint8_t kDescending = 0x80;
inline constexpr std::uint8_t kNullAscending = 0x00;
inline constexpr std::uint8_t kNullDescending = 0xFF;
// The flag and the widest value encoded (eight bytes).
inline constexpr std::size_t kMaxFixedSize = 9;
}  // namespace index_key

namespace usage_map {
inline constexpr std::size_t kKind = 0;
inline constexpr std::uint8_t kInline = 0x00;
inline constexpr std::uint8_t kReference = 0x01;
inline constexpr std::size_t kInlineFirstPage = 1;
inline constexpr std::size_t kInlineBitmap = 5;
inline constexpr std::size_t kReferencePages = 1;
inline constexpr std::size_t kReferencePageSize = 4;
// Access makes every map row 69 bytes; readers go by the row's length.
inline constexpr std::size_t kRowSize = 69;
inline constexpr std::size_t kInlineMapPages = (kRowSize - kInlineBitmap) * 8;
// A usage-bitmap page: 05 01 00 00, then the bitmap.
inline constexpr std::size_t kBitmapPageBitmap = 4;
inline constexpr std::size_t kPagesPerBitmapPage = (kPageSize - kBitmapPageBitmap) * 8;
}  // namespace usage_map

// A Decimal (Numeric) value, 17 bytes in the fixed area: the sign, then the
// magnitude as four 32-bit words, each little-endian, the most significant first;
// scaled by the column's scale (column_entry::kScale).
namespace decimal_value {
inline constexpr std::size_t kSign = 0;
inline constexpr std::uint8_t kNegative = 0x80;
inline constexpr std::size_t kWords = 1;
inline constexpr std::size_t kWordCount = 4;
inline constexpr std::size_t kSize = 17;
inline constexpr std::uint8_t kMaxPrecision = 28;
}  // namespace decimal_value

// A Replication ID, 16 bytes in the fixed area: a u32, two u16 (little-endian)
// and eight bytes as written.
namespace guid_value {
inline constexpr std::size_t kSize = 16;
}  // namespace guid_value

// The bytes a value of a fixed-length type takes in a row's fixed area; 0 for a
// type whose values vary in length (Text, Memo, OLE Object, Binary), for Yes/No,
// which lives in the null mask, and for a code that is no type.
constexpr std::size_t fixed_value_size(ColumnType type) {
  switch (type) {
    case ColumnType::Byte:
      return 1;
    case ColumnType::Integer:
      return 2;
    case ColumnType::LongInteger:
    case ColumnType::Single:
      return 4;
    case ColumnType::Currency:
    case ColumnType::Double:
    case ColumnType::DateTime:
      return 8;
    case ColumnType::Guid:
      return guid_value::kSize;
    case ColumnType::Numeric:
      return decimal_value::kSize;
    default:
      return 0;
  }
}

namespace text {
inline constexpr std::uint8_t kCompressedMark[2] = {0xFF, 0xFE};
inline constexpr std::uint8_t kModeSwitch = 0x00;
}  // namespace text

namespace long_value {
inline constexpr std::size_t kLength = 0;  // 3 bytes
inline constexpr std::size_t kForm = 3;
inline constexpr std::uint8_t kInline = 0x80;
inline constexpr std::uint8_t kSingleRow = 0x40;
inline constexpr std::uint8_t kChain = 0x00;
inline constexpr std::size_t kRowPointer = 4;
inline constexpr std::size_t kHeaderSize = 12;
inline constexpr std::size_t kChainNext = 0;  // a row pointer, 0 at the end
inline constexpr std::size_t kChainData = 4;
// The most bytes one chain row holds.
inline constexpr std::size_t kChainChunk = 4072;
}  // namespace long_value

}  // namespace format
}  // namespace jet
