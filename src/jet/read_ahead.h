// SPDX-License-Identifier: GPL-3.0-or-later
// Reading ahead, the way the disk likes it, what a run will read of a table.
//
// A run looks rows up all over its tables: an index page here, a data page
// there, each a read of its own. When the kernel's page cache does not hold the
// file (the first run of the day), every one of those reads waits for the disk,
// and a run takes five to eight times as long as on a warm cache. So once a
// read finds the page cache without its page, the kernel is asked to read the
// data pages of every table the run has planned a statement on, and the pages
// of the indexes those statements search, in file order and in large requests
// (POSIX_FADV_WILLNEED); so are those of every table planned on later. The
// lookups then find their pages in the page cache. On a warm cache nothing is
// advised: the advice would cost a walk over pages the kernel holds already
// (2 to 3 ms for the 157 MB of a million contacts). The advice is a hint: a
// usage map that cannot be read, or a kernel that ignores it, leaves the reads
// as they were.
//
// The rule of its state: it is part of what the file cache (file_cache.h)
// knows of one file, made and dropped with it, and used by its thread. It
// holds the ranges of pages planned on, whether a read has found the page
// cache cold, and how much was advised; never pages. At most kMaxBytes are
// advised per file.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "jet/table_definition.h"

namespace jet {

class PageFile;

class ReadAhead {
 public:
  // More than a run reads of its largest logbooks (the 1,000,000-contact
  // benchmark logbook's master table and index: 156 MB), less than would
  // crowd out of the page cache what the rest of the machine uses.
  static constexpr std::uint64_t kMaxBytes = 256ull * 1024 * 1024;

  // The data pages of `table` and the pages of `index` (nullptr for a statement
  // that scans the table) will be read: advised now once the cache was found
  // cold, else when it is.
  void plan(const PageFile& file, const TableDefinition& table, const RealIndex* index);
  // A read found the page cache without its page (or could not tell).
  void found_cold(const PageFile& file);
  // Whether a read has found the page cache cold.
  bool cold() const { return cold_; }
  // The bytes the kernel was asked to read ahead.
  std::uint64_t advised_bytes() const { return advised_bytes_; }

 private:
  void add_pages(const PageFile& file, RowPointer map, std::u16string_view owner);
  void advise_pending(const PageFile& file);

  std::vector<std::uint64_t> maps_;  // the usage maps planned on, as page << 8 | row
  std::vector<std::pair<std::uint32_t, std::uint32_t>> pending_;  // first page, count
  bool cold_ = false;
  std::uint64_t advised_bytes_ = 0;
};

}  // namespace jet
