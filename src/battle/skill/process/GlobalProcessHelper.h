// The world-wide processes: a skill whose row names a process in its
// GlobalCanvas list puts it into the world's globalProcessList (once; a name
// with a leading "-" takes it out), and the battle's bullet damage, bullet hit
// and buff events are relayed to every listed process in list order. The
// relays read the list afresh at each step, so a process added meanwhile is
// reached in the same pass.
//
//   battle::GlobalProcessHelper::Apply(world, row.GlobalCanvas);
//   battle::GlobalProcessHelper::ProcessOnBulletHit(world, bullet, enemy.actor);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/Attribute.h"

namespace battle {

class BattleWorld;
struct Actor;
struct BuffData;
struct BulletEntity;

// A world-wide process that hears of every bullet hit and of every bullet damage about to be computed.
class IGlobalBulletProcess {
 public:
  virtual ~IGlobalBulletProcess() = default;
  virtual void OnHit(BulletEntity& bullet, Actor& target) = 0;
  // casterAttribute is this hit's own copy: a change reaches this hit only.
  virtual void OnCalcDamage(BulletEntity& bullet, Actor& target, Attribute& casterAttribute) = 0;
};

class GlobalProcessHelper {
 public:
  static void Apply(BattleWorld& world, const std::string& canvas);
  static void Apply(BattleWorld& world, const std::vector<std::string>* canvasList);
  static void MergeList(std::vector<std::string>& baseList, const std::vector<std::string>* modList);

  static void ProcessOnBulletCalcDamage(BattleWorld& world, BulletEntity& bullet, Actor& target, Attribute& casterAttribute);
  static void ProcessOnBulletHit(BattleWorld& world, BulletEntity& bullet, Actor& target);
  static void ProcessOnBuffStart(BattleWorld& world, BuffData& buff, Actor& owner);
  static void ProcessOnBuffAddCount(BattleWorld& world, BuffData& buff, Actor& owner, std::int32_t addCount);
  static void ProcessOnBuffDestroy(BattleWorld& world, BuffData& buff, Actor& owner);

  // Settles the unit's first buff of that id at once: the ticks it still had, then its end.
  static void EndUp(Actor& unit, std::int32_t buffId);
};

}  // namespace battle
