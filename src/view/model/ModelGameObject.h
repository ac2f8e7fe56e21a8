// The base of every display object: a pooled handle that keeps position,
// scale, rotation and visibility while it has no instance, loads its instance
// from the instance pools keyed by its model resource string (at once when the
// pool has its template, else asynchronously through the subclass's loader),
// and can lose and regain the instance at any time. Subclasses say how to load
// and set up an instance; the manager creates, starts and destroys them.
//
//   auto obj = std::make_shared<view::FakeObject>();   // what a DryRun hands out
//   obj->Init(view::InitFlag::None, pools);
//   obj->SetRes(view::ModelResHelper::ParseRes("M:tree"));
//   obj->SetPosition({1, 0, 0});                        // kept until an instance exists
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ModelPrefabPools.h"
#include "platform/tasks/Task.h"
#include "view/model/ModelObject.h"
#include "view/render/CameraCull.h"

namespace view {

// Where transform operations go: stored values, or an instance's node.
class ITransformApply {
 public:
  virtual ~ITransformApply() = default;
  virtual bool Visiable() const = 0;
  virtual void SetVisiable(bool visible) = 0;
  virtual platform::Vector3 Position() const = 0;
  virtual void SetPosition(platform::Vector3 position) = 0;
  virtual platform::Vector3 Scale() const = 0;
  virtual void SetScale(platform::Vector3 scale) = 0;
  virtual platform::Quaternion Rotation() const = 0;
  virtual void SetRotation(platform::Quaternion rotation) = 0;
  virtual void Apply() {}
};

class TransformDataOnly final : public ITransformApply {
 public:
  bool Visiable() const override { return visible_; }
  void SetVisiable(bool visible) override { visible_ = visible; }
  platform::Vector3 Position() const override { return position_; }
  void SetPosition(platform::Vector3 position) override { position_ = position; }
  platform::Vector3 Scale() const override { return scale_; }
  void SetScale(platform::Vector3 scale) override { scale_ = scale; }
  platform::Quaternion Rotation() const override { return rotation_; }
  void SetRotation(platform::Quaternion rotation) override { rotation_ = rotation; }
  void Reset();
  void ApplyOther(const ITransformApply& other);

 private:
  bool visible_ = true;
  platform::Vector3 position_;
  platform::Vector3 scale_ = platform::Vector3::One();
  platform::Quaternion rotation_ = platform::Quaternion::Identity();
};

// Writes straight to an instance's node; the scale is multiplied by the
// resource's scale. Every write reports its kind to the change handler.
class TransformObj : public ITransformApply {
 public:
  using ChangeHandler = std::function<void(TransformChangeType)>;
  bool Visiable() const override;
  void SetVisiable(bool visible) override;
  platform::Vector3 Position() const override;
  void SetPosition(platform::Vector3 position) override;
  platform::Vector3 Scale() const override;
  void SetScale(platform::Vector3 scale) override;
  platform::Quaternion Rotation() const override;
  void SetRotation(platform::Quaternion rotation) override;
  void Apply() override;
  void SetTarget(platform::GameObject* target, float resScale, const ITransformApply* other, ChangeHandler onChange);
  void ApplyOther(const ITransformApply& other);

 protected:
  void Changed(TransformChangeType type) {
    if (action_) action_(type);
  }
  platform::Ref<platform::GameObject> target_;
  float resScale_ = 1.0f;
  ChangeHandler action_;
};

// As TransformObj, and moves the attached parts that follow the parent.
class TransformObjParent final : public TransformObj {
 public:
  void SetPosition(platform::Vector3 position) override;
  void SetScale(platform::Vector3 scale) override;
  void SetRotation(platform::Quaternion rotation) override;
  void SetParts(const std::vector<std::shared_ptr<IModelObject>>* parts) { parts_ = parts; }

