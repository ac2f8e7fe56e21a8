// The glacier info, sweep and card screens on the home test bed against the local game server
// (testdata/server/glacier.json): the health bar and buff panel, the skill levels of a line-up
// hero, and the sweep a cleared expedition offers from its board, with the glacier card's bonus.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/modes/BattleSettingServices.h"
#include "commerce/MonthCardData.h"
#include "commerce/MonthCardItem.h"
#include "config/GlacierEventBattleTable.h"
#include "config/MonthCardAdditionTable.h"
#include "config/PayStoreTable.h"
#include "config/SkillTable.h"
#include "config/rules/Contest.h"
#include "contest/glacier/GlacierData.h"
#include "contest/glacier/GlacierDialog.h"
#include "contest/glacier/GlacierHelper.h"
#include "contest/glacier/GlacierInfoScreens.h"
#include "contest/glacier/GlacierScreens.h"
#include "contest/testing/GlacierTestBed.h"
#include "core/GameAgent.h"
#include "data/params/ContestGlacier.h"
#include "data/params/DefaultPlayerHPMax.h"
#include "hero/data/HeroPlanData.h"
#include "hero/data/HeroServices.h"
#include "hero/testing/HeroTestBed.h"
#include "modes/ModesModule.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIDialogManager.h"
#include "widget/UnitConsumeAsset.h"

namespace contest {
namespace {

// The parameter statics and config tables outlive a single test, so TearDown puts back what SetUp
// overwrites and unloads the tables that tests fill. Server state comes in through pushes on bed_,
// and the tests step frames until a screen shows the result.
class GlacierInfoScreensTest : public ::testing::Test {
 protected:
  // The old parameters are saved ahead of the login assertion, because gtest still runs TearDown
  // after a fatal failure here and would otherwise write back the members' initial values.
  void SetUp() override {
    savedMax_ = config::ParameterTable::GlacierSeasonMax;
    savedHp_ = config::ClientParameterTable::DefaultPlayerHPMax;
    savedGoods_ = config::ClientParameterTable::MonthGlacierCardGoodId;
    // Makes season 5 the last one. ClearTheLastSeason pushes season 5, while the test of the
    // unsold card pushes season 4 to stay short of it.
    config::ParameterTable::GlacierSeasonMax = 5;
    // With the default at 0, the 80000 from the seated hero's attribute is the whole maximum that
    // the health bar test expects.
    config::ClientParameterTable::DefaultPlayerHPMax = 0;
    config::ClientParameterTable::MonthGlacierCardGoodId = "510";
    RegisterGlacierScreens();
    ui::UIDialogManager::Instance().RegisterAllDialog(GlacierDialogTypes());
    modes::InstallModeSlots();
    ASSERT_TRUE(bed_.LogIn());
    bed_.Agent().Get<hero::HeroPlanData>();
  }
  void TearDown() override {
    config::ParameterTable::GlacierSeasonMax = savedMax_;
    config::ClientParameterTable::DefaultPlayerHPMax = savedHp_;
    config::ClientParameterTable::MonthGlacierCardGoodId = savedGoods_;
    // This runs before bed_ is destroyed, so services and tables go away while the test bed still
    // exists. A table left loaded would be visible to the next test.
    battle::BattleSettingServices::Install(nullptr);
    hero::HeroServices::Reset();
    config::SkillTable::Instance().Unload();
    config::GlacierEventBattleTable::Instance().Unload();
    config::PayStoreTable::Instance().Unload();
    config::MonthCardAdditionTable::Instance().Unload();
  }
  // The glacier plan's own hero records.
  void SeatHeroes(const std::string& heroes) {
    // The argument is one or more hero objects joined by commas, without the enclosing brackets.
    // HeroUidList stays empty because the records travel inline in heroList.
    bed_.Push("PlanNotify",
              "{\"isInit\": true, \"infoList\": [{\"PlanID\": 2, \"HeroUidList\": [], \"heroList\": [" + heroes + "]}]}");
  }
  // Season 5 of 5 with every cell finished, sweeps left as given.
  void ClearTheLastSeason(std::int32_t sweeps) {
    // The season message defines cell 10001 before the state message refers to it. IsCanFarm stays
    // true even for 0 sweeps, so callers vary nothing but FarmTimes.
    bed_.Push("GlacierSeasonNotify",
              "{\"season\": 5, \"endTime\": 1798600000, \"adTimes\": 0, \"isInit\": true, \"FarmTimes\": " +
                  std::to_string(sweeps) + ", \"IsCanFarm\": true, \"cells\": [{\"index\": 10001, \"EventID\": 101}]}");
    bed_.PushState(10001, 2, {10001});
  }

