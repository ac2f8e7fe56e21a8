/*
 * Runs the star-rise dialog against a test bed that pushes hero rosters, taps controls and records
 * the requests sent. The fixture loads small config tables and logs in; each test then pushes a
 * roster, opens the dialog and reads its public fields. Material picks are made by writing
 * straight into the input vectors the dialog shares, so no refresh may run between a pick and the
 * tap that relies on it. The cases cover the auto fill, the cost order, the request contents and
 * the moment the result dialog opens.
 */
#include <gtest/gtest.h>

#include "config/HeroStarTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/RoleUpStarResultDialog.h"
#include "hero/ui/StarHRiseDialog.h"
#include "hero/ui/UnitRole.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "widget/UnitConsumeAsset.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Star 5 has two sub-steps: 5.0 → 5.1 asks for two copies at 5 stars and 10 of item 7; 5.1 → 6
// asks for 20 of item 8.
class StarRiseByCardsTest : public ::testing::Test {
 protected:
  // The tables are loaded before the login, so that heroes pushed later find their rows. A star
  // row holds what it takes to enter that step: row 5,1 with "7,10" and "5,2" prices the move from
  // 5.0 to 5.1 at 10 of item 7 and two same-hero copies at 5 stars.
  void SetUp() override {
    bed_.AddGrowthScreens();
    HT::LoadHeroes("101,2,0,5,16,1,,Ann,icon101,,\n");
    player::LoadCsvText(config::HeroStarTable::Instance(),
                        "Star,SubStar,NeedItems,NeedSameHero,NeedSameRace,NeedAllRace\n"
                        "int32,int32,list<int32>,list<int32>,list<int32>,list<int32>\na,b,c,d,e,f\n,,,,,\n"
                        "4,0,,,,\n5,0,,,,\n5,1,\"7,10\",\"5,2\",,\n6,0,\"8,20\",,,\n7,0,,,,\n");
    config::HeroStarTable::Instance().SetMaxStar(99);
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Quality,Style\nint32,ItemType,int32,ItemStyle\ni,t,q,s\n,,,\n7,1,1,1\n8,1,1,1\n");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog")});
    bed_.AddRow("ItemSourceDialog", "Empty");
    bed_.LogIn();
    // c1 is the weakest copy but carries an artifact; c3 is a third copy that must not move up.
    HeroServices::Get().heroArtifact = [](core::GameAgentBase&,
                                          const std::string& uid) -> std::optional<std::pair<std::int32_t, std::int32_t>> {
      // Only c1 reports an artifact, so the auto fill meets it first as the weakest copy and has
      // to pass over it.
      if (uid == "c1") return std::pair{2, 0};
      return std::nullopt;
    };
  }
  // The hook sits on the shared service object, so it is cleared here or it would still answer for
  // c1 in later tests.
  void TearDown() override { HeroServices::Get().heroArtifact = nullptr; }
  // Replaces the roster with the given list (isInit true); pushes that change a single hero use
  // false. The two frames let the push take effect before a dialog opens.
  void Heroes(const std::string& list) {
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + list + "]}");
    bed_.StepFrames(2);
  }
  // Four copies of hero 101 at 5 stars that differ in strength alone: a at 900 is the one to
  // raise, and c1, c2 and c3 at 10, 20 and 30 are its possible materials, weakest first.
  std::string Roster() {
    return HT::Hero("a", 101, 5, 0, 900) + ", " + HT::Hero("c1", 101, 5, 0, 10) + ", " + HT::Hero("c2", 101, 5, 0, 20) + ", " +
           HT::Hero("c3", 101, 5, 0, 30);
  }
  std::vector<pbproto::HeroStarUpRequest> Sent() { return bed_.Hero().Requests<pbproto::HeroStarUpRequest>("HeroStarUpRequest"); }

  HeroCollectionScreenBed bed_;
};

TEST_F(StarRiseByCardsTest, TheSubStepRowAndTheAutoFillThatSkipsAnArtifactHolder) {
  Heroes(Roster());
  auto d = bed_.Open<StarHRiseDialog>();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->_heroUID, "a");  // equal candidates keep the roster order, strongest first
  // Two rows of star 5: the requirement is the second one, not star 6's.
  ASSERT_NE(d->_heroStarCfg, nullptr);
  EXPECT_EQ(d->_heroStarCfg->Star, 5);
  EXPECT_EQ(d->_heroStarCfg->SubStar, 1);
  ASSERT_EQ(d->_cardList.size(), 1u);
  EXPECT_EQ(d->_cardList[0].source, StarRiseSource::Role);
  // The two weakest copies are visited: c1 holds an artifact and keeps its place empty.
  EXPECT_EQ(*d->_cardInputs[0], (std::vector<std::string>{"c2"}));
  auto* slot = dynamic_cast<UnitRoleSelect*>(d->_roleList->GetItemAt(0));
  ASSERT_TRUE(slot);
  // One uid is chosen, c2, out of the two that "5,2" asks for.
  EXPECT_EQ(slot->_itemnum->Text(), "1/2");
  // Every refresh rebuilds the cards: a pick made by hand is dropped.
  d->_cardInputs[0]->push_back("c3");
  d->Refresh(StarHRiseDialog::REFRESH_MODE::All);
  EXPECT_EQ(*d->_cardInputs[0], (std::vector<std::string>{"c2"}));
}

