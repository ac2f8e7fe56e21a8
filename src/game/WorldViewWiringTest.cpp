// The world view through the real start-up: the home scene carries the world view object, the
// world-map driver of the default agent knows it, and the world enters over it only while shown.
#include "game/WorldViewWiring.h"

#include <gtest/gtest.h>

#include "core/GameAgentBase.h"
#include "core/testing/LogCapture.h"
#include "data/params/ViewScene.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "view/hud/CAtlasMng.h"
#include "view/hud/HudNumberRenderer.h"
#include "view/hud/testing/HudAtlasFixture.h"
#include "view/model/ModelObjectManager.h"
#include "view/scene/CameraSetup.h"
#include "worldmap/world/ModelHelper.h"
#include "worldmap/world/SlgBuildingTempCampCtrl.h"
#include "worldmap/world/SlgEntities.h"
#include "worldmap/world/SlgLineRenderer.h"
#include "worldmap/world/SlgWorld.h"
#include "worldmap/world/SlgWorldDriver.h"
#include "worldmap/world/hud/HudHelper.h"

namespace game {
namespace {

worldmap::SlgViewReference* FindView() {
  const auto all = platform::Object::FindObjectsOfType<worldmap::SlgViewReference>(true);
  return all.empty() ? nullptr : all.front();
}

class WorldViewWiringTest : public BootedGameTest {};

TEST_F(WorldViewWiringTest, TheHomeSceneCarriesTheWorldViewTheDriverEntersWhileShown) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  ASSERT_NE(agent, nullptr);
  if (!platform::SceneManager::GetSceneByName("Home").IsValid()) platform::SceneManager::LoadScene("Home");
  bed.StepUntil([] { return FindView() != nullptr; });
  worldmap::SlgViewReference* view = FindView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->mainCamera, nullptr);
  EXPECT_TRUE(view->mainCamera->orthographic);
  worldmap::SlgWorldDriver& driver = agent->Get<worldmap::SlgWorldDriver>();
  EXPECT_EQ(view->Driver(), &driver);
  // The world's display objects come from the scene's model-object manager.
  EXPECT_NE(view::ModelObjectManager::Live(), nullptr);
  view::IModelObjectFactory* models = worldmap::ModelHelper::DefaultFactory();
  ASSERT_NE(models, nullptr);
  EXPECT_EQ(models->GetObject(12345), nullptr);

  // Hidden until the world screen shows; a second look at the scene makes no second view.
  EXPECT_FALSE(view->GetGameObject().ActiveSelf());
  EXPECT_FALSE(driver.IsEntered());
  WorldViewWiring::EnsureView();
  EXPECT_EQ(platform::Object::FindObjectsOfType<worldmap::SlgViewReference>(true).size(), 1u);

  driver.SetVisible(true);
  EXPECT_TRUE(driver.IsEntered());
  EXPECT_TRUE(view->GetGameObject().ActiveSelf());
  EXPECT_NE(driver.GetWorld().Camera(), nullptr);
  bed.StepUntil([] { return false; }, 3);  // a few world ticks over the view
  // The march lines found their texture: lines are drawn.
  ASSERT_NE(view->lineRenderer, nullptr);
  EXPECT_TRUE(view->lineRenderer->IsValid());
  // The placement model carries its marker controller.
  auto camp = platform::AssetManager::Current().LoadTemplate(WorldViewWiring::kTempCampModel);
  ASSERT_NE(camp, nullptr);
  ASSERT_NE(camp->Template(), nullptr);
  EXPECT_NE(camp->Template()->GetComponent<worldmap::SlgBuildingTempCampCtrl>(), nullptr);
  camp->Release();
  driver.SetVisible(false);
  EXPECT_FALSE(driver.IsEntered());
  EXPECT_FALSE(view->GetGameObject().ActiveSelf());
}

// The map's camera is a scene camera: once a lower sample rate makes the reduced render texture
// worth it, the camera draws into it and publishes it for the UI camera's quad.
TEST_F(WorldViewWiringTest, TheMapsCameraDrawsIntoTheReducedSceneTextureWhenItSavesWidth) {
  if (!platform::SceneManager::GetSceneByName("Home").IsValid()) platform::SceneManager::LoadScene("Home");
  bed.StepUntil([] { return FindView() != nullptr; });
  worldmap::SlgViewReference* view = FindView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->mainCamera, nullptr);
  auto* setup = view->mainCamera->GetGameObject().GetComponent<view::SceneCameraSetup>();
  ASSERT_NE(setup, nullptr);
  worldmap::SlgWorldDriver& driver = core::GameAgentBase::Default()->Get<worldmap::SlgWorldDriver>();
  const float rate = data::ClientParameterFields::SampleRate;
  data::ClientParameterFields::SampleRate = 0.5f;
  driver.SetVisible(true);
  bed.StepUntil([] { return false; }, 2);
  ASSERT_TRUE(view::RenderHelper::CanUseRT());
  EXPECT_NE(setup->TargetTexture(), nullptr);
  EXPECT_EQ(view->mainCamera->TargetTexture(), setup->TargetTexture());
  EXPECT_TRUE(view->mainCamera->forceIntoRenderTexture);
  EXPECT_EQ(view->mainCamera->GetCommandBuffers(platform::CameraEvent::BeforeImageEffects).size(), 1u);
  data::ClientParameterFields::SampleRate = rate;
  bed.StepUntil([] { return false; }, 2);
  driver.SetVisible(false);
}

