#include "platform/tasks/Task.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/TaskScheduler.h"

namespace platform {

void CancellationToken::ThrowIfCancellationRequested() const {
  if (IsCancellationRequested()) throw OperationCanceledError();
}

namespace detail {

namespace detail_Task {
std::size_t g_liveFrames = 0;
}  // namespace detail_Task

PromiseBase::PromiseBase() { ++detail_Task::g_liveFrames; }

PromiseBase::~PromiseBase() {
  --detail_Task::g_liveFrames;
  // Someone still waits for this task: it will wait for ever, but must not reach back here.
  if (awaiterLink_) *awaiterLink_ = false;
  if (registry_) registry_->Remove(*this);
}

std::size_t LiveTaskFrames() { return detail_Task::g_liveFrames; }

void PromiseBase::unhandled_exception() noexcept {
  exception_ = std::current_exception();
  status_ = TaskStatus::Faulted;
  try {
    std::rethrow_exception(exception_);
  } catch (const OperationCanceledError&) {
    status_ = TaskStatus::Canceled;
  } catch (...) {
  }
}

std::coroutine_handle<> PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<>) noexcept {
  PromiseBase& p = *promise;
  if (p.detached_) {
    // Nobody holds this task: it ends here, and takes its frame with it.
    if (!p.quiet_) p.LogIfFailed("Task.Forget");
    if (p.registry_) p.registry_->Remove(p);
    const std::coroutine_handle<> self = p.self_;
    self.destroy();
    return std::noop_coroutine();
  }
  if (std::coroutine_handle<> next = std::exchange(p.continuation_, {})) return next;
  return std::noop_coroutine();
}

void PromiseBase::RethrowIfFailed() {
  observed_ = true;
  if (exception_) std::rethrow_exception(exception_);
}

void PromiseBase::LogIfFailed(const char* where) {
  if (!observed_ && exception_ && status_ == TaskStatus::Faulted) Debug::LogException(exception_, where);
  observed_ = true;
}

void PromiseBase::Detach(bool quiet) {
  quiet_ = quiet;
  if (Done()) {
    if (!quiet) LogIfFailed("Task.Forget");
    self_.destroy();
    return;
  }
  detached_ = true;
  CurrentDetachedTasks().Add(*this);
}

void PromiseBase::Release() {
  if (Done()) LogIfFailed("Task (exception never awaited)");
  // A pending task is destroyed where it waits; its waits leave their queues.
  self_.destroy();
}

void DetachedTasks::Add(PromiseBase& p) {
  if (p.registry_) return;
  p.registry_ = this;
  p.prev_ = nullptr;
  p.next_ = head_;
  if (head_) head_->prev_ = &p;
  head_ = &p;
  ++count_;
}

void DetachedTasks::Remove(PromiseBase& p) {
  if (p.registry_ != this) return;
  if (p.prev_) p.prev_->next_ = p.next_;
  if (p.next_) p.next_->prev_ = p.prev_;
  if (head_ == &p) head_ = p.next_;
  p.prev_ = p.next_ = nullptr;
  p.registry_ = nullptr;
  --count_;
}

void DetachedTasks::DestroyAll() {
  // Destroying one may forget others (a destructor in its frame): take from the head until empty.
  while (head_) {
    PromiseBase* p = head_;
    Remove(*p);
    p->self_.destroy();
  }
}

DetachedTasks& CurrentDetachedTasks() {
  if (Engine* e = Engine::CurrentOrNull(); e && !e->IsShutDown()) return e->GetService<TaskScheduler>().Detached();
  static DetachedTasks outsideAnyEngine;
  return outsideAnyEngine;
}

}  // namespace detail

}  // namespace platform
