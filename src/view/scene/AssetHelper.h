// Releases idle pooled objects and asset bundles nothing references any more:
// gently after a scene switch or a closed screen, forcefully on the system's
// low-memory warning, in small doses during a paused battle. It also warms up
// the shader variants once ("ShaderCollection").
//
//   view::AssetHelper::TryUnload(false);              // not awaited
//   co_await view::AssetHelper::WarnUpShader();       // ends even when the collection fails to load
#pragma once

#include <cstdint>

#include "platform/tasks/Task.h"

namespace view {

class AssetHelper {
 public:
  enum class State : std::int32_t { None = 0, Loading = 1, Finish = 2 };
  // The address of the shader variant collection the warm-up compiles.
  static constexpr const char* kShaderCollection = "ShaderCollection";

  static void TryUnload(bool force);
  static platform::Task<> TryUnloadImpl(bool force);
  // Waits `delayFrame` frames, trims the pools, and a frame later unloads
  // unused bundles when enough model pools ran empty.
  static void TryUnloadInBattle(int delayFrame);
  static void TickPool();
  // Unloads unused bundles when more than `cfgThreshold` (and any) are unused.
  static void TickUnusedAssets(int cfgThreshold);
  static platform::Task<> WarnUpShader();
  static State ShaderState() { return state_; }
  static void Reset() { state_ = State::None; }

 private:
  static inline State state_ = State::None;
};

}  // namespace view
