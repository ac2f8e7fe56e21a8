// The enemy iterators: the one-pick-per-tick protocol, the enemy filter, each
// shape at its bounds, stops that suspend or restart a pass, and lists that
// change during a pass.
#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/core/BuffData.h"
#include "battle/graph/tasks/GraphTasks.h"
#include "battle/graph/tasks/testing/IteratorPass.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"

namespace battle {
namespace {

using namespace battle::testkit;
using platform::Vector3;

std::int32_t Uid(const Actor& a) { return a.uid.value; }

// Builds a graph with the one iterator and binds its output to the variable `p`. The start value
// 99 differs from -1, so a pass that never writes its output cannot be mistaken for one that found
// nothing.
GraphRunner Iterator(const std::string& name, Json fields, std::map<std::string, Json> vars = {}) {
  fields["outPickedUID"] = Var("p");
  vars["p"] = VarDecl("int", 99);
  return GraphRunner(IteratorGraph(GameTask(name, std::move(fields)), std::move(vars)));
}

// Fixes the tick counts that graphs depend on. The walk ends on the tick that starts beyond the
// last entry, so a final hit costs one more tick, while a final miss first yields a -1 that is
// still running and ends one tick later.
TEST(EnemyIteratorTasksTest, OnePickPerTickThenMinusOneAndTheEnd) {
  GraphRunner run = Iterator("IterAllEnemy", {});
  ASSERT_TRUE(run.Read()) << run.error;
  BattleWorld& w = run.world();

  Pass empty = RunPass(run);
  EXPECT_EQ(empty.values, std::vector<int>{-1}) << "an empty list ends on the entry tick";
  EXPECT_EQ(empty.endTick, 1);

  // The list is not empty, but its one entry fails the filter. That makes two ticks instead of the
  // single one of an empty list.
  Actor& dead = AddEnemyAt(w, {}, 100);
  dead.status.Add(config::StatusTag::Dead, 1);
  Pass none = RunPass(run);
  EXPECT_EQ(none.values, (std::vector<int>{-1, -1})) << "no pick: -1 and running, then -1 and the end";
  EXPECT_EQ(none.endTick, 2);

  // Takes the dead enemy out so that the list holds exactly the two living ones, with the last
  // pick on the last entry.
  RemoveUnit(w, dead.uid);
  const std::int32_t a = Uid(AddEnemyAt(w, {}, 100));
  const std::int32_t b = Uid(AddEnemyAt(w, {}, 100));
  Pass two = RunPass(run);
  EXPECT_EQ(two.values, (std::vector<int>{a, b, -1})) << "the last pick is the last entry: end on tick k + 1";
  EXPECT_EQ(two.endTick, 3);

  // HP 0 fails the filter, which puts a miss behind the two hits: ticks 1 and 2 pick, tick 3 finds
  // nothing, tick 4 ends.
  AddEnemyAt(w, {}, 0);
  Pass trailing = RunPass(run);
  EXPECT_EQ(trailing.values, (std::vector<int>{a, b, -1, -1})) << "a trailing miss: end on tick k + 2";
  EXPECT_EQ(trailing.endTick, 4);
}

// Each enemy below differs from the plain one in a single respect, apart from the NoAimed unit,
// which carries both such tags and must still be picked.
TEST(EnemyIteratorTasksTest, TheEnemyFilterAndAirTakenAtEntry) {
  GraphRunner run = Iterator("IterAllEnemy", {{"inAir", Var("air")}, {"skipNoAim", false}}, {{"air", VarDecl("bool", false)}});
  ASSERT_TRUE(run.Read()) << run.error;
  BattleWorld& w = run.world();
  const std::int32_t plain = Uid(AddEnemyAt(w, {}, 100));
  AddEnemyAt(w, {}, 0);  // HP exactly 0
  AddEnemyAt(w, {}, 100).status.Add(config::StatusTag::Dead, 1);
  AddEnemyAt(w, {}, 100).status.Add(config::StatusTag::NpcOnly, 1);
  Actor& noAim = AddEnemyAt(w, {}, 100);
  noAim.status.Add(config::StatusTag::NoAimed, 1);
  noAim.status.Add(config::StatusTag::NoAimed2, 1);
  Actor& air = AddEnemyAt(w, {}, 100);
  air.tags |= FlagValue(config::UnitTag::Air);
  const std::int32_t airUid = Uid(air);

  // inAir turned on after the entry tick does not let the air enemy through.
  Pass ground = RunPass(run, "p", 30, [&](int) { run.Set<bool>("air", true); });
  EXPECT_EQ(ground.values, (std::vector<int>{plain, Uid(noAim), -1, -1}));

  run.Set<bool>("air", true);
  // A new pass reads the variable afresh. The air enemy is now a hit on the last entry, and a
  // single -1 follows.
  Pass withAir = RunPass(run);
  EXPECT_EQ(withAir.values, (std::vector<int>{plain, Uid(noAim), airUid, -1}));
}

// Picks are given as indices because the unit ids are not known until the loop below has created
// the enemies.
struct ShapeCase {
  const char* name;
  const char* task;
  Json fields;
  std::vector<Vector3> positions;  // enemies of radius 0.5, in list order
  std::vector<int> picked;         // indices of the positions picked
};

TEST(EnemyIteratorTasksTest, EachShapeAtItsBounds) {
  const Json square = Json::array({Json::array({-1, -1}), Json::array({1, -1}), Json::array({1, 1}), Json::array({-1, 1})});
  // Same corners in the opposite order, to show that the winding does not matter.
  Json reversed = square;
  std::reverse(reversed.begin(), reversed.end());
  // Positions sit just inside and just outside each bound. The inner sector bound, for example, is
  // 1 + 0.5 from an apex moved to y 1, so y 2.5 is in and y 2.4 is out.
  const std::vector<ShapeCase> cases = {
      {"circle: touching counts, z adds",
       "IterCircleEnemy",
       {{"inRange", 2.0f}},
       {{2.5f, 0, 0}, {2.6f, 0, 0}, {2.4f, 0, 0.8f}, {0, -2.4f, 0}},
       {0, 3}},
      {"ring: inMinRange -5 acts as 0, both bounds inside, radius ignored",
       "IterRingEnemy",
       {{"inMinRange", -5.0f}, {"inMaxRange", 2.0f}},
       {{0, 0, 0}, {2, 0, 0}, {2.1f, 0, 0}},
       {0, 1}},
      {"ring: inner bound", "IterRingEnemy", {{"inMinRange", 1.0f}, {"inMaxRange", 2.0f}}, {{0.9f, 0, 0}, {1, 0, 0}}, {1}},
      {"sector across -y",
       "IterSectorEnemy",
       {{"inDir", Json::array({0, -1, 0})}, {"inAngle", 30.0f}, {"inRange1", 1.0f}, {"inRange2", 2.0f}},
       {{-0.3f, -1.5f, 0}, {0.3f, -1.5f, 0}, {1.5f, -0.3f, 0}, {0, -0.4f, 0}, {0, -2.6f, 0}},
       {0, 1}},
      {"sector: the radius widens both bounds, offset moves the apex",
       "IterSectorEnemy",
       {{"inOffset", Json::array({0, 1, 0})}, {"inRange1", 1.0f}, {"inRange2", 2.0f}},
       {{0, 2.4f, 0}, {0, 2.5f, 0}, {0, 3.5f, 0}, {0, 3.6f, 0}},
       {1, 2}},
      {"line: width 0 acts as 0.5, nothing past the end",
       "IterLineEnemy",
       {{"inLineStart", Json::array({0, 0, 0})}, {"inLineEnd", Json::array({0, 10, 0})}, {"inWidth", 0.0f}},
       {{0.24f, 5, 0}, {0.26f, 5, 0}, {0, 10, 0}, {0, 10.1f, 0}},
       {0, 2}},
      {"rectangle: angle 90 turns the height onto +x",
       "IterRectEnemy",
       {{"inCenter", Json::array({0, 0, 0})}, {"inSize", Json::array({1, 4})}, {"inAngle", 90.0f}},
       {{1.9f, 0, 0}, {0, 1.9f, 0}, {-1.9f, 0.4f, 0}},
       {0, 2}},
      {"polygon counter-clockwise",
       "IterPolygonEnemy",
       {{"inPoints", square}},
       {{0.5f, 0.5f, 0}, {1.5f, 0, 0}, {-0.9f, -0.2f, 0}},
       {0, 2}},
      {"polygon clockwise",
       "IterPolygonEnemy",
       {{"inPoints", reversed}},
       {{0.5f, 0.5f, 0}, {1.5f, 0, 0}, {-0.9f, -0.2f, 0}},
       {0, 2}},
      {"polygon without points: every enemy",
       "IterPolygonEnemy",
       {{"inPoints", Json::array()}},
       {{50, 50, 0}, {-3, 0, 0}},
       {0, 1}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Json fields = c.fields;
    // Set for each case alike, although the line and rectangle tasks declare no such field;
    // reading the graph has to succeed all the same.
    fields["inCaster"] = Var("c");
    // A new graph and world per case, so enemies of one shape cannot show up in the next.
    GraphRunner run = Iterator(c.task, fields, {{"c", VarDecl("int", 0)}});
    ASSERT_TRUE(run.Read()) << run.error;
    BattleWorld& w = run.world();
    const UID caster = AddHero(w, 0, 1);
    run.Set<int>("c", caster.value);
    std::vector<int> expected;
    // Collects the expected ids in list order, so the comparison below also checks the order of
    // the picks.
    for (std::size_t i = 0; i < c.positions.size(); ++i) {
      Actor& e = AddEnemyAt(w, c.positions[i], 100);
      e.body.radius = 0.5f;
      if (std::find(c.picked.begin(), c.picked.end(), static_cast<int>(i)) != c.picked.end()) expected.push_back(Uid(e));
    }
    Pass pass = RunPass(run);
    // Makes sure the pass came to its end, so the picks are complete before they are compared.
    ASSERT_GT(pass.endTick, 0);
    std::vector<int> picks;
    // Drops the -1 values, whose number depends on whether the last enemy is a hit; the tick
    // protocol has its own test.
    for (int v : pass.values) {
      if (v != -1) picks.push_back(v);
    }
    EXPECT_EQ(picks, expected);
  }
}

TEST(EnemyIteratorTasksTest, AMissingCasterEndsAtOnceNegativeIdsIncluded) {
  for (const char* task : {"IterCircleEnemy", "IterRingEnemy", "IterSectorEnemy", "IterPolygonEnemy"}) {
    for (int caster : {-1, -2, 0}) {
      SCOPED_TRACE(std::string(task) + " " + std::to_string(caster));
      // The ranges are wide and the polygon has no points, so the enemy at the origin would be
      // picked if a missing caster were treated as standing there.
      GraphRunner run = Iterator(task, {{"inCaster", caster}, {"inRange", 100.0f}, {"inMaxRange", 100.0f}});
      ASSERT_TRUE(run.Read()) << run.error;
      AddEnemyAt(run.world(), {}, 100);
      Pass pass = RunPass(run);
      EXPECT_EQ(pass.values, std::vector<int>{-1});
      EXPECT_EQ(pass.endTick, 1);
    }
  }
}

TEST(EnemyIteratorTasksTest, BuffIdAndTagTests) {
  GraphRunner buffs = Iterator("IterBuffEnemy", {{"inBuffID", 7}});
  ASSERT_TRUE(buffs.Read()) << buffs.error;
  // Adds a buff of id 7, creating the list on first use. The last enemy of this group gets no buff
  // at all.
  auto withBuff = [](Actor& a, float delay) {
    if (!a.buffList) a.buffList = std::make_shared<core::RefStructList<BuffData>>();
    BuffData& b = a.buffList->AddRef();
    b.id = 7;
    b.delay = delay;
  };
  BattleWorld& w = buffs.world();
  Actor& started = AddEnemyAt(w, {}, 100);
  withBuff(started, -1);
  withBuff(AddEnemyAt(w, {}, 100), 0.5f);
  Actor& deadWithBuff = AddEnemyAt(w, {}, 100);
  withBuff(deadWithBuff, 0);
  deadWithBuff.status.Add(config::StatusTag::Dead, 1);
  AddEnemyAt(w, {}, 100);
  // The first enemy is the sole match: the others have a buff that is still waiting, are dead, or
  // lack the buff. They all come after it, hence the trailing miss.
  EXPECT_EQ(RunPass(buffs).values, (std::vector<int>{Uid(started), -1, -1}));

  GraphRunner tags = Iterator("IterTagEnemy", {{"inTag", Var("t")}}, {{"t", VarDecl("int", 0)}});
  ASSERT_TRUE(tags.Read()) << tags.error;
  BattleWorld& tw = tags.world();
  Actor& elite = AddEnemyAt(tw, {}, 100);
  elite.tags |= FlagValue(config::UnitTag::Elite);
  Actor& boss = AddEnemyAt(tw, {}, 100);
  boss.tags |= FlagValue(config::UnitTag::Elite) | FlagValue(config::UnitTag::Boss) | FlagValue(config::UnitTag::Air);
  boss.status.Add(config::StatusTag::NpcOnly, 1);
  // HP 0 keeps this one out even with a mask of 0, which asks for no tag.
  AddEnemyAt(tw, {}, 0);
  EXPECT_EQ(RunPass(tags).values, (std::vector<int>{Uid(elite), Uid(boss), -1, -1})) << "None: every live enemy";
  tags.Set<int>("t", FlagValue(config::UnitTag::Elite) | FlagValue(config::UnitTag::Boss));
  EXPECT_EQ(RunPass(tags).values, (std::vector<int>{Uid(boss), -1, -1})) << "both bits required; air and NpcOnly pass";

  GraphRunner ids = Iterator("IterIDEnemy", {{"inNpcID", 5}});
  ASSERT_TRUE(ids.Read()) << ids.error;
  AddEnemyAt(ids.world(), {}, 100);
  Actor& five = AddEnemyAt(ids.world(), {}, 100);
  // The npc id belongs to the list entry and not to the Actor, so it is set through the index; 1
  // is the second enemy added.
  ids.world().enemyList.Ref(1).npcId = 5;
  EXPECT_EQ(RunPass(ids).values, (std::vector<int>{Uid(five), -1}));
}

// Leaves state A after one pick and comes back. With transition mode 1 the walk goes on at the
// second enemy, with mode 0 it begins again at the first.
TEST(EnemyIteratorTasksTest, AStackedJumpResumesAnyOtherStopRestarts) {
  // A iterates until "go" leaves for C (stacked or not); "back" returns to A.
  for (const auto& [mode, resumes] : {std::pair{1, true}, std::pair{0, false}}) {
    SCOPED_TRACE(mode);
    Json trigger = [](const char* v) {
      return Task("Taskweave.Tasks.Conditions.CheckBooleanTrigger", {{"trigger", Var(v)}});
    }("go");
    Json back = Task("Taskweave.Tasks.Conditions.CheckBooleanTrigger", {{"trigger", Var("back")}});
    Json doc = GraphDoc({ActionState("A", {GameTask("IterAllEnemy", {{"outPickedUID", Var("p")}})}, 0), ActionState("C", {}, 0)},
                        {Transition("A", "C", trigger, mode), Transition("C", "A", back)},
                        {{"p", VarDecl("int", 0)}, {"go", VarDecl("bool", false)}, {"back", VarDecl("bool", false)}}, {{1, "A"}});
    GraphRunner run(doc);
    ASSERT_TRUE(run.Read()) << run.error;
    std::vector<std::int32_t> uids;
    // Three enemies, so that a resumed pass still has a pick to make and its value differs from
    // that of a restarted one.
    for (int i = 0; i < 3; ++i) uids.push_back(Uid(AddEnemyAt(run.world(), {}, 100)));
    run.StartPassByPass(1);
    ASSERT_EQ(run.Get<int>("p"), uids[0]);
    run.Set<bool>("go", true);
    run.fsm().UpdateGraph(0.1f);
    ASSERT_EQ(run.fsm().currentState->_name, "C");
    run.Set<bool>("back", true);
    run.fsm().UpdateGraph(0.1f);
    ASSERT_EQ(run.fsm().currentState->_name, "A");
    // A single update is enough for both the return to A and its next pick, so `p` already tells
    // the two modes apart.
    EXPECT_EQ(run.Get<int>("p"), resumes ? uids[1] : uids[0]);
  }
}

// A pass's picks as instance numbers (a moved enemy's uid changes its slot bits); -1 stays.
std::vector<int> Instances(const Pass& pass) {
  std::vector<int> ins;
  // Comparing instance numbers is needed once a removal has moved an enemy, as its present uid no
  // longer equals the one noted at creation.
  for (int v : pass.values) ins.push_back(v == -1 ? -1 : UID(v).Ins());
  return ins;
}

TEST(EnemyIteratorTasksTest, ARemovalDuringAPass) {
  GraphRunner run = Iterator("IterAllEnemy", {});
  ASSERT_TRUE(run.Read()) << run.error;
  BattleWorld& w = run.world();
  std::vector<std::int32_t> e;
  std::vector<int> ins;
  for (int i = 0; i < 4; ++i) {
    // Both numbers are noted at creation: the uid to remove a unit, the instance number to
    // recognise it after a move.
    e.push_back(Uid(AddEnemyAt(w, {}, 100)));
    ins.push_back(UID(e.back()).Ins());
  }
  // After the first pick the visited enemy leaves: the last moves into its
  // slot, below the walk's position, and is not visited in this pass.
  Pass visitedGone = RunPass(run, "p", 30, [&](int tick) {
    // The list becomes [e3, e1, e2] while the walk stands at index 1, so e1 and e2 follow and e3,
    // now at index 0, is missed.
    if (tick == 1) RemoveUnit(w, UID(e[0]));
  });
  EXPECT_EQ(Instances(visitedGone), (std::vector<int>{ins[0], ins[1], ins[2], -1}));

  // Now [e3, e1, e2]. An enemy ahead of the walk leaves: the last takes its
  // slot and is visited there; one appended during the pass is visited when
  // the walk reaches it.
  std::int32_t appended = 0;
  // Tick 1 picks e3 and e1 leaves, giving [e3, e2]; tick 2 picks e2 and a new enemy is appended;
  // tick 3 picks that one and tick 4 ends. The append comes in time because the end is not decided
  // until the tick after the last pick.
  Pass aheadGone = RunPass(run, "p", 30, [&](int tick) {
    // The uid noted at creation still serves, since the first pass moved e3 and left e1 in its
    // slot.
    if (tick == 1) RemoveUnit(w, UID(e[1]));
    if (tick == 2) appended = UID(Uid(AddEnemyAt(w, {}, 100))).Ins();
  });
  EXPECT_EQ(Instances(aheadGone), (std::vector<int>{ins[3], ins[2], appended, -1}));
}

}  // namespace
}  // namespace battle
