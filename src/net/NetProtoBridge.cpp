/*
 * Joins a NetConnection to a ProtoDispatcher and lets coroutines wait for network results.
 * Incoming packets go from the connection's handler through HandlePacket into the dispatcher;
 * connect results and disconnects are wrapped as local events and dispatched there too. Outgoing
 * messages get their id, are encoded and leave as one frame. WaitMessage works on the connection
 * itself: it puts its own handlers in front of the installed ones and restores those at the end,
 * so SetProtoHandle belongs before a wait, not during one.
 */
#include "net/NetProtoBridge.h"

#include <exception>

#include "core/Log.h"
#include "core/Refusal.h"
#include "core/RunObserver.h"
#include "net/NetConnectResult.h"
#include "net/NetDisconnect.h"
#include "net/PacketHelper.h"
#include "net/ProtoHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/Descriptor.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"

namespace net {

void NetProtoBridge::SetProtoHandle(NetConnection& connection, std::shared_ptr<ProtoDispatcher> dispatcher) {
  // Without a dispatcher the connection keeps the handlers it had.
  if (!dispatcher) return;
  connection.SetHandlePacket([dispatcher](const Packet& packet) { HandlePacket(*dispatcher, packet); });
  dispatcher->MakeChannel<NetConnectResult>();
  dispatcher->MakeChannel<NetDisconnect>();
  NetConnection* self = &connection;
  connection.SetHandleConnectResult([dispatcher, self](bool succeed) {
    NetConnectResult event(self, succeed);
    dispatcher->Dispatch(event);
  });
  connection.SetHandleDisconnect([dispatcher, self](const std::string& reason) {
    NetDisconnect event(self, reason);
    dispatcher->Dispatch(event);
  });
}

void NetProtoBridge::HandlePacket(ProtoDispatcher& dispatcher, const Packet& packet) {
  if (CORE_REFUSED(!packet.IsValid(), "a packet without its type or body")) return;
  try {
    // A view of the body inside the received frame; nothing is copied.
    dispatcher.Dispatch(packet.pktType, packet.Body());
  } catch (...) {
    // A frame that declares more body than it carries, or any other fault of this
    // packet: logged and dropped, the connection stays open.
    core::Log::Error("[Proto] Dispatch pktType=" + std::to_string(packet.pktType) + " HandlePacket Error");
  }
}

platform::Task<bool> NetProtoBridge::ConnectAsync(NetConnection& connection, std::string address) {
  // The task starts at once, so Connect runs before the caller goes on; an error it
  // raises ends the task. The connection is not touched after that.
  const std::shared_ptr<NetConnection::ConnectResult> attempt = connection.Connect(address);
  while (!attempt->IsCompleted()) co_await platform::Yield();
  co_return attempt->Result();
}

platform::Task<bool> NetProtoBridge::ReconnectAsync(NetConnection& connection) {
  const std::shared_ptr<NetConnection::ConnectResult> attempt = connection.Reconnect();
  while (!attempt->IsCompleted()) co_await platform::Yield();
  co_return attempt->Result();
}

void NetProtoBridge::Send(NetConnection& connection, const pbproto::Message* msg) {
  // This check comes before the id lookup, so on a closed connection even a message without an id
  // logs nothing.
  if (msg == nullptr || !connection.IsConnected()) return;
  const std::uint16_t id = ProtoHelper::GetPacketType(msg);
  if (id == 0) {
    core::Log::Error("[Proto] " + std::string(msg->GetDescriptor().fullName) + " has invalid pktType");
    return;
  }
  ByteBuffer stream = PacketHelper::AllocPacketStream();
  // If encoding throws, the Send below is not reached and no partial frame goes out.
  pbproto::Encode(*msg, stream);
  connection.Send(id, std::move(stream));
  // The class name of each message sent, after its frame went out, to the harness's observer.
  core::RunObserver::HeardMessageSent(msg->GetDescriptor().name);
}

platform::Task<std::shared_ptr<pbproto::Message>> NetProtoBridge::WaitMessage(NetConnection& connection,
                                                                              const pbproto::MessageDescriptor& type,
                                                                              std::uint16_t pktType, double waitSeconds) {
  const std::string className = type.name;
  if (pktType == 0) {
    core::Log::Error("[Proto] WaitResult<" + className + "> has invalid pktType");
    co_return nullptr;
  }
  auto op = std::make_shared<WaitResultOp<pbproto::Message>>();
  // Both handlers are saved before either is replaced; read later, they would be the wait's own
  // and the restore at the end would change nothing.
  NetConnection::PacketHandler previousPacket = connection.HandlePacket();
  NetConnection::DisconnectHandler previousDisconnect = connection.HandleDisconnect();
  connection.SetHandleDisconnect([op, previousDisconnect](const std::string& reason) {
    op->SetResult(nullptr);
    if (previousDisconnect) previousDisconnect(reason);
  });
  connection.SetHandlePacket([op, previousPacket, pktType, &type, className](const Packet& packet) {
    // The first matching packet is taken by the wait and does not reach the previous handler. A
    // second one arriving before the loop below wakes finds the wait completed and is passed on as
    // usual.
    if (packet.pktType != pktType || op->IsCompleted()) {
      if (previousPacket) previousPacket(packet);
      return;
    }
    // A refused packet does not complete the wait, which goes on for the next one.
    if (CORE_REFUSED(!packet.IsValid(), "an awaited packet without its type or body")) return;
    std::shared_ptr<pbproto::Message> msg = type.create();
    if (const pbproto::DecodeResult result = pbproto::Decode(packet.Body(), *msg); !result) {
      core::Log::Error("[Proto] WaitResult<" + className + "> deserialize failed: " + result.Describe());
      op->SetResult(nullptr);
      return;
    }
    op->SetResult(std::move(msg));
  });
  const double deadline = platform::Time::RealtimeSinceStartupAsDouble() + waitSeconds;
  // With waitSeconds 5 and a clock at 100.0, the first frame at or after 105.0 ends the wait with
  // null. With 0 the time is not looked at, and just a packet or a disconnect ends it.
  while (!op->IsCompleted()) {
    if (waitSeconds > 0 && platform::Time::RealtimeSinceStartupAsDouble() >= deadline)
      op->SetResult(nullptr);
    else
      co_await platform::Yield();
  }
  connection.SetHandlePacket(std::move(previousPacket));
  connection.SetHandleDisconnect(std::move(previousDisconnect));
  co_return op->Result();
}

}  // namespace net
