/*
 * Runs the funnel and event functions against the services of SdkTestBed, then checks the events
 * sent, the attribution calls and the stored record. StartToHome plays one start of the game, and
 * TrackHelper::Reset stands for a program restart, since it drops the list in memory and leaves
 * PlayerPrefs alone. Some tests compare whole JSON dumps, so the order in which properties are
 * added matters there as well as their values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "platform/engine/PlayerPrefs.h"
#include "sdk/AnalyticsSDK.h"
#include "sdk/LoginSDKHelper.h"
#include "sdk/TrackHelper.h"
#include "sdk/testing/SdkTestBed.h"

namespace sdk {
namespace {

using ::testing::ElementsAre;
using Props = platform::AnalyticsProps;

class FunnelTest : public ::testing::Test {
 protected:
  // The node ids of the "active_log" events sent.
  std::vector<int> Sent() {
    std::vector<int> out;
    for (const auto& e : bed_.tracking->EventsNamed("active_log")) out.push_back(e.properties["node_id"].get<int>());
    return out;
  }
  // What a start of the game to home reports, in order.
  void StartToHome(bool newPlayer) {
    // Sends nothing unless the test has started the login facade beforehand.
    ReportHelper::ReportLaunch();
    ReportHelper::ReportBeginLoading();
    ReportHelper::ReportEndLoading();
    if (newPlayer) ReportHelper::ReportRegister("u1");
    ReportHelper::ReportLogin("u1");
    ReportHelper::ReportEnterHome();
  }

  SdkTestBed bed_;
};

TEST_F(FunnelTest, EachMilestoneIsSentOncePerInstallation) {
  StartToHome(true);
  EXPECT_THAT(Sent(), ElementsAre(20, 30, 40, 50, 101));  // the login facade had not started: no launch
  EXPECT_EQ(platform::PlayerPrefs::GetString("AnalyticsCacheJson"), "[20,30,40,50,101]");
  // The next start of the program reads the record again.
  TrackHelper::Reset();
  StartToHome(false);
  // The second start reaches 20, 30, 50 and 101 again; they are all in the stored record, so the
  // count stays at five.
  EXPECT_EQ(Sent().size(), 5u);
  // The reports that go with register and login are made every time.
  EXPECT_EQ(bed_.JsonOf("QZCombine", "doADTrackingReport").size(), 3u);
  // One login per start makes two. Together with the single registration that explains the three
  // ad reports: one CREATE and two ENTER.
  EXPECT_EQ(bed_.attribution->CallsOf("TrackLogin").size(), 2u);
  EXPECT_EQ(bed_.attribution->CallsOf("TrackRegister")[0].args["roleId"], "u1");
  EXPECT_EQ(bed_.tracking->EventsNamed("net_log").size(), 2u);
}

TEST_F(FunnelTest, LaunchOnlyOnceTheLoginFacadeHasStarted) {
  LoginSDKHelper::Init();
  // Init alone is not enough: the facade counts as started only after the frame below. This early
  // call must neither send nor record, or the second one would stay silent.
  ReportHelper::ReportLaunch();
  bed_.Frame();
  ReportHelper::ReportLaunch();
  EXPECT_THAT(Sent(), ElementsAre(10));
}

TEST_F(FunnelTest, StoredMilestonesStaySilentAndABrokenRecordStartsEmpty) {
  // Written before the first milestone call, because the record is read only once. 20 and 30 then
  // stay silent, and 50 and 101 are appended behind them.
  platform::PlayerPrefs::SetString("AnalyticsCacheJson", "[20,30]");
  StartToHome(false);
  EXPECT_THAT(Sent(), ElementsAre(50, 101));
  EXPECT_EQ(platform::PlayerPrefs::GetString("AnalyticsCacheJson"), "[20,30,50,101]");

  // An object, a list with a text, a fraction, a number beyond 32 bits, and text that is not JSON:
  // ReadIds refuses each of them as a whole.
  for (const char* broken : {"{\"a\":1}", "[20,\"x\"]", "[1.5]", "[99999999999]", "oops"}) {
    SCOPED_TRACE(broken);
    // Without this the list cached in the previous round would be used and the broken text never
    // read.
    TrackHelper::Reset();
    // Removes the events of earlier rounds, so that Sent() shows only this round's 20.
    bed_.tracking->Clear();
    platform::PlayerPrefs::SetString("AnalyticsCacheJson", broken);
    // Must exist before the report, since the record is read, and the warning logged, inside that
    // call.
    core::LogCapture log;
    ReportHelper::ReportBeginLoading();
    EXPECT_THAT(Sent(), ElementsAre(20));
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "AnalyticsCacheJson"));
  }
}

TEST_F(FunnelTest, MilestoneProperties) {
  ReportHelper::ReportBeginGuideMap(3);
  ReportHelper::ReportEndGuideMap();
  const auto events = bed_.tracking->EventsNamed("active_log");
  ASSERT_EQ(events.size(), 2u);
  // No game agent exists in this test, so the dump holds only what Track itself sets, in that
  // order.
  EXPECT_EQ(events[0].properties.dump(), R"({"node_id":60,"node_name":"BeginGuideMap","node_value":3})");
  EXPECT_EQ(events[1].properties.dump(), R"({"node_id":99,"node_name":"EndGuideMap"})");
  EXPECT_EQ(bed_.attribution->CallsOf("TrackTutorialFinish").size(), 1u);
  // An id outside TrackID is still reported, with its number as the name.
  TrackHelper::Track(7);
  EXPECT_EQ(bed_.tracking->EventsNamed("active_log").back().properties["node_name"], "7");
}

TEST_F(FunnelTest, MilestonesReachedWithTrackingOffAreRecordedAndNeverSent) {
  // Set before Init, which with this code name leaves tracking switched off.
  SdkHooks::Settings().codeName = "Audit";
  AnalyticsSDK::Instance().Init();
  ReportHelper::ReportBeginLoading();
  EXPECT_TRUE(Sent().empty());
  // The record is written although nothing was sent, so this milestone will not go out later
  // either.
  EXPECT_EQ(platform::PlayerPrefs::GetString("AnalyticsCacheJson"), "[20]");
}

TEST_F(FunnelTest, CommonPropertiesAreAddedOnlyOnceTheAgentExistsAndNeverOverride) {
  TrackHelper::TrackEvent("click", {{"ui_name", "PayDialog"}});
  EXPECT_EQ(bed_.tracking->Events().back().properties.dump(), R"({"ui_name":"PayDialog"})");

  core::AgentModule module("TrackHelperTest");
  // From here on an agent exists, so the same event gains the common properties, with their
  // fallback values while there is no player.
  core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module).SetDefault();
  TrackHelper::TrackEvent("click", {{"ui_name", "PayDialog"}});
  EXPECT_EQ(bed_.tracking->Events().back().properties.dump(),
            R"({"ui_name":"PayDialog","create_role_time":"0","clan_uid":"","power":0,"domain":"dev","region_id":0,)"
            R"("total_payment":0,"channel_id":"desktop","code_id":"desktop","nb_open_id":"","native_open_id":"",)"
            R"("minigame_id":0})");

  bed_.game->player = SdkPlayerFacts{1700000000u, "clan-9", 1234567890123};
  bed_.game->totalPay = 30;
  bed_.game->miniGameId = 12;
  bed_.session->serverId = 3;
  bed_.session->sdkOpenIdOrAccount = "open-1";
  bed_.session->wechatOpenIdOrAccount = "native-1";
  SdkHooks::Settings().codeName = "Release";
  // The event's region_id of 77 keeps its value and its first place against the session's 3; the
  // other ten common properties follow in the order AssignCommonProps adds them.
  TrackHelper::TrackEvent("battle_log", {{"region_id", 77}, {"battle_uid", "b1"}});
  EXPECT_EQ(bed_.tracking->Events().back().properties.dump(),
            R"({"region_id":77,"battle_uid":"b1","create_role_time":1700000000,"clan_uid":"clan-9",)"
            R"("power":1234567890123,"domain":"release","total_payment":30,"channel_id":"desktop","code_id":"desktop",)"
            R"("nb_open_id":"open-1","native_open_id":"native-1","minigame_id":12})");
  EXPECT_EQ(TrackHelper::GetCommonProps().size(), 11u);

  // With the agents gone the common properties disappear again, even though the player facts are
  // still set.
  core::GameAgentBase::DestroyAll();
  bed_.Frame();
  EXPECT_TRUE(TrackHelper::GetCommonProps().empty());
}

TEST_F(FunnelTest, DialogClicksAndQuests) {
  TrackHelper::TrackDialog("PayDialog", 2, "gem6");
  EXPECT_EQ(bed_.tracking->Events().back().properties.dump(), R"({"change_reason":"2","ui_name":"PayDialog","good_id":"gem6"})");
  // The other quest type goes first, so the empty call list shows that it was ignored; the daily
  // quest is then entry 0, with its id as text.
  ReportHelper::QuestFinish(3, 5001, "Weekly");
  EXPECT_TRUE(bed_.attribution->CallsOf("Track").empty());
  ReportHelper::QuestFinish(2, 1001, "Daily");
  EXPECT_EQ(bed_.attribution->CallsOf("Track").at(0).args["properties"]["$quest_id"], "1001");
  ReportHelper::ReportFirstPayNode();
  EXPECT_EQ(platform::PlayerPrefs::GetString("FirstPayNode"), "ready_to_1st_pay");
}

}  // namespace
}  // namespace sdk
