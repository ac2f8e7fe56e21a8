// Graph tasks that read and change the live state of a unit's skills: cast
// time after bonuses, charges used, salvo count, table quality; the set-or-add
// values (cast time, cooldown, charges, energy cost, interval, salvo); switching
// skills off and on; manual release; cooldown at once; and a shot out of turn.
#include <cstdint>

#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/graph/FSMProcesses.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/SetOrAddTask.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/skill/SkillHelper.h"

namespace battle::tasks {

namespace detail_SkillStateTasks {

constexpr std::int32_t kRockCasting = 2;
constexpr std::int32_t kManualNone = 0;
constexpr std::int32_t kManualWait = 1;
constexpr std::int32_t kManualRun = 2;

inline float& CastTime(SkillData& s) { return s.castTime; }
inline float& CD(SkillData& s) { return s.cd; }
inline std::int32_t& ChargeMax(SkillData& s) { return s.chargeMax; }
inline float& CostEnergy(SkillData& s) { return s.costEnergy; }
inline float& Interval(SkillData& s) { return s.interval; }
inline std::int32_t& Parallel(SkillData& s) { return s.parallel; }

inline constexpr char kInEnable[] = "inEnable";
inline constexpr char kInManual[] = "inManual";
inline void Enable(SkillData& s, bool enable) { s.disable = !enable; }
// Manual: Wait (automatic firing blocked); not manual: None.
inline void Manual(SkillData& s, bool manual) { s.manualFlag = manual ? kManualWait : kManualNone; }

}  // namespace detail_SkillStateTasks

// The skill's cast time after its owner's bonuses (SkillHelper::GetCastingTotal).
class GetSkillCasting final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<float> outValue;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outValue", outValue); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (const Actor* owner = TaskActor(world, inUID.value())) {
      outValue.SetValue(SkillHelper::GetCastingTotal(TaskSkill(world, inUID.value()), *owner));
    }
    EndAction();
  }
};

// Charges used in the current cooldown cycle; written also for a uid naming no skill (0).
class GetSkillChargeUsed final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> outChargeUsed;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outChargeUsed", outChargeUsed); }

 protected:
  void OnExecute() override {
    outChargeUsed.SetValue(TaskSkill(TaskWorld(*this), inUID.value()).charge);
    EndAction();
  }
};

class GetSkillParallel final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> outCount;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outCount", outCount); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (TaskActor(world, inUID.value())) outCount.SetValue(TaskSkill(world, inUID.value()).parallel);
    EndAction();
  }
};

// The Skill row's quality; an id without row leaves the output as it was.
class GetSkillQuality final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inSkillID;
  graph::BBParameter<std::int32_t> outQuality;
  void Fields(graph::TaskFields& f) override { f("inSkillID", inSkillID), f("outQuality", outQuality); }

 protected:
  void OnExecute() override {
    if (const config::Skill* row = TaskWorld(*this).Tables().GetSkill(inSkillID.value())) outQuality.SetValue(row->Quality);
    EndAction();
  }
};

// The other skills of an ultimate skill off or on (FSMSkillShoot::EnableOtherSkills).
class SetOtherSkillEnable final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<bool> inEnable;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inEnable", inEnable); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* owner = TaskActor(world, inUID.value())) {
      FSMSkillShoot::EnableOtherSkills(TaskSkill(world, inUID.value()), *owner, inEnable.value());
    }
    EndAction();
  }
};

class SetSkillCasting final : public SetOrAddNumber<SkillTarget, float, &detail_SkillStateTasks::CastTime> {};
// The base cooldown only: a cycle already running keeps its remaining time.
class SetSkillCD final : public SetOrAddNumber<SkillTarget, float, &detail_SkillStateTasks::CD> {};
class SetSkillChargeMax final : public SetOrAddNumber<SkillTarget, std::int32_t, &detail_SkillStateTasks::ChargeMax> {};
class SetSkillCostEnergy final : public SetOrAddNumber<SkillTarget, float, &detail_SkillStateTasks::CostEnergy> {};
class SetSkillInterval final : public SetOrAddNumber<SkillTarget, float, &detail_SkillStateTasks::Interval> {};
class SetSkillParallel final : public SetOrAddNumber<SkillTarget, std::int32_t, &detail_SkillStateTasks::Parallel> {};

