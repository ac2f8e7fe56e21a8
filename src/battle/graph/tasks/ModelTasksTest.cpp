// Display objects changed, read, attached and shown by graph tasks, and the animation names they store.
#include <gtest/gtest.h>

#include "battle/core/HeroEntity.h"
#include "battle/graph/tasks/PresentationTestKit.h"
#include "battle/graph/tasks/testing/TaskGraphs.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/ModelHelper.h"

namespace battle {
namespace {

using namespace battle::testkit;

// A hero changes its model while the wall is asked to refresh. The hero's new object must carry on
// where the old one was, and the wall's stage must come from the wall's HP.
TEST(ModelTasksTest, ChangeModelResTakesOverTheObjectAndRedrawsTheWallFromItsOwnShare) {
  struct Case {
    double hp, hpMax;
    const char* stage;
  };
  // Five stages: a share of 0.5 shows stage 3, a wall without maximum shows its last stage.
  for (const Case& c : {Case{50, 100, "idle03"}, Case{10, 0, "idle05"}}) {
    // The unit is given through the variable "u" because the hero is created in the runner's
    // world, after the document is written; its uid is set just before the start.
    auto run = ActionGraph(GameTask("ChangeModelRes", {{"inUID", Var("u")}, {"inRes", "hero_skin2"}, {"inRefreshWall", true}}),
                           {{"u", VarDecl("int", 0)}});
    ASSERT_TRUE(run->Read()) << run->error;
    BattleWorld& w = run->world();
    PlayerEntity& wall = AddWall(w, c.hp, c.hpMax);
    RecordedModel& wallModel = GiveModel(w, wall.actor, "wall");
    const UID hero = AddHero(w, 0, 7);
    Actor& h = w.GetActor(hero);
    h.hp.val = h.hp.max = 100;  // full: the hero's own share would show stage 1
    RecordedModel& old = GiveModel(w, h, "hero_skin1");
    old.spriteBody = true;
    old.position = {1, 2, 0};
    old.scale = {2, 2, 2};
    old.PlayAnim("attack", false, AniMode::Atomic);
    // Set before the start, since the replacement object is made while the action runs.
    DisplayOf(w).spriteBodies = true;
    run->Set<int>("u", hero.value);
    run->Start(1);
    // Fetched again from the actor: the swap put another object there, and "old" still refers to
    // the replaced one.
    auto* now = dynamic_cast<RecordedModel*>(h.model.obj.get());
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->Res(), "hero_skin2");
    EXPECT_TRUE(old.destroyed);
    // The new object was given no placement by the test, so x 1 and a y scale of 2 can come just
    // from the old object.
    EXPECT_FLOAT_EQ(now->position.x, 1);
    EXPECT_FLOAT_EQ(now->scale.y, 2);
    // Guards the call to back() below, which is undefined on an empty vector.
    ASSERT_FALSE(now->anims.empty());
    EXPECT_EQ(now->anims.back().name, "attack") << "the running action goes on";
    ASSERT_FALSE(wallModel.anims.empty());
    // 50 of 100 is a share of 0.5 and gives "idle03"; 10 of 0 is taken as share 0 and gives
    // "idle05".
    EXPECT_EQ(wallModel.anims.back().name, c.stage) << c.hp << "/" << c.hpMax;
  }
}

// Runs the same action twice on one enemy and counts the objects made for the resource.
TEST(ModelTasksTest, FollowedAttachmentWithCheckExistIsMadeOnce) {
  struct Case {
    bool follow, checkExist;
    std::size_t made;
  };
  // With both flags on, the second run finds the named part and makes nothing: 1. With the check
  // off it makes another: 2. Without following, the attachment does not join the body's parts, so
  // the check cannot find it: 2 again.
  for (const Case& c : {Case{true, true, 1}, Case{true, false, 2}, Case{false, true, 2}}) {
    auto run = ActionGraph(
        GameTask("SetAttachModel",
                 {{"inUID", Var("u")}, {"inAttachModel", "fx_halo"}, {"inFollow", c.follow}, {"checkExist", c.checkExist}}),
        {{"u", VarDecl("int", 0)}});
    ASSERT_TRUE(run->Read()) << run->error;
    BattleWorld& w = run->world();
    Actor& e = AddEnemyAt(w, {3, 4, 0}, 10);
    RecordedModel& body = GiveModel(w, e, "npc");
    body.position = {3, 4, 0};
    run->Set<int>("u", e.uid.value);
    run->Start(1);
    run->Start(1);
    const auto made = DisplayOf(w).Made("fx_halo");
    EXPECT_EQ(made.size(), c.made) << c.follow << c.checkExist;
    EXPECT_EQ(body.parts.size(), c.follow ? made.size() : 0u);
    // An attachment that does not follow leaves the parts empty, so front() may be called just in
    // this case.
    if (c.follow) {
      EXPECT_EQ(body.parts.front().mask, 14) << "all axes follow without a mask of the resource";
    }
    EXPECT_FLOAT_EQ(made.front()->position.y, 4);
  }
}

// One graph runs the four actions in order, first on a hero without a display object and then on
// the same hero with one.
TEST(ModelTasksTest, ModelReadsAndVisibility) {
  auto run = ActionsGraph(
      {GameTask("GetModelRes", {{"inUID", Var("u")}, {"outRes", Var("res")}}), GameTask("ReactiveModel", {{"inUID", Var("u")}}),
       GameTask("SetActiveModel", {{"inUID", Var("u")}, {"inActive", false}}),
       GameTask("GetSkinID", {{"inUID", Var("u")}, {"outSkinID", Var("skin")}})},
      {{"u", VarDecl("int", 0)}, {"res", VarDecl("string", "unset")}, {"skin", VarDecl("int", -1)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  const UID hero = AddHero(w, 0, 7);
  w.heroList.Ref(0).skin = 3;
  run->Set<int>("u", hero.value);
  run->Start(1);
  // The variable began as "unset", so the empty string shows that the action wrote a value rather
  // than skipping the unit.
  EXPECT_EQ(run->Get<std::string>("res"), "") << "no display object";
  EXPECT_EQ(run->Get<int>("skin"), 3);
  RecordedModel& m = GiveModel(w, w.GetActor(hero), "hero_a");
  run->Start(1);
  EXPECT_EQ(run->Get<std::string>("res"), "hero_a");
  // The object was created after the first start, so these entries are from the second:
  // ReactiveModel gives false then true, and SetActiveModel gives the last false.
  EXPECT_EQ(m.visibility, (std::vector<bool>{false, true, false}));
}

// Three starts, of which one may reach the wall: before the load, after it, and with a skin number
// the wall does not wear.
TEST(ModelTasksTest, WallGroupsSwitchOnlyForTheWornSkinOnceLoaded) {
  auto run = ActionGraph(
      GameTask("SetWallActiveGroupVisiable", {{"inWallId", Var("skin")}, {"inActiveGroup", "flag"}, {"inVisiable", true}}),
      {{"skin", VarDecl("int", 0)}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  PlayerEntity& wall = AddWall(w, 1, 1);
  wall.wallSkinID = 12;
  // Must come before GiveModel, so that the wall's object is made in the state of a load still
  // pending.
  DisplayOf(w).lateLoads = true;
  RecordedModel& m = GiveModel(w, wall.actor, "wall");
  m.activeSetuper = true;
  run->Set<int>("skin", 12);
  run->Start(1);
  EXPECT_TRUE(m.separateGroups.empty()) << "no component before the load";
  m.FinishLoad();
  run->Start(1);
  run->Set<int>("skin", 13);
  run->Start(1);
  // Exactly one entry: the first start was not replayed when the load finished, and the third
  // asked for skin 13 while the wall wears 12.
  EXPECT_EQ(m.separateGroups, (std::vector<std::pair<std::string, bool>>{{"flag", true}}));
}

// Follows stored animation names to the moment they are used: idle names are taken up by Sync, hit
// names by PlayHitVFX.
TEST(AnimTasksTest, SpecialIdleWinsAndAHitNameWaitsForTheNextHit) {
  auto run = ActionsGraph({GameTask("SetIdleAnim", {{"inUID", Var("u")}, {"inAnim", "stand"}}),
                           GameTask("SetAnim", {{"inUID", Var("u")}, {"inActionType", 0}, {"inAnim", "float"}}),
                           GameTask("SetAnim", {{"inUID", Var("u")}, {"inActionType", 1}, {"inAnim", Var("hit")}}),
                           GameTask("PlayAnim", {{"inCaster", Var("u")}, {"inAnim", "cheer"}})},
                          {{"u", VarDecl("int", 0)}, {"hit", VarDecl("string", "ouch")}});
  ASSERT_TRUE(run->Read()) << run->error;
  BattleWorld& w = run->world();
  Actor& e = AddEnemyAt(w, {0, 0, 0}, 10);
  RecordedModel& m = GiveModel(w, e, "npc");
  m.spriteBody = true;
  run->Set<int>("u", e.uid.value);
  run->Start(1);
  // Four actions ran but one animation was played: PlayAnim acts at once, while SetIdleAnim and
  // SetAnim store a name for later.
  ASSERT_EQ(m.anims.size(), 1u);
  EXPECT_EQ(m.anims[0].name, "cheer");
  EXPECT_EQ(m.anims[0].mode, AniMode::Atomic) << "played once, Atomic, by default";
  EXPECT_FALSE(m.anims[0].loop);
  EXPECT_TRUE(m.hits.empty()) << "nothing plays a hit at once";
  // Both "stand" and "float" are stored by now; the sync picks "float", the name given through
  // SetAnim with action type 0.
  ModelHelper::Sync(w, e, false);
  EXPECT_EQ(m.anims.back().name, "float");
  ModelHelper::PlayHitVFX(w, e, 1);
  EXPECT_EQ(m.hits, (std::vector<std::string>{"ouch"}));
  run->Set<std::string>("hit", "ow");
  // The whole graph runs again, so "cheer" is played once more too; the check below therefore
  // looks at the hits alone.
  run->Start(1);
  ModelHelper::PlayHitVFX(w, e, 1);
  EXPECT_EQ(m.hits.back(), "ow") << "the second name replaces the first";
}

}  // namespace
}  // namespace battle
