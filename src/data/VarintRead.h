// The table files' 7-bit numbers (core::BinaryRWUtils' format), read straight
// from the reader's bytes while five of them are left. Near the end of the
// input, and for a number that runs past five bytes, the reader's own loop
// reads it again, so a short or overlong number throws what it always threw.
//
//   const std::uint32_t n = data::detail_VarintRead::ReadVarint32(reader);
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/BinaryRWUtils.h"
#include "core/BinaryReader.h"

namespace data::detail_VarintRead {

inline std::uint32_t ReadVarint32(core::BinaryReader& r) {
  if (r.Remaining() >= 5) {
    const std::size_t at = r.Position();
    const std::uint8_t* p = r.Data().data() + at;
    std::uint32_t v = 0;
    for (int i = 0; i < 5; ++i) {
      v |= static_cast<std::uint32_t>(p[i] & 0x7F) << (7 * i);
      if (p[i] < 0x80) {
        r.SetPosition(at + static_cast<std::size_t>(i) + 1);
        return v;
      }
    }
  }
  return core::BinaryRWUtils::ReadUIntV(r);
}

}  // namespace data::detail_VarintRead
