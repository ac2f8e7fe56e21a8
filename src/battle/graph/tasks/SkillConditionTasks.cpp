// Graph conditions on skills: a hero's card offer, the battle's initial
// skills, a unit's skill casting, in force, cooling down or in a rock state,
// skill tags of a row or of a unit's skills, and the skill an id names.
#include <algorithm>

#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/SkillData.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/skill/SkillBuildData.h"
#include "battle/skill/SkillBuildHelper.h"
#include "battle/skill/SkillHelper.h"
#include "battle/units/HeroHelper.h"

namespace battle::tasks {

namespace detail_SkillConditionTasks {

constexpr std::int32_t kRockCasting = 2;
constexpr std::int32_t kRockUncasting = 3;

}  // namespace detail_SkillConditionTasks

// The card offer would give the hero at least one card (only ultimates with `inUltimateUpOnly`).
class CheckCanRollCard final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<bool> inUltimateUpOnly;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inUltimateUpOnly", inUltimateUpOnly); }

 protected:
  bool OnCheck() override {
    const UID id(inUID.value());
    if (id.GetIDType() != IDType::Hero) return false;
    BattleWorld& world = TaskWorld(*this);
    if (!TaskActor(world, id)) return false;
    auto* build = dynamic_cast<SkillBuildData*>(world.skillBuildData.get());
    if (!build) return false;
    return SkillBuildHelper::CanHeroUpCard(*build, world.GetEntity<HeroEntity>(id).heroId, true, inUltimateUpOnly.value());
  }
};

// The skill is in the battle map's initial skill list.
class CheckIsInitSkill final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inSkillID;
  void Fields(graph::TaskFields& f) override { f("inSkillID", inSkillID); }

 protected:
  bool OnCheck() override {
    const auto& list = TaskWorld(*this).map.skillList;
    return std::find(list.begin(), list.end(), inSkillID.value()) != list.end();
  }
};

// Some skill of the unit with the id is casting or uncasting.
class CheckSkillCasting final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inSkillID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inSkillID", inSkillID); }

 protected:
  bool OnCheck() override {
    const Actor* a = TaskActor(TaskWorld(*this), inUID.value());
    if (!a || !a->skilList) return false;
    for (int i = 0; i < a->skilList->Count(); ++i) {
      const SkillData& s = a->skilList->Ref(i);
      if (s.id == inSkillID.value() && (s.rockState == detail_SkillConditionTasks::kRockCasting ||
                                        s.rockState == detail_SkillConditionTasks::kRockUncasting)) {
        return true;
      }
    }
    return false;
  }
};

// SkillHelper::HasSkillX: the skill is in force for the unit (level -1: any level).
class CheckSkillEnable final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inSkillID;
  graph::BBParameter<std::int32_t> inSkillLevel = -1;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inSkillID", inSkillID), f("inSkillLevel", inSkillLevel); }

 protected:
  bool OnCheck() override {
    return SkillHelper::HasSkillX(TaskWorld(*this), UID(inUID.value()), inSkillID.value(), inSkillLevel.value());
  }
};

// The older form of CheckSkillEnable, by hero id: a skill without star unlock is
// looked for on the first hero of that id, a star-unlocked one in the battle's cache.
class CheckSkillEnableOLD final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inHeroID;
  graph::BBParameter<std::int32_t> inSkillID;
  graph::BBParameter<std::int32_t> inSkillLevel = -1;
  void Fields(graph::TaskFields& f) override {
    f("inHeroID", inHeroID), f("inSkillID", inSkillID), f("inSkillLevel", inSkillLevel);
  }

 protected:
  bool OnCheck() override {
    BattleWorld& world = TaskWorld(*this);
    const std::int32_t skillId = inSkillID.value();
    const config::Skill* row = world.Tables().GetSkill(skillId);
    if (!row) return false;
    if (row->UnlockStar >= 1) return skillId > 0 && SkillHelper::HasCachedConfig(world, skillId);
    const HeroEntity& hero = HeroHelper::GetHeroEntityByID(world, inHeroID.value());
    if (ActorHelper::IsNull(hero.actor) || !hero.actor.skilList) return false;
    const std::int32_t level = inSkillLevel.value();
    for (int i = 0; i < hero.actor.skilList->Count(); ++i) {
      const SkillData& s = hero.actor.skilList->Ref(i);
      if (s.id == skillId && (level < 0 || s.level >= level)) return true;
    }
    return false;
  }
};

