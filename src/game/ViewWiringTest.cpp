#include "game/ViewWiring.h"

#include <gtest/gtest.h>

#include "game/testing/BootTestBed.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "core/testing/LogCapture.h"
#include "ui/UIDialogManager.h"
#include "view/model/ClientUnityParameter.h"
#include "view/model/SpriteAnim.h"
#include "view/model/SpriteHelper.h"
#include "platform/engine/Renderer.h"
#include "view/scene/CameraManager.h"

namespace game {
namespace view_wiring_test {

TEST(ViewWiringTest, TheStartUpGivesTheClientSettingsAssetAndTheDialogsMainCamera) {
  view::ClientUnityParameter::Reset();
  view::CameraManager::Instance().Reset();
  {
    BootTestBed bed;
    core::LogCapture log;

    const view::ClientUnityParameter* params = view::ClientUnityParameter::GetInstance();
    ASSERT_NE(params, nullptr);
    ASSERT_EQ(params->shakes.size(), 1u);
    EXPECT_EQ(params->shakes[0].id, 1);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0u);

    // An unmarked camera comes first among the cameras; the view layer's render camera is the main one.
    auto* other = platform::GameObject::Create("Other")->AddComponent<platform::Camera>();
    other->cullingMask = 1;
    auto* object = platform::GameObject::Create("Stage");
    object->SetActive(false);
    auto* stage = object->AddComponent<platform::Camera>();
    stage->cullingMask = 1;
    object->AddComponent<view::CameraMarker>()->cameraName = "Stage";
    object->SetActive(true);
    ASSERT_TRUE(ui::UIDialogManager::MainCamera);
    EXPECT_EQ(ui::UIDialogManager::MainCamera(), stage);
    ui::UIDialogManager::SetCameraRendering(false);
    EXPECT_EQ(stage->cullingMask, 0);
    EXPECT_EQ(other->cullingMask, 1);
  }
  // The cameras are gone with the test bed's engine: forget their holders.
  view::ClientUnityParameter::Reset();
  view::CameraManager::Instance().Reset();
}

// Every sprite model is a copy of the built-in sprite object, which the start-up provides.
TEST(ViewWiringTest, TheStartUpGivesTheBuiltInSpriteObject) {
  view::SpriteHelper::ResetAll();
  {
    BootTestBed bed;
    core::LogCapture log;
    platform::GameObject* sprite = view::SpriteHelper::GetSpriteObj("soldier");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->Name(), "soldier");
    EXPECT_NE(sprite->GetComponent<platform::SpriteRenderer>(), nullptr);
    EXPECT_NE(sprite->GetComponent<view::SpriteAnim>(), nullptr);
    EXPECT_NE(view::SpriteHelper::TpltMat(), nullptr);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0u);
  }
  view::SpriteHelper::ResetAll();
}

}  // namespace view_wiring_test
}  // namespace game
