// One PrefabPool per asset name, and the asset name of every instance handed
// out and not yet returned, so that an instance is released to the pool it
// came from. A release of an object this pool did not hand out is refused with
// a warning; one that never came from here is destroyed, one that is already
// idle here (a second release) is left where it is.
//
//   core::MixedPrefabPool pools("Effects", true);
//   pools.AddAssetHandle("Fx/Hit", handle);
//   auto fx = pools.Get("Fx/Hit", holder);
//   pools.Release(fx);
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "core/MixedObjectPoolBase.h"
#include "core/PrefabPool.h"

namespace core {

class MixedPrefabPool : public MixedObjectPoolBaseEx<std::string, GameObjectRef> {
 public:
  MixedPrefabPool(std::string name, bool autoDisposeAssets);
  ~MixedPrefabPool() override;

  // The asset's pool (made when missing) has a live template.
  bool IsReady(const std::string& assetName);
  void AddAssetHandle(const std::string& assetName, std::shared_ptr<platform::AssetHandle> handle);
  // The asset's pool, made when missing.
  PrefabPool* GetPrefabPool(const std::string& assetName);

  using MixedObjectPoolBaseEx::Get;
  // An instance of the asset for the holder, recorded under the asset name;
  // null when none could be had. An id recorded twice throws ArgumentException.
  GameObjectRef Get(const std::string& assetName, IObjHandle<GameObjectRef>* handle) override;

  // Back to the pool it was handed out from. Absent or destroyed: nothing.
  void Release(const GameObjectRef& obj);
  // The same, checking that it was handed out under `type`; a mismatch is
  // logged and the object destroyed.
  void Release(const std::string& type, GameObjectRef obj) override;

  void AddInstancedAssetName(int instanceId, const std::string& assetName);
  bool RemoveInstancedAssetName(int instanceId, std::string& assetName);
  std::size_t InstancedCount() const { return instIdToAssetName_.size(); }

 protected:
  std::unique_ptr<IObjectPool<GameObjectRef>> CreatePool(const std::string& assetName) override;
  // An unknown object: a second release of an idle instance is only logged;
  // anything else is logged and destroyed.
  void RefuseRelease(const std::string& prefix, const GameObjectRef& obj);

  std::string name_;
  bool autoDisposeAssets_;

 private:
  bool IsIdleHere(const GameObjectRef& obj);

  std::unordered_map<int, std::string> instIdToAssetName_;
};

}  // namespace core
