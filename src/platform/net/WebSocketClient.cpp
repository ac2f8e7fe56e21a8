// The WebSocket client on Boost.Beast: its side of the opening (resolving,
// connecting, the client handshake) and the socket object over the shared
// connection (WsConnection.h).
#include "platform/net/WebSocketClient.h"

#include "platform/net/WsConnection.h"

#include <boost/asio/connect.hpp>

namespace platform {
namespace detail_WebSocketClient {

// Opens an outgoing connection as a chain of asynchronous steps: resolve, TCP connect, optional
// TLS handshake, WebSocket handshake, then Opened(). Each step starts from the completion handler
// of the one before, and the first failure goes to End() with its error text. WebSocketClient
// holds the connection by shared pointer and receives its events through Impl, which passes them
// to the user's handlers. Connect() must run before anything can be sent, and Close() or
// destruction detaches Impl before the connection shuts down.
void WsConnection::StartClient(const NetUrl& url, const WsLimits& limits, std::shared_ptr<TlsContext> tls) {
  limits_ = limits;
  tls_ = std::move(tls);
  host_ = url.host;
  hostHeader_ = url.HostHeader();
  target_ = url.target;
  // Armed before the first step, so one time limit covers resolving, connecting and both
  // handshakes together rather than each of them.
  ArmTimer(limits.openTimeout, "Connection timed out");
  auto self = shared_from_this();
  if (auto endpoint = net_detail::LiteralEndpoint(url.host, url.port)) {
    endpoints_.push_back(*endpoint);
    ConnectTcp();
    return;
  }
  resolver_.async_resolve(url.host, std::to_string(url.port), [self](const ErrorCode& ec, const Resolver::results_type& results) {
    // The connection can end, for example by the timer, while this operation is pending. Its
    // handler still runs afterwards, so each handler of the chain checks ended_ before it reports
    // or starts anything.
    if (self->ended_) return;
    if (ec) return self->End(false, 0, net_detail::ErrorText(ec));
    for (const auto& entry : results) self->endpoints_.push_back(entry.endpoint());
    self->ConnectTcp();
  });
}

void WsConnection::ConnectTcp() {
  auto self = shared_from_this();
  // Tries the endpoints in order until one accepts. An error arrives here only when none did, and
  // it is the one from the last attempt.
  asio::async_connect(Tcp(), endpoints_, [self](const ErrorCode& ec, const tcp::endpoint&) {
    if (self->ended_) return;
    if (ec) return self->End(false, 0, net_detail::ErrorText(ec));
    self->ConfigureStream(beast::role_type::client);
    if (!self->tls_) return self->ClientHandshake();
    std::string error;
    // The TLS layer is set up only once TCP is connected, and must exist before TlsLayer() is used
    // below.
    if (!self->ws_.next_layer().UseTls(self->tls_, self->host_, &error)) return self->End(false, 0, error);
    self->ws_.next_layer().TlsLayer().async_handshake(asio::ssl::stream_base::client, [self](const ErrorCode& ec) {
      if (self->ended_) return;
      if (ec) return self->End(false, 0, self->ws_.next_layer().HandshakeErrorText(ec, self->host_));
      self->ClientHandshake();
    });
  });
}

void WsConnection::ClientHandshake() {
  auto self = shared_from_this();
  ws_.async_handshake(hostHeader_, target_, [self](const ErrorCode& ec) {
    if (self->ended_) return;
    if (ec) return self->End(false, 0, net_detail::StreamErrorText(ec));
    self->Opened();
  });
}

}  // namespace detail_WebSocketClient

using detail_WebSocketClient::WsConnection;

// ---------------------------------------------------------------------------
// WebSocketClient

struct WebSocketClient::Impl final : detail_WebSocketClient::WsEvents {
  // Hands the connection a plain pointer to this Impl. The connection may outlive it, so the
  // pointer has to be detached before Impl is destroyed.
  Impl(WebSocketClient& owner, NetService& service, std::string address, WebSocketClientOptions options)
      : owner(owner),
        service(service),
        address(std::move(address)),
        options(options),
        conn(std::make_shared<WsConnection>(net_detail::ServiceAccess::Io(service), detail_WebSocketClient::NextClientId())) {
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
  // Picks one of two handlers: a close frame with code 1001 and reason "bye" calls onClose(owner,
  // 1001, "bye"), while a time-out calls onError with the text alone and drops the code.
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
  NetService& service;
  const std::string address;
  const WebSocketClientOptions options;
  // Shared with the pending asynchronous operations, which keep the connection alive for the
  // closing handshake after Impl is gone.
  const std::shared_ptr<WsConnection> conn;
  bool connectCalled = false;
  OpenHandler onOpen;
  CloseHandler onClose;
  ErrorHandler onError;
  MessageHandler onMessage;
};

WebSocketClient::WebSocketClient(NetService& service, std::string address, WebSocketClientOptions options)
    : impl_(std::make_unique<Impl>(*this, service, std::move(address), options)) {}

// Detaching comes first: the close goes on after impl_ is freed, and an event would then reach a
// dead object.
WebSocketClient::~WebSocketClient() {
  impl_->conn->Detach();
  impl_->conn->RequestClose(1000, {});
}

void WebSocketClient::OnOpen(OpenHandler handler) { impl_->onOpen = std::move(handler); }
void WebSocketClient::OnClose(CloseHandler handler) { impl_->onClose = std::move(handler); }
void WebSocketClient::OnError(ErrorHandler handler) { impl_->onError = std::move(handler); }
void WebSocketClient::OnMessage(MessageHandler handler) { impl_->onMessage = std::move(handler); }

// Empties the handlers but leaves the connection running; later events still reach Impl and are
// skipped there.
void WebSocketClient::ClearHandlers() {
  impl_->onOpen = nullptr;
  impl_->onClose = nullptr;
  impl_->onError = nullptr;
  impl_->onMessage = nullptr;
}

// Every failure before the network is touched resets url and leaves its text in error, so the
// single !url branch below reports them all.
void WebSocketClient::Connect() {
  if (impl_->connectCalled) return;
  // Never set back, so a socket that failed or closed cannot be reused; reconnecting takes a new
  // object.
  impl_->connectCalled = true;
  std::string error;
  auto url = NetUrl::Parse(impl_->address, &error);
  if (url && url->scheme != "ws" && url->scheme != "wss") {
    error = "Not a WebSocket address (ws:// or wss://)";
    url.reset();
  }
  std::shared_ptr<net_detail::TlsContext> tls;
  if (url && url->scheme == "wss") {
    tls = net_detail::ClientTlsContext(impl_->service, &error);
    if (!tls) url.reset();
  }
  if (!url) {
    net_detail::LogWarning("[Net] WebSocket " + std::to_string(Id()) + " cannot connect: " + error);
    // Goes through the connection instead of calling onError here, so the caller does not get an
    // event from inside Connect().
    impl_->conn->Cut(error);
    return;
  }
  const detail_WebSocketClient::WsLimits limits{impl_->options.maxMessageSize, impl_->options.connectTimeout,
                                                impl_->options.closeTimeout};
  impl_->conn->StartClient(*url, limits, std::move(tls));
}

bool WebSocketClient::Send(std::span<const std::uint8_t> bytes) {
  return impl_->conn->Send(false, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// Copies the characters into a vector the connection owns, so the view need not outlive the call.
// The flag true marks a text message, false a binary one.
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

}  // namespace platform
