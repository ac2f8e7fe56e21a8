#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "battle/testing/BulletTestKit.h"
#include "battle/testing/TestUnits.h"
#include "battle/units/NpcHelper.h"
#include "battle/units/PlayerBulletSystem.h"
#include "battle/units/testing/UnitTestKit.h"

namespace battle {
namespace {

class PlayerBulletTest : public ::testing::Test {
 protected:
  PlayerBulletTest() {
    builder_.Tables().Add(testkit::EnemyRow(9001, 100, 0));
    h_ = builder_.Build();
    process_ = std::make_unique<testkit::RecordingBulletProcess>(*h_.world);
  }

  NpcEntity& Enemy(platform::Vector3 pos) {
    const UID slot = NpcHelper::CreateNpc(*h_.world, 9001, pos, {}, 0);
    return h_.world->enemyList.Ref(slot.value);
  }

  BulletEntity& Bullet(platform::Vector3 pos, float radius) {
    const UID uid = testkit::AddUnit(*h_.world, IDType::HeroBullet, 0, h_.world->player().uid.value);
    BulletEntity& b = h_.world->GetBullet(uid);
    b.actor.body.pos = pos;
    b.actor.body.radius = radius;
    b.duration = -1;
    b.processList = {process_.get()};
    return b;
  }

  testkit::BattleWorldBuilder builder_ = testkit::UnitBuilder();
  testkit::BattleHarness h_;
  std::unique_ptr<testkit::RecordingBulletProcess> process_;
};

TEST_F(PlayerBulletTest, PrecastEndsInsideAStepWithTheRestOfIt) {
  BulletEntity& b = Bullet({0, 0, 0}, 0.1f);
  b.precast = 0.3f;
  PlayerBulletSystem system(*h_.world);
  system.OnFixedUpdate(0.2f);
  EXPECT_EQ((*process_)["OnStart"], 0);
  EXPECT_EQ((*process_)["OnUpdate"], 0);
  system.OnFixedUpdate(0.2f);
  EXPECT_EQ((*process_)["OnStart"], 1);
  ASSERT_EQ(process_->deltas.size(), 1u);
  EXPECT_NEAR(process_->deltas[0], 0.1f, 1e-6);
  EXPECT_EQ(b.precast, 0);
}

TEST_F(PlayerBulletTest, MultiHitStopsAtItsLimitInListOrderAndDies) {
  std::vector<std::int32_t> uids;
  for (int i = 0; i < 5; ++i) uids.push_back(Enemy({0.1f * i, 0, 0}).uid.value);
  BulletEntity& b = Bullet({0.2f, 0, 0}, 1);
  b.tags = FlagValue(config::BulletTag::MultiHit);
  b.hitMax = 3;
  PlayerBulletSystem(*h_.world).OnFixedUpdate(0.02f);
  EXPECT_EQ(process_->hits, (std::vector<std::int32_t>{uids[0], uids[1], uids[2]}));
  EXPECT_EQ((*process_)["OnDead"], 1);
  EXPECT_EQ(h_.world->heroBulletList.Count(), 0);
}

// On its first hit, moves one enemy far out of the bullet's reach and another into it.
class MovesEnemiesOnFirstHit final : public BulletProcess {
 public:
  MovesEnemiesOnFirstHit(BattleWorld& world, NpcEntity* away, NpcEntity* in) : BulletProcess(world), away_(away), in_(in) {}
  void OnHit(BulletEntity&, Actor&) override {
    if (away_) away_->actor.body.pos = platform::Vector3(0, 500, 0);
    if (in_) in_->actor.body.pos = platform::Vector3(0.1f, 0, 0);
    away_ = in_ = nullptr;
  }

