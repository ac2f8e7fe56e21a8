/*
 * Pins the frame layout byte by byte and the three ways bad input is reported: an invalid packet,
 * std::out_of_range and std::length_error. Most frames are written out as literal bytes, so a
 * mistake made alike in Encode and Decode would still show. One round trip joins both with the
 * message codec, and the size tests build frames right at and just above the maximum.
 */
#include "net/PacketHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "net/messages/Codec.h"
#include "net/messages/player.pb.h"

namespace {

// The list becomes the elements of the vector, so an empty list gives an empty buffer, not a null
// one. Decode(nullptr) is tested separately.
std::shared_ptr<const net::ByteBuffer> PacketFrame(std::initializer_list<std::uint8_t> bytes) {
  return std::make_shared<const net::ByteBuffer>(bytes);
}

TEST(PacketHelperTest, EncodesTheHeaderOverTheReservedBytes) {
  net::ByteBuffer stream = net::PacketHelper::AllocPacketStream();
  EXPECT_EQ(stream.size(), 8u);
  // A lower bound, because reserve may allocate more than it was asked for.
  EXPECT_GE(stream.capacity(), 64u);
  stream.push_back(0xB0);
  stream.push_back(0xB1);
  // Ten bytes in all give a length of 10 - 6 = 4. The id 19797 is 0x4D55, stored low byte first as
  // 55 4D.
  const net::ByteBuffer frame = net::PacketHelper::Encode(19797, std::move(stream));
  EXPECT_EQ(frame, (net::ByteBuffer{0xDA, 0x50, 0x04, 0x00, 0x00, 0x00, 0x55, 0x4D, 0xB0, 0xB1}));

  // A message with nothing to write: an 8-byte frame whose length field is 2.
  net::ByteBuffer empty = net::PacketHelper::AllocPacketStream();
  pbproto::Encode(pbproto::GameLogoutRequest(), empty);
  auto frame8 = std::make_shared<const net::ByteBuffer>(net::PacketHelper::Encode(19153, std::move(empty)));
  EXPECT_EQ(*frame8, (net::ByteBuffer{0xDA, 0x50, 0x02, 0x00, 0x00, 0x00, 0xD1, 0x4A}));
  const net::Packet p = net::PacketHelper::Decode(frame8);
  EXPECT_TRUE(p.IsValid());
  // The declared 2 covers the id alone, which leaves size 0. That still counts as valid, and
  // Body() returns an empty view instead of throwing.
  EXPECT_EQ(p.size, 0);
  EXPECT_TRUE(p.Body().empty());

  // Three bytes cannot hold the 8-byte header. The next line is one byte over the limit, which
  // applies to the whole frame and not to its body.
  EXPECT_THROW(net::PacketHelper::Encode(1, net::ByteBuffer(3)), std::length_error);
  EXPECT_THROW(net::PacketHelper::Encode(1, net::ByteBuffer(net::Packet::MaxFrameSize + 1)), std::length_error);
}

TEST(PacketHelperTest, RoundTripOfAMessage) {
  pbproto::HeartbeatRequest beat;
  beat.timestamp = 1700000000;
  net::ByteBuffer stream = net::PacketHelper::AllocPacketStream();
  pbproto::Encode(beat, stream);
  // The id 40729 is above 32767, so it would come back negative if it were read as a signed 16-bit
  // number.
  auto frame = std::make_shared<const net::ByteBuffer>(net::PacketHelper::Encode(40729, std::move(stream)));
  const net::Packet p = net::PacketHelper::Decode(frame);
  ASSERT_TRUE(p.IsValid());
  EXPECT_EQ(p.pktType, 40729);
  EXPECT_EQ(p.buffer, frame);  // refers to the frame, copies nothing
  EXPECT_EQ(p.Body().data(), frame->data() + net::Packet::offset());
  pbproto::HeartbeatRequest read;
  ASSERT_TRUE(pbproto::Decode(p.Body(), read));
  EXPECT_EQ(read.timestamp, 1700000000);
}

// One frame and what Decode must make of it. The id and size are checked for invalid packets too:
// they keep what the header said once both marks match, and stay 0 when a mark is wrong.
struct PacketDecodeCase {
  const char* what;
  std::shared_ptr<const net::ByteBuffer> frame;
  bool valid;
  std::uint16_t id;
  std::int32_t size;
};

TEST(PacketHelperTest, DecodeCases) {
  // The size is the declared length minus 2: length 1 gives -1, and FF FF FF FF, which is -1,
  // gives -3. The most negative length would fall below the int32 range, so it becomes -1.
  const PacketDecodeCase cases[] = {
      {"2-byte body with id 19797", PacketFrame({0xDA, 0x50, 0x04, 0x00, 0x00, 0x00, 0x55, 0x4D, 0xB0, 0xB1}), true, 19797, 2},
      {"second mark wrong", PacketFrame({0xDA, 0x51, 0x04, 0x00, 0x00, 0x00, 0x55, 0x4D}), false, 0, 0},
      {"first mark wrong, nothing further read", PacketFrame({0x00}), false, 0, 0},
      {"length 1: size -1", PacketFrame({0xDA, 0x50, 0x01, 0x00, 0x00, 0x00, 0x55, 0x4D}), false, 19797, -1},
      {"negative length", PacketFrame({0xDA, 0x50, 0xFF, 0xFF, 0xFF, 0xFF, 0x55, 0x4D}), false, 19797, -3},
      {"most negative length stays invalid, no overflow", PacketFrame({0xDA, 0x50, 0x00, 0x00, 0x00, 0x80, 0x55, 0x4D}), false,
       19797, -1},
      {"id 0", PacketFrame({0xDA, 0x50, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00}), false, 0, 0},
      {"bytes beyond the declared body are ignored",
       PacketFrame({0xDA, 0x50, 0x03, 0x00, 0x00, 0x00, 0x55, 0x4D, 0x01, 0x02, 0x03}), true, 19797, 1},
  };
  for (const PacketDecodeCase& c : cases) {
    // Every frame in the table has a full header or fails on a mark, so no row may throw here.
    const net::Packet p = net::PacketHelper::Decode(c.frame);
    EXPECT_EQ(p.IsValid(), c.valid) << c.what;
    EXPECT_EQ(p.pktType, c.id) << c.what;
    EXPECT_EQ(p.size, c.size) << c.what;
  }
  const net::Packet empty = net::Packet::Empty();
  EXPECT_FALSE(empty.IsValid());
  EXPECT_EQ(empty.buffer, nullptr);
  // Reading the body of an invalid packet throws; it does not pass for an empty body.
  EXPECT_THROW(empty.Body(), std::out_of_range);
}

TEST(PacketHelperTest, ShortBuffersRaiseOutOfRange) {
  // Five bytes end inside the length field, which takes up bytes 2 to 5. The seven-byte frame
  // below ends inside the id.
  EXPECT_THROW(net::PacketHelper::Decode(PacketFrame({0xDA, 0x50, 0x02, 0x00, 0x00})), std::out_of_range);
  EXPECT_THROW(net::PacketHelper::Decode(PacketFrame({})), std::out_of_range);      // fails at byte 0
  EXPECT_THROW(net::PacketHelper::Decode(PacketFrame({0xDA})), std::out_of_range);  // mark matched, then nothing
  EXPECT_THROW(net::PacketHelper::Decode(PacketFrame({0xDA, 0x50, 0x02, 0x00, 0x00, 0x00, 0x55})), std::out_of_range);
  EXPECT_THROW(net::PacketHelper::Decode(nullptr), std::out_of_range);
  try {
    net::PacketHelper::Decode(PacketFrame({0xDA, 0x50, 0x02}));
    FAIL();
  } catch (const std::out_of_range& e) {
    // The length read starts at byte 2, which exists. The message must name the first byte that is
    // missing, not the start of the read.
    EXPECT_STREQ(e.what(), "frame of 3 bytes has no byte 3");
  }
}

TEST(PacketHelperTest, DeclaredBodyLargerThanTheFrame) {
  // Length 100 + 2 with 10 body bytes: a valid packet of size 100 whose body cannot be read.
  net::ByteBuffer bytes{0xDA, 0x50, 102, 0x00, 0x00, 0x00, 0x55, 0x4D};
  // Eight header bytes and ten body bytes.
  bytes.resize(18, 0x01);
  const net::Packet p = net::PacketHelper::Decode(std::make_shared<const net::ByteBuffer>(bytes));
  EXPECT_TRUE(p.IsValid());
  EXPECT_EQ(p.size, 100);
  EXPECT_THROW(p.Body(), std::out_of_range);

  // The same frame declaring 100 instead of 102: the length includes the two id bytes, so the size
  // is 98.
  net::ByteBuffer said100{0xDA, 0x50, 100, 0x00, 0x00, 0x00, 0x55, 0x4D};
  said100.resize(18, 0x01);
  EXPECT_EQ(net::PacketHelper::Decode(std::make_shared<const net::ByteBuffer>(said100)).size, 98);
}

TEST(PacketHelperTest, FramesAboveTheMaximumAreRefused) {
  // A declared length above the maximum, and a buffer longer than the maximum:
  // both take the broken-stream path.
  EXPECT_THROW(net::PacketHelper::Decode(PacketFrame({0xDA, 0x50, 0x01, 0x00, 0x00, 0x7F, 0x55, 0x4D})), std::length_error);
  // The bytes are zero apart from the marks, so the declared length is 0. Only the size of the
  // buffer can cause the refusal.
  auto huge = std::make_shared<net::ByteBuffer>(static_cast<std::size_t>(net::Packet::MaxFrameSize) + 1);
  (*huge)[0] = 0xDA;
  (*huge)[1] = 0x50;
  EXPECT_THROW(net::PacketHelper::Decode(huge), std::length_error);
  // The largest frame is accepted.
  auto largest = std::make_shared<net::ByteBuffer>(static_cast<std::size_t>(net::Packet::MaxFrameSize));
  // The length field of a full-size frame: 16777216 - 6 = 16777210. The body is two bytes shorter,
  // since the id is counted too.
  const std::uint32_t length = net::Packet::MaxFrameSize - 6;
  *largest = net::PacketHelper::Encode(7, std::move(*largest));
  EXPECT_EQ(net::PacketHelper::ReadInt32(*largest, 2), static_cast<std::int32_t>(length));
  const net::Packet p = net::PacketHelper::Decode(largest);
  EXPECT_TRUE(p.IsValid());
  EXPECT_EQ(p.Body().size(), length - 2);
}

TEST(PacketHelperTest, LittleEndianReads) {
  const net::ByteBuffer b{0x55, 0x4D, 0xFE, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(net::PacketHelper::ReadUInt16(b, 0), 19797);
  EXPECT_EQ(net::PacketHelper::ReadInt32(b, 2), -2);
  // Offset 5 leaves one of the two bytes needed; offset 3 in the next line leaves three of four.
  EXPECT_THROW(net::PacketHelper::ReadUInt16(b, 5), std::out_of_range);
  EXPECT_THROW(net::PacketHelper::ReadInt32(b, 3), std::out_of_range);
  // The largest size_t plus 4 wraps round to 3, which would pass a check written as offset + width
  // <= size.
  EXPECT_THROW(net::PacketHelper::ReadInt32(b, static_cast<std::size_t>(-1)), std::out_of_range);
}

}  // namespace
