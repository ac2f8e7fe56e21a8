// The shared state of the chain games (one game at a time): the play area, the result panel, the
// chain panel and its segments, the ids and level, the kill count, and the shooting values. Each
// chain game has one such object, reached by its helper's Get(), which its Assign resets and its
// close empties. Every ending goes through End, once per game: two groups dying in one frame do
// not report twice, and a loss after a win changes nothing. Delayed steps of the game (the hand-
// over to the next game of a mixed row, a group's delayed removal) take the game's scope and die
// with it at the close.
//
// The calls into the heroes, bullets, towers and dialogs of the games built elsewhere go through
// the interfaces below.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tasks/Cancellation.h"
#include "platform/uitk/GObject.h"

namespace platform {
class GLoader3D;
class TimerHandle;
}  // namespace platform

namespace minigame {

class MiniGameResult;
class MiniGameTemplateDialog;
class SnakeMovePanel;
class SnakePart;
class MiniGame8Hero;
class MiniGame8Bullet;
class MiniGame44Hero;

// Mini-game 4's hero: shows the hero level of MiniGame4Helper on its star text.
class IMiniGame4Hero : public platform::GComponent {
 public:
  virtual void RefreshHeroLevelInfo() = 0;
};
// Mini-game 4's bullet: takes MiniGame4Helper's damage.
class IMiniGame4Bullet : public platform::GComponent {
 public:
  virtual void RefreshBulletDamage() = 0;
};

class ChainGameState {
 public:
  virtual ~ChainGameState() = default;

  // A new level: the game runs, kills start at 0, the old scope ends and a new one begins.
  void BeginLevel(std::int32_t gameId, std::int32_t awardId, std::int32_t level);
  // A new level assigned to `dialog`: the old game let go (Close), then the play area, the
  // dialog's result panel and change effect, and BeginLevel with the dialog's ids and level.
  void Start(MiniGameTemplateDialog& dialog, platform::GComponent* playArea);
  // The close: the scope ends (pending steps never run), the segments and lists are let go.
  virtual void Close();

  // The sum of (hit points - damage taken) over the listed segments of the group.
  virtual std::int32_t GetGroupBlood(std::int32_t group) const;
  // Takes every child off the play area.
  virtual void GameoverHandle();
  // The end of the game, once: the game stops, the play area is emptied, then the win report or
  // the lose panel. False when the game had already ended.
  bool End(bool win);
  // A step `seconds` of game time later, dropped when the game's scope ends first.
  void Later(double seconds, std::function<void()> step);
  platform::CancellationToken Scope() const { return scope_.Token(); }

  platform::GComponent* resRoot = nullptr;
  std::shared_ptr<MiniGameResult> resultPanel;
  std::shared_ptr<SnakeMovePanel> snakeMovePanel;
  platform::GLoader3D* changeVfx = nullptr;
  std::vector<std::shared_ptr<SnakePart>> monsterList;
  bool isGaming = true;
  std::int32_t miniGameId = 0;
  std::int32_t miniGameAward = 0;
  std::int32_t curLevel = -1;  // level number, from 1
  std::int32_t curKill = 0;
  std::int32_t targetKill = 999999;
  std::int32_t damage = 1;
  std::int32_t bulletCount = 1;
  std::int32_t bulletLimittCount = 1;

 protected:
  // Outside a mixed row the win panel and the pass report; at the last game of one the win panel
  // and the hand-over; otherwise the change effect and, 1.5 s later, the next game.
  void WinReport();

 private:
  platform::CancellationTokenSource scope_;
  std::vector<std::shared_ptr<platform::TimerHandle>> timers_;
};

// Mini-game 4: the serpentine chain with treasure groups.
class MiniGame4Helper : public ChainGameState {
 public:
  static MiniGame4Helper& Get();
  void Close() override;

  std::vector<std::shared_ptr<IMiniGame4Hero>> heroList;
  std::vector<std::shared_ptr<IMiniGame4Bullet>> bulletList;
  std::int32_t levelType = 0;  // 1: the widening rows and the "Two" items
  std::int32_t RowCount = 6;
  float bulletSpeed = 0;
  float attackCD = 1.0f;
  float attackCDMin = 0;
  std::int32_t heroLevel = 1;
  std::int32_t heroLevelLimit = 1;
  std::int32_t nResPath = 1;  // the snowball picture "AttackSnowball_<n>"
  // Positions at most 100 apart (snowball against segment).
  static bool CheckCollision(const platform::GObject& a, const platform::GObject& b);
};

// Mini-game 8: one dragged hero against a chain on the level's points.
class MiniGame8Helper : public ChainGameState {
 public:
  static MiniGame8Helper& Get();
  void Close() override;
  // The distance of the two positions is at most 100.
  static bool CheckCollision(const platform::GObject& a, const platform::GObject& b);

  std::vector<std::shared_ptr<MiniGame8Hero>> heroList;
  std::vector<std::shared_ptr<MiniGame8Bullet>> bulletList;
  float attackCD = 1.0f;
  std::int32_t monsterHP = 10;
};

// Mini-game 44: the swinging drill; one blow destroys a group.
class MiniGame44Helper : public ChainGameState {
 public:
  static MiniGame44Helper& Get();
  void Close() override;

  std::vector<std::shared_ptr<MiniGame44Hero>> heroList;  // never filled by this game
  std::int32_t RowCount = 6;
};

}  // namespace minigame
