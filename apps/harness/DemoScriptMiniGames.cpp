// The tour's mini-game loops past the first move: the merge defence played through its waves to
// its result, heroes bought as the gold comes and two alike merged by the player's finger; the
// chain shooter's second level, opened from its level choice once the first is passed, played
// with its treasure groups, gates, tower and skill; the word puzzles' poem completed by dragging
// its tiles onto the blanks, and their second level's wrong characters found; the grid room's map
// moved and zoomed by the mouse, and its match gone on to the rooms' taking; the falling snake's
// first level eaten clean by the finger's swipes; the tile tray's board tapped clear; the sound
// pairs matched; the river crossed; the tunnel run past its first level, each next platform turned
// under the runner; the throwing game's shots aimed by the finger's drag; the card duel fought
// card by card; the coin cart driven up by its held button; the maze walked to its three enemies;
// the match board's swaps tapped until its threes clear a way across it; the chain shooter's hero
// steered under the chain; the mixed puzzles' two games played in turn; the drill fired at the
// chain whenever it is ready.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "config/MiniGame22Level.h"
#include "config/MiniGame22LevelTable.h"
#include "config/MiniGame45Level.h"
#include "core/Log.h"
#include "minigame/arcade/cardduel/MiniGame19Dialog.h"
#include "minigame/arcade/blockhop/MiniGame2Dialog.h"
#include "minigame/arcade/coincart/MiniGame6Dialog.h"
#include "minigame/arcade/eaters/MiniGame26Dialog.h"
#include "minigame/arcade/gaterunner/MiniGame29Dialog.h"
#include "minigame/arcade/knives/MG32Joystick.h"
#include "minigame/arcade/knives/MiniGame32Dialog.h"
#include "minigame/arcade/scorerunner/MiniGame21Dialog.h"
#include "minigame/arcade/snake/MiniGame68Dialog.h"
#include "minigame/arcade/stonebreaker/MiniGame79Dialog.h"
#include "minigame/arcade/snake/MiniGame68Logic.h"
#include "minigame/arcade/throwing/MiniGame25Dialog.h"
#include "minigame/arcade/tunnel/MiniGame70Dialog.h"
#include "minigame/arcade/tunnel/MiniGame70Logic.h"
#include "minigame/arcade/weightrunner/MiniGame22Dialog.h"
#include "minigame/boards/BagLikeDialog.h"
#include "minigame/boards/MiniGame54Dialog.h"
#include "minigame/boards/MiniGame55Dialog.h"
#include "minigame/boards/MiniGame62Dialog.h"
#include "minigame/boards/MiniGame63Dialog.h"
#include "minigame/boards/MiniGame78Dialog.h"
#include "minigame/boards/MiniGame7Dialog.h"
#include "minigame/brainteasers/MiniGame36Dialog.h"
#include "minigame/brainteasers/MiniGame45Dialog.h"
#include "minigame/brainteasers/MiniGame50Dialog.h"
#include "minigame/chain/ChainGameState.h"
#include "minigame/chain/MiniGame37Chain.h"
#include "minigame/chain/SnakeMovePanel.h"
#include "minigame/framework/MiniGameChooseTemplateDialog.h"
#include "minigame/framework/MiniGameChooseTemplateItem.h"
#include "minigame/framework/MiniGameEntrance.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/framework/MiniGameResult.h"
#include "minigame/gridroom/EvilEntities.h"
#include "minigame/gridroom/EvilScreens.h"
#include "minigame/gridroom/EvilWorld.h"
#include "minigame/gridroom/Joystick.h"
#include "minigame/logic/MiniGame14Dialog.h"
#include "minigame/logic/MiniGame24Dialog.h"
#include "minigame/merge/MiniGame1Dialog.h"
#include "minigame/merge/MiniGame1Units.h"
#include "minigame/puzzles/MiniGame31Dialog.h"
#include "minigame/puzzles/TapPuzzleDialogs.h"
#include "minigame/shooters/MiniGame37Dialog.h"
#include "minigame/shooters/MiniGame44Dialog.h"
#include "minigame/shooters/MiniGame4Dialog.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Touches.h"
#include "platform/uitk/Transition.h"

