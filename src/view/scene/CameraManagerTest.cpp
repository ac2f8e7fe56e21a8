/*
 * These tests run the camera manager, the render-texture setup and the touch camera against a
 * stepped test player, with a fake device supplying the resolution. Much of the state under test
 * is process-wide: the manager, the shared command buffer, the graphics settings and the parameter
 * fields. The fixture therefore resets it around each test, and the cases change a parameter and
 * step a frame to see the components react.
 */
#include "view/scene/CameraManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/params/ViewScene.h"
#include "platform/engine/GraphicsSettings.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/testing/TestPlayer.h"
#include "sdk/DeviceSDKHelper.h"
#include "view/scene/CameraSetup.h"
#include "view/scene/CameraSlgMono.h"

namespace view {
namespace {

// Reports a fixed resolution, so the render-texture decision follows from the numbers in a test
// and not from the machine running it.
class CameraTestDevice final : public sdk::DefDeviceSDK {
 public:
  CameraTestDevice(int w, int h) : w_(w), h_(h) {}
  std::int32_t ResolutionWidth() const override { return w_; }
  std::int32_t ResolutionHeight() const override { return h_; }

 private:
  int w_, h_;
};

class CameraManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The manager is a static object, so holders and listeners of an earlier test would otherwise
    // still be there.
    CameraManager::Instance().Reset();
    RenderHelper::Reset();
    platform::GraphicsSettings::Reset();
  }
  void TearDown() override {
    // Full rate is what the other tests expect to start from; a leftover 0.8 would switch the
    // render texture on for them.
    data::ClientParameterFields::SampleRate = 1.0f;
    sdk::DeviceSDKHelper::SetSDKIns(nullptr);
    platform::GraphicsSettings::Reset();
  }
  // Builds the object inactive so that the marker wakes only after depth and cameraName are set.
  // Woken earlier, it would ask the manager for an empty name, get no holder and never register.
  platform::Camera* MakeMarked(const char* name, float depth) {
    auto* go = platform::GameObject::Create(name);
    go->SetActive(false);
    auto* cam = go->AddComponent<platform::Camera>();
    cam->depth = depth;
    go->AddComponent<CameraMarker>()->cameraName = name;
    go->SetActive(true);
    return cam;
  }

  platform::TestPlayer player;
};

TEST_F(CameraManagerTest, TheFirstEnabledCameraByDepthClearsWithColourAndTheRenderCameraFollowsEnabling) {
  auto& manager = CameraManager::Instance();
  std::vector<platform::Camera*> changes;
  const int listener = manager.OnRenderCameraChange().Add([&](platform::Camera* c) { changes.push_back(c); });
  EXPECT_EQ(manager.GetCamera(""), nullptr);
  EXPECT_TRUE(manager.Holders().empty());
  // Asking creates the holder at once; until a camera attaches it reports depth 0 and takes no
  // part in the clear flags.
  ICameraHolder* early = manager.GetCamera("building");  // asked for before its scene
  EXPECT_FALSE(early->Alive());
  EXPECT_EQ(early->Depth(), 0.0f);

  platform::Camera* high = MakeMarked("Stage", 10);
  platform::Camera* low = MakeMarked("idle", 0);
  EXPECT_EQ(low->clearFlags, platform::CameraClearFlags::SolidColor);
  EXPECT_EQ(high->clearFlags, platform::CameraClearFlags::Depth);
  EXPECT_EQ(manager.RenderCamera(), low);
  // Stage woke first and became the render camera, then idle replaced it as the latest holder to
  // report while enabled. Depth does not decide this, only who clears with colour. Each camera
  // appears once, because a repeated report for the current render camera is not announced.
  EXPECT_EQ(changes, (std::vector<platform::Camera*>{high, low}));
  EXPECT_EQ(manager.GetActiveCamera(), low);
  // The excluded name is skipped, so the search goes on to the next enabled camera by depth.
  EXPECT_EQ(manager.GetActiveCamera("idle"), high);
  EXPECT_EQ(manager.GetActiveCameraByName("Stage"), high);
  EXPECT_EQ(manager.GetActiveCameraByName("building"), nullptr);

  // Switching the first one off hands the colour clear on at once; the render camera stays.
  manager.GetCamera("idle")->SetEnabled(false);
  // The holder passes its wish on to the camera component itself.
  EXPECT_FALSE(low->Enabled());
  EXPECT_EQ(high->clearFlags, platform::CameraClearFlags::SolidColor);
  EXPECT_EQ(manager.RenderCamera(), low);
  manager.GetCamera("idle")->SetEnabled(true);
  EXPECT_EQ(low->clearFlags, platform::CameraClearFlags::SolidColor);

  // A camera whose object goes away leaves an empty holder under its name.
  platform::Object::Destroy(&high->GetGameObject());
  player.Step(0.02);
  // The marker's OnDestroy empties the holder but leaves it in the list, so this finds the old
  // holder and does not create one.
  EXPECT_FALSE(manager.GetCamera("Stage")->Alive());
  EXPECT_EQ(manager.GetActiveCameraByName("Stage"), nullptr);
  // The listener refers to the local vector, while the manager outlives this test.
  manager.OnRenderCameraChange().Remove(listener);
}

