// Settles a killed enemy's loot: reports every produce, credits experience,
// gold and server-counted items at once, lists item drops for the screen and
// turns collectable produces into pending drops placed around the enemy (an
// elite's or boss's scattered over a disc and appearing one after another).
//
//   std::vector<pbproto::ReportDropItem> report;
//   battle::LootPosHelper::MakeLoot(world, npc, &report);   // null: no
//   verifier
#pragma once

#include <cstdint>
#include <vector>

#include "battle/loot/DropItem.h"
#include "platform/engine/Vector.h"

namespace pbproto {
class ReportDropItem;
}

namespace battle {

class BattleWorld;
class IRandomSource;
struct NpcEntity;

class LootPosHelper {
 public:
  static void MakeLoot(BattleWorld& world, NpcEntity& npc, std::vector<pbproto::ReportDropItem>* dropItemList);

  // `needNum` points spread uniformly over the disc, none lower than
  // DropModifyLimitY above `limit` (`spacing` is not used).
  static std::vector<platform::Vector3> GetPos(BattleWorld& world, platform::Vector3 circleCenter, float radius, float spacing,
                                               platform::Vector3 limit, std::int32_t needNum);
  template <class T>
  static void Shuffle(BattleWorld& world, std::vector<T>& list);

  // A pop in place: a random offset, a bounce and a sideways drift.
  static void SetJumpStyle1Param(BattleWorld& world, NpcEntity& e, IRandomSource& random);
  // A hop from `from` to `to` under constant vertical acceleration (style 2
  // the first hop, otherwise the second).
  static void SetJumpStyle2Param(BattleWorld& world, NpcEntity& e, platform::Vector3 from, platform::Vector3 to,
                                 std::int32_t style);

  // Groups of ten drops started beyond the first ten (1 for 11 to 20 drops).
  static std::int32_t ExtraGroups(std::int32_t count) { return count <= 10 ? 0 : (count - 1) / 10; }

 private:
  static void PlaceDrops(BattleWorld& world, NpcEntity& npc);
};

}  // namespace battle
