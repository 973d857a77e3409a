// Reading long values in their three forms (layout: long_value:: in jet/format.h).
#include "jet/long_value.h"

#include <set>
#include <utility>

#include "jet/row_location.h"

namespace jet {

using namespace format::long_value;
namespace row_pointer = format::row_pointer;

void LongValueBudget::spend(std::uint64_t length, const CheckedBytes& field,
                            const std::function<std::string()>& describe) {
  // Compared before subtracting: `left_` is unsigned, so an overlong length would wrap it to a
  // huge budget. A length equal to what is left still passes and leaves 0.
  if (length > left_) {
    field.fail("the long values that one query reads, up to " + describe() + ", come to more than the " +
               "file's size can hold");
  }
  left_ -= length;
}

std::vector<std::uint8_t> read_long_value(const PageFile& file, const CheckedBytes& field,
                                          LongValueBudget& budget,
                                          const std::function<std::string()>& describe) {
  if (field.size() == 0) return {};
  if (field.size() < kHeaderSize)
    field.fail("the long value of " + describe() + " is shorter than its header");
  const std::size_t length = field.u24(kLength);
  // The length the header declares is spent before the form is looked at, so no form copies or
  // reserves bytes that the budget has not covered.
  budget.spend(length, field, describe);
  const std::uint8_t form = field.u8(kForm);
  std::vector<std::uint8_t> value;
  const auto append = [&](const CheckedBytes& bytes) {
    value.insert(value.end(), bytes.raw().begin(), bytes.raw().end());
  };
  if (form == kInline) {
    // The header check above keeps this subtraction from wrapping below zero.
    if (length > field.size() - kHeaderSize)
      field.fail("the inline value of " + describe() + " is longer than its field");
    append(field.sub(kHeaderSize, length));
    return value;
  }
  std::uint8_t row = field.u8(kRowPointer + row_pointer::kRow);
  std::uint32_t page = field.u24(kRowPointer + row_pointer::kPage);
  if (form == kSingleRow) {
    const auto located = locate_row(file, page, row);
    if (!located) field.fail("the value of " + describe() + " points at a deleted row");
    // A row longer than the value is accepted, and only its first `length` bytes are taken.
    if (length > located->bytes.size())
      field.fail("the value of " + describe() + " is longer than its long-value row");
    append(located->bytes.sub(0, length));
    return value;
  }
  if (form != kChain)
    field.fail("the value of " + describe() + " has the unknown long-value form " + std::to_string(form));
  // Keyed by page and row together, since one page can hold several links of a chain. A loop of
  // links without data would never bring the value nearer to its length, so the size test alone
  // could not end it.
  std::set<std::pair<std::uint32_t, std::uint8_t>> seen;
  value.reserve(length);
  // Page 0 and loops matter only while bytes are missing: the pointer in the last link needed is
  // read but never followed, and a length of 0 follows none.
  while (value.size() < length) {
    if (page == 0)
      field.fail("the chain of " + describe() + " ends before its length of " + std::to_string(length));
    if (!seen.emplace(page, row).second) field.fail("the chain of " + describe() + " loops");
    const auto located = locate_row(file, page, row);
    if (!located) field.fail("the chain of " + describe() + " passes a deleted row");
    const CheckedBytes& link = located->bytes;
    row = link.u8(kChainNext + row_pointer::kRow);
    page = link.u24(kChainNext + row_pointer::kPage);
    // The inner minimum stops the subtraction from wrapping on a row shorter than `kChainData`.
    // With a length of 5000 and links of 3000 data bytes, the first link gives 3000 and the second
    // 2000; the rest of the second is ignored.
    const std::size_t chunk =
        std::min(link.size() - std::min(link.size(), kChainData), length - value.size());
    append(link.sub(kChainData, chunk));
  }
  return value;
}

}  // namespace jet
