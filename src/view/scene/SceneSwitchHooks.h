// What a scene switch needs of features built above the view library: the
// feature entry registry's reset (SysFuncHelper.ClearALL), the idle map's
// resource preload (IdleHelper.AttachMapRes) and the id under which the session
// registered its play-time callback (SDKHelper.OnHeathPost). Those libraries
// fill the slots at start-up; an empty slot does nothing (or gives none).
//
//   view::SceneSwitchHooks::clearFeatureEntries = [] { player::SysFuncHelper::ClearALL(); };
//   view::SceneSwitchHooks::attachMapRes = [] { return home::IdleHelper::AttachMapRes(); };
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/assets/AssetHandle.h"
#include "platform/tasks/Task.h"

namespace view {

struct SceneSwitchHooks {
  // Forgets every feature entry handler.
  static inline std::function<void()> clearFeatureEntries;
  // Loads the idle map's tile texture; ends with its handle, or null.
  static inline std::function<platform::Task<std::shared_ptr<platform::AssetHandle>>()> attachMapRes;
  // The play-time message callback that logs the player out; removed on the return to the boot scene.
  static inline std::optional<std::uint64_t> healthPostListener;

  static void Reset() {
    clearFeatureEntries = nullptr;
    attachMapRes = nullptr;
    healthPostListener.reset();
  }
};

}  // namespace view
