/*
 * Reads an HTML colour text two hexadecimal digits at a time into channels from 0 to 1.
 */
#include "platform/uitk/GImage.h"

namespace platform {

std::optional<UIColor> UIColorFromHtml(std::string_view text) {
  // The length is tested first, so text[0] and each text[i + 1] below stay in range.
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
  auto nibble = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
    const int hi = nibble(text[i]);
    const int lo = nibble(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // "BA" gives 11 * 16 + 10 = 186, so 186 / 255.
    channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return UIColor{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace platform
