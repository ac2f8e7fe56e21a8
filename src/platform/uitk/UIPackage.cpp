#include "platform/uitk/UIPackage.h"

#include <mutex>
#include <string>

#include "platform/engine/Debug.h"

namespace platform {

namespace detail_UIPackage {
// Packages by name. UI runs on the main thread; the lock only keeps a stray
// caller on another thread from corrupting the map.
struct Registry {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<UIPackage>, std::less<>> packages;
};
Registry& GetRegistry() {
  static Registry registry;
  return registry;
}
// Splits "ui://<package>/<resource>"; false for anything else.
bool SplitURL(std::string_view url, std::string_view& package, std::string_view& res) {
  constexpr std::string_view scheme = "ui://";
  if (url.substr(0, scheme.size()) != scheme) return false;
  url.remove_prefix(scheme.size());
  const auto slash = url.find('/');
  if (slash == std::string_view::npos || slash == 0 || slash + 1 >= url.size()) return false;
  package = url.substr(0, slash);
  res = url.substr(slash + 1);
  return true;
}
}  // namespace detail_UIPackage

std::shared_ptr<UIPackage> UIPackage::AddPackage(std::string name) {
  auto& r = detail_UIPackage::GetRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.packages.find(name);
  if (it != r.packages.end()) return it->second;
  auto pkg = std::make_shared<UIPackage>(name);
  r.packages.emplace(std::move(name), pkg);
  return pkg;
}

std::shared_ptr<UIPackage> UIPackage::GetByName(std::string_view name) {
  auto& r = detail_UIPackage::GetRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.packages.find(name);
  return it == r.packages.end() ? nullptr : it->second;
}

void UIPackage::RemovePackage(std::string_view name) {
  auto& r = detail_UIPackage::GetRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.packages.find(name);
  if (it != r.packages.end()) r.packages.erase(it);
}

void UIPackage::RemoveAllPackages() {
  auto& r = detail_UIPackage::GetRegistry();
  std::lock_guard lock(r.mutex);
  r.packages.clear();
}

std::shared_ptr<const PackageItem> UIPackage::GetItemByURL(std::string_view url) {
  std::string_view package, res;
  if (!detail_UIPackage::SplitURL(url, package, res)) return nullptr;
  auto pkg = GetByName(package);
  return pkg ? pkg->GetItem(res) : nullptr;
}

std::shared_ptr<GObject> UIPackage::CreateObject(std::string_view packageName, std::string_view resName) {
  auto pkg = GetByName(packageName);
  if (!pkg) {
    Debug::LogError("[UI] package not found: " + std::string(packageName));
    return nullptr;
  }
  return pkg->CreateObject(resName);
}

std::shared_ptr<GObject> UIPackage::CreateObjectFromURL(std::string_view url) {
  std::string_view package, res;
  if (!detail_UIPackage::SplitURL(url, package, res)) {
    Debug::LogError("[UI] not a resource URL: " + std::string(url));
    return nullptr;
  }
  return CreateObject(package, res);
}

const PackageItem& UIPackage::AddComponent(std::string resName, std::vector<std::string> childNames) {
  auto item = std::make_shared<PackageItem>();
  item->owner = name_;
  item->name = resName;
  item->childNames = std::move(childNames);
  const PackageItem& ref = *item;
  items_.insert_or_assign(std::move(resName), std::move(item));
  return ref;
}

const PackageItem& UIPackage::AddItem(std::string resName, PackageItem::Factory factory) {
  auto item = std::make_shared<PackageItem>();
  item->owner = name_;
  item->name = resName;
  item->factory = std::move(factory);
  const PackageItem& ref = *item;
  items_.insert_or_assign(std::move(resName), std::move(item));
  return ref;
}

std::shared_ptr<const PackageItem> UIPackage::GetItem(std::string_view resName) const {
  auto it = items_.find(resName);
  return it == items_.end() ? nullptr : it->second;
}

std::shared_ptr<GObject> UIPackage::CreateObject(std::string_view resName) const {
  auto item = GetItem(resName);
  if (!item) {
    Debug::LogError("[UI] resource not found - " + std::string(resName) + " in " + name_);
    return nullptr;
  }
  std::shared_ptr<GObject> obj;
  if (item->factory) {
    obj = item->factory();
    if (!obj) {
      Debug::LogError("[UI] the factory of " + item->URL() + " made nothing");
      return nullptr;
    }
  } else {
    auto com = std::make_shared<GComponent>();
    for (const auto& childName : item->childNames) com->AddChild(std::make_shared<GObject>(childName));
    obj = std::move(com);
  }
  if (obj->Name().empty()) obj->SetName(item->name);
  obj->packageItem_ = item;
  return obj;
}

}  // namespace platform
