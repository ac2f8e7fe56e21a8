// The graphics settings: reads the player's stored record (or the device's
// defaults), applies a record to the engine (quality level, rendering resolution
// through the device service, vertical sync and target frame rate), saves it, and
// tells subscribers that settings were applied. Main thread only.
//
//   core::SettingHelper::Setup(false);                       // after every scene load
//   int id = core::SettingHelper::AddOnApplySetting([] { RePick(); });
//   core::SettingHelper::SetDevice(std::make_shared<MyDeviceService>());
//
// Defaults per device (AndroidPlatform, installed on every device): the high
// frame rate, and the lowest quality, resolution and frame rate on a device with
// less than 6000 MB of memory, an Android API level below 26 or a low-end GPU.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SettingData.h"

namespace core {

// The device service the settings act through (the device facade of the SDK
// layer installs its own at start-up). Sizes are the physical screen's, so that
// a rendering resolution set earlier never feeds into the next one.
class ISettingDevice {
 public:
  virtual ~ISettingDevice() = default;
  virtual std::int32_t ScreenWidth() = 0;
  virtual std::int32_t ScreenHeight() = 0;
  virtual void SetResolution(float pixelRatio) = 0;
  virtual void SetFPS(int fps) = 0;
};

// The engine's display: keeps the ratio and sets the rendering size to ratio x
// the display size (cut toward zero), full screen; no preferred frame rate.
class DefaultSettingDevice final : public ISettingDevice {
 public:
  std::int32_t ScreenWidth() override;
  std::int32_t ScreenHeight() override;
  void SetResolution(float pixelRatio) override;
  void SetFPS(int) override {}
  float PixelRatio() const { return pixelRatio_; }

 private:
  float pixelRatio_ = 1.0f;
};

class IPlatformSetting {
 public:
  virtual ~IPlatformSetting() = default;
  virtual void ApplyDefaultSettting(SettingData& settingData) = 0;
  virtual std::vector<std::int32_t> GetResolutionCfg(int sysWidth) = 0;
};

class DefaultPlatform : public IPlatformSetting {
 public:
  // The largest rendering width per resolution level; the client parameters replace it.
  static inline std::vector<std::int32_t> resolutionsCfg = {720, 768, 820, 886};

  // High frame rate, quality and resolution of a new record.
  void ApplyDefaultSettting(SettingData& data) override;
  std::vector<std::int32_t> GetResolutionCfg(int sysWidth) override { return GetResolutionCfg(resolutionsCfg, sysWidth); }
  static std::vector<std::int32_t> GetResolutionCfg(const std::vector<std::int32_t>&, int) { return resolutionsCfg; }
};

class AndroidPlatform : public DefaultPlatform {
 public:
  void ApplyDefaultSettting(SettingData& data) override;
};

class IRecommendedSettingAdapter {
 public:
  virtual ~IRecommendedSettingAdapter() = default;
  // True when it filled the defaults itself.
  virtual bool OnApply(SettingData& data) = 0;
};

// Device facts for the defaults.
class DeviceTool {
 public:
  // "Device: ..." lines with model, system, memory, GPU and display.
  static void DebugDeviceInfos();
  static bool IsMemoryLessThan(int GB);
  // The number after "API-" in the operating-system text; 0 without one.
  static std::int32_t GetAPILevel_Android();
  static std::int32_t APILevelOf(std::string_view operatingSystem);
  // PowerVR, Adreno below 611, Mali without series, Mali-T and Mali-G below 50.
  static bool IsLowGPU_Android();
  static bool IsLowGPUName(std::string_view graphicsDeviceName);
};

// The authored quality configuration asset type (read by no part of the program).
struct QualityDefaultConfig {
  static constexpr int MaxCapacity = 3;
  std::array<float, MaxCapacity> renderScaleCfg{};
  std::array<std::string, MaxCapacity> disableFeatures{};
  std::array<bool, MaxCapacity> disableVolume{};
  std::array<std::int32_t, MaxCapacity> maxShadowResolution{};
  std::array<bool, MaxCapacity> plannerShadows{};
  std::array<bool, MaxCapacity> lightweightPBR{};
  std::array<float, MaxCapacity> waterRenderScaleCoef{};
};

class SettingHelper {
 public:
  static constexpr std::string_view KEY = "QD_SETTING";

  // Logs the device facts, then applies the saved (or default) record.
  static void Setup(bool save);
  // A new record each call: the stored one (with device defaults over it when its
  // code is not 1), or the device defaults when none is stored or it is unreadable.
  static SettingData GetSavedData();
  // Clamps the levels (written back into the record), applies them, saves when
  // asked, then tells the subscribers.
  static void Apply(SettingData& settingData, bool save);
  static void ApplyDefaultSettting(SettingData& data);
  static void SetQualityLevel(QualityLevel level);
  static void SetResolution(Resolution level);
  static void SetFrameRate(FrameRate rate);
  static void SetSettingAdapter(std::shared_ptr<IRecommendedSettingAdapter> adapter);

  static int AddOnApplySetting(std::function<void()> callback);
  static void RemoveOnApplySetting(int id);

  static std::shared_ptr<IPlatformSetting>& iSettinger();
  static ISettingDevice& Device();
  static void SetDevice(std::shared_ptr<ISettingDevice> device);

 private:
  static inline std::shared_ptr<IRecommendedSettingAdapter> iRecommendedSetting;
  static inline int nextCallbackId_ = 1;
  static inline std::vector<std::pair<int, std::function<void()>>> OnApplySetting;
};

}  // namespace core
