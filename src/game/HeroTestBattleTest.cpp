#include "game/HeroTestBattle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "battle/core/Attribute.h"
#include "battle/core/BattleManager.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/HeroEntity.h"
#include "battle/core/PlayerEntity.h"
#include "battle/core/RegistryBattleTables.h"
#include "battle/core/SkillData.h"
#include "battle/core/StatsData.h"
#include "battle/modes/BattleSetting.h"
#include "battle/modes/ModeBattleSettings.h"
#include "battle/units/UnitServices.h"
#include "config/AttribTable.h"
#include "config/BattleLevelTable.h"
#include "config/BuffTable.h"
#include "config/BulletTable.h"
#include "config/HeroTable.h"
#include "config/ItemTable.h"
#include "config/LootTable.h"
#include "config/MapStyleTable.h"
#include "config/MapTable.h"
#include "config/MemeTable.h"
#include "config/NpcTable.h"
#include "config/SkillBuildTable.h"
#include "config/SkillTable.h"
#include "config/SkinTable.h"
#include "config/SystemTipTable.h"
#include "config/WallSkinTable.h"
#include "config/testing/PackedTables.h"
#include "core/ISceneHelper.h"
#include "core/testing/LogCapture.h"
#include "data/Table.h"
#include "data/params/DefaultPlayerHPMax.h"
#include "data/params/Game.h"
#include "game/BattleDisplayWiring.h"
#include "game/testing/SampleTestBattle.h"
#include "hero/data/BattleHeroTestHelper.h"
#include "hero/data/HeroServices.h"
#include "hero/testing/HeroListScreenBed.h"
#include "hero/ui/HeroDialog.h"
#include "hero/ui/HeroUpgradeDialog.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/GList.h"
#include "ui/UIHelper.h"
#include "view/hud/CAtlasMng.h"
#include "view/hud/HudNumberRenderer.h"
#include "view/hud/testing/HudAtlasFixture.h"
#include "view/scene/SceneHelper.h"

namespace game {
namespace {

// The sample battle tables (testdata/tables: map 101 with map style 1, hero 7 with skills 1001
// and 1002, wall skin 1) in the registry, the scene switch installed with the battle scene, and
// the test-battle slot filled as at start-up. The test heroes that go along are none, so that
// the battle holds the tested hero only.
class HeroTestBattleFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    savedHPMax_ = config::ClientParameterTable::DefaultPlayerHPMax;
    config::ClientParameterTable::DefaultPlayerHPMax = 1000;
    savedSetup_ = battle::BattleManager::DefaultSetup();
    view::SceneHelper::Reset();
    view::SceneHelper::Install();
    HeroTestBattle::Install();
  }
  void TearDown() override {
    battle::BattleManager::DefaultSetup() = savedSetup_;
    config::ClientParameterTable::DefaultPlayerHPMax = savedHPMax_;
  }

  // Hero 7 at star 1, grade 2, level 12, with attack 40 and 500 maximum HP.
  static pbproto::HeroInfo Archer() {
    pbproto::HeroInfo hero;
    hero.HeroUid = "h7";
    hero.HeroID = 7;
    hero.Star = 1;
    hero.Grade = 2;
    hero.Level = 12;
    hero.Force = 900;
    hero.SetSkin(0);
    pbproto::AttributeInfo& attack = hero.Attributes.emplace_back();
    attack.Type = 0;
    attack.Value = 40;
    pbproto::AttributeInfo& hp = hero.Attributes.emplace_back();
    hp.Type = 1;
    hp.Value = 500;
    return hero;
  }

  // The battle manager of the loaded battle scene, once its world is built (steps up to 30 frames).
  battle::BattleManager* StartedBattle() {
    for (int i = 0; i < 30; ++i) {
      const auto managers = platform::Object::FindObjectsOfType<battle::BattleManager>();
      if (!managers.empty() && managers.front()->World()) return managers.front();
      player_.Step(1.0 / 30);
    }
    return nullptr;
  }

