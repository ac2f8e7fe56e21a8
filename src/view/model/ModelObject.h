// What every user of a display object holds: IModelObject (position, look,
// parts, load state and callbacks), ISpriteBody (the actions of animated
// bodies), IModelObjectFactory (the manager that creates and destroys them)
// and the flags and states they pass and read.
//
//   std::shared_ptr<view::IModelObject> obj = factory->Create(view::ModelResHelper::ParseRes("sp:hero01"), view::InitFlag::None);
//   obj->SetPosition({1, 0, 0});
//   if (auto* body = dynamic_cast<view::ISpriteBody*>(obj->Body())) body->Play("attack", view::AniMode::Atomic, false);
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector.h"
#include "view/model/ModelRes.h"

namespace core {
class ModelPrefabPools;
}

namespace view {

enum class InitFlag : std::int32_t { None = 0, DryRun = 2, Tiny = 4, CreateRoot = 1024, UseCuller = 2048 };
constexpr InitFlag operator|(InitFlag a, InitFlag b) {
  return static_cast<InitFlag>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(InitFlag set, InitFlag bit) {
  return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(bit)) != 0;
}

enum class LoadStatus : std::int32_t { None = 0, Loading = 1, Fail = 2, Success = 3, Instead = 4 };
enum class ModelTag : std::int32_t { None = 0, Battle = 1 };
enum class TransformChangeType : std::int32_t { None = 0, Visibale = 1, Position = 2, Scale = 4, Rotation = 8 };
enum class AniMode : std::int32_t { None = 0, Atomic = 1, Force = 2, Replace = 3 };
enum class MountNode : std::int32_t {
  none = 0,
  v_head = 10,
  v_foot = 20,
  v_hit = 30,
  v_shoot = 40,
  v_shoot2 = 41,
  v_shoot3 = 42,
  v_shoot4 = 43,
  v_weapon = 50,
  v_weapon2 = 51
};

struct AnimParam {
  std::string action;
  AniMode mode = AniMode::None;
  bool loop = false;
};

struct LoadResult {
  LoadStatus status = LoadStatus::None;
  platform::GameObject* prefab = nullptr;
};

class IModelPart {
 public:
  virtual ~IModelPart() = default;
  virtual std::string Name() const = 0;
};

// The actions of an animated body. Durations are in seconds.
class ISpriteBody : public virtual IModelPart {
 public:
  virtual float PlayHit(int style, const std::string& hitAction) = 0;
  virtual float Play(const std::string& action, AniMode aniMode, bool loop) = 0;
  virtual bool IsPlaying() = 0;
  virtual void Stop() = 0;
  virtual std::string Acton() const = 0;
  virtual bool HasAction(const std::string& action) = 0;
  virtual float CustomHitHard() const = 0;
  virtual void SetCustomHitHard(float seconds) = 0;
  virtual float TimeScale() const = 0;
  virtual void SetTimeScale(float scale) = 0;
  virtual bool FlipX() const = 0;
  virtual void SetFlipX(bool flip) = 0;
  virtual bool FlipY() const = 0;
  virtual void SetFlipY(bool flip) = 0;
  virtual platform::Color GetColor() const = 0;
  virtual void SetColor(platform::Color color) = 0;
  virtual platform::Vector3 Pivot() const = 0;
  virtual void SetPivot(platform::Vector3 pivot) = 0;
  virtual AnimParam ActionParam() const = 0;
  virtual void SetTimeScale(const std::string& animName, float speed) = 0;
};

class IModelObject;

class IModelObjectFactory {
 public:
  virtual ~IModelObjectFactory() = default;
  virtual std::shared_ptr<IModelObject> Create(const ModelResPtr& res, InitFlag flag) = 0;
  virtual void Destroy(const std::shared_ptr<IModelObject>& obj, bool tryClear) = 0;
  virtual std::shared_ptr<IModelObject> GetOneShotObject(std::int32_t id) = 0;
  virtual std::shared_ptr<IModelObject> GetOneShotObjectByRes(std::string_view modelRes) = 0;
  virtual void SetAsOneShot(const std::shared_ptr<IModelObject>& obj, float time) = 0;
  virtual std::shared_ptr<IModelObject> GetObject(std::int32_t id) = 0;
  virtual void SetTimeScale(float timeScale) = 0;
  virtual void SetObjectRender(std::int32_t tag, bool render) = 0;
  virtual void SetPoolCapacity(const std::string& rawRes, int capacity) = 0;
};

// A pooled display object: it exists before its instance is loaded and after
// the instance went back, remembering where and how it is shown.
class IModelObject : public virtual IModelPart {
 public:
  using LoadedCallback = std::function<void(platform::GameObject* shown)>;

