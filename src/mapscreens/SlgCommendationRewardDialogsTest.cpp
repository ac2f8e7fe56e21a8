// The central castle's reward screens over the entered world and the local server's world-map
// login (Ann): the kinds with their copies left, the lord's picks per kind sent in one request,
// the picker by grade and the record of rewards given.
#include "mapscreens/SlgCommendationRewardDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ClanGradeTable.h"
#include "config/SlgCentralCastleRewardTable.h"
#include "config/rules/WorldMap.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "mapscreens/testing/MapScreenTestBed.h"
#include "platform/uitk/Controller.h"
#include "player/PlayerData.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/testing/TapMask.h"
#include "worldmap/model/SlgCommendationData.h"

namespace mapscreens {
namespace commendation_reward_test {

std::string Member(int grade, const std::string& uid, long long force) {
  return R"({"Grade": )" + std::to_string(grade) + R"(, "Player": {"PlayerUid": ")" + uid + R"(", "PlayerName": ")" + uid +
         R"(", "decoration": "", "LastOnlineTime": 0, "Force": )" + std::to_string(force) +
         R"(, "RegionID": 3, "RegionName": ""}})";
}

std::string Record(int rewardId, const std::string& uid, int grade = 1) {
  return R"({"RewardId": )" + std::to_string(rewardId) + R"(, "PlayerId": ")" + uid + R"(", "Name": ")" + uid +
         R"(", "Grade": )" + std::to_string(grade) + "}";
}

class CommendationRewardTest : public MapScreenTest {
 protected:
  void SetUp() override {
    config::ParameterTable::SlgUnionSeason = 99;  // a clan season: candidates are the clan's
    RegisterCommendationRewardCells();
    camp::CampTestBed::AddPackageFile("SlgCommendation.json");
    // Kind 1: 5 copies; kind 2: 4 copies; a row with ID 9 is outside 1..3 and skipped.
    const std::string rows =
        "ID,Count,Name,Reward,IsLord\n\n\n\n1,5,Gold,101|2|102,false\n2,4,Silver,103|1,false\n"
        "9,1,Stray,104|1,false\n";
    view_.Version().SlgCentralCastleRewardTable()->LoadCsv(
        data::ReadStream::FromBytes(std::vector<std::uint8_t>(rows.begin(), rows.end())));
    player::LoadCsvText(config::ClanGradeTable::Instance(), "ID,Name\nint32,string\na,b\n,\n1,Member\n2,Elder\n3,Chief\n");
    Install({{"SlgCommendationAwardDialog", "SlgCommendation", "SlgCommendationAwardDialog"},
             {"SlgCommendationDistributeDialog", "SlgCommendation", "SlgCommendationDistributeDialog"},
             {"SlgCommendationOperateDialog", "SlgCommendation", "SlgCommendationOperateDialog"},
             {"SlgCommendationRecordDialog", "SlgCommendation", "SlgCommendationRecordDialog"}},
            {ui::MakeDialogType<SlgCommendationAwardDialog>("SlgCommendationAwardDialog"),
             ui::MakeDialogType<SlgCommendationDistributeDialog>("SlgCommendationDistributeDialog"),
             ui::MakeDialogType<SlgCommendationOperateDialog>("SlgCommendationOperateDialog"),
             ui::MakeDialogType<SlgCommendationRecordDialog>("SlgCommendationRecordDialog")});
    // The distribution lies over the modal mask, as its row of the game's data has it.
    AddRow("SlgCommendationDistributeDialog", "SlgCommendation", "SlgCommendationDistributeDialog").MaskType = 1;
    self_ = bed_.Agent().Get<player::PlayerData>().info.playerUid;
    ASSERT_FALSE(self_.empty());
    bed_.Push("SlgCentralCastleRewardNotify1", R"({"List": [)" + Record(1, "r1") + "," + Record(1, "r2") + "," + Record(2, "r3") +
                                                   "," + Record(2, "r4") + R"(], "IsUpdate": false})");
  }
  void TearDown() override {
    MapScreenTest::TearDown();
    config::ClanGradeTable::Instance().Unload();
    config::ParameterTable::SlgUnionSeason = 0;
  }
  void MakeLord() {
    bed_.Push("SlgCentralLordNotify", R"({"LordId": ")" + self_ + R"("})");
    bed_.Push(
        "SlgCentralCastleNobilityNotify",
        R"({"List": [{"Nobility": 1, "Index": 1, "Player": {"PlayerId": ")" + self_ +
            R"(", "Name": "Ann", "Decoration": "", "regionID": 1, "RegionName": "", "power": 5, "WorshipTimes": 0}, "Ennobled": true}]})");
  }
  // Grade 3: c1 (force 30), c2 (10), c3 (20), the rewarded r1; grade 1: m1 .. m10 of forces 1 .. 10.
  void PushCandidates() {
    std::string list = Member(3, "c1", 30) + "," + Member(3, "c2", 10) + "," + Member(3, "c3", 20) + "," + Member(3, "r1", 99);
    for (int i = 1; i <= 10; ++i) list += "," + Member(1, "m" + std::to_string(i), i);
    bed_.Push("SlgCentralCastleClanMemberNotify", R"({"List": [)" + list + "]}");
  }
  std::shared_ptr<SlgCommendationDistributeDialog> OpenDistribute(int level) {
    auto d = Open<SlgCommendationDistributeDialog>();
    if (d) d->Assign(level);
    return d;
  }
  // Runs the picker of the current kind; the picker that opened.
  std::shared_ptr<SlgCommendationOperateDialog> OpenPicker(SlgCommendationDistributeDialog& d) {
    auto task = d.OpenOperate();
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    view_.Rest(0.1f);
    return ui::UIHelper::GetDialog<SlgCommendationOperateDialog>();
  }
  SlgCommendationOperateGradeItem* Group(SlgCommendationOperateDialog& p, int i) {
    return dynamic_cast<SlgCommendationOperateGradeItem*>(p._memberInfoList->GetChildAt(i));
  }
  static std::vector<std::string> Uids(const std::vector<pbproto::SlgClanMemberInfo>& list) {
    std::vector<std::string> out;
    for (const auto& m : list) out.push_back(m.Player->PlayerUid);
    return out;
  }
  void PressOk() {
    ASSERT_TRUE(camp::CampTestMsgBox::onOk);
    auto ok = camp::CampTestMsgBox::onOk;
    camp::CampTestMsgBox::onOk = nullptr;
    ok();
    view_.Rest(0.1f);
  }

  std::string self_;
};

