/*
 * Lends instances of display models from one pool per asset. Spawn finds or makes the asset's
 * pool, gives it the template, takes an instance for the holder and records the asset name under
 * the instance id. Taking an instance undoes the hiding done when it was released and restores the
 * template's local placement.
 */
#include "core/ModelPrefabPools.h"

namespace core {

ModelPrefabPoolItem::ModelPrefabPoolItem(std::string assetName) : PrefabPool(std::move(assetName), true) {}

// Disposes at this level, while virtual calls still reach this class's overrides; from a base
// destructor they would resolve to the base versions.
ModelPrefabPoolItem::~ModelPrefabPoolItem() { Dispose(); }

GameObjectRef ModelPrefabPoolItem::Get(Handle* handler) {
  GameObjectRef obj = WeakReferencePool::Get(handler);
  platform::GameObject* go = obj.Get();
  if (!go) return nullptr;
  go->SetHideFlags(go->GetHideFlags() & ~platform::HideFlags::HideInInspector);
  auto& t = go->GetTransform();
  // Detaching comes before the template's values are written, so they are local to the scene root
  // and not to a former parent.
  t.SetParent(nullptr, false);
  if (platform::GameObject* prefab = Prefab()) {
    const auto& p = prefab->GetTransform();
    t.SetLocalPosition(p.LocalPosition());
    t.SetLocalRotation(p.LocalRotation());
    t.SetLocalScale(p.LocalScale());
  }
  return obj;
}

void ModelPrefabPoolItem::OnRelease(GameObjectRef& obj) {
  if (platform::GameObject* go = obj.Get()) {
    go->SetActive(false);
    go->SetHideFlags(go->GetHideFlags() | platform::HideFlags::HideInInspector);
  }
}

void ModelPrefabPoolItem::OnDestroy(GameObjectRef obj) { platform::Object::Destroy(obj.Get()); }

void ModelPrefabPoolItem::DisposeAssetHandles() { PrefabPool::DisposeAssetHandles(); }

ModelPrefabPools::ModelPrefabPools() : MixedPrefabPool("ModelPrefabPools", true) {}

ModelPrefabPools::~ModelPrefabPools() { Clear(); }

GameObjectRef ModelPrefabPools::Spawn(const std::string& assetUrl, platform::GameObject* prefabAsset,
                                      IObjHandle<GameObjectRef>* hander) {
  // Refused before GetItem, so a bad request leaves no empty pool behind.
  if (assetUrl.empty() || UnityObjectUtils::IsNullPtr(GameObjectRef(prefabAsset))) return nullptr;
  ModelPrefabPoolItem* pool = GetItem(assetUrl);
  prefabAsset->SetActive(false);
  pool->Setup(prefabAsset);
  GameObjectRef obj = pool->Get(hander);
  if (UnityObjectUtils::IsNullPtr(obj)) return nullptr;
  AddInstancedAssetName(obj->GetInstanceID(), assetUrl);
  return obj;
}

ModelPrefabPoolItem* ModelPrefabPools::GetItem(const std::string& assetName) {
  return dynamic_cast<ModelPrefabPoolItem*>(GetPool(assetName, true));
}

std::unique_ptr<IObjectPool<GameObjectRef>> ModelPrefabPools::CreatePool(const std::string& assetName) {
  return std::make_unique<ModelPrefabPoolItem>(assetName);
}

}  // namespace core
