// Graph iterators over the battle's enemies: every enemy, those holding a
// buff, those of an npc id or carrying tags, and those inside a circle, ring,
// sector, line band, rectangle or polygon. Each hands the graph one enemy per
// tick through `outPickedUID` (UnitIterator), and the debugging task DebugUID.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/bullet/MathHelper.h"
#include "battle/core/Body.h"
#include "battle/core/BodyHelper.h"
#include "battle/core/BuffData.h"
#include "battle/core/NpcEntity.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/IterationTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/graph/tasks/TaskShapes.h"

namespace battle::tasks {

using platform::Vector2;
using platform::Vector3;

namespace detail_EnemyIteratorTasks {

// Left squared so that callers compare it with a squared range and need no square root. z counts
// in full, so height differences push a unit out of a circle or ring.
inline float SquaredDistance(const Vector3& a, const Vector3& b) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float dz = b.z - a.z;
  return dx * dx + dy * dy + dz * dz;
}

// The value handed to the graph for a picked enemy. Each iterator in this file passes it to Walk
// as the last argument.
inline std::int32_t UidOf(const NpcEntity& e) { return e.actor.uid.value; }

}  // namespace detail_EnemyIteratorTasks

class IterAllEnemy final : public UnitIterator {
 public:
  graph::BBParameter<std::int32_t> outPickedUID = 0;
  graph::BBParameter<bool> inAir;
  bool skipNoAim = true;  // stored with the node; enemies under NoAimed are picked all the same
  // The strings are the keys used in the graph documents, so renaming a member is harmless but
  // renaming its string breaks stored graphs.
  void Fields(graph::TaskFields& f) override { f("outPickedUID", outPickedUID), f("inAir", inAir), f("skipNoAim", skipNoAim); }
  // Copy of `inAir` taken at entry. The filter reads this copy, so a graph variable that changes
  // during the pass does not alter which enemies qualify.
  bool _air = false;

 protected:
  void OnExecute() override { _air = inAir.value(); }
  void OnUpdate() override {
    // The lambda tests one enemy at a time against its current state, so an enemy that dies before
    // the walk reaches it is passed over.
    Walk(
        TaskWorld(*this).enemyList, outPickedUID, [&](const NpcEntity& e) { return PassesEnemyFilter(e.actor, _air); },
        detail_EnemyIteratorTasks::UidOf);
  }
};

// Enemies holding a started buff (delay 0 or less) of `inBuffID`, read at every tick.
class IterBuffEnemy final : public UnitIterator {
 public:
  graph::BBParameter<std::int32_t> outPickedUID = 0;
  graph::BBParameter<bool> inAir;
  graph::BBParameter<std::int32_t> inBuffID;
  void Fields(graph::TaskFields& f) override { f("outPickedUID", outPickedUID), f("inAir", inAir), f("inBuffID", inBuffID); }
  bool _air = false;

 protected:
  void OnExecute() override { _air = inAir.value(); }
  void OnUpdate() override {
    // Unlike `inAir` this is not copied at entry: a new id in the bound variable applies from the
    // next tick, to the enemies not yet visited.
    const std::int32_t id = inBuffID.value();
    Walk(
        TaskWorld(*this).enemyList, outPickedUID,
        [&](const NpcEntity& e) {
          // The list pointer may be null, so it has to be tested before the dereference below. The
          // cheaper filter runs first and spares the buff scan for enemies that are out anyway.
          if (!PassesEnemyFilter(e.actor, _air) || !e.actor.buffList) return false;
          const auto& buffs = *e.actor.buffList;
          for (int i = 0; i < buffs.Count(); ++i) {
            // One matching record is enough, however many buffs share the id. Delays of -1 and 0
            // count as started, 0.5 does not.
            if (buffs.Ref(i).id == id && buffs.Ref(i).delay <= 0) return true;
          }
          return false;
        },
        detail_EnemyIteratorTasks::UidOf);
  }
};