  platform::TestPlayer player_;
  SampleTestBattle sample_{player_};
  double savedHPMax_ = 0;
  battle::BattleManager::Setup savedSetup_;
};

// The detail screen's record through the slot: the battle scene loads and its world starts on
// the test map with the tested hero, its attributes and skills, the wall's skin and HP, and the
// map's hero buffs, as a section battle.
TEST_F(HeroTestBattleFixture, TheSlotStartsTheBattleSceneWithTheConvertedStartData) {
  const battle::BattleInitData data = hero::BattleHeroTestHelper::SetBattleInitData(101, Archer());
  ASSERT_TRUE(hero::HeroServices::Get().startTestBattle);
  core::LogCapture log;
  hero::HeroServices::Get().startTestBattle(data);

  battle::BattleManager* manager = StartedBattle();
  ASSERT_NE(manager, nullptr) << "no battle started";
  EXPECT_TRUE(view::SceneHelper::InScene(core::SceneType::Battle));
  const battle::BattleWorld& world = *manager->World();
  EXPECT_EQ(world.battleType, pbproto::BattleType::BattleSection);
  EXPECT_NE(dynamic_cast<battle::BattleSectionSetting*>(&battle::BattleSetting::GetSetting(world.battleType)), nullptr);
  EXPECT_EQ(world.battleParam1, 101);
  EXPECT_EQ(world.map.mapId, 101);
  EXPECT_FLOAT_EQ(world.map.duration, 120.0f);
  EXPECT_EQ(world.map.skillList, (std::vector<std::int32_t>{1001, 1002, 1004, 9101, 9103, 9105, 9107, 9109, 9111, 9113, 9115,
                                                            9119, 9121, 12004, 3105, 91101}))
      << "the tested hero's skills";
  EXPECT_NE(std::find(world.map.heroBuffList.begin(), world.map.heroBuffList.end(), 3002), world.map.heroBuffList.end());

  ASSERT_EQ(world.heroList.Count(), 1);
  const battle::HeroEntity& archer = world.heroList.Ref(0);
  EXPECT_EQ(archer.heroId, 7);
  EXPECT_EQ(archer.heroUId, "h7");
  EXPECT_EQ(archer.star, 1);
  EXPECT_EQ(archer.grade, 2);
  EXPECT_EQ(archer.level, 12);
  EXPECT_EQ(archer.force, 900);
  ASSERT_TRUE(archer.actor.attribute);
  EXPECT_DOUBLE_EQ((*archer.actor.attribute)[battle::AttributeType::Attack], 40);
  EXPECT_DOUBLE_EQ((*archer.actor.attribute)[battle::AttributeType::HPMax], 500);
  ASSERT_TRUE(archer.actor.skilList);
  std::vector<std::int32_t> skills;
  for (int i = 0; i < archer.actor.skilList->Count(); ++i) skills.push_back(archer.actor.skilList->Ref(i).id);
  EXPECT_NE(std::find(skills.begin(), skills.end(), 1001), skills.end());

  ASSERT_EQ(world.playerList.Count(), 1);
  const battle::PlayerEntity& wall = world.playerList.Ref(0);
  EXPECT_EQ(wall.wallSkinID, 1);
  ASSERT_TRUE(wall.actor.attribute);
  EXPECT_DOUBLE_EQ((*wall.actor.attribute)[battle::AttributeType::HPMax], 1500) << "the base HP and the hero's";
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[HeroTestBattle] map 101, 1 heroes"));
}

