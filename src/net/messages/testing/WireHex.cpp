/*
 * Both directions work a nibble at a time: ToHex looks each half of a byte up in a digit table,
 * and FromHex pairs up the values DigitValue gives it. What ToHex writes, FromHex reads back to
 * the same bytes.
 */
#include "net/messages/testing/WireHex.h"

#include <stdexcept>

namespace pbproto::testing {

namespace detail_WireHex {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace detail_WireHex

std::string ToHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i) out += ' ';
    out += kDigits[bytes[i] >> 4];
    out += kDigits[bytes[i] & 0xF];
  }
  return out;
}

std::vector<std::uint8_t> FromHex(std::string_view hex) {
  std::vector<std::uint8_t> out;
  int high = -1;
  for (char c : hex) {
    if (c == ' ') continue;
    const int v = detail_WireHex::DigitValue(c);
    if (v < 0) throw std::invalid_argument("not a hex digit in \"" + std::string(hex) + "\"");
    // `high` is the first nibble of a pair, or -1 between pairs: "1F" gives 1, then 1 << 4 | 15 =
    // 31. Spaces leave it alone, so "1 F" reads the same.
    if (high < 0) {
      high = v;
    } else {
      out.push_back(static_cast<std::uint8_t>(high << 4 | v));
      high = -1;
    }
  }
  if (high >= 0) throw std::invalid_argument("odd number of hex digits in \"" + std::string(hex) + "\"");
  return out;
}

}  // namespace pbproto::testing
