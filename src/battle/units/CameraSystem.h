// The battle's orthographic camera: the state the world holds (which step of
// the map style's heights and zooms is used, the easing state, a running
// shake) and the late system that eases the camera toward its target, lets a
// shake override it, and snaps the zoom when it is close.
//
// The scene's engine camera (a battle scene's, none in a headless battle) follows it each late
// update; the battle's background draws through it.
//
//   world.camera = std::make_shared<battle::CameraEntity>();
//   battle::CameraHelper::InitCamera(world, std::make_shared<battle::BattleCamera>());
//   bool seen = battle::CameraHelper::IsInView(world, enemy.actor.body.pos);
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "view/model/ShakeCell.h"

#include "core/ISystem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

namespace battle {

class BattleWorld;
class IBackgroundMap;

// The data of the scene's orthographic camera.
struct BattleCamera {
  platform::Vector3 position;
  float orthographicSize = 0;
  // The engine camera that follows it (position and size) and that the battle's background is
  // drawn through; none in a battle without a scene (the idle battle, tests, the verifier).
  platform::Ref<platform::Camera> engine;
};

// A running camera shake.
class ICameraShake {
 public:
  virtual ~ICameraShake() = default;
  // This frame's offset; `finished` is set on its last frame.
  virtual platform::Vector3 Offset(float deltaTime, bool& finished) = 0;
};

// An authored camera shake (a cell of the client's engine-side parameter
// asset) as the camera runs it. The cells are shared for the process, as the
// asset's are: starting a cell that still shakes hard changes nothing.
class ShakeCellShake final : public ICameraShake {
 public:
  explicit ShakeCellShake(view::ShakeCell c) : cell(std::move(c)) {}
  platform::Vector3 Offset(float deltaTime, bool& finished) override;
  view::ShakeCell cell;

  // The cells of the asset, in its order (read on first use; none without the asset).
  static const std::vector<std::shared_ptr<ShakeCellShake>>& Cells();
  // Replaces them (tests, and a reloaded asset).
  static void SetCells(std::vector<view::ShakeCell> cells);
};

class CameraEntity {
 public:
  std::shared_ptr<BattleCamera> mainCamera;
  int cameraIndex = 0;
  float cameraDist = 0;
  float cameraOffset = 0;
  platform::Vector3 moveSmoothVelocity;
  float zoomSmoothVelocity = 0;
  std::shared_ptr<ICameraShake> shake;
  // The camera's depth before the running shake: each frame's offset is added to it, not to the
  // last frame's shaken depth, and the camera returns to it when the shake ends.
  std::optional<float> shakeRestZ;
};

class CameraHelper {
 public:
  // Makes the world's camera record when missing and points it at `camera`.
  static void InitCamera(BattleWorld& world, std::shared_ptr<BattleCamera> camera);
  static bool IsInView(const BattleWorld& world, platform::Vector3 pos);
  // A critically damped spring toward `target` (the engine's smooth-damp, no speed limit).
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
  // Makes the engine camera of a battle scene, orthographic, under `parent`, as "BattleCamera", and
  // points `camera` at it.
  static void CreateEngineCamera(BattleCamera& camera, platform::GameObject* parent, float aspect);
};

class CameraSystem final : public core::ILateUpdateSystem {
 public:
  explicit CameraSystem(BattleWorld& world) : world_(&world) {}
  void OnLateUpdate(float deltaTime) override;

 private:
  void Ease(CameraEntity& c, BattleCamera& cam, float deltaTime);
  BattleWorld* world_;
};

// The battlefield floor: made from the map style's tile size at start,
// disposed at the end unless the battle screen keeps it through the scene change.
class MapSystem final : public core::IStartSystem, public core::IUpdateSystem, public core::IDestorySystem {
 public:
  explicit MapSystem(BattleWorld& world) : world_(&world) {}
  void OnStart() override;
  void OnUpdate(float) override {}
  void OnDestroy() override;
  // What the background was made with (for the screens and tests).
  platform::Vector2 TileSize() const { return tileSize_; }
  platform::Vector2 Offset() const { return offset_; }
  bool HasBackground() const { return static_cast<bool>(_bgComp); }

 private:
  BattleWorld* world_;
  std::shared_ptr<IBackgroundMap> _bgComp;
  platform::Vector2 tileSize_;
  platform::Vector2 offset_;
};

}  // namespace battle
