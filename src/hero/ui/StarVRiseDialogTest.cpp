#include <gtest/gtest.h>

#include <limits>

#include "config/HeroStarTable.h"
#include "config/ItemTable.h"
#include "hero/data/HeroServices.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/StarVRiseDialog.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "widget/UnitConsumeAsset.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Hero 101 (race 2, MaxStar 7). 5 → 6 asks for a copy at 5 and a race-2 hero at 5; 6 → 7 asks
// for another copy at 5 and any hero at 5; both cost item 7.
class StarVRiseDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddGrowthScreens();
    HT::LoadHeroes("101,2,0,5,7,1,,Ann,icon101,,\n102,2,0,5,16,1,,Bo,icon102,,\n103,3,0,5,16,1,,Cy,icon103,,\n");
    player::LoadCsvText(config::HeroStarTable::Instance(),
                        "Star,SubStar,NeedItems,NeedSameHero,NeedSameRace,NeedAllRace\n"
                        "int32,int32,list<int32>,list<int32>,list<int32>,list<int32>\na,b,c,d,e,f\n,,,,,\n"
                        "5,0,,,,\n6,0,\"7,10\",\"5,1\",\"5,1\",\n7,0,\"7,5\",\"5,1\",,\"5,1\"\n8,0,,,,\n9,0,,,,\n");
    config::HeroStarTable::Instance().SetMaxStar(99);
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Quality,Value1,Value2,Style\n"
                        "int32,ItemType,ItemSubType,int32,int32,int32,ItemStyle\n"
                        "id,t,s,q,v1,v2,st\n,,,,,,\n7,1,1,1,0,0,1\n9001,1,6001,4,2,5,6\n");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog")});
    bed_.AddRow("ItemSourceDialog", "Empty");
    bed_.LogIn();
  }
  void Heroes(const std::string& list) {
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + list + "]}");
    bed_.StepFrames(2);
  }
  std::shared_ptr<StarVRiseDialog> OpenFor(const std::string& uid) {
    auto d = bed_.Open<StarVRiseDialog>();
    if (d) d->Assign(uid);
    return d;
  }
  std::vector<pbproto::HeroStarUpRequest> Sent() { return bed_.Hero().Requests<pbproto::HeroStarUpRequest>("HeroStarUpRequest"); }
  static const StarRiseCard* Slot(const StarVRiseDialog& d, StarRiseSource source) {
    for (const StarRiseCard& card : d._cardList) {
      if (card.source == source) return &card;
    }
    return nullptr;
  }

  HeroCollectionScreenBed bed_;
};

TEST_F(StarVRiseDialogTest, TheCostShowsInTheOrderTheStepRowsNameTheItems) {
  // Step 5 -> 6 names item 9 before item 7; step 6 -> 7 names item 7 again: summed, in that order.
  player::LoadCsvText(config::HeroStarTable::Instance(),
                      "Star,SubStar,NeedItems,NeedSameHero,NeedSameRace,NeedAllRace\n"
                      "int32,int32,list<int32>,list<int32>,list<int32>,list<int32>\na,b,c,d,e,f\n,,,,,\n"
                      "5,0,,,,\n6,0,\"9,4,7,10\",,,\n7,0,\"7,5\",,,\n8,0,,,,\n9,0,,,,\n");
  config::HeroStarTable::Instance().SetMaxStar(99);
  Heroes(HT::Hero("a", 101, 5, 0, 900));
  auto d = OpenFor("a");
  ASSERT_TRUE(d);
  HeroCollectionScreenBed::Tap(d->_addBtn);
  ASSERT_EQ(d->_curStar, 7);
  EXPECT_EQ(d->_needItemsInOrder, (std::vector<std::pair<std::int32_t, std::int64_t>>{{9, 4}, {7, 15}}));
  ASSERT_TRUE(d->_asset1);
  EXPECT_EQ(d->_asset1->_title->Text(), "4");
}

