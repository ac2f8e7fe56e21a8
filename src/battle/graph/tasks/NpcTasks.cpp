// Graph actions that summon NPCs and change the skills units carry: creation
// of an enemy, collection object or pet for a caster, a skill added or
// levelled, a hero's skills of one base copied level by level, a skill taken
// away, and the buffs every enemy gets at birth.
#include <algorithm>
#include <string>

#include "battle/core/BattleDisplay.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/NpcEntity.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/skill/SkillHelper.h"
#include "battle/units/HeroHelper.h"
#include "battle/units/NpcHelper.h"
#include "config/Npc.h"
#include "core/Log.h"

namespace battle::tasks {
namespace {

using platform::Vector3;

SkillHelper::SkillList& EnsureSkillList(Actor& unit) {
  if (!unit.skilList) {
    unit.skilList = std::make_shared<core::RefStructList<SkillData>>(4, &SkillData::Reset, &SkillData::Reindex);
  }
  return *unit.skilList;
}

}  // namespace

// Creates an NPC of `inNpcID` at `inPos` for `inCaster` (which may be missing);
// `outNpcUID` gets its uid, -1 when none was made. With `inApplyMapWave` a new
// enemy gets the bonuses and birth buffs of its caster's wave, without loot.
class CreateNpcAt final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCaster;
  graph::BBParameter<bool> inInheritAttr = false;
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<std::int32_t> inNpcID;
  graph::BBParameter<Vector3> inPos;
  graph::BBParameter<std::int32_t> inIDType;  // IDType
  graph::BBParameter<Vector3> inDir;
  graph::BBParameter<bool> inApplyMapWave = false;
  graph::BBParameter<std::int32_t> outNpcUID;
  void Fields(graph::TaskFields& f) override {
    f("inCaster", inCaster), f("inInheritAttr", inInheritAttr), f("inTarget", inTarget), f("inNpcID", inNpcID), f("inPos", inPos),
        f("inIDType", inIDType), f("inDir", inDir), f("inApplyMapWave", inApplyMapWave), f("outNpcUID", outNpcUID);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const IDType kind = static_cast<IDType>(inIDType.value());
    if (kind != IDType::Enemy && kind != IDType::Collection && kind != IDType::Pet) {
      // Only the three NPC lists can take an NPC; no other list is read as one.
      core::Log::Error("[CreateNpcAt] id type " + std::to_string(inIDType.value()) +
                       " is not Enemy, Collection or Pet; no NPC made");
      outNpcUID.SetValue(-1);
      EndAction();
      return;
    }
    const std::int32_t npcId = inNpcID.value();
    const std::int32_t casterUid = inCaster.value();
    const UID made = NpcHelper::CreateNpc(world.GetEntityList<NpcEntity>(kind), world, kind, npcId, 0, inPos.value(),
                                          inDir.value(), casterUid, inInheritAttr.value(), inTarget.value());
    if (TaskActor(world, made.value)) {
      if (const config::Npc* row = world.Tables().GetNpc(npcId)) {
        if (IModelObjectFactory* factory = world.Display()) factory->SetPoolCapacity(row->Model, world.Params().ModelNpcMaxSize);
      }
      if (inApplyMapWave.value()) ApplyWave(world, made, casterUid);
    }
    outNpcUID.SetValue(made.value);
    EndAction();
  }

 private:
  void ApplyWave(BattleWorld& world, UID made, std::int32_t casterUid) {
    // Looked up again: making an enemy may have moved the caster's list.
    const Actor* caster = TaskActor(world, casterUid);
    const std::int32_t wave = caster ? NpcHelper::GetEnemyWaveID(world, *caster) : 0;
    if (wave == 0) return;
    if (made.GetIDType() != IDType::Enemy) {
      // The wave scaling applies to enemies only (it addresses the enemy list).
      core::Log::Warn("[CreateNpcAt] the map wave applies to enemies only; NPC " + std::to_string(made.value) + " left unscaled");
      return;
    }
    NpcHelper::ApplyMapWaveAttr(world, made, wave, false);
  }
};

