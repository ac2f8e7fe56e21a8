// The clan boss snake driven through frames: the chain grows from the path's
// start, moves as one body at its slowest element's speed, stops, is knocked
// back as a whole, and the wall gains experience by its level.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleRows.h"
#include "battle/core/BattleSystemRegistry.h"
#include "battle/core/BattleWorld.h"
#include "battle/modes/BattleSettingServices.h"
#include "battle/modes/SnakeBuildData.h"
#include "battle/modes/SnakeSystems.h"
#include "battle/testing/BattleWorldBuilder.h"
#include "battle/testing/InMemoryBattleTables.h"
#include "battle/units/ModelHelper.h"
#include "battle/units/testing/UnitTestKit.h"
#include "net/messages/battle.pb.h"

namespace battle {
namespace {

// The order in `npcIds` decides the roles: the first id spawns as the head, the second as the
// elements behind it.
constexpr std::int32_t kSnakeHead = 501;
constexpr std::int32_t kSnakeBody = 502;
constexpr float kSnakeDt = 0.02f;  // one fixed step per frame

using SnakeParams = std::map<std::string, std::string, std::less<>>;

struct SnakeWorldOptions {
  // An empty map still gives the battle a parameter table without rows; `nullopt` skips setting
  // one, which is a different failure path in the experience system.
  std::optional<SnakeParams> mapParameters = SnakeParams{};
  std::vector<std::int32_t> npcIds = {kSnakeHead, kSnakeBody};
  // Copied into the battle parameters. A chain knock-back therefore covers 3 world units in half a
  // second and may repeat after more than 2 seconds, unless a test changes it.
  float pushCD = 2, pushDistance = 3, pushTime = 0.5f, halfHeight = 1;
};

// The clan boss season whose boss is a snake (every season of these tests).
class SnakeSeasonServices final : public BattleSettingServices {
 public:
  std::optional<std::int32_t> GetClanBossType(std::int32_t) override { return 1; }
};

// A snake season's battle on the standard map, set up by the clan boss
// setting, with only the time and clan boss systems running.
struct SnakeBattle {
  // The season services are installed around Build() and taken out right after it, so the snake
  // setting is chosen during the build and later tests do not inherit it. `o` is captured by
  // value, which keeps the parameter callback independent of the caller's options object.
  explicit SnakeBattle(const SnakeWorldOptions& o = {}, bool allSystems = false) {
    BattleSettingServices::Install(std::make_shared<SnakeSeasonServices>());
    builder.Type(pbproto::BattleType::BattleSnake).Parameters([o](BattleClientParameters& p) {
      p.SnakePushCD = o.pushCD;
      p.SnakePushDistance = o.pushDistance;
      p.SnakePushTime = o.pushTime;
      p.DefaultPlayerHalfHeight = o.halfHeight;
    });
    for (std::int32_t id : {kSnakeHead, kSnakeBody}) {
      config::Npc row = testkit::EnemyRow(id, 1000, 0);
      row.Model = "snake_" + std::to_string(id);
      builder.Tables().Add(row);
    }
    // Works on a copy of the standard map and adds it back before Build(), so the world is made
    // from the edited row.
    config::Map map = *builder.Tables().GetMap(1);
    map.EnemyList = o.npcIds;
    if (o.mapParameters) battle::testkit::SetMapParameters(map, *o.mapParameters);
    builder.Tables().Add(map);
    h = builder.Build();
    BattleSettingServices::Install(nullptr);
    h.fixedDeltaTime = kSnakeDt;
    // The full set shows that the installed registry picks the right systems. The short set below
    // keeps other systems from disturbing the numbers the remaining tests measure.
    if (allSystems) {
      h.StartSystems();
      return;
    }
    for (const char* name :
         {"TimeSystem", "ClanBossIncreaseExpSystem", "SnakeSpawnSystem", "SnakeSyncStatusSystem", "SnakeMoveSystem"}) {
      // Takes the installed factory under the same name, so the name must be registered there: the
      // result of Find is dereferenced directly. The list is in running order, which the first
      // test checks.
      registry.Register(name, *BattleSystemRegistry::Installed().Find(name));
    }
    h.StartSystems(registry);
  }
  BattleWorld& World() { return *h.world; }
  // Needs a world with snake state, since the pointer is dereferenced without a test.
  SnakePath& Path() { return SnakeStateOf(*h.world)->Path(); }
  Actor& Element(int slot) { return h.world->enemyList.Ref(slot).actor; }
  void Frames(int n) { h.StepFrames(n, kSnakeDt); }
  // Writes to the element's own record, creating one if it has none. The chain sees the value
  // after the next status update, not at once.
  void SetSpeedPct(int slot, double v) {
    if (!Element(slot).attribute) Element(slot).attribute = AttributeHelper::Alloc();
    (*Element(slot).attribute)[AttributeType::SpeedPct] = v;
  }

