/*
 * Builds small PNG files in memory and checks what the decoder makes of them. Encode assembles the
 * chunks from a PngSpec whose rows already carry their filter bytes, so a test controls exactly
 * what is stored; EncodeRgba produces such rows from plain pixels. The tests compare decoded bytes
 * or the exact failure reason, and the last one goes through Texture2D.
 */
#include "platform/engine/PngDecoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Texture2D.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

void PutBE32(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the data alone while the CRC covers type and data, so those two are joined in
// body first.
void Chunk(Bytes& out, const char* type, const Bytes& data) {
  PutBE32(out, static_cast<std::uint32_t>(data.size()));
  Bytes body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  PutBE32(out, static_cast<std::uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

Bytes Deflate(const Bytes& raw) {
  // compressBound gives the worst-case size; compress then sets size to the bytes written, and the
  // buffer is cut to that.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  Bytes out(size);
  compress(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
  out.resize(size);
  return out;
}

// Defaults describe a 2 x 2 image of 8-bit RGBA. Values are not checked against each other, which
// lets tests describe impossible files.
struct PngSpec {
  std::uint32_t width = 2, height = 2;
  int bitDepth = 8, colorType = 6, interlace = 0;
  Bytes filtered;  // rows with their filter bytes, as stored
  Bytes plte, trns;
};

Bytes Encode(const PngSpec& s) {
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes ihdr;
  PutBE32(ihdr, s.width);
  PutBE32(ihdr, s.height);
  // The two zeros are the compression and filter methods; with them the header data comes to 13
  // bytes.
  ihdr.insert(ihdr.end(), {static_cast<std::uint8_t>(s.bitDepth), static_cast<std::uint8_t>(s.colorType), 0, 0,
                           static_cast<std::uint8_t>(s.interlace)});
  Chunk(out, "IHDR", ihdr);
  // An empty palette or alpha list leaves its chunk out. PLTE goes before tRNS because the decoder
  // applies alpha to entries it already has.
  if (!s.plte.empty()) Chunk(out, "PLTE", s.plte);
  if (!s.trns.empty()) Chunk(out, "tRNS", s.trns);
  Chunk(out, "IDAT", Deflate(s.filtered));
  Chunk(out, "IEND", {});
  return out;
}

// An RGBA image stored unfiltered, interlaced or not.
Bytes EncodeRgba(std::uint32_t w, std::uint32_t h, const Bytes& rgba, bool adam7) {
  PngSpec s;
  s.width = w;
  s.height = h;
  s.interlace = adam7 ? 1 : 0;
  struct Pass {
    std::uint32_t x0, y0, dx, dy;
  };
  const std::vector<Pass> passes =
      adam7 ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
            : std::vector<Pass>{{0, 0, 1, 1}};
  for (const Pass& p : passes) {
    // Without this, a pass with no columns would still write one filter byte per row, which the
    // format does not store.
    if (p.x0 >= w) continue;
    for (std::uint32_t y = p.y0; y < h; y += p.dy) {
      s.filtered.push_back(0);
      for (std::uint32_t x = p.x0; x < w; x += p.dx) {
        for (int c = 0; c < 4; ++c) s.filtered.push_back(rgba[(y * w + x) * 4 + c]);
      }
    }
  }
  return Encode(s);
}

// Channels follow different sequences, so swapped channels or misplaced pixels show up: the first
// two pixels are {0, 1, 255, 255} and {7, 14, 254, 128}.
Bytes Pattern(std::uint32_t w, std::uint32_t h) {
  Bytes px;
  for (std::uint32_t i = 0; i < w * h; ++i) {
    px.insert(px.end(), {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i * 13 + 1),
                         static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i % 2 ? 128 : 255)});
  }
  return px;
}

TEST(PngDecoderTest, PlainAndInterlacedImagesGiveTheSamePixels) {
  // 1 x 1 leaves all but the first Adam7 pass empty, 3 x 2 fills four of them, and 9 x 10 uses all
  // seven.
  for (auto [w, h] : {std::pair<std::uint32_t, std::uint32_t>{1, 1}, {3, 2}, {9, 10}}) {
    const Bytes px = Pattern(w, h);
    for (bool adam7 : {false, true}) {
      std::string error;
      auto image = PngDecoder::Decode(EncodeRgba(w, h, px, adam7), &error);
      ASSERT_TRUE(image) << w << "x" << h << (adam7 ? " adam7: " : ": ") << error;
      EXPECT_EQ(image->width, static_cast<int>(w));
      EXPECT_EQ(image->height, static_cast<int>(h));
      EXPECT_EQ(image->pixels, px);
    }
  }
}

TEST(PngDecoderTest, EveryFilterIsUndone) {
  // One grey 8-bit row per filter over the row [10, 20, 30] with the previous row as stored.
  PngSpec s;
  s.width = 3;
  s.height = 5;
  s.colorType = 0;
  const Bytes want = {10, 20, 30};
  // None, Sub, Up (over the same row), Average, Paeth.
  s.filtered = {0, 10, 20, 30, 1, 10, 10, 10, 2, 0, 0, 0, 3, 5, 5, 5, 4, 0, 0, 0};
  // Every row restores to 10, 20, 30. For Average the predictions are (0 + 10) / 2 = 5, (10 + 20)
  // / 2 = 15 and (20 + 30) / 2 = 25, each plus the stored 5. Paeth picks the byte above each time,
  // so zeros suffice.
  auto image = PngDecoder::Decode(Encode(s));
  ASSERT_TRUE(image);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 3; ++x) {
      const std::uint8_t* p = &image->pixels[(y * 3 + x) * 4];
      EXPECT_EQ(p[0], want[x]) << "row " << y << " x " << x;
      EXPECT_EQ(p[3], 255);
    }
  }
}

