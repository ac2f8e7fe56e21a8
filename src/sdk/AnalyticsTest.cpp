/*
 * Checks the tracking wrapper and the attribution helper together, against the recording services
 * of the SDK test bed. Each test chooses the code name and boot flags, then drives Init, the
 * platform login and the game login in that order, and reads back what was recorded. Ops and
 * NetLogTags reduce the recordings to names so that their order can be compared. Where arguments
 * matter, the dumped JSON text is compared whole, which fixes the order of the keys as well as
 * their values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/testing/LogCapture.h"
#include "sdk/AnalyticsSDK.h"
#include "sdk/GravityEngineHelper.h"
#include "sdk/LoginSDKHelper.h"
#include "sdk/SdkDataHelper.h"
#include "sdk/TrackHelper.h"
#include "sdk/testing/SdkTestBed.h"

namespace sdk {
namespace {

using platform::DesktopNativeSdk;
using ::testing::ElementsAre;
using Props = platform::AnalyticsProps;

// The constructor sets the keys and starts the login facade but leaves AnalyticsSDK::Init to each
// test, because Init reads the code name and the login listener reads the boot flags, and tests
// change both.
class AnalyticsServicesTest : public ::testing::Test {
 protected:
  AnalyticsServicesTest() {
    SdkHooks::Settings().analyticsProjectKey = "0123456789abcdef0123456789abcdef";
    SdkHooks::Settings().analyticsServerUrl = "https://receiver.example";
    SdkHooks::Settings().attributionAccessToken = "TOKENabcdefghij0123456789ABCDEF";
    LoginSDKHelper::Init();
    bed_.Frame();
  }
  // The default status "0" is a login that succeeds. The frame after Login lets the result reach
  // the listeners before the test goes on.
  void PlatformLogin(const char* status = "0") {
    bed_.Desktop().settings.loginStatus = status;
    LoginSDKHelper::Login();
    bed_.Frame();
  }
  std::vector<std::string> Ops() {
    std::vector<std::string> out;
    for (const auto& c : bed_.attribution->Calls()) out.push_back(c.op);
    return out;
  }
  // Expects each "net_log" event to carry a text "tag"; one of another type would make get throw
  // and fail the test.
  std::vector<std::string> NetLogTags() {
    std::vector<std::string> out;
    for (const auto& e : bed_.tracking->EventsNamed("net_log")) out.push_back(e.properties["tag"].get<std::string>());
    return out;
  }

  // Built before the constructor's body runs, so the settings written there come after the bed's
  // own setup.
  SdkTestBed bed_;
};

TEST_F(AnalyticsServicesTest, OnlyDevAndReleaseBuildsTrack) {
  for (const char* name : {"Dev", "Audit", "Sandbox", "Release", "Tempz"}) {
    SCOPED_TRACE(name);
    core::Singleton::Clear();  // a fresh AnalyticsSDK
    // The recorder belongs to the bed and outlives the cleared singleton, so without this the
    // counts of one code name would include those of the one before.
    bed_.tracking->Clear();
    SdkHooks::Settings().codeName = name;
    AnalyticsSDK::Instance().Init();
    TrackHelper::TrackEvent("click", {{"ui_name", "PayDialog"}});
    AnalyticsSDK::Instance().Login("u1", "Ann", "open", "native", nullptr);
    const bool on = std::string(name) == "Dev" || std::string(name) == "Release";
    EXPECT_EQ(AnalyticsSDK::Instance().IsEnabled(), on);
    EXPECT_EQ(bed_.tracking->EventsNamed("click").size(), on ? 1u : 0u);
    // Covers the events of Login too: with the switch off, neither TrackEvent nor Login may leave
    // anything behind.
    EXPECT_EQ(bed_.tracking->Events().empty(), !on);
    EXPECT_EQ(bed_.tracking->Starts().size(), on ? 1u : 0u);
    EXPECT_EQ(bed_.tracking->Account().has_value(), on);
  }
  // Init never turns the switch on again.
  SdkHooks::Settings().codeName = "Release";
  // The loop ended with "Tempz", which left this same instance switched off; a second Init under
  // "Release" must not revive it.
  AnalyticsSDK::Instance().Init();
  EXPECT_FALSE(AnalyticsSDK::Instance().IsEnabled());
}

TEST_F(AnalyticsServicesTest, InitStartsTheServiceWithTheDeploymentsKeyWithoutLoggingIt) {
  // Created before Init, so that the lines Init writes are captured.
  core::LogCapture log;
  AnalyticsSDK::Instance().Init();
  ASSERT_EQ(bed_.tracking->Starts().size(), 1u);
  EXPECT_EQ(bed_.tracking->Starts()[0].projectKey, "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(bed_.tracking->Starts()[0].serverUrl, "https://receiver.example");
  EXPECT_FALSE(bed_.tracking->Starts()[0].enableLog);
  EXPECT_EQ(bed_.tracking->AutoTrackMask(), 35);
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[SDK] AnalyticsSDK Init True"));
  // Looks for only the first 16 of the key's 32 characters, so a shortened key in the log would be
  // caught as well.
  for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find("0123456789abcdef"), std::string::npos);
}

TEST_F(AnalyticsServicesTest, ACancelledLoginKeepsWaitingAndTheFirstSuccessStartsAttributionOnce) {
  core::LogCapture log;
  SdkHooks::Settings().bootFlags = AndroidApp;
  AnalyticsSDK::Instance().Init();
  // A login that doesn't succeed: attribution must stay untouched and the listener must stay
  // registered.
  PlatformLogin("10002");
  EXPECT_TRUE(Ops().empty());
  PlatformLogin();
  PlatformLogin();
  // Two successful logins but only one set of three calls, because OnLoginOK removes itself after
  // the first.
  EXPECT_THAT(Ops(), ElementsAre("Create", "Launch", "EnableAutoTrack"));
  const auto launch = bed_.attribution->CallsOf("Launch")[0].args;
  EXPECT_EQ(launch["accessToken"], "TOKENabcdefghij0123456789ABCDEF");
  EXPECT_EQ(launch["clientId"], "desktop-user");
  EXPECT_EQ(launch["channel"], "base_channel");
  EXPECT_EQ(launch["debug"], true);
  EXPECT_EQ(bed_.attribution->CallsOf("Create")[0].args["silentPeriod"], 7);
  // Launching is not enough for IsSuccess; that takes the initialisation made at game login, which
  // this test never reaches.
  EXPECT_FALSE(GravityEngineHelper::IsSuccess());
  for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find("TOKENabcdef"), std::string::npos) << line.message;
}

// Empty text, a missing key, an empty value and text that isn't JSON all fall back to
// "base_channel"; only the last case names its own channel.
TEST_F(AnalyticsServicesTest, ChannelComesFromTheAdTrackingData) {
  struct Case {
    const char* data;
    const char* channel;
  };
  for (const Case& c :
       {Case{"", "base_channel"}, Case{R"({"other":1})", "base_channel"}, Case{R"({"channel":""})", "base_channel"},
        Case{"not json", "base_channel"}, Case{R"({"channel":"huawei"})", "huawei"}}) {
    SCOPED_TRACE(c.data);
    // Drops the previous case's calls, so that the first "Launch" below is this case's.
    bed_.attribution->Clear();
    bed_.Desktop().settings.adTrackingData = c.data;
    GravityEngineHelper::InitSDK("t", "client");
    EXPECT_EQ(bed_.attribution->CallsOf("Launch").at(0).args["channel"], c.channel);
    // The data is reported as received, even when it can't be parsed.
    EXPECT_EQ(bed_.game->remoteDebug.back(), std::string("获取ADTrack 数据") + c.data);
  }
}

TEST_F(AnalyticsServicesTest, WithoutTheAndroidFlagsAttributionIsSwitchedOffAtLogin) {
  AnalyticsSDK::Instance().Init();
  PlatformLogin();
  // No test line sets a boot flag here, so the successful login clears the switch instead of
  // launching attribution.
  EXPECT_FALSE(AnalyticsSDK::Instance().UseGravityEngine());
  AnalyticsSDK::Instance().Login("u1", "Ann", "open-1", "native-1", nullptr);
  EXPECT_TRUE(Ops().empty());
  EXPECT_EQ(bed_.tracking->Account(), "u1");
  EXPECT_EQ(bed_.tracking->UserOnce()["open_id"], "native-1");
  // Event tracking still gets the account, the open id and one flush, but Login returns before it
  // sends "GEInit", so no "net_log" event follows.
  EXPECT_EQ(bed_.tracking->Flushes(), 1);
  EXPECT_TRUE(NetLogTags().empty());
}

TEST_F(AnalyticsServicesTest, GameLoginInitialisesAttributionAndBindsOnSuccess) {
  SdkHooks::Settings().bootFlags = AndroidApp;
  bed_.Player().GetEngine().device.deviceUniqueIdentifier = "device-1";
  // Chosen before the game login, so the recorder can answer during Login and the whole chain is
  // complete when it returns.
  bed_.attribution->SetAnswer(platform::RecordingAttribution::Answer::Success,
                              Props::parse(R"({"ad_params":{"minigameauto":"5"}})"));
  AnalyticsSDK::Instance().Init();
  PlatformLogin();
  // Forgets the calls made by the platform login, so that Calls()[0] below is "Initialize".
  bed_.attribution->Clear();
  Props answered;
  AnalyticsSDK::Instance().Login("u1", "Ann", "open-1", "native-1", [&](const Props& r) { answered = r; });
  EXPECT_THAT(Ops(), ElementsAre("Initialize", "LogDebug", "Flush", "BindTAThirdPlatform"));
  EXPECT_EQ(bed_.attribution->Calls()[0].args.dump(),
            R"({"clientId":"open-1","nickname":"Ann","version":1,"openId":"native-1","enableSyncAttribution":false})");
  EXPECT_EQ(bed_.attribution->CallsOf("BindTAThirdPlatform")[0].args.dump(), R"({"accountId":"u1","distinctId":"device-1"})");
  EXPECT_TRUE(GravityEngineHelper::IsSuccess());
  // The answer carries the text "5", which ends up as the number 5. The AndroidApp flag matters
  // here, since under WechatAndroid the completion doesn't read the id.
  EXPECT_EQ(SdkDataHelper::MiniGameId, 5);
  // The caller's action receives the answer with its content intact.
  EXPECT_EQ(answered["ad_params"]["minigameauto"], "5");
  EXPECT_THAT(NetLogTags(), ElementsAre("GEInit", "BindThirdPlatform"));
  const auto events = bed_.tracking->EventsNamed("net_log");
  EXPECT_EQ(events[0].properties.dump(), R"({"tag":"GEInit","nativeSDKOpenId":"native-1","sdkOpenID":"open-1"})");
  EXPECT_EQ(events[1].properties.dump(),
            R"({"tag":"BindThirdPlatform","playerUID":"u1","taID":"device-1","way":"GEInitResultOK","GEInitResult":true})");
}

TEST_F(AnalyticsServicesTest, AFailedInitialisationIsReportedAndSkipsTheBinding) {
  SdkHooks::Settings().bootFlags = WechatAndroid;
  // Holds the answer back until AnswerFailure below, so the failure arrives after Login has
  // returned.
  bed_.attribution->SetAnswer(platform::RecordingAttribution::Answer::Later);
  AnalyticsSDK::Instance().Init();
  PlatformLogin();
  AnalyticsSDK::Instance().Login("u1", "Ann", "open-1", "native-1", nullptr);
  bed_.attribution->AnswerFailure("timeout");
  EXPECT_FALSE(GravityEngineHelper::IsSuccess());
  // The second tag reports the failure; no "BindThirdPlatform" follows, because binding waits for
  // a success.
  EXPECT_THAT(NetLogTags(), ElementsAre("GEInit", "GEInitResultFail"));
  // Asking for the binding directly is refused too, yet it still sends an event that says the
  // initialisation had not succeeded.
  GravityEngineHelper::BindThirdPlatform("u1", "delayBind");
  EXPECT_TRUE(bed_.attribution->CallsOf("BindTAThirdPlatform").empty());
  EXPECT_EQ(bed_.tracking->EventsNamed("net_log").back().properties["GEInitResult"], false);
}

TEST_F(AnalyticsServicesTest, StandardAttributionEventsAreFlushedAndIgnoreTheSwitch) {
  // "Audit" turns event tracking off, yet all seven calls below are recorded: these functions
  // don't depend on that switch.
  SdkHooks::Settings().codeName = "Audit";
  AnalyticsSDK::Instance().Init();
  GravityEngineHelper::TrackMPQuest(0, "1001", "Daily", 0);
  GravityEngineHelper::TrackMPCompleteBattle(3, 12, "Forest", 1012, 40, 2);
  // The arguments don't follow the order of the properties: 30 is the level, 2 the item type, 77
  // the item id sent as text, and the last 1 is the level value.
  GravityEngineHelper::TrackMPUpLevel(30, 2, 77, 1);
  GravityEngineHelper::TrackMPDraw(5, 10);
  GravityEngineHelper::TrackMPOpenShop(9);
  GravityEngineHelper::TrackMPCompleteSection(1, 4);
  // The text form passes the name through as the shop id, where the number 9 above is turned into
  // "9".
  GravityEngineHelper::TrackMPOpenShop(std::string_view("BattlePassComponent"));
  const auto tracks = bed_.attribution->CallsOf("Track");
  ASSERT_EQ(tracks.size(), 7u);
  EXPECT_EQ(tracks[0].args.dump(),
            R"({"event":"$Quest","properties":{"$quest_type":"0","quest_value":0,"$quest_id":"1001","quest_name":"Daily"}})");
  // Shares its event name with tracks[5]; the battle form sends six properties and the section
  // form only two.
  EXPECT_EQ(tracks[1].args.dump(), R"({"event":"$CompleteSection","properties":{"$section_type":"3","$main_section_no":12,)"
                                   R"("$section_name":"Forest","$section_id":1012,"$section_sum":40,"$section_value":2}})");
  EXPECT_EQ(
      tracks[2].args.dump(),
      R"({"event":"$UpdateLevel","properties":{"$user_level":30,"$level_value":1,"$level_item_type":2,"$level_item_id":"77"}})");
  EXPECT_EQ(tracks[3].args.dump(), R"({"event":"DrawCard","properties":{"gacha_pool_id":5,"card_draw_count":10}})");
  EXPECT_EQ(tracks[4].args.dump(), R"({"event":"$OpenShop","properties":{"$shop_id":"9"}})");
  EXPECT_EQ(tracks[5].args.dump(), R"({"event":"$CompleteSection","properties":{"$section_type":"1","$main_section_no":4}})");
  EXPECT_EQ(tracks[6].args.dump(), R"({"event":"$OpenShop","properties":{"$shop_id":"BattlePassComponent"}})");
  // One flush for each of the seven events.
  EXPECT_EQ(bed_.attribution->CallsOf("Flush").size(), 7u);
}

}  // namespace
}  // namespace sdk
