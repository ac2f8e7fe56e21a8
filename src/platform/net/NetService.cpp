/*
 * Runs network handlers on the calling thread, either without blocking (Poll) or for a limited
 * time (Wait, which PollUntil repeats). They share the one I/O context in Impl, so all of them
 * must come from the same thread. The net_detail helpers below work with error codes and return
 * values, and turn failures into log lines or readable texts.
 */
#include "platform/net/NetService.h"

#include "platform/net/NetAsio.h"

#include <boost/asio/error.hpp>
#include <boost/asio/socket_base.hpp>

#include "platform/engine/LogStream.h"
#include "platform/net/NetTypes.h"

namespace platform {

NetService::NetService() : impl_(std::make_unique<Impl>()) {}

NetService::~NetService() = default;

NetService& NetService::Default() {
  static NetService service;
  return service;
}

std::size_t NetService::Poll() {
  auto& io = impl_->io;
  // The context stops itself when it runs out of work, and poll then returns 0 at once; without
  // the restart, operations started later would never complete.
  if (io.stopped()) io.restart();
  return io.poll();
}

std::size_t NetService::Wait(std::chrono::milliseconds limit) {
  auto& io = impl_->io;
  if (io.stopped()) io.restart();
  std::size_t ran = io.run_one_for(limit);
  if (ran > 0) ran += io.poll();
  return ran;
}

bool NetService::PollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return done();
    // The cast drops fractions, so 0.4 ms left would become a wait of 0 and a busy loop; the added
    // millisecond may overrun the deadline slightly.
    Wait(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now) + std::chrono::milliseconds(1));
  }
  return true;
}

namespace net_detail {

std::optional<boost::asio::ip::tcp::endpoint> LiteralEndpoint(const std::string& host, std::uint16_t port) {
  boost::system::error_code ec;
  const auto address = boost::asio::ip::make_address(host, ec);
  if (!ec) return boost::asio::ip::tcp::endpoint(address, port);
  // "localhost" is the one name answered without a lookup; the length test spares other names the
  // lower-case copy.
  if (host.size() == 9) {
    std::string lower;
    for (char c : host) lower.push_back((c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c);
    if (lower == "localhost") return LoopbackEndpoint(port);
  }
  return std::nullopt;
}

boost::asio::ip::tcp::endpoint LoopbackEndpoint(std::uint16_t port) { return {boost::asio::ip::address_v4::loopback(), port}; }

bool ListenLoopback(Acceptor& acceptor, std::uint16_t port, std::string_view what, std::uint16_t& boundPort) {
  if (acceptor.is_open()) return false;
  boost::system::error_code ec;
  const auto endpoint = LoopbackEndpoint(port);
  acceptor.open(endpoint.protocol(), ec);
  if (!ec) acceptor.set_option(boost::asio::socket_base::reuse_address(true), ec);
  if (!ec) acceptor.bind(endpoint, ec);
  if (!ec) acceptor.listen(boost::asio::socket_base::max_listen_connections, ec);
  // With port 0 the system picks a port, so the real one is read back.
  if (!ec) boundPort = acceptor.local_endpoint(ec).port();
  if (ec) {
    LogError("[Net] " + std::string(what) + " server cannot listen on port " + std::to_string(port) + ": " + ErrorText(ec));
    boost::system::error_code ignored;
    // Closing lets a later call pass the is_open test and try again.
    acceptor.close(ignored);
    return false;
  }
  return true;
}

std::string ErrorText(const boost::system::error_code& ec) {
  if (ec == boost::asio::error::eof) return "Connection closed by the peer";
  return ec.message();
}

void LogWarning(std::string_view message) { LogStream::Instance().Log(LogType::Warning, message); }

void LogError(std::string_view message) { LogStream::Instance().Log(LogType::Error, message); }

}  // namespace net_detail
}  // namespace platform
