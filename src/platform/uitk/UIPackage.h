// UI packages of the headless toolkit: a named set of items (resources) from
// which components are created by package and resource name or by URL
// ("ui://<package>/<resource>"). Packages are built in code or read from a
// package description file (JSON, see testdata/ui/README.md) and kept in a
// process-wide registry; each counts its users so that its assets can be
// unloaded when nobody needs them, and reloaded.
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

class SkeletonData;

// How an object of a package item is built: its kind ("component", "button",
// "text", "richtext", "input", "progress", "graph", "loader", "loader3d",
// "list", "object"), or `src`, the "ui://" address of another item to create.
struct ObjectDesc {
  std::string name{};
  std::string type = "component";
  std::string src{};
  std::string text{};  // text, or a button's title
  std::string url{};   // a loader's address, or a list's default item
  std::string data{};  // the designer's custom data text (GObject::CustomData)
  float x = 0, y = 0, width = 0, height = 0;
  float rotation = 0;  // degrees, clockwise (GObject::Rotation)
  bool visible = true;
  bool touchable = true;
  float alpha = 1;         // 0 (transparent) to 1; a spot a game shows by raising it starts at 0
  bool draggable = false;  // the object follows the finger that goes down on it (GObject::StartDrag)
  float itemHeight = 0;    // above 0: a virtual list
  // A tab button's controller of a parent and the page its tap selects (GButton::SetRelatedController).
  std::string relatedController{};
  int relatedPage = -1;
  // A combo box's entries as the package lists them, and their values (GComboBox::SetItems).
  std::vector<std::string> items{};
  std::vector<std::string> values{};
  std::vector<ObjectDesc> children{};
  std::vector<std::pair<std::string, std::vector<std::string>>> controllers{};  // name, pages
  // A controller's page at creation where the package sets one (key "selected"); page 0 otherwise.
  std::vector<std::pair<std::string, int>> selectedPages{};
  std::vector<std::pair<std::string, double>> transitions{};  // name, duration
};

// Makes the object of one kind; the typed components of a package-item
// address are registered with UIObjectFactory.
std::shared_ptr<GObject> MakeObjectOfType(const std::string& type);

struct PackageItem {
  using Factory = std::function<std::shared_ptr<GObject>()>;

  std::string owner;  // the owning package's name
  std::string name;   // the resource name
  // What a created object is made of; for a component item its children,
  // controllers and transitions.
  ObjectDesc desc;
  bool isComponent = true;
  // Makes the object instead of the description's kind (typed components).
  Factory factory;
  // A skeletal model of the package (kind "skeleton"): a 3D loader whose address names the
  // item shows it (GLoader3D::SetUrl).
  std::shared_ptr<const SkeletonData> skeleton;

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
  // Reads a package description (JSON) into the registry, replacing a package
  // of the same name. Broken JSON or a description without a name logs an
  // error and adds nothing (null).
  static std::shared_ptr<UIPackage> AddPackageFromJson(std::string_view json, std::string_view source = {});
  static std::shared_ptr<UIPackage> AddPackageFromFile(const std::string& path);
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
  // Adds (or replaces) a resource that creates a plain component with these
  // plain children.
  const PackageItem& AddComponent(std::string resName, std::vector<std::string> childNames = {});
  // Adds (or replaces) a resource built from the description.
  const PackageItem& AddComponentDesc(std::string resName, ObjectDesc desc);
  // Adds (or replaces) a resource whose objects `factory` makes.
  const PackageItem& AddItem(std::string resName, PackageItem::Factory factory);
  std::shared_ptr<const PackageItem> GetItem(std::string_view resName) const;
  // A new object of the resource, named after it, remembering its item; null
  // with a logged error for an unknown resource.
  std::shared_ptr<GObject> CreateObject(std::string_view resName) const;

  // Users of the package (screens that show its components).
  int UseCount() const { return useCount_; }
  void SetUseCount(int n) { useCount_ = n < 0 ? 0 : n; }
  void AddUse() { ++useCount_; }
  // Never below 0.
  void ReleaseUse() {
    if (useCount_ > 0) --useCount_;
  }

  // ---- Assets (atlases, sounds): what the package's images are drawn from ----
  const std::vector<std::string>& AssetNames() const { return assetNames_; }
  void SetAssetNames(std::vector<std::string> names) { assetNames_ = std::move(names); }
  // The assets are in memory (the description stays when they are unloaded).
  bool AssetsLoaded() const { return assetsLoaded_ && !loadPending_; }
  bool IsAllAssetsLoaded() const { return AssetsLoaded(); }
  void UnloadAssets();
  // Loads the assets again; with a pending load (SetAssetLoadPending) they count
  // as loaded only once CompleteAssetLoad is called.
  void ReloadAssets();
  int UnloadCount() const { return unloadCount_; }
  int ReloadCount() const { return reloadCount_; }
  // An asset load that takes time: IsAllAssetsLoaded stays false until completed.
  void SetAssetLoadPending(bool pending) { loadPending_ = pending; }
  void CompleteAssetLoad() { loadPending_ = false; }

 private:
  std::string name_;
  std::map<std::string, std::shared_ptr<const PackageItem>, std::less<>> items_;
  std::vector<std::string> assetNames_;
  int useCount_ = 0;
  int unloadCount_ = 0;
  int reloadCount_ = 0;
  bool assetsLoaded_ = true;
  bool loadPending_ = false;
};

}  // namespace platform
