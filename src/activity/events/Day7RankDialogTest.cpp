// The seven-day rank event screen on the activity test bed against the local game server, over the
// Day7Rank package: the tabs of a group, the ranking with its podium and own row, the reward page
// and the claim state of the results phase, the countdown's two formats, the target pass keys and
// the join request of a tab not yet joined.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityData.h"
#include "activity/events/Day7EventsModule.h"
#include "activity/events/Day7RankDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "clan/ClanRankAward.h"
#include "config/ActivityTable.h"
#include "config/BeautyTable.h"
#include "config/PayStoreTable.h"
#include "config/RankAwardTable.h"
#include "config/SevenRankGiftTable.h"
#include "config/SystemTipTable.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/activity.pb.h"
#include "net/messages/rank.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/UnitHead.h"
#include "social/rank/RankData.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace activity {
namespace day7_rank_test {

constexpr std::int64_t kNow = 1750010000;

class Day7RankDialogTest : public ::testing::Test {
 protected:
  Day7RankDialogTest() : bed_({"testdata/server/activity.json", "testdata/server/events7.json"}) {}
  void SetUp() override {
    social::UnitHead::Register();
    RegisterDay7Components();
    bed_.Home().UseDialogs(Day7EventTypes());
    for (const char* name : {"Day7RankDialog", "CitRankDialog"}) {
      ui::UITemplateRow& row = bed_.Home().Row(name);
      row.Package = {"Day7Rank", "IconHead"};
      row.Component = "Day7RankDialog";
    }
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/IconHead.json"));
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/Day7Rank.json"));
    player::LoadCsvText(config::SystemTipTable::Instance(),
                        "Name,Content\nstring,string\nn,c\n,\nRankSevenForce,power {0}\nServerName,S{0}\nAnnouTime,results {0}\n");
    player::LoadCsvText(config::ActivityTable::Instance(),
                        "ID,Name,Title,RankTitle,Season,GroupId,ShowType,ShowStateMenu,Param1,Award,QuestList\n"
                        "int32,string,string,string,int32,int32,int32,List<int32>,int32,List<int32>,List<int32>\n"
                        "a,b,c,d,e,f,g,h,i,j,k\n,,,,,,,,,,\n"
                        "701,Power,Power race,Power rank,1,1,1,\"0,1,2,3,4\",12,\"24,1\",\n"
                        "702,Draws,Draw race,Draw rank,1,1,2,\"0,1,2\",14,\"24,1\",\n"
                        "801,City,City race,City rank,1,2,0,\"0,2\",12,\"24,1\",\n");
    player::LoadCsvText(config::RankAwardTable::Instance(),
                        "ID,Type,Season,RankMin,RankMax,Award\nint32,RankType,List<int32>,int32,int32,List<int32>\na,b,c,d,e,f\n,,,,,\n"
                        "1,12,\"1,3\",1,1,\"24,50\"\n2,12,\"1,3\",2,3,\"24,30\"\n3,12,\"1,3\",4,100,\"24,10\"\n4,12,\"4,9\",1,500,\"24,1\"\n");
    player::LoadCsvText(config::SevenRankGiftTable::Instance(),
                        "ID,RankType,Season,GiftType,Name,DrawLimit,BuyType,Cost,Award,Count\n"
                        "int32,RankType,List<int32>,SevenRankGiftType,string,int32,SevenGiftBuyType,List<int32>,List<int32>,int32\n"
                        "a,b,c,d,e,f,g,h,i,j\n,,,,,,,,,\n"
                        "31,12,\"0,99\",3,Pass a,10,2,,\"24,1\",0\n32,12,\"0,99\",3,Pass b,10,2,,\"24,2\",0\n"
                        "33,12,\"0,99\",3,Pass c,50,2,,\"24,3\",0\n34,12,\"0,99\",1,Day gift,0,1,\"1,100\",\"24,4\",1\n");
    player::LoadCsvText(config::BeautyTable::Instance(), "ID,Name\nint32,string\na,b\n,\n");
    bed_.Agent().Get<ActivityData>();
    bed_.Agent().Get<social::RankData>();
    ASSERT_TRUE(bed_.LogIn());
    bed_.SetNow(kNow);
  }
  void TearDown() override {
    config::SystemTipTable::Instance().Unload();
    config::ActivityTable::Instance().Unload();
    config::RankAwardTable::Instance().Unload();
    config::SevenRankGiftTable::Instance().Unload();
    config::BeautyTable::Instance().Unload();
  }
  // 701 and 702 of group 1 (702 not joined), 801 of group 2, 901 of group 1 already closed.
  void Events(std::int64_t end701, bool drawn701, int value701 = 20) {
    ASSERT_TRUE(bed_.Deliver("ActivityNotify", R"({"isInit": true, "infoList": [
        {"ID": 702, "StartTime": 1750000000, "EndTime": 1750300000, "ClosedTime": 1750400000, "IsJoin": false, "IsDraw": false},
        {"ID": 701, "StartTime": 1750000000, "EndTime": )" + std::to_string(end701) +
                                                    R"(, "ClosedTime": 1750400000, "IsJoin": true, "IsDraw": )" + (drawn701 ? "true" : "false") +
                                                    R"(, "Value": )" + std::to_string(value701) + R"(},
        {"ID": 801, "StartTime": 1750000000, "EndTime": 1750300000, "ClosedTime": 1750400000, "IsJoin": true, "IsDraw": false},
        {"ID": 901, "StartTime": 1740000000, "EndTime": 1740300000, "ClosedTime": 1740400000, "IsJoin": true, "IsDraw": false}]})"));
  }
  template <class T = Day7RankDialog>
  std::shared_ptr<T> Open(const char* name = "Day7RankDialog") {
    auto task = ui::UIHelper::OpenDialog<T>(name);
    bed_.Loop().StepUntil([&] { return task.IsCompleted(); });
    return task.IsCompleted() ? task.Result() : nullptr;
  }
  void Page(Day7RankDialog& d, int page) {
    platform::EventContext ctx;
    d.tabList2->GetChildAt(page)->OnClick().Call(ctx);
  }