TEST_F(StarRiseByCardsTest, TheCostShowsInTheOrderTheStepNamesItsItems) {
  // The step 5.0 -> 5.1 names item 8 before item 7: the first cost cell takes item 8.
  player::LoadCsvText(config::HeroStarTable::Instance(),
                      "Star,SubStar,NeedItems,NeedSameHero,NeedSameRace,NeedAllRace\n"
                      "int32,int32,list<int32>,list<int32>,list<int32>,list<int32>\na,b,c,d,e,f\n,,,,,\n"
                      "4,0,,,,\n5,0,,,,\n5,1,\"8,3,7,10\",\"5,2\",,\n6,0,,,,\n7,0,,,,\n");
  config::HeroStarTable::Instance().SetMaxStar(99);
  Heroes(Roster());
  auto d = bed_.Open<StarHRiseDialog>();
  ASSERT_TRUE(d);
  // The list "8,3,7,10" reads as the pairs (8, 3) and (7, 10). A container sorted by item id would
  // put 7 first and fail here.
  EXPECT_EQ(d->_needItems, (std::vector<std::pair<std::int32_t, std::int64_t>>{{8, 3}, {7, 10}}));
  ASSERT_TRUE(d->_asset1 && d->_asset2);
  EXPECT_EQ(d->_asset1->_title->Text(), "3");
  EXPECT_EQ(d->_asset2->_title->Text(), "10");
  // Two priced items select page 2, the page with both cost cells.
  EXPECT_EQ(d->_numItem->SelectedIndex(), 2);
}

TEST_F(StarRiseByCardsTest, ShortItemsOpenTheSourceAndAFullStepSendsTheRecordedRequest) {
  Heroes(Roster());
  auto d = bed_.Open<StarHRiseDialog>();
  ASSERT_TRUE(d);
  // The auto fill supplied c2 alone, so adding c3 completes the two copies. Missing items are then
  // the one thing that can stop the tap.
  d->_cardInputs[0]->push_back("c3");
  HeroCollectionScreenBed::Tap(d->_upBtn);
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"); }));
  EXPECT_EQ(bed_.RequestCount("HeroStarUpRequest"), 0u);
  // Closes the dialog under test as well as the source, so the next open builds its cards afresh
  // and c3 has to be added again.
  ui::UIDialogManager::Instance().CloseAll(ui::UILayer::None);
  bed_.StepFrames(2);

  // 100 of item 7 covers the 10 that the step costs.
  bed_.Hero().SetItems({{"i7", 7, 100, false}});
  d = bed_.Open<StarHRiseDialog>();
  ASSERT_TRUE(d);
  d->_cardInputs[0]->push_back("c3");
  HeroCollectionScreenBed::Tap(d->_upBtn);
  ASSERT_TRUE(bed_.WaitRequests("HeroStarUpRequest", 1));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(sent[0].IsBatch);
  ASSERT_EQ(sent[0].HeroParamList.size(), 1u);
  const auto& param = sent[0].HeroParamList[0];
  EXPECT_EQ(param.heroUid, "a");
  // The automatic pick comes first and the one made by hand after it, in the order of the shared
  // vector.
  EXPECT_EQ(param.sameHeroList, (std::vector<std::string>{"c2", "c3"}));
  // Checks that the target fields are absent from the request, which is more than checking that
  // they are zero.
  EXPECT_FALSE(param.ShouldSerializetargetStar());
  EXPECT_FALSE(param.ShouldSerializetargetSubStar());
}

TEST_F(StarRiseByCardsTest, TheResultFollowsAStarPushAFrameLaterButNotASubStep) {
  Heroes(Roster());
  auto d = bed_.Open<StarHRiseDialog>();
  ASSERT_TRUE(d);
  auto resultOpen = [] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("RoleUpStarResultDialog"); };
  // The hero moves from 5.0 to 5.1, so its star number stays 5 and no result is due. Ten frames
  // give a wrongly opened result time to appear.
  bed_.PushHeroes("{\"isInit\": false, \"infoList\": [" + HT::Hero("a", 101, 5, 0, 900, "\"SubStar\": 1") + "]}");
  bed_.StepFrames(10);
  EXPECT_FALSE(resultOpen());
  EXPECT_EQ(d->_heroStarCfg->Star, 6);  // the push's refresh shows the next step
  bed_.PushHeroes("{\"isInit\": false, \"infoList\": [" + HT::Hero("a", 101, 6, 0, 900) + "]}");
  std::shared_ptr<RoleUpStarResultDialog> result;
  // The result dialog can be found before its stars are filled in, so the wait also asks for a
  // non-zero star2.
  ASSERT_TRUE(bed_.StepUntil([&] {
    result =
        std::dynamic_pointer_cast<RoleUpStarResultDialog>(ui::UIDialogManager::Instance().GetDialog("RoleUpStarResultDialog"));
    return result && result->star2 != 0;
  }));
  EXPECT_EQ(result->star1, 5);
  EXPECT_EQ(result->star2, 6);
}

}  // namespace
}  // namespace hero
