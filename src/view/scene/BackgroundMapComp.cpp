/*
 * Draws a textured quad through a command buffer hooked into the camera. MapParamInit must come
 * first, as it makes the mesh, material and buffer and starts the texture load; each RenderMap
 * then works out four corners, refills the mesh and records the draw again. The load runs on its
 * own and shares a liveness flag with the component, through which Dispose tells it to drop its
 * result.
 */
#include "view/scene/BackgroundMapComp.h"

#include <cmath>

#include "platform/assets/AssetManager.h"
#include "platform/engine/Transform.h"

namespace view {

BackgroundMapComp::BackgroundMapComp(platform::Vector2 size, platform::Vector3 startPos, std::string res, MapType mapType,
                                     platform::Vector2 offSet)
    : mapType_(mapType), res_(std::move(res)), offSet_(offSet), cellSize_(size), startPos_(startPos) {}

BackgroundMapComp::~BackgroundMapComp() { Dispose(); }

namespace detail_BackgroundMapComp {
// The flag and the material are shared copies and outlive the component, but slot points into the
// component itself. The flag must therefore be tested after the wait and before slot is written.
platform::Task<> LoadTexture(std::string res, std::shared_ptr<bool> alive, std::shared_ptr<platform::Material> mat,
                             std::shared_ptr<platform::AssetHandle>* slot) {
  auto handle = co_await platform::LoadAssetAsync(res);
  if (!*alive || !handle) co_return;
  auto texture = handle->As<platform::Texture>();
  if (!texture) co_return;
  mat->SetMainTexture(texture);
  *slot = std::move(handle);
}
}  // namespace detail_BackgroundMapComp

void BackgroundMapComp::MapParamInit() {
  mapCmdBuffer_ = std::make_shared<platform::CommandBuffer>("Map");
  mapMat_ = std::make_shared<platform::Material>("map");
  mapMesh_ = std::make_shared<platform::Mesh>();
  mapMesh_->name = "Map_Mesh";
  mapMesh_->dynamic = true;
  detail_BackgroundMapComp::LoadTexture(res_, alive_, mapMat_, &cacheOp_).Forget();
}

void BackgroundMapComp::RenderMap(platform::Camera* camera) {
  // The mesh exists only between MapParamInit and Dispose, so a call outside that span draws
  // nothing.
  if (camera == nullptr || !mapMesh_) return;
  verts_ = {};
  SpawnCell(camera);
  UpdateMesh();
  RenderMapWorld(camera);
}

void BackgroundMapComp::SpawnCell(platform::Camera* camera) {
  if (mapType_ == MapType::Endless) {
    // A cell size that is zero, negative or NaN keeps the corners zeroed by RenderMap, giving a
    // quad without area instead of a division by zero.
    if (!(cellSize_.x > 0.0f) || !(cellSize_.y > 0.0f)) return;
    const platform::Vector3 c = camera->GetTransform().Position();
    const float s = camera->orthographicSize;
    const float a = camera->aspect;
    // With cells of 5, start 0, half-height 5 and aspect 0.5, a camera at x = 2.6 sees 0.1 to 5.1,
    // which snaps to 0 and 10: two columns.
    const float xMin = std::floor((c.x - startPos_.x - s * a) / cellSize_.x) * cellSize_.x;
    const float yMin = std::floor((c.y - startPos_.y - s) / cellSize_.y) * cellSize_.y;
    const float xMax = std::ceil((c.x - startPos_.x + s * a) / cellSize_.x) * cellSize_.x;
    const float yMax = std::ceil((c.y - startPos_.y + s) / cellSize_.y) * cellSize_.y;
    mapMat_->SetTextureScale(platform::Shader::MainTex(),
                             {std::floor((xMax - xMin) / cellSize_.x), std::floor((yMax - yMin) / cellSize_.y)});
    const float z = c.z + 10.0f;
    // Corners go top left, top right, bottom left, bottom right. uvs_ and indices_ rely on this
    // order, so both branches must keep it.
    verts_ = {platform::Vector3{xMin, yMax, z}, {xMax, yMax, z}, {xMin, yMin, z}, {xMax, yMin, z}};
  } else {
    const float hx = cellSize_.x * 0.5f, hy = cellSize_.y * 0.5f;
    verts_ = {platform::Vector3{offSet_.x - hx, offSet_.y + hy, 0},
              {offSet_.x + hx, offSet_.y + hy, 0},
              {offSet_.x - hx, offSet_.y - hy, 0},
              {offSet_.x + hx, offSet_.y - hy, 0}};
  }
}

void BackgroundMapComp::UpdateMesh() {
  mapMesh_->Clear();
  mapMesh_->SetVertices({verts_.begin(), verts_.end()});
  mapMesh_->SetUVs(0, {uvs_.begin(), uvs_.end()});
  mapMesh_->SetTriangles({indices_.begin(), indices_.end()});
}

void BackgroundMapComp::RenderMapWorld(platform::Camera* camera) {
  // Taken off before it is added again, so repeated renders leave one entry on the camera instead
  // of one per call.
  camera->RemoveCommandBuffer(platform::CameraEvent::BeforeForwardOpaque, mapCmdBuffer_);
  mapCmdBuffer_->Clear();
  mapCmdBuffer_->DrawMesh(mapMesh_, mapMat_);
  camera->AddCommandBuffer(platform::CameraEvent::BeforeForwardOpaque, mapCmdBuffer_);
}

// Has to run before Dispose: once the buffer is reset this returns early and detaches nothing.
void BackgroundMapComp::ClearCmdBuffer(platform::Camera* camera) {
  if (camera == nullptr || !mapCmdBuffer_) return;
  camera->RemoveCommandBuffer(platform::CameraEvent::BeforeForwardOpaque, mapCmdBuffer_);
  mapCmdBuffer_->Clear();
}

void BackgroundMapComp::Dispose() {
  // A texture load still running is dropped when it ends.
  *alive_ = false;
  // A new flag lets MapParamInit be used again, while an older load still holds the one set to
  // false.
  alive_ = std::make_shared<bool>(true);
  mapMesh_.reset();
  mapMat_.reset();
  if (mapCmdBuffer_) mapCmdBuffer_->Clear();
  mapCmdBuffer_.reset();
  if (cacheOp_) cacheOp_->Release();
  cacheOp_.reset();
}

}  // namespace view
