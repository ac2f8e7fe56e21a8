// Graph actions that put a buff of the buff table on a unit, take it (or one
// layer) off, end it early while settling its remaining ticks, and read or
// change its attribute record and tick interval. Each acts on the first record
// of the id in the unit's buff list, in place.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "battle/buff/BuffDamageProcesses.h"
#include "battle/buff/BuffHelper.h"
#include "battle/buff/BuffServices.h"
#include "battle/core/Attribute.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "core/Log.h"

namespace battle::tasks {

namespace detail_BuffTasks {

// The True bit of a buff's AttackType bits: the damage ignores defence and shields.
constexpr std::int32_t kTrueDamageBit = 128;

// The index of the first record of `buffId` in the unit's list, or -1 (ids below 1 never match).
inline int BuffIndex(const Actor& actor, std::int32_t buffId) {
  if (buffId < 1 || !actor.buffList) return -1;
  const auto& list = *actor.buffList;
  for (int i = 0; i < list.Count(); ++i) {
    if (list.Ref(i).id == buffId) return i;
  }
  return -1;
}

inline BuffData* FindBuff(Actor& actor, std::int32_t buffId) {
  const int i = BuffIndex(actor, buffId);
  return i < 0 ? nullptr : &actor.buffList->Ref(i);
}

}  // namespace detail_BuffTasks

std::int32_t EndUpTickCount(float duration, float time, float interval) {
  const float q = (duration - time) / interval;
  if (!std::isfinite(q)) return std::numeric_limits<std::int32_t>::min();
  if (q >= static_cast<float>(kEndUpMaxTicks)) return kEndUpMaxTicks;
  if (q <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(q);
}

class CastBuff final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCaster;
  graph::BBParameter<std::int32_t> inMidCaster = 0;
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<float> inCustomDura;
  graph::BBParameter<float> inCustomDelay = 0.0f;
  void Fields(graph::TaskFields& f) override {
    f("inCaster", inCaster), f("inMidCaster", inMidCaster), f("inTarget", inTarget), f("inBuffID", inBuffID),
        f("inCustomDura", inCustomDura), f("inCustomDelay", inCustomDelay);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const config::Buff* row = world.Tables().GetBuff(inBuffID.value());
    Actor* caster = row ? TaskActor(world, inCaster.value()) : nullptr;
    Actor* target = caster ? TaskActor(world, inTarget.value()) : nullptr;
    if (target) {
      BuffHelper::CastBuffX(world, inCaster.value(), caster->attribute, *target, row, inCustomDura.value(), inCustomDelay.value(),
                            inMidCaster.value());
    }
    EndAction();
  }
};

// Ends the buff, or with `inLayerOnly` lowers its layer count and ends it at 0.
// The lowered count runs no process step: what the layer added stays in force
// until the buff ends, when its process takes back everything it applied.
class CancelBuff final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCaster;
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<bool> inLayerOnly = false;
  void Fields(graph::TaskFields& f) override {
    f("inCaster", inCaster), f("inTarget", inTarget), f("inBuffID", inBuffID), f("inLayerOnly", inLayerOnly);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const config::Buff* row = world.Tables().GetBuff(inBuffID.value());
    Actor* caster = row ? TaskActor(world, inCaster.value()) : nullptr;
    Actor* target = caster ? TaskActor(world, inTarget.value()) : nullptr;
    if (BuffData* buff = target ? detail_BuffTasks::FindBuff(*target, inBuffID.value()) : nullptr) {
      if (inLayerOnly.value()) {
        buff->count -= 1;
        if (buff->count <= 0) buff->SetDead();
      } else {
        buff->SetDead();
      }
    }
    EndAction();
  }
};

