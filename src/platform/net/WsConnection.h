// The WebSocket connection that the client (WebSocketClient.cpp) and the server
// (WebSocketServer.cpp) share, on Boost.Beast. Private to the network layer:
// only those files and WsConnection.cpp include it, and all of Beast stays in
// them. The shared half (reading, writing, closing) is compiled once in
// WsConnection.cpp; each role's opening steps are compiled with that role.
#pragma once

#include "platform/net/NetAsio.h"
#include "platform/net/NetTlsStream.h"
#include "platform/net/NetUrl.h"
#include "platform/net/WebSocketClient.h"
#include "platform/net/WebSocketServer.h"

#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace detail_WebSocketClient {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;
// No permessage-deflate: the game's frames are protocol buffers, and leaving the
// extension out spares compiling zlib paths into every operation.
using net_detail::Acceptor;
using net_detail::NetStream;
using net_detail::Resolver;
using net_detail::Socket;
using net_detail::Timer;
using net_detail::TlsContext;
using WsStream = websocket::stream<NetStream, false>;

class WsConnection;

// The owner of a connection: a client socket or the server.
class WsEvents {
 public:
  virtual void WsOpened(WsConnection& conn) = 0;
  virtual void WsMessage(WsConnection& conn, WebSocketMessage message) = 0;
  // The one final event. `closeFrame`: a closing handshake ended it, with that code and reason;
  // otherwise `text` says what failed.
  virtual void WsEnded(WsConnection& conn, bool closeFrame, int code, const std::string& text) = 0;

 protected:
  ~WsEvents() = default;
};

struct WsOutgoing {
  bool text = false;
  std::vector<std::uint8_t> data;
};

struct WsLimits {
  std::size_t maxMessageSize = 0;
  std::chrono::milliseconds openTimeout{0};   // reaching the peer and the opening handshake
  std::chrono::milliseconds closeTimeout{0};  // the closing handshake
};

// One WebSocket connection of either role. Every pending operation holds the
// connection alive; the owner may detach at any time, after which the
// connection finishes its closing quietly and reports nothing.
class WsConnection : public std::enable_shared_from_this<WsConnection> {
 public:
  WsConnection(asio::io_context& io, std::uint64_t id)
      : id_(id), ws_(io.get_executor()), timer_(ws_.get_executor()), resolver_(ws_.get_executor()) {}
  WsConnection(Socket socket, std::uint64_t id)
      : id_(id), ws_(std::move(socket)), timer_(ws_.get_executor()), resolver_(ws_.get_executor()) {}

  std::uint64_t Id() const { return id_; }
  WebSocketState State() const { return state_; }
  const WebSocketSessionInfo& Info() const { return info_; }
  void SetEvents(WsEvents* events) { events_ = events; }
  void Detach() { events_ = nullptr; }

  // The client's opening: resolve, connect, the TLS handshake when `tls` is given
  // (wss://), and the opening handshake (WebSocketClient.cpp).
  void StartClient(const NetUrl& url, const WsLimits& limits, std::shared_ptr<TlsContext> tls);
  // The server's opening: the TLS handshake when `tls` is given, then read the
  // upgrade request and answer it (WebSocketServer.cpp).
  void StartServer(WebSocketAcceptMode mode, const WsLimits& limits, std::shared_ptr<TlsContext> tls);

  bool Send(bool text, std::vector<std::uint8_t> data);
  // Graceful close: the queued messages, then the closing handshake.
  void RequestClose(int code, std::string_view reason);
  // Abrupt end: the TCP connection is reset now; the final event (with `reason`)
  // comes from the next poll, never from inside the caller.
  void Cut(std::string reason);

 private:
  void ArmTimer(std::chrono::milliseconds limit, const char* reason);
  void ConnectTcp();
  void ClientHandshake();
  void ReadUpgrade(WebSocketAcceptMode mode);
  net_detail::Socket& Tcp() { return beast::get_lowest_layer(ws_); }
  void ConfigureStream(beast::role_type role);
  void Reject(http::status status, const char* reason);
  void Opened();
  void ReadNext();
  void OnRead(const ErrorCode& ec);
  void WriteNext();
  void StartClose();
  void End(bool closeFrame, int code, std::string text);

  const std::uint64_t id_;
  WsStream ws_;
  Timer timer_;
  Resolver resolver_;
  WsEvents* events_ = nullptr;
  WsLimits limits_;
  WebSocketState state_ = WebSocketState::Connecting;

  std::shared_ptr<TlsContext> tls_;
  std::string host_;
  std::string hostHeader_;
  std::string target_;
  std::vector<tcp::endpoint> endpoints_;
  http::request<http::string_body> upgrade_;
  http::response<http::string_body> reject_;
  WebSocketSessionInfo info_;

  beast::flat_buffer buffer_;
  std::deque<WsOutgoing> outbox_;
  bool writing_ = false;
  bool closeWanted_ = false;
  bool closeStarted_ = false;
  websocket::close_reason closeReason_;
  bool cutting_ = false;
  std::string cutReason_;
  bool ended_ = false;
};

// The ids of client connections, unique in the process.
std::uint64_t NextClientId();

}  // namespace detail_WebSocketClient
}  // namespace platform