TEST_F(CommendationRewardTest, TheListShowsCopiesLeftSkipsAStrayIdOnceAndOpensTheAllocationOnlyForTheLord) {
  // A stray ID of this case only: each stray ID is logged once per process.
  const std::string rows =
      "ID,Count,Name,Reward,IsLord\n\n\n\n1,5,Gold,101|2|102,false\n2,4,Silver,103|1,false\n"
      "77,1,Stray,104|1,false\n";
  view_.Version().SlgCentralCastleRewardTable()->LoadCsv(
      data::ReadStream::FromBytes(std::vector<std::uint8_t>(rows.begin(), rows.end())));
  core::LogCapture log;
  auto list = Open<SlgCommendationAwardDialog>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->_list->NumItems(), 2);  // the row with ID 9 is left out
  auto* gold = dynamic_cast<SlgCommendationAwardItem*>(list->_list->GetChildAt(0));
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->_txtCount->Text(), "3/5");
  EXPECT_EQ(gold->_remain->SelectedIndex(), 0);
  EXPECT_EQ(gold->_state->SelectedIndex(), 0);
  EXPECT_EQ(gold->_rewardList->NumItems(), 2);  // 101 x2 and 102 with count 0
  auto* silver = dynamic_cast<SlgCommendationAwardItem*>(list->_list->GetChildAt(1));
  EXPECT_EQ(silver->_txtCount->Text(), "2/4");
  EXPECT_EQ(silver->_rewardName->GetController("state")->SelectedIndex(), 1);

  // Two more records of kind 2 fill it: the list redraws from the push.
  bed_.Push("SlgCentralCastleRewardNotify1",
            R"({"List": [)" + Record(2, "r5") + "," + Record(2, "r6") + R"(], "IsUpdate": true})");
  view_.Rest(0.1f);
  silver = dynamic_cast<SlgCommendationAwardItem*>(list->_list->GetChildAt(1));
  EXPECT_EQ(silver->_txtCount->Text(), "0/4");
  EXPECT_EQ(silver->_remain->SelectedIndex(), 1);

  Tap(gold->_icon);  // not the lord by the policy node
  view_.Rest(0.2f);
  EXPECT_EQ(ui::UIHelper::GetDialog<SlgCommendationDistributeDialog>(), nullptr);
  MakeLord();
  gold = dynamic_cast<SlgCommendationAwardItem*>(list->_list->GetChildAt(1));
  Tap(gold->_icon);
  view_.Rest(0.2f);
  auto distribute = ui::UIHelper::GetDialog<SlgCommendationDistributeDialog>();
  ASSERT_NE(distribute, nullptr);
  ASSERT_NE(distribute->CurrentReward(), nullptr);
  EXPECT_EQ(distribute->_curRewardId, 2);
  EXPECT_EQ(log.Count("reward ID 77 is outside 1..3; the row is skipped"), 1u);  // once, however often read
}

