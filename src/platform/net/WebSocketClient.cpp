// The WebSocket client and server on Boost.Beast. Both sides share one
// connection type; all of Beast stays inside this file.
#include "platform/net/WebSocketClient.h"

#include "platform/net/NetAsio.h"
#include "platform/net/NetUrl.h"
#include "platform/net/WebSocketServer.h"

#include <boost/asio/connect.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <atomic>
#include <deque>
#include <map>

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
using net_detail::Resolver;
using net_detail::Socket;
using net_detail::Timer;
using WsStream = websocket::stream<Socket, false>;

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

  void StartClient(const NetUrl& url, const WsLimits& limits) {
    limits_ = limits;
    hostHeader_ = url.HostHeader();
    target_ = url.target;
    ArmTimer(limits.openTimeout, "Connection timed out");
    auto self = shared_from_this();
    if (auto endpoint = net_detail::LiteralEndpoint(url.host, url.port)) {
      endpoints_.push_back(*endpoint);
      ConnectTcp();
      return;
    }
    resolver_.async_resolve(url.host, std::to_string(url.port),
                            [self](const ErrorCode& ec, const Resolver::results_type& results) {
                              if (self->ended_) return;
                              if (ec) return self->End(false, 0, net_detail::ErrorText(ec));
                              for (const auto& entry : results) self->endpoints_.push_back(entry.endpoint());
                              self->ConnectTcp();
                            });
  }

  void StartServer(WebSocketAcceptMode mode, const WsLimits& limits) {
    limits_ = limits;
    ArmTimer(limits.openTimeout, "Handshake timed out");
    auto self = shared_from_this();
    http::async_read(ws_.next_layer(), buffer_, upgrade_, [self, mode](const ErrorCode& ec, std::size_t) {
      if (self->ended_) return;
      if (ec) return self->End(false, 0, net_detail::ErrorText(ec));
      if (mode == WebSocketAcceptMode::Refuse) {
        return self->Reject(http::status::service_unavailable, "Not accepting connections");
      }
      // Left unanswered: the handshake timer ends it.
      if (mode == WebSocketAcceptMode::Stall) return;
      if (mode == WebSocketAcceptMode::Cut) return self->Cut("Cut during the handshake");
      if (!websocket::is_upgrade(self->upgrade_)) {
        return self->Reject(http::status::bad_request, "Not a WebSocket upgrade request");
      }
      self->info_.target.assign(self->upgrade_.target());
      for (const auto& field : self->upgrade_) {
        self->info_.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
      }
      self->buffer_.consume(self->buffer_.size());
      self->ConfigureStream(beast::role_type::server);
      self->ws_.async_accept(self->upgrade_, [self](const ErrorCode& ec) {
        if (self->ended_) return;
        if (ec) return self->End(false, 0, net_detail::ErrorText(ec));
        self->Opened();
      });
    });
  }

  bool Send(bool text, std::vector<std::uint8_t> data) {
    if (ended_ || state_ != WebSocketState::Open || closeWanted_) return false;
    outbox_.push_back({text, std::move(data)});
    if (!writing_) WriteNext();
    return true;
  }

  // Graceful close: the queued messages, then the closing handshake.
  void RequestClose(int code, std::string_view reason) {
    if (ended_ || cutting_) return;
    if (state_ == WebSocketState::Connecting) return Cut("Closed before it was open");
    if (closeWanted_) return;
    closeWanted_ = true;
    state_ = WebSocketState::Closing;
    // A close frame carries at most 123 bytes of reason.
    closeReason_ = websocket::close_reason(static_cast<websocket::close_code>(code), reason.substr(0, 123));
    if (!writing_) StartClose();
  }

  // Abrupt end: the TCP connection is reset now; the final event (with `reason`)
  // comes from the next poll, never from inside the caller.
  void Cut(std::string reason) {
    if (ended_ || cutting_) return;
    cutting_ = true;
    cutReason_ = std::move(reason);
    state_ = WebSocketState::Closing;
    resolver_.cancel();
    net_detail::ResetSocket(ws_.next_layer());
    auto self = shared_from_this();
    asio::post(ws_.get_executor(), [self] { self->End(false, 0, self->cutReason_); });
  }

 private:
  void ArmTimer(std::chrono::milliseconds limit, const char* reason) {
    auto self = shared_from_this();
    timer_.expires_after(limit);
    timer_.async_wait([self, reason](const ErrorCode& ec) {
      if (!ec && self->state_ == WebSocketState::Connecting) self->End(false, 0, reason);
    });
  }

  void ConnectTcp() {
    auto self = shared_from_this();
    asio::async_connect(ws_.next_layer(), endpoints_, [self](const ErrorCode& ec, const tcp::endpoint&) {
      if (self->ended_) return;
      if (ec) return self->End(false, 0, net_detail::ErrorText(ec));
      self->ConfigureStream(beast::role_type::client);
      self->ws_.async_handshake(self->hostHeader_, self->target_, [self](const ErrorCode& ec) {
        if (self->ended_) return;
        if (ec) return self->End(false, 0, net_detail::ErrorText(ec));
        self->Opened();
      });
    });
  }

  void ConfigureStream(beast::role_type role) {
    // Small frames go out at once instead of waiting for the previous one's
    // acknowledgement (Nagle), which would add tens of milliseconds per burst.
    ErrorCode ignored;
    ws_.next_layer().set_option(tcp::no_delay(true), ignored);
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = limits_.openTimeout;
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws_.set_option(timeouts);
    ws_.read_message_max(limits_.maxMessageSize);
    if (role == beast::role_type::client) {
      ws_.set_option(websocket::stream_base::decorator(
          [](websocket::request_type& request) { request.set(http::field::user_agent, "QebClient"); }));
    } else {
      ws_.set_option(websocket::stream_base::decorator(
          [](websocket::response_type& response) { response.set(http::field::server, "QebLocalPeer"); }));
    }
  }

  void Reject(http::status status, const char* reason) {
    reject_.result(status);
    reject_.version(11);
    reject_.set(http::field::content_type, "text/plain");
    reject_.keep_alive(false);
    reject_.body() = reason;
    reject_.prepare_payload();
    auto self = shared_from_this();
    http::async_write(ws_.next_layer(), reject_, [self, reason](const ErrorCode&, std::size_t) {
      if (self->ended_) return;
      ErrorCode ignored;
      self->ws_.next_layer().shutdown(tcp::socket::shutdown_send, ignored);
      self->End(false, 0, reason);
    });
  }

  void Opened() {
    timer_.cancel();
    state_ = WebSocketState::Open;
    // From now on Beast's handshake limit guards the closing handshake.
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = limits_.closeTimeout;
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws_.set_option(timeouts);
    ReadNext();
    if (events_) events_->WsOpened(*this);
  }

  void ReadNext() {
    auto self = shared_from_this();
    ws_.async_read(buffer_, [self](const ErrorCode& ec, std::size_t) { self->OnRead(ec); });
  }

  void OnRead(const ErrorCode& ec) {
    if (ended_) return;
    if (ec == websocket::error::closed) {
      const auto& reason = ws_.reason();
      return End(true, reason.code, std::string(reason.reason.data(), reason.reason.size()));
    }
    if (ec == websocket::error::message_too_big) {
      return End(false, 0, "Message larger than " + std::to_string(limits_.maxMessageSize) + " bytes");
    }
    if (ec) return End(false, 0, net_detail::ErrorText(ec));
    WebSocketMessage message;
    message.text = ws_.got_text();
    const auto bytes = buffer_.data();
    const auto* first = static_cast<const std::uint8_t*>(bytes.data());
    message.data.assign(first, first + bytes.size());
    buffer_.consume(buffer_.size());
    ReadNext();
    // Messages still in flight after a local Close are dropped.
    if (state_ == WebSocketState::Open && events_) events_->WsMessage(*this, std::move(message));
  }

  void WriteNext() {
    if (outbox_.empty()) {
      writing_ = false;
      if (closeWanted_ && !closeStarted_) StartClose();
      return;
    }
    writing_ = true;
    auto self = shared_from_this();
    ws_.text(outbox_.front().text);
    ws_.async_write(asio::buffer(outbox_.front().data), [self](const ErrorCode& ec, std::size_t) {
      if (self->ended_) return;
      if (ec) return self->End(false, 0, net_detail::ErrorText(ec));
      self->outbox_.pop_front();
      self->WriteNext();
    });
  }

  void StartClose() {
    closeStarted_ = true;
    auto self = shared_from_this();
    ws_.async_close(closeReason_, [self](const ErrorCode& ec) {
      if (self->ended_) return;
      if (ec) return self->End(false, 0, net_detail::ErrorText(ec));
      const auto& reason = self->closeReason_;
      self->End(true, reason.code, std::string(reason.reason.data(), reason.reason.size()));
    });
  }

  void End(bool closeFrame, int code, std::string text) {
    if (ended_) return;
    ended_ = true;
    state_ = WebSocketState::Closed;
    if (cutting_) {
      closeFrame = false;
      code = 0;
      text = cutReason_;
    }
    timer_.cancel();
    resolver_.cancel();
    ErrorCode ignored;
    ws_.next_layer().close(ignored);
    if (events_) events_->WsEnded(*this, closeFrame, code, text);
  }

  const std::uint64_t id_;
  WsStream ws_;
  Timer timer_;
  Resolver resolver_;
  WsEvents* events_ = nullptr;
  WsLimits limits_;
  WebSocketState state_ = WebSocketState::Connecting;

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

