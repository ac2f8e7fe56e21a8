// Graph actions that arm two triggers on a unit: the obstacle check that the
// enemy movement reports through (its result read while the buff event runs)
// and the HP locks that hold a unit's HP at a floor once.
#include "battle/core/HP.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/units/MoveHelper.h"

namespace battle::tasks {

// Arms the check; only enemies keep the flag (only they are tested by the movement).
class DoCheckObs final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inCheckObsID = 0;
  graph::BBParameter<std::int32_t> inFlag = 0;  // CheckObsFlag
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inCheckObsID", inCheckObsID), f("inFlag", inFlag); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      MoveHelper::SetCheckObs(*unit, inCheckObsID.value(), unit->IsEnemy() ? inFlag.value() : 0);
    }
    EndAction();
  }
};

class CancelCheckObs final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) unit->checkObstacle = CheckObstacle();
    EndAction();
  }
};

// The height of the obstacle met, when the pending result is the check's.
class GetCheckObsResult final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inCheckObsID;
  graph::BBParameter<float> outObsHeight;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inCheckObsID", inCheckObsID), f("outObsHeight", outObsHeight);
  }

 protected:
  void OnExecute() override {
    Actor* unit = TaskActor(TaskWorld(*this), inUID.value());
    if (unit && unit->checkObstacleResult.id == inCheckObsID.value()) {
      outObsHeight.SetValue(unit->checkObstacleResult.obstacleHeight);
    }
    EndAction();
  }
};

// Sets the floors of the lock of the id (in place), or appends a lock.
class DoHPLock final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inHPLockID = 0;
  graph::BBParameter<float> inPercent = 0.0f;
  graph::BBParameter<std::int32_t> inNumerical = 0;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inHPLockID", inHPLockID), f("inPercent", inPercent), f("inNumerical", inNumerical);
  }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      if (!unit->hpLockList) {
        unit->hpLockList = std::make_shared<core::RefStructList<HPLock>>(5, [](HPLock& l) { l.Reset(); });
      }
      auto& locks = *unit->hpLockList;
      const std::int32_t id = inHPLockID.value();
      HPLock* lock = nullptr;
      for (int i = 0; i < locks.Count() && !lock; ++i) {
        if (locks.Ref(i).id == id) lock = &locks.Ref(i);
      }
      if (!lock) {
        lock = &locks.AddRef();
        lock->id = id;
      }
      lock->PercentHp = inPercent.value();
      lock->NumericalHp = inNumerical.value();
    }
    EndAction();
  }
};

// Removes the last lock of the id (the list's last lock moves into its place).
class CancelHPLock final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inHPLockID = 0;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inHPLockID", inHPLockID); }

 protected:
  void OnExecute() override {
    Actor* unit = TaskActor(TaskWorld(*this), inUID.value());
    if (unit && unit->hpLockList) {
      auto& locks = *unit->hpLockList;
      for (int i = locks.Count() - 1; i >= 0; --i) {
        if (locks.Ref(i).id == inHPLockID.value()) {
          locks.RemoveAt(i);
          break;
        }
      }
    }
    EndAction();
  }
};

void RegisterObstacleTasks(graph::TaskRegistry& r) {
  r.RegisterAction<DoCheckObs>(kGraphTaskPrefix + "DoCheckObs");
  r.RegisterAction<CancelCheckObs>(kGraphTaskPrefix + "CancelCheckObs");
  r.RegisterAction<GetCheckObsResult>(kGraphTaskPrefix + "GetCheckObsResult");
  r.RegisterAction<DoHPLock>(kGraphTaskPrefix + "DoHPLock");
  r.RegisterAction<CancelHPLock>(kGraphTaskPrefix + "CancelHPLock");
}

}  // namespace battle::tasks
