/*
 * Turns each call into one RenderCommand at the end of commands_, so the list keeps the order of
 * the calls. Only the fields of that kind are filled and the rest keep their defaults, so a reader
 * must look at kind first.
 */
#include "platform/engine/CommandBuffer.h"

namespace platform {

void CommandBuffer::DrawMesh(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material) {
  RenderCommand c;
  c.kind = RenderCommand::Kind::DrawMesh;
  // Shared, not copied: the command keeps the mesh alive.
  c.mesh = std::move(mesh);
  c.material = std::move(material);
  commands_.push_back(std::move(c));
}

void CommandBuffer::SetGlobalTexture(std::string globalName, std::shared_ptr<const Texture> texture) {
  RenderCommand c;
  c.kind = RenderCommand::Kind::SetGlobalTexture;
  c.globalName = std::move(globalName);
  // May be null, the default when the caller names no texture.
  c.texture = std::move(texture);
  commands_.push_back(std::move(c));
}

void CommandBuffer::SetRenderTarget(RenderBufferLoadAction colorLoad, RenderBufferStoreAction colorStore,
                                    RenderBufferLoadAction depthLoad, RenderBufferStoreAction depthStore) {
  RenderCommand c;
  c.kind = RenderCommand::Kind::SetRenderTarget;
  c.colorLoad = colorLoad;
  c.colorStore = colorStore;
  c.depthLoad = depthLoad;
  c.depthStore = depthStore;
  commands_.push_back(std::move(c));
}

}  // namespace platform
