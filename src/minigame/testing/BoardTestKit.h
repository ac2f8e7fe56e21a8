// Test helpers of the board games (tests only), on the games' test kit: package descriptions built
// in code, the game's dialog row under the test bed's package, the start through the launch path,
// frame steps and the requests the local game server received.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigame/testing/GameDialogKit.h"

namespace minigame::boardtest {

using gamekit::Desc;
using gamekit::KeepPanel;

// A package item of another package, as a child.
inline platform::ObjectDesc Item(std::string name, std::string src, float x = 0, float y = 0, float w = 0, float h = 0) {
  return gamekit::Typed(std::move(name), std::move(src), x, y, w, h);
}

// The dialog `name` of class T: its component is `widget`, the back button and the result panel
// (plus `extra` children of the root), in the test bed's package.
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

inline std::vector<pbproto::MiniGameRequest> Sent(MiniGameTestBed& bed) { return gamekit::SentRequests(bed); }

// A tap on any object (its click listeners).
inline void Tap(platform::GObject* target) {
  ASSERT_TRUE(target);
  gamekit::Tap(target);
}

}  // namespace minigame::boardtest
