// The toolkit's loaders: GLoader (an image or a component by address) and GLoader3D (engine
// content: a skeleton or a wrapped game object, and the effect load run at the next frame).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture2D.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Timers.h"
#include "platform/uitk/UIPackage.h"

namespace platform {

GLoader::~GLoader() = default;

const UIColor& GLoader::Color() const { return color_; }
void GLoader::SetColor(const UIColor& color) { color_ = color; }
const char* GLoader::TypeName() const { return "GLoader"; }

GComponent* GLoader::Component() const { return component_ ? component_->AsCom() : nullptr; }
void GLoader::SetTexture(std::shared_ptr<StageTexture> t) { texture_ = std::move(t); }
void GLoader::SetImage(std::shared_ptr<Texture2D> image) { image_ = std::move(image); }

// Setting the current address again keeps the component and its state. Otherwise the old component
// is disposed before the new address is looked up, and only a package item that is a component
// makes a new one.
void GLoader::SetUrl(std::string url) {
  if (url == url_) return;
  url_ = std::move(url);
  if (component_) component_->Dispose();
  component_.reset();
  if (url_.rfind("ui://", 0) == 0) {
    auto item = UIPackage::GetItemByURL(url_);
    if (item && item->isComponent) component_ = UIPackage::CreateObjectFromURL(url_);
  }
  // A component made after the loader was grayed has to take over that state here, since SetGrayed
  // reaches only the one present at the time.
  if (component_ && Grayed()) component_->SetGrayed(true);
}

void GLoader::SetGrayed(bool grayed) {
  GObject::SetGrayed(grayed);
  if (component_) component_->SetGrayed(grayed);
}

void GLoader::Dispose() {
  if (IsDisposed()) return;
  if (component_) component_->Dispose();
  component_.reset();
  texture_.reset();
  image_.reset();
  GObject::Dispose();
}

// What the loader shows: either a skeleton with its handle or a wrapped game object, as setting
// one drops the other. The loader calls Release on the handle itself when it is replaced, cleared
// or destroyed; dropping the pointer is not relied on for that.
struct GLoader3D::Content {
  std::string resource;
  std::string rawResource;
  std::shared_ptr<SkeletonAnimation> animation;
  std::shared_ptr<AssetHandle> skeletonHandle;
  bool cloneMaterial = false;
  Ref<GameObject> wrapTarget;
  std::unique_ptr<ILoader3DOwner> wrapOwner;
  bool wrapCache = false;
  std::function<void(GLoader3D*)> effectLoad;
  bool effectLoadPending = false;
  bool fromUrl = false;  // the skeleton is the package item the address names
};

GLoader3D::GLoader3D() : content_(std::make_unique<Content>()) {}

GLoader3D::GLoader3D(std::string name) : GObject(std::move(name)), content_(std::make_unique<Content>()) {}

GLoader3D::~GLoader3D() {
  if (content_->skeletonHandle) content_->skeletonHandle->Release();
  DisposeWrap();
}

const UIColor& GLoader3D::Color() const { return color_; }
void GLoader3D::SetColor(const UIColor& color) { color_ = color; }
const char* GLoader3D::TypeName() const { return "GLoader3D"; }

// A result counts only while a load is running, so one that arrives after Clear changes nothing.
void GLoader3D::SetLoaded(bool ok) {
  if (state_ == LoadState::Loading) state_ = ok ? LoadState::Loaded : LoadState::Failed;
}

const std::string& GLoader3D::Resource() const { return content_->resource; }
const std::string& GLoader3D::RawResource() const { return content_->rawResource; }
void GLoader3D::SetRawResource(std::string raw) { content_->rawResource = std::move(raw); }
SkeletonAnimation* GLoader3D::Animation() const { return content_->animation.get(); }
const std::shared_ptr<AssetHandle>& GLoader3D::SkeletonHandle() const { return content_->skeletonHandle; }
bool GLoader3D::CloneMaterial() const { return content_->cloneMaterial; }
bool GLoader3D::WrapCache() const { return content_->wrapCache; }
void GLoader3D::SetEffectLoad(std::function<void(GLoader3D*)> load) { content_->effectLoad = std::move(load); }
bool GLoader3D::HasEffectLoad() const { return static_cast<bool>(content_->effectLoad); }

void GLoader3D::Dispose() {
  Clear();
  GObject::Dispose();
}

// True tells the caller to start loading. The same resource is refused while loading or loaded,
// but accepted again after a failure or a Clear.
bool GLoader3D::TrySetResource(const std::string& resource) {
  if (resource == content_->resource && (state_ == LoadState::Loading || state_ == LoadState::Loaded)) return false;
  content_->resource = resource;
  state_ = LoadState::Loading;
  return true;
}

// Drops the content and the resource name, but keeps the address, the raw resource and the effect
// load function. A second call finds nothing left to release.
void GLoader3D::Clear() {
  DisposeWrap();
  content_->animation.reset();
  if (content_->skeletonHandle) content_->skeletonHandle->Release();
  content_->skeletonHandle.reset();
  content_->fromUrl = false;
  ResetState();
}

void GLoader3D::ResetState() {
  state_ = LoadState::None;
  content_->resource.clear();
}

void GLoader3D::SetSkeleton(std::shared_ptr<SkeletonAnimation> animation, std::shared_ptr<AssetHandle> handle, float scale,
                            bool cloneMaterial) {
  DisposeWrap();
  Content& c = *content_;
  // Passing the handle already held must not release it, as it goes on being used by the new
  // animation.
  if (c.skeletonHandle && c.skeletonHandle != handle) c.skeletonHandle->Release();
  c.animation = std::move(animation);
  c.skeletonHandle = std::move(handle);
  scale_ = scale;
  c.cloneMaterial = cloneMaterial;
  // Marks the skeleton as given by code, so a later SetUrl does not clear it.
  c.fromUrl = false;
  state_ = LoadState::Loaded;
}

void GLoader3D::DisposeWrap() {
  // Taken first: the owner's Dispose may reach back into this loader.
  std::unique_ptr<ILoader3DOwner> owner = std::move(content_->wrapOwner);
  // Target and cache flag are reset before the owner is disposed, so a call back into this loader
  // finds no wrap and cannot dispose the owner twice.
  content_->wrapTarget.Reset();
  content_->wrapCache = false;
  if (owner) owner->Dispose();
}

void GLoader3D::SetWrapTarget(GameObject* target, std::unique_ptr<ILoader3DOwner> owner, bool cloneMaterial, bool cache) {
  DisposeWrap();
  Content& c = *content_;
  c.animation.reset();
  if (c.skeletonHandle) c.skeletonHandle->Release();
  c.skeletonHandle.reset();
  c.wrapTarget = target;
  c.wrapOwner = std::move(owner);
  c.cloneMaterial = cloneMaterial;
  c.wrapCache = cache;
  // A null target still drops the old content but leaves the load state as it was.
  if (target) {
    state_ = LoadState::Loaded;
    const int uiLayer = LayerMask::NameToLayer("UI");
    // Walks the whole transform tree with its own stack instead of recursion, putting the target
    // and every descendant on the UI layer.
    std::vector<Transform*> pending{&target->GetTransform()};
    while (!pending.empty()) {
      Transform* t = pending.back();
      pending.pop_back();
      t->GetGameObject().SetLayer(uiLayer);
      for (int i = 0; i < t->ChildCount(); ++i) pending.push_back(t->GetChild(i));
    }
  }
}

GameObject* GLoader3D::WrapTarget() const { return content_->wrapTarget.Get(); }

// Several triggers before the timer fires lead to one load, because the pending flag turns the
// later ones away.
void GLoader3D::TriggerEffectLoad() {
  if (!content_->effectLoad || content_->effectLoadPending || IsDisposed()) return;
  content_->effectLoadPending = true;
  // The timer holds only a weak reference, so a queued load does not keep the loader alive.
  std::weak_ptr<GObject> weak = weak_from_this();
  Timers::CallLater(0, [weak] {
    auto self = std::dynamic_pointer_cast<GLoader3D>(weak.lock());
    if (!self) return;
    // Reset before the load runs, so that the function can trigger another load for later.
    // Disposal and the function are checked again because both may have changed since the trigger.
    self->content_->effectLoadPending = false;
    if (self->IsDisposed() || !self->content_->effectLoad) return;
    auto load = self->content_->effectLoad;  // the function may replace itself
    load(self.get());
  });
}

bool GLoader3D::AnimationActive() const { return content_->animation && content_->animation->active; }

void GLoader3D::SetAnimationActive(bool on) {
  if (content_->animation) content_->animation->active = on;
}

// Unlike GLoader, setting the same address again is not skipped: a package skeleton is built anew
// and any other address goes back to Loading.
void GLoader3D::SetUrl(std::string url) {
  // The skeleton an earlier package address showed goes with that address.
  if (content_->fromUrl) Clear();
  url_ = std::move(url);
  state_ = url_.empty() ? LoadState::None : LoadState::Loading;
  if (url_.empty()) return;
  // A skeletal model of a package shows at once, as the designer placed it; any other address
  // waits for the loader of its content.
  std::shared_ptr<const PackageItem> item = UIPackage::GetItemByURL(url_);
  // The state stays Loading here until SetLoaded or new content settles it.
  if (!item || !item->skeleton) return;
  // There is no handle to release for a package skeleton, and the current scale is passed back in
  // so that it is kept.
  SetSkeleton(std::make_shared<SkeletonAnimation>(item->skeleton), nullptr, scale_, false);
  // Must follow SetSkeleton, which resets this flag.
  content_->fromUrl = true;
}

}  // namespace platform
