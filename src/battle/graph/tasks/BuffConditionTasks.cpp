// Graph conditions on the buffs a unit carries (by id, by a list of ids, by
// buff tags) and the action that reads a buff's layer count. With the delay
// switch on, a buff still waiting out its start delay counts as absent.
#include "battle/buff/BuffHelper.h"
#include "battle/graph/GraphValue.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"

namespace battle::tasks {

class CheckHasBuff : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<bool> inInDelayAsNull = false;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inBuffID", inBuffID), f("inInDelayAsNull", inInDelayAsNull);
  }

 protected:
  bool OnCheck() override {
    const Actor* a = TaskActor(TaskWorld(*this), inUID.value());
    return a && BuffHelper::HasBuff(*a, inBuffID.value(), inInDelayAsNull.value());
  }
};

// The same question as CheckHasBuff, with its fields; no layer count is compared.
class CheckBuffLayers final : public CheckHasBuff {};

// Some buff of the unit has one of the ids; an empty or absent list answers false.
class CheckHasBuffs final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<graph::IntList> inBuffIDs;
  graph::BBParameter<bool> inDelayAsNull = false;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inBuffIDs", inBuffIDs), f("inDelayAsNull", inDelayAsNull); }

 protected:
  bool OnCheck() override {
    const graph::IntList ids = inBuffIDs.value();
    if (!ids || ids->empty()) return false;
    const Actor* a = TaskActor(TaskWorld(*this), inUID.value());
    return a && BuffHelper::HasBuffs(*a, *ids, inDelayAsNull.value());
  }
};

// One buff of the unit carries every bit of `inTag` (None: any buff at all).
class HasTagBuff final : public graph::ConditionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inTag;  // config::BuffTag bits
  graph::BBParameter<bool> inInDelayAsNull = false;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inTag", inTag), f("inInDelayAsNull", inInDelayAsNull); }

 protected:
  bool OnCheck() override {
    const Actor* a = TaskActor(TaskWorld(*this), inUID.value());
    return a && BuffHelper::HasTagBuff(*a, inTag.value(), inInDelayAsNull.value());
  }
};

// The layer count of the first record of the id when the unit has the buff
// (past the delay switch), else 0; a missing unit writes nothing.
class GetBuffCount final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inBuffID;
  graph::BBParameter<std::int32_t> outValue;
  graph::BBParameter<bool> inInDelayAsNull = false;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inBuffID", inBuffID), f("outValue", outValue), f("inInDelayAsNull", inInDelayAsNull);
  }

 protected:
  void OnExecute() override {
    if (Actor* a = TaskActor(TaskWorld(*this), inUID.value())) {
      const std::int32_t id = inBuffID.value();
      const bool has = id >= 1 && BuffHelper::HasBuff(*a, id, inInDelayAsNull.value());
      outValue.SetValue(has ? BuffHelper::GetBuff(*a, id).count : 0);
    }
    EndAction();
  }
};

void RegisterBuffConditionTasks(graph::TaskRegistry& r) {
  r.RegisterCondition<CheckBuffLayers>(kGraphTaskPrefix + "CheckBuffLayers");
  r.RegisterCondition<CheckHasBuff>(kGraphTaskPrefix + "CheckHasBuff");
  r.RegisterCondition<CheckHasBuffs>(kGraphTaskPrefix + "CheckHasBuffs");
  r.RegisterCondition<HasTagBuff>(kGraphTaskPrefix + "HasTagBuff");
  r.RegisterAction<GetBuffCount>(kGraphTaskPrefix + "GetBuffCount");
}

}  // namespace battle::tasks
