// Graph actions on the named values of skills, buffs and bullets (their
// per-record stores), and the skill-gated forms: a value or feature flags
// passed to a bullet, and arithmetic on the graph's own variables.
#include <string>

#include "battle/buff/BuffHelper.h"
#include "battle/core/BulletEntity.h"
#include "battle/graph/FSMBatHelper.h"
#include "battle/graph/OperationTools.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/skill/SkillHelper.h"

namespace battle::tasks {
namespace {

// inValue set (abs) or added to the float entry `name`; a new entry starts at 0.0.
template <class Record>
void WriteFloat(Record& record, const std::string& name, float value, bool abs) {
  const auto& store = FSMBatHelper::PropMapping(record);
  if (abs) {
    store->template SetValue<float>(name, value);
  } else {
    store->AddValue(name, value);
  }
}

bool SkillPresent(BattleWorld& world, std::int32_t uid, std::int32_t skillId, std::int32_t level) {
  return SkillHelper::HasSkillX(world, UID(uid), skillId, level);
}

}  // namespace

// A float of the skill that `inUID` names (a skill's own uid, or its owner's for the first skill).
class SetSkillVal final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::string> inName;
  graph::BBParameter<float> inValue;
  graph::BBParameter<bool> inAbs;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inName", inName), f("inValue", inValue), f("inAbs", inAbs); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const std::int32_t uid = inUID.value();
    if (uid >= 0) {
      SkillData& skill = TaskSkill(world, world.GetBelongSkill(UID(uid), 0).value);
      if (ActorHelper::CheckValid(skill, UID(uid))) WriteFloat(skill, inName.value(), inValue.value(), inAbs.value());
    }
    EndAction();
  }
};

// A float of the skill of config id `inSkillID` of the first hero of config id `inHeroID`.
class SetHeroVal final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inHeroID;
  graph::BBParameter<std::int32_t> inSkillID;
  graph::BBParameter<std::string> inName;
  graph::BBParameter<float> inValue;
  graph::BBParameter<bool> inAbs;
  void Fields(graph::TaskFields& f) override {
    f("inHeroID", inHeroID), f("inSkillID", inSkillID), f("inName", inName), f("inValue", inValue), f("inAbs", inAbs);
  }

 protected:
  void OnExecute() override {
    SkillData& skill = SkillHelper::GetSkill(TaskWorld(*this), inHeroID.value(), inSkillID.value());
    if (skill.uid != 0) WriteFloat(skill, inName.value(), inValue.value(), inAbs.value());
    EndAction();
  }
};

// Reads the float that SetHeroVal writes; 0.0 for a new name or one of another kind.
class GetHeroVal final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inHeroID;
  graph::BBParameter<std::int32_t> inSkillID;
  graph::BBParameter<std::string> inName;
  graph::BBParameter<float> outValue;
  void Fields(graph::TaskFields& f) override {
    f("inHeroID", inHeroID), f("inSkillID", inSkillID), f("inName", inName), f("outValue", outValue);
  }

 protected:
  void OnExecute() override {
    SkillData& skill = SkillHelper::GetSkill(TaskWorld(*this), inHeroID.value(), inSkillID.value());
    if (skill.uid != 0) outValue.SetValue(FSMBatHelper::PropMapping(skill)->GetValue<float>(inName.value()));
    EndAction();
  }
};

// A float of the first buff of config id `inBuffID` on the unit `inTarget`.
class SetBuffVal final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<std::string> inName;
  graph::BBParameter<float> inValue;
  graph::BBParameter<bool> inAbs;
  void Fields(graph::TaskFields& f) override {
    f("inBuffID", inBuffID), f("inTarget", inTarget), f("inName", inName), f("inValue", inValue), f("inAbs", inAbs);
  }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inTarget.value())) {
      BuffData& buff = BuffHelper::GetBuff(*unit, inBuffID.value());
      if (buff.id > 0) WriteFloat(buff, inName.value(), inValue.value(), inAbs.value());
    }
    EndAction();
  }
};

// Adds a float to the bullet's entry.
class SetBulletVal final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<std::string> inName;
  graph::BBParameter<float> inValue;
  void Fields(graph::TaskFields& f) override { f("inBulletUID", inBulletUID), f("inName", inName), f("inValue", inValue); }

 protected:
  void OnExecute() override {
    if (BulletEntity* bullet = TaskBullet(TaskWorld(*this), inBulletUID.value())) {
      WriteFloat(*bullet, inName.value(), inValue.value(), false);
    }
    EndAction();
  }
};

