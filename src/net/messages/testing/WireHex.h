// Message bodies as hexadecimal text for the tests of the wire messages:
// "08 01 12 00" both ways, so that expected bytes read like a wire dump.
//
//   EXPECT_EQ(pbproto::testing::ToHex(pbproto::Encode(request)), "08 01 10 00");
//   pbproto::Decode(pbproto::testing::FromHex("08 01"), notify);
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pbproto::testing {

// Upper-case byte pairs separated by single spaces; "" for no bytes.
std::string ToHex(std::span<const std::uint8_t> bytes);

// Reads byte pairs, ignoring spaces; throws std::invalid_argument on anything else.
std::vector<std::uint8_t> FromHex(std::string_view hex);

}  // namespace pbproto::testing
