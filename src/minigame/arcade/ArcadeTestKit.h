// Test helpers of the arcade games (tests only), on the games' shared kit: the dialog row of a
// game in the test bed's package, its start through the launch path against the local server,
// frames of the manual clock, taps and swipes.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigame/testing/GameDialogKit.h"
#include "platform/uitk/Stage.h"

namespace minigame::arcadetest {

using gamekit::Desc;
using gamekit::KeepPanel;
using gamekit::Typed;

// The dialog `name` of class T: its playfield `widget`, the back button and the result panel,
// in the test bed's package.
template <class T>
void AddDialog(MiniGameTestBed& bed, const std::string& name, platform::ObjectDesc widget,
               std::vector<platform::ObjectDesc> extra = {}) {
  platform::ObjectDesc root = Desc("root", "component", 0, 0, 1080, 1920);
  root.children = {std::move(widget), Desc("btnBack", "button"), gamekit::ResultPanel()};
  for (auto& e : extra) root.children.push_back(std::move(e));
  gamekit::RegisterDialog<T>(bed, name, name, std::move(root));
}

// Opens game `gameId` at the level index through the launch path and waits for its Assign.
template <class T>
std::shared_ptr<T> Start(MiniGameTestBed& bed, const std::string& name, std::int32_t gameId, std::int32_t level) {
  std::shared_ptr<T> game = gamekit::WaitForGame<T>(bed, name, gameId, level);
  EXPECT_TRUE(game);
  return game;
}

// Frames of 50 ms for `seconds` of game time.
inline void Advance(MiniGameTestBed& bed, double seconds) {
  gamekit::StepFrames(bed, static_cast<int>(seconds / 0.05 + 0.5), 0.05);
}

inline void Tap(platform::GObject* target) {
  ASSERT_TRUE(target);
  gamekit::Tap(target);
}

// A finger put down on `target` at (x0, y0) of the stage and lifted at (x1, y1).
inline void Swipe(platform::GObject* target, float x0, float y0, float x1, float y1) {
  ASSERT_TRUE(target);
  platform::Stage::Inst().SetTouchPosition(0, x0, y0);
  target->TouchBegin(0);
  platform::Stage::Inst().SetTouchPosition(0, x1, y1);
  target->TouchEnd(0);
}

}  // namespace minigame::arcadetest
