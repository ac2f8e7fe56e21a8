// The agent node that owns the client's two connections, "auth" and "main", for
// the agent's life: it wires both to the agent's message dispatcher when it
// starts, pumps both every frame, and closes both when it is destroyed. Every
// request of the game travels on "main"; "auth" is made, wired and pumped the
// same way but never connected.
//
//   auto& net = core::GameAgentBase::Default()->Get<net::NetClientNode>();
//   bool ok = co_await net::NetProtoBridge::ConnectAsync(net.mainConn, address);
//   net::NetClientNode::SetMainHandleCount(1);     // the world map: one packet per frame
#pragma once

#include <string_view>

#include "core/GameAgentNode.h"
#include "net/NetConnection.h"

namespace net {

class NetClientNode : public core::GameAgentNode, public core::IPreloadNode {
 public:
  static constexpr std::string_view AuthConnectionName = "auth";
  static constexpr std::string_view MainConnectionName = "main";

  NetClientNode();

  NetConnection authConn;
  NetConnection mainConn;

  // Sets the configured packet budget of the default agent's main connection
  // (the node is made on first request); nothing without a default agent.
  static void SetMainHandleCount(int count);

 protected:
  // The base step first (the node's handlers go), then both connections close.
  void OnDestroy() override;
  // Wires auth, then main, to the dispatcher of the agent's ProtoDispatcherNode.
  void Start() override;
  // Pumps auth, then main.
  void Update() override;
};

// Which of the node's connections a connection is, by its name.
class NetClientNodeUtils {
 public:
  static bool IsAuthConnection(const NetConnection* connection);
  static bool IsMainConnection(const NetConnection* connection);
};

}  // namespace net
