#include "game/CampSceneWiring.h"

#include <gtest/gtest.h>

#include "camp/buildings/CampServices.h"
#include "camp/scene/ModelHelper.h"
#include "game/testing/BootTestBed.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/testing/LogCapture.h"
#include "view/model/ModelObjectManager.h"

namespace game {
namespace {

// Through the real start-up: the camp rules' effects play and stop in the shown base scene.
TEST(CampSceneWiringTest, CampEffectsPlayAndStopThroughTheBaseScene) {
  platform::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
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