 private:
  NpcEntity* away_;
  NpcEntity* in_;
};

// The enemies lie in two grid cells (2 m cells, the line between them at x = 0)
// in an order of their own; the hits still come in list order. After a hit the
// walk sees the enemies as the hit left them: one moved away is not hit, one
// moved into reach from a cell in range is.
TEST_F(PlayerBulletTest, MultiHitGoesInListOrderAcrossCellsAndSeesWhatAHitChanged) {
  const platform::Vector3 places[] = {{1.5f, 0, 0}, {-1.5f, 0, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}, {0, 3, 0}};
  auto setUp = [&](std::vector<std::int32_t>& uids) {
    h_ = builder_.Build();
    process_ = std::make_unique<testkit::RecordingBulletProcess>(*h_.world);
    h_.world->map.mapSize = {20, 40};
    for (const platform::Vector3& p : places) {
      NpcEntity& e = Enemy(p);
      e.actor.body.radius = 0.5f;
      e.actor.body.halfHeight = 0;
      uids.push_back(e.uid.value);
    }
    BulletEntity& b = Bullet({0, 0, 0}, 2);
    b.tags = FlagValue(config::BulletTag::MultiHit);
    return &b;
  };

  std::vector<std::int32_t> uids;
  setUp(uids);
  PlayerBulletSystem(*h_.world).OnFixedUpdate(0.02f);
  EXPECT_EQ(process_->hits, (std::vector<std::int32_t>{uids[0], uids[1], uids[2], uids[3]})) << "the last is 3 m off";

  uids.clear();
  BulletEntity* b = setUp(uids);
  MovesEnemiesOnFirstHit mover(*h_.world, &h_.world->enemyList.Ref(2), &h_.world->enemyList.Ref(4));
  b->processList = {process_.get(), &mover};
  PlayerBulletSystem(*h_.world).OnFixedUpdate(0.02f);
  EXPECT_EQ(process_->hits, (std::vector<std::int32_t>{uids[0], uids[1], uids[3], uids[4]}));
}

// One system kept over many steps brings its enemy grid up to date as the
// enemies change cells, come and go; its hits equal those of a system made
// new for the step (which builds every cell), step by step. Each move brings
// an enemy into a bullet's reach from a cell the bullet's query leaves out
// (2 m cells from -10, -20; the bullet at the origin asks for cells 3 to 6
// across and 8 to 11 up), so a grid that missed the move would miss the hit.
TEST_F(PlayerBulletTest, KeptGridHitsAsAFreshOneWhileEnemiesMove) {
  h_.world->map.mapSize = {20, 40};
  for (int y = -18; y <= 18; y += 6) {
    for (int x = -9; x <= 9; x += 6) Enemy({static_cast<float>(x), static_cast<float>(y), 0});
  }
  const platform::Vector3 bulletPlaces[] = {{0, 0, 0}, {-6, -12, 0}, {5, 12, 0}};
  auto addBullets = [&] {
    for (const platform::Vector3& p : bulletPlaces) Bullet(p, 3).tags = FlagValue(config::BulletTag::MultiHit);
  };
  addBullets();
  struct Move {
    const char* name;
    platform::Vector3 from;
    platform::Vector3 to;
  };
  const Move moves[] = {
      {"from the next cell right", {5, 0, 0}, {3.2f, 0, 0}},
      {"from the next cell left", {-5, 0, 0}, {-3.2f, 0, 0}},
      {"from the row above", {0, 5, 0}, {0, 3.2f, 0}},
      {"from the row below", {0, -5, 0}, {0, -3.2f, 0}},
      {"diagonally", {5, 5, 0}, {2, 2, 0}},
      {"across the field", {-9, 19, 0}, {5, 12, 0}},
      {"from off the field's top", {0, 60, 0}, {0.5f, 0, 0}},
      {"from off the field's left", {-40, 0, 0}, {-1, 0, 0}},
  };
  std::vector<UID> movers;
  for (const Move& m : moves) movers.push_back(Enemy(m.from).uid);
  auto body = [&](UID uid) -> Body& { return h_.world->GetActor(uid).body; };
  PlayerBulletSystem kept(*h_.world);
  std::size_t hitsSeen = 0;
  auto compare = [&](const char* what) {
    SCOPED_TRACE(what);
    process_->hits.clear();
    PlayerBulletSystem(*h_.world).OnFixedUpdate(0.02f);
    const std::vector<std::int32_t> expected = process_->hits;
    process_->hits.clear();
    kept.OnFixedUpdate(0.02f);
    EXPECT_EQ(process_->hits, expected);
    hitsSeen += expected.size();
  };
  compare("first step");
  for (std::size_t i = 0; i < std::size(moves); ++i) {
    // The one before goes back out of reach as this one comes in.
    if (i > 0) body(movers[i - 1]).pos = moves[i - 1].from;
    body(movers[i]).pos = moves[i].to;
    compare(moves[i].name);
  }
  // Every enemy at once (more than the grid moves one by one).
  for (int i = 0; i < h_.world->enemyList.Count(); ++i) h_.world->enemyList.Ref(i).actor.body.pos.y += 4;
  compare("every enemy two rows up");
  for (int i = 0; i < h_.world->enemyList.Count(); ++i) h_.world->enemyList.Ref(i).actor.body.pos.y -= 4;
  compare("every enemy back");
  // An enemy more, then one fewer (the last takes the removed one's slot).
  Enemy({0.5f, 0.5f, 0});
  compare("an enemy more");
  h_.world->enemyList.RemoveAt(2);
  compare("an enemy fewer");
  // Steps without bullets build no grid; an enemy comes into reach meanwhile.
  while (h_.world->heroBulletList.Count() > 0) h_.world->heroBulletList.RemoveAt(0);
  kept.OnFixedUpdate(0.02f);
  body(movers[0]).pos = moves[0].to;
  kept.OnFixedUpdate(0.02f);
  addBullets();
  compare("bullets again");
  EXPECT_GT(hitsSeen, 20u);
}

TEST_F(PlayerBulletTest, HitCooldownBlocksTestsForItsInterval) {
  Enemy({0, 0, 0});
  Enemy({0.1f, 0, 0});
  BulletEntity& b = Bullet({0, 0, 0}, 1);
  b.interval = 0.5f;
  PlayerBulletSystem system(*h_.world);
  system.OnFixedUpdate(0.1f);
  EXPECT_EQ(process_->hits.size(), 1u) << "without MultiHit one enemy per test";
  for (int i = 0; i < 4; ++i) system.OnFixedUpdate(0.1f);
  EXPECT_EQ(process_->hits.size(), 1u);
  system.OnFixedUpdate(0.11f);
  EXPECT_EQ(process_->hits.size(), 2u);
}

// A bullet tagged Interval runs its processes' interval hook once per interval in place of the hit
// test: it hits nothing, even over an enemy, and ticks again after each interval.
TEST_F(PlayerBulletTest, AnIntervalBulletTicksEachIntervalInPlaceOfHitting) {
  Enemy({0, 0, 0});
  BulletEntity& b = Bullet({0, 0, 0}, 1);
  b.interval = 0.5f;
  b.tags = FlagValue(config::BulletTag::Interval);
  PlayerBulletSystem system(*h_.world);
  system.OnFixedUpdate(0.1f);
  EXPECT_EQ((*process_)["OnInterval"], 1);
  for (int i = 0; i < 4; ++i) system.OnFixedUpdate(0.1f);
  EXPECT_EQ((*process_)["OnInterval"], 1);
  system.OnFixedUpdate(0.11f);
  EXPECT_EQ((*process_)["OnInterval"], 2);
  EXPECT_TRUE(process_->hits.empty());
  // Without an interval the tag does nothing: the bullet hits as any other.
  h_.world->GetBullet(b.uid).interval = 0;
  system.OnFixedUpdate(0.1f);
  EXPECT_EQ((*process_)["OnInterval"], 2);
  EXPECT_EQ(process_->hits.size(), 1u);
}

// An interval bullet that dies with its interval run out gets a last tick before its death hook;
// one that dies before the interval has run out gets none.
TEST_F(PlayerBulletTest, AnIntervalBulletDyingWhenItsIntervalRunsOutTicksOnceMore) {
  struct Case {
    float duration;
    std::vector<float> steps;
    int ticks;
  };
  for (const Case& c : {Case{0.55f, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.11f}, 2}, Case{0.35f, {0.1f, 0.1f, 0.1f, 0.1f}, 1}}) {
    SCOPED_TRACE(c.duration);
    process_ = std::make_unique<testkit::RecordingBulletProcess>(*h_.world);
    BulletEntity& b = Bullet({0, 0, 0}, 1);
    b.interval = 0.5f;
    b.duration = c.duration;
    b.tags = FlagValue(config::BulletTag::Interval);
    PlayerBulletSystem system(*h_.world);
    for (float step : c.steps) system.OnFixedUpdate(step);
    EXPECT_EQ((*process_)["OnInterval"], c.ticks);
    EXPECT_EQ((*process_)["OnDead"], 1);
    EXPECT_EQ(h_.world->heroBulletList.Count(), 0);
  }
}

// A process that takes the death back in its death hook keeps the bullet: it stays in the list,
// stands still for that step and flies on in the next.
TEST_F(PlayerBulletTest, ABulletRevivedInItsDeathHookStaysAndFliesOnTheNextStep) {
  class ReviveOnce final : public BulletProcess {
   public:
    using BulletProcess::BulletProcess;
    void OnDead(BulletEntity& bullet) override {
      if (++deaths == 1) bullet.actor.status.Remove(config::StatusTag::Dead, 1);
    }
    int deaths = 0;
  };
  ReviveOnce revive(*h_.world);
  BulletEntity& b = Bullet({0, 0, 0}, 0.1f);
  b.processList = {&revive};
  b.actor.move.speed = 10;
  b.actor.move.dir = {0, 1, 0};
  b.actor.move.distLimit = 100;
  const UID uid = b.uid;
  PlayerBulletSystem system(*h_.world);
  system.OnFixedUpdate(0.1f);
  const float flown = h_.world->GetBullet(uid).actor.body.pos.y;
  EXPECT_GT(flown, 0);
  h_.world->GetBullet(uid).actor.status.Add(config::StatusTag::Dead, 1);
  system.OnFixedUpdate(0.1f);
  EXPECT_EQ(revive.deaths, 1);
  ASSERT_EQ(h_.world->heroBulletList.Count(), 1);
  EXPECT_FALSE(h_.world->GetBullet(uid).actor.status.IsDead());
  EXPECT_FLOAT_EQ(h_.world->GetBullet(uid).actor.body.pos.y, flown);
  system.OnFixedUpdate(0.1f);
  EXPECT_GT(h_.world->GetBullet(uid).actor.body.pos.y, flown);
  // Dead again with no revival: removed.
  h_.world->GetBullet(uid).actor.status.Add(config::StatusTag::Dead, 1);
  system.OnFixedUpdate(0.1f);
  EXPECT_EQ(revive.deaths, 2);
  EXPECT_EQ(h_.world->heroBulletList.Count(), 0);
}

TEST_F(PlayerBulletTest, ShapeTestsAndSkippedEnemies) {
  struct Case {
    const char* name;
    float bulletHalfHeight;
    float enemyHalfHeight;
    platform::Vector3 enemyPos;
    bool hit;
  };
  const Case cases[] = {
      {"circles touching", 0, 0, {1.5f, 0, 0}, true},
      {"circles apart", 0, 0, {1.6f, 0, 0}, false},
      {"circles diagonal", 0, 0, {1.1f, 1.1f, 0}, false},
      // Box against box: the enemy's half height is its radius (0.5) when 0.
      {"box reaching", 2, 0, {1.0f, 2.5f, 0}, true},
      {"box beyond", 2, 0, {1.0f, 2.6f, 0}, false},
      {"z is not used", 0, 0, {0, 0, 50}, true},
      // Only a half height other than 0 makes a box: -0 is a circle, NaN a box.
      {"circle at a box's reach", 0, 0, {1.0f, 1.2f, 0}, false},
      {"half height -0 is a circle", 0, -0.0f, {1.0f, 1.2f, 0}, false},
      {"half height NaN is a box", 0, std::numeric_limits<float>::quiet_NaN(), {1.0f, 1.2f, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    h_ = builder_.Build();
    process_ = std::make_unique<testkit::RecordingBulletProcess>(*h_.world);
    NpcEntity& e = Enemy(c.enemyPos);
    e.actor.body.halfHeight = c.enemyHalfHeight;
    BulletEntity& b = Bullet({0, 0, 0}, 1);
    b.actor.body.halfHeight = c.bulletHalfHeight;
    PlayerBulletSystem(*h_.world).OnFixedUpdate(0.02f);
    EXPECT_EQ(process_->hits.size(), c.hit ? 1u : 0u);
  }

  // Dead, NpcOnly and flying enemies (for a bullet not tagged Air) are skipped.
  h_ = builder_.Build();
  process_ = std::make_unique<testkit::RecordingBulletProcess>(*h_.world);
  Enemy({0, 0, 0}).actor.status.Add(config::StatusTag::Dead, 1);
  Enemy({0, 0, 0}).actor.status.Add(config::StatusTag::NpcOnly, 1);
  Enemy({0, 0, 0}).actor.tags |= FlagValue(config::UnitTag::Air);
  BulletEntity& b = Bullet({0, 0, 0}, 1);
  b.tags = FlagValue(config::BulletTag::MultiHit);
  PlayerBulletSystem(*h_.world).OnFixedUpdate(0.02f);
  EXPECT_TRUE(process_->hits.empty());
}

// A bullet without MultiHit hits the first enemy in list order that it can hit, after
// any touching ones that cannot be hit, whatever cells they stand in (2 m cells from
// -10: the enemies at -1.5 and -0.5 share one, those at 0.5 and 1.5 the next, so the
// grid lists them 0, 1, 3, 2, 4).
TEST_F(PlayerBulletTest, ASingleHitTakesTheFirstHittableEnemyInListOrder) {
  h_.world->map.mapSize = {20, 40};
  const platform::Vector3 places[] = {{-1.5f, 0, 0}, {-1.5f, 0.2f, 0}, {1.5f, 0, 0}, {-0.5f, 0, 0}, {0.5f, 0, 0}};
  std::vector<std::int32_t> uids;
  for (const platform::Vector3& p : places) {
    NpcEntity& e = Enemy(p);
    e.actor.body.radius = 0.5f;
    e.actor.body.halfHeight = 0;
    uids.push_back(e.uid.value);
  }
  h_.world->enemyList.Ref(0).actor.status.Add(config::StatusTag::Dead, 1);
  h_.world->enemyList.Ref(1).actor.status.Add(config::StatusTag::NpcOnly, 1);
  Bullet({0, 0, 0}, 2);
  PlayerBulletSystem(*h_.world).OnFixedUpdate(0.02f);
  EXPECT_EQ(process_->hits, (std::vector<std::int32_t>{uids[2]}));
}

// The grid's hit pass against the plain walk over every enemy (what CheckHit does
// before the grid is built): a dense field of 2,000 bullets and 500 enemies,
// circles and boxes of many sizes, some enemies off the field, dead, NpcOnly or
// without HP, single and MultiHit bullets; every bullet hits the same enemies in
// the same order either way.
TEST_F(PlayerBulletTest, GridHitsEqualTheWalkOverEveryEnemy) {
  h_.world->map.mapSize = {20, 40};
  std::uint32_t state = 12345;
  const auto uniform = [&state](float lo, float hi) {
    state = state * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state >> 8) / 16777216.0f;
  };
  for (int i = 0; i < 500; ++i) {
    NpcEntity& e = Enemy({uniform(-11, 11), uniform(-22, 22), 0});
    e.actor.body.radius = uniform(0.2f, 1.2f);
    e.actor.body.halfHeight = i % 5 == 0 ? uniform(0.3f, 1.5f) : 0.0f;
    if (i % 17 == 0) e.actor.status.Add(config::StatusTag::Dead, 1);
    if (i % 23 == 0) e.actor.status.Add(config::StatusTag::NpcOnly, 1);
    if (i % 29 == 0) e.actor.hp.val = 0;
  }
  for (int i = 0; i < 2000; ++i) {
    BulletEntity& b = Bullet({uniform(-12, 12), uniform(-23, 23), 0}, uniform(0.05f, 1.5f));
    b.actor.body.halfHeight = i % 4 == 0 ? uniform(0.2f, 2.0f) : 0.0f;
    if (i % 3 == 0) b.tags = FlagValue(config::BulletTag::MultiHit);
  }
  const auto pass = [&](bool grid) {
    PlayerBulletSystem system(*h_.world);
    if (grid) system.BuildEnemyGrid();
    std::vector<std::vector<std::int32_t>> hits;
    for (int i = 0; i < h_.world->heroBulletList.Count(); ++i) {
      BulletEntity& b = h_.world->heroBulletList.Ref(i);
      b.hitCount = 0;
      process_->hits.clear();
      system.CheckHit(b, h_.world->enemyList);
      hits.push_back(process_->hits);
    }
    return hits;
  };
  const std::vector<std::vector<std::int32_t>> walked = pass(false);
  const std::vector<std::vector<std::int32_t>> gridded = pass(true);
  ASSERT_EQ(gridded.size(), walked.size());
  std::size_t total = 0;
  for (std::size_t i = 0; i < walked.size(); ++i) {
    EXPECT_EQ(gridded[i], walked[i]) << "bullet " << i;
    total += walked[i].size();
  }
  EXPECT_GT(total, 1000u) << "the field is dense enough to hit often";
}

// The reach of a negative radius is below the enemies' extent: no cell is
// looked at, though the shape test alone would call them touching.
TEST_F(PlayerBulletTest, NegativeReachLooksAtNoCell) {
  Enemy({0, 0, 0});
  Enemy({0.2f, 0.1f, 0});
  for (const float halfHeight : {0.0f, -4.0f}) {
    SCOPED_TRACE(halfHeight);
    BulletEntity& b = Bullet({0.1f, 0, 0}, -3);
    b.actor.body.halfHeight = halfHeight;
    b.tags = FlagValue(config::BulletTag::MultiHit);
    PlayerBulletSystem(*h_.world).OnFixedUpdate(0.02f);
    EXPECT_TRUE(process_->hits.empty());
    h_.world->heroBulletList.RemoveAt(0);
  }
  // The same bullet with the reach of a positive radius hits both.
  Bullet({0.1f, 0, 0}, 0.5f).tags = FlagValue(config::BulletTag::MultiHit);
  PlayerBulletSystem(*h_.world).OnFixedUpdate(0.02f);
  EXPECT_EQ(process_->hits.size(), 2u);
}

TEST_F(PlayerBulletTest, BlockStopsOnlyLighterEnemyBullets) {
  BulletEntity& shield = Bullet({0, 0, 0}, 1);
  shield.tags = FlagValue(config::BulletTag::Block) | FlagValue(config::BulletTag::NoHit);
  shield.actor.body.mass = 5;
  std::vector<UID> enemyBullets;
  for (float mass : {5.0f, 4.0f}) {
    const UID uid = testkit::AddUnit(*h_.world, IDType::EnemyBullet, 0);
    BulletEntity& eb = h_.world->GetBullet(uid);
    eb.actor.body.mass = mass;
    eb.actor.body.radius = 0.2f;
    enemyBullets.push_back(uid);
  }
  PlayerBulletSystem(*h_.world).OnFixedUpdate(0.02f);
  EXPECT_FALSE(h_.world->GetBullet(enemyBullets[0]).actor.status.IsDead()) << "equal mass is not blocked";
  EXPECT_TRUE(h_.world->GetBullet(enemyBullets[1]).actor.status.IsDead());
  EXPECT_FALSE(h_.world->GetBullet(shield.uid).actor.status.IsDead());
}

TEST_F(PlayerBulletTest, LifetimeFlightAndFacing) {
  BulletEntity& b = Bullet({0, 0, 0}, 0.1f);
  b.duration = 0.1f;
  b.actor.move.speed = 10;
  b.actor.move.dir = {0, 1, 0};
  b.actor.move.distLimit = 100;
  b.rotation = -9999;
  const UID uid = b.uid;
  PlayerBulletSystem system(*h_.world);
  system.OnFixedUpdate(0.05f);
  const BulletEntity& flying = h_.world->GetBullet(uid);
  EXPECT_NEAR(flying.actor.body.pos.y, 0.5f, 1e-5);
  EXPECT_FLOAT_EQ(flying.actor.body.rotation, 90);
  system.OnFixedUpdate(0.05f);
  EXPECT_EQ(h_.world->heroBulletList.Count(), 0);

  // A time lord other than the caster freezes the bullet.
  BulletEntity& frozen = Bullet({0, 0, 0}, 0.1f);
  frozen.duration = 0.01f;
  h_.world->timeLord.uid = testkit::AddHero(*h_.world, 0, 1);
  system.OnFixedUpdate(0.05f);
  EXPECT_EQ(h_.world->heroBulletList.Count(), 1);
}

// On each hit, adds enough hero bullets to move the list's storage (as a split of a
// bullet into children does).
class AddsBulletsOnHit final : public BulletProcess {
 public:
  using BulletProcess::BulletProcess;
  void OnHit(BulletEntity&, Actor&) override {
    BattleWorld& w = GetWorld();
    for (int i = 0; i < 200; ++i) testkit::AddUnit(w, IDType::HeroBullet, 0, w.player().uid.value);
    ++hits;
  }
  int hits = 0;
};

// The step reads the bullet again after calls that may move the list: a hit that adds bullets
// leaves the rest of the step (later hits, the hit limit, the death) on the bullet itself.
TEST_F(PlayerBulletTest, AHitThatMovesTheBulletListLeavesTheStepOnTheBullet) {
  for (int i = 0; i < 3; ++i) Enemy({0.1f * i, 0, 0});
  AddsBulletsOnHit adds(*h_.world);
  BulletEntity& b = Bullet({0.1f, 0, 0}, 1);
  b.tags = FlagValue(config::BulletTag::MultiHit);
  b.hitMax = 2;
  b.processList = {&adds, process_.get()};
  const UID uid = b.uid;
  const BulletEntity* before = h_.world->heroBulletList.GetRawBuffer();
  PlayerBulletSystem(*h_.world).OnFixedUpdate(0.02f);
  EXPECT_NE(h_.world->heroBulletList.GetRawBuffer(), before) << "the list had to move for the test to mean anything";
  EXPECT_EQ(adds.hits, 2);
  EXPECT_EQ((*process_)["OnDead"], 1);
  EXPECT_EQ(h_.world->GetBullet(uid).uid.value, 0) << "the bullet died at its hit limit and left";
}

// A bullet that comes into play after its pre-cast gets its row's model with the row's
// attached model following it.
TEST_F(PlayerBulletTest, ABulletsAttachedModelFollowsItsModel) {
  config::Bullet row = testkit::BulletRowOf(3101);
  row.Model = "shot_body";
  row.AttachModel = "shot_trail";
  builder_.Tables().Add(row);
  h_ = builder_.Build();
  BulletEntity& b = Bullet({0, 0, 0}, 0.1f);
  b.id = 3101;
  b.processList = {};
  b.precast = 0.1f;
  PlayerBulletSystem(*h_.world).OnFixedUpdate(0.2f);
  const auto made = h_.display->Made("shot_body");
  ASSERT_EQ(made.size(), 1u);
  ASSERT_EQ(made[0]->parts.size(), 1u);
  EXPECT_EQ(made[0]->parts[0].object->Res(), "shot_trail");
}

}  // namespace
}  // namespace battle
