// Hooks the program's network service onto the frame loop: while a Player
// runs, the default NetService is polled once per frame at the start of the
// frame (after time and input advanced, before any component phase), so that
// socket events fire on the main thread before the frame's tasks and updates.
//
//   platform::NetPump::Ensure();   // idempotent; does nothing without a running Player
#pragma once

#include <cstdint>

#include "platform/engine/Engine.h"

namespace platform {

class NetPump final : public EngineService {
 public:
  explicit NetPump(Engine& engine);

  // Creates the pump of the running engine if it has none yet.
  static void Ensure();

  void OnFrameBegin() override;

  // Frames in which this pump polled (for tests).
  std::uint64_t Polls() const { return polls_; }

 private:
  std::uint64_t polls_ = 0;
};

}  // namespace platform
