// SPDX-License-Identifier: GPL-3.0-or-later
// Index keys: a column's value encoded so that keys sort as unsigned bytes in the
// order of their values. The engine encodes the key it looks up; the writer
// under tools/jetwriter encodes the keys it stores, with the same code.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "jet/format.h"
#include "jet/value.h"

namespace jet {

// Types whose keys the engine encodes for a lookup.
bool has_searchable_key(ColumnType type);

// The bytes a non-Null value of a searchable type takes in a key after its flag
// byte; 0 for other types, whose keys the engine does not take apart.
std::size_t key_value_size(ColumnType type);

// The key bytes of one column (flag byte and value) as the index stores them, or
// nullopt when the value is not of a searchable type. A Null's key is its flag
// alone (format::index_key::kNullAscending, kNullDescending).
std::optional<std::vector<std::uint8_t>> encode_key(const Value& value, bool ascending);

// The same key held in place, for a lookup that keeps it no longer than itself.
class ColumnKey {
 public:
  std::span<const std::uint8_t> bytes() const { return {bytes_.data(), size_}; }
  void push_back(std::uint8_t byte) { bytes_[size_++] = byte; }
  void invert_value();  // for a descending key

 private:
  std::array<std::uint8_t, format::index_key::kMaxFixedSize> bytes_{};
  std::size_t size_ = 0;
};
std::optional<ColumnKey> encode_column_key(const Value& value, bool ascending);

}  // namespace jet
