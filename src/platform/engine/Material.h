// Data-only models of materials and meshes: a material keeps its textures with
// their tiling per property, a mesh its vertices, two texture-coordinate
// channels and triangles. Property names map to ids as the engine's shaders do.
//
//   platform::Material mat("map");
//   mat.SetTexture(platform::Shader::PropertyToID("_MainTex"), texture);
//   mat.SetTextureScale(platform::Shader::PropertyToID("_MainTex"), {2, 2});
#pragma once

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Vector.h"

namespace platform {

class Shader {
 public:
  // The same id for the same name, for the process.
  static int PropertyToID(std::string_view name);
  static int MainTex() { return PropertyToID("_MainTex"); }
};

// A collection of shader variants that can be compiled ahead of use.
class ShaderVariantCollection : public AssetObject {
 public:
  ShaderVariantCollection(std::string name, int variantCount) : AssetObject(std::move(name)), variantCount_(variantCount) {}
  int VariantCount() const { return variantCount_; }
  bool IsWarmedUp() const { return warmedUp_; }
  // Compiles every variant (the engine's work; a shared asset, so a const call).
  void WarmUp() const { warmedUp_ = true; }

 private:
  int variantCount_;
  mutable bool warmedUp_ = false;
};

class Material {
 public:
  explicit Material(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

  std::shared_ptr<const Texture> GetTexture(int propertyId) const;
  void SetTexture(int propertyId, std::shared_ptr<const Texture> texture);
  // (1, 1) until set.
  Vector2 GetTextureScale(int propertyId) const;
  void SetTextureScale(int propertyId, Vector2 scale);
  std::shared_ptr<const Texture> MainTexture() const { return GetTexture(Shader::MainTex()); }
  void SetMainTexture(std::shared_ptr<const Texture> texture) { SetTexture(Shader::MainTex(), std::move(texture)); }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // 0 until set.
  float GetFloat(int propertyId) const;
  void SetFloat(int propertyId, float value) { floats_[propertyId] = value; }
  // Shader keywords switched on for this material.
  void EnableKeyword(const std::string& keyword) { keywords_.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { keywords_.erase(keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const { return keywords_.count(keyword) != 0; }

 private:
  struct Slot {
    std::shared_ptr<const Texture> texture;
    Vector2 scale{1.0f, 1.0f};
  };
  std::string name_;
  std::map<int, Slot> slots_;
  std::map<int, float> floats_;
  std::set<std::string, std::less<>> keywords_;
  Color color_ = Color::White();
};

class Mesh {
 public:
  Mesh() = default;
  std::string name;
  // Marked as rebuilt often.
  bool dynamic = false;

  void Clear();
  void SetVertices(std::vector<Vector3> v) { vertices_ = std::move(v); }
  // Channel 0 or 1; another channel is refused (logged).
  void SetUVs(int channel, std::vector<Vector2> uvs);
  void SetTriangles(std::vector<int> indices);
  void SetColors32(std::vector<Color32> colors) { colors_ = std::move(colors); }
  // Copying uploads that reuse the mesh's storage (no allocation once it is large enough).
  void AssignVertices(std::span<const Vector3> v) { vertices_.assign(v.begin(), v.end()); }
  void AssignUVs(int channel, std::span<const Vector2> uvs);
  void AssignColors32(std::span<const Color32> colors) { colors_.assign(colors.begin(), colors.end()); }
  void AssignTriangles(std::span<const int> indices) { triangles_.assign(indices.begin(), indices.end()); }
  const std::vector<Vector3>& Vertices() const { return vertices_; }
  const std::vector<Color32>& Colors32() const { return colors_; }
  const std::vector<Vector2>& UVs(int channel) const;
  const std::vector<int>& Triangles() const { return triangles_; }
  // How often Clear ran (a rebuild starts with one).
  int ClearCount() const { return clears_; }

 private:
  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv0_;
  std::vector<Vector2> uv1_;
  std::vector<int> triangles_;
  std::vector<Color32> colors_;
  int clears_ = 0;
};

}  // namespace platform
