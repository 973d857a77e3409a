// SPDX-License-Identifier: GPL-3.0-or-later
// Pages kept between opens of one file, as part of its FileCache (its rule is
// in file_cache.h), as read and decrypted: index pages, with what their checks
// found, and data pages, each kind up to a bound of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "jet/index_page.h"
#include "jet/page_file.h"

namespace jet {

// An index page kept between opens, checked for one index, and where a lookup
// last found it in place in that index's tree (index.cpp). A place is named by
// a number the store hands out, so that a page's children can tell the place of
// their parent they were checked under.
struct KeptIndexPage {
  KeptIndexPage(IndexPage checked, const IndexOf& of)
      : page(std::move(checked)), signature(of.signature()), table(of.table().page) {}
  bool checked_for(const IndexOf& of) const {
    return signature == of.signature() && table == of.table().page;
  }

  IndexPage page;
  std::uint64_t signature;
  std::uint32_t table;
  std::uint64_t place = 0;  // 0 until it is found in place
  std::uint64_t parent_place = 0;
  std::size_t parent_entry = 0;
};

// Once the index pages' bound is reached, index pages not yet kept are read
// from the file and checked every time they are read. The first pages a lookup
// reads are the upper levels of its tree, so those are always among the kept.
// Data pages have a bound of their own, so that the rows a sweep reads never
// crowd out the index pages; once it is reached, a data page read again takes
// the place of one kept that was not found since (a clock), so that the pages
// a run reads over and over, a small table's, stay.
class PageStore {
 public:
  // `max_index_bytes` bounds index pages' bytes and what is decoded of them;
  // `max_data_bytes` data pages' bytes.
  PageStore(std::size_t max_index_bytes, std::size_t max_data_bytes)
      : max_index_bytes_(max_index_bytes), max_data_bytes_(max_data_bytes) {}

  // The bound that holds `pages` index pages checked, however many entries
  // they hold: an offset for every bit of the entry-end bitmap.
  static constexpr std::size_t kMostDecoded =
      sizeof(KeptIndexPage) + (format::index_page::kEntryBitmapSize * 8 + 1) * sizeof(std::uint16_t);
  static constexpr std::size_t room_for(std::size_t pages) {
    return pages * (sizeof(PageBuffer) + kMostDecoded);
  }

  // The kept page, or nullptr.
  std::shared_ptr<const PageBuffer> find(std::uint32_t number) {
    const auto found = pages_.find(number);
    if (found == pages_.end()) return nullptr;
    found->second.found = true;
    return found->second.bytes;
  }
  // Keeps an index or data page while there is room for its kind, and a data
  // page read again in place of another once there is not; any other page is
  // not kept. A buffer is never written once a page shows it, so the store
  // shares it with the page.
  void offer(std::uint32_t number, const std::shared_ptr<const PageBuffer>& bytes);

  // The index page `number` as checked for `of`, or nullptr.
  KeptIndexPage* checked(std::uint32_t number, const IndexOf& of) {
    const auto found = pages_.find(number);
    if (found == pages_.end() || !found->second.index || !found->second.index->checked_for(of))
      return nullptr;
    return found->second.index.get();
  }
  // Whether the page shows the bytes kept here: the room for it checked is
  // set aside when its bytes are kept.
  bool holds(const Page& page) const {
    const auto found = pages_.find(page.number());
    return found != pages_.end() && found->second.bytes == page.buffer();
  }
  // Keeps `page`, checked for `of`, when the store holds it, and returns it
  // kept; otherwise returns nullptr, leaving `page` as it was.
  KeptIndexPage* keep_checked(IndexPage&& page, const IndexOf& of);

  // A number for a place of an index page, never handed out before.
  std::uint64_t new_place() { return ++places_; }

  // The file name that kept index pages give their errors: a kept page
  // outlives the file object that read it, and so cannot name that object's
  // name. Each lookup sets it to the name of the file it reads through.
  const std::string& file_name(const std::string& current) {
    if (file_name_ != current) file_name_ = current;
    return file_name_;
  }

  // The pages kept.
  std::size_t size() const { return pages_.size(); }

 private:
  struct Kept {
    std::shared_ptr<const PageBuffer> bytes;
    std::unique_ptr<KeptIndexPage> index;
    bool found = false;  // found since the clock's hand last passed it (data pages)
  };
  // Makes room for one more data page, in place of one not found since the
  // hand last passed it; returns the clock's slot it frees.
  std::size_t replace_data_page();

  std::unordered_map<std::uint32_t, Kept> pages_;
  // The data pages kept, as a clock: a data page read again once there is no
  // room takes the slot of the first one the hand reaches that was not found
  // since it last passed; the hand clears the mark of those that were.
  std::vector<std::uint32_t> data_clock_;
  std::size_t hand_ = 0;
  // The data pages read while there was no room, by number: only a page read
  // a second time takes another's place, since most pages a run reads then it
  // reads once.
  std::vector<bool> read_without_room_;
  std::size_t max_index_bytes_;
  std::size_t index_bytes_ = 0;
  std::size_t max_data_bytes_;
  std::size_t data_bytes_ = 0;
  std::uint64_t places_ = 0;
  std::string file_name_;
};

}  // namespace jet