// Stops a ticking buff early: its remaining ticks run at once, then it ends.
// With `outDamage` bound to a variable and a damage-over-time process, the
// ticks are the damage ticks and their sum is written; otherwise the process's
// own interval step runs and `outDamage` stays 0.
class EndUpBuffWithID final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<double> outDamage;
  void Fields(graph::TaskFields& f) override { f("inTarget", inTarget), f("inBuffID", inBuffID), f("outDamage", outDamage); }

  // Settles and ends the buff on a present unit.
  void Ending(Actor& actor) {
    const int index = detail_BuffTasks::BuffIndex(actor, inBuffID.value());
    if (index < 0) return;
    BuffData* buff = &actor.buffList->Ref(index);
    if (!(buff->interval > 0)) return;
    const std::int32_t ticks = EndUpTickCount(buff->duration, buff->time, buff->interval);
    const std::int32_t id = buff->id;
    const bool damageTicks = outDamage.useBlackboard() && dynamic_cast<BuffDamageOnInterval*>(buff->process) != nullptr;
    double sum = 0;
    for (std::int32_t n = 0; n < ticks; ++n) {
      // A tick may change the owner's buff list; stop when the record has moved away.
      if (index >= actor.buffList->Count() || actor.buffList->Ref(index).id != id) return;
      buff = &actor.buffList->Ref(index);
      if (damageTicks) {
        sum += DoDamage(*buff, actor);
      } else if (buff->process) {
        buff->process->OnInterval(*buff, actor);
      }
    }
    if (damageTicks) outDamage.SetValue(sum);
    if (index < actor.buffList->Count() && actor.buffList->Ref(index).id == id) actor.buffList->Ref(index).SetDead();
  }

  // One damage tick of the buff on its owner; the damage of the tick over all layers.
  double DoDamage(BuffData& buff, Actor& owner) {
    if (!buff.attribute) {
      const std::int32_t id = buff.id;
      core::Log::Error(
          [id] { return "[EndUpBuffWithID] buff " + std::to_string(id) + " has no caster attributes; tick deals 0"; });
      return 0;
    }
    BattleWorld& world = TaskWorld(*this);
    const BuffServices& services = BuffServices::Installed();
    const std::shared_ptr<Attribute> attribute = buff.attribute;
    const std::int32_t atkType = buff.atkType;
    const std::int32_t statId = BuffSrcSkillID(attribute.get(), buff.id);
    const std::int32_t display = buff.damageDisplay;
    std::int32_t kind = 1;
    double amount = services.CalcDamage ? services.CalcDamage(world, *attribute, owner, atkType, kind, true) : 0.0;
    const double total = amount * buff.count;
    ActorHelper::AddHPChange(owner, -total, (atkType & detail_BuffTasks::kTrueDamageBit) != 0);
    if (services.AddDamage) services.AddDamage(world, statId, total, kind == 2, owner, display);
    return total;
  }

 protected:
  void OnExecute() override {
    outDamage.SetValue(0.0);
    if (Actor* unit = TaskActor(TaskWorld(*this), inTarget.value())) Ending(*unit);
    EndAction();
  }
};

class GetBuffAttrWithID final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<std::int32_t> inAttrType;  // AttributeType
  graph::BBParameter<double> outValue;
  void Fields(graph::TaskFields& f) override {
    f("inTarget", inTarget), f("inBuffID", inBuffID), f("inAttrType", inAttrType), f("outValue", outValue);
  }

  void DoAction(Actor& actor) {
    const BuffData* buff = detail_BuffTasks::FindBuff(actor, inBuffID.value());
    const std::int32_t type = inAttrType.value();
    if (buff && buff->attribute && Attribute::HasSlot(type)) {
      outValue.SetValue(buff->attribute->values[static_cast<std::size_t>(type)]);
    }
  }

 protected:
  void OnExecute() override {
    outValue.SetValue(0.0);
    if (Actor* unit = TaskActor(TaskWorld(*this), inTarget.value())) DoAction(*unit);
    EndAction();
  }
};

class SetBuffAttrWithID final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<std::int32_t> inAttrType;  // AttributeType
  graph::BBParameter<float> inValue;
  graph::BBParameter<bool> inAbs;
  void Fields(graph::TaskFields& f) override {
    f("inTarget", inTarget), f("inBuffID", inBuffID), f("inAttrType", inAttrType), f("inValue", inValue), f("inAbs", inAbs);
  }

  void DoAction(Actor& actor) {
    BuffData* buff = detail_BuffTasks::FindBuff(actor, inBuffID.value());
    const std::int32_t type = inAttrType.value();
    if (!buff || !buff->attribute || !Attribute::HasSlot(type)) return;
    double& slot = buff->attribute->values[static_cast<std::size_t>(type)];
    const double v = static_cast<double>(inValue.value());
    slot = inAbs.value() ? v : slot + v;
  }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inTarget.value())) DoAction(*unit);
    EndAction();
  }
};

// A new tick interval; the time gathered toward the next tick is kept.
class SetBuffIntervalWithID final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<float> inValue;
  void Fields(graph::TaskFields& f) override { f("inTarget", inTarget), f("inBuffID", inBuffID), f("inValue", inValue); }

  void DoAction(Actor& actor) {
    if (BuffData* buff = detail_BuffTasks::FindBuff(actor, inBuffID.value())) buff->interval = inValue.value();
  }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inTarget.value())) DoAction(*unit);
    EndAction();
  }
};

void RegisterBuffTasks(graph::TaskRegistry& r) {
  r.RegisterAction<CastBuff>(kGraphTaskPrefix + "CastBuff");
  r.RegisterAction<CancelBuff>(kGraphTaskPrefix + "CancelBuff");
  r.RegisterAction<EndUpBuffWithID>(kGraphTaskPrefix + "EndUpBuffWithID");
  r.RegisterAction<GetBuffAttrWithID>(kGraphTaskPrefix + "GetBuffAttrWithID");
  r.RegisterAction<SetBuffAttrWithID>(kGraphTaskPrefix + "SetBuffAttrWithID");
  r.RegisterAction<SetBuffIntervalWithID>(kGraphTaskPrefix + "SetBuffIntervalWithID");
}

}  // namespace battle::tasks
