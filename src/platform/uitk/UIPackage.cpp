/*
 * Turns package descriptions into objects. Parsing copies the JSON into plain ObjectDesc trees
 * held by the package's items; objects are built only when CreateObject is called. There a
 * factory, a creator registered with UIObjectFactory or the description's kind gives the root
 * object, and Apply and Build call each other down the children, going back to CreateObject for a
 * child that refers to another item. Failures are logged and come back as null. The registry lock
 * covers the map of packages, not the items inside a package.
 */
#include "platform/uitk/UIPackage.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GImage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GMovieClip.h"
#include "platform/uitk/GScrollComponent.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"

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

// Reads one object description; throws nlohmann's errors on wrong types.
ObjectDesc ReadDesc(const nlohmann::json& j) {
  // A missing key takes the default given here; a key of the wrong type throws, which
  // AddPackageFromJson turns into a refusal of the whole package.
  ObjectDesc d;
  d.name = j.value("name", std::string());
  d.type = j.value("type", std::string("object"));
  d.src = j.value("src", std::string());
  d.text = j.value("text", std::string());
  d.url = j.value("url", std::string());
  d.data = j.value("data", std::string());
  d.x = j.value("x", 0.0f);
  d.y = j.value("y", 0.0f);
  d.width = j.value("width", 0.0f);
  d.height = j.value("height", 0.0f);
  d.rotation = j.value("rotation", 0.0f);
  if (!std::isfinite(d.rotation)) d.rotation = 0;
  d.visible = j.value("visible", true);
  d.touchable = j.value("touchable", true);
  d.alpha = std::clamp(j.value("alpha", 1.0f), 0.0f, 1.0f);
  d.draggable = j.value("draggable", false);
  d.itemHeight = j.value("itemHeight", 0.0f);
  d.relatedController = j.value("relatedController", std::string());
  d.relatedPage = j.value("relatedPage", -1);
  d.items = j.value("items", std::vector<std::string>());
  d.values = j.value("values", std::vector<std::string>());
  // Without an explicit type, an entry that refers to an item or has children counts as a
  // component; one with only a name stays a plain "object".
  if ((!d.src.empty() || j.contains("children")) && !j.contains("type")) d.type = "component";
  if (auto it = j.find("children"); it != j.end()) {
    for (const auto& c : *it) d.children.push_back(ReadDesc(c));
  }
  if (auto it = j.find("controllers"); it != j.end()) {
    for (const auto& c : *it) {
      // The name is required: at() throws when it is missing, unlike the optional pages.
      d.controllers.emplace_back(c.at("name").get<std::string>(), c.value("pages", std::vector<std::string>()));
      // Page 0 is where a controller starts anyway, so only another page is worth recording.
      if (const int selected = c.value("selected", 0); selected != 0)
        d.selectedPages.emplace_back(d.controllers.back().first, selected);
    }
  }
  if (auto it = j.find("transitions"); it != j.end()) {
    for (const auto& t : *it) d.transitions.emplace_back(t.at("name").get<std::string>(), t.value("duration", 0.0));
  }
  return d;
}

// Declared ahead because Build and Apply call each other, once per level of children.
void Apply(GObject& obj, const ObjectDesc& d);

// Makes one child from its description. With src the object comes complete from the other item and
// the instance's own settings are laid over it; otherwise it is made by kind and filled by Apply.
// Null means the child could not be made, and the reason is already logged.
std::shared_ptr<GObject> Build(const ObjectDesc& d) {
  std::shared_ptr<GObject> obj;
  if (!d.src.empty()) {
    obj = UIPackage::CreateObjectFromURL(d.src);
    if (!obj) return nullptr;
    if (!d.name.empty()) obj->SetName(d.name);
    // Position, visibility and alpha are written even at their defaults, so an item hidden by its
    // own description shows here unless the instance is hidden too.
    obj->SetXY(d.x, d.y);
    // An instance that gives no size keeps the size the item set.
    if (d.width > 0 || d.height > 0) obj->SetSize(d.width, d.height);
    if (d.rotation != 0) obj->SetRotation(d.rotation);
    obj->SetVisible(d.visible);
    obj->SetAlpha(d.alpha);
    if (d.draggable) obj->SetDraggable(true);
    // A button made from another item takes the tab page its instance names (each tab of a row
    // of copies selects its own page).
    if (auto* button = dynamic_cast<GButton*>(obj.get()); button && !d.relatedController.empty()) {
      button->SetRelatedController(d.relatedController, d.relatedPage);
    }
    return obj;
  }
  obj = MakeObjectOfType(d.type);
  if (!obj) {
    Debug::LogError("[UI] unknown object type " + d.type + " of " + d.name);
    return nullptr;
  }
  obj->SetName(d.name);
  Apply(*obj, d);
  return obj;
}

