// Graph iterators over the battle's other lists: player bullets in a circle
// or of a config id, enemy bullets and player obstacle bullets in a polygon,
// the heroes, the pets, heroes drawn at random without repeats, a unit's
// skills of a tag, the integers of a range, and positions spread above and
// below a centre line. One value per graph tick (UnitIterator).
#include <cstdint>
#include <vector>

#include "battle/core/BodyHelper.h"
#include "battle/core/BulletEntity.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/NpcEntity.h"
#include "battle/core/SkillData.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/IterationTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/graph/tasks/TaskShapes.h"
#include "battle/units/PlayerHelper.h"

namespace battle::tasks {

using platform::Vector2;
using platform::Vector3;

namespace detail_UnitIteratorTasks {

constexpr std::int32_t kBulletTagObstacle = static_cast<std::int32_t>(config::BulletTag::Obstacle);
constexpr std::int32_t kUnitTagPet = static_cast<std::int32_t>(config::UnitTag::Pet);

inline std::int32_t OwnUid(const BulletEntity& b) { return b.uid.value; }
inline std::int32_t ActorUid(const BulletEntity& b) { return b.actor.uid.value; }

}  // namespace detail_UnitIteratorTasks

// Player bullets whose body reaches into the circle of `inRange` around `inPos` (no alive test).
class IterCirclePBullet final : public UnitIterator {
 public:
  graph::BBParameter<std::int32_t> outPickedUID = 0;
  graph::BBParameter<Vector3> inPos;
  graph::BBParameter<float> inRange = 1.0f;
  void Fields(graph::TaskFields& f) override { f("outPickedUID", outPickedUID), f("inPos", inPos), f("inRange", inRange); }
  Vector3 _pos;
  float _atkRange = 0;

 protected:
  void OnExecute() override {
    _pos = inPos.value();
    _atkRange = inRange.value();
  }
  void OnUpdate() override {
    Walk(
        TaskWorld(*this).heroBulletList, outPickedUID,
        [&](const BulletEntity& b) {
          const Vector3& p = b.actor.body.pos;
          const float dx = p.x - _pos.x, dy = p.y - _pos.y, dz = p.z - _pos.z;
          const float reach = _atkRange + b.actor.body.radius;
          return dx * dx + dy * dy + dz * dz <= reach * reach;
        },
        detail_UnitIteratorTasks::OwnUid);
  }
};

class IterHeros final : public UnitIterator {
 public:
  graph::BBParameter<std::int32_t> outPickedUID = 0;
  void Fields(graph::TaskFields& f) override { f("outPickedUID", outPickedUID); }

 protected:
  void OnUpdate() override {
    Walk(
        TaskWorld(*this).heroList, outPickedUID, [](const HeroEntity&) { return true; },
        [](const HeroEntity& h) { return h.uid.value; });
  }
};

// The integers from `inFrom` (read at every tick) up to `inTo` exclusive, counted at entry.
class IterInt final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> outValue = 0;
  graph::BBParameter<std::int32_t> inFrom = 0;
  graph::BBParameter<std::int32_t> inTo = 5;
  void Fields(graph::TaskFields& f) override { f("outValue", outValue), f("inFrom", inFrom), f("inTo", inTo); }
  std::int32_t _index = 0;
  std::int32_t count = 0;

 protected:
  // The difference modulo 2^32: a range wider than the integers gives a wrapped count, never an overflow.
  void OnExecute() override {
    count = static_cast<std::int32_t>(static_cast<std::uint32_t>(inTo.value()) - static_cast<std::uint32_t>(inFrom.value()));
  }
  void OnUpdate() override {
    if (_index >= count) {
      _index = 0;
      outValue.SetValue(-1);
      EndAction();
      return;
    }
    outValue.SetValue(SetOrAdd(inFrom.value(), _index, false));
    ++_index;
  }
  void OnStop(bool, graph::RESET flag) override {
    if (!CheckStopFlag(flag, graph::RESET::STACK_JUMP)) _index = 0;
  }
};

// Player bullets of config id `inID` (taken at every tick).
class IterPBulletOfID final : public UnitIterator {
 public:
  graph::BBParameter<std::int32_t> outPickedUID = 0;
  graph::BBParameter<std::int32_t> inID;
  void Fields(graph::TaskFields& f) override { f("outPickedUID", outPickedUID), f("inID", inID); }
  std::int32_t _id = 0;

