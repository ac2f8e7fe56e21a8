/*
 * Tests BinaryReader together with BinaryWriter. The first test compares the writer's output with
 * a hand-written byte list and then reads that same list, so a mistake shared by both classes
 * cannot cancel itself out. The others cover extreme values, reads that run short and moves of the
 * position.
 */
#include "core/BinaryReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/BinaryWriter.h"

namespace core {
namespace {

TEST(BinaryReaderTest, WriterProducesLittleEndianBytes) {
  BinaryWriter w;
  w.WriteByte(0xAB);
  w.WriteBoolean(true);
  w.WriteBoolean(false);
  w.WriteInt16(-2);
  w.WriteUInt16(0x1234);
  w.WriteInt32(0x01020304);
  w.WriteUInt32(0xFFFFFFFE);
  // The two's complement is 0xFEFDFCFBFAF9F8F8, so the lowest byte, F8, comes first.
  w.WriteInt64(-0x0102030405060708LL);
  w.WriteSingle(1.0f);
  w.WriteDouble(-2.0);
  // The view has length 2, so the literal's terminating zero is not written.
  w.WriteBytes(std::string_view("hi"));
  // The floating-point entries are IEEE 754 bit patterns, lowest byte first: 1.0f is 0x3F800000
  // and -2.0 is 0xC000000000000000.
  const std::vector<std::uint8_t> expected = {0xAB, 0x01, 0x00,                                // byte, true, false
                                              0xFE, 0xFF, 0x34, 0x12,                          // int16, uint16
                                              0x04, 0x03, 0x02, 0x01, 0xFE, 0xFF, 0xFF, 0xFF,  // int32, uint32
                                              0xF8, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE,  // int64
                                              0x00, 0x00, 0x80, 0x3F,                          // 1.0f
                                              0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0,  // -2.0
                                              'h',  'i'};
  EXPECT_EQ(w.Data(), expected);
  EXPECT_EQ(w.Length(), expected.size());

  BinaryReader r(expected);
  EXPECT_EQ(r.Length(), expected.size());
  EXPECT_EQ(r.ReadByte(), 0xAB);
  EXPECT_TRUE(r.ReadBoolean());
  EXPECT_FALSE(r.ReadBoolean());
  EXPECT_EQ(r.ReadInt16(), -2);
  EXPECT_EQ(r.ReadUInt16(), 0x1234);
  EXPECT_EQ(r.ReadInt32(), 0x01020304);
  EXPECT_EQ(r.ReadUInt32(), 0xFFFFFFFEu);
  EXPECT_EQ(r.ReadInt64(), -0x0102030405060708LL);
  EXPECT_EQ(r.ReadSingle(), 1.0f);
  EXPECT_EQ(r.ReadDouble(), -2.0);
  const auto bytes = r.ReadBytes(2);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "hi");
  EXPECT_EQ(r.Remaining(), 0u);
}

TEST(BinaryReaderTest, ExtremeValuesRoundTrip) {
  BinaryWriter w;
  w.WriteInt32(std::numeric_limits<std::int32_t>::min());
  w.WriteInt64(std::numeric_limits<std::int64_t>::min());
  w.WriteUInt64(std::numeric_limits<std::uint64_t>::max());
  w.WriteSByte(-128);
  w.WriteSingle(std::numeric_limits<float>::quiet_NaN());
  w.WriteDouble(-std::numeric_limits<double>::infinity());
  const auto bytes = w.Release();
  // Release must leave the writer empty, not just copy the bytes out.
  EXPECT_EQ(w.Length(), 0u);
  BinaryReader r(bytes);
  EXPECT_EQ(r.ReadInt32(), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(r.ReadInt64(), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(r.ReadUInt64(), std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(r.ReadSByte(), -128);
  // NaN compares unequal even to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(r.ReadSingle()));
  EXPECT_EQ(r.ReadDouble(), -std::numeric_limits<double>::infinity());
}

TEST(BinaryReaderTest, ShortReadThrowsAndKeepsThePosition) {
  const std::vector<std::uint8_t> bytes = {1, 2, 3};
  BinaryReader r(bytes);
  // Leaves two bytes, too few for each of the next three reads, which need 4, 8 and 3.
  r.ReadByte();
  EXPECT_THROW(r.ReadInt32(), EndOfStreamException);
  EXPECT_THROW(r.ReadDouble(), EndOfStreamException);
  EXPECT_THROW(r.ReadBytes(3), EndOfStreamException);
  EXPECT_EQ(r.Position(), 1u);
  // Succeeds because the failed reads consumed nothing: bytes 2 and 3 give 0x0302.
  EXPECT_EQ(r.ReadUInt16(), 0x0302);
  EXPECT_THROW(r.ReadByte(), EndOfStreamException);
  // At the end of the data a read of zero bytes is still allowed.
  EXPECT_EQ(r.ReadBytes(0).size(), 0u);

  // A default-constructed reader has an empty span, so its first read already runs short.
  BinaryReader empty;
  EXPECT_THROW(empty.ReadBoolean(), EndOfStreamException);
}

TEST(BinaryReaderTest, PositionMovesWithinTheDataOnly) {
  const std::vector<std::uint8_t> bytes = {0x10, 0x20, 0x30};
  BinaryReader r(bytes);
  r.SetPosition(2);
  EXPECT_EQ(r.ReadByte(), 0x30);
  // The position just behind the last byte is valid; one further is refused, and the position
  // stays at 3.
  r.SetPosition(3);
  EXPECT_EQ(r.Remaining(), 0u);
  EXPECT_THROW(r.SetPosition(4), EndOfStreamException);
  EXPECT_EQ(r.Position(), 3u);
  r.SetPosition(0);
  EXPECT_EQ(r.ReadByte(), 0x10);
}

}  // namespace
}  // namespace core
