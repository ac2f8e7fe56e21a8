// DropCollectionSystem makes a collection unit for every pending drop whose
// delay has run out and gives it its opening hop or pop; ItemLootSystem empties
// the frame's item drop list at the end of the frame.
//
//   registry.Register<battle::DropCollectionSystem>("DropCollectionSystem");
#pragma once

#include <cstdint>

#include "core/ISystem.h"

namespace battle {

class BattleWorld;
struct NpcEntity;

class DropCollectionSystem final : public core::IUpdateSystem {
 public:
  explicit DropCollectionSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

  // Gives a map-drop unit the item of the first row of its loot group.
  static void SetDropConfig(BattleWorld& world, NpcEntity& e, std::int64_t lootID);

 private:
  BattleWorld* world_;
};

class ItemLootSystem final : public core::ILateUpdateSystem {
 public:
  explicit ItemLootSystem(BattleWorld& world) : world_(&world) {}
  void OnLateUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

}  // namespace battle
