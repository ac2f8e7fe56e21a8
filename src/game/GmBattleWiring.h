// The developer console's battle page over the running battle: GmServices::battle answers the
// battle manager of the loaded battle scene as an IGmBattle (the cheats, the skill picker's
// rows and the card state), or none while no battle scene runs.
//
//   game::GmBattleWiring::Install();
//   if (game::IGmBattle* battle = game::GmServices::Get().battle()) battle->Win();
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/GmServices.h"

namespace battle {
class BattleManager;
class BattleWorld;
}  // namespace battle

namespace game {

// One battle manager seen through the console's interface; every call on a manager without a
// world does nothing and answers neutrally.
class RunningGmBattle final : public IGmBattle {
 public:
  explicit RunningGmBattle(battle::BattleManager* manager = nullptr) : manager_(manager) {}
  void Attach(battle::BattleManager* manager) { manager_ = manager; }

  bool HasWorld() override;
  void Win() override;
  void Die() override;
  void LevelUp() override;
  void ClearCD(float cd) override;
  void SpecialCheat() override;
  void EnableSkillModel(bool enable) override;
  std::vector<Hero> Heroes() override;
  std::vector<GmSkillBuild> SkillBuildsOf(std::int32_t heroId) override;
  std::optional<GmSkillBuild> SkillBuild(std::int32_t id) override;
  std::string SkillName(std::int32_t id) override;
  bool IsObsolete(std::int32_t id) override;
  std::int32_t GetSlotIndex(std::int32_t heroId) override;
  std::int32_t GetSlotUpCount(std::int32_t slot) override;
  std::int32_t GetSkillLevel(std::int32_t slot, std::int32_t id) override;
  bool CheckSlotFull(std::int32_t slot) override;
  bool CheckCondition(std::int32_t slot, std::int32_t skillId, std::int32_t level) override;
  bool CheckOtherCondition(std::int32_t slot, std::int32_t cond, std::int32_t value) override;
  void ApplyCard(const GmSkillCard& card) override;

 private:
  battle::BattleWorld* World() const;

  battle::BattleManager* manager_ = nullptr;
};

class GmBattleWiring {
 public:
  // Fills GmServices::battle: the first battle manager of the loaded scenes, none without one.
  static void Install();
};

}  // namespace game
