// Index keys: a column's value encoded so that keys sort as unsigned bytes in the
// order of their values. The engine encodes the key it looks up; the writer
// under tools/jetwriter encodes the keys it stores, with the same code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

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

}  // namespace jet
