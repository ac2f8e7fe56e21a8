// Cooperative cancellation of frame waits: a source hands out tokens; waits
// given a token end with OperationCanceledError at the first pump after the
// source was cancelled.
//
//   platform::CancellationTokenSource cts;
//   auto t = platform::Delay(60.0, cts.Token());
//   cts.Cancel();   // t faults with OperationCanceledError in the next frame
#pragma once

#include <memory>

namespace platform {

class CancellationToken {
 public:
  // A token that is never cancelled.
  CancellationToken() = default;

  bool IsCancellationRequested() const { return state_ && *state_; }
  bool CanBeCanceled() const { return static_cast<bool>(state_); }
  // Throws OperationCanceledError when cancelled.
  void ThrowIfCancellationRequested() const;

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<const bool> state) : state_(std::move(state)) {}
  std::shared_ptr<const bool> state_;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : state_(std::make_shared<bool>(false)) {}

  CancellationToken Token() const { return CancellationToken(state_); }
  void Cancel() { *state_ = true; }
  bool IsCancellationRequested() const { return *state_; }

 private:
  std::shared_ptr<bool> state_;
};

}  // namespace platform
