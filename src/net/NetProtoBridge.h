// The glue between a connection and the message dispatcher: wires a connection
// so that every packet is dispatched and connect results and disconnects reach
// the game as NetConnectResult and NetDisconnect; awaits a connect attempt
// frame by frame; sends messages. Requests are fire-and-forget: what the
// server decides arrives as pushes, through the dispatcher.
//
//   net::NetProtoBridge::SetProtoHandle(mainConn, dispatcher);
//   bool ok = co_await net::NetProtoBridge::ConnectAsync(mainConn, address);
//   net::NetProtoBridge::Send(mainConn, request);     // nothing when not open
#pragma once

#include <memory>
#include <string>

#include "net/NetConnection.h"
#include "net/ProtoDispatcher.h"
#include "platform/tasks/Task.h"

namespace pbproto {
class Message;
}

namespace net {

class NetProtoBridge {
 public:
  // Sets the connection's packet, connect-result and disconnect handlers to feed
  // the dispatcher (which they keep alive), and makes the channels of the two
  // local events. Calling it again replaces the handlers.
  static void SetProtoHandle(NetConnection& connection, std::shared_ptr<ProtoDispatcher> dispatcher);

  // Connects and waits frame by frame until the attempt ends: true when the
  // connection opened, false when it failed or was given up (Close, a new
  // Connect). No time-out of its own.
  static platform::Task<bool> ConnectAsync(NetConnection& connection, std::string address);
  static platform::Task<bool> ReconnectAsync(NetConnection& connection);

  // Serialises the message behind the frame header and sends it as one frame.
  // Nothing is sent, and nothing reported, for a missing message or a connection
  // that is not open. An error of the encoding reaches the caller.
  static void Send(NetConnection& connection, const pbproto::Message* msg);
  static void Send(NetConnection& connection, const pbproto::Message& msg) { Send(connection, &msg); }
  static void Send(NetConnection* connection, const pbproto::Message* msg) {
    if (connection) Send(*connection, msg);
  }

  // The packet handler that SetProtoHandle installs: dispatches the packet's body,
  // logging (and dropping) a packet whose body cannot be read.
  static void HandlePacket(ProtoDispatcher& dispatcher, const Packet& packet);
};

}  // namespace net
