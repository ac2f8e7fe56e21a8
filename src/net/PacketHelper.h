// The frame of every binary WebSocket message between client and game server.
// Little-endian throughout:
//   0  0xDA, 1  0x50, 2..5  int32 length of what follows (2 + body length),
//   6..7  uint16 message id, 8..  the protocol-buffer body (may be empty).
// Decode: a wrong mark gives Packet::Empty(); a buffer too short for the
// header (after the marks matched as far as they could be read) throws
// std::out_of_range; a buffer or declared length above Packet::MaxFrameSize
// throws std::length_error. The length is otherwise not compared with the
// buffer: a frame that declares more body than it carries decodes, and its
// reader fails on it.
//
//   auto stream = net::PacketHelper::AllocPacketStream();   // 8 bytes reserved
//   pbproto::Encode(request, stream);
//   net::ByteBuffer frame = net::PacketHelper::Encode(id, std::move(stream));
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "net/Packet.h"

namespace net {

class PacketHelper {
 public:
  // A growable stream with the capacity of Packet::PktAllocCapacity whose
  // first 8 bytes are kept free for the header; the body is appended to it.
  static ByteBuffer AllocPacketStream();

  // Writes the header over the first 8 bytes and returns the finished frame.
  // Throws std::length_error for a stream shorter than the header or a frame
  // longer than Packet::MaxFrameSize.
  static ByteBuffer Encode(std::uint16_t pktType, ByteBuffer&& packetStream);

  static Packet Decode(std::shared_ptr<const ByteBuffer> buffer);

  // Bounds-checked little-endian reads; throw std::out_of_range.
  static std::uint16_t ReadUInt16(std::span<const std::uint8_t> buffer, std::size_t offset);
  static std::int32_t ReadInt32(std::span<const std::uint8_t> buffer, std::size_t offset);
};

}  // namespace net