  GlacierTestBed bed_;
  std::int32_t savedMax_ = 0;
  double savedHp_ = 0;
  std::string savedGoods_;
};

// Takes one open info screen through four line-ups: nobody, hero 101, heroes 101 and 102, then 101
// alone. The dialog is not reopened in between, so the later expectations also cover the panels
// refreshing in place.
TEST_F(GlacierInfoScreensTest, TheHealthBarTheBuffPanelAndTheSkillsOfTheSeatedHero) {
  ASSERT_TRUE(bed_.LoadSeason());
  bed_.Push("GlacierBattleNotify",
            R"({"skillBuildCount": 3, "health": 5000, "playerLevel": 1, "playerExp": 0, "skillList": [71, 71]})");
  auto board = bed_.Open<GlacierDialog>(GlacierDialog::DialogName);
  ASSERT_TRUE(board);
  board->_btnInfo->FireClick();
  auto info = bed_.Visible<GlacierInfoDialog>(GlacierInfoDialog::DialogName);
  ASSERT_TRUE(info);
  ASSERT_TRUE(info->_hpBar && info->_buffPanel && info->_skillPanel);
  auto* num = dynamic_cast<platform::GTextField*>(info->_hpBar->GetChild("num"));
  ASSERT_NE(num, nullptr);
  EXPECT_EQ(num->Text(), "?") << "nobody seated";
  EXPECT_DOUBLE_EQ(info->_hpBar->Value(), 0);
  EXPECT_EQ(info->_skillPanel->_ctrlEmpty->SelectedIndex(), 1);
  EXPECT_EQ(info->_buffPanel->_state->SelectedIndex(), 1) << "no buff collected";
  EXPECT_EQ(info->_buffPanel->_count->Text(), "3");

  // Four leading lines come before the data in these tables. Rows 70 and 71 both belong to hero
  // 101 and have 0 in every unlock column, so both are expected in the list.
  player::LoadCsvText(config::SkillTable::Instance(),
                      "ID,BaseID,ShowGroup,@Name,HeroID,UnlockStar,UnlockSubStar,UnlockGrade\n"
                      "int32,int32,int32,string,int32,int32,int32,int32\na,b,c,d,e,f,g,h\n,,,,,,,\n"
                      "70,70,70,Strike,101,0,0,0\n71,71,71,Frost Nova,101,0,0,0\n");
  SeatHeroes(hero::HeroTestBed::Hero("a", 101, 5, 1, 900, "\"Attributes\": [{\"Type\": 1, \"Value\": 80000}]"));
  bed_.Push("GlacierBattleNotify", R"({"skillBuildCount": 3, "health": 5000, "playerLevel": 1, "playerExp": 0, "buffList": [501],
                                       "skillList": [71, 71]})");
  ASSERT_TRUE(bed_.StepUntil([&] { return num->Text() != "?"; }));
  // The pushed health is in ten-thousandths of the maximum: 5000 / 10000 x 80000 = 40000, which
  // also puts the bar at 0.5.
  EXPECT_EQ(num->Text(), "40000/80000");
  EXPECT_DOUBLE_EQ(info->_hpBar->Value(), 0.5);
  EXPECT_EQ(info->_buffPanel->_state->SelectedIndex(), 0);
  EXPECT_EQ(info->_buffPanel->_list->NumItems(), 1);
  const GlacierInfoSkillPanel& skills = *info->_skillPanel;
  EXPECT_EQ(skills._ctrlEmpty->SelectedIndex(), 0);
  ASSERT_EQ(skills.skills.size(), 2u);
  // Frost Nova is expected first although its row comes second in the table: the collected skill
  // leads, and the uncollected Strike follows without a multiplier.
  auto* nova = dynamic_cast<GlacierInfoSkillItem*>(skills._skillList->GetItemAt(0));
  auto* strike = dynamic_cast<GlacierInfoSkillItem*>(skills._skillList->GetItemAt(1));
  ASSERT_TRUE(nova && strike);
  EXPECT_EQ(nova->_name->Text(), "Frost Nova x 3") << "two collected levels and its own";
  EXPECT_EQ(strike->_name->Text(), "Strike");

