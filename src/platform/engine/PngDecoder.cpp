/*
 * Turns a PNG held in memory into RGBA bytes. Decode walks the chunks, checking each one's length
 * and CRC while it gathers header, palette and compressed data; it then inflates everything in one
 * call and sends each interlace pass through Unfilter and EmitRow. The order matters: buffer sizes
 * come from the header, and a row can be read only once its own filter is undone, which may need
 * the row above it. Working state lives in Decode's locals, so calls share only constants.
 */
#include "platform/engine/PngDecoder.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace detail_PngDecoder {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// PNG stores its integers most significant byte first; assembling them by shifts gives the same
// value on a machine of either byte order.
std::uint32_t ReadBE32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

struct Header {
  std::uint32_t width = 0, height = 0;
  int bitDepth = 0, colorType = 0, interlace = 0;
  // Samples per pixel; a palette pixel counts as one, its index. 0 marks an unknown colour type,
  // which DepthAllowed refuses before any size is computed from it.
  int Channels() const {
    switch (colorType) {
      case 0:
        return 1;
      case 2:
        return 3;
      case 3:
        return 1;
      case 4:
        return 2;
      case 6:
        return 4;
      default:
        return 0;
    }
  }
  bool DepthAllowed() const {
    switch (colorType) {
      case 0:
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8 || bitDepth == 16;
      case 3:
        return bitDepth == 1 || bitDepth == 2 || bitDepth == 4 || bitDepth == 8;
      case 2:
      case 4:
      case 6:
        return bitDepth == 8 || bitDepth == 16;
      default:
        return false;
    }
  }
  // Bytes of one filtered row of `w` pixels, without the filter byte.
  std::size_t RowBytes(std::uint32_t w) const {
    // Adding 7 rounds up to whole bytes, as a row's last byte may be partly used: 3 pixels of
    // 4-bit grey are 12 bits, (12 + 7) / 8 = 2 bytes.
    return (static_cast<std::size_t>(w) * static_cast<std::size_t>(Channels()) * static_cast<std::size_t>(bitDepth) + 7) / 8;
  }
  // Distance to the corresponding byte of the pixel to the left (at least 1).
  std::size_t Bpp() const {
    const std::size_t bits = static_cast<std::size_t>(Channels()) * static_cast<std::size_t>(bitDepth);
    // Filters work on bytes, not samples, so packed pixels use the byte before: 1-bit grey gives
    // 1, 16-bit RGBA gives 64 / 8 = 8.
    return bits < 8 ? 1 : bits / 8;
  }
};

// Returning false lets the bool helpers fail in one statement. A null error is allowed; on success
// *error is left as it was.
bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

// Picks whichever of left (a), above (b) and upper left (c) is nearest to a + b - c. Ties go to a,
// then b, and that order must match the encoder's or the pixels drift. With a = 10, b = 20, c = 10
// the estimate is 20, so b is returned.
int Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return a;
  return pb <= pc ? b : c;
}

// Undoes the filters of `rows` rows of `rowBytes` bytes each (each row led by its filter byte), in place.
bool Unfilter(std::uint8_t* data, std::size_t rows, std::size_t rowBytes, std::size_t bpp, std::string* error) {
  // The row above the first one counts as all zeros. Each interlace pass starts a new call, and so
  // a new zero row.
  std::vector<std::uint8_t> zero(rowBytes, 0);
  const std::uint8_t* prev = zero.data();
  for (std::size_t y = 0; y < rows; ++y) {
    std::uint8_t* row = data + y * (rowBytes + 1);
    const std::uint8_t filter = row[0];
    std::uint8_t* cur = row + 1;
    for (std::size_t i = 0; i < rowBytes; ++i) {
      // Going left to right in place means cur[i - bpp] is already restored, as the filters
      // require; the first bpp bytes have no left neighbour and use 0.
      const int a = i >= bpp ? cur[i - bpp] : 0;
      const int b = prev[i];
      const int c = i >= bpp ? prev[i - bpp] : 0;
      switch (filter) {
        case 0:
          break;
        case 1:
          cur[i] = static_cast<std::uint8_t>(cur[i] + a);
          break;
        case 2:
          cur[i] = static_cast<std::uint8_t>(cur[i] + b);
          break;
        case 3:
          // The sum is taken as int, so it keeps its ninth bit: a = 200 and b = 100 average to
          // 150. Only the final addition wraps modulo 256.
          cur[i] = static_cast<std::uint8_t>(cur[i] + ((a + b) >> 1));
          break;
        case 4:
          cur[i] = static_cast<std::uint8_t>(cur[i] + Paeth(a, b, c));
          break;
        default:
          return Fail(error, "bad filter type");
      }
    }
    // The restored row stays in the buffer, so a pointer to it is enough for the next row.
    prev = cur;
  }
  return true;
}

