#include "game/HeroTestBattle.h"

#include <memory>
#include <string>
#include <utility>

#include "battle/core/Attribute.h"
#include "battle/core/BattleManager.h"
#include "battle/core/BattleSystems.h"
#include "battle/core/BattleTables.h"
#include "battle/core/RegistryBattleTables.h"
#include "config/MapTable.h"
#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "data/TableHelper.h"
#include "hero/data/BattleHeroTestHelper.h"
#include "hero/data/HeroServices.h"
#include "modes/battle/BattleData.h"
#include "core/GameAgentBase.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "view/scene/SceneHelper.h"

namespace game {

battle::BattleInitData HeroTestBattle::ToBattleInitData(const hero::HeroTestBattleData& data) {
  battle::BattleInitData init;
  init.battleType = static_cast<pbproto::BattleType>(data.battleType);
  init.battleUid = data.battleUid;
  init.param1 = data.param1;
  init.param2 = data.param2;
  init.limitDrop = data.limitDrop;
  init.ratio = data.ratio;
  init.showDamageHUD = data.showDamageHUD;
  init.battleIndex = data.battleIndex;
  init.playerHPMax = data.playerHPMax;
  init.playerHPPercent = data.playerHPPercent;
  init.wallSkinID = data.wallSkinID;
  init.skillList = data.skillList;
  init.buffList = data.buffList;
  init.enemyBuffList = data.enemyBuffList;
  init.msgBuffList = data.msgBuffList;
  init.dropRandSeed = data.dropRandSeed;
  init.heroList.reserve(data.heroList.size());
  for (const hero::HeroTestBattleData::HeroInfo& from : data.heroList) {
    battle::BattleHeroInfo& to = init.heroList.emplace_back();
    to.heroId = from.heroId;
    to.star = from.star;
    to.subStar = from.subStar;
    to.awake = from.awake;
    to.grade = from.grade;
    to.skin = from.skin;
    to.level = from.level;
    to.attribute = std::make_shared<battle::Attribute>();
    for (int k = 0; k < battle::Attribute::FieldCount; ++k) {
      to.attribute->values[static_cast<std::size_t>(k)] = from.attribute.GetValue(k);
    }
    to.force = from.force;
    to.uid = from.uid;
  }
  return init;
}

platform::Task<> HeroTestBattle::Start(hero::HeroTestBattleData data) {
  auto init = std::make_shared<const battle::BattleInitData>(ToBattleInitData(data));
  battle::BattleManager::Setup& setup = battle::BattleManager::DefaultSetup();
  // The battle reads the set-up's own tables, else the registry's once the Map table is in.
  if (!setup.services.tables && !config::MapTable::Instance().IsLoaded()) {
    co_await data::TableHelper::LoadTable<config::MapTable>();
  }
  std::shared_ptr<const battle::IBattleTables> tables = setup.services.tables;
  if (!tables && battle::RegistryBattleTables::IsRegistryLoaded()) tables = battle::RegistryBattleTables::Current();
  if (!tables || !tables->GetMap(init->param1)) {
    core::Log::Error("[HeroTestBattle] no Map row " + std::to_string(init->param1) +
                     ": the test battle does not start");
    co_return;
  }
  core::Log::Info("[HeroTestBattle] map " + std::to_string(init->param1) + ", " +
                  std::to_string(init->heroList.size()) + " heroes");
  // The battle data node holds the start data the next battle scene starts from.
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    agent->Get<modes::BattleData>().initData = init;
  } else {
    setup.initData = [init] { return init; };
  }
  if (!setup.initData) {
    setup.initData = []() -> std::shared_ptr<const battle::BattleInitData> {
      core::GameAgentBase* agent = core::GameAgentBase::Default();
      return agent ? agent->Get<modes::BattleData>().initData : nullptr;
    };
  }
  co_await view::SceneHelper::SwitchScene(core::SceneType::Battle, platform::LoadSceneMode::Single);
}

void HeroTestBattle::RegisterBattleScene() {
  platform::AssetManager::Current().RegisterScene("Battle", [](platform::Scene) {
    platform::GameObject::Create("BattleManager")->AddComponent<battle::BattleManager>();
  });
}

void HeroTestBattle::Install() {
  hero::HeroServices::Get().startTestBattle = [](const hero::HeroTestBattleData& data) { Start(data).Forget(); };
  if (platform::Application::IsPlaying() && !platform::AssetManager::Current().IsRegistered("Battle")) {
    RegisterBattleScene();
  }
}

}  // namespace game
