// The battle scene's start through the real start-up: the load step the start-up installs fetches
// the graph bundles from the asset host, loads the battle tables and the map's nested tables
// before the world is built.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleManager.h"
#include "battle/core/BattleWorld.h"
#include "battle/graph/testing/GraphDocs.h"
#include "battle/modes/BattleSetting.h"
#include "battle/units/CameraSystem.h"
#include "battle/units/NpcSpawnHelper.h"
#include "battleui/BattleDialog.h"
#include "battleui/GameOverDialog.h"
#include "config/Map.h"
#include "config/MapTable.h"
#include "core/GameAgent.h"
#include "core/ISceneHelper.h"
#include "core/testing/LogCapture.h"
#include "data/BundleFilesManager.h"
#include "devserver/AssetHost.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "home/MainDialog.h"
#include "modes/battle/BattleData.h"
#include "modes/battle/BattleEndAwardData.h"
#include "net/NetNode.h"
#include "net/SessionHooks.h"
#include "net/messages/battle.pb.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Object.h"
#include "platform/engine/Texture.h"
#include "replay/CombatViews.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "view/model/ModelObjectManager.h"
#include "view/scene/SceneHelper.h"

namespace game {
namespace {

// Graph bundles "Common", "Wall1" and "Hero07" as the demo package publishes them, one small
// graph in each; hero 8's bundle is not in the package.
std::vector<devserver::HostedFile> GraphBundleFiles() {
  using namespace battle::testkit;
  std::vector<devserver::HostedFile> files;
  // The kit installs a graph loader of its own while it lives: the bytes are taken and it goes.
  GraphBundles kit;
  const Json doc = GraphDoc({ActionState("begin", {})}, {}, {}, {{201, "begin"}});
  for (const char* bundle : {"Common", "Wall1", "Hero07"}) {
    kit.Add(bundle, "Graph", doc, true);
    const std::string address = std::string("data_") + bundle;
    const std::optional<std::vector<std::uint8_t>> bytes = kit.LoadAsset(address);
    files.push_back({address, address + ".bytes", std::string(bytes->begin(), bytes->end())});
  }
  return files;
}

TEST(BattleSceneStartTest, TheSceneLoadsTheGraphBundlesAndTheMapsWavesFromTheAssetHostBeforeTheWorld) {
  std::vector<devserver::HostedFile> files = GraphBundleFiles();
  files.push_back({"data_data", "data_data.bytes", BootTestBed::DataBundleBytes()});
  core::LogCapture log;
  BootTestBed bed([&](BootTestBed& b) {
    devserver::AssetHost::PublishPackage(b.Player().DataPath() + "/host", "main", BootTestBed::kPackageVersion, files);
  });
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  ASSERT_TRUE(battle::BattleManager::DefaultSetup().load) << "the start-up installs the scene's load step";

  auto init = std::make_shared<battle::BattleInitData>();
  init->battleType = pbproto::BattleType::BattleSection;
  init->battleUid = "b-1";
  init->param1 = 101;
  init->playerHPMax = 1000;
  init->wallSkinID = 1;  // the sample skin of the demo account, "M:wall_stone"
  init->heroList.resize(2);
  init->heroList[0].heroId = 7;
  init->heroList[1].heroId = 8;
  agent->Get<modes::BattleData>().initData = init;
  agent->Get<modes::BattleEndAwardData>().itemList.emplace();
  // The map's ground (the package's art; a plain stand-in here).
  platform::AssetManager::Current().RegisterAsset("bg_forest", std::make_shared<platform::Texture>("bg_forest", 64, 64));
  view::SceneHelper::SwitchScene(core::SceneType::Battle, platform::LoadSceneMode::Single).Forget();

  battle::BattleManager* manager = nullptr;
  ASSERT_TRUE(bed.StepUntil(
      [&] {
        const auto managers = platform::Object::FindObjectsOfType<battle::BattleManager>();
        manager = managers.empty() ? nullptr : managers.front();
        return manager && manager->World();
      },
      600))
      << "no battle world";
  EXPECT_TRUE(log.Contains("[Battle] loading graph bundles Common, Wall1, Hero07, Hero08"));
  EXPECT_TRUE(log.Contains("[Battle] graph bundles loaded: Common, Wall1, Hero07"));
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "no graph bundle data_Hero08"));
  data::BundleFilesManager& bundles = data::BundleFilesManager::Instance();
  for (const char* graph : {"Common/Graph", "Wall1/Graph", "Hero07/Graph"}) EXPECT_TRUE(bundles.Contains(graph)) << graph;
  // The map's nested tables were in before the world made its wave plan.
  const config::Map* map = config::MapTable::Instance().Get(101);
  ASSERT_NE(map, nullptr);
  EXPECT_NE(map->LoadedWaveTable(), nullptr);
  EXPECT_NE(map->LoadedParameterTable(), nullptr);
  EXPECT_TRUE(log.Contains("[Battle] map 101 nested tables: "));
  const battle::BattleWorld& world = *manager->World();
  ASSERT_TRUE(world.npcSpawnBuildData);
  EXPECT_TRUE(world.npcSpawnBuildData->cacheWaveTable) << "the spawner has the map's waves";
  EXPECT_FALSE(agent->Get<modes::BattleEndAwardData>().itemList.has_value()) << "the award list was cleared";
  EXPECT_FALSE(log.Contains("[Battle] the scene has no load step"));
  // The scene carries its model manager from its start, so the wall the world made as it started
  // has its display object.
  EXPECT_NE(view::ModelObjectManager::Live(), nullptr) << "the battle scene has no model manager";
  EXPECT_FALSE(log.Contains("[Battle] no model manager in the scene"));
  EXPECT_NE(manager->World()->player().actor.model.obj, nullptr) << "the wall has no display object";

