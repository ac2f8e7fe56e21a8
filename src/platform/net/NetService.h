// The network service: owns the I/O context that every WebSocket and HTTP
// client and server of the program runs on, and runs their ready handlers when
// polled. The frame loop polls it once per frame on the main thread; every
// network event of every client and server fires from inside Poll, never from
// another thread and never from inside a call that started an operation.
//
//   platform::NetService& net = platform::NetService::Default();
//   platform::WebSocketClient socket(net, "ws://127.0.0.1:9000/game");
//   socket.Connect();
//   for (;;) { net.Poll(); /* the rest of the frame */ }
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/net/NetTls.h"

namespace platform {

namespace net_detail {
struct ServiceAccess;
}

class NetService {
 public:
  NetService();
  ~NetService();
  NetService(const NetService&) = delete;
  NetService& operator=(const NetService&) = delete;

  // The program's service, created on first use; the client's frame loop polls it.
  // Clients and servers must not outlive the service they run on.
  static NetService& Default();

  // Runs every handler that is ready now, without blocking; returns how many ran.
  // Call from one thread only, and not from inside a network callback.
  std::size_t Poll();

  // Blocks for at most `limit` until a handler is ready, runs it and then every
  // other ready handler; returns how many ran. For loops without a frame clock of
  // their own (the local server program) and for tests.
  std::size_t Wait(std::chrono::milliseconds limit);

  // Waits and runs handlers until `done` returns true or `limit` has passed;
  // returns the last value of `done`.
  bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

  // What the service's https:// and wss:// clients trust (NetTls.h); connections
  // opened from now on use it, open ones keep what they were verified with.
  void SetTls(NetTlsSettings settings);
  const NetTlsSettings& Tls() const;

 private:
  friend struct net_detail::ServiceAccess;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
