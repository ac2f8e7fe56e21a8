// The package manager: hands out package handles by name, loading a package's
// description on first request from the package index (a JSON file naming each
// package's description file), keeps the set of common packages (never
// unloaded) and the unload tuning.
//
//   auto& pm = platform::UIPackageManager::Inst();
//   pm.SetCommonPackages({"Common"});
//   pm.Init("testdata/ui/ui_Common_fui.json");
//   std::shared_ptr<platform::UIPackage> h = pm.GetHandle("Login");  // null when unknown
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/tasks/Task.h"
#include "platform/uitk/UIPackage.h"

namespace platform {

struct UIPackageSettings {
  float tickUnloadInterval = 0;
  int unloadCountPerTick = 0;
  float retainTime = 0;
  std::string branchName;
};

class UIPackageManager {
 public:
  static UIPackageManager& Inst();
  // Forgets the index, the common set and the settings (tests).
  void Reset();

  UIPackageSettings& Settings() { return settings_; }
  void SetCommonPackages(std::set<std::string, std::less<>> names) { common_ = std::move(names); }
  const std::set<std::string, std::less<>>& CommonPackages() const { return common_; }
  bool IsCommon(std::string_view name) const { return common_.count(name) > 0; }

  // Reads the package index (JSON {"packages": {"Login": "Login.json"}}, file
  // names relative to the index). False, with a logged error, when it cannot.
  bool Init(const std::string& indexPath);
  Task<bool> InitAsync(const std::string& indexPath);
  bool Inited() const { return inited_; }
  // Adds one name to the index.
  void AddToIndex(std::string name, std::string path) { index_.insert_or_assign(std::move(name), std::move(path)); }

  // The package of the name: the one in the registry, or one read from its
  // description now; null when neither knows it.
  std::shared_ptr<UIPackage> GetHandle(std::string_view name);
  // Loads every common package (and its assets).
  Task<> LoadAllCommon();

 private:
  UIPackageSettings settings_;
  std::set<std::string, std::less<>> common_;
  std::map<std::string, std::string, std::less<>> index_;
  bool inited_ = false;
};

}  // namespace platform
