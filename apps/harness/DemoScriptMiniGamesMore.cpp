// More of the tour's mini-game loops past the first move (beside DemoScriptMiniGames.cpp): the
// match board's swaps tapped until its threes clear a way across it; the chain shooter's hero
// steered under the chain; the mixed puzzles' two games played in turn; the drill fired at the
// chain whenever it is ready; the sum-ten board, the pig pen, the number slots, the quiz duel, the
// sliding merge, the gate, weight and score runners, the bag merge, the eater, the block hop, the
// stone breaker and the knives, each played to its result; and the step that plays them all.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptMiniGames.h"
#include "DemoScriptSteps.h"
#include "config/MiniGame22Level.h"
#include "config/MiniGame22LevelTable.h"
#include "config/MiniGame45Level.h"
#include "config/MiniGame9Buff.h"
#include "core/Log.h"
#include "minigame/arcade/blockhop/MiniGame2Dialog.h"
#include "minigame/arcade/eaters/MiniGame26Dialog.h"
#include "minigame/arcade/gaterunner/MiniGame29Dialog.h"
#include "minigame/arcade/knives/MG32Joystick.h"
#include "minigame/arcade/knives/MiniGame32Dialog.h"
#include "minigame/arcade/pathdefence/MiniGame23Dialog.h"
#include "minigame/arcade/roaddefence/MiniGame40Dialog.h"
#include "minigame/arcade/scorerunner/MiniGame21Dialog.h"
#include "minigame/arcade/stonebreaker/MiniGame79Dialog.h"
#include "minigame/arcade/typingrace/MiniGame73Dialog.h"
#include "minigame/arcade/weightrunner/MiniGame22Dialog.h"
#include "minigame/boards/BagLikeDialog.h"
#include "minigame/boards/MiniGame54Dialog.h"
#include "minigame/boards/MiniGame62Dialog.h"
#include "minigame/boards/MiniGame78Dialog.h"
#include "minigame/brainteasers/MiniGame45Dialog.h"
#include "minigame/brainteasers/MiniGame49Dialog.h"
#include "minigame/chain/ChainGameState.h"
#include "minigame/chain/SnakeMovePanel.h"
#include "minigame/framework/MiniGameEntrance.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/gridroom/Joystick.h"
#include "minigame/logic/MiniGame14Dialog.h"
#include "minigame/logic/MiniGame24Dialog.h"
#include "minigame/puzzles/MiniGame31Dialog.h"
#include "minigame/puzzles/TapPuzzleDialogs.h"
#include "minigame/shooters/MiniGame44Dialog.h"
#include "minigame/shooters/MiniGame4Dialog.h"
#include "minigame/turrets/MiniGame9Dialog.h"
#include "platform/engine/Random.h"
#include "platform/tasks/Delay.h"
#include "platform/tasks/Task.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "platform/uitk/Touches.h"