TEST_F(CommendationRewardTest, ThePickerOffersOnlyUnrewardedMembersAndAllChooseTakesTheStrongestWithinTheCopiesLeft) {
  MakeLord();
  PushCandidates();
  auto d = OpenDistribute(2);  // Silver: 4 copies, 2 given
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_isKing->SelectedIndex(), 1);
  EXPECT_EQ(d->_memberList->NumItems(), 2);  // the two records
  auto picker = OpenPicker(*d);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->GetMaxChoose(), 2);
  EXPECT_EQ(picker->_title->Text(), "Silver 2/4");
  ASSERT_EQ(picker->_gradeLst, (std::vector<std::int32_t>{3, 1}));
  EXPECT_EQ(Uids(picker->GradeMembers(3)), (std::vector<std::string>{"c1", "c3", "c2"}));  // r1 holds a reward
  ASSERT_EQ(picker->GradeMembers(1).size(), 10u);
  // The highest grade opens expanded, the other folded.
  EXPECT_TRUE(picker->IsExpanded(3));
  EXPECT_EQ(Group(*picker, 0)->_list->NumItems(), 3);
  EXPECT_EQ(Group(*picker, 1)->_list->NumItems(), 0);
  EXPECT_EQ(Group(*picker, 1)->_memberTitle->GetController("state")->SelectedIndex(), 1);

  auto* all = Group(*picker, 1)->_allChoose;
  ASSERT_NE(all, nullptr);
  Tap(all);
  EXPECT_TRUE(all->Selected());
  EXPECT_EQ(Uids(picker->_hasChooseMemberInfo), (std::vector<std::string>{"m10", "m9"}));
  EXPECT_EQ(picker->_title->Text(), "Silver 4/4");
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(Group(*picker, 1)->_memberTitle->GetChild("num"))->Text(), "2/10");
  // At the limit: the tip, and the grade's button stays unselected.
  auto* chiefs = Group(*picker, 0)->_allChoose;
  EXPECT_EQ(NextTip([&] { Tap(chiefs); }), "CommendationOperateTips1");
  EXPECT_FALSE(chiefs->Selected());
  auto* first = dynamic_cast<SlgCommendationOperateMemberItem*>(Group(*picker, 0)->_list->GetChildAt(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(NextTip([&] { Tap(first->_chooseBtn); }), "CommendationOperateTips1");
  EXPECT_FALSE(first->_chooseBtn->Selected());
  // Unselecting drops the grade; a single pick then fits.
  Tap(all);
  EXPECT_TRUE(picker->_hasChooseMemberInfo.empty());
  Tap(first->_chooseBtn);
  EXPECT_EQ(Uids(picker->_hasChooseMemberInfo), std::vector<std::string>{"c1"});
  Tap(picker->_checkBtn);
  view_.Rest(0.1f);
  EXPECT_EQ(Uids(d->_tempChooseMemberInfo[2]), std::vector<std::string>{"c1"});
  EXPECT_EQ(d->_memberList->NumItems(), 3);  // two given, one picked
  EXPECT_EQ(Page(d->_memberList, 2, "state"), 0);
  EXPECT_EQ(Page(d->_memberList, 0, "state"), 1);
}

TEST_F(CommendationRewardTest, PicksOfTwoKindsGoInOneRequestAndAPushedRewardLeavesTheNextPicker) {
  MakeLord();
  PushCandidates();
  auto d = OpenDistribute(1);
  ASSERT_NE(d, nullptr);
  d->_tempChooseMemberInfo.clear();
  auto picker = OpenPicker(*d);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->GetMaxChoose(), 3);  // 5 copies, 2 records: 3 picks allowed
  Tap(Group(*picker, 0)->_allChoose);
  EXPECT_EQ(Uids(picker->_hasChooseMemberInfo), (std::vector<std::string>{"c1", "c3", "c2"}));
  Tap(picker->_checkBtn);
  view_.Rest(0.1f);

  // A switch with picks on the current kind asks first; OK switches, the picks stay.
  EXPECT_EQ(NextQuestion([&] { d->SwitchKind(1); }), "CommendationOperateTips10");
  EXPECT_EQ(d->_curRewardId, 1);
  PressOk();
  EXPECT_EQ(d->_curRewardId, 2);
  picker = OpenPicker(*d);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->GradeMembers(3).size(), 0u);  // picked for kind 1: hidden here
  Tap(Group(*picker, 0)->_allChoose);             // grade 1 is now the first group
  Tap(picker->_checkBtn);
  view_.Rest(0.1f);

  EXPECT_EQ(NextQuestion([&] { Tap(d->_btnConfirm); }), "CommendationOperateTips11");
  EXPECT_EQ(Received("SlgCentralCastleRewardAllocateRequest"), 0u);
  PressOk();
  auto sent = bed_.Sent<pbproto::SlgCentralCastleRewardAllocateRequest>("SlgCentralCastleRewardAllocateRequest");
  ASSERT_EQ(sent.size(), 1u);
  std::vector<std::string> targets;
  for (const auto& t : sent[0].List) targets.push_back(std::to_string(t.RewardId) + ":" + t.PlayerId);
  EXPECT_EQ(targets, (std::vector<std::string>{"1:c1", "1:c3", "1:c2", "2:m10", "2:m9"}));
  EXPECT_TRUE(d->_tempChooseMemberInfo.empty());

  // The server gives c1 a reward: the next picker leaves him out.
  bed_.Push("SlgCentralCastleRewardNotify1", R"({"List": [)" + Record(1, "c1", 3) + R"(], "IsUpdate": true})");
  d->SwitchKind(0);
  picker = OpenPicker(*d);
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(Uids(picker->GradeMembers(3)), (std::vector<std::string>{"c3", "c2"}));
}

