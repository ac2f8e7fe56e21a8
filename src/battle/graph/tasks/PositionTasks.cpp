// Graph actions that read where a unit is, where it heads and how large it
// is, keep and read its born place, and find heroes by their seats.
#include <algorithm>
#include <cmath>

#include "battle/core/BodyHelper.h"
#include "battle/core/HeroEntity.h"
#include "battle/graph/TaskFields.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/TaskFrame.h"
#include "battle/units/HeroHelper.h"
#include "battle/units/PlayerHelper.h"

namespace battle::tasks {

using platform::Vector3;

// The unit's position, optionally held inside the map and at least `minY` above the wall.
class GetPos final : public graph::ActionTask {
 public:
  // A uid that names no unit is not an error here. TaskActor then gives null, the output keeps
  // whatever the graph held before, and the action still ends. The other tasks below that look a
  // unit up by uid handle it the same way, so a graph can't tell from the action itself that
  // nothing was written.
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<Vector3> outPos;
  graph::BBParameter<bool> isLimit = false;
  graph::BBParameter<float> minY = 0.0f;
  // Ties the keys used in the graph data to the fields. isLimit and minY carry defaults, so data
  // that leaves them out gets the raw position.
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outPos", outPos), f("isLimit", isLimit), f("minY", minY); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      Vector3 pos = unit->body.pos;
      // The floor is the wall's y plus minY: with the wall at -15 and minY 5, a unit at y -12 is
      // reported at -10. Only the local copy is changed, so the unit itself does not move. Without
      // isLimit, minY has no effect.
      if (isLimit.value()) pos = BodyHelper::GetLimitPos(world, pos, PlayerHelper::GetWallY(world) + minY.value(), 0);
      outPos.SetValue(pos);
    }
    EndAction();
  }
};

// Adds a fixed offset to the unit's position, axis by axis in world space. The offset is not
// turned by the unit's heading and the result is not held inside the map, unlike GetPos with
// isLimit.
class GetActorOffsetPos final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<Vector3> inOffset;
  graph::BBParameter<Vector3> outPos;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inOffset", inOffset), f("outPos", outPos); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      Vector3 o = inOffset.value();
      Vector3 p = unit->body.pos;
      outPos.SetValue(Vector3(p.x + o.x, p.y + o.y, p.z + o.z));
    }
    EndAction();
  }
};

// The heading of the unit's movement in degrees from +x: 90 along +y, -90 along -y, 180 along -x.
class GetDir final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<float> outDir;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outDir", outDir); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      // Only the direction counts, not the length: (3, 3) gives 45. A zero vector gives 0, the
      // same as a heading along +x, so the result alone can't show whether the unit stands still.
      outDir.SetValue(DirectionAngle(unit->move.dir));
    }
    EndAction();
  }
};

// The vector from one unit's position to another's (not normalised).
class GetBodyDir final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inStartUID;
  graph::BBParameter<std::int32_t> inEndUID;
  graph::BBParameter<Vector3> outDir;
  void Fields(graph::TaskFields& f) override { f("inStartUID", inStartUID), f("inEndUID", inEndUID), f("outDir", outDir); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    Actor* start = TaskActor(world, inStartUID.value());
    Actor* end = TaskActor(world, inEndUID.value());
    // Both units must be found, or the output stays as it was. The same uid on both sides is
    // allowed and writes a zero vector, so a caller that divides by the length has to handle 0.
    if (start && end) {
      const Vector3 a = start->body.pos;
      const Vector3 b = end->body.pos;
      outDir.SetValue(Vector3(b.x - a.x, b.y - a.y, b.z - a.z));
    }
    EndAction();
  }
};

// Writes the radius as a single float, although the output's key is outPos. Graph data binds the
// field by that key, so renaming it would break the binding.
class GetBodyRadius final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<float> outPos;
  graph::BBParameter<bool> inConsiderScale = false;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outPos", outPos), f("inConsiderScale", inConsiderScale); }

 protected:
  void OnExecute() override {
    if (Actor* unit = TaskActor(TaskWorld(*this), inUID.value())) {
      float r = unit->body.radius;
      // The stored radius is unscaled: radius 0.5 at scale 2 gives 1.0 with inConsiderScale and
      // 0.5 without it.
      if (inConsiderScale.value()) r *= unit->body.scale;
      outPos.SetValue(r);
    }
    EndAction();
  }
};

// The unit's x (and depth) at a height relative to the wall.
class GetBodyWallXPos final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<float> inYOffsetToWall;
  graph::BBParameter<Vector3> outPos;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inYOffsetToWall", inYOffsetToWall), f("outPos", outPos); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      const Vector3 p = unit->body.pos;
      // The unit's own y is dropped. With the wall at -15 and an offset of 2.5, a unit at (1, 2,
      // 4) gives (1, -12.5, 4).
      outPos.SetValue(Vector3(p.x, PlayerHelper::GetWallY(world) + inYOffsetToWall.value(), p.z));
    }
    EndAction();
  }
};

// The born place: the followed unit's current position, else the static point.
class GetActorBornPlace final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<Vector3> outPos;
  graph::BBParameter<std::int32_t> outFromUID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outPos", outPos), f("outFromUID", outFromUID); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      const BirthPlace place = unit->birthPlace;
      // The lookup runs for any stored uid, and the test below discards its result when the uid is
      // under 1.
      Actor* from = TaskActor(world, place.fromUID);
      // The static point also serves when the followed unit is gone. SetActorBornPlace zeroes that
      // point when it stores a uid to follow, so after such a call the fallback is (0, 0, 0).
      if (place.fromUID < 1 || !from) {
        outPos.SetValue(place.fromPos);
      } else {
        outPos.SetValue(from->body.pos);
      }
      // The stored uid goes out even when its unit no longer exists, so a value of 1 or more does
      // not prove that outPos came from a living unit.
      outFromUID.SetValue(place.fromUID);
    }
    EndAction();
  }
};

