// The agent node that owns the agent's message dispatcher and, as the agent's
// auto-delegate provider, attaches the registered message handlers (see
// ProtoEvent.h) of every node the agent creates, itself included, and detaches
// them when the node is destroyed. Preloading creates it before any other node.
//
//   net::RegisterNetModule();                                   // at start-up: names this node
//   auto& dispatch = core::GameAgentBase::Default()->Get<net::ProtoDispatcherNode>();
//   dispatch.dispatcher->Dispatch(event);
#pragma once

#include <memory>
#include <typeindex>

#include "core/AutoDelegate.h"
#include "core/GameAgentNode.h"
#include "net/ProtoDispatcher.h"

namespace net {

class ProtoDispatcherNode : public core::GameAgentNode, public core::IPreloadNode, public core::IAutoDelegateProvider {
 public:
  ProtoDispatcherNode();

  // Made with the node and kept for its life; connections wired to it share it.
  const std::shared_ptr<ProtoDispatcher> dispatcher;

  void OnCreate(platform::Object* obj) override;
  void OnDestroy(platform::Object* obj) override;
  void ProcessStatic(std::type_index type) override;

 protected:
  void OnDestroy() override;
};

// Names ProtoDispatcherNode as the agent's dispatch node and lists NetClientNode
// in the framework's module. Called once at start-up; calling it again changes nothing.
void RegisterNetModule();

}  // namespace net
