/*
 * Drives the awakening page inside a real star tab, with config tables loaded from CSV text and
 * heroes arriving as JSON pushes. Each test calls Show first, which pushes the heroes, selects one
 * and refreshes the tab, and then reads the page's fields or taps its controls. Requests, dialogs
 * and tips can take some frames to appear, so the tests step the bed until they do. The artifact
 * hook is shared beyond a single test, which is why TearDown resets it.
 */
#include <gtest/gtest.h>

#include "config/HeroAwakeTable.h"
#include "config/HeroStarTable.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroServices.h"
#include "hero/testing/HeroCollectionScreenBed.h"
#include "hero/ui/HeroStarUpDialog.h"
#include "hero/ui/StarUpAwakePage.h"
#include "item/ItemSourceDialog.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "widget/ButtonWithRedDot.h"

namespace hero {
namespace {

using HT = HeroTestBed;

// Hero 101 tops out at 16 stars; awakening 0 → 1 asks two copies at 16 stars and item 7 × 5,
// 1 → 2 an odd same-race list (no card) and two items (item 8 named first, and twice), 2 is the
// top level.
class StarUpAwakePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.AddGrowthScreens();
    HT::LoadHeroes("101,4,0,5,16,1,,Ann,icon101,,\n102,4,0,5,16,1,,Bea,icon102,,\n");
    player::LoadCsvText(config::HeroStarTable::Instance(),
                        "Star,SubStar,NeedItems\nint32,int32,list<int32>\na,b,c\n,,\n"
                        "14,0,\n15,0,\n16,0,\n");
    config::HeroStarTable::Instance().SetMaxStar(99);
    // NeedItems reads as id and count pairs: "8,1,7,5,8,2" is 8 × 1, 7 × 5 and 8 × 2, so item 8
    // adds up to 3. Level 0 has an empty UpLevel, which gives a bonus of 0.
    player::LoadCsvText(config::HeroAwakeTable::Instance(),
                        "Level,UpLevel,NeedItems,NeedSameHero,NeedSameRace,NeedAllRace\n"
                        "int32,list<int32>,list<int32>,list<int32>,list<int32>,list<int32>\na,u,n,h,r,l\n,,,,,\n"
                        "0,,,,,\n"
                        "1,\"0,5\",\"7,5\",\"16,2\",,\n"
                        "2,\"0,12\",\"8,1,7,5,8,2\",,\"16,1,2\",\n");
    config::HeroAwakeTable::Instance().SetMaxAwake(99);
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,SubType,Quality,Value1,Value2,Style\n"
                        "int32,ItemType,ItemSubType,int32,int32,int32,ItemStyle\n"
                        "id,t,s,q,v1,v2,st\n,,,,,,\n7,1,1,1,0,0,1\n8,1,1,1,0,0,1\n");
    ui::UIDialogManager::Instance().RegisterAllDialog({ui::MakeDialogType<item::ItemSourceDialog>("ItemSourceDialog")});
    bed_.AddRow("ItemSourceDialog", "Empty");
    bed_.LogIn();
  }
  // A hook set by one test would otherwise still answer in the next one.
  void TearDown() override { HeroServices::Get().heroArtifact = nullptr; }

  // Can be called again within a test: the tab is opened once and later calls only push, select
  // and refresh. A failed ASSERT here leaves Show alone and not the calling test, so Page() needs
  // a Show that succeeded.
  void Show(const std::string& heroes, const std::string& selectUid) {
    bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + heroes + "]}");
    bed_.BrowseHeroes(selectUid);
    if (!tab_) tab_ = bed_.Open<HeroStarUpDialog>();
    ASSERT_TRUE(tab_);
    tab_->Refresh();
    ASSERT_TRUE(tab_->_starUpAwake);
  }
  StarUpAwakePage& Page() { return *tab_->_starUpAwake; }
  // A JSON fragment that HT::Hero adds to the hero's record.
  static std::string Awake(int level) { return "\"Awake\": " + std::to_string(level); }

  HeroCollectionScreenBed bed_;
  std::shared_ptr<HeroStarUpDialog> tab_;
};