// Takes its fields and writes nothing, as graph content was made against.
class SetNpcVal final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inNpcUID;
  graph::BBParameter<std::string> inName;
  graph::BBParameter<float> inValue;
  void Fields(graph::TaskFields& f) override { f("inNpcUID", inNpcUID), f("inName", inName), f("inValue", inValue); }

 protected:
  void OnExecute() override { EndAction(); }
};

// SetBulletVal (with inAbs) when `inUID` holds the skill; the skill is tested first.
class SetBulletValIfSkill final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inSkillID;
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<std::string> inName;
  graph::BBParameter<float> inValue;
  graph::BBParameter<bool> inAbs = false;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inSkillID", inSkillID), f("inBulletUID", inBulletUID), f("inName", inName), f("inValue", inValue),
        f("inAbs", inAbs);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (SkillPresent(world, inUID.value(), inSkillID.value(), -1)) {
      if (BulletEntity* bullet = TaskBullet(world, inBulletUID.value())) {
        WriteFloat(*bullet, inName.value(), inValue.value(), inAbs.value());
      }
    }
    EndAction();
  }
};

// Sets or clears `Feature` bits (F1 1 ... F6 32) in the bullet's int entry when
// `inUID` holds the skill; the bullet is tested first.
class SetBulletFeatureIfSkill final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inSkillID;
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<std::string> inName;
  graph::BBParameter<std::int32_t> inFeature;  // Feature
  graph::BBParameter<bool> inAddOrRm = true;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inSkillID", inSkillID), f("inBulletUID", inBulletUID), f("inName", inName), f("inFeature", inFeature),
        f("inAddOrRm", inAddOrRm);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    BulletEntity* bullet = TaskBullet(world, inBulletUID.value());
    if (bullet && SkillPresent(world, inUID.value(), inSkillID.value(), -1)) {
      const auto& store = FSMBatHelper::PropMapping(*bullet);
      const std::string name = inName.value();
      const std::uint32_t bits = static_cast<std::uint32_t>(store->GetValue<std::int32_t>(name));
      const std::uint32_t feature = static_cast<std::uint32_t>(inFeature.value());
      const std::uint32_t next = inAddOrRm.value() ? (bits | feature) : (bits & ~feature);
      store->SetValue<std::int32_t>(name, static_cast<std::int32_t>(next));
    }
    EndAction();
  }
};

// valueA = valueA <Operation> valueB when `inUID` holds the skill at `inSkillLevel` or
// more (-1: any level); valueA is a blackboard variable.
template <class T>
class OperateIfSkill final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inSkillID;
  graph::BBParameter<std::int32_t> inSkillLevel = -1;
  graph::BBParameter<T> valueA = T(0);
  graph::OperationMethod Operation = graph::OperationMethod::Set;
  graph::BBParameter<T> valueB = T(0);
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inSkillID", inSkillID), f("inSkillLevel", inSkillLevel), f("valueA", valueA), f("Operation", Operation),
        f("valueB", valueB);
  }

 protected:
  void OnExecute() override {
    if (SkillPresent(TaskWorld(*this), inUID.value(), inSkillID.value(), inSkillLevel.value())) {
      if constexpr (std::is_integral_v<T>) {
        valueA.SetValue(graph::OperationTools::Operate(valueA.value(), valueB.value(), Operation));
      } else {
        valueA.SetValue(graph::OperationTools::Operate(valueA.value(), valueB.value(), Operation, 1.0f));
      }
    }
    EndAction();
  }
};

void RegisterNamedValueTasks(graph::TaskRegistry& r) {
  r.RegisterAction<SetSkillVal>(kGraphTaskPrefix + "SetSkillVal");
  r.RegisterAction<SetHeroVal>(kGraphTaskPrefix + "SetHeroVal");
  r.RegisterAction<GetHeroVal>(kGraphTaskPrefix + "GetHeroVal");
  r.RegisterAction<SetBuffVal>(kGraphTaskPrefix + "SetBuffVal");
  r.RegisterAction<SetBulletVal>(kGraphTaskPrefix + "SetBulletVal");
  r.RegisterAction<SetNpcVal>(kGraphTaskPrefix + "SetNpcVal");
  r.RegisterAction<SetBulletValIfSkill>(kGraphTaskPrefix + "SetBulletValIfSkill");
  r.RegisterAction<SetBulletFeatureIfSkill>(kGraphTaskPrefix + "SetBulletFeatureIfSkill");
  r.RegisterAction<OperateIfSkill<float>>(kGraphTaskPrefix + "SetFloatIfSkill");
  r.RegisterAction<OperateIfSkill<std::int32_t>>(kGraphTaskPrefix + "SetIntIfSkill");
}

}  // namespace battle::tasks
