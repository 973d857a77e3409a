// Index lookups: an equality on the first column of an index, found by descending
// the index's B-tree from its root and walking the leaves while keys match.
//
// The pages' layout is drawn under index_page:: in jet/format.h. Entries greater
// than every node entry live under the node's tail page.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "jet/page_file.h"
#include "jet/table_definition.h"

namespace jet {

struct IndexedRow {
  std::uint32_t page = 0;
  std::uint8_t row = 0;
  std::uint32_t leaf = 0;  // the leaf page that holds the entry
};

// The rows whose entry starts with `key_prefix`, in index order.
std::vector<IndexedRow> find_rows(const PageFile& file, const TableDefinition& table, const RealIndex& index,
                                  std::span<const std::uint8_t> key_prefix);

}  // namespace jet
