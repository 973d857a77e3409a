// SPDX-License-Identifier: GPL-3.0-or-later
// Usage maps: the rows that list which pages belong to a table (or index, or
// memo column). Two kinds exist: an inline bitmap over a window of pages, and a
// reference map whose bitmap lives on separate usage-bitmap pages.
#pragma once

#include <cstdint>
#include <vector>

#include "jet/page_file.h"
#include "jet/table_definition.h"

namespace jet {

// The pages the map at `pointer` lists, in ascending order. A page beyond the end
// of the file means the file was cut short: that is an error, not fewer rows.
// `table` names the owner in error messages.
std::vector<std::uint32_t> read_usage_map(const PageFile& file, RowPointer pointer,
                                          std::u16string_view table);

}  // namespace jet
