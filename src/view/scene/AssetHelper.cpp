/*
 * Frees pooled objects and unused assets in coroutines spread over several frames, and loads and
 * warms up the shader collection. Both unload routes work on the pools before they unload assets.
 * The warm-up is guarded by one static state that all callers share.
 */
#include "view/scene/AssetHelper.h"

#include "core/AssetUnloadEvent.h"
#include "core/EventManager.h"
#include "core/Log.h"
#include "core/ObjectPoolMgr.h"
#include "data/params/ViewScene.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Material.h"
#include "platform/tasks/Delay.h"

namespace view {

void AssetHelper::TryUnload(bool force) { TryUnloadImpl(force).Forget(); }

platform::Task<> AssetHelper::TryUnloadImpl(bool force) {
  core::Log::Info("[AssetHelper] TryUnloadImpl!");
  core::AssetUnloadEvent unloadEvent;
  unloadEvent.force = force;
  core::EventManager::Fire(unloadEvent);
  // Only the gentle route pauses between the event and the clearing; the forced one goes straight
  // on and waits later, before its extra pass.
  if (!force) co_await platform::DelayFrames(2);
  core::ObjectPoolMgr::TryClearAll();
  platform::AssetManager::Current().UnloadUnusedAssets(data::ClientParameterFields::UnloadAssetsLoopCount);
  if (!force) co_return;
  co_await platform::DelayFrames(2);
  if (data::ClientParameterFields::UnloadUnusedAssets) {
    co_await platform::AssetManager::Current().UnloadUnreferencedAssetsAsync();
  }
}

namespace detail_AssetHelper {
platform::Task<> UnloadInBattle(int delayFrame) {
  co_await platform::DelayFrames(delayFrame);
  AssetHelper::TickPool();
  co_await platform::Yield();
  const int threshold = data::ClientParameterFields::MaxUnusedAssetsCountBattle;
  // The threshold is applied twice: here to the pool statistic, then in TickUnusedAssets to the
  // number of unused assets.
  if (core::ObjectPoolMgr::trimStat().TryPopModelEmptyAccCount(threshold)) AssetHelper::TickUnusedAssets(threshold);
}
}  // namespace detail_AssetHelper

void AssetHelper::TryUnloadInBattle(int delayFrame) { detail_AssetHelper::UnloadInBattle(delayFrame).Forget(); }

void AssetHelper::TickPool() { core::ObjectPoolMgr::Tick(); }

void AssetHelper::TickUnusedAssets(int cfgThreshold) {
  auto& assets = platform::AssetManager::Current();
  const int unused = assets.UnusedCount();
  // The test against 0 matters for a negative threshold: with -1, a count of 0 would otherwise
  // pass.
  if (unused > 0 && unused > cfgThreshold) assets.UnloadUnusedAssets(data::ClientParameterFields::UnloadAssetsLoopCount);
}

platform::Task<> AssetHelper::WarnUpShader() {
  if (state_ == State::Finish) co_return;
  // Later callers wait for the running load and return whether it succeeded or failed; they do not
  // retry it themselves.
  if (state_ == State::Loading) {
    while (state_ == State::Loading) co_await platform::Yield();
    co_return;
  }
  // Set before the first suspension, so a caller arriving during the load waits instead of
  // starting a second one.
  state_ = State::Loading;
  auto handle = co_await platform::LoadAssetAsync(kShaderCollection);
  auto collection = handle ? handle->As<platform::ShaderVariantCollection>() : nullptr;
  if (!collection) {
    // Back to None: the warm-up is tried again by a later caller, and nobody waits for ever.
    platform::Debug::LogError("[AssetHelper] WarnUpShader: no shader collection");
    state_ = State::None;
    co_return;
  }
  // The engine compiles the variants; the model only records it.
  collection->WarmUp();
  platform::Debug::Log("WarnUpShader");
  state_ = State::Finish;
}

}  // namespace view
