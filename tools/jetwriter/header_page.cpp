// Page 0. Bytes 0x18..0x97 are masked with an RC4 keystream (key C7 DA 39 6B);
// inside, the password is also XORed with the creation date's whole day count,
// so that "no password" is stored as the repeated day mask, as Jet does.
#include "header_page.h"

#include <array>
#include <cmath>
#include <cstring>

#include "byte_io.h"

namespace jetwriter {
namespace {

constexpr std::size_t kMaskedStart = 0x18;
constexpr std::size_t kMaskedLength = 128;

void rc4_xor(const std::uint8_t* key, std::size_t key_length, std::uint8_t* bytes, std::size_t length) {
  std::array<std::uint8_t, 256> state;
  for (unsigned i = 0; i < 256; ++i) state[i] = static_cast<std::uint8_t>(i);
  unsigned j = 0;
  for (unsigned i = 0; i < 256; ++i) {
    j = (j + state[i] + key[i % key_length]) & 0xFF;
    std::swap(state[i], state[j]);
  }
  unsigned a = 0;
  unsigned b = 0;
  for (std::size_t n = 0; n < length; ++n) {
    a = (a + 1) & 0xFF;
    b = (b + state[a]) & 0xFF;
    std::swap(state[a], state[b]);
    bytes[n] ^= state[(state[a] + state[b]) & 0xFF];
  }
}

}  // namespace

void apply_header_mask(std::uint8_t* bytes, std::size_t length) {
  static constexpr std::uint8_t kKey[] = {0xC7, 0xDA, 0x39, 0x6B};
  rc4_xor(kKey, sizeof kKey, bytes, length);
}

void write_header_page(std::uint8_t* page, const std::u16string& password, double creation_date) {
  std::memset(page, 0, 4096);
  page[0x00] = 0x00;
  page[0x01] = 0x01;
  std::memcpy(page + 0x04, "Standard Jet DB", 16);
  page[0x14] = 0x01;  // Jet 4

  static constexpr std::uint8_t kConstant[24] = {0, 1, 0, 0, 1, 1, 0, 0, 2, 0, 0, 0,
                                                 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0};
  std::memcpy(page + 0x18, kConstant, sizeof kConstant);
  put_u16(page + 0x3C, 1252);
  put_u32(page + 0x3E, 0);  // no page encryption

  std::uint8_t day_mask[4];
  put_u32(day_mask, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::trunc(creation_date))));
  for (std::size_t i = 0; i < 20; ++i) {
    const unsigned unit = i < password.size() ? password[i] : 0;
    page[0x42 + 2 * i] = static_cast<std::uint8_t>(unit & 0xFF) ^ day_mask[(2 * i) % 4];
    page[0x42 + 2 * i + 1] = static_cast<std::uint8_t>(unit >> 8) ^ day_mask[(2 * i + 1) % 4];
  }
  static constexpr std::uint8_t kUnknown6A[4] = {0xA6, 0x11, 0x00, 0x00};
  std::memcpy(page + 0x6A, kUnknown6A, 4);
  put_u16(page + 0x6E, 0x0409);
  put_f64(page + 0x72, creation_date);
  apply_header_mask(page + kMaskedStart, kMaskedLength);

  static constexpr std::uint8_t kTrailer[8] = {0x54, 0x06, 0x00, 0x00, '4', '.', '0', 0x00};
  std::memcpy(page + 0x98, kTrailer, sizeof kTrailer);
}

}  // namespace jetwriter
