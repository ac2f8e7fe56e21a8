// Game speed of a battle: the world's speed and the engine's time scale
// together (battle time is scaled engine time, so speed runs the whole battle
// faster). A speed at or below 0 counts as 1.
//
//   battle::TimeHelper::SetGameSpeed(&world, 2.0f);
#pragma once

namespace battle {

class BattleWorld;

class TimeHelper {
 public:
  // `world` may be null (then only the engine's scale changes, when an engine runs).
  static void SetGameSpeed(BattleWorld* world, float speed);
};

// The unit whose attack range the battle screen draws (0: none).
class ShowRangeHelper {
 public:
  static void SetTarget(BattleWorld* world, int uid);
  static void Clear(BattleWorld* world) { SetTarget(world, 0); }
};

}  // namespace battle
