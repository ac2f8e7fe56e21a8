// The UIHelper services that put skeletons, display objects and effects into
// 3D-content loaders, the effects loaded from custom data, and the geometry helpers.
#include <memory>
#include <string>
#include <utility>

#include "core/Log.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SortingLayer.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tasks/Delay.h"
#include "sdk/SDKHelper.h"
#include "ui/ModelRes.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"
#include "ui/VFXHandle.h"

namespace ui {

// An unset function means no warm-up. When it is set, LoadSpineModel waits for it before it parses
// the resource or claims the loader.
std::function<platform::Task<>()> UIHelper::ShaderWarmUp;

namespace detail_UIHelperModels {
// The lookup is built on the first call, so a factory may be installed while other files are still
// initialising their statics.
UIModelSource::Lookup& TheFactoryLookup() {
  static UIModelSource::Lookup lookup;
  return lookup;
}
// Display objects are made out of view until a loader takes them.
constexpr platform::Vector3 kOutOfView{0, -1000, 0};

// Compares the squared length with 1e-10, so a pivot shorter than about 0.00001 counts as none. A
// pivot of (0, 0.001, 0) gives 1e-6 and counts; (0, 0.000001, 0) gives 1e-12 and does not.
bool HasPivot(const ModelRes& res) {
  if (!res.pivot) return false;
  const platform::Vector3 p = *res.pivot;
  return p.x * p.x + p.y * p.y + p.z * p.z >= 1e-10f;
}
platform::Vector2 PositionOffset(const ModelRes& res) {
  return res.position ? platform::Vector2(res.position->x, res.position->y) : platform::Vector2();
}
// Runs the loader's placement once per object: an object whose instance goes
// and comes back calls its loaded callbacks again. The body holds the object
// until then (nobody else may) and lets it go once it has run.
template <class F>
std::function<void(platform::GameObject*)> OnceLoaded(F body) {
  // std::function needs a copyable target, so the body sits behind a shared pointer. All copies of
  // the callback share the one optional, and a call through any of them uses it up.
  auto pending = std::make_shared<std::optional<F>>(std::move(body));
  return [pending](platform::GameObject* go) {
    if (!*pending) return;
    // The body is moved out and the optional emptied before it runs, so a call nested inside
    // run(go) finds nothing to do. Its captures, the object among them, are released when this
    // call returns.
    F run = std::move(**pending);
    pending->reset();
    run(go);
  };
}
// Shows the loaded object in the loader unless the loader went away or was
// given another resource meanwhile; then the object goes back to the manager.
void PlaceLoaded(const std::weak_ptr<platform::GObject>& weak, const std::string& rawRes, platform::GameObject* go,
                 const std::shared_ptr<IUIModelObject>& obj, bool cache, float scale, platform::Vector2 offset) {
  // The locked pointer keeps the loader alive until the placement below is done.
  auto owner = weak.lock();
  auto* loader = dynamic_cast<platform::GLoader3D*>(owner.get());
  if (loader && !loader->IsDisposed() && loader->Resource() != rawRes) {
    if (IUIModelFactory* factory = UIModelSource::Factory()) factory->Destroy(obj, !cache);
    return;
  }
  // A loader that is gone or disposed also ends up here, because SetLoader gives the object back
  // to the factory in that case.
  UIHelper::SetLoader(loader, go, obj, cache, scale, offset);
}

ModelResSource::Parser& TheParser() {
  static ModelResSource::Parser parser;
  return parser;
}
// The loader while it exists and is not disposed.
platform::GLoader3D* LiveLoader(const std::weak_ptr<platform::GObject>& weak) {
  // The lock ends with this function, so the returned pointer is good only until the caller next
  // waits. LoadSpineModel therefore asks again after its waits instead of keeping the pointer.
  auto obj = weak.lock();
  if (!obj || obj->IsDisposed()) return nullptr;
  return dynamic_cast<platform::GLoader3D*>(obj.get());
}
}  // namespace detail_UIHelperModels

void UIModelSource::SetFactory(Lookup lookup) { detail_UIHelperModels::TheFactoryLookup() = std::move(lookup); }

// The lookup runs on every call, so callers must not assume that a factory found once will be
// found again. Null means that no lookup is installed or that it has no factory to give.
IUIModelFactory* UIModelSource::Factory() {
  auto& lookup = detail_UIHelperModels::TheFactoryLookup();
  return lookup ? lookup() : nullptr;
}

VFXHandle::VFXHandle(platform::GameObject* go_, std::shared_ptr<IUIModelObject> obj_, bool cache_)
    : go(go_), obj(std::move(obj_)), cache(cache_) {}

VFXHandle::~VFXHandle() { Dispose(); }

// Takes the object out of the loader and hands it back to the factory. The flag makes a second
// call harmless, which matters because the destructor calls this again after an explicit Dispose.
void VFXHandle::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (platform::GameObject* g = go.Get()) {
    platform::Transform& t = g->GetTransform();
    // Parent, scale, layer and active state are put back before the object is returned, so that an
    // instance the factory keeps does not carry the loader's settings into its next use.
    t.SetParent(nullptr, false);
    t.SetLocalScale(platform::Vector3::One());
    sdk::SceneObjectExtensions::SetLayer(g, 0);
    g->SetActive(false);
  }
  // The second argument is the opposite of the cache flag, as in PlaceLoaded. Without a factory
  // the handle merely drops its reference.
  if (IUIModelFactory* factory = UIModelSource::Factory(); factory && obj) factory->Destroy(obj, !cache);
  obj.reset();
}

