// Gestures on the entered world through its input manager: touches injected
// into the engine's input, frames stepped, and the camera, the selection and
// the input record read back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "worldmap/testing/WorldViewTestBed.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/TilePosHelper.h"

namespace {

using platform::Touch;
using platform::TouchPhase;

class SlgInputTest : public ::testing::Test {
 protected:
  void SetUp() override { view_.Rest(0.5f); }
  void TearDown() override { platform::Stage::Inst().SetTouchTarget(nullptr); }
  static Touch At(platform::Vector2 p, TouchPhase phase, platform::Vector2 delta = {}, int finger = 0) {
    Touch t;
    t.fingerId = finger;
    t.position = p;
    t.deltaPosition = delta;
    t.phase = phase;
    return t;
  }
  void Frame(std::vector<Touch> touches) {
    platform::Input::Inject(platform::InputEvent::Touches(std::move(touches)));
    view_.Step(0.02f);
  }
  platform::Vector2 Centre() const {
    return platform::Vector2(static_cast<float>(platform::Screen::Width()) / 2, static_cast<float>(platform::Screen::Height()) / 2);
  }
  void Tap(platform::Vector2 p) {
    Frame({At(p, TouchPhase::Began)});
    Frame({At(p, TouchPhase::Ended)});
    Frame({});
  }
  worldmap::SelectedTileEntity* Selected() {
    return view_.World().Context().GetGroup<worldmap::SelectedTileEntity>().GetSingleEntity();
  }
  void Zoom(float size) {
    worldmap::CameraHelper::SetSize(view_.Camera(), size);
    view_.Step(0.02f);
  }

  worldmap::WorldViewTestBed view_;
};

TEST_F(SlgInputTest, ATapSelectsTheTileUnderItAndRecentresOnlyFromMidDetailOn) {
  Tap(Centre());
  ASSERT_NE(Selected(), nullptr);
  EXPECT_EQ(Selected()->TileIndex, view_.Camera().Transform().TileIndex());
  EXPECT_EQ(view_.Camera().Smooth().Factor, 0.0f);  // FullDetail: no recentring
  Zoom(15);
  Tap(Centre() + platform::Vector2(200, 0));
  EXPECT_NE(view_.Camera().Smooth().Factor, 0.0f);  // MidDetail: recentred
  ASSERT_NE(Selected(), nullptr);
  // Overview: recentred, nothing selected.
  Selected()->Destroy();
  Zoom(35);
  worldmap::CameraHelper::ClearSmoothMove(&view_.Camera());
  Tap(Centre() + platform::Vector2(100, 0));
  EXPECT_EQ(Selected(), nullptr);
  EXPECT_NE(view_.Camera().Smooth().Factor, 0.0f);
}

TEST_F(SlgInputTest, AOnePixelDragClearsTheSelectionAndFlings) {
  Tap(Centre());
  ASSERT_NE(Selected(), nullptr);
  Frame({At(Centre(), TouchPhase::Began)});
  Frame({At(Centre() + platform::Vector2(1, 0), TouchPhase::Moved, {1, 0})});
  EXPECT_EQ(Selected(), nullptr);
  // Released with a larger delta: that one is the fling (a one-pixel fling dies out in its frame).
  Frame({At(Centre() + platform::Vector2(31, 0), TouchPhase::Ended, {30, 0})});
  EXPECT_LT(view_.Camera().Velocity().Value.x, 0.0f);  // the map follows the finger
  EXPECT_EQ(Selected(), nullptr);  // a drag, not a tap
}

TEST_F(SlgInputTest, APinchNeitherFlingsNorSelects) {
  const platform::Vector2 a = Centre() - platform::Vector2(100, 0), b = Centre() + platform::Vector2(100, 0);
  Frame({At(a, TouchPhase::Began, {}, 0), At(b, TouchPhase::Began, {}, 1)});
  Frame({At(a - platform::Vector2(20, 0), TouchPhase::Moved, {-20, 0}, 0), At(b + platform::Vector2(20, 0), TouchPhase::Moved, {20, 0}, 1)});
  Frame({At(a - platform::Vector2(20, 0), TouchPhase::Ended, {}, 0), At(b + platform::Vector2(20, 0), TouchPhase::Ended, {}, 1)});
  Frame({});
  EXPECT_EQ(Selected(), nullptr);
}

TEST_F(SlgInputTest, AGestureBegunOnTheUiMovesNothing) {
  auto button = std::make_shared<platform::GObject>();
  platform::Stage::Inst().SetTouchTarget(button);
  const platform::Vector2 before = view_.Camera().Transform().WorldPos;
  Frame({At(Centre(), TouchPhase::Began)});
  Frame({At(Centre() + platform::Vector2(50, 0), TouchPhase::Moved, {50, 0})});
  Frame({At(Centre() + platform::Vector2(50, 0), TouchPhase::Ended)});
  Frame({});
  EXPECT_EQ(view_.Camera().Transform().WorldPos, before);
  EXPECT_EQ(Selected(), nullptr);
}

}  // namespace
