// The player side's bullets in the fixed step (fired by the wall, heroes and
// pets): pre-cast, life time, flight paths, hit tests on enemies with the hit
// cooldown, blocking of enemy bullets, death and removal, then movement.
//
//   registry.Register<battle::PlayerBulletSystem>("PlayerBulletSystem");
//   system.OnFixedUpdate(0.02f);
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/ISystem.h"
#include "core/RefStructList.h"

namespace battle {

class BattleWorld;
struct BulletEntity;
struct NpcEntity;
struct UnitServices;

class PlayerBulletSystem final : public core::IFixedUpdateSystem {
 public:
  explicit PlayerBulletSystem(BattleWorld& world);
  void OnFixedUpdate(float deltaTime) override;

  // Hits the enemies the bullet touches (in list order, MultiHit and hitMax
  // permitting); true when at least one was hit.
  bool CheckHit(BulletEntity& bullet, core::RefStructList<NpcEntity>& enemyList);
  // Marks dead the lighter enemy bullets the bullet touches.
  bool CheckBlock(BulletEntity& bullet, core::RefStructList<BulletEntity>& enemyBulletList);
  // The hit cooldown: true when the bullet may test for hits in this step.
  static bool ProcessCheckHitCD(BulletEntity& bullet, float deltaTime);
  // The broad phase of the shape test: the enemies' places at the start of the
  // fixed step, bucketed in a grid (the held cells are brought up to date).
  // The fixed step builds it first; CheckHit walks every enemy until it is
  // built for the enemy list's count. Public for a hit pass outside the step.
  void BuildEnemyGrid();

 private:
  // One bullet's step; false when it was removed.
  bool StepBullet(int index, float dt, const UnitServices& services);
  // Moves an enemy's entry from one cell's list to another's (the lists
  // between shift by one slot).
  void MoveInGrid(int enemy, int from, int to);
  // Enemy indexes, ascending, whose cell may touch the box around (x, y).
  void GridCandidates(float x, float y, float halfWidth, float halfHeight);
  // The grid cells (inclusive, clamped to the grid) that may touch the box around (x, y).
  void CellRange(float x, float y, float halfWidth, float halfHeight, int& x0, int& x1, int& y0, int& y1) const;
  // The shape test of a bullet against the grid's enemies, in list order.
  void HitFromGrid(BulletEntity& bullet, core::RefStructList<NpcEntity>& enemyList, bool& any);
  // The hit test of one enemy; true when the test ends after it.
  bool TryHit(BulletEntity& bullet, core::RefStructList<NpcEntity>& enemyList, int index, bool& any);

  BattleWorld* world_;
  // sizeof(NpcEntity), the distance between two enemies' bodies.
  std::size_t enemyStride_;
  // The enemy count of this step's grid (-1: none this step), of the held cells.
  int gridCount_ = -1;
  int heldCount_ = -1;
  float gridMinX_ = 0, gridMinY_ = 0, gridCell_ = 2, maxExtent_ = 0;
  // 1 / gridCell_, kept so that a query does not divide.
  float invCell_ = 1.0f / gridCell_;
  int gridW_ = 0, gridH_ = 0;
  // A query's cell range takes its four ends (x0, x1, y0, y1) at once: the
  // grid's corner and scale for each, and the last column or row.
  alignas(16) float rangeCorner_[4] = {};
  alignas(16) float rangeScale_[4] = {};
  alignas(16) std::int16_t rangeLast_[8] = {};
  std::vector<int> cellStart_;
  std::vector<int> cellItems_;
  // Each enemy's cell in the held grid.
  std::vector<int> cellOf_;
  // The enemies whose cell changed in a build, and their cells before.
  std::vector<int> moved_;
  std::vector<int> movedFrom_;
  std::vector<int> candidates_;
  // Room for every enemy: a query lists there the candidates that the bullet touches, ascending.
  std::vector<int> touching_;
  // One bit per enemy index: the candidates of one query before they are listed in order.
  std::vector<std::uint64_t> candidateBits_;
};

// Player-side buffs of the frame: the wall's, the world's dummy actor's, the
// heroes', the pets' and the player bullets', with the time-lord rules.
class PlayerBuffSystem final : public core::IUpdateSystem {
 public:
  explicit PlayerBuffSystem(BattleWorld& world) : world_(&world) {}
  void OnUpdate(float deltaTime) override;

 private:
  BattleWorld* world_;
};

}  // namespace battle
