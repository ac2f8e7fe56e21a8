/*
 * Forwards screen, resolution, frame rate and local storage calls to two replaceable objects, one
 * for the device and one for clean-up and restart. The static helpers fetch the installed object
 * on each call, so a replacement takes effect at once. With a null object installed they do
 * nothing or return zero or empty text. The default device object works from the display size and
 * pixelRatio_, which SetResolution changes.
 */
#include "sdk/DeviceSDKHelper.h"

#include <cmath>

#include "core/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"

namespace sdk {

namespace detail_DeviceSDKHelper {
// Returned by reference so that SetSDKIns and Reset can assign to it; the default is made on the
// first call.
std::shared_ptr<IDeviceSDK>& InstalledDevice() {
  static std::shared_ptr<IDeviceSDK> sdk = std::make_shared<DefDeviceSDK>();
  return sdk;
}
std::shared_ptr<IClientFixSDK>& InstalledClientFix() {
  static std::shared_ptr<IClientFixSDK> sdk = std::make_shared<DefaultClientFixSDK>();
  return sdk;
}
// The ratio applied to a size, cut toward zero, in the engine's single precision.
std::int32_t Scaled(float ratio, int size) { return static_cast<std::int32_t>(ratio * static_cast<float>(size)); }
}  // namespace detail_DeviceSDKHelper

// Computed from the stored ratio, not read back from the screen: a ratio of 0.5 on a display 1081
// wide gives 540, as 540.5 loses its fraction.
std::int32_t DefDeviceSDK::ResolutionWidth() const { return detail_DeviceSDKHelper::Scaled(pixelRatio_, ScreenWidth()); }

std::int32_t DefDeviceSDK::ResolutionHeight() const { return detail_DeviceSDKHelper::Scaled(pixelRatio_, ScreenHeight()); }

std::int32_t DefDeviceSDK::ScreenWidth() const { return platform::Screen::DisplayWidth(); }

std::int32_t DefDeviceSDK::ScreenHeight() const { return platform::Screen::DisplayHeight(); }

// Scales the display size, not the previous resolution, and keeps the ratio so that
// ResolutionWidth and ResolutionHeight go on to report matching numbers.
void DefDeviceSDK::SetResolution(float pixelRatio) {
  pixelRatio_ = pixelRatio;
  platform::Screen::SetResolution(detail_DeviceSDKHelper::Scaled(pixelRatio, ScreenWidth()),
                                  detail_DeviceSDKHelper::Scaled(pixelRatio, ScreenHeight()), true);
}

// The pointer doesn't own the object; SetSDKIns or Reset may destroy it, so fetch it again instead
// of storing it.
IDeviceSDK* DeviceSDKHelper::SDKIns() { return detail_DeviceSDKHelper::InstalledDevice().get(); }

void DeviceSDKHelper::SetSDKIns(std::shared_ptr<IDeviceSDK> sdk) { detail_DeviceSDKHelper::InstalledDevice() = std::move(sdk); }

void DeviceSDKHelper::Reset() { detail_DeviceSDKHelper::InstalledDevice() = std::make_shared<DefDeviceSDK>(); }

void DeviceSDKHelper::Init() {
  if (IDeviceSDK* sdk = SDKIns()) sdk->Init();
}

void DeviceSDKHelper::Refresh() {
  if (IDeviceSDK* sdk = SDKIns()) sdk->Refresh();
}

std::string DeviceSDKHelper::Platform() {
  IDeviceSDK* sdk = SDKIns();
  return sdk ? sdk->Platform() : std::string();
}

// Zero means that no object is installed, so a caller that divides by a size or ratio from these
// helpers has to allow for it.
std::int32_t DeviceSDKHelper::ScreenWidth() {
  IDeviceSDK* sdk = SDKIns();
  return sdk ? sdk->ScreenWidth() : 0;
}

std::int32_t DeviceSDKHelper::ScreenHeight() {
  IDeviceSDK* sdk = SDKIns();
  return sdk ? sdk->ScreenHeight() : 0;
}

std::int32_t DeviceSDKHelper::ResolutionWidth() {
  IDeviceSDK* sdk = SDKIns();
  return sdk ? sdk->ResolutionWidth() : 0;
}

std::int32_t DeviceSDKHelper::ResolutionHeight() {
  IDeviceSDK* sdk = SDKIns();
  return sdk ? sdk->ResolutionHeight() : 0;
}

float DeviceSDKHelper::PixelRatio() {
  IDeviceSDK* sdk = SDKIns();
  return sdk ? sdk->PixelRatio() : 0.0f;
}

float DeviceSDKHelper::RawPixelRatio() {
  IDeviceSDK* sdk = SDKIns();
  return sdk ? sdk->RawRawPixelRatio() : 0.0f;
}

void DeviceSDKHelper::SetResolution(float pixelRatio) {
  if (IDeviceSDK* sdk = SDKIns()) sdk->SetResolution(pixelRatio);
}

// Setting the frame rate is an optional interface. The cast gives null both for an object that
// lacks it and for no object at all, and the request is then dropped.
void DeviceSDKHelper::SetFPS(int fps) {
  if (auto* fpsSdk = dynamic_cast<IDeviceSDKSetPreferredFPS*>(SDKIns())) fpsSdk->SetFPS(fps);
}

std::int32_t DeviceSDKHelper::GetDesignWidthFromHeight(std::int32_t height) {
  const float width = static_cast<float>(height) / DesignRatio;
  // The default rounding mode rounds halves to the even neighbour.
  return static_cast<std::int32_t>(std::nearbyint(width));
}

void DefaultClientFixSDK::CleanLocalStorage() {
  platform::PlayerPrefs::DeleteAll();
  core::Log::Info("DefaultClientFixSDK => CleanLocalStorage");
}

IClientFixSDK* ClientFixSDKHelper::SDKIns() { return detail_DeviceSDKHelper::InstalledClientFix().get(); }

void ClientFixSDKHelper::SetSDKIns(std::shared_ptr<IClientFixSDK> sdk) {
  detail_DeviceSDKHelper::InstalledClientFix() = std::move(sdk);
}

void ClientFixSDKHelper::Reset() { detail_DeviceSDKHelper::InstalledClientFix() = std::make_shared<DefaultClientFixSDK>(); }

// Deletes the preferences itself, so they go even if the installed object is null or doesn't touch
// them. With the default object the deletion runs twice, and the second pass finds nothing left.
void ClientFixSDKHelper::CleanLocalStorage() {
  platform::PlayerPrefs::DeleteAll();
  if (IClientFixSDK* sdk = SDKIns()) sdk->CleanLocalStorage();
}

void ClientFixSDKHelper::RestartProgress() {
  if (IClientFixSDK* sdk = SDKIns()) sdk->RestartProgress();
}

// Left entirely to the installed object; unlike CleanLocalStorage, nothing is deleted here first.
void ClientFixSDKHelper::CleanAndRestart() {
  if (IClientFixSDK* sdk = SDKIns()) sdk->CleanAndRestart();
}

}  // namespace sdk
