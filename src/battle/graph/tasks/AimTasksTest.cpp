// The target search and aiming tasks: a row per aim mode, the range from the
// skill, the aim stored on the skill, the fire position and the marks that
// keep units out of later searches.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/core/BattleWorld.h"
#include "battle/core/SkillData.h"
#include "battle/graph/GraphValue.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/BuffTestKit.h"
#include "battle/testing/ScriptedRandom.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;
using platform::Vector3;

// Aim modes as the plain numbers a graph stores in inAimMode. The task casts them to its enum, so
// they must stay equal to the enumerators.
constexpr std::int32_t kNone = 0, kNearest = 2, kMinY = 4, kMaxDensity = 8, kDirection = 18, kAtkRange = 19, kFarest = 20,
                       kInvalid = 30;

// A world with one hero as caster, whose single skill has range 4. Find builds a new graph on each
// call and leaves its outputs in uid and pos, so a test adds enemies, calls Find and then reads
// those two.
struct AimBed {
  AimBed() {
    World().map.mapSize = {20, 40};
    World().player().actor.body.pos = {0, -18, 0};
    // The search draws from world.random when it is set, so fixed draws make the modes that use
    // chance repeatable.
    World().random = std::make_shared<ScriptedRandom>(std::vector<double>{0.5, 0.5, 0.5, 0.5});
    caster = &bed.AddHero(1);
    AddSkills(*caster, 1, 500);
    // The skill's uid serves as the caster uid too: the task resolves it once to the owning unit,
    // for the centre, and once to the skill, for the range and the stored aim.
    skillUid = caster->skilList->Ref(0).uid.value;
    // Used whenever a test gives no inCustomRange, since the task's default of -1 falls back to
    // the skill's range.
    caster->skilList->Ref(0).atkRange = 4;
  }
  BattleWorld& World() { return bed.World(); }
  SkillData& Skill() { return caster->skilList->Ref(0); }
  // Runs FindEnemy with its outputs preset to 99 and (9, 9, 9).
  void Find(std::int32_t mode, Json fields = Json::object()) {
    // These four keys overwrite whatever the caller passed, so only the other fields can be varied
    // by a row.
    fields["inCasterUID"] = Var("c");
    fields["inAimMode"] = mode;
    fields["outUID"] = Var("uid");
    fields["outPos"] = Var("pos");
    WorldGraph g(
        World(), GameTask("FindEnemy", fields),
        {{"c", VarDecl("int", skillUid)}, {"uid", VarDecl("int", 99)}, {"pos", VarDecl("Vector3", Json::array({9, 9, 9}))}});
    // This leaves Find alone, not the calling test, which would go on with uid and pos from before
    // the call.
    ASSERT_TRUE(g.Read()) << g.error;
    g.Start(1);
    uid = g.Get<int>("uid");
    pos = g.Get<Vector3>("pos");
  }
  BuffTestBed bed;
  Actor* caster = nullptr;
  std::int32_t skillUid = 0;
  std::int32_t uid = 0;
  Vector3 pos;
};

