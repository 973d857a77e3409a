// SPDX-License-Identifier: GPL-3.0-or-later
// Key encoding: big-endian values whose order as bytes is their numeric order;
// descending keys invert the value bytes.
#include "jet/index_key.h"

#include <cstring>

namespace jet {
namespace {

// Takes the highest byte first: for the 16-bit value 0x8005, shift 8 appends 80 and shift 0
// appends 05. `shift` has to be signed, since the loop ends when it drops below zero.
template <typename T>
void put_big_endian(ColumnKey& out, T bits) {
  for (int shift = static_cast<int>(sizeof(T) * 8) - 8; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(bits >> shift));
  }
}

// Flipping the sign bit moves negative values below positive ones in unsigned order: as 16 bits,
// -1 (FFFF) becomes 7FFF, 0 becomes 8000 and 1 becomes 8001.
template <typename Unsigned, typename Signed>
void put_signed(ColumnKey& out, Signed value) {
  const auto bits =
      static_cast<Unsigned>(static_cast<Unsigned>(value) ^ (Unsigned{1} << (sizeof(Unsigned) * 8 - 1)));
  put_big_endian(out, bits);
}

// IEEE numbers sort as unsigned bytes once positive values get their sign bit
// flipped and negative values get every bit inverted.
template <typename Unsigned, typename Float>
void put_float(ColumnKey& out, Float value) {
  Unsigned bits;
  std::memcpy(&bits, &value, sizeof bits);
  // As floats, -2.0 (C0000000) becomes 3FFFFFFF, -1.0 (BF800000) becomes 407FFFFF and 1.0
  // (3F800000) becomes BF800000, which is their numeric order. Negative values need the full
  // inversion because their magnitude bits grow as the value falls.
  const Unsigned sign = Unsigned{1} << (sizeof(Unsigned) * 8 - 1);
  bits = (bits & sign) ? static_cast<Unsigned>(~bits) : static_cast<Unsigned>(bits ^ sign);
  put_big_endian(out, bits);
}

}  // namespace

// These types must stay in step with the sizes in key_value_size and the branches of
// encode_column_key.
bool has_searchable_key(ColumnType type) {
  switch (type) {
    case ColumnType::Byte:
    case ColumnType::Integer:
    case ColumnType::LongInteger:
    case ColumnType::Currency:
    case ColumnType::Single:
    case ColumnType::Double:
    case ColumnType::DateTime:
      return true;
    default:
      return false;
  }
}

std::size_t key_value_size(ColumnType type) {
  return has_searchable_key(type) ? format::fixed_value_size(type) : 0;
}

// Starts at 1 because byte 0 is the direction flag, which is stored as it is.
void ColumnKey::invert_value() {
  for (std::size_t i = 1; i < size_; ++i) bytes_[i] = static_cast<std::uint8_t>(~bytes_[i]);
}

// The width follows the type that `value` holds, as no column type is passed: an int16 gives two
// value bytes even if the column is a LongInteger, so callers must convert first.
std::optional<ColumnKey> encode_column_key(const Value& value, bool ascending) {
  ColumnKey key;
  key.push_back(ascending ? format::index_key::kAscending : format::index_key::kDescending);
  if (const auto* byte = std::get_if<std::uint8_t>(&value)) {
    key.push_back(*byte);
  } else if (const auto* integer = std::get_if<std::int16_t>(&value)) {
    put_signed<std::uint16_t>(key, *integer);
  } else if (const auto* long_integer = std::get_if<std::int32_t>(&value)) {
    put_signed<std::uint32_t>(key, *long_integer);
  } else if (const auto* currency = std::get_if<Currency>(&value)) {
    put_signed<std::uint64_t>(key, currency->ten_thousandths);
  } else if (const auto* single = std::get_if<float>(&value)) {
    put_float<std::uint32_t>(key, *single);
  } else if (const auto* number = std::get_if<double>(&value)) {
    put_float<std::uint64_t>(key, *number);
  } else if (const auto* date = std::get_if<DateTime>(&value)) {
    put_float<std::uint64_t>(key, date->days);
  } else {
    return std::nullopt;
  }
  // Has to come after the value bytes are in place. A descending int16 5 is first 80 05, then 7F
  // FA, so larger values sort first.
  if (!ascending) key.invert_value();
  return key;
}

std::optional<std::vector<std::uint8_t>> encode_key(const Value& value, bool ascending) {
  const std::optional<ColumnKey> key = encode_column_key(value, ascending);
  if (!key) return std::nullopt;
  return std::vector<std::uint8_t>(key->bytes().begin(), key->bytes().end());
}

}  // namespace jet
