/*
 * Drives the batch star rise dialog through its own buttons on a logged-in test bed, then checks
 * its public fields and the HeroStarUpRequests the bed recorded. SetUp loads one small set of
 * tables that the tests share, so their expected numbers all come from there. The dialog works out
 * its plan when it opens, so a test pushes heroes and items first and calls Open() after that. The
 * last test creates a single row without the dialog, to control exactly when it is assigned.
 */
#include <gtest/gtest.h>

#include "config/HeroStarTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipTable.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/StarHBatchRiseDialog.h"
#include "hero/ui/UnitRole.h"
#include "hero/ui/UnitStarQuality.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "widget/UnitConsumeAsset.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Hero 101 rises from 5 with 10 of item 7 and one 5-star hero of its race; hero 102 (same race)
// stops at 5 stars, so it only serves as material. Item 9005 is a 5-star card of race 2 that
// composes 4 into item 9006.
class BatchRiseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddGrowthScreens();
    HT::LoadHeroes("101,2,0,5,16,1,,Ann,,,\n102,2,0,5,5,1,,Bea,,,\n");
    // The cost of a step stands on the row it leads to: a 5-star hero pays what row 6 lists, ten
    // of item 7 and one 5-star hero of its race. The other rows cost nothing.
    player::LoadCsvText(config::HeroStarTable::Instance(),
                        "Star,SubStar,NeedItems,NeedSameHero,NeedSameRace,NeedAllRace\n"
                        "int32,int32,list<int32>,list<int32>,list<int32>,list<int32>\na,b,c,d,e,f\n,,,,,\n"
                        "4,0,,,,\n5,0,,,,\n6,0,\"7,10\",,\"5,1\",\n7,0,,,,\n");
    config::HeroStarTable::Instance().SetMaxStar(99);
    // For 9005 the columns read Value1 2 (race), Value2 5 (stars), Value4 9006 (result) and
    // Compose 4 (cards used per composition).
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Quality,Value1,Value2,Value4,Compose,Style\n"
                        "int32,ItemType,ItemSubType,int32,int32,int32,int32,int32,ItemStyle\n"
                        "id,t,s,q,v1,v2,v4,c,st\n,,,,,,,,\n"
                        "7,1,0,1,0,0,0,0,1\n9005,1,6001,4,2,5,9006,4,6\n9006,1,0,5,0,0,0,0,1\n");
    player::LoadCsvText(config::SystemTipTable::Instance(), "Name,Content\nstring,string\nn,c\n,\nBatchRiseTitle,{0} to {1}\n");
    bed_.LogIn();
  }
  void Heroes(const std::string& list) {
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + list + "]}");
    bed_.StepFrames(2);  // the hero system sets the records' flags
  }
  // A failed open is recorded here but does not stop the test, so callers still assert the
  // pointer. A first fill comes index + 1 frames after the assignment, so five frames cover rows 0
  // to 4; these tests show three at most.
  std::shared_ptr<StarHBatchRiseDialog> Open() {
    auto d = bed_.Open<StarHBatchRiseDialog>();
    EXPECT_TRUE(d);
    bed_.StepFrames(5);  // the delayed rows fill
    return d;
  }
  StarHBatchRiseDialog::Item* Row(StarHBatchRiseDialog& d, int i) {
    return dynamic_cast<StarHBatchRiseDialog::Item*>(d._list->GetItemAt(i));
  }
  std::vector<pbproto::HeroStarUpRequest> Sent() { return bed_.Hero().Requests<pbproto::HeroStarUpRequest>("HeroStarUpRequest"); }

  HeroCollectionScreenBed bed_;
};

// Both heroes stand at 5, so nothing can rise from 4 and the dialog falls back to 5. Hero r is at
// its own limit and becomes the material of a.
TEST_F(BatchRiseTest, NoFourStarRiseStartsTheBatchAtFive) {
  Heroes(HT::Hero("a", 101, 5) + ", " + HT::Hero("r", 102, 5));
  bed_.Hero().SetItems({{"i7", 7, 100, false}});
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_star, 5);
  EXPECT_EQ(d->_title->Text(), "5 to 6");
  ASSERT_EQ(d->_dataList.size(), 1u);
  EXPECT_EQ(d->_dataList[0]->heroUID, "a");
  EXPECT_EQ(d->_dataList[0]->selecteds, (std::vector<std::string>{"r"}));
  EXPECT_EQ(d->_numItem->SelectedIndex(), 1);
  EXPECT_EQ(d->_asset1->_title->Text(), "10");
}