// The battle scene carries the floating numbers' renderer once the asset packages hold its style
// table: the battle's hits show through it, on the battle's own camera. Without the table the
// scene has no renderer, the battle shows no number and logs no error.
TEST_F(HeroTestBattleFixture, TheBattleScenesNumbersShowOnceThePackagesHoldTheirStyleTable) {
  battle::ScopedUnitServices units;
  InstallBattleDisplay();
  // Only the number this test adds is counted: the battle's own hits are not handed on (a start-up
  // earlier in the process leaves the skill rules' damage frames installed, whose hits would keep
  // adding numbers while the test waits for its own to go).
  units->HudFrameOf = nullptr;
  for (const bool styles : {false, true}) {
    SCOPED_TRACE(styles ? "with the style table" : "without the style table");
    view::CAtlasMng::instance().Clear();
    if (styles) {
      view::testing::RegisterHudTestPackage(view::HudNumberRenderer::kStyleTableAddress, 10);
    }
    core::LogCapture log;
    hero::HeroServices::Get().startTestBattle(hero::BattleHeroTestHelper::SetBattleInitData(101, Archer()));
    battle::BattleManager* manager = StartedBattle();
    ASSERT_NE(manager, nullptr) << "no battle started";
    platform::GameObject* go = platform::GameObject::Find("HudNumberRenderer");
    if (!styles) {
      EXPECT_EQ(go, nullptr);
      EXPECT_EQ(battle::UnitServices::Installed().FindHudNumberRenderer(*manager->World()), nullptr);
    } else {
      ASSERT_NE(go, nullptr);
      auto* renderer = go->GetComponent<view::HudNumberRenderer>();
      ASSERT_NE(renderer, nullptr);
      for (int i = 0; i < 10 && !renderer->SettingLoaded(); ++i) player_.Step(1.0 / 30);
      ASSERT_TRUE(renderer->SettingLoaded()) << "the style table loads";
      // A number the battle shows goes through its numbers slot to the scene's renderer, which
      // draws it on the battle's camera and lets it go after its style's second.
      battle::IHudNumberRenderer* slot = battle::UnitServices::Installed().FindHudNumberRenderer(*manager->World());
      ASSERT_NE(slot, nullptr);
      slot->AddHudNumber({0, 2, 0}, 0, 0, -120, 0, -1, 0);
      EXPECT_EQ(renderer->GetCount(0), 1);
      for (int i = 0; i < 45; ++i) player_.Step(1.0 / 30);
      EXPECT_EQ(renderer->GetCount(0), 0) << "the number is gone after its second";
      ASSERT_NE(renderer->_renderCamera.Get(), nullptr);
      EXPECT_EQ(renderer->_renderCamera->GetGameObject().Name(), "BattleCamera");
    }
    EXPECT_FALSE(log.Contains(platform::LogType::Error, "[HudNumberRenderer]"));
    platform::Object::Destroy(&manager->GetGameObject());
    player_.Step(1.0 / 30);
  }
  view::CAtlasMng::instance().Clear();
}

// A test map the battle has no row for is logged; the scene stays, no battle data is handed on.
TEST_F(HeroTestBattleFixture, AMapWithoutItsRowLogsAndStartsNothing) {
  core::LogCapture log;
  hero::HeroServices::Get().startTestBattle(hero::BattleHeroTestHelper::SetBattleInitData(999, Archer()));
  for (int i = 0; i < 10; ++i) player_.Step(1.0 / 30);
  EXPECT_TRUE(log.Contains(platform::LogType::Error, "[HeroTestBattle] no Map row 999: the test battle does not start"));
  EXPECT_TRUE(platform::Object::FindObjectsOfType<battle::BattleManager>(true).empty());
  EXPECT_FALSE(view::SceneHelper::InScene(core::SceneType::Battle));
  EXPECT_FALSE(view::SceneHelper::IsLoading());
  // The set-up reads the battle data node once the start-up has wired it: nothing was handed on.
  const auto& initData = battle::BattleManager::DefaultSetup().initData;
  EXPECT_TRUE(!initData || !initData());
}

