// Data-only models of the engine's images: loaded textures, sprites cut from
// atlases, and render textures (the temporary ones the engine lends out and
// takes back). Nothing is drawn; each keeps its size and settings for tests.
//
//   auto rt = platform::RenderTexture::GetTemporary({.width = 864, .height = 1536});
//   camera->SetTargetTexture(rt);
//   platform::RenderTexture::ReleaseTemporary(rt);   // TemporaryCount() goes back down
#pragma once

#include <memory>
#include <string>

namespace platform {

// The base of everything an asset load can hand out (textures, sprites, clips, shader collections).
class AssetObject {
 public:
  explicit AssetObject(std::string name) : name_(std::move(name)) {}
  virtual ~AssetObject() = default;
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

enum class TextureWrapMode { Repeat, Clamp };

class Texture : public AssetObject {
 public:
  Texture(std::string name, int width, int height) : AssetObject(std::move(name)), width_(width), height_(height) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  TextureWrapMode WrapMode() const { return wrap_; }
  void SetWrapMode(TextureWrapMode wrap) { wrap_ = wrap; }

 private:
  int width_;
  int height_;
  TextureWrapMode wrap_ = TextureWrapMode::Repeat;
};

// One named picture of an atlas texture.
class Sprite : public AssetObject {
 public:
  Sprite(std::string name, std::shared_ptr<const Texture> texture) : AssetObject(std::move(name)), texture_(std::move(texture)) {}
  const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }

 private:
  std::shared_ptr<const Texture> texture_;
};

struct RenderTextureDescriptor {
  int width = 0;
  int height = 0;
  int depthBufferBits = 0;
  int msaaSamples = 1;
  // The multisampled surface lives in tile memory only (no resolve to memory).
  bool memorylessMsaa = false;
};

class RenderTexture : public Texture {
 public:
  explicit RenderTexture(const RenderTextureDescriptor& desc) : Texture("", desc.width, desc.height), desc_(desc) {}
  const RenderTextureDescriptor& Descriptor() const { return desc_; }
  const std::string& DebugName() const { return debugName_; }
  void SetDebugName(std::string name) { debugName_ = std::move(name); }
  bool Released() const { return released_; }

  // Lends a texture of that shape; give it back with ReleaseTemporary.
  static std::shared_ptr<RenderTexture> GetTemporary(const RenderTextureDescriptor& desc);
  static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
  // Temporary textures lent and not given back (process-wide).
  static int TemporaryCount();

 private:
  RenderTextureDescriptor desc_;
  std::string debugName_;
  bool released_ = false;
};

}  // namespace platform
