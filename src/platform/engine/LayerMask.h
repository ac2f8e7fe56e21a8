// The engine's layers by name: 32 slots, the built-in ones named as the engine names
// them ("Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5) and the
// project's own set once at start-up. Objects carry a layer number (GameObject::Layer).
//
//   int ui = platform::LayerMask::NameToLayer("UI");          // 5
//   platform::LayerMask::SetLayerName(8, "Hud");
#pragma once

#include <string>
#include <string_view>

namespace platform {

class LayerMask {
 public:
  static constexpr int LayerCount = 32;

  // The layer of that name; -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // Names a project layer (8 to 31); other slots are refused with a logged error.
  static void SetLayerName(int layer, std::string name);
};

}  // namespace platform
