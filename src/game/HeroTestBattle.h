// Hero test battles in the client: the start data the hero library builds (battle::BattleInitData),
// handed to the battle scene through the battle manager's set-up, and the switch to the battle
// scene. Install() fills
// hero::HeroServices::startTestBattle at start-up.
//
//   game::HeroTestBattle::Install();
//   hero::HeroServices::Get().startTestBattle(hero::BattleHeroTestHelper::SetBattleInitData(51, *record));
#pragma once

#include "battle/core/BattleInitData.h"
#include "platform/tasks/Task.h"

namespace game {

class HeroTestBattle {
 public:
  // Starts the test battle: a map the battle cannot find is logged and nothing starts;
  // otherwise the start data becomes the battle scene's and the battle scene replaces the
  // current one. The Map table is loaded first when it is not.
  static platform::Task<> Start(battle::BattleInitData data);
  // The "Battle" scene: one "BattleManager" object running the battle from the default set-up.
  static void RegisterBattleScene();
  // Fills HeroServices::startTestBattle; registers the battle scene in a playing client
  // unless a scene of that name is registered already. Idempotent.
  static void Install();
};

}  // namespace game
