// The dream-tree draw model against the local game server: the taken slots, the draw request
// and its answer, the one-frame draw flags, the pending reward and the login reset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/draws/ButterflyDreamData.h"
#include "activity/draws/DreamTreeReward.h"
#include "activity/draws/testing/DreamTreeTestBed.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "net/messages/butterfly.pb.h"

namespace activity {
namespace butterfly_dream_data_test {

using Flag = ButterflyDreamFlag;

// Logs in before each test and feeds the model either hand-written notifies or real answers of the
// local server.
class ButterflyDreamDataTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(bed_.LogIn()); }
  ButterflyDreamData& Data() { return bed_.Agent().Get<ButterflyDreamData>(); }
  // Takes the slots as the inside of a JSON array, so an empty string delivers an empty list. With
  // isInit true that clears the board.
  bool Taken(const std::string& balls, bool isInit) {
    return bed_.Bed().Deliver("ActivityButterflyInfoNotify", R"({"ActivityID": 1015, "Turn": 1, "isInit": )" +
                                                                 std::string(isInit ? "true" : "false") +
                                                                 R"(, "ReceivedBallList": [)" + balls + "]}");
  }
  // The show type goes in by its enum name, and the list is again the inside of a JSON array.
  bool Reward(const std::string& showType, const std::string& list) {
    return bed_.Bed().Deliver("ItemShowNotify", R"({"showType": ")" + showType + R"(", "infoList": [)" + list + "]}");
  }
  // Steps until the reward dialog is visible; false when it does not open.
  bool RewardOpens() { return bed_.WaitDialog<AliceGetRewardDialog>("AliceGetRewardDialog") != nullptr; }
  // The 30 extra frames let the close finish, so that a later IsOpen check cannot see the old
  // dialog.
  void CloseReward() {
    if (auto d = bed_.WaitDialog<AliceGetRewardDialog>("AliceGetRewardDialog")) d->Close();
    bed_.Loop().StepFrames(30);
  }

  DreamTreeTestBed bed_;
};

// Two partial pushes must add up, and a full push must drop what was there. Order of arrival
// counts: position 2 comes first, then 0, so the list reads {2, 0}.
TEST_F(ButterflyDreamDataTest, TakenSlotsAppendByQualityAndAFullPushReplacesThem) {
  ASSERT_TRUE(Taken(R"({"QualityId": 3, "Pos": 2})", false));
  EXPECT_TRUE(Data().IsDirty(Flag::Info));
  ASSERT_TRUE(Taken(R"({"QualityId": 3, "Pos": 0}, {"QualityId": 1, "Pos": 0})", false));
  EXPECT_EQ(Data().GetItems().at(3), (std::vector<std::int32_t>{2, 0}));
  for (int pos : {0, 2}) EXPECT_TRUE(ButterflyDreamHelper::HadItem(1015, 1, 3, pos)) << pos;
  EXPECT_FALSE(ButterflyDreamHelper::HadItem(1015, 1, 3, 1));
  EXPECT_FALSE(ButterflyDreamHelper::HadItem(1015, 1, 4, 0));
  // HadItem looks the quality up with find, so asking about quality 4 must not leave an empty
  // entry in the map.
  EXPECT_EQ(Data().GetItems().count(4), 0u) << "asking creates no list";
  // A full push with no slots is how the board becomes empty again.
  ASSERT_TRUE(Taken("", true));
  EXPECT_TRUE(Data().GetItems().empty());
  EXPECT_FALSE(ButterflyDreamHelper::HadItem(1015, 1, 3, 2));
}

// Pins the limit between the two draw types on both sides, 4 and 5, and shows that 6 is still a
// single request for a five draw.
TEST_F(ButterflyDreamDataTest, CountsBelowFiveDrawSingleAndFiveOrMoreDrawFive) {
  for (int n : {1, 2, 3, 4, 5, 6}) ButterflyDreamHelper::ActivityDrawReq(77, 2, n);
  // Sending does not finish inside the call, so the loop has to settle before the sent messages
  // are read.
  bed_.Loop().Settle();
  auto sent = bed_.Bed().Sent<pbproto::ActivityButterflyDrawRequest>("ActivityButterflyDrawRequest");
  ASSERT_EQ(sent.size(), 6u);
  // Index i belongs to count i + 1, so indices 0 to 3 are the counts 1 to 4 and must be single
  // draws.
  for (std::size_t i = 0; i < sent.size(); ++i) {
    const auto want =
        i < 4 ? pbproto::ActivityButterflyDrawType::ButterflySingleDraw : pbproto::ActivityButterflyDrawType::ButterflyFiveDraw;
    EXPECT_EQ(sent[i].DrawType, want) << i + 1;
    EXPECT_EQ(sent[i].ActivityID, 77);
    EXPECT_EQ(sent[i].Turn, 2);
  }
}

