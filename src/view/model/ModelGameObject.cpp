/*
 * Gives a model one transform interface that works before, during and after its engine instance
 * exists. Setters write through the current applier, which is plain data without an instance, and
 * a target-bound one once LoadedOK has run; a stored copy is kept beside it. Instances come from
 * the prefab pool at once or through the coroutine CreateAsync, and both ways end in LoadedOK.
 * DestroyObj gives up only the instance and keeps the values, while Destroy resets the whole
 * object for reuse and destroys its parts.
 */
#include "view/model/ModelGameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Log.h"
#include "data/params/ViewModel.h"
#include "platform/engine/Time.h"

namespace view {

namespace detail_ModelGameObject {
// The square of about 0.00001, compared with squared lengths to avoid a square root.
constexpr float kSqrEpsilon = 9.99999944e-11f;
// Shared by all objects. A root in it may have been destroyed meanwhile, so readers must check
// each entry.
std::deque<platform::Ref<platform::GameObject>>& StaticPool() {
  static std::deque<platform::Ref<platform::GameObject>> pool;
  return pool;
}
}  // namespace detail_ModelGameObject

// ---- appliers ----

void TransformDataOnly::Reset() {
  visible_ = true;
  position_ = platform::Vector3::Zero();
  scale_ = platform::Vector3::One();
  rotation_ = platform::Quaternion::Identity();
}

void TransformDataOnly::ApplyOther(const ITransformApply& other) {
  position_ = other.Position();
  scale_ = other.Scale();
  rotation_ = other.Rotation();
  visible_ = other.Visiable();
}

bool TransformObj::Visiable() const {
  platform::GameObject* t = target_.Get();
  return t ? t->ActiveSelf() : false;
}

// The change is reported even without a target; the other setters do the same.
void TransformObj::SetVisiable(bool visible) {
  if (platform::GameObject* t = target_.Get()) t->SetActive(visible);
  Changed(TransformChangeType::Visibale);
}

platform::Vector3 TransformObj::Position() const {
  platform::GameObject* t = target_.Get();
  return t ? t->GetTransform().Position() : platform::Vector3();
}

void TransformObj::SetPosition(platform::Vector3 position) {
  if (platform::GameObject* t = target_.Get()) t->GetTransform().SetPosition(position);
  Changed(TransformChangeType::Position);
}

platform::Vector3 TransformObj::Scale() const {
  platform::GameObject* t = target_.Get();
  // Dividing by the resource scale gives callers the value they set: scale 1.5 on a resource of
  // scale 2 is written as 3 and read back as 1.5.
  return t ? t->GetTransform().LocalScale() / resScale_ : platform::Vector3::One();
}

void TransformObj::SetScale(platform::Vector3 scale) {
  if (platform::GameObject* t = target_.Get()) t->GetTransform().SetLocalScale(scale * resScale_);
  Changed(TransformChangeType::Scale);
}

platform::Quaternion TransformObj::Rotation() const {
  platform::GameObject* t = target_.Get();
  return t ? t->GetTransform().Rotation() : platform::Quaternion::Identity();
}

void TransformObj::SetRotation(platform::Quaternion rotation) {
  if (platform::GameObject* t = target_.Get()) t->GetTransform().SetRotation(rotation);
  Changed(TransformChangeType::Rotation);
}

// Writes the current values back through the setters. For a parent with parts this looks idle but
// passes the values on to the parts.
void TransformObj::Apply() {
  if (!target_.Get()) return;
  const platform::Vector3 p = Position();
  const platform::Vector3 s = Scale();
  const platform::Quaternion r = Rotation();
  SetPosition(p);
  SetScale(s);
  SetRotation(r);
}

void TransformObj::SetTarget(platform::GameObject* target, float resScale, const ITransformApply* other, ChangeHandler onChange) {
  target_ = target;
  // Scale and handler must be stored before ApplyOther, whose setters use both.
  resScale_ = resScale;
  action_ = std::move(onChange);
  if (other) ApplyOther(*other);
}

void TransformObj::ApplyOther(const ITransformApply& other) {
  // All values are read before the first one is written, so a source that shares the target is not
  // read half changed. Visibility comes last, when the object is already in place.
  const platform::Vector3 p = other.Position();
  const platform::Vector3 s = other.Scale();
  const platform::Quaternion r = other.Rotation();
  const bool v = other.Visiable();
  SetPosition(p);
  SetScale(s);
  SetRotation(r);
  SetVisiable(v);
}

void TransformObjParent::SetPosition(platform::Vector3 position) {
  if (platform::GameObject* t = target_.Get()) t->GetTransform().SetPosition(position);
  if (parts_) {
    for (const auto& part : *parts_) {
      // A part follows only the changes its mask names.
      if (part->PartMask() & static_cast<std::int32_t>(PartUpMask::Position)) {
        // A parent at (10, 0, 0) puts a part with offset (0, 2, 0) at (10, 2, 0).
        part->SetPosition(position + part->OffsetPosition());
      }
    }
  }
  Changed(TransformChangeType::Position);
}

void TransformObjParent::SetScale(platform::Vector3 scale) {
  if (platform::GameObject* t = target_.Get()) t->GetTransform().SetLocalScale(scale * resScale_);
  if (parts_) {
    for (const auto& part : *parts_) {
      // The part gets the value without this object's resource scale.
      if (part->PartMask() & static_cast<std::int32_t>(PartUpMask::Scale)) part->SetScale(scale);
    }
  }
  Changed(TransformChangeType::Scale);
}

void TransformObjParent::SetRotation(platform::Quaternion rotation) {
  if (platform::GameObject* t = target_.Get()) t->GetTransform().SetRotation(rotation);
  if (parts_) {
    for (const auto& part : *parts_) {
      if (part->PartMask() & static_cast<std::int32_t>(PartUpMask::Rotation)) part->SetRotation(rotation);
    }
  }
  Changed(TransformChangeType::Rotation);
}

// ---- mount points ----

void NodeMounter::SetNodeTransform(const std::string& key, platform::GameObject* node) {
  const platform::Vector3 pos =
      node ? GetTransform().InverseTransformPoint(node->GetTransform().Position()) : platform::Vector3();
  for (auto& cell : nodeList) {
    if (cell.name == key) {
      cell.trans = node;
      cell.pos = pos;
      return;
    }
  }
  nodeList.push_back(NodeCell{key, node, pos});
}

// An unknown key gives null without searching the hierarchy; only a recorded key is looked up by
// name when its node is gone.
platform::GameObject* NodeMounter::GetNodeTransform(std::string_view key) const {
  for (const auto& cell : nodeList) {
    if (cell.name != key) continue;
    if (platform::GameObject* node = cell.trans.Get()) return node;
    // A copied instance keeps the cell without its node: the node is the one of that name in the copy.
    return FindNode(&GetGameObject(), key);
  }
  return nullptr;
}

platform::Vector3 NodeMounter::GetNodeRecordPos(std::string_view key) const {
  for (const auto& cell : nodeList) {
    if (cell.name == key) return cell.pos;
  }
  return {};
}

// Searches depth first and starts with the parent itself, so the first of several nodes with the
// same name wins.
platform::GameObject* NodeMounter::FindNode(platform::GameObject* parent, std::string_view name) {
  if (!parent) return nullptr;
  if (parent->Name() == name) return parent;
  const platform::Transform& t = parent->GetTransform();
  for (int i = 0; i < t.ChildCount(); ++i) {
    if (auto* found = FindNode(&t.GetChild(i)->GetGameObject(), name)) return found;
  }
  return nullptr;
}

std::unique_ptr<platform::Component> NodeMounter::Clone() const {
  // The copy finds its own nodes again by name when they are asked for.
  auto copy = std::make_unique<NodeMounter>();
  for (const auto& cell : nodeList) copy->nodeList.push_back(NodeCell{cell.name, nullptr, cell.pos});
  return copy;
}

// A lower position draws in front: y 1.5 gives -1500 and y -2 gives 2000. Fractions are cut toward
// zero, so 1.2345 gives -1234.
std::int32_t ModelLayerHelper::PosYToSortingOrder(float y) {
  // A position far off the map (or not a number) would overflow the cast: it is held at the
  // int32 range, and NaN draws at 0.
  const double scaled = std::trunc(static_cast<double>(y * 1000.0f));
  if (std::isnan(scaled)) return 0;
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  // The lower bound is -kMax rather than the int32 minimum, whose negation would overflow.
  return -static_cast<std::int32_t>(std::clamp(scaled, -kMax, kMax));
}

// ---- ModelGameObject ----

ModelGameObject::ModelGameObject() = default;

ModelGameObject::~ModelGameObject() {
  // An object dropped without Destroy gives its instance back all the same.
  if (platform::GameObject* obj = obj_.Get()) {
    // The pools are held weakly and may already be gone; the instance is then destroyed directly.
    if (auto pools = prefabPool_.lock()) {
      pools->Release(core::GameObjectRef(obj));
    } else {
      platform::Object::Destroy(obj);
    }
  }
  if (platform::GameObject* root = root_.Get()) platform::Object::Destroy(root);
}

void ModelGameObject::Init(InitFlag flag, std::weak_ptr<core::ModelPrefabPools> prefabPool) {
  prefabPool_ = std::move(prefabPool);
  initFlag_ = flag;
  createRoot_ = HasFlag(flag, InitFlag::CreateRoot);
  transformDataOnly_.Reset();
  // Until an instance is shown, the setters write to the plain data.
  transformApply_ = &transformDataOnly_;
}

void ModelGameObject::SetName(std::string name) {
  name_ = std::move(name);
  if (platform::GameObject* obj = obj_.Get()) obj->SetName(name_);
}

void ModelGameObject::SetVisiable(bool visible) {
  transformApply_->SetVisiable(visible);
  transformDataOnly_.SetVisiable(visible);
}

void ModelGameObject::SetPosition(platform::Vector3 position) {
  // Compared with the stored copy, so a repeated value causes no engine call and no update of the
  // parts. With no instance the applier is the stored data itself.
  if ((position - transformDataOnly_.Position()).SqrMagnitude() >= detail_ModelGameObject::kSqrEpsilon ||
      transformApply_ == &transformDataOnly_) {
    transformApply_->SetPosition(position);
  }
  transformDataOnly_.SetPosition(position);
}

void ModelGameObject::SetScale(platform::Vector3 scale) {
  if ((scale - transformDataOnly_.Scale()).SqrMagnitude() >= detail_ModelGameObject::kSqrEpsilon ||
      transformApply_ == &transformDataOnly_) {
    transformApply_->SetScale(scale);
  }
  transformDataOnly_.SetScale(scale);
}

void ModelGameObject::SetRotation(platform::Quaternion rotation) {
  // The dot product is the cosine of half the angle between the two, so turns below about 0.16
  // degrees are left out.
  if (platform::Quaternion::Dot(rotation, transformDataOnly_.Rotation()) <= 0.999999f || transformApply_ == &transformDataOnly_) {
    transformApply_->SetRotation(rotation);
  }
  transformDataOnly_.SetRotation(rotation);
}

void ModelGameObject::SetOffsetPosition(platform::Vector3 offset) {
  offsetPosition_ = offset;
  // Takes effect at once on a part that has a parent; otherwise it is used when the parent next
  // moves.
  if (parentPart_) SetPosition(parentPart_->Position() + offset);
}

void ModelGameObject::SetCustomLayerID(std::int32_t id) {
  if (id == customLayerID_) return;
  customLayerID_ = id;
  UpdateLayerID();
}

void ModelGameObject::SetCustomSortOrder(std::int32_t order) {
  if (order == customSortOrder_) return;
  customSortOrder_ = order;
  UpdateSortOrder(order);
}

// Without a resource not even the factory is stored. A duration of zero or less sets no end time.
void ModelGameObject::Start(IModelObjectFactory* factory) {
  if (!modelRes_) return;
  factory_ = factory;
  if (modelRes_->duraTime > 0) endTime_ = platform::Time::CurrentTime() + modelRes_->duraTime;
}

void ModelGameObject::SetRes(ModelResPtr res) {
  const bool replaced = modelRes_ && res != modelRes_;
  modelRes_ = std::move(res);
  // The first resource is only stored. A replacement asks for a new instance only if loading had
  // begun before.
  if (replaced && loadedStatus_ != LoadStatus::None) CreateObj();
}

void ModelGameObject::SetLoadedCallBack(LoadedCallback callback) {
  if (!callback) return;
  // With an instance shown, the callback runs at once and is not kept. Stored callbacks run at
  // each later LoadedOK until Destroy clears them.
  if (loadedStatus_ == LoadStatus::Success && ShownObject()) {
    callback(ShownObject());
    return;
  }
  onLoaded_.push_back(std::move(callback));
}

platform::GameObject* ModelGameObject::LoadedInstance() const {
  return loadedStatus_ == LoadStatus::Success ? obj_.Get() : nullptr;
}

// Hiding gives the instance up but keeps resource, name and transform, so showing again can
// restore the model.
void ModelGameObject::SetRendering(bool visible, bool) {
  if (visible) {
    CreateObj();
  } else {
    DestroyObj();
  }
}

platform::BoundingSphere ModelGameObject::GetBoundingSphere() const {
  platform::BoundingSphere sphere;
  sphere.position = Position();
  sphere.radius = CullRadius();
  return sphere;
}

bool ModelGameObject::IsAlive(std::string_view rawRes) {
  return modelRes_ && modelRes_->rawRes == rawRes && obj_.Get() != nullptr;
}

// Null without a resource or when the pools are gone, so callers must check.
core::ModelPrefabPoolItem* ModelGameObject::PoolItem() const {
  auto pools = prefabPool_.lock();
  if (!pools || !modelRes_) return nullptr;
  return pools->GetItem(modelRes_->rawRes);
}

// The base class loads nothing; CreateAsync drops the empty result. Subclasses supply the real
// load.
platform::Task<LoadResult> ModelGameObject::LoadImpl(std::string) { co_return LoadResult{}; }

void ModelGameObject::ShowFromPoolOrLoad() {
  if (!modelRes_ || modelRes_->IsDefault()) return;
  // A shown instance is kept. Then the pool is tried, and only after that a load is started.
  if (obj_.Get() && loadedStatus_ != LoadStatus::None) return;
  if (TryCreateFromPool()) return;
  // The current id goes along so that the coroutine can tell whether this object was destroyed or
  // reused during the load.
  CreateAsync(shared_from_this(), id_, modelRes_->res).Forget();
}

bool ModelGameObject::TryCreateFromPool() {
  auto pools = prefabPool_.lock();
  if (!pools || !pools->IsReady(modelRes_->rawRes)) return false;
  core::GameObjectRef obj = pools->Get(modelRes_->rawRes, this);
  if (!obj) return false;
  LoadedOK(obj.Get());
  return true;
}

platform::Task<> ModelGameObject::CreateAsync(std::shared_ptr<ModelGameObject> self, std::int32_t id, std::string res) {
  self->loadedStatus_ = LoadStatus::Loading;
  // Copied before the wait, because the resource may be cleared or replaced while the load runs.
  const std::string rawRes = self->modelRes_->rawRes;
  self->PoolItem();
  platform::Task<LoadResult> load = self->LoadImpl(res);
  LoadResult result = co_await load;
  // Destroyed or reused meanwhile, nothing loaded, or shown another way: drop it.
  if (self->id_ != id || self->id_ == 0 || !result.prefab || self->loadedStatus_ != LoadStatus::Loading) co_return;
  self->loadedStatus_ = result.status;
  // A failure stays recorded in the status, and no instance is spawned.
  if (result.status == LoadStatus::Fail) co_return;
  auto pools = self->prefabPool_.lock();
  if (!pools) co_return;
  core::GameObjectRef obj = pools->Spawn(rawRes, result.prefab, self.get());
  if (obj) self->LoadedOK(obj.Get());
}

void ModelGameObject::UseApplier(ITransformApply* applier) { transformApply_ = applier; }

TransformObj& ModelGameObject::ObjApplier() {
  if (!transformObj_) transformObj_ = std::make_unique<TransformObj>();
  return *transformObj_;
}

TransformObjParent& ModelGameObject::ParentApplier() {
  if (!transformObjParent_) {
    transformObjParent_ = std::make_unique<TransformObjParent>();
    // The applier gets the address of the list, so parts added or removed later are seen without
    // another call.
    transformObjParent_->SetParts(&parts_);
  }
  return *transformObjParent_;
}

// Scale and rotation do not affect the drawing order. A custom order other than 0 takes precedence
// over the one derived from y.
void ModelGameObject::OnTransformChange(TransformChangeType type) {
  if (type != TransformChangeType::Visibale && type != TransformChangeType::Position) return;
  if (dynamicSortOrderEnable_ && customSortOrder_ == 0) {
    UpdateSortOrder(ModelLayerHelper::PosYToSortingOrder(Position().y));
  }
}

// Takes over a new instance: releases the old one, moves the transform values across, lets the
// subclass initialise, then sets the drawing order and reports to the callbacks.
void ModelGameObject::LoadedOK(platform::GameObject* newObj) {
  if (platform::GameObject* old = obj_.Get(); old && old != newObj) {
    if (auto pools = prefabPool_.lock()) pools->Release(core::GameObjectRef(old));
  }
  // The cached mounter belongs to the old instance.
  if (obj_.Get() != newObj) ResetMountComp();
  obj_ = newObj;
  const std::string instName = !name_.empty() && name_ != modelRes_->res ? name_ : modelRes_->res;
  newObj->SetName(instName);
  platform::GameObject* target = newObj;
  if (createRoot_) {
    if (!root_.Get()) root_ = AllocRoot();
    platform::Transform& t = newObj->GetTransform();
    t.SetParent(&root_->GetTransform(), false);
    // The root carries position, rotation and scale, so the instance below it is set to neutral
    // values; otherwise its own would be added on top.
    t.SetLocalPosition(platform::Vector3::Zero());
    t.SetLocalRotation(platform::Quaternion::Identity());
    t.SetLocalScale(platform::Vector3::One());
    target = root_.Get();
  }
  ITransformApply* previous = transformApply_;
  TransformDataOnly stored;
  // Copied out first, because the new applier may be the same object as the previous one; once its
  // target changes, the old values can no longer be read from it.
  stored.ApplyOther(*previous);
  TransformObj& applier = parts_.empty() ? ObjApplier() : static_cast<TransformObj&>(ParentApplier());
  UseApplier(&applier);
  applier.SetTarget(target, modelRes_->scale, &stored, [this](TransformChangeType type) { OnTransformChange(type); });
  if (createRoot_) {
    // The applier switches only the root. The instance has its own active flag and would stay
    // hidden under a visible root.
    if (newObj->ActiveSelf() != applier.Visiable()) newObj->SetActive(applier.Visiable());
  }
  // Set before OnLoadedInit, which may replace it with another status.
  loadedStatus_ = LoadStatus::Success;
  OnLoadedInit();
  UpdateLayerID();
  if (customSortOrder_ != 0) {
    UpdateSortOrder(customSortOrder_);
  } else if (DynamicSortOrderEnable()) {
    UpdateSortOrder(ModelLayerHelper::PosYToSortingOrder(Position().y));
  }
  platform::GameObject* shown = ShownObject();
  // A callback may destroy the object: walk a copy.
  const std::vector<LoadedCallback> callbacks = onLoaded_;
  for (const auto& callback : callbacks) callback(shown);
}

// Adds a part that follows this object in the ways the mask names. Null and the object itself are
// ignored; the same part given twice is listed twice.
void ModelGameObject::SetPart(const std::shared_ptr<IModelObject>& part, PartUpMask partUpMask) {
  if (!part || part.get() == this) return;
  part->SetPartMask(static_cast<std::int32_t>(partUpMask));
  parts_.push_back(part);
  part->SetParentPart(this);
  platform::GameObject* obj = obj_.Get();
  // With no instance yet the part is only listed, and LoadedOK later picks the applier that serves
  // parts.
  if (!obj) return;
  if (transformApply_ == transformObjParent_.get()) {
    // The applier is already the right one; writing its values again brings the new part into
    // line.
    transformApply_->Apply();
    return;
  }
  ITransformApply* previous = transformApply_;
  TransformDataOnly stored;
  stored.ApplyOther(*previous);
  TransformObjParent& applier = ParentApplier();
  UseApplier(&applier);
  applier.SetTarget(obj, modelRes_ ? modelRes_->scale : 1.0f, &stored,
                    [this](TransformChangeType type) { OnTransformChange(type); });
}

// Only takes the part off the list; it is neither destroyed nor told.
void ModelGameObject::UnsetPart(const IModelObject* part) {
  std::erase_if(parts_, [part](const auto& p) { return p.get() == part; });
}

std::shared_ptr<IModelObject> ModelGameObject::GetPart(std::string_view name) const {
  for (const auto& part : parts_) {
    if (part->Name() == name) return part;
  }
  return nullptr;
}

void ModelGameObject::DestroyObj() {
  loadedStatus_ = LoadStatus::None;
  if (transformApply_ != &transformDataOnly_) {
    // The live applier reads from the engine object, so its values are saved before the instance
    // is given up.
    transformDataOnly_.ApplyOther(*transformApply_);
    transformApply_ = &transformDataOnly_;
  }
  core::GameObjectRef obj(obj_.Get());
  obj_.Reset();
  ResetMountComp();
  if (!obj) return;
  if (auto pools = prefabPool_.lock()) {
    pools->Release(obj);
  } else {
    platform::Object::Destroy(obj.Get());
  }
}

void ModelGameObject::Destroy() {
  // Id 0 makes a load that is still running drop its result.
  id_ = 0;
  loadedStatus_ = LoadStatus::None;
  initFlag_ = InitFlag::None;
  tag_ = 0;
  onLoaded_.clear();
  platform::GameObject* obj = obj_.Get();
  if (platform::GameObject* root = root_.Get()) {
    // The instance is taken out first, because a pooled or destroyed root would take its children
    // with it.
    if (obj) obj->GetTransform().SetParent(nullptr, false);
    ReturnRoot(root);
  }
  obj_.Reset();
  if (obj) {
    if (auto pools = prefabPool_.lock()) {
      pools->Release(core::GameObjectRef(obj));
    } else {
      platform::Object::Destroy(obj);
    }
  }
  root_.Reset();
  // Done while the parent pointer is still set, so the parent stops updating this object.
  if (parentPart_) parentPart_->UnsetPart(this);
  createRoot_ = false;
  name_.clear();
  modelRes_.reset();
  endTime_ = 0;
  customSortOrder_ = 0;
  customLayerID_ = -1;
  SetDynamicSortOrderEnable(true);
  transformDataOnly_.Reset();
  transformApply_ = &transformDataOnly_;
  offsetPosition_ = platform::Vector3::Zero();
  partMask_ = 0;
  // The list is moved aside before the parts are destroyed, so the loop does not walk a list that
  // UnsetPart can change.
  cache_ = std::move(parts_);
  parts_.clear();
  for (auto& part : cache_) {
    // Cleared first, so that the part's own Destroy does not call back into this object.
    part->SetParentPart(nullptr);
    if (factory_) {
      factory_->Destroy(part, false);
    } else {
      part->Destroy();
    }
  }
  cache_.clear();
  parentPart_ = nullptr;
  mouterComp_ = nullptr;
  // Let go only now, because the loop above destroys the parts through it.
  factory_ = nullptr;
}

// Looked up on first use and cached; while none is found, each call searches again.
NodeMounter* ModelGameObject::MountComp() {
  if (!mouterComp_.Get()) {
    if (platform::GameObject* obj = obj_.Get()) mouterComp_ = obj->GetComponent<NodeMounter>();
  }
  return mouterComp_.Get();
}

// An unknown mount point gives the instance itself, so null means that there is no instance.
platform::GameObject* ModelGameObject::GetMountTrans(std::string_view node) {
  platform::GameObject* obj = obj_.Get();
  if (!obj) return nullptr;
  if (NodeMounter* mounter = MountComp()) {
    if (platform::GameObject* found = mounter->GetNodeTransform(node)) return found;
  }
  return obj;
}

// Falls back to the model's own position, so there is an answer before the load too.
platform::Vector3 ModelGameObject::GetMountPosition(std::string_view node) {
  if (obj_.Get()) {
    if (NodeMounter* mounter = MountComp()) {
      if (platform::GameObject* found = mounter->GetNodeTransform(node)) return found->GetTransform().Position();
    }
  }
  return Position();
}

platform::GameObject* ModelGameObject::AllocRoot() {
  if (data::ClientParameterFields::ModelGameObjectRootPool) {
    auto& pool = detail_ModelGameObject::StaticPool();
    while (!pool.empty()) {
      platform::GameObject* root = pool.front().Get();
      pool.pop_front();
      // Roots that were destroyed or are about to be are dropped from the queue until a usable one
      // turns up.
      if (root && !root->IsPendingDestroy()) {
        root->SetHideFlags(platform::HideFlags::None);
        root->SetActive(true);
        return root;
      }
    }
  }
  return platform::GameObject::Create("ModelRoot");
}

// With pooling on, the root is hidden and switched off and goes to the back of the queue;
// AllocRoot undoes both and takes from the front.
void ModelGameObject::ReturnRoot(platform::GameObject* root) {
  if (!root) return;
  if (data::ClientParameterFields::ModelGameObjectRootPool) {
    root->SetHideFlags(platform::HideFlags::HideInHierarchy | platform::HideFlags::DontSaveInEditor |
                       platform::HideFlags::DontSaveInBuild);
    root->SetActive(false);
    detail_ModelGameObject::StaticPool().push_back(platform::Ref<platform::GameObject>(root));
  } else {
    platform::Object::Destroy(root);
  }
}

std::size_t ModelGameObject::StaticPoolSize() {
  std::size_t n = 0;
  // Dead entries stay in the queue until AllocRoot meets them, so only live ones are counted.
  for (const auto& r : detail_ModelGameObject::StaticPool()) n += r.Get() ? 1 : 0;
  return n;
}

}  // namespace view