// Enemies whose body reaches into the circle of `inRange` around the caster (boundary included, z counted).
class IterCircleEnemy final : public UnitIterator {
 public:
  graph::BBParameter<std::int32_t> outPickedUID = 0;
  graph::BBParameter<std::int32_t> inCaster = 0;
  graph::BBParameter<float> inRange = 1.0f;
  graph::BBParameter<bool> inAir;
  bool skipNoAim = true;
  void Fields(graph::TaskFields& f) override {
    f("outPickedUID", outPickedUID), f("inCaster", inCaster), f("inRange", inRange), f("inAir", inAir), f("skipNoAim", skipNoAim);
  }
  // Circle centre, copied at entry. OnUpdate does not look the caster up again, so the circle
  // stays put when the caster moves or is removed during the pass.
  Vector3 _pos;
  bool _air = false;
  float _atkRange = 0;

 protected:
  void OnExecute() override {
    const Actor* caster = TaskActor(TaskWorld(*this), inCaster.value());
    // Without a caster there is no centre, so the pass ends on the entry tick with -1 as output.
    // The return comes before the copies below, and the values left from an earlier pass are not
    // used.
    if (!caster) return EndEmptyPass(outPickedUID);
    _pos = caster->body.pos;
    _air = inAir.value();
    _atkRange = inRange.value();
  }
  void OnUpdate() override {
    Walk(
        TaskWorld(*this).enemyList, outPickedUID,
        [&](const NpcEntity& e) {
          if (!PassesEnemyFilter(e.actor, _air)) return false;
          // Adding the body radius makes touching enough: range 2 and radius 0.5 reach 2.5. An
          // enemy at (2.5, 0, 0) is in, while one at (2.4, 0, 0.8) has a squared distance of 6.4
          // against 6.25 and is out.
          const float reach = _atkRange + e.actor.body.radius;
          return detail_EnemyIteratorTasks::SquaredDistance(_pos, e.actor.body.pos) <= reach * reach;
        },
        detail_EnemyIteratorTasks::UidOf);
  }
};

// Enemies of npc id `inNpcID`, read at every tick.
class IterIDEnemy final : public UnitIterator {
 public:
  graph::BBParameter<std::int32_t> outPickedUID = 0;
  graph::BBParameter<std::int32_t> inNpcID;
  graph::BBParameter<bool> inAir;
  bool skipNoAim = true;
  void Fields(graph::TaskFields& f) override {
    f("outPickedUID", outPickedUID), f("inNpcID", inNpcID), f("inAir", inAir), f("skipNoAim", skipNoAim);
  }
  bool _air = false;

 protected:
  void OnExecute() override { _air = inAir.value(); }
  void OnUpdate() override {
    // Read here rather than in OnExecute, so a changed variable takes effect in the middle of a
    // pass.
    const std::int32_t id = inNpcID.value();
    Walk(
        TaskWorld(*this).enemyList, outPickedUID,
        [&](const NpcEntity& e) { return PassesEnemyFilter(e.actor, _air) && e.npcId == id; }, detail_EnemyIteratorTasks::UidOf);
  }
};

// Enemies whose position lies in a box (BodyHelper::CheckLineCollision) built at entry.
class BoxEnemyIterator : public UnitIterator {
 public:
  graph::BBParameter<std::int32_t> outPickedUID = 0;
  bool _air = false;
  // The box under test. A derived class has to fill this and `_air` in its OnExecute, since
  // OnUpdate here uses both without further checks.
  LineCollision _collision;

 protected:
  void OnUpdate() override {
    Walk(
        TaskWorld(*this).enemyList, outPickedUID,
        [&](const NpcEntity& e) {
          // Tests the position alone: the body radius does not widen the box, in contrast to
          // IterCircleEnemy.
          return PassesEnemyFilter(e.actor, _air) && BodyHelper::CheckLineCollision(_collision, e.actor.body.pos);
        },
        detail_EnemyIteratorTasks::UidOf);
  }
};

