// The WebSocket server on Boost.Beast: its side of the opening (reading the
// upgrade request, accepting or refusing it) and the server object over the
// shared connection (WsConnection.h).
#include "platform/net/WebSocketServer.h"

#include "platform/net/WsConnection.h"

#include <map>
#include <vector>

namespace platform {
namespace detail_WebSocketClient {

// Takes an accepted socket through optional TLS, the HTTP upgrade request and the WebSocket
// accept, with the accept mode deciding whether it is answered, refused, left hanging or cut. Impl
// runs the accept loop, gives each connection an id and keeps it in the sessions map from before
// its opening starts until it ends. An entry counts as a session for the public methods only once
// WsOpened marks it connected. Impl is shared with the pending accept, so it can outlive the
// server object, and Stop() detaches the connections from it.
void WsConnection::StartServer(WebSocketAcceptMode mode, const WsLimits& limits, std::shared_ptr<TlsContext> tls) {
  limits_ = limits;
  ArmTimer(limits.openTimeout, "Handshake timed out");
  if (!tls) return ReadUpgrade(mode);
  // Under TLS a stall holds the TLS handshake itself: the client's hello is never answered.
  if (mode == WebSocketAcceptMode::Stall) return;
  std::string error;
  if (!ws_.next_layer().UseTls(std::move(tls), {}, &error)) return Cut(error);
  auto self = shared_from_this();
  ws_.next_layer().TlsLayer().async_handshake(asio::ssl::stream_base::server, [self, mode](const ErrorCode& ec) {
    if (self->ended_) return;
    if (ec) return self->End(false, 0, self->ws_.next_layer().HandshakeErrorText(ec, "the client"));
    self->ReadUpgrade(mode);
  });
}

void WsConnection::ReadUpgrade(WebSocketAcceptMode mode) {
  auto self = shared_from_this();
  // The buffer and the request are members because the read uses them until its handler runs.
  http::async_read(ws_.next_layer(), buffer_, upgrade_, [self, mode](const ErrorCode& ec, std::size_t) {
    if (self->ended_) return;
    if (ec) return self->End(false, 0, net_detail::StreamErrorText(ec));
    if (mode == WebSocketAcceptMode::Refuse) {
      return self->Reject(http::status::service_unavailable, "Not accepting connections");
    }
    // Left unanswered: the handshake timer ends it.
    if (mode == WebSocketAcceptMode::Stall) return;
    if (mode == WebSocketAcceptMode::Cut) return self->Cut("Cut during the handshake");
    // Checked before the stream is touched, so a plain HTTP request gets a readable 400 answer
    // instead of a failed handshake.
    if (!websocket::is_upgrade(self->upgrade_)) {
      return self->Reject(http::status::bad_request, "Not a WebSocket upgrade request");
    }
    // Copied into strings, since the request only lends views of its fields. A header sent twice
    // gives two entries, in the order received.
    self->info_.target.assign(self->upgrade_.target());
    for (const auto& field : self->upgrade_) {
      self->info_.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
    }
    // The read may have taken in bytes beyond the request; they are dropped so that the buffer
    // starts empty for the WebSocket stream.
    self->buffer_.consume(self->buffer_.size());
    self->ConfigureStream(beast::role_type::server);
    self->ws_.async_accept(self->upgrade_, [self](const ErrorCode& ec) {
      if (self->ended_) return;
      if (ec) return self->End(false, 0, net_detail::StreamErrorText(ec));
      self->Opened();
    });
  });
}

// Answers with plain HTTP on the layer below the WebSocket stream, which has not been accepted.
// The reason is captured as a bare pointer and used after the write, so callers must pass a string
// that lasts, such as a literal.
void WsConnection::Reject(http::status status, const char* reason) {
  reject_.result(status);
  reject_.version(11);
  reject_.set(http::field::content_type, "text/plain");
  reject_.keep_alive(false);
  reject_.body() = reason;
  // Derives the Content-Length from the body, so it has to follow the body assignment.
  reject_.prepare_payload();
  auto self = shared_from_this();
  http::async_write(ws_.next_layer(), reject_, [self, reason](const ErrorCode&, std::size_t) {
    if (self->ended_) return;
    ErrorCode ignored;
    // Closes only the sending side, so the client sees the end of the response. The session then
    // ends with the given reason whether or not the write succeeded.
    self->Tcp().shutdown(tcp::socket::shutdown_send, ignored);
    self->End(false, 0, reason);
  });
}

}  // namespace detail_WebSocketClient

using detail_WebSocketClient::WsConnection;

// ---------------------------------------------------------------------------
// WebSocketServer

struct WebSocketServer::Impl final : detail_WebSocketClient::WsEvents, std::enable_shared_from_this<Impl> {
  struct Entry {
    std::shared_ptr<WsConnection> conn;
    // False from accept until WsOpened. It separates pending openings from sessions, and decides
    // whether a closed event is due.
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
        // Ids start at 1 and are not reused, even after Stop() and a new Listen(), so an old id
        // cannot name a newer session.
        const WebSocketSessionId id = self->nextId++;
        auto conn = std::make_shared<WsConnection>(std::move(socket), id);
        conn->SetEvents(self.get());
        // Stored before StartServer, because WsOpened and WsEnded look the connection up by id and
        // ignore one they do not find.
        self->sessions[id] = Entry{conn, false};
        // The same handshakeTimeout serves as the limit for the opening and for the closing
        // handshake.
        const detail_WebSocketClient::WsLimits limits{self->options.maxMessageSize, self->options.handshakeTimeout,
                                                      self->options.handshakeTimeout};
        // Mode and TLS context are passed by value: a later SetAcceptMode or UseTls does not
        // change an opening already under way.
        conn->StartServer(self->acceptMode, limits, self->tls);
      }
      // Each accept takes one connection, so the next is started here, also after a failed one.
      self->Accept();
    });
  }

  // Gives null both for an unknown id and for one still in its handshake: if session 3 is accepted
  // but not yet upgraded, SendText(3, ...) returns false. The pointer is into the map and holds
  // until that entry is erased.
  Entry* FindConnected(WebSocketSessionId id) {
    const auto it = sessions.find(id);
    return it != sessions.end() && it->second.connected ? &it->second : nullptr;
  }

  void Stop() {
    boost::system::error_code ignored;
    acceptor.close(ignored);
    // Moved out first, so that connections ending during the loop cannot disturb the iteration.
    // The local map also keeps each one alive until it is cut.
    auto all = std::move(sessions);
    sessions.clear();
    for (auto& [id, entry] : all) {
      // Detached before the cut, so that the cut raises no closed event.
      entry.conn->Detach();
      entry.conn->Cut("Server stopped");
    }
  }

  void WsOpened(WsConnection& conn) override {
    // A handler may destroy the server, which releases its hold on this Impl; keep defers the
    // destruction until the method returns.
    const auto keep = shared_from_this();
    const auto it = sessions.find(conn.Id());
    if (it == sessions.end()) return;
    // Set before the handler runs, so that it can already send to the new session.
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
    // The map may hold the last reference to the connection, and conn is still used after the
    // erase.
    const auto hold = it->second.conn;
    // Erased before the handler runs, so from inside it the id is already unknown: sends return
    // false and Sessions() leaves it out.
    sessions.erase(it);
    const auto handler = onClosed;
    // A connection that never finished opening ends without an event. For the others the code is
    // the close frame's, such as 1000, or 0 when there was no close frame.
    if (wasConnected && handler) handler(conn.Id(), closeFrame ? code : 0, text);
  }

  detail_WebSocketClient::Acceptor acceptor;
  const WebSocketServerOptions options;
  std::uint16_t port = 0;
  WebSocketAcceptMode acceptMode = WebSocketAcceptMode::Accept;
  std::shared_ptr<net_detail::TlsContext> tls;
  WebSocketSessionId nextId = 1;
  // Ordered by id, and ids only grow, which is what makes Sessions() list the oldest first.
  std::map<WebSocketSessionId, Entry> sessions;
  ConnectedHandler onConnected;
  MessageHandler onMessage;
  ClosedHandler onClosed;
};

