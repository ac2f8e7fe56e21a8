// The UI layer over the grid room's scene: a component of the mode's package (the client
// parameter EvilHud names it), built on the scene's UI panel, which is scaled so that UI pixels
// match world units of the mode's camera; things are placed on it by world position.
//
//   std::shared_ptr<minigame::EvilHudPanel> hud = minigame::EvilHudPanel::Create(*manager, world.get());
//   hud->AddChildFromPos(marker, {3, 4, 0});
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Vector.h"
#include "platform/uitk/GObject.h"

namespace core {
class GUIPool;
}

namespace minigame {

class EvilManager;
class EvilWorld;

class EvilHudPanel final : public platform::GComponent {
 public:
  // UI pixels to world units: 10 / 1920 * 2 * 1.5.
  static constexpr float kPanelScale = 10.0f / 1920.0f * 2.0f * 1.5f;

  EvilHudPanel();
  ~EvilHudPanel() override;
  // The package and component of EvilHud ({"Evil_Entrance", "EvilHudPanel"} when it names fewer).
  static std::pair<std::string, std::string> PackageAndItem();
  // Binds the class to its package item.
  static void RegisterItem();
  // Builds the panel on the manager's UI panel (scaled to kPanelScale) and hands it the world;
  // null, logged, when the package has no such component.
  static std::shared_ptr<EvilHudPanel> Create(EvilManager& manager, EvilWorld* world);

  void ConstructFromResource() override;
  void Dispose() override;
  void SetWorld(EvilWorld* world) { _world = world; }
  EvilWorld* World() const { return _world; }
  void Reset() {}
  // Adds obj as a child at the panel-local point of the world position (seen along -z).
  void AddChildFromPos(const std::shared_ptr<platform::GObject>& obj, platform::Vector3 pos);
  // The panel's pool of UI objects; none once disposed.
  core::GUIPool* Pool() const { return _pool.get(); }

  bool IsVisitor = false;
  std::vector<platform::GObject*> sorted;
  bool shouldSort = false;

 private:
  EvilWorld* _world = nullptr;
  std::unique_ptr<core::GUIPool> _pool;
};

}  // namespace minigame
