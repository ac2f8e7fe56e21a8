// The set-or-add tasks: one number of a bullet or of a skill, set to `inValue`
// with `inAbs` true or raised by it otherwise (SetOrAdd), on the record that
// the task's target fields name. Included by the task files that define them.
//
//   class SetBulletSpeed final : public SetOrAddNumber<BulletTarget, float, &BulletSpeedOf> {};
//   class SetSkillCD final : public SetOrAddNumber<SkillTarget, float, &SkillCDOf> {};
#pragma once

#include <cstdint>

#include "battle/core/BulletEntity.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/TaskFrame.h"

namespace battle::tasks {

// A bullet by "inBulletUID" (TaskBullet).
struct BulletTarget {
  using Record = BulletEntity;
  graph::BBParameter<std::int32_t> inBulletUID;
  void Fields(graph::TaskFields& f) { f("inBulletUID", inBulletUID); }
  Record* Find(BattleWorld& world) const { return TaskBullet(world, inBulletUID.value()); }
};

// A skill by its owner "inUID" and config id "inSkillID": the owner's first
// skill of the id; ids below 1 name none.
struct SkillTarget {
  using Record = SkillData;
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inSkillID;
  void Fields(graph::TaskFields& f) { f("inUID", inUID), f("inSkillID", inSkillID); }
  Record* Find(BattleWorld& world) const {
    const Actor* owner = TaskActor(world, inUID.value());
    if (!owner) return nullptr;
    const std::int32_t id = inSkillID.value();
    return id >= 1 ? FirstSkill(*owner, id) : nullptr;
  }
};

template <class Target, class T, T& (*FieldOf)(typename Target::Record&)>
class SetOrAddNumber : public graph::ActionTask {
 public:
  Target target;
  graph::BBParameter<T> inValue;
  graph::BBParameter<bool> inAbs;
  void Fields(graph::TaskFields& f) override {
    target.Fields(f);
    f("inValue", inValue), f("inAbs", inAbs);
  }

 protected:
  void OnExecute() override {
    if (typename Target::Record* record = target.Find(TaskWorld(*this))) {
      T& field = FieldOf(*record);
      field = SetOrAdd(field, inValue.value(), inAbs.value());
    }
    EndAction();
  }
};

}  // namespace battle::tasks