TEST_F(CommendationRewardTest, ClosingAsksOnlyWhileTheCurrentKindHasPicksAndTheSendNeedsTheLord) {
  PushCandidates();
  auto d = OpenDistribute(1);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_isKing->SelectedIndex(), 0);
  EXPECT_EQ(OpenPicker(*d), nullptr);  // not the lord: no picker
  d->_tempChooseMemberInfo[1] = {};
  d->_tempChooseMemberInfo[2].resize(1);
  d->_tempChooseMemberInfo[2][0].Grade = 1;
  d->_tempChooseMemberInfo[2][0].Player = pbproto::SlgPlayerBriefInfo{};
  EXPECT_EQ(NextQuestion([&] { Tap(d->_btnConfirm); }), "");  // not the lord: nothing
  // Picks on kind 2 only, kind 1 shown: closes at once.
  EXPECT_EQ(NextQuestion([&] { d->Close(); }), "");
  view_.Rest(0.2f);
  EXPECT_EQ(ui::UIHelper::GetDialog<SlgCommendationDistributeDialog>(), nullptr);

  auto again = OpenDistribute(2);
  ASSERT_NE(again, nullptr);
  again->_tempChooseMemberInfo = d->_tempChooseMemberInfo;
  EXPECT_EQ(NextQuestion([&] { EXPECT_TRUE(ui::testkit::TapMask()); }), "CommendationOperateTips10");
  EXPECT_NE(ui::UIHelper::GetDialog<SlgCommendationDistributeDialog>(), nullptr);
  PressOk();
  view_.Rest(0.2f);
  EXPECT_EQ(ui::UIHelper::GetDialog<SlgCommendationDistributeDialog>(), nullptr);
}

