// The buff node's choice and result screens on the node-path test bed against the local game
// server: candidates by Index, a second tap that deselects, the confirm's tip and request, and
// the result of the server's hero push with the force before and after.
#include "activity/adventure/nodepath/SaveAQiuBuffDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/adventure/nodepath/SaveAQiuDialog.h"
#include "activity/adventure/nodepath/SaveAQiuHelper.h"
#include "activity/adventure/nodepath/StepItem.h"
#include "activity/adventure/nodepath/testing/SaveAQiuScreensBed.h"
#include "config/ActivityAQiuBuffTable.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"

namespace activity {
namespace save_aqiu_buff_dialogs_test {

int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }

std::string Text(platform::GObject* row, const char* child) {
  auto* field = row && row->AsCom() ? dynamic_cast<platform::GTextField*>(row->AsCom()->GetChild(child)) : nullptr;
  return field ? field->Text() : "<none>";
}

class SaveAQiuBuffDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.ReportedHeroes({{101, 500, 0, "u1"}, {102, 900, 0, "u2"}});
    bed_.OwnHeroes({{"u1", 101, 500}, {"u2", 102, 900}});
    bed_.Path().Path(1, 2, 10, false, true, NodePathTestBed::Node(1, 2, 2));
  }
  void TearDown() override { SaveAQiuHelper::isInit(); }
  // The buff offer as pushed, candidates out of Index order; 999 was not reported.
  void Offer(int buffId) {
    ASSERT_TRUE(
        bed_.Path().Deliver("SaveAQiuBuffNotify", R"({"TplID": 23, "Step": 1, "Col": 2, "BuffID": )" + std::to_string(buffId) +
                                                      R"(, "InfoList": [{"Index": 2, "HeroID": 102}, {"Index": 3, "HeroID": 999},
                                                                                 {"Index": 1, "HeroID": 101}]})"));
  }
  SaveAQiuBuffHero* Cell(SaveAQiuChooseBuffDialog& d, int i) { return dynamic_cast<SaveAQiuBuffHero*>(d._list->GetItemAt(i)); }

  SaveAQiuScreensBed bed_;
};

// Candidates by Index with their force; one that was not reported shows an empty cell; the
// buff's text.
TEST_F(SaveAQiuBuffDialogsTest, CandidatesAreListedByIndex) {
  Offer(11);
  auto d = bed_.Path().Open<SaveAQiuChooseBuffDialog>("SaveAQiuChooseBuffDialog");
  ASSERT_TRUE(d);
  ASSERT_EQ(d->heroList, &bed_.Data().chooseBuffList);
  std::vector<int> order;
  for (const auto& c : *d->heroList) order.push_back(c.Index);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(d->BuffId, 11);
  EXPECT_EQ(d->_name3->Text(), "Up");
  ASSERT_EQ(d->_list->NumItems(), 3);
  EXPECT_EQ(Cell(*d, 0)->_force->Text(), "500");
  EXPECT_EQ(Cell(*d, 1)->_force->Text(), "900");
  EXPECT_EQ(Cell(*d, 2)->_force->Text(), "") << "not among the reported heroes";
}

