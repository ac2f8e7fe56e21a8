#include "core/BootConfig.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Application.h"

namespace core {

std::string_view GameCodeNameName(GameCodeName name) {
  switch (name) {
    case GameCodeName::Dev: return "Dev";
    case GameCodeName::Audit: return "Audit";
    case GameCodeName::Sandbox: return "Sandbox";
    case GameCodeName::Release: return "Release";
    case GameCodeName::Tempz: return "Tempz";
  }
  return "Unknown";
}

std::string_view GamePlatformName(GamePlatform platform) {
  switch (platform) {
    case GamePlatform::Unknown: return "Unknown";
    case GamePlatform::PC: return "PC";
    case GamePlatform::iOS: return "iOS";
    case GamePlatform::Android: return "Android";
    case GamePlatform::WebGL: return "WebGL";
    case GamePlatform::WebGL_Douyin: return "WebGL_Douyin";
    case GamePlatform::WebGL_Alipay: return "WebGL_Alipay";
    case GamePlatform::WebGL_H5: return "WebGL_H5";
    case GamePlatform::WebGL_Quillomar_Wechat: return "WebGL_Quillomar_Wechat";
  }
  return "Unknown";
}

namespace detail_BootConfig {

using Json = nlohmann::json;

void Warn(std::string_view field, std::string_view why) {
  Log::Error("[BootConfig] " + std::string(field) + " " + std::string(why) + "; the default is kept");
}

void ReadString(const Json& root, const char* name, std::string& out) {
  auto it = root.find(name);
  if (it == root.end() || it->is_null()) return;
  if (!it->is_string()) return Warn(name, "is not a text");
  out = it->get<std::string>();
}

// An enumeration given by name (one of `names`, indexed by value) or by number.
template <class E, std::size_t N>
void ReadEnum(const Json& root, const char* name, const std::string_view (&names)[N], E& out) {
  auto it = root.find(name);
  if (it == root.end() || it->is_null()) return;
  if (it->is_number_integer()) {
    const auto v = it->get<std::int64_t>();
    if (v < 0 || v >= static_cast<std::int64_t>(N)) return Warn(name, "is out of range");
    out = static_cast<E>(v);
    return;
  }
  if (it->is_string()) {
    const std::string text = it->get<std::string>();
    for (std::size_t i = 0; i < N; ++i) {
      if (names[i] == text) {
        out = static_cast<E>(i);
        return;
      }
    }
  }
  Warn(name, "is not one of its names");
}

void ReadBool(const Json& root, const char* name, bool& out) {
  auto it = root.find(name);
  if (it == root.end() || it->is_null()) return;
  if (!it->is_boolean()) return Warn(name, "is not true or false");
  out = it->get<bool>();
}

void ReadFlags(const Json& root, BootFlag& out) {
  auto it = root.find("flag");
  if (it == root.end() || it->is_null()) return;
  if (it->is_number_integer()) {
    out = static_cast<BootFlag>(it->get<std::int32_t>() & 15);
    return;
  }
  if (!it->is_array()) return Warn("flag", "is neither a number nor a list of names");
  static constexpr std::pair<std::string_view, BootFlag> kNames[] = {{"WechatAndroid", BootFlag::WechatAndroid},
                                                                      {"AndroidApp", BootFlag::AndroidApp},
                                                                      {"BattleExperience", BootFlag::BattleExperience},
                                                                      {"BattleVerify", BootFlag::BattleVerify}};
  BootFlag flags = BootFlag::None;
  for (const Json& item : *it) {
    bool known = false;
    if (item.is_string()) {
      for (const auto& [n, bit] : kNames) {
        if (n == item.get<std::string>()) {
          flags = flags | bit;
          known = true;
        }
      }
    }
    if (!known) return Warn("flag", "holds an unknown name");
  }
  out = flags;
}

}  // namespace detail_BootConfig

std::shared_ptr<BootConfig> BootConfig::FromJson(std::string_view json, std::string* error) {
  using namespace detail_BootConfig;
  const Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    if (error) *error = "the boot configuration is not a JSON object";
    return nullptr;
  }
  auto config = std::make_shared<BootConfig>();
  static constexpr std::string_view kCodeNames[] = {"Dev", "Audit", "Sandbox", "Release", "Tempz"};
  static constexpr std::string_view kUrlTypes[] = {"None", "ConfigAddr", "Front"};
  ReadEnum(root, "CodeName", kCodeNames, config->CodeName);
  ReadEnum(root, "urlType", kUrlTypes, config->urlType);
  ReadString(root, "url", config->url);
  ReadString(root, "assetPackageNames", config->assetPackageNames);
  ReadString(root, "assetCDNUri", config->assetCDNUri);
  ReadString(root, "fallbackCDNUri", config->fallbackCDNUri);
  ReadString(root, "bootTable", config->bootTable);
  ReadString(root, "fontName", config->fontName);
  ReadFlags(root, config->flag);
  ReadString(root, "tlsCaFile", config->tlsCaFile);
  ReadBool(root, "tlsVerifyPeer", config->tlsVerifyPeer);
  if (auto it = root.find("appVersion"); it != root.end() && !it->is_null()) {
    if (!it->is_object()) {
      Warn("appVersion", "is not an object");
    } else {
      auto version = std::make_shared<BuildVersion>();
      ReadString(*it, "buildVersion", version->buildVersion);
      if (auto n = it->find("buildNum"); n != it->end() && n->is_number_integer()) {
        version->buildNum = n->get<std::int32_t>();
      }
      config->appVersion = std::move(version);
    }
  }
  return config;
}

BootConfig& BootConfig::GetInstance() {
  if (instance) return *instance;
  // Without a running engine there are no built-in assets to read yet: the
  // defaults serve, and the asset is read once an engine runs.
  if (!platform::Application::IsPlaying()) {
    static BootConfig defaults;
    return defaults;
  }
  std::shared_ptr<BootConfig> loaded;
  auto& assets = platform::AssetManager::Current();
  if (assets.IsRegistered("BootConfig")) {
    if (auto handle = assets.LoadText("BootConfig")) {
      std::string error;
      loaded = FromJson(handle->Text(), &error);
      if (!loaded) Log::Error("[BootConfig] " + error);
    }
  } else {
    Log::Error("[BootConfig] no built-in BootConfig asset; the defaults apply");
  }
  instance = loaded ? std::move(loaded) : std::make_shared<BootConfig>();
  return *instance;
}

}  // namespace core
