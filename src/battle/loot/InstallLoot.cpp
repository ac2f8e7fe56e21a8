/*
 * Fills the battle's registries with small adapters that forward to the loot helpers, so callers
 * reach the loot rules through a system name, a hook or a service. The three installers work on
 * separate registries and do not depend on one another's order.
 */
#include "battle/loot/InstallLoot.h"

#include "battle/core/BattleHooks.h"
#include "battle/core/BattleSystemRegistry.h"
#include "battle/core/BattleWorld.h"
#include "battle/loot/DropCollectionSystem.h"
#include "battle/loot/ItemChestProcess.h"
#include "battle/loot/LootHelper.h"
#include "battle/loot/LootPosHelper.h"
#include "battle/result/BattleVerifier.h"
#include "battle/units/UnitServices.h"
#include "core/Log.h"
#include "net/messages/battle.pb.h"

namespace battle {

void InstallLootSystems(BattleSystemRegistry& registry) {
  registry.Register<DropCollectionSystem>("DropCollectionSystem");
  registry.Register<ItemLootSystem>("ItemLootSystem");
}

void InstallLootHooks(BattleHooks& hooks) {
  hooks.ParseMapDropStr = [](BattleWorld& world, const std::vector<pbproto::BattleDropRule>& rules, std::int32_t mapId,
                             std::int32_t type) { return LootHelper::ParseMapDropStr(world, rules, mapId, type); };
}

void InstallLootServices(UnitServices& services) {
  services.MakeLoot = [](BattleWorld& world, NpcEntity& npc) {
    // Without a verifier the list pointer is null, so MakeLoot has to accept a null list.
    LootPosHelper::MakeLoot(world, npc, world.verifier ? &world.verifier->tempDropItemList : nullptr);
  };
  services.SetJumpStyle2Param = [](BattleWorld& world, NpcEntity& e, platform::Vector3 from, platform::Vector3 to,
                                   std::int32_t style) { LootPosHelper::SetJumpStyle2Param(world, e, from, to, style); };
  services.SetChestOnGround = [](BattleWorld&, NpcEntity& chest) {
    // Setting this flag is what lets ItemChestProcess::OnUpdate open the chest. A blackboard of
    // another type gives null here and leaves only a trace line.
    if (auto* bb = dynamic_cast<ItemChestBlackBoard*>(chest.processBlackboard.get())) {
      bb->IsOnGround = true;
    } else {
      core::Log::Trace("[ItemChestProcess] chest " + std::to_string(chest.npcId) + " has no ItemChestBlackBoard");
    }
  };
}

}  // namespace battle
