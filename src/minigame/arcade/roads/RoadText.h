// The text of a runner game's road: segments joined by "|", fields of a segment joined by ";",
// counts and values as plain decimal integers (a sign allowed, nothing around them), and at most
// kMaxWaves waves in all.
//
//   for (std::string_view segment : roads::Split(road, '|')) { ... roads::ParseInt(field, value) ... }
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/ServerNumber.h"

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

// The most waves one road may expand to (about an hour and a half at a wave every half second):
// a count beyond it is a data error, refused before anything is allocated.
inline constexpr std::size_t kMaxWaves = 10000;

// Whether `count` more waves fit a road that already holds `have` of them (a refusal is logged).
inline bool WavesFit(std::size_t have, std::int32_t count) {
  return count <= 0 ||
         core::ServerNumber::To<std::size_t>(count, "road wave count", 1, kMaxWaves - std::min(have, kMaxWaves)).has_value();
}

}  // namespace minigame::roads
