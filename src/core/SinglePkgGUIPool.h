// Pools of UI components of one package, by resource name, with an optional
// capacity per resource. Its sub-pools are plain pools (trim counts rounded down).
//
//   core::SinglePkgGUIPool pool("MiniGame21", nullptr, 30);
//   auto tile = pool.Get<TileView>("Tile", true);   // null (and logged) when the resource is no TileView
//   pool.Release(tile);
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/GUIPool.h"
#include "core/Log.h"
#include "core/TypeName.h"

namespace core {

using SinglePkgGUIPoolOnRelease = std::function<void(const std::string& resName, const GComponentPtr& obj)>;

class SinglePkgGUIPool : public MixedObjectPoolBase<std::string, GComponentPtr> {
 public:
  // `capacity` for every resource's sub-pool (-1: unbounded).
  SinglePkgGUIPool(std::string packageName, SinglePkgGUIPoolOnRelease onRelease, int capacity);
  ~SinglePkgGUIPool() override;

  std::string PackageName;

  GComponentPtr Get(const std::string& resName, bool visible);
  GComponentPtr Get(const std::string& resName) override { return Get(resName, true); }
  // The component as a T; anything else (also nothing) is disposed, logged as
  // "[SinglePkgGUIPool] <name> not match <T>", and gives null.
  template <class T>
  std::shared_ptr<T> Get(const std::string& resName, bool visible) {
    GComponentPtr obj = Get(resName, visible);
    if (auto typed = std::dynamic_pointer_cast<T>(obj)) return typed;
    const std::string name = obj ? obj->Name() : std::string();
    if (obj) obj->Dispose();
    Log::Error("[SinglePkgGUIPool] " + name + " not match " + TypeShortName(typeid(T)));
    return nullptr;
  }

  // Releases under the component's item name (the package is not compared).
  void Release(const GComponentPtr& obj);
  // Null is ignored; a disposed component is refused with a warning.
  void Release(const std::string& resName, GComponentPtr obj) override;

 protected:
  std::unique_ptr<IObjectPool<GComponentPtr>> CreatePool(const std::string& resName) override;
  GComponentPtr OnCreate(const std::string& resName);
  void OnRelease(const std::string& resName, const GComponentPtr& obj);
  void OnDestroy(const std::string& resName, const GComponentPtr& obj);

 private:
  SinglePkgGUIPoolOnRelease onRelease_;
};

}  // namespace core
