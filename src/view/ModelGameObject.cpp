/*
 * Moves one pooled instance in and out of a display object. Load first gives back what is held,
 * then takes an instance from a ready pool or loads the template and spawns from it. The pools are
 * held weakly, so each use has to lock them first.
 */
#include "view/ModelGameObject.h"

#include "platform/assets/AssetManager.h"

namespace view {

ModelGameObject::ModelGameObject(std::weak_ptr<core::ModelPrefabPools> pools) : pools_(std::move(pools)) {}

ModelGameObject::~ModelGameObject() { Destroy(); }

bool ModelGameObject::Load(const std::string& rawRes) {
  Destroy();
  auto pools = pools_.lock();
  if (!pools || rawRes.empty()) return false;
  core::GameObjectRef obj;
  if (pools->IsReady(rawRes)) {
    obj = pools->Get(rawRes, this);
  } else {
    auto handle = platform::AssetManager::Current().LoadTemplate(rawRes);
    if (!handle || !handle->IsValid()) return false;
    pools->GetItem(rawRes)->AddAssetHandle(handle);
    obj = pools->Spawn(rawRes, handle->Template(), this);
  }
  if (!obj) return false;
  rawRes_ = rawRes;
  obj_ = obj;
  obj_->SetActive(true);
  return true;
}

void ModelGameObject::Destroy() {
  // The fields are emptied before the release, so a RecycleObj call arriving during it finds
  // nothing to give back twice.
  core::GameObjectRef obj = std::move(obj_);
  obj_.Reset();
  rawRes_.clear();
  if (!obj) return;
  if (auto pools = pools_.lock()) {
    pools->Release(obj);
  } else {
    platform::Object::Destroy(obj.Get());
  }
}

bool ModelGameObject::IsAlive(std::string_view rawRes) { return !rawRes_.empty() && rawRes_ == rawRes && obj_; }

}  // namespace view
