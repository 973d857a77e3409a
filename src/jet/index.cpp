// The B-tree descent (layout: index_page:: in jet/format.h).
#include "jet/index.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <unordered_set>

#include "jet/text.h"

namespace jet {
namespace {

using format::index_page::kEntries;
// Deeper than any tree of a file that fits the format; guards against loops.
constexpr int kMaxDepth = 32;

// The entries of one index page, found through the entry-end bitmap and
// compared in place. An entry is the page's shared prefix (the first entry's
// leading bytes) followed by its stored bytes; the first entry is stored whole.
// Entries are sorted and packed back to back, so a search is a binary search
// over byte positions: from any position, the next set bit of the bitmap marks
// where the next entry starts. A lookup never decodes a whole page.
class IndexPageEntries {
 public:
  explicit IndexPageEntries(const Page& page) : bytes_(page.bytes()), raw_(bytes_.raw()) {
    prefix_length_ = bytes_.u16(format::index_page::kPrefixLength);
    // Bit k of the bitmap is bit k % 64 of word k / 64 on a little-endian machine.
    static_assert(std::endian::native == std::endian::little);
    std::memcpy(words_.data(), bytes_.sub(format::index_page::kEntryBitmap, kBitmapBytes).raw().data(),
                kBitmapBytes);
    words_[0] &= ~std::uint64_t{1};  // bit 0 marks nothing
    data_end_ = kEntries;
    for (std::size_t w = kWords; w-- > 0;) {
      if (words_[w] == 0) continue;
      data_end_ = kEntries + 64 * w + 63 - static_cast<std::size_t>(__builtin_clzll(words_[w]));
      break;
    }
    if (data_end_ > kPageSize) {
      bytes_.fail("an index entry ends at " + std::to_string(data_end_) + ", past the end of the page");
    }
    if (data_end_ > kEntries && prefix_length_ > end_of(kEntries) - kEntries) {
      bytes_.fail("the shared key prefix is longer than the first index entry");
    }
  }

  // Entries are named by where they start; data_end() is past the last one.
  std::size_t data_end() const { return data_end_; }
  std::size_t end_of(std::size_t start) const { return next_mark(start + 1); }

  // Compares the leading bytes of the entry at `start` with the key prefix.
  int compare(std::size_t start, std::span<const std::uint8_t> key) const {
    const std::size_t stored = end_of(start) - start;
    std::size_t done = 0;
    if (start != kEntries && prefix_length_ > 0) {
      const std::size_t n = std::min(prefix_length_, key.size());
      if (const int c = std::memcmp(raw_.data() + kEntries, key.data(), n); c != 0) return c;
      done = n;
      if (done == key.size()) return 0;
    }
    const std::size_t n = std::min(stored, key.size() - done);
    if (const int c = std::memcmp(raw_.data() + start, key.data() + done, n); c != 0) return c;
    return done + n < key.size() ? -1 : 0;
  }

  // The start of the first entry not below the key, or data_end().
  std::size_t lower_bound(std::span<const std::uint8_t> key) const {
    // Entries starting before `low` are below the key; those from `high` on are not.
    std::size_t low = kEntries;
    std::size_t high = data_end_;
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      const std::size_t start = middle == kEntries ? kEntries : next_mark(middle);
      if (start >= high) {
        high = middle;
      } else if (compare(start, key) < 0) {
        low = end_of(start);
      } else {
        high = start;
      }
    }
    return low;
  }

  // The page pointer in the entry's last four bytes, big-endian: a node entry's
  // child, a leaf entry's row pointer.
  std::uint32_t trailing_pointer(std::size_t start) const {
    static_assert(format::index_page::kRowPointerSize == format::index_page::kChildPointerSize);
    constexpr std::size_t kSize = format::index_page::kChildPointerSize;
    const std::size_t finish = end_of(start);
    if (finish - start < kSize) bytes_.fail("an index entry is shorter than its page pointer");
    return bytes_.u32_be(finish - kSize);
  }

 private:
  static constexpr std::size_t kBitmapBytes = format::index_page::kEntryBitmapSize;
  static constexpr std::size_t kWords = (kBitmapBytes + 7) / 8;

  // The first entry end at or after `position` (data_end() when there is none).
  std::size_t next_mark(std::size_t position) const {
    const std::size_t k = position - kEntries;
    std::size_t w = k / 64;
    if (w >= kWords) return data_end_;
    std::uint64_t bits = words_[w] & (~std::uint64_t{0} << (k % 64));
    while (bits == 0) {
      if (++w == kWords) return data_end_;
      bits = words_[w];
    }
    return kEntries + 64 * w + static_cast<std::size_t>(__builtin_ctzll(bits));
  }

  CheckedBytes bytes_;
  std::span<const std::uint8_t> raw_;
  std::size_t prefix_length_ = 0;
  std::array<std::uint64_t, kWords> words_{};
  std::size_t data_end_ = kEntries;
};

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

}  // namespace

std::vector<IndexedRow> find_rows(const PageFile& file, const TableDefinition& table, const RealIndex& index,
                                  std::span<const std::uint8_t> key_prefix) {
  const auto where = [&] { return "an index of table '" + to_utf8(table.name) + "'"; };
  // Descend: in each node take the first child whose last entry is not below the key.
  std::uint32_t page_number = index.root_page;
  Page page = file.read(page_number);
  VisitedPages path;
  for (int depth = 0; page.type() != PageType::IndexLeaf; ++depth) {
    if (page.type() != PageType::IndexNode) {
      file.fail("page " + std::to_string(page_number) + " of " + where() + " is not an index page");
    }
    if (!path.insert(page_number) || depth >= kMaxDepth) {
      file.fail("the tree of " + where() + " loops back to page " + std::to_string(page_number));
    }
    const IndexPageEntries entries(page);
    const std::size_t child = entries.lower_bound(key_prefix);
    page_number = child < entries.data_end() ? entries.trailing_pointer(child)
                                             : page.bytes().u32(format::index_page::kTailPage);
    if (page_number == 0) return {};
    page = file.read(page_number);
  }

  // Walk the leaves from there while entries match.
  std::vector<IndexedRow> rows;
  VisitedPages seen;
  for (;;) {
    if (!seen.insert(page_number)) {
      file.fail("the leaves of " + where() + " loop back to page " + std::to_string(page_number));
    }
    const IndexPageEntries entries(page);
    for (std::size_t entry = entries.lower_bound(key_prefix); entry < entries.data_end();
         entry = entries.end_of(entry)) {
      if (entries.compare(entry, key_prefix) > 0) return rows;
      const std::uint32_t pointer = entries.trailing_pointer(entry);
      rows.push_back(IndexedRow{pointer >> 8, static_cast<std::uint8_t>(pointer & 0xFF)});
    }
    page_number = page.bytes().u32(format::index_page::kNextPage);
    if (page_number == 0) return rows;
    page = file.read(page_number, PageType::IndexLeaf, "the next leaf of an index");
  }
}

}  // namespace jet
