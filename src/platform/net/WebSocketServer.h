// A WebSocket server on the loopback interface (ws://, or wss:// after UseTls), for the
// project's local peers and for tests. Sessions are named by ids; connected,
// message and closed events fire from inside NetService::Poll. Besides the
// normal operations it can misbehave on purpose: drop a session's TCP
// connection without a closing handshake, or refuse, stall or cut new
// connections before their handshake ends.
//
//   platform::WebSocketServer server(net);
//   server.OnMessage([&](auto id, platform::WebSocketMessage m) { server.SendBinary(id, m.data); });
//   server.Listen();                 // port 0: an ephemeral port, see Port()
//   auto address = "ws://127.0.0.1:" + std::to_string(server.Port()) + "/";
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/NetTls.h"
#include "platform/net/NetTypes.h"
#include "platform/net/NetUrl.h"

namespace platform {

class NetService;

using WebSocketSessionId = std::uint64_t;

struct WebSocketServerOptions {
  // A received message larger than this closes the session.
  std::size_t maxMessageSize = 16u * 1024u * 1024u;
  // Limit for a new connection's upgrade request and handshake, and for a closing handshake.
  std::chrono::milliseconds handshakeTimeout{5000};
};

// What the client asked for when it opened the session.
struct WebSocketSessionInfo {
  std::string target;  // the upgrade request's target: path and query
  NetHeaders headers;  // the upgrade request's header fields
  std::string Header(std::string_view name) const { return FindNetHeader(headers, name); }
};

// What the server does with a new connection's upgrade request.
enum class WebSocketAcceptMode {
  Accept,  // the normal handshake
  Refuse,  // "503 Service Unavailable" instead of an upgrade
  Stall,   // never answered (under TLS, the TLS handshake): the connection hangs until the handshake time-out ends it
  Cut,     // the TCP connection is reset once the request has arrived (closed while connecting)
};

class WebSocketServer {
 public:
  using ConnectedHandler = std::function<void(WebSocketSessionId id)>;
  using MessageHandler = std::function<void(WebSocketSessionId id, WebSocketMessage message)>;
  // Fires once for every session that was connected, whatever ended it (the
  // client, an error, or Close/Drop asked here), but not after Stop(). `code` is
  // the close code of a closing handshake, 0 when the session ended otherwise
  // (`reason` then says what failed).
  using ClosedHandler = std::function<void(WebSocketSessionId id, int code, const std::string& reason)>;

  explicit WebSocketServer(NetService& service, WebSocketServerOptions options = {});
  ~WebSocketServer();  // Stop()
  WebSocketServer(const WebSocketServer&) = delete;
  WebSocketServer& operator=(const WebSocketServer&) = delete;

  // Serves wss:// from now on: new connections run TLS with this certificate pair
  // before their upgrade. False, with the reason in *error, when the files cannot be used.
  bool UseTls(const NetTlsServerFiles& files, std::string* error = nullptr);
  bool IsTls() const;
  // Listens on 127.0.0.1:`port`; port 0 picks a free one. False (logged) when the
  // port cannot be bound.
  bool Listen(std::uint16_t port = 0);
  // The port listened on, 0 before Listen.
  std::uint16_t Port() const;
  // Stops listening and cuts every session; no event fires afterwards.
  void Stop();

  void OnConnected(ConnectedHandler handler);
  void OnMessage(MessageHandler handler);
  void OnClosed(ClosedHandler handler);

  // Queue one message on an open session (any bytes: a malformed frame of the
  // game's protocol is just another binary message here). False for an unknown
  // or closing session.
  bool SendBinary(WebSocketSessionId id, std::span<const std::uint8_t> bytes);
  bool SendText(WebSocketSessionId id, std::string_view text);

  // Closes a session gracefully: queued messages first, then the closing handshake.
  void Close(WebSocketSessionId id, int code = 1000, std::string_view reason = {});
  // Cuts a session's TCP connection at once (reset, no closing handshake).
  void Drop(WebSocketSessionId id);
  // While on, new connections get "503 Service Unavailable" instead of an upgrade.
  void RefuseNewConnections(bool refuse);
  // How new connections are treated from now on; connections already open stay.
  void SetAcceptMode(WebSocketAcceptMode mode);
  WebSocketAcceptMode AcceptMode() const;
  // Cuts every connection whose opening has not ended yet (a stalled one among them) at once, as
  // its handshake timer would; returns how many. Sessions already open stay.
  int CutPendingHandshakes();

  // Open sessions, oldest first, and what each asked for (null for an unknown id;
  // the pointer stays valid until that session ends).
  std::vector<WebSocketSessionId> Sessions() const;
  const WebSocketSessionInfo* Session(WebSocketSessionId id) const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace platform
