/*
 * Compresses the whole input in one deflate call, then trims the output to its length.
 */
#include "packing/Gzip.h"

#include <zlib.h>

#include <stdexcept>

namespace packing {

std::vector<std::uint8_t> Gzip(std::span<const std::uint8_t> bytes, int level) {
  if (bytes.size() > 0xFFFFFFFFu) throw std::runtime_error("gzip: input too large");
  z_stream zs{};
  // Adding 16 to the window bits selects a gzip wrapper instead of zlib's.
  if (deflateInit2(&zs, level, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("gzip: deflater init failed");
  }
  // deflateBound gives the worst-case size, so one Z_FINISH call can complete.
  std::vector<std::uint8_t> out(deflateBound(&zs, static_cast<uLong>(bytes.size())) + 32);
  zs.next_in = const_cast<Bytef*>(bytes.data());
  zs.avail_in = static_cast<uInt>(bytes.size());
  zs.next_out = out.data();
  zs.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&zs, Z_FINISH);
  const std::size_t produced = out.size() - zs.avail_out;
  deflateEnd(&zs);
  // Checked after deflateEnd, so the deflater's memory is freed before throwing.
  if (rc != Z_STREAM_END) throw std::runtime_error("gzip: deflate failed");
  out.resize(produced);
  return out;
}

}  // namespace packing
