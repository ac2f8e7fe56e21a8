// The local event of a finished connect attempt, dispatched like a server
// message under the id of its class name (19656) to the handlers of
// NetConnectResult. Not a wire message: it is made on the client.
//
//   void OnConnectResult(const net::NetConnectResult& e) { if (!e.succeed) ...; }
#pragma once

#include <string_view>

namespace net {

class NetConnection;

class NetConnectResult {
 public:
  NetConnectResult(NetConnection* connection, bool succeed) : connection(connection), succeed(succeed) {}

  static constexpr std::string_view TypeName() { return "NetConnectResult"; }
  static constexpr std::string_view FullTypeName() { return "net.NetConnectResult"; }

  NetConnection* connection;  // the connection whose attempt ended; not owned
  bool succeed;
};

}  // namespace net
