/*
 * Runs the strengthening panel against a simulated session with small config tables, so that each
 * expected number can be worked out by hand. The fixture loads tables, logs in and creates the
 * panel; a test then pushes money and items, calls Feed to push gems and assign the panel, and
 * taps its controls. Pushes must come before Feed, since Assign builds the material list from the
 * data present at that moment. The results are read from the panel's fields, the tips and the
 * recorded requests.
 */
#include "gear/gems/ui/UnitGemStrong.h"

#include <gtest/gtest.h>

#include "config/GemstoneLevelTable.h"
#include "config/GemstoneTable.h"
#include "config/ItemTable.h"
#include "config/rules/Gear2.h"
#include "core/GameAgent.h"
#include "gear/gems/GemHelper.h"
#include "gear/gems/ui/UnitGemStone.h"
#include "gear/testing/GemScreenBed.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/testing/HeroTestBed.h"
#include "net/messages/gemstone.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GComboBox.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"
#include "widget/UnitConsumeAsset.h"

namespace gear {
namespace {

using GemBed = GemScreenBed;

TEST(UnitGemStrongRulesTest, TiersOfQualityAndStage) {
  struct Case {
    std::int32_t quality, stage, tier;
  };
  // Covers both sides of the change at quality 4: 1 + 9 - 6 = 4 for quality 3 and 1 + 20 - 14 = 7
  // for quality 4. Quality 1, stage 3 gives 0, the lowest tier here.
  for (const Case c : {Case{2, 1, 1}, Case{3, 1, 4}, Case{1, 3, 0}, Case{4, 1, 7}, Case{5, 2, 13}}) {
    EXPECT_EQ(UnitGemStrong::GemTier(c.quality, c.stage), c.tier) << c.quality << "/" << c.stage;
  }
}

class UnitGemStrongTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The cost list is shared static data, so it is kept and put back in TearDown for other tests.
    savedCost_ = config::ParameterTable::GemStoneExpCostItem;
    config::ParameterTable::GemStoneExpCostItem = {2, 1};  // currency 2, one per point
    player::PlayerTestBed::LoadTexts("MaxNum,{0}/{1}\n");
    // 50: the fed gem (max level 5); 51 and 52 reach their row's maximum at 4 and 5. Food:
    // 21 (quality 2, stage 1: tier 1) and 31 (quality 3, stage 1: tier 4), EatExp 100 each.
    player::LoadCsvText(config::GemstoneTable::Instance(),
                        "ID,Quality,Stage,MaxLevel,AttrList,InitAttr,GradeQuality,EatExp,LuckyPer\n"
                        "int32,int32,int32,int32,list<double>,list<double>,list<double>,int32,int32\n"
                        "a,b,c,d,e,f,g,h,i\n,,,,,,,,\n"
                        "50,5,1,5,\"0,100\",\"5,10\",\"1,1\",100,0\n"
                        "51,6,1,4,\"0,100\",\"5,10\",\"1,1\",100,0\n"
                        "52,5,1,5,\"0,100\",\"5,10\",\"1,1\",100,0\n"
                        "21,2,1,5,\"0,100\",\"5,10\",\"1,1\",100,0\n"
                        "31,3,1,5,\"0,100\",\"5,10\",\"1,1\",100,0\n");
    // Exp is the total needed to reach a level: level 3 starts at 450 and level 4 at 700, so the
    // bar spans 250 at level 3.
    player::LoadCsvText(config::GemstoneLevelTable::Instance(),
                        "Level,Exp,AttrList\nint32,int32,list<double>\na,b,c\n,,\n0,0,\"0,0\"\n1,100,\"0,5\"\n"
                        "2,250,\"0,10\"\n3,450,\"0,15\"\n4,700,\"0,20\"\n5,1000,\"0,25\"\n");
    // Items 800 and 801 have the same Value1 and differ in SubType, so only the subtype filter can
    // keep 801 out of the material list.
    player::LoadCsvText(
        config::ItemTable::Instance(),
        "ID,Type,SubType,Value1\nint32,ItemType,ItemSubType,int32\na,b,c,d\n,,,\n800,1,3050,100\n801,1,1,100\n2,100,1,0\n");
    hero::HeroTestBed::LoadHeroes("101,2,0,1,20,0,,Ann,ann_icon,,\n");
    bed_.LogIn();
    // Two copies of one hero are pushed; the one called alt has an altar cell, which leads the
    // panel into its altar display.
    bed_.Equip().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("h1", 101, 7, 1) + "," +
                                   hero::HeroTestBed::Hero("alt", 101, 7, 2, 0, "\"AltarCellID\": 2") + "]}");
    panel_ = std::dynamic_pointer_cast<UnitGemStrong>(platform::UIPackage::CreateObject("Gem", "UnitGemStrong"));
    // Checked once here because the tests use these children without a null check.
    ASSERT_TRUE(panel_ && panel_->_materialList && panel_->_btnOneKeyAdd && panel_->_dropList);
  }
  void TearDown() override {
    config::ParameterTable::GemStoneExpCostItem = savedCost_;
    config::GemstoneTable::Instance().Unload();
    config::GemstoneLevelTable::Instance().Unload();
    config::ItemTable::Instance().Unload();
  }
  void Money(std::int64_t amount) {
    bed_.Push("MoneyNotify", "{\"isInit\": false, \"infoList\": [{\"MoneyID\": 2, \"Amount\": " + std::to_string(amount) + "}]}");
  }
  // Pushes num pieces of the experience item, plus 4 of another item that the panel must not list.
  void ExpItems(int num) {
    bed_.Push("ItemNotify",
              "{\"isInit\": true, \"infoList\": [{\"ItemUid\": \"e\", \"ItemID\": 800, \"Num\": " + std::to_string(num) +
                  ", \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}, {\"ItemUid\": \"o\", \"ItemID\": 801, "
                  "\"Num\": 4, \"IsNew\": false, \"ExtarParam\": 0, \"ExtraParam2\": 0}]}");
  }
  // Pushes the gems first, then assigns the panel for slot 1. The hero must be one that SetUp
  // pushed, because the pointer found is used without a check.
  void Feed(const std::string& heroUid, const std::string& gems) {
    bed_.Gems(gems);
    const pbproto::HeroInfo* h = hero::HomeHeroHelper::GetHeroInfo(bed_.Agent(), heroUid);
    panel_->Assign(hero::HeroWrapInfo(std::make_shared<const pbproto::HeroInfo>(*h)),
                   GemWrapInfo(GemHelper::GetWearGemBySlot(bed_.Agent(), heroUid, 1), heroUid), 1);
  }
  UnitGemItem* Cell(int index) { return dynamic_cast<UnitGemItem*>(panel_->_materialList->GetChildAt(index)); }
  // Steps until there are more tips than at the last call, so a tip already read does not end the
  // wait.
  std::string LastTip() {
    bed_.StepUntil([&] { return bed_.Tips().size() > tipsSeen_; });
    tipsSeen_ = bed_.Tips().size();
    return bed_.Tips().empty() ? "" : bed_.Tips().back();
  }

  // Declared before the panel, so the panel is destroyed first, while the session still exists.
  GemBed bed_;
  std::shared_ptr<UnitGemStrong> panel_;
  std::vector<std::int32_t> savedCost_;
  std::size_t tipsSeen_ = 0;
};

