#include "platform/native/BuiltinTextAssets.h"

#include <map>
#include <mutex>

namespace platform {

namespace detail_BuiltinTextAssets {

using AssetMap = std::map<std::string, std::string, std::less<>>;

AssetMap BuiltIn() {
  AssetMap assets;
  // The wrapper version of each native SDK module, as the build ships it.
  const char* const modules[][2] = {{"QZCombine", "combine"},
                                    {"QZADMediation", "admediation"},
                                    {"QZAntiAddiction", "antiaddiction"},
                                    {"QZPrivacy", "privacy"},
                                    {"QZService", "service"}};
  for (const auto& m : modules) {
    assets[std::string(m[0]) + "_Bridge_Version"] =
        std::string(R"({"module":")") + m[1] + R"(","version":"1.0.0","language":"QebHeadlessEngine-C++"})";
  }
  return assets;
}

struct Store {
  std::mutex mutex;
  AssetMap assets = BuiltIn();
};

Store& TheStore() {
  static Store store;
  return store;
}

}  // namespace detail_BuiltinTextAssets

std::optional<std::string> BuiltinTextAssets::Load(std::string_view name) {
  auto& s = detail_BuiltinTextAssets::TheStore();
  std::lock_guard lock(s.mutex);
  auto it = s.assets.find(name);
  if (it == s.assets.end()) return std::nullopt;
  return it->second;
}

void BuiltinTextAssets::Set(std::string name, std::string text) {
  auto& s = detail_BuiltinTextAssets::TheStore();
  std::lock_guard lock(s.mutex);
  s.assets[std::move(name)] = std::move(text);
}

void BuiltinTextAssets::Remove(std::string_view name) {
  auto& s = detail_BuiltinTextAssets::TheStore();
  std::lock_guard lock(s.mutex);
  if (auto it = s.assets.find(name); it != s.assets.end()) s.assets.erase(it);
}

void BuiltinTextAssets::Restore() {
  auto& s = detail_BuiltinTextAssets::TheStore();
  std::lock_guard lock(s.mutex);
  s.assets = detail_BuiltinTextAssets::BuiltIn();
}

}  // namespace platform
