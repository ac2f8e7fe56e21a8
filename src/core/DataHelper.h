// Two conversions of the player-state nodes: a deep copy of a wire message made
// by writing and reading it with the wire codec, and the digit-string number.
//
//   pbproto::HeroInfo copy = core::DataHelper::PbDeepClone(stored);   // fresh: no change marks
//   std::int32_t id = core::DataHelper::StringToNumber("0042");       // 42
//
// PbDeepClone uses the wire schema library: code that calls it links pbproto.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "net/messages/Codec.h"

namespace core {

class DataHelper {
 public:
  // A new T read from the bytes of obj; a codec error passes as pbproto::DecodeError.
  template <class T>
    requires std::is_base_of_v<pbproto::Message, T>
  static T PbDeepClone(const T& obj) {
    std::vector<std::uint8_t> body;
    pbproto::Encode(obj, body);
    T copy;
    pbproto::DecodeOrThrow(std::span<const std::uint8_t>(body), copy);
    return copy;
  }

  // value = value * 10 + (code - 48) for each byte, left to right, in
  // unsigned 32-bit arithmetic: no checks, and a string too long for 32 bits
  // wraps instead of overflowing. The empty string gives 0.
  static std::int32_t StringToNumber(std::string_view s) {
    std::uint32_t value = 0;
    for (const char c : s) value = value * 10u + (static_cast<std::uint32_t>(static_cast<unsigned char>(c)) - 48u);
    return static_cast<std::int32_t>(value);
  }
};

}  // namespace core
