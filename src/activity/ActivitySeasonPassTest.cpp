// Season battle pass rules: reward states per line and pass type, the multi-line states, the
// pass red dot, the BattlePassRequest bytes the local server receives, and the timing of the
// season pass notice behind the reward dialog.
#include <gtest/gtest.h>

#include <map>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/BattlePassUpgradeDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityBattlePassTable.h"
#include "data/params/Activity.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity {

// Runs the pass rules against season 31, whose table holds pass 7001 with four levels and pass
// 7002 with two. Tests write pass records into a map that the pass service reads, then check
// returned states or the requests that reached the local server. The clock starts at 1000, before
// the season's EndTime of 5000, and one test moves it there to end the red dot. The empty dialog
// class lets the notice test put a dialog under the reward dialog's name on the stack, without the
// real one's content.
class RewardDialogStandIn : public ui::UIDialog {};

namespace {

using H = ActivityTemplateHelper;
using pbproto::BattlePassType;
using R = BattlePassRewardType;

// The records are handed to the rules directly through getInfo rather than pushed by the server,
// so a test can change one between two calls and see the effect at once.
class ActivitySeasonPassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n31,100,1\n");
    // Both passes share one nested table, which is what lets the tests show that claims are
    // filtered by pass id.
    bed_.Nested(31, &config::ActivitySeason::ActivityBattlePassTable,
                "ID,Type,Index\nint32,BattlePassType,int32\nid,type,index\n,,\n"
                "7001,6,1\n7001,6,2\n7001,6,3\n7001,6,4\n7002,6,1\n7002,6,2\n");
    // An id without an entry gives null, the "no record" case of the rules. The lambda holds this,
    // so TearDown has to reset the services before the fixture goes away.
    ActivityServices::Get().pass.getInfo = [this](std::int32_t id) -> const pbproto::BattlePassInfo* {
      auto it = passes_.find(id);
      return it == passes_.end() ? nullptr : &it->second;
    };
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(1000);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 31, .ActivityID = 100, .EndTime = 5000, .ClosedTime = 9000}}, true));
    // ReqBattlePass takes its season from this static, not from an argument; without it no table
    // would be found for the claims.
    ActivityTemplateData::ActivitySeasonId = 31;
  }
  void TearDown() override { ActivityServices::Reset(); }

  // Creates the record on first use. References stay valid when another pass is added, because
  // std::map doesn't move its elements.
  pbproto::BattlePassInfo& Pass(std::int32_t id, std::int32_t index) {
    pbproto::BattlePassInfo& p = passes_[id];
    p.Id = id;
    p.Index = index;
    return p;
  }
  // The loop has to settle first, so that requests still on their way are counted.
  std::vector<pbproto::BattlePassRequest> Sent() {
    bed_.Loop().Settle();
    return bed_.Sent<pbproto::BattlePassRequest>("BattlePassRequest");
  }

  ActivityTestBed bed_;
  std::map<std::int32_t, pbproto::BattlePassInfo> passes_;
};

// Level 1 is taken on the free line and level 2 on the paid one, so the same index can give
// different answers: level 2 is 1 on the free line but 2 on the bought paid line.
TEST_F(ActivitySeasonPassTest, RewardStates) {
  auto& p = Pass(7001, 3);
  p.DrawLevel = {1};
  p.DrawLevel2 = {2};
  struct Case {
    std::int32_t index;
    bool paid;
    BattlePassType type;
    bool bought;
    std::int32_t state;
  };
  const Case cases[] = {
      {3, false, BattlePassType::BattlePassActivity, false, 1},  // the reached level
      {4, false, BattlePassType::BattlePassActivity, false, 3},  // one above
      {1, false, BattlePassType::BattlePassMain, false, 2},      // taken, any kind
      {2, false, BattlePassType::BattlePassActivitySend, false, 1},
      {3, false, BattlePassType::BattlePassMain, false, 3},     // never claimable here
      {3, true, BattlePassType::BattlePassActivity, false, 0},  // reached, line not bought
      {3, true, BattlePassType::BattlePassMain, false, 3},
      {2, true, BattlePassType::BattlePassActivity, true, 2},
      {3, true, BattlePassType::BattlePassActivity, true, 1},
      {4, true, BattlePassType::BattlePassActivity, true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.index << " paid " << c.paid << " kind " << static_cast<int>(c.type));
    // The purchase flag is set anew for each case, so the order of the cases doesn't matter.
    p.Level2Unlock = c.bought;
    EXPECT_EQ(H::GetRewardState(7001, c.index, 0, c.paid, c.type), c.state);
  }
  // Without a record both lines answer 3, even for level 1: nothing can count as reached.
  EXPECT_EQ(H::GetRewardState(7999, 1, 0, true, BattlePassType::BattlePassActivity), 3);
  EXPECT_EQ(H::GetRewardState(7999, 1, 0, false, BattlePassType::BattlePassActivity), 3);
}