// Writes a description onto an object that already exists, whatever made it. The casts pick out
// the fields that matter to the object's actual class, so a registered subclass of GButton still
// gets its title. Fields that do not concern the class are passed over without an error.
void Apply(GObject& obj, const ObjectDesc& d) {
  obj.SetXY(d.x, d.y);
  obj.SetSize(d.width, d.height);
  obj.SetRotation(d.rotation);
  obj.SetVisible(d.visible);
  obj.SetTouchable(d.touchable);
  obj.SetAlpha(d.alpha);
  if (d.draggable) obj.SetDraggable(true);
  if (!d.data.empty()) obj.SetCustomData(d.data);
  if (auto* text = dynamic_cast<GTextField*>(&obj)) text->SetText(d.text);
  if (auto* button = dynamic_cast<GButton*>(&obj)) {
    button->SetTitle(d.text);
    if (!d.relatedController.empty()) button->SetRelatedController(d.relatedController, d.relatedPage);
  }
  if (auto* loader = dynamic_cast<GLoader*>(&obj)) loader->SetUrl(d.url);
  if (auto* loader = dynamic_cast<GLoader3D*>(&obj)) loader->SetUrl(d.url);
  if (auto* list = dynamic_cast<GList*>(&obj)) {
    list->SetDefaultItem(d.url);
    // An itemHeight of 0 leaves the list as it was made, not virtual.
    if (d.itemHeight > 0) list->SetVirtual(d.itemHeight);
  }
  if (auto* combo = dynamic_cast<GComboBox*>(&obj)) {
    // Entries go in before the selection below, which refers to them by index.
    if (!d.items.empty()) combo->SetItems(d.items);
    if (!d.values.empty()) combo->SetValues(d.values);
    // As the toolkit's drop-downs do, a package's entries with no title start on the first one.
    if (!d.items.empty() && d.text.empty()) combo->SetSelectedIndex(0);
  }
  if (auto* com = obj.AsCom()) {
    for (const auto& c : d.children) {
      auto child = Build(c);
      // A child that could not be made is left out; its siblings and the parent are still built.
      if (!child) continue;
      com->AddChild(std::move(child));
    }
    // Controllers must be added before the loop below looks them up by name to set their pages.
    for (const auto& [name, pages] : d.controllers) com->AddController(name, pages);
    // A page the controller lacks leaves it on page 0.
    for (const auto& [name, page] : d.selectedPages) {
      // With two pages, selected 1 is applied, while 2 or -1 fails the range check.
      if (Controller* c = com->GetController(name); c && page > 0 && page < c->PageCount()) c->SetSelectedIndexSilently(page);
    }
    for (const auto& [name, duration] : d.transitions) com->AddTransition(name, duration);
  }
}
}  // namespace detail_UIPackage

// Matches the kind exactly, including case, and returns null without logging; the callers log,
// since they know which item or child it was for. "skeleton" is not a kind made here: such an item
// carries a model, not an object description.
std::shared_ptr<GObject> MakeObjectOfType(const std::string& type) {
  if (type == "component") return std::make_shared<GComponent>();
  if (type == "scroll") return std::make_shared<GScrollComponent>();
  if (type == "object") return std::make_shared<GObject>();
  if (type == "image") return std::make_shared<GImage>();
  if (type == "button") return std::make_shared<GButton>();
  if (type == "checkbox") {
    // A button whose tap flips its selected state.
    auto box = std::make_shared<GButton>();
    box->SetMode(GButton::Mode::Check);
    return box;
  }
  if (type == "text") return std::make_shared<GTextField>();
  if (type == "richtext") return std::make_shared<GRichTextField>();
  if (type == "input") return std::make_shared<GTextInput>();
  if (type == "progress") return std::make_shared<GProgressBar>();
  if (type == "slider") return std::make_shared<GSlider>();
  if (type == "graph") return std::make_shared<GGraph>();
  if (type == "movieclip") return std::make_shared<GMovieClip>();
  if (type == "loader") return std::make_shared<GLoader>();
  if (type == "loader3d") return std::make_shared<GLoader3D>();
  if (type == "list") return std::make_shared<GList>();
  if (type == "combobox") return std::make_shared<GComboBox>();
  return nullptr;
}

