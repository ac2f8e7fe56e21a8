/*
 * Exercises the gift logic through a logged-in test bed: JSON pushes go in, frames are stepped,
 * and the tests then read the data node, the open dialog or the requests sent. Closing times are
 * built from the server clock, so they hold whenever the tests run. Dialogs and requests need
 * frames to get through, which is why checks are preceded by stepping or waiting.
 */
#include <gtest/gtest.h>

#include "commerce/TimeGiftData.h"
#include "commerce/testing/SummonTestBed.h"
#include "core/GameAgent.h"
#include "modes/chapter/ChapterData.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/pay.pb.h"
#include "platform/engine/SceneManager.h"
#include "ui/UIDialogManager.h"

namespace commerce {
namespace {

using pbproto::PopGiftType;

class TimeGiftDataTest : public ::testing::Test {
 protected:
  void SetUp() override { bed_.LogIn(); }
  core::GameAgent& Agent() { return bed_.Agent(); }
  TimeGiftData& Gifts() { return Agent().Get<TimeGiftData>(); }
  // Builds one infoList entry as JSON text. The id is inserted unescaped, so it must hold no
  // quotes; a count of 0 makes a sold-out gift.
  static std::string Gift(const std::string& id, std::int32_t popId, std::int64_t closes, std::int32_t count = 1) {
    return R"({"ID": ")" + id + R"(", "DurationTime": )" + std::to_string(closes) + R"(, "popID": )" + std::to_string(popId) +
           R"(, "Param1": 0, "Count": )" + std::to_string(count) + "}";
  }
  std::int64_t Now() { return net::ServerTimeHelper::unixTime(); }
  // Runs a screen's per-frame check for a few frames; true when the dialog is open after.
  bool CheckOpens() {
    // The dialog opens through a task that is not awaited, so the check is repeated over five
    // frames to give it time to appear.
    for (int i = 0; i < 5; ++i) {
      TimeGiftHelper::CheckPopGift(Agent());
      bed_.Loop().StepFrames(1);
    }
    return bed_.IsOpen("PopGiftDialog");
  }
  void CloseGiftDialog() {
    ui::UIHelper::CloseDialog("PopGiftDialog", true);
    // Gives the close some frames to finish, so that a following CheckOpens does not see the old
    // dialog.
    bed_.Loop().StepFrames(3);
  }
  std::vector<pbproto::PopGiftOpenRequest> Requests() {
    return bed_.Items().Sent<pbproto::PopGiftOpenRequest>("PopGiftOpenRequest");
  }

