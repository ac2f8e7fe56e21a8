// One named connection to the game server over WebSocket ("auth" or "main").
// It decodes every binary message into a Packet and hands it to its packet
// handler at once, or, while a per-frame budget is set, queues it and hands
// out at most the budget per Update; it sends frames and text, and reports the
// end of a connect attempt and the loss of the connection through its handler
// slots. Events of a socket the connection has let go are ignored.
//
//   net::NetConnection main("main");
//   main.SetHandlePacket([&](const net::Packet& p) { dispatcher.Dispatch(p.pktType, p.Body()); });
//   main.SetHandleDisconnect([](const std::string& reason) { ... });
//   auto attempt = main.Connect("ws://127.0.0.1:9100/game");   // poll attempt->IsCompleted()
//   ...
//   main.Update();                                             // once per frame
//
// A frame that does not decode, or whose packet is not valid, ends the
// connection with a disconnect whose reason begins "Packet error ". Close()
// and a new Connect() deliver the queued packets and raise no disconnect.
// Sends on a connection that is not open do nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/AsyncOp.h"
#include "net/Packet.h"

namespace platform {
class NetService;
class WebSocketClient;
struct WebSocketMessage;
}  // namespace platform

namespace net {

class NetConnection {
 public:
  // The result of one connect attempt: completed once, true when the socket opened.
  class ConnectResult final : public core::AsyncOp<bool> {
   public:
    bool Result() const override { return _result; }
    bool IsCompleted() const override { return _completed; }
    void SetResult(bool value) {
      _result = value;
      _completed = true;
    }

   private:
    bool _result = false;
    bool _completed = false;
  };

  using PacketHandler = std::function<void(const Packet& packet)>;
  using TextHandler = std::function<void(const std::string& text)>;
  using DisconnectHandler = std::function<void(const std::string& reason)>;
  using ConnectResultHandler = std::function<void(bool succeed)>;

  // The WebSocket message limit of the connection's sockets: above the longest
  // frame, so that an oversized frame reaches the frame check and is reported
  // as a packet error.
  static constexpr std::size_t MaxMessageSize = static_cast<std::size_t>(Packet::MaxFrameSize) + 64 * 1024;

  explicit NetConnection(std::string name);
  // On a given network service (the default one is polled by the frame loop).
  NetConnection(std::string name, platform::NetService& service);
  // Lets the socket go silently: no handler is called any more.
  ~NetConnection();
  NetConnection(const NetConnection&) = delete;
  NetConnection& operator=(const NetConnection&) = delete;

  const std::string& name() const { return _name; }
  const std::string& address() const { return _address; }

  // Closes what there is (delivering the queue, failing a pending attempt) and
  // starts a new attempt; the result completes when the socket opens or fails.
  std::shared_ptr<ConnectResult> Connect(const std::string& address);
  std::shared_ptr<ConnectResult> Reconnect() { return Connect(_address); }
  // Delivers the queued packets, fails a pending attempt and lets the socket go.
  // Raises no disconnect.
  void Close();

  bool IsConnecting() const;
  bool IsConnected() const;

  // The budget adopted the next time the queue runs empty in Update; 0 or less:
  // packets are handled as they arrive.
  void SetPerFrameCount(int cfgCount) { _configPerFrameCount = cfgCount; }
  int PerFrameCount() const { return _handlePacketCountPerFrame; }
  int ConfiguredPerFrameCount() const { return _configPerFrameCount; }
  std::size_t QueuedCount() const { return _packets.size(); }

  // The per-frame pump of the queue.
  void Update();

  // One text message; only while open.
  void Send(std::string_view text);
  // Encodes the stream (body written from offset 8, see PacketHelper) into a frame and
  // sends it as one binary message; only while open.
  void Send(std::uint16_t pktType, ByteBuffer&& packetStream);
  // The same for a body given as bytes.
  void Send(std::uint16_t pktType, std::span<const std::uint8_t> payload);

  // Writes the message to the log at level Info.
  void Log(std::string_view message) const;

  const PacketHandler& HandlePacket() const { return _handlePacket; }
  void SetHandlePacket(PacketHandler handler) { _handlePacket = std::move(handler); }
  const TextHandler& HandleText() const { return _handleText; }
  void SetHandleText(TextHandler handler) { _handleText = std::move(handler); }
  const DisconnectHandler& HandleDisconnect() const { return _handleDisconnect; }
  void SetHandleDisconnect(DisconnectHandler handler) { _handleDisconnect = std::move(handler); }
  const ConnectResultHandler& HandleConnectResult() const { return _handleConnectResult; }
  void SetHandleConnectResult(ConnectResultHandler handler) { _handleConnectResult = std::move(handler); }

 private:
  void OnOpen(platform::WebSocketClient& sender);
  void OnMessage(platform::WebSocketClient& sender, platform::WebSocketMessage& message);
  void OnDisconnect(platform::WebSocketClient& sender, const std::string& reason);
  void Disconnect(const std::string& reason);
  void Deliver(const Packet& packet);
  void CloseImpl();
  bool IsCurrent(const platform::WebSocketClient& sender) const;

  const std::string _name;
  platform::NetService& _service;
  std::string _address;
  std::unique_ptr<platform::WebSocketClient> _socket;
  std::shared_ptr<ConnectResult> _connecting;
  PacketHandler _handlePacket;
  TextHandler _handleText;
  DisconnectHandler _handleDisconnect;
  ConnectResultHandler _handleConnectResult;
  std::deque<Packet> _packets;
  int _handlePacketCountPerFrame = 0;
  int _configPerFrameCount = 0;
};

}  // namespace net
