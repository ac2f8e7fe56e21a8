// Internal to WhenAll, WhenAny and Timeout: waits for a group of tasks without
// taking their results. One small watcher coroutine per task reports to the
// group when its task has finished; the last one (all) or the first one (any)
// resumes the coroutine that waits for the group.
#pragma once

#include <coroutine>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/tasks/Task.h"

namespace platform::detail {

struct WhenGroup {
  bool any = false;
  std::size_t remaining = 0;  // all: watchers still running, plus one for the starter
  int winner = -1;            // any: the first task to finish
  bool waiting = false;       // any: the awaiting coroutine has suspended
  bool misuse = false;        // a task was awaited by someone else already
  std::coroutine_handle<> awaiting;

  std::coroutine_handle<> OnDone(int index) {
    if (any) {
      if (winner >= 0) return std::noop_coroutine();
      winner = index;
      return waiting ? awaiting : std::noop_coroutine();
    }
    return --remaining == 0 ? awaiting : std::noop_coroutine();
  }
};

class Watcher {
 public:
  struct promise_type {
    WhenGroup* group = nullptr;
    int index = 0;

    Watcher get_return_object() { return Watcher(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Final {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
        return h.promise().group->OnDone(h.promise().index);
      }
      void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept {}
  };

  Watcher(Watcher&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Watcher& operator=(Watcher&&) = delete;
  ~Watcher() {
    if (h_) h_.destroy();
  }
  void Start(WhenGroup& group, int index) {
    h_.promise().group = &group;
    h_.promise().index = index;
    h_.resume();
  }

 private:
  explicit Watcher(std::coroutine_handle<promise_type> h) : h_(h) {}
  std::coroutine_handle<promise_type> h_;
};

// Waits for a task to finish; leaves its result and exception alone.
struct CompletionOf {
  PromiseBase* task;
  WhenGroup* group;
  bool registered = false;

  CompletionOf(PromiseBase* t, WhenGroup* g) : task(t), group(g) {}
  CompletionOf(const CompletionOf&) = delete;
  CompletionOf& operator=(const CompletionOf&) = delete;
  ~CompletionOf() {
    // A watcher dropped before its task finished (a race's losers): unhook.
    if (registered) {
      task->continuation_ = nullptr;
      task->awaiterLink_ = nullptr;
    }
  }
  bool await_ready() const noexcept { return !task || task->Done(); }
  bool await_suspend(std::coroutine_handle<> h) noexcept {
    if (task->continuation_) {
      group->misuse = true;
      return false;
    }
    task->continuation_ = h;
    task->awaiterLink_ = &registered;
    registered = true;
    return true;
  }
  void await_resume() noexcept {
    if (registered) task->awaiterLink_ = nullptr;
    registered = false;
  }
};

inline Watcher Watch(PromiseBase* task, WhenGroup* group) { co_await CompletionOf(task, group); }

inline void CheckGroupUse(const WhenGroup& group, const std::vector<PromiseBase*>& tasks) {
  if (group.misuse) throw std::logic_error("a task given to WhenAll/WhenAny is awaited elsewhere already");
  for (PromiseBase* t : tasks) {
    if (!t) throw std::logic_error("an empty task was given to WhenAll/WhenAny");
  }
}

// co_await AllOf{tasks}: resumes when every task has finished.
struct AllOf {
  std::vector<PromiseBase*> tasks;
  std::vector<Watcher> watchers;
  WhenGroup group;

  explicit AllOf(std::vector<PromiseBase*> t) : tasks(std::move(t)) {}
  bool await_ready() const noexcept {
    for (PromiseBase* t : tasks) {
      if (t && !t->Done()) return false;
    }
    return true;
  }
  bool await_suspend(std::coroutine_handle<> h) {
    group.awaiting = h;
    group.remaining = tasks.size() + 1;
    watchers.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
      watchers.push_back(Watch(tasks[i], &group));
      watchers.back().Start(group, static_cast<int>(i));
    }
    return --group.remaining > 0;
  }
  void await_resume() const { CheckGroupUse(group, tasks); }
};

// co_await AnyOf{tasks}: resumes when the first task has finished, with its index.
struct AnyOf {
  std::vector<PromiseBase*> tasks;
  std::vector<Watcher> watchers;
  WhenGroup group;

  explicit AnyOf(std::vector<PromiseBase*> t) : tasks(std::move(t)) { group.any = true; }
  bool await_ready() noexcept {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
      if (!tasks[i] || tasks[i]->Done()) {
        group.winner = static_cast<int>(i);
        return true;
      }
    }
    return tasks.empty();
  }
  bool await_suspend(std::coroutine_handle<> h) {
    group.awaiting = h;
    watchers.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size() && group.winner < 0; ++i) {
      watchers.push_back(Watch(tasks[i], &group));
      watchers.back().Start(group, static_cast<int>(i));
    }
    if (group.winner >= 0 || group.misuse) return false;
    group.waiting = true;
    return true;
  }
  std::size_t await_resume() const {
    CheckGroupUse(group, tasks);
    if (group.winner < 0) throw std::logic_error("WhenAny of no tasks");
    return static_cast<std::size_t>(group.winner);
  }
};

}  // namespace platform::detail
