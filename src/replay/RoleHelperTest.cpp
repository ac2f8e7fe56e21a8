/*
 * Runs the replay's movement, turning, health, action and hit-number rules on entities in a
 * started test world. SetUp steps that world until it is in combat, Make adds a unit with a model,
 * and View reads the recorded model back, so a test can compare the entity's data with what was
 * displayed. Most checks call a helper directly with their own frame time; the death check steps
 * the world clock instead. The action table is shared between tests and is unloaded after each
 * one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/CombatActionTable.h"
#include "config/MoveRotationSetting.h"
#include "data/ReadStream.h"
#include "net/messages/combat.pb.h"
#include "replay/CombatEntities.h"
#include "replay/CombatModelHelper.h"
#include "replay/HUDHelper.h"
#include "replay/MoveHelper.h"
#include "replay/RoleHelper.h"
#include "replay/testing/ReplayTestKit.h"

namespace replay {
namespace {

using Hit = pbproto::CombatHitType;

class ReplayRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Display().spriteBodies = true;
    bed_.Start(std::make_shared<testkit::FrameListProvider>(
        std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>{testkit::QuietFrame(1)}));
    // A failed ASSERT in SetUp keeps the test body from running, so no test works on a world that
    // never reached combat.
    ASSERT_TRUE(bed_.StepUntil([&] { return bed_.State() == CombatState::Combating; }));
  }
  // The table is a single shared instance; rows loaded by one test would otherwise still be there
  // for the next.
  void TearDown() override { config::CombatActionTable::Instance().Unload(); }
  template <class T>
  T* Make(std::int32_t uid, std::int32_t camp) {
    T* e = bed_.World().Context().CreateEntity<T>();
    e->Identity().SetUid(uid);
    e->Camp().CampId = camp;
    // The camp number goes in directly as the second argument, where the replay's own creators
    // pass the result of CampToSkinChannel.
    e->Model().SetRes("SP:unit" + std::to_string(uid), camp);
    e->SetDirty();
    return e;
  }
  battle::testkit::RecordedModel* View(IModel& e) {
    // Null when the entity has no model object or one of another type, so call it on units from
    // Make, which sets the resource first.
    return dynamic_cast<battle::testkit::RecordedModel*>(e.Model().Object.get());
  }
  testkit::ReplayWorldBed bed_;
};

TEST_F(ReplayRulesTest, AMoveAdvancesBySpeedTimesTheFrameAndStopsOneStepAfterArriving) {
  NpcEntity* npc = Make<NpcEntity>(1, CombatDefines::CampA);
  // 0.01 per ms over 16 ms is 0.16 a step. After 62 steps the unit is at 9.92 and the 63rd brings
  // it to 10, which is the count expected below.
  npc->Move().MoveTo({10, 0}, 0.01f);
  platform::Vector2 moved = MoveHelper::Moving(*npc, 16);
  EXPECT_NEAR(moved.x, 0.16f, 1e-5);
  EXPECT_NEAR(View(*npc)->Position().x, 0.16f, 1e-5);
  int steps = 1;
  // The cap of 100 ends the loop if the unit never arrives, so the test fails on the count instead
  // of hanging.
  while (npc->Transform().Position.x < 10 && steps < 100) {
    MoveHelper::Moving(*npc, 16);
    ++steps;
  }
  EXPECT_EQ(steps, 63);
  // Reaching the target does not end the move. The next call finds nothing left to cover, returns
  // a zero step and clears the flag.
  EXPECT_TRUE(npc->Move().IsMoving());
  moved = MoveHelper::Moving(*npc, 16);
  EXPECT_EQ(moved.x, 0);
  EXPECT_EQ(moved.y, 0);
  EXPECT_FALSE(npc->Move().IsMoving());

  // One step at this speed is far longer than the way left, so the unit must land exactly on the
  // target and not beyond it.
  npc->Move().MoveTo({-40, 25}, 99999);
  MoveHelper::Moving(*npc, 1);
  EXPECT_EQ(npc->Transform().Position.x, -40);
  EXPECT_EQ(npc->Transform().Position.y, 25);
}

TEST_F(ReplayRulesTest, TurningByModeAndTheSignedAngles) {
  NpcEntity* npc = Make<NpcEntity>(2, CombatDefines::CampA);
  const auto facing = config::MoveRotationSetting{config::MoveDirectionMode::Facing, 0};
  MoveHelper::Rotate(*npc, 16, {0.004f, 1}, facing);
  EXPECT_FALSE(View(*npc)->FlipX());  // truncates to 0
  MoveHelper::Rotate(*npc, 16, {-0.5f, 0}, facing);
  EXPECT_TRUE(View(*npc)->FlipX());
  // Forward turns the unit to its direction of travel: straight up is 90 degrees from the right
  // axis.
  MoveHelper::Rotate(*npc, 16, {0, 1}, config::MoveRotationSetting{config::MoveDirectionMode::Forward, 0});
  EXPECT_FLOAT_EQ(npc->Transform().Rotation, 90);
  EXPECT_FLOAT_EQ(View(*npc)->rotationZ, 90);
  // Rotate needs no direction. It adds speed times frame time to the angle left by the step
  // before: 90 + 2 * 10 = 110.
  MoveHelper::Rotate(*npc, 10, {}, config::MoveRotationSetting{config::MoveDirectionMode::Rotate, 2});
  EXPECT_FLOAT_EQ(npc->Transform().Rotation, 110);

  // Angles are signed and measured from the named axis: down is -90 from right, while right is -90
  // from up. A zero vector gives 0.
  EXPECT_FLOAT_EQ(MoveHelper::GetRotationFromRight({0, -1, 0}), -90);
  EXPECT_FLOAT_EQ(MoveHelper::GetRotationFromRight({-1, 0, 0}), 180);
  EXPECT_FLOAT_EQ(MoveHelper::GetRotationFromUp({1, 0, 0}), -90);
  EXPECT_FLOAT_EQ(MoveHelper::GetRotationFromUp({-1, 0, 0}), 90);
  EXPECT_FLOAT_EQ(MoveHelper::GetRotationFromRight({0, 0, 0}), 0);
  // Positions are compared with a tolerance: 0.04 apart still counts as equal, 0.06 does not.
  EXPECT_TRUE(EqualityComparer::EqualsPos(platform::Vector2{1, 1}, platform::Vector2{1.04f, 0.96f}));
  EXPECT_FALSE(EqualityComparer::EqualsPos(1.0f, 1.06f));
}

TEST_F(ReplayRulesTest, HitsHealthAndTheDeathCheck) {
  HeroEntity* hero = Make<HeroEntity>(3, CombatDefines::CampA);
  // Starts at full health, so the heal of 200 has to be capped at 1000.
  hero->Health().Init(1000, 1000);
  RoleHelper::OnHit(*hero, Hit::CombatHitHeal, 200);
  EXPECT_EQ(hero->Health().Value, 1000);
  EXPECT_TRUE(View(*hero)->hits.empty());
  RoleHelper::OnHit(*hero, Hit::CombatHitMiss, 0);  // changes nothing but flashes
  EXPECT_EQ(hero->Health().Value, 1000);
  EXPECT_EQ(View(*hero)->hits.size(), 1u);
  // 1500 is more than the 1000 left, which also checks that health stops at 0.
  RoleHelper::OnHit(*hero, Hit::CombatHitCritical, 1500);
  EXPECT_EQ(hero->Health().Value, 0);
  EXPECT_TRUE(hero->Health().isDirty());

  // A unit that died at 1000 is done at 3000 (CombatRoleDeathDuration 2000), whatever it plays.
  hero->Action().AddAction("die", AniMode::Force, true, 0);
  RoleHelper::PlayNextAction(bed_.World(), *hero);
  EXPECT_EQ(View(*hero)->CurrentAnim().name, "die");
  hero->Identity().DeathTime = 1000;
  // The false result below only means something while the clock is short of 3000, so this is
  // checked first.
  ASSERT_LT(bed_.World().Time().Time(), 3000);
  EXPECT_FALSE(RoleHelper::CheckDeath(bed_.World(), *hero));
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.World().Time().Time() >= 3000; }, 400, 0.05));
  EXPECT_TRUE(RoleHelper::CheckDeath(bed_.World(), *hero));
  // Moving the death time to now opens the window again. With "die" still current, neither
  // condition holds.
  hero->Identity().DeathTime = bed_.World().Time().Time();
  EXPECT_FALSE(RoleHelper::CheckDeath(bed_.World(), *hero));
  RoleHelper::PlayNextAction(bed_.World(), *hero);  // the queue is empty: idle
  EXPECT_EQ(hero->Action().Current.Name, "idle");
  EXPECT_EQ(hero->Action().StartTime, bed_.World().Time().Time());
  // The time has not run out here; being idle is enough by itself to end the death.
  EXPECT_TRUE(RoleHelper::CheckDeath(bed_.World(), *hero));
}

TEST_F(ReplayRulesTest, ActionsComeFromTheTopListForCampBAndHitNumbersPickTheirStyle) {
  // Row 5 fills both lists and row 6 leaves ActionTop empty to test the fallback. Steps are parted
  // by ";" and a step's options follow "#".
  const std::string csv =
      "ID,Action,ActionTop\nint32,list<string>,list<string>\ni,a,t\n,,\n"
      "5,\"attack#loop;skill1#time:300\",\"attack_top\"\n6,\"cast\",\n";
  config::CombatActionTable::Instance().LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  HeroEntity* a = Make<HeroEntity>(4, CombatDefines::CampA);
  HeroEntity* b = Make<HeroEntity>(5, CombatDefines::CampB);
  RoleHelper::AddAction(*a, 5);
  RoleHelper::AddAction(*b, 5);
  RoleHelper::AddAction(*b, 99);  // no row: nothing
  ASSERT_EQ(a->Action().Count(), 2);
  EXPECT_EQ(b->Action().Count(), 1);
  EXPECT_EQ(a->Action().Next(), (ActionData{"attack", AniMode::Force, true, 0}));
  // The time option sets the duration to 300, and the step is expected to loop as well.
  EXPECT_EQ(a->Action().Next(), (ActionData{"skill1", AniMode::Force, true, 300}));
  EXPECT_EQ(b->Action().Next().Name, "attack_top");
  RoleHelper::ReplaceAction(*b, 6);  // no top list: the plain one
  EXPECT_EQ(b->Action().Next().Name, "cast");

  EXPECT_EQ(HUDHelper::HitStyle(1, Hit::CombatHitCritical, 900), HudFloatIndex::Critical);
  // Plain damage gives back the first argument as its style; the critical, heal and miss cases
  // have fixed styles of their own.
  EXPECT_EQ(HUDHelper::HitStyle(2, Hit::CombatHitDamage, 900), 2);
  EXPECT_EQ(HUDHelper::HitStyle(2, Hit::CombatHitHeal, 900), HudFloatIndex::Heal);
  EXPECT_EQ(HUDHelper::HitStyle(2, Hit::CombatHitMiss, 1), HudFloatIndex::Miss);
  // A value of 0 yields no style, for a miss as for a critical hit.
  EXPECT_EQ(HUDHelper::HitStyle(2, Hit::CombatHitMiss, 0), std::nullopt);
  EXPECT_EQ(HUDHelper::HitStyle(1, Hit::CombatHitCritical, 0), std::nullopt);
  EXPECT_EQ(HUDHelper::HitStyle(1, static_cast<Hit>(7), 10), std::nullopt);
}

}  // namespace
}  // namespace replay
