#include "game/CampSceneWiring.h"

#include <gtest/gtest.h>

#include "camp/buildings/CampServices.h"
#include "camp/scene/ModelHelper.h"
#include "camp/scene/SLBManager.h"
#include "camp/skins/CampSkinHelper.h"
#include "config/Building.h"
#include "config/CampSkinTable.h"
#include "config/ISLBConfig.h"
#include "core/GameAgentBase.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "home/building/BuildingData.h"
#include "net/messages/building.pb.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "player/testing/PlayerTestBed.h"
#include "view/model/ModelObjectManager.h"

namespace game {
namespace {

class CampSceneWiringTest : public BootedGameTest {};

// Through the real start-up: the camp rules' effects play and stop in the shown base scene.
TEST_F(CampSceneWiringTest, CampEffectsPlayAndStopThroughTheBaseScene) {
  if (!view::ModelObjectManager::GetInstance()) {
    platform::GameObject::Create("ModelObjectManager")->AddComponent<view::ModelObjectManager>();
  }
  ASSERT_NE(camp::ModelHelper::SetFactory(), nullptr);
  const camp::CampServices& camp = camp::CampServices::Get();
  ASSERT_TRUE(camp.playOneShot);
  ASSERT_TRUE(camp.stopOneShot);
  const std::string res = "M:vfx_ui_camp_burn_b#time:2";
  camp.playOneShot(res, 1, 2, 0, 2.0f, true, 0.0f);
  auto* factory = view::ModelObjectManager::GetInstance();
  ASSERT_TRUE(factory->GetOneShotObjectByRes(res));
  camp.stopOneShot(res);
  EXPECT_FALSE(factory->GetOneShotObjectByRes(res));
  camp::ModelHelper::UnsetFactory();
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Through the real start-up: a home building's row shows the model of the skin its record wears.
TEST_F(CampSceneWiringTest, RowsShowTheWornSkinOfTheHomeRecord) {
  ASSERT_TRUE(config::CampSkinModels::Installed());
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  ASSERT_NE(agent, nullptr);
  player::LoadCsvText(config::CampSkinTable::Instance(),
                      "ID,CampSkinGroup,Model\nint32,int32,string\na,b,c\n,,\n501,3,SP:home_skin\n");
  config::Building row;
  row.ID = 3;
  row.Model = "SP:row_model";
  EXPECT_EQ(row.GetModel(), "SP:row_model");
  agent->Get<home::BuildingData>().buildings[3].SetSkin(501);
  EXPECT_EQ(row.GetModel(), "SP:home_skin");
  EXPECT_TRUE(camp::CampSkinHelper::InBuildingSkinWear(501));
  agent->Get<home::BuildingData>().buildings.erase(3);
  config::CampSkinTable::Instance().Unload();
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Through the real start-up: the home scene carries the base scene's manager and camera and the
// model-object manager, the Building tab's screen is registered, and pointing at a building needs
// the open screen.
TEST_F(CampSceneWiringTest, TheHomeSceneCarriesTheBaseSceneAndTheScreenIsRegistered) {
  EXPECT_TRUE(DialogRegistry::Has("SLBDialog"));
  ASSERT_TRUE(camp::CampServices::Get().pointToBuilding);
  EXPECT_FALSE(camp::CampServices::Get().pointToBuilding(10101));
  if (!platform::SceneManager::GetSceneByName("Home").IsValid()) platform::SceneManager::LoadScene("Home");
  bed.StepUntil([] { return camp::SLBManager::Find() != nullptr; });
  camp::SLBManager* manager = camp::SLBManager::Find();
  ASSERT_NE(manager, nullptr);
  EXPECT_NE(manager->cam, nullptr);
  EXPECT_FALSE(manager->show());
  // and the model-object manager that makes the base scene's display objects
  EXPECT_NE(view::ModelObjectManager::Live(), nullptr);
}

}  // namespace
}  // namespace game
