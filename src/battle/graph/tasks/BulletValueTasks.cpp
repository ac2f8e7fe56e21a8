// Graph tasks that find player bullets of a config id and read or change
// single values of a bullet in flight (lifetime, effect range, pierce limit,
// hit effect and interval, speed, tags, target, named integers), and the
// condition on its damage type. Every change is made on the bullet's record.
#include <string>

#include "battle/bullet/BulletHelper.h"
#include "battle/core/BulletEntity.h"
#include "battle/graph/FSMBatHelper.h"
#include "battle/graph/GraphValue.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/Variable.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/SetOrAddTask.h"
#include "battle/graph/tasks/TaskFrame.h"

namespace battle::tasks {

namespace detail_BulletValueTasks {

// These accessors return references, not copies, because SetOrAddNumber takes their address as a
// template argument and changes the field through them.
inline float& EffectRange(BulletEntity& b) { return b.effectRange; }
inline std::int32_t& HitMax(BulletEntity& b) { return b.hitMax; }
// The speed sits in the actor part of the bullet, the same field the steering tasks divide by.
inline float& Speed(BulletEntity& b) { return b.actor.move.speed; }

}  // namespace detail_BulletValueTasks

// When the id resolves to no bullet, outValue is not written and the graph variable keeps what it
// held before.
class GetBulletEffectRange final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<float> outValue;
  void Fields(graph::TaskFields& f) override { f("inBulletUID", inBulletUID), f("outValue", outValue); }

 protected:
  void OnExecute() override {
    if (BulletEntity* b = TaskBullet(TaskWorld(*this), inBulletUID.value())) outValue.SetValue(b->effectRange);
    // EndAction stands outside the check, so the action also finishes when the bullet is gone.
    // Inside it, a missing bullet would leave the action without an end.
    EndAction();
  }
};

class GetBulletID final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<std::int32_t> outID;
  void Fields(graph::TaskFields& f) override { f("inBulletUID", inBulletUID), f("outID", outID); }

 protected:
  void OnExecute() override {
    // This is the config id, which several bullets can share, not the uid that names one bullet.
    // GetOnePBullet and GetPBulletCountOfID match on the same field.
    if (BulletEntity* b = TaskBullet(TaskWorld(*this), inBulletUID.value())) outID.SetValue(b->id);
    EndAction();
  }
};

// One player-side bullet of the config id (the first, or a random one); -1 when there is none.
class GetOnePBullet final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> outPickedUID = 0;
  graph::BBParameter<std::int32_t> inID;
  graph::BBParameter<bool> inRandom;
  void Fields(graph::TaskFields& f) override { f("outPickedUID", outPickedUID), f("inID", inID), f("inRandom", inRandom); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const bool random = inRandom.value();
    // Written before the search, so an earlier pick can't survive a run that finds nothing.
    outPickedUID.SetValue(-1);
    // The list is a member that outlives the run; without the clear, uids gathered by an earlier
    // run could be drawn again.
    cacheList_.clear();
    // Only heroBulletList is scanned, so enemy bullets with the same config id are not candidates.
    // Matches are kept in list order, which decides what "first" means below.
    for (int i = 0; i < world.heroBulletList.Count(); ++i) {
      const BulletEntity& b = world.heroBulletList.Ref(i);
      if (b.id == inID.value()) cacheList_.push_back(b.uid);
    }
    if (!cacheList_.empty()) {
      const int n = static_cast<int>(cacheList_.size());
      // Without a generator the random form falls back to index 0, the same as the plain form.
      const int pick = random && world.random ? world.random->Next(n) : 0;
      // An index outside 0 to n - 1 also falls back to the first match. With three matches, 2
      // picks the last one and 3 would pick the first.
      outPickedUID.SetValue(cacheList_[static_cast<std::size_t>(pick >= 0 && pick < n ? pick : 0)]);
    }
    EndAction();
  }

 private:
  std::vector<std::int32_t> cacheList_;
};

// Writes 0 when nothing matches, unlike GetOnePBullet, which reports that with -1.
class GetPBulletCountOfID final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inID;
  graph::BBParameter<std::int32_t> outCount;
  void Fields(graph::TaskFields& f) override { f("inID", inID), f("outCount", outCount); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    std::int32_t n = 0;
    for (int i = 0; i < world.heroBulletList.Count(); ++i) n += world.heroBulletList.Ref(i).id == inID.value() ? 1 : 0;
    outCount.SetValue(n);
    EndAction();
  }
};

