/*
 * Hashes text and bytes in three ways behind one set of static methods. Both string-hash overloads
 * feed UTF-16 code units into the same two-lane state, the UTF-8 one decoding on the way, so equal
 * text gives equal hashes in either encoding. MD5 goes through OpenSSL and CRC-32 through zlib,
 * and the range overloads check their bounds before touching the bytes.
 */
#include "core/HashHelper.h"

#include <openssl/evp.h>
#include <zlib.h>

#include <istream>
#include <limits>
#include <stdexcept>

namespace core {

namespace detail_HashHelper {

// Both constants shape every string hash, and so the message ids taken from it; changing either
// changes them all.
constexpr std::uint32_t kSeed = 0x15051505u;
constexpr std::uint32_t kMix = 0x5D588B65u;

// Even-indexed code units feed h1, odd-indexed ones h2.
struct Hash32State {
  std::uint32_t h1 = kSeed;
  std::uint32_t h2 = kSeed;
  bool odd = false;

  // Unsigned arithmetic wraps at 32 bits by design. A first unit of 0x41 turns h1 from 0x15051505
  // into 0xB5A7B5A5 ^ 0x41 = 0xB5A7B5E4, and the next unit goes to h2.
  void Add(std::uint32_t unit) {
    if (!odd) {
      h1 = (h1 * 33u) ^ unit;
    } else {
      h2 = (h2 * 33u) ^ unit;
    }
    odd = !odd;
  }
  std::int32_t Result() const { return static_cast<std::int32_t>(h1 + h2 * kMix); }
};

// Feeds the UTF-16 code units of a UTF-8 text; a malformed sequence counts as U+FFFD.
void AddUtf8(Hash32State& state, std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::uint32_t cp = 0xFFFD;
    std::size_t len = 1;
    if (b0 < 0x80) {
      cp = b0;
    } else {
      // need is the number of continuation bytes the lead byte calls for. Stray continuation bytes
      // and 0xC0 or 0xC1 get 0; 0xF5 and above would fall into the 2 case, so the next line clears
      // them.
      std::size_t need = b0 >= 0xF0 && b0 <= 0xF4 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : 0;
      if (b0 >= 0xF5) need = 0;
      std::uint32_t v = need == 3 ? b0 & 0x07u : need == 2 ? b0 & 0x0Fu : b0 & 0x1Fu;
      std::size_t k = 1;
      for (; k <= need && i + k < s.size(); ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) break;
        v = (v << 6) | (b & 0x3Fu);
      }
      // k reaches need + 1 only when no continuation byte was missing. E2 82 AC gives 0x20AC; a
      // complete surrogate such as ED A0 80 is skipped whole and counts as one U+FFFD.
      if (need > 0 && k == need + 1) {
        const bool overlong = (need == 2 && v < 0x800) || (need == 3 && v < 0x10000);
        const bool surrogate = v >= 0xD800 && v <= 0xDFFF;
        if (!overlong && !surrogate && v <= 0x10FFFF) cp = v;
        len = need + 1;
      } else {
        // Skips just the bytes accepted so far, so in E2 82 41 the 41 is still read as a letter.
        // The length is at least 1, which keeps the loop moving.
        len = need > 0 ? k : 1;
      }
    }
    // Above 0xFFFF the text has two units in UTF-16, and both must be added to keep the lanes in
    // step: U+1F600 gives 0xD83D and 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      state.Add(0xD800u + (cp >> 10));
      state.Add(0xDC00u + (cp & 0x3FFu));
    } else {
      state.Add(cp);
    }
    i += len;
  }
}

std::string Hex(const unsigned char* digest, unsigned int size) {
  static const char kDigits[] = "0123456789abcdef";
  std::string out(static_cast<std::size_t>(size) * 2, '0');
  for (unsigned int i = 0; i < size; ++i) {
    out[2 * i] = kDigits[digest[i] >> 4];
    out[2 * i + 1] = kDigits[digest[i] & 0xF];
  }
  return out;
}