TEST_F(UnitGemStrongTest, TheBarShowsFedExperienceUnclippedAndTheLevelReached) {
  ExpItems(6);
  Money(10000);
  Feed("h1", GemBed::Gem("up", 50, "h1", 1, "\"Level\": 3, \"Exp\": 500"));
  ASSERT_EQ(panel_->itemWrapInfos.size(), 1u);  // only the experience item
  EXPECT_EQ(panel_->_stateTips->SelectedIndex(), 0);
  // 500 minus the 450 at which level 3 starts, out of 700 - 450.
  EXPECT_EQ(panel_->_barNum->Text(), "50/250");
  EXPECT_EQ(panel_->_levelText->Text(), "3/5");
  UnitGemItem* item = Cell(0);
  ASSERT_TRUE(item && item->_item);
  // Three pieces of 100 bring the total to 800, past level 4 at 700 but short of level 5 at 1000.
  for (int i = 0; i < 3; ++i) GemBed::Tap(item->_item);
  EXPECT_EQ(panel_->canUpLevel, 1);
  // The bar still measures from level 3, so 800 - 450 = 350 exceeds the span of 250.
  EXPECT_EQ(panel_->_barNum->Text(), "350/250");
  EXPECT_DOUBLE_EQ(panel_->_bar->Value(), 350.0);
  EXPECT_DOUBLE_EQ(panel_->_bar->Max(), 250.0);
  EXPECT_EQ(panel_->_levelText->Text(), "[color=#2cb43c]4[/color]/5");
  EXPECT_EQ(item->_num->Text(), "3/6");
  for (int i = 0; i < 2; ++i) GemBed::Tap(item->_item);  // 1000: level 5, the row's maximum
  EXPECT_EQ(panel_->canUpLevel, 2);
  // A sixth piece is owned, so this tap is refused for the level and not for the stock.
  GemBed::Tap(item->_item);
  EXPECT_EQ(LastTip(), "GemReachMaxLevel");
  EXPECT_EQ(item->chooseItemNum, 5);
  ASSERT_EQ(panel_->eatItemExpInfos.size(), 1u);
  EXPECT_EQ(panel_->eatItemExpInfos[0].Num(), 5);
  // Five pieces of 100 at a price of 1 per point.
  EXPECT_EQ(panel_->_coinShow->_title->Text().find("500") != std::string::npos, true) << panel_->_coinShow->_title->Text();

  GemBed::Tap(panel_->_btnStrong);
  ASSERT_TRUE(bed_.WaitRequests("GemstoneForgeRequest", 1));
  auto sent = bed_.Requests<pbproto::GemstoneForgeRequest>("GemstoneForgeRequest");
  EXPECT_EQ(sent[0].GemstoneUid, "up");
  EXPECT_TRUE(sent[0].ToEatGemstoneList.empty());
  ASSERT_EQ(sent[0].ToEatItemList.size(), 1u);
  EXPECT_EQ(sent[0].ToEatItemList[0].ItemID, 800);
  EXPECT_EQ(sent[0].ToEatItemList[0].Num, 5);

  // Taking every piece back removes the item from the request.
  for (int i = 0; i < 6; ++i) GemScreenBed::Tap(item->_btnMinus);
  EXPECT_TRUE(panel_->eatItemExpInfos.empty());
  EXPECT_TRUE(panel_->chooseItemIndex.empty());
  // Six presses against five pieces: the extra one must leave the count at 0, not below.
  EXPECT_EQ(item->chooseItemNum, 0);
  GemBed::Tap(panel_->_btnStrong);
  EXPECT_EQ(LastTip(), "GemStrongItemTips");
}

