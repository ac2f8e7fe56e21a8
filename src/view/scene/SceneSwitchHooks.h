// What a scene switch needs of features built above the view library: the
// feature entry registry's reset (SysFuncHelper.ClearALL), the idle map's
// resource preload (IdleHelper.AttachMapRes). Those libraries
// fill the slots at start-up; an empty slot does nothing (or gives none).
//
//   view::SceneSwitchHooks::clearFeatureEntries = [] { unlock::SysFuncHelper::ClearALL(); };
//   view::SceneSwitchHooks::attachMapRes = [] { return home::IdleHelper::AttachMapRes(); };
#pragma once

#include <functional>
#include <memory>

#include "platform/assets/AssetHandle.h"
#include "platform/tasks/Task.h"

namespace view {

struct SceneSwitchHooks {
  // Forgets every feature entry handler.
  static inline std::function<void()> clearFeatureEntries;
  // Loads the idle map's tile texture; ends with its handle, or null.
  static inline std::function<platform::Task<std::shared_ptr<platform::AssetHandle>>()> attachMapRes;

  static void Reset() {
    clearFeatureEntries = nullptr;
    attachMapRes = nullptr;
  }
};

}  // namespace view
