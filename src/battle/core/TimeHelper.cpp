/*
 * Writes the battle speed to the world and the engine's time scale, and the chosen unit to the
 * world, skipping a target that is absent.
 */
#include "battle/core/TimeHelper.h"

#include "battle/core/BattleWorld.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace battle {

void TimeHelper::SetGameSpeed(BattleWorld* world, float speed) {
  if (speed <= 0) speed = 1;
  if (world) world->speed = speed;
  if (platform::Engine::CurrentOrNull()) platform::Time::SetTimeScale(speed);
}

void ShowRangeHelper::SetTarget(BattleWorld* world, int uid) {
  if (world) world->showRangeUID = uid;
}

}  // namespace battle
