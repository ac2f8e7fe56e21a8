// A data-only camera component: depth, clearing, projection, its target
// texture and the command buffers attached per stage. Nothing renders; the
// view code sets these and tests read them.
//
//   auto* cam = platform::GameObject::Create("Main")->AddComponent<platform::Camera>();
//   cam->orthographic = true; cam->orthographicSize = 5;
//   cam->AddCommandBuffer(platform::CameraEvent::BeforeForwardOpaque, buffer);
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/CommandBuffer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Texture.h"

namespace platform {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class CameraEvent { BeforeForwardOpaque, BeforeImageEffects };

class Camera : public Component {
 public:
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  bool orthographic = false;
  float orthographicSize = 5.0f;
  // Width / height of the view.
  float aspect = 1.0f;
  bool allowMSAA = true;
  bool forceIntoRenderTexture = false;
  // The layers it draws, bit n for layer n (LayerMask.h); -1: every layer.
  std::int32_t cullingMask = -1;

  const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }

  void AddCommandBuffer(CameraEvent stage, std::shared_ptr<CommandBuffer> buffer);
  void RemoveCommandBuffer(CameraEvent stage, const std::shared_ptr<CommandBuffer>& buffer);
  void RemoveCommandBuffers(CameraEvent stage);
  std::vector<std::shared_ptr<CommandBuffer>> GetCommandBuffers(CameraEvent stage) const;

 private:
  std::shared_ptr<RenderTexture> target_;
  std::map<CameraEvent, std::vector<std::shared_ptr<CommandBuffer>>> buffers_;
};

}  // namespace platform