TEST(PngDecoderTest, PalettesLowBitDepthsAndSixteenBitSamplesConvertToRgba) {
  PngSpec pal;
  pal.width = 4;
  pal.height = 1;
  pal.colorType = 3;
  pal.bitDepth = 2;
  pal.plte = {255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9};
  // Two alpha values for four entries: the last two stay opaque.
  pal.trns = {0, 128};
  pal.filtered = {0, 0b00011011};  // indexes 0, 1, 2, 3
  auto image = PngDecoder::Decode(Encode(pal));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, (Bytes{255, 0, 0, 0, 0, 255, 0, 128, 0, 0, 255, 255, 9, 9, 9, 255}));

  PngSpec grey;
  grey.width = 3;
  grey.height = 1;
  grey.colorType = 0;
  grey.bitDepth = 1;
  // Three pixels use the top three bits, 1, 0, 1; the other five are padding.
  grey.filtered = {0, 0b10100000};
  image = PngDecoder::Decode(Encode(grey));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, (Bytes{255, 255, 255, 255, 0, 0, 0, 255, 255, 255, 255, 255}));

  PngSpec rgb16;
  rgb16.width = 1;
  rgb16.height = 1;
  rgb16.colorType = 2;
  rgb16.bitDepth = 16;
  // Only the high byte of each sample survives: 0x12, 0x56, 0x9a.
  rgb16.filtered = {0, 0x12, 0x34, 0x56, 0x78, 0x9a, 0xbc};
  image = PngDecoder::Decode(Encode(rgb16));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->pixels, (Bytes{0x12, 0x56, 0x9a, 255}));
}

