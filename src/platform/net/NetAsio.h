// Private to the network layer's implementation files: the Asio side of
// NetService and the helpers its clients and servers share. Never include this
// from a public header; it pulls in Boost.Asio.
#pragma once

#ifndef BOOST_ASIO_NO_DEPRECATED
#define BOOST_ASIO_NO_DEPRECATED
#endif
#ifndef BOOST_ASIO_NO_IOSTREAM
#define BOOST_ASIO_NO_IOSTREAM
#endif

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/net/NetService.h"

namespace boost::asio::ssl {
class context;
}

namespace platform {

struct NetService::Impl {
  boost::asio::io_context io{1};
  // The clients' TLS settings and the context made from them on first use (NetTlsStream.h).
  NetTlsSettings tls;
  std::shared_ptr<boost::asio::ssl::context> clientTls;
  std::string clientTlsError;
  // Keeps the context from running out of work, so that Poll never has to
  // restart it and Wait can block until the next handler is ready.
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work{io.get_executor()};
};

namespace net_detail {

// Sockets and timers bound to the io_context's own executor rather than Asio's
// type-erased default one: fewer and smaller template instantiations.
using Executor = boost::asio::io_context::executor_type;
using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, Executor>;
using Timer =
    boost::asio::basic_waitable_timer<std::chrono::steady_clock, boost::asio::wait_traits<std::chrono::steady_clock>, Executor>;
using Resolver = boost::asio::ip::basic_resolver<boost::asio::ip::tcp, Executor>;
using Acceptor = boost::asio::basic_socket_acceptor<boost::asio::ip::tcp, Executor>;

struct ServiceAccess {
  static boost::asio::io_context& Io(NetService& service) { return service.impl_->io; }
  static NetService::Impl& Of(NetService& service) { return *service.impl_; }
};

// The endpoint of an IP literal, or of "localhost" (always 127.0.0.1, where the
// local peers listen); none for other names, which need an asynchronous lookup.
std::optional<boost::asio::ip::tcp::endpoint> LiteralEndpoint(const std::string& host, std::uint16_t port);

// The listening endpoint of the local servers: 127.0.0.1:port.
boost::asio::ip::tcp::endpoint LoopbackEndpoint(std::uint16_t port);

// Opens `acceptor` on 127.0.0.1:port (0: any free port) and stores the bound
// port; false, logged with `what` (the server's kind), when that fails.
bool ListenLoopback(Acceptor& acceptor, std::uint16_t port, std::string_view what, std::uint16_t& boundPort);

// A readable reason for a failed network operation.
std::string ErrorText(const boost::system::error_code& ec);

// Cuts a TCP connection with a reset instead of an orderly shutdown.
template <class Socket>
void ResetSocket(Socket& socket) {
  boost::system::error_code ignored;
  if (!socket.is_open()) return;
  socket.set_option(boost::asio::socket_base::linger(true, 0), ignored);
  socket.close(ignored);
}

// Logs one line of the network layer through the engine log.
void LogWarning(std::string_view message);
void LogError(std::string_view message);

}  // namespace net_detail
}  // namespace platform
