// What the board games' tests share: a dialog row whose component (in the test package
// "MiniGameTest") holds the game's own controls, the back button and the result panel; the
// start of a game through InMiniGame against the local server; frames of the manual clock.
//
//   logictest::AddGameDialog<MiniGame24Dialog>(bed, "MiniGame24Dialog", {Node("level", "text")});
//   auto game = logictest::Start<MiniGame24Dialog>(bed, "MiniGame24Dialog", 24, 0);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigame/framework/MiniGameHelper.h"
#include "minigame/testing/MiniGameTestBed.h"
#include "platform/uitk/UIPackage.h"
#include "ui/UIDialogManager.h"

namespace minigame::logictest {

inline platform::ObjectDesc Node(std::string name, std::string type, float x = 0, float y = 0, float width = 0, float height = 0) {
  platform::ObjectDesc d;
  d.name = std::move(name);
  d.type = std::move(type);
  d.x = x;
  d.y = y;
  d.width = width;
  d.height = height;
  return d;
}

// The result panel and back button every game dialog has, after the game's own children.
inline platform::ObjectDesc GameRoot(std::vector<platform::ObjectDesc> children) {
  platform::ObjectDesc root;
  platform::ObjectDesc result = Node("resultPanel", "component");
  result.visible = false;
  result.children = {Node("iconWin", "component"), Node("iconLose", "component"), Node("btnBg", "button")};
  root.children = std::move(children);
  root.children.push_back(Node("btnBack", "button"));
  root.children.push_back(result);
  return root;
}

template <class Dialog>
void AddGameDialog(MiniGameTestBed& bed, const std::string& name, std::vector<platform::ObjectDesc> children,
                   std::vector<std::pair<std::string, double>> transitions = {}) {
  platform::ObjectDesc root = GameRoot(std::move(children));
  root.transitions = std::move(transitions);
  platform::UIPackage::GetByName("MiniGameTest")->AddComponentDesc(name, root);
  ui::UITemplateRow& row = bed.Player().Rows()[name];
  row.Name = name;
  row.Package = {"MiniGameTest"};
  row.Component = name;
  ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<Dialog>(name)});
}

// Opens game `id` at the level index through the launch path and waits for the assigned dialog.
template <class Dialog>
std::shared_ptr<Dialog> Start(MiniGameTestBed& bed, const std::string& name, std::int32_t id, std::int32_t level) {
  MiniGameHelper::InMiniGame(id, level);
  std::shared_ptr<Dialog> game;
  bed.Loop().StepUntil([&] {
    game = std::dynamic_pointer_cast<Dialog>(ui::UIDialogManager::Instance().GetDialog(name));
    return game && !game->IsClosed() && game->miniGameId == id;
  });
  return game && !game->IsClosed() && game->miniGameId == id ? game : nullptr;
}

inline void Run(MiniGameTestBed& bed, double seconds, double frame = 0.02) {
  for (double t = 0; t < seconds - 1e-9; t += frame) bed.Loop().Player().Step(frame);
}

inline std::vector<pbproto::MiniGameRequest> Sent(MiniGameTestBed& bed) {
  bed.Loop().Settle();
  return bed.Sent<pbproto::MiniGameRequest>("MiniGameRequest");
}

}  // namespace minigame::logictest
