// The B-tree descent (layout: index_page:: in jet/format.h).
#include "jet/index.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "jet/index_page.h"
#include "jet/text.h"

namespace jet {
namespace {

// Deeper than any tree of a file that fits the format.
constexpr std::size_t kMaxDepth = 32;

// The pages a walk has passed, to catch a damaged file's loops. Most walks pass
// a handful, which need no allocation.
class VisitedPages {
 public:
  // False when `page` was visited before.
  bool insert(std::uint32_t page) {
    for (std::size_t i = 0; i < few_count_; ++i) {
      if (few_[i] == page) return false;
    }
    if (few_count_ < few_.size()) {
      few_[few_count_++] = page;
      return true;
    }
    return many_.insert(page).second;
  }

 private:
  std::array<std::uint32_t, 16> few_{};
  std::size_t few_count_ = 0;
  std::unordered_set<std::uint32_t> many_;
};

// An entry of a parent page that bounds a child's entries, copied: the pages
// of the path need not be held, and a number key's entry is short.
class Bound {
 public:
  Bound() = default;
  Bound(const IndexPage& page, std::size_t entry) : present_(true), page_(page.number()) {
    const EntryBytes bytes = page.ordering_bytes(entry);
    size_ = bytes.size();
    std::uint8_t* out = size_ <= kInline ? inline_.data() : (long_.resize(size_), long_.data());
    std::copy(bytes.shared.begin(), bytes.shared.end(), out);
    std::copy(bytes.own.begin(), bytes.own.end(), out + bytes.shared.size());
  }
  bool present() const { return present_; }
  std::uint32_t page() const { return page_; }
  EntryBytes bytes() const {
    return EntryBytes{{}, {size_ <= kInline ? inline_.data() : long_.data(), size_}};
  }

 private:
  static constexpr std::size_t kInline = 48;
  bool present_ = false;
  std::uint32_t page_ = 0;
  std::size_t size_ = 0;
  std::array<std::uint8_t, kInline> inline_;
  std::vector<std::uint8_t> long_;
};

// Where the tree places a page: its entries are above the entry before its
// parent's entry for it and none is above that entry; and the pages beside it
// on its level, by number, or only that there is one.
struct Place {
  Bound lower;
  Bound upper;
  std::uint32_t previous = 0;
  bool any_previous = false;
  std::uint32_t next = 0;
  bool any_next = false;
};

void check_place(const IndexPage& page, const Place& place) {
  if (place.lower.present() && compare(page.ordering_bytes(page.first()), place.lower.bytes()) <= 0) {
    page.fail("its first entry lies below the bound that its parent, page " +
              std::to_string(place.lower.page()) + ", gives");
  }
  if (place.upper.present() && compare(page.ordering_bytes(page.last()), place.upper.bytes()) > 0) {
    page.fail("its last entry lies above the bound that its parent, page " +
              std::to_string(place.upper.page()) + ", gives");
  }
  const auto check_link = [&](const char* which, std::uint32_t link, std::uint32_t wanted, bool any) {
    if (any ? link != 0 : link == wanted) return;
    const std::string there = any           ? "another page"
                              : wanted == 0 ? "no page"
                                            : "page " + std::to_string(wanted);
    page.fail(std::string("its link to the ") + which + " page of its level is " + std::to_string(link) +
              ", but the tree puts " + there + " there");
  };
  check_link("previous", page.previous(), place.previous, place.any_previous);
  check_link("next", page.next(), place.next, place.any_next);
}

// The place of the child in the node's entry at `child`, or of the tail page
// when `child` is the node's data end.
Place place_of_child(const IndexPage& node, const Place& node_place, std::size_t child) {
  Place place;
  if (child == node.first()) {
    place.lower = node_place.lower;
    place.any_previous = node.previous() != 0;
  } else {
    const std::size_t before = node.start_before(child);
    place.lower = Bound(node, before);
    place.previous = node.trailing_pointer(before);
  }
  const bool tail = child == node.data_end();
  place.upper = tail ? node_place.upper : Bound(node, child);
  const std::size_t after = tail ? child : node.end_of(child);
  if (after < node.data_end()) {
    place.next = node.trailing_pointer(after);
  } else if (!tail && node.tail() != 0) {
    place.next = node.tail();
  } else {
    place.any_next = node.next() != 0;
  }
  return place;
}

}  // namespace

std::vector<IndexedRow> find_rows(const PageFile& file, const TableDefinition& table, const RealIndex& index,
                                  std::span<const std::uint8_t> key_prefix) {
  const IndexOf of(table, index);
  // Descend: in each node take the first child whose last entry is not below the
  // key. Past the last entry the tail page follows, or, without one, the last
  // child: its entries must then agree that the key is above them all.
  std::uint32_t page_number = index.root_page;
  Place place;
  VisitedPages path;
  std::optional<IndexPage> page;
  for (std::size_t depth = 0;; ++depth) {
    if (!path.insert(page_number)) {
      file.fail("the tree of " + of.describe() + " loops back to page " + std::to_string(page_number));
    }
    if (depth >= kMaxDepth) {
      file.fail("the tree of " + of.describe() + " is deeper than " + std::to_string(kMaxDepth) +
                " levels at page " + std::to_string(page_number));
    }
    page.emplace(file.read(page_number), of);
    const IndexPage& node = *page;
    if (node.empty()) {
      if (depth == 0 && node.is_leaf()) return {};  // the one leaf of an empty table
      node.fail(depth == 0 ? "the root holds no entries" : "its parent lists it, but it holds no entries");
    }
    check_place(node, place);
    if (node.is_leaf()) break;
    std::size_t child = node.lower_bound(key_prefix);
    if (child == node.data_end() && node.tail() == 0) child = node.last();
    place = place_of_child(node, place, child);
    page_number = child < node.data_end() ? node.trailing_pointer(child) : node.tail();
  }

  // Walk the leaves from there while entries match.
  std::vector<IndexedRow> rows;
  VisitedPages seen;
  seen.insert(page->number());
  for (;;) {
    const IndexPage& leaf = *page;
    for (std::size_t entry = leaf.lower_bound(key_prefix); entry < leaf.data_end();
         entry = leaf.end_of(entry)) {
      if (leaf.compare(entry, key_prefix) > 0) return rows;
      const std::uint32_t pointer = leaf.trailing_pointer(entry);
      rows.push_back(IndexedRow{pointer >> 8, static_cast<std::uint8_t>(pointer & 0xFF), leaf.number()});
    }
    page_number = leaf.next();
    if (page_number == 0) return rows;
    if (!seen.insert(page_number)) {
      leaf.fail("the leaves loop back to page " + std::to_string(page_number));
    }
    IndexPage next(file.read(page_number), of);
    if (!next.is_leaf()) leaf.fail("its next page, " + std::to_string(page_number) + ", is no leaf");
    if (next.empty()) next.fail("it holds no entries, but the leaf before it links to it");
    if (next.previous() != leaf.number()) {
      next.fail("its link to the previous page of its level is " + std::to_string(next.previous()) +
                ", but page " + std::to_string(leaf.number()) + " links to it as its next");
    }
    if (compare(next.ordering_bytes(next.first()), leaf.ordering_bytes(leaf.last())) <= 0) {
      next.fail("its first entry is not above the last entry of the leaf before it, page " +
                std::to_string(leaf.number()));
    }
    page.emplace(std::move(next));
  }
}

}  // namespace jet
