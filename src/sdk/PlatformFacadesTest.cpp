/*
 * Covers the health, privacy, customer service, subscription, report, device, client fix and
 * attribution facades, and the start sequence that ties several of them together. Requests are
 * recorded by the desktop module as JSON, and replies take effect when bed_.Frame() runs. Expected
 * values therefore fall into two groups: calls that a facade sends at once, and calls that it
 * makes in response to a delivered reply. The device and storage tests look at the engine's screen
 * and preferences instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/SettingHelper.h"
#include "core/testing/LogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "sdk/DeviceSDKHelper.h"
#include "sdk/HealthSDKHelper.h"
#include "sdk/LoginSDKHelper.h"
#include "sdk/PrivacySDKHelper.h"
#include "sdk/SdkDataHelper.h"
#include "sdk/SdkStartup.h"
#include "sdk/ServiceSDKHelper.h"
#include "sdk/SubMsgSDKHelper.h"
#include "sdk/testing/SdkTestBed.h"

namespace sdk {
namespace {

using platform::DesktopNativeSdk;
using platform::LogType;
using ::testing::ElementsAre;

class FacadesTest : public ::testing::Test {
 protected:
  // The login and health facades started and the desktop account logged in, its calls forgotten.
  void LogInWithHealth() {
    // Both facades are initialised before the first frame so that their init replies arrive
    // together, and the login gets a frame of its own. Its success sends a realName call with
    // scene "1", which the final ClearCalls keeps out of the tests' expectations.
    LoginSDKHelper::Init();
    HealthSDKHelper::Init();
    bed_.Frame();
    LoginSDKHelper::Login();
    bed_.Frame();
    bed_.Desktop().ClearCalls();
  }
  // The native module of each call, in order (init entries marked with "*").
  std::vector<std::string> CallOrder() {
    std::vector<std::string> out;
    for (const auto& c : bed_.Desktop().Calls()) {
      // Skipped, so the expected lists hold only the calls whose order matters here.
      if (c.funcName == "registVersion") continue;
      // An init entry becomes, for example, "QZPrivacy*", and an ordinary call "QZService.doInit".
      out.push_back(c.sdkName + (c.init ? "*" : "." + c.funcName));
    }
    return out;
  }
  SdkTestBed bed_;
};

// ---- Health ----

TEST_F(FacadesTest, PlayTimeCheckAnswersTheListeners) {
  HealthSDKHelper::Init();
  std::vector<bool> answers;
  const ListenerId id = HealthSDKHelper::AddMsgDialogCallback([&](bool pass) { answers.push_back(pass); });
  HealthSDKHelper::ResetTime();
  EXPECT_THAT(bed_.JsonOf("QZAntiAddiction", "antiAddiction"), ElementsAre(R"({"scene":"1"})"));
  bed_.Frame();
  // The first check passed with the default status and gave true; status "1" makes the second give
  // false.
  bed_.Desktop().settings.antiAddictionStatus = "1";
  HealthSDKHelper::ResetTime();
  bed_.Frame();
  // The third check is still answered, but the listener is gone, so answers stays at two entries.
  HealthSDKHelper::RemoveMsgDialogCallback(id);
  HealthSDKHelper::ResetTime();
  bed_.Frame();
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(FacadesTest, RealNameSuccessPassesTheStoredLoginAndTimeOutAsksForThePopUp) {
  LogInWithHealth();
  const char* combine = "QZCombineBridgeCallback";
  // The reply brings only birthday and age. The union and open ids in the resulting call come from
  // the login stored earlier.
  DesktopNativeSdk::Post(combine, "QZCombineRealNameCallback",
                         DesktopNativeSdk::Reply("0", "", {{"identity_birthday", "1990-05-06"}, {"identity_age", "34"}}));
  DesktopNativeSdk::Post("QZAntiAddictionBridgeCallback", "QZANTimeOutCallback",
                         DesktopNativeSdk::Reply("0", "", {{"total_time", "5400"}, {"remain_time", "0"}}));
  // Starting the capture after the posts is early enough, because the replies are handled, and
  // logged, only in the frame.
  core::LogCapture log;
  bed_.Frame();
  EXPECT_THAT(bed_.JsonOf("QZAntiAddiction", "realName"),
              ElementsAre(R"({"unionId":"desktop-union","openId":"desktop-open-id","identityBirthday":"1990-05-06",)"
                          R"("identityAge":"34","scene":"2"})"));
  // Running out of time asks with scene "2", where ResetTime asks with scene "1". The log shows
  // remaining over total time, "0/5400".
  EXPECT_THAT(bed_.JsonOf("QZAntiAddiction", "antiAddiction"), ElementsAre(R"({"scene":"2"})"));
  EXPECT_TRUE(log.Contains(LogType::Log, "[SDK] QZHealthSDK 到达防沉迷时间!0/5400"));
}

TEST_F(FacadesTest, TheSwitchersOtherAccountLogsInWithoutIdentityAndItsRealNameCheckPassesIt) {
  LogInWithHealth();
  core::LogCapture log;
  LoginSDKHelper::DoSwitchAccount();
  bed_.Frame();
  // One switch leads to two calls. The login reply has no identity data, so scene "1" goes out
  // with empty birthday and age; the real-name reply then supplies them for scene "2".
  EXPECT_THAT(bed_.JsonOf("QZAntiAddiction", "realName"),
              ElementsAre(R"({"unionId":"desktop-other-union","openId":"desktop-other-open-id","identityBirthday":"",)"
                          R"("identityAge":"","scene":"1"})",
                          R"({"unionId":"desktop-other-union","openId":"desktop-other-open-id","identityBirthday":"2000-01-01",)"
                          R"("identityAge":"24","scene":"2"})"));
  EXPECT_TRUE(log.Contains(LogType::Log, "[SDK] QZHealthSDK 认证成功!"));
}

// ---- Privacy and the start order ----

TEST_F(FacadesTest, PrivacyStartsWithTheGamesAgreementsAndPermissions) {
  // The name is put in front of each of the three agreement titles, while the permission texts do
  // not contain it.
  PrivacySDKHelper::Start("星城");
  EXPECT_THAT(bed_.JsonOf("QZPrivacy", ""),
              ElementsAre(R"({"protocolTitles":["星城用户协议","星城隐私协议","星城儿童隐私保护"],)"
                          R"("permissionInfos":[{"type":"phone","desc":"读取手机设备信息权限"},)"
                          R"({"type":"storage","desc":"存储权限"},{"type":"location","desc":"获取定位权限"}],)"
                          R"("appid":"","appKey":""})"));
  PrivacySDKHelper::OpenText();
  EXPECT_EQ(bed_.JsonOf("QZPrivacy", "checkAuth").size(), 1u);
}

TEST_F(FacadesTest, RefusedConsentQuitsAndStartsNothing) {
  // Status "0" is a refusal: the application is asked to quit, and no module after the privacy one
  // is initialised.
  bed_.Desktop().settings.privacyStatus = "0";
  SdkStartup::Start();
  bed_.Frame();
  EXPECT_TRUE(platform::Application::IsQuitRequested());
  EXPECT_THAT(CallOrder(), ElementsAre("QZPrivacy*"));
}

TEST_F(FacadesTest, AgreedConsentStartsEverySdkOnceInOrder) {
  SdkHooks::Settings().quillomarGameName = "G";
  SdkStartup::Start();
  bed_.Frame();
  // A repeated consent answer starts nothing again.
  DesktopNativeSdk::Post("QZPrivacyBridgeCallback", "QZPRAuthCallback", R"({"status":"1"})");
  bed_.Frame();
  EXPECT_FALSE(platform::Application::IsQuitRequested());
  // The privacy module comes first because the others wait for its answer. Had the repeated answer
  // been acted on, the later entries would appear twice.
  EXPECT_THAT(CallOrder(), ElementsAre("QZPrivacy*", "QZCombine*", "QZAntiAddiction*", "QZADMediation*", "QZService.doInit",
                                       "QZCombine.getChannelId"));
  // The channel id requested at the end of the sequence ends up in the game's remoteChannel.
  EXPECT_EQ(bed_.game->remoteChannel, "desktop");
  EXPECT_TRUE(LoginSDKHelper::IsInited());
}

// ---- Service, subscription, reports ----

TEST_F(FacadesTest, CustomerServiceBeforeAndInTheGame) {
  bed_.Player().GetEngine().app.settings.version = "1.4.0";
  // An empty open id selects the beforeLogin call, which leaves the id out; a non-empty one
  // selects beforeEnterGame.
  ServiceSDKHelper::BeforeGame("");
  ServiceSDKHelper::BeforeGame("open-7");
  ServiceSDKHelper::AfterGame(ServiceReqData("ignored", "ignored", "3", "3", "u1", "Ann", "12", "0"));
  EXPECT_THAT(bed_.JsonOf("QZService", "beforeLogin"), ElementsAre(R"({"gameVersion":"1.4.0"})"));
  EXPECT_THAT(bed_.JsonOf("QZService", "beforeEnterGame"), ElementsAre(R"({"gameVersion":"1.4.0","openId":"open-7"})"));
  // The open id is the stored login's (none yet), not the request's.
  EXPECT_THAT(bed_.JsonOf("QZService", "afterEnterGame"),
              ElementsAre(R"({"gameVersion":"1.4.0","openId":"","serverId":"3","serverName":"3","playerId":"u1",)"
                          R"("playerName":"Ann","playerLevel":"12","playerLevelVip":"0"})"));
}

TEST_F(FacadesTest, SubscriptionGoesThroughOnlyWhenForcedAndReportsDoNothing) {
  // The result equals the force flag, and neither call reaches the native module.
  EXPECT_FALSE(SubMsgSDKHelper::RequestSubscribeMessage({"t1"}, false));
  EXPECT_TRUE(SubMsgSDKHelper::RequestSubscribeMessage({"t1"}, true));
  // These values are lost by design of Instance(), which hands out cleared data, so roleId is
  // empty on the next line and not "u1".
  ReportReqData::Instance().RefreshData("3", "3", "u1", "Ann", 12, 1, 9000, 17);
  EXPECT_EQ(ReportReqData::Instance().roleId, "");  // every read starts clean
  ReportSDKHelper::Report(1, ReportReqData::Instance());
  EXPECT_TRUE(bed_.Desktop().Calls().empty());
}

// ---- Device and client fix ----

TEST_F(FacadesTest, ResolutionAndDesignWidth) {
  platform::Screen::Settings().displayWidth = 1080;
  platform::Screen::Settings().displayHeight = 2340;
  platform::Screen::SetResolution(1080, 2340, true);
  EXPECT_EQ(DeviceSDKHelper::Platform(), "android");
  EXPECT_EQ(DeviceSDKHelper::ResolutionWidth(), 1080);
  // Half of the 1080 by 2340 display gives 540 by 1170.
  DeviceSDKHelper::SetResolution(0.5f);
  EXPECT_EQ(platform::Screen::Width(), 540);
  EXPECT_EQ(platform::Screen::Height(), 1170);
  // The ratio is of the display, not of the resolution set before.
  DeviceSDKHelper::SetResolution(0.5f);
  // Scaling the current resolution again would have given 270.
  EXPECT_EQ(platform::Screen::Width(), 540);
  // The Screen getters keep reporting the display, while the Resolution getters follow what was
  // set. In the same way PixelRatio gives the chosen 0.5 and RawPixelRatio stays at 1.
  EXPECT_EQ(DeviceSDKHelper::ScreenWidth(), 1080);
  EXPECT_EQ(DeviceSDKHelper::ScreenHeight(), 2340);
  EXPECT_EQ(DeviceSDKHelper::ResolutionWidth(), 540);
  EXPECT_EQ(DeviceSDKHelper::ResolutionHeight(), 1170);
  EXPECT_EQ(DeviceSDKHelper::PixelRatio(), 0.5f);
  EXPECT_EQ(DeviceSDKHelper::RawPixelRatio(), 1.0f);
  // The default device does not implement the frame rate interface, so the request has no effect
  // and must not fail.
  DeviceSDKHelper::SetFPS(30);  // not offered by the default device

  EXPECT_EQ(DeviceSDKHelper::GetDesignWidthFromHeight(2340), 1080);
  EXPECT_EQ(DeviceSDKHelper::GetDesignWidthFromHeight(1920), 886);
  // A height of zero gives a width of zero.
  EXPECT_EQ(DeviceSDKHelper::GetDesignWidthFromHeight(0), 0);
  // Quotients that are exactly half-way in single precision go to the even neighbour.
  EXPECT_EQ(DeviceSDKHelper::GetDesignWidthFromHeight(1440), 664);   // 664.5
  // Both cases are needed to fix the rule: rounding halves up would give 665 for the first, and
  // rounding them down 1107 for this one.
  EXPECT_EQ(DeviceSDKHelper::GetDesignWidthFromHeight(2400), 1108);  // 1107.5
}

// A device service that records what the graphics settings ask of it.
class RecordingDevice final : public DefDeviceSDK, public IDeviceSDKSetPreferredFPS {
 public:
  // Frame rate support is a separate interface that a device may add. Starting at 0, fps shows
  // whether a request arrived at all.
  void SetFPS(int value) override { fps = value; }
  int fps = 0;
};

TEST_F(FacadesTest, GraphicsSettingsActThroughTheDeviceFacadeFromTheStart) {
  platform::Screen::Settings().displayWidth = 1080;
  platform::Screen::Settings().displayHeight = 2340;
  platform::Screen::SetResolution(1080, 2340, true);
  auto device = std::make_shared<RecordingDevice>();
  // Installed before the start, so that the settings applied later act on this device.
  DeviceSDKHelper::SetSDKIns(device);
  // No frame follows, so the consent answer has not been delivered; the graphics settings must
  // work without it.
  SdkStartup::Start();
  core::SettingData data;
  data.resolution = core::Resolution::Low;
  data.rate = core::FrameRate::SD;
  core::SettingHelper::Apply(data, false);
  EXPECT_EQ(device->fps, 30);
  EXPECT_LT(device->PixelRatio(), 1.0f);
  const int lowered = platform::Screen::Width();
  // Only the direction is checked, since the exact ratio of each level is not this test's concern.
  EXPECT_LT(lowered, 1080);
  // Applied again (as after each scene switch), the same level gives the same size.
  core::SettingHelper::Apply(data, false);
  EXPECT_EQ(platform::Screen::Width(), lowered);
  data.resolution = core::Resolution::Super;
  data.rate = core::FrameRate::High;
  core::SettingHelper::Apply(data, false);
  EXPECT_EQ(device->fps, 60);
  // Going back up works because the size is computed from the display and not from the lowered
  // resolution.
  EXPECT_GT(platform::Screen::Width(), lowered);
}

TEST_F(FacadesTest, CleanLocalStorageClearsTheDeviceStoreAndTheRepairButtonDoesNot) {
  platform::PlayerPrefs::SetString("AnalyticsCacheJson", "[20]");
  // Must run before CleanLocalStorage, which removes the key whose survival is checked here.
  ClientFixSDKHelper::CleanAndRestart();
  EXPECT_TRUE(platform::PlayerPrefs::HasKey("AnalyticsCacheJson"));
  ClientFixSDKHelper::CleanLocalStorage();
  EXPECT_FALSE(platform::PlayerPrefs::HasKey("AnalyticsCacheJson"));
}

TEST_F(FacadesTest, MiniGameIdFromTheAttributionAnswer) {
  using Props = platform::AnalyticsProps;
  // The id is accepted both as text, "12", and as a number, 7.
  SdkDataHelper::GetMiniGameId(Props::parse(R"({"ad_params":{"minigameauto":"12"}})"));
  EXPECT_EQ(SdkDataHelper::MiniGameId, 12);
  SdkDataHelper::GetMiniGameId(Props::parse(R"({"ad_params":{"minigameauto":7}})"));
  EXPECT_EQ(SdkDataHelper::MiniGameId, 7);
  // Each of these leaves the id at 7: text that is not a number, ad_params that is not an object,
  // a missing key, an array at the top, and a value too large for 32 bits. Starting from 7 also
  // exposes a reset to zero.
  for (const char* ignored : {R"({"ad_params":{"minigameauto":"x1"}})", R"({"ad_params":"minigameauto"})", R"({"other":1})",
                              R"([1])", R"({"ad_params":{"minigameauto":"99999999999"}})"}) {
    SdkDataHelper::GetMiniGameId(Props::parse(ignored));
    EXPECT_EQ(SdkDataHelper::MiniGameId, 7) << ignored;
  }
}

}  // namespace
}  // namespace sdk
