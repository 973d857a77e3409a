// SPDX-License-Identifier: GPL-3.0-or-later
// A read-only view of bytes from the file in which every read is bounds-checked.
//
// Every offset and length the engine takes from a page goes through this view, so
// a damaged or hostile file can only ever produce a jet::Error naming the file and
// the page, never a read outside the buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "jet/error.h"

namespace jet {

// Where bytes came from, for error messages: the file and the page (or the table
// definition that was assembled from several pages).
struct Origin {
  const std::string* file = nullptr;
  std::uint32_t page = 0;
  const char* what = "page";
  std::string describe() const;
};

class CheckedBytes {
 public:
  CheckedBytes() = default;
  CheckedBytes(std::span<const std::uint8_t> data, Origin origin) : data_(data), origin_(origin) {}

  std::size_t size() const { return data_.size(); }
  std::span<const std::uint8_t> raw() const { return data_; }

  std::uint8_t u8(std::size_t offset) const {
    check(offset, 1);
    return data_[offset];
  }
  std::uint16_t u16(std::size_t offset) const {
    check(offset, 2);
    return static_cast<std::uint16_t>(data_[offset] | data_[offset + 1] << 8);
  }
  std::uint32_t u24(std::size_t offset) const {
    check(offset, 3);
    return data_[offset] | data_[offset + 1] << 8 | static_cast<std::uint32_t>(data_[offset + 2]) << 16;
  }
  std::uint32_t u32(std::size_t offset) const {
    check(offset, 4);
    return data_[offset] | data_[offset + 1] << 8 | static_cast<std::uint32_t>(data_[offset + 2]) << 16 |
           static_cast<std::uint32_t>(data_[offset + 3]) << 24;
  }
  std::uint64_t u64(std::size_t offset) const {
    return u32(offset) | static_cast<std::uint64_t>(u32(offset + 4)) << 32;
  }
  std::uint32_t u32_be(std::size_t offset) const {
    check(offset, 4);
    return static_cast<std::uint32_t>(data_[offset]) << 24 | data_[offset + 1] << 16 |
           data_[offset + 2] << 8 | data_[offset + 3];
  }

  // The `length` bytes at `offset`, as a view with the same origin.
  CheckedBytes sub(std::size_t offset, std::size_t length) const {
    check(offset, length);
    return CheckedBytes(data_.subspan(offset, length), origin_);
  }

  [[noreturn]] void fail(std::string_view what) const;

 private:
  void check(std::size_t offset, std::size_t length) const {
    if (offset > data_.size() || length > data_.size() - offset) out_of_bounds(offset, length);
  }
  [[noreturn]] void out_of_bounds(std::size_t offset, std::size_t length) const;

  std::span<const std::uint8_t> data_;
  Origin origin_;
};

}  // namespace jet
