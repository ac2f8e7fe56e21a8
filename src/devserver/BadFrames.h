// Broken frames that the local game server can send to test the client's
// handling of bad input from its peer: each breaks the frame of the wire
// protocol in one way (marks, header length, length field, id, size, body).
//
//   server.SendRaw(session, devserver::MakeBadFrame(devserver::BadFrame::WrongMark));
//   auto kind = devserver::BadFrameByName("truncated-body");   // as scripts name them
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace devserver {

enum class BadFrame {
  WrongMark,        // first byte 0x00 instead of 0xDA                      "wrong-mark"
  WrongSecondMark,  // DA 51 ...                                            "wrong-second-mark"
  Empty,            // a binary message of no bytes                         "empty"
  Short,            // DA 50 02: three bytes, the header cut short          "short"
  HeaderCut,        // DA 50 02 00 00: five bytes                           "header-cut"
  NegativeSize,     // length field 1: a body size of -1                    "negative-size"
  ZeroId,           // a well-formed frame with message id 0                "zero-id"
  TruncatedBody,    // declares 100 body bytes, carries 10                  "truncated-body"
  OversizedLength,  // declares more than the longest frame allowed         "oversized-length"
  OversizedFrame,   // is one byte longer than the longest frame allowed    "oversized-frame"
  UndecodableBody,  // a well-formed frame whose body is not a message      "undecodable-body"
};

// Every kind, in declaration order.
std::span<const BadFrame> AllBadFrames();
std::string_view BadFrameName(BadFrame kind);
std::optional<BadFrame> BadFrameByName(std::string_view name);

// The bytes of a broken frame. `pktType` is the id written where the kind keeps
// a readable header (TruncatedBody, OversizedLength, UndecodableBody, NegativeSize).
std::vector<std::uint8_t> MakeBadFrame(BadFrame kind, std::uint16_t pktType = 0x4D55);

}  // namespace devserver
