// Decodes PNG files into 8-bit RGBA pixels, on zlib's inflater: every colour type
// (grey, RGB, palette, grey with alpha, RGBA) at every bit depth the format allows,
// with or without Adam7 interlacing; a palette's tRNS alpha is applied.
//
//   std::string error;
//   if (auto image = platform::PngDecoder::Decode(bytes, &error)) Show(image->width, image->pixels);
//
// Input is outside data: a short or broken file (bad signature, a chunk running past
// the end, a wrong CRC, a missing IHDR/IDAT, a bad filter byte, too little pixel data)
// gives nothing and the reason in *error. Images above MaxPixels (or MaxSide on a side)
// are refused before anything is inflated, so a hostile header cannot exhaust memory.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes: R, G, B, A, rows top first
};

class PngDecoder {
 public:
  static constexpr int MaxSide = 16384;
  static constexpr std::int64_t MaxPixels = 4096LL * 4096LL;

  static bool HasSignature(std::span<const std::uint8_t> bytes);
  static std::optional<DecodedImage> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace platform
