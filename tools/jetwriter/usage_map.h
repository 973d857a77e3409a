// SPDX-License-Identifier: GPL-3.0-or-later
// Usage maps: the rows that list which pages belong to a table, an index or a
// long-value column.
#pragma once

#include <cstdint>
#include <vector>

#include "byte_io.h"
#include "page_store.h"

namespace jetwriter {

// The map row for `pages` (ascending). Pages that fit in the window of an inline
// map get an inline bitmap; others a reference map whose bitmap pages are
// allocated from `store`.
Bytes usage_map_row(PageStore& store, const std::vector<std::uint32_t>& pages);

}  // namespace jetwriter
