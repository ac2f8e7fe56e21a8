// The graphs of one battle: one owner per graph name, made on first request
// from the pools with the battle world as agent and the battle's loop system
// as update service, shared by every unit that names the graph; at the end of
// the battle every graph goes back to its pool. The loop system runs the
// callbacks that tasks register (clocks) and the graphs switched to per-frame
// updating, once per battle frame, from the FSMSystem.
//
//   battle::FSMManager& m = *world.fsmManager;
//   std::shared_ptr<battle::GraphOwner> owner = m.GetFSM(row.Blueprint);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/graph/GraphOwner.h"
#include "battle/graph/IUpdateSystem.h"
#include "core/ISystem.h"

namespace battle {

class BattleWorld;

class LoopSystem final : public graph::IUpdateSystem {
 public:
  float deltaTime() const override { return deltaTime_; }
  std::int32_t frameCount() const override { return frameCount_; }
  int AddUpdateCall(graph::UpdateMode mode, std::function<void(std::int32_t)> call) override;
  void RemoveUpdateCall(graph::UpdateMode mode, int id) override;
  // Runs every registered call once with the frame count. Calls added while it
  // runs wait for the next frame; calls removed while it runs are not called.
  void OnUpdate(float deltaTime, std::int32_t frameCount);
  std::size_t CallCount() const;

 private:
  struct Call {
    int id;
    std::function<void(std::int32_t)> fn;
  };
  std::vector<Call> calls_;
  int lastId_ = 0;
  bool running_ = false;
  bool removedWhileRunning_ = false;
  float deltaTime_ = 0;
  std::int32_t frameCount_ = 0;
};

class FSMManager {
 public:
  explicit FSMManager(BattleWorld& world);
  ~FSMManager();
  FSMManager(const FSMManager&) = delete;
  FSMManager& operator=(const FSMManager&) = delete;

  // The battle's owner of that graph (its graph empty when the file is missing).
  // `namedBy` says which row names it ("Skill 1001"): a graph that no loaded
  // bundle holds is then one Error line naming the row, the graph and its
  // bundle, logged on the battle's first request of the name.
  std::shared_ptr<GraphOwner> GetFSM(const std::string& name, std::string_view namedBy = {});
  // The owner holding `graph` (looked up by the graph's name), or null.
  std::shared_ptr<GraphOwner> FindOwner(const graph::Graph& graph) const;
  BattleWorld& GetWorld() const { return *world_; }
  LoopSystem& GetSystem() { return system_; }
  // Every graph goes back to its pool (kept only when the pool is empty); the owners are forgotten.
  void OnWorldEnd();

 private:
  BattleWorld* world_;
  std::unordered_map<std::string, std::shared_ptr<GraphOwner>> _lookup;
  LoopSystem system_;
};

// The battle system that runs the loop system once per frame.
class FSMSystem final : public core::IUpdateSystem {
 public:
  explicit FSMSystem(BattleWorld& world) : _world(&world) {}
  void OnUpdate(float deltaTime) override;
  std::string Name = "FSMSystem";

 private:
  BattleWorld* _world;
};

// Fills the graph slots of the battle's hooks: the world's manager and the buffs' graph events.
void InstallGraphHooks(struct BattleHooks& hooks);
// Fills the buff services' value-store slots: a buff's named floats live in its graph store.
void InstallGraphBuffServices(struct BuffServices& services);

}  // namespace battle
