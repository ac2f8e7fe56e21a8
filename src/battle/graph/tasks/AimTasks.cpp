// Graph tasks that decide what a skill aims at and where its shot starts:
// the enemy (or map point) search by aim mode, with tags, the stored aim, the
// fire position, and the marks that keep units out of later searches.
#include <cmath>
#include <cstdint>

#include "battle/bullet/BulletHelper.h"
#include "battle/core/BattleClientParameters.h"
#include "battle/core/NpcEntity.h"
#include "battle/graph/GraphValue.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/skill/AimHelper.h"

namespace battle::tasks {

using platform::Vector3;

namespace detail_AimTasks {

// The search range: `custom` itself unless negative; then the caster skill's
// attack range with its owner's bonus when the uid names a real skill, else
// the negative value as it is.
inline float SearchRange(BattleWorld& world, std::int32_t skillUid, const Actor& caster, float custom) {
  if (!(custom < 0)) return custom;
  const SkillData& skill = TaskSkill(world, skillUid);
  if (!ActorHelper::CheckValid(skill, skill.uid)) return custom;
  const float bonus = caster.attribute ? static_cast<float>((*caster.attribute)[AttributeType::AtkRangePct]) : 0.0f;
  return skill.atkRange * (bonus + 1.0f);
}

inline IRandomSource& Random(BattleWorld& world) { return world.random ? *world.random : world.GlobalRandom(); }

struct SearchResult {
  std::int32_t uid = 0;
  Vector3 pos;
  bool found = false;
};

inline SearchResult FromIndex(BattleWorld& world, std::int32_t index) {
  SearchResult r;
  if (index < 0 || index >= world.enemyList.Count()) return r;
  const NpcEntity& e = world.enemyList.Ref(index);
  r.uid = e.uid.value;
  r.pos = e.actor.body.pos;
  r.found = true;
  return r;
}

// Stores the aim on the skill the uid names (never on the empty record).
inline void StoreAim(BattleWorld& world, std::int32_t skillUid, const SearchResult& r) {
  SkillData& skill = TaskSkill(world, skillUid);
  if (&skill == &world.emptySkillData) return;
  skill.aimTarget = r.uid;
  skill.aimed = true;
  skill.aimPos = r.pos;
}

}  // namespace detail_AimTasks

// Searches the enemies (or the map) around the caster by aim mode; a miss writes 0 and the zero vector.
class FindEnemy final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCasterUID;
  graph::BBParameter<std::int32_t> inAimMode;  // AimMode
  graph::BBParameter<float> inCustomRange = -1.0f;
  graph::BBParameter<bool> inForAim;
  graph::BBParameter<bool> inAir;
  graph::BBParameter<float> inMinY = -1000.0f;
  graph::BBParameter<std::int32_t> outUID;
  graph::BBParameter<Vector3> outPos;
  void Fields(graph::TaskFields& f) override {
    f("inCasterUID", inCasterUID), f("inAimMode", inAimMode), f("inCustomRange", inCustomRange), f("inForAim", inForAim),
        f("inAir", inAir), f("inMinY", inMinY), f("outUID", outUID), f("outPos", outPos);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const std::int32_t casterUid = inCasterUID.value();
    const Actor* caster = TaskActor(world, casterUid);
    if (!caster) return EndAction();
    const float range = detail_AimTasks::SearchRange(world, casterUid, *caster, inCustomRange.value());
    const Vector3 centre = caster->body.pos;
    const detail_AimTasks::SearchResult r = Search(world, inAimMode.value(), centre, range, inAir.value());
    if (r.found && inForAim.value()) detail_AimTasks::StoreAim(world, casterUid, r);
    outUID.SetValue(r.uid);
    outPos.SetValue(r.pos);
    EndAction();
  }

 private:
  detail_AimTasks::SearchResult Search(BattleWorld& world, std::int32_t mode, Vector3 centre, float range, bool air) {
    detail_AimTasks::SearchResult r;
    switch (static_cast<AimMode>(mode)) {
      case AimMode::RandomPos:
        r.pos = AimHelper::GetRandomPosYAxis(world, centre, range, inMinY.value());
        break;
      case AimMode::RandomX:
        r.pos = AimHelper::GetRandomX(world, centre, range, inMinY.value());
        break;
      case AimMode::MaxDensity:
        r.pos = AimHelper::GetMaxDensityPos(world, world.enemyList, air, world.Params().DefaultAimMaxDensityRange,
                                            centre.y + range, AimHelper::kNoMinY);
        break;
      case AimMode::Direction: {
        const double theta = (static_cast<double>(inMinY.value()) + 90.0) * 3.14159265358979323846 / 180.0;
        r.pos = Vector3{centre.x + range * static_cast<float>(std::cos(theta)),
                        centre.y + range * static_cast<float>(std::sin(theta)), centre.z};
        break;
      }
      case AimMode::RandomPosAtkRange:
        r.pos = AimHelper::GetRandomPosAtkRange(world, centre, range, inMinY.value());
        break;
      default:
        // Mode None has no filter here: the aiming rules log it and find nothing.
        return detail_AimTasks::FromIndex(world, AimHelper::FindEnemy(mode, world.enemyList, centre, range, air,
                                                                      detail_AimTasks::Random(world), inMinY.value()));
    }
    r.found = true;
    return r;
  }
};

