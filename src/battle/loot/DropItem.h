// A collectable drop waiting to appear: where its collection unit is made,
// when, and how it hops to its resting place. The world's loot store holds the
// pending ones (BattleLootData::dropItems) until DropCollectionSystem makes
// them.
//
//   battle::DropItem d;
//   d.id = npcId; d.pos = enemyPos;   // style 0: pops in place at once
#pragma once

#include <cstdint>

#include "platform/engine/Vector.h"

namespace battle {

struct DropItem {
  // NPC id of the collection unit, or the item id of a map drop.
  std::int32_t id = 0;
  bool mapDrop = false;
  platform::Vector3 pos;
  float delay = 0;
  // Loot key handed to the unit (0 = none).
  std::int64_t loopID = 0;
  // End of the first hop and of the second (the resting place).
  platform::Vector3 to;
  platform::Vector3 to2;
  // 0 = pop in place, 1 = two hops to a scattered place.
  std::int32_t style = 0;
};

}  // namespace battle
