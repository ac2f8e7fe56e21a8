/*
 * Implements the texture slots of a material and the geometry buffers of a mesh. Slots are keyed
 * by property id, and one comes into being when either its texture or its scale is first set; the
 * getters never create one.
 */
#include "platform/engine/Material.h"

#include <unordered_map>

#include "platform/engine/Debug.h"

namespace platform {

int Shader::PropertyToID(std::string_view name) {
  static std::unordered_map<std::string, int> ids;
  // The size is read before the insertion, so the first name gets 0 + 1 = 1 and the second 2. A
  // known name keeps its stored id and the computed one is ignored.
  auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
  return it->second;
}

std::shared_ptr<const Texture> Material::GetTexture(int propertyId) const {
  auto it = slots_.find(propertyId);
  return it == slots_.end() ? nullptr : it->second.texture;
}

void Material::SetTexture(int propertyId, std::shared_ptr<const Texture> texture) {
  slots_[propertyId].texture = std::move(texture);
}

Vector2 Material::GetTextureScale(int propertyId) const {
  auto it = slots_.find(propertyId);
  return it == slots_.end() ? Vector2{1.0f, 1.0f} : it->second.scale;
}

void Material::SetTextureScale(int propertyId, Vector2 scale) { slots_[propertyId].scale = scale; }

void Mesh::Clear() {
  vertices_.clear();
  uv0_.clear();
  uv1_.clear();
  triangles_.clear();
  ++clears_;
}

void Mesh::SetUVs(int channel, std::vector<Vector2> uvs) {
  if (channel == 0) {
    uv0_ = std::move(uvs);
  } else if (channel == 1) {
    uv1_ = std::move(uvs);
  } else {
    // A refused channel leaves both stored channels as they were.
    Debug::LogError("[Mesh] texture-coordinate channel " + std::to_string(channel) + " does not exist");
  }
}

void Mesh::SetTriangles(std::vector<int> indices) { triangles_ = std::move(indices); }

const std::vector<Vector2>& Mesh::UVs(int channel) const { return channel == 1 ? uv1_ : uv0_; }

}  // namespace platform