  // The second hero selected, then the line-up shortened to one: the first hero is shown again.
  GlacierInfoSkillPanel& panel = *info->_skillPanel;
  SeatHeroes(hero::HeroTestBed::Hero("a", 101, 5, 1) + ", " + hero::HeroTestBed::Hero("b", 102, 5, 2));
  bed_.Push("GlacierBattleNotify", R"({"skillBuildCount": 3, "health": 5000, "playerLevel": 1, "playerExp": 0})");
  // Select(1) needs the second hero to be in the panel, so the wait is on the panel's own list.
  ASSERT_TRUE(bed_.StepUntil([&] { return panel.heroes.size() == 2; }));
  panel.Select(1);
  EXPECT_EQ(panel.selected, 1);
  EXPECT_TRUE(panel.skills.empty()) << "hero 102 has no skill rows";
  SeatHeroes(hero::HeroTestBed::Hero("a", 101, 5, 1));
  bed_.Push("GlacierBattleNotify", R"({"skillBuildCount": 3, "health": 5000, "playerLevel": 1, "playerExp": 0})");
  ASSERT_TRUE(bed_.StepUntil([&] { return panel.heroes.size() == 1; }));
  // Index 1 does not exist in a list of one, so the selection has to fall back to 0. The two
  // skills are hero 101's table rows, as this push names no collected ones.
  EXPECT_EQ(panel.selected, 0);
  EXPECT_EQ(panel.skills.size(), 2u);
}

// Opens the board twice: with two sweeps it brings up the sweep dialog unasked, with none it only
// changes its page. The tables and the card must be in place before the first opening, because the
// sweep follows at once.
TEST_F(GlacierInfoScreensTest, AClearedExpeditionWithSweepsOpensTheSweepWithTheCardsBonus) {
  // Two rows tell the lookups apart: row 2 pays 100, while picking row 1 would start from 20 and
  // miss the expected 150.
  player::LoadCsvText(config::GlacierEventBattleTable::Instance(), "ID,FarmAward\n\n\n\n1,\"1001,20\"\n2,\"1001,100\"\n");
  player::LoadCsvText(
      config::PayStoreTable::Instance(),
      "GoodsID,StoreType,@Name,Price,Param1\nstring,PayStoreType,string,int32,int32\na,b,c,d,e\n,,,,\n510,1,Card,600,12\n");
  // The chain behind the bonus: the goods parameter 510 leads to the store row, its Param1 gives
  // card 12, and addition row 12 names item 1001, the same item as in FarmAward. Its value 50
  // lifts 100 to 150.
  player::LoadCsvText(config::MonthCardAdditionTable::Instance(),
                      "ID,AdditionType,AdditionID,AdditionValue\nint32,AdditionType,int32,float\na,b,c,d\n,,,\n12,0,1001,50\n");
  bed_.Push("MonthCardNotify", R"({"isInit": true, "infoList": [{"ID": 12, "ExpireDay": 1, "ExpireTime": 0, "IsDraw": false}]})");
  ClearTheLastSeason(2);
  ASSERT_EQ(bed_.Glacier().GetState(), GlacierSeasonState::Clear);
  auto board = bed_.Open<GlacierDialog>(GlacierDialog::DialogName);
  ASSERT_TRUE(board);
  EXPECT_EQ(board->_mopup->SelectedIndex(), 1);
  EXPECT_EQ(board->_showCard->SelectedIndex(), 1);
  auto sweep = bed_.Visible<GlacierMopUpDialog>(GlacierMopUpDialog::DialogName);
  ASSERT_TRUE(sweep) << "the sweep opens by itself";
  // The row keyed by the row count: 100 of item 1001, raised by the card to 150.
  ASSERT_EQ(sweep->_list->NumItems(), 1);
  home::HomeTestCell* cell = bed_.Home().CellOf(sweep->_list->GetItemAt(0));
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->shownId, 1001);
  EXPECT_EQ(cell->shownNum, 150);
  EXPECT_TRUE(cell->clickDefault);
  EXPECT_EQ(sweep->_showGlacierTips->SelectedIndex(), 1);
  sweep->_okBtn->FireClick();
  // The sweep travels as a cell request but belongs to no cell, hence the index 0 expected below.
  ASSERT_TRUE(bed_.WaitCells(1));
  EXPECT_EQ(bed_.SentCells().back().reqType, pbproto::GlacierRequestType::GlacierRequestFarm);
  EXPECT_EQ(bed_.SentCells().back().index, 0);
  EXPECT_TRUE(bed_.Closed(GlacierMopUpDialog::DialogName));
  board->Close();
  ASSERT_TRUE(bed_.Closed(GlacierDialog::DialogName));

