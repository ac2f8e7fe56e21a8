/*
 * Wraps the display objects of the view's manager for the battle and keeps wrapper and pooled
 * object in step. A call goes from the wrapper to its inner object, or on to that object's sprite
 * body or components where present. Two maps share the inner object's address as key: live_ refers
 * to wrappers weakly, oneShots_ owns those of timed objects. Because the manager reuses its
 * objects, creation first detaches an older wrapper of the same one, and Destroy drops both
 * entries before giving the object back.
 */
#include "battle/view/ViewModelFactory.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/units/ModelHelper.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Renderer.h"
#include "view/model/ModelObjectManager.h"
#include "view/model/ModelRes.h"
#include "view/model/SpriteColorTweener.h"
#include "view/model/WorldBar.h"
#include "view/render/EffectComponents.h"

namespace battle {

namespace detail_ViewModelFactory {

// A view display object as the battle holds it. Once given back it lets go of
// the view object (the manager pools and reuses it) and every call does nothing.
// It offers the sprite body's animation speed to the battle's rules (the graphs find it by
// dynamic_cast), handing it to the view object's body when it has one.
class ViewUnitModel final : public IModelObject,
                            public IUnitModelView,
                            public ISpriteBody,
                            public std::enable_shared_from_this<ViewUnitModel> {
 public:
  // The inner object must not be null here. Members are initialised in declaration order, so
  // inner_ has to stay declared before res_, which reads it. The resource text is copied and so
  // still answers after release.
  ViewUnitModel(std::shared_ptr<view::IModelObject> inner, std::weak_ptr<ViewModelFactory> factory)
      : inner_(std::move(inner)), factory_(std::move(factory)), res_(inner_->Res() ? inner_->Res()->rawRes : "") {}

  const std::string& Res() const override { return res_; }
  std::int32_t ID() const override { return inner_ ? inner_->ID() : 0; }
  std::int32_t Tag() const override { return inner_ ? inner_->Tag() : 0; }
  void SetTag(std::int32_t tag) override {
    if (inner_) inner_->SetTag(tag);
  }
  // The raw pointer keeps nothing alive: it is null once the factory is gone, and otherwise valid
  // just as long as someone else owns the factory.
  IModelObjectFactory* Factory() const override { return factory_.lock().get(); }

  void SetPosition(platform::Vector3 pos) override {
    if (inner_) inner_->SetPosition(pos);
  }
  void SetScale(platform::Vector3 scale) override {
    if (inner_) inner_->SetScale(scale);
  }
  void SetRotationZ(float degrees) override {
    if (inner_) inner_->SetRotation(platform::Quaternion::Euler(0, 0, degrees));
  }
  void SetVisible(bool visible) override {
    if (inner_) inner_->SetVisiable(visible);
  }
  bool HasSpriteBody() const override { return Body() != nullptr; }
  bool HasAction(std::string_view name) const override {
    view::ISpriteBody* body = Body();
    return body && body->HasAction(std::string(name));
  }
  void PlayAnim(std::string_view name, bool loop, AniMode mode) override {
    if (view::ISpriteBody* body = Body()) {
      // The mode crosses over by number, so the battle's and the view's AniMode must keep equal
      // values; CurrentAnim relies on the same when converting back.
      body->Play(std::string(name), static_cast<view::AniMode>(static_cast<std::int32_t>(mode)), loop);
    }
  }
  void SetFlipX(bool flip) override {
    if (view::ISpriteBody* body = Body()) body->SetFlipX(flip);
  }
  void PlayHit(std::int32_t style, std::string_view name) override {
    if (view::ISpriteBody* body = Body()) body->PlayHit(style, std::string(name));
  }
  void SetCustomHitHard(float seconds) override {
    if (view::ISpriteBody* body = Body()) body->SetCustomHitHard(seconds);
  }
  void SetTimeScale(const std::string& animName, float speed) override {
    if (view::ISpriteBody* body = Body()) body->SetTimeScale(animName, speed);
  }
  void SetActiveID(std::int32_t id) override {
    if (!inner_) return;
    if (auto* setuper = inner_->GetComp<view::ObjActiveSetuper>()) setuper->SetActiveID(std::vector<int>{id});
  }
  float Duration() const override { return inner_ && inner_->Res() ? inner_->Res()->duraTime : 0.0f; }
  void SetCustomSortOrder(std::int32_t order) override {
    if (inner_) inner_->SetCustomSortOrder(order);
  }
  std::int32_t CustomLayerID() const override { return inner_ ? inner_->CustomLayerID() : -1; }
  void SetCustomLayerID(std::int32_t id) override {
    if (inner_) inner_->SetCustomLayerID(id);
  }
  void SetDynamicSortOrderEnable(bool enable) override {
    if (inner_) inner_->SetDynamicSortOrderEnable(enable);
  }

  platform::Vector3 Position() const override { return inner_ ? inner_->Position() : platform::Vector3(); }
  // A released wrapper answers scale 1 rather than 0, the neutral value for code that multiplies
  // by it.
  platform::Vector3 Scale() const override { return inner_ ? inner_->Scale() : platform::Vector3(1, 1, 1); }
  std::string Name() const override { return inner_ ? inner_->Name() : std::string(); }
  void SetName(const std::string& name) override {
    if (inner_) inner_->SetName(name);
  }
  bool FlipX() const override {
    view::ISpriteBody* body = Body();
    return body && body->FlipX();
  }
  // Without a sprite body the answer is a default state.
  AnimState CurrentAnim() const override {
    view::ISpriteBody* body = Body();
    if (!body) return {};
    const view::AnimParam p = body->ActionParam();
    return {p.action, static_cast<AniMode>(static_cast<std::int32_t>(p.mode)), p.loop};
  }
  platform::Vector3 ResOffset() const override {
    // The offset itself is optional in a resource; a missing one counts as zero.
    return inner_ && inner_->Res() && inner_->Res()->offset ? *inner_->Res()->offset : platform::Vector3();
  }
  std::int32_t ResPartUpMask() const override { return inner_ && inner_->Res() ? inner_->Res()->partUpMask : 0; }
  std::int32_t ResHitStyle() const override { return inner_ && inner_->Res() ? inner_->Res()->hitStyle : -1; }
  void SetPivot(platform::Vector3 pivot) override {
    if (view::ISpriteBody* body = Body()) body->SetPivot(pivot);
  }
  void SetPart(const std::shared_ptr<IModelObject>& part, std::int32_t partUpMask) override {
    // A part from another implementation, or one already released, has no inner object and is
    // ignored.
    std::shared_ptr<view::IModelObject> innerPart = ViewModelFactory::Inner(part.get());
    if (inner_ && innerPart) inner_->SetPart(innerPart, static_cast<view::PartUpMask>(partUpMask));
  }
  bool HasPart(std::string_view name) const override { return inner_ && inner_->GetPart(name) != nullptr; }
  void SetOffsetPosition(platform::Vector3 offset) override {
    if (inner_) inner_->SetOffsetPosition(offset);
  }
  void SetEndTime(float time) override {
    if (inner_) inner_->SetEndTime(time);
  }
  void WhenLoaded(std::function<void(IUnitModelView&)> callback) override {
    if (!inner_) return;
    // The callback is stored in the inner object, which this wrapper owns, so a strong pointer
    // here would form a cycle that keeps both alive.
    std::weak_ptr<ViewUnitModel> self = weak_from_this();
    inner_->SetLoadedCallBack([self, callback = std::move(callback)](platform::GameObject*) {
      // Loading may finish after the wrapper died or was released; the callback is then dropped,
      // as the inner object may already serve someone else.
      if (std::shared_ptr<ViewUnitModel> me = self.lock(); me && me->inner_) callback(*me);
    });
  }
  void SetLineWidth(float width) override {
    if (!inner_) return;
    for (platform::LineRenderer* line : inner_->GetComps<platform::LineRenderer>()) line->widthMultiplier = width;
  }
  void SetLinkEnds(const LinkEnds& ends) override {
    if (!inner_) return;
    for (view::LineVFX* line : inner_->GetComps<view::LineVFX>()) {
      // An end that is null, released or of another model type gives a null object here. The
      // positions are handed over in either case.
      line->StartObject = LoadedOf(ends.startObject);
      line->StartPosition = ends.startPosition;
      line->EndObject = LoadedOf(ends.endObject);
      line->EndPosition = ends.endPosition;
    }
  }
  bool HasColorTweener() const override { return Tweener() != nullptr; }
  void AssignCount(std::int32_t count) override {
    if (view::SpriteColorTweener* t = Tweener()) t->AssignCount(count);
  }
  void AssignDura(std::int32_t id, float normalTime) override {
    if (view::SpriteColorTweener* t = Tweener()) t->AssignDura(id, normalTime);
  }
  void SetWorldBarPercent(float percent, bool rightNow) override {
    if (view::WorldBar* bar = inner_ ? inner_->GetComp<view::WorldBar>() : nullptr) bar->SetPercent(percent, rightNow);
  }
  bool SetSeparateGroupDirect(const std::string& group, bool visible) override {
    view::ObjActiveSetuper* setuper = inner_ ? inner_->GetComp<view::ObjActiveSetuper>() : nullptr;
    // False tells the caller that there is no component to take the group change.
    if (!setuper) return false;
    setuper->SetSeparateGroupDirect(group, visible);
    return true;
  }

  const std::shared_ptr<view::IModelObject>& Inner() const { return inner_; }
  // Moving out leaves inner_ empty, which is the released state that the other methods test for.
  std::shared_ptr<view::IModelObject> Release() { return std::move(inner_); }

 private:
  static platform::GameObject* LoadedOf(IUnitModelView* end) {
    auto* model = dynamic_cast<ViewUnitModel*>(end);
    return model && model->inner_ ? model->inner_->LoadedInstance() : nullptr;
  }
  view::SpriteColorTweener* Tweener() const { return inner_ ? inner_->GetComp<view::SpriteColorTweener>() : nullptr; }
  // Looked up on each call instead of being stored, so no body pointer outlives the inner object's
  // release. A body that is not a sprite gives null.
  view::ISpriteBody* Body() const { return inner_ ? dynamic_cast<view::ISpriteBody*>(inner_->Body()) : nullptr; }

  std::shared_ptr<view::IModelObject> inner_;
  std::weak_ptr<ViewModelFactory> factory_;
  std::string res_;
};

}  // namespace detail_ViewModelFactory

// Uses the factory's current skin channel; CreateInChannel lets a caller name another.
std::shared_ptr<IModelObject> ViewModelFactory::Create(std::string_view res, std::int32_t flag) {
  return CreateInChannel(res, flag, skinChannel_);
}

std::shared_ptr<IModelObject> ViewModelFactory::CreateInChannel(std::string_view res, std::int32_t flag,
                                                                std::uint32_t skinChannel) {
  if (res.empty()) return nullptr;
  view::IModelObjectFactory* manager = view::ModelObjectManager::GetInstance();
  if (!manager) return nullptr;
  std::shared_ptr<view::IModelObject> inner =
      manager->Create(view::ModelResHelper::ParseRes(res, skinChannel), static_cast<view::InitFlag>(flag));
  if (!inner) return nullptr;
  // The address serves as identity in both maps and is taken now because inner is moved into the
  // wrapper below.
  const view::IModelObject* key = inner.get();
  // The manager hands out pooled objects again once it has destroyed them (a
  // one-shot whose time is up): a battle handle still holding this one lets go.
  if (auto it = live_.find(key); it != live_.end()) {
    // Without this, two wrappers would drive one object, and destroying the old one would take it
    // from the new. The cast holds because live_ is filled with wrappers made here.
    if (std::shared_ptr<IModelObject> old = it->second.lock())
      static_cast<detail_ViewModelFactory::ViewUnitModel&>(*old).Release();
  }
  // A leftover entry would keep the detached wrapper alive and let GetOneShotObject return it for
  // the new object.
  oneShots_.erase(key);
  // Sweeping the maps on every creation would be wasteful, so it runs once per 256 objects made;
  // failed creations return earlier and don't count.
  if (++createsSinceSweep_ >= 256) {
    createsSinceSweep_ = 0;
    // Handles dropped without Destroy leave expired entries behind, which go here.
    std::erase_if(live_, [](const auto& entry) { return entry.second.expired(); });
    // One-shots the manager has ended since.
    std::erase_if(oneShots_, [manager](const auto& entry) {
      // An entry ends when its wrapper was released, or when the manager no longer answers its id
      // with this same object. Comparing the object as well as the id catches an id that now
      // belongs to another.
      const std::shared_ptr<view::IModelObject> held = ViewModelFactory::Inner(entry.second.get());
      return !held || manager->GetOneShotObject(held->ID()) != held;
    });
  }
  // Read before the move below empties inner. A resource with a duration of 1.5 counts as
  // one-shot, one with 0 does not.
  const bool oneShot = inner->Res() && inner->Res()->duraTime > 0;
  auto obj = std::make_shared<detail_ViewModelFactory::ViewUnitModel>(std::move(inner), weak_from_this());
  live_[key] = obj;
  // This owning entry lets the battle drop its handle at once and still find the same wrapper by
  // id while the effect runs.
  if (oneShot) oneShots_[key] = obj;
  return obj;
}

void ViewModelFactory::Destroy(const std::shared_ptr<IModelObject>& obj, bool tryClear) {
  auto* model = dynamic_cast<detail_ViewModelFactory::ViewUnitModel*>(obj.get());
  // A null handle, a foreign object or a second Destroy ends here, so an object is not given back
  // twice through one wrapper.
  if (!model || !model->Inner()) return;
  // Both keys come from the inner object, so the entries must go before Release empties the
  // wrapper.
  live_.erase(model->Inner().get());
  oneShots_.erase(model->Inner().get());
  std::shared_ptr<view::IModelObject> inner = model->Release();
  // With no manager left, the inner reference is simply let go at the end of the call.
  if (view::IModelObjectFactory* manager = view::ModelObjectManager::GetInstance()) manager->Destroy(inner, tryClear);
}

void ViewModelFactory::SetAsOneShot(const std::shared_ptr<IModelObject>& obj, float seconds) {
  auto* model = dynamic_cast<detail_ViewModelFactory::ViewUnitModel*>(obj.get());
  if (!model || !model->Inner()) return;
  if (view::IModelObjectFactory* manager = view::ModelObjectManager::GetInstance()) {
    manager->SetAsOneShot(model->Inner(), seconds);
    // Owned from now on, like an object whose resource has a duration, so the caller may let go of
    // its handle.
    oneShots_[model->Inner().get()] = obj;
  }
}

std::shared_ptr<IModelObject> ViewModelFactory::GetOneShotObject(std::int32_t id) {
  view::IModelObjectFactory* manager = view::ModelObjectManager::GetInstance();
  if (!manager) return nullptr;
  std::shared_ptr<view::IModelObject> inner = manager->GetOneShotObject(id);
  if (!inner) return nullptr;
  // The owning map is asked first; live_ then covers an object that became one-shot without
  // passing through this factory's record but still has a handle.
  if (auto held = oneShots_.find(inner.get()); held != oneShots_.end()) return held->second;
  auto it = live_.find(inner.get());
  // The manager may hold one-shots that the battle has no wrapper for; these give null instead of
  // a new wrapper.
  if (it == live_.end()) return nullptr;
  std::shared_ptr<IModelObject> obj = it->second.lock();
  // The last handle is gone, so the stale entry is removed and the caller gets null.
  if (!obj) live_.erase(it);
  return obj;
}

void ViewModelFactory::SetTimeScale(float timeScale) {
  if (view::IModelObjectFactory* manager = view::ModelObjectManager::GetInstance()) manager->SetTimeScale(timeScale);
}

void ViewModelFactory::SetPoolCapacity(std::string_view rawRes, std::int32_t capacity) {
  if (view::IModelObjectFactory* manager = view::ModelObjectManager::GetInstance()) {
    manager->SetPoolCapacity(std::string(rawRes), capacity);
  }
}

// The dynamic cast makes null and foreign objects answer null, as a released wrapper does. The
// result shares ownership, so the inner object stays alive while a caller uses it.
std::shared_ptr<view::IModelObject> ViewModelFactory::Inner(const IModelObject* obj) {
  auto* model = dynamic_cast<const detail_ViewModelFactory::ViewUnitModel*>(obj);
  return model ? model->Inner() : nullptr;
}

bool ViewModelFactory::EnableModelCapacity(std::int32_t capacity) {
  view::ModelObjectManager* manager = view::ModelObjectManager::Live();
  // False means that the limit was not applied, so a caller that needs it has to try again once
  // the prefab pool exists.
  if (!manager || !manager->PrefabPool()) return false;
  manager->PrefabPool()->SetCapacity(capacity);
  return true;
}

}  // namespace battle
