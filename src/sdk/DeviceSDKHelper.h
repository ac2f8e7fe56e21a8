// The device facade: screen size, rendering resolution and platform name, on the
// engine's screen; the graphics settings (core::SettingHelper) act through it once
// SdkStartup has installed its settings device. The client-fix facade: clearing the
// device's local data from the login screen.
//
//   sdk::DeviceSDKHelper::SetResolution(0.5f);        // a 1080 x 2340 display asks for 540 x 1170
//   int w = sdk::DeviceSDKHelper::GetDesignWidthFromHeight(2340);   // 1080
//   sdk::ClientFixSDKHelper::CleanLocalStorage();
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/SettingHelper.h"

namespace sdk {

class IDeviceSDK {
 public:
  virtual ~IDeviceSDK() = default;
  virtual void Init() = 0;
  virtual void Refresh() = 0;
  virtual std::string Platform() const = 0;
  virtual std::int32_t ResolutionWidth() const = 0;
  virtual std::int32_t ResolutionHeight() const = 0;
  virtual std::int32_t ScreenWidth() const = 0;
  virtual std::int32_t ScreenHeight() const = 0;
  virtual float RawRawPixelRatio() const = 0;
  virtual float PixelRatio() const = 0;
  virtual void SetResolution(float pixelRatio) = 0;
};

// A device implementation that can set the preferred frame rate.
class IDeviceSDKSetPreferredFPS {
 public:
  virtual ~IDeviceSDKSetPreferredFPS() = default;
  virtual void SetFPS(int fps) = 0;
};

class DefDeviceSDK : public IDeviceSDK {
 public:
  void Init() override {}
  void Refresh() override {}
  // "android".
  std::string Platform() const override { return "android"; }
  // PixelRatio x the screen size, cut toward zero.
  std::int32_t ResolutionWidth() const override;
  std::int32_t ResolutionHeight() const override;
  // The display's size in pixels: the screen the rendering resolution is cut from, which a
  // resolution set before does not change (so that a ratio never applies to an earlier one).
  std::int32_t ScreenWidth() const override;
  std::int32_t ScreenHeight() const override;
  float RawRawPixelRatio() const override { return 1.0f; }
  float PixelRatio() const override { return pixelRatio_; }
  // Stores the ratio and asks the engine for a full-screen resolution of ratio x the
  // screen size, each cut toward zero.
  void SetResolution(float pixelRatio) override;

 private:
  float pixelRatio_ = 1.0f;
};

class DeviceSDKHelper {
 public:
  static constexpr float DesignRatio = 2.167043f;
  static constexpr std::int32_t DesignWidth = 886;
  static constexpr std::int32_t DesignHeight = 1920;

  static IDeviceSDK* SDKIns();
  static void SetSDKIns(std::shared_ptr<IDeviceSDK> sdk);
  static void Reset();

  static void Init();
  static void Refresh();
  static std::string Platform();
  static std::int32_t ScreenWidth();
  static std::int32_t ScreenHeight();
  static std::int32_t ResolutionWidth();
  static std::int32_t ResolutionHeight();
  static float PixelRatio();
  static float RawPixelRatio();
  static void SetResolution(float pixelRatio);
  // Nothing unless the implementation offers IDeviceSDKSetPreferredFPS.
  static void SetFPS(int fps);
  // height / DesignRatio in single precision, rounded to the nearest integer, halves to even.
  static std::int32_t GetDesignWidthFromHeight(std::int32_t height);
};

// The graphics settings' device service over the device facade: the screen size it
// reports, the rendering ratio and the frame rate the settings apply go to whichever
// device service is installed then.
class DeviceSettingDevice final : public core::ISettingDevice {
 public:
  std::int32_t ScreenWidth() override { return DeviceSDKHelper::ScreenWidth(); }
  std::int32_t ScreenHeight() override { return DeviceSDKHelper::ScreenHeight(); }
  void SetResolution(float pixelRatio) override { DeviceSDKHelper::SetResolution(pixelRatio); }
  void SetFPS(int fps) override { DeviceSDKHelper::SetFPS(fps); }
};

class IClientFixSDK {
 public:
  virtual ~IClientFixSDK() = default;
  virtual void CleanLocalStorage() = 0;
  virtual void RestartProgress() = 0;
  virtual void CleanAndRestart() = 0;
};

class DefaultClientFixSDK : public IClientFixSDK {
 public:
  void CleanLocalStorage() override;
  void RestartProgress() override {}
  void CleanAndRestart() override {}
};

class ClientFixSDKHelper {
 public:
  static IClientFixSDK* SDKIns();
  static void SetSDKIns(std::shared_ptr<IClientFixSDK> sdk);
  static void Reset();

  // Deletes every key of the device's key-value store, then lets the implementation clean too.
  static void CleanLocalStorage();
  static void RestartProgress();
  // The login screen's repair button; the default implementation does nothing.
  static void CleanAndRestart();
};

}  // namespace sdk
