// Every operation on the world camera's state (the single CameraEntity): drag,
// zoom, clamp to the map bounds, fling and its damping, smooth moves, follow,
// move-to, the copy to the engine camera, and the detail level a zoom gives.
// The map bounds and the zoom range come from the season's SlgMapParameter
// table (built-in defaults while no version is loaded).
//
//   worldmap::CameraHelper::DragCamera(world.Camera(), pointerDelta);
//   worldmap::CameraHelper::MoveTo(world.Camera(), tileIndex);
//   auto level = worldmap::CameraHelper::GetAoiDetailLevel(camera->Size().OrthographicSize);
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/engine/Vector.h"
#include "worldmap/world/SlgComponents.h"

namespace platform {
class Camera;
}

namespace pbproto {
class ISlgUnitInfo;
}

namespace worldmap {

class CameraEntity;
struct ZoomInputData;

class CameraHelper {
 public:
  // The season's zoom range (ascending orthographic sizes) and map bounds (x min, x max, y min, y max).
  static std::span<const float> ZoomRange();
  static std::span<const std::int32_t> MapBounds();
  static float NearestSize();

  // Null-safe: pans by a pointer movement in screen pixels (the map follows the finger).
  static void DragCamera(CameraEntity* camera, platform::Vector2 delta);
  // Null-safe: a positive value zooms in.
  static void ZoomingCamera(CameraEntity* camera, const ZoomInputData& zoom);
  // Clamped; always marks Transform dirty; true when it moved by the epsilon or more.
  static bool SetPosition(CameraEntity& camera, platform::Vector2 pos);
  static bool SetSize(CameraEntity& camera, float orthographicSize);
  static platform::Vector2 ClampPositionToBounds(platform::Vector2 pos);
  static float ClampSizeToBounds(float size);
  static bool InMapBounds(std::int32_t tileIndex);
  static bool InMapBounds(SlgTilePos tilePos);
  static bool InMapBounds(platform::Vector2 worldPos);
  static void SetSmoothMove(CameraEntity* camera, platform::Vector2 targetPos, float size);
  static void ClearSmoothMove(CameraEntity* camera);
  static void ClearVelocity(CameraEntity* camera);
  // The world speed of the last pointer movement; a zero time step is ignored.
  static void SetVelocity(CameraEntity* camera, platform::Vector2 delta, float deltaTime);
  static void UpdateVelocity(CameraEntity& camera, float deltaTime);
  // Damps the fling (0.85 a sixtieth of a second by default); stops it under 1 unit a second.
  static void ReductionVelocity(CameraEntity& camera, float deltaTime);
  static void Sync(CameraEntity& cameraEntity, platform::Camera* camera);
  static void Sync(const Transform& transform, platform::Camera* camera);
  static void Sync(const CameraSize& size, platform::Camera* camera);
  // FullDetail below ZoomRange[1], then one level per entry; Global when none is larger
  // (also past the fifth entry: no level above Global exists).
  static EnumAoiDetailLevel GetAoiDetailLevel(float orthographicSize);
  static void MoveTo(CameraEntity* camera, platform::Vector3 worldPos, float size);
  static void MoveTo(CameraEntity* camera, platform::Vector3 worldPos);
  static void MoveTo(CameraEntity* camera, SlgTilePos tilePos);
  static void MoveTo(CameraEntity* camera, std::int32_t tileIndex);
  static void Follow(CameraEntity* camera, std::shared_ptr<const pbproto::ISlgUnitInfo> unitInfo);
  static void Unfollow(CameraEntity* camera, const pbproto::ISlgUnitInfo* unitInfo);
  // A jump to the place at the nearest zoom, without smoothing.
  static void ResetPosAndSize(CameraEntity& camera, platform::Vector3 worldPos);
};

}  // namespace worldmap
