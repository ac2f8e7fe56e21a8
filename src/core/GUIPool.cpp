/*
 * Turns a URL, a package and resource pair, or a component's own package item into one key, and
 * leaves the storing to a sub-pool per key. The sub-pools call back into this object to create and
 * to idle components, so it must outlive their use.
 */
#include "core/GUIPool.h"

#include "core/Log.h"
#include "platform/uitk/UIPackage.h"

namespace core {

GUIPool::GUIPool(std::string name, GUIPoolOnRelease onRelease) : Name(std::move(name)), onRelease_(std::move(onRelease)) {}

// Cleared here, while Name and onRelease_ still exist for the callbacks.
GUIPool::~GUIPool() { Clear(); }

GComponentPtr GUIPool::GetByURL(std::string_view url, bool visible) {
  auto item = platform::UIPackage::GetItemByURL(url);
  if (!item) {
    Log::Error("[GUIPool] " + std::string(url) + " not found");
    return nullptr;
  }
  return Get(PkgAndRes(item->owner, item->name), visible);
}

GComponentPtr GUIPool::Get(const PkgAndRes& pkgAndRes, bool visible) {
  // The qualification matters: a plain Get(pkgAndRes) would pick the override, which calls this
  // method again without end.
  GComponentPtr obj = MixedObjectPoolBase::Get(pkgAndRes);
  if (obj) obj->SetVisible(visible);
  return obj;
}

void GUIPool::Release(const GComponentPtr& obj) {
  if (!obj) return;
  const auto& item = obj->GetPackageItem();
  if (!item) {
    // Only components made from a package have a place here.
    Log::Error("[GUIPool(" + Name + ")] " + obj->Name() + " was not created from a package");
    return;
  }
  Release(PkgAndRes(item->owner, item->name), obj);
}

void GUIPool::Release(const PkgAndRes& pkgAndRes, GComponentPtr obj) {
  if (!obj) return;
  // Both release paths pass through here, so a disposed component is not pooled and handed out
  // again.
  if (obj->IsDisposed()) {
    Log::Warn("[GUIPool(" + Name + ")] " + obj->Name() + " has been disposed. but you still release it.");
    return;
  }
  MixedObjectPoolBase::Release(pkgAndRes, std::move(obj));
}

std::unique_ptr<IObjectPool<GComponentPtr>> GUIPool::CreatePool(const PkgAndRes& pkgAndRes) {
  return std::make_unique<GUIPoolItem>(
      "GUIPool(" + Name + ")-" + pkgAndRes.first + "/" + pkgAndRes.second, [this, pkgAndRes] { return OnCreate(pkgAndRes); },
      [this, pkgAndRes](GComponentPtr& obj) { OnRelease(pkgAndRes, obj); },
      // No `this`: sub-pools empty themselves when the mixed pool goes away.
      [](GComponentPtr& obj) {
        if (obj) obj->Dispose();
      });
}

GComponentPtr GUIPool::OnCreate(const PkgAndRes& pkgAndRes) {
  return platform::UIPackage::CreateObject(pkgAndRes.first, pkgAndRes.second);
}

void GUIPool::OnRelease(const PkgAndRes& pkgAndRes, const GComponentPtr& obj) {
  if (onRelease_) {
    // The callback takes over visibility entirely; nothing is hidden for it.
    onRelease_(pkgAndRes.first, pkgAndRes.second, obj);
  } else if (obj) {
    obj->SetVisible(false);
  }
}

void GUIPool::OnDestroy(const PkgAndRes&, const GComponentPtr& obj) {
  if (obj) obj->Dispose();
}

}  // namespace core
