/*
 * Turns the JSON text of the boot configuration into a BootConfig and keeps the one the
 * application shares. Both readers run through Parse, which refuses a text that is no JSON object
 * and hands field faults to the Faults it was given, so the same field code serves the lenient and
 * the strict reading. FromJsonChecked then looks at the addresses, but not before the fields have
 * passed. GetInstance uses the lenient reader on the built-in asset and stores the result in the
 * static `instance`, which later calls return without reading again.
 */
#include "core/BootConfig.h"

#include <nlohmann/json.hpp>

#include <string>

#include "core/Log.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Application.h"

namespace core {

std::string_view GameCodeNameName(GameCodeName name) {
  switch (name) {
    case GameCodeName::Dev:
      return "Dev";
    case GameCodeName::Audit:
      return "Audit";
    case GameCodeName::Sandbox:
      return "Sandbox";
    case GameCodeName::Release:
      return "Release";
    case GameCodeName::Tempz:
      return "Tempz";
  }
  // Reached by a value outside the enumerators, which a cast from a number can produce.
  return "Unknown";
}

std::string_view GamePlatformName(GamePlatform platform) {
  switch (platform) {
    case GamePlatform::Unknown:
      return "Unknown";
    case GamePlatform::PC:
      return "PC";
    case GamePlatform::iOS:
      return "iOS";
    case GamePlatform::Android:
      return "Android";
    case GamePlatform::WebGL:
      return "WebGL";
    case GamePlatform::WebGL_Douyin:
      return "WebGL_Douyin";
    case GamePlatform::WebGL_Alipay:
      return "WebGL_Alipay";
    case GamePlatform::WebGL_H5:
      return "WebGL_H5";
    case GamePlatform::WebGL_Quillomar_Wechat:
      return "WebGL_Quillomar_Wechat";
  }
  return "Unknown";
}

namespace detail_BootConfig {

using Json = nlohmann::json;

// Where a field's fault goes: the lenient reader logs it and keeps the default; the
// start-up check keeps the first one and refuses the configuration.
struct Faults {
  std::string* first = nullptr;