// The unit's first skill of the id cools down outside a charged burst; a skill the unit lacks counts as cooling.
class CheckSkillInCD final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inSkillID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inSkillID", inSkillID); }

 protected:
  bool OnCheck() override {
    const Actor* a = TaskActor(TaskWorld(*this), inUID.value());
    if (!a) return false;
    const SkillData* s = FirstSkill(*a, inSkillID.value());
    return !s || (s->charge < 1 && s->cdRemain > 0);
  }
};

// The rock state of the unit's first skill of the id; a skill it lacks is in state None.
class CheckSkillRockState final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inSkillID;
  graph::BBParameter<std::int32_t> inState = 0;  // RockState
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inSkillID", inSkillID), f("inState", inState); }

 protected:
  bool OnCheck() override {
    const Actor* a = TaskActor(TaskWorld(*this), inUID.value());
    if (!a) return false;
    const SkillData* s = inSkillID.value() > 0 ? FirstSkill(*a, inSkillID.value()) : nullptr;
    return (s ? s->rockState : 0) == inState.value();
  }
};

// The skill table row (not the battle's cached copy) shares a bit with `inTag`.
class CheckSkillIDTag final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inSkillID;
  graph::BBParameter<std::int32_t> inTag;  // config::SkillTag bits
  void Fields(graph::TaskFields& f) override { f("inSkillID", inSkillID), f("inTag", inTag); }

 protected:
  bool OnCheck() override {
    const config::Skill* row = TaskWorld(*this).Tables().GetSkill(inSkillID.value());
    return row && (FlagValue(row->Tags()) & inTag.value()) != 0;
  }
};

// One of the unit's skills carries every bit of `inTag` (SkillHelper::HasTagSkill).
class CheckHasTagSkill final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inTag;  // config::SkillTag bits
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inTag", inTag); }

 protected:
  bool OnCheck() override {
    BattleWorld& world = TaskWorld(*this);
    Actor* a = TaskActor(world, inUID.value());
    return a && SkillHelper::HasTagSkill(world, *a, static_cast<config::SkillTag>(inTag.value()));
  }
};

// The skill that the id names (its owner and list index) has id `inSkillID`; no skill has id 0.
class IsSkill final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inSkillID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inSkillID", inSkillID); }

 protected:
  bool OnCheck() override { return TaskWorld(*this).GetSkill(UID(inUID.value())).id == inSkillID.value(); }
};

void RegisterSkillConditionTasks(graph::TaskRegistry& r) {
  r.RegisterCondition<CheckCanRollCard>(kGraphTaskPrefix + "CheckCanRollCard");
  r.RegisterCondition<CheckIsInitSkill>(kGraphTaskPrefix + "CheckIsInitSkill");
  r.RegisterCondition<CheckSkillCasting>(kGraphTaskPrefix + "CheckSkillCasting");
  r.RegisterCondition<CheckSkillEnable>(kGraphTaskPrefix + "CheckSkillEnable");
  r.RegisterCondition<CheckSkillEnableOLD>(kGraphTaskPrefix + "CheckSkillEnableOLD");
  r.RegisterCondition<CheckSkillInCD>(kGraphTaskPrefix + "CheckSkillInCD");
  r.RegisterCondition<CheckSkillRockState>(kGraphTaskPrefix + "CheckSkillRockState");
  r.RegisterCondition<CheckSkillIDTag>(kGraphTaskPrefix + "CheckSkillIDTag");
  r.RegisterCondition<CheckHasTagSkill>(kGraphTaskPrefix + "CheckHasTagSkill");
  r.RegisterCondition<IsSkill>(kGraphTaskPrefix + "IsSkill");
}

}  // namespace battle::tasks