namespace client {

using detail_DemoScript::Click;
using detail_DemoScript::Shows;
using detail_DemoScript::Tapped;
using detail_DemoScript::WaitFor;
using detail_DemoScriptMiniGames::GameAt;
using detail_DemoScriptMiniGames::LeaveAt;
using detail_DemoScriptMiniGames::OpenAt;
using detail_DemoScriptMiniGames::OpenToPlay;
using detail_DemoScriptMiniGames::ResultOf;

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
  // The player first picks the way's first tile and, thinking again, taps it once more, which
  // puts it down unswapped.
  minigame::EliminateElement* first = game->_elements[static_cast<std::size_t>(way.front().first)];
  if (!Shows(first != nullptr, "the match board's first tile of the way")) co_return false;
  for (int tap = 0; tap < 2; ++tap) {
    Tapped(first, "the match board's first tile of the way");
    for (int i = 0; i < 3; ++i) co_await platform::Yield();
  }
  if (!Shows(game->_selectedElement == nullptr, "the match board's tile put down by its second tap")) co_return false;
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
  core::Log::Info("[Demo] reach: mini-game 78 played to its result: the match board's swaps " + swaps +
                  " (its first tile picked and put down before) cleared a way across it (" +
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
  core::Log::Info(
      "[Demo] reach: mini-game 92 played to its result: the mixed puzzles' game 13 won by its figures, then game 31 by "
      "the money dragged onto its target, " +
      result + " level 1");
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
minigame::SumTenBoard AfterDrop(const minigame::SumTenBoard& board, const SumTenDrop& drop, platform::RandomState& draws) {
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
  auto open = OpenToPlay<MiniGame24Dialog>(kGame, 1, "MiniGame24Dialog", at,
                                           [&](MiniGame24Dialog& g) { return g.pigsty && !g.Pigs().empty(); });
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
  // Played twice: first the player misreads the row and drops the 3 and the 6 on each other's
  // slots (the lost game), then reads it right (6, 3, 12, 3, 6) and wins.
  std::string line;
  for (const bool misread : {true, false}) {
    GameAt at;
    auto open = OpenToPlay<MiniGame62Dialog>(kGame, 1, "MiniGame62Dialog", at, [&](MiniGame62Dialog& g) {
      return g._3 && g._3_1 && g._6 && g._6_1 && g._12 && std::all_of(g._pos.begin(), g._pos.end(), [](auto* p) { return p; });
    });
    std::shared_ptr<MiniGame62Dialog> game = co_await std::move(open);
    if (!game) co_return false;
    // The player drags the tile of each number onto its slot: the finger goes down on the tile,
    // moves it over the slot and lifts.
    platform::GObject* const right[] = {game->_6, game->_3, game->_12, game->_3_1, game->_6_1};
    platform::GObject* const wrong[] = {game->_3, game->_6, game->_12, game->_3_1, game->_6_1};
    platform::GObject* const* order = misread ? wrong : right;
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
    if (!Shows(result == (misread ? "lost" : "won"), std::string("the number slots ") + (misread ? "lost" : "won") +
                                                         " with the tiles " + (misread ? "misread" : "read right")))
      co_return false;
    line += (line.empty() ? "" : "; ") + std::string(misread ? "the 3 and the 6 swapped, " : "the row read right, ") + result;
    auto home = LeaveAt(std::move(game), at, "MiniGame62Dialog", "the number slots");
    if (!co_await std::move(home)) co_return false;
  }
  core::Log::Info(
      "[Demo] reach: mini-game 62 played to its result: the five number tiles dragged onto their slots by the "
      "finger, " +
      line + " level 1");
  co_return true;
}

platform::Task<bool> DemoScript::PlayQuizDuel() {
  using minigame::MiniGame45Dialog;
  constexpr std::int32_t kGame = 45;
  // The robot presses an answer of its own choosing: the player duels again, at most kDuels
  // times, until a duel has seen the robot press a wrong one.
  constexpr int kDuels = 5;
  std::string line;
  bool robotMissed = false;
  for (int duel = 1; duel <= kDuels && !robotMissed; ++duel) {
    GameAt at;
    auto open = OpenToPlay<MiniGame45Dialog>(kGame, 1, "MiniGame45Dialog", at, [&](MiniGame45Dialog& g) {
      return g.isGaming && g.showRight && g.Level() &&
             std::all_of(g._btnAnswer.begin(), g._btnAnswer.end(), [](auto* b) { return b; });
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
      if (game->isGaming && !game->showRight) {
        // The robot's question is the next one; its pressed answer is read once its turn is over.
        ++robotTurns;
        const std::size_t robotQuestion = static_cast<std::size_t>(game->curChoose - 1);
        auto robotDone = [&] { return !game->isGaming || game->showRight; };
        if (!co_await WaitFor(robotDone, "the quiz duel's turn of the robot", {})) co_return false;
        const config::MiniGame45Level* row = game->Level();
        if (row && robotQuestion < row->Answer.size() && game->robotAnswer != row->Answer[robotQuestion]) robotMissed = true;
      }
    }
    const std::string result = co_await ResultOf(game, 300, "game 45");
    if (result.empty()) co_return false;
    line += (line.empty() ? "" : "; ") + std::string("duel ") + std::to_string(duel) + ": " + std::to_string(answered) +
            " questions answered by the player's taps, " + std::to_string(robotTurns) + " robot's turn between" +
            (robotMissed ? " (the robot's answer wrong)" : "") + ", " + result;
    auto home = LeaveAt(std::move(game), at, "MiniGame45Dialog", "the quiz duel");
    if (!co_await std::move(home)) co_return false;
  }
  core::Log::Info("[Demo] reach: mini-game 45 played to its result: " + line + " level 1");
  co_return true;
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
  auto open =
      OpenToPlay<MiniGame29Dialog>(kGame, 1, "MiniGame29Dialog", at, [&](MiniGame29Dialog& g) { return g._player && g._widget; });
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
  core::Log::Info(
      "[Demo] reach: mini-game 29 played to its result: the shooter steered under the nearest monster by the finger (" +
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
  std::string line;
  // Level 1 counts up from 0; level 2 is a weight level, down from its starting weight.
  for (const std::int32_t level : {1, 2}) {
    GameAt at;
    auto open = OpenToPlay<MiniGame22Dialog>(kGame, level, "MiniGame22Dialog", at, [&](MiniGame22Dialog& g) {
      return g._player && g._up[0] && g._up[1] && g._up[2] && config::MiniGame22LevelTable::Instance().Get(level);
    });
    std::shared_ptr<MiniGame22Dialog> game = co_await std::move(open);
    if (!game) co_return false;
    // The player reads the three roads of the level ahead and takes the lane whose items bring the
    // figure's count furthest: up from 0 for a count-up level, down from its weight otherwise.
    const config::MiniGame22Level& row = *config::MiniGame22LevelTable::Instance().Get(level);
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
          case mg22::ItemType::Brick:
            count += 1;
            break;
          case mg22::ItemType::Icecream:
            count += 3;
            break;
          case mg22::ItemType::Barbell:
            count -= 3;
            break;
          case mg22::ItemType::Card:
            count = mg22::MGCard::Calculate(item.doorParam, count);
            break;
          default:
            break;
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
    line += (line.empty() ? "" : "; ") + std::string(countUp ? "" : "the weight level: ") + "the figure run down lane " +
            std::to_string(best + 1) + " by the finger, count " + std::to_string(game->_player->Count()) +
            (countUp ? "" : " from " + std::to_string(row.InitHeavy)) + ", " + result + " level " + std::to_string(level);
    auto home = LeaveAt(std::move(game), at, "MiniGame22Dialog", "the weight runner");
    if (!co_await std::move(home)) co_return false;
  }
  core::Log::Info("[Demo] reach: mini-game 22 played to its result: " + line);
  co_return true;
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
std::pair<std::vector<int>, std::int32_t> ScoreRunnerWay(const std::array<std::vector<std::int32_t>, 4>& tracks, std::size_t wave,
                                                         std::int32_t number) {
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
  core::Log::Info(
      "[Demo] reach: mini-game 21 played to its result: the runner taken through the gates it can pass by the finger, "
      "number " +
      std::to_string(game->_player->CurNum()) + " (the way read ahead: " + std::to_string(number) + "), " + result + " level 1");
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
  auto open = OpenToPlay<BagLikeDialog>(kGame, 1, "BagLikeDialog", at,
                                        [&](BagLikeDialog& g) { return g.GridList && g.Cell(0) && g.Cell(1) && waiting(g); });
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
  if (!Shows(second->IsDisposed() && first->Level == 1 && won(), "the bag's two alike items merged into the goal"))
    co_return false;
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
  // Played twice: first the player swims into the nearest fish bigger than its own (eaten: the
  // lost game), then plays to win.
  std::string line;
  for (const bool intoBigger : {true, false}) {
    // The map's fish and bubbles come from the mini-games' shared generator: seeded, alike in every run.
    minigame::MiniGameRandom::Seed(static_cast<std::uint32_t>(kGame));
    GameAt at;
    auto open = OpenToPlay<MiniGame26Dialog>(kGame, 1, "MiniGame26Dialog", at, [&](MiniGame26Dialog& g) {
      return g._joystick && g._joystick->_touchArea && g._player && g._resRoot && !g.Fish().empty();
    });
    std::shared_ptr<MiniGame26Dialog> game = co_await std::move(open);
    if (!game) co_return false;
    // The player's fish stays in the middle while the stick scrolls the map under it. To win, the
    // finger holds the stick toward the nearest fish it can eat (a kind not above its stage) until
    // it may eat every fish left (none on its way can eat it), then toward the bubble of the
    // highest multiple while one is left, then toward the fish again.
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
      if (safe && !intoBigger) {
        for (const auto& b : game->Bubbles())
          if (b && (!target || b->Multiple() > best)) {
            target = b.get();
            best = static_cast<float>(b->Multiple());
          }
      }
      if (!target) {
        for (const auto& f : game->Fish()) {
          if (!f || (f->FishId() > game->PlayerStage()) != intoBigger) continue;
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
    if (intoBigger && !Shows(result == "lost", "the eater lost to a bigger fish")) co_return false;
    line += (line.empty() ? "" : "; ") + std::string(intoBigger ? "swum into a bigger fish: " : "") + std::to_string(fish) +
            " fish and " + std::to_string(bubbles) + " bubbles eaten, stage " + std::to_string(game->PlayerStage()) + ", score " +
            std::to_string(game->Score()) + ", " + result;
    auto home = LeaveAt(std::move(game), at, "MiniGame26Dialog", "the eater");
    if (!co_await std::move(home)) co_return false;
  }
  core::Log::Info("[Demo] reach: mini-game 26 played by the finger's stick: " + line + " level 1");
  co_return true;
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
    if (!Tapped(one ? game->_btnLeft : game->_btnRight,
                one ? "the block hop's one-block button" : "the block hop's two-block button"))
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
  auto open = OpenToPlay<MiniGame79Dialog>(kGame, 1, "MiniGame79Dialog", at,
                                           [&](MiniGame79Dialog& g) { return g._btnHit && !g.Layers().empty(); });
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
                  std::to_string(layers - game->Layers().size()) + " of " + std::to_string(layers) + " layers broken, " + result +
                  " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame79Dialog", "the stone breaker");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayKnives() {
  using minigame::mg32::MiniGame32Dialog;
  constexpr std::int32_t kGame = 32;
  // Played twice: first the player runs the hero at the nearest rival, past every loose knife, and
  // a rival's knife meets the hero (the lost game); then plays to win.
  std::string line;
  for (const bool atRival : {true, false}) {
    // The waves' places come from the mini-games' shared generator: seeded, alike in every run.
    minigame::MiniGameRandom::Seed(static_cast<std::uint32_t>(kGame));
    GameAt at;
    auto open = OpenToPlay<MiniGame32Dialog>(kGame, 1, "MiniGame32Dialog", at, [&](MiniGame32Dialog& g) {
      return g._joystick && g._joystick->_touchArea && g._player;
    });
    std::shared_ptr<MiniGame32Dialog> game = co_await std::move(open);
    if (!game) co_return false;
    // To win, the finger holds the stick (down on its area's centre) toward the nearest loose
    // knife, which joins the hero's circle, and with none lying about toward the nearest rival or
    // monster, which the circling knives cut.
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
      if (!atRival)
        for (const auto& k : game->LooseKnives()) consider(k.get());
      if (!target) {
        for (const auto& n : game->Npcs()) consider(n.get());
        if (!atRival)
          for (const auto& m : game->Monsters()) consider(m.get());
      }
      if (target) finger.Toward(target->X() - px, target->Y() - py);
    };
    const std::string result = co_await ResultOf(game, 5400, "game 32", steer);
    finger.Lift();
    if (result.empty()) co_return false;
    if (atRival && !Shows(result == "lost", "the knife thrower lost to a rival's knife")) co_return false;
    line += (line.empty() ? "" : "; ") + std::string(atRival ? "run at the nearest rival: " : "") + std::to_string(picked) +
            " loose knives picked up, the hero's circle at level " + std::to_string(game->_player->CurLv()) + " with " +
            std::to_string(game->_player->CurKnifCount()) + " knives, " + result;
    auto home = LeaveAt(std::move(game), at, "MiniGame32Dialog", "the knife thrower");
    if (!co_await std::move(home)) co_return false;
  }
  core::Log::Info("[Demo] reach: mini-game 32 played by the finger's stick: " + line + " level 1");
  co_return true;
}

platform::Task<bool> DemoScript::PlayTowerDefence() {
  using minigame::MiniGame9Dialog;
  constexpr std::int32_t kGame = 9;
  // The pick-ups' pairs and their kinds come from the mini-games' shared generator: seeded, the
  // level plays the same in every run.
  minigame::MiniGameRandom::Seed(static_cast<std::uint32_t>(kGame));
  GameAt at;
  auto open =
      OpenToPlay<MiniGame9Dialog>(kGame, 1, "MiniGame9Dialog", at, [&](MiniGame9Dialog& g) { return g._hero && g._widget; });
  std::shared_ptr<MiniGame9Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  minigame::MiniGame9Hero& hero = *game->_hero;
  const auto keep = hero.shared_from_this();
  // The finger goes down on the hero and drags him sideways, at most 60 points a frame: into the
  // lane of the lowest pick-up still above him (a good one before a bad one), and with none coming
  // back under the lowest monster, which his volleys meet.
  auto [fx, fy] = platform::touch::Centre(hero);
  platform::touch::Down(hero, fx, fy);
  std::size_t triggered = 0;
  int taken = 0;
  auto steer = [&] {
    if (hero.IsDisposed()) return;
    const float heroBottom = hero.Y() + hero.Height();
    const platform::GObject* target = nullptr;
    bool targetGood = false;
    std::size_t nowTriggered = 0;
    for (const auto& buff : game->Buffs()) {
      if (!buff || buff->IsDisposed()) continue;
      if (buff->isTrigger) {
        ++nowTriggered;
        continue;
      }
      if (!buff->buffcfg || buff->Y() > heroBottom) continue;
      const bool good = buff->buffcfg->BuffType == 1;
      if (!target || (good && !targetGood) || (good == targetGood && buff->Y() > target->Y())) {
        target = buff.get();
        targetGood = good;
      }
    }
    if (nowTriggered > triggered) taken += static_cast<int>(nowTriggered - triggered);
    triggered = nowTriggered;
    if (!target) {
      for (const auto& monster : game->GetMonsterLst())
        if (monster && !monster->IsDisposed() && (!target || monster->Y() > target->Y())) target = monster.get();
    }
    if (!target) return;
    const float want = target->X() + target->Width() * 0.5f - (hero.X() + hero.Width() * 0.5f);
    fx += std::clamp(want, -60.0f, 60.0f);
    platform::touch::MoveTo(hero, fx, fy);
  };
  const std::string result = co_await ResultOf(game, 5400, "game 9", steer);
  if (!hero.IsDisposed()) platform::touch::Up(hero, fx, fy);
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 9 played by the finger's drag: " + std::to_string(taken) +
                  " pick-ups taken by the hero (damage " + std::to_string(hero.Damage()) + ", " +
                  std::to_string(hero.BulletCount()) + " bullets a volley, cool-down " + std::to_string(hero.CoolDown()) +
                  " s), " + std::to_string(game->WaveNum()) + " waves, " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame9Dialog", "the tower defence");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayPathDefence() {
  using minigame::mg23::MiniGame23Dialog;
  constexpr std::int32_t kGame = 23;
  // The monsters' spawn points come from the mini-games' shared generator: seeded, the level plays
  // the same in every run.
  minigame::MiniGameRandom::Seed(static_cast<std::uint32_t>(kGame));
  GameAt at;
  auto open = OpenToPlay<MiniGame23Dialog>(kGame, 1, "MiniGame23Dialog", at,
                                           [&](MiniGame23Dialog& g) { return g._hero && g._widget && g._bamboo; });
  std::shared_ptr<MiniGame23Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  minigame::mg23::Minigame23Player& hero = *game->_hero;
  const auto keep = hero.shared_from_this();
  // The finger goes down just inside the hero's corner (the game moves the hero's corner to the
  // finger, a step of less than 50 points at a time) and carries him along the bottom row of move
  // areas, 20 points a frame, to the bamboo lying on it, which he picks up.
  float fx = hero.X() + 5;
  const float fy = hero.Y() + 5;
  platform::touch::Down(hero, fx, fy);
  const float toX = game->_bamboo->X() + game->_bamboo->Width() * 0.5f;
  auto steer = [&] {
    if (hero.IsDisposed() || game->HasGetBamboo() || fx >= toX) return;
    fx = std::min(fx + 20.0f, toX);
    platform::touch::MoveTo(hero, fx, fy);
  };
  const std::string result = co_await ResultOf(game, 5400, "game 23", steer);
  if (!hero.IsDisposed()) platform::touch::Up(hero, fx, fy);
  if (result.empty()) co_return false;
  if (!Shows(game->HasGetBamboo(), "the path defence's bamboo picked up by the dragged hero")) co_return false;
  core::Log::Info(
      "[Demo] reach: mini-game 23 played by the finger's drag: the hero carried along the move areas to the bamboo (" +
      std::string(hero.CanBambooUp() ? "carried" : "not carried") + "), move area " + std::to_string(game->CurMoveIdx() + 1) +
      ", " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame23Dialog", "the path defence");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayRoadDefence() {
  using minigame::mg40::MiniGame40Dialog;
  using minigame::mg40::MiniGame40HouseUnit;
  constexpr std::int32_t kGame = 40;
  GameAt at;
  auto open =
      OpenToPlay<MiniGame40Dialog>(kGame, 1, "MiniGame40Dialog", at, [&](MiniGame40Dialog& g) { return g._hero && g._widget; });
  std::shared_ptr<MiniGame40Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  std::vector<MiniGame40HouseUnit*> houses;
  for (int i = 1; i <= 3; ++i)
    if (auto* house = dynamic_cast<MiniGame40HouseUnit*>(game->_widget->GetChild("house" + std::to_string(i))))
      houses.push_back(house);
  if (!Shows(!houses.empty() && !houses.front()->IsBuild(), "the road defence's houses waiting to be built")) co_return false;
  platform::GLoader& hero = *game->_hero;
  const auto keep = hero.shared_from_this();
  // The finger goes down on the hero and carries him (he stands where the finger is), at most 40
  // points a frame, onto each house in turn, where he stays until it is built.
  auto [fx, fy] = platform::touch::Centre(hero);
  platform::touch::Down(hero, fx, fy);
  std::size_t next = 0;
  auto steer = [&] {
    if (hero.IsDisposed()) return;
    while (next < houses.size() && houses[next]->IsBuild()) ++next;
    if (next >= houses.size()) return;
    const MiniGame40HouseUnit& house = *houses[next];
    const float dx = house.X() + house.Width() * 0.3f - fx, dy = house.Y() + house.Height() * 0.3f - fy;
    fx += std::clamp(dx, -40.0f, 40.0f);
    fy += std::clamp(dy, -40.0f, 40.0f);
    platform::touch::MoveTo(hero, fx, fy);
  };
  const std::string result = co_await ResultOf(game, 5400, "game 40", steer);
  if (!hero.IsDisposed()) platform::touch::Up(hero, fx, fy);
  if (result.empty()) co_return false;
  int built = 0;
  for (const MiniGame40HouseUnit* house : houses) built += house->IsBuild() ? 1 : 0;
  core::Log::Info("[Demo] reach: mini-game 40 played by the finger's drag: the hero carried onto the houses, " +
                  std::to_string(built) + " of " + std::to_string(houses.size()) + " built, " + result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame40Dialog", "the road defence");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayRingLocks() {
  using minigame::MiniGame49Dialog;
  constexpr std::int32_t kGame = 49;
  GameAt at;
  auto open = OpenToPlay<MiniGame49Dialog>(kGame, 1, "MiniGame49Dialog", at,
                                           [&](MiniGame49Dialog& g) { return g._list.size() >= 2 && g._list[1]; });
  std::shared_ptr<MiniGame49Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The second ring's gap stands short of the first ring's lock: the finger goes down on the ring
  // and swipes along it, a little further each frame, which turns it on until gap and lock meet.
  platform::GComponent& ring = *game->_list[1];
  const auto keep = ring.shared_from_this();
  const float from = ring.Rotation();
  const auto [fx, fy] = platform::touch::Centre(ring);
  platform::touch::Down(ring, fx, fy);
  co_await platform::Yield();
  float dx = 0;
  auto unlocked = [&] { return game->_type.size() >= 2 && game->_type[1]; };
  for (int move = 0; move < 20 && !unlocked() && !detail_DemoScript::ResultShown(*game) && !ring.IsDisposed(); ++move) {
    dx += 100;
    platform::touch::MoveTo(ring, fx + dx, fy);
    co_await platform::Yield();
  }
  if (!ring.IsDisposed()) platform::touch::Up(ring, fx + dx, fy);
  const float to = ring.Rotation();
  if (!Shows(unlocked(), "the ring locks' second ring at the first ring's lock")) co_return false;
  const std::string result = co_await ResultOf(game, 300, "game 49");
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 49 played by the finger's swipe: the second ring turned from " +
                  std::to_string(static_cast<int>(std::lround(from))) + " to " +
                  std::to_string(static_cast<int>(std::lround(to))) + " degrees, its gap at the first ring's lock, " + result +
                  " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame49Dialog", "the ring locks");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayTypingRace() {
  using minigame::mg73::MiniGame73Dialog;
  constexpr std::int32_t kGame = 73;
  // The race's length comes from the mini-games' shared generator: seeded, it is the same in every run.
  minigame::MiniGameRandom::Seed(static_cast<std::uint32_t>(kGame));
  GameAt at;
  auto open = OpenToPlay<MiniGame73Dialog>(
      kGame, 1, "MiniGame73Dialog", at, [&](MiniGame73Dialog& g) { return g._input && g._title && !g._title->Text().empty(); });
  std::shared_ptr<MiniGame73Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The player types each word the race shows, a word every ten frames, into the input.
  int typed = 0;
  int frame = 0;
  auto type = [&] {
    if (++frame % 10 != 0 || !game->_input || !game->_title || game->_title->Text().empty()) return;
    game->_input->Type(game->_title->Text());
    ++typed;
  };
  const std::string result = co_await ResultOf(game, 5400, "game 73", type);
  if (result.empty()) co_return false;
  core::Log::Info("[Demo] reach: mini-game 73 played by the player's typing: " + std::to_string(typed) + " words typed, " +
                  result + " level 1");
  auto home = LeaveAt(std::move(game), at, "MiniGame73Dialog", "the typing race");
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
  if (ok) ok = co_await PlayTowerDefence();
  if (ok) ok = co_await PlayPathDefence();
  if (ok) ok = co_await PlayRoadDefence();
  if (ok) ok = co_await PlayRingLocks();
  if (ok) ok = co_await PlayTypingRace();
  co_return ok;
}

}  // namespace client
