// Graph tasks with which skill graphs fire one bullet: from a fire position
// along the skill's aim (or toward a target unit or point) turned by an
// offset, or placed at the bullet's reach from a point and flying into it.
#include <cmath>
#include <cstdint>

#include "battle/bullet/BulletHelper.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleTables.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/units/MoveHelper.h"

namespace battle::tasks {

using platform::Vector3;

namespace detail_ShootTasks {

// The unit vector toward `v`, zero when it is 1e-5 long or shorter.
inline Vector3 Normalised(const Vector3& v) {
  const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // Keeps a target that stands exactly on the fire position from dividing 0 by 0, which would turn
  // the flight direction into NaN.
  if (len <= 1e-5f) return Vector3{};
  return Vector3{v.x / len, v.y / len, v.z / len};
}

inline Vector3 Minus(const Vector3& a, const Vector3& b) { return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}; }

// The caster's side: hero bullets for heroes, pets, hero bullets and the wall, enemy bullets for the rest.
inline IDType BulletKindOf(BattleWorld& world, const core::RefStructList<BulletEntity>& list) {
  // Compares addresses, not contents, so `list` must be the very reference that GetBullets
  // returned; a copy of the hero list would count as enemy bullets.
  return &list == &world.heroBulletList ? IDType::HeroBullet : IDType::EnemyBullet;
}

}  // namespace detail_ShootTasks

// Picks the flight angle in degrees from the first source that applies: the skill's aim if
// inAimDir is true, the point if inTarget is below 1, else the target unit. The offset is then
// added. Without a caster it ends with no bullet and leaves the output alone.
class Shoot final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCaster;
  graph::BBParameter<std::int32_t> inBulletID;
  // The default -1 selects the aim at a point once inAimDir is false. The value is also handed to
  // the bullet as its target, even when the skill's aim gives the angle.
  graph::BBParameter<std::int32_t> inTarget = -1;
  graph::BBParameter<Vector3> inTargetPos;
  graph::BBParameter<Vector3> inFPos;
  graph::BBParameter<bool> inAimDir = true;
  graph::BBParameter<float> inAngleOffset;
  graph::BBParameter<float> inDelay;
  graph::BBParameter<std::int32_t> outBulletUID;
  void Fields(graph::TaskFields& f) override {
    f("inCaster", inCaster), f("inBulletID", inBulletID), f("inTarget", inTarget), f("inTargetPos", inTargetPos),
        f("inFPos", inFPos), f("inAimDir", inAimDir), f("inAngleOffset", inAngleOffset), f("inDelay", inDelay),
        f("outBulletUID", outBulletUID);
    // The value alone cannot tell a point at the origin from one that was left out, so the graph's
    // source object is asked whether it has the field.
    if (const auto* source = f.source(); source && source->is_object()) hasTargetPos_ = source->contains("inTargetPos");
    if (!hasTargetPos_) f.Omit("inTargetPos");
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const std::int32_t c = inCaster.value();
    // The id may be a skill's uid: TaskActor finds the unit behind it, while the aim lookup and
    // the new bullet get the id itself.
    const Actor* caster = TaskActor(world, c);
    if (!caster) return EndAction();
    // Shares ownership of the record, so the raw pointer given to CreateBulletX stays valid
    // through the call even if the unit lets go of it.
    const std::shared_ptr<Attribute> attribute = caster->attribute;
    const Vector3 from = inFPos.value();
    float angle = 0;
    if (inAimDir.value()) {
      angle = DirectionAngle(TaskSkill(world, c).aimDir);
    } else if (inTarget.value() < 1) {
      if (hasTargetPos_)
        angle = DirectionAngle(detail_ShootTasks::Normalised(detail_ShootTasks::Minus(inTargetPos.value(), from)));
    } else if (const Actor* target = TaskActor(world, inTarget.value())) {
      // If the target unit is gone, the angle stays 0 and the bullet is still fired.
      angle = DirectionAngle(detail_ShootTasks::Normalised(detail_ShootTasks::Minus(target->body.pos, from)));
    }
    angle += inAngleOffset.value();
    core::RefStructList<BulletEntity>& list = world.GetBullets(UID(c));
    const std::int32_t uid =
        BulletHelper::CreateBulletX(list, world, detail_ShootTasks::BulletKindOf(world, list), inBulletID.value(), c,
                                    attribute.get(), from, MoveHelper::GetDirection(angle), inTarget.value(), inDelay.value());
    // A failed creation gives -1, which does reach a bound output; an output given as a constant
    // is not written.
    if (outBulletUID.useBlackboard()) outBulletUID.SetValue(uid);
    EndAction();
  }

 private:
  // The graph file gives `inTargetPos` at all (without it a point aim flies at angle 0).
  bool hasTargetPos_ = false;
};