void ModelResSource::SetParser(Parser parser) { detail_UIHelperModels::TheParser() = std::move(parser); }

// An empty result means either that no parser is installed or that the parser refused the text;
// callers handle both the same way.
std::optional<ModelRes> ModelResSource::ParseRes(std::string_view rawRes, int skinChanel) {
  auto& parser = detail_UIHelperModels::TheParser();
  if (!parser) return std::nullopt;
  return parser(rawRes, skinChanel);
}

// Strings, callback and actions are taken by value because the coroutine goes on after its caller
// has returned. The raw loader pointer is read only before the first wait. Paths that end without
// a skeleton on the loader finish the task without calling onLoadCompleted.
platform::Task<> UIHelper::LoadSpineModel(platform::GLoader3D* loader, std::string spineRes, float scale,
                                          std::function<void()> onLoadCompleted, std::vector<std::string> actions) {
  using detail_UIHelperModels::LiveLoader;
  // The loader belongs to its component; hold it weakly across the waits.
  std::weak_ptr<platform::GObject> weak;
  if (loader) weak = loader->weak_from_this();
  if (ShaderWarmUp) co_await ShaderWarmUp();
  std::optional<ModelRes> res = ModelResSource::ParseRes(spineRes);
  if (!res || res->res.empty()) co_return;
  platform::GLoader3D* live = LiveLoader(weak);
  if (!live) co_return;
  // Actions named by the resource win over the argument, even when its list is present but empty;
  // PlayAction then falls back to "idle".
  const std::vector<std::string> playActions = res->action ? *res->action : actions;
  // The loader refuses a resource it already has. If that one is loaded, the actions are replayed
  // and the completion runs at once; if it is still loading, this call ends and its own callback
  // is not called.
  if (!live->TrySetResource(spineRes)) {
    if (live->State() == platform::GLoader3D::LoadState::Loaded) {
      PlayAction(live, playActions);
      if (onLoadCompleted) onLoadCompleted();
    }
    co_return;
  }
  if (res->provider == ModelRes::ModelSpineOnUIProvider) {
    // A skeleton made as a UI object template: not available in this client yet.
    platform::Debug::LogError("[UIHelper] skeleton templates on UI are not supported: " + spineRes);
    // Without the reset the loader would stay in the loading state for a resource that never
    // arrives.
    live->ResetState();
    co_return;
  }
  // A scale of zero or less means plain size and also ignores the resource's own scale. With a
  // resource scale of 2, asking for 1.5 gives 3, while asking for 0 gives 1.
  const float effectiveScale = scale <= 0 ? 1.0f : scale * res->scale;
  // The resource "Heroes/hero01" becomes the address "Heroes/hero01_SkeletonData".
  const std::string address = res->res + "_SkeletonData";

  co_await platform::Yield();  // the asset arrives in a later frame
  std::shared_ptr<platform::AssetHandle> handle = platform::AssetManager::Current().LoadText(address);
  live = LiveLoader(weak);
  // The loader may have been given another resource during the wait, so being alive is not enough:
  // it must still want this one.
  if (!live || !handle || live->Resource() != spineRes) {
    // Gone, failed or asked for something else meanwhile: give the asset back.
    if (handle) handle->Release();
    // Only the load that still owns the loader may reset it. If the resource has changed, the
    // state belongs to the newer load.
    if (live && live->Resource() == spineRes) live->ResetState();
    co_return;
  }
  std::shared_ptr<const platform::SkeletonData> data = platform::SkeletonData::FromJson(handle->Text(), address);
  if (!data) {
    // Until SetSkeleton takes the handle, each early exit has to release it here, or the asset
    // stays loaded.
    handle->Release();
    live->ResetState();
    co_return;
  }
  auto animation = std::make_shared<platform::SkeletonAnimation>(data);
  // Flipping mirrors the skeleton itself through a negative x scale and leaves the loader's own
  // scale positive.
  animation->skeleton().scaleX = res->flipX ? -1.0f : 1.0f;
  // The handle moves into the loader, which gives the asset back when it is cleared or disposed.
  // Nothing after this line may release it.
  live->SetSkeleton(animation, std::move(handle), effectiveScale, res->uicloneMat);
  live->SetAnimationActive(false);
  co_await platform::DelayFrames(2);
  live = LiveLoader(weak);
  // A loader disposed or destroyed during the hold gets no completion: its caller's callback
  // reads the loader it was given.
  if (!live) co_return;
  // The loader can be alive and yet have no animation after the hold. PlayAction makes the same
  // test itself, and the completion runs either way.
  if (live->Animation()) live->SetAnimationActive(true);
  PlayAction(live, playActions);
  if (onLoadCompleted) onLoadCompleted();
}

