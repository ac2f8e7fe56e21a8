// A scene's ground texture drawn behind everything by one quad and one command
// buffer before the camera's opaque geometry, with no scene object. Endless:
// the quad covers the camera's view snapped outward to whole cells, the texture
// repeating once per cell (world map, base scene, grid room). Fixed: one
// picture of the cell size centred on an offset (the stage battle).
//
//   view::BackgroundMapComp map({5, 5}, {0, 0, 0}, "textures/ground", view::MapType::Endless, {});
//   map.MapParamInit();
//   map.RenderMap(camera);      // whenever the camera may have moved
//   map.ClearCmdBuffer(camera); map.Dispose();
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/Camera.h"
#include "platform/engine/CommandBuffer.h"
#include "platform/engine/Material.h"
#include "platform/tasks/Task.h"

namespace view {

enum class MapType : std::int32_t { None = 0, Endless = 1 };

class BackgroundMapComp {
 public:
  BackgroundMapComp(platform::Vector2 size, platform::Vector3 startPos, std::string res, MapType mapType,
                    platform::Vector2 offSet);
  ~BackgroundMapComp();
  BackgroundMapComp(const BackgroundMapComp&) = delete;
  BackgroundMapComp& operator=(const BackgroundMapComp&) = delete;

  // Makes the buffer, the material copy of the built-in "map" and the mesh, and
  // starts the texture load (not awaited).
  void MapParamInit();
  void RenderMap(platform::Camera* camera);
  void ClearCmdBuffer(platform::Camera* camera);
  void Dispose();

  MapType GetMapType() const { return mapType_; }
  const std::array<platform::Vector3, 4>& Verts() const { return verts_; }
  const std::shared_ptr<platform::Mesh>& MapMesh() const { return mapMesh_; }
  const std::shared_ptr<platform::Material>& MapMat() const { return mapMat_; }
  const std::shared_ptr<platform::CommandBuffer>& CmdBuffer() const { return mapCmdBuffer_; }
  const std::shared_ptr<platform::AssetHandle>& CacheOp() const { return cacheOp_; }

 private:
  void SpawnCell(platform::Camera* camera);
  void UpdateMesh();
  void RenderMapWorld(platform::Camera* camera);

  MapType mapType_;
  std::array<platform::Vector3, 4> verts_{};
  std::array<platform::Vector2, 4> uvs_{platform::Vector2{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  std::array<int, 6> indices_{0, 1, 2, 1, 3, 2};
  std::string res_;
  platform::Vector2 offSet_;
  platform::Vector2 cellSize_;
  platform::Vector3 startPos_;
  std::shared_ptr<platform::Mesh> mapMesh_;
  std::shared_ptr<platform::Material> mapMat_;
  std::shared_ptr<platform::CommandBuffer> mapCmdBuffer_;
  std::shared_ptr<platform::AssetHandle> cacheOp_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace view
