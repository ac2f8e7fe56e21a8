/*
 * Builds and reads the frame around a message body. A sender takes a stream from
 * AllocPacketStream, appends the body and passes it to Encode, which fills in the header without
 * shifting the body. A receiver passes the buffer to Decode, which checks the marks, reads length
 * and id, and returns a Packet sharing that buffer. Multi-byte reads go through CheckRange, so a
 * short frame throws instead of being read past its end.
 */
#include "net/PacketHelper.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace net {

namespace detail_PacketHelper {

std::uint8_t ByteAt(std::span<const std::uint8_t> buffer, std::size_t offset) {
  if (offset >= buffer.size()) {
    throw std::out_of_range("frame of " + std::to_string(buffer.size()) + " bytes has no byte " + std::to_string(offset));
  }
  return buffer[offset];
}

// Checks that `width` bytes from `offset` lie in the buffer, naming the first missing byte.
void CheckRange(std::span<const std::uint8_t> buffer, std::size_t offset, std::size_t width) {
  // The subtraction runs only when offset is within the size, so it cannot wrap. The sum offset +
  // width, which could overflow, is never formed.
  if (offset > buffer.size() || buffer.size() - offset < width) {
    // Called only for its throw, as the index passed is at or past the end. With 3 bytes, offset 2
    // and width 4, the first missing byte is 3, not 2.
    ByteAt(buffer, offset < buffer.size() ? buffer.size() : offset);
  }
}

}  // namespace detail_PacketHelper

std::span<const std::uint8_t> Packet::Body() const {
  // A valid packet has a buffer and a size of at least 0. The dereference and the cast to size_t
  // below depend on both.
  if (!IsValid()) throw std::out_of_range("packet is not valid");
  const auto start = static_cast<std::size_t>(offset());
  const auto length = static_cast<std::size_t>(size);
  if (buffer->size() < start || buffer->size() - start < length) {
    throw std::out_of_range("frame declares " + std::to_string(length) + " body bytes but carries " +
                            std::to_string(buffer->size() < start ? 0 : buffer->size() - start));
  }
  // The view owns nothing: it is good only while some shared_ptr keeps the buffer alive.
  return {buffer->data() + start, length};
}

ByteBuffer PacketHelper::AllocPacketStream() {
  ByteBuffer stream;
  stream.reserve(Packet::PktAllocCapacity);
  // Resizing, not just reserving, makes the header bytes real elements: the body is appended from
  // index 8 on, and Encode can assign to indexes 0 to 7.
  stream.resize(Packet::offset());
  return stream;
}

ByteBuffer PacketHelper::Encode(std::uint16_t pktType, ByteBuffer&& packetStream) {
  const std::size_t end = packetStream.size();
  if (end < static_cast<std::size_t>(Packet::offset())) {
    throw std::length_error("packet stream of " + std::to_string(end) + " bytes has no room for the header");
  }
  // Both size checks come before the move, so a caller whose stream is refused still has it
  // intact.
  if (end > static_cast<std::size_t>(Packet::MaxFrameSize)) {
    throw std::length_error("frame of " + std::to_string(end) + " bytes exceeds the maximum of " +
                            std::to_string(Packet::MaxFrameSize));
  }
  // The length counts the id and the body but not the first 6 bytes: a 10-byte frame stores 4.
  const auto length = static_cast<std::uint32_t>(end - Packet::PktHeaderSize);
  ByteBuffer frame = std::move(packetStream);
  frame[0] = Packet::PktMark;
  frame[1] = Packet::PktMark2;
  for (int i = 0; i < 4; ++i) frame[2 + i] = static_cast<std::uint8_t>(length >> (8 * i));
  frame[6] = static_cast<std::uint8_t>(pktType);
  frame[7] = static_cast<std::uint8_t>(pktType >> 8);
  return frame;
}

Packet PacketHelper::Decode(std::shared_ptr<const ByteBuffer> buffer) {
  // A null buffer is read as an empty one, so it fails at byte 0 with std::out_of_range.
  const std::span<const std::uint8_t> bytes = buffer ? std::span<const std::uint8_t>(*buffer) : std::span<const std::uint8_t>();
  if (bytes.size() > static_cast<std::size_t>(Packet::MaxFrameSize)) {
    throw std::length_error("frame of " + std::to_string(bytes.size()) + " bytes exceeds the maximum of " +
                            std::to_string(Packet::MaxFrameSize));
  }
  // The marks are tested one byte at a time before any wider read, so a single wrong byte gives an
  // empty packet and not an exception.
  if (detail_PacketHelper::ByteAt(bytes, 0) != Packet::PktMark) return Packet::Empty();
  if (detail_PacketHelper::ByteAt(bytes, 1) != Packet::PktMark2) return Packet::Empty();
  const std::int32_t length = ReadInt32(bytes, 2);
  // Read before the length is judged, so a frame cut off inside the header throws
  // std::out_of_range even when its declared length is too large.
  const std::uint16_t id = ReadUInt16(bytes, 6);
  if (length > Packet::MaxFrameSize) {
    throw std::length_error("frame declares " + std::to_string(length) + " bytes, more than the maximum of " +
                            std::to_string(Packet::MaxFrameSize));
  }
  Packet packet;
  packet.pktType = id;
  packet.buffer = std::move(buffer);
  // A length so negative that subtracting the type field would overflow stays negative,
  // so the packet reads as invalid instead of wrapping to a huge size.
  const std::int64_t size = static_cast<std::int64_t>(length) - Packet::PktTypeSize;
  packet.size = size < std::numeric_limits<std::int32_t>::min() ? -1 : static_cast<std::int32_t>(size);
  return packet;
}

std::uint16_t PacketHelper::ReadUInt16(std::span<const std::uint8_t> buffer, std::size_t offset) {
  detail_PacketHelper::CheckRange(buffer, offset, 2);
  return static_cast<std::uint16_t>(buffer[offset] | (buffer[offset + 1] << 8));
}

std::int32_t PacketHelper::ReadInt32(std::span<const std::uint8_t> buffer, std::size_t offset) {
  detail_PacketHelper::CheckRange(buffer, offset, 4);
  // Collected unsigned, so that a top byte of 0x80 or more is not shifted into a sign bit. The
  // final cast turns FF FF FF FF into -1.
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(buffer[offset + i]) << (8 * i);
  return static_cast<std::int32_t>(v);
}

}  // namespace net
