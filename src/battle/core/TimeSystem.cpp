/*
 * Zeroes the clock and takes the limit from the map at start, then advances time and frame on each
 * update.
 */
#include "battle/core/TimeSystem.h"

#include "battle/core/BattleWorld.h"

namespace battle {

void TimeSystem::OnStart() {
  world_->time = 0;
  world_->frame = 0;
  world_->timeMax = world_->map.duration;
}

void TimeSystem::OnUpdate(float deltaTime) {
  world_->fsmDeltaTime = deltaTime;
  world_->time += deltaTime;
  world_->frame += 1;
}

}  // namespace battle