TEST_F(UnitGemStrongTest, AFedGemBringsItsEatExpAndItsOwnExperience) {
  Money(10000);
  Feed("h1", GemBed::Gem("up", 50, "h1", 1, "\"Level\": 0, \"Exp\": 0") + "," +
                 GemBed::Gem("food", 52, {}, 0, "\"Level\": 5, \"Exp\": 800"));
  // The worn gem is not offered as food, and no items were pushed, so the food gem is at position
  // 0.
  ASSERT_EQ(panel_->selectGemStoneInfos.size(), 1u);
  // EatExp 100 from its row plus its own 800.
  EXPECT_EQ(UnitGemStrong::EatGain(panel_->selectGemStoneInfos[0]), 900);
  UnitGemItem* cell = Cell(0);
  ASSERT_TRUE(cell);
  GemBed::Tap(cell);
  EXPECT_EQ(cell->_state->SelectedIndex(), 1);
  EXPECT_EQ(panel_->canUpLevel, 4);  // 900 reaches level 4 (700)
  GemBed::Tap(cell);
  // A second tap on the cell takes the gem back, and the preview returns to the present level.
  EXPECT_TRUE(panel_->eatGemStoneInfos.empty());
  EXPECT_EQ(panel_->canUpLevel, 0);
}

TEST_F(UnitGemStrongTest, OneKeyTakesGemsUpToItsTierAndStopsAtTheFirstItCannotPay) {
  Money(150);
  // The gems are pushed in another order than the panel lists them, which the checks on the picked
  // UIDs show.
  Feed("h1", GemBed::Gem("up", 50, "h1", 1, "\"Level\": 3, \"Exp\": 500") + "," + GemBed::Gem("t4", 31) + "," +
                 GemBed::Gem("t1b", 21, {}, 0, "\"Level\": 1") + "," + GemBed::Gem("t1a", 21));
  ASSERT_EQ(panel_->selectGemStoneInfos.size(), 3u);
  EXPECT_EQ(panel_->oneKeyQualit, 1);
  GemBed::Tap(panel_->_btnOneKeyAdd->_btnOneKeyAdd);
  // The first gem costs 100; with the second the total would be 200, so the pick ends there.
  ASSERT_EQ(panel_->eatGemStoneInfos.size(), 1u);  // the second tier-1 gem costs 200 of 150
  EXPECT_EQ(panel_->eatGemStoneInfos[0].UID(), "t1a");

  Money(10000);
  panel_->_dropList->SetItems({"1", "2", "3", "4"});
  // Index 3 stands for tier 4, exactly the tier of gem 31, so the limit itself is included.
  ASSERT_TRUE(panel_->_dropList->Pick(3));
  EXPECT_EQ(panel_->oneKeyQualit, 4);
  GemBed::Tap(panel_->_btnOneKeyAdd->_btnOneKeyAdd);
  std::vector<std::string> uids;
  for (const GemWrapInfo& g : panel_->eatGemStoneInfos) uids.push_back(g.UID());
  // The gems bring 300 in total, below the 500 missing to level 5, so all three fit.
  EXPECT_EQ(uids, (std::vector<std::string>{"t1a", "t1b", "t4"}));
  EXPECT_EQ(panel_->chooseGemIndex, (std::vector<int>{0, 1, 2}));

  // With no currency the pick is refused with a tip before any material is considered.
  Money(0);
  GemBed::Tap(panel_->_btnOneKeyAdd->_btnOneKeyAdd);
  EXPECT_EQ(LastTip(), "LackItemTip");
}