// The hero detail screen's test-map choice, over the local game server: the shown hero's record
// starts the battle on the chosen test map.
TEST(HeroTestBattleScreen, TheDetailScreensTestMapChoiceStartsTheBattleWithTheShownHero) {
  config::PackedTables packed;
  for (std::type_index t : {std::type_index(typeid(config::MapTable)), std::type_index(typeid(config::MapStyleTable)),
                            std::type_index(typeid(config::WallSkinTable)), std::type_index(typeid(config::SkillTable)),
                            std::type_index(typeid(config::BuffTable))}) {
    packed.Load(t);
  }
  hero::HeroListScreenBed bed;
  const std::vector<std::int32_t> savedMaps = config::ClientParameterTable::HeroBattleTestMapIds;
  const std::vector<std::int32_t> savedCompanions = config::ClientParameterTable::HeroBattleTestHeroIds;
  const battle::BattleManager::Setup savedSetup = battle::BattleManager::DefaultSetup();
  config::ClientParameterTable::HeroBattleTestMapIds = {102, 101};
  config::ClientParameterTable::HeroBattleTestHeroIds = {};
  view::SceneHelper::Reset();
  view::SceneHelper::Install();
  HeroTestBattle::RegisterBattleScene();
  HeroTestBattle::Install();
  bed.LogIn();
  bed.PushHeroes("{\"isInit\": true, \"infoList\": [" + hero::HeroListScreenBed::Hero("h1", 101, 3, 1, 0, 5) + "]}");

  auto list = bed.Open<hero::HeroDialog>();
  ASSERT_NE(list, nullptr);
  bed.Loop().StepFrames(2);
  auto* item = dynamic_cast<hero::HeorDialogItem*>(list->_list->GetItemAt(0));
  ASSERT_NE(item, nullptr);
  hero::HeroListScreenBed::Tap(item->roleItem);
  std::shared_ptr<hero::HeroUpgradeDialog> page;
  ASSERT_TRUE(bed.Loop().StepUntil([&] {
    page = ui::UIHelper::GetDialog<hero::HeroUpgradeDialog>();
    return page && page->state == ui::State::Visible && page->_heroWrapInfo.HasUID();
  }));
  // The test controls show while the parameter is set; the player picks the second test map.
  const bool shown = config::ClientParameterTable::ShowHeroBattleTestBtn;
  config::ClientParameterTable::ShowHeroBattleTestBtn = true;
  bed.Loop().StepFrames(2);
  ASSERT_NE(page->_combo, nullptr);
  EXPECT_TRUE(page->_combo->Pick(1));
  config::ClientParameterTable::ShowHeroBattleTestBtn = shown;

  battle::BattleManager* manager = nullptr;
  bed.Loop().StepUntil([&] {
    const auto managers = platform::Object::FindObjectsOfType<battle::BattleManager>();
    manager = managers.empty() ? nullptr : managers.front();
    return manager && manager->World();
  });
  ASSERT_NE(manager, nullptr) << "no battle started";
  ASSERT_NE(manager->World(), nullptr);
  const battle::BattleWorld& world = *manager->World();
  EXPECT_EQ(world.battleType, pbproto::BattleType::BattleSection);
  EXPECT_EQ(world.map.mapId, 101);
  ASSERT_EQ(world.heroList.Count(), 1);
  EXPECT_EQ(world.heroList.Ref(0).heroUId, "h1");
  EXPECT_EQ(world.heroList.Ref(0).heroId, 101);
  EXPECT_EQ(world.heroList.Ref(0).star, 3);
  EXPECT_EQ(world.heroList.Ref(0).level, 5);

  platform::Object::Destroy(&manager->GetGameObject());
  bed.Loop().StepFrames(1);
  core::ISceneHelper::Install(nullptr);
  view::SceneHelper::Reset();
  battle::BattleManager::DefaultSetup() = savedSetup;
  config::ClientParameterTable::HeroBattleTestMapIds = savedMaps;
  config::ClientParameterTable::HeroBattleTestHeroIds = savedCompanions;
}