// The card wants two copies at 16 stars. "low" has the smallest number, 10, but only 15 stars, so
// it does not fit; of 500, 700 and 900 the two lowest are taken, lowest first.
TEST_F(StarUpAwakePageTest, TheSameHeroCardTakesTheWeakestFreeCopies) {
  const std::string heroes = HT::Hero("a", 101, 16, 1, 5000) + ", " + HT::Hero("c900", 101, 16, 0, 900) + ", " +
                             HT::Hero("c500", 101, 16, 0, 500) + ", " + HT::Hero("c700", 101, 16, 0, 700) + ", " +
                             HT::Hero("low", 101, 15, 0, 10);
  Show(heroes, "a");
  EXPECT_EQ(tab_->_starupType->SelectedIndex(), 2);
  EXPECT_EQ(Page()._isMax->SelectedIndex(), 0);
  ASSERT_EQ(Page()._cardList.size(), 1u);
  EXPECT_EQ(Page()._cardList[0].source, StarRiseSource::Role);
  EXPECT_EQ(*Page()._cardInputs[0], (std::vector<std::string>{"c500", "c700"}));
  EXPECT_EQ(Page()._roleList->NumItems(), 1);  // one item: the cost cell only
  // While there is a next level the list has one row more than the attributes; at the top level
  // the two counts are equal.
  EXPECT_EQ(Page()._list->NumItems(), static_cast<int>(Page()._attrDatas.size()) + 1);
  // _desc is the bonus of the next level and _desc1 that of the present one.
  EXPECT_EQ(Page()._desc->Text(), "+5");
  EXPECT_EQ(Page()._desc1->Text(), "+0");

  // A copy holding an artifact keeps its place empty: the card stays short.
  HeroServices::Get().heroArtifact = [](core::GameAgentBase&,
                                        const std::string& uid) -> std::optional<std::pair<std::int32_t, std::int32_t>> {
    // Only c500 reports an artifact, so the other copies stay free.
    if (uid == "c500") return std::pair<std::int32_t, std::int32_t>{2, 0};
    return std::nullopt;
  };
  Show(heroes, "c900");  // another hero, then back: the page draws afresh
  Show(heroes, "a");
  // c900 is free too but does not move up into the gap, so the card holds one copy of the two it
  // needs.
  EXPECT_EQ(*Page()._cardInputs[0], (std::vector<std::string>{"c700"}));
  EXPECT_FALSE(Page().CheckCardFull());
  EXPECT_TRUE(Page()._upBtn->Content()->Grayed());
}

TEST_F(StarUpAwakePageTest, AnOddRaceListMakesNoCardAndTheSecondItemGetsACell) {
  Show(HT::Hero("a", 101, 16, 1, 5000, Awake(1)), "a");
  EXPECT_TRUE(Page()._cardList.empty());
  // The cost keeps the row's order (item 8 before item 7), each item summed.
  EXPECT_EQ(Page()._needItems, (std::vector<std::pair<std::int32_t, std::int64_t>>{{8, 3}, {7, 5}}));
  // The cost cell shows the needed count of the first item, not owned/needed.
  EXPECT_EQ(static_cast<platform::GTextField*>(Page()._asset1->GetChild("title"))->Text(), "3");
  // The cost cell takes the first entry, 8 × 3. With no card in the list, its single cell comes
  // from the second entry.
  EXPECT_EQ(Page()._itemNum->SelectedIndex(), 1);
  EXPECT_EQ(Page()._roleList->NumItems(), 1);  // item 8 beyond the cost cell
  EXPECT_EQ(Page()._desc->Text(), "+12");
  EXPECT_EQ(Page()._desc1->Text(), "+5");
}