  // No sweep left: page 2 and the sweep screen stays shut.
  ClearTheLastSeason(0);
  board = bed_.Open<GlacierDialog>(GlacierDialog::DialogName);
  ASSERT_TRUE(board);
  // The two season messages differ in FarmTimes alone, so the change from page 1 to page 2 comes
  // from the sweep count.
  EXPECT_EQ(board->_mopup->SelectedIndex(), 2);
  EXPECT_TRUE(bed_.Closed(GlacierMopUpDialog::DialogName));
}

// The sweep screen stays on screen for a frame or more after its button closes it: a second tap in
// that time must not spend a second sweep.
TEST_F(GlacierInfoScreensTest, ADoubleTapOnTheSweepSpendsOneSweep) {
  player::LoadCsvText(config::GlacierEventBattleTable::Instance(), "ID,FarmAward\n\n\n\n1,\"1001,20\"\n");
  ClearTheLastSeason(2);
  auto board = bed_.Open<GlacierDialog>(GlacierDialog::DialogName);
  ASSERT_TRUE(board);
  auto sweep = bed_.Visible<GlacierMopUpDialog>(GlacierMopUpDialog::DialogName);
  ASSERT_TRUE(sweep && sweep->_okBtn);
  const std::size_t before = bed_.SentCells().size();
  // Both clicks fire with no frame between them, so the second one arrives while the dialog is
  // still there.
  sweep->_okBtn->FireClick();
  sweep->_okBtn->FireClick();
  ASSERT_TRUE(bed_.WaitCells(before + 1));
  // WaitCells can return as soon as the first request is in. Five more frames give a wrong second
  // one time to arrive before the count is checked.
  bed_.StepFrames(5);
  EXPECT_EQ(bed_.SentCells().size(), before + 1) << "one sweep";
  EXPECT_EQ(bed_.SentCells().back().reqType, pbproto::GlacierRequestType::GlacierRequestFarm);
}

