/*
 * Ties handlers to node lifetime: the runtime class of a created object selects what to attach,
 * and the object's identity finds it again at destruction.
 */
#include "net/ProtoDispatcherNode.h"

#include "core/AgentModule.h"
#include "net/NetClientNode.h"
#include "net/ProtoEventAutoDelegateUtils.h"

namespace net {

ProtoDispatcherNode::ProtoDispatcherNode() : dispatcher(std::make_shared<ProtoDispatcher>()) {}

void ProtoDispatcherNode::OnCreate(platform::Object* obj) {
  if (obj == nullptr) return;
  // The cast yields the start of the whole object, which the stored attach functions need for
  // their static_cast from void*.
  ProtoEventAutoDelegateUtils::AttachImpl(*dispatcher, dynamic_cast<void*>(obj), typeid(*obj));
}

void ProtoDispatcherNode::OnDestroy(platform::Object* obj) {
  if (obj == nullptr) return;
  dispatcher->RemoveByTarget(obj);
}

void ProtoDispatcherNode::ProcessStatic(std::type_index type) {
  ProtoEventAutoDelegateUtils::AttachImpl(*dispatcher, nullptr, type);
}

void ProtoDispatcherNode::OnDestroy() { GameAgentNode::OnDestroy(); }

void RegisterNetModule() {
  core::AgentModule::SetDispatchNode<ProtoDispatcherNode>();
  core::AgentModule::Framework().AddNode<NetClientNode>();
}

}  // namespace net
