/*
 * Maps package names to description files and hands out packages by name. Init fills the index
 * from JSON; GetHandle asks the UIPackage registry first and reads a description only when the
 * name is not there. Reset clears this shared instance but leaves packages already registered in
 * UIPackage alone.
 */
#include "platform/uitk/UIPackageManager.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"

namespace platform {

UIPackageManager& UIPackageManager::Inst() {
  static UIPackageManager manager;
  return manager;
}

void UIPackageManager::Reset() {
  settings_ = {};
  common_.clear();
  index_.clear();
  inited_ = false;
}

bool UIPackageManager::Init(const std::string& indexPath) {
  std::ifstream in(indexPath, std::ios::binary);
  if (!in) {
    Debug::LogError("[UI] package index not found: " + indexPath);
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    const auto j = nlohmann::json::parse(text.str());
    const auto dir = std::filesystem::path(indexPath).parent_path();
    for (const auto& [name, file] : j.at("packages").items()) {
      // Normalising exposes a climb in mid-path: "a/../../x.json" becomes "../x.json" and is
      // refused, while "a/../x.json" becomes "x.json" and passes.
      const auto rel = std::filesystem::path(file.get<std::string>());
      // Descriptions live beside the index: no absolute paths, no way out of its folder.
      if (rel.is_absolute() || rel.lexically_normal().string().rfind("..", 0) == 0) {
        Debug::LogError("[UI] package index " + indexPath + ": refused path " + rel.string());
        // A refused entry costs only itself: the loop goes on and Init can still return true.
        continue;
      }
      index_.insert_or_assign(name, (dir / rel).string());
    }
  } catch (const std::exception& e) {
    Debug::LogError("[UI] bad package index " + indexPath + ": " + e.what());
    return false;
  }
  inited_ = true;
  return true;
}

Task<bool> UIPackageManager::InitAsync(const std::string& indexPath) { co_return Init(indexPath); }

std::shared_ptr<UIPackage> UIPackageManager::GetHandle(std::string_view name) {
  if (auto pkg = UIPackage::GetByName(name)) return pkg;
  auto it = index_.find(name);
  if (it == index_.end()) return nullptr;
  return UIPackage::AddPackageFromFile(it->second);
}

Task<> UIPackageManager::LoadAllCommon() {
  for (const auto& name : common_) {
    // A common name that yields no package is skipped, so the remaining ones still get their
    // assets.
    if (auto pkg = GetHandle(name)) pkg->ReloadAssets();
  }
  co_return;
}

}  // namespace platform
