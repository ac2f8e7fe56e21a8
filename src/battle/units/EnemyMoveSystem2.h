// The enemies' fixed-step walk: down to the wall line (or along the wave's
// direction, bouncing off the field's sides), side-stepping the obstacles the
// heroes' skills put down, held inside enclosing circles, and pushed by hits
// with the push checked against the side, the wall and the obstacles.
//
//   registry.Register<battle::EnemyMoveSystem2>("EnemyMoveSystem2");
//   system.OnFixedUpdate(0.02f);
#pragma once

#include <cstdint>
#include <vector>

#include "core/ISystem.h"
#include "platform/engine/Vector.h"

namespace battle {

class BattleWorld;
struct Actor;
struct NpcEntity;

class EnemyMoveSystem2 final : public core::IFixedUpdateSystem {
 public:
  explicit EnemyMoveSystem2(BattleWorld& world);
  void OnFixedUpdate(float dt) override;
  // Collected dead enemies fly to the collecting time lord's target.
  void UpdateDeath(float deltaTime);
  void SumbitObstacle(Actor& actor, std::int32_t hitObsUID);
  // Whether a step of `deltaTime` along `dir` is blocked by the field's side
  // (obsUID 0), the wall line (the wall's uid) or an obstacle (its uid).
  bool CheckMoveCollision(Actor& actor, platform::Vector3 dir, float speed, float deltaTime, float halfWidth, float wallY,
                          std::int32_t& obsUID);
  bool CheckCircelCollision(Actor& actor, float deltaTime, std::int32_t& obsUID);

  // Side-step speed factors of ordinary, elite and boss enemies.
  static float AvoidAbsHScale;
  static float AvoidAbsHScaleElite;
  static float AvoidAbsHScaleBoss;

 private:
  // The first obstacle that blocks `actor` standing at (x, y); 0 when none.
  bool HitObstacle(const Actor& actor, float x, float y, std::int32_t& obsUID);
  bool MoveEnemy(NpcEntity& enemy, float dt, float halfW, bool obstacles, bool circles, float wallY, float wallHalf);
  // The side-step around the step's obstacles; answers the step's time (scaled
  // while side-stepping).
  [[gnu::noinline]] float AvoidObstacles(Actor& actor, float dt, float halfW, float wallY, bool obstacles, bool circles);
  // The push's step of a pushed enemy, checked against the side, the wall and the obstacles.
  [[gnu::noinline]] void PushEnemy(Actor& actor, float s, float halfW);

  BattleWorld* world_;
  std::vector<std::int32_t> _obstacles;
  std::vector<std::int32_t> _circleObs;
};

}  // namespace battle
