// The two systems only the idle battle behind the main screen runs:
// IdleMapSystem sets its map up through the scene's idle manager and removes
// the map's decoration units at the end; IdleResSystem empties every unit list
// at the end, which hands the display objects back to the model factory.
//
//   battle::IdleMapSystem::LoadMap() = [&](battle::BattleWorld&, const std::string& tiles) { return
//   idle.LoadMap(tiles); };
#pragma once

#include <functional>
#include <string>

#include "core/ISystem.h"

namespace battle {

class BattleWorld;

class IdleMapSystem final : public core::IStartSystem, public core::IDestorySystem {
 public:
  // Starts loading the tiles through the scene's idle manager; false when the
  // scene has none. Filled by the home base at start-up; empty: no idle manager.
  using MapLoader = std::function<bool(BattleWorld&, const std::string& tileRes)>;
  static MapLoader& LoadMap();

  explicit IdleMapSystem(BattleWorld& world) : world_(&world) {}
  void OnStart() override;
  void OnDestroy() override;

  std::string Name = "IdleMapSystem";

 private:
  BattleWorld* world_;
};

class IdleResSystem final : public core::IStartSystem, public core::IDestorySystem {
 public:
  explicit IdleResSystem(BattleWorld& world) : world_(&world) {}
  void OnStart() override {}
  void OnDestroy() override;

  std::string Name = "IdleResSystem";

 private:
  BattleWorld* world_;
};

}  // namespace battle