// Season 4 of 5 leaves the expedition uncleared. The card still has to show its id and goods, but
// a tap on buy must end in a tip and not in a payment.
TEST_F(GlacierInfoScreensTest, TheCardIsShownButNotSoldBeforeTheLastSeasonIsCleared) {
  player::LoadCsvText(
      config::PayStoreTable::Instance(),
      "GoodsID,StoreType,@Name,Price,Param1\nstring,PayStoreType,string,int32,int32\na,b,c,d,e\n,,,,\n510,1,Card,600,12\n");
  bed_.Push("GlacierSeasonNotify", R"({"season": 4, "endTime": 1798600000, "adTimes": 0, "isInit": true,
                                       "cells": [{"index": 10001, "EventID": 101}]})");
  auto screen = bed_.Open<GlacierVIPBuyDialog>(GlacierVIPBuyDialog::DialogName);
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen->card && screen->card->_buyBtn);
  EXPECT_EQ(screen->card->_id, 12);
  EXPECT_EQ(screen->card->_goodId, "510");
  // The tips are reached through a static call and not through this screen, so an older entry
  // would end the wait below before the tap is handled.
  GlacierTestBed::Tips().clear();
  screen->card->_buyBtn->Content()->FireClick();
  ASSERT_TRUE(bed_.StepUntil([] { return !GlacierTestBed::Tips().empty(); }));
  EXPECT_EQ(GlacierTestBed::Tips().back(), "GlacierVIPCardGet");
  // Checked after the tip has appeared: the tap has been handled by then, so 0 means that it
  // started no payment.
  EXPECT_EQ(bed_.Home().Received("PayStartRequest"), 0);
}

// A held glacier card whose reward of the day waits: the card's get button, tapped, claims it
// for that card; once the server marks it drawn the button greys.
TEST_F(GlacierInfoScreensTest, TheHeldCardsGetButtonClaimsTheDaysReward) {
  player::LoadCsvText(
      config::PayStoreTable::Instance(),
      "GoodsID,StoreType,@Name,Price,Param1\nstring,PayStoreType,string,int32,int32\na,b,c,d,e\n,,,,\n510,1,Card,600,12\n");
  const std::int32_t cardId = GlacierHelper::GlacierCardId();
  ASSERT_EQ(cardId, 12);
  core::GameAgentBase::Default()->Get<commerce::MonthCardData>();
  const auto push = [&](bool drawn) {
    bed_.Push("MonthCardNotify", R"({"isInit": false, "infoList": [{"ID": )" + std::to_string(cardId) +
                                     R"(, "ExpireDay": 0, "ExpireTime": 1900000000, "IsDraw": )" + (drawn ? "true" : "false") +
                                     "}]}");
  };
  push(false);
  // The red dot shows that the undrawn reward has reached the client before the screen opens, so
  // the button is expected to start out enabled.
  ASSERT_TRUE(bed_.StepUntil([] { return GlacierHelper::CheckGlacierCardRedDot(); }));
  auto screen = bed_.Open<GlacierVIPBuyDialog>(GlacierVIPBuyDialog::DialogName);
  ASSERT_TRUE(screen && screen->card && screen->card->_getBtn);
  EXPECT_FALSE(screen->card->_getBtn->Grayed());
  const int before = bed_.Home().Received("MonthCardRequest");
  screen->card->_getBtn->FireClick();
  ASSERT_TRUE(bed_.StepUntil([&] { return bed_.Home().Received("MonthCardRequest") == before + 1; }));
  push(true);
  ASSERT_TRUE(bed_.StepUntil([&] { return screen->card->_getBtn->Grayed(); }));
  // The click is fired on the greyed button as well, and the frames after it leave time for a
  // mistaken request to reach the server before the counts are compared.
  screen->card->_getBtn->FireClick();
  bed_.StepFrames(5);
  EXPECT_EQ(bed_.Home().Received("MonthCardRequest"), before + 1) << "a drawn reward is not claimed again";
}

}  // namespace
}  // namespace contest
