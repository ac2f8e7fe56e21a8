/*
 * Credits collectable drops when their unit is destroyed, and sets up NPCs from their own updates.
 * The first three drop processes unpack npc.lootList with the shared world.tsRandomFake, so the
 * order in which units are destroyed affects what each one yields. The other processes cast
 * npc.processConfig to their own data type and do nothing when it does not fit; those that poll
 * keep their progress in npc.processBlackboard.
 */
#include "battle/loot/ItemProcesses.h"

#include <algorithm>

#include "battle/core/BattleHooks.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessRegistry.h"
#include "battle/loot/GuideProcesses.h"
#include "battle/loot/ItemChestProcess.h"
#include "battle/loot/LootHelper.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/PlayerHelper.h"
#include "config/Item.h"

namespace battle {

void ItemCollectProcess::OnDestroy(NpcEntity& npc) {
  BattleWorld& world = GetWorld();
  LootHelper::UnpackLoots(world, npc.lootList, world.tsRandomFake, [&](const LootProduce& p) {
    // Produces of another type, or without a positive id and count, are ignored here, yet any
    // draws they needed have already moved the generator on.
    if (p.lootType == config::LootType::Item && p.id >= 1 && p.num > 0)
      PlayerHelper::CollectItem(world.player(), p.id, p.num, true);
  });
}

void ItemExpProcess::OnDestroy(NpcEntity& npc) {
  BattleWorld& world = GetWorld();
  // Summed in double and narrowed to float once: drops of 16777216, 1 and 1 make 16777218, while
  // adding them one by one in float would lose both ones.
  double exp = 0;
  LootHelper::UnpackLoots(world, npc.lootList, world.tsRandomFake, [&](const LootProduce& p) {
    if (p.lootType == config::LootType::Exp) exp += p.num;
  });
  world.player().exp += static_cast<float>(exp);
}

void ItemGoldProcess::OnDestroy(NpcEntity& npc) {
  BattleWorld& world = GetWorld();
  double gold = 0;
  LootHelper::UnpackLoots(world, npc.lootList, world.tsRandomFake, [&](const LootProduce& p) {
    if (p.lootType == config::LootType::Gold) gold += p.num;
  });
  world.player().gold += static_cast<float>(gold);
}

void ItemCollect2Process::OnStart(NpcEntity& npc) {
  const ItemCollectData* cfg = dynamic_cast<const ItemCollectData*>(npc.processConfig.get());
  // Both early returns come before the old model is destroyed, so a unit without a usable config
  // or Item row keeps the model it has.
  if (!cfg || cfg->itemID == 0) return;
  BattleWorld& world = GetWorld();
  const config::Item* row = world.Tables().GetItem(cfg->itemID);
  if (!row) return;
  Model& model = npc.actor.model;
  // The item's model replaces the one the unit was made with.
  if (model.obj) ModelHelper::Destroy(world, model.obj);
  ModelHelper::Create(world, model, cfg->style != 0 ? row->Model2 : row->Model, npc.actor.body);
  ModelHelper::SetDynamicSortOrderEnable(model, false);
}

void ItemCollect2Process::OnDestroy(NpcEntity& npc) {
  const ItemCollectData* cfg = dynamic_cast<const ItemCollectData*>(npc.processConfig.get());
  // The grant needs only the config, so an item without a table row is still handed over.
  if (cfg && cfg->itemID != 0) PlayerHelper::CollectItem(GetWorld().player(), cfg->itemID, cfg->num, true);
}

void from_json(const nlohmann::json& j, NpcSetupSkillData& d) {
  // Cleared first so that filling a used object never mixes two lists; a missing or non-array list
  // stays empty, which OnUpdate takes as no work.
  d.skills.clear();
  if (!j.contains("skills") || !j.at("skills").is_array()) return;
  for (const nlohmann::json& cell : j.at("skills")) {
    d.skills.push_back({cell.value("delay", 0.0f), cell.value("skillID", 0)});
  }
}

void NpcSetupSkillProcess::OnUpdate(NpcEntity& npc, float) {
  const NpcSetupSkillData* cfg = dynamic_cast<const NpcSetupSkillData*>(npc.processConfig.get());
  NpcSetupSkillBlackBoard* bb = dynamic_cast<NpcSetupSkillBlackBoard*>(npc.processBlackboard.get());
  if (!cfg || !bb || cfg->skills.empty() || bb->allFinish) return;
  BattleWorld& world = GetWorld();
  for (const NpcSetupSkillData::Cell& cell : cfg->skills) {
    if (std::find(bb->setuped.begin(), bb->setuped.end(), cell.skillID) != bb->setuped.end()) continue;
    // The comparison is strict: a delay of 1.5 still waits at runTime 1.5 and passes at 1.6.
    if (!(cell.delay < npc.runTime)) continue;
    if (const auto& add = world.Hooks().AddOrUpgradeSkill) add(world, npc.actor, cell.skillID, 1, false);
    // Recorded even when no hook is set, so the id is not tried again.
    bb->setuped.push_back(cell.skillID);
    if (bb->setuped.size() == cfg->skills.size()) bb->allFinish = true;
  }
}

void from_json(const nlohmann::json& j, NpcSummonOneNpcData& d) {
  d.delay = j.value("delay", 0.0f);
  d.id = j.value("id", 0);
}

void NpcSummonOneNpcProcess::OnUpdate(NpcEntity& npc, float) {
  const NpcSummonOneNpcData* cfg = dynamic_cast<const NpcSummonOneNpcData*>(npc.processConfig.get());
  NpcSummonOneNpcBlackBoard* bb = dynamic_cast<NpcSummonOneNpcBlackBoard*>(npc.processBlackboard.get());
  if (!cfg || !bb || bb->finished) return;
  // Set before the creation and whatever its outcome, so a unit makes at most one attempt.
  bb->finished = true;
  // Creating the NPC may grow the list that holds this unit: copy what is read first.
  const platform::Vector3 pos = npc.actor.body.pos;
  NpcHelper::CreateNpc(GetWorld(), cfg->id, pos, platform::Vector3(0, -1, 0), 0);
}

void InstallItemProcesses(ProcessRegistry& registry) {
  registry.Set<ItemCollectProcess>("ItemCollectProcess");
  registry.Set<ItemExpProcess>("ItemExpProcess");
  registry.Set<ItemGoldProcess>("ItemGoldProcess");
  registry.Set<ItemCollect2Process>("ItemCollect2Process");
  registry.Set<ItemChestProcess>("ItemChestProcess");
  registry.Set<ItemSkillCardProcess>("ItemSkillCardProcess");
  registry.Set<GuideHeroAppear>("GuideHeroAppear");
  registry.Set<GuideHeroTalk>("GuideHeroTalk");
  registry.Set<GuideOpenKunUI>("GuideOpenKunUI");
  registry.Set<NpcSetupSkillProcess>("NpcSetupSkillProcess");
  registry.Set<NpcSummonOneNpcProcess>("NpcSummonOneNpcProcess");
}

}  // namespace battle
