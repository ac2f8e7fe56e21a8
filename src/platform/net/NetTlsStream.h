// Private to the network layer's implementation files: the byte stream under
// every HTTP and WebSocket connection, plain TCP or TLS over it, and the TLS
// contexts of clients and local servers. It pulls in Boost.Asio's SSL streams
// (OpenSSL); never include it from a public header.
#pragma once

#include "platform/net/NetAsio.h"

#include <boost/asio/async_result.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/beast/websocket/teardown.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace platform {
namespace net_detail {

using TlsContext = boost::asio::ssl::context;

// The clients' context of `service` for its current settings: the system trust
// store plus the extra CA file, peer verification, TLS 1.2 at least. Null, with
// the reason in *error, when the settings cannot be loaded (a missing CA file).
std::shared_ptr<TlsContext> ClientTlsContext(NetService& service, std::string* error);

// A server context presenting `files`; null, with the reason in *error, when
// either file cannot be loaded or the key does not match the certificate.
std::shared_ptr<TlsContext> ServerTlsContext(const NetTlsServerFiles& files, std::string* error);

// A TCP stream that may run TLS over itself once connected (UseTls). Reads and
// writes go through TLS when it is on and straight to the socket otherwise, so
// that one instantiation of Beast's HTTP and WebSocket code serves both schemes.
class NetStream {
 public:
  using executor_type = Executor;
  using next_layer_type = Socket;
  using lowest_layer_type = Socket;
  using TlsStream = boost::asio::ssl::stream<Socket&>;

  explicit NetStream(const Executor& executor) : socket_(executor) {}
  explicit NetStream(Socket&& socket) : socket_(std::move(socket)) {}
  NetStream(const NetStream&) = delete;
  NetStream& operator=(const NetStream&) = delete;

  executor_type get_executor() noexcept { return socket_.get_executor(); }
  Socket& next_layer() noexcept { return socket_; }
  Socket& lowest_layer() noexcept { return socket_; }

  // Puts TLS over the socket, to be followed by the handshake. A client names the
  // host it wants: it is sent as SNI (names only) and the peer's certificate must
  // be for it (the name, or the address for an IP literal), unless the context
  // verifies nothing. False, with the reason in *error, when OpenSSL refuses.
  bool UseTls(std::shared_ptr<TlsContext> context, std::string_view clientHost, std::string* error);
  bool IsTls() const noexcept { return tls_ != nullptr; }
  TlsStream& TlsLayer() noexcept { return *tls_; }

  // Why a TLS handshake with `host` failed: the certificate check's reason when
  // the peer's certificate was refused, else OpenSSL's.
  std::string HandshakeErrorText(const boost::system::error_code& ec, std::string_view host) const;

  template <class MutableBuffers, class Token>
  auto async_read_some(const MutableBuffers& buffers, Token&& token) {
    return boost::asio::async_initiate<Token, void(boost::system::error_code, std::size_t)>(
        [this](auto handler, const MutableBuffers& b) {
          if (tls_) {
            tls_->async_read_some(b, std::move(handler));
          } else {
            socket_.async_read_some(b, std::move(handler));
          }
        },
        token, buffers);
  }

  template <class ConstBuffers, class Token>
  auto async_write_some(const ConstBuffers& buffers, Token&& token) {
    return boost::asio::async_initiate<Token, void(boost::system::error_code, std::size_t)>(
        [this](auto handler, const ConstBuffers& b) {
          if (tls_) {
            tls_->async_write_some(b, std::move(handler));
          } else {
            socket_.async_write_some(b, std::move(handler));
          }
        },
        token, buffers);
  }

 private:
  Socket socket_;
  std::shared_ptr<TlsContext> context_;  // outlives tls_, which refers to it
  std::unique_ptr<TlsStream> tls_;
};

// The WebSocket teardown: the TCP connection's own, also under TLS. The closing
// handshake has already ended the session, so no TLS close_notify is waited for.
void teardown(boost::beast::role_type role, NetStream& stream, boost::system::error_code& ec);

template <class TeardownHandler>
void async_teardown(boost::beast::role_type role, NetStream& stream, TeardownHandler&& handler) {
  boost::beast::websocket::async_teardown(role, stream.next_layer(), std::forward<TeardownHandler>(handler));
}

// A readable reason for a failed read or write on a NetStream: a TLS peer that
// left without closing TLS reads as closed by the peer.
std::string StreamErrorText(const boost::system::error_code& ec);

}  // namespace net_detail
}  // namespace platform
