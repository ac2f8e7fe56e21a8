/*
 * Pins the variable-length integer format from both sides. Fixed byte tables check the writer and
 * the reader against the same expected bytes, and a sweep over powers of two checks that the two
 * agree with each other. The remaining tests feed the reader input that the writer never makes:
 * padded forms, a sixth byte and values cut short.
 */
#include "core/BinaryRWUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace core {
namespace {

using VarintBytes = std::vector<std::uint8_t>;

VarintBytes VarintEncodeU(std::uint32_t v) {
  BinaryWriter w;
  BinaryRWUtils::WriteUIntV(w, v);
  return w.Release();
}

VarintBytes VarintEncodeI(std::int32_t v) {
  BinaryWriter w;
  BinaryRWUtils::WriteIntV(w, v);
  return w.Release();
}

TEST(BinaryRWUtilsTest, WrittenBytesMatchTheFormatAndReadBack) {
  struct Case {
    // 64 bits wide so that one column can hold both 4294967295 and -2147483648.
    std::int64_t value;  // written with WriteIntV when negative
    VarintBytes bytes;
  };
  // 300 shows the split: its low seven bits are 0x2C, written as 0xAC with the continuation bit,
  // and 300 >> 7 leaves 0x02. 127/128 is the step from one byte to two, and 16384 (1 << 14) is the
  // first value that needs three.
  const Case cases[] = {
      {0, {0x00}},
      {127, {0x7F}},
      {128, {0x80, 0x01}},
      {300, {0xAC, 0x02}},
      {16384, {0x80, 0x80, 0x01}},
      {2147483647, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
      {4294967295, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
      {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
      {-2, {0xFE, 0xFF, 0xFF, 0xFF, 0x0F}},
      {-2147483648LL, {0x80, 0x80, 0x80, 0x80, 0x08}},
  };
  for (const auto& c : cases) {
    const bool negative = c.value < 0;
    const VarintBytes written =
        negative ? VarintEncodeI(static_cast<std::int32_t>(c.value)) : VarintEncodeU(static_cast<std::uint32_t>(c.value));
    EXPECT_EQ(written, c.bytes) << c.value;
    BinaryReader r(c.bytes);
    if (negative) {
      EXPECT_EQ(BinaryRWUtils::ReadIntV(r), c.value);
    } else {
      EXPECT_EQ(BinaryRWUtils::ReadUIntV(r), static_cast<std::uint32_t>(c.value));
    }
    // The reader must stop right behind the value, or whatever follows in a stream would be
    // misread.
    EXPECT_EQ(r.Position(), c.bytes.size()) << c.value;
  }
}

TEST(BinaryRWUtilsTest, EverySizeClassOfInt32RoundTrips) {
  std::vector<std::int32_t> values = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(), -1, 0,
                                      1};
  // For bits = 7 this adds 127, 128, -127 and -128, the values around a change of length. It ends
  // at 30 because with 31 bits edge + 1 would overflow int32.
  for (int bits = 1; bits < 31; ++bits) {
    const std::int32_t edge = static_cast<std::int32_t>((std::uint32_t{1} << bits) - 1);
    values.insert(values.end(), {edge, edge + 1, -edge, -edge - 1});
  }
  BinaryWriter w;
  // The values are written back to back with no separator, so one wrong length would also upset
  // the values after it.
  for (auto v : values) BinaryRWUtils::WriteIntV(w, v);
  const auto bytes = w.Release();
  BinaryReader r(bytes);
  for (auto v : values) EXPECT_EQ(BinaryRWUtils::ReadIntV(r), v);
  EXPECT_EQ(r.Remaining(), 0u);
}

TEST(BinaryRWUtilsTest, ReaderAcceptsLongerForms) {
  struct Case {
    VarintBytes bytes;
    std::uint32_t value;
  };
  // The fifth byte is shifted left by 28, so its bits 4 to 6 fall off the top of the 32-bit
  // result: 0x70 adds nothing, and 0x10 leaves just the 1 from the first byte.
  const Case cases[] = {
      {{0x80, 0x00}, 0},
      {{0x80, 0x80, 0x80, 0x80, 0x00}, 0},
      {{0xFF, 0x00}, 0x7F},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, 0xFFFFFFFF},  // of the fifth byte only the low 4 bits count
      {{0x80, 0x80, 0x80, 0x80, 0x70}, 0},
      {{0x81, 0x80, 0x80, 0x80, 0x10}, 1},
  };
  for (const auto& c : cases) {
    BinaryReader r(c.bytes);
    EXPECT_EQ(BinaryRWUtils::ReadUIntV(r), c.value);
    EXPECT_EQ(r.Position(), c.bytes.size());
  }
}

TEST(BinaryRWUtilsTest, MoreThanFiveBytesIsAFormatError) {
  const VarintBytes bytes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
  BinaryReader r(bytes);
  try {
    BinaryRWUtils::ReadUIntV(r);
    FAIL() << "no exception";
  } catch (const FormatException& e) {
    EXPECT_STREQ(e.what(), "Format_Bad7BitInt32");
  }
  // It stops after the fifth byte.
  EXPECT_EQ(r.Position(), 5u);
}

TEST(BinaryRWUtilsTest, TruncatedValueIsEndOfStream) {
  // Each sequence ends while another byte is still due: the empty one at the first read, the
  // others after a byte with bit 7 set.
  const VarintBytes cases[] = {{}, {0x80}, {0xFF, 0xFF}, {0xFF, 0xFF, 0xFF, 0xFF}};
  for (const auto& bytes : cases) {
    BinaryReader r(bytes);
    EXPECT_THROW(BinaryRWUtils::ReadUIntV(r), EndOfStreamException) << bytes.size();
    // A fresh reader, because the failed read has already moved the first one past the bytes it
    // did get.
    BinaryReader r2(bytes);
    EXPECT_THROW(BinaryRWUtils::ReadIntV(r2), EndOfStreamException);
  }
}

}  // namespace
}  // namespace core