// Plays the named actions one after another on track 0 and loops the last one. Blank names are
// skipped, and a list without any name loops "idle".
void UIHelper::PlayAction(platform::GLoader3D* loader, const std::vector<std::string>& actions) {
  if (!loader || !loader->Animation()) return;
  platform::SkeletonAnimation& animation = *loader->Animation();
  platform::AnimationState& state = animation.state();
  // The list size stands for "no name found". For {"attack", "", "idle"} the loop ends with 2, so
  // "attack" plays once and "idle" loops; for {"attack", ""} it ends with 0 and "attack" loops,
  // although a blank follows it.
  std::size_t last = actions.size();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (!actions[i].empty()) last = i;
  }
  if (last == actions.size()) {
    state.SetAnimation(0, "idle", true);
    return;
  }
  // The track is emptied first because AddAnimation appends. Without this the new sequence would
  // wait behind whatever was playing.
  state.ClearTrack(0);
  animation.Update(platform::Time::DeltaTime());
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (!actions[i].empty()) state.AddAnimation(0, actions[i], i == last, 0);
  }
}

// Puts a display object into the loader once its instance has loaded. The action list is accepted
// but not used. An early return, be it for an empty or unreadable resource, a missing factory or a
// refused resource, does not call onLoadCompleted.
void UIHelper::LoadModelObject(platform::GLoader3D* loader, const std::string& rawRes, float scale,
                               std::function<void(const std::shared_ptr<IUIModelObject>&)> onLoadCompleted,
                               std::vector<std::string> /*actions*/) {
  using namespace detail_UIHelperModels;
  if (!loader || loader->IsDisposed()) return;
  if (rawRes.empty()) {
    loader->Clear();
    return;
  }
  std::optional<ModelRes> parsed = ModelResSource::ParseRes(rawRes);
  if (!parsed) {
    core::Log::Error("[UIHelper] LoadModelObject: unreadable model resource " + rawRes);
    return;
  }
  ModelRes res = *parsed;
  // A positive scale multiplies the resource's own: 1.5 on a resource scale of 2 gives 3. Zero or
  // a negative value leaves the 2 as it is, unlike in LoadSpineModel, where it gives 1.
  if (scale > 0 && scale != 1) res.scale *= scale;
  IUIModelFactory* factory = UIModelSource::Factory();
  // The factory is tested first, since TrySetResource claims the loader. In the other order a
  // missing factory would leave the loader marked with a resource that nobody loads.
  if (!factory || !loader->TrySetResource(rawRes)) return;
  const bool createRoot = HasPivot(res);
  std::shared_ptr<IUIModelObject> obj = factory->Create(res, createRoot ? UIModelFlag::CreateRoot : UIModelFlag::None);
  if (!obj) {
    loader->ResetState();
    return;
  }
  obj->SetPosition(kOutOfView);
  obj->SetCustomLayerID(platform::SortingLayer::NameToID("Default"));
  // The resource's pivot decides here only whether there is a root; the body pivot set on it is
  // the same for all such resources.
  if (createRoot) obj->SetBodyPivot({0, -1, 0});
  std::weak_ptr<platform::GObject> weak = loader->weak_from_this();
  const float resScale = res.scale;
  const platform::Vector2 offset = PositionOffset(res);
  // The callback holds the object strongly, so it lives until its instance arrives, but the loader
  // only weakly, so a closed screen is not kept alive by a pending load.
  obj->SetLoadedCallBack(
      OnceLoaded([weak, self = obj, rawRes, resScale, offset, done = std::move(onLoadCompleted)](platform::GameObject* go) {
        PlaceLoaded(weak, rawRes, go, self, false, resScale, offset);
        // The completion runs after the placement step, whether that step showed the object or
        // gave it back.
        if (done) done(self);
      }));
}