// Enemies whose position lies in the band from `inLineStart` to `inLineEnd`, at least 0.5 wide.
class IterLineEnemy final : public BoxEnemyIterator {
 public:
  graph::BBParameter<bool> inAir;
  graph::BBParameter<Vector3> inLineStart;
  graph::BBParameter<Vector3> inLineEnd;
  graph::BBParameter<float> inWidth;
  bool skipNoAim = true;
  void Fields(graph::TaskFields& f) override {
    f("outPickedUID", outPickedUID), f("inAir", inAir), f("inLineStart", inLineStart), f("inLineEnd", inLineEnd),
        f("inWidth", inWidth), f("skipNoAim", skipNoAim);
  }

 protected:
  void OnExecute() override {
    _air = inAir.value();
    // The lower limit keeps a thin line usable: width 0 becomes 0.5, a quarter to each side, so on
    // a line along y an enemy at x 0.24 is in and one at 0.26 is out. The box is built once, and
    // later changes to the end points wait for the next entry.
    _collision = BodyHelper::GenLineCollision(inLineStart.value(), inLineEnd.value(), std::max(inWidth.value(), 0.5f), 0);
  }
};

// Enemies inside the polygon whose vertices are offsets from the caster (either winding).
class IterPolygonEnemy final : public UnitIterator {
 public:
  graph::BBParameter<std::int32_t> outPickedUID = 0;
  graph::BBParameter<std::int32_t> inCaster = 0;
  // A plain vector, not a BBParameter, so the shape is fixed in the node and cannot be bound to a
  // graph variable.
  std::vector<Vector2> inPoints;
  graph::BBParameter<bool> inAir;
  bool skipNoAim = true;
  void Fields(graph::TaskFields& f) override {
    f("outPickedUID", outPickedUID), f("inCaster", inCaster);
    ReadPoints(f, "inPoints", inPoints);
    f("inAir", inAir), f("skipNoAim", skipNoAim);
  }
  // Origin of the vertex offsets, taken at entry. The polygon therefore does not follow a caster
  // that moves during the pass.
  Vector3 _pos;
  bool _air = false;

 protected:
  void OnExecute() override {
    const Actor* caster = TaskActor(TaskWorld(*this), inCaster.value());
    if (!caster) return EndEmptyPass(outPickedUID);
    _pos = caster->body.pos;
    _air = inAir.value();
  }
  void OnUpdate() override {
    // The enemy's position decides, not its radius. With an empty `inPoints` the shape test lets
    // everything through, leaving the enemy filter as the sole condition.
    Walk(
        TaskWorld(*this).enemyList, outPickedUID,
        [&](const NpcEntity& e) { return PassesEnemyFilter(e.actor, _air) && InsidePolygon(_pos, inPoints, e.actor.body.pos); },
        detail_EnemyIteratorTasks::UidOf);
  }
};

// Enemies in the `inSize` (width, height) rectangle at `inCenter`, its height axis `inAngle` degrees from +y toward +x.
class IterRectEnemy final : public BoxEnemyIterator {
 public:
  graph::BBParameter<bool> inAir;
  graph::BBParameter<Vector3> inCenter;
  graph::BBParameter<Vector2> inSize;
  graph::BBParameter<float> inAngle;
  bool skipNoAim = true;
  void Fields(graph::TaskFields& f) override {
    f("outPickedUID", outPickedUID), f("inAir", inAir), f("inCenter", inCenter), f("inSize", inSize), f("inAngle", inAngle),
        f("skipNoAim", skipNoAim);
  }

 protected:
  void OnExecute() override {
    _air = inAir.value();
    const Vector2 size = inSize.value();
    // x is the width and y the height. Size (1, 4) at 90 degrees reaches 2 along x and 0.5 along y
    // from the centre, so (1.9, 0) is in and (0, 1.9) is out.
    _collision = BodyHelper::GenRectCollision(inCenter.value(), size.x, size.y, inAngle.value());
  }
};