// The sample `index` of a row (bit depths below 8 packed from the high bits).
int Sample(const std::uint8_t* row, std::size_t index, int bitDepth) {
  switch (bitDepth) {
    case 16:
      return row[index * 2];  // the high byte
    case 8:
      return row[index];
    default: {
      const std::size_t bit = index * static_cast<std::size_t>(bitDepth);
      // For 2-bit samples, index 1 starts at bit 2, so the shift is 8 - 2 - 2 = 4: from 0b00011011
      // that leaves 0b01, and the mask drops the bits of earlier samples.
      const int shift = 8 - bitDepth - static_cast<int>(bit % 8);
      return (row[bit / 8] >> shift) & ((1 << bitDepth) - 1);
    }
  }
}

struct Palette {
  std::vector<std::array<std::uint8_t, 4>> entries;
};

// Writes the pixels of one unfiltered row into the image at (x0 + i * dx, y).
bool EmitRow(const Header& h, const Palette& palette, const std::uint8_t* row, std::uint32_t count, DecodedImage& out,
             std::uint32_t y, std::uint32_t x0, std::uint32_t dx, std::string* error) {
  const int channels = h.Channels();
  // Low-depth grey is stretched to the full range: at 2 bits the maximum is 3, so a sample of 2
  // becomes 2 * 255 / 3 = 170. At 16 bits Sample already returns one byte, hence the cap at 8.
  const int maxValue = (1 << (h.bitDepth >= 8 ? 8 : h.bitDepth)) - 1;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t* px = &out.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + x0 + i * dx) * 4];
    const std::size_t s = static_cast<std::size_t>(i) * static_cast<std::size_t>(channels);
    switch (h.colorType) {
      case 0: {
        const int g = Sample(row, s, h.bitDepth) * 255 / maxValue;
        px[0] = px[1] = px[2] = static_cast<std::uint8_t>(g);
        px[3] = 255;
        break;
      }
      case 2:
        for (int c = 0; c < 3; ++c) px[c] = static_cast<std::uint8_t>(Sample(row, s + c, h.bitDepth));
        px[3] = 255;
        break;
      case 3: {
        const int index = Sample(row, s, h.bitDepth);
        // A palette may hold fewer entries than the bit depth can address, so each index is
        // checked before the copy.
        if (index >= static_cast<int>(palette.entries.size())) return Fail(error, "palette index out of range");
        std::memcpy(px, palette.entries[static_cast<std::size_t>(index)].data(), 4);
        break;
      }
      case 4: {
        const auto g = static_cast<std::uint8_t>(Sample(row, s, h.bitDepth));
        px[0] = px[1] = px[2] = g;
        px[3] = static_cast<std::uint8_t>(Sample(row, s + 1, h.bitDepth));
        break;
      }
      case 6:
        for (int c = 0; c < 4; ++c) px[c] = static_cast<std::uint8_t>(Sample(row, s + c, h.bitDepth));
        break;
      default:
        return Fail(error, "bad colour type");
    }
  }
  return true;
}

}  // namespace detail_PngDecoder

bool PngDecoder::HasSignature(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 8 && std::memcmp(bytes.data(), detail_PngDecoder::kSignature.data(), 8) == 0;
}

