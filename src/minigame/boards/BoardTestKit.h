// Test helpers of the board games (tests only): package descriptions built in code, the game's
// dialog row under the test bed's package, the start through the launch path, frame steps and
// the requests the local game server received.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "minigame/framework/MiniGameHelper.h"
#include "minigame/testing/MiniGameTestBed.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"

namespace minigame::boardtest {

inline platform::ObjectDesc Desc(std::string name, std::string type = "component", float x = 0, float y = 0, float w = 0,
                                 float h = 0) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.x = x;
  d.y = y;
  d.width = w;
  d.height = h;
  return d;
}

// A package item of another package, as a child.
inline platform::ObjectDesc Item(std::string name, std::string src, float x = 0, float y = 0, float w = 0, float h = 0) {
  platform::ObjectDesc d = Desc(std::move(name), "component", x, y, w, h);
  d.src = std::move(src);
  return d;
}

// The dialog `name` of class T: its component is `widget`, the back button and the result panel
// (plus `extra` children of the root), in the test bed's package.
template <class T>
void AddDialog(MiniGameTestBed& bed, const std::string& name, platform::ObjectDesc widget,
               std::vector<platform::ObjectDesc> extra = {}) {
  platform::ObjectDesc root = Desc("root", "component", 0, 0, 1080, 1920);
  platform::ObjectDesc panel = Desc("resultPanel");
  panel.visible = false;
  panel.children = {Desc("iconWin"), Desc("iconLose"), Desc("btnBg", "button")};
  root.children = {std::move(widget), Desc("btnBack", "button"), panel};
  for (auto& e : extra) root.children.push_back(std::move(e));
  platform::UIPackage::GetByName("MiniGameTest")->AddComponentDesc(name, root);
  ui::UITemplateRow& row = bed.Player().Rows()[name];
  row.Name = name;
  row.Package = {"MiniGameTest"};
  row.Component = name;
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<T>(name)});
}

// Opens game `gameId` at the level index through the launch path and waits for its Assign.
template <class T>
std::shared_ptr<T> Start(MiniGameTestBed& bed, const std::string& name, std::int32_t gameId, std::int32_t level) {
  MiniGameHelper::InMiniGame(gameId, level);
  std::shared_ptr<T> game;
  EXPECT_TRUE(bed.Loop().StepUntil([&] {
    game = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
    return game && game->miniGameId == gameId;
  }));
  return game;
}

// Frames of 50 ms for `seconds` of game time.
inline void Advance(MiniGameTestBed& bed, double seconds) {
  const int frames = static_cast<int>(seconds / 0.05 + 0.5);
  for (int i = 0; i < frames; ++i) bed.Loop().Player().Step(0.05);
}

inline std::vector<pbproto::MiniGameRequest> Sent(MiniGameTestBed& bed) {
  bed.Loop().Settle();
  return bed.Sent<pbproto::MiniGameRequest>("MiniGameRequest");
}

// The result panel's control, kept alive past the dialog's dispose so that a closed game's
// panel can still be read.
inline std::shared_ptr<platform::GObject> KeepPanel(const MiniGameTemplateDialog& game) {
  return game._resultPanel && game._resultPanel->Content() ? game._resultPanel->Content()->shared_from_this() : nullptr;
}

// A tap on any object (its click listeners).
inline void Tap(platform::GObject* target) {
  ASSERT_TRUE(target);
  platform::EventContext ctx;
  ctx.sender = ctx.initiator = target;
  target->OnClick().Call(ctx);
}

}  // namespace minigame::boardtest
