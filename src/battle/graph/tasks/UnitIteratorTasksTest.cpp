// The iterators over bullets, heroes, pets, random heroes, a unit's skills,
// integer ranges and positions around a centre line.
#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/core/BulletEntity.h"
#include "battle/core/SkillData.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/testing/IteratorPass.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/ScriptedRandom.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;
using platform::Vector3;

// Binds the iterator's output field, named by `out`, to the int variable p, which RunPass reads by
// default, and wraps the task in an IteratorGraph.
GraphRunner Iterator(const std::string& name, Json fields, std::map<std::string, Json> vars = {},
                     const std::string& out = "outPickedUID") {
  fields[out] = Var("p");
  // 99 is not a value any test here expects, so an iterator that wrote nothing on its first tick
  // shows up instead of passing for -1.
  vars["p"] = VarDecl("int", 99);
  return GraphRunner(IteratorGraph(GameTask(name, std::move(fields)), std::move(vars)));
}

// The list must not be empty, or index -1 is asked for. Called right after AddUnit it reaches the
// new bullet; after another add it names a different one.
BulletEntity& LastBullet(core::RefStructList<BulletEntity>& list) { return list.Ref(list.Count() - 1); }

// A pass records the output after each tick, the ending one included, so three heroes give four
// values: their uids on ticks 1 to 3 and -1 on tick 4.
TEST(UnitIteratorTasksTest, HeroesPetsAndBulletsInListOrder) {
  GraphRunner heroes = Iterator("IterHeros", {});
  ASSERT_TRUE(heroes.Read()) << heroes.error;
  std::vector<int> uids;
  for (int i = 0; i < 3; ++i) uids.push_back(AddHero(heroes.world(), i, 10 + i).value);
  uids.push_back(-1);
  Pass h = RunPass(heroes);
  EXPECT_EQ(h.values, uids);
  EXPECT_EQ(h.endTick, 4);

  // An inID of -1 lets both tagged pets through whatever their npcId; the later 5 keeps just the
  // third pet.
  GraphRunner pets = Iterator("IterPets", {{"inID", Var("id")}}, {{"id", VarDecl("int", -1)}});
  ASSERT_TRUE(pets.Read()) << pets.error;
  BattleWorld& w = pets.world();
  const UID p1 = AddUnit(w, IDType::Pet, 4);
  w.petList.Ref(0).actor.tags |= FlagValue(config::UnitTag::Pet);
  w.petList.Ref(0).npcId = 4;
  AddUnit(w, IDType::Pet, 4);  // no Pet tag: never picked
  w.petList.Ref(1).npcId = 4;
  const UID p3 = AddUnit(w, IDType::Pet, 5);
  w.petList.Ref(2).actor.tags |= FlagValue(config::UnitTag::Pet);
  w.petList.Ref(2).npcId = 5;
  EXPECT_EQ(RunPass(pets).values, (std::vector<int>{p1.value, p3.value, -1}));
  pets.Set<int>("id", 5);
  EXPECT_EQ(RunPass(pets).values, (std::vector<int>{p3.value, -1}));

  GraphRunner ofId = Iterator("IterPBulletOfID", {{"inID", 7}});
  ASSERT_TRUE(ofId.Read()) << ofId.error;
  AddUnit(ofId.world(), IDType::EnemyBullet, 7);
  const UID mine = AddUnit(ofId.world(), IDType::HeroBullet, 7);
  AddUnit(ofId.world(), IDType::HeroBullet, 8);
  // Bullet 8 is last in the hero list and does not match, so one tick finds nothing and the next
  // one ends, which makes two -1. Where the last entry matches, as with the pets above, a single
  // -1 follows.
  EXPECT_EQ(RunPass(ofId).values, (std::vector<int>{mine.value, -1, -1})) << "enemy bullets are ignored";

  // The reach is the range plus the bullet's radius, edge included. From x = 1 the bullet at 3.5
  // is 2.5 away and 2 + 0.5 = 2.5 counts; the one at 3.6 is 2.6 away and is left out.
  GraphRunner circle = Iterator("IterCirclePBullet", {{"inPos", Json::array({1, 0, 0})}, {"inRange", 2.0f}});
  ASSERT_TRUE(circle.Read()) << circle.error;
  BattleWorld& cw = circle.world();
  const UID touching = AddUnit(cw, IDType::HeroBullet, 1);
  LastBullet(cw.heroBulletList).actor.body.pos = {3.5f, 0, 0};
  LastBullet(cw.heroBulletList).actor.body.radius = 0.5f;
  AddUnit(cw, IDType::HeroBullet, 1);
  LastBullet(cw.heroBulletList).actor.body.pos = {3.6f, 0, 0};
  LastBullet(cw.heroBulletList).actor.body.radius = 0.5f;
  const UID deadOne = AddUnit(cw, IDType::HeroBullet, 1);
  LastBullet(cw.heroBulletList).actor.status.Add(config::StatusTag::Dead, 1);
  EXPECT_EQ(RunPass(circle).values, (std::vector<int>{touching.value, deadOne.value, -1})) << "no alive test";
}

