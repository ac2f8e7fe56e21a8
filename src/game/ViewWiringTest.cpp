#include "game/ViewWiring.h"

#include <gtest/gtest.h>

#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "login/LoginServices.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/uitk/GBasicControls.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "view/model/ClientUnityParameter.h"
#include "view/model/SpriteAnim.h"
#include "view/model/SpriteHelper.h"
#include "view/scene/AssetHelper.h"
#include "view/scene/CameraManager.h"
#include "view/scene/CameraSetup.h"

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

// The start-up makes the UI camera "Stage" once and keeps it: the world-map screen's widgets find
// it by name, it draws the UI layer only, its quad fills its view, and a scene camera under it
// clears the screen while the UI camera keeps the scene's picture.
TEST(ViewWiringTest, TheStartUpMakesTheStageCameraOnceAboveTheSceneCameras) {
  view::CameraManager::Instance().Reset();
  {
    BootTestBed bed;
    core::LogCapture log;
    platform::Camera* stage = view::CameraManager::Instance().GetActiveCameraByName(kStageCamera);
    ASSERT_NE(stage, nullptr);
    EXPECT_TRUE(stage->orthographic);
    EXPECT_EQ(stage->cullingMask, 1 << platform::LayerMask::NameToLayer("UI"));
    ASSERT_NE(stage->GetGameObject().GetComponent<view::UICameraSetup>(), nullptr);
    platform::Transform* quad = stage->GetTransform().Find("Quad");
    ASSERT_NE(quad, nullptr);
    EXPECT_FLOAT_EQ(quad->LocalScale().y, 2.0f * stage->orthographicSize);
    EXPECT_GT(quad->LocalScale().x, 0.0f);

    InstallView();
    EXPECT_EQ(platform::Object::FindObjectsOfType<view::UICameraSetup>(true).size(), 1u);

    auto* object = platform::GameObject::Create("SceneCamera");
    object->SetActive(false);
    auto* scene = object->AddComponent<platform::Camera>();
    object->AddComponent<view::CameraMarker>()->cameraName = "building";
    object->SetActive(true);
    EXPECT_EQ(scene->clearFlags, platform::CameraClearFlags::SolidColor);
    EXPECT_EQ(stage->clearFlags, platform::CameraClearFlags::Depth);
    EXPECT_EQ(view::CameraManager::Instance().RenderCamera(), scene);
    EXPECT_EQ(log.Count(platform::LogType::Error), 0u);
  }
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

// A skeletal model in a screen waits for the shader warm-up, which compiles the packages'
// variant collection once; without a collection in the packages nothing is loaded or waited for.
TEST(ViewWiringTest, ASkeletalModelInAScreenWaitsForTheShaderWarmUpOfThePackagesCollection) {
  for (const bool packaged : {true, false}) {
    view::AssetHelper::Reset();
    BootTestBed bed;
    core::LogCapture log;
    platform::AssetManager& assets = platform::AssetManager::Current();
    auto collection = std::make_shared<platform::ShaderVariantCollection>(view::AssetHelper::kShaderCollection, 4);
    if (packaged) assets.RegisterAsset(view::AssetHelper::kShaderCollection, collection);
    ASSERT_TRUE(login::LoginServices::Get().warmUpShaders) << packaged;
    auto loader = std::make_shared<platform::GLoader3D>();
    auto load = ui::UIHelper::LoadSpineModel(loader.get(), "SP:hero07", 1);
    EXPECT_EQ(view::AssetHelper::ShaderState(), packaged ? view::AssetHelper::State::Loading : view::AssetHelper::State::None)
        << packaged;
    bed.StepUntil([&] { return view::AssetHelper::ShaderState() == view::AssetHelper::State::Finish; }, 5);
    EXPECT_EQ(collection->IsWarmedUp(), packaged);
    EXPECT_EQ(view::AssetHelper::ShaderState(), packaged ? view::AssetHelper::State::Finish : view::AssetHelper::State::None);
    EXPECT_FALSE(log.Contains(platform::LogType::Error, view::AssetHelper::kShaderCollection)) << packaged;
  }
  view::AssetHelper::Reset();
}

}  // namespace view_wiring_test
}  // namespace game
