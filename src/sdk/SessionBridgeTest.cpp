#include "sdk/SessionBridge.h"

#include <gtest/gtest.h>

#include "core/AliLogService.h"
#include "core/testing/LogCapture.h"
#include "net/LoginHelper.h"
#include "net/SessionHooks.h"
#include "sdk/HealthSDKHelper.h"
#include "sdk/SDKHelper.h"
#include "sdk/SdkHooks.h"
#include "sdk/SdkStartup.h"
#include "sdk/testing/SdkTestBed.h"

namespace sdk {
namespace {

class SessionBridgeTest : public ::testing::Test {
 protected:
  SessionBridgeTest() {
    SdkStartup::StartSDKs();
    bed_.Frame();
    SessionBridge::Install();
  }
  ~SessionBridgeTest() override { net::SessionHooks::Reset(); }

  int Lines(const core::LogCapture& log, std::string_view text) {
    int n = 0;
    for (const auto& line : log.OfType(platform::LogType::Log)) n += line.message.find(text) != std::string::npos;
    return n;
  }

  SdkTestBed bed_;
};

TEST_F(SessionBridgeTest, ThePlayTimeHandlerIsRegisteredOnceHoweverManyLogins) {
  net::ISessionPlatform& platform = net::SessionHooks::Platform();
  platform.OnGameLogined();
  platform.OnGameLogined();
  core::LogCapture log;
  bed_.Desktop().settings.antiAddictionStatus = "1";
  HealthSDKHelper::ResetTime();
  bed_.Frame(2);
  EXPECT_EQ(Lines(log, "[SDKHelper] OnHeathPost"), 1);
}

TEST_F(SessionBridgeTest, APlayerLoginIsReportedAndBoundThroughTheFacades) {
  net::ISessionPlatform& platform = net::SessionHooks::Platform();
  core::LogCapture log;
  platform.OnPlayerLogined("u1", "Ann", true);
  EXPECT_EQ(Lines(log, "[SDK] DoADTrackingReport:CREATE"), 1);
  EXPECT_EQ(Lines(log, "[SDK] DoADTrackingReport:ENTER"), 1);
  // The event-tracking login: the attribution service is started for the player.
  EXPECT_FALSE(bed_.attribution->CallsOf("Initialize").empty());
  const int bound = Lines(log, "[SDK] GravityEngineHelper BindThirdPlatform u1");
  platform.BindThirdPlatform("u1", "delayBind");
  EXPECT_EQ(Lines(log, "[SDK] GravityEngineHelper BindThirdPlatform u1"), bound + 1);
}

TEST_F(SessionBridgeTest, ThePlatformLoginsOpenIdsReachTheRemoteErrorLog) {
  auto remoteLog = core::AliLogService::GetInstance();
  ASSERT_TRUE(remoteLog);
  const std::string savedSdk = remoteLog->sdkOpenUID;
  const std::string savedNative = remoteLog->nativeOpenUID;
  // The login node hands the ids of every successful platform login to the installed facade.
  net::SessionHooks::Platform().SetRemoteLogOpenIds("open-7", "native-7");
  EXPECT_EQ(remoteLog->sdkOpenUID, "open-7");
  EXPECT_EQ(remoteLog->nativeOpenUID, "native-7");
  remoteLog->sdkOpenUID = savedSdk;
  remoteLog->nativeOpenUID = savedNative;
}

// The game login finds the device kind: from then on features read it as Android, and the login
// sends its name.
TEST_F(SessionBridgeTest, TheSessionsChannelAndCodeAreTheLoginsOwn) {
  const bool usedSdk = net::LoginHelper::USE_SDK;
  ISdkSession& session = SdkHooks::Session();
  // A local test account: the platform's name and no code, not the platform SDK's.
  net::LoginHelper::USE_SDK = false;
  EXPECT_EQ(session.GetChannelId(), net::LoginHelper::GetChannelId());
  EXPECT_NE(session.GetChannelId(), "desktop");
  EXPECT_EQ(session.GetCodeID(), "");
  // A login through the platform SDK: its channel and code.
  net::LoginHelper::USE_SDK = true;
  EXPECT_EQ(session.GetChannelId(), "desktop");
  EXPECT_EQ(session.GetCodeID(), "desktop");
  net::LoginHelper::USE_SDK = usedSdk;
}

TEST_F(SessionBridgeTest, TheGameLoginFindsTheDeviceKind) {
  DeviceInfoHelper::Reset();
  EXPECT_EQ(DeviceInfoHelper::Device(), DeviceInfo::Default);
  EXPECT_EQ(net::SessionHooks::Platform().FindDevice(), "android");
  EXPECT_EQ(DeviceInfoHelper::Device(), DeviceInfo::Android);
}

// A login-chain report reaches the event tracking as "net_log" with its tag, its texts and its
// yes/no values as JSON booleans.
TEST_F(SessionBridgeTest, NetLogReportsCarryTextsAndYesNoValues) {
  net::SessionHooks::Platform().TrackNetLog("SDKLoginOK", {{"error", "none"}}, {{"isFirstLogin", true}});
  const auto events = bed_.tracking->EventsNamed("net_log");
  ASSERT_FALSE(events.empty());
  const auto& props = events.back().properties;
  EXPECT_EQ(props["tag"], "SDKLoginOK");
  EXPECT_EQ(props["error"], "none");
  EXPECT_TRUE(props["isFirstLogin"].is_boolean());
  EXPECT_EQ(props["isFirstLogin"], true);
}

}  // namespace
}  // namespace sdk