  // The ground: the map's texture as one fixed picture of its style's tile size (20 x 40, 2 up),
  // drawn before the opaque geometry of the scene's engine camera, which follows the battle camera.
  ASSERT_TRUE(manager->Camera() && manager->Camera()->engine);
  platform::Camera& camera = *manager->Camera()->engine;
  const auto buffers = camera.GetCommandBuffers(platform::CameraEvent::BeforeForwardOpaque);
  ASSERT_EQ(buffers.size(), 1u);
  ASSERT_EQ(buffers[0]->Commands().size(), 1u);
  const platform::RenderCommand& draw = buffers[0]->Commands()[0];
  ASSERT_TRUE(draw.mesh && draw.material);
  EXPECT_EQ(draw.mesh->Vertices(), (std::vector<platform::Vector3>{{-10, 22, 0}, {10, 22, 0}, {-10, -18, 0}, {10, -18, 0}}));
  ASSERT_TRUE(bed.StepUntil([&] { return draw.material->MainTexture() != nullptr; }, 10)) << "the texture arrives";
  bed.StepUntil([] { return false; }, 3);
  EXPECT_EQ(camera.orthographicSize, manager->Camera()->orthographicSize);
  EXPECT_EQ(camera.GetTransform().Position().y, manager->Camera()->position.y);

  platform::Object::Destroy(&manager->GetGameObject());
  bed.StepUntil([] { return false; }, 2);
}

