// Graph actions on attribute values: a unit's own record (read, capped read,
// set or add with an optional refresh of size, HP and speed), the battle's
// temporary attacker record of the damage being prepared, and a node's own
// number raised when a buff is active or a skill owned.
#include "battle/buff/BuffHelper.h"
#include "battle/bullet/BulletProcessHelper.h"
#include "battle/core/Attribute.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/skill/SkillHelper.h"

namespace battle::tasks {
namespace {

double AttrValue(const Attribute& a, std::int32_t type) {
  return Attribute::HasSlot(type) ? a.values[static_cast<std::size_t>(type)] : 0.0;
}

// A stored type of a record is set (abs) or raised; other types change nothing.
void SetOrAddAttr(Attribute& a, std::int32_t type, double value, bool abs) {
  if (!Attribute::HasSlot(type)) return;
  double& field = a.values[static_cast<std::size_t>(type)];
  field = SetOrAdd(field, value, abs);
}

// The temporary record of the damage being prepared gets `value` on a stored type.
void AddToPreparedAttacker(std::int32_t type, float value) {
  SetOrAddAttr(BulletProcessHelper::CacheAttribute(), type, static_cast<double>(value), false);
}

// An active buff of the id: started (delay run out), first record of the id.
bool HasActiveBuff(const Actor& unit, std::int32_t buffId) { return BuffHelper::HasBuff(unit, buffId, true); }

}  // namespace

// One attribute of a unit; 0.0 is written first, so a missing unit or record reads 0.0.
class GetAttr final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<std::int32_t> inAttrType;
  graph::BBParameter<double> outValue;
  void Fields(graph::TaskFields& f) override { f("inTarget", inTarget), f("inAttrType", inAttrType), f("outValue", outValue); }

 protected:
  void OnExecute() override {
    outValue.SetValue(0.0);
    Actor* unit = TaskActor(TaskWorld(*this), inTarget.value());
    if (unit && unit->attribute) outValue.SetValue(AttrValue(*unit->attribute, inAttrType.value()));
    EndAction();
  }
};

// One attribute of a unit, at most `inLimit`; 0.0 first as GetAttr.
class GetAttrLimit final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inAttrType{static_cast<std::int32_t>(AttributeType::HPMax)};
  graph::BBParameter<double> inLimit;
  graph::BBParameter<double> outValue;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inAttrType", inAttrType), f("inLimit", inLimit), f("outValue", outValue);
  }

 protected:
  void OnExecute() override {
    outValue.SetValue(0.0);
    Actor* unit = TaskActor(TaskWorld(*this), inUID.value());
    if (unit && unit->attribute) {
      const double v = AttrValue(*unit->attribute, inAttrType.value());
      const double limit = inLimit.value();
      outValue.SetValue(v > limit ? limit : v);
    }
    EndAction();
  }
};

// Sets or adds one attribute; with `inApply` the size, HP or speed it feeds follows at once.
class SetAttr final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<std::int32_t> inAttrType;
  graph::BBParameter<float> inValue;
  graph::BBParameter<bool> inApply;
  graph::BBParameter<bool> inAbs;
  void Fields(graph::TaskFields& f) override {
    f("inTarget", inTarget), f("inAttrType", inAttrType), f("inValue", inValue), f("inApply", inApply), f("inAbs", inAbs);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    Actor* unit = TaskActor(world, inTarget.value());
    if (unit && unit->attribute) {
      ActorHelper::SetAttr(world, *unit, inAttrType.value(), static_cast<double>(inValue.value()), inAbs.value(),
                           inApply.value());
    }
    EndAction();
  }
};

// Applies one attribute to the size, HP or speed it feeds.
class FreshAttribute final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inAttrType;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inAttrType", inAttrType); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    Actor* unit = TaskActor(world, inUID.value());
    if (unit && unit->attribute) ActorHelper::RefreshAttributes(world, *unit, inAttrType.value());
    EndAction();
  }
};

// Sets or adds an attribute of `inTarget` when `inUID` owns the skill; no refresh.
class SetAttrIfSkill final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inSkillID;
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<std::int32_t> inAttrType;
  graph::BBParameter<float> inValue;
  graph::BBParameter<bool> inAbs;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inSkillID", inSkillID), f("inTarget", inTarget), f("inAttrType", inAttrType), f("inValue", inValue),
        f("inAbs", inAbs);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (SkillHelper::HasSkillX(world, UID(inUID.value()), inSkillID.value(), -1)) {
      Actor* target = TaskActor(world, inTarget.value());
      if (target && target->attribute) {
        SetOrAddAttr(*target->attribute, inAttrType.value(), static_cast<double>(inValue.value()), inAbs.value());
      }
    }
    EndAction();
  }
};

// Adds to the temporary attacker record, between a damage preparation and the damage.
class TAttrAdd final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inAttrType;
  graph::BBParameter<float> inValue;
  void Fields(graph::TaskFields& f) override { f("inAttrType", inAttrType), f("inValue", inValue); }

 protected:
  void OnExecute() override {
    AddToPreparedAttacker(inAttrType.value(), inValue.value());
    EndAction();
  }
};