TEST_F(StarVRiseDialogTest, TheTargetStartsOneAboveAndStopsAtTheHeroMaximum) {
  Heroes(HT::Hero("a", 101, 5, 0, 900));
  auto d = OpenFor("a");
  ASSERT_TRUE(d);
  EXPECT_EQ(d->_curStar, 6);
  EXPECT_EQ(d->_minusBtn->grey->SelectedIndex(), 1);
  HeroCollectionScreenBed::Tap(d->_minusBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "MinStarTip");
  EXPECT_EQ(d->_curStar, 6);
  HeroCollectionScreenBed::Tap(d->_addBtn);
  EXPECT_EQ(d->_curStar, 7);
  EXPECT_EQ(d->_addBtn->grey->SelectedIndex(), 1);  // the row's MaxStar is reached
  EXPECT_EQ(d->_minusBtn->grey->SelectedIndex(), 0);
  HeroCollectionScreenBed::Tap(d->_addBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Tips().size() >= 2; }));
  EXPECT_EQ(bed_.Tips().back(), "MaxStarTip");
  EXPECT_EQ(d->_curStar, 7);
  // One minus lowers by exactly one star.
  HeroCollectionScreenBed::Tap(d->_minusBtn);
  EXPECT_EQ(d->_curStar, 6);
}

TEST_F(StarVRiseDialogTest, TwoStepsShareTheirSlotsAndACardStackIsNotSpentTwice) {
  // Copies c1 and c2 (alike but for the uid, so c1 first); x is a race-3 hero.
  Heroes(HT::Hero("a", 101, 5, 0, 900) + ", " + HT::Hero("c1", 101, 5, 0, 10) + ", " + HT::Hero("c2", 101, 5, 0, 20) + ", " +
         HT::Hero("x", 103, 5, 0, 30));
  bed_.Hero().SetItems({{"card", 9001, 1, false}, {"i7", 7, 100, false}});
  auto d = OpenFor("a");
  ASSERT_TRUE(d);
  HeroCollectionScreenBed::Tap(d->_addBtn);
  ASSERT_EQ(d->_curStar, 7);
  ASSERT_EQ(d->_cardList.size(), 3u);
  const StarRiseCard* role = Slot(*d, StarRiseSource::Role);
  ASSERT_TRUE(role);
  EXPECT_EQ(role->num, 2);  // one copy per step, in one slot
  EXPECT_EQ(role->inputs, (std::vector<std::string>{"c1", "c2"}));
  // The one card unit fills the race slot; the any-race slot takes a hero, not the same unit again.
  EXPECT_EQ(Slot(*d, StarRiseSource::SameRare)->inputs, (std::vector<std::string>{"card"}));
  EXPECT_EQ(Slot(*d, StarRiseSource::ALL)->inputs, (std::vector<std::string>{"x"}));
  EXPECT_EQ(d->_needItems.at(7), 15);
  EXPECT_EQ(d->_list->NumItems(), 4);
  EXPECT_FALSE(d->_okBtn->Grayed());

  HeroCollectionScreenBed::Tap(d->_okBtn);
  ASSERT_TRUE(bed_.WaitRequests("HeroStarUpRequest", 1));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(sent[0].IsBatch);
  ASSERT_EQ(sent[0].HeroParamList.size(), 1u);
  const auto& param = sent[0].HeroParamList[0];
  EXPECT_EQ(param.heroUid, "a");
  EXPECT_EQ(param.sameHeroList, (std::vector<std::string>{"c1", "c2"}));
  EXPECT_EQ(param.sameRaceList, (std::vector<std::string>{"card"}));
  EXPECT_EQ(param.allRaceList, (std::vector<std::string>{"x"}));
  EXPECT_EQ(param.targetStar(), 7);
  EXPECT_FALSE(param.ShouldSerializetargetSubStar());
  EXPECT_TRUE(sent[0].CardParamList.empty());
}