  ActivityTestBed bed_;
};

TEST_F(Day7RankDialogTest, EachGroupGetsATabPerRunningEventSortedById) {
  Events(1750300000, false);
  auto group1 = Open();
  ASSERT_TRUE(group1);
  ASSERT_EQ(group1->_activityInfo.size(), 2u);
  EXPECT_EQ(group1->_activityInfo[0].ID, 701);
  EXPECT_EQ(group1->_activityInfo[1].ID, 702);
  EXPECT_EQ(group1->tabList->NumItems(), 2);
  EXPECT_EQ(dynamic_cast<platform::GButton*>(group1->tabList->GetItemAt(0))->Title(), "Power");
  EXPECT_EQ(group1->_page->SelectedIndex(), 1) << "the first event's layout";
  auto group2 = Open<CitRankDialog>("CitRankDialog");
  ASSERT_TRUE(group2);
  ASSERT_EQ(group2->_activityInfo.size(), 1u);
  EXPECT_EQ(group2->_activityInfo[0].ID, 801);
  // Opening asks for the first event's ranking.
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::RankRequest>("RankRequest").empty(); }));
  EXPECT_EQ(bed_.Sent<pbproto::RankRequest>("RankRequest")[0].rankType, pbproto::RankType::RankSevenForce);
}

TEST_F(Day7RankDialogTest, TheRankingFillsThePodiumAndAnUnrankedOwnRowShowsTheLastPlacePlus) {
  Events(1750300000, false);
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_list.size() == 2; }));
  EXPECT_EQ(d->_RankMax, 100);
  EXPECT_EQ(d->self->_rankNum->Text(), "100+");
  EXPECT_EQ(d->_playerInfos[0]->_name->Text(), "Bea");
  EXPECT_EQ(d->_playerInfos[0]->_serviceName->Text(), "S3");
  EXPECT_EQ(d->_playerInfos[1]->_num->Text(), "power " + social::RankHelper::GetContentByType(pbproto::RankType::RankSevenForce, 8000));
  EXPECT_EQ(d->_playerInfos[2]->_isEmpty->SelectedIndex(), 1);
  EXPECT_EQ(d->_playerInfos[0]->_isEmpty->SelectedIndex(), 0);
  EXPECT_EQ(d->ranklist->NumItems(), 2);
  EXPECT_EQ(dynamic_cast<Day7RankItem*>(d->ranklist->GetItemAt(0))->_rankNum->Text(), "1");
  EXPECT_EQ(d->_empty->SelectedIndex(), 0);

  // The draw event's tab: not joined yet, so the join goes out; its ranking is empty.
  d->ClickTab(1);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return !bed_.Sent<pbproto::ActivityRequest>("ActivityRequest").empty(); }));
  EXPECT_EQ(bed_.Sent<pbproto::ActivityRequest>("ActivityRequest")[0].ID, 702);
  EXPECT_EQ(bed_.Sent<pbproto::ActivityRequest>("ActivityRequest")[0].reqType, pbproto::ActivityRequestType::ActivityRequestJoin);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_list.empty() && d->_rankType == pbproto::RankType::RankSevenDraw; }));
  bed_.Loop().StepFrames(2);
  EXPECT_EQ(d->_empty->SelectedIndex(), 1);
  EXPECT_EQ(d->_page->SelectedIndex(), 2);
  for (const auto& figure : d->_playerInfos) EXPECT_EQ(figure->_isEmpty->SelectedIndex(), 1);
  EXPECT_EQ(d->self->_rankNum->Text(), "0+") << "no reward row of the draw ranking: the last place is unknown";
}