// Builds the whole package before touching the registry. If anything throws on the way, a package
// already registered under the name stays as it was.
std::shared_ptr<UIPackage> UIPackage::AddPackageFromJson(std::string_view json, std::string_view source) {
  try {
    const auto j = nlohmann::json::parse(json);
    const std::string name = j.at("name").get<std::string>();
    if (name.empty()) throw std::runtime_error("empty package name");
    auto pkg = std::make_shared<UIPackage>(name);
    pkg->SetAssetNames(j.value("assets", std::vector<std::string>()));
    if (auto it = j.find("components"); it != j.end()) {
      for (const auto& [res, desc] : it->items()) {
        ObjectDesc d = detail_UIPackage::ReadDesc(desc);
        // ReadDesc calls an entry without src or children an "object"; at the top level of
        // "components" an untyped entry is a component even when it is empty.
        if (!desc.contains("type")) d.type = "component";
        pkg->AddComponentDesc(res, std::move(d));
      }
    }
    if (auto it = j.find("images"); it != j.end()) {
      for (const auto& res : *it) {
        auto item = std::make_shared<PackageItem>();
        item->owner = name;
        item->name = res.get<std::string>();
        item->desc.type = "image";
        item->isComponent = false;
        // Components, images and skeletons share one map keyed by name, so an image replaces a
        // component of the same name, and a skeleton replaces either.
        pkg->items_.insert_or_assign(item->name, std::move(item));
      }
    }
    if (auto it = j.find("skeletons"); it != j.end()) {
      for (const auto& [res, desc] : it->items()) {
        // A broken model is refused with its error line; the package keeps its other items.
        auto data = SkeletonData::FromJson(desc.dump(), "ui://" + name + "/" + res);
        if (!data) continue;
        auto item = std::make_shared<PackageItem>();
        item->owner = name;
        item->name = res;
        item->desc.type = "skeleton";
        item->isComponent = false;
        item->skeleton = std::move(data);
        pkg->items_.insert_or_assign(item->name, std::move(item));
      }
    }
    auto& r = detail_UIPackage::GetRegistry();
    // The lock is taken only for the insertion, after parsing and model loading are done.
    std::lock_guard lock(r.mutex);
    r.packages.insert_or_assign(name, pkg);
    return pkg;
  } catch (const std::exception& e) {
    // JSON syntax errors, wrong types, missing names and the empty name thrown above all end here.
    Debug::LogError("[UI] bad package description " + std::string(source) + ": " + e.what());
    return nullptr;
  }
}

std::shared_ptr<UIPackage> UIPackage::AddPackageFromFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("[UI] package description not found: " + path);
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // The path goes along as the source, so a parse error names the file.
  return AddPackageFromJson(text.str(), path);
}

// Flips the state and counts the change. A second call in a row returns early, so the counter
// counts real transitions, not calls.
void UIPackage::UnloadAssets() {
  if (!assetsLoaded_) return;
  assetsLoaded_ = false;
  ++unloadCount_;
}

// Leaves a pending load alone: until CompleteAssetLoad is called, AssetsLoaded stays false
// although the reload is already counted.
void UIPackage::ReloadAssets() {
  if (assetsLoaded_) return;
  assetsLoaded_ = true;
  ++reloadCount_;
}

std::shared_ptr<UIPackage> UIPackage::AddPackage(std::string name) {
  auto& r = detail_UIPackage::GetRegistry();
  std::lock_guard lock(r.mutex);
  auto it = r.packages.find(name);
  if (it != r.packages.end()) return it->second;
  // The name is copied here because the next line moves it into the map key.
  auto pkg = std::make_shared<UIPackage>(name);
  r.packages.emplace(std::move(name), pkg);
  return pkg;
}