// A new lifetime counted from now (relative: at least 0.01 s); with
// `inRemoveDeathTag` one Dead reason is taken away so a death graph can keep the bullet.
class SetBulletDuration final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<float> inValue;
  graph::BBParameter<bool> inAbs;
  graph::BBParameter<bool> inRemoveDeathTag;
  void Fields(graph::TaskFields& f) override {
    f("inBulletUID", inBulletUID), f("inValue", inValue), f("inAbs", inAbs), f("inRemoveDeathTag", inRemoveDeathTag);
  }

 protected:
  void OnExecute() override {
    if (BulletEntity* b = TaskBullet(TaskWorld(*this), inBulletUID.value())) {
      // The relative form adds to the whole duration, not to the time left: a duration of 2 with
      // inValue 1 becomes 3 s from now, however long the bullet has flown. With -10 the sum of -8
      // is raised to 0.01. The absolute form stores the value as given, with no floor.
      b->duration = inAbs.value() ? inValue.value() : std::max(b->duration + inValue.value(), 0.01f);
      // Without this restart the time already flown would count against the new duration.
      b->time = 0;
      // Dead is a count of reasons. Testing it first keeps the count from being lowered when there
      // is none, and a bullet with two reasons is still dead after one is removed.
      if (inRemoveDeathTag.value() && b->actor.status.Get(config::StatusTag::Dead) >= 1)
        b->actor.status.Remove(config::StatusTag::Dead, 1);
    }
    EndAction();
  }
};

// The whole task comes from the base class: BulletTarget stands for the kind of record, and the
// accessor names the field. A relative change is not clamped, so 1 with -1.5 added gives -0.5.
class SetBulletEffectRange final : public SetOrAddNumber<BulletTarget, float, &detail_BulletValueTasks::EffectRange> {};

// The pierce limit (0 or less: none).
class SetBulletHitMax final : public SetOrAddNumber<BulletTarget, std::int32_t, &detail_BulletValueTasks::HitMax> {};

class SetBulletHitVFX final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<std::string> inHitVFX;
  void Fields(graph::TaskFields& f) override { f("inBulletUID", inBulletUID), f("inHitVFX", inHitVFX); }

 protected:
  void OnExecute() override {
    // Replaces the effect name as a whole; an unresolved bullet is skipped.
    if (BulletEntity* b = TaskBullet(TaskWorld(*this), inBulletUID.value())) b->hitVfx = inHitVFX.value();
    EndAction();
  }
};

// A new hit interval; the next hit check is due at once.
class SetBulletInterval final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<float> inInterval;
  graph::BBParameter<bool> inAbs;
  void Fields(graph::TaskFields& f) override { f("inBulletUID", inBulletUID), f("inInterval", inInterval), f("inAbs", inAbs); }

 protected:
  void OnExecute() override {
    if (BulletEntity* b = TaskBullet(TaskWorld(*this), inBulletUID.value())) {
      // With inAbs false the value is added, so an interval of 1 and an input of 0.5 give 1.5.
      b->interval = SetOrAdd(b->interval, inInterval.value(), inAbs.value());
      // Drops what was left of the old wait; otherwise the new interval would only start to matter
      // after that wait had run out.
      b->timeIntv = 0;
    }
    EndAction();
  }
};

// Postpones the next hit check (BulletHelper::SetSkipInterval).
class SetBulletSkipInterval final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<float> inSkipTime;
  void Fields(graph::TaskFields& f) override { f("inBulletUID", inBulletUID), f("inSkipTime", inSkipTime); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    // The world is kept in a local because both the lookup and the helper need it. A skip time of
    // 0 on a bullet whose interval and wait are both 0 leaves 0.01 in each.
    if (BulletEntity* b = TaskBullet(world, inBulletUID.value())) BulletHelper::SetSkipInterval(world, *b, inSkipTime.value());
    EndAction();
  }
};

// Only the speed is handed to the base class, so direction and acceleration stay as they are.
// Adding 2 to a speed of 3 gives 5.
class SetBulletSpeed final : public SetOrAddNumber<BulletTarget, float, &detail_BulletValueTasks::Speed> {};

class SetBulletTag final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<std::int32_t> inTag;  // config::BulletTag bits
  graph::BBParameter<bool> inAddOrRm;
  void Fields(graph::TaskFields& f) override { f("inBulletUID", inBulletUID), f("inTag", inTag), f("inAddOrRm", inAddOrRm); }

 protected:
  void OnExecute() override {
    if (BulletEntity* b = TaskBullet(TaskWorld(*this), inBulletUID.value())) {
      // Only the bits of inTag change, and repeating the call has no further effect. Adding 8 to
      // tags 1 gives 9; removing 6 from tags 7 gives 1.
      b->tags = inAddOrRm.value() ? (b->tags | inTag.value()) : (b->tags & ~inTag.value());
    }
    EndAction();
  }
};

