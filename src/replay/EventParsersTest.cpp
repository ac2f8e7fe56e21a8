/*
 * Checks that replay events reach the world at the right time, in the right order and with the
 * right numbers. Each test starts a replay world on one quiet frame, waits until it is in combat
 * and builds its own parser factory on that world. Events are built by hand and sent through
 * ParseDue, where timing matters, or straight through Parse; the results are read from the
 * entities.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "config/CombatBulletTable.h"
#include "core/testing/LogCapture.h"
#include "data/ReadStream.h"
#include "net/messages/Codec.h"
#include "net/messages/combat.pb.h"
#include "replay/CombatEntities.h"
#include "replay/CombatModelHelper.h"
#include "replay/CombatParams.h"
#include "replay/EventParsers.h"
#include "replay/ProcessFactory.h"
#include "replay/testing/ReplayTestKit.h"

namespace replay {
namespace {

using Type = pbproto::CombatEventType;

template <class Body>
pbproto::CombatEvent Event(Type type, std::int32_t time, const Body& body) {
  return testkit::MakeEvent(type, time, body);
}

// Health events serve as probes: each sets the health to its value, so the value left over tells
// which event ran last.
pbproto::CombatEvent HealthEvent(std::int32_t time, std::int32_t uid, double value) {
  pbproto::CombatEventUpdateHealthData d;
  d.Uid = uid;
  d.Value = value;
  return Event(Type::CombatEventUpdateHealth, time, d);
}

class EventParsersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The frame is a quiet one, so that what the tests see comes from their own events.
    bed_.Start(std::make_shared<testkit::FrameListProvider>(
        std::vector<std::shared_ptr<const pbproto::CombatFrameInfo>>{testkit::QuietFrame(1)}));
    ASSERT_TRUE(bed_.StepUntil([&] { return bed_.State() == CombatState::Combating; }));
    parsers_ = std::make_unique<EventParserFactory>(bed_.World());
  }
  // The table is shared by the whole process, so bullets loaded by one test must not stay for the
  // next.
  void TearDown() override { config::CombatBulletTable::Instance().Unload(); }
  // Puts a hero straight into the world, without a create event. Health starts at 1000, a value
  // none of the tests' events set.
  HeroEntity* Hero(std::int32_t uid, platform::Vector2 pos = {}) {
    auto* hero = bed_.World().Context().CreateEntity<HeroEntity>();
    hero->Identity().SetUid(uid);
    hero->Transform().Position = pos;
    hero->Health().Init(1000, 1000);
    hero->SetDirty();
    return hero;
  }
  testkit::ReplayWorldBed bed_;
  // Declared after bed_ and so destroyed before it: the parsers point into the bed's world.
  std::unique_ptr<EventParserFactory> parsers_;
};

TEST_F(EventParsersTest, EventsAreHandedOutByTimeInListOrder) {
  // Changes with every parser added; a duplicate type would also lower it, since the second is not
  // kept.
  EXPECT_EQ(parsers_->ParserCount(), 22u);
  HeroEntity* hero = Hero(1);
  // Two events share time 100. At 99.5 only the first of the list is due; at 100 both others run
  // in list order and leave 700.
  const std::vector<pbproto::CombatEvent> list = {HealthEvent(0, 1, 900), HealthEvent(100, 1, 800), HealthEvent(100, 1, 700)};
  EventContainer events(list);
  EXPECT_EQ(events.GetMaxTime(), 100);
  parsers_->ParseDue(events, 99.5f);
  EXPECT_EQ(events.Index, 1);
  EXPECT_EQ(hero->Health().Value, 900);
  parsers_->ParseDue(events, 100);
  EXPECT_EQ(events.RemainCount(), 0);
  EXPECT_EQ(hero->Health().Value, 700);  // both, the later one last

  // An event placed before an earlier one holds back those behind it.
  const std::vector<pbproto::CombatEvent> outOfOrder = {HealthEvent(300, 1, 500), HealthEvent(200, 1, 400)};
  // At 250 the event of time 200 would be due, but the one of time 300 stands before it, so the
  // index stays 0. At 300 both run, and the 400 comes last.
  EventContainer held(outOfOrder);
  parsers_->ParseDue(held, 250);
  EXPECT_EQ(held.Index, 0);
  parsers_->ParseDue(held, 300);
  EXPECT_EQ(hero->Health().Value, 400);

  const std::vector<pbproto::CombatEvent> none;
  EventContainer empty(none);
  EXPECT_EQ(empty.GetMaxTime(), 0);
  // Even a very late time must not read past an empty list.
  parsers_->ParseDue(empty, 1e9f);
  EXPECT_EQ(empty.Index, 0);
}

TEST_F(EventParsersTest, UndecodableUnknownAndEmptyEventsAreSkipped) {
  HeroEntity* hero = Hero(2);
  pbproto::CombatEvent bad;
  bad.Type = Type::CombatEventUpdateHealth;
  bad.Time = 0;
  // A body that does not decode is logged as an error, whereas noBody below is dropped before any
  // parser sees it.
  bad.SetData(std::string("\xff\xff\xff", 3));
  pbproto::CombatEvent noBody;
  noBody.Type = Type::CombatEventUpdateHealth;
  pbproto::CombatEventDestroyData unknown;
  // No entity has uid 404, so the destroy and cooldown parsers must return before touching a unit.
  unknown.Uid = 404;
  pbproto::CombatEventSkillCooldownData notCaster;
  notCaster.Uid = 404;
  notCaster.SkillId = 1;
  std::vector<pbproto::CombatEvent> list = {bad, noBody, Event(Type::CombatEventDestroy, 0, unknown),
                                            Event(Type::CombatEventSkillCooldown, 0, notCaster)};
  // Type numbers the server may send that no parser has, with a body: below and past the parsers.
  for (const std::int32_t type :
       {0, -5, 23, 1000000, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
    // The body is a valid one for an existing hero, so the type number alone is what gets these
    // events dropped.
    pbproto::CombatEvent other = HealthEvent(0, 2, 99);
    other.Type = static_cast<Type>(type);
    list.push_back(other);
  }
  // A good event at the very end: its value shows that the loop got past all the others.
  list.push_back(HealthEvent(0, 2, 10));
  EventContainer events(list);
  core::LogCapture log;
  parsers_->ParseDue(events, 0);
  EXPECT_EQ(events.RemainCount(), 0);
  // 20 is the number of the health event type, as the message prints it.
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[Combat] event 20 at 0 does not decode"));
  EXPECT_EQ(hero->Health().Value, 10);  // the replay went on past them
}

TEST_F(EventParsersTest, MovesDestroysAndSwingBullets) {
  auto* npc = bed_.World().Context().CreateEntity<NpcEntity>();
  npc->Identity().SetUid(3);
  const platform::Vector2 c = ModelHelper::WorldCenter();
  // Standing on the world's centre, the unit's later positions are the centre plus the event's own
  // X and Y.
  npc->Transform().Position = c;
  npc->Npc().Init(nullptr, bed_.World().ProcessFactory().Get<NpcProcess>());
  npc->SetDirty();
  pbproto::CombatEventMoveData now;
  now.Uid = 3;
  now.X = 4;
  now.Y = 0;
  now.Time = 50;
  parsers_->Parse(Event(Type::CombatEventMove, 50, now));  // arrives at its own time: there at once
  EXPECT_FLOAT_EQ(npc->Transform().Position.x, c.x + 4);
  // The unit already stands at X 4, so only the 5 units along Y remain, to be covered from 50 to
  // 550.
  pbproto::CombatEventMoveData later = now;
  later.X = 4;
  later.Y = 5;
  later.Time = 550;
  parsers_->Parse(Event(Type::CombatEventMove, 50, later));
  EXPECT_FLOAT_EQ(npc->Move().Speed, 5.0f / 500);
  // An arrival time at the int minimum is long past: the unit is put on its target at once.
  pbproto::CombatEventMoveData past = now;
  past.X = 7;
  past.Time = std::numeric_limits<std::int32_t>::min();
  parsers_->Parse(Event(Type::CombatEventMove, 50, past));
  EXPECT_FLOAT_EQ(npc->Transform().Position.x, c.x + 7);

  pbproto::CombatEventDestroyData destroy;
  destroy.Uid = 3;
  parsers_->Parse(Event(Type::CombatEventDestroy, 0, destroy));
  EXPECT_EQ(npc->Identity().Death, DeathStatus::Begin);
  EXPECT_EQ(npc->Identity().DeathTime, bed_.World().Time().Time());  // the replay time, not the event's

  // Row 9 turns its bullet by 90, the angle the expected speeds below are built from.
  const std::string csv = "ID,Model,Rotation\nint32,string,string\ni,m,r\n,,\n9,blade,Rotate#90\n";
  config::CombatBulletTable::Instance().LoadCsv(data::ReadStream::FromBytes(std::vector<std::uint8_t>(csv.begin(), csv.end())));
  // One shooter stands low and one high, which gives the two swing directions.
  Hero(10, {0, -2});
  Hero(11, {0, 3});
  const struct {
    std::int32_t shooter;
    std::int32_t direction;
    float startAngle, angleSpeed, offsetY;
  } cases[] = {{10, 1, 45, -90.0f / 300, -3}, {11, -1, 135, 90.0f / 300, 6}};
  std::int32_t uid = 500;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.shooter);
    // Each case uses a uid of its own, 501 and then 502, so the lookup cannot return the other
    // case's bullet.
    pbproto::CombatEventCreateSwingBulletData d;
    d.Uid = ++uid;
    d.ShooterUid = k.shooter;
    d.BulletId = 9;
    d.duration = 300;
    d.Camp = 1;
    parsers_->Parse(Event(Type::CombatEventCreateSwingBullet, 1000, d));
    auto* bullet = dynamic_cast<BulletEntity*>(bed_.World().UidEntityIndex().GetEntity(uid));
    ASSERT_NE(bullet, nullptr);
    auto* swing = dynamic_cast<SwingBulletParams*>(bullet->Bullet().Params.get());
    ASSERT_NE(swing, nullptr);
    EXPECT_EQ(swing->Direction, k.direction);
    EXPECT_FLOAT_EQ(swing->StartAngle, k.startAngle);
    EXPECT_FLOAT_EQ(swing->AngleSpeed, k.angleSpeed);
    EXPECT_FLOAT_EQ(swing->StartTime, 1000);
    EXPECT_FLOAT_EQ(swing->EndTime, 1300);
    // The height follows the direction, -3 or 6 from the centre, and not the shooters' own -2 and
    // 3.
    EXPECT_FLOAT_EQ(bullet->Transform().Position.y, c.y + k.offsetY);
    EXPECT_EQ(typeid(*bullet->Bullet().Process), typeid(SwingBulletProcess));
  }
}

}  // namespace
}  // namespace replay
