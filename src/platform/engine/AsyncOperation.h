// An engine operation that finishes in a later frame (a scene load or unload):
// poll IsDone, or add a completion callback.
//
//   auto op = platform::SceneManager::LoadSceneAsync("Home");
//   op->OnCompleted([](platform::AsyncOperation&) { ... });
#pragma once

#include <functional>
#include <vector>

namespace platform {

class AsyncOperation {
 public:
  AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  bool IsDone() const { return done_; }
  float Progress() const { return done_ ? 1.0f : 0.0f; }
  // Called when the operation finishes; at once when it has finished already.
  void OnCompleted(std::function<void(AsyncOperation&)> callback);

  // Finishes the operation and runs its callbacks (engine side). A second call does nothing.
  void Complete();

 private:
  bool done_ = false;
  std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

}  // namespace platform
