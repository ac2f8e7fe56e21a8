#include "game/ReplayWiring.h"

#include <gtest/gtest.h>

#include <typeindex>
#include "battle/view/ViewAudio.h"
#include "battle/view/ViewModelFactory.h"

#include "config/CombatMapTable.h"
#include "config/CombatSkillTable.h"
#include "config/HeroTable.h"
#include "config/WallSkinTable.h"
#include "config/testing/PackedTables.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/GmServices.h"
#include "game/testing/BootTestBed.h"
#include "modes/babel/BabelTowerServices.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "player/testing/PlayerTestBed.h"
#include "replay/CombatData.h"
#include "replay/CombatModelHelper.h"
#include "replay/CombatProvider.h"
#include "replay/CombatWorld.h"
#include "view/hud/CAtlasMng.h"
#include "view/hud/HudNumberRenderer.h"
#include "view/hud/testing/HudAtlasFixture.h"
#include "view/scene/SceneHelper.h"

namespace game {
namespace {

TEST(ReplayWiringTest, TheStartUpFillsTheTestFightAndTowerReplaySlots) {
  BootTestBed bed;
  EXPECT_TRUE(GmServices::Get().commandTestCombat && GmServices::Get().requestTestCombat);
  EXPECT_TRUE(modes::BabelTowerServices::Get().openCombat);
  // The replay's music and sounds play through the view's audio.
  EXPECT_NE(dynamic_cast<battle::ViewAudio*>(replay::CombatAudio::Get()), nullptr);
}

// The console's test fight: asked of the local game server, played in the combat scene to its end.
TEST(ReplayWiringTest, TheConsolesTestFightPlaysToItsEndAndLeavesTheScene) {
  replay::CombatTransition::Clear();
  player::PlayerTestBed bed({"testdata/server/player.json", "testdata/server/combat.json"});
  InstallReplay();
  bed.Agent().Get<replay::CombatData>();
  bed.LogIn("t-ann");
  core::LogCapture log;
  GmServices::Get().requestTestCombat(1, 1);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return log.Contains(platform::LogType::Log, "[Combat] state GameOver"); }));
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Combat] test combat arrived: test-1"));
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Combat] state Combating"));
  // Without its result dialog the replay is left: the combat scene goes.
  EXPECT_TRUE(bed.Loop().StepUntil([] { return !view::SceneHelper::HasScene(core::SceneType::Combat, true); }));
  GmServices::Reset();
}

// The fight scene's units and effects are made through the scene's display factory: the
// start-up gives it, the fight world installs it from its first frame and takes it down when
// the combat scene goes.
TEST(ReplayWiringTest, TheFightWorldShowsItsUnitsThroughTheScenesDisplayFactory) {
  replay::CombatTransition::Clear();
  player::PlayerTestBed bed({"testdata/server/player.json", "testdata/server/combat.json"});
  InstallReplay();
  ASSERT_NE(dynamic_cast<battle::ViewModelFactory*>(replay::ModelHelper::SceneFactory()), nullptr);
  bed.Agent().Get<replay::CombatData>();
  bed.LogIn("t-ann");
  core::LogCapture log;
  GmServices::Get().requestTestCombat(1, 1);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return log.Contains(platform::LogType::Log, "[Combat] state Combating"); }));
  EXPECT_EQ(replay::ModelHelper::Factory(), replay::ModelHelper::SceneFactory());
  EXPECT_TRUE(bed.Loop().StepUntil([] { return !view::SceneHelper::HasScene(core::SceneType::Combat, true); }));
  bed.Loop().StepFrames(1);
  EXPECT_EQ(replay::ModelHelper::Factory(), nullptr);
  GmServices::Reset();
}

