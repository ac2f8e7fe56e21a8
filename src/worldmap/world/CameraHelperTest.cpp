// The camera helpers: zoom levels, clamps, drags, flings and their damping.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/SlgMapParameterTable.h"
#include "config/SlgVersion.h"
#include "config/rules/WorldMap.h"
#include "net/messages/slgcoach.pb.h"
#include "platform/engine/Screen.h"
#include "platform/engine/testing/TestPlayer.h"
#include "replay/core/Context.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgTableHelper.h"

namespace {

using worldmap::CameraHelper;
using worldmap::EnumAoiDetailLevel;

// Checks CameraHelper's arithmetic on a bare camera entity, with no system or engine camera
// involved. The fixture puts the world centre at the origin, sets five zoom entries from 10 to 40
// and tile bounds of 0 to 100, and starts the camera at size 10 over tile (50, 50). The helpers
// get these settings through SlgTableHelper, so the version is registered before a test body runs
// and reset after it. Tests change the parameters or the camera freely, because the next test gets
// a new fixture.
class CameraHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    centre_ = config::ParameterTable::SlgWorldCenter;
    // The centre is static and outlives the fixture, hence the copy taken just before and put back
    // in TearDown; otherwise later tests in the process would convert tiles around the origin.
    config::ParameterTable::SlgWorldCenter = {0, 0};
    params_ = version_.SlgMapParameterTable();
    params_->SlgCameraZoomRange = {10, 15, 20, 30, 40};
    params_->MapBounds = {0, 100, 0, 100};
    worldmap::SlgTableHelper::SetVersion(&version_);
    camera_ = context_.CreateEntity<worldmap::CameraEntity>();
    camera_->Size().OrthographicSize = 10;
    camera_->Transform().WorldPos = worldmap::TilePosHelper::TileToWorld(50.0f, 50.0f);
    camera_->SetDirty();
  }
  void TearDown() override {
    worldmap::SlgTableHelper::Reset();
    config::ParameterTable::SlgWorldCenter = centre_;
  }
  platform::TestPlayer player_;
  config::SlgVersion version_;
  config::SlgMapParameterTable* params_ = nullptr;
  std::vector<float> centre_;
  replay::Context context_;
  worldmap::CameraEntity* camera_ = nullptr;
};

// The level is the index of the last entry not above the size, so an entry is inclusive: 30 reads
// Overview while 29.9 still falls under the entry 20. A size below the first entry, like 9, stays
// at FullDetail.
TEST_F(CameraHelperTest, ZoomGivesTheDetailLevel) {
  const struct {
    float size;
    EnumAoiDetailLevel level;
  } cases[] = {{9, EnumAoiDetailLevel::FullDetail},
               {15, EnumAoiDetailLevel::MidDetail},
               {29.9f, EnumAoiDetailLevel::LowDetail},
               {30, EnumAoiDetailLevel::Overview},
               {40, EnumAoiDetailLevel::Global}};
  for (const auto& c : cases) EXPECT_EQ(CameraHelper::GetAoiDetailLevel(c.size), c.level) << c.size;
}

