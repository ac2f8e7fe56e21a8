// Developer shortcuts for testing a battle, reached from the developer
// console's battle page (which exists only in the developer build): win at
// once, let the wall die, level the wall up, shorten ultimate cooldowns, and
// switch skill display objects off. PlayerCheatSystem holds the cheats' place
// in the frame's system order and does nothing itself.
//
//   battle::PlayerCheatHelper::SetVictory(manager);
#pragma once

#include "core/ISystem.h"

namespace battle {

class BattleManager;
class BattleWorld;

class PlayerCheatHelper {
 public:
  // The battle is won: result 1 and a pause; the result flow sends the end.
  static void SetVictory(BattleManager* battleManager);
  // Queues a killing HP change on the wall.
  static void Suicide(BattleManager* battleManager);
  // The wall's experience reaches its next level.
  static void Upgrade(BattleManager* battleManager);
  static void ClearCD(BattleManager* battleManager, float cd);
  // Every hero skill tagged both Active and Ultimate gets cooldown `cd`, ready now.
  static void ClearUltimateCD(BattleWorld& world, float cd);
  // A fixed test set-up: hero 81 gets skill 81014 as a start skill (or, when
  // a hero has it already, hero 81's record of it is ready now); hero 92 gets
  // skill 92060 when no hero has it, and a gauge of 950 of 1000 filling by 10
  // a second. A hero not on the wall is left out.
  static void SpecialCheat(BattleManager* battleManager);
  static void SpecialCheat(BattleWorld& world);
  // Disabled: display objects made afterwards are dry runs; enabled: every model init flag is cleared.
  static void EnableSkillModel(BattleWorld& world, bool enable);
};

class PlayerCheatSystem final : public core::IUpdateSystem {
 public:
  explicit PlayerCheatSystem(BattleWorld&) {}
  void OnUpdate(float) override {}
};

}  // namespace battle
