/*
 * Hands out prefab instances from one pool per asset name and notes each instance's id with the
 * name it was taken under. Get writes that note, and both Release overloads take it out again to
 * find the pool the object goes back to. An object without a note ends in RefuseRelease.
 */
#include "core/MixedPrefabPool.h"

#include "core/Exceptions.h"
#include "core/Log.h"

namespace core {

MixedPrefabPool::MixedPrefabPool(std::string name, bool autoDisposeAssets)
    : name_(std::move(name)), autoDisposeAssets_(autoDisposeAssets) {}

// A virtual call in a destructor stops at this class, so a Clear overridden in a derived class
// would not run from here.
MixedPrefabPool::~MixedPrefabPool() { Clear(); }

PrefabPool* MixedPrefabPool::GetPrefabPool(const std::string& assetName) {
  // The cast gives null when there is no pool or it is of another kind, so callers test the
  // result.
  return dynamic_cast<PrefabPool*>(GetPool(assetName, true));
}

bool MixedPrefabPool::IsReady(const std::string& assetName) {
  PrefabPool* pool = GetPrefabPool(assetName);
  return pool && pool->IsReady();
}

void MixedPrefabPool::AddAssetHandle(const std::string& assetName, std::shared_ptr<platform::AssetHandle> handle) {
  if (PrefabPool* pool = GetPrefabPool(assetName)) pool->AddAssetHandle(std::move(handle));
}

GameObjectRef MixedPrefabPool::Get(const std::string& assetName, IObjHandle<GameObjectRef>* handle) {
  GameObjectRef obj = MixedObjectPoolBaseEx::Get(assetName, handle);
  // Checked before the id is read, so a failed Get leaves no record behind.
  if (UnityObjectUtils::IsNullPtr(obj)) return nullptr;
  AddInstancedAssetName(obj->GetInstanceID(), assetName);
  return obj;
}

void MixedPrefabPool::Release(const GameObjectRef& obj) {
  if (UnityObjectUtils::IsNullPtr(obj)) return;
  std::string assetName;
  // The record goes before the object does, so a second release of the same object finds none and
  // is refused.
  if (RemoveInstancedAssetName(obj->GetInstanceID(), assetName)) {
    GetPool(assetName, true)->Release(obj);
    return;
  }
  RefuseRelease("[PrefabPools(" + name_ + ")]", obj);
}

void MixedPrefabPool::Release(const std::string& type, GameObjectRef obj) {
  if (UnityObjectUtils::IsNullPtr(obj)) return;
  std::string assetName;
  if (RemoveInstancedAssetName(obj->GetInstanceID(), assetName)) {
    // On a mismatch the record is already erased, so destroying the object leaves no stale id in
    // the map.
    if (assetName == type) {
      GetPool(assetName, true)->Release(std::move(obj));
      return;
    }
    Log::Warn("[PrefabPools(" + name_ + ") type:" + type + "] Failed to release a obj(" + obj->Name() +
              ") which is not match the assetName(" + assetName + ")!");
    platform::Object::Destroy(obj.Get());
    return;
  }
  RefuseRelease("[PrefabPools(" + name_ + ") type:" + type + "]", obj);
}

void MixedPrefabPool::RefuseRelease(const std::string& prefix, const GameObjectRef& obj) {
  Log::Warn(prefix + " Failed to release a obj(" + obj->Name() + ") which is not from this pool!");
  // Already idle here (released twice): destroying it would leave a dead entry
  // in the pool, so it stays as it is.
  if (IsIdleHere(obj)) return;
  platform::Object::Destroy(obj.Get());
}

bool MixedPrefabPool::IsIdleHere(const GameObjectRef& obj) {
  bool idle = false;
  ForEachPool([&](const std::string&, IObjectPool<GameObjectRef>& pool) {
    // ForEachPool cannot stop early, so the flag skips the search in the remaining pools after a
    // hit.
    if (!idle) {
      if (auto* base = dynamic_cast<ObjectPoolBase<GameObjectRef>*>(&pool)) idle = base->Contains(obj);
    }
  });
  return idle;
}

void MixedPrefabPool::AddInstancedAssetName(int instanceId, const std::string& assetName) {
  // emplace keeps the existing entry when the id is known, so the earlier asset name survives the
  // throw.
  if (!instIdToAssetName_.emplace(instanceId, assetName).second) {
    throw ArgumentException("An item with the same key has already been added. Key: " + std::to_string(instanceId));
  }
}

bool MixedPrefabPool::RemoveInstancedAssetName(int instanceId, std::string& assetName) {
  auto it = instIdToAssetName_.find(instanceId);
  if (it == instIdToAssetName_.end()) return false;
  // Moved out before erase destroys the stored string; when the id is unknown, assetName is left
  // untouched.
  assetName = std::move(it->second);
  instIdToAssetName_.erase(it);
  return true;
}

std::unique_ptr<IObjectPool<GameObjectRef>> MixedPrefabPool::CreatePool(const std::string& assetName) {
  // GetPool calls this for a name without a pool, then sets the capacity and stores the result.
  return std::make_unique<PrefabPool>(assetName, autoDisposeAssets_);
}

}  // namespace core