TEST_F(StarVRiseDialogTest, ACopyInARaceSlotAsksFirstAndShortItemsOrSlotsSendNothing) {
  // No card: the race slot of 5 → 6 takes a copy of the hero itself (c2, after c1 went to the
  // same-hero slot).
  Heroes(HT::Hero("a", 101, 5, 0, 900) + ", " + HT::Hero("c1", 101, 5, 0, 10) + ", " + HT::Hero("c2", 101, 5, 0, 20));
  auto d = OpenFor("a");
  ASSERT_TRUE(d);
  // Items short: the source dialog of item 7 would open; nothing is sent.
  HeroCollectionScreenBed::Tap(d->_okBtn);
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"); }));
  ui::UIDialogManager::Instance().Close("ItemSourceDialog");

  bed_.Hero().SetItems({{"i7", 7, 100, false}});
  bed_.StepFrames(1);
  d->Refresh();
  EXPECT_EQ(Slot(*d, StarRiseSource::Role)->inputs, (std::vector<std::string>{"c1"}));
  EXPECT_EQ(Slot(*d, StarRiseSource::SameRare)->inputs, (std::vector<std::string>{"c2"}));
  HeroCollectionScreenBed::Tap(d->_okBtn);
  std::shared_ptr<CollectionTestMsgBox> box;
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.MsgBox()) != nullptr; }));
  EXPECT_EQ(box->content, "OneKeyStarUpEatSelfTip");
  box->ClickCancel();
  bed_.StepFrames(5);
  EXPECT_EQ(bed_.RequestCount("HeroStarUpRequest"), 0u);
  HeroCollectionScreenBed::Tap(d->_okBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return (box = bed_.MsgBox()) != nullptr; }));
  box->ClickOk();
  ASSERT_TRUE(bed_.WaitRequests("HeroStarUpRequest", 1));
  EXPECT_EQ(Sent()[0].HeroParamList[0].sameRaceList, (std::vector<std::string>{"c2"}));

  // Without c2 the race slot stays short: the tip, nothing sent.
  Heroes(HT::Hero("a", 101, 5, 0, 900) + ", " + HT::Hero("c1", 101, 5, 0, 10));
  EXPECT_TRUE(d->_okBtn->Grayed());
  HeroCollectionScreenBed::Tap(d->_okBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "NoEnoughHeros");
  EXPECT_EQ(bed_.RequestCount("HeroStarUpRequest"), 1u);
}

TEST_F(StarVRiseDialogTest, APushRePicksTheSlotsAndARiseMovesAReachedTarget) {
  Heroes(HT::Hero("a", 101, 5, 0, 900) + ", " + HT::Hero("c1", 101, 5, 0, 10) + ", " + HT::Hero("c2", 101, 5, 0, 20));
  auto d = OpenFor("a");
  ASSERT_TRUE(d);
  d->_cardInputs[0]->clear();  // as a cancelled selection leaves it
  d->UpCards();
  EXPECT_TRUE(d->_okBtn->Grayed());
  bed_.PushHeroes("{\"isInit\": false, \"infoList\": [" + HT::Hero("c2", 101, 5, 0, 20) + "]}");
  bed_.StepFrames(2);
  EXPECT_EQ(*d->_cardInputs[0], (std::vector<std::string>{"c1"}));
  // The hero reaches the target 6: the target moves to 7.
  bed_.PushHeroes("{\"isInit\": false, \"infoList\": [" + HT::Hero("a", 101, 6, 0, 900) + "]}");
  bed_.StepFrames(2);
  EXPECT_EQ(d->_curStar, 7);
}

// A pushed star below every row (down to the int's bottom) walks no step toward the target left
// from before: no slots and no costs, in the frame of the push (the walk took billions of steps).
TEST_F(StarVRiseDialogTest, APushedStarBelowEveryRowWalksNoStep) {
  Heroes(HT::Hero("a", 101, 5, 0, 900));
  auto d = OpenFor("a");
  ASSERT_TRUE(d);
  ASSERT_EQ(d->_curStar, 6);
  ASSERT_FALSE(d->_cardList.empty());
  for (const std::int32_t star : {-1, std::numeric_limits<std::int32_t>::min()}) {
    SCOPED_TRACE(star);
    bed_.PushHeroes("{\"isInit\": false, \"infoList\": [" + HT::Hero("a", 101, star, 0, 900) + "]}");
    bed_.StepFrames(2);
    EXPECT_EQ(d->_curStar, 6);
    EXPECT_TRUE(d->_cardList.empty());
    EXPECT_TRUE(d->_needItemsInOrder.empty());
  }
}

}  // namespace
}  // namespace hero
