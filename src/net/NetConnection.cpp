/*
 * Carries packets over one WebSocket at a time and reports events through handlers and an
 * awaitable connect result. Connect replaces the socket; each binary message is decoded and then
 * delivered at once or queued for Update, depending on the packet budget. Close, a lost socket and
 * a bad packet all end in CloseImpl, which delivers what is queued, settles a pending attempt as
 * false and drops the socket without further events. The pending attempt and the socket are taken
 * out of their members before they are settled or closed, so code called from there finds the
 * connection already updated.
 */
#include "net/NetConnection.h"

#include <exception>
#include <utility>

#include "core/Log.h"
#include "net/NetPacketDefine.h"
#include "net/PacketHelper.h"
#include "platform/net/NetPump.h"
#include "platform/net/NetService.h"
#include "platform/net/WebSocketClient.h"

namespace net {

namespace detail_NetConnection {

// The address without its query, which may carry a session token.
std::string_view AddressForLog(std::string_view address) { return address.substr(0, address.find('?')); }

}  // namespace detail_NetConnection

NetConnection::NetConnection(std::string name) : NetConnection(std::move(name), platform::NetService::Default()) {}

NetConnection::NetConnection(std::string name, platform::NetService& service) : _name(std::move(name)), _service(service) {}

// Unlike Close, this drops queued packets without delivering them and calls no handler. A pending
// attempt is still settled, so that nobody waits on it forever, and the socket's handlers are
// cleared because they capture `this`.
NetConnection::~NetConnection() {
  if (_connecting) std::exchange(_connecting, nullptr)->SetResult(false);
  if (auto socket = std::move(_socket)) {
    socket->ClearHandlers();
    socket->Close();
  }
}

std::shared_ptr<NetConnection::ConnectResult> NetConnection::Connect(const std::string& address) {
  // Ends the previous connection first: its queued packets are delivered and its pending attempt
  // settles as false before the new address is stored.
  CloseImpl();
  _address = address;
  // The sockets of the default service need the frame loop's poll.
  if (&_service == &platform::NetService::Default()) platform::NetPump::Ensure();
  platform::WebSocketClientOptions options;
  options.maxMessageSize = MaxMessageSize;
  _socket = std::make_unique<platform::WebSocketClient>(_service, address, options);
  _socket->OnOpen([this](platform::WebSocketClient& sender) { OnOpen(sender); });
  _socket->OnClose([this](platform::WebSocketClient& sender, int, const std::string& reason) { OnDisconnect(sender, reason); });
  _socket->OnError([this](platform::WebSocketClient& sender, const std::string& message) { OnDisconnect(sender, message); });
  _socket->OnMessage(
      [this](platform::WebSocketClient& sender, platform::WebSocketMessage message) { OnMessage(sender, message); });
  // Stored before the socket starts, so that its events find the attempt. The local pointer lets
  // the caller have the result even if an event has already emptied `_connecting`.
  auto attempt = std::make_shared<ConnectResult>();
  _connecting = attempt;
  Log("[NetConnection] " + _name + " connect " + std::string(detail_NetConnection::AddressForLog(address)));
  _socket->Connect();
  return attempt;
}

void NetConnection::Close() { CloseImpl(); }

bool NetConnection::IsConnecting() const { return _connecting && !_connecting->IsCompleted(); }

bool NetConnection::IsConnected() const { return _socket && _socket->ReadyState() == platform::WebSocketState::Open; }

void NetConnection::Update() {
  int handled = 0;
  while (!_packets.empty()) {
    // With a budget of 2 and five packets queued, three frames handle 2, 2 and 1. The early return
    // also skips the budget change below, which therefore waits for the third frame.
    if (_handlePacketCountPerFrame > 0 && handled >= _handlePacketCountPerFrame) return;
    // Taken off the queue before it is delivered: a handler that closes the connection flushes the
    // queue, and must not meet this packet again.
    Packet packet = std::move(_packets.front());
    _packets.pop_front();
    ++handled;
    Deliver(packet);
  }
  // The budget changes only in a frame in which the queue ran empty, so that
  // packets are always handled in arrival order.
  if (_configPerFrameCount != _handlePacketCountPerFrame) _handlePacketCountPerFrame = _configPerFrameCount;
}

void NetConnection::Send(std::string_view text) {
  if (IsConnected()) _socket->SendText(text);
}

// Without an open connection the packet is dropped silently and the caller's stream is left
// untouched.
void NetConnection::Send(std::uint16_t pktType, ByteBuffer&& packetStream) {
  if (!IsConnected()) return;
  if (NetPacketDefine::EnableEditorSendLog) {
    // The stream begins with Packet::offset() bytes of head, which the logged size leaves out; a
    // stream shorter than that is logged as 0.
    const std::size_t head = static_cast<std::size_t>(Packet::offset());
    NetPacketDefine::LogSent(pktType, packetStream.size() > head ? packetStream.size() - head : 0);
  }
  const ByteBuffer frame = PacketHelper::Encode(pktType, std::move(packetStream));
  _socket->Send(frame);
}

void NetConnection::Send(std::uint16_t pktType, std::span<const std::uint8_t> payload) {
  if (!IsConnected()) return;
  ByteBuffer stream = PacketHelper::AllocPacketStream();
  // Appended behind what the allocated stream already holds, since the other overload counts the
  // first bytes as the head.
  stream.insert(stream.end(), payload.begin(), payload.end());
  Send(pktType, std::move(stream));
}

void NetConnection::Log(std::string_view message) const { core::Log::Info(message); }

// An event of a socket that has since been replaced or closed must not touch the current one.
bool NetConnection::IsCurrent(const platform::WebSocketClient& sender) const {
  return _socket != nullptr && sender.Id() == _socket->Id();
}

void NetConnection::OnOpen(platform::WebSocketClient& sender) {
  if (!IsCurrent(sender)) return;
  if (_connecting) std::exchange(_connecting, nullptr)->SetResult(true);
  if (const auto handler = _handleConnectResult) handler(true);
}

void NetConnection::OnDisconnect(platform::WebSocketClient& sender, const std::string& reason) {
  if (!IsCurrent(sender)) return;
  Disconnect(reason);
}

void NetConnection::Disconnect(const std::string& reason) {
  if (!_socket) return;
  // A failure while connecting is reported as a failed connect result, not as a disconnect, so one
  // failure calls one of the two handlers.
  if (IsConnecting()) {
    std::exchange(_connecting, nullptr)->SetResult(false);
    CloseImpl();
    if (const auto handler = _handleConnectResult) handler(false);
    return;
  }
  Log("[NetConnection] " + _name + " disconnected: " + reason);
  // Queued packets are delivered and the socket is gone before the handler runs, so the handler
  // sees a closed connection and may connect again.
  CloseImpl();
  if (const auto handler = _handleDisconnect) handler(reason);
}

void NetConnection::OnMessage(platform::WebSocketClient& sender, platform::WebSocketMessage& message) {
  if (!IsCurrent(sender)) return;
  // Text does not pass through the queue: it is handled at once, even while earlier packets still
  // wait for their frame.
  if (message.text) {
    if (const auto handler = _handleText) handler(std::string(message.Text()));
    return;
  }
  Packet packet;
  try {
    packet = PacketHelper::Decode(std::make_shared<const ByteBuffer>(std::move(message.data)));
  } catch (const std::exception& e) {
    // A packet that cannot be decoded ends the connection, just as an invalid one does below.
    Disconnect(std::string("Packet error ") + e.what());
    return;
  }
  if (!packet.IsValid()) {
    Disconnect("Packet error ");
    return;
  }
  if (NetPacketDefine::EnableEditorRecvLog) NetPacketDefine::LogReceived(packet.pktType, static_cast<std::size_t>(packet.size));
  // Direct delivery cannot overtake queued packets, because Update switches the budget to 0 only
  // when the queue is empty.
  if (_handlePacketCountPerFrame < 1) {
    Deliver(packet);
  } else {
    _packets.push_back(std::move(packet));
  }
}

void NetConnection::Deliver(const Packet& packet) {
  // Copied, so that the handler may replace itself.
  if (const auto handler = _handlePacket) handler(packet);
}

void NetConnection::CloseImpl() {
  // Packets that arrived before the end still reach their handler. Each is removed first, so a
  // nested close from the handler goes on with the rest and repeats none.
  while (!_packets.empty()) {
    Packet packet = std::move(_packets.front());
    _packets.pop_front();
    Deliver(packet);
  }
  if (_connecting) std::exchange(_connecting, nullptr)->SetResult(false);
  if (auto socket = std::move(_socket)) {
    // No event of this socket reaches the connection any more.
    socket->ClearHandlers();
    socket->Close();
  }
}

}  // namespace net
