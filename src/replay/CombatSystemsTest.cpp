/*
 * Plays rounds of a CombatWorld on a test bed, from frames built by hand, and checks what the
 * units and the clock show. A test fills the config tables from small CSV texts where it needs
 * them, puts events, walls or heroes in a quiet frame, hands that frame to a FrameListProvider and
 * steps the bed until a state or a uid appears. The tables and wall parameters are shared by the
 * whole process, so the fixture puts them back after each test. Units are looked up through the
 * world's uid index and cast to the expected kind.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/CombatActionTable.h"
#include "config/CombatBuff.h"
#include "config/CombatBuffTable.h"
#include "config/CombatBullet.h"
#include "config/CombatBulletTable.h"
#include "config/CombatMapTable.h"
#include "config/CombatNpc.h"
#include "config/CombatNpcTable.h"
#include "config/HeroTable.h"
#include "config/rules/Replay.h"
#include "data/ReadStream.h"
#include "data/params/Replay.h"
#include "net/messages/Codec.h"
#include "net/messages/combat.pb.h"
#include "platform/engine/Time.h"
#include "replay/CombatEntities.h"
#include "replay/CombatModelHelper.h"
#include "replay/CombatSystemsList.h"
#include "replay/ProcessFactory.h"
#include "replay/RoleHelper.h"
#include "replay/testing/ReplayTestKit.h"

namespace replay {
namespace {

using Type = pbproto::CombatEventType;

// Holds the bed the rounds run on and the wall parameters as they were before the test.
class CombatSystemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedMax_ = config::ParameterTable::CombatWallEnergyMax;
    savedPerSecond_ = config::ParameterTable::CombatWallEnergyPerSecond;
    // A rate of 10 per second towards a limit of 100 makes the energy after one second easy to
    // foresee: 10, well below the limit.
    config::ParameterTable::CombatWallEnergyMax = 100;
    config::ParameterTable::CombatWallEnergyPerSecond = 10;
  }
  void TearDown() override {
    // The bed stops first, so no running round reads the tables and parameters while they are
    // being taken back.
    bed_.Stop();
    config::ParameterTable::CombatWallEnergyMax = savedMax_;
    config::ParameterTable::CombatWallEnergyPerSecond = savedPerSecond_;
    // The tables are single instances, so rows left here would be found by the next test.
    config::CombatNpcTable::Instance().Unload();
    config::CombatActionTable::Instance().Unload();
    config::CombatMapTable::Instance().Unload();
    config::CombatBulletTable::Instance().Unload();
    config::CombatBuffTable::Instance().Unload();
    config::HeroTable::Instance().Unload();
  }
  // Null when no entity has that uid, as a dynamic_cast of null is null, and also when the entity
  // isn't a wall.
  WallEntity* Wall(std::int32_t uid) { return dynamic_cast<WallEntity*>(bed_.World().UidEntityIndex().GetEntity(uid)); }
  testkit::ReplayWorldBed bed_;
  std::int32_t savedMax_ = 0, savedPerSecond_ = 0;
};

// One round is taken through Beginning, Combating, SlowMotion and GameOver. The wall's energy
// shows when the fight's clock starts to count, and the platform's time scale shows the changes of
// speed.
TEST_F(CombatSystemsTest, AFixtureFightRunsFromPreparingToGameOver) {
  auto frame = testkit::QuietFrame(1, 10000);
  pbproto::CombatWall wall;
  wall.Camp = 1;
  wall.Uid = 50;
  frame->Walls.push_back(wall);
  auto provider =
      std::make_shared<testkit::FrameListProvider>(std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>{frame});
  // The provider keeps the callback it is given in Beginning until the test calls notice(), so the
  // round stays in Beginning as long as the test wants.
  provider->holdNotice = true;
  CombatWorld& world = bed_.Start(provider);
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.State() == CombatState::Beginning; }));
  // Ten steps of 0.1 s would be worth about 10 energy if the wall filled already, so the 0 below
  // is a real check.
  bed_.StepFrames(10, 0.1);
  ASSERT_NE(Wall(50), nullptr);
  EXPECT_EQ(Wall(50)->Energy().Value, 0);  // wall energy waits for Combating
  // Runs the held callback, which moves the world to Combating.
  provider->notice();
  bed_.StepFrames(10, 0.1);
  // One step of 0.1 s is worth 1 energy, so the 1.5 allows for a step more or less.
  EXPECT_NEAR(Wall(50)->Energy().Value, 10, 1.5);  // 10 per second for about one second

  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.State() == CombatState::SlowMotion; }, 2000, 0.1));
  // The clock moves in steps, so it can pass the due time: the bounds run from 7000 to one step of
  // 100 ms beyond it.
  EXPECT_GE(world.Time().Time(), 7000);
  EXPECT_LT(world.Time().Time(), 7101);
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), config::ClientParameterTable::CombatSlowMotionScale);
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.State() == CombatState::GameOver; }, 2000, 0.1));
  EXPECT_GE(world.Time().Time(), 11000);
  EXPECT_LT(world.Time().Time(), 11051);
  // GameOver sets normal speed before it changes the state, so the scale is 1 as soon as the state
  // is seen.
  EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1);
  EXPECT_EQ(provider->gameOvers, 1);
}

// The destroy event has the same time, 200, as the create event of its uid, so the unit must be
// made and begin to die in one frame. Unit 71 comes from the last event and stays alive for the
// action checks.
TEST_F(CombatSystemsTest, AUnitCreatedAndDestroyedInOneFrameStartsDyingThenGoes) {
  // Four heading rows come before the records. NPC row 7 has DeathAction 3, the row of the action
  // table below whose action is "die".
  const std::string csv = "ID,Canvas,Model,DeathAction\nint32,string,string,int32\ni,c,m,d\n,,,\n7,NpcProcess,SP:npc,3\n";
  config::CombatNpcTable::Instance().LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  const std::string actions = "ID,Action\nint32,list<string>\ni,a\n,\n3,\"die\"\n";
  config::CombatActionTable::Instance().LoadCsv(
      data::ReadStream::FromBytes(std::vector<std::uint8_t>(actions.begin(), actions.end())));
  bed_.Display().spriteBodies = true;
  auto frame = testkit::QuietFrame(1, 100000);
  pbproto::CombatEventCreateNpcData create;
  create.Uid = 70;
  create.NpcId = 7;
  create.Camp = 2;
  pbproto::CombatEventDestroyData destroy;
  destroy.Uid = 70;
  pbproto::CombatEventCreateNpcData other = create;
  other.Uid = 71;
  frame->Events.insert(frame->Events.begin(), {testkit::MakeEvent(Type::CombatEventCreateNpc, 200, create),
                                               testkit::MakeEvent(Type::CombatEventDestroy, 200, destroy),
                                               testkit::MakeEvent(Type::CombatEventCreateNpc, 200, other)});
  CombatWorld& world = bed_.Start(
      std::make_shared<testkit::FrameListProvider>(std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>{frame}));
  // The create event of 71 stands last in the list, so both events of 70 are expected to have been
  // handled once 71 exists.
  ASSERT_TRUE(bed_.StepUntil([&] { return world.UidEntityIndex().GetEntity(71) != nullptr; }));
  auto* dying = dynamic_cast<NpcEntity*>(world.UidEntityIndex().GetEntity(70));
  ASSERT_NE(dying, nullptr);
  EXPECT_EQ(dying->Identity().Death, DeathStatus::Dying);  // its death began in the frame of both events
  EXPECT_EQ(dying->Action().Current.Name, "die");
  // It goes once CombatRoleDeathDuration has passed since its destroy event.
  const float diedAt = dying->Identity().DeathTime;
  // The unit must leave the uid index, which shows that the entity itself is gone.
  ASSERT_TRUE(bed_.StepUntil([&] { return world.UidEntityIndex().GetEntity(70) == nullptr; }, 400, 0.05));
  EXPECT_GE(world.Time().Time(), diedAt + config::ClientParameterTable::CombatRoleDeathDuration);

  // A controlled NPC plays nothing while controlled, and idle afterwards.
  auto* npc = dynamic_cast<NpcEntity*>(world.UidEntityIndex().GetEntity(71));
  ASSERT_NE(npc, nullptr);
  npc->Status().Add(RoleStatusTag::Controlled);
  // The attack is dropped, not kept for later: the count falls to 0, and idle, not attack, plays
  // once the tag is removed.
  npc->Action().AddAction("attack", AniMode::Force, false, 0);
  bed_.Step();
  EXPECT_EQ(npc->Action().Count(), 0);
  EXPECT_TRUE(npc->Action().Current.Name.empty());
  npc->Status().Remove(RoleStatusTag::Controlled);
  bed_.Step();
  EXPECT_EQ(npc->Action().Current.Name, "idle");

  // A looping step of 500 ms gives way to the next one at its start plus 500.
  npc->Action().AddAction("spin", AniMode::Force, true, 500);
  npc->Action().AddAction("cast", AniMode::Force, true, 0);
  // Starts spin at once, so the StartTime read next is that of spin and not of the idle before it.
  RoleHelper::PlayNextAction(world, *npc);
  const float start = npc->Action().StartTime;
  ASSERT_TRUE(bed_.StepUntil([&] { return npc->Action().Current.Name == "cast"; }));
  EXPECT_GE(world.Time().Time(), start + 500);
  // With spin started at 3000, cast must come in at 3500 or later and before 3520; the 20 ms leave
  // room for the step that crosses the mark.
  EXPECT_LT(world.Time().Time(), start + 500 + 20);
}

// A hero stands at the map's place of its seat (seats count from 1); a seat with no place, at
// the int's ends too, leaves it at the centre.
TEST_F(CombatSystemsTest, AHeroStandsAtItsSeatsPlaceAndASeatWithoutOneAtTheCentre) {
  using I = std::numeric_limits<std::int32_t>;
  // The list is read in pairs: seat 1 takes -2;-4 and seat 2 takes 2;-4, which leaves seat 3
  // without a place.
  const std::string maps = "ID,HeroesPosA\nint32,list<float>\ni,h\n,\n1,\"-2;-4;2;-4\"\n";
  config::CombatMapTable::Instance().LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(maps.begin(), maps.end())));
  const std::string heroes = "ID,Model\nint32,string\ni,m\n,\n5,SP:hero\n";
  config::HeroTable::Instance().LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(heroes.begin(), heroes.end())));
  // The int's ends matter because turning a seat into a list position takes arithmetic that can
  // leave the int32 range: the lowest value minus 1 already does.
  const struct {
    std::int32_t seat;
    platform::Vector2 offset;
  } cases[] = {{1, {-2, -4}},      {2, {2, -4}},           {3, {0, 0}},       {0, {0, 0}}, {-1, {0, 0}},
               {I::min(), {0, 0}}, {I::min() + 1, {0, 0}}, {I::max(), {0, 0}}};
  auto frame = testkit::QuietFrame(1);
  // The heroes get uids 100 to 107 in the order of the cases; the check below counts from 100
  // again to pair each hero with its case.
  std::int32_t uid = 100;
  for (const auto& c : cases) {
    pbproto::CombatHero hero;
    hero.Camp = CombatDefines::CampA;
    hero.Uid = uid++;
    hero.HeroID = 5;
    hero.Seat = c.seat;
    frame->Heroes.push_back(hero);
  }
  CombatWorld& world = bed_.Start(
      std::make_shared<testkit::FrameListProvider>(std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>{frame}));
  ASSERT_TRUE(bed_.StepUntil([&] { return world.UidEntityIndex().GetEntity(100) != nullptr; }));
  // Places are offsets from the world's centre, so the centre is subtracted before comparing, and
  // a hero without a place gives 0, 0.
  const platform::Vector2 centre = ModelHelper::WorldCenter();
  uid = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seat);
    auto* hero = dynamic_cast<HeroEntity*>(world.UidEntityIndex().GetEntity(uid++));
    ASSERT_NE(hero, nullptr);
    EXPECT_FLOAT_EQ(hero->Transform().Position.x - centre.x, c.offset.x);
    EXPECT_FLOAT_EQ(hero->Transform().Position.y - centre.y, c.offset.y);
  }
}

// The map keeps the record it was laid out from through a reload of the map table under the
// running fight (the hot-update and relogin paths reload tables under open screens): the
// reload frees the table's records, and the fight's title and layout stay those of its start.
TEST_F(CombatSystemsTest, TheMapKeepsItsRecordThroughAReloadOfTheMapTable) {
  // Fills row 1 with the given title. MapSize is 20;36 in both loads, so the title is what tells
  // them apart.
  const auto load = [](const std::string& title) {
    const std::string maps = "ID,Title,MapSize\nint32,string,list<float>\ni,t,m\n,,\n1," + title + ",\"20;36\"\n";
    config::CombatMapTable::Instance().LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(maps.begin(), maps.end())));
  };
  load("Forest");
  CombatWorld& world = bed_.Start(std::make_shared<testkit::FrameListProvider>(
      std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>{testkit::QuietFrame(1)}));
  // Null until the map entity exists, so the wait below tests it before asking for its Config.
  const auto firstMap = [&]() -> MapEntity* {
    for (MapEntity* m : world.Context().GetGroup<MapEntity>().GetEntities()) return m;
    return nullptr;
  };
  // The map must have its record before the table is reloaded, or it would be laid out from the
  // second title.
  ASSERT_TRUE(bed_.StepUntil([&] { return firstMap() && firstMap()->Config(); }));
  config::CombatMapTable::Instance().Unload();
  load("A desert whose title is long enough to live outside the string's own buffer");
  bed_.StepFrames(3);
  const MapEntity* map = firstMap();
  ASSERT_NE(map, nullptr);
  ASSERT_NE(map->Config(), nullptr);
  EXPECT_EQ(map->Config()->Title, "Forest");
  // Row 1 exists again after the reload, but as another object than the one the map holds.
  EXPECT_NE(map->Config(), config::CombatMapTable::Instance().Get(1));
  EXPECT_EQ(map->Width, 20);
}

// Units keep the records they were made with through reloads of their tables under the running
// fight: the NPC, the bullet and the buff read the round's copies, one copy per record, while
// the reload freed the table's records.
TEST_F(CombatSystemsTest, UnitsKeepTheirRecordsThroughReloadsOfTheirTables) {
  // Unloads before it loads, so a second call replaces the table's records.
  const auto load = [](data::Table<>& table, const std::string& csv) {
    table.Unload();
    table.LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  };
  // Puts one text in Model, HitSFX and Icon alike, so a single string tells which load a unit's
  // record came from.
  const auto loadAll = [&](const std::string& text) {
    load(config::CombatNpcTable::Instance(), "ID,Canvas,Model\nint32,string,string\ni,c,m\n,,\n7,NpcProcess," + text + "\n");
    load(config::CombatBulletTable::Instance(),
         "ID,Canvas,HitSFX\nint32,string,string\ni,c,h\n,,\n9,BulletProcess," + text + "\n");
    load(config::CombatBuffTable::Instance(), "ID,Canvas,Icon\nint32,string,string\ni,c,n\n,,\n4,BuffProcess," + text + "\n");
  };
  const std::string before = "the first load's text which is long enough to live outside the string";
  loadAll(before);
  auto frame = testkit::QuietFrame(1, 100000);
  pbproto::CombatEventCreateNpcData npc;
  npc.NpcId = 7, npc.Camp = 2;
  pbproto::CombatEventCreateBulletData bullet;
  bullet.Uid = 80, bullet.BulletId = 9, bullet.Camp = 1;
  pbproto::CombatEventCreateBuffData buff;
  // The buff's target is NPC 70, whose create event stands earlier in the list.
  buff.Uid = 90, buff.BuffId = 4, buff.TargetUid = 70, buff.Camp = 2;
  // Copied before either uid is set: both NPCs have NpcId 7 and Camp 2, and differ in their uid.
  pbproto::CombatEventCreateNpcData twin = npc;
  npc.Uid = 70, twin.Uid = 71;
  frame->Events.insert(frame->Events.begin(), {testkit::MakeEvent(Type::CombatEventCreateNpc, 200, npc),
                                               testkit::MakeEvent(Type::CombatEventCreateNpc, 200, twin),
                                               testkit::MakeEvent(Type::CombatEventCreateBullet, 200, bullet),
                                               testkit::MakeEvent(Type::CombatEventCreateBuff, 200, buff)});
  CombatWorld& world = bed_.Start(
      std::make_shared<testkit::FrameListProvider>(std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>{frame}));
  // Uid 90 belongs to the last event, so the other three units should be there too, with their
  // records taken before the reload.
  ASSERT_TRUE(bed_.StepUntil([&] { return world.UidEntityIndex().GetEntity(90) != nullptr; }));
  loadAll("the second load's text");
  bed_.StepFrames(3);
  auto* first = dynamic_cast<NpcEntity*>(world.UidEntityIndex().GetEntity(70));
  auto* second = dynamic_cast<NpcEntity*>(world.UidEntityIndex().GetEntity(71));
  auto* shot = dynamic_cast<BulletEntity*>(world.UidEntityIndex().GetEntity(80));
  auto* held = dynamic_cast<BuffEntity*>(world.UidEntityIndex().GetEntity(90));
  // The entities are checked first, as the next line reads their configs through these pointers.
  ASSERT_TRUE(first && second && shot && held);
  ASSERT_TRUE(first->Npc().Config && shot->Bullet().Config && held->Buff().Config);
  EXPECT_EQ(first->Npc().Config->Model, before);
  EXPECT_EQ(first->Npc().Config, second->Npc().Config);  // one copy of the record for the round
  EXPECT_EQ(shot->Bullet().Config->HitSFX, before);
  EXPECT_EQ(held->Buff().Config->Icon, before);
  EXPECT_NE(first->Npc().Config.get(), config::CombatNpcTable::Instance().Get(7));
}

}  // namespace
}  // namespace replay
