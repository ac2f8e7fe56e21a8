// Data-only renderer components: a renderer with its shared material and its
// own material instance, sprite renderers, line and trail renderers, and
// particle systems. They keep what they were told (points, widths, speeds,
// pauses, clears) and draw nothing.
//
//   auto* line = go->AddComponent<platform::LineRenderer>();
//   line->SetPositionCount(2);
//   line->SetPosition(1, {0, 5, 0});
#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Vector.h"

namespace platform {

class Renderer : public Component {
 public:
  const std::shared_ptr<Material>& SharedMaterial() const { return shared_; }
  void SetSharedMaterial(std::shared_ptr<Material> m) {
    shared_ = std::move(m);
    instance_.reset();
  }
  // The renderer's own copy of its material, made on first request.
  std::shared_ptr<Material> GetMaterial();
  bool HasMaterialInstance() const { return instance_ != nullptr; }
  // Draws with `m` as the renderer's own material (null: the shared one again).
  void SetMaterial(std::shared_ptr<Material> m) { instance_ = std::move(m); }
  // The material drawn with: the renderer's own copy when it has one, else the shared one.
  const std::shared_ptr<Material>& CurrentMaterial() const { return instance_ ? instance_ : shared_; }
  // The sorting layer id and the order within it that decide what draws over what.
  int sortingLayerID = 0;
  int sortingOrder = 0;

 protected:
  // Copies the renderer's settings (the material copy is not shared) into a clone.
  void CopyRendererTo(Renderer& to) const {
    to.shared_ = shared_;
    to.sortingLayerID = sortingLayerID;
    to.sortingOrder = sortingOrder;
  }

 private:
  std::shared_ptr<Material> shared_;
  std::shared_ptr<Material> instance_;
};

class SpriteRenderer : public Renderer {
 public:
  Color color = Color::White();
  // The picture shown, or null.
  std::shared_ptr<const Sprite> sprite;
  bool flipX = false;
  bool flipY = false;
  // The drawn size of a sliced sprite.
  Vector2 size{1.0f, 1.0f};
  // Half the size of the picture's local bounds.
  Vector3 localExtents{0.5f, 0.5f, 0.0f};
  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<SpriteRenderer>();
    CopyRendererTo(*c);
    c->color = color;
    c->sprite = sprite;
    c->flipX = flipX;
    c->flipY = flipY;
    c->size = size;
    c->localExtents = localExtents;
    return c;
  }
};

class LineRenderer : public Renderer {
 public:
  float widthMultiplier = 1.0f;
  int PositionCount() const { return static_cast<int>(points_.size()); }
  void SetPositionCount(int count) { points_.resize(count < 0 ? 0 : static_cast<std::size_t>(count)); }
  // An index outside 0..count-1 is ignored.
  void SetPosition(int index, Vector3 p);
  Vector3 GetPosition(int index) const;
  // The width at the line's end.
  float endWidth = 1.0f;
  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<LineRenderer>();
    CopyRendererTo(*c);
    c->widthMultiplier = widthMultiplier;
    c->endWidth = endWidth;
    c->points_ = points_;
    return c;
  }

 private:
  std::vector<Vector3> points_;
};

class TrailRenderer : public Renderer {
 public:
  float widthMultiplier = 1.0f;
  void Clear() { ++clears_; }
  int ClearCount() const { return clears_; }
  // A copy starts with no trail drawn (nothing cleared yet).
  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<TrailRenderer>();
    CopyRendererTo(*c);
    c->widthMultiplier = widthMultiplier;
    return c;
  }

 private:
  int clears_ = 0;
};

class ParticleSystem : public Component {
 public:
  float simulationSpeed = 1.0f;
  bool trailsEnabled = false;
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  void Play() {
    playing_ = true;
    paused_ = false;
  }
  void Pause() { paused_ = true; }
  void Stop() {
    playing_ = false;
    paused_ = false;
  }
  // Removes the live particles and their trails.
  void Clear() { ++clears_; }
  int ClearCount() const { return clears_; }
  std::unique_ptr<Component> Clone() const override {
    auto c = std::make_unique<ParticleSystem>();
    c->simulationSpeed = simulationSpeed;
    c->trailsEnabled = trailsEnabled;
    c->playing_ = playing_;
    c->paused_ = paused_;
    return c;
  }

 private:
  bool playing_ = true;
  bool paused_ = false;
  int clears_ = 0;
};

}  // namespace platform