// One switch of the found skill from a bool input (its key `kKey`).
template <const char* kKey, void (*Apply)(SkillData&, bool)>
class SkillSwitch : public graph::ActionTask {
 public:
  SkillTarget target;
  graph::BBParameter<bool> value;
  void Fields(graph::TaskFields& f) override {
    target.Fields(f);
    f(kKey, value);
  }

 protected:
  void OnExecute() override {
    if (SkillData* skill = target.Find(TaskWorld(*this))) Apply(*skill, value.value());
    EndAction();
  }
};

class SetSkillEnable final : public SkillSwitch<detail_SkillStateTasks::kInEnable, &detail_SkillStateTasks::Enable> {};
class SetSkillManual final : public SkillSwitch<detail_SkillStateTasks::kInManual, &detail_SkillStateTasks::Manual> {};

// Every skill of the unit off (one more ForbidSkill) or on (one less, also below 0; nothing before any).
class SetActorSkillsEnable final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<bool> inEnable;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inEnable", inEnable); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      if (inEnable.value()) {
        unit->status.Remove(config::StatusTag::ForbidSkill, 1);
      } else {
        unit->status.Add(config::StatusTag::ForbidSkill, 1);
      }
    }
    EndAction();
  }
};

// A graph-shooting skill fires once at once (`oneShot`), or is released to fire
// automatically when ready (manual Run; back to Wait at its next cooldown reset).
class PostUseSkill final : public graph::ActionTask {
 public:
  SkillTarget target;
  bool oneShot = false;
  void Fields(graph::TaskFields& f) override {
    target.Fields(f);
    f("oneShot", oneShot);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    SkillData* skill = target.Find(world);
    if (skill && dynamic_cast<FSMSkillShoot*>(skill->process)) {
      if (oneShot) {
        FSMSkillShoot::PostUseSkill(world, *skill, *TaskActor(world, target.inUID.value()), 0);
      } else {
        skill->manualFlag = detail_SkillStateTasks::kManualRun;
      }
    }
    EndAction();
  }
};

// Cooldown at once: a casting skill ends its cast at its next update, any other resets its cooldown now.
class SetSkillToCD final : public graph::ActionTask {
 public:
  SkillTarget target;
  void Fields(graph::TaskFields& f) override { target.Fields(f); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (SkillData* skill = target.Find(world)) {
      Actor& owner = *TaskActor(world, target.inUID.value());
      if (skill->rockState == detail_SkillStateTasks::kRockCasting) {
        FSMSkillShoot::Uncasting(*skill, owner);
      } else {
        FSMSkillShoot::ResetCD(*skill, owner);
      }
    }
    EndAction();
  }
};

void RegisterSkillStateTasks(graph::TaskRegistry& r) {
  r.RegisterAction<GetSkillCasting>(kGraphTaskPrefix + "GetSkillCasting");
  r.RegisterAction<GetSkillChargeUsed>(kGraphTaskPrefix + "GetSkillChargeUsed");
  r.RegisterAction<GetSkillParallel>(kGraphTaskPrefix + "GetSkillParallel");
  r.RegisterAction<GetSkillQuality>(kGraphTaskPrefix + "GetSkillQuality");
  r.RegisterAction<SetOtherSkillEnable>(kGraphTaskPrefix + "SetOtherSkillEnable");
  r.RegisterAction<SetSkillCasting>(kGraphTaskPrefix + "SetSkillCasting");
  r.RegisterAction<SetSkillCD>(kGraphTaskPrefix + "SetSkillCD");
  r.RegisterAction<SetSkillChargeMax>(kGraphTaskPrefix + "SetSkillChargeMax");
  r.RegisterAction<SetSkillCostEnergy>(kGraphTaskPrefix + "SetSkillCostEnergy");
  r.RegisterAction<SetSkillEnable>(kGraphTaskPrefix + "SetSkillEnable");
  r.RegisterAction<SetActorSkillsEnable>(kGraphTaskPrefix + "SetActorSkillsEnable");
  r.RegisterAction<SetSkillInterval>(kGraphTaskPrefix + "SetSkillInterval");
  r.RegisterAction<SetSkillManual>(kGraphTaskPrefix + "SetSkillManual");
  r.RegisterAction<PostUseSkill>(kGraphTaskPrefix + "PostUseSkill");
  r.RegisterAction<SetSkillParallel>(kGraphTaskPrefix + "SetSkillParallel");
  r.RegisterAction<SetSkillToCD>(kGraphTaskPrefix + "SetSkillToCD");
}

}  // namespace battle::tasks