// Sets the born place: a unit to follow (`inFromUID` 1 or more, which must exist) or a static point.
class SetActorBornPlace final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> inFromUID;
  graph::BBParameter<Vector3> inFromPos;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("inFromUID", inFromUID), f("inFromPos", inFromPos); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (Actor* unit = TaskActor(world, inUID.value())) {
      const std::int32_t fromUID = inFromUID.value();
      // Every value below 1 is stored as 0, so a static place has one single form in the record.
      if (fromUID < 1) {
        unit->birthPlace.fromUID = 0;
        unit->birthPlace.fromPos = inFromPos.value();
      } else if (TaskActor(world, fromUID)) {
        unit->birthPlace.fromUID = fromUID;
        // Clears the point of an earlier static place, so that it can't come back as the born
        // place once the followed unit is gone. A uid that finds no unit reaches neither branch
        // and leaves the whole record as it was.
        unit->birthPlace.fromPos = Vector3();
      }
    }
    EndAction();
  }
};

namespace detail_PositionTasks {

// The hero entry of a hero id that is still valid, else null. Ids of other
// kinds (and -1) name no hero.
inline HeroEntity* SeatHero(BattleWorld& world, std::int32_t uid) {
  const UID id(uid);
  // The kind is settled before the entity is fetched, because GetEntity is asked for a HeroEntity
  // and returns a reference, which leaves no null to test for.
  if (uid == -1 || id.GetIDType() != IDType::Hero) return nullptr;
  HeroEntity& hero = world.GetEntity<HeroEntity>(id);
  // The entry found may belong to another instance than the id names, so it is checked against the
  // full id. An id whose instance number is one too high gives null.
  return ActorHelper::CheckValid(hero, id) ? &hero : nullptr;
}

}  // namespace detail_PositionTasks

class GetHeroSeatPos final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<Vector3> outPos;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outPos", outPos); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (HeroEntity* hero = detail_PositionTasks::SeatHero(world, inUID.value())) {
      // The position comes from the hero's heroId and not from its body, so it is the place of the
      // seat. It has two axes only, and z is written as 0.
      const platform::Vector2 p = HeroHelper::GetHeroPosByID(world, hero->heroId);
      outPos.SetValue(Vector3(p.x, p.y, 0));
    }
    EndAction();
  }
};

// Reads seatID from the hero's entry. An id that SeatHero turns down leaves outSeatID untouched,
// so the graph should preset a value it can recognise.
class GetHeroSeatID final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> inUID;
  graph::BBParameter<std::int32_t> outSeatID;
  void Fields(graph::TaskFields& f) override { f("inUID", inUID), f("outSeatID", outSeatID); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    if (HeroEntity* hero = detail_PositionTasks::SeatHero(world, inUID.value())) outSeatID.SetValue(hero->seatID);
    EndAction();
  }
};

// Any hero of the list, whatever its HP or status; 0 when the battle has no hero.
class GetRandomHero final : public graph::ActionTask {
 public:
  graph::BBParameter<std::int32_t> outUID;
  void Fields(graph::TaskFields& f) override { f("outUID", outUID); }

 protected:
  void OnExecute() override {
    BattleWorld& world = TaskWorld(*this);
    const int n = world.heroList.Count();
    // An empty list is caught before the draw, so it uses up no random number. Here 0 is written
    // on purpose, where the lookup tasks above would leave the old value.
    if (n <= 0) {
      outUID.SetValue(0);
    } else {
      // The index lies between 0 and n - 1. Each run with heroes takes one draw from the world's
      // shared random source, so an added or removed run shifts the numbers that later users of it
      // get.
      outUID.SetValue(world.heroList.Ref(world.random->Next(n)).uid.value);
    }
    EndAction();
  }
};

// A new task class needs its own line here. The name after the prefix is what a graph uses to ask
// for the task, so changing one breaks the graphs that hold it.
void RegisterPositionTasks(graph::TaskRegistry& r) {
  r.RegisterAction<GetPos>(kGraphTaskPrefix + "GetPos");
  r.RegisterAction<GetActorOffsetPos>(kGraphTaskPrefix + "GetActorOffsetPos");
  r.RegisterAction<GetDir>(kGraphTaskPrefix + "GetDir");
  r.RegisterAction<GetBodyDir>(kGraphTaskPrefix + "GetBodyDir");
  r.RegisterAction<GetBodyRadius>(kGraphTaskPrefix + "GetBodyRadius");
  r.RegisterAction<GetBodyWallXPos>(kGraphTaskPrefix + "GetBodyWallXPos");
  r.RegisterAction<GetActorBornPlace>(kGraphTaskPrefix + "GetActorBornPlace");
  r.RegisterAction<SetActorBornPlace>(kGraphTaskPrefix + "SetActorBornPlace");
  r.RegisterAction<GetHeroSeatPos>(kGraphTaskPrefix + "GetHeroSeatPos");
  r.RegisterAction<GetHeroSeatID>(kGraphTaskPrefix + "GetHeroSeatID");
  r.RegisterAction<GetRandomHero>(kGraphTaskPrefix + "GetRandomHero");
}

}  // namespace battle::tasks
