// The tour's mini-game loops past the first move: the merge defence played through its waves to
// its result, heroes bought as the gold comes and two alike merged by the player's finger.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "DemoScript.h"
#include "core/Log.h"
#include "minigame/merge/MiniGame1Dialog.h"
#include "minigame/merge/MiniGame1Units.h"
#include "platform/engine/Input.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Touches.h"

namespace client {

namespace detail_DemoScript {
// DemoScript.cpp's tap of a button, with its line.
bool Click(platform::GObject* control, const char* what);
}  // namespace detail_DemoScript

namespace detail_DemoScriptMiniGames {

using minigame::GameHandler;
using minigame::MiniGameHero;
using platform::Input;
using platform::InputEvent;
using platform::Vector2;

// Two heroes of the board that merge (one kind, one level below the top), or nulls.
std::pair<MiniGameHero*, MiniGameHero*> MergeablePair() {
  const std::vector<MiniGameHero*>& heroes = MiniGameHero::list;
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    for (std::size_t k = i + 1; k < heroes.size(); ++k) {
      MiniGameHero* a = heroes[i];
      MiniGameHero* b = heroes[k];
      if (a->type == b->type && a->level == b->level && !a->isTopLevel()) return {a, b};
    }
  }
  return {nullptr, nullptr};
}

// The stage point of a hero's centre, where the finger goes down on it.
Vector2 StagePoint(const MiniGameHero& hero) {
  const auto [x, y] = platform::touch::Centre(hero);
  return {x, y};
}

// The finger (the stage's touch and the engine's pointer, as a phone reports both) goes down on
// `from`, moves onto `onto` and lifts there, a frame for each; the board reads the pointer in its
// update of the next frame.
platform::Task<> DragHero(MiniGameHero& from, MiniGameHero& onto) {
  platform::Stage& stage = platform::Stage::Inst();
  const Vector2 a = StagePoint(from);
  const Vector2 b = StagePoint(onto);
  stage.SetTouchPosition(0, a.x, a.y);
  Input::Inject(InputEvent::PointerDown(a));
  co_await platform::Yield();
  co_await platform::Yield();
  stage.SetTouchPosition(0, b.x, b.y);
  Input::Inject(InputEvent::PointerMove(b));
  co_await platform::Yield();
  co_await platform::Yield();
  Input::Inject(InputEvent::PointerUp(b));
  co_await platform::Yield();
  co_await platform::Yield();
}

}  // namespace detail_DemoScriptMiniGames

platform::Task<bool> DemoScript::PlayMergeDefenceToResult(std::shared_ptr<minigame::MiniGame1Dialog> game) {
  using namespace detail_DemoScriptMiniGames;
  using detail_DemoScript::Click;
  // Three waves of a minute at most each, at the screens' 30 frames a second, and a little more.
  constexpr int kPlayFrames = 6000;
  const minigame::UnitWidget& board = *game->widget;
  auto ended = [&] { return GameHandler::isGameOver || game->IsClosed(); };
  int bought = 0;
  int merged = 0;
  int frames = 0;
  std::int32_t topLevel = 1;
  for (; frames < kPlayFrames && !ended(); ++frames) {
    co_await platform::Yield();
    if (ended()) break;
    // Every half second: a hero bought when the gold pays for the next one and a seat is free,
    // else two alike merged.
    if (frames % 15 != 0) continue;
    const std::int32_t cost = MiniGameHero::GetCost();
    if (cost >= 0 && GameHandler::gold >= cost && MiniGameHero::list.size() < MiniGameHero::inventory.size()) {
      if (Click(board.btnSummon, "the merge defence's summon button")) ++bought;
      continue;
    }
    const auto [a, b] = MergeablePair();
    if (!a) continue;
    const std::int32_t level = a->level;
    std::weak_ptr<platform::GObject> keep = a->weak_from_this();
    co_await DragHero(*b, *a);
    if (keep.expired() || ended()) continue;
    if (a->level == level + 1) {
      ++merged;
      topLevel = std::max(topLevel, a->level);
      core::Log::Info("[Demo] the merge defence merged two level-" + std::to_string(level) + " heroes into one of level " +
                      std::to_string(a->level));
    } else {
      core::Log::Error("[Demo] the merge defence did not merge the dragged hero: level " + std::to_string(a->level));
      co_return false;
    }
  }
  auto shown = [&] { return board.resultPanel && board.resultPanel->Content() && board.resultPanel->Content()->Visible(); };
  // The panel follows the game's end after its delay.
  for (int i = 0; i < 90 && GameHandler::isGameOver && !shown(); ++i) co_await platform::Yield();
  if (!GameHandler::isGameOver || !shown()) {
    core::Log::Error("[Demo] the merge defence showed no result after " + std::to_string(frames) + " frames of play");
    co_return false;
  }
  const bool won = board.resultPanel->_iconWin && board.resultPanel->_iconWin->Visible();
  core::Log::Info("[Demo] reach: mini-game 1 played to its result: " + std::string(won ? "won" : "lost") + " at wave " +
                  std::to_string(GameHandler::curWave) + " of " + std::to_string(game->totWaves) + " after " +
                  std::to_string(frames) + " frames, " + std::to_string(bought) + " heroes bought, " + std::to_string(merged) +
                  " merges by the finger's drag (the highest level " + std::to_string(topLevel) + ")");
  co_return true;
}

}  // namespace client
