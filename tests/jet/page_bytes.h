// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and changing little- and big-endian fields of a database file held as
// bytes, for the tests that damage copies of a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace jet_test {

using Bytes = std::string;

// Fields are read and written at byte offsets into a string that holds the file. The multi-byte
// reads are built from get_u8, and the put functions change the string in place. No offset is
// checked, so the caller keeps the whole field inside the string.
inline constexpr std::size_t kPageSize = 4096;

inline std::uint8_t get_u8(const Bytes& bytes, std::size_t at) {
  // Without the cast, a byte from 0x80 up would sign-extend where char is signed and spoil the
  // wider reads.
  return static_cast<std::uint8_t>(bytes[at]);
}
inline std::uint32_t get_u16(const Bytes& bytes, std::size_t at) {
  return get_u8(bytes, at) | static_cast<std::uint32_t>(get_u8(bytes, at + 1)) << 8;
}
inline std::uint32_t get_u32(const Bytes& bytes, std::size_t at) {
  return get_u16(bytes, at) | get_u16(bytes, at + 2) << 16;
}
inline std::uint32_t get_u32_be(const Bytes& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | get_u8(bytes, at + static_cast<std::size_t>(i));
  return value;
}

inline void put_u16(Bytes& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>(value >> 8);
}
inline void put_u24(Bytes& bytes, std::size_t at, std::uint32_t value) {
  // Three bytes, lowest first: 0x012345 is stored as 45 23 01, and the byte after them keeps its
  // value.
  for (int i = 0; i < 3; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
inline void put_u32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}
inline void put_u32_be(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * (3 - i))) & 0xFF);
}

}  // namespace jet_test
