/*
 * Steers a flying sword by a small state machine: it picks a target, turns toward it, charges in a
 * straight line, flies on past it for a while and then picks again. Targets are remembered as
 * positions and not as segments, and the zero vector means that there is none. A reached position
 * goes on a timed list that keeps the choice from returning to it at once. Whatever the state,
 * each step ends with the same move, rotation and hit test.
 */
#include "minigame/mg75/MiniGame75Bullet8.h"

#include <algorithm>
#include <cmath>

#include "minigame/chain/SnakeMovePanel.h"
#include "minigame/mg75/MiniGame75BulletKinds.h"
#include "minigame/mg75/MiniGame75Helper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/UIObjectFactory.h"

namespace minigame {

namespace detail_MiniGame75Bullet8 {

constexpr float kDeg = 180.0f / 3.14159265358979f;

// Compares the squared length, so vectors shorter than 0.00001 count as no target.
bool IsNone(platform::Vector2 v) { return v.SqrMagnitude() < 1e-10f; }

// The shortest signed angle from a to e, in degrees.
float ShortestAngle(float a, float e) {
  // From 170 to -170 the remainder is -340, lifted to 20: a turn of 20 degrees across the seam
  // instead of 340 back. From 10 to 350 the result is -20.
  float d = std::fmod(e - a, 360.0f);
  if (d < 0) d += 360.0f;
  return d > 180.0f ? d - 360.0f : d;
}

}  // namespace detail_MiniGame75Bullet8

// The direction has y pointing up, unlike the field's coordinates.
void MiniGame75Bullet8::InitSword(platform::Vector2 initDir) {
  curDir = Normalize75(initDir);
  curState = MiniGame75SwordState::Seeking;
  targetReachDistance = 100;
}

// Without a target the sword stays in Seeking, so it flies straight on and asks again in the next
// step.
void MiniGame75Bullet8::StartTurn(platform::Vector2 target) {
  nextTarget = target;
  if (detail_MiniGame75Bullet8::IsNone(target)) {
    curState = MiniGame75SwordState::Seeking;
    return;
  }
  curState = MiniGame75SwordState::Turning;
  turningStartTime = platform::Time::RealtimeSinceStartup();
}

void MiniGame75Bullet8::UpdateBullet() {
  if (ShouldDestroyByTime()) {
    DestroyBullet();
    return;
  }
  const float now = platform::Time::RealtimeSinceStartup();
  const float dt = platform::Time::DeltaTime();
  switch (curState) {
    case MiniGame75SwordState::Seeking:
      StartTurn(SelectWeightedTarget());
      break;
    case MiniGame75SwordState::Charging:
      // The direction is not corrected during a charge; the goal is the spot chosen earlier, even
      // if the segment has moved on.
      if (platform::Vector2::Distance(PosOf(*this), curTarget) <= targetReachDistance) {
        AddTargetToExcludeList(curTarget);
        curState = MiniGame75SwordState::Overrun;
        overrunStartTime = now;
      }
      break;
    case MiniGame75SwordState::Overrun:
      if (now - overrunStartTime > overrunDuration) {
        // Expired spots are removed before choosing, so they are available again for this very
        // choice.
        CleanExpiredExcludes();
        StartTurn(SelectWeightedTarget());
      }
      break;
    case MiniGame75SwordState::Turning:
      Turn(now, dt);
      break;
  }
  MoveAlong(*this, curDir, Speed * dt);
  SetRotation(MiniGame75Rotation(curDir));
  const bool hit = CheckCollision(*this, 0, -1);
  // Penetration ends only a sword whose SpecialSkill is 0, and only on a step with a hit; others
  // last until their lifetime is over.
  if (SpecialSkill == 0 && hit && ShouldDestroyByPenetration()) DestroyBullet();
}

void MiniGame75Bullet8::Turn(float now, float dt) {
  using detail_MiniGame75Bullet8::kDeg;
  // Gives up a turn that has lost its sense, so that a new target is chosen in the next step.
  if (now - turningStartTime > maxTurningTime + 2 || detail_MiniGame75Bullet8::IsNone(nextTarget) ||
      platform::Vector2::Distance(PosOf(*this), nextTarget) > 1000) {
    curState = MiniGame75SwordState::Seeking;
    return;
  }
  // The y difference is negated to match curDir, whose y points up.
  const platform::Vector2 toTarget = Normalize75({nextTarget.x - X(), -(nextTarget.y - Y())});
  float a = std::atan2(curDir.y, curDir.x) * kDeg;
  const float e = std::atan2(toTarget.y, toTarget.x) * kDeg;
  const float radius = minturnRadius + (maxturnRadius - minturnRadius) * static_cast<float>(NextDouble());
  // Speed divided by radius is the turn rate in radians per second. At speed 600, radius 300 and a
  // frame of 0.02 s, that is 2 × 0.02 = 0.04 radians, about 2.3 degrees. The radius is drawn anew
  // each frame, so the curve is uneven.
  const float maxStep = Speed * kDeg / radius * dt;
  a += std::clamp(detail_MiniGame75Bullet8::ShortestAngle(a, e), -maxStep, maxStep);
  curDir = Normalize75({std::cos(a / kDeg), std::sin(a / kDeg)});
  // Charging starts once less than 1 degree is left or the turning time is up; in both cases the
  // direction snaps exactly onto the target.
  if (std::fabs(detail_MiniGame75Bullet8::ShortestAngle(a, e)) < 1.0f || now - turningStartTime > maxTurningTime) {
    curDir = toTarget;
    curTarget = nextTarget;
    curState = MiniGame75SwordState::Charging;
  }
}

// Near targets weigh more: distance 0 gives 3, 200 gives 1, and from 2900 on the weight stays at
// 0.1.
float MiniGame75Bullet8::DistanceWeight(float distance) { return std::clamp(300.0f / (distance + 100.0f), 0.1f, 3.0f); }

platform::Vector2 MiniGame75Bullet8::SelectWeightedTarget() {
  const auto& list = MiniGame75Helper::Get().monsterList;
  if (list.empty()) return platform::Vector2::Zero();
  std::vector<std::pair<platform::Vector2, float>> candidates;
  for (const auto& p : list) {
    if (!p) continue;
    const platform::Vector2 pos = PosOf(*p);
    if (IsOutside(pos)) continue;
    const float d = platform::Vector2::Distance(pos, PosOf(*this));
    if (d < minTargetDistance || IsTargetExcluded(pos)) continue;
    // The random factor between 0.5 and 1 lets a farther segment outweigh a slightly nearer one.
    candidates.emplace_back(pos, DistanceWeight(d) * (0.5f + 0.5f * static_cast<float>(NextDouble())));
  }
  return candidates.empty() ? platform::Vector2::Zero() : WeightedRandomSelect(candidates);
}

platform::Vector2 MiniGame75Bullet8::WeightedRandomSelect(
    const std::vector<std::pair<platform::Vector2, float>>& weightedTarget) {
  if (weightedTarget.empty()) return platform::Vector2::Zero();
  float total = 0;
  for (const auto& [pos, w] : weightedTarget) total += w;
  // With weights 1 and 3, a draw of 0.2 gives 0.8 and picks the first, while 0.5 gives 2 and picks
  // the second.
  const float pick = total * static_cast<float>(NextDouble());
  float sum = 0;
  for (const auto& [pos, w] : weightedTarget) {
    sum += w;
    if (sum >= pick) return pos;
  }
  return weightedTarget.front().first;
}

// Matches by nearness, so any segment within 60 of a remembered spot is passed over, not just the
// one charged at.
bool MiniGame75Bullet8::IsTargetExcluded(platform::Vector2 targetPos) const {
  const float now = platform::Time::RealtimeSinceStartup();
  for (const auto& [spot, time] : excludedTargets)
    if (platform::Vector2::Distance(spot, targetPos) < 60) return now - time < excludeDuration;
  return false;
}

// Only an identical position renews its time; a spot slightly beside it gets an entry of its own.
void MiniGame75Bullet8::AddTargetToExcludeList(platform::Vector2 targetPos) {
  const float now = platform::Time::RealtimeSinceStartup();
  for (auto& [spot, time] : excludedTargets)
    if (spot.x == targetPos.x && spot.y == targetPos.y) {
      time = now;
      return;
    }
  excludedTargets.emplace_back(targetPos, now);
}

void MiniGame75Bullet8::CleanExpiredExcludes() {
  const float now = platform::Time::RealtimeSinceStartup();
  std::erase_if(excludedTargets, [&](const auto& e) { return now - e.second > excludeDuration; });
}

// Must run before the item is created for the sword to be of this class.
void RegisterMiniGame75Sword() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://MiniGame75/Unit_bullet8",
                                                     [] { return std::make_shared<MiniGame75Bullet8>(); });
}

}  // namespace minigame
