// SPDX-License-Identifier: GPL-3.0-or-later
// Little helpers that put integers into page buffers and byte strings. Jet stores
// numbers little-endian; index keys and index page pointers are big-endian.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace jetwriter {

using Bytes = std::vector<std::uint8_t>;

inline void put_u8(std::uint8_t* at, unsigned v) { at[0] = static_cast<std::uint8_t>(v); }
inline void put_u16(std::uint8_t* at, unsigned v) {
  at[0] = static_cast<std::uint8_t>(v);
  at[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void put_u24(std::uint8_t* at, std::uint32_t v) {
  put_u16(at, v & 0xFFFF);
  at[2] = static_cast<std::uint8_t>(v >> 16);
}
inline void put_u32(std::uint8_t* at, std::uint32_t v) {
  put_u16(at, v & 0xFFFF);
  put_u16(at + 2, v >> 16);
}
inline void put_u64(std::uint8_t* at, std::uint64_t v) {
  put_u32(at, static_cast<std::uint32_t>(v));
  put_u32(at + 4, static_cast<std::uint32_t>(v >> 32));
}
inline void put_f64(std::uint8_t* at, double v) {
  std::uint64_t bits;
  std::memcpy(&bits, &v, sizeof bits);
  put_u64(at, bits);
}
inline void put_u32_be(std::uint8_t* at, std::uint32_t v) {
  at[0] = static_cast<std::uint8_t>(v >> 24);
  at[1] = static_cast<std::uint8_t>(v >> 16);
  at[2] = static_cast<std::uint8_t>(v >> 8);
  at[3] = static_cast<std::uint8_t>(v);
}

inline void append_u16(Bytes& out, unsigned v) {
  out.resize(out.size() + 2);
  put_u16(out.data() + out.size() - 2, v);
}
inline void append_zeros(Bytes& out, std::size_t n) { out.resize(out.size() + n, 0); }
// Appends `n` zero bytes and returns where they start, for a block to fill in.
inline std::uint8_t* grow(Bytes& out, std::size_t n) {
  append_zeros(out, n);
  return out.data() + out.size() - n;
}
inline void append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

}  // namespace jetwriter
