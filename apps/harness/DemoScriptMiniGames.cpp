// The tour's mini-game loops past the first move: the merge defence played through its waves to
// its result, heroes bought as the gold comes and two alike merged by the player's finger; the
// chain shooter's second level, opened from its level choice once the first is passed, played
// with its treasure groups, gates, tower and skill; the word puzzles' poem completed by dragging
// its tiles onto the blanks, and their second level's wrong characters found; the grid room's map
// moved and zoomed by the mouse, and its match gone on to the rooms' taking; the falling snake's
// first level eaten clean by the finger's swipes; the tile tray's board tapped clear; the sound
// pairs matched; the river crossed; the tunnel run past its first level, each next platform turned
// under the runner; the throwing game's shots aimed by the finger's drag; the card duel fought
// card by card; the coin cart driven up by its held button; the maze walked to its three enemies.
// The loops after them are in DemoScriptMiniGamesMore.cpp.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptMiniGames.h"
#include "DemoScriptSteps.h"
#include "core/Log.h"
#include "minigame/arcade/cardduel/MiniGame19Dialog.h"
#include "minigame/arcade/coincart/MiniGame6Dialog.h"
#include "minigame/arcade/snake/MiniGame68Dialog.h"
#include "minigame/arcade/snake/MiniGame68Logic.h"
#include "minigame/arcade/throwing/MiniGame25Dialog.h"
#include "minigame/arcade/tunnel/MiniGame70Dialog.h"
#include "minigame/arcade/tunnel/MiniGame70Logic.h"
#include "minigame/boards/MiniGame54Dialog.h"
#include "minigame/boards/MiniGame55Dialog.h"
#include "minigame/boards/MiniGame63Dialog.h"
#include "minigame/boards/MiniGame7Dialog.h"
#include "minigame/brainteasers/MiniGame36Dialog.h"
#include "minigame/brainteasers/MiniGame50Dialog.h"
#include "minigame/chain/MiniGame37Chain.h"
#include "minigame/framework/MiniGameChooseTemplateDialog.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/gridroom/EvilEntities.h"
#include "minigame/gridroom/EvilScreens.h"
#include "minigame/gridroom/EvilWorld.h"
#include "minigame/gridroom/Joystick.h"
#include "minigame/merge/MiniGame1Dialog.h"
#include "minigame/merge/MiniGame1Units.h"
#include "minigame/shooters/MiniGame37Dialog.h"
#include "platform/engine/Input.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Touches.h"