TEST_F(Day7RankDialogTest, TheResultsPhaseRewardPageClaimsUntilTheServerMarksTheRewardTaken) {
  Events(kNow - 10, false);
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->_list.size() == 2; }));
  EXPECT_EQ(d->self->_state->SelectedIndex(), 0) << "the ranking page shows no claim";
  Page(*d, Day7RankDialog::kPageAward);
  ASSERT_EQ(d->_awardlist.size(), 4u);
  EXPECT_EQ(d->_awardlist[3].RankMin, 100);
  EXPECT_EQ(d->_awardlist[3].Award, (std::vector<std::int32_t>{24, 1}));
  auto* third = dynamic_cast<clan::ClanRankAward*>(d->awardlist->GetItemAt(2));
  auto* fourth = dynamic_cast<clan::ClanRankAward*>(d->awardlist->GetItemAt(3));
  ASSERT_TRUE(third && fourth);
  EXPECT_EQ(third->_rank->Text(), "4-100");
  EXPECT_EQ(third->_state->SelectedIndex(), 3);
  EXPECT_EQ(fourth->_state->SelectedIndex(), 0);
  EXPECT_EQ(d->self->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->time->Content()->Text().rfind("results ", 0), 0u) << d->time->Content()->Text();
  // The target and gift pages are gone once the contest has ended.
  EXPECT_FALSE(d->tabList2->GetChildAt(Day7RankDialog::kPageTarget)->Visible());
  EXPECT_TRUE(d->tabList2->GetChildAt(Day7RankDialog::kPageAward)->Visible());
  d->self->_getBtn->FireClick();
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->self->_state->SelectedIndex() == 2; }));
  EXPECT_EQ(bed_.Sent<pbproto::ActivityRequest>("ActivityRequest").back().reqType, pbproto::ActivityRequestType::ActivityRequestDraw);
  Page(*d, Day7RankDialog::kPageQuest);
  EXPECT_EQ(d->self->_state->SelectedIndex(), 0) << "other pages show no claim";
}

TEST_F(Day7RankDialogTest, TheCountdownTakesTheDayFormatFromOneDayLeft) {
  struct Case {
    std::int64_t left;
    bool dayFormat;
  };
  for (const Case& c : std::vector<Case>{{86400, true}, {86399, false}}) {
    Events(kNow + c.left, false);
    auto d = Open();
    ASSERT_TRUE(d);
    Page(*d, Day7RankDialog::kPageRank);
    const std::string text = d->time->Content()->Text();
    EXPECT_EQ(text.find("天") != std::string::npos, c.dayFormat) << c.left << ": " << text;
    if (!c.dayFormat) EXPECT_EQ(text, "23:59:59");
    d->Close();
    bed_.Loop().StepFrames(1);
  }
}

TEST_F(Day7RankDialogTest, TargetRowsGroupByDrawLimitAndTheFirstUnreachedIsCurrent) {
  Events(1750300000, false, 20);
  auto d = Open();
  ASSERT_TRUE(d);
  Page(*d, Day7RankDialog::kPageTarget);
  EXPECT_EQ(d->targetKeyList, (std::vector<std::int32_t>{10, 50}));
  EXPECT_EQ(d->TargetDic[10].size(), 2u);
  EXPECT_EQ(d->TargetDic[50].size(), 1u);
  EXPECT_EQ(d->targetList->NumItems(), 2);
  EXPECT_EQ(d->CurTagetIndex, 1);
  Page(*d, Day7RankDialog::kPageGift);
  ASSERT_EQ(d->GiftList.size(), 1u);
  EXPECT_EQ(d->GiftList[0]->ID, 34);
}

TEST_F(Day7RankDialogTest, AClosedGroupClosesTheScreen) {
  Events(1750300000, false);
  auto d = Open();
  ASSERT_TRUE(d);
  bed_.SetNow(1750400000);
  ASSERT_TRUE(bed_.Deliver("ActivityNotify", R"({"isInit": false, "infoList": []})"));
  bed_.Loop().StepFrames(2);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("Day7RankDialog"));
}

}  // namespace day7_rank_test
}  // namespace activity
