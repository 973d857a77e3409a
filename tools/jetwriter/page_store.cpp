// SPDX-License-Identifier: GPL-3.0-or-later
// Holds the pages of the file being written and saves them atomically.
#include "page_store.h"

#include <fstream>
#include <system_error>

#include "jetwriter/jet_writer.h"

namespace jetwriter {

// The number is the page's index, so pages can never be removed or reordered. Each page has its
// own heap block, so a pointer from page() stays valid while more pages are allocated.
std::uint32_t PageStore::allocate() {
  pages_.push_back(std::make_unique<Page>());
  pages_.back()->fill(0);
  return static_cast<std::uint32_t>(pages_.size() - 1);
}

void PageStore::save(const std::filesystem::path& path) const {
  std::filesystem::path temporary = path;
  temporary += ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) throw WriteError("cannot create " + temporary.string());
    for (const auto& page : pages_) {
      out.write(reinterpret_cast<const char*>(page->data()), static_cast<std::streamsize>(page->size()));
    }
    out.flush();
    // Write errors stay set in the stream, so one check after the flush covers every page. The
    // file is closed first because some systems refuse to delete an open one.
    if (!out) {
      out.close();
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      throw WriteError("cannot write " + temporary.string());
    }
  }
  // The stream's block has ended, so the file is closed before it is renamed.
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw WriteError("cannot rename " + temporary.string() + " to " + path.string() + ": " + error.message());
  }
}

}  // namespace jetwriter
