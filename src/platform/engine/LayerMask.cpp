/*
 * Maps layer names to slot numbers through one process-wide table, built on first use and guarded
 * by its own mutex. A lookup scans the slots from 0 up, so when two slots share a name the lower
 * number is returned.
 */
#include "platform/engine/LayerMask.h"

#include <array>
#include <mutex>

#include "platform/engine/Debug.h"

namespace platform {

namespace detail_LayerMask {
struct Names {
  std::mutex mutex;
  std::array<std::string, LayerMask::LayerCount> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};
Names& TheNames() {
  static Names names;
  return names;
}
}  // namespace detail_LayerMask

int LayerMask::NameToLayer(std::string_view name) {
  auto& n = detail_LayerMask::TheNames();
  std::lock_guard lock(n.mutex);
  // Unnamed slots hold an empty string, so without this check an empty name would match slot 3.
  if (name.empty()) return -1;
  for (int i = 0; i < LayerCount; ++i) {
    if (n.names[i] == name) return i;
  }
  return -1;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 8 || layer >= LayerCount) {
    Debug::LogError("[LayerMask] layer " + std::to_string(layer) + " is not a project layer (8 to 31)");
    return;
  }
  auto& n = detail_LayerMask::TheNames();
  std::lock_guard lock(n.mutex);
  n.names[layer] = std::move(name);
}

}  // namespace platform