// The test fight's round in the combat scene: its two heroes and its two walls stand, the scene's camera
// is placed over the fight's map (CombatMap 1: camera size 10), every kind of fight event of the
// script is read without a decoding error, and once the packages hold the floating numbers' style
// table the scene's numbers draw through that camera; without the table the scene has none.
TEST(ReplayWiringTest, TheTestFightsRoundStandsUnderTheScenesCameraWithItsNumbers) {
  for (const bool styles : {false, true}) {
    SCOPED_TRACE(styles ? "with the style table" : "without the style table");
    replay::CombatTransition::Clear();
    view::CAtlasMng::instance().Clear();
    player::PlayerTestBed bed({"testdata/server/player.json", "testdata/server/combat.json"});
    // The tables the fight reads, as the client's data bundle holds them.
    config::PackedTables packed;
    for (const std::type_index t :
         {std::type_index(typeid(config::CombatMapTable)), std::type_index(typeid(config::HeroTable)),
          std::type_index(typeid(config::CombatSkillTable)), std::type_index(typeid(config::WallSkinTable))}) {
      packed.Load(t);
    }
    if (styles) {
      view::testing::RegisterHudTestPackage(view::HudNumberRenderer::kStyleTableAddress, 10);
    }
    // The fight's map picture (CombatMap 1's "bg_forest").
    if (!platform::AssetManager::Current().IsRegistered("bg_forest")) {
      platform::AssetManager::Current().RegisterAsset("bg_forest", std::make_shared<platform::Texture>("bg_forest", 8, 8));
    }
    InstallReplay();
    bed.Agent().Get<replay::CombatData>();
    bed.LogIn("t-ann");
    core::LogCapture log;
    GmServices::Get().requestTestCombat(1, 1);
    ASSERT_TRUE(bed.Loop().StepUntil([&] { return log.Contains(platform::LogType::Log, "[Combat] state Combating"); }));
    platform::GameObject* go = platform::GameObject::Find("CombatWorld");
    ASSERT_NE(go, nullptr);
    auto* world = go->GetComponent<replay::CombatWorld>();
    auto* reference = go->GetComponent<replay::CombatWorldReference>();
    ASSERT_TRUE(world && reference && reference->mainCamera);
    for (const std::int32_t uid : {1, 2, 50, 51}) EXPECT_NE(world->UidEntityIndex().GetEntity(uid), nullptr) << "unit " << uid;
    EXPECT_EQ(reference->mainCamera->GetGameObject().Name(), "CombatCamera");
    EXPECT_FLOAT_EQ(reference->mainCamera->orthographicSize, 10.0f);
    // The scene's ground shows the map's picture at the map's size (20 by 40).
    ASSERT_NE(reference->background, nullptr);
    ASSERT_TRUE(bed.Loop().StepUntil([&] { return reference->background->CurrentMaterial()->MainTexture() != nullptr; }));
    EXPECT_EQ(reference->background->CurrentMaterial()->MainTexture()->Name(), "bg_forest");
    EXPECT_FLOAT_EQ(reference->background->GetTransform().LocalScale().x, 20.0f);
    EXPECT_FLOAT_EQ(reference->background->GetTransform().LocalScale().y, 40.0f);
    if (styles) {
      ASSERT_NE(reference->hudNumberRenderer, nullptr);
      ASSERT_NE(reference->hudNumberRenderer->_renderCamera.Get(), nullptr);
      EXPECT_EQ(reference->hudNumberRenderer->_renderCamera->GetGameObject().Name(), "CombatCamera");
      EXPECT_TRUE(bed.Loop().StepUntil([&] { return reference->hudNumberRenderer->SettingLoaded(); }));
    } else {
      EXPECT_EQ(reference->hudNumberRenderer, nullptr);
    }
    ASSERT_TRUE(bed.Loop().StepUntil([&] { return log.Contains(platform::LogType::Log, "[Combat] state GameOver"); }));
    EXPECT_FALSE(log.Contains(platform::LogType::Error, "does not decode"));
    EXPECT_FALSE(log.Contains(platform::LogType::Error, "[HudNumberRenderer]"));
    EXPECT_TRUE(bed.Loop().StepUntil([] { return !view::SceneHelper::HasScene(core::SceneType::Combat, true); }));
    GmServices::Reset();
    view::CAtlasMng::instance().Clear();
  }
}

// A tower challenge's replay: its one fight asked of the local game server by uid, played in
// the combat scene to its end; without the tower's result dialog the replay is left.
TEST(ReplayWiringTest, ATowerReplayFetchesItsFightFromTheServerAndPlaysIt) {
  replay::CombatTransition::Clear();
  player::PlayerTestBed bed({"testdata/server/player.json", "testdata/server/combat.json"});
  InstallReplay();
  bed.Agent().Get<replay::CombatData>();
  bed.LogIn("t-ann");
  core::LogCapture log;
  modes::BabelTowerServices::Get().openCombat({"c1"});
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return log.Contains(platform::LogType::Log, "[Combat] state GameOver"); }));
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Combat] state Combating"));
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[Combat] BabelTowerGameOverDialog did not open"));
  EXPECT_FALSE(log.Contains(platform::LogType::Error, "RequestFrameInfo failed"));
  EXPECT_TRUE(bed.Loop().StepUntil([] { return !view::SceneHelper::HasScene(core::SceneType::Combat, true); }));
  GmServices::Reset();
}

}  // namespace
}  // namespace game
