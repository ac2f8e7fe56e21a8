// The world map's input: its own input manager's pointer and zoom events,
// recorded on the single InputEntity for the frame, become camera drags,
// flings and zooms, clicks on HUD widgets, following the player's own march
// team, and the selection of a tile. A gesture begun on the UI (the toolkit
// has a touch target) moves nothing; any movement makes a drag, a zoom makes
// neither drag nor tap. Taps recentre the camera from MidDetail on, select
// only up to LowDetail, and only dismiss an open operation dialog when one
// was open.
//
//   SlgSystems::Place(SlgSystemOrder::InputSystem, ...);   // done by PlaceWorldSystems
#pragma once

#include <memory>

#include "core/InputMgr.h"
#include "replay/core/Group.h"
#include "replay/core/Systems.h"
#include "worldmap/world/SlgComponents.h"
#include "worldmap/world/SlgSystems.h"

namespace platform {
class Camera;
}

namespace pbproto {
class SlgCoachInfoNotify;
}

namespace worldmap {

class ISlgWorld;
class IClickableHud;

class InputSystem final : public replay::IInitializeSystem,
                          public replay::IShutdownSystem,
                          public replay::IUpdateSystem,
                          public replay::ICleanupSystem,
                          public IEnterWorldSystem,
                          public IExitWorldSystem {
 public:
  explicit InputSystem(ISlgWorld& world);
  ~InputSystem() override;
  void Initialize() override;
  void Shutdown() override;
  void Update(float deltaTime) override;
  void Cleanup(float deltaTime) override;
  void OnEnterWorld(SlgViewReference* viewReference) override;
  void OnExitWorld() override;

  core::InputMgr& Input() { return _inputMgr; }
  // The first widget up from the toolkit's touch target that takes clicks.
  static IClickableHud* GetClickableHud();
  // The player's own march team whose skin's box holds the point.
  std::shared_ptr<const pbproto::SlgCoachInfoNotify> GetClickableCoach(platform::Vector2 worldPos);
  // Drops the selection and closes the operation dialogs; true when one was open.
  bool ClearOperationDialog();
  // The map point under a screen position.
  platform::Vector2 ScreenToWorld(platform::Vector2 screenPos);

 private:
  void OnPointerDown(const core::PointerInputData& data);
  void OnPointerMove(const core::PointerInputData& data);
  void OnPointerUp(const core::PointerInputData& data);
  void OnPointerCanceled(const core::PointerInputData& data);
  void OnZooming(const core::ZoomInputData& data);
  void Record(PointerType type, const core::PointerInputData& data);

  ISlgWorld& _world;
  platform::Camera* _camera = nullptr;
  core::InputMgr _inputMgr;
  bool _touch = false;
  bool _moved = false;
  platform::Vector2 _moveVelocity;
  bool _zoomed = false;
};

}  // namespace worldmap