// Works like LoadModelObject but makes no root and sets no sorting layer. The scale argument is
// not used; the size comes from the resource alone. The cache flag travels through PlaceLoaded and
// SetLoader into the VFXHandle, which uses it when the object is returned.
void UIHelper::LoadVFX(platform::GLoader3D* loader, const std::string& rawRes, bool cache, float /*scale*/,
                       std::function<void()> onLoadCompleted) {
  using namespace detail_UIHelperModels;
  if (!loader || loader->IsDisposed()) return;
  if (rawRes.empty()) {
    loader->Clear();
    return;
  }
  std::optional<ModelRes> res = ModelResSource::ParseRes(rawRes);
  if (!res) {
    core::Log::Error("[UIHelper] LoadVFX: unreadable model resource " + rawRes);
    return;
  }
  IUIModelFactory* factory = UIModelSource::Factory();
  if (!factory || !loader->TrySetResource(rawRes)) return;
  std::shared_ptr<IUIModelObject> obj = factory->Create(*res, UIModelFlag::None);
  if (!obj) {
    loader->ResetState();
    return;
  }
  obj->SetPosition(kOutOfView);
  std::weak_ptr<platform::GObject> weak = loader->weak_from_this();
  const float resScale = res->scale;
  const platform::Vector2 offset = PositionOffset(*res);
  obj->SetLoadedCallBack(OnceLoaded(
      [weak, self = obj, rawRes, cache, resScale, offset, done = std::move(onLoadCompleted)](platform::GameObject* go) {
        PlaceLoaded(weak, rawRes, go, self, cache, resScale, offset);
        if (done) done();
      }));
}

