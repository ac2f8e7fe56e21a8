// Values shared by the WebSocket client and server: the ready state of a
// socket and one received message (binary bytes or text).
//
//   socket.OnMessage([](platform::WebSocketClient& from, platform::WebSocketMessage m) {
//     if (!m.text) Decode(m.data);
//   });
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

enum class WebSocketState { Connecting, Open, Closing, Closed };

struct WebSocketMessage {
  bool text = false;               // a text message (UTF-8) rather than a binary one
  std::vector<std::uint8_t> data;  // the whole message; the receiver may take it

  std::string_view Text() const { return {reinterpret_cast<const char*>(data.data()), data.size()}; }
};

}  // namespace platform
