// The texts other parts derive from the boot configuration: the platform's short
// name and the addresses that carry it, the version texts, the code name.
//
//   std::string host = core::BootConfigHelper::GetAssetCDN(core::BootConfig::GetInstance());
//   core::BootConfigHelper::GetPathOfPlatform("../qeb-assets-{platform}/");   // "../qeb-assets-linux/"
//   core::BootConfigHelper::GetFullVersion();                                  // "Release-1.4.0-240601-3"
#pragma once

#include <string>
#include <string_view>

#include "core/BootConfig.h"

namespace core {

class BootConfigHelper {
 public:
  static BootFlag GetBootFlag();
  // "android_quillomarapp", "ios", "webgl", "mac", "win" or "linux" by the running platform.
  static std::string GetCurPlatformShort();
  // `dir` with every "{platform}" replaced by the short name.
  static std::string GetPathOfPlatform(std::string_view dir);
  static std::string GetAssetCDN(const BootConfig& config);
  // The platform of the short name: any "android..." is Android, "ios", "webgl" and
  // the four web variants map to theirs, everything else is PC.
  static GamePlatform GetPlatform();
  static GamePlatform PlatformOfShortName(std::string_view shortName);
  // "{platform}" (lower case), "{codename}" (lower case) and "{version}" (the build version) replaced.
  static std::string ReplaceParameters(const BootConfig& config, std::string_view value);
  // The default package's version in short form: "2024-06-01-3" gives "240601-3";
  // a text without "-" is returned as it is; "" without a default package. A date
  // part that cannot be read throws core::FormatException.
  static std::string GetResourcesVersion();
  static std::string ResourcesVersionOf(std::string_view packageVersion);
  // "<code name>-<app build version>-<resources version>".
  static std::string GetFullVersion();
  // The build version text; "" without a build-version asset.
  static std::string GetAppBuildVersion();
  static std::string GetCodeName();
};

}  // namespace core
