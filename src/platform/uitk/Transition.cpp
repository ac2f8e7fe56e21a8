/*
 * Plays a transition as a single timer that ends in Finish, which clears the state and then runs
 * the callback.
 */
#include "platform/uitk/Transition.h"

#include <utility>

#include "platform/uitk/Timers.h"

namespace platform {

Transition::~Transition() {
  // The timer's lambda holds `this`, so it must not fire after destruction.
  if (timer_) timer_->Cancel();
}

void Transition::Play(std::function<void()> onComplete) { Start(false, std::move(onComplete)); }

void Transition::PlayReverse(std::function<void()> onComplete) { Start(true, std::move(onComplete)); }

void Transition::Start(bool reversed, std::function<void()> onComplete) {
  // Without this, a 2 s play restarted after 1 s would be finished by the old timer at 2 s, not 3
  // s.
  Stop(false);
  playing_ = true;
  reversed_ = reversed;
  ++playCount_;
  if (reversed) ++reverseCount_;
  onComplete_ = std::move(onComplete);
  if (duration_ <= 0) {
    Finish();
    return;
  }
  timer_ = Timers::CallLater(
      duration_, [this] { Finish(); }, ignoreTimeScale_);
}

void Transition::Stop(bool complete) {
  if (!playing_) return;
  if (timer_) timer_->Cancel();
  timer_.reset();
  if (complete)
    Finish();
  else {
    playing_ = false;
    onComplete_ = nullptr;
  }
}

void Transition::Finish() {
  playing_ = false;
  timer_.reset();
  // Moved out first, so the callback may call Play again and set a new onComplete_.
  auto callback = std::move(onComplete_);
  onComplete_ = nullptr;
  if (callback) callback();
}

}  // namespace platform
