// Graph conditions on one unit (kind tags, status counters, energy bar, life,
// HP share, hero race and career) and on the battle (feature bits of a value,
// a map parameter, a random chance). They answer and write nothing; a missing
// unit answers false unless a class says otherwise.
#include <string>

#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/core/HeroEntity.h"
#include "battle/graph/GraphValue.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "config/Hero.h"

namespace battle::tasks {

namespace detail_UnitConditionTasks {

inline bool StatusSet(const Actor& actor, std::int32_t status) {
  return actor.status.hasValues && actor.status.Has(static_cast<config::StatusTag>(status));
}

// The hero table row of a hero id's entity; null for a missing unit, an id of
// another kind or a hero id without a row.
inline const config::Hero* HeroRowOf(BattleWorld& world, std::int32_t uid) {
  const UID id(uid);
  if (!TaskActor(world, uid) || id.GetIDType() != IDType::Hero) return nullptr;
  return world.Tables().GetHero(world.GetEntity<HeroEntity>(id).heroId);
}

}  // namespace detail_UnitConditionTasks

// The unit's kind tags hold all bits of `inTag`, or with `inAnylogic` any of them.
class CheckActorUnitTag final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inTag;  // config::UnitTag bits
  graph::BBParameter<bool> inAnylogic = false;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inTag", inTag), f("inAnylogic", inAnylogic); }

 protected:
  bool OnCheck() override {
    const Actor* a = TaskActor(TaskWorld(*this), inUID.value());
    if (!a) return false;
    const std::int32_t m = inTag.value();
    return inAnylogic.value() ? (a->tags & m) != 0 : (a->tags & m) == m;
  }
};

// Every listed status counter is set. With `inNullAsDeath` a missing unit counts
// as a unit whose only status is Dead; an absent list answers false.
class CheckAllStatus final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<graph::IntList> inTag;  // config::StatusTag values
  graph::BBParameter<bool> inNullAsDeath;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inTag", inTag), f("inNullAsDeath", inNullAsDeath); }

 protected:
  bool OnCheck() override {
    const graph::IntList list = inTag.value();
    if (!list) return false;
    const Actor* a = TaskActor(TaskWorld(*this), inUID.value());
    if (!a) {
      return inNullAsDeath.value() && list->size() == 1 && (*list)[0] == static_cast<std::int32_t>(config::StatusTag::Dead);
    }
    for (std::int32_t s : *list) {
      if (!detail_UnitConditionTasks::StatusSet(*a, s)) return false;
    }
    return true;
  }
};

// Some listed status counter is set; a missing unit answers false (also with `inNullAsDeath`).
class CheckAnyStatus final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<graph::IntList> inTag;  // config::StatusTag values
  graph::BBParameter<bool> inNullAsDeath = true;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inTag", inTag), f("inNullAsDeath", inNullAsDeath); }

 protected:
  bool OnCheck() override {
    const graph::IntList list = inTag.value();
    const Actor* a = TaskActor(TaskWorld(*this), inUID.value());
    if (!list || !a) return false;
    for (std::int32_t s : *list) {
      if (detail_UnitConditionTasks::StatusSet(*a, s)) return true;
    }
    return false;
  }
};

// The unit has an energy bar set up.
class CheckEnergySetuped final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID); }

 protected:
  bool OnCheck() override {
    const Actor* a = TaskActor(TaskWorld(*this), inUID.value());
    return a && a->energy.max > 0;
  }
};

// Feature bits: `None` asks that no bit is on, other values that any of their bits is.
class CheckFeature final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inValue;
  graph::BBParameter<std::int32_t> inFeature;  // Feature bits
  void Fields(graph::TaskFields& f) override { f("inValue", inValue), f("inFeature", inFeature); }

 protected:
  bool OnCheck() override {
    const std::int32_t feature = inFeature.value();
    return feature == 0 ? inValue.value() == 0 : (inValue.value() & feature) != 0;
  }
};

