// The world camera's two systems. CameraSystem makes the camera entity, puts
// it on the player's camp once the camp is known (unless something placed it
// first), runs smooth moves and flings, and copies the state to the engine
// camera while the world is entered. CameraFollowSystem keeps the camera on a
// followed unit, approaching it faster while the unit gets away, and stops
// following a march the model drops.
//
//   world.Systems().Add(std::make_shared<worldmap::CameraSystem>(world));
//   world.Systems().Add(std::make_shared<worldmap::CameraFollowSystem>(world));
#pragma once

#include <memory>

#include "platform/engine/Vector.h"
#include "replay/core/Systems.h"
#include "worldmap/world/SlgSystems.h"

namespace platform {
class Camera;
}

namespace pbproto {
class ISlgMovableUnitInfo;
}

namespace worldmap {

class ISlgWorld;
class SlgData;

class CameraSystem final : public replay::IInitializeSystem,
                           public replay::IUpdateSystem,
                           public replay::IShutdownSystem,
                           public IEnterWorldSystem,
                           public IExitWorldSystem {
 public:
  explicit CameraSystem(ISlgWorld& world);
  void Initialize() override;
  void Update(float deltaTime) override;
  // Keeps where the camera was, for the world's next initialisation.
  void Shutdown() override;
  void OnEnterWorld(SlgViewReference* viewReference) override;
  void OnExitWorld() override;

 private:
  ISlgWorld& _world;
  platform::Camera* _camera = nullptr;
  SlgData* _slgData = nullptr;
  platform::Vector2 _position;
  float _size = 0;
};

class CameraFollowSystem final : public replay::IInitializeSystem,
                                 public replay::IUpdateSystem,
                                 public replay::IShutdownSystem,
                                 public IEnterWorldSystem,
                                 public IExitWorldSystem {
 public:
  explicit CameraFollowSystem(ISlgWorld& world);
  ~CameraFollowSystem() override;
  void Initialize() override;
  void Update(float deltaTime) override;
  void Shutdown() override;
  void OnEnterWorld(SlgViewReference* viewReference) override;
  void OnExitWorld() override;
  void OnUnitRemoved(const std::shared_ptr<pbproto::ISlgMovableUnitInfo>& unitInfo);
  // A push's new record of the followed unit (same id, another object) is followed from now on.
  void OnUnitUpdated(const std::shared_ptr<pbproto::ISlgMovableUnitInfo>& unitInfo);

 private:
  ISlgWorld& _world;
  platform::Camera* _camera = nullptr;
  SlgData* _slgData = nullptr;
  bool _attached = false;
  float _lastDistance = 0;
};

}  // namespace worldmap