TEST(UnitIteratorTasksTest, PolygonBulletsAndObstacles) {
  // The corners are offsets from the centre unit: with the hero at (5, 5) the square covers 4 to 6
  // on both axes.
  const Json square = Json::array({Json::array({-1, -1}), Json::array({1, -1}), Json::array({1, 1}), Json::array({-1, 1})});
  GraphRunner obstacles =
      Iterator("IterPolygonPObstacles", {{"inUID", Var("c")}, {"inPoints", square}}, {{"c", VarDecl("int", 0)}});
  ASSERT_TRUE(obstacles.Read()) << obstacles.error;
  BattleWorld& w = obstacles.world();
  const UID centre = AddHero(w, 0, 1);
  w.heroList.Ref(0).actor.body.pos = {5, 5, 0};
  obstacles.Set<int>("c", centre.value);
  const UID inside = AddUnit(w, IDType::HeroBullet, 1);
  // The Obstacle mark goes in the bullet's own tags, not in actor.tags, where the pets carry
  // theirs.
  LastBullet(w.heroBulletList).tags = FlagValue(config::BulletTag::Obstacle);
  LastBullet(w.heroBulletList).actor.body.pos = {5.5f, 4.5f, 0};
  AddUnit(w, IDType::HeroBullet, 1);  // inside, but no Obstacle tag
  LastBullet(w.heroBulletList).actor.body.pos = {5.5f, 4.5f, 0};
  AddUnit(w, IDType::HeroBullet, 1);  // an obstacle outside
  LastBullet(w.heroBulletList).tags = FlagValue(config::BulletTag::Obstacle);
  LastBullet(w.heroBulletList).actor.body.pos = {7, 5, 0};
  // The two unmatched bullets after the match cost one -1 tick together, not one each; the second
  // -1 is the ending tick.
  EXPECT_EQ(RunPass(obstacles).values, (std::vector<int>{inside.value, -1, -1}));

  GraphRunner enemyBullets = Iterator("IterPolygonEBullet", {{"inCaster", -1}, {"inPoints", square}});
  ASSERT_TRUE(enemyBullets.Read()) << enemyBullets.error;
  AddUnit(enemyBullets.world(), IDType::EnemyBullet, 1);
  Pass missing = RunPass(enemyBullets);
  EXPECT_EQ(missing.values, std::vector<int>{-1});
  EXPECT_EQ(missing.endTick, 1);
}