 private:
  const std::vector<std::shared_ptr<IModelObject>>* parts_ = nullptr;
};

// Mount points of an instance, recorded with the asset.
class NodeMounter : public platform::Component {
 public:
  struct NodeCell {
    std::string name;
    platform::Ref<platform::GameObject> trans;
    platform::Vector3 pos;
  };
  std::vector<NodeCell> nodeList;
  void SetNodeTransform(const std::string& key, platform::GameObject* node);
  platform::GameObject* GetNodeTransform(std::string_view key) const;
  platform::Vector3 GetNodeRecordPos(std::string_view key) const;
  // Depth first by name, the parent itself first.
  static platform::GameObject* FindNode(platform::GameObject* parent, std::string_view name);
  std::unique_ptr<platform::Component> Clone() const override;
};

class ModelLayerHelper {
 public:
  // Lower on the screen draws over higher: -(y * 1000), truncated.
  static std::int32_t PosYToSortingOrder(float y);
};

class ModelGameObject : public IModelObject,
                        public ICullItem,
                        public core::IObjHandle<core::GameObjectRef>,
                        public std::enable_shared_from_this<ModelGameObject> {
 public:
  ModelGameObject();
  ~ModelGameObject() override;
  ModelGameObject(const ModelGameObject&) = delete;
  ModelGameObject& operator=(const ModelGameObject&) = delete;

  // IModelObject
  std::string Name() const override { return name_; }
  InitFlag GetInitFlag() const override { return initFlag_; }
  void SetInitFlag(InitFlag flag) override { initFlag_ = flag; }
  std::int32_t Tag() const override { return tag_; }
  void SetTag(std::int32_t tag) override { tag_ = tag; }
  LoadStatus LoadedStatus() const override { return loadedStatus_; }
  std::int32_t ID() const override { return id_; }
  void SetID(std::int32_t id) override { id_ = id; }
  void Init(InitFlag flag, std::weak_ptr<core::ModelPrefabPools> prefabPool) override;
  void SetName(std::string name) override;
  bool Visiable() const override { return transformApply_->Visiable(); }
  void SetVisiable(bool visible) override;
  platform::Vector3 Position() const override { return transformApply_->Position(); }
  void SetPosition(platform::Vector3 position) override;
  platform::Vector3 Scale() const override { return transformApply_->Scale(); }
  void SetScale(platform::Vector3 scale) override;
  platform::Quaternion Rotation() const override { return transformApply_->Rotation(); }
  void SetRotation(platform::Quaternion rotation) override;
  platform::Vector3 OffsetPosition() const override { return offsetPosition_; }
  void SetOffsetPosition(platform::Vector3 offset) override;
  float EndTime() const override { return endTime_; }
  void SetEndTime(float time) override { endTime_ = time; }
  std::int32_t CustomLayerID() const override { return customLayerID_; }
  void SetCustomLayerID(std::int32_t id) override;
  std::int32_t CustomSortOrder() const override { return customSortOrder_; }
  void SetCustomSortOrder(std::int32_t order) override;
  bool DynamicSortOrderEnable() const override { return dynamicSortOrderEnable_; }
  void SetDynamicSortOrderEnable(bool enable) override { dynamicSortOrderEnable_ = enable; }
  void Start(IModelObjectFactory* factory) override;
  void Destroy() override;
  void DestroyObj() override;
  const ModelResPtr& Res() const override { return modelRes_; }
  void SetRes(ModelResPtr res) override;
  IModelPart* Body() override { return nullptr; }
  void SetPart(const std::shared_ptr<IModelObject>& part, PartUpMask partUpMask) override;
  void UnsetPart(const IModelObject* part) override;
  std::shared_ptr<IModelObject> GetPart(std::string_view name) const override;
  IModelObject* ParentPart() const override { return parentPart_; }
  void SetParentPart(IModelObject* parent) override { parentPart_ = parent; }
  std::int32_t PartMask() const override { return partMask_; }
  void SetPartMask(std::int32_t mask) override { partMask_ = mask; }
  void SetLoadedCallBack(LoadedCallback callback) override;
  platform::GameObject* LoadedInstance() const override;

  // ICullItem
  int Index() const override { return index_; }
  void SetIndex(int index) override { index_ = index; }
  CullState GetCullState() const override { return cullState_; }
  void SetCullState(CullState state) override { cullState_ = state; }
  UpdateMethod GetUpdateMethod() const override { return UpdateMethod::PerFrame; }
  void SetRendering(bool visible, bool init) override;
  float CullRadius() const override { return modelRes_ ? modelRes_->CullRadius : 4.0f; }
  platform::BoundingSphere GetBoundingSphere() const override;

  // The instance-pool handle.
  bool IsAlive(std::string_view rawRes) override;
  void RecycleObj() override { DestroyObj(); }

  // The instance exists.
  bool IsAlive() const { return obj_.Get() != nullptr; }
  // The instance, or null.
  platform::GameObject* Instance() const { return obj_.Get(); }
  // The root when created with CreateRoot, else null.
  platform::GameObject* Root() const { return root_.Get(); }
  // What the loaded callbacks receive: the root with CreateRoot, else the instance.
  platform::GameObject* ShownObject() const { return createRoot_ ? root_.Get() : obj_.Get(); }
  IModelObjectFactory* Factory() const { return factory_; }
  const std::vector<std::shared_ptr<IModelObject>>& Parts() const { return parts_; }

  // Starts showing the instance; nothing in the base.
  virtual void CreateObj() {}
  platform::GameObject* GetMountTrans(std::string_view node);
  platform::Vector3 GetMountPosition(std::string_view node);
  // Forgets the cached mount component; the next mount lookup reads it from the current instance.
  // Also done whenever the instance goes or is replaced, since a pooled instance's mounter then
  // belongs to whichever object takes it next.
  void ResetMountComp() { mouterComp_ = nullptr; }

  // Roots given back and waiting for reuse (shared by all display objects).
  static std::size_t StaticPoolSize();

 protected:
  virtual void UpdateLayerID() = 0;
  virtual void UpdateSortOrder(std::int32_t order) = 0;
  virtual void OnLoadedInit() {}
  // Loads the template for `res`; none in the base.
  virtual platform::Task<LoadResult> LoadImpl(std::string res);

  // The common show step: nothing without a resource or while an instance is
  // shown; a ready pool's instance at once; else the asynchronous load.
  void ShowFromPoolOrLoad();
  // The pool item of the object's resource string, made when missing; null without pools.
  core::ModelPrefabPoolItem* PoolItem() const;
  void OnTransformChange(TransformChangeType type);
  void SetLoadedStatus(LoadStatus status) { loadedStatus_ = status; }

  std::weak_ptr<core::ModelPrefabPools> prefabPool_;
  bool createRoot_ = false;
  std::string name_;
  ModelResPtr modelRes_;
  platform::Ref<platform::GameObject> obj_;
  IModelObjectFactory* factory_ = nullptr;

 private:
  static platform::Task<> CreateAsync(std::shared_ptr<ModelGameObject> self, std::int32_t id, std::string res);
  bool TryCreateFromPool();
  void LoadedOK(platform::GameObject* newObj);
  void UseApplier(ITransformApply* applier);
  TransformObj& ObjApplier();
  TransformObjParent& ParentApplier();
  static platform::GameObject* AllocRoot();
  static void ReturnRoot(platform::GameObject* root);
  NodeMounter* MountComp();

  std::vector<std::shared_ptr<IModelObject>> cache_;
  std::unique_ptr<TransformObj> transformObj_;
  std::unique_ptr<TransformObjParent> transformObjParent_;
  TransformDataOnly transformDataOnly_;
  ITransformApply* transformApply_ = &transformDataOnly_;
  InitFlag initFlag_ = InitFlag::None;
  std::int32_t tag_ = 0;
  std::int32_t id_ = 0;
  platform::Ref<platform::GameObject> root_;
  std::int32_t customSortOrder_ = 0;
  std::int32_t customLayerID_ = -1;
  bool dynamicSortOrderEnable_ = true;
  LoadStatus loadedStatus_ = LoadStatus::None;
  std::vector<LoadedCallback> onLoaded_;
  platform::Vector3 offsetPosition_;
  std::int32_t partMask_ = 0;
  std::vector<std::shared_ptr<IModelObject>> parts_;
  float endTime_ = 0.0f;
  IModelObject* parentPart_ = nullptr;
  CullState cullState_ = CullState::NONE;
  int index_ = -1;
  platform::Ref<NodeMounter> mouterComp_;
};

// What a DryRun creates: it keeps position, look, id and expiry and never shows anything.
class FakeObject final : public ModelGameObject {
 protected:
  void UpdateLayerID() override {}
  void UpdateSortOrder(std::int32_t) override {}
};

}  // namespace view