// Adds the skill at level 1, or one level more of a skill the unit has (passives only rise).
class NpcAddSkill final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inSkillID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inSkillID", inSkillID); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      SkillHelper::SkillList& list = EnsureSkillList(*unit);
      const std::int32_t id = inSkillID.value();
      std::int32_t level = 1;
      if (id >= 1) {
        if (const SkillData* held = FirstSkill(*unit, id)) level = held->level + 1;
      }
      SkillHelper::AddOrUpgradeSkill(&list, world, *unit, id, level, false);
    }
    EndAction();
  }
};

// Copies the hero's skills that derive from `inSkillID`, each raised level by
// level to the hero's level; a hero not in the battle gives the base at level 1.
class NpcSetupRoleSkill final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inHeroID;
  graph::BBParameter<std::int32_t> inSkillID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inHeroID", inHeroID), f("inSkillID", inSkillID); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const std::int32_t unitUid = inUID.value();
    Actor* unit = TaskActor(world, unitUid);
    if (!unit) {
      EndAction();
      return;
    }
    EnsureSkillList(*unit);
    const std::int32_t base = inSkillID.value();
    HeroEntity& hero = HeroHelper::GetHeroEntityByID(world, inHeroID.value());
    if (ActorHelper::IsNull(hero.actor)) {
      SkillHelper::AddOrUpgradeSkill(unit->skilList.get(), world, *unit, base, 1, false);
      EndAction();
      return;
    }
    // The hero's skills are copied first: adding skills runs their processes,
    // which may change lists; the unit is looked up again before each add.
    std::vector<std::pair<std::int32_t, std::int32_t>> copies;
    if (hero.actor.skilList) {
      for (int i = 0; i < hero.actor.skilList->Count(); ++i) {
        const SkillData& s = hero.actor.skilList->Ref(i);
        if (SkillHelper::BelongBaseID(world, s.id, base)) copies.emplace_back(s.id, s.level);
      }
    }
    for (const auto& [id, level] : copies) {
      for (std::int32_t k = 1; k <= level; ++k) {
        Actor* live = TaskActor(world, unitUid);
        if (!live || !live->skilList) break;
        SkillHelper::AddOrUpgradeSkill(live->skilList.get(), world, *live, id, k, false);
      }
    }
    EndAction();
  }
};

// Takes the unit's first skill of the id away (after its OnDestroy) when the skill
// counts as present; a skill without row counts as absent (logged by the test).
class RemoveSkill final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inSkillID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inSkillID", inSkillID); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const std::int32_t uid = inUID.value();
    Actor* unit = TaskActor(world, uid);
    const std::int32_t id = inSkillID.value();
    if (unit && SkillHelper::HasSkillX(world, UID(uid), id, -1) && unit->skilList && id >= 1) {
      SkillHelper::RemoveSkill(unit->skilList.get(), *unit, id);
    }
    EndAction();
  }
};

// Adds a buff id to (once) or removes it from the buffs every enemy gets with its wave scaling.
class SetEnemyBornBuff final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<bool> inAddOrRemove;
  void Fields(graph::TaskFields& f) override { f("inBuffID", inBuffID), f("inAddOrRemove", inAddOrRemove); }

 protected:
  void OnExecute() override {
    std::vector<std::int32_t>& list = TaskWorld(*this).map.enemyBuffList;
    const std::int32_t id = inBuffID.value();
    auto it = std::find(list.begin(), list.end(), id);
    if (inAddOrRemove.value()) {
      if (it == list.end()) list.push_back(id);
    } else if (it != list.end()) {
      list.erase(it);
    }
    EndAction();
  }
};

void RegisterNpcTasks(graph::TaskRegistry& r) {
  r.RegisterAction<CreateNpcAt>(kGraphTaskPrefix + "CreateNpcAt");
  r.RegisterAction<NpcAddSkill>(kGraphTaskPrefix + "NpcAddSkill");
  r.RegisterAction<NpcSetupRoleSkill>(kGraphTaskPrefix + "NpcSetupRoleSkill");
  r.RegisterAction<RemoveSkill>(kGraphTaskPrefix + "RemoveSkill");
  r.RegisterAction<SetEnemyBornBuff>(kGraphTaskPrefix + "SetEnemyBornBuff");
}

}  // namespace battle::tasks