// A five draw answered by the server: the board grows, the result raises both draw flags in its
// frame only, and the reward opens the dialog once however often it is asked for.
TEST_F(ButterflyDreamDataTest, ADrawAnswerRaisesTheDrawFlagsForOneFrameAndTheRewardOpensOnce) {
  // The flags last one frame and the wait below may run past it, so a watcher looks at every frame
  // and remembers seeing both together.
  bool bothSeen = false;
  bed_.Bed().Home().WatchFrames([&] {
    if (Data().IsDirty(Flag::GalaxyDraw) && Data().IsDirty(Flag::DreamTreeDraw)) bothSeen = true;
  });
  ButterflyDreamHelper::ActivityDrawReq(1015, 1, 5);
  // The reward flag is the stopping point; the checks after it rely on the draw result and the
  // board push having arrived by then as well.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data()._needShowReward; }));
  EXPECT_TRUE(bothSeen);
  EXPECT_EQ(Data().GetDrawItems().size(), 5u);
  // The draw result alone would not mark this slot, so this proves that the server's board push
  // came too.
  EXPECT_TRUE(ButterflyDreamHelper::HadItem(1015, 1, 4, 1));
  ASSERT_TRUE(Data().ShowInfos);
  EXPECT_EQ(Data().ShowInfos->size(), 5u);
  EXPECT_EQ(Data()._ShowInfos.back().Param1(), 1);
  // One more frame ends the life of the flags, while the drawn slots and the pending reward stay.
  bed_.Loop().StepFrames(1);
  EXPECT_FALSE(Data().IsDirty(Flag::GalaxyDraw));
  EXPECT_FALSE(Data().IsDirty(Flag::DreamTreeDraw));

  std::vector<std::int32_t> shown;
  // Records each id the dialog hands to the loader callback, to show what was really displayed.
  Data()._showLoader = [&](commerce::TenGoodItem&, std::int32_t, std::int32_t id) { shown.push_back(id); };
  OpenDreamTreeReward(Data()).Forget();
  // The second call comes before any frame has run, so the first must have claimed the reward at
  // once. The flag is therefore checked before waiting for the dialog.
  OpenDreamTreeReward(Data()).Forget();
  EXPECT_FALSE(Data()._needShowReward);
  auto dialog = bed_.WaitDialog<AliceGetRewardDialog>("AliceGetRewardDialog");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->_ShowInfos, *Data().ShowInfos);
  // ShowInfos holds five ids, yet the callback has run just once when the dialog becomes visible.
  EXPECT_EQ(shown, (std::vector<std::int32_t>{2001}));
  CloseReward();
  // With the flag down, a call after closing must stay without effect even though ShowInfos still
  // holds the old ids.
  OpenDreamTreeReward(Data()).Forget();
  bed_.Loop().StepFrames(30);
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("AliceGetRewardDialog"));
  // A single draw brings a new reward, shown at the next call.
  ButterflyDreamHelper::ActivityDrawReq(1015, 1, 1);
  // The flag was cleared above, so seeing it again can only mean the single draw's reward.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return Data()._needShowReward; }));
  EXPECT_EQ(Data().GetDrawItems().size(), 1u) << "the last draw replaces the one before";
  OpenDreamTreeReward(Data()).Forget();
  EXPECT_TRUE(RewardOpens());
}

// A reward of another show type must leave the model untouched, and an empty dream-tree reward is
// stored but opens nothing.
TEST_F(ButterflyDreamDataTest, OnlyAFilledDreamTreeRewardOpensTheDialog) {
  ASSERT_TRUE(Reward("ItemShowNormal", R"({"ItemID": 2001, "Num": 1})"));
  EXPECT_FALSE(Data()._needShowReward);
  EXPECT_FALSE(Data().ShowInfos);
  ASSERT_TRUE(Reward("ItemShowButterfly", ""));
  EXPECT_TRUE(Data()._needShowReward);
  ASSERT_TRUE(Data().ShowInfos);
  EXPECT_TRUE(Data().ShowInfos->empty());
  OpenDreamTreeReward(Data()).Forget();
  bed_.Loop().StepFrames(30);
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("AliceGetRewardDialog"));
  // The flag stays up here, unlike after a reward that was shown.
  EXPECT_TRUE(Data()._needShowReward) << "nothing was shown";
}

// Before a game login the board, the last draw and an unopened reward go; the callbacks stay.
TEST_F(ButterflyDreamDataTest, TheLoginResetEmptiesTheBoardTheLastDrawAndThePendingReward) {
  // Fills the board, the last draw and the reward in turn, so that each check after the reset has
  // something to lose.
  ASSERT_TRUE(Taken(R"({"QualityId": 2, "Pos": 1})", true));
  ASSERT_TRUE(bed_.Bed().Deliver("ActivityButterflyDrawBallInfoNotify",
                                 R"({"ActivityID": 1015, "Turn": 1, "BallInfo": [{"QualityId": 2, "Pos": 1}]})"));
  ASSERT_TRUE(Reward("ItemShowButterfly", R"({"ItemID": 2001, "Num": 1})"));
  // An empty callback is enough, as the test only asks whether it is still set after the reset.
  Data()._showDesc = [](platform::GComponent*, const std::vector<std::int32_t>&) {};
  core::GameAgentBase::ResetDatas();
  EXPECT_EQ(Data().state, core::GameDataNode::State::None);
  EXPECT_TRUE(Data().GetItems().empty());
  EXPECT_TRUE(Data().GetDrawItems().empty());
  EXPECT_FALSE(Data().ShowInfos);
  EXPECT_FALSE(Data()._needShowReward);
  EXPECT_TRUE(Data()._showDesc);
  // Asks for the reward once more, so that the reset is proved by the screen's behaviour and not
  // by the fields alone.
  OpenDreamTreeReward(Data()).Forget();
  bed_.Loop().StepFrames(30);
  EXPECT_FALSE(DreamTreeTestBed::IsOpen("AliceGetRewardDialog"));
}

}  // namespace butterfly_dream_data_test
}  // namespace activity
