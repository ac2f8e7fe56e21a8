#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contest/champ/ChampWorshipDialog.h"
#include "contest/testing/ChampTestBed.h"
#include "devserver/GameServer.h"
#include "home/DialogByName.h"
#include "item/testing/ItemTestBed.h"
#include "net/messages/player.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "social/profile/UnitHead.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"

namespace contest {
namespace detail_ChampWorshipDialogTest {

int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

// The podium over the package ChampRank against the local server's championship script, whose
// worship list holds the season's eight finalists. The tests that look at places without a member
// answer the list request with two members themselves (Cid, 2001, and Dee, 2002).
class ChampWorshipDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"IconHead", "ChampRank"}) {
      ASSERT_TRUE(platform::UIPackage::GetByName(name) ||
                  platform::UIPackage::AddPackageFromFile(std::string("testdata/ui/") + name + ".json"));
    }
    social::UnitHead::Register();
    WorshipItem::Register("ui://ChampRank/Unit_WorshipItem");
    ui::UITemplateRow& row = bed_.Items().Player().Rows()["ChampWorshipDialog"];
    row.Name = "ChampWorshipDialog";
    row.Package = {"ChampRank", "IconHead"};
    row.Component = "ChampWorshipDialog";
    row.Layer = ui::DialogLayer::Popop;
    bed_.Items().AddDialogTypes({ui::MakeDialogType<ChampWorshipDialog>("ChampWorshipDialog")});
    player::PlayerTestBed::LoadTexts("ServerNameFormat,S{0}\n");
    item::RecordingTipDialog::Texts().clear();
    bed_.LogIn("t-ann");
  }
  void TearDown() override {
    ui::UIHelper::CloseDialog("ChampWorshipDialog", true);
    bed_.Loop().StepFrames(2);
  }
  std::shared_ptr<ChampWorshipDialog> Open() {
    auto task = home::DialogByName::Open("ChampWorshipDialog");
    EXPECT_TRUE(bed_.Loop().StepUntil([&] { return task.IsCompleted(); }));
    return std::dynamic_pointer_cast<ChampWorshipDialog>(ui::UIDialogManager::Instance().GetDialog("ChampWorshipDialog"));
  }
  // Opens the podium and answers its list request with Cid and Dee alone, as a season with two
  // finalists would.
  std::shared_ptr<ChampWorshipDialog> OpenWithTwoMembers() {
    devserver::GameServer& server = bed_.Loop().Server();
    server.StallAnswers(true);
    auto d = Open();
    EXPECT_TRUE(bed_.WaitSent("ChampFetchWorshipRankRequest", 1));
    AnswerTheListWithTwoMembers();
    return d;
  }
  // With the server's answers held back: answers the podium's list request with Cid and Dee, then
  // lets the server answer again.
  void AnswerTheListWithTwoMembers() {
    bed_.Push("ChampWorshipRankNotify",
              R"({"MemberList": [{"Pid": "2001", "Name": "Cid", "Score": 900}, {"Pid": "2002", "Name": "Dee", "Score": 800}]})");
    bed_.Loop().Server().StallAnswers(false);
  }
  void Tap(platform::GObject* button) { ui::testkit::Tap(button); }

  ChampTestBed bed_;
};

// The podium closed while its list request waits: the answer comes after the view (and its state
// controller) has gone while the dialog object is still held; it is taken and shows nothing.
TEST_F(ChampWorshipDialogTest, APodiumClosedBeforeItsListAnswerLeavesTheGoneViewAlone) {
  devserver::GameServer& server = bed_.Loop().Server();
  server.StallAnswers(true);
  auto d = Open();
  ASSERT_TRUE(d && d->_closeBtn);
  ASSERT_TRUE(bed_.WaitSent("ChampFetchWorshipRankRequest", 1));
  Tap(d->_closeBtn);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->Content && d->Content->IsDisposed(); }));
  EXPECT_EQ(ui::UIDialogManager::Instance().GetDialog("ChampWorshipDialog"), nullptr);
  server.StallAnswers(false);
  bed_.Loop().StepFrames(30);
  EXPECT_FALSE(d->champWorshipInfos.has_value());
}

