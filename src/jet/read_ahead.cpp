// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a table's pages ahead; see read_ahead.h.
#include "jet/read_ahead.h"

#include <algorithm>

#include "jet/error.h"
#include "jet/page_file.h"
#include "jet/usage_map.h"

namespace jet {
namespace {

// Pages apart that are read with the pages between them: one request over the
// gap costs the disk less than two (a table's data pages lie among its memo
// pages).
constexpr std::uint32_t kMaxGapPages = 32;

}  // namespace

void ReadAhead::plan(const PageFile& file, const TableDefinition& table, const RealIndex* index) {
  add_pages(file, table.owned_pages, table.name);
  if (index != nullptr) add_pages(file, index->pages, table.name);
  if (cold_) advise_pending(file);
}

void ReadAhead::found_cold(const PageFile& file) {
  cold_ = true;
  advise_pending(file);
}

void ReadAhead::add_pages(const PageFile& file, RowPointer map, std::u16string_view owner) {
  const std::uint64_t key = std::uint64_t{map.page} << 8 | map.row;
  if (std::find(maps_.begin(), maps_.end(), key) != maps_.end()) return;
  maps_.push_back(key);
  std::vector<std::uint32_t> pages;
  try {
    pages = read_usage_map(file, map, owner);
  } catch (const Error&) {
    return;  // the reads that need these pages report what is wrong with them
  }
  // The listed pages, ascending, as runs with small gaps closed.
  for (std::size_t first = 0; first < pages.size();) {
    std::size_t last = first;
    while (last + 1 < pages.size() && pages[last + 1] - pages[last] <= kMaxGapPages) ++last;
    pending_.emplace_back(pages[first], pages[last] - pages[first] + 1);
    first = last + 1;
  }
}

void ReadAhead::advise_pending(const PageFile& file) {
  for (const auto& [first, count] : pending_) {
    const std::uint64_t room = (kMaxBytes - advised_bytes_) / kPageSize;
    const std::uint64_t advised = std::min<std::uint64_t>(count, room);
    if (advised == 0) break;
    file.advise_reading(first, static_cast<std::uint32_t>(advised));
    advised_bytes_ += advised * kPageSize;
  }
  pending_.clear();
}

}  // namespace jet
