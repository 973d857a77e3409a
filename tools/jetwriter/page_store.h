// SPDX-License-Identifier: GPL-3.0-or-later
// The file being written, page by page, held in memory until it is complete.
// Page numbers are handed out in order, so the page plan follows the order in
// which the writer asks for pages.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "jet/format.h"

namespace jetwriter {

using Page = std::array<std::uint8_t, jet::kPageSize>;

// Writes the type and marker bytes that start every page but the header.
inline void mark_page(std::uint8_t* page, jet::PageType type) {
  page[jet::format::any_page::kType] = static_cast<std::uint8_t>(type);
  page[jet::format::any_page::kMarker] = jet::format::any_page::kMarkerValue;
}

class PageStore {
 public:
  // A new zeroed page at the end of the file; returns its number.
  std::uint32_t allocate();
  std::uint8_t* page(std::uint32_t number) { return pages_.at(number)->data(); }
  std::uint32_t count() const { return static_cast<std::uint32_t>(pages_.size()); }

  // Writes every page to `path` through a temporary file beside it, renamed into
  // place only once all bytes are on disk.
  void save(const std::filesystem::path& path) const;

 private:
  std::vector<std::unique_ptr<Page>> pages_;
};

}  // namespace jetwriter