// Creates an object without any loader and leaves it to the caller, who must give it back to the
// factory. Null means that the text could not be parsed, no factory was there or the factory made
// nothing.
platform::Task<std::shared_ptr<IUIModelObject>> UIHelper::WaitLoadModel(std::string rawRes, float scale) {
  using namespace detail_UIHelperModels;
  std::optional<ModelRes> parsed = ModelResSource::ParseRes(rawRes);
  IUIModelFactory* factory = UIModelSource::Factory();
  if (!parsed || !factory) co_return nullptr;
  ModelRes res = *parsed;
  if (scale > 0 && scale != 1) res.scale *= scale;
  const bool createRoot = HasPivot(res);
  std::shared_ptr<IUIModelObject> obj = factory->Create(res, createRoot ? UIModelFlag::CreateRoot : UIModelFlag::None);
  if (!obj) co_return nullptr;
  obj->SetPosition(kOutOfView);
  obj->SetCustomLayerID(platform::SortingLayer::NameToID("Default"));
  if (createRoot) obj->SetBodyPivot({0, -1, 0});
  // Polls once a frame with no time limit. Any status other than None and Loading ends the wait, a
  // failure included, so the caller has to check the status of the object it gets.
  while (obj->LoadedStatus() == UIModelLoadStatus::None || obj->LoadedStatus() == UIModelLoadStatus::Loading) {
    co_await platform::Yield();
  }
  // Brings the object back from the place out of view where it was kept while loading.
  obj->SetPosition({0, 0, 0});
  co_return obj;
}

// Hands a loaded instance to the loader, wrapped in a VFXHandle that returns it to the factory on
// disposal, and then scales and positions it inside the loader's box.
void UIHelper::SetLoader(platform::GLoader3D* loader, platform::GameObject* go, std::shared_ptr<IUIModelObject> obj, bool cache,
                         float scale, platform::Vector2 posOffset) {
  if (!loader || loader->IsDisposed()) {
    if (IUIModelFactory* factory = UIModelSource::Factory(); factory && obj) factory->Destroy(obj, false);
    return;
  }
  if (!go) {
    loader->ResetState();
    return;
  }
  if (cache) {
    for (platform::Renderer* r : go->GetComponentsInChildren<platform::Renderer>(true)) r->SetMaterial(r->GetMaterial());
  }
  loader->SetWrapTarget(go, std::make_unique<VFXHandle>(go, std::move(obj), cache), !cache, cache);
  const float s = UIScaleFactor * scale;
  platform::Transform& t = go->GetTransform();
  t.SetLocalScale({s, s, s});
  // Moves the object to the loader's pivot point; the minus sign turns the downward y of the UI
  // into the upward y of the object. For a 200 by 100 loader with its pivot at (0.5, 0.5) and an
  // offset of (10, 20), the position is (110, -30).
  t.SetLocalPosition({posOffset.x + loader->PivotX() * loader->Width(), posOffset.y - loader->PivotY() * loader->Height(), 0});
  // Activated last, when size and position are already set.
  go->SetActive(true);
}

// Starts the effects for loaders that carry custom data and passes over all other controls. The
// raw resource is not set here, so InternalLoad falls back to the custom data.
void UIHelper::AutoLoadVFX(const std::vector<platform::GObject*>& controls) {
  for (platform::GObject* control : controls) {
    auto* loader = dynamic_cast<platform::GLoader3D*>(control);
    if (!loader || loader->IsDisposed() || loader->CustomData().empty()) continue;
    loader->SetEffectLoad(&UIHelper::InternalLoad);
    loader->TriggerEffectLoad();
  }
}

