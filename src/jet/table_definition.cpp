// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a table definition (layout: tdef:: and the entries in jet/format.h).
//
// The definition is one byte stream: the first page whole, then each continuation
// page from tdef::kContinuationStart. It is assembled first and then parsed with
// bounds checks, so a field that straddles two pages needs no special case.
#include "jet/table_definition.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_set>

#include "jet/text.h"

namespace jet {

using namespace format;

namespace {

// More than any table can have; guards against counts in a damaged page.
constexpr std::uint32_t kMaxColumns = 4096;
constexpr std::uint32_t kMaxIndexes = 1024;

// Follows the kNextPage links from first_page until a link of 0. The set of visited pages ends a
// chain that returns to itself: links 7, 9, 7 fail at the second 7, where they would otherwise
// grow the stream without end.
std::vector<std::uint8_t> assemble(const PageFile& file, std::uint32_t first_page,
                                   std::u16string_view table) {
  std::vector<std::uint8_t> stream;
  std::unordered_set<std::uint32_t> seen;
  std::uint32_t page_number = first_page;
  bool first = true;
  // The `first` test lets the loop read first_page whatever its number; after that a 0 means the
  // end of the chain.
  while (page_number != 0 || first) {
    if (!seen.insert(page_number).second) {
      file.fail("the definition of table '" + to_utf8(table) + "' loops back to page " +
                std::to_string(page_number));
    }
    const Page page = file.read(page_number, PageType::TableDefinition, "a table definition");
    const auto bytes = page.bytes().raw();
    // A continuation page's header is left out, so that the byte after the last one of a page is
    // the next byte of the definition and offsets run on across pages.
    const std::size_t skip = first ? 0 : tdef::kContinuationStart;
    stream.insert(stream.end(), bytes.begin() + static_cast<std::ptrdiff_t>(skip), bytes.end());
    // Read from the page, not from the stream, in which a continuation page's bytes no longer lie
    // at their page offsets.
    page_number = page.bytes().u32(tdef::kNextPage);
    first = false;
  }
  return stream;
}

// Names are u16-length-prefixed UTF-16LE, back to back. The first pass checks
// their bounds and counts their characters; the second decodes them into the
// definition's one name buffer.
std::size_t skip_name(const CheckedBytes& bytes, std::size_t& offset) {
  const std::uint16_t length = bytes.u16(offset);
  // Called for its bounds check alone. decode_name later copies the same bytes without a check and
  // relies on this one.
  bytes.sub(offset + 2, length);
  // The prefix counts bytes, not characters: a length of 10 moves the offset by 12 and counts 5
  // characters. An odd length is stepped over whole, its last byte giving no character;
  // decode_name must step the same way.
  offset += 2 + static_cast<std::size_t>(length);
  return length / 2;
}

std::string column_text(const ColumnDefinition& column) {
  return "column " + std::to_string(column.number) + " ('" + to_utf8(column.name) + "')";
}

// What is wrong with a column of this type, length and kind, or "".
std::string column_fault(const ColumnDefinition& column) {
  const auto length = std::to_string(column.length);
  switch (column.type) {
    case ColumnType::Boolean:
      // Its value is its null-mask bit; Access gives it the length 1.
      if (!column.is_fixed() || column.length > 1) return "a Yes/No column of length " + length;
      return {};
    case ColumnType::Text:
      // Two bytes a character, 255 at most; fixed-length text exists.
      if (column.length == 0 || column.length % 2 != 0 || column.length > 510)
        return "a Text column of length " + length;
      return {};
    case ColumnType::Binary:
      if (column.is_fixed() || column.length > 510) return "a Binary column of length " + length;
      return {};
    case ColumnType::Memo:
    case ColumnType::Ole:
      // Only the long-value header lies in the row, among the variable columns.
      if (column.is_fixed() || column.length != 0)
        return std::string(column.type == ColumnType::Memo ? "a Memo" : "an OLE Object") +
               " column of length " + length + (column.is_fixed() ? ", fixed" : "");
      return {};
    default:
      break;
  }
  // The type was cast from a raw byte, so a value outside the enumeration can arrive here; a size
  // of 0 marks it as unknown. The other types must be fixed and have exactly this size.
  const std::size_t wanted = fixed_value_size(column.type);
  if (wanted == 0) return "the unknown column type " + std::to_string(static_cast<int>(column.type));
  if (!column.is_fixed())
    return "a " + std::string(type_name(column.type)) + " column that is not of fixed length";
  if (column.length != wanted)
    return "a " + std::string(type_name(column.type)) + " column of length " + length;
  return {};
}

// Checks what the definition says of its columns and indexes against each
// other (see read_table_definition); `bytes` name the place in messages.
void check_definition(const CheckedBytes& bytes, TableDefinition& definition) {
  // The checks rely on this not returning: var_place_taken, for one, is indexed right after its
  // range check.
  const auto fail = [&](const std::string& what) {
    bytes.fail("table '" + to_utf8(definition.name) + "': " + what);
  };
  const auto& columns = definition.columns;  // sorted by number
  // Fewer columns than the count are fine, since deleted columns leave gaps; only more is a
  // contradiction.
  if (columns.size() > definition.max_column_count) {
    fail("it lists " + std::to_string(columns.size()) + " columns, more than its column count of " +
         std::to_string(definition.max_column_count));
  }
  // Pointers into definition.columns, which must therefore not grow or be reordered in this
  // function.
  std::vector<const ColumnDefinition*> fixed;
  std::vector<bool> var_place_taken(definition.var_column_count, false);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const ColumnDefinition& column = columns[i];
    if (const std::string fault = column_fault(column); !fault.empty())
      fail(column_text(column) + " is " + fault);
    if (column.number >= definition.max_column_count) {
      fail(column_text(column) + " lies beyond the table's column count of " +
           std::to_string(definition.max_column_count));
    }
    // The columns are sorted by number, so two that share one are neighbours and a look at the
    // previous column is enough.
    if (i > 0 && columns[i - 1].number == column.number)
      fail(column_text(columns[i - 1]) + " and '" + to_utf8(column.name) + "' share their column number");
    if (column.is_fixed()) {
      // A Boolean has its value in the null mask and takes no bytes of the fixed area, so its
      // offset plays no part in the overlap check.
      if (column.type != ColumnType::Boolean) fixed.push_back(&column);
      continue;
    }
    if (column.var_index >= definition.var_column_count) {
      fail(column_text(column) + " takes place " + std::to_string(column.var_index) +
           " among the variable columns, of which the table has " +
           std::to_string(definition.var_column_count));
    }
    if (var_place_taken[column.var_index])
      fail(column_text(column) + " takes a place among the variable columns that another column has");
    var_place_taken[column.var_index] = true;
    // This is the position in `columns`, not the column number. After a deletion they differ:
    // columns numbered 0, 2 and 3 have the positions 0, 1 and 2.
    definition.variable_columns.push_back(static_cast<std::uint16_t>(i));
  }
  // Sorted by offset, columns that overlap can be found in one pass, by comparing where each
  // starts with where those before it end.
  std::sort(fixed.begin(), fixed.end(), [](const ColumnDefinition* a, const ColumnDefinition* b) {
    return a->fixed_offset < b->fixed_offset;
  });
  std::size_t end = 0;
  for (std::size_t i = 0; i < fixed.size(); ++i) {
    const ColumnDefinition& column = *fixed[i];
    // A four-byte column at offset 0 sets `end` to 4: a next column at offset 2 fails, one at 4
    // passes. One at 8 passes too, for a gap is no fault.
    if (i > 0 && column.fixed_offset < end) {
      fail(column_text(*fixed[i - 1]) + " and " + column_text(column) +
           " share bytes of the fixed area, from offset " + std::to_string(column.fixed_offset));
    }
    end = std::max<std::size_t>(end, std::size_t{column.fixed_offset} + column.length);
  }
  definition.fixed_area_end = static_cast<std::uint16_t>(end);

