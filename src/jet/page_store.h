// Index pages kept between opens of one file (see known_file.h), as read and
// decrypted, up to a bound.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "jet/format.h"

namespace jet {

using PageBuffer = std::array<std::uint8_t, kPageSize>;

// Once the bound is reached, pages not yet kept are read from the file every
// time. The first pages a lookup reads are the upper levels of its tree, so
// those are always among the kept.
class PageStore {
 public:
  explicit PageStore(std::size_t max_pages) : max_pages_(max_pages) {}

  // The kept page, or nullptr.
  std::shared_ptr<const PageBuffer> find(std::uint32_t number) const {
    const auto found = pages_.find(number);
    return found == pages_.end() ? nullptr : found->second;
  }
  // Keeps a copy of an index page while there is room and returns it; returns
  // nullptr for any other page and when there is no room.
  std::shared_ptr<const PageBuffer> offer(std::uint32_t number, const PageBuffer& bytes);

  std::size_t size() const { return pages_.size(); }

 private:
  std::unordered_map<std::uint32_t, std::shared_ptr<const PageBuffer>> pages_;
  std::size_t max_pages_;
};

}  // namespace jet