std::uint64_t NextClientId() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

}  // namespace detail_WebSocketClient

using detail_WebSocketClient::WsConnection;

// ---------------------------------------------------------------------------
// WebSocketClient

struct WebSocketClient::Impl final : detail_WebSocketClient::WsEvents {
  Impl(WebSocketClient& owner, NetService& service, std::string address, WebSocketClientOptions options)
      : owner(owner),
        address(std::move(address)),
        options(options),
        conn(std::make_shared<WsConnection>(net_detail::ServiceAccess::Io(service),
                                            detail_WebSocketClient::NextClientId())) {
    conn->SetEvents(this);
  }

  // Each handler is copied before the call, so that it may replace or clear the
  // handlers, or destroy the socket, from inside itself.
  void WsOpened(WsConnection&) override {
    const auto handler = onOpen;
    if (handler) handler(owner);
  }
  void WsMessage(WsConnection&, WebSocketMessage message) override {
    const auto handler = onMessage;
    if (handler) handler(owner, std::move(message));
  }
  void WsEnded(WsConnection&, bool closeFrame, int code, const std::string& text) override {
    if (closeFrame) {
      const auto handler = onClose;
      if (handler) handler(owner, code, text);
    } else {
      const auto handler = onError;
      if (handler) handler(owner, text);
    }
  }

