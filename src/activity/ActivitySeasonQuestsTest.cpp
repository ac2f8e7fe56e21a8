// Season quests against the local game server: the red dot by show type and period, the claim
// lists and the QuestRequest bytes they send, the group claim, the progress texts.
#include <gtest/gtest.h>

#include <vector>

#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/testing/ActivityTestBed.h"
#include "config/ActivityQuestTable.h"
#include "core/testing/LogCapture.h"
#include "net/messages/quest.pb.h"

namespace activity {
namespace {

using H = ActivityTemplateHelper;
using pbproto::QuestSubType;

class ActivitySeasonQuestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.Seasons("ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n21,200,1\n22,201,1\n");
    // 501 to 505 on show type 2, groups 1 and 2 of sub type 4; 506 on show type 3 (a share quest).
    bed_.Nested(21, &config::ActivitySeason::ActivityQuestTable,
                "ID,ShowType,SubType,Group,CheckType,CheckTarget,SysJump\n"
                "int32,int32,QuestSubType,int32,QuestCheckType,int64,int32\n"
                "id,showtype,subtype,group,checktype,checktarget,sysjump\n,,,,,,\n"
                "501,2,4,1,0,10,0\n502,2,4,1,0,10,0\n503,2,4,2,0,10,0\n504,2,4,2,0,20000,0\n"
                "505,2,4,2,0,10,0\n506,3,4,3,3,5,0\n");
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(1000);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 21, .ActivityID = 200, .EndTime = 5000, .ClosedTime = 9000},
                                  {.ID = 22, .ActivityID = 201, .EndTime = 5000, .ClosedTime = 9000}},
                                 true));
    ActivityTemplateData::ActivitySeasonId = 21;
  }
  void TearDown() override { ActivityServices::Reset(); }

  // QuestNotify isInit with (id, state, progress).
  void Quests(const std::vector<std::tuple<int, int, long long>>& quests) { ASSERT_TRUE(bed_.PushQuests(quests)); }
  std::vector<std::vector<std::int32_t>> Claims() {
    bed_.Loop().Settle();
    std::vector<std::vector<std::int32_t>> out;
    for (const auto& req : bed_.Sent<pbproto::QuestRequest>("QuestRequest")) {
      EXPECT_EQ(static_cast<int>(req.reqType), 1);
      out.push_back(req.questIDList);
    }
    return out;
  }

  ActivityTestBed bed_;
};

TEST_F(ActivitySeasonQuestsTest, RedDotByShowTypeOnlyWhilePlaying) {
  Quests({{501, 4, 10}, {503, 3, 10}});  // 501 claimed, 503 complete
  EXPECT_TRUE(H::HasQuestReward(21, 0));
  EXPECT_TRUE(H::HasQuestReward(21, 2));
  EXPECT_FALSE(H::HasQuestReward(21, 3));
  EXPECT_FALSE(H::HasQuestReward(22, 0));  // no quest rows
  EXPECT_FALSE(H::HasQuestReward(99, 0));
  bed_.SetNow(5000);  // claim period: no dot
  EXPECT_FALSE(H::HasQuestReward(21, 2));
  Quests({{501, 4, 10}});
  bed_.SetNow(1000);
  EXPECT_FALSE(H::HasQuestReward(21, 2));  // a claimed quest is no reward
}

TEST_F(ActivitySeasonQuestsTest, ClaimsSendTheCompleteQuestsAndAnEmptyListWhenNone) {
  Quests({{501, 3, 10}, {502, 4, 10}, {503, 3, 10}, {505, 3, 10}});
  H::SendQuestRequest(3);  // nothing complete: an empty list still goes out
  H::SendQuestRequest(2);
  H::SendSeasonQuestRequest(2, QuestSubType::QuestSubSevenDayNormal, 2);  // the group's first only
  H::SendSeasonListQuestRequest({505});
  EXPECT_EQ(Claims(), (std::vector<std::vector<std::int32_t>>{{}, {501, 503, 505}, {503}, {505}}));
  // Without the current season's row nothing is sent.
  ActivityTemplateData::ActivitySeasonId = 99;
  H::SendQuestRequest(2);
  H::SendSeasonListQuestRequest({505});
  EXPECT_FALSE(H::GetCompleteListByType(2).has_value());
  EXPECT_EQ(Claims().size(), 4u);
}

TEST_F(ActivitySeasonQuestsTest, ProgressTexts) {
  Quests({{501, 2, 4}, {503, 3, 10}, {504, 2, 25000}});
  EXPECT_FLOAT_EQ(H::GetBarNum(501), 0.4f);
  EXPECT_GT(H::GetBarNum(504), 1.0f);
  EXPECT_EQ(H::GetBarNum(502), 0.0f);  // no record
  EXPECT_EQ(H::GetBarNumText(501), "4/10");
  EXPECT_EQ(H::GetBarNumText(502), "0/10");
  EXPECT_EQ(H::GetBarNumText(999), "");
  EXPECT_EQ(H::GetBarNumRichText(501), "([color=#FF0000]4[/color]/10)");
  EXPECT_EQ(H::GetBarNumRichText(503), "([color=#2cb43c]10[/color]/10)");
  EXPECT_EQ(H::GetBarNumRichText(502), "([color=#FF0000]0[/color]/10)");
}

TEST_F(ActivitySeasonQuestsTest, GoButtonOfAShareQuestStartsTheShareReport) {
  int reports = 0;
  ActivityServices::Get().quest.sendShareReport = [&] { ++reports; };
  H::JumpTo(506);
  EXPECT_EQ(reports, 1);
  H::JumpTo(999);  // no row: nothing
  EXPECT_EQ(reports, 1);
  core::LogCapture log;
  ActivityTemplateData::ActivitySeasonId = 99;
  H::JumpTo(506);
  EXPECT_TRUE(log.Contains("老旧的账号，没有活动的配置:99"));
  EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace activity