 protected:
  void OnUpdate() override {
    _id = inID.value();
    Walk(
        TaskWorld(*this).heroBulletList, outPickedUID, [&](const BulletEntity& b) { return b.id == _id; },
        detail_UnitIteratorTasks::OwnUid);
  }
  void ResetPass() override {
    _index = 0;
    _id = 0;
  }
};

// Pets tagged Pet, of npc id `inID` (any id when it is below 0).
class IterPets final : public UnitIterator {
 public:
  graph::BBParameter<std::int32_t> outPickedUID = 0;
  graph::BBParameter<std::int32_t> inID;
  void Fields(graph::TaskFields& f) override { f("outPickedUID", outPickedUID), f("inID", inID); }
  std::int32_t _id = 0;

 protected:
  void OnUpdate() override {
    _id = inID.value();
    Walk(
        TaskWorld(*this).petList, outPickedUID,
        [&](const NpcEntity& p) {
          return (_id < 0 || p.npcId == _id) && (p.actor.tags & detail_UnitIteratorTasks::kUnitTagPet) != 0;
        },
        [](const NpcEntity& p) { return p.uid.value; });
  }
  void ResetPass() override {
    _index = 0;
    _id = 0;
  }
};

// `inNum` distinct heroes other than `inButUID`, drawn from the battle's general generator.
class IterPickHeroUIDs final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inButUID;
  graph::BBParameter<std::int32_t> inNum;
  graph::BBParameter<std::int32_t> outPickedUID = 0;
  void Fields(graph::TaskFields& f) override { f("inButUID", inButUID), f("inNum", inNum), f("outPickedUID", outPickedUID); }
  std::int32_t _index = 0;
  std::int32_t _count = 0;
  bool _inited = false;
  std::vector<std::int32_t> _cache;

 protected:
  void OnExecute() override {
    if (_inited) return;
    _inited = true;
    _cache.clear();
    BattleWorld& world = TaskWorld(*this);
    const std::int32_t but = inButUID.value();
    for (int i = 0; i < world.heroList.Count(); ++i) {
      const UID uid = world.heroList.Ref(i).uid;
      if (but < 1 || !ActorHelper::IsActorEqual(uid, UID(but))) _cache.push_back(uid.value);
    }
    _count = inNum.value();
  }
  void OnUpdate() override {
    if (_index < _count && !_cache.empty()) {
      BattleWorld& world = TaskWorld(*this);
      const int n = static_cast<int>(_cache.size());
      int k = world.random ? world.random->Next(n) : 0;
      if (k < 0 || k >= n) k = 0;
      outPickedUID.SetValue(_cache[static_cast<std::size_t>(k)]);
      _cache.erase(_cache.begin() + k);
      ++_index;
      return;
    }
    _inited = false;
    _index = 0;
    outPickedUID.SetValue(-1);
    EndAction();
  }
  void OnStop(bool, graph::RESET flag) override {
    if (CheckStopFlag(flag, graph::RESET::STACK_JUMP)) return;
    _index = 0;
    _inited = false;
  }
};

// Bullets inside the polygon around a centre unit (its id under `kCentreKey`):
// the enemies' bullets, or the player's bullets tagged Obstacle.
template <const char* kCentreKey, bool kObstacles>
class PolygonBulletIterator : public UnitIterator {
 public:
  graph::BBParameter<std::int32_t> outPickedUID = 0;
  graph::BBParameter<std::int32_t> centre = 0;
  std::vector<Vector2> inPoints;
  void Fields(graph::TaskFields& f) override {
    f("outPickedUID", outPickedUID), f(kCentreKey, centre);
    ReadPoints(f, "inPoints", inPoints);
  }
  Vector3 _pos;

 protected:
  void OnExecute() override {
    const Actor* unit = TaskActor(TaskWorld(*this), centre.value());
    if (!unit) return EndEmptyPass(outPickedUID);
    _pos = unit->body.pos;
  }
  void OnUpdate() override {
    BattleWorld& world = TaskWorld(*this);
    Walk(
        kObstacles ? world.heroBulletList : world.enemyBulletList, outPickedUID,
        [&](const BulletEntity& b) {
          if (kObstacles && (b.tags & detail_UnitIteratorTasks::kBulletTagObstacle) == 0) return false;
          return InsidePolygon(_pos, inPoints, b.actor.body.pos);
        },
        detail_UnitIteratorTasks::ActorUid);
  }
};

inline constexpr char kInCasterKey[] = "inCaster";
inline constexpr char kInUIDKey[] = "inUID";

class IterPolygonEBullet final : public PolygonBulletIterator<kInCasterKey, false> {};
class IterPolygonPObstacles final : public PolygonBulletIterator<kInUIDKey, true> {};