// A player who restarts the login while the battle a push started is still on its way in (its
// scene's load asked again after failed attempts, for as long as they fail) comes home with the login's entry, and the
// battle does not take the game back from the main screen afterwards.
class BattleSceneLoginTest : public BootedGameTest {
 protected:
  // After the login, a stage battle a push started, stepped until its world is in and no scene loads.
  void EnterPushedBattle(core::GameAgent& agent, battle::BattleManager*& manager) {
    PushLogin({"PlayerInfoNotify"});
    pbproto::BattleStartNotify start;
    start.battleType = pbproto::BattleType::BattleSection;
    start.battleUid = "b-push";
    start.Setparam1(101);
    agent.Get<modes::BattleData>().HandleEvent(start);
    ASSERT_TRUE(bed.StepUntil(
        [&] {
          const auto managers = platform::Object::FindObjectsOfType<battle::BattleManager>();
          manager = managers.empty() ? nullptr : managers.front();
          return manager && manager->World() && !view::SceneHelper::IsLoading();
        },
        600))
        << "no battle world";
  }
  // The pushed battle, lost, stepped until its result screen shows with its OK.
  void ShowResult(core::GameAgent& agent, std::shared_ptr<battle::GameOverDialog>& result) {
    battle::BattleManager* manager = nullptr;
    ASSERT_NO_FATAL_FAILURE(EnterPushedBattle(agent, manager));
    manager->World()->result = -1;
    ASSERT_TRUE(bed.StepUntil([&] { return ShownResult(result); }, 600)) << "no result screen";
  }
  // The result screen held by the stack, when it shows with its OK.
  static bool ShownResult(std::shared_ptr<battle::GameOverDialog>& result) {
    result = ui::UIHelper::GetDialog<battle::GameOverDialog>();
    return result && result->state == ui::State::Visible && result->_okBtn;
  }
  // The server's answer to the battle's end request (the pushed battle is none the local server
  // started).
  static void AnswerTheEnd(core::GameAgent& agent) {
    pbproto::BattleEndNotify end;
    end.IsSuccess = true;
    agent.Get<modes::BattleEndAwardData>().OnBattleEndNotify(end);
  }
  // Home with its main screen comes, and the battle's scene is gone.
  void ExpectHomeComes() {
    ASSERT_TRUE(bed.StepUntil(
        [] {
          auto main = ui::UIHelper::GetDialog<home::MainDialog>();
          return view::SceneHelper::GetCurSceneType() == core::SceneType::Home && main && main->state == ui::State::Visible;
        },
        1200))
        << "home did not come after the result's OK";
    EXPECT_FALSE(view::SceneHelper::InScene(core::SceneType::Battle));
  }
  // The battle lost, its result screen shown with its OK, and the end request answered (the
  // pushed battle is none the local server started).
  void ShowTheResult(core::GameAgent& agent, battle::BattleManager& manager, std::shared_ptr<battle::GameOverDialog>& result) {
    manager.World()->result = -1;
    ASSERT_TRUE(bed.StepUntil([&] { return ShownResult(result); }, 600)) << "no result screen";
    AnswerTheEnd(agent);
  }
  // Home is the scene, with its main screen shown.
  static bool HomeWithItsMainScreen() {
    auto main = ui::UIHelper::GetDialog<home::MainDialog>();
    return view::SceneHelper::GetCurSceneType() == core::SceneType::Home && main && main->state == ui::State::Visible;
  }
};

TEST_F(BattleSceneLoginTest, ALoginRestartedWhileAPushedBattleLoadsItsSceneComesHomeAndStays) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  PushLogin({"PlayerInfoNotify"});
  platform::AssetManager::Current().FailNextLoads("Battle", 30);
  pbproto::BattleStartNotify start;
  start.battleType = pbproto::BattleType::BattleSection;
  start.battleUid = "b-push";
  start.Setparam1(101);
  agent->Get<modes::BattleData>().HandleEvent(start);
  ASSERT_TRUE(agent->Get<modes::BattleData>().InBattle());
  bed.StepUntil([] { return false; }, 5);
  ASSERT_EQ(view::SceneHelper::LoadingType(), core::SceneType::Battle);

  agent->Get<net::NetNode>().BackToLoginScene();
  ASSERT_TRUE(bed.StepUntil([] { return view::SceneHelper::InScene(core::SceneType::Boot); }));
  // The accepted game login's entry home.
  net::SessionHooks::Game().EnterHome();
  ASSERT_TRUE(bed.StepUntil([] { return view::SceneHelper::GetCurSceneType() == core::SceneType::Home; }, 600));
  bed.StepUntil([] { return false; }, 90);
  EXPECT_EQ(view::SceneHelper::GetCurSceneType(), core::SceneType::Home);
  EXPECT_FALSE(view::SceneHelper::IsLoading());
  EXPECT_FALSE(view::SceneHelper::InScene(core::SceneType::Battle));
  auto main = ui::UIHelper::GetDialog<home::MainDialog>();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->state, ui::State::Visible);
}

