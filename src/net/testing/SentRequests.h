// What the client sent the local game server, read back by a test: the frames of one message
// class the server received, in the order they came, as packets' bodies or decoded messages. A
// frame of the class that is no valid packet, or whose body does not decode as the class, fails
// the running test (the client wrote bytes its peer cannot read) and is left out of the list.
//
//   net::NetTestLoop loop;
//   ...
//   auto sent = net::SentOf<pbproto::HeroRequest>(loop.Server(), "HeroRequest");
//   ASSERT_EQ(sent.size(), 1u);
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/GameServer.h"
#include "net/messages/Message.h"

namespace net {

// The body of a received frame when it is a valid packet; false (and `body` left empty) otherwise,
// with the test failed.
bool SentBody(const devserver::ReceivedFrame& frame, std::vector<std::uint8_t>& body);
// Decodes a received frame's body into `message`; false, with the test failed, when the frame is
// no packet or the body does not decode.
bool DecodeSent(const devserver::ReceivedFrame& frame, pbproto::Message& message);

// The bodies of the frames of one message class the server received, in order.
std::vector<std::vector<std::uint8_t>> SentBodiesOf(const devserver::GameServer& server, std::string_view name);

// The messages of one class the server received, decoded, in order.
template <class M>
std::vector<M> SentOf(const devserver::GameServer& server, std::string_view name) {
  std::vector<M> out;
  for (const devserver::ReceivedFrame* frame : server.ReceivedOf(name)) {
    M message;
    if (DecodeSent(*frame, message)) out.push_back(std::move(message));
  }
  return out;
}

}  // namespace net