// Positions on the map at `inInterval` steps above and below a centre lifted
// onto the map; a pass does at most 20 ticks of work (safeCount).
class IterPosYFromCenter final : public graph::ActionTask {
 public:
  enum class Dir : std::int32_t { UpThenDown = 0, DownThenUp = 1 };
  graph::BBParameter<std::int32_t> outIndex = 0;
  graph::BBParameter<Vector3> outValue;
  graph::BBParameter<std::int32_t> inCount = 3;
  graph::BBParameter<float> inExtWidth;
  graph::BBParameter<Vector3> inPos;
  graph::BBParameter<float> inInterval = 1.0f;
  Dir inDir = Dir::UpThenDown;
  void Fields(graph::TaskFields& f) override {
    f("outIndex", outIndex), f("outValue", outValue), f("inCount", inCount), f("inExtWidth", inExtWidth), f("inPos", inPos),
        f("inInterval", inInterval), f("inDir", inDir);
  }
  static constexpr std::int32_t kSafeCount = 20;
  std::int32_t _index = 0;
  std::int32_t count = 0;
  std::int32_t safeCount = kSafeCount;

 protected:
  void OnExecute() override { count = inCount.value(); }
  void OnUpdate() override {
    if (_index < count && safeCount > 0) {
      --safeCount;
      BattleWorld& world = TaskWorld(*this);
      const std::int32_t k = _index;
      const float sign = k % 2 == static_cast<std::int32_t>(inDir) ? -1.0f : 1.0f;
      const float interval = inInterval.value();
      const float offset = sign * (interval * static_cast<float>(k / 2) + interval * static_cast<float>(k % 2));
      const float minY = PlayerHelper::GetWallY(world);
      const float ext = inExtWidth.value();
      Vector3 candidate = BodyHelper::GetLimitPos(world, inPos.value(), minY, ext);
      candidate.y += offset;
      if (BodyHelper::CheckInMapRange(world, candidate, ext, minY)) {
        outIndex.SetValue(k);
        outValue.SetValue(candidate);
        ++_index;
      }
      return;
    }
    _index = 0;
    outIndex.SetValue(-1);
    safeCount = kSafeCount;
    EndAction();
  }
  void OnStop(bool, graph::RESET flag) override {
    if (CheckStopFlag(flag, graph::RESET::STACK_JUMP)) return;
    _index = 0;
    safeCount = kSafeCount;
  }
};

// The ids of the unit's skills sharing a bit with `inSkillTag`; the unit is resolved at every tick.
class IterSkills final : public UnitIterator {
 public:
  graph::BBParameter<std::int32_t> outSkillID = 0;
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inSkillTag;  // config::SkillTag bits
  void Fields(graph::TaskFields& f) override { f("outSkillID", outSkillID), f("inUID", inUID), f("inSkillTag", inSkillTag); }

 protected:
  void OnUpdate() override {
    const Actor* unit = TaskActor(TaskWorld(*this), inUID.value());
    if (!unit || !unit->skilList) return EndEmptyPass(outSkillID);
    const std::int32_t tag = inSkillTag.value();
    Walk(
        *unit->skilList, outSkillID, [&](const SkillData& s) { return (s.tags & tag) != 0; },
        [](const SkillData& s) { return s.id; });
  }
};

void RegisterUnitIteratorTasks(graph::TaskRegistry& r) {
  r.RegisterAction<IterCirclePBullet>(kGraphTaskPrefix + "IterCirclePBullet");
  r.RegisterAction<IterHeros>(kGraphTaskPrefix + "IterHeros");
  r.RegisterAction<IterInt>(kGraphTaskPrefix + "IterInt");
  r.RegisterAction<IterPBulletOfID>(kGraphTaskPrefix + "IterPBulletOfID");
  r.RegisterAction<IterPets>(kGraphTaskPrefix + "IterPets");
  r.RegisterAction<IterPickHeroUIDs>(kGraphTaskPrefix + "IterPickHeroUIDs");
  r.RegisterAction<IterPolygonEBullet>(kGraphTaskPrefix + "IterPolygonEBullet");
  r.RegisterAction<IterPolygonPObstacles>(kGraphTaskPrefix + "IterPolygonPObstacles");
  r.RegisterAction<IterPosYFromCenter>(kGraphTaskPrefix + "IterPosYFromCenter");
  r.RegisterAction<IterSkills>(kGraphTaskPrefix + "IterSkills");
}

}  // namespace battle::tasks
