// A GoogleTest fixture for the tests that go through the real start-up: the boot test bed with
// the boot scene entered and stepped until the boot has ended ("Boot End!"), the engine's log
// recorded from before the boot. The test body finds the game's agent and its screens as the
// client would.
//
//   class MyWiringTest : public game::BootedGameTest {};
//   TEST_F(MyWiringTest, TheStartUpFillsTheSlot) {
//     EXPECT_TRUE(SomeServices::Get().slot);
//     EXPECT_FALSE(log.Contains(core::LogLevel::Error, "[My]"));
//   }
#pragma once

#include <gtest/gtest.h>

#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"

namespace game {

class BootedGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed.EnterBootScene();
    ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  }

  // Made before the bed, so that it sees the whole boot.
  core::LogCapture log;
  BootTestBed bed;
};

}  // namespace game
