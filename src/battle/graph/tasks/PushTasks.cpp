// Graph actions that knock units back or pull them in: they fill the unit's
// push record, which the movement then runs down step by step; a pushed
// enemy's hits are read back while its PushResult event is handled.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/core/Attribute.h"
#include "battle/core/BattleRandom.h"
#include "battle/core/BodyHelper.h"
#include "battle/graph/GraphValue.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "core/Log.h"

namespace battle::tasks {
namespace {

using platform::Vector3;

// Whether the unit may be pushed: the no-push levels up to `level` block unless
// the unit's tags meet `ignoreTags`; the levels above it always block.
bool Pushable(const Actor& unit, std::int32_t ignoreTags, std::int32_t level) {
  const NoPushLevel l = static_cast<NoPushLevel>(level);
  if ((unit.tags & ignoreTags) == 0 && !unit.status.CanPush_LEqual(l)) return false;
  return unit.status.CanPush_Greater(l);
}

}  // namespace

// The fields both push tasks share after their targets (in a named namespace: the tasks that
// hold them are visible outside this file).
namespace detail_PushTasks {
struct PushFields {
  graph::BBParameter<std::int32_t> inPushID = 0;
  graph::BBParameter<float> inTime;
  graph::BBParameter<float> inDist;
  graph::BBParameter<std::int32_t> inFlag = 0;          // PushFlag bits
  graph::BBParameter<std::int32_t> inIgnoreNoPush = 0;  // config::UnitTag bits
  graph::BBParameter<std::int32_t> inIgnoreLevel = 0;   // NoPushLevel
  graph::BBParameter<std::int32_t> inPriority = 0;
};
}  // namespace detail_PushTasks

namespace {

using detail_PushTasks::PushFields;

// Writes the push (distance over time, slowing evenly to 0) unless the distance
// is not above 0, the stored push is stronger (a smaller priority), or the time
// is not above 0 (logged: it would give an infinite or negative speed).
void WritePush(Actor& unit, const PushFields& p, Vector3 dir, float distance, const std::string& task) {
  if (!(distance > 0)) return;
  const std::int32_t priority = p.inPriority.value();
  if (unit.push.priority < priority) return;
  const float time = p.inTime.value();
  if (!(time > 0)) {
    core::Log::Error("[" + task + "] push time " + std::to_string(time) + " is not above 0; no push");
    return;
  }
  Push& push = unit.push;
  push.id = p.inPushID.value();
  push.dir = dir;
  push.speed = 2 * distance / time;
  push.deceleration = push.speed / time;
  push.flag = unit.IsEnemy() ? p.inFlag.value() : 0;
  push.priority = priority;
  push.needHandle = true;
}

Vector3 UnitOrZero(Vector3 v, float length) { return length > 1e-5f ? v / length : Vector3(); }

}  // namespace

// Pushes along `inDir`; unless forced, the caster's Control against the unit's
// AntiControl gives the chance (capped by ControlLimit), drawn from world.random.
class DoPush final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inCaster;
  PushFields p;
  graph::BBParameter<bool> inForce = false;
  graph::BBParameter<Vector3> inDir;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inCaster", inCaster), f("inPushID", p.inPushID), f("inTime", p.inTime), f("inDist", p.inDist),
        f("inForce", inForce), f("inDir", inDir), f("inFlag", p.inFlag), f("inIgnoreNoPush", p.inIgnoreNoPush),
        f("inIgnoreLevel", p.inIgnoreLevel), f("inPriority", p.inPriority);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    Actor* unit = TaskActor(world, inUID.value());
    Actor* caster = unit ? TaskActor(world, inCaster.value()) : nullptr;
    if (caster && Pushable(*unit, p.inIgnoreNoPush.value(), p.inIgnoreLevel.value()) && Chance(world, *caster, *unit)) {
      const Vector3 d = inDir.value();
      WritePush(*unit, p, UnitOrZero(d, d.Magnitude()), p.inDist.value(), "DoPush");
    }
    EndAction();
  }

 private:
  // One draw, spent before the distance and priority are looked at.
  bool Chance(BattleWorld& world, const Actor& caster, const Actor& unit) {
    if (inForce.value()) return true;
    const double control = caster.attribute ? (*caster.attribute)[AttributeType::Control] : 0.0;
    const double anti = unit.attribute ? (*unit.attribute)[AttributeType::AntiControl] : 0.0;
    // A negative cap gives 0 (no chance) rather than an inverted clamp.
    const double chance = std::max(0.0, std::min(control + 1 - anti, world.Params().ControlLimit));
    if (!world.random) return false;
    return !(world.random->NextDouble() > chance);
  }
};

// Pushes or pulls toward the target's position (plus `inOffset`, kept inside the
// map); with `inLimit` never past it. No chance and no caster.
class DoPushTo final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inTarget;
  graph::BBParameter<Vector3> inOffset;
  PushFields p;
  graph::BBParameter<bool> inLimit = false;
  void Fields(graph::TaskFields& f) override {
    f("inUID", inUID), f("inTarget", inTarget), f("inOffset", inOffset), f("inPushID", p.inPushID), f("inTime", p.inTime),
        f("inDist", p.inDist), f("inLimit", inLimit), f("inFlag", p.inFlag), f("inIgnoreNoPush", p.inIgnoreNoPush),
        f("inIgnoreLevel", p.inIgnoreLevel), f("inPriority", p.inPriority);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    Actor* unit = TaskActor(world, inUID.value());
    Actor* target = TaskActor(world, inTarget.value());
    if (unit && target && Pushable(*unit, p.inIgnoreNoPush.value(), p.inIgnoreLevel.value())) {
      const Vector3 goal =
          BodyHelper::GetLimitPos(world, target->body.pos + inOffset.value(), std::numeric_limits<float>::lowest(), 0);
      const Vector3 v = goal - unit->body.pos;
      const float n = v.Magnitude();
      float distance = p.inDist.value();
      if (inLimit.value() && n < distance) distance = n;
      WritePush(*unit, p, UnitOrZero(v, n), distance, "DoPushTo");
    }
    EndAction();
  }
};

// Resets the push record (dir and deceleration stay).
class CancelPush final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) unit->push.Reset();
    EndAction();
  }
};

// Fills the bound list in place with what the push of the id hit.
class GetPushResult final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inPushID;
  graph::BBParameter<graph::IntList> outHits;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inPushID", inPushID), f("outHits", outHits); }

 protected:
  void OnExecute() override {
    Actor* unit = TaskActor(TaskWorld(*this), inUID.value());
    if (unit && unit->pushResult.id == inPushID.value()) {
      if (const graph::IntList list = outHits.value()) {
        list->clear();
        list->insert(list->end(), unit->pushResult.obsUIDs.begin(), unit->pushResult.obsUIDs.end());
      }
    }
    EndAction();
  }
};

void RegisterPushTasks(graph::TaskRegistry& r) {
  r.RegisterAction<DoPush>(kGraphTaskPrefix + "DoPush");
  r.RegisterAction<DoPushTo>(kGraphTaskPrefix + "DoPushTo");
  r.RegisterAction<CancelPush>(kGraphTaskPrefix + "CancelPush");
  r.RegisterAction<GetPushResult>(kGraphTaskPrefix + "GetPushResult");
}

}  // namespace battle::tasks