TEST_F(CameraManagerTest, TheSceneRenderTextureIsUsedOnlyWhenItSavesEnoughWidth) {
  struct Case {
    int width, height;
    float sampleRate;
    bool useRT;
    int rtWidth, rtHeight;
  };
  // The last two rows sit on either side of the limit: a saving of 20 is not enough, 21 is. Sizes
  // of the last row: 1440 × 886 / 907 = 1406.66 gives 1407, and 1406.66 × 1966 / 1440 = 1920.48
  // gives 1920.
  const Case cases[] = {
      {1080, 1920, 0.8f, true, 864, 1536},  // design width 886
      {1080, 1920, 1.0f, false, 0, 0},
      {1440, 1964, 1.0f, false, 0, 0},       // design width 906: saves exactly 20
      {1440, 1966, 1.0f, true, 1407, 1920},  // design width 907
  };
  for (const Case& c : cases) {
    // Device and rate must be in place before the object is activated, since OnEnable reads both
    // to build the texture.
    sdk::DeviceSDKHelper::SetSDKIns(std::make_shared<CameraTestDevice>(c.width, c.height));
    data::ClientParameterFields::SampleRate = c.sampleRate;
    EXPECT_EQ(RenderHelper::CanUseRT(), c.useRT) << c.width << "x" << c.height;
    auto* go = platform::GameObject::Create("Scene");
    go->SetActive(false);
    auto* cam = go->AddComponent<platform::Camera>();
    auto* setup = go->AddComponent<SceneCameraSetup>();
    go->SetActive(true);
    if (c.useRT) {
      ASSERT_TRUE(setup->TargetTexture());
      EXPECT_EQ(setup->Width(), c.rtWidth);
      EXPECT_EQ(setup->Height(), c.rtHeight);
      EXPECT_EQ(cam->TargetTexture(), setup->TargetTexture());
      EXPECT_TRUE(cam->forceIntoRenderTexture);
      EXPECT_EQ(setup->TargetTexture()->DebugName(), "SceneTargetTexture");
      const auto post = cam->GetCommandBuffers(platform::CameraEvent::BeforeImageEffects);
      // Exactly one buffer: the setup clears this event before adding its own.
      ASSERT_EQ(post.size(), 1u);
      EXPECT_EQ(post[0]->name, "Setup SceneFinalRT");
      EXPECT_EQ(post[0]->Commands()[0].globalName, "_PostRT");
      const auto opaque = cam->GetCommandBuffers(platform::CameraEvent::BeforeForwardOpaque);
      ASSERT_EQ(opaque.size(), 1u);
      EXPECT_EQ(opaque[0]->Commands()[0].colorLoad, platform::RenderBufferLoadAction::DontCare);
    } else {
      EXPECT_FALSE(setup->TargetTexture());
      EXPECT_FALSE(cam->forceIntoRenderTexture);
    }
    // Removed at once, so this case's camera is gone before the next device is installed.
    platform::Object::DestroyImmediate(go);
  }
}

