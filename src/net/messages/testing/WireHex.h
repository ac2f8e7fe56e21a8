// Hex text of wire bytes for tests that check exact encodings: upper-case
// pairs separated by spaces ("08 01 12 00").
//
//   EXPECT_EQ(pbproto::testing::WireHex(pbproto::Encode(request)), "08 01");
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pbproto::testing {

std::string WireHex(const std::vector<std::uint8_t>& bytes);
std::string WireHex(std::string_view bytes);

// The bytes of hex text; spaces are ignored.
std::vector<std::uint8_t> WireBytes(std::string_view hex);

}  // namespace pbproto::testing
