/*
 * Ties both connections to the life of their agent node: Start gives them one shared dispatcher,
 * Update drains their queues, and OnDestroy closes them.
 */
#include "net/NetClientNode.h"

#include <string>

#include "core/GameAgentBase.h"
#include "net/NetProtoBridge.h"
#include "net/ProtoDispatcherNode.h"

namespace net {

NetClientNode::NetClientNode() : authConn(std::string(AuthConnectionName)), mainConn(std::string(MainConnectionName)) {}

void NetClientNode::SetMainHandleCount(int count) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent == nullptr) return;
  agent->Get<NetClientNode>().mainConn.SetPerFrameCount(count);
}

void NetClientNode::OnDestroy() {
  GameAgentNode::OnDestroy();
  // Close still delivers queued packets, so the base step has to come first: by then this node's
  // own handlers are gone.
  authConn.Close();
  mainConn.Close();
}

void NetClientNode::Start() {
  // Without an agent of its own the node uses the default one; with neither, the connections stay
  // without handlers.
  core::GameAgentBase* owner = agent.Get() ? agent.Get() : core::GameAgentBase::Default();
  if (owner == nullptr) return;
  const auto& dispatcher = owner->Get<ProtoDispatcherNode>().dispatcher;
  NetProtoBridge::SetProtoHandle(authConn, dispatcher);
  NetProtoBridge::SetProtoHandle(mainConn, dispatcher);
}

void NetClientNode::Update() {
  authConn.Update();
  mainConn.Update();
}

bool NetClientNodeUtils::IsAuthConnection(const NetConnection* connection) {
  // Compares names, not addresses, so a connection elsewhere with the same name also matches.
  return connection != nullptr && connection->name() == NetClientNode::AuthConnectionName;
}

bool NetClientNodeUtils::IsMainConnection(const NetConnection* connection) {
  return connection != nullptr && connection->name() == NetClientNode::MainConnectionName;
}

}  // namespace net
