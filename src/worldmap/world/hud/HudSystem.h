// The world's HUD layer: it loads the "SlgHud" package when the world is
// entered, builds the HUD root on the view's HUD panel, and every frame runs
// each HUD entity's process (Init the first time, then Update), passes clan
// and unit changes to the widgets that follow them, rescales every process's
// widgets when the zoom changes (camera height / SlgHudHeight), and gives
// every widget back when the world is left.
//
//   world.Systems().Add(std::make_shared<worldmap::HudSystem>(world));
#pragma once

#include <memory>

#include "replay/core/Group.h"
#include "replay/core/Systems.h"
#include "worldmap/world/SlgSystems.h"

namespace platform {
class GComponent;
class UIPackage;
}  // namespace platform

namespace worldmap {

class CameraEntity;
class IHud;
class ISlgWorld;
class SlgHudRoot;

class HudSystem final : public replay::IUpdateSystem, public IEnterWorldSystem, public IExitWorldSystem {
 public:
  explicit HudSystem(ISlgWorld& world);
  ~HudSystem() override;
  void OnEnterWorld(SlgViewReference* viewReference) override;
  void Update(float deltaTime) override;
  void OnExitWorld() override;

  SlgHudRoot* Root() const { return _hudRoot.get(); }
  static float GetScale(CameraEntity& camera);

 private:
  void Active();
  void UpdatePos(CameraEntity* camera);

  ISlgWorld& _world;
  replay::Group<IHud>& _hudGroup;
  platform::GComponent* _uiPanel = nullptr;
  std::shared_ptr<SlgHudRoot> _hudRoot;
  std::shared_ptr<platform::UIPackage> _package;
};

}  // namespace worldmap
