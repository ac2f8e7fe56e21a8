// The storm's screen rotation shared among the soak's workers: the screens in rotation cut into
// `parts` equal shares (the last ones take what the division leaves), share `part` starting at
// its first screen, `skip` screens on.
//
//   const std::uint64_t at = client::RotationShareStart(1, 4, 0, 723);   // 180
//   const std::uint64_t n = client::RotationShareSize(1, 4, 723);        // 181
#pragma once

#include <algorithm>
#include <cstdint>

namespace client {

// A part past the last is the last.
inline std::uint64_t RotationSharePart(std::uint64_t part, std::uint64_t parts) { return std::min(part, parts - 1); }

// The place of the share's first screen, `skip` screens on (0 for an empty rotation or no shares).
inline std::uint64_t RotationShareStart(std::uint64_t part, std::uint64_t parts, std::uint64_t skip, std::uint64_t screens) {
  if (parts == 0 || screens == 0) return 0;
  const std::uint64_t p = RotationSharePart(part, parts);
  return (p * screens / parts + skip % screens) % screens;
}

// How many screens the share holds: all of them without shares.
inline std::uint64_t RotationShareSize(std::uint64_t part, std::uint64_t parts, std::uint64_t screens) {
  if (parts == 0) return screens;
  const std::uint64_t p = RotationSharePart(part, parts);
  return (p + 1) * screens / parts - p * screens / parts;
}

}  // namespace client
