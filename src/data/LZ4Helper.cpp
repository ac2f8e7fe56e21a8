#include "data/LZ4Helper.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace data {

namespace detail_LZ4Helper {

// The gzip trailer ends with the input size modulo 2^32; it is only a hint for
// the first allocation, bounded by what deflate can reach from this much input
// (about 1032:1), never trusted for bounds.
std::size_t SizeHint(std::span<const std::uint8_t> bytes, std::size_t maxOutput) {
  if (bytes.size() < 18) return 0;
  const std::uint8_t* t = bytes.data() + bytes.size() - 4;
  std::size_t hint = std::size_t{t[0]} | (std::size_t{t[1]} << 8) | (std::size_t{t[2]} << 16) | (std::size_t{t[3]} << 24);
  const std::size_t reachable = bytes.size() > SIZE_MAX / 1032 ? SIZE_MAX : bytes.size() * 1032;
  return std::min({hint, maxOutput, reachable});
}

struct Inflater {
  z_stream zs{};
  bool open = false;
  ~Inflater() {
    if (open) inflateEnd(&zs);
  }
};

[[noreturn]] void Fail(const std::string& what, const z_stream& zs) {
  std::string text = "gzip: " + what;
  if (zs.msg != nullptr) text += std::string(" (") + zs.msg + ")";
  throw std::runtime_error(text);
}

// The size to inflate a stream to in one call: the trailer's, when the stream
// can be taken whole (0 otherwise).
std::size_t WholeSize(std::span<const std::uint8_t> bytes, std::size_t maxOutput) {
  const std::size_t size = SizeHint(bytes, maxOutput);
  return size <= maxOutput ? size : 0;
}

// Inflates the whole stream in one call with libdeflate into `out`, which holds
// `size` bytes (WholeSize, the common case: a single member, as the packer
// writes it). False when that does not give the complete output: more than one
// member or bytes after it, a size past the cap or above 4 GiB, or a stream
// libdeflate refuses; zlib's streaming path then takes the stream from the
// start, so the result and every error stay what it gives. `out` is only
// written, never read: it need not be initialised.
bool InflateWhole(std::span<const std::uint8_t> bytes, std::uint8_t* out, std::size_t size) {
  struct Decompressor {
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    ~Decompressor() {
      if (d != nullptr) libdeflate_free_decompressor(d);
    }
  } dec;
  if (dec.d == nullptr) return false;
  std::size_t consumed = 0, produced = 0;
  const libdeflate_result rc = libdeflate_gzip_decompress_ex(dec.d, bytes.data(), bytes.size(), out, size, &consumed, &produced);
  return rc == LIBDEFLATE_SUCCESS && consumed == bytes.size() && produced == size;
}

// zlib's streaming inflation of every member, into a buffer that grows as needed.
std::vector<std::uint8_t> InflateStream(std::span<const std::uint8_t> bytes, std::size_t maxOutput) {
  Inflater inf;
  if (inflateInit2(&inf.zs, 16 + MAX_WBITS) != Z_OK) Fail("inflater init failed", inf.zs);
  inf.open = true;

  std::vector<std::uint8_t> out;
  std::size_t capacity = std::max<std::size_t>(SizeHint(bytes, maxOutput), 4096);
  // One byte beyond the cap tells an output of exactly the cap from a longer one.
  const std::size_t limit = maxOutput == SIZE_MAX ? maxOutput : maxOutput + 1;
  capacity = std::min(capacity, limit);
  out.resize(capacity);
  std::size_t produced = 0;

  inf.zs.next_in = const_cast<Bytef*>(bytes.data());
  std::size_t inputLeft = bytes.size();
  bool inMember = true;
  if (inputLeft == 0) Fail("empty stream", inf.zs);

  while (true) {
    if (produced > maxOutput) {
      throw std::runtime_error("gzip: inflated size exceeds the cap of " + std::to_string(maxOutput) + " bytes");
    }
    if (produced == out.size()) out.resize(std::min(limit, std::max(out.size() * 2, std::size_t{4096})));
    // zlib counts in 32 bits; feed at most 1 GiB per call.
    const uInt inChunk = static_cast<uInt>(std::min<std::size_t>(inputLeft, std::size_t{1} << 30));
    const uInt outChunk = static_cast<uInt>(std::min<std::size_t>(out.size() - produced, std::size_t{1} << 30));
    inf.zs.avail_in = inChunk;
    inf.zs.next_out = out.data() + produced;
    inf.zs.avail_out = outChunk;
    const int rc = inflate(&inf.zs, Z_NO_FLUSH);
    inputLeft -= inChunk - inf.zs.avail_in;
    produced += outChunk - inf.zs.avail_out;
    if (rc == Z_STREAM_END) {
      inMember = false;
      if (inputLeft == 0) break;
      // Another gzip member follows.
      if (inflateReset(&inf.zs) != Z_OK) Fail("reset failed", inf.zs);
      inMember = true;
      continue;
    }
    if (rc == Z_BUF_ERROR && inf.zs.avail_out != 0) Fail("truncated stream", inf.zs);
    if (rc != Z_OK && rc != Z_BUF_ERROR) Fail("corrupt stream (code " + std::to_string(rc) + ")", inf.zs);
    if (inputLeft == 0 && inf.zs.avail_out != 0) Fail("truncated stream", inf.zs);
  }
  if (inMember) Fail("truncated stream", inf.zs);
  if (produced > maxOutput) {
    throw std::runtime_error("gzip: inflated size exceeds the cap of " + std::to_string(maxOutput) + " bytes");
  }
  out.resize(produced);
  return out;
}

}  // namespace detail_LZ4Helper

std::vector<std::uint8_t> LZ4Helper::Decompress(std::span<const std::uint8_t> bytes, std::size_t maxOutput) {
  using namespace detail_LZ4Helper;
  if (const std::size_t size = WholeSize(bytes, maxOutput); size != 0) {
    std::vector<std::uint8_t> whole(size);
    if (InflateWhole(bytes, whole.data(), size)) return whole;
  }
  return InflateStream(bytes, maxOutput);
}

LZ4Helper::Inflated LZ4Helper::DecompressShared(std::span<const std::uint8_t> bytes, std::size_t maxOutput) {
  using namespace detail_LZ4Helper;
  if (const std::size_t size = WholeSize(bytes, maxOutput); size != 0) {
    // Default-initialised bytes: the inflater writes every one before it succeeds.
    std::shared_ptr<std::uint8_t[]> whole = std::make_shared_for_overwrite<std::uint8_t[]>(size);
    if (InflateWhole(bytes, whole.get(), size)) {
      const std::span<const std::uint8_t> view(whole.get(), size);
      return {std::move(whole), view};
    }
  }
  auto streamed = std::make_shared<const std::vector<std::uint8_t>>(InflateStream(bytes, maxOutput));
  const std::span<const std::uint8_t> view(*streamed);
  return {std::move(streamed), view};
}

}  // namespace data