WebSocketServer::WebSocketServer(NetService& service, WebSocketServerOptions options)
    : impl_(std::make_shared<Impl>(net_detail::ServiceAccess::Io(service), options)) {}

WebSocketServer::~WebSocketServer() { impl_->Stop(); }

// The accept loop starts only on an acceptor that was opened successfully; on failure nothing is
// pending.
bool WebSocketServer::Listen(std::uint16_t port) {
  if (!net_detail::ListenLoopback(impl_->acceptor, port, "WebSocket", impl_->port)) return false;
  impl_->Accept();
  return true;
}

// On failure the previous context, or none, stays in force.
bool WebSocketServer::UseTls(const NetTlsServerFiles& files, std::string* error) {
  auto context = net_detail::ServerTlsContext(files, error);
  if (!context) return false;
  impl_->tls = std::move(context);
  return true;
}

bool WebSocketServer::IsTls() const { return impl_->tls != nullptr; }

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

// Does not detach, unlike the client's Close, so the closed event still arrives. An unknown or
// still opening id is ignored.
void WebSocketServer::Close(WebSocketSessionId id, int code, std::string_view reason) {
  if (auto* entry = impl_->FindConnected(id)) entry->conn->RequestClose(code, reason);
}

void WebSocketServer::Drop(WebSocketSessionId id) {
  if (auto* entry = impl_->FindConnected(id)) entry->conn->Cut("Dropped by the server");
}

// Passing false sets Accept whatever the mode was, so it also ends Stall and Cut.
void WebSocketServer::RefuseNewConnections(bool refuse) {
  impl_->acceptMode = refuse ? WebSocketAcceptMode::Refuse : WebSocketAcceptMode::Accept;
}

void WebSocketServer::SetAcceptMode(WebSocketAcceptMode mode) { impl_->acceptMode = mode; }

// With one open session and two stalled ones it cuts the two and returns 2. Neither raises a
// closed event, as they were never connected.
int WebSocketServer::CutPendingHandshakes() {
  // Copied first: each cut ends its connection, which leaves the map.
  std::vector<std::shared_ptr<WsConnection>> pending;
  for (const auto& [id, entry] : impl_->sessions)
    if (!entry.connected) pending.push_back(entry.conn);
  for (const auto& conn : pending) conn->Cut("Handshake timed out");
  return static_cast<int>(pending.size());
}

WebSocketAcceptMode WebSocketServer::AcceptMode() const { return impl_->acceptMode; }

std::vector<WebSocketSessionId> WebSocketServer::Sessions() const {
  std::vector<WebSocketSessionId> ids;
  for (const auto& [id, entry] : impl_->sessions) {
    if (entry.connected) ids.push_back(id);
  }
  return ids;
}

// The pointer leads into the connection object itself, so copy what must outlast the session.
const WebSocketSessionInfo* WebSocketServer::Session(WebSocketSessionId id) const {
  const auto* entry = impl_->FindConnected(id);
  return entry ? &entry->conn->Info() : nullptr;
}

}  // namespace platform
