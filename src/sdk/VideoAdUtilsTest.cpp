/*
 * Plays adverts through ShowAsync against the desktop native module, frame by frame, and checks
 * which actions run, what is logged and when the background setting comes back. The callbacks
 * write strings into one list, so a test sees both what ran and in which order. Switches on the
 * desktop module and facts on the test hooks choose how an advert ends; the checks then read the
 * recorded native calls, events and tips.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/testing/LogCapture.h"
#include "platform/engine/Application.h"
#include "sdk/ADSDKHelper.h"
#include "sdk/GravityEngineHelper.h"
#include "sdk/VideoAdUtils.h"
#include "sdk/testing/SdkTestBed.h"

namespace sdk {
namespace {

using platform::Application;
using platform::DesktopNativeSdk;
using ::testing::ElementsAre;

class RewardedVideoTest : public ::testing::Test {
 protected:
  RewardedVideoTest() {
    ADSDKHelper::Init();
    bed_.Frame();  // the module's init answer
    // Cleared after the init frame, so the JsonOf checks see the adverts' own calls and not those
    // of the set-up.
    bed_.Desktop().ClearCalls();
  }
  platform::Task<> Play(const char* unit) {
    return VideoAdUtils::ShowAsync(
        AdSDK::Instance().videoAd, unit, [this] { outcomes_.push_back("success"); }, [this] { outcomes_.push_back("failure"); });
  }
  // "ad_log" events as "reason:unit".
  std::vector<std::string> AdLogs() {
    std::vector<std::string> out;
    for (const auto& e : bed_.tracking->EventsNamed("ad_log")) {
      out.push_back(e.properties["change_reason"].get<std::string>() + ":" + e.properties["location_name"].get<std::string>());
    }
    return out;
  }

  SdkTestBed bed_;
  std::vector<std::string> outcomes_;
};

TEST_F(RewardedVideoTest, AWatchedVideoRewardsOnceWithTheGameRunningBehindIt) {
  platform::Task<> play = Play("adunit-123");
  // Play has already run up to its first real suspension, so the setting and the Loading status
  // can be checked before a frame passes.
  EXPECT_TRUE(Application::RunInBackground());
  EXPECT_EQ(AdSDK::Instance().videoAd->status(), AdStatus::Loading);
  bed_.Frame(3);
  EXPECT_TRUE(play.IsCompleted());
  EXPECT_THAT(outcomes_, ElementsAre("success"));
  // False is the value from before the play, which the scope saved and put back.
  EXPECT_FALSE(Application::RunInBackground());
  // The native module gets "123" without the "adunit-" prefix, while the events below keep the
  // full unit.
  EXPECT_THAT(bed_.JsonOf("QZADMediation", "loadReward"), ElementsAre(R"({"placementId":"123"})"));
  EXPECT_THAT(bed_.JsonOf("QZADMediation", "showReward"), ElementsAre(R"({"placementId":"123"})"));
  EXPECT_THAT(AdLogs(), ElementsAre("1:adunit-123", "2:adunit-123"));
  const auto log = bed_.tracking->EventsNamed("ad_log")[0].properties;
  EXPECT_EQ(log["location_id"], 0);
}

TEST_F(RewardedVideoTest, TheMappedUnitIsPlayedAndNamed) {
  // The row turns adunit-9 into adunit-77 before anything is logged or loaded, so the native call
  // and both events carry the mapped unit.
  bed_.game->adUnits["adunit-9"] = "adunit-77";
  // TrackAdLog skips the attribution event unless this is set.
  GravityEngineHelper::SetSuccess(true);
  platform::Task<> play = Play("adunit-9");
  bed_.Frame(3);
  EXPECT_THAT(outcomes_, ElementsAre("success"));
  EXPECT_THAT(bed_.JsonOf("QZADMediation", "loadReward"), ElementsAre(R"({"placementId":"77"})"));
  EXPECT_THAT(AdLogs(), ElementsAre("1:adunit-77", "2:adunit-77"));
  auto shows = bed_.attribution->CallsOf("TrackAdShow");
  ASSERT_EQ(shows.size(), 1u);  // for the request only
  EXPECT_EQ(shows[0].args.dump(),
            R"({"adUnionType":"topon","adPlacementId":"adunit-77","adSourceId":"adunit-77","adType":"reward",)"
            R"("adnType":"csj","ecpm":1.0})");
}

TEST_F(RewardedVideoTest, TheOutcomeWaitsForTheMainConnection) {
  // An explicit false is needed: the bed's default is an empty optional, which does not hold the
  // outcome back.
  bed_.session->mainConnected = false;
  platform::Task<> play = Play("u1");
  // A whole view takes three frames in the other tests, so after five it is the connection alone
  // that keeps the list empty.
  bed_.Frame(5);
  EXPECT_TRUE(outcomes_.empty());
  EXPECT_FALSE(Application::RunInBackground());  // restored when the video ended
  bed_.session->mainConnected = true;
  bed_.Frame();
  EXPECT_THAT(outcomes_, ElementsAre("success"));
}

TEST_F(RewardedVideoTest, LoadAndShowFailuresRunTheFailureWithATip) {
  // Three ways to fail, one per play: the load fails, the show fails, the video closes unrewarded.
  // Each switch is put back before the next play, so the causes do not mix.
  bed_.Desktop().settings.adLoadFails = true;
  platform::Task<> first = Play("u1");
  bed_.Frame(3);
  bed_.Desktop().settings.adLoadFails = false;
  bed_.Desktop().settings.adShowFails = true;
  platform::Task<> second = Play("u1");
  bed_.Frame(3);
  bed_.Desktop().settings.adShowFails = false;
  bed_.Desktop().settings.adRewarded = false;  // closed before the reward
  platform::Task<> third = Play("u1");
  bed_.Frame(3);
  EXPECT_THAT(outcomes_, ElementsAre("failure", "failure", "failure"));
  EXPECT_THAT(bed_.ui->tips, ElementsAre("", "", ""));
  // Reason 2 is logged only after a rewarded result, so three failed plays leave three requests
  // and nothing else.
  EXPECT_THAT(AdLogs(), ElementsAre("1:u1", "1:u1", "1:u1"));
  EXPECT_EQ(bed_.JsonOf("QZADMediation", "showReward").size(), 2u);  // the failed load shows nothing
}

TEST_F(RewardedVideoTest, OneAdvertAtATimeAndOneRewardPerView) {
  platform::Task<> first = Play("u1");
  platform::Task<> sameUnit = Play("u1");
  platform::Task<> otherUnit = Play("u2");
  EXPECT_TRUE(sameUnit.IsCompleted());
  EXPECT_TRUE(otherUnit.IsCompleted());  // refused: the first advert is on its way
  // The refused plays found the setting at true and put true back, so leaving early does not
  // switch it off under the first advert.
  EXPECT_TRUE(Application::RunInBackground());
  bed_.Frame(3);
  EXPECT_THAT(outcomes_, ElementsAre("success"));
  EXPECT_FALSE(Application::RunInBackground());
  // One load for three plays: the refused ones did not reach the native loader.
  EXPECT_THAT(bed_.JsonOf("QZADMediation", "loadReward"), ElementsAre(R"({"placementId":"u1"})"));

  // The reward reply arrives again after the close, then the next view is closed early:
  // neither pays.
  core::LogCapture log;
  DesktopNativeSdk::Post("QZADMediationBridgeCallback", "QZAMRewardCallback",
                         DesktopNativeSdk::Reply("210201", "", {{"placement_id", "u1"}}));
  bed_.Frame();
  bed_.Desktop().settings.adRewarded = false;
  platform::Task<> next = Play("u1");
  // Posted before the next play has had a frame, so its advert is not on screen yet and the reply
  // must not count for the view that then closes unrewarded.
  DesktopNativeSdk::Post("QZADMediationBridgeCallback", "QZAMRewardCallback",
                         DesktopNativeSdk::Reply("210201", "", {{"placement_id", "u1"}}));
  bed_.Frame(3);
  EXPECT_THAT(outcomes_, ElementsAre("success", "failure"));
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "reward for u1 ignored: no advert is on screen"));
}

TEST_F(RewardedVideoTest, PermanentCardOwnersAreRewardedOnEveryThirdFailure) {
  bed_.Desktop().settings.adShowFails = true;
  bed_.game->foreverCard = true;
  for (int i = 0; i < 4; ++i) {
    platform::Task<> play = Play("u1");
    bed_.Frame(3);
    ASSERT_TRUE(play.IsCompleted());
  }
  // The third failure brings the count to the threshold, so `success` follows its `failure` and
  // the count returns to 0; the fourth starts again at 1.
  EXPECT_THAT(outcomes_, ElementsAre("failure", "failure", "failure", "success", "failure"));
  EXPECT_EQ(VideoAdUtils::FailedCount(), 1);

  bed_.game->foreverCard = false;
  outcomes_.clear();
  // Without the card the count is neither raised nor compared, so three more failures pay nothing
  // although 1 is left from the loop above.
  for (int i = 0; i < 3; ++i) {
    platform::Task<> play = Play("u1");
    bed_.Frame(3);
  }
  EXPECT_THAT(outcomes_, ElementsAre("failure", "failure", "failure"));
}

TEST_F(RewardedVideoTest, NoAdvertRunsNoActionAndRestoresTheSetting) {
  bed_.Desktop().settings.adShowFails = true;
  bed_.game->foreverCard = true;
  platform::Task<> failed = Play("u1");
  bed_.Frame(3);
  // The count must be 1 here, or the check for 0 after the null advert would prove nothing.
  ASSERT_EQ(VideoAdUtils::FailedCount(), 1);
  Application::SetRunInBackground(false);
  platform::Task<> none = VideoAdUtils::ShowAsync(
      nullptr, "u1", [this] { outcomes_.push_back("success"); }, [this] { outcomes_.push_back("failure"); });
  // Complete without a frame: a null advert leaves before the first yield.
  EXPECT_TRUE(none.IsCompleted());
  EXPECT_FALSE(Application::RunInBackground());
  EXPECT_EQ(VideoAdUtils::FailedCount(), 0);
  EXPECT_THAT(outcomes_, ElementsAre("failure"));
}

TEST_F(RewardedVideoTest, ALoadThatNeverAnswersFailsAfterItsTimeOut) {
  bed_.Desktop().SetAnswer("QZADMediation", "loadReward", {});
  platform::Task<> play = Play("u1");
  bed_.Frame(10);
  EXPECT_TRUE(outcomes_.empty());
  // Ten frames alone did not end the load; stepping the clock by the time-out does, and two frames
  // then carry the error to the waiting coroutine.
  bed_.Player().Step(QZADSDK::LoadTimeOutSeconds);
  bed_.Frame(2);
  EXPECT_THAT(outcomes_, ElementsAre("failure"));
  EXPECT_EQ(AdSDK::Instance().videoAd->status(), AdStatus::Error);
  // The next advert is not blocked.
  bed_.Desktop().ClearAnswer("QZADMediation", "loadReward");
  platform::Task<> next = Play("u1");
  bed_.Frame(3);
  EXPECT_THAT(outcomes_, ElementsAre("failure", "success"));
}

}  // namespace
}  // namespace sdk