// The migration's placement model, put on the entered map as the confirmation puts it, is shown
// as an instance of its template: the marker controller runs on that instance every frame and
// marks the footprint under the camera.
TEST_F(WorldViewWiringTest, ThePlacementModelOnTheMapRunsItsMarkerController) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  ASSERT_NE(agent, nullptr);
  if (!platform::SceneManager::GetSceneByName("Home").IsValid()) platform::SceneManager::LoadScene("Home");
  bed.StepUntil([] { return FindView() != nullptr; });
  worldmap::SlgWorldDriver& driver = agent->Get<worldmap::SlgWorldDriver>();
  driver.SetVisible(true);
  ASSERT_TRUE(driver.IsEntered());
  worldmap::SlgWorld& world = driver.GetWorld();
  bed.StepUntil([&world] { return world.Camera() != nullptr; });
  ASSERT_NE(world.Camera(), nullptr);
  auto* building = world.Context().CreateEntity<worldmap::BuildingEntity>();
  building->Transform().WorldPos = world.Camera()->Transform().WorldPos;
  building->Occupant().Update(world.Camera()->Transform().TileIndex(), worldmap::SlgTilePos{2, 2});
  building->Model().Res = std::string("m:") + WorldViewWiring::kTempCampModel;
  building->SetDirty();
  // Only the shown instance's controller runs (the template's stays inactive): one marker a
  // footprint tile.
  auto running = [&world] {
    worldmap::BuildingEntity* placed = world.Context().GetGroup<worldmap::BuildingEntity>().GetSingleEntity();
    if (!placed) return false;
    for (auto* ctrl : platform::Object::FindObjectsOfType<worldmap::SlgBuildingTempCampCtrl>()) {
      if (ctrl->GetGameObject().ActiveInHierarchy() && !ctrl->Markers().empty() &&
          ctrl->Markers().size() == placed->Occupant().Tiles.size())
        return true;
    }
    return false;
  };
  EXPECT_TRUE(bed.StepUntil(running, 30)) << "no shown instance of the placement model marks its tiles";
  worldmap::BuildingEntity* placed = world.Context().GetGroup<worldmap::BuildingEntity>().GetSingleEntity();
  ASSERT_NE(placed, nullptr);
  EXPECT_NE(placed->Model().Object, nullptr);
  placed->Destroy();
  driver.SetVisible(false);
}

// The world view of the real start-up carries the panel its HUD parts go to and the floating
// numbers above the map, drawn through the map's camera: a damage number of a world-map fight
// reaches that renderer once the world is entered, and none once it is left.
class WorldViewNumbersTest : public BootedGameTest {
 protected:
  void SetUp() override {
    view::CAtlasMng::instance().Clear();
    view::testing::RegisterHudTestPackage(view::HudNumberRenderer::kStyleTableAddress, 10);
    BootedGameTest::SetUp();
  }
  void TearDown() override { view::CAtlasMng::instance().Clear(); }
};

TEST_F(WorldViewNumbersTest, TheWorldViewsPanelAndNumbersShowTheMapsDamage) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  ASSERT_NE(agent, nullptr);
  if (!platform::SceneManager::GetSceneByName("Home").IsValid()) platform::SceneManager::LoadScene("Home");
  bed.StepUntil([] { return FindView() != nullptr; });
  worldmap::SlgViewReference* view = FindView();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->hudPanel, nullptr);
  ASSERT_NE(view->hudNumberRenderer, nullptr);
  EXPECT_EQ(view->hudNumberRenderer->_renderCamera.Get(), view->mainCamera);
  worldmap::SlgWorldDriver& driver = agent->Get<worldmap::SlgWorldDriver>();
  driver.SetVisible(true);
  ASSERT_TRUE(driver.IsEntered());
  view::HudNumberRenderer* numbers = view->hudNumberRenderer;
  ASSERT_TRUE(bed.StepUntil([numbers] { return numbers->SettingLoaded(); }));
  EXPECT_EQ(numbers->GetCount(), 0);
  worldmap::HudNumberHelper::ShowNumber({1, 2}, 1234);
  EXPECT_EQ(numbers->GetCount(), 1);
  driver.SetVisible(false);
  worldmap::HudNumberHelper::ShowNumber({1, 2}, 1234);
  EXPECT_EQ(numbers->GetCount(), 1) << "no numbers once the world is left";
}

}  // namespace
}  // namespace game