std::string Md5Hex(const void* data, std::size_t size) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestSize = 0;
  // An empty span may hold a null pointer, so the empty input is passed as a valid address.
  if (EVP_Digest(size ? data : "", size, digest, &digestSize, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 digest failed");
  }
  return Hex(digest, digestSize);
}

// Passing an earlier result as crc continues it over the next block; 0 starts a new one.
std::uint32_t Crc(std::uint32_t crc, const void* data, std::size_t size) {
  return static_cast<std::uint32_t>(crc32_z(crc, static_cast<const Bytef*>(data), size));
}

}  // namespace detail_HashHelper

std::int32_t HashHelper::GetHash32(std::u16string_view text) {
  detail_HashHelper::Hash32State state;
  for (char16_t unit : text) state.Add(unit);
  return state.Result();
}

std::int32_t HashHelper::GetHash32(std::string_view utf8) {
  detail_HashHelper::Hash32State state;
  detail_HashHelper::AddUtf8(state, utf8);
  return state.Result();
}

std::uint16_t HashHelper::GetHash16(std::u16string_view text) {
  return static_cast<std::uint16_t>(static_cast<std::uint32_t>(GetHash32(text)) & 0xFFFFu);
}

std::uint16_t HashHelper::GetHash16(std::string_view utf8) {
  return static_cast<std::uint16_t>(static_cast<std::uint32_t>(GetHash32(utf8)) & 0xFFFFu);
}

std::string HashHelper::MD5(std::string_view text) { return detail_HashHelper::Md5Hex(text.data(), text.size()); }

std::string HashHelper::MD5(std::span<const std::uint8_t> bytes) { return detail_HashHelper::Md5Hex(bytes.data(), bytes.size()); }

std::string HashHelper::MD5(std::span<const std::uint8_t> bytes, std::int32_t offset, std::int32_t count) {
  const std::size_t start = offset < 0 ? 0 : static_cast<std::size_t>(offset);
  // Must come before the subtractions below, which would wrap for a start past the end. A start
  // equal to the size is allowed and gives the digest of no bytes.
  if (start > bytes.size()) throw std::out_of_range("MD5: offset past the end of the bytes");
  const std::size_t length = count < 0 ? bytes.size() - start : static_cast<std::size_t>(count);
  if (length > bytes.size() - start) throw std::out_of_range("MD5: range past the end of the bytes");
  return detail_HashHelper::Md5Hex(bytes.data() + start, length);
}

std::uint32_t HashHelper::CRC32(std::string_view text) { return detail_HashHelper::Crc(0, text.data(), text.size()); }

std::uint32_t HashHelper::CRC32(std::span<const std::uint8_t> bytes) {
  return detail_HashHelper::Crc(0, bytes.data(), bytes.size());
}

std::uint32_t HashHelper::CRC32(std::span<const std::uint8_t> bytes, std::int32_t offset, std::int32_t count) {
  if (bytes.empty() || offset < 0 || count < 1) return 0;
  // count is at least 1 here, so the subtraction can't overflow, while adding the two first could.
  if (offset > std::numeric_limits<std::int32_t>::max() - count) return 0;
  const auto start = static_cast<std::size_t>(offset);
  const auto length = static_cast<std::size_t>(count);
  if (start + length > bytes.size()) throw std::out_of_range("CRC32: range past the end of the bytes");
  return detail_HashHelper::Crc(0, bytes.data() + start, length);
}

std::uint32_t HashHelper::CRC32(std::istream& stream) {
  char block[512];
  std::uint32_t crc = 0;
  while (stream) {
    stream.read(block, sizeof block);
    // A short last read puts the stream in a failed state but still delivers bytes, so the count
    // decides: 1000 bytes come as 512 and then 488.
    const std::streamsize got = stream.gcount();
    if (got <= 0) break;
    crc = detail_HashHelper::Crc(crc, block, static_cast<std::size_t>(got));
  }
  return crc;
}

}  // namespace core
