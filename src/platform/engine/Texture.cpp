/*
 * Makes a new render texture for each loan and keeps a process-wide count of those not yet given
 * back; nothing is pooled.
 */
#include "platform/engine/Texture.h"

namespace platform {

namespace detail_Texture {
int& LentCount() {
  static int count = 0;
  return count;
}
}  // namespace detail_Texture

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(const RenderTextureDescriptor& desc) {
  ++detail_Texture::LentCount();
  return std::make_shared<RenderTexture>(desc);
}

// The released_ flag makes a second release do nothing, so the count drops once per texture.
void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
  if (!texture || texture->released_) return;
  texture->released_ = true;
  --detail_Texture::LentCount();
}

int RenderTexture::TemporaryCount() { return detail_Texture::LentCount(); }

}  // namespace platform