// Opening fetches the list; the members take the first items in order with their rounds, the
// salute counts follow the hot-data pushes (none: "0"), and the other items stay as built.
TEST_F(ChampWorshipDialogTest, TheMembersFillTheItemsInOrderAndTheCountsFollowTheHotData) {
  bed_.Loop().Server().StallAnswers(true);
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->worshipList.size(), 8u);
  EXPECT_EQ(Page(d->_state), 1);
  ASSERT_TRUE(bed_.WaitSent("ChampFetchWorshipRankRequest", 1));
  AnswerTheListWithTwoMembers();
  EXPECT_EQ(bed_.Sent<pbproto::ChampFetchWorshipRankRequest>("ChampFetchWorshipRankRequest")[0].Pid, "1001");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->champWorshipInfos.has_value(); }));
  EXPECT_EQ(Page(d->_state), 0);
  EXPECT_EQ(d->worshipList[0]->_name->Text(), "Cid");
  EXPECT_EQ(d->worshipList[0]->_round->Text(), "1");
  EXPECT_EQ(Page(d->worshipList[0]->_type), 0);
  EXPECT_EQ(d->worshipList[1]->_round->Text(), "2");
  EXPECT_EQ(d->worshipList[1]->_num->Text(), "0");
  EXPECT_EQ(d->worshipList[1]->_serviceName->Text(), "S0");
  EXPECT_FALSE(d->worshipList[2]->playerInfo.has_value());
  EXPECT_EQ(d->worshipList[2]->_name->Text(), "");

  bed_.Push("ChampPlayerHotDataNotify", R"({"HotDataList": [{"Pid": "2002", "BeenWorshipNum": 5}]})");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->worshipList[1]->_num->Text() == "5"; }));
  EXPECT_EQ(d->worshipList[0]->_num->Text(), "0");

  // The head opens the member's profile once per tap, though every redraw binds it again.
  ASSERT_NE(d->worshipList[0]->head, nullptr);
  Tap(d->worshipList[0]->head);
  ASSERT_TRUE(bed_.WaitSent("PlayerDetailInfoRequest", 1));
  bed_.Loop().StepFrames(3);
  EXPECT_EQ(bed_.Sent<pbproto::PlayerDetailInfoRequest>("PlayerDetailInfoRequest").size(), 1u);
  EXPECT_EQ(bed_.Sent<pbproto::PlayerDetailInfoRequest>("PlayerDetailInfoRequest")[0].ModuleType(),
            pbproto::SystemModuleType::SystemModuleChamp);
}

// Member order decides the rounds: 1, 2, 4, 4, 8, 8, 8, 8.
TEST_F(ChampWorshipDialogTest, MemberOrderDecidesTheRounds) {
  auto d = Open();
  ASSERT_TRUE(d);
  std::vector<pbproto::ChampPlayerInfo> members(8);
  for (std::size_t i = 0; i < members.size(); ++i) members[i].SetPid(std::to_string(3000 + i));
  d->OnGetWorshipInfos(members);
  const std::vector<std::string> rounds = {"1", "2", "4", "4", "8", "8", "8", "8"};
  const std::vector<int> pages = {0, 1, 2, 2, 3, 3, 3, 3};
  for (std::size_t i = 0; i < rounds.size(); ++i) {
    EXPECT_EQ(d->worshipList[i]->_round->Text(), rounds[i]) << i;
    EXPECT_EQ(Page(d->worshipList[i]->_type), pages[i]) << i;
  }
  // An empty list keeps what the items show.
  d->OnGetWorshipInfos({});
  EXPECT_EQ(Page(d->_state), 1);
  EXPECT_EQ(d->worshipList[7]->_round->Text(), "8");
}

// At the daily limit a tap shows the tip and sends nothing; below it the salute is sent for the
// item's member; an item without a member ignores the tap.
TEST_F(ChampWorshipDialogTest, AtTheDailyWorshipLimitATipAndNothingSent) {
  auto d = OpenWithTwoMembers();
  ASSERT_TRUE(d);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return d->champWorshipInfos.has_value(); }));
  bed_.PushInfo(R"({"TodayWorshipNum": 3})");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Champ().todayWorshipNum == 3; }));
  Tap(d->worshipList[0]->_btn);
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !item::RecordingTipDialog::Texts().empty(); }));
  EXPECT_EQ(item::RecordingTipDialog::Texts().back(), "ChampReachWorshipMaxNum");
  bed_.Loop().StepFrames(3);
  EXPECT_TRUE(bed_.Sent<pbproto::ChampWorshipRequest>("ChampWorshipRequest").empty());

  bed_.PushInfo(R"({"TodayWorshipNum": 2})");
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Champ().todayWorshipNum == 2; }));
  Tap(d->worshipList[2]->_btn);
  Tap(d->worshipList[1]->_btn);
  ASSERT_TRUE(bed_.WaitSent("ChampWorshipRequest", 1));
  bed_.Loop().StepFrames(3);
  const auto sent = bed_.Sent<pbproto::ChampWorshipRequest>("ChampWorshipRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].TargetPid, "2002");
}

}  // namespace detail_ChampWorshipDialogTest
}  // namespace contest
