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

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {

// Dispatches the pushes of the local server's cues (testdata/server/sweep-cues.json, or the script
// of that name) to the default agent, in order, as the client receives them when the server sends
// them; fails when a cue is not there. For a test of what a cue leaves in the nodes; the sweep's
// own path to the server's cues is tested on loopback.
void DeliverCues(const std::vector<std::string>& cues, const std::string& script = "sweep-cues.json");

class BootedGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed.EnterBootScene();
    ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  }

  // Opens screen T by its dialog row name through the client's opening path and steps until the
  // opening has ended: the screen, or none when it did not open.
  template <class T>
  std::shared_ptr<T> OpenScreen(const std::string& name) {
    auto task = ui::UIHelper::OpenDialog<T>(name);
    if (!bed.StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return task.Result();
  }
  // Steps until a screen of class T is open and visible: that screen, or none when none became so.
  template <class T>
  std::shared_ptr<T> WaitVisible() {
    std::shared_ptr<T> dialog;
    bed.StepUntil([&] {
      dialog = ui::UIHelper::GetDialog<T>();
      return dialog && dialog->state == ui::State::Visible;
    });
    return dialog && dialog->state == ui::State::Visible ? dialog : nullptr;
  }
  // Closes the screen of the row name and steps until it is gone.
  void CloseScreen(const std::string& name) {
    ui::UIDialogManager::Instance().Close(name);
    bed.StepUntil([&] { return !ui::UIDialogManager::Instance().GetDialog(name); });
  }

  // Dispatches the named pushes of the demo account's accepted login (the local server's session
  // script, or the feature script of that name under testdata/server), in the script's order, as
  // the client receives them; fails when one is not there.
  void PushLogin(const std::set<std::string>& names, const std::string& script = "session.json");

  // Made before the bed, so that it sees the whole boot.
  core::LogCapture log;
  BootTestBed bed;
};

}  // namespace game
