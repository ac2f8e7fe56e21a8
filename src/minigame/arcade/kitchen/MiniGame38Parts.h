// What the kitchen game's screen, pots, blocks and tools share: transitions that may be missing
// from a package (the step then goes on at once), rectangle tests with edges included, the
// touch point of a drag, pictures named by the tables, and delayed steps that end with the
// component that started them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/uitk/GObject.h"
#include "platform/uitk/Timers.h"

namespace platform {
class GLoader;
}  // namespace platform

namespace minigame::mg38 {

// Plays the transition and runs `then` at its end; without a transition `then` runs at once.
void PlayThen(platform::Transition* transition, std::function<void()> then = {});
bool IsPlaying(const platform::Transition* transition);
// (x, y) lies in the object's rectangle from its position to its position plus its size.
bool ContainsPoint(const platform::GObject* obj, float x, float y);
// The stage position of the touch.
std::pair<float, float> TouchPoint(int touchId);
// The loader shows the package item named by a table ("ui://MiniGame38/" + name), or nothing
// when the name is refused.
void ShowTablePicture(platform::GLoader* loader, const std::string& name);

// The cook's skeleton loader ("role" / "sp" of the screen), class-wide so that the pots can
// animate it; it goes with its screen.
class MiniGame38Cook {
 public:
  static void Set(platform::GObject* roleSp);
  // Plays the animation on track 0 when a skeleton is loaded; nothing otherwise.
  static void Play(const char* animation, bool loop);

 private:
  static inline std::weak_ptr<platform::GObject> _roleSp;
};

// Delayed steps of one component: all cancelled together when it goes.
class KitchenTimers {
 public:
  ~KitchenTimers() { CancelAll(); }
  void Later(double seconds, std::function<void()> then) {
    handles_.push_back(platform::Timers::CallLater(seconds, std::move(then)));
  }
  void CancelAll() {
    for (auto& h : handles_) h->Cancel();
    handles_.clear();
  }

 private:
  std::vector<std::shared_ptr<platform::TimerHandle>> handles_;
};

}  // namespace minigame::mg38
