// Runs the frame waits of tasks (Yield, Delay, WaitUntil, ...) for one engine,
// in the per-frame phase before the components' Update, and keeps the
// forgotten tasks that are still pending so that the engine's teardown can
// destroy them. One per engine, made on first use; task code never needs it
// directly.
//
//   auto& scheduler = platform::TaskScheduler::Current();
//   std::size_t waiting = scheduler.PendingWaits();
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

namespace platform {

class TaskScheduler;

namespace detail {

// One suspended coroutine waiting for frames. Lives in the coroutine's frame;
// leaves the scheduler when it is resumed or destroyed.
class FrameWaiter {
 public:
  FrameWaiter() = default;
  FrameWaiter(const FrameWaiter&) = delete;
  FrameWaiter& operator=(const FrameWaiter&) = delete;
  virtual ~FrameWaiter();

  // Checked at each pump from the frame after the wait began.
  virtual bool Ready(const Engine::TimeState& time) = 0;

  void Suspend(std::coroutine_handle<> handle, CancellationToken token);
  void RethrowIfFailed() {
    if (error_) std::rethrow_exception(error_);
  }

 private:
  friend class platform::TaskScheduler;
  std::coroutine_handle<> handle_;
  CancellationToken token_;
  std::exception_ptr error_;
  TaskScheduler* scheduler_ = nullptr;
  std::size_t slot_ = 0;
  int queuedFrame_ = 0;
};

}  // namespace detail

class TaskScheduler final : public EngineService {
 public:
  explicit TaskScheduler(Engine& engine);
  ~TaskScheduler() override;

  // The running engine's scheduler. Throws std::logic_error without a Player.
  static TaskScheduler& Current();

  void OnUpdate() override;
  void OnShutdown() override;

  std::size_t PendingWaits() const;
  detail::DetachedTasks& Detached() { return detached_; }

 private:
  friend class detail::FrameWaiter;
  void Add(detail::FrameWaiter& waiter);
  void Remove(detail::FrameWaiter& waiter);
  void DropAll();

  Engine& engine_;
  std::vector<detail::FrameWaiter*> waiters_;
  detail::DetachedTasks detached_;
  bool pumping_ = false;
};

}  // namespace platform