// The result's way out of a stage battle asked while a combat a push started still adds its scene
// (its load failing for longer than the way home waits for the idle map): home comes once that
// load is in, with its main screen, instead of the way home being dropped as a second load and
// the game left in the battle's scene.
TEST_F(BattleSceneLoginTest, TheWayHomeAskedWhileAPushedCombatAddsItsSceneComesHome) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  battle::BattleManager* manager = nullptr;
  ASSERT_NO_FATAL_FAILURE(EnterPushedBattle(*agent, manager));

  platform::AssetManager::Current().FailNextLoads("Combat", 8);
  view::SceneHelper::AddScene(core::SceneType::Combat);
  ASSERT_EQ(view::SceneHelper::LoadingType(), core::SceneType::Combat);
  battle::BattleWorld& world = *manager->World();
  battle::BattleSetting::GetSetting(world.battleType).OnExit(world);
  ASSERT_TRUE(bed.StepUntil(&HomeWithItsMainScreen, 1200)) << "home did not come after the battle's way out";
  bed.StepUntil([] { return false; }, 60);
  EXPECT_EQ(view::SceneHelper::GetCurSceneType(), core::SceneType::Home);
  EXPECT_FALSE(view::SceneHelper::IsLoading());
  EXPECT_FALSE(view::SceneHelper::InScene(core::SceneType::Battle));
}

// The result's OK tapped while a combat a push started adds its scene over the battle's: the
// stage takes no tap while a scene loads, so that tap does nothing; the same tap once the load
// is in takes the way home, and home comes with its main screen.
TEST_F(BattleSceneLoginTest, TheResultsOkIsNotTakenWhileAPushedCombatAddsItsSceneAndTakenAfterComesHome) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  std::shared_ptr<battle::GameOverDialog> result;
  ASSERT_NO_FATAL_FAILURE(ShowResult(*agent, result));

  platform::AssetManager::Current().FailNextLoads("Combat", 8);
  view::SceneHelper::AddScene(core::SceneType::Combat);
  ASSERT_EQ(view::SceneHelper::LoadingType(), core::SceneType::Combat);
  EXPECT_FALSE(result->_okBtn->FireClick());
  ASSERT_TRUE(bed.StepUntil([] { return !view::SceneHelper::IsLoading(); }, 1200));
  bed.StepUntil([] { return false; }, 30);
  EXPECT_TRUE(view::SceneHelper::InScene(core::SceneType::Battle)) << "the untaken tap took the game somewhere";
  ASSERT_EQ(ui::UIHelper::GetDialog<battle::GameOverDialog>(), result);

  AnswerTheEnd(*agent);
  ASSERT_FALSE(agent->Get<modes::BattleEndAwardData>().IsRequesting());
  EXPECT_TRUE(result->_okBtn->FireClick());
  ExpectHomeComes();
}

