// Reads little-endian values from a byte span that it does not own (the caller
// keeps the bytes alive). It never reads outside the span: a read that needs more
// bytes than remain throws EndOfStreamException and leaves the position where it
// was, so no partial value is ever returned.
//
//   core::BinaryReader reader(bytes);
//   std::int32_t id = reader.ReadInt32();
//   std::span<const std::uint8_t> name = reader.ReadBytes(core::BinaryRWUtils::ReadUIntV(reader));
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/Exceptions.h"

namespace core {

class BinaryReader {
 public:
  BinaryReader() = default;
  explicit BinaryReader(std::span<const std::uint8_t> data) : data_(data) {}

  std::size_t Position() const { return position_; }
  // Moves to `position`; a position past the end is refused with EndOfStreamException.
  void SetPosition(std::size_t position) {
    if (position > data_.size()) throw EndOfStreamException("Position is beyond the end of the stream.");
    position_ = position;
  }
  std::size_t Length() const { return data_.size(); }
  std::size_t Remaining() const { return data_.size() - position_; }
  std::span<const std::uint8_t> Data() const { return data_; }

  std::uint8_t ReadByte() {
    Need(1);
    return data_[position_++];
  }
  std::int8_t ReadSByte() { return static_cast<std::int8_t>(ReadByte()); }
  // Any byte but 0 is true.
  bool ReadBoolean() { return ReadByte() != 0; }
  std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadLittle<std::uint16_t>()); }
  std::uint16_t ReadUInt16() { return ReadLittle<std::uint16_t>(); }
  std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLittle<std::uint32_t>()); }
  std::uint32_t ReadUInt32() { return ReadLittle<std::uint32_t>(); }
  std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadLittle<std::uint64_t>()); }
  std::uint64_t ReadUInt64() { return ReadLittle<std::uint64_t>(); }
  float ReadSingle() { return std::bit_cast<float>(ReadLittle<std::uint32_t>()); }
  double ReadDouble() { return std::bit_cast<double>(ReadLittle<std::uint64_t>()); }

  // The next `count` bytes, as a view into the reader's data; all of them or an exception.
  std::span<const std::uint8_t> ReadBytes(std::size_t count) {
    Need(count);
    const auto bytes = data_.subspan(position_, count);
    position_ += count;
    return bytes;
  }

 private:
  void Need(std::size_t count) const {
    if (count > data_.size() - position_) throw EndOfStreamException();
  }

  template <class U>
  U ReadLittle() {
    Need(sizeof(U));
    U value = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(static_cast<U>(data_[position_ + i]) << (8 * i));
    position_ += sizeof(U);
    return value;
  }

  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
};

}  // namespace core
