// The UIHelper services that put skeletons into 3D-content loaders.
#include <memory>
#include <string>
#include <utility>

#include "platform/assets/AssetManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/tasks/Delay.h"
#include "ui/ModelRes.h"
#include "ui/UIHelper.h"

namespace ui {

std::function<platform::Task<>()> UIHelper::ShaderWarmUp;

namespace detail_UIHelperModels {
ModelResSource::Parser& TheParser() {
  static ModelResSource::Parser parser;
  return parser;
}
// The loader while it exists and is not disposed.
platform::GLoader3D* LiveLoader(const std::weak_ptr<platform::GObject>& weak) {
  auto obj = weak.lock();
  if (!obj || obj->IsDisposed()) return nullptr;
  return dynamic_cast<platform::GLoader3D*>(obj.get());
}
}  // namespace detail_UIHelperModels

void ModelResSource::SetParser(Parser parser) { detail_UIHelperModels::TheParser() = std::move(parser); }

std::optional<ModelRes> ModelResSource::ParseRes(std::string_view rawRes, int skinChanel) {
  auto& parser = detail_UIHelperModels::TheParser();
  if (!parser) return std::nullopt;
  return parser(rawRes, skinChanel);
}

platform::Task<> UIHelper::LoadSpineModel(platform::GLoader3D* loader, std::string spineRes, float scale,
                                          std::function<void()> onLoadCompleted,
                                          std::vector<std::string> actions) {
  using detail_UIHelperModels::LiveLoader;
  // The loader belongs to its component; hold it weakly across the waits.
  std::weak_ptr<platform::GObject> weak;
  if (loader) weak = loader->weak_from_this();
  if (ShaderWarmUp) co_await ShaderWarmUp();
  std::optional<ModelRes> res = ModelResSource::ParseRes(spineRes);
  if (!res || res->res.empty()) co_return;
  platform::GLoader3D* live = LiveLoader(weak);
  if (!live) co_return;
  const std::vector<std::string> playActions = res->action ? *res->action : actions;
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
    live->ResetState();
    co_return;
  }
  const float effectiveScale = scale <= 0 ? 1.0f : scale * res->scale;
  const std::string address = res->res + "_SkeletonData";

  co_await platform::Yield();  // the asset arrives in a later frame
  std::shared_ptr<platform::AssetHandle> handle = platform::AssetManager::Current().LoadText(address);
  live = LiveLoader(weak);
  if (!live || !handle || live->Resource() != spineRes) {
    // Gone, failed or asked for something else meanwhile: give the asset back.
    if (handle) handle->Release();
    if (live && live->Resource() == spineRes) live->ResetState();
    co_return;
  }
  std::shared_ptr<const platform::SkeletonData> data = platform::SkeletonData::FromJson(handle->Text(), address);
  if (!data) {
    handle->Release();
    live->ResetState();
    co_return;
  }
  auto animation = std::make_shared<platform::SkeletonAnimation>(data);
  animation->skeleton().scaleX = res->flipX ? -1.0f : 1.0f;
  live->SetSkeleton(animation, std::move(handle), effectiveScale, res->uicloneMat);
  live->SetAnimationActive(false);
  co_await platform::DelayFrames(2);
  live = LiveLoader(weak);
  if (live && live->Animation()) live->SetAnimationActive(true);
  PlayAction(live, playActions);
  if (onLoadCompleted) onLoadCompleted();
}

void UIHelper::PlayAction(platform::GLoader3D* loader, const std::vector<std::string>& actions) {
  if (!loader || !loader->Animation()) return;
  platform::SkeletonAnimation& animation = *loader->Animation();
  platform::AnimationState& state = animation.state();
  std::size_t last = actions.size();
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (!actions[i].empty()) last = i;
  }
  if (last == actions.size()) {
    state.SetAnimation(0, "idle", true);
    return;
  }
  state.ClearTrack(0);
  animation.Update(platform::Time::DeltaTime());
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (!actions[i].empty()) state.AddAnimation(0, actions[i], i == last, 0);
  }
}

}  // namespace ui