// Enemies whose centre lies in the ring between the two ranges (bounds included; a negative inner range is 0).
class IterRingEnemy final : public UnitIterator {
 public:
  graph::BBParameter<std::int32_t> outPickedUID = 0;
  graph::BBParameter<std::int32_t> inCaster = 0;
  graph::BBParameter<float> inMinRange = 1.0f;
  graph::BBParameter<float> inMaxRange = 2.0f;
  graph::BBParameter<bool> inAir;
  bool skipNoAim = true;
  void Fields(graph::TaskFields& f) override {
    f("outPickedUID", outPickedUID), f("inCaster", inCaster), f("inMinRange", inMinRange), f("inMaxRange", inMaxRange),
        f("inAir", inAir), f("skipNoAim", skipNoAim);
  }
  Vector3 _pos;
  bool _air = false;
  // Both ranges are copied at entry along with the centre, so the ring keeps its size and place
  // for the whole pass.
  float _minRange = 0;
  float _maxRange = 0;

 protected:
  void OnExecute() override {
    const Actor* caster = TaskActor(TaskWorld(*this), inCaster.value());
    if (!caster) return EndEmptyPass(outPickedUID);
    _pos = caster->body.pos;
    _air = inAir.value();
    // The clamp has to come before the squaring in OnUpdate: -5 would square to 25 and shut out
    // everything nearer than 5 instead of opening the ring to its centre.
    _minRange = std::max(inMinRange.value(), 0.0f);
    _maxRange = inMaxRange.value();
  }
  void OnUpdate() override {
    Walk(
        TaskWorld(*this).enemyList, outPickedUID,
        [&](const NpcEntity& e) {
          if (!PassesEnemyFilter(e.actor, _air)) return false;
          const float d2 = detail_EnemyIteratorTasks::SquaredDistance(_pos, e.actor.body.pos);
          // The radius plays no part here: with an outer range of 2, an enemy at 2.1 is out even
          // if its body reaches in.
          return _minRange * _minRange <= d2 && d2 <= _maxRange * _maxRange;
        },
        detail_EnemyIteratorTasks::UidOf);
  }
};

// Enemies in the sector at the caster (+ `inOffset`) between the two ranges widened by
// their radius, `inAngle` degrees either side of `inDir`.
class IterSectorEnemy final : public UnitIterator {
 public:
  graph::BBParameter<std::int32_t> outPickedUID = 0;
  graph::BBParameter<std::int32_t> inCaster = 0;
  graph::BBParameter<Vector3> inOffset = Vector3{0, 0, 0};
  graph::BBParameter<float> inRange1 = 1.0f;
  graph::BBParameter<float> inRange2 = 2.0f;
  graph::BBParameter<Vector3> inDir = Vector3{0, 1, 0};
  graph::BBParameter<float> inAngle = 30.0f;
  graph::BBParameter<bool> inAir;
  bool skipNoAim = true;
  void Fields(graph::TaskFields& f) override {
    f("outPickedUID", outPickedUID), f("inCaster", inCaster), f("inOffset", inOffset), f("inRange1", inRange1),
        f("inRange2", inRange2), f("inDir", inDir), f("inAngle", inAngle), f("inAir", inAir), f("skipNoAim", skipNoAim);
  }
  Vector3 _pos;
  bool _air = false;
  float _range1 = 0;
  float _range2 = 0;
  float _yaw = 0;
  float _rad = 0;

 protected:
  void OnExecute() override {
    const Actor* caster = TaskActor(TaskWorld(*this), inCaster.value());
    if (!caster) return EndEmptyPass(outPickedUID);
    const Vector3 offset = inOffset.value();
    // The offset is added along the world axes. It is not turned by `inDir` or by the caster's
    // facing.
    _pos = Vector3{caster->body.pos.x + offset.x, caster->body.pos.y + offset.y, caster->body.pos.z + offset.z};
    _air = inAir.value();
    _range1 = inRange1.value();
    _range2 = inRange2.value();
    // The direction is reduced to a yaw once per pass; the enemy's offset from the apex is
    // compared with it at each test.
    _yaw = MathHelper::DirToYaw(inDir.value());
    // Degrees to radians. This is the half angle: 30 becomes about 0.524 and opens a sector of 60
    // degrees in total.
    _rad = inAngle.value() * 0.017453292f;
  }
  void OnUpdate() override {
    Walk(
        TaskWorld(*this).enemyList, outPickedUID,
        [&](const NpcEntity& e) {
          if (!PassesEnemyFilter(e.actor, _air)) return false;
          const Vector3& p = e.actor.body.pos;
          const Vector3 v{p.x - _pos.x, p.y - _pos.y, p.z - _pos.z};
          const float d2 = v.x * v.x + v.y * v.y + v.z * v.z;
          const float r = e.actor.body.radius;
          // The radius moves both bounds outward. With ranges 1 and 2 and radius 0.5 the accepted
          // distances run from 1.5 to 2.5, so a body must lie wholly beyond the inner range but
          // need only touch the outer one.
          if (d2 < (_range1 + r) * (_range1 + r) || d2 > (_range2 + r) * (_range2 + r)) return false;
          // Runs after the distance test, on the centre of the enemy; its radius does not widen
          // the angle.
          return MathHelper::IsInAngle(_yaw, v, _rad);
        },
        detail_EnemyIteratorTasks::UidOf);
  }
};