TEST_F(ActivitySeasonPassTest, MultiLineStates) {
  auto& p = Pass(7001, 3);
  p.Level2Unlock = true;
  p.DrawLevel3 = {2};
  const auto a = BattlePassType::BattlePassActivity;
  EXPECT_EQ(H::GetMultiRewardState(7001, 3, 0, R::Unlock3, a, false), 0);
  EXPECT_EQ(H::GetMultiRewardState(7001, 3, 0, R::Unlock3, a, true), 1);     // preview as bought
  EXPECT_EQ(H::GetMultiRewardState(7001, 3, 0, R::UnlockAll, a, false), 0);  // only line 2 bought
  EXPECT_EQ(H::GetMultiRewardState(7001, 2, 0, R::UnlockAll, a, true), 2);   // taken on line 3
  EXPECT_EQ(H::GetMultiRewardState(7001, 3, 0, R::Unlock2, a, false), 1);
  EXPECT_EQ(H::GetMultiRewardState(7001, 4, 0, R::Free, a, false), 3);
  EXPECT_EQ(H::GetMultiRewardState(7999, 1, 0, R::Unlock2, a, false), 3);
  EXPECT_EQ(H::GetMultiRewardState(7999, 1, 0, R::Free, a, false), 3);
}

TEST_F(ActivitySeasonPassTest, RedDotWhilePlayingOnly) {
  EXPECT_FALSE(H::HadBattlePassFreeItem(31));  // no record
  auto& p = Pass(7001, 2);
  // Every reached free level is taken, and the unbought paid line gives state 0, which doesn't
  // light the dot.
  p.DrawLevel = {1, 2};
  EXPECT_FALSE(H::HadBattlePassFreeItem(31));
  // DrawLevel2 is still empty, so buying the line turns levels 1 and 2 from 0 to 1.
  p.Level2Unlock = true;
  EXPECT_TRUE(H::HadBattlePassFreeItem(31));  // the paid line's levels 1 and 2
  // The clock stands exactly on EndTime, which already counts as over, though claimable levels
  // remain.
  bed_.SetNow(5000);
  EXPECT_FALSE(H::HadBattlePassFreeItem(31));
  EXPECT_FALSE(H::HadBattlePassFreeItem(99));
}

// Four calls give three requests: only the level 2 claim without a record returns before sending.
// The later ones go out even when they list nothing.
TEST_F(ActivitySeasonPassTest, ClaimRequestsListTheClaimableLevelsOfOneLine) {
  H::ReqBattlePass(pbproto::BattlePassReqType::BattlePassLevel2, 7001, BattlePassType::BattlePassActivity);  // no record: nothing
  auto& p = Pass(7001, 3);
  p.DrawLevel = {2};
  H::ReqBattlePass(pbproto::BattlePassReqType::BattlePassLevel1, 7001, BattlePassType::BattlePassActivity);
  H::ReqBattlePass(pbproto::BattlePassReqType::BattlePassLevel2, 7001, BattlePassType::BattlePassActivity);  // not bought
  H::ReqBattlePass(pbproto::BattlePassReqType::BattlePassLevel1, 7001, BattlePassType::BattlePassMain);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].reqType, pbproto::BattlePassReqType::BattlePassLevel1);
  EXPECT_EQ(sent[0].Id, 7001);
  // Of the four levels, 2 is already taken and 4 lies above Index 3, which leaves 1 and 3.
  EXPECT_EQ(sent[0].level, (std::vector<std::int32_t>{1, 3}));
  EXPECT_TRUE(sent[1].level.empty());
  EXPECT_TRUE(sent[2].level.empty());  // kind 1: an empty level list
}