  // Members are destroyed in reverse order, so the harness with its world goes before the registry
  // and the builder it was made from.
  testkit::BattleWorldBuilder builder;
  BattleSystemRegistry registry;
  testkit::BattleHarness h;
};

// Checks the duration setting and the spawn rhythm together, because the interval in seconds is
// derived from the total duration.
TEST(SnakeSystemsTest, TheChainGrowsOneElementPerIntervalFromThePathStart) {
  struct Case {
    const char* what;
    std::optional<std::string> duration;
    float totalTime;
  } cases[] = {{"absent", std::nullopt, 60}, {"30 s", "30", 30}, {"not a number", "soon", 60}};
  // Remembers the interval of the first 60 s case, so that case has to come before the 30 s one,
  // whose interval must be half as long.
  float interval60 = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SnakeWorldOptions o;
    if (c.duration) o.mapParameters = SnakeParams{{"SnakeMoveTotalDuration", *c.duration}};
    SnakeBattle s(o);
    ASSERT_NE(SnakeStateOf(s.World()), nullptr);
    EXPECT_EQ(s.h.systems->Names(), (std::vector<std::string>{"TimeSystem", "ClanBossIncreaseExpSystem", "SnakeSpawnSystem",
                                                              "SnakeSyncStatusSystem", "SnakeMoveSystem"}));
    EXPECT_FLOAT_EQ(s.Path().TotalTime(), c.totalTime);
    if (c.totalTime == 60 && interval60 == 0) interval60 = s.Path().IntervalSec();
    if (c.totalTime == 30) {
      EXPECT_NEAR(s.Path().IntervalSec(), interval60 / 2, 1e-5f);
    }

    // The fixed step of this frame finds no elements and returns; the update then spawns the head,
    // which is why it still stands exactly on the start point below.
    s.Frames(1);
    ASSERT_EQ(s.World().enemyList.Count(), 1);
    EXPECT_EQ(s.World().enemyList.Ref(0).npcId, kSnakeHead);
    EXPECT_EQ(s.Element(0).body.pos, (platform::Vector3{0, 20, 0}));  // the path start: half the map's height
    int frames = 1;
    // The frame limit, 200 seconds of battle, turns a chain that does not grow into a failed
    // assertion instead of an endless loop.
    while (s.World().enemyList.Count() == 1 && frames < 10000) {
      const float before = s.Path().currentTime;
      s.Frames(1);
      ++frames;
      if (s.World().enemyList.Count() == 2) {
        // The path time crosses the interval within the very frame that spawns the second element.
        // This holds because the fixed step runs before the update; the other way round, the spawn
        // would come one frame later.
        EXPECT_GE(s.Path().currentTime, s.Path().IntervalSec());
        EXPECT_LT(before, s.Path().IntervalSec());
      }
    }
    ASSERT_EQ(s.World().enemyList.Count(), 2);
    EXPECT_EQ(s.World().enemyList.Ref(1).npcId, kSnakeBody);
    // A new element is created at the path's start and gets its place in the chain from the next
    // fixed step, so the positions are compared after further frames.
    s.Frames(2);
    // Each element stands one interval behind the one before it.
    EXPECT_EQ(s.Element(0).body.pos, s.Path().GetCurrentPos(0));
    EXPECT_EQ(s.Element(1).body.pos, s.Path().GetCurrentPos(1));
    EXPECT_EQ(s.World().snakeActor.body.pos, s.Path().GetCurrentPos(0));
  }
}

TEST(SnakeSystemsTest, TheInstalledSystemsRunTheSnakeInPlaceOfTheWaves) {
  // Starts what the installed registry chooses for this battle type, unlike the other tests, which
  // run five named systems.
  SnakeBattle s({}, /*allSystems=*/true);
  const std::vector<std::string>& names = s.h.systems->Names();
  for (const char* name : {"ClanBossIncreaseExpSystem", "SnakeSpawnSystem", "SnakeSyncStatusSystem", "SnakeMoveSystem"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
  // The wave systems must be absent: with them running, something other than the snake systems
  // could add or move enemies.
  for (const char* name : {"EnemySpawnSystem", "EnemyMoveSystem2"}) {
    EXPECT_EQ(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
  s.Frames(200);  // inside the first BattleMinDurationTime seconds: nothing decided yet
  EXPECT_EQ(s.World().result, 0);
  EXPECT_GE(s.World().enemyList.Count(), 2);
  EXPECT_GT(s.Path().currentTime, 0);
  EXPECT_EQ(s.Element(0).body.pos, s.Path().GetCurrentPos(0));
}

TEST(SnakeSystemsTest, TwoRunsFromOneSeedAgreeFrameByFrame) {
  SnakeBattle a;
  SnakeBattle b;
  std::uint64_t previous = 0;
  for (int frame = 0; frame < 120; ++frame) {
    // Halfway through, a body element is hit in both runs, so the comparison also covers a chain
    // knock-back and not just plain movement.
    if (frame == 60) {
      a.Element(1).push.speed = 1;  // the same hit in both runs
      b.Element(1).push.speed = 1;
    }
    a.Frames(1);
    b.Frames(1);
    const std::uint64_t digest = a.World().ComputeDigest();
    ASSERT_EQ(digest, b.World().ComputeDigest()) << "frame " << frame;
    // Guards the comparison itself: a digest that stayed constant would agree between the runs
    // without proving anything.
    EXPECT_NE(digest, previous);
    previous = digest;
  }
  // The path time is part of the digest.
  const std::uint64_t before = a.World().ComputeDigest();
  // Changes the path time and nothing else, so a different digest can come from that field alone.
  a.Path().currentTime += 0.5f;
  EXPECT_NE(a.World().ComputeDigest(), before);
}

TEST(SnakeSystemsTest, AMissingOrShortNpcListSpawnsNothing) {
  // With no ids even the head cannot be created. With one id the head appears, but the second
  // element needs index 1 and the list has just index 0.
  for (const auto& ids : {std::vector<std::int32_t>{}, std::vector<std::int32_t>{kSnakeHead}}) {
    SnakeWorldOptions o;
    o.npcIds = ids;
    SnakeBattle s(o);
    s.Frames(60);
    EXPECT_EQ(s.World().enemyList.Count(), ids.empty() ? 0 : 1);
  }
}

TEST(SnakeSystemsTest, TheChainMovesAtItsSlowestElementsSpeedOfTheFrameAndSpeedsUpAgainWhenASlowEnds) {
  struct Case {
    const char* what;
    int slot;
    double speedPct;
    // `factor` is the expected path time per second of battle. In these cases it follows 1 +
    // SpeedPct / 2, taken from the lowest SpeedPct in the chain: -1 gives 0.5 and -2 gives 0. In
    // the last case the head has 1 but the body holds the chain at 0, so the factor stays 1.
    float factor;
  } cases[] = {
      {"normal", 0, 0, 1.0f},
      {"head -1 halves", 0, -1, 0.5f},
      {"head -2 stops", 0, -2, 0.0f},
      {"body -1 halves", 1, -1, 0.5f},
      {"a speed-up never raises it", 0, 1, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SnakeBattle s;
    while (s.World().enemyList.Count() < 2) s.Frames(1);
    s.SetSpeedPct(c.slot, c.speedPct);
    s.Frames(1);  // the sync system lowers the chain's record
    const float before = s.Path().currentTime;
    // Fifty frames are one second, so a halved chain must gain 0.5 s of path time. Elements that
    // spawn meanwhile cannot raise the speed, since the lowest value counts.
    s.Frames(50);
    EXPECT_NEAR(s.Path().currentTime - before, 50 * kSnakeDt * c.factor, 1e-4f);
    // The element's own record is never the chain's.
    EXPECT_NE(s.World().snakeActor.attribute, s.Element(0).attribute);
    // The chain's record is taken afresh from the elements in the next update, so one frame has to
    // pass before the recovered speed is measured.
    s.SetSpeedPct(c.slot, 0);  // the slow-down ends: the chain moves at its elements' speed again
    s.Frames(1);
    const float later = s.Path().currentTime;
    s.Frames(10);
    EXPECT_NEAR(s.Path().currentTime - later, 10 * kSnakeDt, 1e-4f);
  }
}

TEST(SnakeSystemsTest, ChainRecordOutlivesItsFirstElement) {
  SnakeBattle s;
  while (s.World().enemyList.Count() < 3) s.Frames(1);
  // A weak pointer watches the record without keeping it alive, so the test does not itself
  // prevent its release.
  std::weak_ptr<Attribute> first = s.Element(0).attribute;
  // The head goes back to the pool: the chain keeps its own speed record.
  s.World().enemyList.RemoveAt(0);
  s.Frames(1);
  // Checked for null first, because `first.lock()` may be null after the removal and the
  // comparison on the next line would then say little.
  EXPECT_NE(s.World().snakeActor.attribute, nullptr);
  EXPECT_NE(s.World().snakeActor.attribute, first.lock());
  const float before = s.Path().currentTime;
  s.Frames(5);
  EXPECT_GT(s.Path().currentTime, before);
}

TEST(SnakeSystemsTest, StopsWhenAnElementMayNotMoveAtTheWallOrUnderATimeLord) {
  struct Case {
    const char* what;
    // Applied once two elements exist, as several edits address slot 1.
    std::function<void(SnakeBattle&)> edit;
    bool moves;
  } cases[] = {
      {"free", [](SnakeBattle&) {}, true},
      {"body forbidden to move", [](SnakeBattle& s) { s.Element(1).status.Add(config::StatusTag::ForbidMove, 1); }, false},
      {"a placement object's stop is not the chain's",
       [](SnakeBattle& s) {
         s.Element(1).status.Add(config::StatusTag::ForbidMove, 1);
         s.Element(1).status.Add(config::StatusTag::PlacementObj, 1);
       },
       true},
      {"time lord", [](SnakeBattle& s) { s.World().timeLord.uid = s.Element(0).uid; }, false},
      {"head at the wall", [](SnakeBattle& s) { s.World().player().actor.body.pos.y = 30; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SnakeBattle s;
    while (s.World().enemyList.Count() < 2) s.Frames(1);
    c.edit(s);
    s.Frames(1);  // the sync system's merge is read from the next fixed step on
    const float before = s.Path().currentTime;
    s.Frames(10);
    EXPECT_EQ(s.Path().currentTime > before, c.moves);
  }
}

TEST(SnakeSystemsTest, AHitKnocksTheWholeChainBackOncePerCooldown) {
  struct Case {
    const char* what;
    float pushTime;
    int framesToSettle;
  } cases[] = {{"over half a second", 0.5f, 30}, {"push time 0: at once", 0.0f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SnakeWorldOptions o;
    o.pushTime = c.pushTime;
    SnakeBattle s(o);
    // Far enough from the start that a knock-back of 3 units is not cut short by the path's
    // beginning.
    s.Frames(400);  // well along the path
    ASSERT_GE(s.World().enemyList.Count(), 2);
    s.SetSpeedPct(0, -2);  // hold the chain still to see the knock-back alone
    s.Frames(1);
    const float length = s.Path().Path().TotalLength();
    const float before = s.Path().currentTime;
    const platform::Vector3 headBefore = s.Element(0).body.pos;

    // The value just has to be above 0. It marks a hit, while the chain's own push speed comes
    // from the battle parameters.
    s.Element(1).push.speed = 4;
    s.Element(1).push.priority = 1;
    s.Frames(c.framesToSettle);
    // Converts 3 world units, the push distance, into path seconds: the share of the path's length
    // times its total time.
    const float expected = 3 / length * s.Path().TotalTime();
    EXPECT_NEAR(before - s.Path().currentTime, expected, expected * 0.01f);
    EXPECT_FLOAT_EQ(s.Element(1).push.speed, 0);  // elements are never pushed one by one
    EXPECT_EQ(s.Element(1).push.priority, 0);
    EXPECT_NE(s.Element(0).body.pos, headBefore);
    EXPECT_EQ(s.Element(0).body.pos, s.Path().GetCurrentPos(0));

    // A second hit inside the cooldown does nothing.
    const float settled = s.Path().currentTime;
    // Hits another element on purpose: the cooldown belongs to the chain, not to the element that
    // was hit.
    s.Element(0).push.speed = 4;
    s.Frames(c.framesToSettle);
    EXPECT_FLOAT_EQ(s.Path().currentTime, settled);

    // Past the cooldown (whole seconds of the device clock) the next hit counts again.
    s.Frames(200);
    // The 200 frames alone are 4 seconds, which clears the 2 second cooldown even when the clock
    // counts whole seconds.
    s.Element(0).push.speed = 4;
    s.Frames(c.framesToSettle);
    // Measured from `settled`, since the head's SpeedPct of -2 still holds the chain and the
    // second knock-back is the sole movement.
    EXPECT_NEAR(settled - s.Path().currentTime, expected, expected * 0.01f);
  }
}

TEST(SnakeSystemsTest, TheHeadTurnsAngryByTimeOrDistance) {
  struct Case {
    const char* what;
    SnakeParams params;
    int frames;
    const char* anim;
  } cases[] = {
      {"never", {}, 200, "idle01"},
      {"before the anger time", {{"SnakeAngerTime", "3"}}, 100, "idle01"},
      {"from the anger time", {{"SnakeAngerTime", "3"}}, 160, "idle02"},
      {"from a share of the path", {{"SnakeAngerDistancePct", "0.01"}}, 50, "idle02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SnakeWorldOptions o;
    o.mapParameters = c.params;
    SnakeBattle s(o);
    s.Frames(c.frames);
    EXPECT_EQ(s.Element(0).idleAnim, c.anim);
  }
}

TEST(SnakeSystemsTest, ElementsFaceAlongThePathAndPlacementsLeaveTheChain) {
  SnakeBattle s;
  while (s.World().enemyList.Count() < 3) s.Frames(1);
  s.Frames(3);
  // The first row runs to the right: heading +x is rotation 90.
  EXPECT_NEAR(s.Element(0).body.rotation, 90.0f, 0.5f);
  // The tag takes the element out of the chain's numbering while it stays in its slot, so slot 2
  // now moves as chain index 1.
  s.Element(1).status.Add(config::StatusTag::PlacementObj, 1);
  const platform::Vector3 placed = s.Element(1).body.pos;
  s.Frames(2);
  EXPECT_EQ(s.Element(1).body.pos, placed);
  EXPECT_EQ(s.Element(2).body.pos, s.Path().GetCurrentPos(1));  // closes up
  EXPECT_FLOAT_EQ(SnakeMoveSystem::HeadingDegrees(0, 0), 0);
  EXPECT_NEAR(SnakeMoveSystem::HeadingDegrees(0, -1), -90, 1e-4);
  // A heading straight left lies on the border between the two halves. Its dy is 0, not negative,
  // so the result is 180 and not -180.
  EXPECT_NEAR(SnakeMoveSystem::HeadingDegrees(-1, 0), 180, 1e-4);
}

// A display object that keeps the drawing order it is given.
class SnakeSortView final : public IModelObject, public IUnitModelView {
 public:
  const std::string& Res() const override { return res_; }
  std::int32_t ID() const override { return 1; }
  std::int32_t Tag() const override { return 0; }
  void SetTag(std::int32_t) override {}
  IModelObjectFactory* Factory() const override { return nullptr; }
  void SetPosition(platform::Vector3) override {}
  void SetScale(platform::Vector3) override {}
  void SetRotationZ(float) override {}
  void SetVisible(bool) override {}
  bool HasSpriteBody() const override { return false; }
  bool HasAction(std::string_view) const override { return false; }
  void PlayAnim(std::string_view, bool, AniMode) override {}
  void SetFlipX(bool) override {}
  void PlayHit(std::int32_t, std::string_view) override {}
  void SetActiveID(std::int32_t) override {}
  float Duration() const override { return 0; }
  // Reached through a `dynamic_cast` from the model object, which is why the class implements both
  // interfaces.
  void SetCustomSortOrder(std::int32_t order) override { sortOrder = order; }
  std::int32_t sortOrder = 0;

 private:
  // Kept as a member because Res() returns a reference, which must stay valid after the call.
  std::string res_ = "snake";
};

TEST(SnakeSystemsTest, EachSpawnDrawsTheHeadAboveTheBody) {
  SnakeBattle s;
  while (s.World().enemyList.Count() < 3) s.Frames(1);
  // Keeps shared ownership of the views, so their recorded orders can still be read through the
  // concrete type.
  std::vector<std::shared_ptr<SnakeSortView>> views;
  for (int i = 0; i < 3; ++i) {
    views.push_back(std::make_shared<SnakeSortView>());
    // Attached before the fourth spawn, because drawing orders are handed out just when an element
    // is added.
    s.Element(i).model.obj = views.back();
  }
  s.Element(1).status.Add(config::StatusTag::PlacementObj, 1);
  while (s.World().enemyList.Count() < 4) s.Frames(1);
  // Walked from the new tail: 101, then 102 for slot 2, the placement skipped, 103 for the head.
  EXPECT_EQ(views[2]->sortOrder, 102);
  // 0 is the initial value: the placement is passed over, so its view was not given an order.
  EXPECT_EQ(views[1]->sortOrder, 0);
  EXPECT_EQ(views[0]->sortOrder, 103);
}

TEST(SnakeSystemsTest, TheWallGainsExperienceByItsLevel) {
  struct Case {
    const char* what;
    std::optional<SnakeParams> params;
    std::int32_t level;
    float perSecond;
  } cases[] = {
      {"level 1", SnakeParams{{"SnakeExpGrowth", "10|20|30"}}, 1, 10},
      {"level 2", SnakeParams{{"SnakeExpGrowth", "10|20|30"}}, 2, 20},
      {"level 3", SnakeParams{{"SnakeExpGrowth", "10|20|30"}}, 3, 30},
      {"past the table: the last entry", SnakeParams{{"SnakeExpGrowth", "10|20|30"}}, 7, 30},
      {"a part that is not a number counts 0", SnakeParams{{"SnakeExpGrowth", "5|x|"}}, 2, 0},
      {"blanks and signs", SnakeParams{{"SnakeExpGrowth", " 5 |+6"}}, 2, 6},
      {"missing", SnakeParams{}, 1, 0},
      {"empty", SnakeParams{{"SnakeExpGrowth", ""}}, 1, 0},
      {"no parameter table", std::nullopt, 1, 0},
      {"level 0 is outside the table", SnakeParams{{"SnakeExpGrowth", "10|20"}}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SnakeWorldOptions o;
    o.mapParameters = c.params;
    SnakeBattle s(o);
    PlayerEntity& wall = s.World().player();
    // Set after the battle is built, which works because the system reads the level anew on each
    // update.
    wall.level = c.level;
    wall.exp = 0;
    // Fifty updates of 0.02 s add up to one second, so the gained experience equals the rate
    // itself: 10 per second gives 10.
    s.Frames(50);  // one second
    EXPECT_NEAR(wall.exp, c.perSecond, 1e-3f);
  }
}

}  // namespace
}  // namespace battle
