// The boot configuration built into the application: which build this is (its
// code name), its application version, the front-server and asset-host
// addresses, the asset package to start, the tables to load at boot, the UI
// font and the platform-variant flags. It is the built-in text asset
// "BootConfig" in our own JSON form (fields by name, enumerations by name or
// number; a missing field keeps its default):
//
//   {"CodeName":"Release","appVersion":{"buildVersion":"1.4.0","buildNum":7},
//    "url":"http://front.example/{codename}","urlType":"Front","assetPackageNames":"main",
//    "assetCDNUri":"http://cdn.example/qeb-{platform}","flag":["AndroidApp"],
//    "tlsCaFile":"private-ca.pem"}
//
//   const core::BootConfig& config = core::BootConfig::GetInstance();
//   if (config.CodeName == core::GameCodeName::Dev) { ... }
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace core {

enum class GameCodeName : std::int32_t { Dev = 0, Audit = 1, Sandbox = 2, Release = 3, Tempz = 4 };

enum class GamePlatform : std::int32_t {
  Unknown = 0,
  PC = 1,
  iOS = 2,
  Android = 3,
  WebGL = 4,
  WebGL_Douyin = 5,
  WebGL_Alipay = 6,
  WebGL_H5 = 7,
  WebGL_Quillomar_Wechat = 8,
};

enum class URLType : std::int32_t { None = 0, ConfigAddr = 1, Front = 2 };

// Platform-variant bits: WechatAndroid makes the login report the messenger
// platform; WechatAndroid or AndroidApp start the second analytics service.
enum class BootFlag : std::int32_t { None = 0, WechatAndroid = 1, AndroidApp = 2, BattleExperience = 4, BattleVerify = 8 };

constexpr BootFlag operator|(BootFlag a, BootFlag b) {
  return static_cast<BootFlag>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr BootFlag operator&(BootFlag a, BootFlag b) {
  return static_cast<BootFlag>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr bool HasBootFlag(BootFlag set, BootFlag bit) { return (set & bit) != BootFlag::None; }

// "Dev", "Audit", ...; "Android", "PC", ...
std::string_view GameCodeNameName(GameCodeName name);
std::string_view GamePlatformName(GamePlatform platform);

// The build-version asset: the application version text (as GameVersion reads it).
struct BuildVersion {
  std::string buildVersion;
  std::int32_t buildNum = 0;  // not read
};

class BootConfig {
 public:
  // The loaded configuration (none until GetInstance loads it, or a build sets it).
  static inline std::shared_ptr<BootConfig> instance;

  GameCodeName CodeName = GameCodeName::Dev;
  std::shared_ptr<BuildVersion> appVersion;
  // Front-server address; may hold "{codename}". A setting of the build: the
  // shipped configuration gives it.
  std::string url;
  URLType urlType = URLType::Front;
  std::string assetPackageNames = "main";
  // Asset-host address; may hold "{platform}".
  std::string assetCDNUri;
  std::string fallbackCDNUri;  // not read
  std::string bootTable = "ClientParameter;Parameter";
  std::string fontName = "FZCuYuan-Da-M03S.ttf";
  BootFlag flag = BootFlag::None;
  // A PEM file of certificate authorities that https:// and wss:// peers may also
  // be signed by, for private servers (beside the system's trust store).
  std::string tlsCaFile;
  // False asks for TLS peers to go unverified. Only a Dev build honours it, and
  // its start-up warns; any other build refuses it with an error and verifies.
  bool tlsVerifyPeer = true;

  // `instance`, loaded first from the built-in text asset "BootConfig" when there
  // is none. A missing or unreadable asset is logged and gives the defaults;
  // without a running engine the defaults serve and nothing is kept.
  static BootConfig& GetInstance();

  // The configuration of a JSON text; none (with the reason in *error) when the
  // text is not a JSON object. A field of the wrong kind is logged and keeps its default.
  static std::shared_ptr<BootConfig> FromJson(std::string_view json, std::string* error = nullptr);

  // The check of a configuration the client is started with, before it boots: none, with the
  // reason naming the field in *error ("url (the front-server address) is missing"), when the
  // text is not a JSON object, a field is of the wrong kind, the front-server address `url` is
  // not an http:// or https:// address, or, with `needsAssetHost` (a play mode that asks the
  // asset host), neither is the asset-host address `assetCDNUri`. Nothing is logged.
  static std::shared_ptr<BootConfig> FromJsonChecked(std::string_view json, bool needsAssetHost, std::string* error);
};

}  // namespace core
