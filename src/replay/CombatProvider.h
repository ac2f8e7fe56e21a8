// Where a replay comes from and how it ends: a provider gives the frame of each
// round, shows the round's opening notice and takes the end of every round with
// a callback that starts the world's next one. A screen builds the provider that
// suits its mode and enters it; the transition queues it and loads the combat
// scene, whose world takes it from the queue.
//
//   auto provider = std::make_shared<MyProvider>(...);
//   provider->Enter().Forget();
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/tasks/Task.h"

namespace pbproto {
class CombatFrameInfo;
class CombatRecordInfo;
}  // namespace pbproto

namespace replay {

using NextRound = std::function<void()>;

class CombatProvider : public std::enable_shared_from_this<CombatProvider> {
 public:
  virtual ~CombatProvider() = default;
  // Loads the replay tables and queues the provider.
  virtual platform::Task<> Enter();
  // Unloads the combat scene and closes the combat screen.
  virtual void Exit();
  // The current round's frame, or null.
  virtual platform::Task<std::shared_ptr<const pbproto::CombatFrameInfo>> Preparing() = 0;
  // Shows the round's opening notice (the battle-start notice), then calls `callBack`.
  virtual void Beginning(std::function<void()> callBack);
  // The world's round has ended.
  virtual void GameOver(NextRound nextRound) = 0;
  // Replay time (ms) from which the skip button may end the replay.
  virtual float GetSkipTime() { return 0; }
  // The record whose players the combat screen shows; null by default.
  virtual const pbproto::CombatRecordInfo* GetDisplayedPlayerInfo() { return nullptr; }
  // The class name the world's log lines give.
  virtual std::string Name() const { return "CombatProvider"; }

  // Opens the battle notice of that type (BattleNoticeType), not awaited; `callBack` runs when
  // it closes, or at once when it cannot open.
  static void ShowNotice(std::int32_t noticeType, std::function<void()> callBack);
};

// The queue of providers waiting for the combat scene's world. It holds at most kMaxWaiting: a
// combat asked for past them (a server that pushes fight results faster than they are watched)
// is dropped with an error, since a combat scene plays them one after another.
class CombatTransition {
 public:
  static constexpr std::size_t kMaxWaiting = 8;
  // Queues the provider and loads the combat scene when it is not loaded or loading.
  static void Transition(std::shared_ptr<CombatProvider> provider);
  // The oldest queued provider, taken out of the queue; null when none waits.
  static std::shared_ptr<CombatProvider> TakeProvider();
  // Appends to the queue only (the scene is already there, or loaded by the caller); false when
  // the queue is full and the provider is dropped.
  static bool Enqueue(std::shared_ptr<CombatProvider> provider);
  static std::size_t Count() { return Providers().size(); }
  // Empties the queue (the login reset and tests).
  static void Clear() { Providers().clear(); }

 private:
  static std::deque<std::shared_ptr<CombatProvider>>& Providers();
};

}  // namespace replay
