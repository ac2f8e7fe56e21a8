// Graph tasks that give a bullet in flight a steering behaviour that then runs
// by itself in the bullet steps: a homing arc toward a unit or a point, a
// boomerang flight out, pause and back, and tracking of a unit.
#include <cmath>
#include <string>

#include "battle/bullet/MathHelper.h"
#include "battle/core/BulletEntity.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/units/MoveHelper.h"
#include "core/Log.h"

namespace battle::tasks {

// Aims the bullet's arc at a unit, or at `inTargetPos` when the graph entry holds that
// parameter (it has no default, so an entry without it aims at the unit's position).
class SetBulletArc final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<std::int32_t> inTargetUID;
  graph::BBParameter<platform::Vector3> inTargetPos;
  graph::BBParameter<std::int32_t> inMethod = static_cast<std::int32_t>(ArcMethod::Custom);  // not read
  graph::BBParameter<float> inLineDist = 0.5f;
  graph::BBParameter<float> inStartAngle;
  graph::BBParameter<float> inCoef = 0.5f;
  graph::BBParameter<bool> inArriveDead = false;
  void Fields(graph::TaskFields& f) override {
    if (const nlohmann::json* s = f.source(); s && s->is_object()) {
      const auto it = s->find("inTargetPos");
      hasTargetPos_ = it != s->end() && !it->is_null();
    }
    f("inBulletUID", inBulletUID), f("inTargetUID", inTargetUID), f("inTargetPos", inTargetPos), f("inMethod", inMethod),
        f("inLineDist", inLineDist), f("inStartAngle", inStartAngle), f("inCoef", inCoef), f("inArriveDead", inArriveDead);
    if (!hasTargetPos_) f.Omit("inTargetPos");
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (BulletEntity* b = TaskBullet(world, inBulletUID.value())) {
      // A missing unit is the world's empty actor, whose position is aimed at.
      const Actor& target = world.GetActor(UID(inTargetUID.value()));
      const platform::Vector3 aim = hasTargetPos_ ? inTargetPos.value() : target.body.pos;
      b->arc.target = inTargetUID.value();
      if (hasTargetPos_) b->arc.targetPos = inTargetPos.value();
      const platform::Vector3 v = aim - b->actor.body.pos;
      const float d = v.Magnitude();
      const platform::Vector2 u = d > 1e-5f ? platform::Vector2(v.x / d, v.y / d) : platform::Vector2::Zero();
      const platform::Vector2 turned = MathHelper::RotationDir(u, inStartAngle.value());
      b->arc.dir = platform::Vector3(turned.x, turned.y, 0);
      b->arc.coef = d / b->actor.move.speed * inCoef.value();
      b->arc.arriveDead = inArriveDead.value();
      b->arc.lineDist = inLineDist.value();
    }
    EndAction();
  }

 private:
  bool hasTargetPos_ = false;
};

// Out for `inLineDura` seconds, a pause of `inStayTime`, then back to the bullet's caster;
// with `inAcce` the outward leg slows to a stop at its end.
class SetBulletBoomerang final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<std::int32_t> inBackUID;
  graph::BBParameter<float> inLineDura;
  graph::BBParameter<float> inStayTime;
  graph::BBParameter<bool> inAcce = false;
  void Fields(graph::TaskFields& f) override {
    f("inBulletUID", inBulletUID), f("inBackUID", inBackUID), f("inLineDura", inLineDura), f("inStayTime", inStayTime),
        f("inAcce", inAcce);
  }

 protected:
  void OnExecute() override {
    if (BulletEntity* b = TaskBullet(TaskWorld(*this), inBulletUID.value())) {
      b->boomerang.state = 0;
      b->boomerang.lineDuration = inLineDura.value();
      b->boomerang.stayTime = inStayTime.value();
      b->boomerang.casterUID = inBackUID.value();
      if (inAcce.value()) {
        const float acce = b->actor.move.speed / inLineDura.value();
        if (std::isfinite(acce)) {
          b->boomerang.acceSpeed = acce;
          b->actor.move.acceleration = -acce;
        } else {
          // An outward leg of no length has no deceleration to spread; an infinite or
          // NaN acceleration would make the bullet's position NaN in its next step.
          core::Log::Warn([&] {
            return "[SetBulletBoomerang] no deceleration for line duration " + std::to_string(inLineDura.value()) + " at speed " +
                   std::to_string(b->actor.move.speed);
          });
        }
      }
    }
    EndAction();
  }
};

// Tracks a unit from now on; the tracking step runs once at once.
class SetBulletTrack final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inBulletUID;
  graph::BBParameter<std::int32_t> inTargetUID;
  graph::BBParameter<bool> inSkipHit;
  graph::BBParameter<bool> inFollowDeath;
  void Fields(graph::TaskFields& f) override {
    f("inBulletUID", inBulletUID), f("inTargetUID", inTargetUID), f("inSkipHit", inSkipHit), f("inFollowDeath", inFollowDeath);
  }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (BulletEntity* b = TaskBullet(world, inBulletUID.value())) {
      b->trace.target = inTargetUID.value();
      b->trace.skipHit = inSkipHit.value();
      b->trace.followDeath = inFollowDeath.value();
      MoveHelper::SetBulletTrace(world, *b, b->trace);
    }
    EndAction();
  }
};

void RegisterBulletSteeringTasks(graph::TaskRegistry& r) {
  r.RegisterAction<SetBulletArc>(kGraphTaskPrefix + "SetBulletArc");
  r.RegisterAction<SetBulletBoomerang>(kGraphTaskPrefix + "SetBulletBoomerang");
  r.RegisterAction<SetBulletTrack>(kGraphTaskPrefix + "SetBulletTrack");
}

}  // namespace battle::tasks
