// The template pools of display models: every display model is spawned from
// and returned to one ModelPrefabPools owned by the display-object manager.
// An instance handed out is detached to the scene root with the template's
// local placement; an idle one is deactivated and hidden. The pools release
// their asset once nothing uses it (trim with no holder left, or clear-all).
//
//   core::ModelPrefabPools pools;
//   if (pools.IsReady(rawRes)) obj = pools.Get(rawRes, this);
//   else { pools.GetItem(rawRes)->AddAssetHandle(h); obj = pools.Spawn(rawRes, h->Template(), this); }
//   pools.Release(obj);
#pragma once

#include <memory>
#include <string>

#include "core/MixedPrefabPool.h"

namespace core {

class ModelPrefabPoolItem : public PrefabPool {
 public:
  explicit ModelPrefabPoolItem(std::string assetName);
  ~ModelPrefabPoolItem() override;

  PoolType GetPoolType() const override { return PoolType::ModelObject; }
  using PrefabPool::Get;
  // The instance shown again: the hide-in-inspector flag cleared, detached to
  // the scene root, given the template's local position, rotation and scale.
  GameObjectRef Get(Handle* handler) override;

 protected:
  void OnRelease(GameObjectRef& obj) override;
  void OnDestroy(GameObjectRef obj) override;
  void DisposeAssetHandles() override;
};

class ModelPrefabPools : public MixedPrefabPool {
 public:
  ModelPrefabPools();
  ~ModelPrefabPools() override;

  // Null for an empty URL or an absent template. Otherwise the template is
  // deactivated and set up on the asset's pool, and an instance taken for the
  // holder and recorded under the URL.
  GameObjectRef Spawn(const std::string& assetUrl, platform::GameObject* prefabAsset, IObjHandle<GameObjectRef>* hander);
  // The asset's pool, made when missing.
  ModelPrefabPoolItem* GetItem(const std::string& assetName);

 protected:
  std::unique_ptr<IObjectPool<GameObjectRef>> CreatePool(const std::string& assetName) override;
};

}  // namespace core
