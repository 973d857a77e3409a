// SPDX-License-Identifier: GPL-3.0-or-later
// The B-tree descent (layout: index_page:: in jet/format.h).
#include "jet/index.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "jet/index_page.h"
#include "jet/page_store.h"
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
    if (few_count_ == few_.size()) return insert_many(page);
    few_[few_count_++] = page;
    return true;
  }

 private:
  std::array<std::uint32_t, 16> few_;
  std::size_t few_count_ = 0;
  std::vector<std::uint32_t> many_;  // sorted

  bool insert_many(std::uint32_t page) {
    const auto at = std::lower_bound(many_.begin(), many_.end(), page);
    if (at != many_.end() && *at == page) return false;
    many_.insert(at, page);
    return true;
  }
};

// An entry of a parent page that bounds a child's entries. The pages of a
// lookup's path are held until it ends.
struct Bound {
  const IndexPage* page = nullptr;  // none: no bound
  std::size_t entry = 0;
  EntryBytes bytes() const { return page->ordering_bytes(entry); }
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

void check_place(const IndexPage& page, const IndexOf& of, const Place& place) {
  if (place.lower.page && compare(page.ordering_bytes(0), place.lower.bytes()) <= 0) {
    page.fail(of, "its first entry lies below the bound that its parent, page " +
                      std::to_string(place.lower.page->number()) + ", gives");
  }
  if (place.upper.page && compare(page.ordering_bytes(page.last()), place.upper.bytes()) > 0) {
    page.fail(of, "its last entry lies above the bound that its parent, page " +
                      std::to_string(place.upper.page->number()) + ", gives");
  }
  const auto check_link = [&](const char* which, std::uint32_t link, std::uint32_t wanted, bool any) {
    if (any ? link != 0 : link == wanted) return;
    const std::string there = any           ? "another page"
                              : wanted == 0 ? "no page"
                                            : "page " + std::to_string(wanted);
    page.fail(of, std::string("its link to the ") + which + " page of its level is " + std::to_string(link) +
                      ", but the tree puts " + there + " there");
  };
  check_link("previous", page.previous(), place.previous, place.any_previous);
  check_link("next", page.next(), place.next, place.any_next);
}

// The place of the child in the node's entry `child`, or of the tail page when
// `child` is the node's count().
Place place_of_child(const IndexPage& node, const Place& node_place, std::size_t child) {
  Place place;
  if (child == 0) {
    place.lower = node_place.lower;
    place.any_previous = node.previous() != 0;
  } else {
    place.lower = Bound{&node, child - 1};
    place.previous = node.trailing_pointer(child - 1);
  }
  const bool tail = child == node.count();
  place.upper = tail ? node_place.upper : Bound{&node, child};
  const std::size_t after = tail ? child : child + 1;
  if (after < node.count()) {
    place.next = node.trailing_pointer(after);
  } else if (!tail && node.tail() != 0) {
    place.next = node.tail();
  } else {
    place.any_next = node.next() != 0;
  }
  return place;
}

// The checked pages of one lookup: those kept between opens, and those read
// and checked for this lookup alone, held until it ends.
class LookupPages {
 public:
  LookupPages(const PageFile& file, const IndexOf& of) : file_(file), of_(of), store_(file.store()) {
    if (store_ != nullptr) kept_name_ = &store_->file_name(file.name());
  }

  struct Checked {
    const IndexPage& page;
    KeptIndexPage* kept;  // nullptr when it is not kept
  };
  Checked read(std::uint32_t number) {
    if (store_ != nullptr) {
      if (KeptIndexPage* kept = store_->checked(number, of_)) return {kept->page, kept};
    }
    Page read = file_.read(number);
    const bool keep = store_ != nullptr && store_->holds(read);
    // A page that may be kept names the file by the store's name, which outlives this file object.
    if (keep) read = Page(read.number(), read.buffer(), kept_name_);
    IndexPage page(std::move(read), of_);
    if (keep) {
      if (KeptIndexPage* kept = store_->keep_checked(std::move(page), of_)) return {kept->page, kept};
    }
    held_.push_back(std::make_unique<IndexPage>(std::move(page)));
    return {*held_.back(), nullptr};
  }
  PageStore* store() const { return store_; }

 private:
  const PageFile& file_;
  const IndexOf& of_;
  PageStore* store_;
  const std::string* kept_name_ = nullptr;
  std::vector<std::unique_ptr<IndexPage>> held_;
};

// The entry `entry` of a leaf and its first key column's bytes.
EntryBeside entry_beside(const IndexPage& leaf, std::size_t entry, const IndexOf& of) {
  const std::uint32_t pointer = leaf.trailing_pointer(entry);
  EntryBeside beside{IndexedRow{pointer >> 8, static_cast<std::uint8_t>(pointer & 0xFF), leaf.number()}, {}};
  const EntryBytes bytes = leaf.ordering_bytes(entry);
  const auto byte = [&](std::size_t i) {
    return i < bytes.shared.size() ? bytes.shared[i] : bytes.own[i - bytes.shared.size()];
  };
  const std::uint8_t flag = byte(0);
  const bool null = flag == format::index_key::kNullAscending || flag == format::index_key::kNullDescending;
  // The page's checks found each entry's key columns whole.
  const std::size_t size = null ? 1 : 1 + of.value_size(0);
  for (std::size_t i = 0; i < size; ++i) beside.key.push_back(byte(i));
  return beside;
}

}  // namespace