  WebSocketClient& owner;
  const std::string address;
  const WebSocketClientOptions options;
  const std::shared_ptr<WsConnection> conn;
  bool connectCalled = false;
  OpenHandler onOpen;
  CloseHandler onClose;
  ErrorHandler onError;
  MessageHandler onMessage;
};

WebSocketClient::WebSocketClient(NetService& service, std::string address, WebSocketClientOptions options)
    : impl_(std::make_unique<Impl>(*this, service, std::move(address), options)) {}

WebSocketClient::~WebSocketClient() {
  impl_->conn->Detach();
  impl_->conn->RequestClose(1000, {});
}

void WebSocketClient::OnOpen(OpenHandler handler) { impl_->onOpen = std::move(handler); }
void WebSocketClient::OnClose(CloseHandler handler) { impl_->onClose = std::move(handler); }
void WebSocketClient::OnError(ErrorHandler handler) { impl_->onError = std::move(handler); }
void WebSocketClient::OnMessage(MessageHandler handler) { impl_->onMessage = std::move(handler); }

void WebSocketClient::ClearHandlers() {
  impl_->onOpen = nullptr;
  impl_->onClose = nullptr;
  impl_->onError = nullptr;
  impl_->onMessage = nullptr;
}

void WebSocketClient::Connect() {
  if (impl_->connectCalled) return;
  impl_->connectCalled = true;
  std::string error;
  auto url = NetUrl::Parse(impl_->address, &error);
  if (url && url->scheme != "ws") {
    error = url->scheme == "wss" ? "TLS (wss://) is not supported" : "Not a WebSocket address (ws://)";
    url.reset();
  }
  if (!url) {
    net_detail::LogWarning("[Net] WebSocket " + std::to_string(Id()) + " cannot connect: " + error);
    impl_->conn->Cut(error);
    return;
  }
  const detail_WebSocketClient::WsLimits limits{impl_->options.maxMessageSize, impl_->options.connectTimeout,
                                                impl_->options.closeTimeout};
  impl_->conn->StartClient(*url, limits);
}