// The returned pointer shares ownership, so the package stays alive for the caller even if it is
// removed or replaced after the lock is released.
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
  // Erases by iterator, as find accepts a string_view here and the lookup has already been made.
  if (it != r.packages.end()) r.packages.erase(it);
}

void UIPackage::RemoveAllPackages() {
  auto& r = detail_UIPackage::GetRegistry();
  std::lock_guard lock(r.mutex);
  r.packages.clear();
}

std::shared_ptr<const PackageItem> UIPackage::GetItemByURL(std::string_view url) {
  std::string_view package, res;
  // A miss is silent here, which suits callers that only ask whether an item exists;
  // CreateObjectFromURL logs the same case.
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
  item->desc.type = "component";
  for (auto& childName : childNames) {
    // The default type of ObjectDesc is "component", so each named child becomes an empty
    // GComponent.
    ObjectDesc child;
    child.name = std::move(childName);
    item->desc.children.push_back(std::move(child));
  }
  // Taken before the pointer is moved away. The reference follows the item, not the map slot, so
  // it can dangle once the resource is replaced and nobody else holds the old item.
  const PackageItem& ref = *item;
  items_.insert_or_assign(std::move(resName), std::move(item));
  return ref;
}

const PackageItem& UIPackage::AddComponentDesc(std::string resName, ObjectDesc desc) {
  auto item = std::make_shared<PackageItem>();
  item->owner = name_;
  item->name = resName;
  item->desc = std::move(desc);
  // The kinds listed count as leaves; others, such as "button", "list", "progress" or "scroll",
  // leave the flag true.
  item->isComponent = item->desc.type != "object" && item->desc.type != "image" && item->desc.type != "text" &&
                      item->desc.type != "richtext" && item->desc.type != "input" && item->desc.type != "graph" &&
                      item->desc.type != "loader" && item->desc.type != "loader3d" && item->desc.type != "movieclip";
  const PackageItem& ref = *item;
  items_.insert_or_assign(std::move(resName), std::move(item));
  return ref;
}

const PackageItem& UIPackage::AddItem(std::string resName, PackageItem::Factory factory) {
  auto item = std::make_shared<PackageItem>();
  item->owner = name_;
  item->name = resName;
  // The description keeps its defaults, since CreateObject does not apply it when a factory is
  // set.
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
  // A description that nests itself would recurse for ever.
  static int depth = 0;
  // The counter is shared by all packages, so a loop through two of them is caught as well. Depths
  // 0 to 32 pass, which allows 33 nested calls; the next returns null, and Apply then leaves out
  // that child while the outer objects are finished.
  if (depth > 32) {
    Debug::LogError("[UI] components nested too deep at " + name_ + "/" + std::string(resName));
    return nullptr;
  }
  ++depth;
  // Lowers the depth again on every return below, and also when a factory or creator throws.
  struct DepthGuard {
    ~DepthGuard() { --depth; }
  } guard;
  // Holding the item keeps its description valid while building, even if a factory or creator
  // replaces the resource meanwhile.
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
    // A registered creator only chooses the class. If there is none, or it returns null, the
    // description's kind is used; either way the description is applied afterwards.
    if (auto creator = UIObjectFactory::GetPackageItemExtension(item->URL())) obj = creator();
    if (!obj) obj = MakeObjectOfType(item->desc.type);
    if (!obj) {
      Debug::LogError("[UI] cannot make " + item->URL() + " of type " + item->desc.type);
      return nullptr;
    }
    detail_UIPackage::Apply(*obj, item->desc);
  }
  // A name the object gave itself is kept. For a child made through src, Build later puts the
  // instance's name over this one.
  if (obj->Name().empty()) obj->SetName(item->name);
  // The object shares ownership of the item, so the item outlives its removal from the package.
  obj->packageItem_ = item;
  if (!item->factory) {
    // Runs last, when the children, controllers, name and item are in place. Children made through
    // CreateObject have already had their own call, so construction goes from the inside out.
    if (auto* com = obj->AsCom()) com->ConstructFromResource();
  }
  return obj;
}

}  // namespace platform
