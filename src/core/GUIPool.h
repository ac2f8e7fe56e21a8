// Pools of UI components by (package, resource): HUDs and busy dialogs take
// components from here instead of creating them each time. A released
// component is hidden (or handed to the owner's release callback instead) and
// kept; the trim pass disposes of the ones that stayed idle (its sub-pools
// count as GUI pools: trim counts rounded half to even).
//
//   core::GUIPool pool("SLBHudPanel", nullptr);
//   auto bar = pool.Get("ui://Hud/HpBar", true);
//   hud->AddChild(bar);
//   pool.Release(bar);    // hidden and kept
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/MixedObjectPoolBase.h"
#include "core/ObjectPool.h"
#include "platform/uitk/GObject.h"

namespace core {

using GComponentPtr = std::shared_ptr<platform::GObject>;
using PkgAndRes = std::pair<std::string, std::string>;

// A sub-pool of a GUIPool: a function pool that counts as a GUI pool.
class GUIPoolItem : public ObjectPool<GComponentPtr> {
 public:
  using ObjectPool<GComponentPtr>::ObjectPool;
  PoolType GetPoolType() const override { return PoolType::GUIObject; }
};

// Replaces the default hiding when a component becomes idle.
using GUIPoolOnRelease = std::function<void(const std::string& pkgName, const std::string& resName, const GComponentPtr& obj)>;

class GUIPool : public MixedObjectPoolBase<PkgAndRes, GComponentPtr> {
 public:
  GUIPool(std::string name, GUIPoolOnRelease onRelease);
  ~GUIPool() override;

  std::string Name;

  // The component of a resource URL; an unknown URL logs "[GUIPool] <url> not found" and gives null.
  // (A template, so that a braced pair {"Hud", "HpBar"} picks the overload below.)
  template <class Url>
  requires std::convertible_to<const Url&, std::string_view> GComponentPtr Get(const Url& url, bool visible) {
    return GetByURL(url, visible);
  }
  GComponentPtr GetByURL(std::string_view url, bool visible);
  // A component of the pair with its visible flag set.
  GComponentPtr Get(const PkgAndRes& pkgAndRes, bool visible);
  GComponentPtr Get(const PkgAndRes& pkgAndRes) override { return Get(pkgAndRes, true); }

  // Releases under the component's package and item; null is ignored.
  void Release(const GComponentPtr& obj);
  // Null is ignored; a disposed component is refused with a warning.
  void Release(const PkgAndRes& pkgAndRes, GComponentPtr obj) override;

 protected:
  std::unique_ptr<IObjectPool<GComponentPtr>> CreatePool(const PkgAndRes& pkgAndRes) override;
  GComponentPtr OnCreate(const PkgAndRes& pkgAndRes);
  void OnRelease(const PkgAndRes& pkgAndRes, const GComponentPtr& obj);
  void OnDestroy(const PkgAndRes& pkgAndRes, const GComponentPtr& obj);

 private:
  GUIPoolOnRelease onRelease_;
};

}  // namespace core
