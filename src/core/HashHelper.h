// The client's three hashes: the 32-bit string hash whose low 16 bits are a
// wire message's id, MD5 as 32 lower-case hex digits, and CRC-32 (the zlib
// polynomial). All are pure functions of their input.
//
//   std::uint16_t id = core::HashHelper::GetHash16("SignInRequest");   // 19797
//   std::string digest = core::HashHelper::MD5("text");
//   std::uint32_t crc = core::HashHelper::CRC32(bytes);
#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace core {

class HashHelper {
 public:
  // Hash of the text's UTF-16 code units; the bits are what matter. The
  // UTF-8 overload hashes the code units the text has in UTF-16 (invalid
  // sequences count as U+FFFD), so ASCII names hash byte by byte.
  static std::int32_t GetHash32(std::u16string_view text);
  static std::int32_t GetHash32(std::string_view utf8);
  // Low 16 bits of GetHash32.
  static std::uint16_t GetHash16(std::u16string_view text);
  static std::uint16_t GetHash16(std::string_view utf8);

  // MD5 digest as 32 lower-case hex digits; the empty input gives the digest
  // of no bytes (d41d8cd98f00b204e9800998ecf8427e).
  static std::string MD5(std::string_view text);
  static std::string MD5(std::span<const std::uint8_t> bytes);
  // count bytes from offset; a negative offset counts as 0, a negative count
  // means "to the end". Throws std::out_of_range for a range outside the bytes.
  static std::string MD5(std::span<const std::uint8_t> bytes, std::int32_t offset, std::int32_t count);

  // CRC-32 (reflected polynomial 0xEDB88320); 0 for no bytes.
  static std::uint32_t CRC32(std::string_view text);
  static std::uint32_t CRC32(std::span<const std::uint8_t> bytes);
  // 0 when there are no bytes, offset is negative, count is below 1 or
  // offset + count overflows int32; throws std::out_of_range when the range
  // passes the end of the bytes.
  static std::uint32_t CRC32(std::span<const std::uint8_t> bytes, std::int32_t offset, std::int32_t count);
  // Every byte from the stream's position to its end, read in 512-byte blocks.
  static std::uint32_t CRC32(std::istream& stream);
};

}  // namespace core
