#include "platform/tasks/TaskScheduler.h"

namespace platform {

namespace detail {

FrameWaiter::~FrameWaiter() {
  if (scheduler_) scheduler_->Remove(*this);
}

void FrameWaiter::Suspend(std::coroutine_handle<> handle, CancellationToken token) {
  handle_ = handle;
  token_ = std::move(token);
  TaskScheduler::Current().Add(*this);
}

}  // namespace detail

TaskScheduler::TaskScheduler(Engine& engine) : engine_(engine) {}

TaskScheduler::~TaskScheduler() { DropAll(); }

TaskScheduler& TaskScheduler::Current() { return Engine::Current().GetService<TaskScheduler>(); }

void TaskScheduler::Add(detail::FrameWaiter& w) {
  w.scheduler_ = this;
  w.slot_ = waiters_.size();
  w.queuedFrame_ = engine_.time.frameCount;
  waiters_.push_back(&w);
}

void TaskScheduler::Remove(detail::FrameWaiter& w) {
  if (w.slot_ < waiters_.size() && waiters_[w.slot_] == &w) waiters_[w.slot_] = nullptr;
  w.scheduler_ = nullptr;
  if (!pumping_) {
    // Outside a pump the list is tidied at once, so that it does not grow with dead slots.
    while (!waiters_.empty() && !waiters_.back()) waiters_.pop_back();
  }
}

void TaskScheduler::OnUpdate() {
  pumping_ = true;
  const int frame = engine_.time.frameCount;
  // Waits that begin during the pump are looked at from the next frame on.
  const std::size_t n = waiters_.size();
  for (std::size_t i = 0; i < n; ++i) {
    detail::FrameWaiter* w = waiters_[i];
    if (!w || w->queuedFrame_ >= frame) continue;
    bool ready = false;
    try {
      if (w->token_.IsCancellationRequested()) {
        w->error_ = std::make_exception_ptr(OperationCanceledError());
        ready = true;
      } else {
        ready = w->Ready(engine_.time);
      }
    } catch (...) {
      w->error_ = std::current_exception();
      ready = true;
    }
    if (!ready) continue;
    waiters_[i] = nullptr;
    w->scheduler_ = nullptr;
    // The waiter lives in the coroutine's frame and may be gone once it runs.
    w->handle_.resume();
  }
  pumping_ = false;
  std::size_t out = 0;
  for (detail::FrameWaiter* w : waiters_) {
    if (!w) continue;
    w->slot_ = out;
    waiters_[out++] = w;
  }
  waiters_.resize(out);
}

void TaskScheduler::OnShutdown() { DropAll(); }

void TaskScheduler::DropAll() {
  detached_.DestroyAll();
  // What still waits belongs to tasks held elsewhere: they stay pending, unhooked.
  for (detail::FrameWaiter* w : waiters_) {
    if (w) w->scheduler_ = nullptr;
  }
  waiters_.clear();
}

std::size_t TaskScheduler::PendingWaits() const {
  std::size_t n = 0;
  for (const auto* w : waiters_) n += w != nullptr;
  return n;
}

}  // namespace platform
