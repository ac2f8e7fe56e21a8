// The game speed and the time and effect lords set by graph tasks.
#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/EnemyMoveSystem2.h"
#include "battle/units/EnemySystems.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/testing/UnitTestKit.h"
#include "platform/engine/Time.h"
#include "platform/engine/testing/TestPlayer.h"

namespace battle {
namespace {

using namespace battle::testkit;

// Both actions run in list order within one start, so `out` receives the speed that SetGameSpeed
// has just stored in the world. Inputs -2 and 0 both come back as 1, while 2 passes unchanged.
TEST(SpeedTasksTest, SpeedsAtOrBelowZeroCountAsOne) {
  platform::TestPlayer player;
  auto run =
      ActionsGraph({GameTask("SetGameSpeed", {{"inSpeed", Var("s")}}), GameTask("GetGameSpeed", {{"outSpeed", Var("out")}})},
                   {{"s", VarDecl("float", 0)}, {"out", VarDecl("float", 0)}});
  ASSERT_TRUE(run->Read()) << run->error;
  for (auto [in, want] : {std::pair{-2.0f, 1.0f}, {0.0f, 1.0f}, {2.0f, 2.0f}}) {
    run->Set<float>("s", in);
    run->Start(1);
    EXPECT_FLOAT_EQ(run->Get<float>("out"), want) << in;
    // The engine's time scale has to agree with the world's speed, not just the value read back.
    EXPECT_FLOAT_EQ(platform::Time::TimeScale(), want) << in;
  }
  // The last case leaves the static time scale at 2, so it is put back before the test ends.
  platform::Time::SetTimeScale(1);
}

// The collect action is placed ahead of SetTimeLord on purpose: SetTimeLord assigns a whole new
// record, so the collection set a moment earlier must be gone afterwards.
TEST(SpeedTasksTest, LordsAreReplacedClearedAndTheCollectionFollowsTheLord) {
  auto run = ActionsGraph({GameTask("SetTimeLordCollect", {{"inCollectTarget", Var("wall")}, {"inSpeed", 20.0}}),
                           GameTask("SetTimeLord", {{"inUID", Var("lord")}}), GameTask("SetVFXLord", {{"inUID", Var("lord")}})},
                          {{"lord", VarDecl("int", 0)}, {"wall", VarDecl("int", 0)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  const UID hero = AddHero(w, 0, 1);
  const UID wall = AddUnit(w, IDType::Enemy, 1);
  run->Set<int>("lord", hero.WithSub(2).value);  // a skill uid stores its owner
  run->Set<int>("wall", wall.value);
  run->Start(1);
  EXPECT_EQ(w.timeLord.uid, hero);
  EXPECT_EQ(w.vfxLord.uid, hero);
  EXPECT_FALSE(w.timeLord.collectEnemy) << "the lord clears a collection set before it";

  // UnsetLord does not read `inUID`, so an arbitrary 777 and an absent field must both clear their
  // record.
  auto unset = ActionsGraph({GameTask("UnsetTimeLord", {{"inUID", 777}}), GameTask("UnsetVFXLord")}, {});
  ASSERT_TRUE(unset->Read());
  unset->world().timeLord.uid = hero;
  unset->world().timeLord.collectEnemy = true;
  unset->world().vfxLord.uid = hero;
  unset->Start(1);
  EXPECT_EQ(unset->world().timeLord.uid, 0);
  EXPECT_FALSE(unset->world().timeLord.collectEnemy);
  EXPECT_EQ(unset->world().vfxLord.uid, 0);

  // Both lords still name the hero from the first run; an id that resolves to no unit must
  // overwrite them with 0 rather than leave them in place.
  run->Set<int>("lord", 424242);
  run->Start(1);
  EXPECT_EQ(w.timeLord.uid, 0) << "a missing unit clears the lord";
  EXPECT_EQ(w.vfxLord.uid, 0);
}

TEST(SpeedTasksTest, UnderATimeLordOnlyTheKilledEnemyMovesToTheCollector) {
  BattleWorldBuilder builder = UnitBuilder();
  builder.Tables().Add(EnemyRow(9001, 100, 3));
  BattleHarness h = builder.Build();
  BattleWorld& w = *h.world;
  const UID hero = AddHero(w, 0, 1);
  const UID killedUid = NpcHelper::CreateNpc(w, 9001, {0, 5, 0}, {}, 0);
  const UID standingUid = NpcHelper::CreateNpc(w, 9001, {2, 5, 0}, {}, 0);
  // The created id's value serves as a list position here, so each unit's own uid is read from the
  // entry found there.
  const std::int32_t killed = w.enemyList.Ref(killedUid.value).uid.value;
  const std::int32_t standing = w.enemyList.Ref(standingUid.value).uid.value;
  // The collector stands 15 below the enemy's start at y 5, farther than the 10 covered by the
  // steps below, so the enemy is still under way when it is checked.
  w.player().actor.body.pos = {0, -10, 0};
  w.player().actor.hp.val = w.player().actor.hp.max = 1000;

  WorldGraph lord(w, GameTask("SetTimeLord", {{"inUID", hero.value}}), {});
  WorldGraph collect(w, GameTask("SetTimeLordCollect", {{"inCollectTarget", w.player().uid.value}, {"inSpeed", 20.0}}), {});
  ASSERT_TRUE(lord.Read() && collect.Read()) << lord.error << collect.error;
  // The lord has to be set first, since setting it afterwards would wipe the collection.
  lord.Start(1);
  collect.Start(1);
  ASSERT_TRUE(w.timeLord.collectEnemy);
  EXPECT_EQ(w.timeLord.collectTarget, w.player().uid.value);

  for (std::int32_t u : {killed, standing}) {
    // Both enemies get a walk of their own, so the standing one stays put because of the time lord
    // and not for want of a speed.
    w.GetActor(UID(u)).move.dir = {0, -1, 0};
    w.GetActor(UID(u)).move.speed = 3;
  }
  w.GetActor(UID(killed)).hp.change = -1000;  // the hero's blow
  // The pending hit point change is applied before the first movement step, so the enemy is
  // already dead when the move system sees it.
  EnemyHPChangeSystem(w).OnUpdate(0.1f);
  EnemyMoveSystem2 move(w);
  for (int i = 0; i < 5; ++i) move.OnFixedUpdate(0.1f);
  const Actor& dying = w.GetActor(UID(killed));
  ASSERT_TRUE(dying.status.IsDead());
  EXPECT_FLOAT_EQ(dying.moveTo.speed, 20.0f);
  // Five steps of 0.1 at speed 20 cover 10, from y 5 to -5; its own speed of 3 would have brought
  // it only to 3.5.
  EXPECT_NEAR(dying.body.pos.y, 5 - 20 * 0.5f, 1e-3) << "moving to the wall at 20";
  EXPECT_FLOAT_EQ(w.GetActor(UID(standing)).body.pos.y, 5.0f) << "every other enemy stands";
}

}  // namespace
}  // namespace battle
