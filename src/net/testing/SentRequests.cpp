/*
 * Turns the frames a game server kept back into packets, then into body bytes or a decoded
 * message. Failures are reported as non-fatal test failures, so the running test carries on and
 * the caller learns of them from the returned bool.
 */
#include "net/testing/SentRequests.h"

#include <gtest/gtest.h>

#include <memory>

#include "net/PacketHelper.h"
#include "net/messages/Codec.h"

namespace net {

bool SentBody(const devserver::ReceivedFrame& frame, std::vector<std::uint8_t>& body) {
  body.clear();
  const Packet packet = PacketHelper::Decode(std::make_shared<const ByteBuffer>(frame.bytes.begin(), frame.bytes.end()));
  if (!packet.IsValid()) {
    ADD_FAILURE() << "a sent " << frame.messageName << " is no valid packet";
    return false;
  }
  const auto bytes = packet.Body();
  // Copied out, so that the result does not depend on `packet`, which ends with this call.
  body.assign(bytes.begin(), bytes.end());
  return true;
}

bool DecodeSent(const devserver::ReceivedFrame& frame, pbproto::Message& message) {
  const Packet packet = PacketHelper::Decode(std::make_shared<const ByteBuffer>(frame.bytes.begin(), frame.bytes.end()));
  // An invalid packet stops the expression before Decode, which leaves `message` as it was passed
  // in.
  const bool read = packet.IsValid() && static_cast<bool>(pbproto::Decode(packet.Body(), message));
  EXPECT_TRUE(read) << "a sent " << frame.messageName << " does not decode";
  return read;
}

std::vector<std::vector<std::uint8_t>> SentBodiesOf(const devserver::GameServer& server, std::string_view name) {
  std::vector<std::vector<std::uint8_t>> out;
  std::vector<std::uint8_t> body;
  for (const devserver::ReceivedFrame* frame : server.ReceivedOf(name)) {
    // One buffer serves each frame, since SentBody clears it first and push_back copies it.
    if (SentBody(*frame, body)) out.push_back(body);
  }
  return out;
}

}  // namespace net