TEST(AimTasksTest, ARowPerAimMode) {
  struct Case {
    const char* name;
    std::int32_t mode;
    Json fields;
    int enemy;  // index of the enemy found, -1 for uid 0
    std::function<void(const Vector3&)> checkPos;
  };
  // A miss must overwrite the preset (9, 9, 9) with zeros, so this also proves that the output was
  // written.
  auto zero = [](const Vector3& p) {
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.z, 0);
  };
  // Enemies stand 3.5, 2 and 12 above the caster, in that order. With range 4 the nearest is index
  // 1, a range of 1 reaches none of them, and the farthest, index 2, is taken although 12 lies
  // beyond 4.
  const std::vector<Case> cases = {
      {"nearest within the skill's range", kNearest, Json::object(), 1, nullptr},
      {"nearest: nothing within a custom range", kNearest, {{"inCustomRange", 1.0f}}, -1, zero},
      {"farest ignores the range", kFarest, Json::object(), 2, nullptr},
      {"min y", kMinY, {{"inCustomRange", 10.0f}}, 1, nullptr},
      {"max density: found with uid 0", kMaxDensity, Json::object(), -1, nullptr},
      {"direction: 170 degrees by default", kDirection, Json::object(), -1,
       [](const Vector3& p) {
         // This mode reads inMinY as an angle and adds 90. The default of -1000 gives -910
         // degrees, which is 170 after three full turns, and the radius is the skill's range, 4.
         EXPECT_NEAR(p.x, 4 * std::cos(170 * 3.14159265 / 180), 1e-4);
         EXPECT_NEAR(p.y, 4 * std::sin(170 * 3.14159265 / 180), 1e-4);
       }},
      {"none: the rules refuse it, a miss", kNone, Json::object(), -1, zero},
      {"a mode outside the list: a miss", kInvalid, Json::object(), -1, zero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bed for each row, so that no enemies, used-up random draws or stored aim carry over.
    AimBed a;
    std::vector<std::int32_t> enemies;
    for (Vector3 p : {Vector3{0, 3.5f, 0}, Vector3{0, 2, 0}, Vector3{0, 12, 0}})
      enemies.push_back(a.bed.AddEnemy(100, p).uid.value);
    a.Find(c.mode, c.fields);
    // Expecting 0 and not the preset 99 separates a search that wrote a miss from a task that
    // stopped before its outputs.
    EXPECT_EQ(a.uid, c.enemy < 0 ? 0 : enemies[static_cast<std::size_t>(c.enemy)]);
    if (c.checkPos) c.checkPos(a.pos);
  }
}

TEST(AimTasksTest, AFoundAimIsStoredOnTheSkillAMissLeavesIt) {
  AimBed a;
  const std::int32_t near = a.bed.AddEnemy(100, {1, 1, 0}).uid.value;
  a.Find(kNearest, {{"inForAim", true}});
  EXPECT_TRUE(a.Skill().aimed);
  EXPECT_EQ(a.Skill().aimTarget, near);
  EXPECT_FLOAT_EQ(a.Skill().aimPos.y, 1);

  // A miss does not touch the skill, so the aim of the first search has to be cleared by hand
  // before the second can show that nothing was stored.
  a.Skill().ResetAim();
  a.Find(kNearest, {{"inForAim", true}, {"inCustomRange", 0.5f}});
  EXPECT_FALSE(a.Skill().aimed);

  // Max density with no enemy in the band still aims, at (0, 0, 0).
  AimBed empty;
  // Modes that yield a point count as found whatever lies there, so the aim is stored with target
  // 0.
  empty.Find(kMaxDensity, {{"inForAim", true}});
  EXPECT_TRUE(empty.Skill().aimed);
  EXPECT_EQ(empty.uid, 0);

  // A point out of any enemy's reach is found all the same.
  AimBed far;
  far.Find(kAtkRange, {{"inForAim", true}});
  EXPECT_TRUE(far.Skill().aimed);
  EXPECT_EQ(far.uid, 0);

  // A caster that names no unit writes nothing.
  AimBed missing;
  // Find reads skillUid when it builds the graph, so changing it here is enough. The task returns
  // before writing, which leaves the preset 99 instead of a miss's 0.
  missing.skillUid = -1;
  missing.Find(kNearest);
  EXPECT_EQ(missing.uid, 99);
}

