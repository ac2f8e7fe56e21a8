// Inflates the gzip streams of the data bundle (despite the name, the format is
// gzip, RFC 1952, not LZ4). Output is capped so that a hostile stream cannot
// grow without bound (a "gzip bomb"): past the cap the call fails.
//
//   std::vector<std::uint8_t> body = data::LZ4Helper::Decompress(raw);
//
// Malformed input, a truncated stream or an output past the cap raise
// std::runtime_error with the inflater's message; nothing is returned then.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace data {

class LZ4Helper {
 public:
  // 512 MiB: several times the largest data bundle the game ships.
  static constexpr std::size_t DefaultMaxOutput = std::size_t{512} << 20;

  // Inflates a whole gzip stream held in memory (concatenated members are
  // inflated one after the other) and returns the complete output. A single
  // member whose trailer gives the size is inflated in one call (libdeflate);
  // anything else streams through zlib, with the same output.
  static std::vector<std::uint8_t> Decompress(std::span<const std::uint8_t> bytes, std::size_t maxOutput = DefaultMaxOutput);

  // The inflated bytes of DecompressShared and the owner that keeps them alive.
  struct Inflated {
    std::shared_ptr<const void> owner;
    std::span<const std::uint8_t> bytes;
  };
  // As Decompress, with the same bytes and errors, into a buffer that is not
  // zeroed before the inflater writes it: the data bundle's body is tens of
  // megabytes, and filling it first costs about a twentieth of its inflation.
  static Inflated DecompressShared(std::span<const std::uint8_t> bytes, std::size_t maxOutput = DefaultMaxOutput);
};

}  // namespace data
