// SPDX-License-Identifier: GPL-3.0-or-later
// Page 0 (layout: header_page:: in jet/format.h). The password is XORed with
// the creation date's whole day count before the region is masked, so that "no
// password" is stored as the repeated day mask, as Jet does.
#include "header_page.h"

#include <cmath>
#include <cstring>

#include "byte_io.h"
#include "jet/format.h"
#include "jet/rc4.h"

namespace jetwriter {

using namespace jet::format::header_page;

void write_header_page(std::uint8_t* page, const std::u16string& password, double creation_date) {
  std::memset(page, 0, jet::kPageSize);
  std::memcpy(page + kMagic, kMagicValue, sizeof kMagicValue);
  std::memcpy(page + kEngineName, kJetEngine, kEngineNameSize);
  page[kVersion] = kVersionJet4;

  std::memcpy(page + kConstantRun, kConstantRunValue, sizeof kConstantRunValue);
  put_u16(page + kCodePage, kCodePageWestern);
  put_u32(page + kDatabaseKey, 0);  // no page encryption

  std::uint8_t day_mask[4];
  put_u32(day_mask, static_cast<std::uint32_t>(static_cast<std::int32_t>(std::trunc(creation_date))));
  for (std::size_t i = 0; i < kPasswordSize / 2; ++i) {
    const unsigned unit = i < password.size() ? password[i] : 0;
    page[kPassword + 2 * i] = static_cast<std::uint8_t>(unit & 0xFF) ^ day_mask[(2 * i) % 4];
    page[kPassword + 2 * i + 1] = static_cast<std::uint8_t>(unit >> 8) ^ day_mask[(2 * i + 1) % 4];
  }
  std::memcpy(page + kUnknown6A, kUnknown6AValue, sizeof kUnknown6AValue);
  put_u16(page + kSortOrder, kSortOrderGeneral);
  put_f64(page + kCreationDate, creation_date);
  jet::rc4_apply(kMaskKey, {page + kMaskedStart, kMaskedSize});

  std::memcpy(page + kTrailer, kTrailerValue, sizeof kTrailerValue);
}

}  // namespace jetwriter