TEST(UnitIteratorTasksTest, SkillsOfATag) {
  GraphRunner run = Iterator("IterSkills", {{"inUID", Var("u")}, {"inSkillTag", Var("t")}},
                             {{"u", VarDecl("int", -1)}, {"t", VarDecl("int", 0)}}, "outSkillID");
  ASSERT_TRUE(run.Read()) << run.error;
  BattleWorld& w = run.world();
  const UID hero = AddHero(w, 0, 1);
  Actor& a = w.heroList.Ref(0).actor;
  AddSkills(a, 3, 100);
  a.skilList->Ref(0).tags = 4;
  // 4 | 1 is 5, so the match on 4 below shows that a shared bit is enough and the tags need not be
  // equal.
  a.skilList->Ref(2).tags = 4 | 1;
  Pass missing = RunPass(run);
  EXPECT_EQ(missing.values, std::vector<int>{-1});
  EXPECT_EQ(missing.endTick, 1);
  run.Set<int>("u", hero.value);
  Pass none = RunPass(run);
  // The unit is found this time, so its skills are searched: one tick finds nothing and the next
  // ends. The missing unit above ended on its first tick.
  EXPECT_EQ(none.values, (std::vector<int>{-1, -1})) << "tag None picks nothing";
  EXPECT_EQ(none.endTick, 2);
  run.Set<int>("t", 4);
  EXPECT_EQ(RunPass(run).values, (std::vector<int>{100, 102, -1}));
}

TEST(UnitIteratorTasksTest, RandomHeroesWithoutRepeatsFromTheScriptedSource) {
  GraphRunner run = Iterator("IterPickHeroUIDs", {{"inButUID", Var("but")}, {"inNum", Var("n")}},
                             {{"but", VarDecl("int", 0)}, {"n", VarDecl("int", 2)}});
  ASSERT_TRUE(run.Read()) << run.error;
  BattleWorld& w = run.world();
  std::vector<int> heroes;
  for (int i = 0; i < 5; ++i) heroes.push_back(AddHero(w, i, 10 + i).value);
  run.Set<int>("but", UID(heroes[1]).WithSub(3).value);  // a skill uid of hero 1 still names hero 1
  auto script = std::make_shared<ScriptedRandom>(std::vector<double>{0.9, 0.0});
  w.random = script;
  // Candidates [h0, h2, h3, h4]: 0.9 picks index 3 (h4), then 0.0 index 0 (h0).
  Pass two = RunPass(run);
  EXPECT_EQ(two.values, (std::vector<int>{heroes[4], heroes[0], -1}));
  EXPECT_EQ(two.endTick, 3);

  // Asking for 10 with four candidates gives each of them once. Every 0.0 takes the first one
  // left, so they come in list order, with hero 1 still excluded by `but`.
  run.Set<int>("n", 10);
  w.random = std::make_shared<ScriptedRandom>(std::vector<double>{0.0, 0.0, 0.0, 0.0});
  Pass all = RunPass(run);
  EXPECT_EQ(all.values, (std::vector<int>{heroes[0], heroes[2], heroes[3], heroes[4], -1}));

  run.Set<int>("n", 0);
  Pass zero = RunPass(run);
  EXPECT_EQ(zero.values, std::vector<int>{-1});
  EXPECT_EQ(zero.endTick, 1);
}