namespace client {

namespace detail_DemoScriptMiniGames {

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

// Plays `game` until its result panel shows (DemoScriptMiniGamePlays.cpp's PlayUntilResult, at most
// `maxFrames` frames, `eachFrame` after each): "won" or "lost", or empty (with the wait's Error
// line) when no result showed.
platform::Task<std::string> ResultOf(std::shared_ptr<minigame::MiniGameTemplateDialog> game, int maxFrames, std::string what,
                                     std::function<void()> eachFrame) {
  const int frames = co_await detail_DemoScript::PlayUntilResult(game, maxFrames, std::move(what), std::move(eachFrame));
  if (frames < 0) co_return std::string();
  co_return game->_resultPanel->_iconWin && game->_resultPanel->_iconWin->Visible() ? "won" : "lost";
}

// The game `id` at `level` of its level choice (DemoScriptMiniGamePlays.cpp's OpenGameLevel).
platform::Task<bool> OpenAt(std::int32_t id, std::int32_t level, GameAt& at) {
  auto opened = detail_DemoScript::OpenGameLevel(id, level, at.entrance, at.choose, "MiniGameChooseTemplateDialog");
  co_return co_await std::move(opened);
}

// Home from a game opened by OpenAt: its back button, the level choice's and the entrance's
// (DemoScriptMiniGamePlays.cpp's LeaveGame).
platform::Task<bool> LeaveAt(std::shared_ptr<minigame::MiniGameTemplateDialog> game, GameAt& at, std::string name,
                             std::string what) {
  auto home = detail_DemoScript::LeaveGame(std::move(game), std::move(at.choose), std::move(at.entrance), std::move(name),
                                           std::move(what));
  co_return co_await std::move(home);
}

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
  auto open = OpenToPlay<minigame::MiniGame37Dialog>(kGame, 2, "MiniGame37Dialog", at, [&](minigame::MiniGame37Dialog& g) {
    return g.curLevel() == 2 && MiniGame37Helper::Get().isGaming && MiniGame37Helper::Get().snakeMovePanel;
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
  // Level 1 is played twice: first the player drops a tile beside its blank, on the other blank,
  // until the level's chances are spent (the lost game), then each tile on its own blank. After
  // level 2, level 1 is opened once more and left untouched until its countdown runs out.
  for (const std::pair<std::int32_t, bool>& play : {std::pair{1, true}, std::pair{1, false}, std::pair{2, false}}) {
    const std::int32_t level = play.first;
    const bool misplace = play.second;
    GameAt at;
    auto open = OpenToPlay<MiniGame36Dialog>(kGame, level, "MiniGame36Dialog", at, [&](MiniGame36Dialog& g) {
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
      int misplaced = 0;
      // The first tile onto the blank of another, as often as the level gives chances.
      for (std::size_t k = 0; misplace && k < poem->blockItem.size(); ++k) {
        const auto own = static_cast<std::size_t>(poem->blankIndex[k]);
        for (std::size_t other = 0; other < poem->blankIndex.size(); ++other) {
          const auto slot = static_cast<std::size_t>(poem->blankIndex[other]);
          if (slot == own || slot >= poem->oracleItem.size() || !poem->isEmpty[slot]) continue;
          while (!game->isGameOver && poem->chance > 0) {
            co_await Stroke(*game->touch, ParentRectMiddle(*poem->blockItem[k]), ParentRectMiddle(*poem->oracleItem[slot]));
            ++misplaced;
          }
          break;
        }
        if (misplaced > 0) break;
      }
      if (misplace && !Shows(misplaced > 0, "a tile dropped beside its blank")) co_return false;
      if (misplace) {
        auto over = [&] { return game->isGameOver; };
        if (!co_await WaitFor(over, "the poem's chances spent on tiles beside their blanks", {})) co_return false;
      }
      for (std::size_t k = 0; k < poem->blockItem.size() && !game->isGameOver; ++k) {
        if (!poem->blockCanTouch[k]) continue;
        const auto slot = static_cast<std::size_t>(poem->blankIndex[k]);
        if (slot >= poem->oracleItem.size()) continue;
        co_await Stroke(*game->touch, ParentRectMiddle(*poem->blockItem[k]), ParentRectMiddle(*poem->oracleItem[slot]));
        if (!poem->isEmpty[slot]) ++placed;
      }
      moves = misplace ? std::to_string(misplaced) + " tiles dropped beside their blanks, the chances spent"
                       : std::to_string(placed) + " tiles dragged onto their blanks of the poem";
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
    if (misplace && !Shows(result == "lost", "the poem lost with its chances spent")) co_return false;
    line += (line.empty() ? "" : "; ") + std::string("level ") + std::to_string(level) + " " + result + ": " + moves;
    core::Log::Info("[Demo] MiniGame36Dialog's level " + std::to_string(level) + " " + result);
    auto home = LeaveAt(std::move(game), at, "MiniGame36Dialog", "the word puzzles");
    if (!co_await std::move(home)) co_return false;
  }
  {
    GameAt at;
    auto open = OpenToPlay<MiniGame36Dialog>(kGame, 1, "MiniGame36Dialog", at,
                                             [&](MiniGame36Dialog& g) { return g.curLevel() == 1 && g.helper && !g.isGameOver; });
    std::shared_ptr<MiniGame36Dialog> game = co_await std::move(open);
    if (!game) co_return false;
    const std::string result = co_await ResultOf(game, kPlayFrames, "game 36 left untouched");
    if (result.empty()) co_return false;
    if (!Shows(result == "lost", "the poem lost when its countdown ran out")) co_return false;
    line += "; level 1 left untouched, its countdown run out: " + result;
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
    core::Log::Error("[Demo] the grid room's player steered down and to the left went from " + GridRoomAt(walk.from) + " to " +
                     GridRoomAt(walk.to) + " in " + std::to_string(walk.held) + " frames held");
    co_return false;
  }
  core::Log::Info("[Demo] reach: the grid room's player walked down and to the left away from the wall: from " +
                  GridRoomAt(walk.from) + " to " + GridRoomAt(walk.to) + " in " + std::to_string(walk.held) + " frames held");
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
  core::Log::Info("[Demo] reach: the grid room's player walked to the left on its row: from " + GridRoomAt(walk.from) + " to " +
                  GridRoomAt(walk.to) + " in " + std::to_string(walk.held) + " frames held");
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
    auto open = OpenToPlay<minigame::mg68::MiniGame68Dialog>(
        kGame, level.level, "MiniGame68Dialog", at, [&](minigame::mg68::MiniGame68Dialog& g) {
          return g.curLevel() == level.level && g._gameArea && logic.CurrentState() == GameState::Playing && logic.CurrentSnake();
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
  auto open = OpenToPlay<minigame::MiniGame55Dialog>(kGame, 1, "MiniGame55Dialog", at, [&](minigame::MiniGame55Dialog& g) {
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
  auto open = OpenToPlay<MiniGame63Dialog>(kGame, 1, "MiniGame63Dialog", at, [&](MiniGame63Dialog& g) {
    return g._chooseList && g._musicList && g._chooseList->NumChildren() == MiniGame63Dialog::allCount &&
           g._musicList->NumChildren() == MiniGame63Dialog::allCount;
  });
  std::shared_ptr<MiniGame63Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // Each call on the left heard, then its answer on the right (the player hears which goes with
  // which): a matched pair is taken off the board. The last pair the player hears the other way
  // round, the answer first and then its call.
  for (int left = 0; left < MiniGame63Dialog::allCount; ++left) {
    const int right = MiniGame63Dialog::chooseCompare[static_cast<std::size_t>(left)];
    const bool answerFirst = left + 1 == MiniGame63Dialog::allCount;
    if (answerFirst) {
      Tapped(game->_musicList->GetChildAt(right), ("the sound pairs' answer " + std::to_string(right + 1)).c_str());
      for (int i = 0; i < 15; ++i) co_await platform::Yield();
    }
    Tapped(game->_chooseList->GetChildAt(left), ("the sound pairs' call " + std::to_string(left + 1)).c_str());
    for (int i = 0; i < 15; ++i) co_await platform::Yield();
    if (!answerFirst) {
      Tapped(game->_musicList->GetChildAt(right), ("its answer " + std::to_string(right + 1)).c_str());
      for (int i = 0; i < 15; ++i) co_await platform::Yield();
    }
  }
  const std::string result = co_await ResultOf(game, 300, "game 63");
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 63 played to its result: " + std::to_string(game->getCount) + " of " +
                  std::to_string(MiniGame63Dialog::allCount) + " sound pairs matched, the last one answer first, " + result +
                  " level 1");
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
  // G sails. Played twice: first the player seats two thieves together (the lost crossing), then
  // plays the crossing through.
  constexpr std::string_view kLost = "TT";
  constexpr std::string_view kCrossing = "PPGPGPTGPGPTGPGPTGPGPPG";
  std::string line;
  for (const std::string_view steps : {kLost, kCrossing}) {
    const bool losing = steps == kLost;
    GameAt at;
    auto open = OpenToPlay<MiniGame50Dialog>(kGame, 1, "MiniGame50Dialog", at, [&](MiniGame50Dialog& g) {
      return g.widget && g._boat && g._move && g._people.size() == 6;
    });
    std::shared_ptr<MiniGame50Dialog> game = co_await std::move(open);
    if (!game) co_return false;
    int crossings = 0;
    for (const char step : steps) {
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
        if (!place && p.Role == role && p.Side == game->_boatSide)
          place = game->widget->GetChild(p.Side + std::to_string(p.Slot));
      if (!place)
        co_return detail_DemoScript::Shows(false,
                                           std::string("a ") + (step == 'P' ? "officer" : "thief") + " on the boat's bank");
      Tapped(place, step == 'P' ? "an officer on the boat's bank" : "a thief on the boat's bank");
      co_await platform::Yield();
    }
    const std::string result = co_await ResultOf(game, 300, "game 50");
    if (result.empty()) co_return false;
    if (!detail_DemoScript::Shows(result == (losing ? "lost" : "won"),
                                  std::string("the river crossing ") + (losing ? "lost with two thieves aboard" : "won")))
      co_return false;
    int across = 0;
    for (const MiniGame50Dialog::People& p : game->_people) across += p.Side == "right" ? 1 : 0;
    line += (line.empty() ? "" : "; ") + std::string(losing ? "two thieves seated together, " : "") + std::to_string(crossings) +
            " crossings, " + std::to_string(across) + " of 6 on the right bank, " + result;
    auto home = LeaveAt(std::move(game), at, "MiniGame50Dialog", "the river crossing");
    if (!co_await std::move(home)) co_return false;
  }
  core::Log::Info("[Demo] reach: mini-game 50 played to its result: " + line + " level 1");
  co_return true;
}

platform::Task<bool> DemoScript::PlayTunnel() {
  using minigame::mg70::MiniGame70Dialog;
  constexpr std::int32_t kGame = 70;
  // The fourth level has no row of its own: its platforms come at random without end, and the
  // tour lands on kEndlessLandings of them before it lets the runner fall.
  constexpr std::int32_t kEndless = 4;
  constexpr int kEndlessLandings = 5;
  std::string line;
  for (const std::int32_t level : {1, 2, 3, kEndless}) {
    GameAt at;
    auto open = OpenToPlay<MiniGame70Dialog>(kGame, level, "MiniGame70Dialog", at, [&](MiniGame70Dialog& g) {
      return g.curLevel() == level && g._btnLeft && g._btnRight && g.Logic().IsGameActive();
    });
    std::shared_ptr<MiniGame70Dialog> game = co_await std::move(open);
    if (!game) co_return false;
    // The runner jumps from platform to platform along the tunnel's floor: before each landing
    // the tour turns the next platform onto the floor with the arrows, a sixth of a turn a tap,
    // the shorter way round.
    const bool endless = level == kEndless;
    if (endless && game->Logic().IsFixedLevel()) co_return Shows(false, "the tunnel's endless level without a row");
    int taps = 0;
    int landings = 0;
    bool wasJumping = false;
    bool fell = false;
    auto turn = [&] {
      minigame::mg70::MiniGame70Logic& logic = game->Logic();
      fell = fell || logic.IsFalling();
      if (wasJumping && !logic.IsJumping() && !logic.IsFalling()) ++landings;
      wasJumping = logic.IsJumping();
      if (!logic.IsGameActive() || logic.IsFalling() || (endless && landings >= kEndlessLandings)) return;
      const auto next = static_cast<std::size_t>(logic.GetCurrentPlatformIndex() + 1);
      if (next >= logic.GetPlatforms().size()) return;
      const std::int32_t face = logic.GetPlatforms()[next]->direction;
      if (face == 0) return;
      if (Click(face <= 3 ? game->_btnLeft : game->_btnRight, face <= 3 ? "the tunnel's left arrow" : "the tunnel's right arrow"))
        ++taps;
    };
    const std::string result = co_await ResultOf(game, endless ? 5400 : 1800, "game 70", turn);
    if (result.empty()) co_return false;
    if (endless && (result != "lost" || !fell || landings < kEndlessLandings))
      co_return Shows(false, "the endless level lost by a fall after " + std::to_string(kEndlessLandings) + " landings");
    line += (line.empty() ? "" : "; ") + std::string("level ") + std::to_string(level) + (endless ? " (endless) " : " ") +
            result + " after " + std::to_string(taps) + " arrow taps" +
            (endless ? ", " + std::to_string(landings) + " landings and a fall" : "");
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
  auto open = OpenToPlay<MiniGame25Dialog>(kGame, 1, "MiniGame25Dialog", at, [&](MiniGame25Dialog& g) {
    return g.Content && g._player && !MiniGame25Helper::EnemyLst.empty() && !MiniGame25Helper::IsGameOver;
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
  auto open =
      OpenToPlay<Duel>(kGame, 1, "MiniGame19Dialog", at, [&](Duel& g) { return g._btn && !g.Cards().empty() && !g.InAI(); });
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
                                          [&](MiniGame6Dialog& g) { return g._car && g._btnUp && g._btnDown; });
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
  auto open = OpenToPlay<MiniGame7Dialog>(kGame, 1, "MiniGame7Dialog", at, [&](MiniGame7Dialog& g) {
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
        if (!MiniGame7Maze::CanEnter(maze, nr, nc) || from[static_cast<std::size_t>(nr)][static_cast<std::size_t>(nc)] != -1)
          continue;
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
      platform::GButton* button = step == 'U'   ? game->_btnUp
                                  : step == 'D' ? game->_btnDown
                                  : step == 'L' ? game->_btnLeft
                                                : game->_btnRight;
      button->FireClick();
      ++taps;
      co_await platform::Yield();
      co_await platform::Yield();
    }
  }
  const std::string result = co_await ResultOf(game, 300, "game 7");
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 7 played to its result: the maze walked by its arrow buttons (" +
                  std::to_string(taps) + " taps) to its " + std::to_string(game->killCount) + " enemies, " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame7Dialog", "the maze");
  co_return co_await std::move(home);
}

}  // namespace client
