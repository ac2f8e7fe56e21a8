/*
 * Derives texts and platform values from the boot configuration and the running platform. The
 * short platform name is the hub: it fills "{platform}" in addresses, and GetPlatform maps it back
 * to a GamePlatform. The version texts join the code name, the build version and the default
 * package's version, whose date part is parsed and shortened. Some methods take the configuration
 * as an argument, while others fetch it through BootConfig::GetInstance and may thereby trigger
 * its loading. The GameConfig accessors at the end build on these helpers.
 */
#include "core/BootConfigHelper.h"

#include <chrono>
#include <cstdio>

#include "core/Exceptions.h"
#include "core/GameConfig.h"
#include "platform/assets/AssetPackageSystem.h"
#include "platform/engine/Application.h"

namespace core {

namespace detail_BootConfigHelper {

// `what` must not be empty, since an empty match would leave `start` where it is and the loop
// would not end. The search moves on in the original text, so inserted text is not searched again.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(what, start);
    if (at == std::string_view::npos) break;
    out.append(text.substr(start, at - start)).append(with);
    start = at + what.size();
  }
  out.append(text.substr(start));
  return out;
}

// Changes the letters A to Z alone, independent of the locale; other bytes pass through.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Reads a calendar date given as year, month and day separated by '-', '/' or
// '.', optionally followed by a time of day; the general date forms a package
// version carries.
bool ParseGeneralDate(std::string_view text, std::chrono::year_month_day& out) {
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  // Reads up to `maxDigits` digits from `i` and fails when there is none. The limit keeps `value`
  // small; a fifth digit of a year stays unread and then fails the separator test.
  auto number = [&](int maxDigits, int& value) {
    const std::size_t start = i;
    value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && static_cast<int>(i - start) < maxDigits) {
      value = value * 10 + (text[i] - '0');
      ++i;
    }
    return i > start;
  };
  skipBlanks();
  int y = 0, m = 0, d = 0;
  if (!number(4, y)) return false;
  if (i >= text.size()) return false;
  const char sep = text[i];
  if (sep != '-' && sep != '/' && sep != '.') return false;
  ++i;
  // The second separator must equal the first: "2024/6/1" is read, "2024-06/01" is not.
  if (!number(2, m) || i >= text.size() || text[i] != sep) return false;
  ++i;
  if (!number(2, d)) return false;
  if (i < text.size() && (text[i] == ' ' || text[i] == 'T')) {
    ++i;
    int h = 0, mi = 0, s = 0;
    if (!number(2, h) || i >= text.size() || text[i] != ':') return false;
    ++i;
    if (!number(2, mi)) return false;
    if (i < text.size() && text[i] == ':') {
      ++i;
      if (!number(2, s)) return false;
    }
    // The time of day is checked for its range and then dropped; `out` carries the date alone.
    if (h > 23 || mi > 59 || s > 59) return false;
  }
  skipBlanks();
  if (i != text.size()) return false;
  out = std::chrono::year_month_day{std::chrono::year(y), std::chrono::month(static_cast<unsigned>(m)),
                                    std::chrono::day(static_cast<unsigned>(d))};
  // ok() refuses days the calendar lacks, such as 2024-02-30. `out` has been written by then, so
  // its value counts only when the result is true.
  return out.ok();
}

}  // namespace detail_BootConfigHelper

BootFlag BootConfigHelper::GetBootFlag() { return BootConfig::GetInstance().flag; }

// Player, editor and server of one desktop system share a name, so they resolve "{platform}" to
// the same address.
std::string BootConfigHelper::GetCurPlatformShort() {
  using platform::RuntimePlatform;
  switch (platform::Application::Platform()) {
    case RuntimePlatform::Android:
      return "android_quillomarapp";
    case RuntimePlatform::IPhonePlayer:
      return "ios";
    case RuntimePlatform::WebGLPlayer:
      return "webgl";
    case RuntimePlatform::OSXPlayer:
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::OSXServer:
      return "mac";
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::WindowsServer:
      return "win";
    case RuntimePlatform::LinuxPlayer:
    case RuntimePlatform::LinuxEditor:
    case RuntimePlatform::LinuxServer:
      return "linux";
  }
  // A platform without a case above gets its own name in lower case.
  return detail_BootConfigHelper::Lower(platform::RuntimePlatformName(platform::Application::Platform()));
}

std::string BootConfigHelper::GetPathOfPlatform(std::string_view dir) {
  return detail_BootConfigHelper::ReplaceAll(dir, "{platform}", GetCurPlatformShort());
}

