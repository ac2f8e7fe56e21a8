#include "devserver/BadFrames.h"

#include <array>

#include "net/Packet.h"

namespace devserver {

namespace detail_BadFrames {

constexpr std::array kAll = {
    BadFrame::WrongMark,       BadFrame::WrongSecondMark, BadFrame::Empty,           BadFrame::Short,
    BadFrame::HeaderCut,       BadFrame::NegativeSize,    BadFrame::ZeroId,          BadFrame::TruncatedBody,
    BadFrame::OversizedLength, BadFrame::OversizedFrame,  BadFrame::UndecodableBody,
};

void PutHeader(std::vector<std::uint8_t>& out, std::int32_t length, std::uint16_t id) {
  out.push_back(net::Packet::PktMark);
  out.push_back(net::Packet::PktMark2);
  const auto u = static_cast<std::uint32_t>(length);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(u >> (8 * i)));
  out.push_back(static_cast<std::uint8_t>(id));
  out.push_back(static_cast<std::uint8_t>(id >> 8));
}

}  // namespace detail_BadFrames

std::span<const BadFrame> AllBadFrames() { return detail_BadFrames::kAll; }

std::string_view BadFrameName(BadFrame kind) {
  switch (kind) {
    case BadFrame::WrongMark:
      return "wrong-mark";
    case BadFrame::WrongSecondMark:
      return "wrong-second-mark";
    case BadFrame::Empty:
      return "empty";
    case BadFrame::Short:
      return "short";
    case BadFrame::HeaderCut:
      return "header-cut";
    case BadFrame::NegativeSize:
      return "negative-size";
    case BadFrame::ZeroId:
      return "zero-id";
    case BadFrame::TruncatedBody:
      return "truncated-body";
    case BadFrame::OversizedLength:
      return "oversized-length";
    case BadFrame::OversizedFrame:
      return "oversized-frame";
    case BadFrame::UndecodableBody:
      return "undecodable-body";
  }
  return "";
}

std::optional<BadFrame> BadFrameByName(std::string_view name) {
  for (BadFrame kind : detail_BadFrames::kAll) {
    if (BadFrameName(kind) == name) return kind;
  }
  return std::nullopt;
}

std::vector<std::uint8_t> MakeBadFrame(BadFrame kind, std::uint16_t pktType) {
  using detail_BadFrames::PutHeader;
  std::vector<std::uint8_t> out;
  switch (kind) {
    case BadFrame::WrongMark:
      out = {0x00, 0x50, 0x02, 0x00, 0x00, 0x00, 0x55, 0x4D};
      break;
    case BadFrame::WrongSecondMark:
      out = {0xDA, 0x51, 0x02, 0x00, 0x00, 0x00, 0x55, 0x4D};
      break;
    case BadFrame::Empty:
      break;
    case BadFrame::Short:
      out = {0xDA, 0x50, 0x02};
      break;
    case BadFrame::HeaderCut:
      out = {0xDA, 0x50, 0x02, 0x00, 0x00};
      break;
    case BadFrame::NegativeSize:
      PutHeader(out, 1, pktType);
      break;
    case BadFrame::ZeroId:
      PutHeader(out, 2, 0);
      break;
    case BadFrame::TruncatedBody:
      PutHeader(out, 100 + net::Packet::PktTypeSize, pktType);
      out.resize(out.size() + 10, 0x08);
      break;
    case BadFrame::OversizedLength:
      PutHeader(out, net::Packet::MaxFrameSize + 1, pktType);
      break;
    case BadFrame::OversizedFrame:
      PutHeader(out, net::Packet::MaxFrameSize + 1 - net::Packet::PktHeaderSize, pktType);
      out.resize(static_cast<std::size_t>(net::Packet::MaxFrameSize) + 1, 0);
      break;
    case BadFrame::UndecodableBody:
      // A field tag whose varint never ends.
      PutHeader(out, 2 + 3, pktType);
      out.insert(out.end(), {0x08, 0xFF, 0xFF});
      break;
  }
  return out;
}

}  // namespace devserver
