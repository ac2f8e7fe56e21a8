/*
 * Eases the battle camera each late update, runs shakes and sets up the floor background. The
 * camera's state lives in the world's CameraEntity, and the late update does nothing until that
 * has a main camera. Ease reads the target height and zoom from the map by cameraIndex and moves
 * the BattleCamera data; only then is the result copied to the engine camera, if there is one.
 * Shake cells form one process-wide list, loaded on demand. MapSystem works apart from this, from
 * the map's style row.
 */
#include "battle/units/CameraSystem.h"

#include <algorithm>
#include <cmath>

#include "battle/core/BattleTables.h"
#include "battle/core/BattleWorld.h"
#include "battle/units/UnitServices.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/Transform.h"
#include "view/model/ClientUnityParameter.h"

namespace battle {

namespace detail_CameraSystem {
// An index outside the list falls back to the first entry: with {12, 15}, index 1 gives 15, while
// 2 or -1 gives 12.
float Pick(const std::vector<float>& list, int index) {
  if (list.empty()) return 0;
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : list[0];
}
}  // namespace detail_CameraSystem

void CameraHelper::InitCamera(BattleWorld& world, std::shared_ptr<BattleCamera> camera) {
  if (!world.camera) world.camera = std::make_shared<CameraEntity>();
  CameraEntity& c = *world.camera;
  c.mainCamera = std::move(camera);
  c.cameraIndex = 0;
  c.cameraDist = c.mainCamera ? c.mainCamera->orthographicSize : 0.0f;
  c.cameraOffset = 0;
}

// Measured from the first player record and not from the camera, so a shake does not change the
// answer. cameraDist is half the view's height: with 10 and an aspect ratio of 0.5, points up to 5
// aside and 10 above or below count, edges included.
bool CameraHelper::IsInView(const BattleWorld& world, platform::Vector3 pos) {
  if (!world.camera || world.playerList.Count() == 0) return false;
  const platform::Vector3 w = world.playerList.Ref(0).actor.body.pos;
  const float d = world.camera->cameraDist;
  return std::fabs(pos.x - w.x) <= d * world.Params().DefaultScreenAspectRatio && std::fabs(pos.y - w.y) <= d;
}

float CameraHelper::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  return platform::Mathf::SmoothDamp(current, target, velocity, smoothTime, deltaTime);
}

void CameraHelper::CreateEngineCamera(BattleCamera& camera, platform::GameObject* parent, float aspect) {
  auto* engine = platform::GameObject::Create("BattleCamera", parent)->AddComponent<platform::Camera>();
  engine->orthographic = true;
  engine->orthographicSize = camera.orthographicSize;
  engine->aspect = aspect;
  engine->GetTransform().SetPosition(camera.position);
  camera.engine = engine;
}

namespace detail_CameraSystem {
struct ShakeCells {
  bool loaded = false;
  std::vector<std::shared_ptr<ShakeCellShake>> cells;
};
ShakeCells& Shakes() {
  static ShakeCells shakes;
  return shakes;
}
}  // namespace detail_CameraSystem

// IsEnd is asked after Shake, so the answer belongs to the frame whose offset is returned. The
// frame time is not used here.
platform::Vector3 ShakeCellShake::Offset(float, bool& finished) {
  const platform::Vector3 offset = cell.Shake();
  finished = cell.IsEnd();
  return offset;
}

// `loaded` is set only once the asset is found, so a call made before that returns an empty list
// and a later one tries again. From then on even an empty list counts as read.
const std::vector<std::shared_ptr<ShakeCellShake>>& ShakeCellShake::Cells() {
  detail_CameraSystem::ShakeCells& s = detail_CameraSystem::Shakes();
  if (!s.loaded) {
    if (const view::ClientUnityParameter* asset = view::ClientUnityParameter::GetInstance()) {
      s.loaded = true;
      for (const view::ShakeCell& c : asset->shakes) s.cells.push_back(std::make_shared<ShakeCellShake>(c));
    }
  }
  return s.cells;
}

// Marks the list as loaded so that Cells() does not add the asset's cells to these. A shake
// already running is kept alive by the camera's own shared pointer.
void ShakeCellShake::SetCells(std::vector<view::ShakeCell> cells) {
  detail_CameraSystem::ShakeCells& s = detail_CameraSystem::Shakes();
  s.loaded = true;
  s.cells.clear();
  for (view::ShakeCell& c : cells) s.cells.push_back(std::make_shared<ShakeCellShake>(std::move(c)));
}

