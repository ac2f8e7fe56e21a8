// Appends little-endian values to a byte vector that it owns; the counterpart of
// BinaryReader.
//
//   core::BinaryWriter writer;
//   writer.WriteInt32(7);
//   core::BinaryRWUtils::WriteUIntV(writer, 300);
//   std::vector<std::uint8_t> bytes = writer.Release();
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace core {

// Bytes are only ever added at the end and there is no seeking, so Position and Length are the
// same number. Signed and floating-point values are turned into unsigned ones of the same width
// and bits, and WriteLittle then splits them into bytes.
class BinaryWriter {
 public:
  BinaryWriter() = default;

  std::size_t Position() const { return buffer_.size(); }
  std::size_t Length() const { return buffer_.size(); }
  // A reference to the live buffer: later writes change what it shows, and Release empties it.
  const std::vector<std::uint8_t>& Data() const { return buffer_; }
  // Hands the bytes over and leaves the writer empty.
  std::vector<std::uint8_t> Release() { return std::exchange(buffer_, {}); }

  void WriteByte(std::uint8_t value) { buffer_.push_back(value); }
  void WriteSByte(std::int8_t value) { WriteByte(static_cast<std::uint8_t>(value)); }
  // true as 1, false as 0.
  void WriteBoolean(bool value) { WriteByte(value ? 1 : 0); }
  void WriteInt16(std::int16_t value) { WriteLittle(static_cast<std::uint16_t>(value)); }
  void WriteUInt16(std::uint16_t value) { WriteLittle(value); }
  void WriteInt32(std::int32_t value) { WriteLittle(static_cast<std::uint32_t>(value)); }
  void WriteUInt32(std::uint32_t value) { WriteLittle(value); }
  void WriteInt64(std::int64_t value) { WriteLittle(static_cast<std::uint64_t>(value)); }
  void WriteUInt64(std::uint64_t value) { WriteLittle(value); }
  void WriteSingle(float value) { WriteLittle(std::bit_cast<std::uint32_t>(value)); }
  void WriteDouble(double value) { WriteLittle(std::bit_cast<std::uint64_t>(value)); }
  // Writes no length in front; a reader has to learn the count some other way, such as a
  // WriteUIntV before it. The bytes must not lie in this writer's own buffer, which may move as it
  // grows.
  void WriteBytes(std::span<const std::uint8_t> bytes) { buffer_.insert(buffer_.end(), bytes.begin(), bytes.end()); }
  void WriteBytes(std::string_view bytes) { buffer_.insert(buffer_.end(), bytes.begin(), bytes.end()); }

 private:
  // Shifting makes the order independent of the machine's own: 0x1234 is appended as 34, then 12.
  // BinaryReader::ReadLittle reverses it.
  template <class U>
  void WriteLittle(U value) {
    for (std::size_t i = 0; i < sizeof(U); ++i) buffer_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  }

  std::vector<std::uint8_t> buffer_;
};

}  // namespace core
