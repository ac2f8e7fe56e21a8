/*
 * Drives the SDK helpers through a test bed that stands in for the platform: a test posts a native
 * message or changes a desktop setting, runs frames so that the answers arrive, then checks the
 * active scene, the session's counters or the recorded native calls. The last two tests call the
 * helpers directly and need no frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/SceneManager.h"
#include "sdk/HealthSDKHelper.h"
#include "sdk/LoginSDKHelper.h"
#include "sdk/SDKHelper.h"
#include "sdk/SdkStartup.h"
#include "sdk/testing/SdkTestBed.h"

namespace sdk {
namespace {

using platform::DesktopNativeSdk;
using platform::SceneManager;

class GameSdkHelpersTest : public ::testing::Test {
 protected:
  // Both scenes must be registered before a test can load them. StartSDKs is called directly,
  // which skips the consent flow and still registers OnLogout as the logout listener that the
  // first two tests rely on.
  GameSdkHelpersTest() {
    SceneManager::Register("Boot");
    SceneManager::Register("Home");
    SdkStartup::StartSDKs();
    bed_.Frame();
  }
  void Enter(const char* scene) {
    SceneManager::LoadScene(scene);
    // The load takes effect with a frame, so the active scene is checked only after one has run.
    bed_.Frame();
    ASSERT_EQ(SceneManager::GetActiveScene().Name(), scene);
  }

  SdkTestBed bed_;
};

TEST_F(GameSdkHelpersTest, APlatformLogoutAtHomeGoesBackToBoot) {
  Enter("Home");
  DesktopNativeSdk::Post("QZCombineBridgeCallback", "QZCombineLogoutCallback", R"({"status":"0"})");
  bed_.Frame(2);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Boot");
  // Zero resets shows that OnLogout took the scene-switch branch and left the session alone.
  EXPECT_EQ(bed_.session->resetSdkInfos, 0);
}

TEST_F(GameSdkHelpersTest, APlatformLogoutOnTheLoginScreenOnlyResetsTheSdkFacts) {
  Enter("Boot");
  DesktopNativeSdk::Post("QZCombineBridgeCallback", "QZCombineLogoutCallback", R"({"status":"0"})");
  bed_.Frame(2);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Boot");
  // The scene name is "Boot" before and after, so the reset count is what proves which branch ran.
  EXPECT_EQ(bed_.session->resetSdkInfos, 1);
}

TEST_F(GameSdkHelpersTest, APlayTimeRefusalLogsOutOnlyALoggedInPlayer) {
  Enter("Home");
  HealthSDKHelper::AddMsgDialogCallback(&SDKHelper::OnHeathPost);
  bed_.Desktop().settings.antiAddictionStatus = "1";
  HealthSDKHelper::ResetTime();
  bed_.Frame(2);
  // The player isn't logged in yet, so the refusal stops at the IsLogined check and no logout
  // request goes out.
  EXPECT_TRUE(bed_.JsonOf("QZCombine", "doLogout").empty());
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Home");

  // Only the login state changes between the two halves, so the different outcome comes from that
  // check alone.
  bed_.session->logined = true;
  HealthSDKHelper::ResetTime();
  bed_.Frame(3);  // the pop-up's answer, the logout's answer, the scene load
  EXPECT_EQ(bed_.JsonOf("QZCombine", "doLogout").size(), 1u);
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Boot");
}

TEST_F(GameSdkHelpersTest, HooksOfOtherBuildsDoNothing) {
  int ran = 0;
  SDKHelper::CheckAppUpdate([&] { ++ran; });
  SDKHelper::GetWXGameClubData([&] { ++ran; });
  SDKHelper::CreatWXGameClub(0, 0, 0, 1, 1, [&] { ran += 100; });
  SDKHelper::WxAuthPrivateMessage([&](const std::string&, const std::string&) { ran += 100; });
  // The two hooks that continue at once add 1 each, giving 2. Had either of the other two run its
  // callback, the sum would be at least 102.
  EXPECT_EQ(ran, 2);
  EXPECT_FALSE(SDKHelper::ExitApp());
  WxFileHelper::WriteLocalFileData<int>({1, 2}, "chat");
  EXPECT_FALSE(WxFileHelper::GetLocalFileData<int>("chat").has_value());
  EXPECT_EQ(DeviceInfoHelper::Device(), DeviceInfo::Default);
  DeviceInfoHelper::FindDevice();
  EXPECT_EQ(DeviceInfoHelper::Device(), DeviceInfo::Android);
}

TEST_F(GameSdkHelpersTest, SetLayerReachesEveryDescendant) {
  auto* root = platform::GameObject::Create("Root");
  auto* child = platform::GameObject::Create("Child", root);
  auto* grandChild = platform::GameObject::Create("GrandChild", child);
  auto* second = platform::GameObject::Create("Second", root);
  SceneObjectExtensions::SetLayer(root, "UI");
  for (auto* go : {root, child, grandChild, second}) EXPECT_EQ(go->Layer(), 5) << go->Name();
  // Starting from the child changes its own subtree: the grandchild goes to 0 while the sibling
  // keeps 5.
  SceneObjectExtensions::SetLayer(child, 0);
  EXPECT_EQ(grandChild->Layer(), 0);
  EXPECT_EQ(second->Layer(), 5);
  SceneObjectExtensions::SetLayer(root, "NoSuchLayer");  // refused by the engine, layers kept
  EXPECT_EQ(root->Layer(), 5);
}

}  // namespace
}  // namespace sdk