  SummonTestBed bed_;
};

// The full push after login never counts as new; a later gift instance opens the dialog
// once, and once the dialog has listed it nothing opens again.
TEST_F(TimeGiftDataTest, OnlyGiftsArrivingAfterTheFullListPopUp) {
  const std::int64_t later = Now() + 3600;
  std::string ShownNewIdInFrame;
  bed_.Push("PopUpPayNotify", R"({"isInit": true, "infoList": [)" + Gift("a", 1, later) + "," + Gift("b", 3, later) + "," +
                                  Gift("c", 4, later) + "]}");
  EXPECT_EQ(Gifts().showIds, (std::map<std::string, bool>{{"a", true}, {"b", true}, {"c", true}}));
  EXPECT_FALSE(CheckOpens());

  // ShowNewId is emptied before the push helper returns, so it has to be sampled during the
  // frames, while the node is dirty.
  bed_.Items().Player().WatchFrames([&] {
    if (Gifts().IsDirty()) ShownNewIdInFrame = Gifts().ShowNewId;
  });
  bed_.Push("PopUpPayNotify", R"({"isInit": false, "infoList": [)" + Gift("d", 3, later) + "]}");
  // The watcher captures a local by reference, so it is stopped before the test ends.
  bed_.Items().Player().StopWatching();
  EXPECT_EQ(ShownNewIdInFrame, "d");
  EXPECT_TRUE(Gifts().ShowNewId.empty());  // only for the frame of the push
  EXPECT_FALSE(Gifts().showIds["d"]);
  EXPECT_TRUE(CheckOpens());
  // The dialog reads what it lists; after it closes nothing opens again.
  Gifts().ReadIds("d");
  CloseGiftDialog();
  EXPECT_FALSE(CheckOpens());
  // An instance stays known after it closes, so it is never announced twice.
  bed_.Push("PopUpPayNotify", R"({"isInit": false, "infoList": [)" + Gift("d", 3, later, 0) + "]}");
  // The pushed record has the ID of a held one and only its count fell to 0; its flag in showIds
  // is still true, so the check finds nothing unseen.
  EXPECT_FALSE(CheckOpens());
}

TEST_F(TimeGiftDataTest, NoGiftPopsUpInABattleScene) {
  bed_.Push("PopUpPayNotify", R"({"isInit": false, "infoList": [)" + Gift("x", 1, Now() + 60) + "]}");
  platform::SceneManager::Register("Battle");
  platform::SceneManager::LoadScene("Battle", platform::LoadSceneMode::Additive);
  bed_.Loop().StepFrames(2);
  // The scene gate goes by the current scene, so Battle has to be made active; if that failed, the
  // expectations below would prove nothing.
  ASSERT_TRUE(platform::SceneManager::SetActiveScene(platform::SceneManager::GetSceneByName("Battle")));
  EXPECT_FALSE(CheckOpens());
  TimeGiftHelper::CheckPopGift(Agent(), PopGiftType::PopGiftBuilding);
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(bed_.IsOpen("PopGiftDialog"));
  platform::SceneManager::UnloadSceneAsync("Battle");
  bed_.Loop().StepFrames(3);
  // The same gift opens the dialog once the battle scene is gone: the gate only held it back and
  // did not mark it as shown.
  EXPECT_TRUE(CheckOpens());
}

TEST_F(TimeGiftDataTest, ATypedCheckOpensOnlyForAnUnseenGiftOfItsType) {
  bed_.Push("PopUpPayNotify", R"({"isInit": false, "infoList": [)" + Gift("t", 3, Now() + 60) + "]}");
  // The gift is unseen, but its row 3 is of another type, so this check passes over it; the later
  // check with the matching type opens the dialog.
  TimeGiftHelper::CheckPopGift(Agent(), PopGiftType::PopGiftBuilding);
  bed_.Loop().StepFrames(3);
  EXPECT_FALSE(bed_.IsOpen("PopGiftDialog"));
  TimeGiftHelper::CheckPopGift(Agent(), PopGiftType::PopGiftTeamAdv);
  EXPECT_TRUE(bed_.Loop().StepUntil([&] { return bed_.IsOpen("PopGiftDialog"); }));
}

// The cool-down and the cleared sections of the first row of the type decide the request.
TEST_F(TimeGiftDataTest, ATriggerAsksTheServerOnlyAfterTheCoolDownWithTheSectionsCleared) {
  // Exactly what the first row needs, so in the loop below only the cool-down can hold the request
  // back.
  Agent().Get<modes::ChapterData>().totalSection = 5;
  // Takes the value as text so that numbers beyond the signed 64-bit range can be pushed too.
  auto coolDownText = [&](const std::string& until) {
    bed_.Push("PlayerValueNotify", R"({"isInit": false, "infoList": [{"Type": 129, "SubType": 8, "Value": )" + until + "}]}");
  };
  auto coolDown = [&](std::int64_t until) { coolDownText(std::to_string(until)); };
  // A cool-down beyond the signed range (the counter is unsigned) still lies ahead.
  for (const std::string& ahead :
       {std::to_string(Now() + 60), std::string("18446744073709551615"), std::string("9223372036854775808")}) {
    // Read as signed 64-bit values, 18446744073709551615 would be -1 and 9223372036854775808 the
    // lowest number, and both cool-downs would seem long past.
    coolDownText(ahead);
    TimeGiftHelper::TriggerPop(Agent(), PopGiftType::PopGiftBuilding, 0);
    bed_.Step();
    EXPECT_TRUE(Requests().empty()) << ahead;
  }
  // The cool-down is now over, which leaves the section count, one short, as the only reason for
  // no request.
  coolDown(Now() - 1);
  Agent().Get<modes::ChapterData>().totalSection = 4;  // the first type-8 row needs 5
  TimeGiftHelper::TriggerPop(Agent(), PopGiftType::PopGiftBuilding, 0);
  bed_.Step();
  EXPECT_TRUE(Requests().empty());
  Agent().Get<modes::ChapterData>().totalSection = 5;
  TimeGiftHelper::TriggerPop(Agent(), PopGiftType::PopGiftBuilding, 0);
  TimeGiftHelper::TriggerPop(Agent(), PopGiftType::PopGiftWood, 0);  // no row of that type
  ASSERT_TRUE(bed_.Items().WaitSent("PopGiftOpenRequest", 1));
  // One more step gives a stray second request, such as one for the type without a row, the chance
  // to show before the count is checked.
  bed_.Step();
  const auto sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].giftType, PopGiftType::PopGiftBuilding);
  EXPECT_EQ(sent[0].param1, 0);
}

TEST_F(TimeGiftDataTest, TheSoonestLiveGiftWithPurchasesLeftIsReported) {
  const std::int64_t now = Now();
  EXPECT_EQ(TimeGiftHelper::GetGiftMinTime(Agent()), 0);
  // "old" has closed and "soldout" has no purchases left, though it would close first of the rest.
  // That leaves "r" at +50 as the soonest overall, and "p" and "q" level at +100 for the type,
  // where the later record "q" wins.
  bed_.Push("PopUpPayNotify", R"({"isInit": true, "infoList": [)" + Gift("old", 3, now - 5) + "," +
                                  Gift("soldout", 3, now + 10, 0) + "," + Gift("p", 3, now + 100) + "," +
                                  Gift("q", 3, now + 100) + "," + Gift("r", 1, now + 50) + "]}");
  EXPECT_EQ(TimeGiftHelper::GetGiftMinTime(Agent()), now + 50);
  EXPECT_EQ(TimeGiftHelper::GetGiftMinTime(Agent(), PopGiftType::PopGiftTeamAdv), now + 100);
  EXPECT_EQ(TimeGiftHelper::GetGiftMinId(Agent(), PopGiftType::PopGiftTeamAdv), "q");
  EXPECT_EQ(TimeGiftHelper::GetGiftMinId(Agent(), PopGiftType::PopGiftWood), "");
  Gifts().OnReset();
  EXPECT_TRUE(Gifts().Infos.empty());
  EXPECT_TRUE(Gifts().showIds.empty());
}

}  // namespace
}  // namespace commerce