  virtual InitFlag GetInitFlag() const = 0;
  virtual void SetInitFlag(InitFlag flag) = 0;
  virtual std::int32_t Tag() const = 0;
  virtual void SetTag(std::int32_t tag) = 0;
  virtual LoadStatus LoadedStatus() const = 0;
  virtual std::int32_t ID() const = 0;
  virtual void SetID(std::int32_t id) = 0;
  virtual void Init(InitFlag flag, std::weak_ptr<core::ModelPrefabPools> prefabPool) = 0;
  virtual void SetName(std::string name) = 0;
  virtual bool Visiable() const = 0;
  virtual void SetVisiable(bool visible) = 0;
  virtual platform::Vector3 Position() const = 0;
  virtual void SetPosition(platform::Vector3 position) = 0;
  virtual platform::Vector3 Scale() const = 0;
  virtual void SetScale(platform::Vector3 scale) = 0;
  virtual platform::Quaternion Rotation() const = 0;
  virtual void SetRotation(platform::Quaternion rotation) = 0;
  virtual platform::Vector3 OffsetPosition() const = 0;
  virtual void SetOffsetPosition(platform::Vector3 offset) = 0;
  virtual float EndTime() const = 0;
  virtual void SetEndTime(float time) = 0;
  virtual std::int32_t CustomLayerID() const = 0;
  virtual void SetCustomLayerID(std::int32_t id) = 0;
  virtual std::int32_t CustomSortOrder() const = 0;
  virtual void SetCustomSortOrder(std::int32_t order) = 0;
  virtual bool DynamicSortOrderEnable() const = 0;
  virtual void SetDynamicSortOrderEnable(bool enable) = 0;
  virtual void Start(IModelObjectFactory* factory) = 0;
  virtual void Destroy() = 0;
  virtual void DestroyObj() = 0;
  virtual const ModelResPtr& Res() const = 0;
  virtual void SetRes(ModelResPtr res) = 0;
  // The action body (the object itself for animated objects), or null.
  virtual IModelPart* Body() = 0;
  virtual void SetPart(const std::shared_ptr<IModelObject>& part, PartUpMask partUpMask) = 0;
  virtual void UnsetPart(const IModelObject* part) = 0;
  virtual std::shared_ptr<IModelObject> GetPart(std::string_view name) const = 0;
  virtual IModelObject* ParentPart() const = 0;
  virtual void SetParentPart(IModelObject* parent) = 0;
  virtual std::int32_t PartMask() const = 0;
  virtual void SetPartMask(std::int32_t mask) = 0;
  virtual void SetLoadedCallBack(LoadedCallback callback) = 0;
  // Shows (loads) or hides (gives back) the instance.
  virtual void SetRendering(bool visible, bool init) = 0;
  // The instance while the object is loaded (status Success), else null.
  virtual platform::GameObject* LoadedInstance() const = 0;

  // The first active component of type T on the loaded instance or its children.
  template <class T>
  T* GetComp() const {
    platform::GameObject* obj = LoadedInstance();
    return obj ? obj->GetComponentInChildren<T>() : nullptr;
  }
  template <class T>
  T* GetInterface() const {
    return GetComp<T>();
  }
  template <class T>
  std::vector<T*> GetComps() const {
    platform::GameObject* obj = LoadedInstance();
    return obj ? obj->GetComponentsInChildren<T>() : std::vector<T*>{};
  }
};

}  // namespace view