// Enemies carrying every bit of `inTag` (read at every tick); air and NpcOnly enemies too.
class IterTagEnemy final : public UnitIterator {
 public:
  graph::BBParameter<std::int32_t> outPickedUID = 0;
  graph::BBParameter<bool> inAir;          // stored with the node; not read
  graph::BBParameter<std::int32_t> inTag;  // config::UnitTag bits
  void Fields(graph::TaskFields& f) override { f("outPickedUID", outPickedUID), f("inAir", inAir), f("inTag", inTag); }

 protected:
  void OnUpdate() override {
    // Nothing is copied at entry, hence no OnExecute in this class; a new mask applies from the
    // next tick.
    const std::int32_t tag = inTag.value();
    // Checks life by hand instead of calling PassesEnemyFilter, which would drop air and NpcOnly
    // enemies. `tag & ~tags` keeps the requested bits the enemy lacks: asking for Elite and Boss
    // leaves the Boss bit for a plain elite, which fails. A mask of 0 leaves nothing and accepts
    // each living enemy.
    Walk(
        TaskWorld(*this).enemyList, outPickedUID,
        [&](const NpcEntity& e) { return !e.actor.status.IsDead() && e.actor.hp.val > 0 && (tag & ~e.actor.tags) == 0; },
        detail_EnemyIteratorTasks::UidOf);
  }
};

// Reads a unit id and ends; for graph authors' inspection only.
class DebugUID final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID = 0;
  std::string prefix;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("prefix", prefix); }

 protected:
  void OnExecute() override {
    (void)UID(inUID.value());
    // Ends on the entry tick, so the task does not hold up the actions that follow it.
    EndAction();
  }
};

// Graph documents name their tasks by these strings, so a changed name stops existing graphs from
// finding the task. BoxEnemyIterator is absent because it is just the shared base of the line and
// rectangle iterators. A new iterator needs a line here before graphs can use it.
void RegisterEnemyIteratorTasks(graph::TaskRegistry& r) {
  r.RegisterAction<IterAllEnemy>(kGraphTaskPrefix + "IterAllEnemy");
  r.RegisterAction<IterBuffEnemy>(kGraphTaskPrefix + "IterBuffEnemy");
  r.RegisterAction<IterCircleEnemy>(kGraphTaskPrefix + "IterCircleEnemy");
  r.RegisterAction<IterIDEnemy>(kGraphTaskPrefix + "IterIDEnemy");
  r.RegisterAction<IterLineEnemy>(kGraphTaskPrefix + "IterLineEnemy");
  r.RegisterAction<IterPolygonEnemy>(kGraphTaskPrefix + "IterPolygonEnemy");
  r.RegisterAction<IterRectEnemy>(kGraphTaskPrefix + "IterRectEnemy");
  r.RegisterAction<IterRingEnemy>(kGraphTaskPrefix + "IterRingEnemy");
  r.RegisterAction<IterSectorEnemy>(kGraphTaskPrefix + "IterSectorEnemy");
  r.RegisterAction<IterTagEnemy>(kGraphTaskPrefix + "IterTagEnemy");
  r.RegisterAction<DebugUID>(kGraphTaskPrefix + "DebugUID");
}

}  // namespace battle::tasks
