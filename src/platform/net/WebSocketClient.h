// A WebSocket client connection (ws://, or wss:// verified as NetTls.h says) on the network service.
// It connects, sends and closes asynchronously; open, close, error and message
// events fire from inside NetService::Poll on the main thread, each naming the
// socket that raised it, so that an owner can ignore a socket it has replaced.
//
//   platform::WebSocketClient socket(net, "ws://127.0.0.1:9000/game");
//   socket.OnOpen([](platform::WebSocketClient& s) { s.SendText("hello"); });
//   socket.OnError([](platform::WebSocketClient& s, const std::string& why) { Log(why); });
//   socket.Connect();
//
// Event rules: at most one open event, then messages, then exactly one final
// event, either close (the peer closed with a close frame: its code and reason)
// or error (anything else: refused, timed out, dropped, oversized message, bad
// address, a refused TLS peer). After Close(), or once the object is destroyed, no event fires any
// more; both are safe from inside any of its own handlers.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/net/NetTypes.h"

namespace platform {

class NetService;

struct WebSocketClientOptions {
  // A received message larger than this closes the socket with an error event.
  std::size_t maxMessageSize = 16u * 1024u * 1024u;
  // Limit for reaching the peer and finishing the TLS and opening handshakes.
  std::chrono::milliseconds connectTimeout{30000};
  // Limit for the closing handshake once Close() was asked for; then the TCP connection is cut.
  std::chrono::milliseconds closeTimeout{5000};
};

class WebSocketClient {
 public:
  using OpenHandler = std::function<void(WebSocketClient& sender)>;
  using CloseHandler = std::function<void(WebSocketClient& sender, int code, const std::string& reason)>;
  using ErrorHandler = std::function<void(WebSocketClient& sender, const std::string& message)>;
  using MessageHandler = std::function<void(WebSocketClient& sender, WebSocketMessage message)>;

  // Creates a socket for `address` ("ws[s]://host[:port][/path][?query]"); nothing
  // happens on the network until Connect().
  WebSocketClient(NetService& service, std::string address, WebSocketClientOptions options = {});
  // Closes like Close(): the closing handshake goes on in the background, silently.
  ~WebSocketClient();
  WebSocketClient(const WebSocketClient&) = delete;
  WebSocketClient& operator=(const WebSocketClient&) = delete;

  void OnOpen(OpenHandler handler);
  void OnClose(CloseHandler handler);
  void OnError(ErrorHandler handler);
  void OnMessage(MessageHandler handler);
  void ClearHandlers();

  // Starts the asynchronous connect; the outcome arrives as an open or an error
  // event (a malformed address too, from the next Poll). Only the
  // first call on a socket does anything.
  void Connect();

  // Queue one binary or text message; messages go out in the order queued.
  // Only an Open socket sends: otherwise nothing is queued and false is returned.
  bool Send(std::span<const std::uint8_t> bytes);
  bool SendText(std::string_view text);

  // Closes asynchronously: queued messages are written first, then the closing
  // handshake runs. No event of this socket fires after the call. A socket still
  // connecting is cut at once.
  void Close(int code = 1000, std::string_view reason = {});

  WebSocketState ReadyState() const;
  const std::string& Address() const;
  // Unique for the life of the program: tells sockets apart in logs and handlers.
  std::uint64_t Id() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
