// Index lookups: an equality on the first column of an index, found by descending
// the index's B-tree from its root and walking the leaves while keys match.
//
// Index pages hold entries packed from offset 0x1E0, their ends marked in a bitmap;
// all entries after the first omit the page's shared prefix. A node entry is the
// last entry of its child followed by the child's page number; entries greater
// than every node entry live under the node's tail page. A leaf entry is the key
// followed by the row's page (3 bytes) and row number, all big-endian.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "jet/page_file.h"
#include "jet/table_definition.h"
#include "jet/value.h"

namespace jet {

// Types whose keys the engine encodes for a lookup.
bool has_searchable_key(ColumnType type);

// The key bytes of one column (flag byte and value) as the index stores them, or
// nullopt when the value is not of a searchable type.
std::optional<std::vector<std::uint8_t>> encode_key(const Value& value, bool ascending);

struct IndexedRow {
  std::uint32_t page = 0;
  std::uint8_t row = 0;
};

// The rows whose entry starts with `key_prefix`, in index order.
std::vector<IndexedRow> find_rows(const PageFile& file, const TableDefinition& table, const RealIndex& index,
                                  std::span<const std::uint8_t> key_prefix);

}  // namespace jet
