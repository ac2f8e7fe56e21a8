/*
 * Checks the scaler against the real Stage and Screen singletons, with a test player behind them.
 * One test walks through several screen shapes and compares the scale, the stage and the objects
 * on it; the other covers refused design sizes and the return to the fresh stage. Because the
 * stage is shared by the process, the fixture resets it around each test.
 */
#include "platform/uitk/UIContentScaler.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "core/testing/LogCapture.h"
#include "platform/engine/Screen.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"

namespace platform {
namespace {

class UIContentScalerTest : public ::testing::Test {
 protected:
  void SetUp() override { Stage::Inst().Reset(); }
  // Uninstall comes before the reset so that no listener outlives the test. The player is a
  // fixture member, so it still exists while this runs.
  void TearDown() override {
    UIContentScaler::Uninstall();
    Stage::Inst().Reset();
  }
  TestPlayer player;
};

TEST_F(UIContentScalerTest, TheStageTakesTheScreensLogicalSizeAndItsFullScreenObjectsFollowIt) {
  // A full-screen panel on the stage with a full-screen mask inside it and a plain child.
  auto panel = std::make_shared<GComponent>("panel");
  panel->MakeFullScreen();
  auto mask = std::make_shared<GGraph>("mask");
  mask->MakeFullScreen();
  auto plain = std::make_shared<GGraph>("plain");
  plain->SetSize(100, 50);
  panel->AddChild(mask);
  panel->AddChild(plain);
  Stage::Inst().Root().AddChild(panel);

  UIContentScaler::Install(886, 1920);
  EXPECT_FLOAT_EQ(Stage::Inst().Width(), 1080);  // the default 1080 x 1920 screen at scale 1
  EXPECT_FLOAT_EQ(Stage::Inst().Height(), 1920);
  struct Case {
    int width, height;
    float scale, stageWidth, stageHeight;
  };
  // The expected sizes are pixels divided by the smaller scale. For 1080 x 2400 the scales are
  // 1.219 (width) and 1.25 (height), so the height is 2400 / 1.219 = 1968.9, rounded to 1969. For
  // 877 x 1559 the width comes to 1080.07 and rounds to 1080.
  const Case cases[] = {
      {540, 960, 0.5f, 1080, 1920},             // the same shape, smaller: the same stage
      {877, 1559, 1559.0f / 1920, 1080, 1920},  // pixels cut to whole numbers: still whole units
      {1080, 2400, 1080.0f / 886, 886, 1969},   // taller: the design's width fits
      {2560, 1440, 0.75f, 3413, 1920},          // landscape: the design's height fits
  };
  for (const Case& c : cases) {
    Screen::SetResolution(c.width, c.height, true);
    EXPECT_NEAR(UIContentScaler::ScaleFactor(), c.scale, 1e-5) << c.width << " x " << c.height;
    EXPECT_FLOAT_EQ(Stage::Inst().Width(), c.stageWidth) << c.width << " x " << c.height;
    EXPECT_FLOAT_EQ(Stage::Inst().Height(), c.stageHeight) << c.width << " x " << c.height;
    EXPECT_FLOAT_EQ(Stage::Inst().Root().Width(), c.stageWidth);
    EXPECT_FLOAT_EQ(panel->Width(), c.stageWidth);
    EXPECT_FLOAT_EQ(panel->Height(), c.stageHeight);
    EXPECT_FLOAT_EQ(mask->Width(), c.stageWidth);
    EXPECT_FLOAT_EQ(mask->Height(), c.stageHeight);
    EXPECT_FLOAT_EQ(plain->Width(), 100) << "an object not made full-screen keeps its size";
    EXPECT_FLOAT_EQ(plain->Height(), 50);
  }
}

TEST_F(UIContentScalerTest, ADesignSizeThatIsNotPositiveIsRefusedAndUninstallStopsFollowingTheScreen) {
  core::LogCapture log;
  // Each pair has one bad side, so either side alone must be enough for a refusal. 1334 x 750 is
  // the size of a freshly reset stage.
  for (const auto& [w, h] : {std::pair{0, 1920}, std::pair{886, -1}}) {
    UIContentScaler::Install(w, h);
    EXPECT_FLOAT_EQ(Stage::Inst().Width(), 1334) << w << " x " << h;
    EXPECT_FLOAT_EQ(Stage::Inst().Height(), 750) << w << " x " << h;
  }
  EXPECT_TRUE(log.Contains(LogType::Error, "[UIContentScaler] design resolution 0 x 1920 refused"));
  Screen::SetResolution(540, 960, true);
  EXPECT_FLOAT_EQ(Stage::Inst().Width(), 1334) << "nothing follows the screen before an install";

  // The screen is still 540 x 960 from above, so the scale is 0.5 and the width 540 / 0.5 = 1080.
  UIContentScaler::Install(886, 1920);
  EXPECT_FLOAT_EQ(Stage::Inst().Width(), 1080);
  UIContentScaler::Uninstall();
  EXPECT_FLOAT_EQ(Stage::Inst().Width(), 1334) << "back to the fresh stage";
  // A scaler still listening would make the stage 886 x 1969 here.
  Screen::SetResolution(1080, 2400, true);
  EXPECT_FLOAT_EQ(Stage::Inst().Width(), 1334);
  EXPECT_FLOAT_EQ(Stage::Inst().Height(), 750);
}

}  // namespace
}  // namespace platform
