// The store of pages kept between opens; see page_store.h.
#include "jet/page_store.h"

namespace jet {

std::shared_ptr<const PageBuffer> PageStore::offer(std::uint32_t number, const PageBuffer& bytes) {
  const auto type = static_cast<PageType>(bytes[0]);
  if (type != PageType::IndexNode && type != PageType::IndexLeaf) return nullptr;
  // Room for the page checked, at its most entries, is set aside with it.
  if (bytes_ + room_for(1) > max_bytes_) return nullptr;
  auto kept = std::make_shared<const PageBuffer>(bytes);
  if (!pages_.emplace(number, Kept{kept, nullptr}).second) return nullptr;
  bytes_ += sizeof(PageBuffer);
  return kept;
}

KeptIndexPage* PageStore::keep_checked(IndexPage&& page, const IndexOf& of) {
  const auto found = pages_.find(page.number());
  if (found == pages_.end() || found->second.bytes != page.page().buffer()) return nullptr;
  std::unique_ptr<KeptIndexPage>& index = found->second.index;
  // A page checked for another index (of a damaged file) gives way.
  const std::size_t freed = index ? sizeof(KeptIndexPage) + index->page.decoded_size() : 0;
  const std::size_t taken = sizeof(KeptIndexPage) + page.decoded_size();
  if (bytes_ - freed + taken > max_bytes_) return nullptr;
  bytes_ = bytes_ - freed + taken;
  index = std::make_unique<KeptIndexPage>(std::move(page), of);
  return index.get();
}

}  // namespace jet
