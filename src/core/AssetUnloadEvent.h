// The game event fired just before idle pools and unused asset bundles are
// released; holders of cached views (world map, home data) let go of them.
//
//   core::EventManager::Subscribe(core::EventHandler<core::AssetUnloadEvent>::Bind<&Home::OnUnload>(this));
//   core::AssetUnloadEvent e; e.force = true; core::EventManager::Fire(e);
#pragma once

#include "core/IGameEvent.h"

namespace core {

struct AssetUnloadEvent : IGameEvent {
  // A forced release (low memory): caches should be dropped whole.
  bool force = false;
};

}  // namespace core
