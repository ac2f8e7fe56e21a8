// The march-line overlay: one mesh of textured quads, one per line entity,
// rebuilt every frame from the lines the march system keeps. The line texture
// ("mat_slgline", loaded through the asset manager) holds three sprites side
// by side (own, ally, everyone else) and scrolls from each line's start to its
// end; nothing is drawn until it has loaded, nor from the Overview level on.
//
//   world.Systems().Add(std::make_shared<worldmap::RenderLineSystem>(world));
#pragma once

#include <memory>

#include "replay/core/Group.h"
#include "replay/core/Systems.h"
#include "worldmap/world/SlgComponents.h"
#include "worldmap/world/SlgDistrictsRenderer.h"
#include "worldmap/world/SlgSystems.h"

namespace platform {
class AssetHandle;
}

namespace worldmap {

class CameraEntity;
class LineEntity;
class Line;

class SlgLineRenderer {
 public:
  SlgLineRenderer();
  ~SlgLineRenderer();
  SlgLineRenderer(const SlgLineRenderer&) = delete;
  SlgLineRenderer& operator=(const SlgLineRenderer&) = delete;

  bool IsValid() const { return _valid; }
  void Clear() { _buffer.Clear(); }
  void UpdateStartV(float deltaTime);
  void AddLine(const Line& line, EnumAlignment alignment, float scale);
  static int GetSpriteIndex(EnumAlignment alignment);
  const MeshBuffer& Buffer() const { return _buffer; }
  float StartV() const { return _startV; }
  // Loads the texture; the sprites are a 64th of its size (a third of its width each).
  void LoadMaterial();
  // Where the overlay's object stands: at the map's origin, at the camera's height.
  platform::Vector3 Position;

 private:
  std::shared_ptr<platform::AssetHandle> _handle;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  bool _valid = false;
  MeshBuffer _buffer;
  float _spriteHeight = 0, _spriteWidth = 0;
  float _speed = 0;
  float _startV = 0;
};

class RenderLineSystem final : public IEnterWorldSystem, public IExitWorldSystem, public replay::IUpdateSystem {
 public:
  explicit RenderLineSystem(ISlgWorld& world);
  // Draws on the view's overlay when it has one; otherwise makes one and gives it to the view.
  void OnEnterWorld(SlgViewReference* viewReference) override;
  // A view's own overlay goes with the view: it is let go here.
  void OnExitWorld() override;
  void Update(float deltaTime) override;
  SlgLineRenderer* Renderer() const { return _renderer; }
  // Camera height over twice the closest zoom size: lines keep their width on screen.
  static float GetScale(CameraEntity& camera);

 private:
  void UpdatePos(CameraEntity& camera);

  ISlgWorld& _world;
  replay::Group<LineEntity>& _lineGroup;
  std::unique_ptr<SlgLineRenderer> _owned;
  SlgLineRenderer* _renderer = nullptr;
};

}  // namespace worldmap
