// The instances of one engine object template (one asset), with the template
// itself and the asset handles that keep the asset loaded. Instances are
// copies of the template, deactivated when idle. With autoDisposeAssets the
// pool forgets its template and releases its handles as soon as it forgets its
// holders (after a trim with no holder left, or a clear), which lets the asset go.
//
//   core::PrefabPool pool("Models/Tree", true);
//   pool.AddAssetHandle(handle);
//   pool.Setup(handle->Template());
//   core::GameObjectRef tree = pool.Get(holder);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/WeakReferencePool.h"
#include "platform/assets/AssetHandle.h"

namespace core {

class PrefabPool : public WeakReferencePool<platform::GameObject> {
 public:
  PrefabPool(std::string assetName, bool autoDisposeAssets);
  ~PrefabPool() override;

  platform::GameObject* Prefab() const { return prefab_.Get(); }
  // Stores the template (and registers the pool) when there is no live one or
  // it is the same object; a different live template throws
  // InvalidOperationException ("[PrefabPool(<asset>)] prefab is already setup").
  void Setup(platform::GameObject* prefab);
  // The template is present and not destroyed.
  bool IsReady() const;
  // Keeps the handle (once) and registers the pool.
  void AddAssetHandle(std::shared_ptr<platform::AssetHandle> handle);
  std::size_t AssetHandleCount() const { return assetHandles_.size(); }

  // Ready: back to the pool; not ready: the instance is destroyed.
  void Release(GameObjectRef obj) override;
  // Idle instances or holders, a live template, or any asset handle.
  bool IsActive() const override;
  void Dispose() override;

 protected:
  GameObjectRef OnCreate() override;
  void OnRelease(GameObjectRef& obj) override;
  void OnDestroy(GameObjectRef obj) override;
  void OnClearReferences() override;
  // Forgets the template and disposes every handle in order (an error from one
  // leaves it and the ones after it in the list), then empties the list.
  virtual void DisposeAssetHandles();

  bool autoDisposeAssets_;

 private:
  GameObjectRef prefab_;
  std::vector<std::shared_ptr<platform::AssetHandle>> assetHandles_;
};

}  // namespace core
