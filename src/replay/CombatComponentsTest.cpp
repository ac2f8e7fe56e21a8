/*
 * Checks the replay's components and entities through their public state: clamping, queueing,
 * counting, dirty flags and pooling. Models and effects go through ModelHelper to a recording
 * display owned by the fixture, so a test can tell what was created and what was destroyed. Tests
 * of reuse take a recycled object out again and check that its old values are gone. Where a
 * process is needed, a recorder stands in and logs the calls.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/testing/RecordingDisplay.h"
#include "config/CombatBuff.h"
#include "config/CombatMap.h"
#include "config/CombatSkill.h"
#include "core/Log.h"
#include "net/messages/hero.pb.h"
#include "replay/ClassPoolHelper.h"
#include "replay/CombatComponents.h"
#include "replay/CombatEntities.h"
#include "replay/CombatModelHelper.h"
#include "replay/CombatParams.h"
#include "replay/CombatProcesses.h"
#include "replay/core/Context.h"

namespace replay {
namespace {

// GoogleTest builds a new fixture for each test, so the display's created and destroyed lists
// start empty. The factory is given the address of display, so TearDown unsets it before that
// member is destroyed.
class CombatComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override { ModelHelper::SetFactory(&display); }
  void TearDown() override { ModelHelper::UnsetFactory(); }
  std::int32_t MakeVfx(const char* res) { return ModelHelper::Create(res, 0)->ID(); }
  bool Destroyed(std::int32_t id) const {
    for (const auto& obj : display.destroyed) {
      if (obj->ID() == id) return true;
    }
    return false;
  }
  battle::testkit::RecordingDisplay display;
};

TEST_F(CombatComponentsTest, HealthShieldBodyAndAttributes) {
  Health health;
  health.Init(1000, 800);
  // Init takes the maximum first: 1200 is cut to 1000, and -5 below is raised to 0.
  health.SetValue(1200);
  EXPECT_EQ(health.Value, 1000);
  health.SetValue(-5);
  EXPECT_EQ(health.Value, 0);

  Shield shield;
  EXPECT_EQ(shield.Update(7, 0), 0);  // unknown: nothing made
  EXPECT_EQ(shield.Total(), 0);
  // Update sets the amount held for an id and returns the change, so going from 50 to 30 gives
  // -20. Total adds up the ids: 30 + 10 = 40.
  EXPECT_EQ(shield.Update(7, 50), 50);
  EXPECT_EQ(shield.Update(7, 30), -20);
  EXPECT_EQ(shield.Update(8, 10), 10);
  EXPECT_EQ(shield.Total(), 40);
  // A negative amount counts as none: id 7 falls from 30 to 0, a change of -30, and only id 8's 10
  // is left.
  EXPECT_EQ(shield.Update(7, -1), -30);
  EXPECT_EQ(shield.Total(), 10);

  Body body;
  // The upper height comes first here, the lower second. Center lies midway between head at 2 and
  // foot at -0.5: (2 - 0.5) / 2 = 0.75.
  body.ApplyBodyHeight(2, 0.5f);
  const struct {
    config::CombatHitPoint point;
    platform::Vector2 offset;
  } points[] = {{config::CombatHitPoint::Center, {0, 0.75f}},
                {config::CombatHitPoint::Head, {0, 2}},
                {config::CombatHitPoint::Foot, {0, -0.5f}},
                {config::CombatHitPoint::Pivot, {0, 0}}};
  for (const auto& p : points) {
    SCOPED_TRACE(static_cast<int>(p.point));
    EXPECT_FLOAT_EQ(body.GetHitOffset(p.point).x, p.offset.x);
    EXPECT_FLOAT_EQ(body.GetHitOffset(p.point).y, p.offset.y);
  }
  // The list form reads the lower height first; the missing second entry sets Upper to 0 rather
  // than keeping the earlier 2.
  body.ApplyBodyHeight(std::vector<float>{0.3f});
  EXPECT_FLOAT_EQ(body.Lower, 0.3f);
  EXPECT_FLOAT_EQ(body.Upper, 0);

  Attribute attrs;
  pbproto::AttributeInfo hp, again;
  hp.Type = 1, hp.Value = 900;
  again.Type = 1, again.Value = 1200;
  attrs.CopyFrom({hp, again});
  EXPECT_EQ(attrs.GetValue(1), 1200);  // the later duplicate wins
  EXPECT_EQ(attrs.GetValue(2), 0);
}

TEST_F(CombatComponentsTest, ActionsQueueInOrderAndIdleKeepsTheStartTime) {
  Action action;
  EXPECT_EQ(action.Count(), 0);
  EXPECT_EQ(action.Next(), ActionData{});
  action.AddAction("attack", AniMode::Atomic, false, 300);
  action.AddAction("skill", AniMode::Replace, true, 0);
  EXPECT_EQ(action.Count(), 2);
  // A non-zero start shows the difference below: SetIdle replaces Current but leaves StartTime,
  // while Clear resets both.
  action.StartTime = 40;
  EXPECT_EQ(action.Next().Name, "attack");
  EXPECT_EQ(action.Current.Duration, 300);
  action.SetIdle();
  EXPECT_EQ(action.Current, (ActionData{"idle", AniMode::Force, true, 0}));
  EXPECT_EQ(action.StartTime, 40);
  action.Clear();
  EXPECT_EQ(action.Count(), 0);
  EXPECT_EQ(action.Current, ActionData{});
  EXPECT_EQ(action.StartTime, 0);
}

TEST_F(CombatComponentsTest, BuffListsStatusAndSharedEffects) {
  BuffContainer list;
  EXPECT_TRUE(list.Buffs().empty());
  Buff buff;
  config::CombatBuff row;
  row.TagList = {config::CombatBuffTag::Shield, config::CombatBuffTag::Negative};
  buff.Init(11, std::make_shared<const config::CombatBuff>(row), nullptr, nullptr);
  EXPECT_EQ(buff.Count, 1);
  EXPECT_TRUE(buff.HasTag(config::CombatBuffTag::Shield));
  EXPECT_TRUE(buff.HasTag(config::CombatBuffTag::Negative));
  EXPECT_FALSE(buff.HasTag(config::CombatBuffTag::Freeze));
  list.AddBuff(5, buff);
  list.AddBuff(6, buff);
  list.AddBuff(5, buff);  // no duplicate check
  EXPECT_EQ(list.Buffs().size(), 3u);
  // Only the first entry with id 5 changes; the copy at index 2 keeps its own count.
  list.UpdateCount(5, 4);
  EXPECT_EQ(list.Buffs()[0].Count, 4);
  EXPECT_EQ(list.Buffs()[2].Count, 1);
  // Removal also takes the first match and closes the gap: 5, 6, 5 becomes 6, 5.
  list.RemoveBuff(5);
  EXPECT_EQ(list.IndexOf(6), 0);
  EXPECT_EQ(list.IndexOf(5), 1);
  list.RemoveBuff(99);
  EXPECT_EQ(list.Buffs().size(), 2u);

  RoleStatus status;
  status.Add(RoleStatusTag::Controlled);
  status.Add(RoleStatusTag::Controlled);
  status.Remove(RoleStatusTag::Controlled);
  EXPECT_TRUE(status.Has(RoleStatusTag::Controlled));  // a second buff still holds it
  status.Remove(RoleStatusTag::Controlled);
  EXPECT_FALSE(status.Has(RoleStatusTag::Controlled));

  // Two buffs of one group share one effect: the first removal keeps it, the second destroys it.
  VfxContainer vfx;
  const std::int32_t first = MakeVfx("vfx_burn");
  const std::int32_t second = MakeVfx("vfx_burn");
  vfx.Add(3, first);
  // The group already has an effect, so this only raises its count to 2; the id of the second
  // model is dropped.
  vfx.Add(3, second);
  EXPECT_EQ(vfx.CountOf(3), 2);
  vfx.RemoveCount(3);
  EXPECT_TRUE(vfx.Contains(3));
  EXPECT_FALSE(Destroyed(first));
  vfx.RemoveCount(3);
  EXPECT_FALSE(vfx.Contains(3));
  EXPECT_TRUE(Destroyed(first));
  EXPECT_FALSE(Destroyed(second));  // never stored
  vfx.AddCount(3);                  // an absent group stays absent
  EXPECT_FALSE(vfx.Contains(3));
}

TEST_F(CombatComponentsTest, SkillsFindByIdFollowTheirSkillsDirtAndGoBackToThePool) {
  config::CombatSkill zero, five;
  zero.ID = 0;
  five.ID = 5;
  Skills skills;
  auto a = ClassPoolHelper::Get<SkillData>();
  a->Config = std::make_shared<const config::CombatSkill>(zero);
  auto b = ClassPoolHelper::Get<SkillData>();
  b->Config = std::make_shared<const config::CombatSkill>(five);
  b->VFX = MakeVfx("vfx_cast");
  // Kept for the checks below, since ownership moves into the container; the record stays at this
  // address until Clear.
  SkillData* bPtr = b.get();
  skills.Add(std::move(a));
  skills.Add(std::move(b));
  EXPECT_EQ(bPtr->Index, 1);
  EXPECT_EQ(skills.GetBySkillId(0), nullptr);  // even with a skill of id 0
  EXPECT_EQ(skills.GetBySkillId(5), bPtr);
  EXPECT_EQ(skills.GetBySkillId(6), nullptr);
  EXPECT_EQ(skills.Get(2), nullptr);

  // Dirt travels both ways: a skill marks its container, and the container's SetDirty and
  // ClearDirty reach its skills.
  bPtr->SetDirty();
  EXPECT_TRUE(skills.isDirty());
  skills.ClearDirty();
  EXPECT_FALSE(bPtr->isDirty());
  skills.SetDirty();
  EXPECT_TRUE(bPtr->isDirty());
  EXPECT_TRUE(skills.isDirty());

  // Read before Clear, which resets the record's VFX to 0 as it is recycled.
  const std::int32_t vfx = bPtr->VFX;
  skills.Clear();
  EXPECT_EQ(skills.Count(), 0);
  EXPECT_EQ(skills.CastIndex, -1);
  EXPECT_TRUE(Destroyed(vfx));
  // Back in the pool, cleared: the next skill record is one of the two.
  auto reused = ClassPoolHelper::Get<SkillData>();
  EXPECT_EQ(reused->Config, nullptr);
  EXPECT_EQ(reused->VFX, 0);
  reused->SetDirty();  // no longer followed by the container
  // Starts the container clean, so the last check depends only on whether the second SetDirty
  // still reaches it.
  skills.ClearDirty();
  reused->SetDirty();
  EXPECT_FALSE(skills.isDirty());
}

TEST_F(CombatComponentsTest, AReusedEntityStartsCleared) {
  Context context;
  auto* hero = context.CreateEntity<HeroEntity>();
  EXPECT_EQ(hero->Transform().Scale, 1);
  EXPECT_EQ(hero->Transform().Stretch.x, 1);
  EXPECT_EQ(hero->Transform().Stretch.y, 1);
  EXPECT_EQ(hero->Skills().CastIndex, -1);
  hero->Identity().SetUid(101);
  hero->Transform().Scale = 3;
  hero->Health().Init(500, 500);
  hero->Model().SetRes("SP:hero01", 0);
  ASSERT_TRUE(hero->Model().Object);
  hero->Skills().Add(ClassPoolHelper::Get<SkillData>());
  hero->Identity().Death = DeathStatus::Begin;
  hero->SetDirty();
  hero->Destroy();
  EXPECT_EQ(display.LiveCount(), 0u);  // the model went back with the entity

  // The same object must come back, or the checks below would pass on a fresh entity without
  // testing the reset.
  auto* again = context.CreateEntity<HeroEntity>();
  EXPECT_EQ(again, hero);
  EXPECT_EQ(again->Identity().Uid, 0);
  EXPECT_EQ(again->Identity().Death, DeathStatus::None);
  EXPECT_EQ(again->Transform().Scale, 1);
  EXPECT_EQ(again->Health().Max, 0);
  EXPECT_EQ(again->Skills().Count(), 0);
  EXPECT_FALSE(again->Model().Object);

  // A bullet's swing parameters go back to the pool with it.
  auto* bullet = context.CreateEntity<BulletEntity>();
  auto swing = ClassPoolHelper::Get<SwingBulletParams>();
  swing->Init(1000, 90, 450, 1);
  // The end is 1000 + 450 = 1450. The angle of 90 starts at its half, 45, and turns by -90 / 450 =
  // -0.2 per time unit, so the swing ends at -45.
  EXPECT_FLOAT_EQ(swing->EndTime, 1450);
  EXPECT_FLOAT_EQ(swing->StartAngle, 45);
  EXPECT_FLOAT_EQ(swing->AngleSpeed, -0.2f);
  SwingBulletParams* swingPtr = swing.get();
  bullet->Bullet().Init(nullptr, nullptr, std::move(swing));
  bullet->SetDirty();
  bullet->Destroy();
  auto next = ClassPoolHelper::Get<SwingBulletParams>();
  EXPECT_EQ(next.get(), swingPtr);
  EXPECT_EQ(next->EndTime, 0);
  ClassPoolHelper::Recycle(std::move(next));
}

TEST_F(CombatComponentsTest, ModelsAreMadeOnceAndEntitiesHandDeathAndMovesToTheirProcess) {
  Model model;
  model.SetRes("", 0);
  EXPECT_FALSE(model.Object);
  model.SetRes("SP:npc01", 0);
  auto first = model.Object;
  model.SetRes("SP:npc02", 0);  // logged: "model already exists"
  EXPECT_EQ(model.Object, first);
  EXPECT_EQ(display.created.size(), 1u);
  model.Clear();
  EXPECT_FALSE(model.Object);
  EXPECT_EQ(display.destroyed.size(), 1u);

  // One object serves as both processes; the entity type in the signature picks the Death
  // overload.
  struct Recorder : HeroProcess, NpcProcess {
    std::vector<std::string> calls;
    void Death(HeroEntity&, bool beginning) override { calls.push_back(beginning ? "hero begins" : "hero"); }
    void Moving(NpcEntity&, float dt) override { calls.push_back("npc moves " + std::to_string(static_cast<int>(dt))); }
    void Death(NpcEntity&, bool) override { calls.push_back("npc"); }
  } recorder;
  // Declared after recorder, so the context is destroyed first and its entities never outlive the
  // process they were given.
  Context context;
  auto* hero = context.CreateEntity<HeroEntity>();
  auto* npc = context.CreateEntity<NpcEntity>();
  hero->ProcessDeath(true);  // no process yet: nothing
  hero->Hero().Init(nullptr, &recorder);
  npc->Npc().Init(nullptr, &recorder);
  hero->ProcessDeath(true);
  npc->ProcessMove(16);
  npc->ProcessDeath(false);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"hero begins", "npc moves 16", "npc"}));
}

TEST_F(CombatComponentsTest, TheMapReadsItsLayoutFromItsRecord) {
  config::CombatMap row;
  row.MapSize = {20, 36};
  row.CameraSize = 9;
  row.CameraOffset = {0, -1.5f};
  // Positions are flat x, y pairs: this list gives (-2, -4) and (2, -4), so index 1 has x 2.
  row.HeroesPosA = {-2, -4, 2, -4};
  row.HeroesPosB = {0, 4};
  row.WallPos = {0, -8, 0, 8};
  Context context;
  auto* map = context.CreateEntity<MapEntity>();
  map->Update(&row);
  EXPECT_EQ(map->Width, 20);
  EXPECT_EQ(map->Height, 36);
  EXPECT_EQ(map->CameraSize, 9);
  EXPECT_FLOAT_EQ(map->CameraOffset.y, -1.5f);
  // ASSERT ends the test here on a wrong size, before the index below could read past the end.
  ASSERT_EQ(map->HeroesPosOffsetA().size(), 2u);
  EXPECT_EQ(map->HeroesPosOffsetA()[1].x, 2);
  EXPECT_EQ(map->HeroesPosOffsetB().size(), 1u);
  ASSERT_EQ(map->WallPosOffsetList().size(), 2u);
  EXPECT_EQ(map->WallPosOffsetList()[1].y, 8);
}

}  // namespace
}  // namespace replay
