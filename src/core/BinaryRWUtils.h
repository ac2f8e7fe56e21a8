// The 7-bit variable-length integer that every binary format of the client uses
// for its counts and string lengths: low groups first, bit 7 set on every byte but
// the last, 1 to 5 bytes for 32 bits (300 is AC 02; -1 is FF FF FF FF 0F).
//
//   core::BinaryRWUtils::WriteUIntV(writer, count);
//   std::uint32_t count = core::BinaryRWUtils::ReadUIntV(reader);
//
// The reader also accepts longer forms than the writer makes (80 00 reads as 0),
// and of a fifth byte only its low 4 bits count (FF FF FF FF 7F is 0xFFFFFFFF). A
// fifth byte with bit 7 still set throws FormatException("Format_Bad7BitInt32");
// running out of bytes throws the reader's EndOfStreamException.
#pragma once

#include <cstdint>

#include "core/BinaryReader.h"
#include "core/BinaryWriter.h"
#include "core/Exceptions.h"

namespace core {

class BinaryRWUtils {
 public:
  static void WriteUIntV(BinaryWriter& writer, std::uint32_t val) {
    while (val >= 0x80) {
      writer.WriteByte(static_cast<std::uint8_t>(val | 0x80));
      val >>= 7;
    }
    writer.WriteByte(static_cast<std::uint8_t>(val));
  }

  // The same 32 bits as unsigned: a negative value always takes 5 bytes.
  static void WriteIntV(BinaryWriter& writer, std::int32_t val) { WriteUIntV(writer, static_cast<std::uint32_t>(val)); }

  static std::uint32_t ReadUIntV(BinaryReader& reader) {
    std::uint32_t result = 0;
    for (int shift = 0;; shift += 7) {
      if (shift == 35) throw FormatException("Format_Bad7BitInt32");
      const std::uint8_t b = reader.ReadByte();
      result |= static_cast<std::uint32_t>(b & 0x7F) << shift;  // keeps 32 bits
      if ((b & 0x80) == 0) return result;
    }
  }

  static std::int32_t ReadIntV(BinaryReader& reader) { return static_cast<std::int32_t>(ReadUIntV(reader)); }
};

}  // namespace core
