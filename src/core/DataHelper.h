// The digit-string number of the player-state nodes.
//
//   std::int32_t id = core::DataHelper::StringToNumber("0042");   // 42
//
// The deep copy of a wire message through its wire form is net::ProtobufHelper::DeepCopy:
// it needs the wire codec, which comes after core in the library order.
#pragma once

#include <cstdint>
#include <string_view>

namespace core {

class DataHelper {
 public:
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
