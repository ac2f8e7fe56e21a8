// The text of a runner game's road: segments joined by "|", fields of a segment joined by ";",
// counts and values as plain decimal integers (a sign allowed, nothing around them).
//
//   for (std::string_view segment : roads::Split(road, '|')) { ... roads::ParseInt(field, value) ... }
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <vector>

namespace minigame::roads {

// Every part between the separators, empty ones included.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(separator, from);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(from));
      return parts;
    }
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
}

// The whole text as one decimal integer; false for anything else (empty, spaces, overflow).
inline bool ParseInt(std::string_view text, std::int32_t& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

}  // namespace minigame::roads
