// What the logic puzzles' tests share, on the games' test kit: a dialog row whose component holds
// the game's own controls, the back button and the result panel; the start of a game through
// InMiniGame against the local server; frames of the manual clock.
//
//   logictest::AddGameDialog<MiniGame24Dialog>(bed, "MiniGame24Dialog", {Node("level", "text")});
//   auto game = logictest::Start<MiniGame24Dialog>(bed, "MiniGame24Dialog", 24, 0);
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigame/testing/GameDialogKit.h"

namespace minigame::logictest {

inline platform::ObjectDesc Node(std::string name, std::string type, float x = 0, float y = 0, float width = 0,
                                 float height = 0) {
  return gamekit::Desc(std::move(name), std::move(type), x, y, width, height);
}

// The result panel and back button every game dialog has, after the game's own children.
inline platform::ObjectDesc GameRoot(std::vector<platform::ObjectDesc> children) {
  platform::ObjectDesc root;
  root.children = std::move(children);
  root.children.push_back(Node("btnBack", "button"));
  root.children.push_back(gamekit::ResultPanel());
  return root;
}

template <class Dialog>
void AddGameDialog(MiniGameTestBed& bed, const std::string& name, std::vector<platform::ObjectDesc> children,
                   std::vector<std::pair<std::string, double>> transitions = {}) {
  platform::ObjectDesc root = GameRoot(std::move(children));
  root.transitions = std::move(transitions);
  gamekit::RegisterDialog<Dialog>(bed, name, name, std::move(root));
}

// Opens game `id` at the level index through the launch path and waits for the assigned dialog.
template <class Dialog>
std::shared_ptr<Dialog> Start(MiniGameTestBed& bed, const std::string& name, std::int32_t id, std::int32_t level) {
  return gamekit::WaitForGame<Dialog>(bed, name, id, level,
                                      [id](const Dialog& game) { return !game.IsClosed() && game.miniGameId == id; });
}

inline void Run(MiniGameTestBed& bed, double seconds, double frame = 0.02) { gamekit::StepFor(bed, seconds, frame); }

inline std::vector<pbproto::MiniGameRequest> Sent(MiniGameTestBed& bed) { return gamekit::SentRequests(bed); }

}  // namespace minigame::logictest
