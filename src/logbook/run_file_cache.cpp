// SPDX-License-Identifier: GPL-3.0-or-later
// The run's file cache and the one place the logbook layer reaches it from.
#include <atomic>

#include "jet/file_cache.h"
#include "logbook/logbook_db.h"

namespace logbook {
namespace {

// The cache of the run that was made last and still lives.
std::atomic<RunFileCache*> in_use{nullptr};

}  // namespace

RunFileCache::RunFileCache()
    : cache_(std::make_unique<jet::FileCache>()), thread_(std::this_thread::get_id()), outer_(in_use.load()) {
  in_use.store(this);
}

RunFileCache::~RunFileCache() { in_use.store(outer_); }

jet::FileCache* RunFileCache::InUse() {
  // Queries on another thread do not use it: a cache belongs to one thread.
  const RunFileCache* run = in_use.load();
  if (run == nullptr || run->thread_ != std::this_thread::get_id()) return nullptr;
  return run->cache_.get();
}

}  // namespace logbook
