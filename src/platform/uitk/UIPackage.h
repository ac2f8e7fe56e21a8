// UI packages of the headless toolkit: a named set of items (resources) from
// which components are created by package and resource name or by URL
// ("ui://<package>/<resource>"). Packages are built in code here and kept in a
// process-wide registry; each counts its users so that it can be let go when
// nobody needs it.
//
//   auto pkg = platform::UIPackage::AddPackage("Hud");
//   pkg->AddComponent("HpBar", {"bar", "title"});           // a component with two named children
//   pkg->AddItem("Tip", [] { return std::make_shared<TipView>(); });  // a typed component
//   auto bar = platform::UIPackage::CreateObject("Hud", "HpBar");
//   auto item = platform::UIPackage::GetItemByURL("ui://Hud/HpBar");  // item->owner == "Hud"
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/uitk/GObject.h"

namespace platform {

struct PackageItem {
  using Factory = std::function<std::shared_ptr<GObject>()>;

  std::string owner;  // the owning package's name
  std::string name;   // the resource name
  // Names of the plain children a created component gets, in order.
  std::vector<std::string> childNames;
  // Makes the object instead of a plain component with `childNames` (typed components).
  Factory factory;

  std::string URL() const { return "ui://" + owner + "/" + name; }
};

class UIPackage {
 public:
  explicit UIPackage(std::string name) : name_(std::move(name)) {}
  UIPackage(const UIPackage&) = delete;
  UIPackage& operator=(const UIPackage&) = delete;

  // ---- The registry ----
  // The package of this name, added empty when missing.
  static std::shared_ptr<UIPackage> AddPackage(std::string name);
  static std::shared_ptr<UIPackage> GetByName(std::string_view name);
  // Drops the package from the registry (objects made from it keep their items).
  static void RemovePackage(std::string_view name);
  static void RemoveAllPackages();
  // The item of "ui://<package>/<resource>", or null (malformed URL, unknown
  // package or resource).
  static std::shared_ptr<const PackageItem> GetItemByURL(std::string_view url);
  // A new object of the resource; null with a logged error when the package or
  // the resource is unknown.
  static std::shared_ptr<GObject> CreateObject(std::string_view packageName, std::string_view resName);
  static std::shared_ptr<GObject> CreateObjectFromURL(std::string_view url);

  // ---- One package ----
  const std::string& Name() const { return name_; }
  // Adds (or replaces) a resource that creates a plain component with these children.
  const PackageItem& AddComponent(std::string resName, std::vector<std::string> childNames = {});
  // Adds (or replaces) a resource whose objects `factory` makes.
  const PackageItem& AddItem(std::string resName, PackageItem::Factory factory);
  std::shared_ptr<const PackageItem> GetItem(std::string_view resName) const;
  // A new object of the resource, named after it, remembering its item; null
  // with a logged error for an unknown resource.
  std::shared_ptr<GObject> CreateObject(std::string_view resName) const;

  // Users of the package (screens that show its components).
  int UseCount() const { return useCount_; }
  void AddUse() { ++useCount_; }
  // Never below 0.
  void ReleaseUse() {
    if (useCount_ > 0) --useCount_;
  }

 private:
  std::string name_;
  std::map<std::string, std::shared_ptr<const PackageItem>, std::less<>> items_;
  int useCount_ = 0;
};

}  // namespace platform
