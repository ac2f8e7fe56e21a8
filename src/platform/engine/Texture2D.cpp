/*
 * Holds decoded RGBA pixels and counts the live textures, up in the constructor and down in the
 * destructor.
 */
#include "platform/engine/Texture2D.h"

#include <utility>

#include "platform/engine/PngDecoder.h"

namespace platform {

namespace detail_Texture2D {
int& Live() {
  static int live = 0;
  return live;
}
}  // namespace detail_Texture2D

// Four zero bytes per pixel, so 2 by 2 gives 16; a negative side counts as 0 for the buffer.
Texture2D::Texture2D(int width, int height)
    : AssetObject("Texture2D"),
      width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width > 0 ? width : 0) * static_cast<std::size_t>(height > 0 ? height : 0) * 4, 0) {
  ++detail_Texture2D::Live();
}

Texture2D::~Texture2D() { --detail_Texture2D::Live(); }

int Texture2D::LiveCount() { return detail_Texture2D::Live(); }

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes, std::string* error) {
  // Decoding goes into a separate image, so a failure returns before any member has changed.
  auto image = PngDecoder::Decode(bytes, error);
  if (!image) return false;
  width_ = image->width;
  height_ = image->height;
  pixels_ = std::move(image->pixels);
  return true;
}

}  // namespace platform