TEST_F(CameraManagerTest, SampleRateChangesRebuildTheTargetAndMsaaNeedsDeviceSupport) {
  sdk::DeviceSDKHelper::SetSDKIns(std::make_shared<CameraTestDevice>(1080, 1920));
  data::ClientParameterFields::SampleRate = 0.8f;
  platform::GraphicsSettings::SetAntiAliasing(4);
  auto* go = platform::GameObject::Create("Scene");
  // Inactive until MSAA is set, because activation builds the texture with the value found then.
  go->SetActive(false);
  go->AddComponent<platform::Camera>();
  auto* setup = go->AddComponent<SceneCameraSetup>();
  setup->MSAA = MSAAEnum::_X4;
  go->SetActive(true);
  auto first = setup->TargetTexture();
  ASSERT_TRUE(first);
  // Four samples need all of the camera's allowMSAA, HDR format support and an anti-aliasing
  // setting above 1.
  EXPECT_EQ(first->Descriptor().msaaSamples, 4);
  EXPECT_TRUE(first->Descriptor().memorylessMsaa);

  const int lent = platform::RenderTexture::TemporaryCount();
  data::ClientParameterFields::SampleRate = 0.5f;
  // Update watches only the sample rate, so this change takes effect because the rate changes in
  // the same step.
  platform::GraphicsSettings::SetSupportsHdrDefaultFormat(false);
  player.Step(0.02);
  // The local pointer keeps the old texture object alive, which allows its released state to be
  // checked.
  EXPECT_TRUE(first->Released());
  ASSERT_TRUE(setup->TargetTexture());
  // 1080 pixels at rate 0.5; the design width of 886 is not above the cap.
  EXPECT_EQ(setup->Width(), 540);
  EXPECT_EQ(setup->TargetTexture()->Descriptor().msaaSamples, 1);
  // An unchanged count shows that the old texture was handed back when the new one was borrowed.
  EXPECT_EQ(platform::RenderTexture::TemporaryCount(), lent);

  // Back to full rate: no texture and no opaque-stage buffer.
  data::ClientParameterFields::SampleRate = 1.0f;
  // At rate 1 and design width 886 both possible savings are 0, so the texture is dropped.
  player.Step(0.02);
  EXPECT_FALSE(setup->TargetTexture());
  EXPECT_TRUE(go->GetComponent<platform::Camera>()->GetCommandBuffers(platform::CameraEvent::BeforeForwardOpaque).empty());
}

TEST_F(CameraManagerTest, TheUiCameraShowsItsQuadOnlyWithTheRenderTexture) {
  sdk::DeviceSDKHelper::SetSDKIns(std::make_shared<CameraTestDevice>(1080, 1920));
  data::ClientParameterFields::SampleRate = 0.8f;
  auto* go = platform::GameObject::Create("UICam");
  go->SetActive(false);
  auto* cam = go->AddComponent<platform::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 5;
  // The child must exist under this name before activation, as OnEnable looks it up to scale it.
  auto* quad = platform::GameObject::Create("Quad", go);
  go->AddComponent<UICameraSetup>();
  go->SetActive(true);
  EXPECT_TRUE(quad->ActiveSelf());
  const float w = static_cast<float>(platform::Screen::Width()), h = static_cast<float>(platform::Screen::Height());
  // An orthographic size of 5 is half the view height, so the quad is 10 high and 10 × w / h wide.
  EXPECT_FLOAT_EQ(quad->GetTransform().LocalScale().x, 10.0f * w / h);
  EXPECT_FLOAT_EQ(quad->GetTransform().LocalScale().y, 10.0f);
  data::ClientParameterFields::SampleRate = 1.0f;
  player.Step(0.02);
  EXPECT_FALSE(quad->ActiveSelf());
}