TEST(AimTasksTest, TagSearchAimInfoAndShootPosition) {
  AimBed a;
  // The untagged enemy is added first and stands closer, so only the tag filter can make the
  // search pass it over.
  a.bed.AddEnemy(100, {0, 1, 0});
  // At y 30 it is far outside the skill's range of 4, which shows that mode None ignores the
  // range.
  Actor& elite = a.bed.AddEnemy(100, {0, 30, 0});
  elite.tags |= FlagValue(config::UnitTag::Elite);
  // One shared bit is enough: the mask holds Elite and Boss, and the unit was given Elite.
  // inAimMode is left out, so its default of 0, mode None, applies.
  WorldGraph tag(a.World(),
                 GameTask("FindTagEnemy", {{"inCasterUID", a.skillUid},
                                           {"inTag", FlagValue(config::UnitTag::Elite) | FlagValue(config::UnitTag::Boss)},
                                           {"outUID", Var("uid")}}),
                 {{"uid", VarDecl("int", 99)}});
  ASSERT_TRUE(tag.Read()) << tag.error;
  tag.Start(1);
  EXPECT_EQ(tag.Get<int>("uid"), elite.uid.value) << "mode None: the first enemy with any of the tags, anywhere";

  a.Skill().aimTarget = 42;
  a.Skill().aimPos = {1, 2, 3};
  a.Skill().shootPoint = {0.5f, 2};
  // The sign mirrors the shoot point's x only: 3 + 0.5 * -1 = 2.5, while y stays 4 + 2 = 6.
  a.Skill().flipX = -1;
  a.caster->body.pos = {3, 4, 5};
  WorldGraph info(
      a.World(),
      GraphDoc({ActionState("A", {GameTask("GetAimInfo", {{"inUID", Var("u")}, {"outTarget", Var("t")}, {"outPos", Var("p")}}),
                                  GameTask("CalShootPos", {{"inCaster", Var("u")}, {"outFPos", Var("f")}})})},
               {},
               {{"u", VarDecl("int", a.skillUid)},
                {"t", VarDecl("int", 0)},
                {"p", VarDecl("Vector3", Json::array({0, 0, 0}))},
                {"f", VarDecl("Vector3", Json::array({0, 0, 0}))}},
               {{1, "A"}}));
  ASSERT_TRUE(info.Read()) << info.error;
  info.Start(1);
  EXPECT_EQ(info.Get<int>("t"), 42);
  EXPECT_FLOAT_EQ(info.Get<Vector3>("p").z, 3);
  EXPECT_FLOAT_EQ(info.Get<Vector3>("f").x, 2.5f) << "shoot point to the left";
  EXPECT_FLOAT_EQ(info.Get<Vector3>("f").y, 6);

  // A uid naming no unit: the empty record's aim, and the fire position from the empty actor.
  info.Set<int>("u", -1);
  // The variables still hold 42 and the earlier fire position, so the zeros below prove that both
  // tasks write their outputs even without a unit.
  info.Start(1);
  EXPECT_EQ(info.Get<int>("t"), 0);
  EXPECT_FLOAT_EQ(info.Get<Vector3>("f").x, 0);
  EXPECT_FLOAT_EQ(info.Get<Vector3>("f").y, 0);
}

TEST(AimTasksTest, DontPickMarksAndClearDontPickTakesThemOff) {
  AimBed a;
  Actor& e = a.bed.AddEnemy(100, {0, 1, 0});
  // Both graphs get this same list, which is how the ids entered by the first reach the second.
  graph::IntList list = graph::NewList<std::int32_t>();
  WorldGraph pick(a.World(), GameTask("DontPick", {{"refList", Var("l")}, {"inUID", e.uid.value}}),
                  {{"l", VarDecl("List<int>", Json::array())}});
  ASSERT_TRUE(pick.Read()) << pick.error;
  pick.Set<graph::IntList>("l", list);
  pick.Start(1);
  // The second run is not merged with the first: the counter goes to 2 and the id is listed twice,
  // so the marks can later be taken off as often as they were set.
  pick.Start(1);
  EXPECT_EQ(e.status.Get(config::StatusTag::NoAimed), 2);
  EXPECT_EQ(*list, (std::vector<std::int32_t>{e.uid.value, e.uid.value}));
  a.Find(kNearest);
  EXPECT_EQ(a.uid, 0) << "a marked enemy is not aimed at";

  WorldGraph clear(a.World(), GameTask("ClearDontPick", {{"refList", Var("l")}}), {{"l", VarDecl("List<int>", Json::array())}});
  ASSERT_TRUE(clear.Read()) << clear.error;
  clear.Set<graph::IntList>("l", list);
  // Each list entry lowers both counters by 1. With the id listed twice, NoAimed goes from 2 to 0
  // and NoAimed2, never raised here, from 0 to -2.
  clear.Start(1);
  EXPECT_EQ(e.status.Get(config::StatusTag::NoAimed), 0);
  EXPECT_EQ(e.status.Get(config::StatusTag::NoAimed2), -2) << "kept as graphs expect: both counters lowered, below 0";
  EXPECT_TRUE(list->empty());
  a.Find(kNearest);
  EXPECT_EQ(a.uid, e.uid.value) << "a negative counter never excludes";
}

}  // namespace
}  // namespace battle
