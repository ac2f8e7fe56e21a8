#include "view/scene/SceneHelper.h"

#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/RetryPace.h"
#include "core/SettingHelper.h"
#include "data/params/ViewScene.h"
#include "net/LoginHelper.h"
#include "net/NetNode.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GTween.h"
#include "platform/uitk/Stage.h"
#include "sdk/SessionBridge.h"
#include "ui/UIDialogManager.h"
#include "view/scene/AssetHelper.h"
#include "view/scene/SceneSwitchHooks.h"

namespace view {

namespace detail_SceneHelper {
// The lower libraries' view of the switch.
class InstalledSceneHelper final : public core::ISceneHelper {
 public:
  SceneType GetCurSceneType() override { return SceneHelper::GetCurSceneType(); }
  bool InScene(SceneType type) override { return SceneHelper::InScene(type); }
  bool IsLoading() override { return SceneHelper::IsLoading(); }
  platform::Task<> SwitchScene(SceneType type, platform::LoadSceneMode mode) override {
    return SceneHelper::SwitchScene(type, mode);
  }
  platform::Task<> EnterHomeScene() override { return SceneHelper::EnterHomeScene(); }
};

// A type whose scene may be loaded: a listed value other than the markers None and Max.
bool IsLoadable(SceneType type) {
  return !core::SceneTypeName(type).empty() && type != SceneType::None && type != SceneType::Max;
}

void ApplyFrameRateRule(SceneType type) {
  if (!SceneHelper::IsBattleScene(type) && data::ClientParameterFields::OnlyBattleSceneHighFPS) {
    core::SettingHelper::SetFrameRate(core::FrameRate::SD);
  }
}
}  // namespace detail_SceneHelper

const std::string& SceneHelper::GetSceneName(SceneType type) {
  static const std::string empty;
  const auto index = static_cast<std::int32_t>(type);
  const std::string_view name = core::SceneTypeName(type);
  if (name.empty()) return empty;
  if (sceneNames_.size() <= static_cast<std::size_t>(index)) sceneNames_.resize(static_cast<std::size_t>(index) + 1);
  std::string& cached = sceneNames_[static_cast<std::size_t>(index)];
  if (cached.empty()) cached = std::string(name);
  return cached;
}

SceneType SceneHelper::GetType(platform::Scene scene) {
  std::string name = scene.Name();
  if (auto it = nameToTypes_.find(name); it != nameToTypes_.end()) return it->second;
  const auto parsed = core::ParseSceneType(name, true);
  if (!parsed) return SceneType::None;
  nameToTypes_.emplace(std::move(name), *parsed);
  return *parsed;
}

SceneType SceneHelper::GetCurSceneType() {
  const platform::Scene scene = platform::SceneManager::GetActiveScene();
  if (!scene.IsValid() || !scene.IsLoaded()) return SceneType::None;
  return GetType(scene);
}

bool SceneHelper::InScene(SceneType type) {
  const std::string& name = GetSceneName(type);
  if (name.empty()) return false;
  for (int i = 0; i < platform::SceneManager::SceneCount(); ++i) {
    const platform::Scene scene = platform::SceneManager::GetSceneAt(i);
    if (scene.IsLoaded() && scene.Name() == name) return true;
  }
  return false;
}

platform::Task<> SceneHelper::WaitScene(SceneType type) {
  while (!InScene(type)) co_await platform::Yield();
}

bool SceneHelper::HasScene(SceneType type, bool loadingAsHas) {
  if (loadingAsHas && IsLoading()) return false;
  const std::string& name = GetSceneName(type);
  return !name.empty() && platform::SceneManager::GetSceneByName(name).IsValid();
}

platform::Task<> SceneHelper::LoadScene(SceneType type, platform::LoadSceneMode mode) {
  const bool waited = IsLoading();
  if (waited) {
    // The scene already on its way (loading, or the newest waiting) is not asked for twice.
    if (askedType_ == type && askedMode_ == mode) co_return;
    // Another waits for the running load's end: a request dropped here would be lost for good
    // (the return home after a battle's result while a pushed combat adds its scene, a battle a
    // push starts while home loads). Waiting requests load in the order they were asked; a
    // return to the boot scene ends them as it ends the running load.
    askedType_ = type;
    askedMode_ = mode;
    const std::uint64_t waitEpoch = loadEpoch_;
    while (IsLoading()) {
      co_await platform::Yield();
      if (waitEpoch != loadEpoch_) co_return;
    }
  }
  if (!detail_SceneHelper::IsLoadable(type)) {
    platform::Debug::LogError("[SceneHelper] no scene to load for type " + std::to_string(static_cast<std::int32_t>(type)));
    co_return;
  }
  // A scene that nothing registered would never load: refused at once, with one line.
  const std::string name = GetSceneName(type);
  if (!platform::AssetManager::Current().IsScene(name)) {
    platform::Debug::LogError("[SceneHelper] no scene " + name + " is registered: it is not loaded");
    co_return;
  }
  loadingType_ = type;
  if (!waited) {
    askedType_ = type;
    askedMode_ = mode;
  }
  platform::Stage::Inst().SetTouchable(false);
  // A return to the boot scene meanwhile ends this load where it stands: the boot scene replaces
  // whatever it loaded, and the scene is not asked for again over the login screens.
  const std::uint64_t epoch = loadEpoch_;
  try {
    // A failed load of a registered scene is asked again a pace apart for as long as it fails,
    // each kind of failure logged once.
    core::RetryPace pace("[SceneHelper] scene " + name);
    bool loaded = false;
    while (!loaded) {
      co_await pace.Next();
      if (epoch != loadEpoch_) break;
      loaded = co_await platform::LoadSceneAssetAsync(name, mode, 100);
      if (epoch != loadEpoch_) break;
      if (!loaded) pace.Failed("its load failed");
    }
    if (epoch != loadEpoch_) {
      core::Log::Info("[SceneHelper] scene " + name + ": the return to the boot scene ended its load");
      co_return;
    }
    const platform::Scene scene = platform::SceneManager::GetSceneByName(name);
    if (loaded && scene.IsValid()) platform::SceneManager::SetActiveScene(scene);
  } catch (const std::exception& e) {
    platform::Debug::LogException(e, "[SceneHelper] LoadScene");
  }
  if (epoch != loadEpoch_) co_return;
  loadingType_ = SceneType::None;
  platform::Stage::Inst().SetTouchable(true);
}

platform::Task<> SceneHelper::SwitchScene(SceneType type, platform::LoadSceneMode mode) {
  extraDispose_.reset();
  if (type != SceneType::Boot) {
    const std::uint64_t epoch = loadEpoch_;
    co_await LoadScene(type, mode);
    // Left for the boot scene meanwhile: the boot switch has done the housekeeping of its own.
    if (epoch != loadEpoch_) co_return;
  } else {
    // The return to the login screens supersedes a load still running (a battle a push started,
    // its load asked again after a failure): it is ended, so that the entry home after the login
    // is not refused as a second load, and the game is not taken back to that scene.
    ++loadEpoch_;
    if (IsLoading()) {
      loadingType_ = SceneType::None;
      platform::Stage::Inst().SetTouchable(true);
    }
    if (!BootExtraBg.empty()) extraDispose_ = co_await platform::LoadAssetAsync(BootExtraBg);
    platform::SceneManager::LoadScene(GetSceneName(SceneType::Boot), platform::LoadSceneMode::Single);
  }
  platform::GTween::KillAll();
  AssetHelper::TryUnload(false);
  if (type == SceneType::Boot) {
    ui::UIDialogManager::Instance().CloseAll(ui::UILayer::TopMost);
    net::LoginHelper::DisconnectNet();
    if (SceneSwitchHooks::clearFeatureEntries) SceneSwitchHooks::clearFeatureEntries();
    sdk::SessionBridge::RemovePlayTimeHandler();
  } else if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    agent->Get<net::NetNode>();
  }
  core::SettingHelper::Setup(false);
  detail_SceneHelper::ApplyFrameRateRule(type);
}