TEST(UnitIteratorTasksTest, IntegerRanges) {
  GraphRunner run = Iterator("IterInt", {{"inFrom", Var("from")}, {"inTo", Var("to")}},
                             {{"from", VarDecl("int", -2)}, {"to", VarDecl("int", 1)}}, "outValue");
  ASSERT_TRUE(run.Read()) << run.error;
  Pass pass = RunPass(run);
  // inTo is excluded, so there are 1 - (-2) = 3 values. The first -1 is a real member of the
  // range, so here endTick, not the output, tells where the pass ended.
  EXPECT_EQ(pass.values, (std::vector<int>{-2, -1, 0, -1}));
  EXPECT_EQ(pass.endTick, 4);
  // A changed inFrom moves later values; the count stays the one taken at entry.
  Pass moved = RunPass(run, "p", 30, [&](int tick) {
    if (tick == 1) run.Set<int>("from", 10);
  });
  // Each value is the current inFrom plus the step, so after tick 1 come 10 + 1 and 10 + 2. A
  // count taken anew would be 1 - 10 = -9 and leave no steps.
  EXPECT_EQ(moved.values, (std::vector<int>{-2, 11, 12, -1}));
  run.Set<int>("from", 5);
  run.Set<int>("to", 5);
  EXPECT_EQ(RunPass(run).endTick, 1);
  // The widest range wraps its count instead of overflowing.
  run.Set<int>("from", std::numeric_limits<std::int32_t>::min());
  // 2147483647 - (-2147483648) is 4294967295, which reads as -1 in 32 bits, and the pass ends on
  // its first tick.
  run.Set<int>("to", std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(RunPass(run).endTick, 1);
}

TEST(UnitIteratorTasksTest, PositionsAroundACentreLineWithinTwentyTicks) {
  GraphRunner run(IteratorGraph(
      GameTask(
          "IterPosYFromCenter",
          {{"outIndex", Var("i")}, {"outValue", Var("v")}, {"inCount", Var("n")}, {"inPos", Var("pos")}, {"inInterval", 1.0f}}),
      {{"i", VarDecl("int", 99)},
       {"v", VarDecl("Vector3", Json::array({0, 0, 0}))},
       {"n", VarDecl("int", 3)},
       {"pos", VarDecl("Vector3", Json::array({0, 0, 0}))}}));
  ASSERT_TRUE(run.Read()) << run.error;
  BattleWorld& w = run.world();
  w.map.mapSize = {10, 20};
  w.player().actor.body.pos = {0, -8, 0};
  std::vector<float> ys;
  // This also runs after the ending tick, as the ended flag shows one update later. Three
  // positions thus give four entries, and the last repeats -1 because the end leaves outValue as
  // it was.
  auto record = [&](int) { ys.push_back(run.Get<Vector3>("v").y); };
  Pass up = RunPass(run, "i", 30, record);
  EXPECT_EQ(up.values, (std::vector<int>{0, 1, 2, -1}));
  EXPECT_EQ(ys, (std::vector<float>{0, 1, -1, -1}));

  // inCount, inInterval and inPos are left out, and the pass still gives three positions, 1 apart,
  // around y 0; inDir 1 swaps which side comes first.
  GraphRunner down(IteratorGraph(GameTask("IterPosYFromCenter", {{"outIndex", Var("i")}, {"outValue", Var("v")}, {"inDir", 1}}),
                                 {{"i", VarDecl("int", 99)}, {"v", VarDecl("Vector3", Json::array({0, 0, 0}))}}));
  ASSERT_TRUE(down.Read()) << down.error;
  down.world().map.mapSize = {10, 20};
  down.world().player().actor.body.pos = {0, -8, 0};
  std::vector<float> downYs;
  RunPass(down, "i", 30, [&](int) { downYs.push_back(down.Get<Vector3>("v").y); });
  EXPECT_EQ(downYs, (std::vector<float>{0, -1, 1, 1})) << "DownThenUp";

  // Below the wall the centre is lifted to the wall's y; from there the
  // third offset (-1) stays below it, and the 20 ticks run out.
  run.Set<Vector3>("pos", {0, -15, 0});
  run.Set<int>("n", 5);
  // `record` appends to the same vector, so without this ys.front() would still be the 0 of the
  // first pass.
  ys.clear();
  Pass wall = RunPass(run, "i", 30, record);
  EXPECT_EQ(wall.endTick, 21);
  EXPECT_EQ(std::vector<int>(wall.values.begin(), wall.values.begin() + 2), (std::vector<int>{0, 1}));
  EXPECT_EQ(ys.front(), -8);
  EXPECT_EQ(wall.values.back(), -1);

  // The 20 offsets run 0, 1, -1 and so on to -9 at index 18 and 10 at index 19. A player still at
  // -8 would put -9 below the wall and hold the pass there; at -10 the cap of 20 is what ends it.
  w.player().actor.body.pos = {0, -10, 0};
  run.Set<Vector3>("pos", {0, 0, 0});
  run.Set<int>("n", 30);
  Pass capped = RunPass(run, "i", 40);
  EXPECT_EQ(capped.endTick, 21) << "20 positions, then the end";
  EXPECT_EQ(capped.values[19], 19);
}

}  // namespace
}  // namespace battle