std::string BootConfigHelper::GetAssetCDN(const BootConfig& config) { return GetPathOfPlatform(config.assetCDNUri); }

// The comparison minds case, so "WebGL" ends as PC, as do "mac", "win" and "linux". The running
// web player's short name is "webgl", so GetPlatform answers plain WebGL there; the variants need
// their own names passed in.
GamePlatform BootConfigHelper::PlatformOfShortName(std::string_view name) {
  if (name.starts_with("android")) return GamePlatform::Android;
  if (name == "ios") return GamePlatform::iOS;
  if (name == "webgl") return GamePlatform::WebGL;
  if (name == "webgl_douyin") return GamePlatform::WebGL_Douyin;
  if (name == "webgl_alipay") return GamePlatform::WebGL_Alipay;
  if (name == "webgl_h5") return GamePlatform::WebGL_H5;
  if (name == "webgl_quillomar_wechat") return GamePlatform::WebGL_Quillomar_Wechat;
  return GamePlatform::PC;
}

GamePlatform BootConfigHelper::GetPlatform() { return PlatformOfShortName(GetCurPlatformShort()); }

// Placeholders must be written exactly as here, in lower case. With a Release configuration on the
// web player, "{codename}/{platform}" becomes "release/webgl". Without an `appVersion`,
// "{version}" is replaced by nothing.
std::string BootConfigHelper::ReplaceParameters(const BootConfig& config, std::string_view value) {
  using detail_BootConfigHelper::Lower;
  using detail_BootConfigHelper::ReplaceAll;
  if (value.empty()) return std::string(value);
  std::string out(value);
  if (out.find("{platform}") != std::string::npos) out = ReplaceAll(out, "{platform}", Lower(GetCurPlatformShort()));
  if (out.find("{codename}") != std::string::npos) {
    out = ReplaceAll(out, "{codename}", Lower(GameCodeNameName(config.CodeName)));
  }
  if (out.find("{version}") != std::string::npos) {
    out = ReplaceAll(out, "{version}", config.appVersion ? config.appVersion->buildVersion : std::string());
  }
  return out;
}

std::string BootConfigHelper::ResourcesVersionOf(std::string_view version) {
  // The last dash splits the text, because the date may hold dashes itself: "2024-06-01-3" parts
  // into "2024-06-01" and "3".
  const std::size_t dash = version.rfind('-');
  if (dash == std::string_view::npos) return std::string(version);
  std::chrono::year_month_day date;
  const std::string_view datePart = version.substr(0, dash);
  if (!detail_BootConfigHelper::ParseGeneralDate(datePart, date)) {
    throw FormatException("String '" + std::string(datePart) + "' was not recognized as a valid DateTime.");
  }
  // Six digits and the terminator fit easily: the parser admits years of at most four digits, and
  // the remainder by 100 leaves two. 2024, 6 and 1 give "240601".
  char text[16];
  std::snprintf(text, sizeof text, "%02d%02u%02u", static_cast<int>(date.year()) % 100, static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return std::string(text) + "-" + std::string(version.substr(dash + 1));
}

// Empty outside a running engine or without a default package. The exception for an unreadable
// date passes through here and on through GetFullVersion.
std::string BootConfigHelper::GetResourcesVersion() {
  if (!platform::Application::IsPlaying()) return {};
  auto package = platform::AssetPackageSystem::Current().GetDefaultPackage();
  if (!package) return {};
  return ResourcesVersionOf(package->GetPackageVersion());
}

// The dashes stay when a part is empty, so a default configuration without a package gives
// "Dev--".
std::string BootConfigHelper::GetFullVersion() {
  return GetCodeName() + "-" + GetAppBuildVersion() + "-" + GetResourcesVersion();
}

std::string BootConfigHelper::GetAppBuildVersion() {
  const BootConfig& config = BootConfig::GetInstance();
  return config.appVersion ? config.appVersion->buildVersion : std::string();
}

std::string BootConfigHelper::GetCodeName() { return std::string(GameCodeNameName(BootConfig::GetInstance().CodeName)); }

GameCodeName GameConfig::CodeName() { return BootConfig::GetInstance().CodeName; }

GamePlatform GameConfig::Platform() { return BootConfigHelper::GetPlatform(); }

// The version is made on first use and kept, so a later change of the build version text is not
// seen. A text that gives no version is not kept, and the next call tries again. The pointer
// refers to the kept value itself.
const GameVersion* GameConfig::AppVersion() {
  if (!_appVersion) _appVersion = GameVersion::Make(BootConfigHelper::GetAppBuildVersion());
  return _appVersion ? &*_appVersion : nullptr;
}

}  // namespace core
