// SPDX-License-Identifier: GPL-3.0-or-later
// The store of pages kept between opens; see page_store.h.
#include "jet/page_store.h"

namespace jet {

// Keeps page buffers by number, sorted by their type byte into two budgets. An index page stays
// once admitted, and keep_checked later attaches its decoded form, charged to the same budget.
// Data pages fill theirs first; after that a first read only sets a mark, and a later one swaps
// the page in through replace_data_page. Each data_clock_ slot must name a page in pages_, so a
// freed slot is refilled at once.
void PageStore::offer(std::uint32_t number, const std::shared_ptr<const PageBuffer>& bytes) {
  const auto type = static_cast<PageType>((*bytes)[0]);
  const bool index = type == PageType::IndexNode || type == PageType::IndexLeaf;
  if (!index && type != PageType::Data) return;
  if (pages_.contains(number)) return;
  if (index) {
    // Room for an index page checked, at its most entries, is set aside with it.
    if (index_bytes_ + room_for(1) > max_index_bytes_) return;
    pages_.emplace(number, Kept{bytes, nullptr});
    index_bytes_ += sizeof(PageBuffer);
    return;
  }
  if (data_bytes_ + sizeof(PageBuffer) <= max_data_bytes_) {
    pages_.emplace(number, Kept{bytes, nullptr});
    data_clock_.push_back(number);
    data_bytes_ += sizeof(PageBuffer);
    return;
  }
  if (number >= read_without_room_.size()) read_without_room_.resize(std::size_t{number} + 1);
  if (!read_without_room_[number] || data_clock_.empty()) {
    read_without_room_[number] = true;
    return;
  }
  const std::size_t slot = replace_data_page();
  pages_.emplace(number, Kept{bytes, nullptr});
  // One page went out and one came in, so data_bytes_ stays as it is.
  data_clock_[slot] = number;
}

std::size_t PageStore::replace_data_page() {
  // Ends within one turn and a step, since passing clears marks: with found marks 1, 1, 0 and the
  // hand at 0, slot 2 is freed.
  for (;; hand_ = (hand_ + 1) % data_clock_.size()) {
    const auto passed = pages_.find(data_clock_[hand_]);
    if (!passed->second.found) {
      pages_.erase(passed);
      const std::size_t slot = hand_;
      hand_ = (hand_ + 1) % data_clock_.size();
      return slot;
    }
    passed->second.found = false;
  }
}

KeptIndexPage* PageStore::keep_checked(IndexPage&& page, const IndexOf& of) {
  const auto found = pages_.find(page.number());
  if (found == pages_.end() || found->second.bytes != page.page().buffer()) return nullptr;
  std::unique_ptr<KeptIndexPage>& index = found->second.index;
  // A page checked for another index (of a damaged file) gives way.
  const std::size_t freed = index ? sizeof(KeptIndexPage) + index->page.decoded_size() : 0;
  const std::size_t taken = sizeof(KeptIndexPage) + page.decoded_size();
  if (index_bytes_ - freed + taken > max_index_bytes_) return nullptr;
  index_bytes_ = index_bytes_ - freed + taken;
  // This destroys any earlier KeptIndexPage here, ending pointers to it.
  index = std::make_unique<KeptIndexPage>(std::move(page), of);
  return index.get();
}

}  // namespace jet
