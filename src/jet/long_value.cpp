// SPDX-License-Identifier: GPL-3.0-or-later
// Reading long values in their three forms (layout: long_value:: in jet/format.h).
#include "jet/long_value.h"

#include <set>
#include <utility>

#include "jet/format.h"
#include "jet/row_location.h"

namespace jet {

using namespace format::long_value;
namespace row_pointer = format::row_pointer;

// Runs `describe` only when it fails, so building the name costs an ordinary read nothing.
void LongValueBudget::spend(std::uint64_t length, const CheckedBytes& field,
                            const std::function<std::string()>& describe) {
  // Tested before the subtraction, so the unsigned `left_` cannot wrap below zero. With 100 bytes
  // left, a length of 60 leaves 40; then 40 would still pass and 41 fails.
  if (length > left_) {
    field.fail("the long values that one query reads, up to " + describe() + ", come to more than the " +
               "file's size can hold");
  }
  left_ -= length;
}

namespace {

// The long-value row at (page, row): a row of a long-value page.
CheckedBytes long_value_row(const PageFile& file, std::uint32_t page, std::uint8_t row,
                            const CheckedBytes& field, const std::function<std::string()>& describe,
                            const char* what) {
  const auto located = locate_row(file, page, row);
  if (!located) field.fail(std::string(what) + " of " + describe() + " is a deleted row");
  // A damaged pointer can lead to an existing row of a table's data page; the page's owner field
  // tells that apart from a long value.
  if (located->page.bytes().u32(format::data_page::kOwner) != format::data_page::kLongValueOwner) {
    field.fail(std::string(what) + " of " + describe() + ", row " + std::to_string(row) + " of page " +
               std::to_string(page) + ", is not on a long-value page");
  }
  return located->bytes;
}

}  // namespace

std::vector<std::uint8_t> read_long_value(const PageFile& file, const CheckedBytes& field,
                                          LongValueBudget& budget,
                                          const std::function<std::string()>& describe) {
  // An empty field gives an empty value and takes nothing from the budget.
  if (field.size() == 0) return {};
  if (field.size() < kHeaderSize)
    field.fail("the long value of " + describe() + " is shorter than its header");
  const std::size_t length = field.u24(kLength);
  // Charged from the header's 24-bit length before anything is reserved or followed, so a false
  // length is refused before it costs memory or page reads.
  budget.spend(length, field, describe);
  const std::uint8_t form = field.u8(kForm);
  std::vector<std::uint8_t> value;
  const auto append = [&](const CheckedBytes& bytes) {
    value.insert(value.end(), bytes.raw().begin(), bytes.raw().end());
  };
  // Each form stores exactly its length: a length that disagrees with the bytes
  // stored is damage, not a value to cut or pad.
  if (form == kInline) {
    if (length != field.size() - kHeaderSize) {
      field.fail("the inline value of " + describe() + " has the length " + std::to_string(length) +
                 ", but its field holds " + std::to_string(field.size() - kHeaderSize) + " bytes");
    }
    append(field.sub(kHeaderSize, length));
    return value;
  }
  // In both remaining forms the field is the header alone, whose row pointer leads to the first or
  // only row.
  if (field.size() != kHeaderSize)
    field.fail("the long value of " + describe() +
               " is stored elsewhere, but its field holds more than its header");
  std::uint8_t row = field.u8(kRowPointer + row_pointer::kRow);
  std::uint32_t page = field.u24(kRowPointer + row_pointer::kPage);
  if (form == kSingleRow) {
    const CheckedBytes stored = long_value_row(file, page, row, field, describe, "the value");
    if (length != stored.size()) {
      field.fail("the value of " + describe() + " has the length " + std::to_string(length) +
                 ", but its long-value row holds " + std::to_string(stored.size()) + " bytes");
    }
    append(stored);
    return value;
  }
  if (form != kChain)
    field.fail("the value of " + describe() + " has the unknown long-value form " + std::to_string(form));
  // The length check below cannot end every loop: links that carry no data could circle for ever
  // without the value growing.
  std::set<std::pair<std::uint32_t, std::uint8_t>> seen;
  value.reserve(length);
  // Page 0 ends the chain. A first pointer to page 0 gives no bytes, which passes only for a
  // length of 0.
  while (page != 0) {
    if (!seen.emplace(page, row).second) field.fail("the chain of " + describe() + " loops");
    const CheckedBytes link = long_value_row(file, page, row, field, describe, "a row of the chain");
    if (link.size() < kChainData)
      field.fail("a row of the chain of " + describe() + " is shorter than its link");
    // Overwrites the position just read with the next one, so the row must be fetched and recorded
    // in `seen` before this.
    row = link.u8(kChainNext + row_pointer::kRow);
    page = link.u24(kChainNext + row_pointer::kPage);
    const CheckedBytes chunk = link.sub(kChainData, link.size() - kChainData);
    // The value never exceeds `length`, so the subtraction cannot wrap. With a length of 5000 and
    // 4000 bytes gathered, a chunk of 1000 fits and one of 1001 is damage.
    if (chunk.size() > length - value.size()) {
      field.fail("the chain of " + describe() + " holds more than its length of " + std::to_string(length));
    }
    append(chunk);
  }
  if (value.size() != length) {
    field.fail("the chain of " + describe() + " ends after " + std::to_string(value.size()) +
               " bytes, before its length of " + std::to_string(length));
  }
  return value;
}

}  // namespace jet