// The enemy search among enemies sharing a tag bit with `inTag`; mode None takes the first such enemy.
class FindTagEnemy final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCasterUID;
  graph::BBParameter<std::int32_t> inTag;  // config::UnitTag bits
  graph::BBParameter<bool> inAir;
  graph::BBParameter<std::int32_t> inAimMode = 0;  // AimMode2
  graph::BBParameter<float> inCustomRange = -1.0f;
  graph::BBParameter<float> inMinY = -1000.0f;
  graph::BBParameter<std::int32_t> outUID;
  graph::BBParameter<Vector3> outPos;
  void Fields(graph::TaskFields& f) override {
    f("inCasterUID", inCasterUID), f("inTag", inTag), f("inAir", inAir), f("inAimMode", inAimMode),
        f("inCustomRange", inCustomRange), f("inMinY", inMinY), f("outUID", outUID), f("outPos", outPos);
  }
  std::int32_t _tag = 0;

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const std::int32_t casterUid = inCasterUID.value();
    const Actor* caster = TaskActor(world, casterUid);
    if (!caster) return EndAction();
    const float range = detail_AimTasks::SearchRange(world, casterUid, *caster, inCustomRange.value());
    const Vector3 centre = caster->body.pos;
    _tag = inTag.value();
    const AimHelper::EnemyFilter filter = [this](Actor& a) { return (a.tags & _tag) != 0; };
    const std::int32_t index = AimHelper::FindEnemy(inAimMode.value(), world.enemyList, centre, range, inAir.value(),
                                                    detail_AimTasks::Random(world), inMinY.value(), filter);
    const detail_AimTasks::SearchResult r = detail_AimTasks::FromIndex(world, index);
    outUID.SetValue(r.uid);
    outPos.SetValue(r.pos);
    EndAction();
  }
};

// The aim stored on a skill (the empty record's 0 and zero vector for a uid naming no skill).
class GetAimInfo final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> outTarget;
  graph::BBParameter<Vector3> outPos;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outTarget", outTarget), f("outPos", outPos); }

 protected:
  void OnExecute() override {
    const SkillData& skill = TaskSkill(TaskWorld(*this), inUID.value());
    outTarget.SetValue(skill.aimTarget);
    outPos.SetValue(skill.aimPos);
    EndAction();
  }
};

// The fire position from the caster, the skill's (or the given) shoot point and the skill's side.
class CalShootPos final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCaster;
  graph::BBParameter<bool> inUseSkillCfg = true;
  graph::BBParameter<platform::Vector2> inShootPos;
  graph::BBParameter<Vector3> outFPos;
  void Fields(graph::TaskFields& f) override {
    f("inCaster", inCaster), f("inUseSkillCfg", inUseSkillCfg), f("inShootPos", inShootPos), f("outFPos", outFPos);
  }

 protected:
  // A caster that names no unit computes from the world's empty actor.
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const std::int32_t uid = inCaster.value();
    const SkillData& skill = TaskSkill(world, uid);
    const platform::Vector2 shoot = inUseSkillCfg.value() ? skill.shootPoint : inShootPos.value();
    const Actor* caster = TaskActor(world, uid);
    const Actor& from = caster ? *caster : (world.emptyActor = Actor());
    outFPos.SetValue(BulletHelper::CalShootPos(from, shoot, skill.flipX));
    EndAction();
  }
};

// Marks a unit as not to be aimed at (NoAimed, or NoAimed2) and lists its id.
class DontPick final : public graph::ActionTask {
 public:
  graph::BBParameter<graph::IntList> refList;
  graph::BBParameter<std::int32_t> inUID;
  bool noAimed2 = false;
  void Fields(graph::TaskFields& f) override { f("refList", refList), f("inUID", inUID), f("noAimed2", noAimed2); }

 protected:
  void OnExecute() override {
    const std::int32_t uid = inUID.value();
    if (Actor* unit = TaskActor(TaskWorld(*this), uid)) {
      unit->status.Add(noAimed2 ? config::StatusTag::NoAimed2 : config::StatusTag::NoAimed, 1);
      if (const graph::IntList list = refList.value()) list->push_back(uid);
    }
    EndAction();
  }
};

// Takes both marks off every listed unit (counters may go below 0) and empties the list.
class ClearDontPick final : public graph::ActionTask {
 public:
  graph::BBParameter<graph::IntList> refList;
  void Fields(graph::TaskFields& f) override { f("refList", refList); }

 protected:
  void OnExecute() override {
    const graph::IntList list = refList.value();
    if (list) {
      BattleWorld& world = TaskWorld(*this);
      for (const std::int32_t uid : *list) {
        if (Actor* unit = TaskActor(world, uid)) {
          unit->status.Remove(config::StatusTag::NoAimed, 1);
          unit->status.Remove(config::StatusTag::NoAimed2, 1);
        }
      }
      list->clear();
    }
    EndAction();
  }
};

void RegisterAimTasks(graph::TaskRegistry& r) {
  r.RegisterAction<FindEnemy>(kGraphTaskPrefix + "FindEnemy");
  r.RegisterAction<FindTagEnemy>(kGraphTaskPrefix + "FindTagEnemy");
  r.RegisterAction<GetAimInfo>(kGraphTaskPrefix + "GetAimInfo");
  r.RegisterAction<CalShootPos>(kGraphTaskPrefix + "CalShootPos");
  r.RegisterAction<DontPick>(kGraphTaskPrefix + "DontPick");
  r.RegisterAction<ClearDontPick>(kGraphTaskPrefix + "ClearDontPick");
}

}  // namespace battle::tasks