// Confirming without a choice only tips; a second tap clears the choice; a confirmed choice
// sends the candidate's Index at the current node and closes; the server's hero push gives the
// result screen its force after the buff.
TEST_F(SaveAQiuBuffDialogsTest, AChoiceIsSentByIndexAndTheResultShowsTheForceBeforeAndAfter) {
  Offer(11);
  auto d = bed_.Path().Open<SaveAQiuChooseBuffDialog>("SaveAQiuChooseBuffDialog");
  ASSERT_TRUE(d);
  bed_.Path().Tap(d->_btnConfirm);
  EXPECT_EQ(bed_.Path().Tips(), std::vector<std::string>{"SaveAQiuBuffNoChooseHero"});
  bed_.Path().Tap(Cell(*d, 1));
  EXPECT_EQ(d->_list->SelectedIndex(), 1);
  bed_.Path().Tap(Cell(*d, 1));
  EXPECT_EQ(d->_list->SelectedIndex(), -1) << "a second tap deselects";
  bed_.Path().Tap(d->_btnConfirm);
  EXPECT_EQ(bed_.Path().Tips().size(), 2u);
  EXPECT_TRUE(bed_.Path().Sent<pbproto::ActivitySaveAQiuNodeRequest>("ActivitySaveAQiuNodeRequest").empty());
  EXPECT_TRUE(NodePathTestBed::IsOpen("SaveAQiuChooseBuffDialog"));

  bed_.Path().Tap(Cell(*d, 1));
  bed_.Path().Tap(d->_btnConfirm);
  EXPECT_EQ(SaveAQiuHelper::HeroId, 102);
  EXPECT_EQ(SaveAQiuHelper::OldForce, 900);
  auto sent = bed_.Path().Sent<pbproto::ActivitySaveAQiuNodeRequest>("ActivitySaveAQiuNodeRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].ReqType, pbproto::ActivityNodeReqType::ActivityNodeReqSelect);
  EXPECT_EQ(sent[0].Step, 1);
  EXPECT_EQ(sent[0].Col, 2);
  EXPECT_EQ(sent[0].Select(), 2);
  ASSERT_TRUE(bed_.Loop().StepUntil([&] { return bed_.Data().DictHeroBuffs.count(102) == 1; }));
  EXPECT_FALSE(NodePathTestBed::IsOpen("SaveAQiuChooseBuffDialog"));

  auto r = bed_.Path().Open<SaveAQiuGetBuffDialog>("SaveAQiuGetBuffDialog");
  ASSERT_TRUE(r);
  const std::int64_t after = SaveAQiuHelper::GetHeroForce(102, bed_.Path().Season());
  EXPECT_EQ(after, 960);
  r->Assgin(bed_.Data().HeroDic.at(102), SaveAQiuHelper::OldForce, after);
  EXPECT_EQ(Page(r->_state), 0);
  ASSERT_EQ(r->_list->NumItems(), 2);
  EXPECT_EQ(Text(r->_list->GetItemAt(1), "value1"), "900");
  EXPECT_EQ(Text(r->_list->GetItemAt(1), "value2"), "960");
  EXPECT_EQ(Text(r->_list->GetItemAt(0), "value2"), "20%");
  EXPECT_EQ(Text(r->_list->GetItemAt(0), "value1"), "Buff") << "left as the component has it";
  EXPECT_EQ(Page(r->_list->GetItemAt(1)->AsCom()->GetController("title")), 1);
}

// The season table loaded again while each screen shows, with a buff table of the new load: the
// choice's tap takes the force before from the new load's buffs, and the result's next render
// shows the new load's value.
TEST_F(SaveAQiuBuffDialogsTest, ATapOrRenderAfterAReloadOfTheSeasonTableReadsTheNewLoadsBuffs) {
  const char* kNewBuffs = "ID,Type,Value,Desc\nint32,AQiuBuffType,double,string\na,b,c,d\n,,,\n11,1,0.3,Up\n12,2,0.5,Down\n";
  bed_.ReportedHeroes({{101, 500, 0, "u1"}, {102, 900, 0, "u2"}}, {{12, 102}});
  Offer(11);
  auto d = bed_.Path().Open<SaveAQiuChooseBuffDialog>("SaveAQiuChooseBuffDialog");
  ASSERT_TRUE(d);
  ASSERT_EQ(Cell(*d, 1)->_force->Text(), "810");
  bed_.Path().ReloadSeasons();
  bed_.Path().Bed().Nested(NodePathTestBed::kSeason, &config::ActivitySeason::ActivityAQiuBuffTable, kNewBuffs);
  bed_.Path().Tap(Cell(*d, 1));
  bed_.Path().Tap(d->_btnConfirm);
  EXPECT_EQ(SaveAQiuHelper::HeroId, 102);
  EXPECT_EQ(SaveAQiuHelper::OldForce, 450) << "900 less the new load's 50%";
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return !NodePathTestBed::IsOpen("SaveAQiuChooseBuffDialog"); }));

  auto r = bed_.Path().Open<SaveAQiuGetBuffDialog>("SaveAQiuGetBuffDialog");
  ASSERT_TRUE(r);
  r->Assgin(bed_.Data().HeroDic.at(101), 500, 600);
  ASSERT_EQ(Text(r->_list->GetItemAt(0), "value2"), "30%");
  bed_.Path().ReloadSeasons();
  bed_.Path().Bed().Nested(NodePathTestBed::kSeason, &config::ActivitySeason::ActivityAQiuBuffTable,
                           "ID,Type,Value,Desc\nint32,AQiuBuffType,double,string\na,b,c,d\n,,,\n11,1,0.4,Up\n");
  r->_list->RefreshVirtualList();
  EXPECT_EQ(Text(r->_list->GetItemAt(0), "value2"), "40%");
}

// A reduce buff shows its value negative and the reduce page, also on the rows.
TEST_F(SaveAQiuBuffDialogsTest, AReduceBuffShowsANegativePercentage) {
  Offer(12);
  auto r = bed_.Path().Open<SaveAQiuGetBuffDialog>("SaveAQiuGetBuffDialog");
  ASSERT_TRUE(r);
  r->Assgin(bed_.Data().HeroDic.at(101), 500, 450);
  EXPECT_EQ(Page(r->_state), 1);
  EXPECT_EQ(Text(r->_list->GetItemAt(0), "value2"), "-10%");
  EXPECT_EQ(Page(r->_list->GetItemAt(0)->AsCom()->GetController("state")), 1);
  EXPECT_EQ(Text(r->_list->GetItemAt(1), "value2"), "450");
}

