// The idle battle's two own systems. TrainingDropSystem turns the loot of this frame's
// fallen enemies into what the idle rewards gained since their last push (the other items
// whole, then the gold a few coins at a time) and lets it fly to the collector;
// TrainingCollectSystem plays the collector's animation of how long the rewards have
// been accumulating (stage 1 to 3), a shake when something arrived this frame.
//
//   systems.Add(std::make_unique<home::TrainingDropSystem>(world));
//   std::int32_t stage = home::TrainingCollectSystem::Stage(elapsed, thresholds);
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ISystem.h"

namespace battle {
class BattleWorld;
class IRandomSource;
struct ItemLootInfo;
}  // namespace battle

namespace home {

class TrainingDropSystem final : public core::IUpdateSystem {
 public:
  explicit TrainingDropSystem(battle::BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

  // Fills a loot entry from the gains: another item whole (the last one listed), else
  // 1 to min(gold left, TrainingDropGoldMaxNum) gold; false when nothing is left.
  static bool FillFromNewList(std::map<std::int32_t, std::int32_t>& newList, battle::ItemLootInfo& entry,
                              battle::IRandomSource& random);

  std::string Name = "TrainingDropSystem";

 private:
  battle::BattleWorld* world_;
};

class TrainingCollectSystem final : public core::IUpdateSystem {
 public:
  static inline const std::array<const char*, 4> ShakeActions = {nullptr, "shake01", "shake02", "shake03"};
  static inline const std::array<const char*, 4> IdleActions = {nullptr, "idle01", "idle02", "idle03"};

  explicit TrainingCollectSystem(battle::BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

  // The first threshold the elapsed seconds are below, or the number of thresholds; past
  // the third threshold the collector stays at stage 3, its last animation.
  static std::int32_t Stage(std::int64_t elapsed, const std::vector<std::int32_t>& thresholds);

  std::string Name = "TrainingCollectSystem";

 private:
  battle::BattleWorld* world_;
};

}  // namespace home