// TAttrAdd when the unit has an active buff of the id (once, however many it has).
class TAttrAddIfBuff final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<std::int32_t> inAttrType;
  graph::BBParameter<float> inValue;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inBuffID", inBuffID), f("inAttrType", inAttrType), f("inValue", inValue);
  }

 protected:
  void OnExecute() override {
    Actor* unit = TaskActor(TaskWorld(*this), inUID.value());
    if (unit && HasActiveBuff(*unit, inBuffID.value())) AddToPreparedAttacker(inAttrType.value(), inValue.value());
    EndAction();
  }
};

// TAttrAdd when the skill is owned and its owner is present.
class TAttrAddIfSkill final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inSkillOwnerUID;
  graph::BBParameter<std::int32_t> inSkillID;
  graph::BBParameter<std::int32_t> inAttrType;
  graph::BBParameter<float> inValue;
  void Fields(graph::TaskFields& f) override {
    f("inSkillOwnerUID", inSkillOwnerUID), f("inSkillID", inSkillID), f("inAttrType", inAttrType), f("inValue", inValue);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const std::int32_t owner = inSkillOwnerUID.value();
    if (SkillHelper::HasSkillX(world, UID(owner), inSkillID.value(), -1) && TaskActor(world, owner)) {
      AddToPreparedAttacker(inAttrType.value(), inValue.value());
    }
    EndAction();
  }
};

// TAttrAdd when the skill owner is present and owns the skill and the buff owner has
// an active buff of the id. The field names are those graph files use.
class TAttrAddIfSkillBuff final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inSkillOwerUID;
  graph::BBParameter<std::int32_t> inSkillID;
  graph::BBParameter<std::int32_t> inBuffOwerUID;
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<std::int32_t> inAttrType;
  graph::BBParameter<float> inValue;
  void Fields(graph::TaskFields& f) override {
    f("inSkillOwerUID", inSkillOwerUID), f("inSkillID", inSkillID), f("inBuffOwerUID", inBuffOwerUID), f("inBuffID", inBuffID),
        f("inAttrType", inAttrType), f("inValue", inValue);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const std::int32_t owner = inSkillOwerUID.value();
    if (TaskActor(world, owner) && SkillHelper::HasSkillX(world, UID(owner), inSkillID.value(), -1)) {
      Actor* buffOwner = TaskActor(world, inBuffOwerUID.value());
      if (buffOwner && HasActiveBuff(*buffOwner, inBuffID.value())) {
        AddToPreparedAttacker(inAttrType.value(), inValue.value());
      }
    }
    EndAction();
  }
};

// inValue += inAdd when the unit has an active buff of the id (an unbound
// inValue keeps the sum in the node, to the next run).
class AddValueIfBuff final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<float> inValue;
  graph::BBParameter<float> inAdd;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inBuffID", inBuffID), f("inValue", inValue), f("inAdd", inAdd);
  }

 protected:
  void OnExecute() override {
    Actor* unit = TaskActor(TaskWorld(*this), inUID.value());
    if (unit && HasActiveBuff(*unit, inBuffID.value())) inValue.SetValue(inValue.value() + inAdd.value());
    EndAction();
  }
};

// inValue += inAdd when the skill is owned; no unit is resolved.
class AddValueIfSkill final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inSkillID;
  graph::BBParameter<float> inValue;
  graph::BBParameter<float> inAdd;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inSkillID", inSkillID), f("inValue", inValue), f("inAdd", inAdd);
  }

 protected:
  void OnExecute() override {
    if (SkillHelper::HasSkillX(TaskWorld(*this), UID(inUID.value()), inSkillID.value(), -1)) {
      inValue.SetValue(inValue.value() + inAdd.value());
    }
    EndAction();
  }
};

void RegisterAttributeTasks(graph::TaskRegistry& r) {
  r.RegisterAction<GetAttr>(kGraphTaskPrefix + "GetAttr");
  r.RegisterAction<GetAttrLimit>(kGraphTaskPrefix + "GetAttrLimit");
  r.RegisterAction<SetAttr>(kGraphTaskPrefix + "SetAttr");
  r.RegisterAction<FreshAttribute>(kGraphTaskPrefix + "FreshAttribute");
  r.RegisterAction<SetAttrIfSkill>(kGraphTaskPrefix + "SetAttrIfSkill");
  r.RegisterAction<TAttrAdd>(kGraphTaskPrefix + "TAttrAdd");
  r.RegisterAction<TAttrAddIfBuff>(kGraphTaskPrefix + "TAttrAddIfBuff");
  r.RegisterAction<TAttrAddIfSkill>(kGraphTaskPrefix + "TAttrAddIfSkill");
  r.RegisterAction<TAttrAddIfSkillBuff>(kGraphTaskPrefix + "TAttrAddIfSkillBuff");
  r.RegisterAction<AddValueIfBuff>(kGraphTaskPrefix + "AddValueIfBuff");
  r.RegisterAction<AddValueIfSkill>(kGraphTaskPrefix + "AddValueIfSkill");
}

}  // namespace battle::tasks