// The result screen is the battle's only way out. A combat a push started opens its screen over
// the battle while the result shows: a screen of the root layer closes every pop-up, the result
// screen among them, before any OK. The battle opens its result screen again once the combat's
// screen has gone (not while it stands, whose stack would hold it and close it again), and that
// screen's OK takes the game home.
TEST_F(BattleSceneLoginTest, AResultScreenAPushedCombatsScreenClosedBeforeItsOkOpensAgainAndItsOkComesHome) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  std::shared_ptr<battle::GameOverDialog> result;
  ASSERT_NO_FATAL_FAILURE(ShowResult(*agent, result));
  AnswerTheEnd(*agent);

  std::shared_ptr<ui::UIDialog> combat;
  [](std::shared_ptr<ui::UIDialog>* out)
      -> platform::Task<> { *out = co_await replay::OpenCombatView("CombatDialog"); }(&combat).Forget();
  ASSERT_TRUE(bed.StepUntil([&] { return combat && combat->state == ui::State::Visible; }, 600)) << "no combat screen";
  ASSERT_TRUE(bed.StepUntil([&] { return result->state == ui::State::Close; }, 10))
      << "the combat's screen left the result screen open: this test shows nothing";
  EXPECT_FALSE(result->OkTaken());
  bed.StepUntil([] { return false; }, 30);
  EXPECT_EQ(ui::UIHelper::GetDialog<battle::GameOverDialog>(), nullptr) << "opened again under the combat's screen";

  // The combat ends: its screen closes, as the combat's way out closes it.
  ui::UIHelper::CloseDialog("CombatDialog");
  std::shared_ptr<battle::GameOverDialog> again;
  ASSERT_TRUE(bed.StepUntil([&] { return ShownResult(again); }, 600)) << "the battle stayed without its result screen";
  EXPECT_NE(again, result) << "the closed screen is still held: a shown one is another";
  EXPECT_TRUE(view::SceneHelper::InScene(core::SceneType::Battle));
  EXPECT_TRUE(again->_okBtn->FireClick());
  ExpectHomeComes();
}

// A combat a push started adds its scene over a stage battle that is still being fought and opens
// its screen there (a Root screen of the combat's scene): the battle's own screens stay below it,
// so that the battle's result still opens when the battle ends and its OK still takes the way home,
// instead of the battle playing on without its screen and leaving the game in its scene.
TEST_F(BattleSceneLoginTest, APushedCombatsScreenOverARunningBattleKeepsItsScreenAndItsResultComesHome) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  battle::BattleManager* manager = nullptr;
  ASSERT_NO_FATAL_FAILURE(EnterPushedBattle(*agent, manager));
  std::shared_ptr<battle::BattleDialog> screen;
  ASSERT_TRUE(bed.StepUntil(
      [&] {
        screen = ui::UIHelper::GetDialog<battle::BattleDialog>();
        return screen && screen->state == ui::State::Visible;
      },
      600))
      << "no battle screen";

  view::SceneHelper::AddScene(core::SceneType::Combat);
  ASSERT_TRUE(bed.StepUntil(
      [] { return !view::SceneHelper::IsLoading() && view::SceneHelper::GetCurSceneType() == core::SceneType::Combat; }, 600))
      << "the combat's scene did not come";
  std::shared_ptr<ui::UIDialog> combat;
  ui::UIHelper::OpenDialog<ui::UIDialog>("CombatDialog").Forget();
  ASSERT_TRUE(bed.StepUntil(
      [&] {
        combat = ui::UIDialogManager::Instance().GetDialog("CombatDialog");
        return combat && combat->state == ui::State::Visible;
      },
      600))
      << "no combat screen";
  bed.StepUntil([] { return false; }, 5);
  ASSERT_EQ(ui::UIHelper::GetDialog<battle::BattleDialog>(), screen) << "the combat's screen closed the battle's";
  EXPECT_NE(screen->state, ui::State::Close);

  std::shared_ptr<battle::GameOverDialog> result;
  ASSERT_NO_FATAL_FAILURE(ShowTheResult(*agent, *manager, result));
  ASSERT_TRUE(bed.StepUntil([&] { return result->_okBtn->FireClick(); }, 60)) << "the result's OK was never taken";
  ASSERT_TRUE(bed.StepUntil(&HomeWithItsMainScreen, 1200)) << "home did not come after the result's OK";
  EXPECT_FALSE(view::SceneHelper::InScene(core::SceneType::Battle));
  EXPECT_FALSE(view::SceneHelper::InScene(core::SceneType::Combat));
}

}  // namespace
}  // namespace game
