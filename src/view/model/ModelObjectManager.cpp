/*
 * Moves each display object along one path: Create takes it from the class pool and queues it,
 * Update starts queued objects within a per-frame budget, and Destroy takes it out of the lists
 * and hands it back to the pool. The lists share ownership of the same objects, so a started
 * object can also be a one-shot and a tiny one. Awake has to run before Create, which answers null
 * until then and again after Shutdown. The live manager is one static pointer, overwritten by the
 * latest Awake.
 */
#include "view/model/ModelObjectManager.h"

#include <algorithm>
#include <exception>

#include "data/params/ViewModel.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "view/model/ModelGameObject.h"
#include "view/model/SpriteHelper.h"
#include "view/render/EffectComponents.h"
#include "view/scene/CameraManager.h"

namespace view {

namespace detail_ModelObjectManager {
ModelObjectManager*& Instance() {
  static ModelObjectManager* instance = nullptr;
  return instance;
}
bool Remove(std::vector<std::shared_ptr<IModelObject>>& list, const IModelObject* obj) {
  auto it = std::find_if(list.begin(), list.end(), [obj](const auto& o) { return o.get() == obj; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}
ICullItem* AsCullItem(IModelObject* obj) { return dynamic_cast<ICullItem*>(obj); }
}  // namespace detail_ModelObjectManager

void ModelObjectClassPool::Release(std::shared_ptr<IModelObject> obj) {
  if (!obj) return;
  // The key is the object's dynamic type, because Get<T> looks under typeid(T); the static type
  // would put all classes in one list. It is taken before the move empties obj.
  const std::type_index type(typeid(*obj));
  idle_[type].push_back(std::move(obj));
}

std::size_t ModelObjectClassPool::IdleCount() const {
  std::size_t n = 0;
  for (const auto& [type, list] : idle_) n += list.size();
  return n;
}

void ModelCuller::SetCamera(platform::Camera* cam) {
  if (auto* culler = CameraCullHelper::GetProvider<ModelCuller>(true)) culler->Setup(cam);
}

ModelObjectManager::ModelObjectManager() = default;

ModelObjectManager::~ModelObjectManager() { Shutdown(); }

IModelObjectFactory* ModelObjectManager::GetInstance() { return detail_ModelObjectManager::Instance(); }
ModelObjectManager* ModelObjectManager::Live() { return detail_ModelObjectManager::Instance(); }

void ModelObjectManager::Awake() {
  detail_ModelObjectManager::Instance() = this;
  live_ = true;
  genId_ = 0;
  prefabPool_ = std::make_shared<core::ModelPrefabPools>();
  if (data::ClientParameterFields::UseCuller) {
    modelCuller_ = std::make_shared<ModelCuller>();
    CameraCullHelper::RegisterProvider(modelCuller_);
  }
  // The callback captures this, so Shutdown has to remove the subscription before the manager goes
  // away.
  cameraSubscription_ = CameraManager::Instance().OnRenderCameraChange().Add([this](platform::Camera* cam) {
    if (!cam || !data::ClientParameterFields::UseCuller || !modelCuller_) return;
    CameraCullSystem::Setup(&cam->GetGameObject());
    modelCuller_->Setup(cam);
  });
}

std::shared_ptr<IModelObject> ModelObjectManager::Create(const ModelResPtr& res, InitFlag flag) {
  if (!res || destroyed_ || !live_) return nullptr;
  const bool dryRun = HasFlag(flag, InitFlag::DryRun);
  // A resource without a provider can still be made as a dry run, since FakeObject comes straight
  // from the class pool.
  if (!res->provider && !dryRun) return nullptr;
  std::shared_ptr<IModelObject> obj;
  if (dryRun) {
    obj = pool_.Get<FakeObject>();
  } else {
    obj = res->provider->Create(pool_);
  }
  if (!obj) return nullptr;
  // The counter is raised first, so ids run 1, 2, 3 and 0 is left for objects that are not in use.
  // A recycled object gets a fresh id here, which keeps an old id from finding it.
  obj->SetID(++genId_);
  obj->Init(flag, prefabPool_);
  emitQueue_.push_back(obj);
  if (res->duraTime > 0) oneShotList_.push_back(obj);
  obj->SetRes(res);
  return obj;
}

void ModelObjectManager::StartOne(const std::shared_ptr<IModelObject>& obj) {
  obj->Start(this);
  modelList_.push_back(obj);
  const InitFlag flag = obj->GetInitFlag();
  if (HasFlag(flag, InitFlag::Tiny)) {
    tinyQueue_.push_back(obj);
    // With a limit of 3, the fourth tiny object makes the size 4, so the front one leaves the
    // queue and loses its instance. DestroyObj drops only the instance: the object keeps its id
    // and its place in modelList_.
    if (static_cast<std::int32_t>(tinyQueue_.size()) > data::ClientParameterFields::ModelTinyMaxSize) {
      std::shared_ptr<IModelObject> oldest = tinyQueue_.front();
      tinyQueue_.erase(tinyQueue_.begin());
      oldest->DestroyObj();
    }
  }
  if (data::ClientParameterFields::UseCuller && HasFlag(flag, InitFlag::UseCuller)) {
    if (!modelCuller_) {
      modelCuller_ = std::make_shared<ModelCuller>();
      CameraCullHelper::RegisterProvider(modelCuller_);
    }
    if (ICullItem* item = detail_ModelObjectManager::AsCullItem(obj.get())) modelCuller_->Push(item);
  } else {
    obj->SetRendering(true, true);
  }
}

void ModelObjectManager::Update() {
  // The budget is set anew each frame, so what one frame leaves unused is not saved. With 15 per
  // frame, 40 queued objects start as 15, 15 and 10.
  countPerFrame_ = data::ClientParameterFields::ModelClonePerFrame;
  while (!emitQueue_.empty() && countPerFrame_ >= 1) {
    --countPerFrame_;
    std::shared_ptr<IModelObject> obj = emitQueue_.front();
    // Taken off the queue before it starts, so code run by the start sees a queue without this
    // object; the local pointer keeps it alive meanwhile.
    emitQueue_.erase(emitQueue_.begin());
    StartOne(obj);
  }
  const float now = platform::Time::CurrentTime();
  // Walks backwards so that erasing entry i leaves the entries still to visit in place.
  for (std::size_t i = oneShotList_.size(); i-- > 0;) {
    if (i >= oneShotList_.size()) continue;  // a destroy removed more than one entry
    std::shared_ptr<IModelObject> obj = oneShotList_[i];
    // EndTime 0 is "none": a one-shot still waiting for its start has not begun its time.
    if (obj->EndTime() > 0 && obj->EndTime() < now) {
      oneShotList_.erase(oneShotList_.begin() + static_cast<std::ptrdiff_t>(i));
      Destroy(obj, false);
    }
  }
}

void ModelObjectManager::Destroy(const std::shared_ptr<IModelObject>& obj, bool tryClear) {
  if (!obj) return;
  using detail_ModelObjectManager::Remove;
  // Every list is searched, since an object can be in several. Only the first two results decide
  // ownership: an object held here is either waiting or started.
  const bool waiting = Remove(emitQueue_, obj.get());
  const bool started = Remove(modelList_, obj.get());
  Remove(oneShotList_, obj.get());
  Remove(tinyQueue_, obj.get());
  if (!waiting && !started) return;  // destroyed already, or another manager's
  if (data::ClientParameterFields::UseCuller && HasFlag(obj->GetInitFlag(), InitFlag::UseCuller) && modelCuller_) {
    if (ICullItem* item = detail_ModelObjectManager::AsCullItem(obj.get())) modelCuller_->Pop(item);
  }
  core::IObjectPool<core::GameObjectRef>* instancePool = nullptr;
  std::string rawRes;
  if (tryClear && obj->Res() && prefabPool_) {
    // The resource string and hadRes are read before obj->Destroy(), which resets the object. The
    // pool is looked up without making one, and it is cleared only after the object has let go of
    // its instance.
    rawRes = obj->Res()->rawRes;
    instancePool = prefabPool_->GetPool(rawRes, false);
  }
  const bool hadRes = obj->Res() != nullptr;
  obj->Destroy();
  if (instancePool) instancePool->TryClear();
  if (hadRes) pool_.Release(obj);
}

std::shared_ptr<IModelObject> ModelObjectManager::GetOneShotObject(std::int32_t id) {
  for (const auto& obj : oneShotList_) {
    if (obj->ID() == id) return obj;
  }
  return nullptr;
}

std::shared_ptr<IModelObject> ModelObjectManager::GetOneShotObjectByRes(std::string_view modelRes) {
  for (const auto& obj : oneShotList_) {
    if (obj->Res() && obj->Res()->rawRes == modelRes) return obj;
  }
  return nullptr;
}

void ModelObjectManager::SetAsOneShot(const std::shared_ptr<IModelObject>& obj, float time) {
  if (!obj) return;
  if (std::find(oneShotList_.begin(), oneShotList_.end(), obj) == oneShotList_.end()) oneShotList_.push_back(obj);
  // The time counts from now and replaces any earlier end. At time 10 with 2 given, the end is 12,
  // and the first Update later than 12 destroys the object.
  obj->SetEndTime(platform::Time::CurrentTime() + time);
}

std::shared_ptr<IModelObject> ModelObjectManager::GetObject(std::int32_t id) {
  for (const auto& obj : modelList_) {
    if (obj->ID() == id) return obj;
  }
  // Objects that still wait for their start are found too, so an id works as soon as Create
  // returns.
  for (const auto& obj : emitQueue_) {
    if (obj->ID() == id) return obj;
  }
  return nullptr;
}

void ModelObjectManager::SetTimeScale(float timeScale) {
  try {
    for (const auto& obj : modelList_) {
      if (auto* pause = obj->GetComp<IWorldPause>()) pause->SetTrailPause(timeScale == 0);
      if (obj->Res() && obj->Res()->timeStopAni) {
        if (auto* body = dynamic_cast<ISpriteBody*>(obj->Body())) body->SetTimeScale(timeScale);
      }
    }
  } catch (const std::exception& e) {
    platform::Debug::LogError(std::string("[ModelObjectManager] SetTimeScale: ") + e.what());
  }
}

void ModelObjectManager::SetObjectRender(std::int32_t tag, bool render) {
  // Loops over a copy, so a change to modelList_ during SetRendering cannot break the iteration.
  // The tag is a bit mask: 3 reaches objects tagged 1 or 2, and 0 reaches none.
  const std::vector<std::shared_ptr<IModelObject>> started = modelList_;
  for (const auto& obj : started) {
    if ((obj->Tag() & tag) != 0) obj->SetRendering(render, false);
  }
}

void ModelObjectManager::SetPoolCapacity(const std::string& rawRes, int capacity) {
  if (!prefabPool_) return;
  // The pool is made when missing: a capacity is set as its object is made, before its first load
  // opens the pool.
  if (auto* pool = prefabPool_->GetPool(rawRes, true)) pool->SetCapacity(capacity);
}

void ModelObjectManager::OnDestroy() { Shutdown(); }

// Reached from both OnDestroy and the destructor; live_ makes the second call, or one without
// Awake, do nothing. Setting destroyed_ first makes Create refuse while objects are being torn
// down.
void ModelObjectManager::Shutdown() {
  if (!live_) return;
  live_ = false;
  destroyed_ = true;
  if (cameraSubscription_ != 0) {
    CameraManager::Instance().OnRenderCameraChange().Remove(cameraSubscription_);
    cameraSubscription_ = 0;
  }
  emitQueue_.clear();
  oneShotList_.clear();
  tinyQueue_.clear();
  // The list is emptied before the objects are destroyed, so a call back into Destroy finds
  // nothing and returns. The culler and the prefab pools go later because the objects may still
  // use them here.
  const std::vector<std::shared_ptr<IModelObject>> started = std::move(modelList_);
  modelList_.clear();
  for (const auto& obj : started) obj->Destroy();
  if (modelCuller_) {
    modelCuller_->Dispose();
    CameraCullHelper::UnregisterProvider(modelCuller_);
    modelCuller_.reset();
  }
  // Cleared only if it still points here, so a manager that woke later keeps its place.
  if (detail_ModelObjectManager::Instance() == this) detail_ModelObjectManager::Instance() = nullptr;
  if (prefabPool_) prefabPool_->Dispose();
  pool_.Dispose();
  SpriteAtlasHelper::UnloadAll();
  SpriteHelper::UnloadAll();
  if (platform::Engine::CurrentOrNull() != nullptr) platform::AssetManager::Current().UnloadUnusedAssets(10);
}

}  // namespace view
