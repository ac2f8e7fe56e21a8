// Graph actions that give a unit shields, take them away and read their
// amounts; the shield list itself is kept by ShieldHelper.
#include "battle/core/ShieldHelper.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"

namespace battle::tasks {

namespace detail_ShieldTasks {

// An attribute of the unit, 0 when it has no attribute record.
inline double ShieldAttr(const Actor& actor, AttributeType type) { return actor.attribute ? (*actor.attribute)[type] : 0.0; }

}  // namespace detail_ShieldTasks

// Gives the holder a shield under `inBuffID`, scaled by the giver's and the holder's shield
// bonuses when the giver exists; the capacity is at least the scaled amount.
class AddShield final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCaster = 0;
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<double> inValue;
  graph::BBParameter<double> inMax = 0.0;
  graph::BBParameter<std::int32_t> inShieldFlag = 0;  // ShieldFlag bits
  void Fields(graph::TaskFields& f) override {
    f("inCaster", inCaster), f("inUID", inUID), f("inBuffID", inBuffID), f("inValue", inValue), f("inMax", inMax),
        f("inShieldFlag", inShieldFlag);
  }

 protected:
  void OnExecute() override {
    using detail_ShieldTasks::ShieldAttr;
    BattleWorld& world = TaskWorld(*this);
    Actor* holder = TaskActor(world, inUID.value());
    Actor* giver = TaskActor(world, inCaster.value());
    if (holder && !holder->status.ForbidShield()) {
      double v = inValue.value();
      double m = inMax.value();
      if (giver) {
        v = (1 + ShieldAttr(*holder, AttributeType::BeShieldEffect)) *
            (v * (1 + ShieldAttr(*giver, AttributeType::ShieldEffect)));
      }
      if (m < v) m = v;
      ShieldHelper::AddShiled(holder->hp, inBuffID.value(), v, m, inShieldFlag.value());
    }
    EndAction();
  }
};

class RemoveShield final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inBuffID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inBuffID", inBuffID); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) ShieldHelper::RemoveShield(unit->hp, inBuffID.value());
    EndAction();
  }
};

// The used-up part (max - value) of the shield with the id (0 is an ordinary id here).
class GetShieldCost final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<double> outCostVal = 0.0;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inBuffID", inBuffID), f("outCostVal", outCostVal); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      outCostVal.SetValue(ShieldHelper::GetShieldCost(unit->hp, inBuffID.value()));
    }
    EndAction();
  }
};

// What is left of the shield with the id, or of all shown shields for id 0.
class GetShieldRemain final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<double> outRemain = 0.0;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inBuffID", inBuffID), f("outRemain", outRemain); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      outRemain.SetValue(ShieldHelper::GetShieldRemain(unit->hp, false, inBuffID.value()));
    }
    EndAction();
  }
};

// The capacity of the shield with the id, or of all shields (hidden ones too) for id 0.
class GetShieldMax final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<double> outMax = 0.0;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inBuffID", inBuffID), f("outMax", outMax); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      outMax.SetValue(ShieldHelper::GetShieldMax(unit->hp, inBuffID.value()));
    }
    EndAction();
  }
};

// The shield the unit announced last (id and flags with their Add or Remove bit).
class GetPostShield final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> outShieldID;
  graph::BBParameter<std::int32_t> outFlag;  // ShieldFlag bits
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outShieldID", outShieldID), f("outFlag", outFlag); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      outShieldID.SetValue(unit->hp.postShield.id);
      outFlag.SetValue(unit->hp.postShield.flag);
    }
    EndAction();
  }
};

// Empties the target's shield list at once (nothing is announced); the caster is never read.
class ClearAllShields final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCaster;
  graph::BBParameter<std::int32_t> inTarget;
  void Fields(graph::TaskFields& f) override { f("inCaster", inCaster), f("inTarget", inTarget); }

 protected:
  void OnExecute() override {
    if (Actor* target = TaskActor(TaskWorld(*this), inTarget.value())) ActorHelper::ClearHPAllShields(*target);
    EndAction();
  }
};

void RegisterShieldTasks(graph::TaskRegistry& r) {
  r.RegisterAction<AddShield>(kGraphTaskPrefix + "AddShield");
  r.RegisterAction<RemoveShield>(kGraphTaskPrefix + "RemoveShield");
  r.RegisterAction<GetShieldCost>(kGraphTaskPrefix + "GetShieldCost");
  r.RegisterAction<GetShieldRemain>(kGraphTaskPrefix + "GetShieldRemain");
  r.RegisterAction<GetShieldMax>(kGraphTaskPrefix + "GetShieldMax");
  r.RegisterAction<GetPostShield>(kGraphTaskPrefix + "GetPostShield");
  r.RegisterAction<ClearAllShields>(kGraphTaskPrefix + "ClearAllShields");
}

}  // namespace battle::tasks
