#include "core/GameAgentBase.h"

#include <stdexcept>
#include <string>

#include "core/GameDataNode.h"
#include "core/RunObserver.h"
#include "platform/engine/GameObject.h"

namespace core {

void GameAgentBase::Awake() { s_default = this; }

void GameAgentBase::ThrowInvalidCast(const GameAgentNode& node, const std::type_info& wanted) {
  throw InvalidCastException("Unable to cast object of type '" + TypeFullName(typeid(node)) + "' to type '" +
                             TypeFullName(wanted) + "'.");
}

GameAgentNode& GameAgentBase::Get(std::type_index type) {
  const AgentTypeInfo* info = AgentModule::Find(type);
  if (!info || info->kind != AgentTypeInfo::Kind::Node) {
    throw std::invalid_argument("'" + TypeFullName(type) + "' is not an agent node type of any module");
  }
  return GetNode(*info);
}

GameAgentNode* GameAgentBase::LiveNode(std::type_index type) const {
  const auto it = _nodeIndex.find(type);
  return it == _nodeIndex.end() ? nullptr : _nodes[it->second].node.Get();
}

void RunObserver::Install(RunObserver* observer) {
  const bool watched = installed_ && installed_->WatchesNodeReads();
  installed_ = observer;
  const bool watches = observer && observer->WatchesNodeReads();
  if (watched == watches) return;
  // The fast copies are emptied while node reads are heard, and filled again after.
  for (const AgentModule* module : AgentModule::All()) {
    for (const AgentTypeInfo* type : module->Types()) {
      if (type->kind == AgentTypeInfo::Kind::Node && type->makeNodeIns) type->makeNodeIns()->SetFast(!watches);
    }
  }
}

GameAgentNode& GameAgentBase::GetNode(const AgentTypeInfo& info) {
  GameAgentNode* node = LiveNode(info.type);
  GameAgentNode& found = node ? *node : CreateNode(info);
  RunObserver::HeardNodeRead(found);
  return found;
}

GameAgentNode& GameAgentBase::CreateNode(const AgentTypeInfo& info) {
  // A child of the agent's object at its local origin; the node's own
  // creation step runs inside addNode.
  platform::GameObject* go = platform::GameObject::Create(info.name, &GetGameObject());
  GameAgentNode* node = info.addNode(*go);
  node->agent = this;

  if (const auto it = _nodeIndex.find(info.type); it != _nodeIndex.end()) {
    _nodes[it->second].node = node;  // replaces a destroyed node in its place
  } else {
    _nodeIndex.emplace(info.type, _nodes.size());
    _nodes.push_back(NodeEntry{info.type, node});
  }

  std::unique_ptr<NodeIns<>> ins = info.makeNodeIns();
  ins->SetNode(node);
  _nodeInsList.push_back(std::move(ins));

  auto* provider = dynamic_cast<IAutoDelegateProvider*>(node);
  if (provider) _autoDelegate.AddProvider(provider);

  if (_blackBoard) _blackBoard->TrySetNode(info.name, *node);

  // Every provider hears of the node, the node itself included when it is one.
  platform::Ref<GameAgentNode> keep(node);
  _autoDelegate.OnCreate(node);
  if (!keep) throw std::logic_error("the node '" + info.name + "' was destroyed while it was announced");
  return *node;
}

GameAgentSystem* GameAgentBase::GetSystem(std::type_index type) {
  const AgentTypeInfo* info = AgentModule::Find(type);
  if (info && info->kind == AgentTypeInfo::Kind::System) return GetSystem(*info);
  // Not an agent system: null is stored and returned.
  if (const auto it = _systemIndex.find(type); it == _systemIndex.end()) {
    _systemIndex.emplace(type, _systems.size());
    _systems.push_back(SystemEntry{type, nullptr});
  }
  return nullptr;
}

GameAgentSystem* GameAgentBase::GetSystem(const AgentTypeInfo& info) {
  const auto it = _systemIndex.find(info.type);
  if (it != _systemIndex.end() && _systems[it->second].system) return _systems[it->second].system.get();
  std::shared_ptr<GameAgentSystem> system = info.makeSystem();
  system->agent = this;
  GameAgentSystem* raw = system.get();
  if (it != _systemIndex.end()) {
    _systems[it->second].system = std::move(system);
  } else {
    _systemIndex.emplace(info.type, _systems.size());
    _systems.push_back(SystemEntry{info.type, std::move(system)});
  }
  return raw;
}

void GameAgentBase::SetBlackboard(std::shared_ptr<IBlackboard> board) { _blackBoard = std::move(board); }

std::vector<platform::Ref<GameAgentNode>> GameAgentBase::Nodes() const {
  std::vector<platform::Ref<GameAgentNode>> out;
  out.reserve(_nodes.size());
  for (const NodeEntry& e : _nodes) out.push_back(e.node);
  return out;
}

void GameAgentBase::PreloadNodes(const AgentModule* module) {
  if (const AgentTypeInfo* dispatch = AgentModule::DispatchNode()) {
    // As Get<ProtoDispatcherNode>(): the slot first.
    if (!dispatch->slotNode()) GetNode(*dispatch);
  }
  std::vector<const AgentModule*> modules;
  if (module) {
    modules.push_back(module);
  } else {
    for (const AgentModule* m : AgentModule::All()) modules.push_back(m);
  }
  for (const AgentModule* m : modules) {
    const std::vector<const AgentTypeInfo*> types = m->Types();  // a copy: creation may register more
    for (const AgentTypeInfo* info : types) {
      if (info->kind == AgentTypeInfo::Kind::System) {
        GetSystem(*info);
      } else if (info->preload && !LiveNode(info->type)) {
        CreateNode(*info);
      }
    }
  }
}

void GameAgentBase::OnDestroyNode(GameAgentNode& node) {
  _autoDelegate.OnDestroy(&node);
  for (auto it = _nodeInsList.begin(); it != _nodeInsList.end(); ++it) {
    if ((*it)->GetNode() == &node) {
      (*it)->SetNode(nullptr);
      _nodeInsList.erase(it);
      break;
    }
  }
  if (auto* provider = dynamic_cast<IAutoDelegateProvider*>(&node)) _autoDelegate.RemoveProvider(provider);
}

void GameAgentBase::Update() {
  for (std::size_t i = 0; i < _systems.size(); ++i) {
    // Held here: a system may clear the agent (DestroyAll) from its own step.
    const std::shared_ptr<GameAgentSystem> system = _systems[i].system;
    if (system) system->Update();
  }
}

void GameAgentBase::DestroyAll() {
  GameAgentBase* agent = Default();
  if (!agent) return;
  if (agent->_blackBoard) agent->_blackBoard->Clear();
  // Player-state nodes are not reset here; ResetDatas does that before a login.
  for (const platform::Ref<GameAgentNode>& ref : agent->Nodes()) {
    GameAgentNode* node = ref.Get();
    if (node && !dynamic_cast<GameDataNode*>(node)) node->OnReset();
  }
  // Emptied now, so that the old nodes' destruction steps at the end of the
  // frame cannot empty slots that a new agent filled in the meantime.
  for (const auto& ins : agent->_nodeInsList) ins->SetNode(nullptr);
  agent->_nodes.clear();
  agent->_nodeIndex.clear();
  agent->_systems.clear();
  agent->_systemIndex.clear();
  agent->_nodeInsList.clear();
  platform::Object::Destroy(&agent->GetGameObject());
}

void GameAgentBase::ResetDatas() {
  GameAgentBase* agent = Default();
  if (!agent) return;
  for (const platform::Ref<GameAgentNode>& ref : agent->Nodes()) {
    if (auto* data = dynamic_cast<GameDataNode*>(ref.Get())) data->OnReset();
  }
}

}  // namespace core