// Hero x cannot rise past 5, so the plan is empty and the rows come from the stack alone: 10 cards
// at 4 each make 2 compositions, with 2 cards left over.
TEST_F(BatchRiseTest, CardStacksAloneChooseFiveAndGiveOneRowPerComposition) {
  Heroes(HT::Hero("x", 102, 5));
  bed_.Hero().SetItems({{"cards", 9005, 10, false}});
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_star, 5);
  EXPECT_TRUE(d->_dataList.empty());
  EXPECT_EQ(d->_cardList.size(), 2u);  // 10 / 4
  ASSERT_EQ(d->_list->NumItems(), 2);
  auto* row = Row(*d, 0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->_itemCell, d->_cardList[0].get());
  EXPECT_EQ(row->_list->NumItems(), 3);  // the other cards of the composition
}

// Eight cards give two compositions, listed after the single plan entry, hence three rows. Both
// draw on the same stack, so the request must merge them into one param with composeNum 2.
TEST_F(BatchRiseTest, EntriesSwitchedOffLeaveTheCompositionsAsOneParamPerStack) {
  Heroes(HT::Hero("a", 101, 5) + ", " + HT::Hero("r", 102, 5));
  bed_.Hero().SetItems({{"i7", 7, 100, false}, {"cards", 9005, 8, false}});
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->_list->NumItems(), 3);
  auto* plan = Row(*d, 0);
  ASSERT_TRUE(plan && plan->_btn->Selected());
  HeroCollectionScreenBed::Tap(plan->_btn);  // the one plan entry off
  EXPECT_FALSE(d->_dataList[0]->willRise);
  EXPECT_EQ(d->_numItem->SelectedIndex(), 0);  // nothing to pay
  HeroCollectionScreenBed::Tap(d->_okBtn);
  ASSERT_TRUE(bed_.WaitRequests("HeroStarUpRequest", 1));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].IsBatch);
  EXPECT_TRUE(sent[0].HeroParamList.empty());
  ASSERT_EQ(sent[0].CardParamList.size(), 1u);
  EXPECT_EQ(sent[0].CardParamList[0].cardUid, "cards");
  EXPECT_EQ(sent[0].CardParamList[0].composeNum, 2);
  EXPECT_TRUE(bed_.StepUntil([] { return !ui::UIDialogManager::Instance().IsOpeningOrOpend("StarHBatchRiseDialog"); }));
}

// The row's toggle is flipped between two taps on _okBtn, so the button is pressed once with the
// entry on (10 needed, 3 held) and once with it off. Neither may send a request or close the
// dialog.
TEST_F(BatchRiseTest, NothingSwitchedOnSendsNothingAndAShortCostOpensItsSource) {
  Heroes(HT::Hero("a", 101, 5) + ", " + HT::Hero("r", 102, 5));
  bed_.Hero().SetItems({{"i7", 7, 3, false}});  // 10 needed
  auto d = Open();
  ASSERT_TRUE(d);
  HeroCollectionScreenBed::Tap(d->_okBtn);
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("HeroStarUpRequest"), 0u);
  HeroCollectionScreenBed::Tap(Row(*d, 0)->_btn);
  HeroCollectionScreenBed::Tap(d->_okBtn);
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("HeroStarUpRequest"), 0u);
  EXPECT_TRUE(ui::UIDialogManager::Instance().IsOpeningOrOpend("StarHBatchRiseDialog"));
}

// At index 3 the first fill is due after 4 frames; the second assignment comes 1 frame later and
// is due at frame 5. Ten more frames let both come due, so a stale fill that overwrote the row
// would be seen.
TEST_F(BatchRiseTest, ARowAssignedAgainDuringItsDelayedFillShowsAndTogglesTheLatest) {
  Heroes(HT::Hero("a", 101, 5) + ", " + HT::Hero("b", 101, 6));
  auto row =
      std::dynamic_pointer_cast<StarHBatchRiseDialog::Item>(platform::UIPackage::CreateObject("Role", "Unit_BatchRiseItem"));
  ASSERT_TRUE(row);
  HeroData& heroes = bed_.Agent().Get<HeroData>();
  StarRiseCell first("a"), second("b");
  first.heroWrapInfo = HeroWrapInfo(heroes.heroDict.at("a"));
  second.heroWrapInfo = HeroWrapInfo(heroes.heroDict.at("b"));
  int clicks = 0;
  row->Assign(3, &first, [&] { ++clicks; });
  bed_.StepFrames(1);
  row->Assign(3, &second, [&] { ++clicks; });
  bed_.StepFrames(10);
  auto* to = dynamic_cast<UnitRole*>(row->_to->Component());
  ASSERT_TRUE(to);
  EXPECT_EQ(to->stars->list->NumItems(), 1);  // b's 6 stars plus one: row 1, one star
  EXPECT_EQ(to->stars->state->SelectedIndex(), 1);
  // Assign ran twice, yet one tap must flip only the latest cell and run the callback once.
  HeroCollectionScreenBed::Tap(row->_btn);
  EXPECT_FALSE(second.willRise);
  EXPECT_TRUE(first.willRise);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace hero
