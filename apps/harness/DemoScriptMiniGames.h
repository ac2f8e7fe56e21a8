// The mini-game loops' shared kit (DemoScriptMiniGames.cpp, DemoScriptMiniGamesMore.cpp): the
// helpers of DemoScript's mini-game plays they call, a game opened at a level and left for home,
// its result, and a finger held on a game's stick.
//
//   detail_DemoScriptMiniGames::GameAt at;
//   auto game = co_await OpenToPlay<minigame::MiniGame7Dialog>(7, 1, "MiniGame7Dialog", at, ready);
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <tuple>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "minigame/framework/MiniGameChooseTemplateDialog.h"
#include "minigame/framework/MiniGameEntrance.h"
#include "minigame/merge/MiniGame1Units.h"
#include "platform/engine/Input.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Touches.h"

namespace client {

namespace detail_DemoScript {
// The helpers of the first mini-game plays (DemoScriptMiniGamePlays.cpp) and the kit's
// (DemoScriptKit.cpp): the tap of a button and of any control, with its line; the wait,
// bounded on both clocks, with its Error line when it gives up; a game opened at a level of its
// level choice from the mini-game entrance; a shown result panel; the play until it shows; the
// way home from a game and its level choice.
platform::Task<bool> OpenGameLevel(std::int32_t id, std::int32_t level, std::shared_ptr<minigame::MiniGameEntrance>& entrance,
                                   std::shared_ptr<minigame::MiniGameChooseTemplateDialog>& choose, const char* choice);
bool Tapped(platform::GObject* control, const char* what);
// False with an Error line naming `what` when it does not show.
bool Shows(bool shows, const std::string& what);
bool ResultShown(const minigame::MiniGameTemplateDialog& game);
platform::Task<int> PlayUntilResult(std::shared_ptr<minigame::MiniGameTemplateDialog> game, int maxFrames, std::string what,
                                    std::function<void()> eachFrame);
// The entrance's list of every game opened and game `id`'s button tapped (`what` in its line).
platform::Task<bool> TapEntranceGame(std::int32_t id, std::shared_ptr<minigame::MiniGameEntrance>& entrance, std::string what);
platform::Task<bool> LeaveGameLevel(platform::GButton* back, std::shared_ptr<minigame::MiniGameEntrance> entrance,
                                    std::string game, std::string choice, std::string what);
platform::Task<bool> LeaveGame(std::shared_ptr<minigame::MiniGameTemplateDialog> game,
                               std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose,
                               std::shared_ptr<minigame::MiniGameEntrance> entrance, std::string name, std::string what);
}  // namespace detail_DemoScript

namespace detail_DemoScriptMiniGames {

using minigame::GameHandler;
using minigame::MiniGameHero;
using platform::Input;
using platform::InputEvent;
using platform::Vector2;

// Plays `game` until its result panel shows (DemoScriptMiniGamePlays.cpp's PlayUntilResult, at most
// `maxFrames` frames, `eachFrame` after each): "won" or "lost", or empty (with the wait's Error
// line) when no result showed.
platform::Task<std::string> ResultOf(std::shared_ptr<minigame::MiniGameTemplateDialog> game, int maxFrames, std::string what,
                                     std::function<void()> eachFrame = {});

// A game opened at a level from the entrance, with the entrance and its level choice open under it.
struct GameAt {
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
};

// The game `id` at `level` of its level choice (DemoScriptMiniGamePlays.cpp's OpenGameLevel).
platform::Task<bool> OpenAt(std::int32_t id, std::int32_t level, GameAt& at);

// Home from a game opened by OpenAt: its back button, the level choice's and the entrance's
// (DemoScriptMiniGamePlays.cpp's LeaveGame).
platform::Task<bool> LeaveAt(std::shared_ptr<minigame::MiniGameTemplateDialog> game, GameAt& at, std::string name,
                             std::string what);

// The game `id` opened at `level` (OpenAt) and its screen `name` once `ready` holds for it; null
// (with the wait's Error line) when a step does not come.
template <class T, class Ready>
platform::Task<std::shared_ptr<T>> OpenToPlay(std::int32_t id, std::int32_t level, const char* name, GameAt& at, Ready ready) {
  if (!co_await OpenAt(id, level, at)) co_return nullptr;
  std::shared_ptr<T> game;
  auto shown = [&] {
    game = DemoScript::Visible<T>(name);
    return game && ready(*game);
  };
  if (!co_await detail_DemoScript::WaitFor(shown, name, {})) co_return nullptr;
  co_return game;
}

// A finger on a game's stick area, put down on the area's centre, held toward a direction a frame
// at a time, and lifted where it went down.
struct StickFinger {
  explicit StickFinger(platform::GObject& stickArea) : area(stickArea) {
    std::tie(cx, cy) = platform::touch::Centre(area);
    platform::touch::Down(area, cx, cy);
  }
  // The knob held 60 points from the middle toward (dx, dy).
  void Toward(float dx, float dy) {
    const float length = std::max(std::hypot(dx, dy), 1.0f);
    platform::touch::MoveTo(area, cx + dx / length * 60, cy + dy / length * 60);
  }
  void Lift() {
    if (!area.IsDisposed()) platform::touch::Up(area, cx, cy);
  }
  platform::GObject& area;
  float cx = 0;
  float cy = 0;
};

// The finger goes down on the drag area at `from`, moves to `to` over two frames and lifts there.
platform::Task<> Stroke(platform::GObject& area, Vector2 from, Vector2 to);
}  // namespace detail_DemoScriptMiniGames

}  // namespace client