// Goes through the displays without feeding: the row's maximum for quality 6 and quality 5, an
// empty material list, and an altar hero.
TEST_F(UnitGemStrongTest, AtTheRowsMaximumTheTipsPageTellsWhichMaximum) {
  Feed("h1", GemBed::Gem("up", 51, "h1", 1, "\"Level\": 4, \"Exp\": 700") + "," + GemBed::Gem("food", 21));
  EXPECT_EQ(panel_->_stateTips->SelectedIndex(), 2);  // quality 6 below the table's last level
  EXPECT_EQ(panel_->_barNum->Text(), "Max");
  EXPECT_FALSE(panel_->_btnStrong->Visible());
  // Quality 5 leads to page 3 directly, without asking the level table.
  Feed("h1", GemBed::Gem("up", 52, "h1", 1, "\"Level\": 5, \"Exp\": 1000") + "," + GemBed::Gem("food", 21));
  EXPECT_EQ(panel_->_stateTips->SelectedIndex(), 3);
  Feed("h1", GemBed::Gem("up", 50, "h1", 1, "\"Level\": 3, \"Exp\": 500"));
  EXPECT_EQ(panel_->_stateTips->SelectedIndex(), 1);  // nothing to feed

  // The altar check comes before the one for materials, so it does not matter that nothing can be
  // fed.
  Feed("alt", GemBed::Gem("up", 50, "alt", 1, "\"Level\": 3, \"Exp\": 500"));
  EXPECT_EQ(panel_->_stateAltarTips->SelectedIndex(), 1);
  GemBed::Tap(panel_->_altarUpBtn);
  EXPECT_EQ(LastTip(), "GemAltarNoUp");
}

}  // namespace
}  // namespace gear
