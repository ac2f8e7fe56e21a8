// Graph actions on a unit's body: rotation (set, from a direction, toward a
// unit), horizontal facing, collision radius and display scale. Most push the
// body to the display object at once.
#include <cmath>

#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/units/ModelHelper.h"

namespace battle::tasks {

using platform::Vector3;

// Rotation from a direction, 90 degrees less than its heading; the display follows at its next update.
class SetBodyDir final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<Vector3> inDir;
  // Offers each parameter under the name a graph document uses for it. The comma operator keeps
  // the calls in the written order, which code that collects parameters by position depends on.
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inDir", inDir); }

 protected:
  void OnExecute() override {
    // Direction (0, 1, 0) has a heading of 90 and is stored as 0; a zero vector has heading 0 and
    // is stored as -90. No Sync call follows here.
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) unit->body.rotation = DirectionAngle(inDir.value()) - 90;
    // Stands outside the test for the unit, so the action also ends when the unit is missing.
    EndAction();
  }
};

// The facing value itself (negative: drawn flipped).
class SetBodyFlipX final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  // A graph that leaves the field out therefore writes a facing of 0.
  graph::BBParameter<float> inValue = 0.0f;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inValue", inValue); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      unit->body.facing = inValue.value();
      // With false the push leaves the rotation out; the tasks that change the rotation pass true.
      ModelHelper::Sync(world, *unit, false);
    }
    EndAction();
  }
};

// Sets the collision radius, or adds to it (unbounded) when not absolute.
class SetBodyRadius final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<float> inValue;
  graph::BBParameter<bool> inAbs;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inValue", inValue), f("inAbs", inAbs); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      const float v = inValue.value();
      // From a radius of 1, two relative runs of 0.5 give 2, while an absolute 0.25 replaces
      // whatever was there. A negative value can take the radius below 0, as nothing is clamped.
      // The display is not pushed.
      unit->body.radius = inAbs.value() ? v : unit->body.radius + v;
    }
    EndAction();
  }
};

// Stores the angle as given, without the 90 degrees that SetBodyDir takes off, and replaces the
// old rotation instead of adding to it.
class SetBodyRotation final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<float> inAngle = 1.0f;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inAngle", inAngle); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      unit->body.rotation = inAngle.value();
      ModelHelper::Sync(world, *unit, true);
    }
    EndAction();
  }
};

// Turns the unit at once toward another unit (0 when they stand closer than 1e-5).
class SetBodyRotaTo final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inToUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inToUID", inToUID); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      // Both units must exist; when the target is missing the rotation stays as it was and nothing
      // is pushed.
      if (Actor* to = TaskActor(world, inToUID.value())) {
        const Vector3 a = unit->body.pos;
        const Vector3 b = to->body.pos;
        Vector3 d(b.x - a.x, b.y - a.y, b.z - a.z);
        const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        // Brings the offset to length 1 and avoids dividing by a length of 0 or close to it. From
        // (3, 5, 0) to (3, 1, 0) the offset (0, -4, 0) has length 4 and becomes (0, -1, 0), an
        // angle of -90. The z difference counts in the length.
        d = len > 1e-5f ? Vector3(d.x / len, d.y / len, d.z / len) : Vector3();
        // The heading is used as it is here, so the same direction gives a rotation 90 higher than
        // through SetBodyDir.
        unit->body.rotation = DirectionAngle(d);
        ModelHelper::Sync(world, *unit, true);
      }
    }
    EndAction();
  }
};

// Replaces the body's scale instead of multiplying it, so repeated runs with the same value change
// nothing further. The value is not checked for range.
class SetBodyScale final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<float> inScale = 1.0f;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inScale", inScale); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      unit->body.scale = inScale.value();
      ModelHelper::Sync(world, *unit, false);
    }
    EndAction();
  }
};

// Writes the separate scaleY field and leaves `scale` alone; 0 is stored like any other value.
class SetBodyScaleY final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<float> inScaleY = 1.0f;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inScaleY", inScaleY); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      unit->body.scaleY = inScaleY.value();
      ModelHelper::Sync(world, *unit, false);
    }
    EndAction();
  }
};

// The strings are the names by which graph data finds these actions, so they have to stay as they
// are even if a class is renamed. A new task in this group needs its own entry here.
void RegisterBodyTasks(graph::TaskRegistry& r) {
  r.RegisterAction<SetBodyDir>(kGraphTaskPrefix + "SetBodyDir");
  r.RegisterAction<SetBodyFlipX>(kGraphTaskPrefix + "SetBodyFlipX");
  r.RegisterAction<SetBodyRadius>(kGraphTaskPrefix + "SetBodyRadius");
  r.RegisterAction<SetBodyRotation>(kGraphTaskPrefix + "SetBodyRotation");
  r.RegisterAction<SetBodyRotaTo>(kGraphTaskPrefix + "SetBodyRotaTo");
  r.RegisterAction<SetBodyScale>(kGraphTaskPrefix + "SetBodyScale");
  r.RegisterAction<SetBodyScaleY>(kGraphTaskPrefix + "SetBodyScaleY");
}

}  // namespace battle::tasks