void SceneHelper::AddScene(SceneType type) { SwitchScene(type, platform::LoadSceneMode::Additive).Forget(); }

void SceneHelper::RemoveScene(SceneType type) {
  const std::string& name = GetSceneName(type);
  if (!name.empty()) platform::SceneManager::UnloadSceneAsync(name);
}

platform::Task<> SceneHelper::PreloadMapRes() {
  std::shared_ptr<platform::AssetHandle> handle;
  if (SceneSwitchHooks::attachMapRes) handle = co_await SceneSwitchHooks::attachMapRes();
  cacheMapResOp_ = std::move(handle);
  if (cacheMapResOp_ && GetCurSceneType() == SceneType::Home) cacheMapResOp_.reset();
}

platform::Task<> SceneHelper::EnterHomeScene() {
  cacheMapResOp_.reset();
  PreloadMapRes().Forget();
  const double start = platform::Time::CurrentTimeAsDouble();
  const std::uint64_t epoch = loadEpoch_;
  while (!cacheMapResOp_ && platform::Time::CurrentTimeAsDouble() - start < 3.0) co_await platform::Yield();
  // A return to the login screens during the wait: home comes with the next login, not over it.
  if (epoch != loadEpoch_) co_return;
  core::SettingHelper::Setup(false);
  co_await SwitchScene(SceneType::Home, platform::LoadSceneMode::Single);
  co_await platform::Yield();
  cacheMapResOp_.reset();
  detail_SceneHelper::ApplyFrameRateRule(SceneType::Home);
}

void SceneHelper::Install() { core::ISceneHelper::Install(std::make_shared<detail_SceneHelper::InstalledSceneHelper>()); }

void SceneHelper::Reset() {
  sceneNames_.clear();
  nameToTypes_.clear();
  loadingType_ = SceneType::None;
  askedType_ = SceneType::None;
  ++loadEpoch_;
  extraDispose_.reset();
  cacheMapResOp_.reset();
  BootExtraBg.clear();
}

}  // namespace view
