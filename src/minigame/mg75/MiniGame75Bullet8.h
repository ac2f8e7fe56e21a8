// The seeking sword of mini-game 75 (kind 8, "Unit_bullet8"): it picks a spot near the chain by
// weighted chance (nearer segments weigh more; none nearer than 80, none within 60 of a spot
// reached in the last 1.5 s), turns toward it on a curve of a random radius, charges through it,
// overshoots for 0.3 s and picks the next, hitting what it passes until its lifetime ends or, with
// no special upgrade, its penetration is spent. Spots are positions taken when chosen.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "minigame/mg75/MiniGame75Bullet.h"

namespace minigame {

enum class MiniGame75SwordState : std::int32_t { Seeking = 0, Charging = 1, Overrun = 2, Turning = 3 };

class MiniGame75Bullet8 : public MiniGame75BulletBase {
 public:
  void UpdateBullet() override;
  std::pair<std::int32_t, float> GetHitVfxConfig() const override { return {8, 0.667f}; }
  void InitSword(platform::Vector2 initDir);

  // A spot chosen by weight among the segments on the field, or the zero vector for none.
  platform::Vector2 SelectWeightedTarget();
  platform::Vector2 WeightedRandomSelect(const std::vector<std::pair<platform::Vector2, float>>& weightedTarget);
  bool IsTargetExcluded(platform::Vector2 targetPos) const;
  void AddTargetToExcludeList(platform::Vector2 targetPos);
  void CleanExpiredExcludes();
  // The weight factor of a segment `distance` away, before the random half: 300 / (d + 100) within 0.1 to 3.
  static float DistanceWeight(float distance);

  MiniGame75SwordState curState = MiniGame75SwordState::Seeking;
  platform::Vector2 curDir{0, 1};
  platform::Vector2 curTarget, nextTarget;
  std::vector<std::pair<platform::Vector2, float>> excludedTargets;  // spot, time reached; in insertion order
  float excludeDuration = 1.5f;
  float minTargetDistance = 80;
  float overrunDuration = 0.3f;
  float overrunStartTime = 0;
  float turnSpeed = 10;
  float minturnRadius = 100;
  float maxturnRadius = 200;
  float turningStartTime = 0;
  float maxTurningTime = 5;
  float targetReachDistance = 10;

 private:
  void StartTurn(platform::Vector2 target);
  void Turn(float now, float dt);
};

void RegisterMiniGame75Sword();

}  // namespace minigame