IndexedRows find_rows(const PageFile& file, const RealIndex& index, const IndexOf& of,
                      std::span<const std::uint8_t> key_prefix, EntriesBeside* beside) {
  const std::span<const std::uint8_t> key = key_prefix;
  LookupPages pages(file, of);
  // Descend: in each node take the first child whose last entry is not below the
  // key. Past the last entry the tail page follows, or, without one, the last
  // child: its entries must then agree that the key is above them all.
  //
  // A kept page remembers the place it was last checked at, named by its
  // parent's place and the parent's entry for it; the root's place is the
  // same in every lookup. A page found at that place again is not checked again.
  std::uint32_t page_number = index.root_page;
  Place place;
  std::uint64_t parent_place = 0;  // 0: the place of the parent is not known
  std::size_t parent_entry = 0;
  VisitedPages path;
  const IndexPage* page = nullptr;
  for (std::size_t depth = 0;; ++depth) {
    if (!path.insert(page_number)) {
      file.fail("the tree of " + of.describe() + " loops back to page " + std::to_string(page_number));
    }
    if (depth >= kMaxDepth) {
      file.fail("the tree of " + of.describe() + " is deeper than " + std::to_string(kMaxDepth) +
                " levels at page " + std::to_string(page_number));
    }
    const LookupPages::Checked checked = pages.read(page_number);
    const IndexPage& node = checked.page;
    page = &node;
    if (node.empty()) {
      if (depth == 0 && node.is_leaf()) return {};  // the one leaf of an empty table
      node.fail(of,
                depth == 0 ? "the root holds no entries" : "its parent lists it, but it holds no entries");
    }
    KeptIndexPage* kept = depth == 0 || parent_place != 0 ? checked.kept : nullptr;
    if (kept == nullptr || kept->place == 0 || kept->parent_place != parent_place ||
        kept->parent_entry != parent_entry) {
      check_place(node, of, place);
      if (kept != nullptr) {
        kept->place = pages.store()->new_place();
        kept->parent_place = parent_place;
        kept->parent_entry = parent_entry;
      }
    }
    if (node.is_leaf()) break;
    std::size_t child = node.lower_bound(key);
    if (child == node.count() && node.tail() == 0) child = node.last();
    place = place_of_child(node, place, child);
    parent_place = kept != nullptr ? kept->place : 0;
    parent_entry = child;
    page_number = child < node.count() ? node.trailing_pointer(child) : node.tail();
  }

  // Walk the leaves from there while entries match. Where none does, the
  // entries beside where the key would stand are told; the leaf before the
  // first may have to be read for one of them, and must then lie below the
  // bound the tree gives the first.
  IndexedRows rows;
  VisitedPages seen;
  seen.insert(page->number());
  const IndexPage* before = nullptr;  // the leaf walked before this one
  const auto tell_beside = [&](const IndexPage& leaf, std::size_t entry) {
    if (beside == nullptr || !rows.empty() || !of.layout_known()) return;
    if (entry > 0) {
      beside->entries[beside->count++] = entry_beside(leaf, entry - 1, of);
    } else if (before != nullptr) {
      beside->entries[beside->count++] = entry_beside(*before, before->last(), of);
    } else if (leaf.previous() != 0) {
      const IndexPage& previous = pages.read(leaf.previous()).page;
      if (!previous.is_leaf() || previous.empty() || previous.next() != leaf.number()) {
        leaf.fail(of, "its previous page, " + std::to_string(previous.number()) +
                          ", is no leaf that links to it as its next");
      }
      if (place.lower.page && compare(previous.ordering_bytes(previous.last()), place.lower.bytes()) > 0) {
        previous.fail(of, "its last entry lies above the bound that page " +
                              std::to_string(place.lower.page->number()) + " gives the leaf after it");
      }
      beside->entries[beside->count++] = entry_beside(previous, previous.last(), of);
    }
    if (entry < leaf.count()) beside->entries[beside->count++] = entry_beside(leaf, entry, of);
  };
  for (;;) {
    const IndexPage& leaf = *page;
    for (std::size_t entry = leaf.lower_bound(key); entry < leaf.count(); ++entry) {
      if (leaf.compare(entry, key_prefix) > 0) {
        tell_beside(leaf, entry);
        return rows;
      }
      const std::uint32_t pointer = leaf.trailing_pointer(entry);
      rows.push_back(IndexedRow{pointer >> 8, static_cast<std::uint8_t>(pointer & 0xFF), leaf.number()});
    }
    page_number = leaf.next();
    if (page_number == 0) {
      tell_beside(leaf, leaf.count());
      return rows;
    }
    if (!seen.insert(page_number)) {
      leaf.fail(of, "the leaves loop back to page " + std::to_string(page_number));
    }
    const IndexPage& next = pages.read(page_number).page;
    if (!next.is_leaf()) leaf.fail(of, "its next page, " + std::to_string(page_number) + ", is no leaf");
    if (next.empty()) next.fail(of, "it holds no entries, but the leaf before it links to it");
    if (next.previous() != leaf.number()) {
      next.fail(of, "its link to the previous page of its level is " + std::to_string(next.previous()) +
                        ", but page " + std::to_string(leaf.number()) + " links to it as its next");
    }
    if (compare(next.ordering_bytes(0), leaf.ordering_bytes(leaf.last())) <= 0) {
      next.fail(of, "its first entry is not above the last entry of the leaf before it, page " +
                        std::to_string(leaf.number()));
    }
    // The leaf the descent found holds every entry up to the bound its parent
    // gives it; the next one only those above.
    if (before == nullptr && place.upper.page && compare(next.ordering_bytes(0), place.upper.bytes()) <= 0) {
      next.fail(of, "its first entry is not above the bound that page " +
                        std::to_string(place.upper.page->number()) + " gives the leaf before it");
    }
    before = &leaf;
    page = &next;
  }
}

}  // namespace jet
