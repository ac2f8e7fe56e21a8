// A named transition of a component (an "in" or "out" animation). Nothing
// moves headlessly: a transition plays, forward or backward, for its duration
// of game time and then runs its completion callback; Stop ends it early, with
// or without it.
//
//   if (auto* t = com->GetTransition("in")) t->Play([&] { opening = false; });
//   if (auto* t = com->GetTransition("move")) t->PlayReverse([&] { onShore = true; });
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

class GComponent;
class TimerHandle;

class Transition {
 public:
  Transition(GComponent* owner, std::string name, double duration) : owner_(owner), name_(std::move(name)), duration_(duration) {}
  ~Transition();
  Transition(const Transition&) = delete;
  Transition& operator=(const Transition&) = delete;

  const std::string& Name() const { return name_; }
  double Duration() const { return duration_; }
  bool Playing() const { return playing_; }
  int PlayCount() const { return playCount_; }
  // Whether the running (or last) play went backward, from the end to the start.
  bool Reversed() const { return reversed_; }
  int ReverseCount() const { return reverseCount_; }
  // Game time ignoring the time scale (the default) or scaled time.
  void SetIgnoreEngineTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

  // Plays from the start (a running play is stopped without its callback).
  // A duration of 0 or less completes at once.
  void Play(std::function<void()> onComplete = {});
  // Plays from the end back to the start: the same duration and completion as Play, the
  // animation run the other way.
  void PlayReverse(std::function<void()> onComplete = {});
  // Ends a running play; with complete, its callback runs.
  void Stop(bool complete = true);

 private:
  void Start(bool reversed, std::function<void()> onComplete);
  void Finish();

  GComponent* owner_;
  std::string name_;
  double duration_;
  bool playing_ = false;
  bool ignoreTimeScale_ = true;
  bool reversed_ = false;
  int playCount_ = 0;
  int reverseCount_ = 0;
  std::function<void()> onComplete_;
  std::shared_ptr<TimerHandle> timer_;
};

}  // namespace platform