TEST_F(CameraHelperTest, ZoomRangeLongerThanFiveStopsAtGlobal) {
  params_->SlgCameraZoomRange = {17, 29, 39, 50, 700, 1000};
  // 45 has reached 39, the third entry, but not 50, so it gives the third level.
  EXPECT_EQ(CameraHelper::GetAoiDetailLevel(45), EnumAoiDetailLevel::LowDetail);
  EXPECT_EQ(CameraHelper::GetAoiDetailLevel(600), EnumAoiDetailLevel::Overview);
  EXPECT_EQ(CameraHelper::GetAoiDetailLevel(800), EnumAoiDetailLevel::Global);
  // Entries past the fifth would give levels above Global: they all read Global.
  params_->SlgCameraZoomRange = {1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(CameraHelper::GetAoiDetailLevel(4.5f), EnumAoiDetailLevel::Overview);
  EXPECT_EQ(CameraHelper::GetAoiDetailLevel(6.5f), EnumAoiDetailLevel::Global);
  // With a single entry even a size below it reads Global, not FullDetail.
  params_->SlgCameraZoomRange = {17};
  EXPECT_EQ(CameraHelper::GetAoiDetailLevel(1), EnumAoiDetailLevel::Global);
}

TEST_F(CameraHelperTest, SizesAndPositionsAreClamped) {
  EXPECT_TRUE(CameraHelper::SetSize(*camera_, 5) == false);  // clamped to 10: unchanged
  EXPECT_EQ(camera_->Size().OrthographicSize, 10);
  EXPECT_TRUE(camera_->Size().isDirty());
  EXPECT_TRUE(CameraHelper::SetSize(*camera_, 99));
  EXPECT_EQ(camera_->Size().OrthographicSize, 40);
  EXPECT_TRUE(CameraHelper::SetPosition(*camera_, platform::Vector2(-10000, -10000)));
  // Read back in tiles because the bounds are tile coordinates: the far world position ends on the
  // corner tile (0, 0).
  const platform::Vector2 tile = worldmap::TilePosHelper::WorldToTileFloat(camera_->Transform().WorldPos);
  EXPECT_NEAR(tile.x, 0, 1e-3);
  EXPECT_NEAR(tile.y, 0, 1e-3);
  // The upper bound belongs to the map: 100 is inside, 101 is not.
  EXPECT_TRUE(CameraHelper::InMapBounds(worldmap::SlgTilePos{100, 0}));
  EXPECT_FALSE(CameraHelper::InMapBounds(worldmap::SlgTilePos{101, 0}));
  // A negative column must still be refused after it has been packed into an index.
  EXPECT_FALSE(CameraHelper::InMapBounds(worldmap::TilePosHelper::TileToIndex(-1, 5)));
}

TEST_F(CameraHelperTest, DragMovesWithTheFingerAndAZeroDragIsNothing) {
  const platform::Vector2 start = camera_->Transform().WorldPos;
  // SetUp marked the camera dirty; without this reset the check after the zero drag could not
  // pass.
  camera_->Transform().ClearDirty();
  CameraHelper::DragCamera(camera_, platform::Vector2(0, 0));
  // InitPosAndSize must stay false here, because CameraSystem::Update takes true to mean the
  // camera is already placed and then skips the move to the player's camp.
  EXPECT_FALSE(camera_->InitPosAndSize);
  EXPECT_FALSE(camera_->Transform().isDirty());
  // A drag by the screen height moves the view by twice the orthographic size.
  CameraHelper::DragCamera(camera_, platform::Vector2(0, static_cast<float>(platform::Screen::Height())));
  EXPECT_TRUE(camera_->InitPosAndSize);
  // At size 10 the screen is 20 world units high, so a full-height drag upwards lowers the camera
  // by 20.
  EXPECT_NEAR(camera_->Transform().WorldPos.y, start.y - 20, 1e-3);
  CameraHelper::DragCamera(nullptr, platform::Vector2(3, 3));  // null-safe
}

TEST_F(CameraHelperTest, FlingFallsByAboutASixthAFrameAndStopsUnderOneUnit) {
  camera_->Velocity().Value = platform::Vector2(600, 0);
  int frames = 0;
  float last = 600;
  // The cap turns a fling that never ends into a failed check instead of a hang. At 0.85 a frame,
  // 600 drops to about 0.9 after 40 frames and the next call zeroes it, well inside the limits
  // checked below.
  while (camera_->Velocity().Value.SqrMagnitude() > 0 && frames < 1000) {
    CameraHelper::ReductionVelocity(*camera_, 1.0f / 60.0f);
    const float speed = camera_->Velocity().Value.Magnitude();
    if (speed > 0) {
      EXPECT_NEAR(speed / last, 0.85f, 1e-4) << frames;
      EXPECT_GT(camera_->Velocity().Value.x, 0);  // the direction is kept
    } else {
      EXPECT_LT(last, 1.0f);  // only a speed under 1 unit a second stops
    }
    last = speed;
    ++frames;
  }
  EXPECT_LT(frames, 1000);
  EXPECT_GT(frames, 30);
}

TEST_F(CameraHelperTest, FlingOverNoTimeIsSkipped) {
  // A duration of zero has no speed to derive, so the velocity stays at zero.
  CameraHelper::SetVelocity(camera_, platform::Vector2(100, 0), 0);
  EXPECT_EQ(camera_->Velocity().Value, platform::Vector2(0, 0));
  CameraHelper::SetVelocity(camera_, platform::Vector2(96, 0), 0.5f);
  // 96 pixels of 1920 at size 10 is one world unit, in half a second, against the finger.
  EXPECT_NEAR(camera_->Velocity().Value.x, -2, 1e-4);
}

// Smooth and Follow both steer the position, so starting one has to cancel the other or two
// systems would pull the camera at once.
TEST_F(CameraHelperTest, MoveToAndFollowReplaceEachOther) {
  auto march = std::make_shared<pbproto::SlgCoachInfoNotify>();
  CameraHelper::Follow(camera_, march);
  EXPECT_EQ(camera_->Follow().UnitInfo, march);
  EXPECT_EQ(camera_->Follow().Factor, 8);
  CameraHelper::MoveTo(camera_, worldmap::SlgTilePos{10, 10});
  EXPECT_EQ(camera_->Follow().UnitInfo, nullptr);
  EXPECT_EQ(camera_->Smooth().Factor, 8);
  EXPECT_EQ(camera_->Smooth().TargetSize, 10);
  EXPECT_EQ(camera_->Smooth().TargetPos, worldmap::TilePosHelper::TileToWorld(worldmap::SlgTilePos{10, 10}));
  CameraHelper::Follow(camera_, march);
  // A factor of 0 is what CameraSystem::Update reads as no smooth move running.
  EXPECT_EQ(camera_->Smooth().Factor, 0);
  // Both records are default-built and hold the same content, so Unfollow has to compare the
  // objects themselves: this one must not end the follow of march.
  pbproto::SlgCoachInfoNotify other;
  CameraHelper::Unfollow(camera_, &other);
  EXPECT_EQ(camera_->Follow().UnitInfo, march);
  CameraHelper::Unfollow(camera_, march.get());
  EXPECT_EQ(camera_->Follow().UnitInfo, nullptr);
}

}  // namespace