bool WebSocketClient::Send(std::span<const std::uint8_t> bytes) {
  return impl_->conn->Send(false, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

bool WebSocketClient::SendText(std::string_view text) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(text.data());
  return impl_->conn->Send(true, std::vector<std::uint8_t>(first, first + text.size()));
}

void WebSocketClient::Close(int code, std::string_view reason) {
  impl_->conn->Detach();
  impl_->conn->RequestClose(code, reason);
}

WebSocketState WebSocketClient::ReadyState() const { return impl_->conn->State(); }

const std::string& WebSocketClient::Address() const { return impl_->address; }

std::uint64_t WebSocketClient::Id() const { return impl_->conn->Id(); }

// ---------------------------------------------------------------------------
// WebSocketServer

struct WebSocketServer::Impl final : detail_WebSocketClient::WsEvents, std::enable_shared_from_this<Impl> {
  struct Entry {
    std::shared_ptr<WsConnection> conn;
    bool connected = false;
  };

  Impl(boost::asio::io_context& io, WebSocketServerOptions options) : acceptor(io.get_executor()), options(options) {}

  void Accept() {
    auto self = shared_from_this();
    acceptor.async_accept([self](const detail_WebSocketClient::ErrorCode& ec, detail_WebSocketClient::Socket socket) {
      // Stopped (perhaps listening again since): this accept is over.
      if (ec == boost::asio::error::operation_aborted || !self->acceptor.is_open()) return;
      if (ec) {
        net_detail::LogWarning("[Net] WebSocket server accept failed: " + net_detail::ErrorText(ec));
      } else {
        const WebSocketSessionId id = self->nextId++;
        auto conn = std::make_shared<WsConnection>(std::move(socket), id);
        conn->SetEvents(self.get());
        self->sessions[id] = Entry{conn, false};
        const detail_WebSocketClient::WsLimits limits{self->options.maxMessageSize, self->options.handshakeTimeout,
                                                      self->options.handshakeTimeout};
        conn->StartServer(self->acceptMode, limits);
      }
      self->Accept();
    });
  }

  Entry* FindConnected(WebSocketSessionId id) {
    const auto it = sessions.find(id);
    return it != sessions.end() && it->second.connected ? &it->second : nullptr;
  }

  void Stop() {
    boost::system::error_code ignored;
    acceptor.close(ignored);
    auto all = std::move(sessions);
    sessions.clear();
    for (auto& [id, entry] : all) {
      entry.conn->Detach();
      entry.conn->Cut("Server stopped");
    }
  }

  void WsOpened(WsConnection& conn) override {
    const auto keep = shared_from_this();
    const auto it = sessions.find(conn.Id());
    if (it == sessions.end()) return;
    it->second.connected = true;
    const auto handler = onConnected;
    if (handler) handler(conn.Id());
  }

  void WsMessage(WsConnection& conn, WebSocketMessage message) override {
    const auto keep = shared_from_this();
    const auto handler = onMessage;
    if (handler) handler(conn.Id(), std::move(message));
  }

  void WsEnded(WsConnection& conn, bool closeFrame, int code, const std::string& text) override {
    const auto keep = shared_from_this();
    const auto it = sessions.find(conn.Id());
    if (it == sessions.end()) return;
    const bool wasConnected = it->second.connected;
    const auto hold = it->second.conn;
    sessions.erase(it);
    const auto handler = onClosed;
    if (wasConnected && handler) handler(conn.Id(), closeFrame ? code : 0, text);
  }

  detail_WebSocketClient::Acceptor acceptor;
  const WebSocketServerOptions options;
  std::uint16_t port = 0;
  WebSocketAcceptMode acceptMode = WebSocketAcceptMode::Accept;
  WebSocketSessionId nextId = 1;
  std::map<WebSocketSessionId, Entry> sessions;
  ConnectedHandler onConnected;
  MessageHandler onMessage;
  ClosedHandler onClosed;
};

WebSocketServer::WebSocketServer(NetService& service, WebSocketServerOptions options)
    : impl_(std::make_shared<Impl>(net_detail::ServiceAccess::Io(service), options)) {}

WebSocketServer::~WebSocketServer() { impl_->Stop(); }

bool WebSocketServer::Listen(std::uint16_t port) {
  if (!net_detail::ListenLoopback(impl_->acceptor, port, "WebSocket", impl_->port)) return false;
  impl_->Accept();
  return true;
}

std::uint16_t WebSocketServer::Port() const { return impl_->port; }

void WebSocketServer::Stop() { impl_->Stop(); }

void WebSocketServer::OnConnected(ConnectedHandler handler) { impl_->onConnected = std::move(handler); }
void WebSocketServer::OnMessage(MessageHandler handler) { impl_->onMessage = std::move(handler); }
void WebSocketServer::OnClosed(ClosedHandler handler) { impl_->onClosed = std::move(handler); }

bool WebSocketServer::SendBinary(WebSocketSessionId id, std::span<const std::uint8_t> bytes) {
  auto* entry = impl_->FindConnected(id);
  return entry && entry->conn->Send(false, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

bool WebSocketServer::SendText(WebSocketSessionId id, std::string_view text) {
  auto* entry = impl_->FindConnected(id);
  const auto* first = reinterpret_cast<const std::uint8_t*>(text.data());
  return entry && entry->conn->Send(true, std::vector<std::uint8_t>(first, first + text.size()));
}

void WebSocketServer::Close(WebSocketSessionId id, int code, std::string_view reason) {
  if (auto* entry = impl_->FindConnected(id)) entry->conn->RequestClose(code, reason);
}

void WebSocketServer::Drop(WebSocketSessionId id) {
  if (auto* entry = impl_->FindConnected(id)) entry->conn->Cut("Dropped by the server");
}

void WebSocketServer::RefuseNewConnections(bool refuse) {
  impl_->acceptMode = refuse ? WebSocketAcceptMode::Refuse : WebSocketAcceptMode::Accept;
}

void WebSocketServer::SetAcceptMode(WebSocketAcceptMode mode) { impl_->acceptMode = mode; }

WebSocketAcceptMode WebSocketServer::AcceptMode() const { return impl_->acceptMode; }

std::vector<WebSocketSessionId> WebSocketServer::Sessions() const {
  std::vector<WebSocketSessionId> ids;
  for (const auto& [id, entry] : impl_->sessions) {
    if (entry.connected) ids.push_back(id);
  }
  return ids;
}

const WebSocketSessionInfo* WebSocketServer::Session(WebSocketSessionId id) const {
  const auto* entry = impl_->FindConnected(id);
  return entry ? &entry->conn->Info() : nullptr;
}

}  // namespace platform