namespace client {

namespace detail_DemoScript {
// DemoScript.cpp's helpers: the tap of a button and of any control, with its line; the wait,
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
platform::Task<bool> LeaveGameLevel(platform::GButton* back, std::shared_ptr<minigame::MiniGameEntrance> entrance, std::string game,
                                    std::string choice, std::string what);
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

// Plays `game` until its result panel shows (DemoScript.cpp's PlayUntilResult, at most
// `maxFrames` frames, `eachFrame` after each): "won" or "lost", or empty (with the wait's Error
// line) when no result showed.
platform::Task<std::string> ResultOf(std::shared_ptr<minigame::MiniGameTemplateDialog> game, int maxFrames, std::string what,
                                     std::function<void()> eachFrame = {}) {
  const int frames = co_await detail_DemoScript::PlayUntilResult(game, maxFrames, std::move(what), std::move(eachFrame));
  if (frames < 0) co_return std::string();
  co_return game->_resultPanel->_iconWin && game->_resultPanel->_iconWin->Visible() ? "won" : "lost";
}

// A game opened at a level from the entrance, with the entrance and its level choice open under it.
struct GameAt {
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
};

// The game `id` at `level` of its level choice (DemoScript.cpp's OpenGameLevel).
platform::Task<bool> OpenAt(std::int32_t id, std::int32_t level, GameAt& at) {
  auto opened = detail_DemoScript::OpenGameLevel(id, level, at.entrance, at.choose, "MiniGameChooseTemplateDialog");
  co_return co_await std::move(opened);
}

// Home from a game opened by OpenAt: its back button, the level choice's and the entrance's
// (DemoScript.cpp's LeaveGame).
platform::Task<bool> LeaveAt(std::shared_ptr<minigame::MiniGameTemplateDialog> game, GameAt& at, std::string name,
                             std::string what) {
  auto home = detail_DemoScript::LeaveGame(std::move(game), std::move(at.choose), std::move(at.entrance), std::move(name),
                                           std::move(what));
  co_return co_await std::move(home);
}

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
}  // namespace detail_DemoScriptMiniGames

using detail_DemoScript::Click;
using detail_DemoScript::Shows;
using detail_DemoScript::Tapped;
using detail_DemoScript::WaitFor;
using detail_DemoScriptMiniGames::GameAt;
using detail_DemoScriptMiniGames::LeaveAt;
using detail_DemoScriptMiniGames::OpenAt;
using detail_DemoScriptMiniGames::OpenToPlay;
using detail_DemoScriptMiniGames::ResultOf;

platform::Task<bool> DemoScript::PlayMergeDefenceToResult(std::shared_ptr<minigame::MiniGame1Dialog> game) {
  using namespace detail_DemoScriptMiniGames;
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

platform::Task<bool> DemoScript::PlayChainLevel2() {
  using minigame::MiniGame37Helper;
  constexpr std::int32_t kGame = 37;
  // Three minutes of game time at the screens' 30 frames a second.
  constexpr int kPlayFrames = 5400;
  GameAt at;
  // The treasures' kinds are the mini-games' random draws, from the source the games before drew
  // from as long as they played: seeded before the level starts, it plays the same in every run.
  minigame::MiniGameRandom::Seed(37);
  // Level 2 opens once level 1 is passed (the play of the games by themselves won it).
  auto open = OpenToPlay<minigame::MiniGame37Dialog>(kGame, 2, "MiniGame37Dialog", at,
                         [&](minigame::MiniGame37Dialog& g) {
                           return g.curLevel() == 2 && MiniGame37Helper::Get().isGaming &&
                                     MiniGame37Helper::Get().snakeMovePanel;
                         });
  std::shared_ptr<minigame::MiniGame37Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  MiniGame37Helper& h = MiniGame37Helper::Get();
  core::Log::Info("[Demo] MiniGame37Dialog plays level 2: damage " + std::to_string(h.damage) + ", " +
                  std::to_string(h.bulletCount) + " bullet a volley; dialog stack:" + DialogStack());
  // The hero stays under the chain's way down and shoots each group as it comes; the skill's
  // button is tapped whenever the suns caught have filled its bar.
  int skills = 0;
  int treasures = 0;
  bool towerShown = false;
  bool iceBullets = false;
  bool fireBullets = false;
  int suns = 0;
  std::vector<std::weak_ptr<minigame::Snake37Treasure>> dropsSeen;
  auto eachFrame = [&] {
    if (!h.isGaming) return;
    for (const auto& tower : h.towerList) towerShown = towerShown || (tower && tower->canShow);
    for (const auto& bullet : h.bulletList) {
      const auto* b = dynamic_cast<const minigame::MiniGame37Bullet*>(bullet.get());
      iceBullets = iceBullets || (b && b->bulletType == minigame::BulletType::Ice);
      fireBullets = fireBullets || (b && b->bulletType == minigame::BulletType::Fire);
    }
    for (const auto& drop : h.sunList) {
      if (!drop) continue;
      bool known = false;
      for (const auto& seen : dropsSeen) known = known || seen.lock() == drop;
      if (known) continue;
      dropsSeen.push_back(drop);
      ++(drop->isTreasure ? treasures : suns);
    }
    if (h.mySkillHaveCount >= h.mySkillNeedCount && h.mySkillNeedCount > 0 && !h.isInBigSkillMode) {
      if (Click(game->_mySkill, "game 37's skill button")) ++skills;
    }
  };
  const int frames = co_await detail_DemoScript::PlayUntilResult(game, kPlayFrames, "game 37 at level 2", eachFrame);
  if (frames < 0) co_return false;
  const bool won = game->_resultPanel->_iconWin && game->_resultPanel->_iconWin->Visible();
  core::Log::Info("[Demo] reach: mini-game 37 played past its first level: level 2 " + std::string(won ? "won" : "lost") +
                  " after " + std::to_string(frames) + " frames, " + std::to_string(treasures) + " treasures and " +
                  std::to_string(suns) + " suns dropped by the broken groups, the skill used " + std::to_string(skills) +
                  " times, the tower " + (towerShown ? "called" : "not called") + ", bullets turned by the ice gate " +
                  (iceBullets ? "yes" : "no") + " and the fire gate " + (fireBullets ? "yes" : "no") + "; at the end damage " +
                  std::to_string(h.damage) + ", " + std::to_string(h.bulletCount) + " bullets a volley, speed-up " +
                  std::to_string(h.attackCDExtraSpeed));
  auto home = LeaveAt(std::move(game), at, "MiniGame37Dialog", "the chain shooter");
  co_return co_await std::move(home);
}

namespace detail_DemoScriptMiniGames {

// The stage point of the middle of an object's parent's rectangle of the object's size: where the
// word puzzles look for a tile or a slot under the finger.
Vector2 ParentRectMiddle(const platform::GObject& o) {
  const auto [x, y] = platform::touch::Origin(*o.Parent());
  return {x + o.Width() / 2, y + o.Height() / 2};
}

// The finger goes down on the drag area at `from`, moves to `to` over two frames and lifts there.
platform::Task<> Stroke(platform::GObject& area, Vector2 from, Vector2 to) {
  auto keep = area.shared_from_this();
  platform::touch::Down(area, from.x, from.y);
  co_await platform::Yield();
  platform::touch::MoveTo(area, (from.x + to.x) / 2, (from.y + to.y) / 2);
  co_await platform::Yield();
  platform::touch::MoveTo(area, to.x, to.y);
  co_await platform::Yield();
  platform::touch::Up(area, to.x, to.y);
  co_await platform::Yield();
}

}  // namespace detail_DemoScriptMiniGames

platform::Task<bool> DemoScript::PlayWordPuzzles() {
  using namespace detail_DemoScriptMiniGames;
  using minigame::MiniGame36Dialog;
  constexpr std::int32_t kGame = 36;
  // The level's own countdown (90 seconds) ends a play that went wrong; a little more.
  constexpr int kPlayFrames = 2900;
  std::string line;
  for (const std::int32_t level : {1, 2}) {
    GameAt at;
    auto open = OpenToPlay<MiniGame36Dialog>(kGame, level, "MiniGame36Dialog", at,
                           [&](MiniGame36Dialog& g) {
                             return g.curLevel() == level && g.helper && !g.isGameOver;
                           });
    std::shared_ptr<MiniGame36Dialog> game = co_await std::move(open);
    if (!game) co_return false;
    for (int i = 0; i < 3; ++i) co_await platform::Yield();  // its first redraws
    std::string moves;
    if (auto* poem = dynamic_cast<minigame::MiniGame36HelperOne*>(game->helper.get())) {
      // Each tile dragged onto its blank: the tile's picture names the character the blank lacks.
      if (!game->touch) co_return Shows(false, "the poem's drag area");
      int placed = 0;
      for (std::size_t k = 0; k < poem->blockItem.size() && !game->isGameOver; ++k) {
        if (!poem->blockCanTouch[k]) continue;
        const auto slot = static_cast<std::size_t>(poem->blankIndex[k]);
        if (slot >= poem->oracleItem.size()) continue;
        co_await Stroke(*game->touch, ParentRectMiddle(*poem->blockItem[k]), ParentRectMiddle(*poem->oracleItem[slot]));
        if (!poem->isEmpty[slot]) ++placed;
      }
      moves = std::to_string(placed) + " tiles dragged onto their blanks of the poem";
    } else if (auto* hunt = dynamic_cast<minigame::MiniGame36HelperZero*>(game->helper.get())) {
      // A tap on a cell reaches its column's list, then the grid: first a right cell (a chance
      // spent), then each wrong one, which takes its correction.
      const int rows = hunt->rowCnt;
      if (rows <= 0 || !hunt->charList) co_return Shows(false, "the hunt's grid of cells");
      std::vector<int> taps;
      for (int i = 0; i < static_cast<int>(hunt->blockList.size()) && taps.empty(); ++i)
        if (!hunt->requestCorrect.contains(i)) taps.push_back(i);
      for (const auto& [index, text] : hunt->requestCorrect) taps.push_back(index);
      std::string corrected;
      for (const int index : taps) {
        if (game->isGameOver) break;
        platform::GObject* column = hunt->charList->GetChildAt(index / rows);
        auto* cells = column && column->AsCom() ? dynamic_cast<platform::GList*>(column->AsCom()->GetChild("list")) : nullptr;
        if (!cells || !cells->GetChildAt(index % rows)) co_return Shows(false, "the hunt's cell " + std::to_string(index));
        const std::string what = "the hunt's cell " + std::to_string(index) + " (\"" + hunt->blockList[index]->Text() + "\")";
        Tapped(cells->GetChildAt(index % rows), what.c_str());
        Tapped(column, "its column");
        co_await platform::Yield();
        corrected += " " + hunt->blockList[index]->Text();
      }
      moves = std::to_string(taps.size()) + " cells tapped, the grid reading" + corrected + ", " +
              std::to_string(game->chancedata) + " chances left";
    } else {
      co_return Shows(false, "the word puzzle's level type");
    }
    const std::string result = co_await ResultOf(game, kPlayFrames, "game 36");
    if (result.empty()) co_return false;
    line += (line.empty() ? "" : "; ") + std::string("level ") + std::to_string(level) + " " + result + ": " + moves;
    core::Log::Info("[Demo] MiniGame36Dialog's level " + std::to_string(level) + " " + result);
    auto home = LeaveAt(std::move(game), at, "MiniGame36Dialog", "the word puzzles");
    if (!co_await std::move(home)) co_return false;
  }
  core::Log::Info("[Demo] reach: mini-game 36 played past its first level: " + line);
  co_return true;
}

namespace detail_DemoScriptMiniGames {

std::string GridRoomAt(platform::Vector3 p) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return text;
}

// A finger goes down on the centre of the grid room's stick, pushes it by (dx, dy) stage units in
// six steps (the UI's y points down), holds it while `going` holds and the search for a room
// lasts, at most `frames` frames, and lifts; the frames held.
platform::Task<int> HoldGridRoomStick(std::shared_ptr<minigame::EvilDialog> game, float dx, float dy, int frames,
                                      std::function<bool()> going) {
  platform::GObject& area = *game->_joystick->_touchArea;
  const auto [x, y] = platform::touch::Centre(area);
  platform::touch::Down(area, x, y);
  constexpr int kSteps = 6;
  for (int i = 1; i <= kSteps; ++i) {
    const float f = static_cast<float>(i) / kSteps;
    platform::touch::MoveTo(area, x + dx * f, y + dy * f);
    co_await platform::Yield();
  }
  int held = 0;
  for (; held < frames && game->World()->Stage == minigame::EvilGameStage::FindRoom && going(); ++held)
    co_await platform::Yield();
  platform::touch::Up(area, x + dx, y + dy);
  // The lift reaches the stick a frame later; the next finger comes after it.
  for (int i = 0; i < 3; ++i) co_await platform::Yield();
  co_return held;
}

// Where a head-on push into the grid room's wall ended.
struct GridRoomHeadOn {
  int held = 0;
  float highest = 0;
  platform::Vector3 to;
};

// The stick pushed straight up, head-on into the wall above the player (its row starts at
// y = 3.5), and held until the player has slid half a unit along it, to the left for `side` -1
// and to the right for 1.
platform::Task<GridRoomHeadOn> PushGridRoomStickStraightUp(std::shared_ptr<minigame::EvilDialog> game, float side) {
  minigame::EvilWorld* world = game->World().get();
  const auto position = [world] { return world->player().actor.Position; };
  const platform::Vector3 from = position();
  GridRoomHeadOn out;
  out.highest = from.y;
  // Named before the await: GCC 12 destroys a lambda temporary inside a `co_await` twice.
  std::function<bool()> going = [&] {
    out.highest = std::max(out.highest, position().y);
    return (position().x - from.x) * side < 0.5f;
  };
  out.held = co_await HoldGridRoomStick(game, 0, -60, 240, std::move(going));
  out.to = position();
  out.highest = std::max(out.highest, out.to.y);
  co_return out;
}

}  // namespace detail_DemoScriptMiniGames

platform::Task<bool> DemoScript::PushGridRoomPlayerHeadOn(std::shared_ptr<minigame::EvilDialog> game, bool rightHalf) {
  using namespace detail_DemoScriptMiniGames;
  std::shared_ptr<minigame::EvilWorld> world = game->World();
  const char* half = rightHalf ? "right" : "left";
  // The left half's cells prefer no slide: head-on, the player slides a quarter clockwise of the
  // wall's facing, left. The right half's (x 5.5 on) prefer the slide to the right: the player
  // first goes up and to the right along the wall until it is under them.
  const platform::Vector3 from = world->player().actor.Position;
  int along = 0;
  if (rightHalf) {
    minigame::EvilWorld* w = world.get();
    std::function<bool()> toRightHalf = [w] { return w->player().actor.Position.x < 6.6f; };
    along = co_await HoldGridRoomStick(game, 60, -60, 120, std::move(toRightHalf));
  }
  const platform::Vector3 under = world->player().actor.Position;
  const GridRoomHeadOn push = co_await PushGridRoomStickStraightUp(game, rightHalf ? 1.0f : -1.0f);
  const float slid = (push.to.x - under.x) * (rightHalf ? 1.0f : -1.0f);
  if ((rightHalf && !(under.x >= 6.6f)) || !(slid >= 0.5f) || push.highest >= 3.5f || push.highest < 3.0f) {
    core::Log::Error(std::string("[Demo] the grid room's player pushed straight up into the wall's ") + half +
                     " half went from " + GridRoomAt(from) + " by " + GridRoomAt(under) + " to " + GridRoomAt(push.to) +
                     ", highest y " + std::to_string(push.highest) + ", " + std::to_string(along) + " and " +
                     std::to_string(push.held) + " frames held");
    co_return false;
  }
  core::Log::Info(std::string("[Demo] reach: the grid room's player pushed head-on into the wall's ") + half + " half slid " +
                  half + " along it: from " + GridRoomAt(under) + " to " + GridRoomAt(push.to) + " in " +
                  std::to_string(push.held) + " frames, highest y " + std::to_string(push.highest) +
                  " below the wall's row at 3.5");
  co_return true;
}

namespace detail_DemoScriptMiniGames {

// Where a walk over the grid room's open cells ended.
struct GridRoomWalk {
  bool arrived = false;
  int held = 0;
  platform::Vector3 from;
  platform::Vector3 to;
};

// The stick held toward (sx, sy), each -1, 0 or 1 (the UI's y points down, the world's up), until
// the player has gone a unit each way it is pushed; a walk with sy 0 must keep the player's row.
platform::Task<GridRoomWalk> WalkGridRoomStick(std::shared_ptr<minigame::EvilDialog> game, float sx, float sy) {
  const std::shared_ptr<minigame::EvilWorld> world = game->World();
  minigame::EvilWorld* w = world.get();
  GridRoomWalk out;
  out.from = w->player().actor.Position;
  const platform::Vector3 from = out.from;
  const auto arrived = [w, from, sx, sy] {
    const platform::Vector3 p = w->player().actor.Position;
    return (sx == 0 || (p.x - from.x) * sx >= 1.0f) && (sy == 0 || (from.y - p.y) * sy >= 1.0f);
  };
  // Named before the await: GCC 12 destroys a lambda temporary inside a `co_await` twice.
  std::function<bool()> going = [arrived] { return !arrived(); };
  out.held = co_await HoldGridRoomStick(game, 60 * sx, 60 * sy, 240, std::move(going));
  out.to = w->player().actor.Position;
  out.arrived = arrived() && (sy != 0 || std::fabs(out.to.y - from.y) <= 0.05f);
  co_return out;
}

}  // namespace detail_DemoScriptMiniGames

platform::Task<bool> DemoScript::WalkGridRoomPlayerDownLeft(std::shared_ptr<minigame::EvilDialog> game) {
  using namespace detail_DemoScriptMiniGames;
  // Away from the wall, down and to the left over open cells: the wall check walks the cells of
  // each step's line downward and leftward.
  const GridRoomWalk walk = co_await WalkGridRoomStick(std::move(game), -1, 1);
  if (!walk.arrived) {
    core::Log::Error("[Demo] the grid room's player steered down and to the left went from " + GridRoomAt(walk.from) +
                     " to " + GridRoomAt(walk.to) + " in " + std::to_string(walk.held) + " frames held");
    co_return false;
  }
  core::Log::Info("[Demo] reach: the grid room's player walked down and to the left away from the wall: from " +
                  GridRoomAt(walk.from) + " to " + GridRoomAt(walk.to) + " in " + std::to_string(walk.held) +
                  " frames held");
  co_return true;
}

platform::Task<bool> DemoScript::WalkGridRoomPlayerLeft(std::shared_ptr<minigame::EvilDialog> game) {
  using namespace detail_DemoScriptMiniGames;
  // Straight to the left over open cells: the player keeps its row while it goes a unit left.
  const GridRoomWalk walk = co_await WalkGridRoomStick(std::move(game), -1, 0);
  if (!walk.arrived) {
    core::Log::Error("[Demo] the grid room's player steered to the left went from " + GridRoomAt(walk.from) + " to " +
                     GridRoomAt(walk.to) + " in " + std::to_string(walk.held) + " frames held");
    co_return false;
  }
  core::Log::Info("[Demo] reach: the grid room's player walked to the left on its row: from " + GridRoomAt(walk.from) +
                  " to " + GridRoomAt(walk.to) + " in " + std::to_string(walk.held) + " frames held");
  co_return true;
}

platform::Task<bool> DemoScript::PlayGridRoomMatch(std::shared_ptr<minigame::EvilDialog> game) {
  using namespace detail_DemoScriptMiniGames;
  using minigame::EvilGameStage;
  std::shared_ptr<minigame::EvilWorld> world = game->World();
  if (!world || !world->cameraEntity.mainCamera) {
    core::Log::Error("[Demo] the grid room's match has no camera to move");
    co_return false;
  }
  minigame::CameraEntity& camera = world->cameraEntity;
  auto point = [](Vector2 p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; };
  // The camera glides after the player once the stick lets go: the map is the player's again
  // when the camera has stood still for a few frames.
  Vector2 last = camera.position;
  int still = 0;
  auto settled = [&] {
    still = (camera.position - last).SqrMagnitude() < 1e-8f ? still + 1 : 0;
    last = camera.position;
    return still >= 5;
  };
  if (!co_await WaitFor(settled, "the grid room's camera to settle", {})) co_return false;
  // The mouse's drag over the map (events queued now are read in the next frame's update), then
  // the wheel. The press lands on an empty part of the stage (no toolkit object lies over the
  // map there), so the gesture is the map's.
  const Vector2 start = camera.position;
  platform::Stage::Inst().SetTouchPosition(0, 500, 900);
  platform::Stage::Inst().Touch(nullptr);
  for (const InputEvent& e : {InputEvent::PointerDown({500, 900}), InputEvent::PointerMove({460, 870}),
                              InputEvent::PointerMove({420, 840}), InputEvent::PointerUp({420, 840})}) {
    Input::Inject(e);
    co_await platform::Yield();
  }
  co_await platform::Yield();
  const Vector2 dragged = camera.position;
  const float size = camera.size();
  Input::Inject(InputEvent::Scroll(0.1f));
  co_await platform::Yield();
  co_await platform::Yield();
  const float zoomed = camera.size();
  if ((dragged - start).SqrMagnitude() < 1e-8f) {
    core::Log::Error("[Demo] the grid room's map did not follow the mouse's drag: the camera stays at " + point(start));
    co_return false;
  }
  // The match goes on: the other players head for free rooms, and at the battle's preparation
  // each one left without a room is put into one and the boss walks to the player's door. The
  // tour leaves before the battle itself.
  auto preparing = [&] {
    const minigame::EvilAutoMove* boss = world->boss.actor.AutoMove.get();
    return world->Stage == EvilGameStage::BattlePrepare && boss && boss->Path && !boss->Path->empty() && boss->RoadIndex >= 1;
  };
  if (!co_await WaitFor(preparing, "the grid room's battle preparation with the boss on his way", {})) co_return false;
  int inRooms = 0;
  for (int i = 0; i < world->agents.Count(); ++i) inRooms += world->agents.Ref(i).actor.CampID != 0 ? 1 : 0;
  core::Log::Info("[Demo] reach: the grid room's map moved by the mouse's drag from " + point(start) + " to " + point(dragged) +
                  " and zoomed by the wheel from " + std::to_string(size) + " to " + std::to_string(zoomed) +
                  "; the match went on to its battle preparation: " + std::to_string(inRooms) + " of " +
                  std::to_string(world->agents.Count()) + " players in rooms, the boss on his way to the player's door");
  co_return true;
}

platform::Task<bool> DemoScript::PlaySnake() {
  using namespace detail_DemoScriptMiniGames;
  using minigame::mg68::GameState;
  using minigame::mg68::MiniGame68Logic;
  constexpr std::int32_t kGame = 68;
  struct Level {
    std::int32_t level;
    std::string_view way;
    bool toResult;
  };
  // Level 1's way to every apple: along the ground, up onto the ledge, up the column to the two
  // apples there, left under the last one and up to it (the snake keeps a hold on what it lies on,
  // else it falls). Level 2, open once level 1 is passed: off the top ledge, a fall to the ground,
  // along it and up to the first apples; the tour leaves it there.
  const Level levels[] = {{1, "RRRRRURRRUUUUULLLLUUUUUUU", true}, {2, "RRURRRRRRUUL", false}};
  MiniGame68Logic& logic = MiniGame68Logic::Instance();
  // Where the snake lies, cell by cell from its head: a step that falls back leaves the head where
  // it was, never the whole body.
  auto cells = [&] {
    std::vector<std::pair<int, int>> at;
    if (const minigame::mg68::Snake* snake = logic.CurrentSnake())
      for (const minigame::mg68::SnakeSegment& s : snake->body) at.emplace_back(s.x, s.y);
    return at;
  };
  std::string line;
  for (const Level& level : levels) {
    GameAt at;
    auto open = OpenToPlay<minigame::mg68::MiniGame68Dialog>(kGame, level.level, "MiniGame68Dialog", at,
                           [&](minigame::mg68::MiniGame68Dialog& g) {
                             return g.curLevel() == level.level && g._gameArea &&
                                       logic.CurrentState() == GameState::Playing && logic.CurrentSnake();
                           });
    std::shared_ptr<minigame::mg68::MiniGame68Dialog> game = co_await std::move(open);
    if (!game) co_return false;
    const int apples = logic.ApplesLeft();
    platform::GComponent& area = *game->_gameArea;
    auto keep = area.shared_from_this();
    const auto [cx, cy] = platform::touch::Centre(area);
    int moves = 0;
    int early = 0;
    char previous = 0;
    for (const char way : level.way) {
      if (logic.CurrentState() != GameState::Playing) break;
      // A turn is swiped while the last step still moves, and waits in the game's input buffer; a
      // step the same way waits for the last one to end (the buffer keeps one of each in a row).
      const bool turn = previous != 0 && way != previous;
      if (!turn) {
        auto ready = [&] { return !logic.IsAnimating() || logic.CurrentState() != GameState::Playing; };
        if (!co_await WaitFor(ready, "the snake's last step to end", {})) co_return false;
        for (int i = 0; i < 10; ++i) co_await platform::Yield();  // its cool-down
      } else if (logic.IsAnimating()) {
        ++early;
      }
      // A swipe of 80 points from the middle of the playfield, the finger down one frame and up
      // the next (stage y grows downwards; the grid's up is the screen's up).
      const float dx = way == 'L' ? -80.0f : way == 'R' ? 80.0f : 0.0f;
      const float dy = way == 'U' ? -80.0f : way == 'D' ? 80.0f : 0.0f;
      const auto from = cells();
      platform::touch::Down(area, cx, cy);
      co_await platform::Yield();
      platform::touch::Up(area, cx + dx, cy + dy);
      auto stepped = [&] { return cells() != from || logic.CurrentState() != GameState::Playing; };
      if (!co_await WaitFor(stepped, "the snake's step after a swipe", {})) co_return false;
      ++moves;
      previous = way;
    }
    std::string how;
    if (level.toResult) {
      how = co_await ResultOf(game, 300, "game 68");
      if (how.empty()) co_return false;
    } else {
      auto still = [&] { return !logic.IsAnimating(); };
      if (!co_await WaitFor(still, "the snake's last step to end", {})) co_return false;
      how = "left by the back button";
    }
    line += (line.empty() ? "" : "; ") + std::string("level ") + std::to_string(level.level) + " " + how + " after " +
            std::to_string(moves) + " swipes (" + std::to_string(early) + " turns swiped while the snake still moved), " +
            std::to_string(apples - logic.ApplesLeft()) + " of " + std::to_string(apples) + " apples eaten, the snake " +
            std::to_string(logic.CurrentSnake() ? logic.CurrentSnake()->Length() : 0) + " long";
    auto home = LeaveAt(std::move(game), at, "MiniGame68Dialog", "the falling snake");
    if (!co_await std::move(home)) co_return false;
  }
  core::Log::Info("[Demo] reach: mini-game 68 played past its first level: " + line);
  co_return true;
}

platform::Task<bool> DemoScript::PlayTileTray() {
  constexpr std::int32_t kGame = 55;
  GameAt at;
  auto open = OpenToPlay<minigame::MiniGame55Dialog>(kGame, 1, "MiniGame55Dialog", at,
                         [&](minigame::MiniGame55Dialog& g) {
                           return g.curLevel() == 1 && g._clickGridCount == minigame::MiniGame55Dialog::kTiles;
                         });
  std::shared_ptr<minigame::MiniGame55Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // Every tile tapped in turn, each once the last has reached the tray (every half second): the
  // tray takes six, clears each three of a kind and closes up the rest, and refuses a tap while it
  // is full or closing up, which the tour then taps again.
  int taps = 0;
  int refused = 0;
  for (minigame::MiniGame55Grid* grid : std::vector(game->grids)) {
    if (!grid) continue;
    while (grid->Touchable() && !game->_isEnd) {
      for (int i = 0; i < 15; ++i) co_await platform::Yield();
      const std::string what = "the tile tray's tile " + std::to_string(taps + 1);
      Tapped(grid, what.c_str());
      if (grid->Touchable()) ++refused;
    }
    ++taps;
  }
  const std::string result = co_await ResultOf(game, 300, "game 55");
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 55 played to its result: " + std::to_string(taps) + " tiles tapped into the tray (" +
                  std::to_string(refused) + " taps refused while it was full or closing up), " +
                  std::to_string(game->_hideCount) + " threes cleared, " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame55Dialog", "the tile tray");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlaySoundPairs() {
  using minigame::MiniGame63Dialog;
  constexpr std::int32_t kGame = 63;
  GameAt at;
  auto open = OpenToPlay<MiniGame63Dialog>(kGame, 1, "MiniGame63Dialog", at,
                         [&](MiniGame63Dialog& g) {
                           return g._chooseList && g._musicList &&
                                     g._chooseList->NumChildren() == MiniGame63Dialog::allCount &&
                                     g._musicList->NumChildren() == MiniGame63Dialog::allCount;
                         });
  std::shared_ptr<MiniGame63Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // Each call on the left heard, then its answer on the right (the player hears which goes with
  // which): a matched pair is taken off the board.
  for (int left = 0; left < MiniGame63Dialog::allCount; ++left) {
    const int right = MiniGame63Dialog::chooseCompare[static_cast<std::size_t>(left)];
    Tapped(game->_chooseList->GetChildAt(left), ("the sound pairs' call " + std::to_string(left + 1)).c_str());
    for (int i = 0; i < 15; ++i) co_await platform::Yield();
    Tapped(game->_musicList->GetChildAt(right), ("its answer " + std::to_string(right + 1)).c_str());
    for (int i = 0; i < 15; ++i) co_await platform::Yield();
  }
  const std::string result = co_await ResultOf(game, 300, "game 63");
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 63 played to its result: " + std::to_string(game->getCount) + " of " +
                  std::to_string(MiniGame63Dialog::allCount) + " sound pairs matched, " + result + " level 1");
  // The board's own back button closes it.
  if (!detail_DemoScript::Click(game->_backBtn, "the sound pairs' back button")) co_return false;
  game.reset();
  platform::GButton* back = at.choose->_btnBack;
  at.choose.reset();
  auto home = detail_DemoScript::LeaveGameLevel(back, std::move(at.entrance), "MiniGame63Dialog", "MiniGameChooseTemplateDialog",
                                                "the sound pairs");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayRiverCrossing() {
  using minigame::MiniGame50Dialog;
  using Role = MiniGame50Dialog::role;
  constexpr std::int32_t kGame = 50;
  // The crossing, found by a search over the game's rules (never two thieves in the boat, never
  // a bank with thieves and no officer): P and T seat an officer or a thief from the boat's bank,
  // G sails.
  constexpr std::string_view kCrossing = "PPGPGPTGPGPTGPGPTGPGPPG";
  GameAt at;
  auto open = OpenToPlay<MiniGame50Dialog>(kGame, 1, "MiniGame50Dialog", at,
                         [&](MiniGame50Dialog& g) {
                           return g.widget && g._boat && g._move && g._people.size() == 6;
                         });
  std::shared_ptr<MiniGame50Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  int crossings = 0;
  for (const char step : kCrossing) {
    if (game->_isGameOver) break;
    if (step == 'G') {
      const std::string from = game->_boatSide;
      Tapped(game->_boat, "the boat");
      auto landed = [&] { return game->_isGameOver || (game->_boatSide != from && !game->_move->Playing()); };
      if (!co_await WaitFor(landed, "the boat's crossing", {})) co_return false;
      ++crossings;
      continue;
    }
    const Role role = step == 'P' ? Role::police : Role::thief;
    platform::GObject* place = nullptr;
    for (const MiniGame50Dialog::People& p : game->_people)
      if (!place && p.Role == role && p.Side == game->_boatSide) place = game->widget->GetChild(p.Side + std::to_string(p.Slot));
    if (!place) co_return detail_DemoScript::Shows(false, std::string("a ") + (step == 'P' ? "officer" : "thief") + " on the boat's bank");
    Tapped(place, step == 'P' ? "an officer on the boat's bank" : "a thief on the boat's bank");
    co_await platform::Yield();
  }
  const std::string result = co_await ResultOf(game, 300, "game 50");
  if (result.empty()) co_return false;
  int across = 0;
  for (const MiniGame50Dialog::People& p : game->_people) across += p.Side == "right" ? 1 : 0;
  core::Log::Info("[Demo] reach: mini-game 50 played to its result: " + std::to_string(crossings) + " crossings, " +
                  std::to_string(across) + " of 6 on the right bank, " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame50Dialog", "the river crossing");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayTunnel() {
  using minigame::mg70::MiniGame70Dialog;
  constexpr std::int32_t kGame = 70;
  std::string line;
  for (const std::int32_t level : {1, 2}) {
    GameAt at;
    auto open = OpenToPlay<MiniGame70Dialog>(kGame, level, "MiniGame70Dialog", at,
                           [&](MiniGame70Dialog& g) {
                             return g.curLevel() == level && g._btnLeft && g._btnRight && g.Logic().IsGameActive();
                           });
    std::shared_ptr<MiniGame70Dialog> game = co_await std::move(open);
    if (!game) co_return false;
    // The runner jumps from platform to platform along the tunnel's floor: before each landing
    // the tour turns the next platform onto the floor with the arrows, a sixth of a turn a tap,
    // the shorter way round.
    int taps = 0;
    auto turn = [&] {
      minigame::mg70::MiniGame70Logic& logic = game->Logic();
      if (!logic.IsGameActive() || logic.IsFalling()) return;
      const auto next = static_cast<std::size_t>(logic.GetCurrentPlatformIndex() + 1);
      if (next >= logic.GetPlatforms().size()) return;
      const std::int32_t face = logic.GetPlatforms()[next]->direction;
      if (face == 0) return;
      if (Click(face <= 3 ? game->_btnLeft : game->_btnRight, face <= 3 ? "the tunnel's left arrow" : "the tunnel's right arrow"))
        ++taps;
    };
    const std::string result = co_await ResultOf(game, 1800, "game 70", turn);
    if (result.empty()) co_return false;
    line += (line.empty() ? "" : "; ") + std::string("level ") + std::to_string(level) + " " + result + " after " +
            std::to_string(taps) + " arrow taps";
    auto home = LeaveAt(std::move(game), at, "MiniGame70Dialog", "the tunnel");
    if (!co_await std::move(home)) co_return false;
  }
  core::Log::Info("[Demo] reach: mini-game 70 played past its first level: " + line);
  co_return true;
}

platform::Task<bool> DemoScript::PlayThrowing() {
  using minigame::mg25::MiniGame25Dialog;
  using minigame::mg25::MiniGame25Helper;
  constexpr std::int32_t kGame = 25;
  GameAt at;
  auto open = OpenToPlay<MiniGame25Dialog>(kGame, 1, "MiniGame25Dialog", at,
                         [&](MiniGame25Dialog& g) {
                           return g.Content && g._player && !MiniGame25Helper::EnemyLst.empty() &&
                                     !MiniGame25Helper::IsGameOver;
                         });
  std::shared_ptr<MiniGame25Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  const std::size_t enemies = MiniGame25Helper::EnemyLst.size();
  // The finger goes down on the playfield and drags up or down to tilt the thrower (half a degree
  // a point), and the throw leaves as it lifts; each next throw tilts five degrees higher, from
  // the lowest tilt up, until the shots have blasted every enemy or the tilts run out.
  platform::GComponent& field = *game->Content;
  auto keep = field.shared_from_this();
  int throws = 0;
  for (float tilt = MiniGame25Dialog::kMinTilt; tilt <= MiniGame25Dialog::kMaxTilt && !MiniGame25Helper::IsGameOver; tilt += 5) {
    const float drag = (tilt - game->_player->Rotation()) / MiniGame25Helper::RotationSpeed;
    platform::touch::Down(field, 500, 900);
    co_await platform::Yield();
    platform::touch::MoveTo(field, 500, 900 + drag);
    co_await platform::Yield();
    platform::touch::Up(field, 500, 900 + drag);
    ++throws;
    auto landed = [&] { return MiniGame25Helper::BulletList.empty() || MiniGame25Helper::IsGameOver; };
    if (!co_await WaitFor(landed, "the throw to land", {})) co_return false;
    if (MiniGame25Helper::EnemyLst.empty()) break;
  }
  std::string result = "no result, left by the back button";
  if (MiniGame25Helper::EnemyLst.empty()) {
    result = co_await ResultOf(game, 300, "game 25");
    if (result.empty()) co_return false;
    result += " level 1";
  }
  core::Log::Info("[Demo] reach: mini-game 25 played from the finger's aim: " + std::to_string(throws) + " throws, " +
                  std::to_string(enemies - MiniGame25Helper::EnemyLst.size()) + " of " + std::to_string(enemies) +
                  " enemies blasted, " + result);
  auto home = LeaveAt(std::move(game), at, "MiniGame25Dialog", "the throwing game");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayCardDuel() {
  using Duel = minigame::mg19::MiniGame19Dialog;
  constexpr std::int32_t kGame = 19;
  // Each turn lasts a few seconds (the enemy's answer and its pause); a duel of many turns ends
  // well within this much play.
  constexpr int kPlayFrames = 5400;
  GameAt at;
  auto open = OpenToPlay<Duel>(kGame, 1, "MiniGame19Dialog", at,
                         [&](Duel& g) {
                           return g._btn && !g.Cards().empty() && !g.InAI();
                         });
  std::shared_ptr<Duel> game = co_await std::move(open);
  if (!game) co_return false;
  // On the player's turn the tour taps the first card of the hand and the play button; the enemy
  // answers, and the next turn comes.
  int played = 0;
  auto turn = [&] {
    if (game->InAI() || game->Cards().empty() || detail_DemoScript::ResultShown(*game)) return;
    Tapped(game->Cards().front(), "the card duel's first card");
    if (Click(game->_btn, "the card duel's play button")) ++played;
  };
  const std::string result = co_await ResultOf(game, kPlayFrames, "game 19", turn);
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 19 played to its result: " + std::to_string(played) + " cards played, the enemy at " +
                  std::to_string(game->Enemy().HP) + " and the player at " + std::to_string(game->Self().HP) + " hit points, " +
                  result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame19Dialog", "the card duel");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayCoinCart() {
  using minigame::MiniGame6Dialog;
  constexpr std::int32_t kGame = 6;
  GameAt at;
  auto open = OpenToPlay<MiniGame6Dialog>(kGame, 1, "MiniGame6Dialog", at,
                         [&](MiniGame6Dialog& g) {
                           return g._car && g._btnUp && g._btnDown;
                         });
  std::shared_ptr<MiniGame6Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  const float start = game->_car->Y();
  // A tap on the down button (a step back), then the finger holds the up button: the cart drives
  // a step a frame past the coin heap, which it loads, up to the goal.
  Click(game->_btnDown, "the coin cart's down button");
  platform::GButton& up = *game->_btnUp;
  auto keep = up.shared_from_this();
  const auto [ux, uy] = platform::touch::Centre(up);
  platform::touch::Down(up, ux, uy);
  const std::string result = co_await ResultOf(game, 900, "game 6");
  platform::touch::Up(up, ux, uy);
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 6 played to its result: the cart driven up by the held button from y " +
                  std::to_string(static_cast<int>(start)) + " to " + std::to_string(static_cast<int>(game->_car->Y())) +
                  ", its coins loaded and unloaded, " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame6Dialog", "the coin cart");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayMaze() {
  using minigame::MiniGame7Dialog;
  using minigame::MiniGame7Maze;
  constexpr std::int32_t kGame = 7;
  GameAt at;
  auto open = OpenToPlay<MiniGame7Dialog>(kGame, 1, "MiniGame7Dialog", at,
                         [&](MiniGame7Dialog& g) {
                           return g.curLevel == 1 && g._btnUp && g._btnDown && g._btnLeft && g._btnRight;
                         });
  std::shared_ptr<MiniGame7Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The player sees the maze: the tour walks the shortest way through its open cells to the
  // nearest enemy left, a button tap a step, until the three are taken.
  struct Step {
    int dRow, dCol;
    char name;
  };
  constexpr std::array<Step, 4> kSteps{{{-1, 0, 'U'}, {1, 0, 'D'}, {0, -1, 'L'}, {0, 1, 'R'}}};
  auto wayToEnemy = [&]() -> std::string {
    const MiniGame7Maze::Grid& maze = game->mapBlock;
    std::array<std::array<int, MiniGame7Maze::kCols>, MiniGame7Maze::kRows> from{};
    for (auto& row : from) row.fill(-1);
    std::deque<std::pair<int, int>> queue{{game->initX, game->initY}};
    from[static_cast<std::size_t>(game->initX)][static_cast<std::size_t>(game->initY)] = 4;
    while (!queue.empty()) {
      const auto [r, c] = queue.front();
      queue.pop_front();
      if (maze[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] == 2) {
        std::string way;
        for (int rr = r, cc = c; from[static_cast<std::size_t>(rr)][static_cast<std::size_t>(cc)] != 4;) {
          const Step& s = kSteps[static_cast<std::size_t>(from[static_cast<std::size_t>(rr)][static_cast<std::size_t>(cc)])];
          way.insert(way.begin(), s.name);
          rr -= s.dRow;
          cc -= s.dCol;
        }
        return way;
      }
      for (std::size_t k = 0; k < kSteps.size(); ++k) {
        const int nr = r + kSteps[k].dRow, nc = c + kSteps[k].dCol;
        if (!MiniGame7Maze::CanEnter(maze, nr, nc) || from[static_cast<std::size_t>(nr)][static_cast<std::size_t>(nc)] != -1) continue;
        from[static_cast<std::size_t>(nr)][static_cast<std::size_t>(nc)] = static_cast<int>(k);
        queue.emplace_back(nr, nc);
      }
    }
    return {};
  };
  int taps = 0;
  while (!detail_DemoScript::ResultShown(*game) && game->killCount < 3) {
    const std::string way = wayToEnemy();
    if (way.empty()) break;
    for (const char step : way) {
      platform::GButton* button = step == 'U' ? game->_btnUp : step == 'D' ? game->_btnDown : step == 'L' ? game->_btnLeft : game->_btnRight;
      button->FireClick();
      ++taps;
      co_await platform::Yield();
      co_await platform::Yield();
    }
  }
  const std::string result = co_await ResultOf(game, 300, "game 7");
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 7 played to its result: the maze walked by its arrow buttons (" + std::to_string(taps) +
                  " taps) to its " + std::to_string(game->killCount) + " enemies, " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame7Dialog", "the maze");
  co_return co_await std::move(home);
}

namespace detail_DemoScriptMiniGames {

// A swap of two neighbouring tiles of the match board (cell indexes, row x 6 + column).
using BoardSwap = std::pair<int, int>;

// The match board's swaps that clear a way (MatchBoardRules::PathCleared) from `colours` and the
// board's links `dsu`, looked for `depth` swaps ahead as a player does, each swap one that makes
// a group of three or more; empty when none is found within `budget` boards looked at.
std::vector<BoardSwap> MatchBoardWay(const std::map<int, int>& colours, const minigame::MatchBoardRules::DSU& dsu, int depth,
                                     int& budget) {
  using minigame::MatchBoardRules;
  if (depth <= 0) return {};
  for (const auto& [a, colour] : colours) {
    for (const int b : {a % MatchBoardRules::kSide + 1 < MatchBoardRules::kSide ? a + 1 : -1, a + MatchBoardRules::kSide}) {
      const auto other = colours.find(b);
      if (b < 0 || other == colours.end() || other->second == colour) continue;
      if (--budget < 0) return {};
      std::map<int, int> swapped = colours;
      std::swap(swapped[a], swapped[b]);
      std::vector<int> erased;
      for (const int cell : {a, b}) {
        const std::vector<int> group = MatchBoardRules::Group(swapped, cell);
        if (group.size() >= 3) erased.insert(erased.end(), group.begin(), group.end());
      }
      if (erased.empty()) continue;
      for (const int cell : erased) swapped.erase(cell);
      MatchBoardRules::DSU linked = dsu;
      MatchBoardRules::Link(linked, erased, swapped);
      if (MatchBoardRules::PathCleared(linked)) return {{a, b}};
      std::vector<BoardSwap> rest = MatchBoardWay(swapped, linked, depth - 1, budget);
      if (!rest.empty()) {
        rest.insert(rest.begin(), {a, b});
        return rest;
      }
    }
  }
  return {};
}

}  // namespace detail_DemoScriptMiniGames

platform::Task<bool> DemoScript::PlayMatchBoard() {
  using minigame::MiniGame78Dialog;
  constexpr std::int32_t kGame = 78;
  GameAt at;
  auto open = OpenToPlay<MiniGame78Dialog>(kGame, 1, "MiniGame78Dialog", at, [&](MiniGame78Dialog& g) {
    return g._curLevel == 1 && g._dsu && g._elements.size() == static_cast<std::size_t>(minigame::MatchBoardRules::kCells);
  });
  std::shared_ptr<MiniGame78Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The player looks a few swaps ahead for the threes that open a way across the board, then taps
  // each swap's two tiles, the second once the first shows selected, and waits for the swap to
  // resolve before the next.
  int budget = 20000;
  const std::vector<detail_DemoScriptMiniGames::BoardSwap> way =
      detail_DemoScriptMiniGames::MatchBoardWay(game->_gridsColor, *game->_dsu, 4, budget);
  if (!Shows(!way.empty(), "a way across the match board")) co_return false;
  std::string swaps;
  for (const auto& [a, b] : way) {
    for (const int cell : {a, b}) {
      minigame::EliminateElement* tile = game->_elements[static_cast<std::size_t>(cell)];
      if (!Shows(tile != nullptr, "the match board's tile " + std::to_string(cell))) co_return false;
      Tapped(tile, ("the match board's tile " + std::to_string(cell)).c_str());
      for (int i = 0; i < 3; ++i) co_await platform::Yield();
    }
    auto resolved = [&] { return !game->_mutex; };
    if (!co_await WaitFor(resolved, "the match board's swap", {})) co_return false;
    swaps += (swaps.empty() ? "" : ", ") + std::to_string(a) + "-" + std::to_string(b);
  }
  const std::string result = co_await ResultOf(game, 300, "game 78");
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 78 played to its result: the match board's swaps " + swaps + " cleared a way across it (" +
                  std::to_string(game->_gridsColor.size()) + " tiles left), " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame78Dialog", "the match board");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlaySnowballChain() {
  using minigame::MiniGame4Dialog;
  using minigame::MiniGame4Helper;
  constexpr std::int32_t kGame = 4;
  // The chain reaches the end of its path within 20 s; a minute of game time at the screens' 30
  // frames a second is the bound.
  constexpr int kPlayFrames = 1800;
  // The treasure groups' rewards draw from the mini-games' source: seeded, the level plays the
  // same in every run.
  minigame::MiniGameRandom::Seed(static_cast<std::uint32_t>(kGame));
  GameAt at;
  auto open = OpenToPlay<MiniGame4Dialog>(kGame, 1, "MiniGame4Dialog", at, [&](MiniGame4Dialog& g) {
    return MiniGame4Helper::Get().snakeMovePanel && g._widget && g._widget->GetChild("hero");
  });
  std::shared_ptr<MiniGame4Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  platform::GObject& hero = *game->_widget->GetChild("hero");
  // The finger goes down on the hero and, each frame, moves by how far the hero's middle stands
  // from the lowest segment of the chain (the one nearest its snowballs), as a player follows it.
  auto [fx, fy] = platform::touch::Centre(hero);
  platform::touch::Down(hero, fx, fy);
  const MiniGame4Helper& state = MiniGame4Helper::Get();
  auto steer = [&] {
    if (!state.isGaming || hero.IsDisposed()) return;
    const minigame::SnakePart* lowest = nullptr;
    float lowestY = 0;
    for (const auto& part : state.monsterList) {
      if (!part || part->IsDisposed()) continue;
      const float y = platform::touch::Centre(*part).second;
      if (!lowest || y > lowestY) lowest = part.get(), lowestY = y;
    }
    if (!lowest) return;
    fx += platform::touch::Centre(*lowest).first - platform::touch::Centre(hero).first;
    platform::touch::MoveTo(hero, fx, fy);
  };
  const std::string result = co_await ResultOf(game, kPlayFrames, "game 4", steer);
  if (!hero.IsDisposed()) platform::touch::Up(hero, fx, fy);
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 4 played to its result: the hero steered under the chain by the finger, " +
                  std::to_string(state.curKill) + " of " + std::to_string(state.targetKill) + " groups broken, " + result +
                  " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame4Dialog", "the chain shooter");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayMixedPuzzles() {
  constexpr std::int32_t kRow = 92;
  // The row's games, in its order (its MiniGame row's MixGameIds).
  constexpr std::int32_t kFirst = 13;
  constexpr std::int32_t kSecond = 31;
  // The row opens its level choice (of the row, 92), whose level 1 opens its first game.
  GameAt at;
  if (!co_await OpenAt(kRow, 1, at)) co_return false;
  std::shared_ptr<minigame::MiniGame13Dialog> first;
  auto firstShown = [&] {
    first = Visible<minigame::MiniGame13Dialog>("MiniGame13Dialog");
    return first && first->miniGameId == kFirst && first->_n138 && first->_n139 && first->_n140;
  };
  if (!co_await WaitFor(firstShown, "the mixed puzzles' first game", {})) co_return false;
  for (platform::GObject* figure : {static_cast<platform::GObject*>(first->_n138), static_cast<platform::GObject*>(first->_n139),
                                    static_cast<platform::GObject*>(first->_n140)}) {
    Tapped(figure, "a figure of the mixed puzzles' first game");
  }
  if (!Shows(first->isWin, "the mixed puzzles' first game won")) co_return false;
  first.reset();
  // Won inside the row: its change effect, then the row's next game at the same level.
  std::shared_ptr<minigame::MiniGame31Dialog> second;
  auto secondShown = [&] {
    second = Visible<minigame::MiniGame31Dialog>("MiniGame31Dialog");
    return second && second->miniGameId == kSecond && second->moneyBtn && second->Target();
  };
  if (!co_await WaitFor(secondShown, "the mixed puzzles' second game", {})) co_return false;
  // The money dragged by the finger onto the scene's target.
  platform::GObject& money = *second->moneyBtn;
  const auto [mx, my] = platform::touch::Centre(money);
  const auto [tx, ty] = platform::touch::Centre(*second->Target());
  platform::touch::Down(money, mx, my);
  for (int step = 1; step <= 10 && !second->isWin; ++step) {
    const float share = static_cast<float>(step) / 10.0f;
    co_await platform::Yield();
    platform::touch::MoveTo(money, mx + (tx - mx) * share, my + (ty - my) * share);
  }
  if (!money.IsDisposed()) platform::touch::Up(money, tx, ty);
  const std::string result = co_await ResultOf(second, 300, "game 92");
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 92 played to its result: the mixed puzzles' game 13 won by its figures, then game 31 by "
                  "the money dragged onto its target, " + result + " level 1");
  auto home = LeaveAt(std::move(second), at, "MiniGame31Dialog", "the mixed puzzles");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayDrillChain() {
  using minigame::MiniGame44Dialog;
  using minigame::MiniGame44Helper;
  constexpr std::int32_t kGame = 44;
  // The chain reaches the end of its path within 20 s; a minute of game time is the bound.
  constexpr int kPlayFrames = 1800;
  GameAt at;
  auto open = OpenToPlay<MiniGame44Dialog>(kGame, 1, "MiniGame44Dialog", at, [&](MiniGame44Dialog& g) {
    return MiniGame44Helper::Get().snakeMovePanel && g._resRoot && g._zuantou;
  });
  std::shared_ptr<MiniGame44Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The player watches the swinging drill and taps the play area when it points at a segment of
  // the chain within its reach (its thrust's length and side stop), as the drill's own hit test
  // measures from its foot.
  const MiniGame44Helper& state = MiniGame44Helper::Get();
  int taps = 0;
  auto fire = [&] {
    if (!state.isGaming || !game->isSwinging || game->_isFiring) return;
    const auto [bx, by] = platform::touch::Origin(*game->_zuantou);
    for (const auto& part : state.monsterList) {
      if (!part || part->IsDisposed()) continue;
      const auto [px, py] = platform::touch::Origin(*part);
      const float dx = px - bx, dy = py - by;
      if (std::hypot(dx, dy) > game->_zuantouMaxHeight || std::fabs(dx) > MiniGame44Dialog::kSideStop) continue;
      if (std::fabs(std::atan2(dx, -dy) - game->_angle) > 0.05f) continue;
      game->_resRoot->FireClick();
      ++taps;
      return;
    }
  };
  const std::string result = co_await ResultOf(game, kPlayFrames, "game 44", fire);
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 44 played to its result: the drill fired " + std::to_string(taps) +
                  " times by the player's taps, " + std::to_string(state.curKill) + " of " + std::to_string(state.targetKill) +
                  " groups broken, " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame44Dialog", "the drill chain shooter");
  co_return co_await std::move(home);
}

namespace detail_DemoScriptMiniGames {

// A drop of the sum-to-ten board: the open cell dragged and the open cell it lands on.
using SumTenDrop = std::pair<minigame::SumTenBoard::Cell, minigame::SumTenBoard::Cell>;

// The drops the board takes: an open number onto another open one of its row or column that
// makes ten with it.
std::vector<SumTenDrop> SumTenDrops(const minigame::SumTenBoard& board) {
  using minigame::SumTenBoard;
  std::vector<SumTenDrop> drops;
  for (int r = 0; r < SumTenBoard::kSize; ++r) {
    for (int c = 0; c < SumTenBoard::kSize; ++c) {
      if (board.State(r, c) != SumTenBoard::Open) continue;
      for (int k = 0; k < SumTenBoard::kSize; ++k) {
        for (const SumTenBoard::Cell& to : {SumTenBoard::Cell{r, k}, SumTenBoard::Cell{k, c}}) {
          if (to == SumTenBoard::Cell{r, c} || board.State(to.first, to.second) != SumTenBoard::Open) continue;
          if (board.Val(r, c) + board.Val(to.first, to.second) == 10) drops.push_back({{r, c}, to});
        }
      }
    }
  }
  return drops;
}

// The board after `drop` by the game's own rules, its opened numbers drawn from `draws` as the
// game draws them from its source.
minigame::SumTenBoard AfterDrop(const minigame::SumTenBoard& board, const SumTenDrop& drop,
                                platform::RandomState& draws) {
  minigame::SumTenBoard next = board;
  next.Conflate(drop.first, drop.second, [&draws] { return draws.Range(1, 9); });
  return next;
}

// The fewest locked cells a player reaches from `board` within `depth` more drops.
int FewestLocked(const minigame::SumTenBoard& board, const platform::RandomState& random, int depth) {
  int best = board.LockCount();
  if (depth <= 0 || best == 0) return best;
  for (const SumTenDrop& drop : SumTenDrops(board)) {
    platform::RandomState draws = random;
    const minigame::SumTenBoard next = AfterDrop(board, drop, draws);
    best = std::min(best, FewestLocked(next, draws, depth - 1));
    if (best == 0) break;
  }
  return best;
}

// The drop a player looking three drops ahead takes: the one after which the fewest cells can
// stay locked, the first of them in board order; none when the board takes no drop.
std::optional<SumTenDrop> NextSumTenDrop(const minigame::SumTenBoard& board, const platform::RandomState& random) {
  std::optional<SumTenDrop> chosen;
  int chosenLocked = 0;
  for (const SumTenDrop& drop : SumTenDrops(board)) {
    platform::RandomState draws = random;
    const minigame::SumTenBoard next = AfterDrop(board, drop, draws);
    const int locked = FewestLocked(next, draws, 2);
    if (!chosen || locked < chosenLocked) chosen = drop, chosenLocked = locked;
  }
  return chosen;
}

}  // namespace detail_DemoScriptMiniGames

platform::Task<bool> DemoScript::PlaySumTen() {
  using minigame::MiniGame54Dialog;
  constexpr std::int32_t kGame = 54;
  // The numbers the board opens come from the engine's generator: seeded, the level plays the
  // same in every run.
  platform::Random::InitState(kGame);
  GameAt at;
  auto open = OpenToPlay<MiniGame54Dialog>(kGame, 1, "MiniGame54Dialog", at, [&](MiniGame54Dialog& g) {
    return g._widget && g.Cell(0, 0) && g.Cell(minigame::SumTenBoard::kSize - 1, minigame::SumTenBoard::kSize - 1);
  });
  std::shared_ptr<MiniGame54Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // Drop by drop, each chosen by looking three drops ahead: the finger goes down on the number,
  // slides along its line onto the other and lifts.
  int drops = 0;
  while (!game->board.Won() && drops < 60) {
    const std::optional<detail_DemoScriptMiniGames::SumTenDrop> drop =
        detail_DemoScriptMiniGames::NextSumTenDrop(game->board, platform::Random::Shared());
    if (!drop) break;
    minigame::MiniGame54Grid* a = game->Cell(drop->first.first, drop->first.second);
    minigame::MiniGame54Grid* b = game->Cell(drop->second.first, drop->second.second);
    if (!Shows(a && b, "the sum-to-ten board's cells")) co_return false;
    const auto [ax, ay] = platform::touch::Centre(*a);
    const auto [bx, by] = platform::touch::Centre(*b);
    const int locked = game->board.LockCount();
    platform::touch::Down(*game->_widget, ax, ay);
    for (int step = 1; step <= 4; ++step) {
      co_await platform::Yield();
      const float share = static_cast<float>(step) / 4.0f;
      platform::touch::MoveTo(*game->_widget, ax + (bx - ax) * share, ay + (by - ay) * share);
    }
    platform::touch::Up(*game->_widget, bx, by);
    co_await platform::Yield();
    if (!Shows(game->board.LockCount() < locked || game->board.Won() ||
                   game->board.State(drop->first.first, drop->first.second) == minigame::SumTenBoard::Cleared,
               "the sum-to-ten board's drop taken")) {
      co_return false;
    }
    ++drops;
  }
  if (!Shows(game->board.Won(), "the sum-to-ten board opened to its last cell")) co_return false;
  const std::string result = co_await ResultOf(game, 300, "game 54");
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 54 played to its result: " + std::to_string(drops) +
                  " tens dragged together along their lines until every cell was open, " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame54Dialog", "the sum-to-ten board");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayPigPen() {
  using minigame::MiniGame24Dialog;
  constexpr std::int32_t kGame = 24;
  GameAt at;
  auto open = OpenToPlay<MiniGame24Dialog>(kGame, 1, "MiniGame24Dialog", at, [&](MiniGame24Dialog& g) {
    return g.pigsty && !g.Pigs().empty();
  });
  std::shared_ptr<MiniGame24Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The player sees which pig's way out is free (the pen's own push tried on a copy of it) and
  // taps that pig, once each, waiting for its run to end before the next.
  std::vector<int> pushed;
  const auto notPushed = [&](const minigame::Pig* pig) {
    return std::find(pushed.begin(), pushed.end(), pig->PigID) == pushed.end();
  };
  while (!detail_DemoScript::ResultShown(*game) && pushed.size() < game->Pigs().size()) {
    minigame::Pig* free = nullptr;
    for (minigame::Pig* pig : game->Pigs()) {
      if (!pig || !notPushed(pig)) continue;
      minigame::Pigsty pen = *game->pigsty;
      minigame::PigTile tile = *pig;
      int step = 0;
      if (pen.Push(tile, step)) {
        free = pig;
        break;
      }
    }
    if (!Shows(free != nullptr, "a pig of the pen with its way out free")) co_return false;
    pushed.push_back(free->PigID);
    Tapped(free, ("the pig " + std::to_string(free->PigID)).c_str());
    auto ran = [&] { return game->tweenTime <= 0; };
    if (!co_await WaitFor(ran, "the pig's run", {})) co_return false;
  }
  const std::string result = co_await ResultOf(game, 300, "game 24");
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 24 played to its result: " + std::to_string(pushed.size()) +
                  " pigs tapped out of the pen, each with its way free, " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame24Dialog", "the pig pen");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayNumberSlots() {
  using minigame::MiniGame62Dialog;
  constexpr std::int32_t kGame = 62;
  GameAt at;
  auto open = OpenToPlay<MiniGame62Dialog>(kGame, 1, "MiniGame62Dialog", at, [&](MiniGame62Dialog& g) {
    return g._3 && g._3_1 && g._6 && g._6_1 && g._12 && std::all_of(g._pos.begin(), g._pos.end(), [](auto* p) { return p; });
  });
  std::shared_ptr<MiniGame62Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The player reads the row of numbers the slots ask for (6, 3, 12, 3, 6) and drags the tile of
  // each number onto its slot: the finger goes down on the tile, moves it over the slot and lifts.
  platform::GObject* const order[] = {game->_6, game->_3, game->_12, game->_3_1, game->_6_1};
  int placed = 0;
  for (std::size_t i = 0; i < game->_pos.size(); ++i) {
    const auto [fx, fy] = platform::touch::Centre(*order[i]);
    const auto [tx, ty] = platform::touch::Centre(*game->_pos[i]);
    const platform::Vector2 from{fx, fy};
    const platform::Vector2 to{tx, ty};
    co_await detail_DemoScriptMiniGames::Stroke(*order[i], from, to);
    if (game->_pos2Number.size() == static_cast<std::size_t>(placed) + 1) ++placed;
  }
  if (!Shows(placed == 5, "the five tiles in their slots (" + std::to_string(placed) + " placed)")) co_return false;
  const std::string result = co_await ResultOf(game, 300, "game 62");
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 62 played to its result: the five number tiles dragged onto their slots by the "
                  "finger, " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame62Dialog", "the number slots");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayQuizDuel() {
  using minigame::MiniGame45Dialog;
  constexpr std::int32_t kGame = 45;
  GameAt at;
  auto open = OpenToPlay<MiniGame45Dialog>(kGame, 1, "MiniGame45Dialog", at, [&](MiniGame45Dialog& g) {
    return g.isGaming && g.showRight && g.Level() && std::all_of(g._btnAnswer.begin(), g._btnAnswer.end(), [](auto* b) { return b; });
  });
  std::shared_ptr<MiniGame45Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The duel's questions go in turns: on the player's turn the player knows the answer and taps
  // it; on the robot's turn the robot presses an answer of its own after a moment.
  int answered = 0;
  int robotTurns = 0;
  while (game->isGaming && answered < 3) {
    auto playersTurn = [&] { return !game->isGaming || game->showRight; };
    if (!co_await WaitFor(playersTurn, "the quiz duel's turn of the player", {})) co_return false;
    if (!game->isGaming) break;
    const config::MiniGame45Level* level = game->Level();
    const int q = game->curChoose;
    if (!Shows(level && q >= 1 && static_cast<std::size_t>(q) <= level->Answer.size(), "the duel's question")) co_return false;
    const int answer = level->Answer[static_cast<std::size_t>(q - 1)];
    if (!Shows(answer >= 1 && answer <= 3, "the duel's answer of question " + std::to_string(q))) co_return false;
    if (!Click(game->_btnAnswer[static_cast<std::size_t>(answer - 1)], "the duel's right answer")) co_return false;
    ++answered;
    if (game->isGaming && !game->showRight) ++robotTurns;
  }
  const std::string result = co_await ResultOf(game, 300, "game 45");
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 45 played to its result: " + std::to_string(answered) +
                  " questions answered by the player's taps, " + std::to_string(robotTurns) + " robot's turn between, " +
                  result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame45Dialog", "the quiz duel");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlaySlidingMerge() {
  using minigame::MiniGame14Dialog;
  using H = minigame::MiniGame14Helper;
  constexpr std::int32_t kGame = 14;
  GameAt at;
  auto open = OpenToPlay<MiniGame14Dialog>(kGame, 1, "MiniGame14Dialog", at,
                                           [&](MiniGame14Dialog&) { return H::CanDrag && H::AllItem.size() >= 2; });
  std::shared_ptr<MiniGame14Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The player sees two like tiles in one row or column with nothing between them and swipes one
  // toward the other: the finger goes down on the tile, moves 300 pixels that way and lifts.
  auto likePair = []() -> std::pair<minigame::MoveItem*, minigame::MoveItem*> {
    for (minigame::MoveItem* a : H::AllItem) {
      for (minigame::MoveItem* b : H::AllItem) {
        // A merged pair stays in the list, hidden: only the tiles on the board are seen.
        if (!a || !b || a == b || a->IsDisposed() || b->IsDisposed() || !a->Visible() || !b->Visible() ||
            a->MoveItemID != b->MoveItemID)
          continue;
        if (a->row != b->row && a->col != b->col) continue;
        bool clear = true;
        if (a->row == b->row) {
          for (int c = std::min(a->col, b->col) + a->type; c < std::max(a->col, b->col); ++c)
            clear = clear && !H::QiPan.At(c, a->row);
        } else {
          for (int r = std::min(a->row, b->row) + a->type; r < std::max(a->row, b->row); ++r)
            clear = clear && !H::QiPan.At(a->col, r);
        }
        if (clear) return {a, b};
      }
    }
    return {nullptr, nullptr};
  };
  int swipes = 0;
  while (!H::IsWin && !detail_DemoScript::ResultShown(*game) && swipes < 10) {
    const auto [from, toward] = likePair();
    if (!from) break;
    const auto [fx, fy] = platform::touch::Centre(*from);
    const float dx = from->row == toward->row ? (toward->col > from->col ? 300.0f : -300.0f) : 0.0f;
    const float dy = from->row == toward->row ? 0.0f : (toward->row > from->row ? 300.0f : -300.0f);
    platform::touch::Down(*from, fx, fy);
    co_await platform::Yield();
    platform::touch::MoveTo(*from, fx + dx, fy + dy);
    co_await platform::Yield();
    platform::touch::Up(*from, fx + dx, fy + dy);
    ++swipes;
    auto settled = [&] { return H::CanDrag || H::IsWin || detail_DemoScript::ResultShown(*game); };
    if (!co_await WaitFor(settled, "the sliding merge board's slide", {})) co_return false;
  }
  const std::string result = co_await ResultOf(game, 300, "game 14");
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 14 played to its result: the like tiles swiped together by the finger (" +
                  std::to_string(swipes) + (swipes == 1 ? " swipe), " : " swipes), ") + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame14Dialog", "the sliding merge board");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayGateRunner() {
  using minigame::mg29::MiniGame29Dialog;
  constexpr std::int32_t kGame = 29;
  // Three minutes of game time at the screens' 30 frames a second.
  constexpr int kPlayFrames = 5400;
  // The lanes of the waves draw from the mini-games' source: seeded, the level plays the same in
  // every run.
  minigame::MiniGameRandom::Seed(static_cast<std::uint32_t>(kGame) + 100);
  GameAt at;
  auto open = OpenToPlay<MiniGame29Dialog>(kGame, 1, "MiniGame29Dialog", at,
                                           [&](MiniGame29Dialog& g) { return g._player && g._widget; });
  std::shared_ptr<MiniGame29Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  platform::GObject& shooter = *game->_player;
  // The finger goes down on the shooter and, each frame, moves it so that its volley (which leaves
  // 75 pixels left of the shooter's corner) flies at the middle of the monster nearest the wall,
  // as a player follows the nearest danger.
  auto [fx, fy] = platform::touch::Centre(shooter);
  platform::touch::Down(shooter, fx, fy);
  int steered = 0;
  auto steer = [&] {
    if (shooter.IsDisposed()) return;
    const platform::GObject* nearest = nullptr;
    for (const auto& monster : game->Monsters()) {
      if (!monster || monster->IsDisposed() || monster->HP() <= 0) continue;
      if (!nearest || monster->Y() > nearest->Y()) nearest = monster.get();
    }
    if (!nearest) return;
    const float dx = nearest->X() + nearest->Width() / 2 + 75.0f - 10.0f - shooter.X();
    if (std::fabs(dx) < 1.0f) return;
    fx += dx;
    platform::touch::MoveTo(shooter, fx, fy);
    ++steered;
  };
  const std::string result = co_await ResultOf(game, kPlayFrames, "game 29", steer);
  if (!shooter.IsDisposed()) platform::touch::Up(shooter, fx, fy);
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 29 played to its result: the shooter steered under the nearest monster by the finger (" +
                  std::to_string(steered) + " moves), " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame29Dialog", "the gate runner");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayWeightRunner() {
  using minigame::mg22::MiniGame22Dialog;
  namespace mg22 = minigame::mg22;
  constexpr std::int32_t kGame = 22;
  // Three minutes of game time at the screens' 30 frames a second.
  constexpr int kPlayFrames = 5400;
  GameAt at;
  auto open = OpenToPlay<MiniGame22Dialog>(kGame, 1, "MiniGame22Dialog", at, [&](MiniGame22Dialog& g) {
    return g._player && g._up[0] && g._up[1] && g._up[2] && config::MiniGame22LevelTable::Instance().Get(1);
  });
  std::shared_ptr<MiniGame22Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The player reads the three roads of the level ahead and takes the lane whose items bring the
  // figure's count furthest: up from 0 for a count-up level, down from its weight otherwise.
  const config::MiniGame22Level& row = *config::MiniGame22LevelTable::Instance().Get(1);
  const bool countUp = row.GameType == 1;
  int best = -1;
  std::int64_t bestCount = 0;
  const std::string* roads[3] = {&row.Road1, &row.Road2, &row.Road3};
  for (int lane = 0; lane < 3; ++lane) {
    std::vector<mg22::MGObjctInfo> track;
    if (!mg22::ParseStr(*roads[lane], track)) continue;
    std::int64_t count = countUp ? 0 : row.InitHeavy;
    for (const mg22::MGObjctInfo& item : track) {
      switch (static_cast<mg22::ItemType>(item.type)) {
        case mg22::ItemType::Brick: count += 1; break;
        case mg22::ItemType::Icecream: count += 3; break;
        case mg22::ItemType::Barbell: count -= 3; break;
        case mg22::ItemType::Card: count = mg22::MGCard::Calculate(item.doorParam, count); break;
        default: break;
      }
    }
    if (best < 0 || (countUp ? count > bestCount : count < bestCount)) best = lane, bestCount = count;
  }
  if (!Shows(best >= 0, "a lane of the weight runner's roads")) co_return false;
  // The finger drags the figure across to that lane and holds it there.
  platform::GObject& figure = *game->_player;
  const auto [fx, fy] = platform::touch::Centre(figure);
  const float tx = platform::touch::Centre(*game->_up[static_cast<std::size_t>(best)]).first;
  platform::touch::Down(figure, fx, fy);
  for (int step = 1; step <= 6; ++step) {
    co_await platform::Yield();
    platform::touch::MoveTo(figure, fx + (tx - fx) * static_cast<float>(step) / 6.0f, fy);
  }
  const std::string result = co_await ResultOf(game, kPlayFrames, "game 22");
  if (!figure.IsDisposed()) platform::touch::Up(figure, tx, fy);
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 22 played to its result: the figure run down lane " + std::to_string(best + 1) +
                  " by the finger, count " + std::to_string(game->_player->Count()) + ", " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame22Dialog", "the weight runner");
  co_return co_await std::move(home);
}

namespace detail_DemoScriptMiniGames {

// The score runner's number after wave `wave` of `lane` (a gate not above the number adds to it,
// a larger gate or a wall ends the run, a trap lowers it and ends it below 1); nullopt when the
// run ends there. The game's own rules (MiniGame21Dialog).
std::optional<std::int32_t> AfterScoreWave(std::int32_t number, std::int32_t item) {
  if (item == 0) return number;
  if (item == minigame::mg21::MiniGame21Dialog::kWallValue) return std::nullopt;
  if (item > 0) return item <= number ? std::optional<std::int32_t>(number + item) : std::nullopt;
  return number + item >= 1 ? std::optional<std::int32_t>(number + item) : std::nullopt;
}

// The lanes, one a wave from `wave` on, of the way through `tracks` that keeps the runner alive
// with the highest number at the end, and that number; an empty way when every lane ends the run.
std::pair<std::vector<int>, std::int32_t> ScoreRunnerWay(const std::array<std::vector<std::int32_t>, 4>& tracks,
                                                         std::size_t wave, std::int32_t number) {
  std::size_t waves = 0;
  for (const auto& t : tracks) waves = std::max(waves, t.size());
  if (wave >= waves) return {{}, number};
  std::pair<std::vector<int>, std::int32_t> best{{}, -1};
  for (int lane = 0; lane < 4; ++lane) {
    const auto& track = tracks[static_cast<std::size_t>(lane)];
    const std::optional<std::int32_t> next = AfterScoreWave(number, wave < track.size() ? track[wave] : 0);
    if (!next) continue;
    auto rest = ScoreRunnerWay(tracks, wave + 1, *next);
    if (rest.first.size() + wave + 1 != waves && wave + 1 < waves) continue;  // ended further on
    if (rest.second > best.second) {
      rest.first.insert(rest.first.begin(), lane);
      best = std::move(rest);
    }
  }
  return best;
}

}  // namespace detail_DemoScriptMiniGames

platform::Task<bool> DemoScript::PlayScoreRunner() {
  using minigame::mg21::MiniGame21Dialog;
  constexpr std::int32_t kGame = 21;
  // Three minutes of game time at the screens' 30 frames a second.
  constexpr int kPlayFrames = 5400;
  GameAt at;
  auto open = OpenToPlay<MiniGame21Dialog>(kGame, 1, "MiniGame21Dialog", at, [&](MiniGame21Dialog& g) {
    return g._player && g._up[0] && g._up[3] && !g.Tracks()[0].empty();
  });
  std::shared_ptr<MiniGame21Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The player reads the four roads ahead and picks a way through them, a lane a wave.
  const auto [way, number] = detail_DemoScriptMiniGames::ScoreRunnerWay(game->Tracks(), 0, 1);
  if (!Shows(!way.empty(), "a way through the score runner's roads")) co_return false;
  // Each frame the finger moves the runner into the lane of the next wave coming at it (the wave
  // of the lowest gates not yet past the runner's foot, told by their lanes and numbers), so that
  // it leaves a lane only once the wave it took there has passed.
  platform::GObject& runner = *game->_player;
  auto [fx, fy] = platform::touch::Centre(runner);
  platform::touch::Down(runner, fx, fy);
  std::size_t wave = 0;
  auto laneOf = [&](const platform::GObject& item) {
    int lane = 0;
    for (int l = 1; l < 4; ++l) {
      if (std::fabs(game->_up[static_cast<std::size_t>(l)]->X() - item.X()) <
          std::fabs(game->_up[static_cast<std::size_t>(lane)]->X() - item.X()))
        lane = l;
    }
    return lane;
  };
  auto steer = [&] {
    if (runner.IsDisposed() || game->_player->Dead()) return;
    const minigame::mg21::Score* next = nullptr;
    for (const minigame::mg21::Score* gate : game->Gates()) {
      if (!gate || gate->IsDisposed() || gate->Y() >= runner.Y() + runner.Height()) continue;
      if (!next || gate->Y() > next->Y()) next = gate;
    }
    if (next) {
      // The first wave from the one reached so far whose lane holds this gate's number.
      const auto& tracks = game->Tracks();
      const auto lane = static_cast<std::size_t>(laneOf(*next));
      for (std::size_t w = wave; w < tracks[lane].size(); ++w) {
        if (tracks[lane][w] == next->Num) {
          wave = w;
          break;
        }
      }
    }
    if (wave >= way.size()) return;
    const platform::GObject& target = *game->_up[static_cast<std::size_t>(way[wave])];
    const float dx = platform::touch::Centre(target).first - platform::touch::Centre(runner).first;
    if (std::fabs(dx) < 1.0f) return;
    fx += dx;
    platform::touch::MoveTo(runner, fx, fy);
  };
  const std::string result = co_await ResultOf(game, kPlayFrames, "game 21", steer);
  if (!runner.IsDisposed()) platform::touch::Up(runner, fx, fy);
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 21 played to its result: the runner taken through the gates it can pass by the finger, "
                  "number " + std::to_string(game->_player->CurNum()) + " (the way read ahead: " + std::to_string(number) + "), " +
                  result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame21Dialog", "the score runner");
  co_return co_await std::move(home);
}

namespace detail_DemoScriptMiniGames {

// The finger goes down on the middle of a waiting or placed item of the bag and strokes it
// (Stroke, above) so that its icon's centre (the point the bag fits the item's shape around)
// comes to the bag's point (x, y).
platform::Task<> DropInBag(const minigame::BagLikeDialog& game, minigame::Dragable& item, float x, float y) {
  const auto [fx, fy] = platform::touch::Centre(item);
  const auto [rx, ry] = platform::touch::Centre(item.icon ? *item.icon : static_cast<platform::GObject&>(item));
  const auto [bx, by] = platform::touch::Origin(*game.GridList);
  const Vector2 from{fx, fy};
  const Vector2 to{fx + (bx + x - rx), fy + (by + y - ry)};
  co_await Stroke(item, from, to);
}

// The bag's cells that hold an item now.
int OccupiedBagCells(const minigame::BagLikeDialog& game) {
  int held = 0;
  for (int k = 0; k < minigame::BagLikeHelper::TestCount; ++k)
    if (const minigame::BagItem* cell = game.Cell(k); cell && cell->Occupied()) ++held;
  return held;
}

}  // namespace detail_DemoScriptMiniGames

platform::Task<bool> DemoScript::PlayBagMerge() {
  using detail_DemoScriptMiniGames::DropInBag;
  using detail_DemoScriptMiniGames::OccupiedBagCells;
  using minigame::BagLikeDialog;
  constexpr std::int32_t kGame = 90;
  // The bag draws its waiting items from the engine's generator: seeded, the draws come alike in every run.
  platform::Random::InitState(kGame);
  GameAt at;
  auto waiting = [](const BagLikeDialog& g) {
    return std::all_of(g.grid.begin(), g.grid.end(), [](const auto& item) { return item && !item->IsDisposed(); });
  };
  // The bag's cells stand in one column of the list (the toolkit's list lays its items out so):
  // its first column, cells 0, 6, ..., 30 of the bag, 111 wide and 112 high.
  auto open = OpenToPlay<BagLikeDialog>(kGame, 1, "BagLikeDialog", at, [&](BagLikeDialog& g) {
    return g.GridList && g.Cell(0) && g.Cell(1) && waiting(g);
  });
  std::shared_ptr<BagLikeDialog> game = co_await std::move(open);
  if (!game) co_return false;
  const auto won = [&] { return game->state && game->state->SelectedIndex() == 1; };
  // Level 1: two alike items into the bag's cell 6 (the middle of the list's second cell); the
  // second merges with the first into the level's goal item.
  constexpr float kCellX = 55;
  constexpr float kCellY = 167;
  std::shared_ptr<minigame::Dragable> first = game->grid[0];
  co_await DropInBag(*game, *first, kCellX, kCellY);
  if (!Shows(game->Cell(1)->Occupied(), "the bag's first item placed in its cell")) co_return false;
  std::shared_ptr<minigame::Dragable> second = game->grid[1];
  co_await DropInBag(*game, *second, kCellX, kCellY);
  if (!Shows(second->IsDisposed() && first->Level == 1 && won(), "the bag's two alike items merged into the goal")) co_return false;
  const std::int32_t merged = first->Level;
  first.reset();
  second.reset();
  // The next button opens level 2 with a fresh bag and three new waiting items of several
  // shapes: the first two go to the upper and the lower half of the bag's left edge, the third
  // onto the first one's cells, where it does not fit and goes back to its place.
  if (!Click(game->next, "the bag's next button")) co_return false;
  auto level2 = [&] { return game->Level == 1 && waiting(*game); };
  if (!co_await WaitFor(level2, "the bag's level 2", {})) co_return false;
  std::string kinds;
  const std::pair<float, float> spots[] = {{110, 165}, {110, 495}, {110, 165}};
  for (std::size_t i = 0; i < game->grid.size(); ++i) {
    std::shared_ptr<minigame::Dragable> item = game->grid[i];
    kinds += (kinds.empty() ? "" : ", ") + std::to_string(item->Id);
    co_await DropInBag(*game, *item, spots[i].first, spots[i].second);
  }
  const int placed = OccupiedBagCells(*game);
  const std::size_t laid = game->edGrid.size();
  if (!Shows(laid >= 2 && placed >= 2, "the bag's items of level 2 placed")) co_return false;
  // The lower item picked up again and put back a little higher.
  std::shared_ptr<minigame::Dragable> moved = game->edGrid.back();
  co_await DropInBag(*game, *moved, 110, 440);
  moved.reset();
  // The next level asks a campaign section the player has not reached: the next button says so.
  if (!Click(game->next, "the bag's next button at level 2")) co_return false;
  // The bag cleared for a fresh board of the level.
  if (!Click(game->refreshbtn, "the bag's clear button")) co_return false;
  if (!Shows(OccupiedBagCells(*game) == 0 && game->edGrid.empty(), "the bag cleared")) co_return false;
  core::Log::Info("[Demo] reach: mini-game 90 played to its goal: two alike items merged in the bag to level " +
                  std::to_string(merged + 1) + ", won level 1; level 2's items (kinds " + kinds + "): " + std::to_string(laid) +
                  " placed in " + std::to_string(placed) + " cells, one moved, the next level refused, the bag cleared");
  auto home = LeaveAt(std::move(game), at, "BagLikeDialog", "the bag merge");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayEater() {
  using minigame::eaters::MiniGame26Dialog;
  constexpr std::int32_t kGame = 26;
  // The map's fish and bubbles come from the mini-games' shared generator: seeded, alike in every run.
  minigame::MiniGameRandom::Seed(static_cast<std::uint32_t>(kGame));
  GameAt at;
  auto open = OpenToPlay<MiniGame26Dialog>(kGame, 1, "MiniGame26Dialog", at, [&](MiniGame26Dialog& g) {
    return g._joystick && g._joystick->_touchArea && g._player && g._resRoot && !g.Fish().empty();
  });
  std::shared_ptr<MiniGame26Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The player's fish stays in the middle while the stick scrolls the map under it. The finger
  // holds the stick toward the nearest fish it can eat (a kind not above its stage) until it may
  // eat every fish left (none on its way can eat it), then toward the bubble of the highest
  // multiple while one is left, then toward the fish again.
  platform::GObject& area = *game->_joystick->_touchArea;
  const auto keep = area.shared_from_this();
  detail_DemoScriptMiniGames::StickFinger finger(area);
  int fish = 0;
  int bubbles = 0;
  std::size_t fishLeft = game->Fish().size();
  std::size_t bubblesLeft = game->Bubbles().size();
  auto steer = [&] {
    if (area.IsDisposed() || !game->_player || !game->_resRoot) return;
    if (game->Fish().size() < fishLeft) fish += static_cast<int>(fishLeft - game->Fish().size());
    if (game->Bubbles().size() < bubblesLeft) bubbles += static_cast<int>(bubblesLeft - game->Bubbles().size());
    fishLeft = game->Fish().size();
    bubblesLeft = game->Bubbles().size();
    const platform::Vector2 me(game->_player->X() - game->_resRoot->X(), game->_player->Y() - game->_resRoot->Y());
    const platform::GObject* target = nullptr;
    float best = 0;
    const bool safe = std::none_of(game->Fish().begin(), game->Fish().end(),
                                   [&](const auto& f) { return f && f->FishId() > game->PlayerStage(); });
    if (safe) {
      for (const auto& b : game->Bubbles())
        if (b && (!target || b->Multiple() > best)) {
          target = b.get();
          best = static_cast<float>(b->Multiple());
        }
    }
    if (!target) {
      for (const auto& f : game->Fish()) {
        if (!f || f->FishId() > game->PlayerStage()) continue;
        const float d = std::hypot(f->X() - me.x, f->Y() - me.y);
        if (!target || d < best) {
          target = f.get();
          best = d;
        }
      }
    }
    if (target) finger.Toward(target->X() - me.x, target->Y() - me.y);
  };
  const std::string result = co_await ResultOf(game, 5400, "game 26", steer);
  finger.Lift();
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 26 played by the finger's stick: " + std::to_string(fish) + " fish and " +
                  std::to_string(bubbles) + " bubbles eaten, stage " + std::to_string(game->PlayerStage()) + ", score " +
                  std::to_string(game->Score()) + ", " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame26Dialog", "the eater");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayBlockHop() {
  using minigame::MiniGame2Dialog;
  using minigame::MiniGame2PlayerState;
  // The row's holes come from the mini-games' shared generator: seeded, alike in every run.
  minigame::MiniGameRandom::Seed(2);
  // The entrance's game 1 is the block hop, which opens by itself (no level choice).
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  auto tapped = detail_DemoScript::TapEntranceGame(1, entrance, "game 1, the block hop");
  if (!co_await std::move(tapped)) co_return false;
  std::shared_ptr<MiniGame2Dialog> game;
  auto shown = [&] {
    game = Visible<MiniGame2Dialog>("MiniGame2Dialog");
    return game && game->_player && game->_btnLeft && game->_btnRight && game->blocks.size() > 2;
  };
  if (!co_await WaitFor(shown, "MiniGame2Dialog", {})) co_return false;
  // The player sees the next two blocks: it hops one (the left button) onto a block, else two
  // (the right button) over the hole; each hop once the last has landed and the row has moved up.
  auto block = [&](int at) -> const minigame::MiniGame2Block* {
    for (const minigame::MiniGame2Block* b : game->blocks)
      if (b && b->Index() == at) return b;
    return nullptr;
  };
  auto idle = [&] { return game->_player->playerState == MiniGame2PlayerState::Idle; };
  constexpr int kHops = 12;
  int ones = 0;
  int twos = 0;
  for (int hop = 0; hop < kHops; ++hop) {
    const minigame::MiniGame2Block* next = block(game->_player->curPosIndx + 1);
    const bool one = next && !next->IsNull();
    if (!Tapped(one ? game->_btnLeft : game->_btnRight, one ? "the block hop's one-block button" : "the block hop's two-block button"))
      co_return false;
    ++(one ? ones : twos);
    if (!co_await WaitFor(idle, "the block hop's landing", {})) co_return false;
    for (int i = 0; i < 40; ++i) co_await platform::Yield();  // the row's recycling after the hop
  }
  const int score = minigame::MiniGame2Helper::Scores;
  // Then a hop into the next hole: the player falls and a new run starts.
  bool fell = false;
  for (int hop = 0; hop < kHops && !fell; ++hop) {
    const minigame::MiniGame2Block* next = block(game->_player->curPosIndx + 1);
    const minigame::MiniGame2Block* after = block(game->_player->curPosIndx + 2);
    const bool holeNext = next && next->IsNull();
    const bool holeAfter = after && after->IsNull();
    if (!holeNext && !holeAfter) {
      Tapped(game->_btnLeft, "the block hop's one-block button");
      if (!co_await WaitFor(idle, "the block hop's landing", {})) co_return false;
      for (int i = 0; i < 40; ++i) co_await platform::Yield();
      continue;
    }
    Tapped(holeNext ? game->_btnLeft : game->_btnRight, "the block hop's button into the hole");
    auto dead = [&] { return game->_player->playerState == MiniGame2PlayerState::Dead; };
    fell = co_await WaitFor(dead, "the block hop's fall", {});
  }
  if (!Shows(fell, "the block hop's fall into a hole")) co_return false;
  auto newRun = [&] { return idle() && game->_player->curPosIndx == 1; };
  if (!co_await WaitFor(newRun, "the block hop's new run", {})) co_return false;
  core::Log::Info("[Demo] reach: mini-game 1's block hop played by its buttons: " + std::to_string(ones) + " one-block and " +
                  std::to_string(twos) + " two-block hops over the holes, score " + std::to_string(score) +
                  ", then a hop into a hole: the fall started a new run");
  if (!Click(game->_btnBack, "the block hop's back button")) co_return false;
  game.reset();
  if (entrance->_backBtn) Click(entrance->_backBtn, "the entrance's back button");
  entrance.reset();
  std::vector<std::string> gone = {"MiniGame2Dialog", "MiniGameEntrance"};
  auto home = detail_DemoScript::WaitHome(std::move(gone), "the block hop", {}, {});
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayStoneBreaker() {
  using minigame::mg79::MiniGame79Dialog;
  constexpr std::int32_t kGame = 79;
  GameAt at;
  auto open = OpenToPlay<MiniGame79Dialog>(kGame, 1, "MiniGame79Dialog", at, [&](MiniGame79Dialog& g) {
    return g._btnHit && !g.Layers().empty();
  });
  std::shared_ptr<MiniGame79Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The finger taps the hammer's button five times a second (past its short cool-down), each tap
  // a hit on the top layer of stone; a layer broken by its hits drops away before its time runs out.
  const std::size_t layers = game->Layers().size();
  int taps = 0;
  int frame = 0;
  auto hammer = [&] {
    if (++frame % 6 != 0 || !game->_btnHit) return;
    if (game->_btnHit->FireClick()) ++taps;
  };
  const std::string result = co_await ResultOf(game, 1800, "game 79", hammer);
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 79 played by the hammer's taps: " + std::to_string(taps) + " taps, " +
                  std::to_string(layers - game->Layers().size()) + " of " + std::to_string(layers) +
                  " layers broken, " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame79Dialog", "the stone breaker");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayKnives() {
  using minigame::mg32::MiniGame32Dialog;
  constexpr std::int32_t kGame = 32;
  // The waves' places come from the mini-games' shared generator: seeded, alike in every run.
  minigame::MiniGameRandom::Seed(static_cast<std::uint32_t>(kGame));
  GameAt at;
  auto open = OpenToPlay<MiniGame32Dialog>(kGame, 1, "MiniGame32Dialog", at, [&](MiniGame32Dialog& g) {
    return g._joystick && g._joystick->_touchArea && g._player;
  });
  std::shared_ptr<MiniGame32Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The finger holds the stick (down on its area's centre)
  // toward the nearest loose knife, which joins the hero's circle, and with none lying about
  // toward the nearest rival or monster, which the circling knives cut.
  platform::GObject& area = *game->_joystick->_touchArea;
  const auto keep = area.shared_from_this();
  detail_DemoScriptMiniGames::StickFinger finger(area);
  int picked = 0;
  std::size_t lying = game->LooseKnives().size();
  auto steer = [&] {
    if (area.IsDisposed() || !game->_player) return;
    if (game->LooseKnives().size() < lying) ++picked;
    lying = game->LooseKnives().size();
    const float px = game->_player->X(), py = game->_player->Y();
    const platform::GObject* target = nullptr;
    float best = 0;
    auto consider = [&](const platform::GObject* o) {
      if (!o) return;
      const float d = std::hypot(o->X() - px, o->Y() - py);
      if (!target || d < best) {
        target = o;
        best = d;
      }
    };
    for (const auto& k : game->LooseKnives()) consider(k.get());
    if (!target) {
      for (const auto& n : game->Npcs()) consider(n.get());
      for (const auto& m : game->Monsters()) consider(m.get());
    }
    if (target) finger.Toward(target->X() - px, target->Y() - py);
  };
  const std::string result = co_await ResultOf(game, 5400, "game 32", steer);
  finger.Lift();
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 32 played by the finger's stick: " + std::to_string(picked) +
                  " loose knives picked up, the hero's circle at level " + std::to_string(game->_player->CurLv()) +
                  " with " + std::to_string(game->_player->CurKnifCount()) + " knives, " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame32Dialog", "the knife thrower");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayMiniGamesPastFirstMoves() {
  // One await per statement, as in the tour's list.
  bool ok = co_await PlayChainLevel2();
  if (ok) ok = co_await PlayWordPuzzles();
  if (ok) ok = co_await PlaySnake();
  if (ok) ok = co_await PlayTileTray();
  if (ok) ok = co_await PlaySoundPairs();
  if (ok) ok = co_await PlayRiverCrossing();
  if (ok) ok = co_await PlayTunnel();
  if (ok) ok = co_await PlayThrowing();
  if (ok) ok = co_await PlayCardDuel();
  if (ok) ok = co_await PlayCoinCart();
  if (ok) ok = co_await PlayMaze();
  if (ok) ok = co_await PlayMatchBoard();
  if (ok) ok = co_await PlaySnowballChain();
  if (ok) ok = co_await PlayMixedPuzzles();
  if (ok) ok = co_await PlayDrillChain();
  if (ok) ok = co_await PlaySumTen();
  if (ok) ok = co_await PlayPigPen();
  if (ok) ok = co_await PlaySlidingMerge();
  if (ok) ok = co_await PlayNumberSlots();
  if (ok) ok = co_await PlayQuizDuel();
  if (ok) ok = co_await PlayGateRunner();
  if (ok) ok = co_await PlayWeightRunner();
  if (ok) ok = co_await PlayScoreRunner();
  if (ok) ok = co_await PlayBagMerge();
  if (ok) ok = co_await PlayEater();
  if (ok) ok = co_await PlayBlockHop();
  if (ok) ok = co_await PlayStoneBreaker();
  if (ok) ok = co_await PlayKnives();
  co_return ok;
}

}  // namespace client
