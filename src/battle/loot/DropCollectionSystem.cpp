/*
 * Counts down the pending drops in the world's loot store and turns the due ones into collection
 * units. A due drop leaves the store first, then its unit gets either an item config or a loot
 * key, and last its jump.
 */
#include "battle/loot/DropCollectionSystem.h"

#include <memory>

#include "battle/core/BattleWorld.h"
#include "battle/core/Processes.h"
#include "battle/loot/ItemCollectData.h"
#include "battle/loot/LootHelper.h"
#include "battle/loot/LootPosHelper.h"
#include "battle/units/NpcHelper.h"

namespace battle {

void DropCollectionSystem::OnUpdate(float deltaTime) {
  BattleWorld& world = *world_;
  if (!world.loot) return;
  std::vector<DropItem>& drops = world.loot->dropItems;
  for (std::size_t i = 0; i < drops.size();) {
    // A copy, since erasing below would invalidate a reference into the vector.
    DropItem drop = drops[i];
    drop.delay -= deltaTime;
    if (drop.delay > 0) {
      drops[i] = drop;
      ++i;
      continue;
    }
    // The index stays put because the next drop slides into this slot. The drop is gone even if no
    // unit can be made.
    drops.erase(drops.begin() + static_cast<std::ptrdiff_t>(i));
    const std::int32_t npcId = drop.mapDrop ? world.Params().DropCollectionID : drop.id;
    const UID uid = NpcHelper::CreateCollection(world.collectionList, world, npcId, drop.pos);
    if (uid.value <= 0) continue;
    NpcEntity& unit = world.GetEntity<NpcEntity>(uid);
    if (unit.uid.value == 0) continue;
    if (drop.mapDrop) {
      SetDropConfig(world, unit, drop.loopID);
    } else if (drop.loopID >= 1) {
      unit.lootList.assign(1, drop.loopID);
    }
    if (drop.style != 0) {
      unit.dropFinPos = drop.to2;
      LootPosHelper::SetJumpStyle2Param(world, unit, drop.pos, drop.to, 2);
    } else if (world.random) {
      LootPosHelper::SetJumpStyle1Param(world, unit, *world.random);
    }
  }
}

void DropCollectionSystem::SetDropConfig(BattleWorld& world, NpcEntity& e, std::int64_t lootID) {
  const config::Loot* row = LootHelper::GetFirsetLoot(world, lootID);
  // Without a row or a process the unit keeps the config it had.
  if (!row || !e.process) return;
  e.process->SetConfig(e, std::make_shared<ItemCollectData>(row->ProduceID, row->Min, row->Style));
}

void ItemLootSystem::OnLateUpdate(float) {
  world_->itemCollect = 0;
  world_->itemDropList.Clear();
}

}  // namespace battle