  for (std::size_t i = 0; i < definition.real_indexes.size(); ++i) {
    for (const auto& key : definition.real_indexes[i].columns) {
      // Keys name a column by its number, which need not be its position, so the number is
      // searched for.
      const bool found = std::any_of(columns.begin(), columns.end(), [&](const ColumnDefinition& c) {
        return c.number == key.column_number;
      });
      if (!found) {
        fail("index " + std::to_string(i) + " has a key on column " + std::to_string(key.column_number) +
             ", which the table does not have");
      }
    }
  }
  for (const auto& logical : definition.logical_indexes) {
    // Here real_index is a position in real_indexes, so the range check is all that is needed
    // before it is used as a subscript.
    if (logical.real_index >= definition.real_indexes.size()) {
      fail("index '" + to_utf8(logical.name) + "' uses index " + std::to_string(logical.real_index) +
           ", of which the table has " + std::to_string(definition.real_indexes.size()));
    }
  }
}

// Copies one name to `out` and moves both `offset` and `out` past it. Nothing is checked here:
// skip_name must have passed over the same entry, and the buffer must have room for the characters
// it counted. The returned view points into the buffer and has no terminator.
std::u16string_view decode_name(const CheckedBytes& bytes, std::size_t& offset, char16_t*& out) {
  const std::uint16_t length = bytes.u16(offset);
  const std::uint8_t* raw = bytes.raw().data() + offset + 2;
  const std::size_t chars = length / 2;
  // UTF-16LE is the machine's own order for char16_t: a copy decodes it.
  static_assert(std::endian::native == std::endian::little);
  std::memcpy(out, raw, chars * sizeof(char16_t));
  offset += 2 + static_cast<std::size_t>(length);
  const std::u16string_view name(out, chars);
  out += chars;
  return name;
}

}  // namespace

