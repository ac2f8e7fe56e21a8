/*
 * Checks how large numbers are shortened for display, how damage numbers on the wall are laid out,
 * and how the battle camera moves and shakes. The HUD tests feed HUDSystem through replaced unit
 * services: one callback hands it the frame's damage entries, another a renderer that records what
 * it is given. The camera tests bind a BattleCamera to the world with CameraHelper::InitCamera,
 * then call OnLateUpdate and read the camera back. InitCamera has to come before the first update,
 * because it fills in the world's camera state that CameraSystem works on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "battle/core/StateDigest.h"
#include "battle/units/CameraSystem.h"
#include "battle/units/HUDHelper.h"
#include "battle/units/UnitServices.h"
#include "battle/units/testing/UnitTestKit.h"
#include "platform/engine/Random.h"

namespace battle {
namespace {

TEST(HUDHelperTest, SplitNumberKeepsThreeDigitsWithAUnit) {
  using I = std::numeric_limits<std::int32_t>;
  struct Case {
    double number;
    std::int32_t integer, decimals, unitType, factor;
  };
  // In the rows with a unit, unit 0 counts in 10^4, unit 1 in 10^8 and unit 2 in 10^12; -1 means
  // the number is shown whole. Three digits are kept and the rest is cut off, not rounded: 56789
  // is 5.67 of unit 0, and 123456 is 12.3, its decimals being the single digit 3. The sign stays
  // on the integer part only.
  const Case cases[] = {
      {9999, 9999, 0, -1, 0},
      {10000, 1, 0, 0, 100},
      {123456, 12, 3, 0, 10},
      {-123456, -12, 3, 0, 10},
      {56789, 5, 67, 0, 100},
      {1234567890, 12, 3, 1, 10},
      {123456789012345.0, 123, 0, 2, 0},
      {0, 0, 0, -1, 0},
      // Figures no 32-bit integer holds over the largest unit are held at its ends, NaN as 0.
      {-0.0, 0, 0, -1, 0},
      {std::nan(""), 0, 0, -1, 0},
      {2e21, 2000000000, 0, 2, 0},
      {2147483648e12, I::max(), 0, 2, 0},
      {-2147483649e12, I::min(), 0, 2, 0},
      {1e300, I::max(), 0, 2, 0},
      {-1e300, I::min(), 0, 2, 0},
      {std::numeric_limits<double>::infinity(), I::max(), 0, 2, 0},
      {-std::numeric_limits<double>::infinity(), I::min(), 0, 2, 0},
  };
  for (const Case& c : cases) {
    // No row expects -7, so an output that SplitNumber leaves unwritten fails the comparison.
    std::int32_t integer = -7, decimals = -7, unitType = -7, factor = -7;
    HUDHelper::SplitNumber(c.number, integer, decimals, unitType, factor);
    EXPECT_EQ(integer, c.integer) << c.number;
    EXPECT_EQ(decimals, c.decimals) << c.number;
    EXPECT_EQ(unitType, c.unitType) << c.number;
    EXPECT_EQ(factor, c.factor) << c.number;
  }
  // The factor follows from the size of the integer part: one digit leaves room for two decimals
  // (100), two digits for one (10), three for none (0).
  EXPECT_EQ(HUDHelper::GetFactor(0), 100);
  EXPECT_EQ(HUDHelper::GetFactor(10), 10);
  EXPECT_EQ(HUDHelper::GetFactor(100), 0);
}

struct HudRecorder final : IHudNumberRenderer {
  struct Number {
    platform::Vector3 pos;
    std::int32_t type, integer;
  };
  void AddHudNumber(platform::Vector3 pos, std::int32_t type, std::int32_t, std::int32_t integer, std::int32_t, std::int32_t,
                    std::int32_t) override {
    numbers.push_back({pos, type, integer});
  }
  void Trim(std::int32_t type, std::int32_t max) override { trims.emplace_back(type, max); }
  std::vector<Number> numbers;
  std::vector<std::pair<std::int32_t, std::int32_t>> trims;
};

TEST(HUDHelperTest, WallNumbersSpreadSidewaysAndCycleTheirSlots) {
  auto builder = testkit::UnitBuilder();
  builder.Parameters([](BattleClientParameters& p) {
    p.DamagePlayerCountMax = 3;
    p.DamagePlayerSpace = 1;
  });
  auto h = builder.Build();
  HudRecorder renderer;
  std::vector<ShowDamageInfo> damage;
  // Four hits against a limit of three slots, so that the fourth has to reuse the first slot.
  for (int i = 0; i < 4; ++i) damage.push_back({FlagValue(config::UnitTag::Player), 10 + i, DamageDisplay::Damage0, {}});
  damage.push_back({FlagValue(config::UnitTag::Player), 5, DamageDisplay::Shield, {}});
  damage.push_back({FlagValue(config::UnitTag::Enemy), 5, DamageDisplay::Shield, {}});
  damage.push_back({FlagValue(config::UnitTag::Enemy), 0, DamageDisplay::Miss, {}});
  damage.push_back({FlagValue(config::UnitTag::Enemy), 7, DamageDisplay::Critical, {}});
  ScopedUnitServices services;
  services->FindHudNumberRenderer = [&](BattleWorld&) -> IHudNumberRenderer* { return &renderer; };
  // The frame only points into the vector. data() and size() are read on each call, and the vector
  // has to outlive the systems' updates.
  services->HudFrameOf = [&](BattleWorld&) { return HudFrame{damage.data(), static_cast<int>(damage.size()), nullptr, 0}; };
  HUDSystem system(*h.world);
  system.OnStart();
  system.OnUpdate(0.1f);
  ASSERT_EQ(renderer.numbers.size(), 7u) << "a shield on an enemy shows nothing";
  // With a space of 1 the slots lie at 0, one step left and one step right; the fourth number is
  // back at 0.
  const float xs[] = {0, -1, 1, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(renderer.numbers[static_cast<std::size_t>(i)].type, 8);
    EXPECT_FLOAT_EQ(renderer.numbers[static_cast<std::size_t>(i)].pos.x, xs[i]) << i;
  }
  // Eight entries went in and the enemy's shield was dropped, so index 5 is the miss and index 6
  // the critical hit.
  EXPECT_EQ(renderer.numbers[4].type, 7);
  EXPECT_EQ(renderer.numbers[5].type, 5);
  EXPECT_EQ(renderer.numbers[6].type, 4);
  EXPECT_EQ(renderer.trims.front(), std::make_pair(8, 3));

  // Without a renderer nothing is shown and nothing fails.
  services->FindHudNumberRenderer = nullptr;
  HUDSystem none(*h.world);
  none.OnStart();
  none.OnUpdate(0.1f);
}

// The wall numbers' scatter draws from the engine's generator: a world with its own seeded one
// deals its fight the same draws whether its numbers are shown or not.
TEST(HUDHelperTest, TheWallNumbersScatterFromTheEnginesGeneratorNotTheWorlds) {
  auto builder = testkit::UnitBuilder();
  builder.Parameters([](BattleClientParameters& p) {
    // Without spacing, the only thing that moves the position is the random offset.
    p.DamagePlayerSpace = 0;
    p.DamagePlayerOffset = {2.0f, 3.0f};
  });
  auto h = builder.Build();
  StateDigest before;
  h.world->EngineRandom().Digest(before);
  // The global generator and the local one below start from the same seed, so the local one
  // replays the draws the system made. The replay has to ask for x before y, in the system's
  // order.
  platform::Random::InitState(8);
  HUDSystem system(*h.world);
  const platform::Vector3 pos = system.FormatPosForPlayer({10.0f, 20.0f, 5.0f}, 0);
  platform::RandomState engine(8);
  EXPECT_FLOAT_EQ(pos.x, 10.0f + engine.Range(-2.0f, 2.0f));
  EXPECT_FLOAT_EQ(pos.y, 20.0f + engine.Range(-3.0f, 3.0f));
  EXPECT_EQ(pos.z, 5.0f);
  // An equal digest means that the world's generator has not advanced.
  StateDigest after;
  h.world->EngineRandom().Digest(after);
  EXPECT_EQ(after.Value(), before.Value());
}

TEST(CameraTest, TargetsFromTheStyleListsAndZoomSnap) {
  auto h = testkit::UnitBuilder().Build();
  BattleWorld& world = *h.world;
  auto camera = std::make_shared<BattleCamera>();
  camera->orthographicSize = 10;
  CameraHelper::InitCamera(world, camera);
  EXPECT_FLOAT_EQ(world.camera->cameraDist, 10);
  CameraSystem system(world);

  // A style without camera lists: offset 0 and size 0.
  system.OnLateUpdate(0.1f);
  EXPECT_FLOAT_EQ(world.camera->cameraDist, 0);
  EXPECT_LT(camera->orthographicSize, 10);

  world.map.cameraOffset = {3, 5};
  world.map.cameraDist = {8, 12};
  world.camera->cameraIndex = 7;  // past the end: the first values
  // 8.04 is 0.04 from the target of 8 and snaps to it; 8.06 further down is 0.06 away and only
  // moves closer in one update.
  camera->orthographicSize = 8.04f;
  system.OnLateUpdate(0.1f);
  EXPECT_FLOAT_EQ(world.camera->cameraOffset, 3);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 8) << "within 0.05 it snaps";
  camera->orthographicSize = 8.06f;
  system.OnLateUpdate(0.1f);
  EXPECT_GT(camera->orthographicSize, 8);
  EXPECT_LT(camera->orthographicSize, 8.06f);
  EXPECT_GT(camera->position.y, 0);
  EXPECT_LE(camera->position.y, 3);
}

// A shake of fixed offsets that ends after `frames` frames.
class CameraTestShake : public ICameraShake {
 public:
  explicit CameraTestShake(int frames) : left_(frames) {}
  platform::Vector3 Offset(float, bool& finished) override {
    // The last call still returns its offset along with finished: with 3 frames the calls leave 2,
    // 1 and 0, and the third one ends the shake.
    finished = --left_ <= 0;
    return platform::Vector3(0.5f, 0.25f, 2.0f);
  }

 private:
  int left_;
};

TEST(CameraTest, AShakeOffsetsTheDepthItFoundAndLeavesItThereWhenItEnds) {
  auto h = testkit::UnitBuilder().Build();
  BattleWorld& world = *h.world;
  auto camera = std::make_shared<BattleCamera>();
  camera->position = platform::Vector3(0, 0, -10);
  CameraHelper::InitCamera(world, camera);
  world.map.cameraOffset = {3};
  CameraSystem system(world);

  world.camera->shake = std::make_shared<CameraTestShake>(3);
  for (int frame = 0; frame < 2; ++frame) {
    system.OnLateUpdate(0.1f);
    EXPECT_FLOAT_EQ(camera->position.x, 0.5f);
    EXPECT_FLOAT_EQ(camera->position.y, 3.25f);
    // The depth is -10 + 2 = -8 on both frames; adding to the already shaken depth would give -6
    // on the second.
    EXPECT_FLOAT_EQ(camera->position.z, -8) << "frame " << frame << ": the offset does not pile up";
  }
  // This is the third call of the shake: in the same update the system drops it and puts the depth
  // back to -10.
  system.OnLateUpdate(0.1f);
  EXPECT_FALSE(world.camera->shake);
  EXPECT_FLOAT_EQ(camera->position.z, -10);
  system.OnLateUpdate(0.1f);
  EXPECT_FLOAT_EQ(camera->position.z, -10);

  // A shake dropped before its end gives the depth back too.
  world.camera->shake = std::make_shared<CameraTestShake>(10);
  system.OnLateUpdate(0.1f);
  EXPECT_FLOAT_EQ(camera->position.z, -8);
  world.camera->shake.reset();
  system.OnLateUpdate(0.1f);
  EXPECT_FLOAT_EQ(camera->position.z, -10);
}

}  // namespace
}  // namespace battle
