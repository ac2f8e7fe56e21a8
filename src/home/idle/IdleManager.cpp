#include "home/idle/IdleManager.h"

#include <exception>
#include <typeindex>
#include <vector>

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleManager.h"
#include "battle/core/BattleSystemRegistry.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/RegistryBattleTables.h"
#include "battle/units/CameraSystem.h"
#include "config/Map.h"
#include "config/MapTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "data/BinaryBundle.h"
#include "data/TableHelper.h"
#include "home/idle/IdleHelper.h"
#include "home/idle/IdleNode.h"
#include "home/idle/TrainingSystems.h"
#include "modes/battle/BattleEndAwardData.h"
#include "modes/battle/BattleSceneLoad.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SortingLayer.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "view/scene/CameraManager.h"

namespace home {

namespace detail_IdleManager {

IdleManager* current = nullptr;

// Records why a start gave up. A start cut short by the manager's own end (codes 3 and 4: the
// home scene was left while it loaded) is no fault and logs nothing.
void SetError(std::int32_t code) {
  if (IdleNode* node = IdleHelper::Node(nullptr)) node->errorCode = code;
  if (code == IdleNode::DestroyedWhileMapLoaded || code == IdleNode::DestroyedWhileTablesLoaded) return;
  core::Log::Warn("[Idle] the idle battle did not start (error " + std::to_string(code) + ")");
}

}  // namespace detail_IdleManager

// ---- IdleSystems ----

const std::vector<std::string>& IdleSystems::RunningOrder() {
  static const std::vector<std::string> order = {
      "TimeSystem",       "PetProcessSystem",   "RoleSkillSystem",     "PlayerBulletSystem", "PlayerCollectSystem",
      "EnemySpawnSystem", "EnemyProcessSystem", "EnemyHPChangeSystem", "EnemyDeathSystem",   "PetHPChangeSystem",
      "PetDeathSystem",   "EnemyMoveSystem2",   "ItemLootSystem",      "TrainingDropSystem", "TrainingCollectSystem",
      "CameraSystem",     "IdleMapSystem",      "IdleResSystem"};
  return order;
}

IdleSystems::IdleSystems(battle::BattleWorld& world) : world_(&world) {
  const battle::BattleSystemRegistry& registry = battle::BattleSystemRegistry::Installed();
  for (const std::string& name : RunningOrder()) {
    if (name == "TrainingDropSystem") {
      Add<TrainingDropSystem>();
    } else if (name == "TrainingCollectSystem") {
      Add<TrainingCollectSystem>();
    } else if (const battle::BattleSystemRegistry::Factory* make = registry.Find(name); make && *make) {
      std::shared_ptr<core::ISystem> system = (*make)(world);
      // A system of the battle core not built yet is left out, as in every battle.
      if (!system) continue;
      core::SystemManager::Add(std::move(system));
    } else {
      core::Log::Error("[IdleSystems] " + name + " is not registered; the idle battle runs without it");
      continue;
    }
    names_.push_back(name);
  }
}

void IdleSystems::OnLateUpdate(float deltaTime) {
  core::SystemManager::OnLateUpdate(deltaTime);
  SetPause(world_->IsPause());
}

// ---- IdleManager ----

IdleManager* IdleManager::Current() { return detail_IdleManager::current; }

IdleManager::~IdleManager() {
  if (detail_IdleManager::current == this) detail_IdleManager::current = nullptr;
}

void IdleManager::Start() {
  detail_IdleManager::current = this;
  if (view::ICameraHolder* camera = view::CameraManager::Instance().GetCamera("idle")) camera->SetEnabled(true);
  StartWorld().Forget();
}

platform::Task<> IdleManager::StartWorld() {
  using detail_IdleManager::SetError;
  // The manager may go (or restart) while the tables load: these say so after each wait.
  const std::shared_ptr<bool> destroyed = _destroy;
  const std::shared_ptr<int> generation = _generation;
  const int mine = *generation;

  core::GameAgentBase* agent = core::GameAgentBase::Default();
  IdleNode* node = IdleHelper::Node(agent);
  if (!node) co_return;
  node->errorCode = IdleNode::None;
  LayerID = platform::SortingLayer::NameToID("BG");
  std::shared_ptr<battle::BattleInitData> initData = IdleHelper::CreateIdleData(agent);
  node->initData = initData;
  if (!initData) {
    SetError(IdleNode::NoInitData);
    co_return;
  }
  // 3. The graph bundles of the line-up start loading now and are awaited before the world is built.
  platform::Task<std::vector<std::string>> bundles =
      modes::BattleSceneLoad::LoadGraphBundles(*initData, IdleHelper::graphSource.files, IdleHelper::graphSource.assets);
  try {
    co_await data::TableHelper::LoadTable<config::MapTable>();
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[Idle] Map table: ") + e.what());
  }
  if (*generation != mine && !*destroyed) co_return;
  const config::MapTable& maps = config::MapTable::Instance();
  if (!maps.IsLoaded() || !maps.Get(initData->param1)) {
    SetError(IdleNode::NoMapRow);
    co_return;
  }
  if (*destroyed || *generation != mine) {
    if (*destroyed) SetError(IdleNode::DestroyedWhileMapLoaded);
    co_return;
  }
  try {
    // 6. The tables the battle reads its rows from, as a section battle loads them, then the map's
    // nested tables (its waves), which the idle battle does without when they are missing.
    // (A test without the data bundle in memory brings its own rows.)
    if (data::BinaryBundle::Default().IsBinLoaded()) {
      co_await modes::BattleSceneLoad::LoadBattleTables();
      co_await modes::BattleSceneLoad::LoadMapNests(initData->param1);
    }
  } catch (const std::exception& e) {
    // A table that failed shows as missing rows in the world; the idle battle still runs.
    core::Log::Error(std::string("[Idle] battle tables: ") + e.what());
  }
  // 7.
  try {
    co_await std::move(bundles);
  } catch (const std::exception& e) {
    core::Log::Error(std::string("[Idle] graph bundles: ") + e.what());
  }
  if (*destroyed || *generation != mine) {
    if (*destroyed) SetError(IdleNode::DestroyedWhileTablesLoaded);
    co_return;
  }
  IsMapLoaded = true;
  if (agent) agent->Get<modes::BattleEndAwardData>().itemList.reset();

  // The battle's own display factory, hooks and rules; the tables of the registry once loaded.
  battle::BattleServices services = battle::BattleManager::DefaultSetup().services;
  if (!services.tables && battle::RegistryBattleTables::IsRegistryLoaded()) {
    services.tables = battle::RegistryBattleTables::Current();
  }
  auto built = std::make_unique<battle::BattleWorld>(std::move(services));
  built->Init(*initData);
  if (!_sceneCamera) {
    _sceneCamera = std::make_shared<battle::BattleCamera>();
    if (Camera) {
      _sceneCamera->position = Camera->GetTransform().Position();
      _sceneCamera->orthographicSize = Camera->orthographicSize;
    }
  }
  battle::CameraHelper::InitCamera(*built, _sceneCamera);
  world = std::move(built);
  systems = std::make_unique<IdleSystems>(*world);
  systems->OnStart();
  node->world = world.get();
  core::Log::Info("[Idle] idle world " + world->battleUid + " on map " + std::to_string(initData->param1) + ", " +
                  std::to_string(systems->Names().size()) + " systems");
  if (node->isPause) {
    // A pause asked before the world existed holds for it: applied anew, since a pause that
    // also hid the models would otherwise be taken for one already applied and skipped.
    node->isPause = false;
    IdleHelper::SetGamePause(agent, true, false);
  }
}

void IdleManager::Update() {
  if (systems) systems->OnUpdate(platform::Time::DeltaTime());
}

void IdleManager::FixedUpdate() {
  if (systems) systems->OnFixedUpdate(platform::Time::FixedDeltaTime());
}

void IdleManager::LateUpdate() {
  if (systems) systems->OnLateUpdate(platform::Time::DeltaTime());
}

void IdleManager::DestroyWorld() {
  if (texDispose) texDispose->Dispose();
  texDispose.reset();
  IsMapLoaded = false;
  if (IdleNode* node = IdleHelper::Node(nullptr); node && node->world == world.get()) node->world = nullptr;
  if (systems) systems->OnDestory();
  systems.reset();
  world.reset();
}

void IdleManager::Restart() {
  ++*_generation;
  DestroyWorld();
  StartWorld().Forget();
}

void IdleManager::OnDestroy() {
  *_destroy = true;
  DestroyWorld();
  // A start still loading reports why it gave up once it resumes (errors 3 and 4).
  if (IdleNode* node = IdleHelper::Node(nullptr)) node->ResetNode();
  if (detail_IdleManager::current == this) detail_IdleManager::current = nullptr;
}

bool IdleManager::LoadMap(const std::string& res) {
  // A map without a background picture keeps the previous one.
  if (res.empty() || !GetGameObject().GetComponent<platform::Renderer>()) return false;
  LoadMapAsync(res).Forget();
  return true;
}

platform::Task<> IdleManager::LoadMapAsync(std::string res) {
  const std::shared_ptr<bool> destroyed = _destroy;
  std::shared_ptr<platform::AssetHandle> handle = co_await platform::LoadAssetAsync(std::move(res));
  if (*destroyed) {
    if (handle) handle->Dispose();
    co_return;
  }
  // A failed load leaves the previous background.
  if (!handle) co_return;
  auto texture = handle->As<platform::Texture>();
  if (texDispose && texDispose != handle) texDispose->Dispose();
  texDispose = handle;
  auto* renderer = GetGameObject().GetComponent<platform::Renderer>();
  if (!renderer || !renderer->SharedMaterial()) co_return;
  renderer->sortingLayerID = LayerID;
  renderer->sortingOrder = -999;
  renderer->GetMaterial()->SetTexture(platform::Shader::MainTex(), texture);
}

}  // namespace home
