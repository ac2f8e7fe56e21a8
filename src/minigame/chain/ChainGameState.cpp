/*
 * Keeps the shared run state of the chain games from the start of a level to its single ending.
 * Start empties the old game and BeginLevel opens a fresh cancellation scope; delayed steps and
 * the hand-over to another game hold that scope's token, so Close or a new level drops them. End
 * stops the game once and leads a win to WinReport. The helpers are function-local statics, built
 * at their first Get, that add their own lists to this state.
 */
#include "minigame/chain/ChainGameState.h"

#include <cmath>

#include "core/ServerNumber.h"
#include "minigame/chain/SnakeMovePanel.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/framework/MiniGameResult.h"
#include "minigame/framework/MiniGameTemplateDialog.h"
#include "platform/uitk/Timers.h"

namespace minigame {

void ChainGameState::BeginLevel(std::int32_t gameId, std::int32_t awardId, std::int32_t level) {
  scope_.Cancel();
  for (auto& t : timers_) t->Cancel();
  timers_.clear();
  // A cancelled source stays cancelled, so the new level needs its own.
  scope_ = platform::CancellationTokenSource();
  miniGameId = gameId;
  miniGameAward = awardId;
  // The incoming level counts from 0: level 0 is kept as curLevel 1.
  curLevel = level + 1;
  curKill = 0;
  isGaming = true;
}

void ChainGameState::Start(MiniGameTemplateDialog& dialog, platform::GComponent* playArea) {
  // Close comes first because it clears the three pointers set next.
  Close();
  resRoot = playArea;
  resultPanel = dialog._resultPanel;
  changeVfx = dialog._changeVfx;
  BeginLevel(dialog.miniGameId, dialog.miniGameAward(), dialog.miniGameLevel);
}

void ChainGameState::Close() {
  scope_.Cancel();
  for (auto& t : timers_) t->Cancel();
  timers_.clear();
  monsterList.clear();
  snakeMovePanel.reset();
  resultPanel.reset();
  resRoot = nullptr;
  changeVfx = nullptr;
}

std::int32_t ChainGameState::GetGroupBlood(std::int32_t group) const {
  // Summed in 64 bits and held at the ends of the result: the parts' hit points and damage
  // come from the tables and the hits.
  std::int64_t sum = 0;
  for (const auto& part : monsterList)
    if (part && part->nGroup == group) sum += std::int64_t{part->_curHp} - part->hurtDamage;
  return core::ServerNumber::HeldForDisplay<std::int32_t>(sum);
}

void ChainGameState::GameoverHandle() {
  if (resRoot) resRoot->RemoveChildren();
}

bool ChainGameState::End(bool win) {
  if (!isGaming) return false;
  // Cleared before anything else runs, so a second End in the same frame returns false.
  isGaming = false;
  GameoverHandle();
  if (win) {
    WinReport();
  } else if (resultPanel) {
    resultPanel->Show(false);
  }
  return true;
}

void ChainGameState::WinReport() {
  if (scope_.IsCancellationRequested()) return;
  if (MiniGameHelper::MixedGameId < 1) {
    if (resultPanel) resultPanel->Show(true);
    if (curLevel > 0) MiniGameHelper::CallSer(pbproto::MiniGameReqType::MiniGameReqPass, miniGameAward, curLevel);
  } else if (MiniGameHelper::IsMixedLastGame(miniGameId)) {
    if (resultPanel) resultPanel->Show(true);
    MiniGameHelper::JumpToNextMiniGame(miniGameId, curLevel);
  } else {
    MiniGameHelper::ChangeToOtherGame(changeVfx, miniGameId, curLevel, scope_.Token()).Forget();
  }
}

void ChainGameState::Later(double seconds, std::function<void()> step) {
  const platform::CancellationToken token = scope_.Token();
  // Spent handles go at each call, which keeps the list from growing through a long level.
  std::erase_if(timers_, [](const auto& t) { return t->Done() || t->Cancelled(); });
  // The token is copied at scheduling, so the step answers to the scope it was made in even after
  // BeginLevel has put a new one in scope_.
  timers_.push_back(platform::Timers::CallLater(seconds, [token, step = std::move(step)] {
    if (!token.IsCancellationRequested()) step();
  }));
}

MiniGame4Helper& MiniGame4Helper::Get() {
  static MiniGame4Helper state;
  return state;
}

void MiniGame4Helper::Close() {
  heroList.clear();
  bulletList.clear();
  ChainGameState::Close();
}

MiniGame8Helper& MiniGame8Helper::Get() {
  static MiniGame8Helper state;
  return state;
}

bool MiniGame4Helper::CheckCollision(const platform::GObject& a, const platform::GObject& b) {
  return MiniGame8Helper::CheckCollision(a, b);  // the same reach
}

bool MiniGame8Helper::CheckCollision(const platform::GObject& a, const platform::GObject& b) {
  const float dx = a.X() - b.X(), dy = a.Y() - b.Y();
  // Offsets of 60 and 80 give exactly 100 and still count as a hit.
  return std::sqrt(dx * dx + dy * dy) <= 100.0f;
}

MiniGame44Helper& MiniGame44Helper::Get() {
  static MiniGame44Helper state = [] {
    MiniGame44Helper s;
    s.damage = 100;
    s.targetKill = 10;
    return s;
  }();
  return state;
}

void MiniGame44Helper::Close() {
  heroList.clear();
  ChainGameState::Close();
}

}  // namespace minigame
