/*
 * Keeps UI components for reuse by resource name. Get fetches through the base pool and sets
 * visibility; both Release forms filter out null and end in the base's Release. The sub-pools made
 * by CreatePool call back into this object's OnCreate and OnRelease.
 */
#include "core/SinglePkgGUIPool.h"

#include "platform/uitk/UIPackage.h"

namespace core {

SinglePkgGUIPool::SinglePkgGUIPool(std::string packageName, SinglePkgGUIPoolOnRelease onRelease, int capacity)
    : PackageName(std::move(packageName)), onRelease_(std::move(onRelease)) {
  capacity_ = capacity;
}

// The sub-pools' callbacks capture this and use PackageName and onRelease_, so the pools are
// cleared while those members still exist.
SinglePkgGUIPool::~SinglePkgGUIPool() { Clear(); }

GComponentPtr SinglePkgGUIPool::Get(const std::string& resName, bool visible) {
  GComponentPtr obj = MixedObjectPoolBase::Get(resName);
  if (obj) obj->SetVisible(visible);
  return obj;
}

void SinglePkgGUIPool::Release(const GComponentPtr& obj) {
  if (!obj) return;
  const auto& item = obj->GetPackageItem();
  if (!item) {
    Log::Error("[SinglePkgGUIPool(" + PackageName + ")] " + obj->Name() + " was not created from a package");
    return;
  }
  Release(item->name, obj);
}

void SinglePkgGUIPool::Release(const std::string& resName, GComponentPtr obj) {
  if (!obj) return;
  // Without this check a later Get could hand out a disposed component.
  if (obj->IsDisposed()) {
    Log::Warn("[SinglePkgGUIPool(" + PackageName + ")] " + obj->Name() + " has been disposed. but you still release it.");
    return;
  }
  MixedObjectPoolBase::Release(resName, std::move(obj));
}

std::unique_ptr<IObjectPool<GComponentPtr>> SinglePkgGUIPool::CreatePool(const std::string& resName) {
  return std::make_unique<ObjectPool<GComponentPtr>>(
      "GUIPool-" + PackageName + "/" + resName, [this, resName] { return OnCreate(resName); },
      [this, resName](GComponentPtr& obj) { OnRelease(resName, obj); },
      [](GComponentPtr& obj) {
        if (obj) obj->Dispose();
      });
}

GComponentPtr SinglePkgGUIPool::OnCreate(const std::string& resName) {
  return platform::UIPackage::CreateObject(PackageName, resName);
}

void SinglePkgGUIPool::OnRelease(const std::string& resName, const GComponentPtr& obj) {
  // A custom callback replaces the hiding, so it must hide the component itself if that is wanted.
  if (onRelease_) {
    onRelease_(resName, obj);
  } else if (obj) {
    obj->SetVisible(false);
  }
}

void SinglePkgGUIPool::OnDestroy(const std::string&, const GComponentPtr& obj) {
  if (obj) obj->Dispose();
}

}  // namespace core
