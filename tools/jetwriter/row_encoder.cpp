// SPDX-License-Identifier: GPL-3.0-or-later
// Rows (layout: row:: in jet/format.h). Yes/No columns keep their value in the
// null-mask bit and have no bytes of their own.
#include "row_encoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "exact_values.h"
#include "jet/format.h"
#include "text_encoding.h"

namespace jetwriter {

using jet::ColumnType;
using namespace jet::format::long_value;

namespace {

// The length of a long value is three bytes.
constexpr std::uint32_t kMaxLongValueBytes = 0xFFFFFF;
// The longest value kept in its row, as Access does; readers take any that fits.
constexpr std::size_t kLongValueInlineMax = 64;

// `bytes` behind `room` zero bytes, made at its full size at once (growing a
// short buffer by insert() draws false -Warray-bounds reports from GCC 12).
Bytes with_room_before(std::size_t room, std::span<const std::uint8_t> bytes) {
  Bytes out(room + bytes.size(), 0);
  std::copy(bytes.begin(), bytes.end(), out.begin() + static_cast<std::ptrdiff_t>(room));
  return out;
}

// The cases follow the order of the alternatives in Cell; a change there must be repeated here, or
// the messages name the wrong kind without any compile error.
const char* cell_kind(const Cell& cell) {
  switch (cell.index()) {
    case 0:
      return "Null";
    case 1:
      return "a whole number";
    case 2:
      return "a Double";
    case 3:
      return "a Yes/No value";
    case 4:
      return "a Currency value";
    case 5:
      return "a Date/Time value";
    default:
      return "text";
  }
}

// Completes the "expects ..." message, so it has to agree with the cells that encode() accepts for
// each type.
const char* expected_kind(ColumnType code) {
  switch (code) {
    case ColumnType::LongInteger:
    case ColumnType::Integer:
    case ColumnType::Byte:
      return "a whole number";
    case ColumnType::Boolean:
      return "true or false";
    case ColumnType::Double:
    case ColumnType::Single:
      return "a number";
    case ColumnType::Binary:
    case ColumnType::Ole:
      return "bytes";
    case ColumnType::Currency:
      return "a Currency value";
    case ColumnType::DateTime:
      return "a Date/Time value";
    case ColumnType::Numeric:
      return "a decimal number as text, or a whole number";
    case ColumnType::Guid:
      return "a Replication ID as text";
    default:
      return "text";
  }
}

}  // namespace

// `row_number` counts from 0, the message from 1.
std::string cell_context(const TableLayout& layout, std::size_t row_number, std::size_t column) {
  return "table \"" + layout.name + "\", row " + std::to_string(row_number + 1) + ", column \"" +
         layout.columns[column].name + "\"";
}

// Columns without long values get a null entry, so that the vector can be indexed by the column's
// position in the layout.
RowEncoder::RowEncoder(const TableLayout& layout, PageStore& store) : layout_(layout) {
  for (const auto& column : layout.columns) {
    long_values_.push_back(column.is_long_value()
                               ? std::make_unique<RowPages>(store, jet::format::data_page::kLongValueOwner)
                               : nullptr);
  }
}

const std::vector<std::uint32_t>& RowEncoder::long_value_pages(std::size_t column) const {
  static const std::vector<std::uint32_t> none;
  return long_values_.at(column) ? long_values_[column]->pages() : none;
}

// Returns what the row itself keeps: a header followed by the value when it is short, otherwise a
// header pointing to one row on a long-value page or to the first row of a chain. The callers
// check the length first, since the header has only three bytes for it.
Bytes RowEncoder::store_long_value(std::size_t column, const Bytes& data) {
  if (data.size() <= kLongValueInlineMax) {
    Bytes header = with_room_before(kHeaderSize, data);
    put_u24(header.data() + kLength, static_cast<std::uint32_t>(data.size()));
    header[kForm] = kInline;
    return header;
  }
  Bytes header(kHeaderSize, 0);
  put_u24(header.data() + kLength, static_cast<std::uint32_t>(data.size()));
  RowPages& pages = *long_values_[column];
  if (data.size() <= kChainChunk) {
    header[kForm] = kSingleRow;
    put_u32(header.data() + kRowPointer, pages.place(data).packed());
    return header;
  }
  // A chain, written last chunk first, so that each row knows where its
  // successor is.
  const std::size_t chunks = (data.size() + kChainChunk - 1) / kChainChunk;
  // Zero marks the end of the chain, and the chunk written first gets it. With three chunks the
  // order is 2, 1, 0, and the header ends up pointing to chunk 0. Only chunk 2 can be shorter than
  // the rest.
  std::uint32_t next = 0;
  for (std::size_t k = chunks; k-- > 0;) {
    const std::size_t begin = k * kChainChunk;
    const std::size_t end = std::min(data.size(), begin + kChainChunk);
    Bytes row = with_room_before(kChainData, std::span(data).subspan(begin, end - begin));
    put_u32(row.data() + kChainNext, next);
    next = pages.place(row).packed();
  }
  header[kForm] = kChain;
  put_u32(header.data() + kRowPointer, next);
  return header;
}

// Collects the fixed area, the variable values and the null mask separately, then joins them once
// the size is known to fit. Long values are placed on their pages along the way, so encoding the
// same row twice stores them twice.
Bytes RowEncoder::encode(const Row& row, std::size_t row_number) {
  const auto& columns = layout_.columns;
  if (row.size() != columns.size()) {
    throw WriteError("table \"" + layout_.name + "\", row " + std::to_string(row_number + 1) + ": " +
                     std::to_string(row.size()) + " values for " + std::to_string(columns.size()) +
                     " columns");
  }
  // A Null leaves its fixed bytes zero or its variable value empty, so only the mask tells it from
  // a real zero or empty text. The mask has one bit per column, rounded up to bytes: 9 columns
  // need 2.
  Bytes fixed(layout_.fixed_size, 0);
  std::vector<Bytes> variable(layout_.variable_count);
  Bytes null_mask((columns.size() + 7) / 8, 0);

  for (std::size_t i = 0; i < columns.size(); ++i) {
    const ColumnLayout& column = columns[i];
    const Cell& cell = row[i];
    // Always throws, so the code after a call may rely on the check having passed.
    auto fail = [&](const std::string& why) {
      throw WriteError(cell_context(layout_, row_number, i) + ": " + why);
    };
    // The bit follows the column's number, not its position `i`: number 10 is bit 2 of byte 1.
    auto set_present = [&] {
      null_mask[column.number / 8] |= static_cast<std::uint8_t>(1u << (column.number % 8));
    };

    // A Null leaves its mask bit clear. In a Yes/No column a clear bit already means false, so
    // Null has no form there.
    if (std::holds_alternative<Null>(cell)) {
      if (column.is_bool()) fail("a Yes/No column cannot hold Null");
      if (column.required) fail("the column is required and cannot hold Null");
      continue;
    }
    auto mismatch = [&] {
      fail(std::string("expects ") + expected_kind(column.type_code) + ", not " + cell_kind(cell));
    };
    // A Double or Single takes a number, whole or not.
    auto number_of = [&](const Cell& number) -> double {
      if (std::holds_alternative<double>(number)) return std::get<double>(number);
      if (!std::holds_alternative<std::int64_t>(number)) mismatch();
      return static_cast<double>(std::get<std::int64_t>(number));
    };
    // Only the fixed-size types write through `at`; Text, Binary and long values go to `variable`.
    std::uint8_t* at = fixed.data() + column.fixed_offset;
    switch (column.type_code) {
      case ColumnType::Boolean: {
        if (!std::holds_alternative<bool>(cell)) mismatch();
        if (std::get<bool>(cell)) set_present();
        // Must skip the set_present() after the switch, which would turn every false into true.
        continue;  // the bit is the value
      }
      case ColumnType::LongInteger:
      case ColumnType::Integer:
      case ColumnType::Byte: {
        if (!std::holds_alternative<std::int64_t>(cell)) mismatch();
        const std::int64_t v = std::get<std::int64_t>(cell);
        const std::int64_t low = column.type_code == ColumnType::LongInteger ? INT32_MIN
                                 : column.type_code == ColumnType::Integer   ? INT16_MIN
                                                                             : 0;
        const std::int64_t high = column.type_code == ColumnType::LongInteger ? INT32_MAX
                                  : column.type_code == ColumnType::Integer   ? INT16_MAX
                                                                              : 255;
        if (v < low || v > high) {
          fail(std::to_string(v) + " does not fit (" + std::to_string(low) + ".." + std::to_string(high) +
               ")");
        }
        // The range check makes the narrowing lossless. Negative numbers keep their two's
        // complement bits: -2 in an Integer column is stored as 0xFFFE.
        const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
        if (column.type_code == ColumnType::LongInteger)
          put_u32(at, bits);
        else if (column.type_code == ColumnType::Integer)
          put_u16(at, bits & 0xFFFF);
        else
          put_u8(at, bits & 0xFF);
        break;
      }
      case ColumnType::Double: {
        const double v = number_of(cell);
        if (!std::isfinite(v)) fail("a Double must be a finite number");
        put_f64(at, v);
        break;
      }
      case ColumnType::DateTime: {
        // Unlike Double, this type refuses whole numbers. The upper limit is exclusive, so that
        // times on the last day still pass: 2958465.75 is 18:00 on 9999-12-31.
        double v = 0;
        if (std::holds_alternative<DateTime>(cell))
          v = std::get<DateTime>(cell).days;
        else if (std::holds_alternative<double>(cell))
          v = std::get<double>(cell);
        else
          mismatch();
        // Access's own range: 100-01-01 .. 9999-12-31.
        if (!std::isfinite(v) || v < -657434.0 || v >= 2958466.0)
          fail("date is outside the years 100 to 9999");
        put_f64(at, v);
        break;
      }
      case ColumnType::Currency: {
        if (!std::holds_alternative<Currency>(cell)) mismatch();
        // The value is already a count of ten-thousandths, so nothing is rounded; the cast only
        // keeps the sign's bits.
        put_u64(at, static_cast<std::uint64_t>(std::get<Currency>(cell).ten_thousandths));
        break;
      }
      case ColumnType::Numeric: {
        std::string text;
        if (std::holds_alternative<std::int64_t>(cell))
          text = std::to_string(std::get<std::int64_t>(cell));
        else if (std::holds_alternative<std::string>(cell))
          text = std::get<std::string>(cell);
        else
          mismatch();
        // Whole numbers take the same path as text, so they are scaled too: 12 at scale 2 becomes
        // 1200 and needs a precision of at least 4.
        const StoredDecimal stored = stored_decimal(text, column.precision, column.scale);
        if (!stored.error.empty()) fail(stored.error);
        std::copy(stored.bytes.begin(), stored.bytes.end(), at);
        break;
      }
      case ColumnType::Guid: {
        if (!std::holds_alternative<std::string>(cell)) mismatch();
        const auto stored = stored_guid(std::get<std::string>(cell));
        if (!stored) fail("\"" + std::get<std::string>(cell) + "\" is not a Replication ID");
        std::copy(stored->begin(), stored->end(), at);
        break;
      }
      case ColumnType::Single: {
        // A double too large for a float, such as 1e39, becomes infinity here, so one check covers
        // it as well as infinities and NaN.
        const auto narrow = static_cast<float>(number_of(cell));
        if (!std::isfinite(narrow)) fail("a Single must be a finite number within its range");
        std::uint32_t bits;
        std::memcpy(&bits, &narrow, sizeof bits);
        put_u32(at, bits);
        break;
      }
      case ColumnType::Binary:
      case ColumnType::Ole: {
        if (!std::holds_alternative<std::string>(cell)) mismatch();
        const std::string& raw = std::get<std::string>(cell);
        Bytes bytes(raw.begin(), raw.end());
        if (column.type_code == ColumnType::Binary) {
          // The limit counts bytes. Binary values stay in the row, while OLE values go through
          // store_long_value().
          if (bytes.size() > column.length) {
            fail(std::to_string(bytes.size()) + " bytes are more than the column's " +
                 std::to_string(column.length));
          }
          variable[column.var_index] = std::move(bytes);
        } else {
          if (bytes.size() > kMaxLongValueBytes) fail("OLE value is too long");
          variable[column.var_index] = store_long_value(i, bytes);
        }
        break;
      }
      case ColumnType::Text:
      case ColumnType::Memo: {
        if (!std::holds_alternative<std::string>(cell)) mismatch();
        const std::u16string text =
            utf8_to_utf16(std::get<std::string>(cell), cell_context(layout_, row_number, i));
        // Lengths are counted in UTF-16 units, so a character outside the Basic Multilingual Plane
        // counts as two.
        if (column.type_code == ColumnType::Text &&
            text.size() > static_cast<std::size_t>(column.text_characters)) {
          fail("text of " + std::to_string(text.size()) + " characters is longer than the column's " +
               std::to_string(column.text_characters));
        }
        Bytes stored;
        // The encoder's error does not say which cell it concerns; fail() throws it again with the
        // table, row and column.
        try {
          stored = encode_jet_text(text);
        } catch (const WriteError& error) {
          fail(error.what());
        }
        if (column.type_code == ColumnType::Memo) {
          // The limit applies to the encoded bytes, not to the characters.
          if (stored.size() > kMaxLongValueBytes) fail("Memo value is too long");
          variable[column.var_index] = store_long_value(i, stored);
        } else {
          variable[column.var_index] = std::move(stored);
        }
        break;
      }
      // Nulls have already left the loop above, so any value that gets here is refused.
      default:
        fail("this column can only hold Null");
    }
    // Reached by empty text too, which is how it stays distinct from Null.
    set_present();
  }

  // Has to add up exactly what is appended below. A long value counts only with what
  // store_long_value() returned, not with its bytes on other pages.
  std::size_t size = jet::format::row::kFixedArea + fixed.size() + null_mask.size();
  if (layout_.variable_count > 0) {
    size += 4 + 2 * variable.size();  // end of data, offsets, entry count
    for (const auto& value : variable) size += value.size();
  }
  if (size > jet::format::data_page::kMaxRowSize) {
    throw WriteError("table \"" + layout_.name + "\", row " + std::to_string(row_number + 1) +
                     ": the row needs " + std::to_string(size) + " bytes, more than the " +
                     std::to_string(jet::format::data_page::kMaxRowSize) + " a data page holds");
  }
  Bytes out;
  out.reserve(size);
  append_u16(out, static_cast<unsigned>(columns.size()));
  append(out, fixed);
  if (layout_.variable_count > 0) {
    // Offsets count from the start of the row, column count included, and the size check above
    // keeps them within 16 bits. A Null takes an offset but no bytes, so it starts where the next
    // value does.
    std::vector<std::uint16_t> offsets;
    for (const auto& value : variable) {
      offsets.push_back(static_cast<std::uint16_t>(out.size()));
      append(out, value);
    }
    append_u16(out, static_cast<unsigned>(out.size()));
    // Written last to first, so that a reader going backwards from the mask meets the count, then
    // the first value's offset. With no fixed columns and values of 3 and 5 bytes, the numbers
    // after the data are 10 (its end), 5, 2 and the count 2.
    for (std::size_t k = offsets.size(); k-- > 0;) append_u16(out, offsets[k]);
    append_u16(out, static_cast<unsigned>(offsets.size()));
  }
  append(out, null_mask);
  return out;
}

}  // namespace jetwriter
