// One decoded frame: the message id, the whole received buffer (shared, not
// copied) and the body length the frame declares. The body of a valid packet
// is buffer[8 .. 8 + size); a frame may declare more body than it carries,
// which only Body() finds out.
//
//   net::Packet p = net::PacketHelper::Decode(frame);
//   if (p.IsValid()) dispatcher.Dispatch(p.pktType, p.Body());
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace net {

using ByteBuffer = std::vector<std::uint8_t>;

struct Packet {
  static constexpr std::uint8_t PktMark = 218;    // first mark byte, 0xDA
  static constexpr std::uint8_t PktMark2 = 0x50;  // second mark byte
  static constexpr int PktHeaderSize = 6;         // the marks and the length
  static constexpr int PktTypeSize = 2;           // the message id
  static constexpr int PktAllocCapacity = 64;     // initial capacity of a send stream
  // Longest frame accepted or produced. Well above the largest push the game
  // sends (a full snapshot of thousands of records is about a megabyte).
  static constexpr std::int32_t MaxFrameSize = 16 * 1024 * 1024;

  std::uint16_t pktType = 0;
  std::shared_ptr<const ByteBuffer> buffer;
  std::int32_t size = 0;

  static Packet Empty() { return {}; }
  // Where the body starts in the frame.
  static constexpr int offset() { return PktHeaderSize + PktTypeSize; }

  bool IsValid() const { return pktType != 0 && buffer != nullptr && size >= 0; }

  // The body as a view into the buffer. Throws std::out_of_range when the
  // packet is not valid or declares more body than the buffer holds.
  std::span<const std::uint8_t> Body() const;
};

}  // namespace net