void UIHelper::StartLoadVFX(platform::GLoader3D* loader, const std::string& rawRes) {
  if (!loader || loader->IsDisposed()) return;
  if (rawRes.empty()) {
    loader->SetVisible(false);
    return;
  }
  // Must come before the trigger, because InternalLoad ignores a loader that is not visible.
  loader->SetVisible(true);
  loader->SetRawResource(rawRes);
  loader->SetEffectLoad(&UIHelper::InternalLoad);
  loader->TriggerEffectLoad();
}

// Walks the whole tree below the component and starts each 3D loader with its custom data as the
// resource.
void UIHelper::StartLoadAllVFXs(platform::GComponent* component) {
  if (!component) return;
  for (int i = 0; i < component->NumChildren(); ++i) {
    platform::GObject* child = component->GetChildAt(i);
    if (auto* loader = dynamic_cast<platform::GLoader3D*>(child)) {
      // The test is needed because StartLoadVFX hides a loader when it gets an empty resource; a
      // loader without custom data keeps its visibility.
      if (!loader->CustomData().empty()) StartLoadVFX(loader, loader->CustomData());
    } else if (platform::GComponent* sub = child ? child->AsCom() : nullptr) {
      StartLoadAllVFXs(sub);
    }
  }
}

// The load hook that the effect loaders share. It parses the resource once to choose between a
// skeleton and an effect, and the chosen loader function parses it again for itself.
void UIHelper::InternalLoad(platform::GLoader3D* loader) {
  if (!loader || loader->IsDisposed() || !loader->Visible()) return;
  // The same resource is skipped while it is loading or loaded. State None lets it through, so a
  // load that failed can be started again.
  if (loader->RawResource() == loader->Resource() && loader->State() != platform::GLoader3D::LoadState::None) return;
  const std::string resource = loader->RawResource().empty() ? loader->CustomData() : loader->RawResource();
  std::optional<ModelRes> res = ModelResSource::ParseRes(resource);
  if (!res) return;
  if (res->IsSkeleton()) {
    // A scale of 1 keeps the resource's own scale in force. Nobody waits for the task, so it is
    // let run on its own.
    LoadSpineModel(loader, resource, 1, {}, res->action ? *res->action : std::vector<std::string>{}).Forget();
  } else {
    LoadVFX(loader, resource, true);
  }
}

// With the pivot as anchor, local coordinates start at the pivot instead of the top left corner.
// At a width of 100 and a pivot x of 0.25 the centre lies at 25; without the anchor it lies at 50.
platform::Vector2 UIHelper::GetLocalCenter(const platform::GObject& obj) {
  if (obj.PivotAsAnchor()) {
    return {(0.5f - obj.PivotX()) * obj.Width(), (0.5f - obj.PivotY()) * obj.Height()};
  }
  return {obj.Width() / 2, obj.Height() / 2};
}

// The general form of GetLocalCenter, which it equals for a pivot of (0.5, 0.5). Asking for x = 1
// on an object 100 wide gives 100, or 75 when its anchor pivot x is 0.25.
platform::Vector2 UIHelper::GetLocalPos(const platform::GObject& obj, platform::Vector2 pivot) {
  if (obj.PivotAsAnchor()) {
    return {(pivot.x - obj.PivotX()) * obj.Width(), (pivot.y - obj.PivotY()) * obj.Height()};
  }
  return {pivot.x * obj.Width(), pivot.y * obj.Height()};
}

// The position is in the same space as the object's X and Y, and all four edges count as inside:
// with X at 10 and a width of 100, both 10 and 110 match. An anchor pivot is refused because X and
// Y are then not the top left corner.
bool UIHelper::ContainsPos(const platform::GObject& obj, platform::Vector2 pos) {
  if (obj.PivotAsAnchor()) {
    core::Log::Error("[UIHelper] ContainsPos: objects whose pivot is their anchor are not supported: " + obj.Name());
    return false;
  }
  return obj.X() <= pos.x && pos.x <= obj.X() + obj.Width() && obj.Y() <= pos.y && pos.y <= obj.Y() + obj.Height();
}

}  // namespace ui