// Starts the bullet away from the point and sends it back toward it. Without a caster or a bullet
// row it ends before creating anything, and the output keeps its value.
class ShootAt final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inCaster;
  graph::BBParameter<std::int32_t> inBulletID;
  graph::BBParameter<Vector3> inTargetPos;
  // Just passed on to the bullet; the start and the direction come from inTargetPos alone.
  graph::BBParameter<std::int32_t> inTarget = 0;
  graph::BBParameter<bool> inConsiderSpeed = true;
  graph::BBParameter<bool> inAimDir = true;  // not read
  graph::BBParameter<float> inAngleOffset;
  graph::BBParameter<float> inDelay;
  graph::BBParameter<std::int32_t> outBulletUID;
  void Fields(graph::TaskFields& f) override {
    f("inCaster", inCaster), f("inBulletID", inBulletID), f("inTargetPos", inTargetPos), f("inTarget", inTarget),
        f("inConsiderSpeed", inConsiderSpeed), f("inAimDir", inAimDir), f("inAngleOffset", inAngleOffset), f("inDelay", inDelay),
        f("outBulletUID", outBulletUID);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const std::int32_t c = inCaster.value();
    const Actor* caster = TaskActor(world, c);
    if (!caster) return EndAction();
    const std::shared_ptr<Attribute> attribute = caster->attribute;
    // Offset 0 means straight above the point: the start lies at 90 degrees from it and the flight
    // goes the opposite way, at 270.
    const float beta = inAngleOffset.value() + 90.0f;
    const config::Bullet* row = world.Tables().GetBullet(inBulletID.value());
    if (!row) return EndAction();
    // The distance the bullet covers in its lifetime, for example 2 * 10 = 20. With
    // inConsiderSpeed false it is 0, and the bullet starts on the point itself.
    const float d = inConsiderSpeed.value() ? row->Duration * row->Speed : 0.0f;
    const Vector3 p = inTargetPos.value();
    const Vector3 away = MoveHelper::GetDirection(beta);
    // Only x and y move: the point (1, 2, 3) with distance 20 and offset 0 gives the start (1, 22,
    // 3).
    const Vector3 start{p.x + d * away.x, p.y + d * away.y, p.z};
    core::RefStructList<BulletEntity>& list = world.GetBullets(UID(c));
    const std::int32_t uid = BulletHelper::CreateBulletX(
        list, world, detail_ShootTasks::BulletKindOf(world, list), inBulletID.value(), c, attribute.get(), start,
        MoveHelper::GetDirection(beta + 180.0f), inTarget.value(), inDelay.value());
    if (outBulletUID.useBlackboard()) outBulletUID.SetValue(uid);
    EndAction();
  }
};

void RegisterShootTasks(graph::TaskRegistry& r) {
  r.RegisterAction<Shoot>(kGraphTaskPrefix + "Shoot");
  r.RegisterAction<ShootAt>(kGraphTaskPrefix + "ShootAt");
}

}  // namespace battle::tasks