TEST_F(ActivitySeasonPassTest, ClaimRequestsListOnlyTheLevelsOfTheirOwnPass) {
  // The season's table holds two passes; each claim lists the reached levels of its own pass once.
  Pass(7001, 2).DrawLevel = {1};
  auto& other = Pass(7002, 2);
  other.Level2Unlock = true;
  H::ReqBattlePass(pbproto::BattlePassReqType::BattlePassLevel1, 7001, BattlePassType::BattlePassActivity);
  H::ReqBattlePass(pbproto::BattlePassReqType::BattlePassLevel2, 7002, BattlePassType::BattlePassActivity);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  // Without the pass id filter, level 2 of pass 7002 would be listed here as well, giving 2 twice.
  EXPECT_EQ(sent[0].level, (std::vector<std::int32_t>{2}));
  EXPECT_EQ(sent[1].Id, 7002);
  EXPECT_EQ(sent[1].level, (std::vector<std::int32_t>{1, 2}));
}

TEST_F(ActivitySeasonPassTest, SeasonNoticeWaitsBehindTheRewardDialog) {
  const std::int32_t saved = config::ClientParameterTable::SeasonActivityId;
  // Matches the ActivityID of season 31, so the main season lookup finds 31, the id the notice is
  // later checked for.
  config::ClientParameterTable::SeasonActivityId = 100;
  bed_.Home().UseDialogs({ui::MakeDialogType<RewardDialogStandIn>("GetRewardDialog"),
                          ui::MakeDialogType<BattlePassUpgradeDialog>("BattlePassUpgradeDialog")});
  // The reward dialog counts as the top of the stack only with its mask, as its row gives it.
  static std::map<std::string, ui::UITemplateRow, std::less<>> rows;
  // The rows are copied through the lookup in place at this point, so this loop must run before
  // SetLookup replaces it.
  for (const char* name : {"GetRewardDialog", "BattlePassUpgradeDialog"}) {
    ui::UITemplateRow row = *ui::UITemplateSource::Find(name);
    row.MaskType = 1;
    rows[name] = row;
  }
  // The lookup returns pointers into rows, which is static so that they outlive this test body.
  ui::UITemplateSource::SetLookup([](std::string_view n) -> const ui::UITemplateRow* {
    auto it = rows.find(n);
    return it == rows.end() ? nullptr : &it->second;
  });
  // The reward dialog must be fully open before the notice starts, since the wait ends at once on
  // a dialog whose assets aren't loaded.
  auto reward = ui::UIHelper::OpenDialog<RewardDialogStandIn>("GetRewardDialog");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return reward.IsCompleted(); }));
  ASSERT_TRUE(reward.Result());
  auto notice = [] { return ui::UIHelper::GetDialog<BattlePassUpgradeDialog>(); };

  ActivityTemplateHelper::ShowSeasonBattlePass().Forget();
  // Ten frames are more than the two three-frame delays together, so without the hold the notice
  // would have begun to open.
  bed_.Loop().StepFrames(10);
  EXPECT_EQ(notice(), nullptr);  // held while the reward dialog is on top
  ui::UIHelper::CloseDialog("GetRewardDialog", true);
  bed_.Loop().StepFrames(1);
  EXPECT_EQ(notice(), nullptr);  // three more frames
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return notice() != nullptr; }));
  EXPECT_EQ(notice()->_seasonId, 31);
  // The pass screen shown: no notice at all.
  ui::UIHelper::CloseDialog("BattlePassUpgradeDialog", true);
  // The visibility check comes before the first delay, so this must be set before the call.
  ActivityServices::Get().pass.componentVisible = [] { return true; };
  ActivityTemplateHelper::ShowSeasonBattlePass().Forget();
  bed_.Loop().StepFrames(10);
  EXPECT_EQ(notice(), nullptr);
  config::ClientParameterTable::SeasonActivityId = saved;
}

}  // namespace
}  // namespace activity