  // With `first` set, the string must start out empty: the emptiness test is what lets the first
  // fault stand and drops later ones.
  void Add(std::string_view field, std::string_view why) {
    if (first == nullptr) {
      Log::Error("[BootConfig] " + std::string(field) + " " + std::string(why) + "; the default is kept");
    } else if (first->empty()) {
      *first = std::string(field) + " " + std::string(why);
    }
  }
};

// An absent field and an explicit null count alike: `out` keeps its value and no fault is raised.
// The other readers below follow the same rule. `out` is written after the checks have passed, so
// a faulty field leaves the default in place.
void ReadString(const Json& root, const char* name, std::string& out, Faults& faults) {
  auto it = root.find(name);
  if (it == root.end() || it->is_null()) return;
  if (!it->is_string()) return faults.Add(name, "is not a text");
  out = it->get<std::string>();
}

// An enumeration given by name (one of `names`, indexed by value) or by number.
template <class E, std::size_t N>
void ReadEnum(const Json& root, const char* name, const std::string_view (&names)[N], E& out, Faults& faults) {
  auto it = root.find(name);
  if (it == root.end() || it->is_null()) return;
  if (it->is_number_integer()) {
    // An unsigned number above the int64 maximum turns negative here, so the test for v < 0
    // refuses it as well. A number written as 1.0 is no integer to the JSON library and ends at
    // the fault below.
    const auto v = it->get<std::int64_t>();
    if (v < 0 || v >= static_cast<std::int64_t>(N)) return faults.Add(name, "is out of range");
    out = static_cast<E>(v);
    return;
  }
  if (it->is_string()) {
    const std::string text = it->get<std::string>();
    for (std::size_t i = 0; i < N; ++i) {
      // The comparison is exact, so "release" does not match "Release".
      if (names[i] == text) {
        out = static_cast<E>(i);
        return;
      }
    }
  }
  faults.Add(name, "is not one of its names");
}

void ReadBool(const Json& root, const char* name, bool& out, Faults& faults) {
  auto it = root.find(name);
  if (it == root.end() || it->is_null()) return;
  if (!it->is_boolean()) return faults.Add(name, "is not true or false");
  out = it->get<bool>();
}

void ReadFlags(const Json& root, BootFlag& out, Faults& faults) {
  auto it = root.find("flag");
  if (it == root.end() || it->is_null()) return;
  if (it->is_number_integer()) {
    // The mask keeps the four defined bits and drops the rest without a fault: 18 (16 + 2) becomes
    // 2, AndroidApp.
    out = static_cast<BootFlag>(it->get<std::int32_t>() & 15);
    return;
  }
  if (!it->is_array()) return faults.Add("flag", "is neither a number nor a list of names");
  static constexpr std::pair<std::string_view, BootFlag> kNames[] = {{"WechatAndroid", BootFlag::WechatAndroid},
                                                                     {"AndroidApp", BootFlag::AndroidApp},
                                                                     {"BattleExperience", BootFlag::BattleExperience},
                                                                     {"BattleVerify", BootFlag::BattleVerify}};
  // Bits gather in a local value so that an unknown name leaves `out` untouched:
  // ["AndroidApp","Nope"] sets no bit at all. An empty list is valid and gives None.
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
    if (!known) return faults.Add("flag", "holds an unknown name");
  }
  out = flags;
}

// Why a text is no JSON value, with the byte where it ends (counted from 1): a text that stops
// before its value is complete ends at its last byte; otherwise the reader names the byte where it
// stopped, the last of the first token that cannot stand where it is.
std::string NotJson(std::string_view json, const Json::parse_error& e) {
  // On a text that stops early the parser counts one byte past the end. An 18-byte text cut off
  // after a comma reports byte 19, and the message names 18.
  if (e.byte > json.size()) {
    return "the boot configuration is not valid JSON: it ends at byte " + std::to_string(json.size()) +
           " before its value is complete";
  }
  return "the boot configuration is not valid JSON: it is no longer JSON at byte " + std::to_string(e.byte);
}

// Gives null just when the text as a whole is unusable. A field fault still yields a
// configuration, so a caller that wants to refuse those must look at `faults` afterwards.
std::shared_ptr<BootConfig> Parse(std::string_view json, std::string* error, Faults& faults) {
  Json root;
  try {
    root = Json::parse(json);
  } catch (const Json::parse_error& e) {
    if (error) *error = NotJson(json, e);
    return nullptr;
  } catch (const Json::out_of_range&) {
    // A number beyond a double's range ("1e999"), which the reader refuses as it reads it.
    if (error) *error = "the boot configuration is not valid JSON: it holds a number out of range";
    return nullptr;
  }
  // An empty object passes and gives a configuration made of defaults.
  if (!root.is_object()) {
    if (error) *error = "the boot configuration is not a JSON object";
    return nullptr;
  }
  auto config = std::make_shared<BootConfig>();
  // Both tables follow the enumerators' values: "Release" stands at index 3, which is
  // GameCodeName::Release.
  static constexpr std::string_view kCodeNames[] = {"Dev", "Audit", "Sandbox", "Release", "Tempz"};
  static constexpr std::string_view kUrlTypes[] = {"None", "ConfigAddr", "Front"};
  // The order of these reads, not the order in the text, decides which fault the start-up check
  // reports when several fields are wrong.
  ReadEnum(root, "CodeName", kCodeNames, config->CodeName, faults);
  ReadEnum(root, "urlType", kUrlTypes, config->urlType, faults);
  ReadString(root, "url", config->url, faults);
  ReadString(root, "assetPackageNames", config->assetPackageNames, faults);
  ReadString(root, "assetCDNUri", config->assetCDNUri, faults);
  ReadString(root, "fallbackCDNUri", config->fallbackCDNUri, faults);
  ReadString(root, "bootTable", config->bootTable, faults);
  ReadString(root, "fontName", config->fontName, faults);
  ReadFlags(root, config->flag, faults);
  ReadString(root, "tlsCaFile", config->tlsCaFile, faults);
  ReadBool(root, "tlsVerifyPeer", config->tlsVerifyPeer, faults);
  if (auto it = root.find("appVersion"); it != root.end() && !it->is_null()) {
    if (!it->is_object()) {
      faults.Add("appVersion", "is not an object");
    } else {
      // `appVersion` stays null unless the field is an object. Within an object, a faulty
      // `buildNum` leaves 0 and the build version text is still taken.
      auto version = std::make_shared<BuildVersion>();
      ReadString(*it, "buildVersion", version->buildVersion, faults);
      if (auto n = it->find("buildNum"); n != it->end() && !n->is_null()) {
        if (n->is_number_integer()) {
          version->buildNum = n->get<std::int32_t>();
        } else {
          faults.Add("appVersion.buildNum", "is not a whole number");
        }
      }
      config->appVersion = std::move(version);
    }
  }
  return config;
}

// Empty when `address` is an http:// or https:// address with a host; else why not.
std::string AddressFault(std::string_view address) {
  if (address.empty()) return "is missing";
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (address.starts_with(scheme)) return address.size() > scheme.size() ? "" : "names no host";
  }
  return "is not an http:// or https:// address";
}

}  // namespace detail_BootConfig

// `logged` has no string to fill, so field faults go to the log, while *error receives the reason
// when no configuration comes back.
std::shared_ptr<BootConfig> BootConfig::FromJson(std::string_view json, std::string* error) {
  detail_BootConfig::Faults logged;
  return detail_BootConfig::Parse(json, error, logged);
}

std::shared_ptr<BootConfig> BootConfig::FromJsonChecked(std::string_view json, bool needsAssetHost, std::string* error) {
  using namespace detail_BootConfig;
  std::string fault;
  Faults first{&fault};
  // One string takes both the whole-text reason and the first field fault. They cannot collide,
  // because Parse returns on the former before it reads a field.
  std::shared_ptr<BootConfig> config = Parse(json, &fault, first);
  // The addresses are checked only when no fault is held yet; otherwise their message would
  // replace the field's own.
  if (config != nullptr && fault.empty()) {
    if (std::string why = AddressFault(config->url); !why.empty()) {
      fault = "url (the front-server address) " + why;
    } else if (needsAssetHost) {
      if (std::string host = AddressFault(config->assetCDNUri); !host.empty()) {
        fault = "assetCDNUri (the asset-host address) " + host;
      }
    }
  }
  // An empty `fault` also proves that `config` is set, since Parse writes a reason before each
  // null return.
  if (fault.empty()) return config;
  if (error) *error = std::move(fault);
  return nullptr;
}

BootConfig& BootConfig::GetInstance() {
  if (instance) return *instance;
  // Without a running engine there are no built-in assets to read yet: the
  // defaults serve, and the asset is read once an engine runs.
  if (!platform::Application::IsPlaying()) {
    // One object serves every call made before the engine runs, and `instance` stays unset so that
    // a later call can load the asset. A reference taken here keeps pointing at these defaults
    // after that load.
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
  // The defaults are stored after a failed load too, so the asset is not tried again, nor its
  // error logged again, until `instance` is reset.
  instance = loaded ? std::move(loaded) : std::make_shared<BootConfig>();
  return *instance;
}

}  // namespace core
