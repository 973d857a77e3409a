// The Jet 4.0 numbers the writer's pages share: page size, page types, column type
// codes and the fixed values the format expects in its headers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace jetwriter::format {

inline constexpr std::size_t kPageSize = 4096;

// Byte 0 of each page.
inline constexpr std::uint8_t kPageHeader = 0x00;
inline constexpr std::uint8_t kPageData = 0x01;
inline constexpr std::uint8_t kPageTableDefinition = 0x02;
inline constexpr std::uint8_t kPageIndexNode = 0x03;
inline constexpr std::uint8_t kPageIndexLeaf = 0x04;
inline constexpr std::uint8_t kPageUsageBitmap = 0x05;

// Column type codes.
inline constexpr std::uint8_t kTypeBool = 0x01;
inline constexpr std::uint8_t kTypeByte = 0x02;
inline constexpr std::uint8_t kTypeInteger = 0x03;
inline constexpr std::uint8_t kTypeLong = 0x04;
inline constexpr std::uint8_t kTypeCurrency = 0x05;
inline constexpr std::uint8_t kTypeDouble = 0x07;
inline constexpr std::uint8_t kTypeDateTime = 0x08;
inline constexpr std::uint8_t kTypeBinary = 0x09;
inline constexpr std::uint8_t kTypeText = 0x0A;
inline constexpr std::uint8_t kTypeOle = 0x0B;
inline constexpr std::uint8_t kTypeMemo = 0x0C;

// The constant Jet writes before column, table and logical-index blocks.
inline constexpr std::uint32_t kBlockMagic = 1625;
inline constexpr std::uint32_t kRealIndexMagic = 1923;

// Data pages: 14-byte header, 2-byte row offsets, at most 255 rows.
inline constexpr std::size_t kDataPageHeader = 14;
inline constexpr std::size_t kMaxRowsPerPage = 255;
inline constexpr std::size_t kMaxRowSize = kPageSize - kDataPageHeader - 2;

// Index pages: entries start at 0x1E0, their ends marked in the bitmap at 0x1B.
inline constexpr std::size_t kIndexEntriesStart = 0x1E0;
inline constexpr std::size_t kIndexBitmapStart = 0x1B;
// Room left unused at the end of each index page, as Access leaves some.
inline constexpr std::size_t kIndexPageSlack = 16;

// Usage maps are 69-byte rows: inline ones cover 512 pages; a reference map's
// bitmap pages cover 32736 pages each.
inline constexpr std::size_t kUsageMapRowSize = 69;
inline constexpr std::size_t kInlineMapPages = (kUsageMapRowSize - 5) * 8;
inline constexpr std::size_t kBitmapPagePages = (kPageSize - 4) * 8;

// Long values: a chunk of a chained value holds at most this many bytes.
inline constexpr std::size_t kLongValueChunk = 4072;
inline constexpr std::size_t kLongValueInlineMax = 64;

inline constexpr std::uint16_t kSortOrderGeneral = 0x0409;
inline constexpr std::uint16_t kCodePage = 1252;

}  // namespace jetwriter::format
