/*
 * Builds battle units from their config rows, scales enemies by wave and map, and removes the dead
 * after a countdown. The short CreateNpc reads a row's tags and picks the list; the long one fills
 * the record, and an enemy then passes through ApplyMapWaveAttr, which works on the finished
 * stats. Records sit in lists that can grow or shift during a call, so a slot or uid is what
 * outlives a process callback, not a reference. ProcessNpcDeath ends the path: it lowers the alert
 * counts, calls the process and frees the slot.
 */
#include "battle/units/NpcHelper.h"

#include <algorithm>
#include <limits>
#include <string>

#include "battle/core/ActorHelper.h"
#include "battle/core/BattleHooks.h"
#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/ProcessManager.h"
#include "battle/core/Processes.h"
#include "battle/graph/FSMManager.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/NpcSpawnHelper.h"
#include "battle/units/UnitServices.h"
#include "config/Npc.h"
#include "config/Skill.h"
#include "core/Log.h"

namespace battle {

// Lets ApplyMapWaveAttr point at a loot list in every case and insert from it without a null test.
const std::vector<std::int32_t> NpcHelper::EMPTY_HOLD;

namespace detail_NpcHelper {
// Creation does not count on AddRef giving a blank record, so movement and push are cleared by
// hand.
void ClearMotion(Actor& actor) {
  actor.move.acceleration = 0;
  actor.move.dir = platform::Vector3::Zero();
  actor.move.distLimit = 0;
  actor.push.Reset();
}

// Scales go to 1 because they are factors, while rotation and facing go to 0. Radius and half
// height are not touched: CreateNpc sets them as attributes, CreateCollection writes them to the
// body.
void ClearBody(Body& body, float mass, platform::Vector3 pos) {
  body.mass = mass;
  body.pos = pos;
  body.rotation = 0;
  body.scale = 1;
  body.scaleX = 1;
  body.scaleY = 1;
  body.facing = 0;
}
}  // namespace detail_NpcHelper

// The first matching tag wins, in the order Collection, Pet or MapNpc, Enemy: a row tagged both
// Collection and Enemy becomes a collection. waveID matters for enemies alone.
UID NpcHelper::CreateNpc(BattleWorld& world, std::int32_t npcId, platform::Vector3 pos, platform::Vector3 dir,
                         std::int32_t waveID) {
  const config::Npc* row = world.Tables().GetNpc(npcId);
  if (!row) {
    core::Log::Error("[Battle] CreateNpc(" + std::to_string(npcId) + " Npc not found");
    return -1;
  }
  const std::int32_t tags = FlagValue(row->Tags());
  if (HasFlag(tags, config::UnitTag::Collection)) {
    const platform::Vector2 size = world.map.mapSize;
    // The map is centred on 0, so a width of 20 allows x from -10 to 10 and a drop at 13 moves to
    // 10. A negative size leaves that axis unclamped.
    if (size.x >= 0) pos.x = std::min(std::max(pos.x, -size.x / 2), size.x / 2);
    if (size.y >= 0) pos.y = std::min(std::max(pos.y, -size.y / 2), size.y / 2);
    CreateCollection(world.collectionList, world, npcId, pos);
    return -1;
  }
  if (HasFlag(tags, config::UnitTag::Pet) || HasFlag(tags, config::UnitTag::MapNpc)) {
    // The given direction is not passed on: these units start without a move direction, have no
    // caster and take their row's duration.
    CreateNpc(world.petList, world, IDType::Pet, npcId, 0, pos, platform::Vector3::Zero(), 0, false, 0);
    return -1;
  }
  if (HasFlag(tags, config::UnitTag::Enemy)) {
    const UID uid = CreateNpc(world.enemyList, world, IDType::Enemy, npcId, 0, pos, dir, 0, false, 0);
    if (uid.value < 0) return -1;
    // Runs after the whole creation, OnStart included, so a process starts with stats that wave
    // and map have not scaled yet.
    ApplyMapWaveAttr(world, uid, waveID, true);
    // The result carries the bare slot, without kind or instance. Slot 0 is a valid result, so
    // callers must test for a negative value and not for zero.
    return UID(uid.Index());
  }
  core::Log::Error("[Battle] CreateNpc(" + std::to_string(npcId) + " invalid Tags");
  return -1;
}

// Order matters here: the body comes first, then inherited attributes, row attributes, hp,
// statuses, skills, model and process, each building on what is already set. A casterUID of 0
// means no caster, and a customDura of 0 or less means the row's own duration.
UID NpcHelper::CreateNpc(core::RefStructList<NpcEntity>& list, BattleWorld& world, IDType idType, std::int32_t npcId,
                         float customDura, platform::Vector3 pos, platform::Vector3 dir, std::int32_t casterUID, bool inheritAttr,
                         std::int32_t targetUID) {
  const config::Npc* row = world.Tables().GetNpc(npcId);
  if (!row) {
    core::Log::Error("[Battle] CreateNpc(" + std::to_string(npcId) + " Npc not found");
    return -1;
  }
  // Counted after the row check, so an unknown id is not counted as a created unit.
  if (const auto& count = UnitServices::Installed().CountNpcCreated) count(world, casterUID, row->ID);
  const std::int32_t ins = world.GetIns(idType);
  NpcEntity& npc = list.AddRef();
  // The new record is the last one, so with five records its slot is 4. Count must be read after
  // AddRef.
  const UID uid(idType, 0, ins, list.Count() - 1);
  Actor& actor = npc.actor;
  npc.uid = uid;
  actor.uid = uid;
  actor.tags = FlagValue(row->Tags());
  npc.npcId = npcId;
  actor.configId = row->ID;
  npc.caster = casterUID;
  npc.target = targetUID;
  npc.name = HasFlag(actor.tags, config::UnitTag::Boss) ? row->Name : std::string();

  npc.process = world.processManager ? world.processManager->Get<NpcProcess>(row->Canvas) : nullptr;
  npc.deathActTime = row->DeathTime;
  if (!row->DeadSFX.empty()) npc.deadSfx = row->DeadSFX;
  if (!row->HitSFX.empty()) npc.hitSFX = row->HitSFX;
  if (!row->ParamSFX.empty()) npc.paramSFX = row->ParamSFX;
  npc.param = row->Param;
  npc.lootList.assign(row->LootList.begin(), row->LootList.end());
  // Experience comes from the wave, in ApplyMapWaveAttr; a unit that does not go through it keeps
  // 0.
  npc.dropExp = 0;

  detail_NpcHelper::ClearBody(actor.body, row->Mass, pos);
  actor.SpcAnim.clear();
  detail_NpcHelper::ClearMotion(actor);

  // An attribute object already on the record is used again. It must be emptied first, because
  // several values below are added and would otherwise pile up on old ones.
  if (actor.attribute) {
    actor.attribute->Clear();
  } else {
    actor.attribute = AttributeHelper::Alloc();
  }
  Attribute& attr = *actor.attribute;
  attr.SrcCasterUID = uid.value;

  if (casterUID != 0 && inheritAttr) {
    Actor& caster = world.GetActor(casterUID);
    // A caster without attributes gives nothing to inherit.
    if (!ActorHelper::IsNull(caster) && caster.attribute) {
      const Attribute& from = *caster.attribute;
      AttributeHelper::AddFrom(&attr, &from);
      AttributeHelper::CopySrcID(attr, from, casterUID, world.GetBelongSkillID(casterUID));
      attr.MidCasterUID = uid.value;
    }
  }

  // Values added with += stack on what the caster gave: 100 inherited Attack and 20 from the row
  // make 120. Values set with = belong to this unit alone, so an inherited Speed of 5 is replaced
  // by the row's 3.
  attr[AttributeType::Attack] += row->Attack;
  attr[AttributeType::HPMax] += row->HPMax;
  attr[AttributeType::Radius] = row->Radius;
  attr[AttributeType::HalfHeight] = row->HalfHeight;
  attr[AttributeType::Duration] = customDura > 0 ? customDura : row->Duration;
  attr[AttributeType::Speed] = row->Speed;
  attr[AttributeType::AntiControl] += row->AntiControl;
  attr[AttributeType::AntiNegative] += row->AntiNegative;
  attr[AttributeType::CDPct] += row->CDPct;
  // The row holds a whole factor, the attribute the share above 1: 1.5 is stored as 0.5 and 0.8 as
  // -0.2. A ratio of 0 or less keeps the inherited share.
  if (row->AttackRatio > 0) attr[AttributeType::AttackPct] = row->AttackRatio - 1;
  if (row->HPMaxRatio > 0) attr[AttributeType::HPMaxPct] = row->HPMaxRatio - 1;

  // Has to come before hp is filled, since hp.val copies the maximum.
  ActorHelper::ApplyAttributes(world, actor);
  actor.hp.val = actor.hp.max;
  // A Duration of 5 with a DurationPct of 0.2 gives 6. The share can come from the caster, and it
  // stretches a customDura too.
  npc.duration = static_cast<float>((1 + static_cast<float>(attr[AttributeType::DurationPct])) *
                                    static_cast<float>(attr[AttributeType::Duration]));

  // A starting direction means movement without a distance limit. A purely vertical one leaves
  // facing at 0.
  if (dir != platform::Vector3::Zero()) {
    actor.move.dir = dir;
    actor.move.distLimit = std::numeric_limits<float>::max();
    if (dir.x != 0) actor.body.facing = dir.x;
  }
  npc.moveDir = dir;

  actor.status.Add(config::StatusTag::Dead, 0);
  actor.status.hasValues = true;
  actor.status.Reset();
  // Added after Reset, so that clearing the old statuses does not take the row's own with it.
  for (config::StatusTag s : row->StatusList) actor.status.Add(s, 1);

  if (!row->SkillList.empty()) {
    if (!actor.skilList) {
      actor.skilList = std::make_shared<core::RefStructList<SkillData>>(4, &SkillData::Reset, &SkillData::Reindex);
    }
    // The hook is optional; without it the unit has an empty skill list.
    if (const auto& add = world.Hooks().AddOrUpgradeSkill) {
      for (std::int32_t id : row->SkillList) add(world, actor, id, 1, false);
    }
  }

  ModelHelper::Create(world, actor.model, row->Model, actor.body);
  // The attached model is left out just when UseActWallVFX is on, unless the unit is elite or boss
  // and the player's wallSkinID is 6030.
  if (!world.Params().UseActWallVFX || ((actor.IsElite() || actor.IsBoss()) && world.player().wallSkinID == 6030)) {
    ModelHelper::SetAttachModel(world, actor.model, row->AttachModel, true);
  }
  // The cast gives null when there is no model object or it lacks this interface; the birth
  // animation is then skipped.
  if (auto* view = dynamic_cast<IUnitModelView*>(actor.model.obj.get()); view && !row->BirthAction.empty()) {
    view->PlayAnim(row->BirthAction, false, AniMode::Force);
  }
  ModelHelper::SetHitHardTime(actor.model, row->HitHardTime);

  // Comes last so that OnStart finds stats, skills and model in place, and the blackboard is
  // filled before it. The npc reference must not be used after OnStart, which may have grown the
  // list.
  if (npc.process) {
    npc.process->GenConfigBlackboard(npc, *row);
    npc.process->OnStart(npc);
  }
  // A process may have added units to this list: the uid still names this record.
  return uid;
}

// A lighter path than CreateNpc: it sets no attributes, hp or skills, which is why radius and half
// height go straight to the body.
UID NpcHelper::CreateCollection(core::RefStructList<NpcEntity>& list, BattleWorld& world, std::int32_t npcId,
                                platform::Vector3 pos) {
  const config::Npc* row = world.Tables().GetNpc(npcId);
  if (!row) {
    core::Log::Error("[Battle] CreateCollection(" + std::to_string(npcId) + " Npc not found");
    return -1;
  }
  const std::int32_t ins = world.GetIns(IDType::Collection);
  NpcEntity& npc = list.AddRef();
  const UID uid(IDType::Collection, 0, ins, list.Count() - 1);
  npc.uid = uid;
  npc.npcId = npcId;
  npc.process = world.processManager ? world.processManager->Get<NpcProcess>(row->Canvas) : nullptr;
  // With no countdown, a dead collection goes in the first ProcessNpcDeath pass with a positive
  // deltaTime.
  npc.deathActTime = 0;
  if (!row->DeadSFX.empty()) npc.deadSfx = row->DeadSFX;
  if (!row->HitSFX.empty()) npc.hitSFX = row->HitSFX;
  npc.lootList.assign(row->LootList.begin(), row->LootList.end());
  Actor& actor = npc.actor;
  actor.uid = uid;
  actor.tags = FlagValue(row->Tags());
  actor.configId = row->ID;
  detail_NpcHelper::ClearBody(actor.body, row->Mass, pos);
  actor.body.radius = row->Radius;
  actor.body.halfHeight = row->HalfHeight;
  actor.SpcAnim.clear();
  detail_NpcHelper::ClearMotion(actor);
  if (actor.status.hasValues) actor.status.Reset();
  if (!row->Model.empty()) {
    ModelHelper::Create(world, actor.model, row->Model, actor.body);
    if (IModelObjectFactory* factory = world.Display()) factory->SetPoolCapacity(row->Model, world.Params().ModelNpcMaxSize);
  }
  ModelHelper::SetAttachModel(world, actor.model, row->AttachModel, true);
  if (npc.process) {
    npc.process->GenConfigBlackboard(npc, *row);
    npc.process->OnStart(npc);
  }
  return uid;
}

// Works from allNpcsIDs, which NpcSpawnHelper::CollectMapNpcs fills, so that call has to come
// first.
void NpcHelper::PresetEnemyNpcs(BattleWorld& world) {
  if (!world.npcSpawnBuildData) return;
  IModelObjectFactory* factory = world.Display();
  for (std::int32_t id : world.npcSpawnBuildData->allNpcsIDs) {
    const config::Npc* row = world.Tables().GetNpc(id);
    // An id may have no row, for instance the 0 that ResolveNpcId gives for an index outside the
    // map's list.
    if (!row) continue;
    if (factory && !row->Model.empty()) factory->SetPoolCapacity(row->Model, world.Params().ModelNpcMaxSize);
    if (!world.fsmManager) continue;
    for (std::int32_t skillId : row->SkillList) {
      const config::Skill* skill = world.Tables().GetSkill(skillId);
      // The returned graph is dropped: the call is made for the loading it causes.
      if (skill && !skill->Blueprint.empty()) world.fsmManager->GetFSM(skill->Blueprint, "Skill " + std::to_string(skillId));
    }
  }
}

// Passes wave 0, so a row tagged Enemy gets the map's scaling but no wave's. The result is a slot
// or -1, as for CreateNpc.
UID NpcHelper::CreateSnake(BattleWorld& world, std::int32_t npcId, platform::Vector3 pos) {
  return CreateNpc(world, npcId, pos, platform::Vector3::Zero(), 0);
}

// Just the slot of `uid` is used; kind and instance are not compared, so pass it while the slot is
// fresh. Call it once per enemy: a second call would multiply the stats and append the loot again.
// Without applyLootAndExp the scaling and buffs still happen.
void NpcHelper::ApplyMapWaveAttr(BattleWorld& world, UID uid, std::int32_t waveID, bool applyLootAndExp) {
  const int slot = uid.Index();
  if (slot < 0 || slot >= world.enemyList.Count()) {
    core::Log::Error("[Battle] ApplyMapWaveAttr: no enemy in slot " + std::to_string(slot));
    return;
  }
  NpcEntity& npc = world.enemyList.Ref(slot);
  Actor& actor = npc.actor;
  npc.waveCfgID = waveID;
  float waveAttackPct = 0;
  float waveHPMaxPct = 0;
  const std::vector<std::int32_t>* waveLoot = &EMPTY_HOLD;
  float waveExp = 0;
  const std::vector<std::int32_t>* waveBuffs = nullptr;
  // Wave 0, a missing plan or an unknown row all leave the wave's shares at 0, and the map's
  // values still apply.
  const config::MapWave* wave = world.npcSpawnBuildData && waveID != 0 ? world.npcSpawnBuildData->Row(waveID) : nullptr;
  if (wave) {
    waveAttackPct = wave->AttackPct;
    waveHPMaxPct = wave->HPMaxPct;
    waveBuffs = &wave->BuffList;
    if (applyLootAndExp) {
      waveLoot = &wave->LootList;
      waveExp = wave->DropExp;
    }
  }
  npc.lootList.insert(npc.lootList.end(), waveLoot->begin(), waveLoot->end());
  if (waveExp > 0) npc.dropExp = waveExp;

  ProcessAlertNpc(world, npc, true);

  if (actor.attribute) {
    Attribute& attr = *actor.attribute;
    const double a = attr[AttributeType::AttackPct];
    const double h = attr[AttributeType::HPMaxPct];
    // The unit's own shares are multiplied into Attack and HPMax below. Left in place, they would
    // count a second time when the attributes are applied.
    attr[AttributeType::AttackPct] = 0;
    attr[AttributeType::HPMaxPct] = 0;
    const MapData& map = world.map;
    const double ratio = 1.0 + world.ratio;
    const float atkPct = 1 + waveAttackPct + map.enemyAttackPct;
    const float hpPct = 1 + waveHPMaxPct + map.enemyHPMaxPct;
    // Wave and map shares add up with each other; the unit's own share and world.ratio multiply.
    // Attack 100 with AttackPct 0.5, map attack 20, wave share 0.2, map share 0.3 and world.ratio
    // 0.1 gives 1.5 * 120 * 1.5 * 1.1 = 297.
    attr[AttributeType::Attack] = (1 + a) * (attr[AttributeType::Attack] + map.enemyAttack) * atkPct * ratio;
    attr[AttributeType::HPMax] = (1 + h) * (attr[AttributeType::HPMax] + map.enemyHPMax) * hpPct * ratio;
    attr[AttributeType::Defense] += map.enemyDefense;
    attr[AttributeType::AntiCrit] += map.enemyAntiCrit;
    attr[AttributeType::AntiCritEffect] += map.enemyCritEffect;
    ActorHelper::ApplyAttributes(world, actor);
    // CreateNpc filled hp to the unscaled maximum, so it has to be filled again.
    actor.hp.val = actor.hp.max;
    if (applyLootAndExp) {
      // A boss takes the boss drops in place of the common ones, not on top of them.
      const auto& drops = actor.IsBoss() ? map.bossDropIDs : map.enemyDropIDs;
      npc.lootList.insert(npc.lootList.end(), drops.begin(), drops.end());
    }
    attr.WaveID = waveID;
  }
  // Buffs come after the scaling, so it does not multiply what they add. The wave's buffs go in
  // before the map's.
  if (const auto& add = UnitServices::Installed().AddBuffs) {
    if (waveBuffs && !waveBuffs->empty()) add(world, actor, *waveBuffs, -1);
    if (!world.map.enemyBuffList.empty()) add(world, actor, world.map.enemyBuffList, -1);
  }
}

// A non-enemy with attributes answers from the WaveID stored there; the others are looked up in
// their list. 0 stands for no wave as well as for a unit that is not found.
std::int32_t NpcHelper::GetEnemyWaveID(BattleWorld& world, const Actor& actor) {
  if (!actor.IsEnemy() && actor.attribute) return actor.attribute->WaveID;
  const IDType kind = actor.uid.GetIDType();
  if (kind != IDType::Enemy && kind != IDType::Collection && kind != IDType::Pet) return 0;
  auto& list = world.GetEntityList<NpcEntity>(kind);
  const int slot = actor.uid.Index();
  if (slot < 0 || slot >= list.Count()) return 0;
  const NpcEntity& npc = list.Ref(slot);
  // A removal earlier in the list shifts the slots, so the slot may now hold another unit.
  // Comparing uids keeps that unit's wave from being returned.
  return npc.uid == actor.uid ? npc.waveCfgID : 0;
}

bool NpcHelper::IsCollection(const BattleWorld& world, std::int32_t npcID) {
  const config::Npc* row = world.Tables().GetNpc(npcID);
  return row && HasFlag(row->Tags(), config::UnitTag::Collection);
}

// A unit with both tags moves both counters. The call with alive false takes back what the call
// with true added.
void NpcHelper::ProcessAlertNpc(BattleWorld& world, NpcEntity& npc, bool alive) {
  const std::int32_t step = alive ? 1 : -1;
  const bool alertEnemy = HasFlag(npc.actor.tags, config::UnitTag::AlertEnemy);
  const bool alertBoss = HasFlag(npc.actor.tags, config::UnitTag::AlertBoss);
  if (alertEnemy) world.alertEnemy += step;
  if (alertBoss) world.alertBoss += step;
  if (alive && (alertEnemy || alertBoss)) {
    // A warning marker: dead from the start, so that nothing targets it.
    npc.actor.hp.val = 0;
    // ProcessNpcDeath goes by this status and not by hp, so a marker's countdown starts at once
    // and deathActTime sets how long it stays.
    npc.actor.status.Add(config::StatusTag::Dead, 1);
  }
}

// Index and pointer must move together, and neither moves after a removal, because the next record
// has slid into slot i.
void NpcHelper::ProcessNpcDeath(core::RefStructList<NpcEntity>& npcList, float deltaTime, BattleWorld& world) {
  // Only the removal and its calls change the list: its records and count
  // are read again after them, not at every record.
  int count = npcList.Count();
  NpcEntity* npc = npcList.GetRawBuffer();
  for (int i = 0; i < count;) {
    if (!npc->actor.status.IsDead()) {
      ++i;
      ++npc;
      continue;
    }
    // Runs down for dead units alone: 0.5 with steps of 0.2 goes to 0.3, 0.1 and then below 0, so
    // the third pass removes the unit.
    npc->deathActTime -= deltaTime;
    if (npc->deathActTime > 0) {
      ++i;
      ++npc;
      continue;
    }
    ProcessAlertNpc(world, *npc, false);
    // Copied now, because the pointer may be stale after OnDestroy and names another record after
    // RemoveAt.
    const UID gone = npc->uid;
    if (npc->process) npc->process->OnDestroy(*npc);
    // OnDestroy may have added units; the record to remove is still at i.
    npcList.RemoveAt(i);
    // A lord that leaves the field lets go: its graph stops with it, so nothing else would end
    // the hold, and the rest of the field would stay still (or hidden) for the rest of the battle.
    // By kind and instance: a unit's uid also holds its place in the list, which a removal before
    // it shifts.
    const auto same = [&gone](UID lord) { return lord != 0 && ActorHelper::IsActorEqual(lord, gone); };
    if (same(world.timeLord.uid)) {
      core::Log::Warn("[NpcHelper] time lord " + std::to_string(gone.value) + " left the field; the hold ends");
      world.timeLord.Reset();
    }
    if (same(world.vfxLord.uid)) world.vfxLord.Reset();
    count = npcList.Count();
    // When the last record was removed this points one past the end, and the loop stops before
    // reading it.
    npc = npcList.GetRawBuffer() + i;
  }
}

// A linear search. The slot it returns is good until the next removal from the list.
std::int32_t NpcHelper::FindIndex(const core::RefStructList<NpcEntity>* list, std::int32_t targetUid) {
  if (!list || targetUid <= 0) return -1;
  for (int i = 0; i < list->Count(); ++i) {
    const UID uid = list->Ref(i).actor.uid;
    if (uid != 0 && ActorHelper::IsActorEqual(uid, targetUid)) return i;
  }
  return -1;
}

}  // namespace battle
