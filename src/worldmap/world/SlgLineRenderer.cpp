/*
 * Turns the world's line entities into textured quads, refilled on each update. RenderLineSystem
 * picks a renderer when the world is entered, then clears it every update, advances the texture
 * offset and adds one quad per line. Quads are added once the material has loaded, because their
 * size comes from its texture.
 */
#include "worldmap/world/SlgLineRenderer.h"

#include <cmath>

#include "data/params/WorldmapWorld.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Texture.h"
#include "worldmap/world/CameraHelper.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"

namespace worldmap {

namespace detail_SlgLineRenderer {
// The raw pointers lead into the renderer, which may be destroyed during the wait. The flag is
// shared and outlives it, so it must be checked before any of them is used.
platform::Task<void> Load(std::shared_ptr<bool> alive, SlgLineRenderer* renderer, std::shared_ptr<platform::AssetHandle>* handle,
                          bool* valid, float* height, float* width) {
  auto loaded = co_await platform::LoadAssetAsync("mat_slgline");
  if (!*alive) {
    // The destroyed renderer never received this handle, so its destructor could not release it.
    if (loaded) loaded->Release();
    co_return;
  }
  // A load started again replaces the handle of the earlier one, which is released here.
  if (*handle && *handle != loaded) (*handle)->Release();
  *handle = loaded;
  // Without a texture the sizes and the valid flag stay untouched. A texture of 192 by 64 pixels
  // gives height 1 and width 1, since three sprites share its width.
  auto texture = loaded ? loaded->As<platform::Texture>() : nullptr;
  if (!texture) co_return;
  *height = static_cast<float>(texture->Height()) / 64.0f;
  *width = static_cast<float>(texture->Width()) / 64.0f / 3.0f;
  *valid = true;
}
}  // namespace detail_SlgLineRenderer

SlgLineRenderer::SlgLineRenderer() : _speed(data::ClientParameterFields::SlgLineSpeed) { LoadMaterial(); }

SlgLineRenderer::~SlgLineRenderer() {
  *_alive = false;
  if (_handle) _handle->Release();
}

void SlgLineRenderer::LoadMaterial() {
  detail_SlgLineRenderer::Load(_alive, this, &_handle, &_valid, &_spriteHeight, &_spriteWidth).Forget();
}

void SlgLineRenderer::UpdateStartV(float deltaTime) {
  _startV -= _speed * deltaTime;
  // Adding 100 whole repeats keeps the pattern in place on a repeating texture: -0.02 becomes
  // 99.98.
  if (_startV < 0) _startV += 100;
}

int SlgLineRenderer::GetSpriteIndex(EnumAlignment alignment) {
  if (alignment == EnumAlignment::Self) return 0;
  if (alignment == EnumAlignment::Ally) return 1;
  return 2;
}

void SlgLineRenderer::AddLine(const Line& line, EnumAlignment alignment, float scale) {
  const platform::Vector2 a = line.Start, b = line.End;
  const platform::Vector2 delta = b - a;
  const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
  // A line of almost no length gets a zero direction, which avoids dividing by zero and collapses
  // its quad to a point.
  const platform::Vector2 d = length <= 1e-5f ? platform::Vector2() : delta * (1.0f / length);
  const platform::Vector2 p(-d.y, d.x);
  const float h = _spriteWidth * scale / 2;
  const auto s = static_cast<std::int32_t>(_buffer.Vertices.size());
  // With a = (0,0), b = (10,0) and h = 1 the corners are (1,1), (1,-1), (11,-1) and (11,1).
  for (const platform::Vector2& v : {a + d * h + p * h, a + d * h - p * h, b + d * h - p * h, b + d * h + p * h}) {
    _buffer.Vertices.emplace_back(v.x, v.y, 0.0f);
  }
  for (std::int32_t t : {s, s + 1, s + 2, s + 2, s + 3, s}) _buffer.Triangles.push_back(t);
  const int k = GetSpriteIndex(alignment);
  const float u0 = static_cast<float>(k) / 3, u1 = static_cast<float>(k + 1) / 3;
  const float repeat = _spriteHeight * scale;
  // One repeat covers the scaled sprite height, so length 10 at repeat 2 spans 5 repeats. As
  // _startV falls, the pattern runs from start to end.
  const float v0 = _startV - (repeat > 0 ? length / repeat : 0);
  _buffer.UV.insert(_buffer.UV.end(), {platform::Vector2(u1, v0), platform::Vector2(u0, v0), platform::Vector2(u0, _startV),
                                       platform::Vector2(u1, _startV)});
}

RenderLineSystem::RenderLineSystem(ISlgWorld& world) : _world(world), _lineGroup(world.Context().GetGroup<LineEntity>()) {}

void RenderLineSystem::OnEnterWorld(SlgViewReference* viewReference) {
  if (viewReference && viewReference->lineRenderer) {
    _renderer = viewReference->lineRenderer;
    return;
  }
  if (!_owned) _owned = std::make_unique<SlgLineRenderer>();
  _renderer = _owned.get();
  if (viewReference) viewReference->lineRenderer = _renderer;
}

void RenderLineSystem::OnExitWorld() {
  // An owned renderer is kept for the next entry; one borrowed from the view is let go.
  if (_renderer != _owned.get()) _renderer = nullptr;
}

void RenderLineSystem::UpdatePos(CameraEntity& camera) {
  if (_renderer) _renderer->Position = platform::Vector3(0, 0, camera.Transform().WorldPos.y);
}

float RenderLineSystem::GetScale(CameraEntity& camera) {
  const auto zoom = CameraHelper::ZoomRange();
  const float closest = zoom.empty() ? 0.0f : zoom[0];
  // Widens lines as the camera zooms out: with a closest zoom of 5, a view height of 20 gives
  // scale 2.
  return closest > 0 ? camera.Size().Height() / (2 * closest) : 1.0f;
}

void RenderLineSystem::Update(float deltaTime) {
  CameraEntity* camera = _world.Camera();
  AoiEntity* aoi = _world.Aoi();
  if (!_renderer || !camera || !aoi) return;
  const float scale = GetScale(*camera);
  // Cleared before the checks below, so old lines vanish when the detail level goes above 3.
  _renderer->Clear();
  if (_renderer->IsValid() && static_cast<std::int32_t>(aoi->DetailLevel().Value) <= 3) {
    _renderer->UpdateStartV(deltaTime);
    for (LineEntity* line : _lineGroup.GetEntities()) _renderer->AddLine(line->Line(), line->Alignment().Value, scale);
  }
  if (camera->Transform().isDirty()) UpdatePos(*camera);
}

}  // namespace worldmap