void CameraSystem::OnLateUpdate(float deltaTime) {
  if (!world_->camera || !world_->camera->mainCamera) return;
  BattleCamera& cam = *world_->camera->mainCamera;
  Ease(*world_->camera, cam, deltaTime);
  if (platform::Camera* engine = cam.engine.Get()) {
    engine->GetTransform().SetPosition(cam.position);
    engine->orthographicSize = cam.orthographicSize;
  }
}

void CameraSystem::Ease(CameraEntity& c, BattleCamera& cam, float deltaTime) {
  using detail_CameraSystem::Pick;
  // Looked up anew each frame, so a changed cameraIndex takes effect by itself: the easing below
  // heads for the new values.
  c.cameraOffset = Pick(world_->map.cameraOffset, c.cameraIndex);
  c.cameraDist = Pick(world_->map.cameraDist, c.cameraIndex);
  const BattleClientParameters& p = world_->Params();
  if (c.shake) {
    bool finished = false;
    const platform::Vector3 s = c.shake->Offset(deltaTime, finished);
    // Taken on the first frame of a shake only. With a rest depth of -10 and depth offsets of 1
    // and then 2, the camera stands at -9 and then -8; adding to the current depth would give -7.
    if (!c.shakeRestZ) c.shakeRestZ = cam.position.z;
    cam.position = platform::Vector3(s.x, c.cameraOffset + s.y, *c.shakeRestZ + s.z);
    // Only the depth is put back here; x and y keep the last shaken offset and are eased back from
    // the next frame on.
    if (finished) {
      c.shake.reset();
      cam.position.z = *c.shakeRestZ;
      c.shakeRestZ.reset();
    }
  } else {
    // A shake dropped before its end leaves no depth behind either.
    if (c.shakeRestZ) {
      cam.position.z = *c.shakeRestZ;
      c.shakeRestZ.reset();
    }
    cam.position.x = CameraHelper::SmoothDamp(cam.position.x, 0, c.moveSmoothVelocity.x, p.BattleCameraMoveSmoothTime, deltaTime);
    cam.position.y =
        CameraHelper::SmoothDamp(cam.position.y, c.cameraOffset, c.moveSmoothVelocity.y, p.BattleCameraMoveSmoothTime, deltaTime);
  }
  // The zoom goes on during a shake as well. The exact comparison works because the snap below
  // assigns the target itself: at target 10, a size of 10.04 becomes 10, and its speed is cleared
  // so that the next zoom starts from rest.
  if (cam.orthographicSize == c.cameraDist) return;
  if (std::fabs(cam.orthographicSize - c.cameraDist) < 0.05f) {
    cam.orthographicSize = c.cameraDist;
    c.zoomSmoothVelocity = 0;
    return;
  }
  cam.orthographicSize =
      CameraHelper::SmoothDamp(cam.orthographicSize, c.cameraDist, c.zoomSmoothVelocity, p.BattleCameraZoomSmoothTime, deltaTime);
}

void MapSystem::OnStart() {
  tileSize_ = platform::Vector2::Zero();
  offset_ = platform::Vector2::Zero();
  // A missing Map row is treated like a missing style: a background of zero tile size.
  const config::Map* map = world_->Tables().GetMap(world_->map.mapId);
  const config::MapStyle* style = map ? world_->Tables().GetMapStyle(map->MapStyle) : nullptr;
  if (style) {
    // Missing values count as zero: {10, 20, 3} gives tiles of 10 by 20 and the offset (0, 3),
    // while {10} gives 10 by 0 and no offset.
    const auto& t = style->TileSize;
    tileSize_ = platform::Vector2(t.size() > 0 ? t[0] : 0.0f, t.size() > 1 ? t[1] : 0.0f);
    if (t.size() >= 3) offset_ = platform::Vector2(0, t[2]);
  }
  // With no maker installed _bgComp stays as it is, and the map style is applied either way.
  if (const auto& make = UnitServices::Installed().CreateBackgroundMap) {
    _bgComp = make(*world_, tileSize_, offset_, world_->map.TileRes);
  }
  world_->ApplyMapStyle();
}

void MapSystem::OnDestroy() {
  if (world_->DelayDestroyMap) return;
  if (_bgComp) _bgComp->Dispose();
  _bgComp.reset();
}

}  // namespace battle