TEST_F(StarUpAwakePageTest, TheTopLevelShowsItsAttributesAndTheButtonDoesNothing) {
  Show(HT::Hero("a", 101, 16, 1, 5000, Awake(2)), "a");
  EXPECT_EQ(Page()._isMax->SelectedIndex(), 1);
  EXPECT_EQ(Page()._list->NumItems(), static_cast<int>(Page()._attrDatas.size()));
  bed_.Tap(Page()._upBtn->Content());
  // Gives a request or a dialog time to turn up before the test checks that neither did.
  bed_.StepFrames(3);
  EXPECT_EQ(bed_.RequestCount("HeroAwakeRequest"), 0u);
  EXPECT_FALSE(ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"));
}

// Two copies fill the card from the start, so the missing item 7 is all that holds back the first
// tap.
TEST_F(StarUpAwakePageTest, TheCostIsTestedAtTapTimeAndAFullStepSendsTheRequest) {
  Show(HT::Hero("a", 101, 16, 1, 5000) + ", " + HT::Hero("c1", 101, 16, 0, 10) + ", " + HT::Hero("c2", 101, 16, 0, 20), "a");
  EXPECT_FALSE(Page()._checkItemsOK);
  bed_.Tap(Page()._upBtn->Content());
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("ItemSourceDialog"); }));
  EXPECT_EQ(bed_.RequestCount("HeroAwakeRequest"), 0u);

  // Bought since the page drew: the tap itself finds the cost covered and sends.
  bed_.Hero().SetItems({{"i7", 7, 100, false}});
  // There is no Refresh between buying and tapping, so a result kept from the first draw would
  // still refuse.
  bed_.Tap(Page()._upBtn->Content());
  ASSERT_TRUE(bed_.WaitRequests("HeroAwakeRequest", 1));
  const auto sent = bed_.Hero().Requests<pbproto::HeroAwakeRequest>("HeroAwakeRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].heroUid, "a");
  EXPECT_EQ(sent[0].sameHeroList, (std::vector<std::string>{"c1", "c2"}));
  EXPECT_TRUE(sent[0].sameRaceList.empty());

  // A card emptied: the tip, nothing more sent.
  Page()._cardInputs[0]->clear();
  Page().UpCards();
  EXPECT_TRUE(Page()._upBtn->Content()->Grayed());
  // A grayed button still takes taps; that is how the player gets to see the tip.
  bed_.Tap(Page()._upBtn->Content());
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "NoEnoughHeros");
  // The one request counted is the earlier one.
  EXPECT_EQ(bed_.RequestCount("HeroAwakeRequest"), 1u);
}

TEST_F(StarUpAwakePageTest, TheHeroPushOpensTheResultWhichRefreshesThePageOnClose) {
  Show(HT::Hero("a", 101, 16, 1, 5000), "a");
  // The page still holds level 0 when the record arrives with level 1, and that difference is what
  // opens the result.
  bed_.PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 16, 1, 5000, Awake(1)) + "]}");
  ASSERT_TRUE(bed_.StepUntil([] { return ui::UIDialogManager::Instance().IsOpeningOrOpend("RoleComprehendDialog"); }));
  std::shared_ptr<RoleComprehendDialog> result;
  ASSERT_TRUE(bed_.StepUntil([&] {
    result = std::dynamic_pointer_cast<RoleComprehendDialog>(ui::UIDialogManager::Instance().GetDialog("RoleComprehendDialog"));
    // The dialog can exist before Assgin has filled it. awake2 starts at 0, so a value of 1 shows
    // that the data is in.
    return result && result->awake2 == 1;
  }));
  EXPECT_EQ(result->awake1, 0);
  EXPECT_EQ(result->_desc->Text(), "+5");
  EXPECT_EQ(result->_list->NumItems(), static_cast<int>(result->_attrDatas.size()) + 1);
  // The page still shows the step it took until the result closes.
  EXPECT_EQ(Page()._heroWrapInfo.Awake(), 0);
  // No frame is stepped after this tap, so the dialog has to run its callback, and the page its
  // refresh, within the tap itself.
  HeroCollectionScreenBed::Tap(result->_backBtn);
  EXPECT_EQ(Page()._heroWrapInfo.Awake(), 1);
  EXPECT_EQ(Page().nextAwake, 2);
}

TEST_F(StarUpAwakePageTest, TheLevelTipsCloseOnTheNextTapNotTheOpeningOne) {
  Show(HT::Hero("a", 101, 16, 1, 5000, Awake(1)), "a");
  ASSERT_TRUE(Page()._tips && Page()._showinfo);
  HeroCollectionScreenBed::Tap(Page()._showinfo);
  // Still in the frame that opened the tips, so this tap must leave them open.
  HeroCollectionScreenBed::Tap(&platform::Stage::Inst().Root());  // the opening tap reaching the stage
  EXPECT_EQ(Page()._tips->SelectedIndex(), 1);
  // Moves on one frame, after which a stage tap counts as a new one and closes the tips.
  bed_.StepFrames(1);
  HeroCollectionScreenBed::Tap(&platform::Stage::Inst().Root());
  EXPECT_EQ(Page()._tips->SelectedIndex(), 0);
  // Toggled by the button itself.
  bed_.StepFrames(1);
  HeroCollectionScreenBed::Tap(Page()._showinfo);
  EXPECT_EQ(Page()._tips->SelectedIndex(), 1);
  bed_.StepFrames(1);
  HeroCollectionScreenBed::Tap(Page()._showinfo);
  EXPECT_EQ(Page()._tips->SelectedIndex(), 0);
}

}  // namespace
}  // namespace hero
