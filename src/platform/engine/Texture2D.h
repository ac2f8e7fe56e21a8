// A texture made in code and filled from an encoded image (the engine's LoadImage):
// the decoded RGBA pixels and their size. Counted while alive, so that a test can
// check that whoever made one destroyed it.
//
//   auto texture = std::make_shared<platform::Texture2D>(2, 2);
//   if (texture->LoadImage(bytes)) loader->SetImage(texture);   // now the image's size
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/engine/Texture.h"

namespace platform {

class Texture2D : public AssetObject {
 public:
  Texture2D(int width, int height);
  ~Texture2D() override;
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

  // Decodes a PNG file into the texture, which takes the image's size. False (with
  // the reason in *error) for anything that is not a decodable PNG; the texture then
  // keeps what it held.
  bool LoadImage(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

  static int LiveCount();

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace platform
