// The glue between a connection and the message dispatcher: wires a connection
// so that every packet is dispatched and connect results and disconnects reach
// the game as NetConnectResult and NetDisconnect; awaits a connect attempt
// frame by frame; sends messages. Requests are fire-and-forget: what the
// server decides arrives as pushes, through the dispatcher.
//
//   net::NetProtoBridge::SetProtoHandle(mainConn, dispatcher);
//   bool ok = co_await net::NetProtoBridge::ConnectAsync(mainConn, address);
//   net::NetProtoBridge::Send(mainConn, request);     // nothing when not open
//   auto reply = co_await net::NetProtoBridge::WaitResult<pbproto::GamePingNotify>(mainConn, 5.0);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "core/AsyncOp.h"
#include "net/NetConnection.h"
#include "net/ProtoDispatcher.h"
#include "net/ProtoHelper.h"
#include "platform/tasks/Task.h"

namespace pbproto {
class Message;
struct MessageDescriptor;
}  // namespace pbproto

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

  // The holder of one wait's result: completed once, later results are ignored.
  template <class T>
  class WaitResultOp final : public core::AsyncOp<std::shared_ptr<T>> {
   public:
    std::shared_ptr<T> Result() const override { return _result; }
    bool IsCompleted() const override { return _completed; }
    void SetResult(std::shared_ptr<T> obj) {
      if (_completed) return;
      _result = std::move(obj);
      _completed = true;
    }

   private:
    std::shared_ptr<T> _result;
    bool _completed = false;
  };

  // Waits for the first message of class T on the connection: null when the
  // connection is lost first, when `waitSeconds` (real time; 0 or less: no limit)
  // pass first, or when its body does not decode. While it waits, other packets
  // and a disconnect still reach the connection's previous handlers, which are
  // put back when the wait ends. The connection must outlive the wait.
  template <class T>
  static platform::Task<std::shared_ptr<T>> WaitResult(NetConnection& connection, double waitSeconds) {
    const std::uint16_t id = ProtoHelper::GetPacketType(std::type_index(typeid(T)), T::kDescriptor.name);
    std::shared_ptr<pbproto::Message> msg = co_await WaitMessage(connection, T::kDescriptor, id, waitSeconds);
    co_return std::static_pointer_cast<T>(std::move(msg));
  }
  static platform::Task<std::shared_ptr<pbproto::Message>> WaitMessage(NetConnection& connection,
                                                                       const pbproto::MessageDescriptor& type,
                                                                       std::uint16_t pktType, double waitSeconds);

  // The packet handler that SetProtoHandle installs: dispatches the packet's body,
  // logging (and dropping) a packet whose body cannot be read.
  static void HandlePacket(ProtoDispatcher& dispatcher, const Packet& packet);
};

}  // namespace net
