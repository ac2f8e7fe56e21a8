// What the tests of the brain-teaser games share, on the games' test kit: layout descriptions for
// the toolkit stand-in, the result panel every game carries, taps, and stepping the frame loop.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigame/testing/GameDialogKit.h"

namespace minigame::teaser_kit {

using gamekit::Tap;

inline platform::ObjectDesc Child(std::string name, std::string type, float x = 0, float y = 0, float w = 0, float h = 0) {
  return gamekit::Desc(std::move(name), std::move(type), x, y, w, h);
}

inline platform::ObjectDesc Typed(std::string name, std::string url, float x = 0, float y = 0, float w = 0, float h = 0) {
  return gamekit::Typed(std::move(name), std::move(url), x, y, w, h);
}

// The dialog's root: the game's widget, the back button, the change effect and the result panel.
inline platform::ObjectDesc GameRoot(platform::ObjectDesc widget) {
  platform::ObjectDesc root;
  root.children = {std::move(widget), Child("btnBack", "button"), Child("changeVfx", "loader3d"), gamekit::ResultPanel(true)};
  return root;
}

// Registers the dialog type `T` under `name` with its component `component` of "MiniGameTest".
template <class T>
void AddDialog(MiniGameTestBed& bed, const std::string& name, const std::string& component, platform::ObjectDesc root) {
  gamekit::RegisterDialog<T>(bed, name, component, std::move(root));
}

// Opens game `id` at the level index through the framework and waits for its dialog.
template <class T>
std::shared_ptr<T> Start(MiniGameTestBed& bed, const std::string& name, std::int32_t id, std::int32_t level) {
  return gamekit::WaitForGame<T>(bed, name, id, level,
                                 [id, level](const T& game) { return game.miniGameId == id && game.miniGameLevel == level; });
}

// Keeps the result panel of a game alive past its dialog, to check what a closed game showed.
struct PanelWatch {
  explicit PanelWatch(MiniGameTemplateDialog& game) : panel(gamekit::KeepPanel(game)) {}
  bool Shown() const { return panel && panel->Visible(); }
  std::shared_ptr<platform::GObject> panel;
};

inline void RunFor(MiniGameTestBed& bed, double seconds) { gamekit::StepFor(bed, seconds, 0.05); }

inline std::vector<pbproto::MiniGameRequest> Sent(MiniGameTestBed& bed) { return gamekit::SentRequests(bed); }

}  // namespace minigame::teaser_kit