class CheckHeroRace final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inHeroUID;
  graph::BBParameter<std::int32_t> inHeroRace;  // HeroRaceType
  void Fields(graph::TaskFields& f) override { f("inHeroUID", inHeroUID), f("inHeroRace", inHeroRace); }

 protected:
  bool OnCheck() override {
    const config::Hero* row = detail_UnitConditionTasks::HeroRowOf(TaskWorld(*this), inHeroUID.value());
    return row && static_cast<std::int32_t>(row->Race) == inHeroRace.value();
  }
};

class CheckHeroCareer final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inHeroUID;
  graph::BBParameter<std::int32_t> inHeroCareer;  // HeroCareerType
  void Fields(graph::TaskFields& f) override { f("inHeroUID", inHeroUID), f("inHeroCareer", inHeroCareer); }

 protected:
  bool OnCheck() override {
    const config::Hero* row = detail_UnitConditionTasks::HeroRowOf(TaskWorld(*this), inHeroUID.value());
    return row && static_cast<std::int32_t>(row->Career) == inHeroCareer.value();
  }
};

// A present unit without the Dead counter (a unit that never had a status is alive).
class CheckLive final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID); }

 protected:
  bool OnCheck() override {
    const Actor* a = TaskActor(TaskWorld(*this), inUID.value());
    return a && !detail_UnitConditionTasks::StatusSet(*a, static_cast<std::int32_t>(config::StatusTag::Dead));
  }
};

// The map parameter `inKey` reads exactly `inValue`; a key the map lacks reads as "".
class CheckMapParameter final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::string> inKey;
  graph::BBParameter<std::string> inValue;
  void Fields(graph::TaskFields& f) override { f("inKey", inKey), f("inValue", inValue); }

 protected:
  bool OnCheck() override {
    const BattleWorld& world = TaskWorld(*this);
    // A missing table or row compares as "".
    const std::string text = world.map.mapParameter ? world.map.mapParameter->GetValue(inKey.value()) : std::string();
    return text == inValue.value();
  }
};

// `inValue` reaches the share `inPct` of the unit's maximum HP.
class CheckOverHPMaxPct final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<double> inValue;
  graph::BBParameter<float> inPct;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inValue", inValue), f("inPct", inPct); }

 protected:
  bool OnCheck() override {
    const Actor* a = TaskActor(TaskWorld(*this), inUID.value());
    return a && inValue.value() >= a->hp.max * static_cast<double>(inPct.value());
  }
};

// A chance of `inValue` (0 to 1); every check takes one draw of the general generator.
class CheckRandom final : public graph::ConditionTask {
 public:
  graph::BBParameter<float> inValue;
  void Fields(graph::TaskFields& f) override { f("inValue", inValue); }

 protected:
  bool OnCheck() override {
    BattleWorld& world = TaskWorld(*this);
    if (!world.random) return false;
    return world.random->NextDouble() <= static_cast<double>(inValue.value());
  }
};

void RegisterUnitConditionTasks(graph::TaskRegistry& r) {
  r.RegisterCondition<CheckActorUnitTag>(kGraphTaskPrefix + "CheckActorUnitTag");
  r.RegisterCondition<CheckAllStatus>(kGraphTaskPrefix + "CheckAllStatus");
  r.RegisterCondition<CheckAnyStatus>(kGraphTaskPrefix + "CheckAnyStatus");
  r.RegisterCondition<CheckEnergySetuped>(kGraphTaskPrefix + "CheckEnergySetuped");
  r.RegisterCondition<CheckFeature>(kGraphTaskPrefix + "CheckFeature");
  r.RegisterCondition<CheckHeroRace>(kGraphTaskPrefix + "CheckHeroRace");
  r.RegisterCondition<CheckHeroCareer>(kGraphTaskPrefix + "CheckHeroCareer");
  r.RegisterCondition<CheckLive>(kGraphTaskPrefix + "CheckLive");
  r.RegisterCondition<CheckMapParameter>(kGraphTaskPrefix + "CheckMapParameter");
  r.RegisterCondition<CheckOverHPMaxPct>(kGraphTaskPrefix + "CheckOverHPMaxPct");
  r.RegisterCondition<CheckRandom>(kGraphTaskPrefix + "CheckRandom");
}

}  // namespace battle::tasks
