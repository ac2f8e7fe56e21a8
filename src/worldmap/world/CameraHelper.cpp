/*
 * Computes camera state on the CameraEntity and leaves the engine camera alone until Sync copies
 * position and size across. Position and size are written through SetPosition and SetSize, which
 * clamp and mark dirty. Drag, zoom, MoveTo, Follow and ResetPosAndSize also set InitPosAndSize. A
 * fling, a smooth move and a follow are separate components, so MoveTo and Follow cancel the
 * competing ones before starting their own.
 */
#include "worldmap/world/CameraHelper.h"

#include <algorithm>
#include <cmath>

#include "battle/bullet/MathHelper.h"
#include "config/SlgMapParameterTable.h"
#include "config/SlgVersion.h"
#include "data/params/WorldmapWorld.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgTableHelper.h"

namespace worldmap {

namespace detail_CameraHelper {
// Looks the table up on every call, so a newly loaded version takes effect at once. The defaults
// are static, which keeps the returned reference valid.
const config::SlgMapParameterTable& Parameters() {
  static const config::SlgMapParameterTable defaults;
  const config::SlgVersion* version = SlgTableHelper::Version();
  const config::SlgMapParameterTable* table = version ? version->SlgMapParameterTable() : nullptr;
  return table ? *table : defaults;
}
float Epsilon() { return data::ClientParameterFields::SlgMagnitudeEpsilon; }
// The orthographic size is half the view height in world units, so size 5 on a 1000 pixel high
// screen gives 2 * 5 / 1000 = 0.01 units per pixel. The const_cast serves only to read through a
// non-const accessor.
float PixelsToWorld(const CameraEntity& camera) {
  const int height = platform::Screen::Height();
  return height > 0 ? 2 * const_cast<CameraEntity&>(camera).Size().OrthographicSize / static_cast<float>(height) : 0.0f;
}
std::int32_t Bound(std::size_t i) {
  const std::span<const std::int32_t> b = CameraHelper::MapBounds();
  return i < b.size() ? b[i] : 0;
}
}  // namespace detail_CameraHelper

using detail_CameraHelper::Bound;
using detail_CameraHelper::Epsilon;
using detail_CameraHelper::Parameters;
using detail_CameraHelper::PixelsToWorld;

// The span views the table's own storage, so fetch it again instead of keeping it.
std::span<const float> CameraHelper::ZoomRange() { return Parameters().SlgCameraZoomRange; }
std::span<const std::int32_t> CameraHelper::MapBounds() { return Parameters().MapBounds; }
float CameraHelper::NearestSize() {
  const std::span<const float> z = ZoomRange();
  return z.empty() ? 0.0f : z[0];
}

void CameraHelper::DragCamera(CameraEntity* camera, platform::Vector2 delta) {
  // The limit applies to the squared length, so it skips movements under 0.00001 pixel.
  if (!camera || delta.SqrMagnitude() < 1e-10f) return;
  camera->InitPosAndSize = true;
  // Subtracting moves the camera against the pointer: 100 pixels to the right at 0.01 units per
  // pixel shifts it 1 unit left.
  SetPosition(*camera, camera->Transform().WorldPos - delta * PixelsToWorld(*camera));
}

void CameraHelper::ZoomingCamera(CameraEntity* camera, const ZoomInputData& zoom) {
  if (!camera) return;
  camera->InitPosAndSize = true;
  const float size = camera->Size().OrthographicSize;
  float change = 0;
  if (zoom.Type == ZoomType::Factor) {
    // The change is relative to the current size, so zooming feels equal at each height: size 10
    // with factor 0.2 becomes 8.
    change = size * zoom.Value;
  } else if (zoom.Type == ZoomType::Pixels) {
    const int height = platform::Screen::Height();
    change = height > 0
                 ? size * (zoom.Value / static_cast<float>(height)) * data::ClientParameterFields::SlgCameraZoomPixelsMultiple
                 : 0.0f;
  }
  SetSize(*camera, size - change);
}

bool CameraHelper::SetPosition(CameraEntity& camera, platform::Vector2 pos) {
  const platform::Vector2 clamped = ClampPositionToBounds(pos);
  const platform::Vector2 old = camera.Transform().WorldPos;
  camera.Transform().WorldPos = clamped;
  camera.Transform().SetDirty();
  // Compares the clamped position with the old one, so pushing against the map edge returns false
  // although Transform is still marked dirty.
  return std::fabs(clamped.x - old.x) >= Epsilon() || std::fabs(clamped.y - old.y) >= Epsilon();
}

bool CameraHelper::SetSize(CameraEntity& camera, float orthographicSize) {
  const float clamped = ClampSizeToBounds(orthographicSize);
  const float old = camera.Size().OrthographicSize;
  camera.Size().OrthographicSize = clamped;
  camera.Size().SetDirty();
  return std::fabs(clamped - old) >= Epsilon();
}

platform::Vector2 CameraHelper::ClampPositionToBounds(platform::Vector2 pos) {
  if (MapBounds().size() < 4) return pos;  // no playable map known: nothing to clamp to
  // The bounds are tile coordinates, so the position is clamped in tile space and converted back.
  platform::Vector2 tile = TilePosHelper::WorldToTileFloat(pos);
  // std::clamp requires low <= high. Taking the larger bound as the upper limit guarantees that;
  // bounds 10 and 4 would pin x to 10.
  tile.x = std::clamp(tile.x, static_cast<float>(Bound(0)), static_cast<float>(std::max(Bound(0), Bound(1))));
  tile.y = std::clamp(tile.y, static_cast<float>(Bound(2)), static_cast<float>(std::max(Bound(2), Bound(3))));
  return TilePosHelper::TileToWorld(tile);
}

float CameraHelper::ClampSizeToBounds(float size) {
  const std::span<const float> z = ZoomRange();
  // Without a zoom range any size passes. Otherwise the range must be ascending, since only its
  // ends are read.
  if (z.empty()) return size;
  if (size < z.front()) return z.front();
  if (size > z.back()) return z.back();
  return size;
}

bool CameraHelper::InMapBounds(std::int32_t tileIndex) { return InMapBounds(TilePosHelper::IndexToTile(tileIndex)); }

bool CameraHelper::InMapBounds(SlgTilePos p) {
  // Unknown bounds contain no tile, whereas ClampPositionToBounds lets every position through in
  // that case. Both limits are inclusive.
  if (MapBounds().size() < 4) return false;
  return Bound(0) <= p.x && p.x <= Bound(1) && Bound(2) <= p.y && p.y <= Bound(3);
}

bool CameraHelper::InMapBounds(platform::Vector2 worldPos) { return InMapBounds(TilePosHelper::WorldToTile(worldPos)); }

void CameraHelper::SetSmoothMove(CameraEntity* camera, platform::Vector2 targetPos, float size) {
  if (!camera) return;
  CameraSmooth& smooth = camera->Smooth();
  smooth.TargetPos = ClampPositionToBounds(targetPos);
  // Stored as given; unlike the position, the size is not clamped here.
  smooth.TargetSize = size;
  smooth.Factor = data::ClientParameterFields::SlgCameraSmoothFactor;
  smooth.SetDirty();
}

void CameraHelper::ClearSmoothMove(CameraEntity* camera) {
  if (!camera) return;
  camera->Smooth().Clear();
  // Clears the dirty mark instead of setting it, so a cancelled move is not reported as a change.
  // ClearVelocity does report one.
  camera->Smooth().ClearDirty();
}

void CameraHelper::ClearVelocity(CameraEntity* camera) {
  if (!camera) return;
  camera->Velocity().Clear();
  camera->Velocity().SetDirty();
}

void CameraHelper::SetVelocity(CameraEntity* camera, platform::Vector2 delta, float deltaTime) {
  if (!camera || !(deltaTime > 0)) return;  // no time passed: no speed to measure
  // Uses the sign of DragCamera, so a fling carries on in the direction of the drag: 20 pixels at
  // 0.01 units in 0.02 seconds is 10 units a second.
  camera->Velocity().Value = -delta * PixelsToWorld(*camera) / deltaTime;
  camera->Velocity().SetDirty();
}

void CameraHelper::UpdateVelocity(CameraEntity& camera, float deltaTime) {
  // Going through SetPosition stops a fling at the map edge.
  SetPosition(camera, camera.Transform().WorldPos + camera.Velocity().Value * deltaTime);
}

void CameraHelper::ReductionVelocity(CameraEntity& camera, float deltaTime) {
  platform::Vector2 v = camera.Velocity().Value;
  const float speed = v.Magnitude();
  // Compares the distance covered in a millisecond with the epsilon, then sets an exact zero so
  // that damping does not trail on.
  if (speed / 1000 < Epsilon()) {
    v = platform::Vector2::Zero();
  } else {
    const float newSpeed = battle::MathHelper::SpringDampen(speed, data::ClientParameterFields::SlgCameraSpringDampenStrength,
                                                            deltaTime, 1.0f / 60.0f);
    // Only the length changes; the floor of zero keeps damping from reversing the direction.
    v = v.Normalized() * std::max(newSpeed, 0.0f);
  }
  camera.Velocity().Value = v;
  camera.Velocity().SetDirty();
}

void CameraHelper::Sync(CameraEntity& cameraEntity, platform::Camera* camera) {
  Sync(cameraEntity.Transform(), camera);
  Sync(cameraEntity.Size(), camera);
}

void CameraHelper::Sync(const Transform& transform, platform::Camera* camera) {
  if (!camera) return;
  const platform::Vector2 p = transform.WorldPos;
  // Depth follows y: position (3, 8) with an offset of -10 puts the camera at z -2.
  camera->GetTransform().SetPosition(platform::Vector3(p.x, p.y, p.y + data::ClientParameterFields::SlgCameraOffsetZ));
}

void CameraHelper::Sync(const CameraSize& size, platform::Camera* camera) {
  if (camera) camera->orthographicSize = size.OrthographicSize;
}

EnumAoiDetailLevel CameraHelper::GetAoiDetailLevel(float orthographicSize) {
  const std::span<const float> z = ZoomRange();
  // Levels above Global do not exist: entries past the fifth all read Global.
  const std::size_t last = std::min<std::size_t>(z.size(), static_cast<std::size_t>(EnumAoiDetailLevel::Global));
  // Starts at 1 because entry 0 is only the nearest zoom. With a range of 5, 10, 20, 40, size 7
  // gives level 1, 15 gives level 2, 30 gives level 3, and 40 or more gives Global. An empty range
  // gives Global too.
  for (std::size_t i = 1; i < last; ++i) {
    if (orthographicSize < z[i]) return static_cast<EnumAoiDetailLevel>(i);
  }
  return EnumAoiDetailLevel::Global;
}

void CameraHelper::MoveTo(CameraEntity* camera, platform::Vector3 worldPos, float size) {
  if (!camera) return;
  camera->InitPosAndSize = true;
  // Follow and velocity are dropped first, as either would pull against the smooth move set below.
  camera->Follow().Clear();
  camera->Follow().SetDirty();
  ClearVelocity(camera);
  SetSmoothMove(camera, platform::Vector2(worldPos.x, worldPos.y), size);
}

// Also zooms in to the nearest size, as do the tile overloads that end up here.
void CameraHelper::MoveTo(CameraEntity* camera, platform::Vector3 worldPos) { MoveTo(camera, worldPos, NearestSize()); }

void CameraHelper::MoveTo(CameraEntity* camera, SlgTilePos tilePos) {
  const platform::Vector2 c = TilePosHelper::TileToWorld(tilePos);
  MoveTo(camera, platform::Vector3(c.x, c.y, 0));
}

void CameraHelper::MoveTo(CameraEntity* camera, std::int32_t tileIndex) { MoveTo(camera, TilePosHelper::IndexToTile(tileIndex)); }

void CameraHelper::Follow(CameraEntity* camera, std::shared_ptr<const pbproto::ISlgUnitInfo> unitInfo) {
  if (!camera || !unitInfo) return;
  camera->InitPosAndSize = true;
  ClearVelocity(camera);
  ClearSmoothMove(camera);
  camera->Follow().Factor = data::ClientParameterFields::SlgCameraSmoothFactor;
  // Shares ownership, so the followed info stays alive until Follow is cleared or replaced.
  camera->Follow().UnitInfo = std::move(unitInfo);
  camera->Follow().SetDirty();
}

void CameraHelper::Unfollow(CameraEntity* camera, const pbproto::ISlgUnitInfo* unitInfo) {
  // Matches by identity, so a late call for unit A does not stop a follow that has since moved to
  // B.
  if (!camera || camera->Follow().UnitInfo.get() != unitInfo) return;
  camera->Follow().Clear();
  camera->Follow().SetDirty();
}

void CameraHelper::ResetPosAndSize(CameraEntity& camera, platform::Vector3 worldPos) {
  camera.InitPosAndSize = true;
  // Both setters clamp, so a place outside the map lands on its edge.
  SetPosition(camera, platform::Vector2(worldPos.x, worldPos.y));
  SetSize(camera, NearestSize());
}

}  // namespace worldmap
