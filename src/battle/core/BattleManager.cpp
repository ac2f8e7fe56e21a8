#include "battle/core/BattleManager.h"

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleSystems.h"
#include "battle/core/RegistryBattleTables.h"
#include "battle/units/CameraSystem.h"
#include "core/Log.h"
#include "platform/engine/Time.h"
#include "platform/uitk/GTween.h"

namespace battle {

BattleManager::Setup& BattleManager::DefaultSetup() {
  static Setup setup;
  return setup;
}

BattleManager::~BattleManager() = default;

void BattleManager::Start() {
  if (!setup_) setup_ = DefaultSetup();
  start_.emplace(StartBattle());
}

platform::Task<> BattleManager::StartBattle() {
  core::Log::Info("[Battle] 战斗开始");
  Setup& setup = *setup_;
  std::shared_ptr<const BattleInitData> initData = setup.initData ? setup.initData() : nullptr;
  if (!initData) throw std::runtime_error("[Battle] no start data");
  if (setup.load) {
    co_await setup.load(*initData);
  } else {
    core::Log::Warn("[Battle] the scene has no load step: no graph bundles, battle tables or map waves are loaded");
  }

  BattleServices services = setup.services;
  // A battle the client starts reads the registry's rows; a setup with tables of its own keeps them.
  if (!services.tables && RegistryBattleTables::IsRegistryLoaded()) services.tables = RegistryBattleTables::Current();
  auto world = std::make_unique<BattleWorld>(std::move(services));
  world->Init(*initData);
  // The world follows the scene's camera from its first frame.
  if (!camera_) camera_ = std::make_shared<BattleCamera>();
  // The scene's engine camera, through which the battle's background draws.
  if (!camera_->engine) CameraHelper::CreateEngineCamera(*camera_, &GetGameObject(), world->Params().DefaultScreenAspectRatio);
  CameraHelper::InitCamera(*world, camera_);
  const BattleSystemRegistry& registry = setup.systems ? *setup.systems : BattleSystemRegistry::Installed();
  auto systems = std::make_unique<BattleSystems>(*world, registry);
  world_ = std::move(world);
  systems_ = std::move(systems);
  systems_->OnStart();

  if (setup.openDialogs) {
    co_await setup.openDialogs(*world_);
  } else {
    core::Log::Warn("[Battle] the scene has no screens to open");
  }
  core::Log::Info("[Battle] 战斗开始 OK");
}

void BattleManager::FixedUpdate() {
  if (systems_) systems_->OnFixedUpdate(platform::Time::FixedDeltaTime());
}

void BattleManager::Update() {
  if (start_ && start_->IsCompleted() && start_->Status() == platform::TaskStatus::Faulted) {
    // Dropping the failed start logs its exception; no system runs without one. The player is not
    // left in an empty battle scene: the setup's way out runs.
    start_.reset();
    if (setup_ && setup_->startFailed) {
      core::Log::Error("[Battle] the battle did not start: leaving its scene");
      setup_->startFailed();
    }
  }
  if (systems_) systems_->OnUpdate(platform::Time::DeltaTime());
}

void BattleManager::LateUpdate() {
  if (systems_) systems_->OnLateUpdate(platform::Time::DeltaTime());
}

void BattleManager::OnDestroy() {
  start_.reset();
  if (setup_ && setup_->unload) setup_->unload(world_.get());
  if (systems_) systems_->OnDestory();
  systems_.reset();
  platform::Time::SetTimeScale(1.0f);
  // The battle screens' tweens may call back into the world: none outlives the battle.
  platform::GTween::KillAll();
}

}  // namespace battle