// Stores the target id without looking it up, so -1 is accepted too. This is the bullet's general
// target field, apart from the targets in its arc and trace records.
class SetBulletTarget final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<std::int32_t> inTarget;
  void Fields(graph::TaskFields& f) override { f("inBulletUID", inBulletUID), f("inTarget", inTarget); }

 protected:
  void OnExecute() override {
    if (BulletEntity* b = TaskBullet(TaskWorld(*this), inBulletUID.value())) b->target = inTarget.value();
    EndAction();
  }
};

// Sets (or with `inAbs` false adds to) a named integer of the bullet's own value store.
class SetBulletValInt final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<std::string> inName;
  graph::BBParameter<std::int32_t> inValue;
  // The default is true, so a graph that leaves the field out overwrites the value instead of
  // adding to it.
  graph::BBParameter<bool> inAbs = true;
  void Fields(graph::TaskFields& f) override {
    f("inBulletUID", inBulletUID), f("inName", inName), f("inValue", inValue), f("inAbs", inAbs);
  }

 protected:
  void OnExecute() override {
    if (BulletEntity* b = TaskBullet(TaskWorld(*this), inBulletUID.value())) {
      const std::shared_ptr<BatFSMMapping>& mapping = FSMBatHelper::PropMapping(*b);
      // A bullet without a value store is skipped, and the action still ends normally.
      if (mapping) {
        if (inAbs.value()) {
          mapping->SetValue<std::int32_t>(inName.value(), inValue.value());
        } else {
          // A name that was never set counts from 0: adding 2 twice gives 4.
          mapping->AddValue(inName.value(), inValue.value());
        }
      }
    }
    EndAction();
  }
};

// Every bit of `inAttackType` is set in the bullet's attack type (0, Fire, always passes).
class CheckBulletDamageType final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inAttackType;  // AttackType bits
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inAttackType", inAttackType); }

 protected:
  bool OnCheck() override {
    const BulletEntity* b = TaskBullet(TaskWorld(*this), inUID.value());
    // A missing bullet fails even for a mask of 0. Comparing with the mask, not with 0, demands
    // all of its bits: type 3 passes for 1, but type 1 fails for 3, since only one of the two bits
    // is there.
    return b && (b->atkType & inAttackType.value()) == inAttackType.value();
  }
};

// Graphs reach the tasks by these strings, so a changed name breaks graphs that use the old one.
// The damage check goes through RegisterCondition because it derives from ConditionTask and
// answers through OnCheck.
void RegisterBulletValueTasks(graph::TaskRegistry& r) {
  r.RegisterAction<GetBulletEffectRange>(kGraphTaskPrefix + "GetBulletEffectRange");
  r.RegisterAction<GetBulletID>(kGraphTaskPrefix + "GetBulletID");
  r.RegisterAction<GetOnePBullet>(kGraphTaskPrefix + "GetOnePBullet");
  r.RegisterAction<GetPBulletCountOfID>(kGraphTaskPrefix + "GetPBulletCountOfID");
  r.RegisterAction<SetBulletDuration>(kGraphTaskPrefix + "SetBulletDuration");
  r.RegisterAction<SetBulletEffectRange>(kGraphTaskPrefix + "SetBulletEffectRange");
  r.RegisterAction<SetBulletHitMax>(kGraphTaskPrefix + "SetBulletHitMax");
  r.RegisterAction<SetBulletHitVFX>(kGraphTaskPrefix + "SetBulletHitVFX");
  r.RegisterAction<SetBulletInterval>(kGraphTaskPrefix + "SetBulletInterval");
  r.RegisterAction<SetBulletSkipInterval>(kGraphTaskPrefix + "SetBulletSkipInterval");
  r.RegisterAction<SetBulletSpeed>(kGraphTaskPrefix + "SetBulletSpeed");
  r.RegisterAction<SetBulletTag>(kGraphTaskPrefix + "SetBulletTag");
  r.RegisterAction<SetBulletTarget>(kGraphTaskPrefix + "SetBulletTarget");
  r.RegisterAction<SetBulletValInt>(kGraphTaskPrefix + "SetBulletValInt");
  r.RegisterCondition<CheckBulletDamageType>(kGraphTaskPrefix + "CheckBulletDamageType");
}

}  // namespace battle::tasks