TEST_F(CameraManagerTest, TheTouchCameraDragsFlingsPinchesAndSettles) {
  auto* root = platform::GameObject::Create("Slg");
  auto* camObj = platform::GameObject::Create("Cam", root);
  auto* cam = camObj->AddComponent<platform::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 10;
  auto* ctl = root->AddComponent<CameraSlgMono>();
  EXPECT_FLOAT_EQ(ctl->moveCo, data::ClientParameterFields::SwipeGestureDistance);

  // The value -1 selects defaultZoom, here -30, and is not taken as a size.
  ctl->SetZoomSize(-1, false);
  EXPECT_FLOAT_EQ(cam->orthographicSize, -30.0f);
  ctl->SetZoomSize(8, false);
  ctl->SetMovePosition({3, 4, 0}, false);
  EXPECT_EQ(cam->GetTransform().Position(), platform::Vector3(3, 4, 0));

  int settled = 0;
  // With lerp on only the target moves, so the callback has to wait for the camera to arrive.
  ctl->SetMovePosition({10, 4, 0}, true);
  ctl->WaitStableState([&settled] { ++settled; });
  player.Step(0.02);
  EXPECT_FALSE(ctl->isStable);
  EXPECT_EQ(settled, 0);
  player.StepFrames(60, 0.02);
  EXPECT_TRUE(ctl->isStable);
  // Once, although the camera stays stable for many frames: a callback leaves the queue when it
  // runs.
  EXPECT_EQ(settled, 1);

  // One finger: begin, one move of 100 pixels, release: the step carries on eightfold.
  const platform::Vector3 start = ctl->TargetPosition();
  auto touch = [](platform::TouchPhase phase, platform::Vector2 delta) {
    platform::Touch t;
    // The same id in each phase, since a drag ignores fingers other than the one that began it.
    t.fingerId = 3;
    t.phase = phase;
    t.deltaPosition = delta;
    return platform::InputEvent::Touches({t});
  };
  platform::Input::Inject(touch(platform::TouchPhase::Began, {}));
  player.Step(0.02);
  platform::Input::Inject(touch(platform::TouchPhase::Moved, {100, 0}));
  player.Step(0.02);
  // 100 pixels for 3 units corresponds to a moveCo of 0.03.
  EXPECT_NEAR(ctl->TargetPosition().x, start.x + 3.0f, 1e-4f);
  platform::Input::Inject(touch(platform::TouchPhase::Ended, {}));
  player.Step(0.02);
  // The release stretches the last step from its starting point: 3 × 8 = 24, not 24 on top of the
  // 3.
  EXPECT_NEAR(ctl->TargetPosition().x, start.x + 24.0f, 1e-3f);

  // Two fingers spreading by 20 pixels shrink the target size by 20 × 0.2.
  auto pinch = [](platform::TouchPhase phase, float spread) {
    platform::Touch a, b;
    a.fingerId = 1;
    b.fingerId = 2;
    // The first finger rests throughout; one moving finger is enough for a pinch.
    a.phase = platform::TouchPhase::Stationary;
    b.phase = phase;
    a.position = {0, 0};
    b.position = {100 + spread, 0};
    return platform::InputEvent::Touches({a, b});
  };
  const float size = ctl->GetZoomSize();
  platform::Input::Inject(pinch(platform::TouchPhase::Began, 0));
  player.Step(0.02);
  platform::Input::Inject(pinch(platform::TouchPhase::Moved, 20));
  player.Step(0.02);
  EXPECT_NEAR(ctl->GetZoomSize(), size - 4.0f, 1e-4f);
  platform::Input::Inject(pinch(platform::TouchPhase::Moved, 500));
  player.Step(0.02);
  // The spread grows by another 480 pixels, worth 96 units, far more than the size left, so the
  // target stops at 0.
  EXPECT_EQ(ctl->GetZoomSize(), 0.0f);
}

}  // namespace
}  // namespace view
