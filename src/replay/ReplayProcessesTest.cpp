/*
 * Exercises the replay's processes and helpers inside a running replay world. The fixture starts a
 * world on a single quiet frame, waits until it is fighting and then puts a recording sink in
 * place of the number renderer. The tests make heroes, buffs, bullets and walls directly, call the
 * helpers or processes on them, and check the entities, the recorded numbers and the models the
 * test display has made. Config tables and the number sink are static, so what a test sets there
 * has to be undone before the next one.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/CombatBuff.h"
#include "config/CombatBullet.h"
#include "config/CombatMap.h"
#include "config/CombatSkillTable.h"
#include "config/WallSkinTable.h"
#include "data/ReadStream.h"
#include "data/params/Replay.h"
#include "net/messages/combat.pb.h"
#include "replay/BuffHelper.h"
#include "replay/ClassPoolHelper.h"
#include "replay/CombatEntities.h"
#include "replay/CombatModelHelper.h"
#include "replay/CombatParams.h"
#include "replay/HUDHelper.h"
#include "replay/ProcessFactory.h"
#include "replay/SkillHelper.h"
#include "replay/UnitHelpers.h"
#include "replay/testing/ReplayTestKit.h"

namespace replay {
namespace {

// The part of a drawn number that the tests compare; position, decimals, unit and factor are
// dropped.
struct Number {
  int style;
  std::int32_t integer;
};

// Keeps the numbers in the order they were drawn, so a test can check a gain before a loss.
class RecordingSink final : public IHudNumberSink {
 public:
  void AddHudNumber(platform::Vector3, int type, int, std::int32_t number, std::int32_t, int, int) override {
    numbers.push_back({type, number});
  }
  std::vector<Number> numbers;
};

// Feeds a table from text in the test, so no asset file is needed.
template <class Table>
void LoadCsv(Table& table, const std::string& csv) {
  table.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
}

class ReplayProcessesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Start(std::make_shared<testkit::FrameListProvider>(
        std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>{testkit::QuietFrame(1)}));
    // Entities are made by the tests once the fight is running; if the world never gets there,
    // SetUp stops here and the test body is not run.
    ASSERT_TRUE(bed_.StepUntil([&] { return bed_.State() == CombatState::Combating; }));
    HUDHelper::SetSink(&sink_);
  }
  void TearDown() override {
    // The static pointer would otherwise outlive sink_, which is destroyed with the fixture.
    HUDHelper::UnsetRenderer();
    // The tables are singletons, so rows loaded by one test would still be found by the next.
    config::CombatSkillTable::Instance().Unload();
    config::WallSkinTable::Instance().Unload();
  }
  ICombatWorld& World() { return bed_.World(); }
  // Makes a hero of camp A at (3,4) with a body height of 2. The height matters to the effect
  // test, where it scales the effect.
  HeroEntity* Hero(std::int32_t uid) {
    auto* hero = World().Context().CreateEntity<HeroEntity>();
    hero->Identity().SetUid(uid);
    hero->Camp().CampId = CombatDefines::CampA;
    hero->Model().SetRes("SP:hero", 1);
    hero->Transform().Position = {3, 4};
    hero->Body().ApplyBodyHeight(2, 0);
    hero->SetDirty();
    return hero;
  }
  // The buff comes from camp B, the side opposite to the heroes made above. An owner uid without
  // an entity is allowed, and one test relies on it.
  BuffEntity* Buff(std::int32_t uid, const config::CombatBuff& row, std::int32_t owner) {
    return BuffHelper::CreateBuff(World(), uid, &row, owner, CombatDefines::CampB, nullptr, nullptr);
  }
  testkit::ReplayWorldBed bed_;
  RecordingSink sink_;
};

// An empty name means the family's own class, and a name outside the asked family gives null, not
// a wrongly typed pointer.
TEST_F(ReplayProcessesTest, TheFactoryHandsOutOneInstancePerClassByNameWithinAFamily) {
  ProcessFactory& f = World().ProcessFactory();
  LinkBuffProcess* link = f.Get<LinkBuffProcess>("");
  ASSERT_NE(link, nullptr);
  // The pointer's static type is the family, so typeid is needed to see which class was really
  // handed out.
  EXPECT_EQ(typeid(*link), typeid(LinkBuffProcess));
  LinkBuffProcess* stretch = f.Get<LinkBuffProcess>("StretchLinkBuffProcess");
  ASSERT_NE(stretch, nullptr);
  EXPECT_EQ(typeid(*stretch), typeid(StretchLinkBuffProcess));
  EXPECT_EQ(f.Get<LinkBuffProcess>("BuffProcess"), nullptr);
  // The same pointer through the wider family shows that the lookup finds one shared instance and
  // makes no new one.
  EXPECT_EQ(f.Get<BuffProcess>("StretchLinkBuffProcess"), stretch);
  EXPECT_EQ(f.Get<BuffProcess>("NoSuchProcess"), nullptr);
  EXPECT_EQ(f.Get<SkillProcess>("LongerSkillProcess"), f.Get<LongerSkillProcess>());
  EXPECT_EQ(&f.Get<HeroProcess>()->World(), &World());
}

TEST_F(ReplayProcessesTest, AShieldBuffShowsItsGainAndLossAndControlLastsWhileAnyBuffHoldsIt) {
  HeroEntity* hero = Hero(10);
  config::CombatBuff shield;
  shield.Canvas = "BuffProcess";
  shield.TagList = {config::CombatBuffTag::Shield};
  BuffEntity* b = Buff(100, shield, 10);
  EXPECT_EQ(hero->BuffContainer().IndexOf(100), 0);
  EXPECT_EQ(hero->Shield().Total(), 0);
  EXPECT_TRUE(sink_.numbers.empty());  // a new shield of 0 shows nothing
  // The shield goes from 0 to 300, so the change shown is +300.
  BuffHelper::UpdateBuffValue(World(), *b, 300);
  EXPECT_EQ(hero->Shield().Total(), 300);
  b->Identity().Death = DeathStatus::Begin;
  // Removing the buff takes its 300 away again, which is shown as -300.
  b->ProcessDeath(false);
  EXPECT_EQ(hero->Shield().Total(), 0);
  EXPECT_EQ(hero->BuffContainer().IndexOf(100), -1);
  // Two numbers in all: the gain and the loss, with none for the creation at 0.
  ASSERT_EQ(sink_.numbers.size(), 2u);
  EXPECT_EQ(sink_.numbers[0].style, HudFloatIndex::Shield);
  EXPECT_EQ(sink_.numbers[0].integer, 300);
  EXPECT_EQ(sink_.numbers[1].style, HudFloatIndex::Shield);
  EXPECT_EQ(sink_.numbers[1].integer, -300);

  // Two control buffs overlap on one hero. The status has to survive the end of the first and go
  // with the second, so it cannot be a flag that whichever buff ends first clears.
  config::CombatBuff control;
  control.Canvas = "BuffProcess";
  control.TagList = {config::CombatBuffTag::Control};
  BuffEntity* c1 = Buff(101, control, 10);
  BuffEntity* c2 = Buff(102, control, 10);
  c1->ProcessDeath(false);
  EXPECT_TRUE(hero->Status().Has(RoleStatusTag::Controlled));
  c2->ProcessDeath(false);
  EXPECT_FALSE(hero->Status().Has(RoleStatusTag::Controlled));

  // A value for a buff whose owner is gone changes nothing; a buff without a process is never removed.
  config::CombatBuff plain;
  plain.Canvas = "NoSuchProcess";
  // No entity has uid 999, so the buff has no owner to apply its value to.
  BuffEntity* orphan = Buff(103, plain, 999);
  BuffHelper::UpdateBuffValue(World(), *orphan, 50);
  EXPECT_EQ(orphan->Buff().Value, 0);
  orphan->ProcessDeath(false);
  EXPECT_TRUE(orphan->Alive());
}

TEST_F(ReplayProcessesTest, BuffsOfOneGroupShareOneEffectUntilTheLastEnds) {
  HeroEntity* hero = Hero(11);
  config::CombatBuff burn;
  burn.Canvas = "BuffProcess";
  burn.VFX = "vfx_burn";
  // Sharing goes by this group number: both buffs carry 4, so the second one adds to the count and
  // makes no effect of its own.
  burn.VfxGroup = 4;
  burn.VfxScale = 0.5f;
  BuffEntity* first = Buff(200, burn, 11);
  BuffEntity* second = Buff(201, burn, 11);
  ASSERT_EQ(bed_.Display().Made("vfx_burn").size(), 1u);
  // Held here so that the destroyed flag can still be read once the buffs have let go of the
  // effect.
  auto effect = bed_.Display().Made("vfx_burn")[0];
  EXPECT_FLOAT_EQ(effect->Scale().x, 1.0f);  // 0.5 of the body's height of 2
  EXPECT_EQ(hero->VfxContainer().CountOf(4), 2);
  first->ProcessDeath(false);
  EXPECT_FALSE(effect->destroyed);
  second->ProcessDeath(false);
  EXPECT_TRUE(effect->destroyed);
}

TEST_F(ReplayProcessesTest, CooldownsCastsAndTheProcessASkillKeeps) {
  // Four heading lines come before the two rows. The Canvas column names the process class that a
  // cast looks up for the skill.
  LoadCsv(config::CombatSkillTable::Instance(),
          "ID,Canvas,Action\nint32,string,int32\ni,c,a\n,,\n3001,ContinuousSkillProcess,0\n3002,LongerSkillProcess,0\n");
  HeroEntity* hero = Hero(12);
  SkillData* skill = SkillHelper::GetOrCreateSkill(World(), hero->Skills(), 3001);
  ASSERT_NE(skill, nullptr);
  // An id without a row yields no skill.
  EXPECT_EQ(SkillHelper::GetOrCreateSkill(World(), hero->Skills(), 9999), nullptr);
  // The first figure is the maximum and the second the current value.
  SkillHelper::SetProgress(World(), skill, SkillCastMode::Cooldown, SkillProgress{1000, 1000});
  int frames = 0;
  while (skill->Progress.Value > 0 && frames < 100) {
    SkillHelper::UpdateProgress(*skill, 16.7f);
    ++frames;
  }
  // Each step cuts the result to a whole number, so 1000 - 16.7 becomes 983 and a frame really
  // takes 17. After 58 frames 14 are left, and the 59th goes below 0 and is held there. Without
  // the cutting it would take 60.
  EXPECT_EQ(frames, 59);
  SkillHelper::SetProgress(World(), skill, SkillCastMode::Duration, SkillProgress{100, 0});
  SkillHelper::UpdateProgress(*skill, 16.7f);
  // A duration counts up where a cooldown counts down: 0 + 16.7 is cut to 16.
  EXPECT_EQ(skill->Progress.Value, 16);
  // The server's figures at the int32's ends: a step stays within [0, Value] or [Value, Max].
  using I = std::numeric_limits<std::int32_t>;
  // The sums must not be done in int32 or float: 2147483647 - 16.7 has to come out as 2147483630.
  // Results are cut toward zero, so -2147483648 + 16.7 gives -2147483631. A value already past its
  // bound stays where it is, as with a negative cooldown or a duration above its maximum.
  const struct {
    SkillCastMode mode;
    SkillProgress progress;
    std::int32_t after;
  } ends[] = {
      {SkillCastMode::Cooldown, {I::max(), I::max()}, 2147483630},
      {SkillCastMode::Cooldown, {0, I::max() - 5}, 2147483625},
      {SkillCastMode::Cooldown, {0, 5}, 0},
      {SkillCastMode::Cooldown, {0, I::min()}, I::min()},
      {SkillCastMode::Duration, {I::max(), I::max() - 10}, I::max()},
      {SkillCastMode::Duration, {I::max(), 2147483600}, 2147483616},
      {SkillCastMode::Duration, {I::min(), 0}, 0},
      {SkillCastMode::Duration, {10, I::min()}, -2147483631},
  };
  for (const auto& c : ends) {
    SCOPED_TRACE(c.progress.Value);
    SkillHelper::SetProgress(World(), skill, c.mode, c.progress);
    SkillHelper::UpdateProgress(*skill, 16.7f);
    EXPECT_EQ(skill->Progress.Value, c.after);
  }

  // The first cast (an instant one) gives the process; a later casting-begin keeps it.
  SkillHelper::Cast<SkillProcess>(World(), hero, 3001, 1, 0);
  // The process shows up on the SkillData fetched earlier, so the cast found the same record by
  // its id and did not add a second one.
  SkillProcess* first = skill->Process;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(typeid(*first), typeid(ContinuousSkillProcess));  // the row's Canvas within the family
  SkillHelper::Cast<LongerSkillProcess>(World(), hero, 3001, 1, 500);
  // The cast asked for another family, yet the process of the first cast stays.
  EXPECT_EQ(skill->Process, first);
  EXPECT_EQ(SkillHelper::Cast<SkillProcess>(World(), nullptr, 3001, 1, 0), nullptr);

  // A longer skill of duration 0 is never finished by its process.
  SkillData* longer = SkillHelper::Cast<LongerSkillProcess>(World(), hero, 3002, 0, 0);
  ASSERT_NE(longer, nullptr);
  // Gives the skill an effect id, so that its return to 0 shows that the process has finished the
  // skill.
  longer->VFX = ModelHelper::Create("vfx_long", 0)->ID();
  auto* update = dynamic_cast<IUpdateSkillProcess*>(longer->Process);
  ASSERT_NE(update, nullptr);
  update->Update(*hero, *longer, 16);
  EXPECT_NE(longer->VFX, 0);
  // With a duration of 1 the two frames are enough for the skill to run out, and the same Update
  // call that left it alone before now ends it.
  longer->Duration = 1;
  bed_.StepFrames(2);
  update->Update(*hero, *longer, 16);
  EXPECT_EQ(longer->VFX, 0);
  // Skill 3002 was cast after 3001, yet 3001 is still the latest, so the order of the Cast calls
  // alone does not decide it.
  EXPECT_EQ(SkillHelper::GetLatestSkill(hero->Skills()), skill);
}

TEST_F(ReplayProcessesTest, AWallOfCampTwoUsesTheDefaultSkinsSecondAndFourthResources) {
  // A single skin with four resources, the walls first and then the grounds. The wall below has a
  // SkinID of 0, which has no row, and so falls back to this one.
  LoadCsv(config::WallSkinTable::Instance(), "ID,CombatModel\nint32,list<string>\ni,c\n,\n1,\"wallA;wallB;groundA;groundB\"\n");
  config::CombatMap mapRow;
  // Two figures per camp, x then y: camp 1 has (0,-8) and camp 2 has (0,8), both measured from the
  // world centre.
  mapRow.WallPos = {0, -8, 0, 8};
  auto* map = World().Context().CreateEntity<MapEntity>();
  map->Update(&mapRow);
  map->SetDirty();
  pbproto::CombatWall wall;
  wall.Camp = 2;
  wall.Uid = 77;
  wall.SkinID = 0;
  WallEntity* entity = WallHelper::CreateWall(World(), wall);
  ASSERT_EQ(bed_.Display().Made("wallB").size(), 1u);
  EXPECT_EQ(bed_.Display().Made("groundB").size(), 1u);
  EXPECT_TRUE(bed_.Display().Made("wallA").empty());
  const platform::Vector2 center = ModelHelper::WorldCenter();
  EXPECT_EQ(entity->Transform().Position.x, center.x);
  EXPECT_EQ(entity->Transform().Position.y, center.y + 8);
  EXPECT_EQ(World().UidEntityIndex().GetEntity(77), entity);
  // Camps outside the map's list (the int's least included) stand at the origin.
  for (const std::int32_t camp : {0, 3, std::numeric_limits<std::int32_t>::lowest()}) {
    EXPECT_EQ(WallHelper::GetWallPos(World(), camp).x, 0.0f) << camp;
    EXPECT_EQ(WallHelper::GetWallPos(World(), camp).y, 0.0f) << camp;
  }
  // Walls of those camps are made without a model resource.
  for (const std::int32_t camp : {std::numeric_limits<std::int32_t>::lowest(), std::numeric_limits<std::int32_t>::max()}) {
    wall.Camp = camp;
    wall.Uid = camp > 0 ? 79 : 78;
    EXPECT_NE(WallHelper::CreateWall(World(), wall), nullptr) << camp;
  }
}

// A model may finish loading after its bullet has died or its entity has been taken by another
// bullet. The load must then change nothing, and each case sets up one such moment between the
// creation and FinishLoad.
TEST_F(ReplayProcessesTest, ALateLoadedLinkDrawsOnlyForTheLiveBulletItWasMadeFor) {
  config::CombatBullet beam;
  beam.Model = "beam";
  beam.Canvas = "LinkBulletProcess";
  enum class Before { Nothing, Dying, Reused };
  struct Case {
    const char* what;
    Before before;  // what happens to the bullet before its model finishes loading
    bool linked;
  };
  const Case cases[] = {
      {"a live bullet is linked when its model loads", Before::Nothing, true},
      {"a bullet that began to die is left alone", Before::Dying, false},
      {"a destroyed bullet's entity, reused by a link bullet, is left alone", Before::Reused, false},
  };
  std::int32_t uid = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Holds the model back until FinishLoad is called, which leaves room to change the bullet
    // first.
    bed_.Display().lateLoads = true;
    auto params = ClassPoolHelper::Get<LinkBulletParams>();
    params->FromPos = {0, 0};
    params->ToPos = {0, 10};
    BulletEntity* bullet = BulletHelper::CreateBullet(World(), uid++, &beam, {2, 2}, 1, nullptr, std::move(params));
    ASSERT_NE(bullet, nullptr);
    auto model = bed_.Display().Made("beam").back();
    // Switched off again so that the second bullet of the reuse case is not held back as well.
    bed_.Display().lateLoads = false;
    BulletEntity* watched = bullet;
    if (c.before == Before::Dying) bullet->Identity().Death = DeathStatus::Begin;
    if (c.before == Before::Reused) {
      bullet->Destroy();
      // The entity is taken by a bullet with link parameters of its own.
      config::CombatBullet plain;
      plain.Model = "arrow";
      plain.Canvas = "BulletProcess";
      auto other = ClassPoolHelper::Get<LinkBulletParams>();
      other->FromPos = {4, 20};
      other->ToPos = {4, 40};
      watched = BulletHelper::CreateBullet(World(), uid++, &plain, {2, 2}, 1, nullptr, std::move(other));
      // Without this the case would prove nothing: the stale load has to meet the very object it
      // was started for, now in other use.
      ASSERT_EQ(watched, bullet);  // the same entity object, reused
    }
    // In the reuse case these are the new bullet's parameters. They are link parameters too, so a
    // check on their type alone would not keep the old load from drawing here.
    auto* kept = dynamic_cast<LinkBulletParams*>(watched->Bullet().Params.get());
    ASSERT_NE(kept, nullptr);
    const platform::Vector2 before = watched->Transform().Position;
    model->FinishLoad();
    EXPECT_EQ(kept->LineVfxList.size(), c.linked ? 1u : 0u);
    // Linked: the beam stands at the world centre's x, midway between its ends less 1.
    const platform::Vector2 want = c.linked ? platform::Vector2{ModelHelper::WorldCenter().x, 4} : before;
    EXPECT_EQ(watched->Transform().Position.x, want.x);
    EXPECT_EQ(watched->Transform().Position.y, want.y);
  }

  pbproto::CombatEventBulletHitData hit;
  hit.TargetUid = 12345;
  hit.Value = 10;
  config::CombatBullet plain;
  plain.Model = "arrow";
  plain.Canvas = "BulletProcess";
  BulletEntity* b = BulletHelper::CreateBullet(World(), uid++, &plain, {0, 0}, 1, nullptr, nullptr);
  // Uid 12345 belongs to no entity, so the hit must neither crash nor draw its 10.
  b->Bullet().Process->OnHit(*b, hit);  // no such target: nothing
  EXPECT_TRUE(sink_.numbers.empty());
}

// The scene camera loads only the effects that stand in its view: a link's effect takes its
// place when it is made, not only once it has loaded, and is linked when it loads. The scene's
// display factory keeps its handles weakly: the buff holds its effect's, through which the load
// reaches it.
TEST_F(ReplayProcessesTest, ALinkEffectStandsAtItsLinkBeforeItLoads) {
  struct Case {
    const char* canvas;
    const char* vfx;
    std::int32_t uid;
  };
  for (const Case c : {Case{"LinkBuffProcess", "vfx_link", 220}, Case{"ReverseLinkBuffProcess", "vfx_drain", 221}}) {
    SCOPED_TRACE(c.canvas);
    // Uids are spread by ten so that the two cases share no hero: 2200 and 2201, then 2210 and
    // 2211.
    HeroEntity* owner = Hero(c.uid * 10);
    HeroEntity* from = Hero(c.uid * 10 + 1);
    owner->Transform().Position = {3, 4};
    from->Transform().Position = {5, 10};
    config::CombatBuff link;
    link.Canvas = c.canvas;
    link.ID = c.uid;  // the world keeps one record per row id
    link.VFX = c.vfx;
    auto params = ClassPoolHelper::Get<LinkBuffParams>();
    params->FromUid = from->Identity().Uid;
    // The effect stays unloaded, so the position checked below can only have been set when it was
    // made.
    bed_.Display().lateLoads = true;
    BuffEntity* buff =
        BuffHelper::CreateBuff(World(), c.uid, &link, owner->Identity().Uid, CombatDefines::CampB, nullptr, std::move(params));
    bed_.Display().lateLoads = false;
    ASSERT_NE(buff, nullptr);
    ASSERT_EQ(bed_.Display().Made(link.VFX).size(), 1u);
    auto model = bed_.Display().Made(link.VFX).back();
    EXPECT_EQ(model->position.x, ModelHelper::WorldCenter().x);
    EXPECT_EQ(model->position.y, 6);  // midway between 4 and 10, less 1
    EXPECT_TRUE(model->links.empty());
    auto* kept = dynamic_cast<LinkBuffParams*>(buff->Buff().Params.get());
    ASSERT_NE(kept, nullptr);
    // The buff's parameters must hold the handle themselves, since the display keeps it weakly and
    // the load would otherwise have nothing to reach.
    ASSERT_NE(kept->Vfx, nullptr);
    EXPECT_EQ(kept->Vfx->ID(), model->ID());
    model->FinishLoad();
    EXPECT_EQ(kept->LineVfxList.size(), 1u);
    EXPECT_EQ(model->links.size(), 1u);
    // Loading adds the link but does not move the effect.
    EXPECT_EQ(model->position.y, 6);
  }
}

TEST_F(ReplayProcessesTest, ALinkDrawsOnlyOnLineEffectsThatStillExist) {
  Hero(11);
  Hero(12);
  config::CombatBuff tether;
  tether.Canvas = "LinkBuffProcess";
  tether.VFX = "vfx_tether";
  auto params = ClassPoolHelper::Get<LinkBuffParams>();
  params->FromUid = 12;
  BuffEntity* buff = BuffHelper::CreateBuff(World(), 210, &tether, 11, CombatDefines::CampB, nullptr, std::move(params));
  ASSERT_NE(buff, nullptr);
  auto* link = dynamic_cast<LinkBuffProcess*>(buff->Buff().Process);
  ASSERT_NE(link, nullptr);
  auto* kept = dynamic_cast<LinkBuffParams*>(buff->Buff().Params.get());
  ASSERT_NE(kept, nullptr);
  // The list a pooled record kept names one effect that is gone and one that lives.
  auto alive = std::make_shared<battle::testkit::RecordedModel>(nullptr, "line", 1, 0);
  auto gone = std::make_shared<battle::testkit::RecordedModel>(nullptr, "line", 2, 0);
  // Replaces whatever the creation put in the list, so the result depends on these two entries
  // alone.
  kept->LineVfxList = {std::weak_ptr<battle::IModelObject>(gone), std::weak_ptr<battle::IModelObject>(alive)};
  // Drops the sole owner, which leaves the first weak pointer expired.
  gone.reset();
  // Has to skip the expired entry and go on to the living one, without stopping or reading through
  // null.
  link->Link(*buff, *alive, true);
  EXPECT_EQ(alive->links.size(), 1u);
}

TEST_F(ReplayProcessesTest, ASwingTurnsUntilItsEndAndThenKeepsItsLastAngle) {
  auto swing = ClassPoolHelper::Get<SwingBulletParams>();
  const float now = World().Time().Time();
  swing->Init(now, 90, 200, 1);
  // Copied now because swing is moved into the bullet below and is null from then on.
  const float startAngle = swing->StartAngle;
  const float angleSpeed = swing->AngleSpeed;
  const float endTime = swing->EndTime;
  // At a speed of 0 the angle would match at every time and the checks would be empty.
  ASSERT_NE(angleSpeed, 0.0f);
  config::CombatBullet blade;
  blade.Model = "blade";
  // The row has no Canvas, so the process is passed in by hand.
  BulletEntity* b = BulletHelper::CreateBullet(World(), 302, &blade, {0, 0}, 1,
                                               World().ProcessFactory().Get<SwingBulletProcess>(), std::move(swing));
  // Frame by frame through the swing: the angle follows the world time.
  float last = b->Transform().Rotation;
  int swingFrames = 0;
  while (World().Time().Time() <= endTime) {
    // The expected angle is worked out from the world time and not by adding up the 16 passed
    // here, so a skipped or uneven frame cannot make it drift.
    b->Bullet().Process->Moving(*b, 16);
    const float t = World().Time().Time();
    EXPECT_FLOAT_EQ(b->Transform().Rotation, startAngle + (t - now) * angleSpeed) << t;
    last = b->Transform().Rotation;
    ++swingFrames;
    bed_.StepFrames(1);
  }
  // Guards against a loop that ends at once and checks nothing.
  EXPECT_GE(swingFrames, 3);
  EXPECT_NE(last, startAngle) << "the blade turned";
  for (int i = 0; i < 3; ++i) {
    b->Bullet().Process->Moving(*b, 16);
    // Compared exactly: past the end the angle is neither advanced nor snapped to a final value,
    // but stays at that of the last frame within the swing.
    EXPECT_EQ(b->Transform().Rotation, last) << i;
    bed_.StepFrames(1);
  }
}

TEST_F(ReplayProcessesTest, AHeroLosesItsModelWhenItsDeathHasPlayedOut) {
  // A static setting that TearDown does not reset, so the last line of the test clears it. An
  // ASSERT added in between could return early and leave it set for later tests.
  config::ClientParameterTable::CombatHeroDieVFX = "vfx_die";
  HeroEntity* hero = Hero(13);
  hero->Hero().Init(nullptr, World().ProcessFactory().Get<HeroProcess>());
  // The hero must be idle before its death begins, or the model need not be gone right after the
  // first call.
  hero->Action().SetIdle();
  hero->ProcessDeath(true);
  EXPECT_EQ(bed_.Display().Made("vfx_die").size(), 1u);
  EXPECT_FALSE(hero->Model().Object);  // idle when its death began: at once
  // The later call must not play the effect again, and the hero entity itself stays alive although
  // its model is gone.
  hero->ProcessDeath(false);
  EXPECT_EQ(bed_.Display().Made("vfx_die").size(), 1u);
  EXPECT_TRUE(hero->Alive());
  config::ClientParameterTable::CombatHeroDieVFX.clear();
}

}  // namespace
}  // namespace replay
