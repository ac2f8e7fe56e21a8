/*
 * Chooses display levels for a device and turns them into engine calls. A record comes from the
 * stored JSON or, when that is missing or outdated, is filled in by the adapter or the platform
 * defaults, which judge memory, API level and GPU name. Apply clamps it, runs the three setters,
 * saves on request and calls the subscribers. The device, platform, adapter and subscriber list
 * are static state shared by these methods, without locks.
 */
#include "core/SettingHelper.h"

#include <re2/re2.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"

namespace core {

namespace detail_SettingHelper {

// The shortest text that reads back as the same float, as the platform prints floats.
std::string FloatText(float value) {
  char text[32];
  auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::to_string(value);
}

// Succeeds only when the whole text is a number that fits. "12a" fails but still writes 12 into
// out, so test the result before using the value.
bool ParseInt32(std::string_view text, std::int32_t& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

std::shared_ptr<ISettingDevice>& DeviceSlot() {
  static std::shared_ptr<ISettingDevice> device = std::make_shared<DefaultSettingDevice>();
  return device;
}

}  // namespace detail_SettingHelper

std::int32_t DefaultSettingDevice::ScreenWidth() { return platform::Screen::DisplayWidth(); }
std::int32_t DefaultSettingDevice::ScreenHeight() { return platform::Screen::DisplayHeight(); }

void DefaultSettingDevice::SetResolution(float pixelRatio) {
  pixelRatio_ = pixelRatio;
  platform::Screen::SetResolution(static_cast<int>(pixelRatio * static_cast<float>(ScreenWidth())),
                                  static_cast<int>(pixelRatio * static_cast<float>(ScreenHeight())), true);
}

void DefaultPlatform::ApplyDefaultSettting(SettingData& data) {
  data.rate = FrameRate::High;
  const SettingData fresh;
  data.quality = fresh.quality;
  data.resolution = fresh.resolution;
}

// On a device that meets all three limits only the rate changes, so an outdated stored record
// keeps its quality and resolution; DefaultPlatform would reset both. One missed limit is enough
// to overwrite all three levels.
void AndroidPlatform::ApplyDefaultSettting(SettingData& data) {
  data.rate = FrameRate::High;
  if (DeviceTool::IsMemoryLessThan(6) || DeviceTool::GetAPILevel_Android() < 26 || DeviceTool::IsLowGPU_Android()) {
    data.quality = QualityLevel::Low;
    data.resolution = Resolution::Low;
    data.rate = FrameRate::SD;
  }
}

void DeviceTool::DebugDeviceInfos() {
  using platform::SystemInfo;
  platform::Debug::Log("Device: " + SystemInfo::DeviceName() + " (" + SystemInfo::DeviceModel() +
                       ") OS=" + SystemInfo::OperatingSystem() + " RenderingMode:" + SystemInfo::RenderingThreadingMode() +
                       " RenderAPI:" + SystemInfo::GraphicsDeviceType());
  platform::Debug::Log(
      "Device: Memory=" + std::to_string(SystemInfo::SystemMemorySize()) + " GPU=" + SystemInfo::GraphicsDeviceName() +
      " Display=" + std::to_string(platform::Screen::DisplayWidth()) + "*" + std::to_string(platform::Screen::DisplayHeight()));
}

// Counts 1000 MB to the GB: for 6, a device with 5999 MB is below and one with 6000 MB is not. The
// product is 64-bit so that it cannot overflow.
bool DeviceTool::IsMemoryLessThan(int GB) {
  return static_cast<std::int64_t>(platform::SystemInfo::SystemMemorySize()) < static_cast<std::int64_t>(GB) * 1000;
}

std::int32_t DeviceTool::APILevelOf(std::string_view operatingSystem) {
  // The word boundary keeps "XAPI-30" from matching. "Android OS 11 / API-30" gives 30; a number
  // too large for 32 bits gives 0, which the defaults treat as an old system.
  static const RE2 pattern("(?i)\\bAPI-(\\d+)");
  std::string digits;
  if (!RE2::PartialMatch(re2::StringPiece(operatingSystem.data(), operatingSystem.size()), pattern, &digits)) return 0;
  std::int32_t level = 0;
  return detail_SettingHelper::ParseInt32(digits, level) ? level : 0;
}

std::int32_t DeviceTool::GetAPILevel_Android() { return APILevelOf(platform::SystemInfo::OperatingSystem()); }

bool DeviceTool::IsLowGPUName(std::string_view name) {
  static const RE2 powerVR("(?i)PowerVR");
  static const RE2 adreno("(?i)Adreno\\s*(\\d+)");
  static const RE2 mali("(?i)Mali[\\s\\-]*([a-zA-Z]*)(\\d+)");
  const re2::StringPiece text(name.data(), name.size());
  if (RE2::PartialMatch(text, powerVR)) return true;
  std::string number;
  std::int32_t value = 0;
  if (RE2::PartialMatch(text, adreno, &number) && detail_SettingHelper::ParseInt32(number, value)) return value < 611;
  std::string series;
  if (!RE2::PartialMatch(text, mali, &series, &number) || !detail_SettingHelper::ParseInt32(number, value)) {
    return false;
  }
  if (series.empty()) return true;
  // The pattern ignores case but captures the letters as written, so the first one is upper-cased
  // here. "Mali - g49" is read as G with 49 and is low, "Mali-G52" is not, and T is low whatever
  // its number.
  const char first = static_cast<char>(series[0] >= 'a' && series[0] <= 'z' ? series[0] - 'a' + 'A' : series[0]);
  return first == 'T' || (first == 'G' && value < 50);
}

bool DeviceTool::IsLowGPU_Android() { return IsLowGPUName(platform::SystemInfo::GraphicsDeviceName()); }

std::shared_ptr<IPlatformSetting>& SettingHelper::iSettinger() {
  static std::shared_ptr<IPlatformSetting> settinger = std::make_shared<AndroidPlatform>();
  return settinger;
}

ISettingDevice& SettingHelper::Device() { return *detail_SettingHelper::DeviceSlot(); }

void SettingHelper::SetDevice(std::shared_ptr<ISettingDevice> device) {
  // Null brings back a default device, starting at ratio 1. The previous device may be destroyed
  // here, so do not keep a reference from Device() across this call.
  detail_SettingHelper::DeviceSlot() = device ? std::move(device) : std::make_shared<DefaultSettingDevice>();
}

void SettingHelper::Setup(bool save) {
  DeviceTool::DebugDeviceInfos();
  SettingData data = GetSavedData();
  Apply(data, save);
}

SettingData SettingHelper::GetSavedData() {
  const std::string text = platform::PlayerPrefs::GetString(KEY, "");
  if (!text.empty()) {
    if (std::optional<SettingData> stored = SettingData::FromJson(text)) {
      // The upgrade changes only the returned record. The stored text keeps its old code until
      // something saves, so each read before that upgrades it again.
      if (stored->code != 1) {
        stored->code = 1;
        ApplyDefaultSettting(*stored);
      }
      return *stored;
    }
  }
  SettingData fresh;
  ApplyDefaultSettting(fresh);
  return fresh;
}

void SettingHelper::ApplyDefaultSettting(SettingData& data) {
  if (iRecommendedSetting && iRecommendedSetting->OnApply(data)) return;
  iSettinger()->ApplyDefaultSettting(data);
}

void SettingHelper::Apply(SettingData& settingData, bool save) {
  // Clamping comes first so that the setters, the saved text and the caller's record all start
  // from the same levels: a quality of 7 becomes 3.
  settingData.quality = static_cast<QualityLevel>(std::clamp(static_cast<std::int32_t>(settingData.quality), 0, 3));
  settingData.resolution = static_cast<Resolution>(std::clamp(static_cast<std::int32_t>(settingData.resolution), 0, 3));
  settingData.rate = static_cast<FrameRate>(std::clamp(static_cast<std::int32_t>(settingData.rate), 0, 1));
  SetQualityLevel(settingData.quality);
  SetResolution(settingData.resolution);
  SetFrameRate(settingData.rate);
  if (save) platform::PlayerPrefs::SetString(KEY, settingData.ToJson());
  // A copy: a subscriber may subscribe or unsubscribe.
  const auto callbacks = OnApplySetting;
  for (const auto& [id, callback] : callbacks) {
    if (callback) callback();
  }
}

void SettingHelper::SetQualityLevel(QualityLevel level) {
  // The engine is given level 2 at most, so Super (3) runs and is logged as High while the record
  // keeps 3.
  const std::int32_t clamped = std::clamp(static_cast<std::int32_t>(level), 0, 2);
  platform::QualitySettings::SetQualityLevel(clamped);
  platform::Debug::Log("QualityUtils.SetQualityLevel(" + QualityLevelName(static_cast<QualityLevel>(clamped)) + ")");
}

void SettingHelper::SetResolution(Resolution level) {
  const std::int32_t index = std::clamp(static_cast<std::int32_t>(level), 0, 3);
  ISettingDevice& device = Device();
  const std::int32_t width = device.ScreenWidth();
  const std::int32_t height = device.ScreenHeight();
  const std::int32_t longSide = std::max(width, height);
  const std::int32_t shortSide = std::min(width, height);
  const bool landscape = width > height;
  // Leaves before the divisions by shortSide; the device keeps the ratio it had.
  if (shortSide <= 0) {
    platform::Debug::LogError("QualityUtils.SetResolution: the device reports no screen size");
    return;
  }
  // The width a screen of this length would have at 2.167043 to 1, which is what the configured
  // widths are compared with. For 2400 the float quotient is 1107.5 and rounds to the even 1108;
  // in double it falls just short of the half and would give 1107.
  const float ratioOfDesign = static_cast<float>(longSide) / 2.167043f;
  const auto sysWidth = static_cast<std::int32_t>(std::nearbyint(static_cast<double>(ratioOfDesign)));
  const std::vector<std::int32_t> cfg = iSettinger()->GetResolutionCfg(sysWidth);
  std::int32_t levelWidth = sysWidth;
  if (static_cast<std::size_t>(index) < cfg.size()) {
    levelWidth = cfg[static_cast<std::size_t>(index)];
  } else {
    platform::Debug::LogError("QualityUtils.SetResolution: the resolution list has " + std::to_string(cfg.size()) +
                              " widths, none for level " + std::to_string(index) + "; the full width is used");
  }
  const std::int32_t target = std::min(levelWidth, sysWidth);
  // Scales the short side by target / sysWidth, multiplying first, in 64 bits, so that only one
  // division cuts. At 1080x2400 and Super, 886 * 1080 / 1108 gives 863, and 863 / 1080 is
  // 0.79907405. A long side of 1 makes sysWidth 0, and the short side is then kept.
  const std::int32_t targetShort =
      sysWidth > 0 ? static_cast<std::int32_t>(static_cast<std::int64_t>(target) * shortSide / sysWidth) : shortSide;
  const float pixelRatio = std::min(static_cast<float>(targetShort) / static_cast<float>(shortSide), 1.0f);
  device.SetResolution(pixelRatio);
  platform::Debug::Log(
      "QualityUtils.SetResolution(" + ResolutionName(static_cast<Resolution>(index)) + ") " + std::to_string(sysWidth) + " " +
      std::to_string(targetShort) + "*" + std::to_string(static_cast<std::int64_t>(targetShort) * longSide / shortSide) +
      " sys:" + std::to_string(shortSide) + "*" + std::to_string(longSide) + " landscape:" + (landscape ? "True" : "False") +
      " Ratio\xEF\xBC\x9A" + detail_SettingHelper::FloatText(pixelRatio));
}

void SettingHelper::SetFrameRate(FrameRate rate) {
  const bool high = rate == FrameRate::High;
  platform::QualitySettings::SetVSyncCount(high ? 1 : 0);
  const int fps = high ? 60 : 30;
  platform::Application::SetTargetFrameRate(fps);
  Device().SetFPS(fps);
  platform::Debug::Log("QualityUtils.SetHighFrameRate(" + FrameRateName(rate) + ")");
}

void SettingHelper::SetSettingAdapter(std::shared_ptr<IRecommendedSettingAdapter> adapter) {
  iRecommendedSetting = std::move(adapter);
}

int SettingHelper::AddOnApplySetting(std::function<void()> callback) {
  // Ids count up from 1 and are not reused after a removal, so a repeated remove cannot hit
  // another subscriber.
  const int id = nextCallbackId_++;
  OnApplySetting.emplace_back(id, std::move(callback));
  return id;
}

void SettingHelper::RemoveOnApplySetting(int id) {
  std::erase_if(OnApplySetting, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace core
