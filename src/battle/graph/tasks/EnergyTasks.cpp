// Graph actions on a unit's energy bar: fitting it, filling it, reading it,
// and its refill rate and reserve. The bar's own refill and use are EnergyHelper's.
#include "battle/core/ShieldHelper.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"

namespace battle::tasks {

// Adds energy (EnergyHelper::Add: nothing while max or speed is 0 or less, at most max, no floor).
class AddEnergy final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<float> inValue;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inValue", inValue); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) EnergyHelper::Add(*unit, inValue.value());
    EndAction();
  }
};

// The energy and its share of the capacity; 0 and 0 for a unit without a bar.
class GetEnergyValue final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<float> outValue;
  graph::BBParameter<float> outPercent;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outValue", outValue), f("outPercent", outPercent); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      const Energy& e = unit->energy;
      outValue.SetValue(e.max > 0 ? e.val : 0.0f);
      outPercent.SetValue(e.max > 0 ? e.val / e.max : 0.0f);
    }
    EndAction();
  }
};

// Fits the bar: capacity, starting value and refill per second, stored unclamped.
class SetupEnergy final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<float> inCapacity;
  graph::BBParameter<float> inRecoverSpeed;
  graph::BBParameter<float> inInitValue;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inCapacity", inCapacity), f("inRecoverSpeed", inRecoverSpeed), f("inInitValue", inInitValue);
  }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      unit->energy.max = inCapacity.value();
      unit->energy.val = inInitValue.value();
      unit->energy.speed = inRecoverSpeed.value();
    }
    EndAction();
  }
};

// Sets (inAbs) or raises the refill rate and its bonus share.
class SetEnergySpeed final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<float> inSpeed;
  graph::BBParameter<float> inSpeedPct;
  graph::BBParameter<bool> inAbs;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inSpeed", inSpeed), f("inSpeedPct", inSpeedPct), f("inAbs", inAbs);
  }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      const bool abs = inAbs.value();
      unit->energy.speedPct = SetOrAdd(unit->energy.speedPct, inSpeedPct.value(), abs);
      unit->energy.speed = SetOrAdd(unit->energy.speed, inSpeed.value(), abs);
    }
    EndAction();
  }
};

// Raises the reserve that an emptying use leaves; the reserve never falls here.
class SetEnergyRemain final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<float> inValue;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inValue", inValue); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      const float v = inValue.value();
      if (v > unit->energy.remain) unit->energy.remain = v;
    }
    EndAction();
  }
};

void RegisterEnergyTasks(graph::TaskRegistry& r) {
  r.RegisterAction<AddEnergy>(kGraphTaskPrefix + "AddEnergy");
  r.RegisterAction<GetEnergyValue>(kGraphTaskPrefix + "GetEnergyValue");
  r.RegisterAction<SetupEnergy>(kGraphTaskPrefix + "SetupEnergy");
  r.RegisterAction<SetEnergySpeed>(kGraphTaskPrefix + "SetEnergySpeed");
  r.RegisterAction<SetEnergyRemain>(kGraphTaskPrefix + "SetEnergyRemain");
}

}  // namespace battle::tasks
