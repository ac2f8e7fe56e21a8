/*
 * Hands out copies of one template and uses the template's state to decide whether a returned copy
 * is pooled or destroyed. Setup and AddAssetHandle each activate the pool, and either a live
 * template or a held handle keeps it active. Dispose, or a clearing of references with
 * autoDisposeAssets_ set, drops both.
 */
#include "core/PrefabPool.h"

#include <algorithm>

#include "core/Exceptions.h"
#include "core/Log.h"

namespace core {

PrefabPool::PrefabPool(std::string assetName, bool autoDisposeAssets)
    : WeakReferencePool<platform::GameObject>(assetName, assetName), autoDisposeAssets_(autoDisposeAssets) {
  assetHandles_.reserve(1);
}

PrefabPool::~PrefabPool() { Dispose(); }

void PrefabPool::Setup(platform::GameObject* prefab) {
  // A destroyed template counts as null here, so a new one may take its place.
  if (!UnityObjectUtils::IsNullPtr(prefab_) && prefab_.Get() != prefab) {
    throw InvalidOperationException("[PrefabPool(" + AssetName() + ")] prefab is already setup");
  }
  prefab_ = prefab;
  Activate();
}

bool PrefabPool::IsReady() const { return !UnityObjectUtils::IsNullPtr(prefab_); }

void PrefabPool::AddAssetHandle(std::shared_ptr<platform::AssetHandle> handle) {
  if (!handle || std::find(assetHandles_.begin(), assetHandles_.end(), handle) != assetHandles_.end()) return;
  assetHandles_.push_back(std::move(handle));
  Activate();
}

void PrefabPool::Release(GameObjectRef obj) {
  if (IsReady()) {
    WeakReferencePool::Release(std::move(obj));
  } else {
    OnDestroy(std::move(obj));
  }
}

bool PrefabPool::IsActive() const { return WeakReferencePool::IsActive() || IsReady() || !assetHandles_.empty(); }

void PrefabPool::Dispose() {
  // The handles go last, so they still hold the asset while the base pool is disposed.
  WeakReferencePool::Dispose();
  DisposeAssetHandles();
}

GameObjectRef PrefabPool::OnCreate() {
  if (!IsReady()) {
    Log::Warn("[PrefabPool(" + AssetName() + ")] can not create game objects, because prefab is not setup");
    return nullptr;
  }
  return GameObjectRef(platform::GameObject::Instantiate(*prefab_.Get()));
}

void PrefabPool::OnRelease(GameObjectRef& obj) {
  if (platform::GameObject* go = obj.Get()) go->SetActive(false);
}

void PrefabPool::OnDestroy(GameObjectRef obj) { platform::Object::Destroy(obj.Get()); }

void PrefabPool::OnClearReferences() {
  if (autoDisposeAssets_) DisposeAssetHandles();
}

void PrefabPool::DisposeAssetHandles() {
  // Reset first, so IsReady is already false while the handles are disposed, and stays false if
  // one of them throws.
  prefab_.Reset();
  for (auto& handle : assetHandles_) handle->Dispose();
  assetHandles_.clear();
}

}  // namespace core
