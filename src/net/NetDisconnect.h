// The local event of a lost connection, dispatched like a server message
// under the id of its class name (2899) to the handlers of NetDisconnect; a
// connection closed on purpose (Close, a new Connect) raises none. Handlers
// check which connection it was (NetClientNodeUtils).
//
//   void OnDisconnect(const net::NetDisconnect& e) { if (IsMainConnection(e.connection)) Relogin(); }
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace net {

class NetConnection;

class NetDisconnect {
 public:
  NetDisconnect(NetConnection* connection, std::string error) : connection(connection), error(std::move(error)) {}

  static constexpr std::string_view TypeName() { return "NetDisconnect"; }
  static constexpr std::string_view FullTypeName() { return "net.NetDisconnect"; }

  NetConnection* connection;  // the connection that was lost; not owned
  std::string error;          // the reason: the close reason, the error, or "Packet error ..."
};

}  // namespace net