// The main page opens the result screen on the chosen hero's push and hands it the hero and
// the forces before and after the buff.
TEST_F(SaveAQiuBuffDialogsTest, TheMainPageHandsTheResultScreenTheHeroAndBothForces) {
  Offer(11);
  bed_.Path().SetNow(NodePathTestBed::kNoon);
  auto page = bed_.Path().Open<SaveAQiuDialog>("SaveAQiuDialog");
  ASSERT_TRUE(page);
  bed_.Loop().StepFrames(3);
  SaveAQiuHelper::HeroId = 102;
  SaveAQiuHelper::OldForce = 900;
  ASSERT_TRUE(bed_.Path().Deliver("ActivitySaveAQiuHeroNotify", R"({"TplID": 23, "SetHeroID": 102, "IsInit": false,
      "infoList": [{"HeroID": 102, "Force": 900, "BattleTimes": 0, "HeroUid": "u2"}], "buffList": [{"ID": 11, "HeroID": 102}]})"));
  std::shared_ptr<SaveAQiuGetBuffDialog> result;
  ASSERT_TRUE(bed_.Loop().StepUntil([&] {
    result = std::dynamic_pointer_cast<SaveAQiuGetBuffDialog>(ui::UIDialogManager::Instance().GetDialog("SaveAQiuGetBuffDialog"));
    return result != nullptr;
  }));
  bed_.Loop().StepFrames(2);
  ASSERT_TRUE(result->_list);
  ASSERT_EQ(result->_list->NumItems(), 2) << "the result screen was given nothing";
  EXPECT_EQ(result->_oldForce, 900);
  EXPECT_EQ(result->_newForce, 1080);
  EXPECT_EQ(result->buffId, 11);
  EXPECT_EQ(Text(result->_list->GetItemAt(1), "value1"), "900");
  EXPECT_EQ(Text(result->_list->GetItemAt(1), "value2"), "1080");
}

}  // namespace save_aqiu_buff_dialogs_test
}  // namespace activity

namespace activity {
namespace save_aqiu_buff_dialogs_test {

// The whole buff node over the local game server with the main screen: entering the node opens
// the choice, the choice is answered by the hero push, and the main screen opens the result with
// the force before and after.
TEST(SaveAQiuBuffNodeTest, TheMainScreenOpensTheChoiceAndThenTheResult) {
  SaveAQiuScreensBed bed;
  bed.Path().SetNow(NodePathTestBed::kNoon);
  bed.ReportedHeroes({{101, 500, 0, "u1"}, {102, 900, 0, "u2"}});
  bed.OwnHeroes({{"u1", 101, 500}, {"u2", 102, 900}});
  auto page = bed.Path().Open<SaveAQiuDialog>("SaveAQiuDialog");
  ASSERT_TRUE(page);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return page->ShowNode.size() == 4; }));
  bed.Loop().StepFrames(2);
  StepItem* row = page->Row(page->RowOfStep(1));
  StepInfoItem* buffNode = row ? row->GetItem(1) : nullptr;  // step 1, column 2
  ASSERT_TRUE(buffNode);
  NodePathTestBed::Tap(buffNode->_click);
  std::shared_ptr<SaveAQiuChooseBuffDialog> choice;
  ASSERT_TRUE(bed.Loop().StepUntil([&] {
    choice = std::dynamic_pointer_cast<SaveAQiuChooseBuffDialog>(
        ui::UIDialogManager::Instance().GetDialog("SaveAQiuChooseBuffDialog"));
    return choice && choice->state == ui::State::Visible;
  }));
  ASSERT_EQ(choice->_list->NumItems(), 2);
  NodePathTestBed::Tap(choice->_list->GetItemAt(1));
  NodePathTestBed::Tap(choice->_btnConfirm);
  std::shared_ptr<SaveAQiuGetBuffDialog> result;
  ASSERT_TRUE(bed.Loop().StepUntil([&] {
    result = std::dynamic_pointer_cast<SaveAQiuGetBuffDialog>(ui::UIDialogManager::Instance().GetDialog("SaveAQiuGetBuffDialog"));
    return result && result->_newForce != 0;
  }));
  EXPECT_EQ(result->_oldForce, 900);
  EXPECT_EQ(result->_newForce, 960);
  EXPECT_EQ(Text(result->_list->GetItemAt(0), "value2"), "20%");
  EXPECT_EQ(SaveAQiuHelper::HeroId, 0) << "the main screen clears the pending buff";
  SaveAQiuHelper::isInit();
}

}  // namespace save_aqiu_buff_dialogs_test
}  // namespace activity