// Every field of the start data handed to the slot reaches the battle scene's set-up as it was
// given; a skipped line-up position stays an empty entry.
TEST_F(HeroTestBattleFixture, EveryFieldReachesTheBattleScene) {
  battle::BattleInitData data;
  data.battleType = static_cast<pbproto::BattleType>(10);
  data.battleUid = "u-1";
  data.param1 = 101;
  data.param2 = 3;
  data.limitDrop = true;
  data.ratio = 1.5f;
  data.showDamageHUD = false;
  data.battleIndex = 4;
  data.playerHPMax = 2500;
  data.playerHPPercent = 0.5;
  data.wallSkinID = 6;
  data.skillList = {1001, 1002};
  data.buffList = {3002};
  data.enemyBuffList = {3001};
  data.msgBuffList = {3003, 3002};
  data.dropRandSeed = 77;
  battle::BattleHeroInfo& a = data.heroList.emplace_back();
  a.heroId = 7;
  a.star = 5;
  a.subStar = 2;
  a.awake = 1;
  a.grade = 3;
  a.skin = 701;
  a.level = 40;
  a.attribute = std::make_shared<battle::Attribute>();
  a.attribute->values[0] = 40;
  a.attribute->values[63] = 9;
  a.force = 123456789012;
  a.uid = "h7";
  data.heroList.emplace_back();  // a skipped position
  data.heroList.emplace_back().heroId = 8;

  hero::HeroServices::Get().startTestBattle(data);
  const auto& initData = battle::BattleManager::DefaultSetup().initData;
  ASSERT_TRUE(initData);
  const std::shared_ptr<const battle::BattleInitData> handed = initData();
  ASSERT_NE(handed, nullptr);
  const battle::BattleInitData& init = *handed;
  EXPECT_EQ(init.battleType, pbproto::BattleType::BattleMiniGameHeroTest);
  EXPECT_EQ(init.battleUid, "u-1");
  EXPECT_EQ(init.param1, 101);
  EXPECT_EQ(init.param2, 3);
  EXPECT_TRUE(init.limitDrop);
  EXPECT_FLOAT_EQ(init.ratio, 1.5f);
  EXPECT_FALSE(init.showDamageHUD);
  EXPECT_EQ(init.battleIndex, 4);
  EXPECT_DOUBLE_EQ(init.playerHPMax, 2500);
  EXPECT_DOUBLE_EQ(init.playerHPPercent, 0.5);
  EXPECT_EQ(init.wallSkinID, 6);
  EXPECT_EQ(init.skillList, (std::vector<std::int32_t>{1001, 1002}));
  EXPECT_EQ(init.buffList, std::vector<std::int32_t>{3002});
  EXPECT_EQ(init.enemyBuffList, std::vector<std::int32_t>{3001});
  EXPECT_EQ(init.msgBuffList, (std::vector<std::int32_t>{3003, 3002}));
  EXPECT_EQ(init.dropRandSeed, 77);
  ASSERT_EQ(init.heroList.size(), 3u);
  const battle::BattleHeroInfo& h = init.heroList[0];
  EXPECT_EQ(h.heroId, 7);
  EXPECT_EQ(h.star, 5);
  EXPECT_EQ(h.subStar, 2);
  EXPECT_EQ(h.awake, 1);
  EXPECT_EQ(h.grade, 3);
  EXPECT_EQ(h.skin, 701);
  EXPECT_EQ(h.level, 40);
  EXPECT_EQ(h.force, 123456789012);
  EXPECT_EQ(h.uid, "h7");
  ASSERT_TRUE(h.attribute);
  EXPECT_DOUBLE_EQ(h.attribute->values[0], 40);
  EXPECT_DOUBLE_EQ(h.attribute->values[63], 9);
  EXPECT_DOUBLE_EQ(h.attribute->values[1], 0);
  EXPECT_EQ(init.heroList[1].heroId, 0);
  EXPECT_EQ(init.heroList[1].uid, "");
  EXPECT_EQ(init.heroList[2].heroId, 8);
}

}  // namespace
}  // namespace game