std::optional<DecodedImage> PngDecoder::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
  using namespace detail_PngDecoder;
  if (!HasSignature(bytes)) {
    Fail(error, "not a PNG file");
    return std::nullopt;
  }
  Header h;
  bool haveHeader = false, haveEnd = false;
  Palette palette;
  std::vector<std::uint8_t> idat;
  std::size_t pos = 8;
  while (pos < bytes.size() && !haveEnd) {
    // A chunk has at least 12 bytes: length, type and CRC, 4 each. This check also keeps the
    // subtraction below from wrapping.
    if (bytes.size() - pos < 12) {
      Fail(error, "truncated chunk");
      return std::nullopt;
    }
    const std::uint32_t length = ReadBE32(&bytes[pos]);
    if (length > bytes.size() - pos - 12) {
      Fail(error, "chunk runs past the end");
      return std::nullopt;
    }
    const std::uint8_t* type = &bytes[pos + 4];
    const std::uint8_t* data = &bytes[pos + 8];
    const std::uint32_t crc = ReadBE32(data + length);
    // The CRC covers the type and the data but not the length field; the two lie side by side, so
    // one run of length + 4 bytes covers both.
    if (static_cast<std::uint32_t>(crc32(crc32(0L, nullptr, 0), type, length + 4)) != crc) {
      Fail(error, "chunk CRC mismatch");
      return std::nullopt;
    }
    const std::string name(reinterpret_cast<const char*>(type), 4);
    // The later branches read the colour type, so the header has to be known before any other
    // chunk is handled.
    if (!haveHeader && name != "IHDR") {
      Fail(error, "IHDR is not the first chunk");
      return std::nullopt;
    }
    if (name == "IHDR") {
      if (haveHeader || length != 13) {
        Fail(error, "bad IHDR");
        return std::nullopt;
      }
      h.width = ReadBE32(data);
      h.height = ReadBE32(data + 4);
      h.bitDepth = data[8];
      h.colorType = data[9];
      h.interlace = data[12];
      if (data[10] != 0 || data[11] != 0 || h.interlace > 1 || !h.DepthAllowed()) {
        Fail(error, "unsupported IHDR values");
        return std::nullopt;
      }
      // Both limits are inclusive: 16384 x 1024 is exactly MaxPixels and passes, 16384 x 1025 does
      // not.
      if (h.width == 0 || h.height == 0 || h.width > MaxSide || h.height > MaxSide ||
          static_cast<std::int64_t>(h.width) * h.height > MaxPixels) {
        Fail(error, "image size out of range");
        return std::nullopt;
      }
      haveHeader = true;
    } else if (name == "PLTE") {
      if (length % 3 != 0 || length / 3 > 256) {
        Fail(error, "bad PLTE");
        return std::nullopt;
      }
      palette.entries.clear();
      for (std::uint32_t i = 0; i < length / 3; ++i)
        palette.entries.push_back({data[i * 3], data[i * 3 + 1], data[i * 3 + 2], 255});
    } else if (name == "tRNS") {
      // Alpha values pair with palette entries by index. Entries beyond the end of tRNS stay at
      // 255, and surplus alpha values are ignored.
      if (h.colorType == 3) {
        for (std::uint32_t i = 0; i < length && i < palette.entries.size(); ++i) palette.entries[i][3] = data[i];
      }
    } else if (name == "IDAT") {
      // The compressed stream may be split across IDAT chunks at any byte, so the pieces are
      // joined before inflating.
      idat.insert(idat.end(), data, data + length);
    } else if (name == "IEND") {
      haveEnd = true;
    }
    pos += 12 + length;
  }
  // Also catches a file with no chunks at all. Data here implies that IHDR was seen, so the header
  // is valid from this point on.
  if (idat.empty()) {
    Fail(error, "no image data");
    return std::nullopt;
  }
  if (h.colorType == 3 && palette.entries.empty()) {
    Fail(error, "palette image without PLTE");
    return std::nullopt;
  }

  // The passes of the image: one for a plain image, seven for Adam7.
  struct Pass {
    std::uint32_t x0, y0, dx, dy;
  };
  static constexpr Pass kAdam7[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                     {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  static constexpr Pass kPlain[1] = {{0, 0, 1, 1}};
  const std::span<const Pass> passes = h.interlace ? std::span<const Pass>(kAdam7) : std::span<const Pass>(kPlain);
  std::size_t expected = 0;
  for (const Pass& p : passes) {
    // Columns of the pass, rounded up: at width 9 the pass starting at 4 with step 8 has (9 - 4 +
    // 7) / 8 = 1. The comparison guards the unsigned subtraction when the image ends before x0.
    const std::uint32_t w = h.width > p.x0 ? (h.width - p.x0 + p.dx - 1) / p.dx : 0;
    const std::uint32_t rows = h.height > p.y0 ? (h.height - p.y0 + p.dy - 1) / p.dy : 0;
    // A pass without pixels has no bytes in the stream, not even filter bytes; the output loop has
    // to skip the same passes or its offset would be wrong.
    if (w && rows) expected += rows * (h.RowBytes(w) + 1);
  }

  std::vector<std::uint8_t> raw(expected);
  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) {
    Fail(error, "inflate start failed");
    return std::nullopt;
  }
  zs.next_in = idat.data();
  zs.avail_in = static_cast<uInt>(idat.size());
  zs.next_out = raw.data();
  zs.avail_out = static_cast<uInt>(raw.size());
  // The whole input and the full output space are at hand, so a single finishing call does.
  // inflateEnd then runs before the result is judged, which frees zlib's state on the failure path
  // too.
  const int rc = inflate(&zs, Z_FINISH);
  const std::size_t produced = raw.size() - zs.avail_out;
  inflateEnd(&zs);
  // Z_BUF_ERROR alone is no failure: it also comes when the output is full before the stream ends.
  // The byte count decides whether every row is there.
  if ((rc != Z_STREAM_END && rc != Z_BUF_ERROR && rc != Z_OK) || produced < expected) {
    Fail(error, "image data too short or corrupt");
    return std::nullopt;
  }

  DecodedImage out;
  out.width = static_cast<int>(h.width);
  out.height = static_cast<int>(h.height);
  out.pixels.assign(static_cast<std::size_t>(h.width) * h.height * 4, 0);
  std::size_t offset = 0;
  for (const Pass& p : passes) {
    const std::uint32_t w = h.width > p.x0 ? (h.width - p.x0 + p.dx - 1) / p.dx : 0;
    const std::uint32_t rows = h.height > p.y0 ? (h.height - p.y0 + p.dy - 1) / p.dy : 0;
    if (!w || !rows) continue;
    const std::size_t rowBytes = h.RowBytes(w);
    // Each pass is filtered as a small image of its own, so it is restored whole before its rows
    // are spread over the picture.
    if (!Unfilter(raw.data() + offset, rows, rowBytes, h.Bpp(), error)) return std::nullopt;
    for (std::uint32_t r = 0; r < rows; ++r) {
      const std::uint8_t* row = raw.data() + offset + r * (rowBytes + 1) + 1;
      if (!EmitRow(h, palette, row, w, out, p.y0 + r * p.dy, p.x0, p.dx, error)) return std::nullopt;
    }
    offset += rows * (rowBytes + 1);
  }
  return out;
}

}  // namespace platform