TEST(PngDecoderTest, BrokenFilesAreRefusedWithAReason) {
  const Bytes good = EncodeRgba(2, 2, Pattern(2, 2), false);
  struct Case {
    const char* name;
    Bytes bytes;
    const char* why;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}, "not a PNG file"});
  // Nine bytes, so it is the content and not the length that fails the signature check.
  cases.push_back({"text", Bytes{'<', 'h', 't', 'm', 'l', '>', ' ', ' ', ' '}, "not a PNG file"});
  cases.push_back({"signature only", Bytes(good.begin(), good.begin() + 8), "no image data"});
  // Seven bytes follow the signature, fewer than the 12 of the smallest chunk.
  cases.push_back({"cut in a chunk", Bytes(good.begin(), good.begin() + 15), "truncated chunk"});
  Bytes badCrc = good;
  // Offset 29 is 8 for the signature, 4 each for length and type, and 13 of header data.
  badCrc[29] ^= 0xff;  // the IHDR's CRC
  cases.push_back({"bad crc", badCrc, "chunk CRC mismatch"});
  Bytes longChunk = good;
  longChunk[8] = 0x7f;  // the IHDR claims 2 GB
  cases.push_back({"chunk past the end", longChunk, "chunk runs past the end"});
  PngSpec huge;
  huge.width = 1u << 20;
  huge.height = 1u << 20;
  huge.filtered = {0};
  cases.push_back({"huge", Encode(huge), "image size out of range"});
  PngSpec shortData;
  // A 2 x 2 RGBA image needs 2 * (1 + 8) = 18 bytes; five are given.
  shortData.filtered = {0, 1, 2, 3, 4};
  cases.push_back({"too little data", Encode(shortData), "image data too short or corrupt"});
  PngSpec badFilter;
  badFilter.width = 1;
  badFilter.height = 1;
  // The five bytes are just enough for one RGBA pixel, so the size check passes and filter 7 is
  // reached.
  badFilter.filtered = {7, 1, 2, 3, 4};
  cases.push_back({"bad filter", Encode(badFilter), "bad filter type"});
  PngSpec badDepth;
  badDepth.colorType = 2;
  badDepth.bitDepth = 4;
  badDepth.filtered = {0};
  cases.push_back({"rgb at 4 bits", Encode(badDepth), "unsupported IHDR values"});
  PngSpec noPalette;
  noPalette.colorType = 3;
  // The right amount of data for 2 x 2 indexes, leaving the absent palette as the only fault.
  noPalette.filtered = {0, 0, 0, 0, 0, 0};
  cases.push_back({"palette without PLTE", Encode(noPalette), "palette image without PLTE"});
  PngSpec badIndex;
  badIndex.width = 1;
  badIndex.height = 1;
  badIndex.colorType = 3;
  badIndex.plte = {1, 2, 3};
  badIndex.filtered = {0, 5};
  cases.push_back({"index past the palette", Encode(badIndex), "palette index out of range"});
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(PngDecoder::Decode(c.bytes, &error)) << c.name;
    EXPECT_EQ(error, c.why) << c.name;
  }
}

TEST(PngDecoderTest, ATextureTakesADecodedImageAndKeepsItsPixelsOnAFailure) {
  // Compared as a difference, so textures alive elsewhere do not matter.
  const int before = Texture2D::LiveCount();
  {
    Texture2D texture(2, 2);
    EXPECT_EQ(Texture2D::LiveCount(), before + 1);
    // A size other than the texture's own 2 x 2 shows that loading replaces the dimensions as well
    // as the pixels.
    const Bytes px = Pattern(3, 2);
    ASSERT_TRUE(texture.LoadImage(EncodeRgba(3, 2, px, false)));
    EXPECT_EQ(texture.Width(), 3);
    EXPECT_EQ(texture.Pixels(), px);
    std::string error;
    const Bytes junk = {'n', 'o', 'p', 'e'};
    EXPECT_FALSE(texture.LoadImage(junk, &error));
    EXPECT_EQ(error, "not a PNG file");
    EXPECT_EQ(texture.Width(), 3);
    EXPECT_EQ(texture.Pixels(), px);
  }
  EXPECT_EQ(Texture2D::LiveCount(), before);
}

}  // namespace
}  // namespace platform
