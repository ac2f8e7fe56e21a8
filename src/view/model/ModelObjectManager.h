// The factory and owner of a scene's display objects: it makes them from
// parsed model resource strings out of its class pool, starts at most
// ModelClonePerFrame of them per frame (in creation order), keeps at most
// ModelTinyMaxSize small effects with an instance, shows them or hands them to
// the camera culler, and destroys one-shots when their time is up. One lives
// in each scene that shows display objects; GetInstance() answers none when
// no manager lives, and callers then make nothing.
//
//   auto* manager = platform::GameObject::Create("Models")->AddComponent<view::ModelObjectManager>();
//   if (view::IModelObjectFactory* factory = view::ModelObjectManager::GetInstance())
//     auto fx = factory->Create(view::ModelResHelper::ParseRes("M:vfx_hit#time:1"), view::InitFlag::Tiny);
#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/ModelPrefabPools.h"
#include "platform/engine/Component.h"
#include "view/model/ModelObject.h"
#include "view/render/CameraCull.h"

namespace view {

class ModelGameObject;

// Idle display objects by class; an object goes back to the list of its own class.
class ModelObjectClassPool {
 public:
  template <class T>
  std::shared_ptr<T> Get() {
    auto& idle = idle_[std::type_index(typeid(T))];
    while (!idle.empty()) {
      std::shared_ptr<IModelObject> obj = std::move(idle.back());
      idle.pop_back();
      if (auto typed = std::dynamic_pointer_cast<T>(obj)) return typed;
    }
    return std::make_shared<T>();
  }
  void Release(std::shared_ptr<IModelObject> obj);
  std::size_t IdleCount() const;
  void Dispose() { idle_.clear(); }

 private:
  std::map<std::type_index, std::vector<std::shared_ptr<IModelObject>>> idle_;
};

// The display objects' camera culler.
class ModelCuller : public CameraDefaultCuller {
 public:
  // Sets up the culler of this type (made when missing) for the camera.
  static void SetCamera(platform::Camera* cam);
};

class ModelObjectManager : public platform::Component, public IModelObjectFactory {
 public:
  ModelObjectManager();
  ~ModelObjectManager() override;

  // The live manager, or null.
  static IModelObjectFactory* GetInstance();
  static ModelObjectManager* Live();

  std::shared_ptr<IModelObject> Create(const ModelResPtr& res, InitFlag flag) override;
  void Destroy(const std::shared_ptr<IModelObject>& obj, bool tryClear) override;
  std::shared_ptr<IModelObject> GetOneShotObject(std::int32_t id) override;
  std::shared_ptr<IModelObject> GetOneShotObjectByRes(std::string_view modelRes) override;
  void SetAsOneShot(const std::shared_ptr<IModelObject>& obj, float time) override;
  std::shared_ptr<IModelObject> GetObject(std::int32_t id) override;
  void SetTimeScale(float timeScale) override;
  void SetObjectRender(std::int32_t tag, bool render) override;
  void SetPoolCapacity(const std::string& rawRes, int capacity) override;

  const std::shared_ptr<core::ModelPrefabPools>& PrefabPool() const { return prefabPool_; }
  ModelObjectClassPool& ClassPool() { return pool_; }
  const std::vector<std::shared_ptr<IModelObject>>& ModelList() const { return modelList_; }
  const std::vector<std::shared_ptr<IModelObject>>& EmitQueue() const { return emitQueue_; }
  const std::vector<std::shared_ptr<IModelObject>>& OneShotList() const { return oneShotList_; }
  const std::vector<std::shared_ptr<IModelObject>>& TinyQueue() const { return tinyQueue_; }
  ModelCuller* Culler() const { return modelCuller_.get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartOne(const std::shared_ptr<IModelObject>& obj);
  void Shutdown();

  std::vector<std::shared_ptr<IModelObject>> modelList_;
  std::vector<std::shared_ptr<IModelObject>> emitQueue_;
  std::vector<std::shared_ptr<IModelObject>> oneShotList_;
  std::vector<std::shared_ptr<IModelObject>> tinyQueue_;
  ModelObjectClassPool pool_;
  std::shared_ptr<core::ModelPrefabPools> prefabPool_;
  std::shared_ptr<ModelCuller> modelCuller_;
  bool destroyed_ = false;
  bool live_ = false;
  int cameraSubscription_ = 0;
  std::int32_t countPerFrame_ = 0;
  std::int32_t genId_ = 0;
};

}  // namespace view
