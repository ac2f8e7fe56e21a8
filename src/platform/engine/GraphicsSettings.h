// Device graphics facts and settings the render path asks for: the quality
// settings' anti-aliasing sample count and whether the device can render into
// the default HDR render-texture format. Process-wide; tests set them.
//
//   platform::GraphicsSettings::SetAntiAliasing(4);
//   if (platform::GraphicsSettings::SupportsHdrDefaultFormat()) ...
#pragma once

namespace platform {

class GraphicsSettings {
 public:
  static int AntiAliasing() { return antiAliasing_; }
  static void SetAntiAliasing(int samples) { antiAliasing_ = samples; }
  static bool SupportsHdrDefaultFormat() { return supportsHdr_; }
  static void SetSupportsHdrDefaultFormat(bool on) { supportsHdr_ = on; }
  static void Reset() {
    antiAliasing_ = 1;
    supportsHdr_ = true;
  }

 private:
  static inline int antiAliasing_ = 1;
  static inline bool supportsHdr_ = true;
};

}  // namespace platform
