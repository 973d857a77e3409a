// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's one cache; its rule is in file_cache.h.
#include "jet/file_cache.h"

#include <sys/stat.h>

#include "jet/known_file.h"

namespace jet {

// Keeps one KnownFile and one remembered spelling, each replaced by the next. An open tries
// recall_held by name, then recall by identity and header bytes, and calls remember once it has
// decoded a file anew.
FileCache::FileCache() = default;
FileCache::~FileCache() = default;

std::optional<std::string> FileCache::found_as(std::string_view name) const {
  if (name_.empty() || name != name_) return std::nullopt;
  return found_file_;
}

void FileCache::remember_found(std::string name, std::string file) {
  name_ = std::move(name);
  found_file_ = std::move(file);
  ++counters_.names_found;
}

void FileCache::forget_found() {
  name_.clear();
  found_file_.clear();
}

std::shared_ptr<KnownFile> FileCache::recall_held(const std::string& name) {
  if (!known_ || known_->name() != name) return nullptr;
  struct stat status {};
  // The look goes by name, so another file put in its place shows a different identity and misses,
  // as a failed stat does.
  if (::stat(name.c_str(), &status) != 0 || FileIdentity::of(status) != known_->identity()) return nullptr;
  // Counted only on success; after a miss, recall counts the open.
  ++counters_.opens;
  ++counters_.recalled;
  return known_;
}

std::shared_ptr<KnownFile> FileCache::recall(const FileIdentity& identity,
                                             std::span<const std::uint8_t> header_bytes) {
  ++counters_.opens;
  if (known_ && known_->describes(identity, header_bytes)) {
    ++counters_.recalled;
    return known_;
  }
  known_.reset();
  return nullptr;
}

void FileCache::remember(std::shared_ptr<KnownFile> file) { known_ = std::move(file); }

std::uint64_t FileCache::bytes_read_ahead() const {
  return known_ ? known_->read_ahead().advised_bytes() : 0;
}

}  // namespace jet
