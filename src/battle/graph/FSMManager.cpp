/*
 * Gives each battle its own set of graph owners and the per-frame loop behind them. A graph is
 * fetched from the process-wide pools on the first request of its name, kept in the lookup, and
 * given back when the world ends or the manager is destroyed. The loop system tolerates calls that
 * add or remove calls while it is running. The install functions at the end connect this to the
 * battle's hooks and the buff services.
 */
#include "battle/graph/FSMManager.h"

#include <algorithm>

#include "battle/buff/BuffServices.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleWorld.h"
#include "battle/graph/FSMBatHelper.h"
#include "battle/graph/FSMBundleHelper.h"
#include "battle/graph/FSMHelper.h"
#include "battle/graph/GraphLoader.h"
#include "core/Log.h"

namespace battle {

// ---- LoopSystem --------------------------------------------------------------

int LoopSystem::AddUpdateCall(graph::UpdateMode, std::function<void(std::int32_t)> call) {
  // Ids start at 1, which leaves 0 free as the mark of a removed call.
  calls_.push_back({++lastId_, std::move(call)});
  return lastId_;
}

void LoopSystem::RemoveUpdateCall(graph::UpdateMode, int id) {
  auto it = std::find_if(calls_.begin(), calls_.end(), [id](const Call& c) { return c.id == id; });
  if (it == calls_.end()) return;
  if (running_) {
    // Erasing now would shift the entries that OnUpdate is walking by index.
    it->id = 0;  // dropped after the walk
    removedWhileRunning_ = true;
  } else {
    calls_.erase(it);
  }
}

void LoopSystem::OnUpdate(float deltaTime, std::int32_t frameCount) {
  // Stored before the early return, so readers get this frame's time even when no call is
  // registered.
  deltaTime_ = deltaTime;
  frameCount_ = frameCount;
  if (calls_.empty() || running_) return;
  running_ = true;
  // The count is fixed up front: with three calls, of which the second adds one, the list grows to
  // four but the fourth first runs next frame.
  const std::size_t n = calls_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (calls_[i].id == 0) continue;
    auto fn = calls_[i].fn;  // the call may add calls (and move the list)
    fn(frameCount);
  }
  running_ = false;
  if (removedWhileRunning_) {
    std::erase_if(calls_, [](const Call& c) { return c.id == 0; });
    removedWhileRunning_ = false;
  }
}

std::size_t LoopSystem::CallCount() const {
  return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.id != 0; }));
}

// ---- FSMManager --------------------------------------------------------------

FSMManager::FSMManager(BattleWorld& world) : world_(&world) {
  _lookup.reserve(128);
  FSMHelper::InitEnv();
}

FSMManager::~FSMManager() { OnWorldEnd(); }

std::shared_ptr<GraphOwner> FSMManager::GetFSM(const std::string& name, std::string_view namedBy) {
  // Every unit naming this graph gets the same owner. Missing graphs are stored too, so their
  // error is logged once per battle.
  if (auto it = _lookup.find(name); it != _lookup.end()) return it->second;
  if (!name.empty() && !graph::GraphLoader::Contains(name)) {
    const std::string bundle = FSMBundleHelper::BundleOfBlueprint(name);
    const std::string where =
        bundle.empty() ? std::string("names no graph bundle") : "no loaded graph bundle holds (bundle " + bundle + ")";
    // For "Skill 1001" and "Hero01/Skill1" the line reads: Skill 1001 names graph Hero01/Skill1,
    // which no loaded graph bundle holds (bundle Hero01): it runs as an empty graph.
    core::Log::Error(
        "[FSMManager] " +
        (namedBy.empty() ? "graph " + name + ": " + where : std::string(namedBy) + " names graph " + name + ", which " + where) +
        ": it runs as an empty graph");
  }
  std::shared_ptr<GraphOwner> owner = FSMHelper::SetupAsTemplate(name, world_, &system_);
  owner->updateMode = graph::UpdateMode::Manual;
  _lookup.emplace(name, owner);
  return owner;
}

std::shared_ptr<GraphOwner> FSMManager::FindOwner(const graph::Graph& graph) const {
  // The name only finds the candidate; the pointer comparison rejects a graph of the same name
  // held by someone else, such as another battle.
  if (auto it = _lookup.find(graph.name); it != _lookup.end() && it->second && it->second->graph() == &graph) return it->second;
  return nullptr;
}

void FSMManager::OnWorldEnd() {
  // Only the graph leaves; units may still share the owner. Clearing the lookup makes a second
  // call, as from the destructor, do nothing.
  for (auto& [name, owner] : _lookup) FSMHelper::ReturnToPool(name, owner->TakeGraph(), true);
  _lookup.clear();
}

// ---- FSMSystem ---------------------------------------------------------------

void FSMSystem::OnUpdate(float deltaTime) {
  if (_world->fsmManager) _world->fsmManager->GetSystem().OnUpdate(deltaTime, _world->frame);
}

// ---- hooks -------------------------------------------------------------------

void InstallGraphHooks(BattleHooks& hooks) {
  hooks.CreateFSMManager = [](BattleWorld& world) { world.fsmManager = std::make_shared<FSMManager>(world); };
  hooks.PostBuffGraphEvent = [](BattleWorld&, BuffData& buff, GameBuffEvent event) {
    FSMBatHelper::Start(buff.graphOwner.get(), GraphEventOf(event), buff);
  };
}

}  // namespace battle

namespace battle {

void InstallGraphBuffServices(BuffServices& services) {
  services.GetMappingFloat = [](BuffData& buff, std::string_view name) {
    // Reading can create the buff's store, since PropMapping makes it on first use.
    return FSMBatHelper::PropMapping(buff)->GetValue<float>(name);
  };
  services.SetMappingFloat = [](BuffData& buff, std::string_view name, float value) {
    FSMBatHelper::PropMapping(buff)->SetValue<float>(name, value);
  };
}

}  // namespace battle
