// A data-only command buffer: the list of rendering commands recorded into it,
// kept so that tests can read what a camera would draw and in which stage.
//
//   auto cmd = std::make_shared<platform::CommandBuffer>("Map");
//   cmd->DrawMesh(mesh, material);
//   camera->AddCommandBuffer(platform::CameraEvent::BeforeForwardOpaque, cmd);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Material.h"

namespace platform {

enum class RenderBufferLoadAction { Load, Clear, DontCare };
enum class RenderBufferStoreAction { Store, DontCare };

struct RenderCommand {
  enum class Kind { DrawMesh, SetGlobalTexture, SetRenderTarget };
  Kind kind = Kind::DrawMesh;
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<const Material> material;
  // SetGlobalTexture: the global name; the texture is the camera's target at render time.
  std::string globalName;
  std::shared_ptr<const Texture> texture;
  RenderBufferLoadAction colorLoad = RenderBufferLoadAction::Load;
  RenderBufferStoreAction colorStore = RenderBufferStoreAction::Store;
  RenderBufferLoadAction depthLoad = RenderBufferLoadAction::Load;
  RenderBufferStoreAction depthStore = RenderBufferStoreAction::Store;
};

class CommandBuffer {
 public:
  explicit CommandBuffer(std::string name = {}) : name(std::move(name)) {}
  std::string name;

  void DrawMesh(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material);
  // Publishes the current camera target under a global texture name.
  void SetGlobalTexture(std::string globalName, std::shared_ptr<const Texture> texture = nullptr);
  void SetRenderTarget(RenderBufferLoadAction colorLoad, RenderBufferStoreAction colorStore, RenderBufferLoadAction depthLoad,
                       RenderBufferStoreAction depthStore);
  void Clear() { commands_.clear(); }
  const std::vector<RenderCommand>& Commands() const { return commands_; }

 private:
  std::vector<RenderCommand> commands_;
};

}  // namespace platform