TEST_F(CommendationRewardTest, TheRecordAsksOnShowingAndListsGradeNamesAndKinds) {
  const std::size_t before = Received("SlgCentralCastleRewardInfoRequest");
  auto record = Open<SlgCommendationRecordDialog>();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(Received("SlgCentralCastleRewardInfoRequest"), before + 1);
  bed_.Push("SlgCentralCastleRewardNotify1",
            R"({"List": [)" + Record(1, "r1", 2) + "," + Record(2, "r3", 7) + R"(], "IsUpdate": false})");
  view_.Rest(0.1f);
  ASSERT_EQ(record->_list->NumItems(), 2);
  auto* row0 = dynamic_cast<SlgCommendationRecordItem*>(record->_list->GetChildAt(0));
  auto* row1 = dynamic_cast<SlgCommendationRecordItem*>(record->_list->GetChildAt(1));
  ASSERT_TRUE(row0 && row1);
  EXPECT_EQ(row0->_nobility->Text(), "Elder");
  EXPECT_EQ(row1->_nobility->Text(), "");  // no grade 7
  EXPECT_EQ(row0->_clanName->Text(), "r1");
  EXPECT_EQ(row0->_state->SelectedIndex(), 0);
  EXPECT_EQ(row1->_state->SelectedIndex(), 1);
  EXPECT_EQ(row1->_pos->GetController("state")->SelectedIndex(), 1);
}

TEST_F(CommendationRewardTest, ARecordOfAKindAtTheIntMinimumPicksNoPosition) {
  auto record = Open<SlgCommendationRecordDialog>();
  ASSERT_NE(record, nullptr);
  bed_.Push("SlgCentralCastleRewardNotify1",
            R"({"List": [)" + Record(-2147483647 - 1, "r1", 2) + "," + Record(2, "r3", 7) + R"(], "IsUpdate": false})");
  view_.Rest(0.1f);
  ASSERT_EQ(record->_list->NumItems(), 2);
  auto* row0 = dynamic_cast<SlgCommendationRecordItem*>(record->_list->GetChildAt(0));
  ASSERT_TRUE(row0 && row0->_pos);
  EXPECT_EQ(row0->_pos->GetController("state")->SelectedIndex(), 0);
}

// The reward table loaded again while the screens are open: the kind list's next drawing shows the
// new load's copies, a kind the reload took away leaves its cell as it is, and in the allocation a
// tap on a gone kind does nothing while a tap on a kept one shows the new load's rewards.
TEST_F(CommendationRewardTest, TheKindsReadAReloadedRewardTableAfresh) {
  auto list = Open<SlgCommendationAwardDialog>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->_list->NumItems(), 2);
  MakeLord();
  auto d = OpenDistribute(1);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_listReward->NumItems(), 2);
  const std::string rows = "ID,Count,Name,Reward,IsLord\n\n\n\n1,8,Gold,105|1,false\n";
  view_.Version().SlgCentralCastleRewardTable()->LoadCsv(
      data::ReadStream::FromBytes(std::vector<std::uint8_t>(rows.begin(), rows.end())));
  list->_list->RefreshVirtualList();
  auto* gold = dynamic_cast<SlgCommendationAwardItem*>(list->_list->GetChildAt(0));
  auto* silver = dynamic_cast<SlgCommendationAwardItem*>(list->_list->GetChildAt(1));
  ASSERT_TRUE(gold && silver);
  EXPECT_EQ(gold->_txtCount->Text(), "6/8");
  EXPECT_EQ(silver->_txtCount->Text(), "2/4") << "no row any more: the cell is left as it is";
  TapItem(d->_list, 1);
  EXPECT_EQ(d->_curRewardId, 1) << "a kind the reload took away is not shown";
  TapItem(d->_list, 0);
  EXPECT_EQ(d->_curRewardId, 1);
  EXPECT_EQ(d->_listReward->NumItems(), 1) << "the new load's rewards";
}

}  // namespace commendation_reward_test
}  // namespace mapscreens