// The result points into `columns` and is valid only while that vector keeps its elements in
// place.
const ColumnDefinition* TableDefinition::find_column(std::u16string_view column_name) const {
  for (const auto& column : columns) {
    if (equal_ignoring_case(column.name, column_name)) return &column;
  }
  return nullptr;
}

// The blocks have no directory, so each one's place follows from the counts before it: an entry
// per real index, the columns, their names, the real indexes, the logical indexes, their names.
// Names are first only measured, then decoded into a buffer of the right size. Sorting and the
// cross-checks come last, as they need the whole definition.
TableDefinition read_table_definition(const PageFile& file, std::uint32_t page, std::u16string_view name) {
  // Most definitions fit their first page, which is then parsed where it lies.
  const Page first = file.read(page, PageType::TableDefinition, "a table definition");
  std::vector<std::uint8_t> stream;
  if (first.bytes().u32(tdef::kNextPage) != 0) stream = assemble(file, page, name);
  // An empty stream means a single page, and `bytes` then views the memory of `first`, which has
  // to outlive it. Messages name the first page, also for bytes that came from a continuation.
  const CheckedBytes bytes(stream.empty() ? first.bytes().raw() : std::span<const std::uint8_t>(stream),
                           Origin{&file.name(), page, "table definition on page"});

  TableDefinition definition;
  definition.page = page;
  definition.max_column_count = bytes.u16(tdef::kMaxColumnCount);
  definition.var_column_count = bytes.u16(tdef::kVarColumnCount);
  const std::uint16_t column_count = bytes.u16(tdef::kColumnCount);
  const std::uint32_t logical_count = bytes.u32(tdef::kLogicalIndexCount);
  const std::uint32_t real_count = bytes.u32(tdef::kRealIndexCount);
  // The low byte is the row and the rest the page: 0x1203 gives page 0x12, row 3.
  definition.owned_pages = RowPointer::from(bytes.u32(tdef::kOwnedPagesMap));
  // Must come before the resizes below: a damaged 32-bit count such as 0xFFFFFFFF would otherwise
  // ask for a huge allocation.
  if (column_count > kMaxColumns || logical_count > kMaxIndexes || real_count > kMaxIndexes) {
    bytes.fail("table '" + to_utf8(name) + "' claims " + std::to_string(column_count) + " columns and " +
               std::to_string(logical_count) + " indexes");
  }

  // Steps over the entries that precede the columns, one per real index; nothing in them is used
  // here.
  std::size_t offset = tdef::kBlocksStart + real_index_count_entry::kSize * real_count;
  definition.columns.resize(column_count);
  for (auto& column : definition.columns) {
    const CheckedBytes block = bytes.sub(offset, column_entry::kSize);
    column.type = static_cast<ColumnType>(block.u8(column_entry::kType));
    column.number = block.u16(column_entry::kNumber);
    column.var_index = block.u16(column_entry::kVarIndex);
    column.flags = block.u8(column_entry::kFlags);
    column.fixed_offset = block.u16(column_entry::kFixedOffset);
    column.length = block.u16(column_entry::kLength);
    // For other types precision and scale keep their 0.
    if (column.type == ColumnType::Numeric) {
      column.precision = block.u8(column_entry::kPrecision);
      column.scale = block.u8(column_entry::kScale);
    }
    offset += column_entry::kSize;
  }
  // Kept for the second pass, which returns here once the name buffer exists.
  const std::size_t column_names = offset;
  std::size_t name_chars = name.size();
  for (std::size_t i = 0; i < column_count; ++i) name_chars += skip_name(bytes, offset);

  definition.real_indexes.resize(real_count);
  for (auto& index : definition.real_indexes) {
    const CheckedBytes block = bytes.sub(offset, real_index_entry::kSize);
    for (std::size_t slot = 0; slot < real_index_entry::kKeyColumnCount; ++slot) {
      const std::size_t key_column = real_index_entry::kKeyColumns + real_index_entry::kKeyColumnSize * slot;
      const std::uint16_t column_number = block.u16(key_column);
      // Unused slots are dropped, so the key columns lie together in slot order. There are as many
      // slots as IndexKeyColumns has room for, so push_back cannot overrun it.
      if (column_number == real_index_entry::kUnusedColumn) continue;
      const std::uint8_t order = block.u8(key_column + real_index_entry::kKeyColumnOrder);
      // Any order byte other than kDescending counts as ascending.
      index.columns.push_back(IndexKeyColumn{column_number, order != real_index_entry::kDescending});
    }
    index.root_page = block.u32(real_index_entry::kRootPage);
    index.flags = block.u8(real_index_entry::kFlags);
    index.pages = RowPointer::from(block.u32(real_index_entry::kUsageMap));
    offset += real_index_entry::kSize;
  }

  definition.logical_indexes.resize(logical_count);
  for (auto& index : definition.logical_indexes) {
    const CheckedBytes block = bytes.sub(offset, logical_index_entry::kSize);
    // Stored unchecked; check_definition compares it with the number of real indexes.
    index.real_index = block.u32(logical_index_entry::kRealIndex);
    index.kind = block.u8(logical_index_entry::kKind);
    offset += logical_index_entry::kSize;
  }
  const std::size_t index_names = offset;
  for (std::size_t i = 0; i < logical_count; ++i) name_chars += skip_name(bytes, offset);

  // A table "Town" with columns "ID" and "Name" and no index needs 4 + 2 + 4 characters, so 11
  // elements are allocated. The last is never written: the names are views that carry their
  // length.
  auto names = std::make_shared_for_overwrite<char16_t[]>(name_chars + 1);
  char16_t* out = names.get();
  std::copy(name.begin(), name.end(), out);
  // The view is of the copy, so the definition does not depend on the caller's `name` staying
  // alive.
  definition.name = std::u16string_view(out, name.size());
  out += name.size();
  offset = column_names;
  // Names are matched to columns by stored order alone, so this has to run before the columns are
  // sorted.
  for (auto& column : definition.columns) column.name = decode_name(bytes, offset, out);
  offset = index_names;
  for (auto& index : definition.logical_indexes) index.name = decode_name(bytes, offset, out);
  // Only the ownership moves; the characters stay where they are and the views above remain valid.
  definition.names = std::move(names);

  const auto by_number = [](const ColumnDefinition& a, const ColumnDefinition& b) {
    return a.number < b.number;
  };
  if (!std::is_sorted(definition.columns.begin(), definition.columns.end(), by_number)) {
    // Stored numbers 2, 0, 1 become 0, 1, 2, each column taking its name along. Columns with equal
    // numbers end up side by side, where check_definition finds them.
    std::stable_sort(definition.columns.begin(), definition.columns.end(), by_number);
  }
  // Needs the columns sorted and the names decoded; it also fills in fixed_area_end and
  // variable_columns.
  check_definition(bytes, definition);
  return definition;
}

}  // namespace jet
