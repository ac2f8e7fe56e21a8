#include <gtest/gtest.h>

#include <cstdint>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/testing/TestPlayer.h"
#include "ui/UIDialogManager.h"

namespace ui {
namespace dialog_camera_test {

constexpr std::int32_t kDefaultOnly = 1;  // layer 0 alone: no "UI" bit

class UIDialogCameraTest : public ::testing::Test {
 protected:
  void TearDown() override {
    UIDialogManager::MainCamera = nullptr;
    platform::LayerMask::SetLayerName(9, "");
  }
  static platform::Camera* NewCamera(const char* name, std::int32_t mask) {
    auto* camera = platform::GameObject::Create(name)->AddComponent<platform::Camera>();
    camera->cullingMask = mask;
    return camera;
  }
  platform::TestPlayer player;
};

TEST_F(UIDialogCameraTest, SwitchesTheSceneLayersOfACameraThatDrawsNoUi) {
  UIDialogManager::SetCameraRendering(true);  // no camera at all: nothing happens
  platform::LayerMask::SetLayerName(9, "Hidden");
  platform::Camera* camera = NewCamera("Main", kDefaultOnly);

  UIDialogManager::SetCameraRendering(false);
  EXPECT_EQ(camera->cullingMask, 0);
  UIDialogManager::SetCameraRendering(true);
  const auto mask = static_cast<std::uint32_t>(camera->cullingMask);
  EXPECT_EQ(mask, ~((1u << 5) | (1u << 9)));  // every layer but "UI" (5) and "Hidden" (9)
  // Its mask now holds no "UI" bit, so it is still switched.
  UIDialogManager::SetCameraRendering(false);
  EXPECT_EQ(camera->cullingMask, 0);
}

TEST_F(UIDialogCameraTest, LeavesACameraThatDrawsTheUiAlone) {
  platform::Camera* camera = NewCamera("UICamera", -1);
  UIDialogManager::SetCameraRendering(false);
  EXPECT_EQ(camera->cullingMask, -1);
  camera->cullingMask = 1 << 5;
  UIDialogManager::SetCameraRendering(true);
  EXPECT_EQ(camera->cullingMask, 1 << 5);
}

TEST_F(UIDialogCameraTest, TheMainCameraComesBeforeTheFirstCameraFound) {
  platform::Camera* first = NewCamera("First", kDefaultOnly);
  platform::Camera* main = NewCamera("Main", kDefaultOnly);
  UIDialogManager::MainCamera = [main] { return main; };
  UIDialogManager::SetCameraRendering(false);
  EXPECT_EQ(main->cullingMask, 0);
  EXPECT_EQ(first->cullingMask, kDefaultOnly);

  // A main-camera source without a camera falls back to the first one found.
  UIDialogManager::MainCamera = [] { return nullptr; };
  UIDialogManager::SetCameraRendering(false);
  EXPECT_EQ(first->cullingMask, 0);
}

}  // namespace dialog_camera_test
}  // namespace ui
