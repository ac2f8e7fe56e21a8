/*
 * Runs the two-card skill panel inside a real battle dialog, against a world built afresh for each
 * test. Open builds the world and the dialog, Offer fills the world's skillCardResult, and
 * stepping the bed lets the panel notice the cards and show itself. Open therefore has to come
 * before Offer, AutoOn or the cell helpers, which use the world and panel it creates. The checks
 * then read both sides: controller pages and texts on the panel, and levels, pause count and build
 * counters in the world. The auto-battle switch and one client parameter are static, so the
 * fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "battle/core/BattleParts.h"
#include "battle/core/BattleRows.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/PlayerEntity.h"
#include "battle/skill/SkillBuildData.h"
#include "battleui/BattleDialog.h"
#include "battleui/SkillBuildPanel.h"
#include "battleui/TowerSkillBuildPanel.h"
#include "battleui/testing/BattleScreensBed.h"
#include "data/params/BattleUi.h"
#include "modes/ModeServices.h"
#include "net/messages/battle.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIPackage.h"

namespace battle {
namespace tower_panel_test {

using BT = pbproto::BattleType;

// Cards differ only in id and hero. The tests recognise a chosen card by its ID, so ids within one
// offer should stay distinct.
SkillCard Card(std::int32_t id, std::int32_t heroId = 0) { return SkillCard(id, SkillCardSource::Add, 0, 1, 5, heroId, 0); }

// Without the variable the path is relative to the working directory. The null test matters
// because a std::string can't be built from a null pointer.
std::string UiDir() {
  const char* dir = std::getenv("CLIENT_SOURCE_DIR");
  return std::string(dir ? dir : ".") + "/testdata/ui/";
}

class TowerSkillBuildPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed_.LogIn();
    // A static flag keeps its value from one test to the next, so each test starts with auto
    // battle off.
    AutoBattleData::IsOn = false;
    savedTakeAll_ = config::ClientParameterTable::ClanBossOneBattleCanRougeUseTimes;
  }
  void TearDown() override {
    // The dialog lets go of the world while h_ still owns it. dialog_ is null when a test stopped
    // before Open reached the dialog.
    if (dialog_) dialog_->SetWorld(nullptr);
    // The trial test installs a callback that captures one of its local variables by reference, so
    // it must not outlive that test.
    modes::ModeServices::Get().monthCardChanged = nullptr;
    AutoBattleData::IsOn = false;
    config::ClientParameterTable::ClanBossOneBattleCanRougeUseTimes = savedTakeAll_;
  }
  // A battle of the type, its first offer given (skillBuildSum 1) with `initBuild`
  // opening offers, over the battle dialog.
  void Open(BT type, std::int32_t initBuild, std::int32_t trialBase = 3) {
    testkit::BattleWorldBuilder builder;
    builder.Type(type)
        .Init([](BattleInitData& d) {
          d.param1 = 101;
          d.battleUid = "b-58";
        })
        .Parameters([trialBase](BattleClientParameters& p) {
          p.TrailBaseNum = trialBase;
          p.DailyDungeonBaseNum = 2;
          // Two delays, picked by the secondIndex given to AutoOn: index 0 is no wait and index 1
          // is 1000 seconds, long enough to inspect the panel before it acts.
          p.AutoBattleSeconds = {0.0f, 1000.0f};
        });
    // Only levels 2 and 3 have rows. Reaching level 2 gives an upgradeExp of 40, while level 5
    // finds no row and gives -1.
    builder.Tables().Add(testkit::LevelRow(2, 40)).Add(testkit::LevelRow(3, 60));
    h_ = builder.Build();
    world().map.mapId = 101;
    world().skillCardResult = std::make_shared<SkillCardResult>();
    // Data the builder has already made is kept, and only its opening count is overwritten.
    if (!world().skillBuildData) world().skillBuildData = std::make_shared<SkillBuildDataBase>();
    world().skillBuildData->initBuildCount = initBuild;
    // One offer counts as given already. With four opening offers that leaves three to come, which
    // is the skillBuildCount the trial test expects.
    world().player().skillBuildSum = 1;
    world().player().level = 1;
    dialog_ = bed_.OpenBattleDialog(world());
    ASSERT_NE(dialog_, nullptr);
    panel_ = dialog_->_towerSkillBuildPanel;
    ASSERT_NE(panel_, nullptr);
  }
  BattleWorld& world() { return *h_.world; }
  void Offer(std::vector<SkillCard> cards) { world().skillCardResult->Setup(cards); }
  void OfferFour() { Offer({Card(11), Card(12), Card(13), Card(14)}); }
  // Call it after Open, since the data is built on the world. Setting the data before the switch
  // means auto battle is never on here without its delay index.
  void AutoOn(std::int32_t secondIndex) {
    world().autoBattleData = std::make_shared<AutoBattleData>(world());
    world().autoBattleData->secondIndex = secondIndex;
    AutoBattleData::IsOn = true;
  }
  SkillBuildItem* CardCell(int i) { return dynamic_cast<SkillBuildItem*>(panel_->list->GetItemAt(i)); }
  UnitTowerPart* Step(int i) { return dynamic_cast<UnitTowerPart*>(panel_->list2->GetItemAt(i)); }
  // A missing step or controller reads as -1, a page no test expects, so the check fails instead
  // of dereferencing null.
  std::int32_t StepPage(int i) { return Step(i) && Step(i)->_state ? Step(i)->_state->SelectedIndex() : -1; }
  // infoList is spliced into the message as it stands, so it has to be a complete JSON array.
  void PushAdditions(std::string_view infoList) {
    bed_.Modes().Push("AdditionNotify", std::string(R"({"isInit": true, "infoList": )") + std::string(infoList) + "}");
  }

  BattleScreensBed bed_;
  testkit::BattleHarness h_;
  std::shared_ptr<BattleDialog> dialog_;
  std::shared_ptr<TowerSkillBuildPanel> panel_;
  std::int32_t savedTakeAll_ = 0;
};

TEST_F(TowerSkillBuildPanelTest, OnlyTwoOfFourModesOpenIt) {
  // A chapter battle leaves its offers to the one-card panel.
  Open(BT::BattleSection, 5);
  OfferFour();
  bed_.Step(3);
  EXPECT_FALSE(panel_->visible());
  EXPECT_TRUE(dialog_->_skillBuildPanel->visible());
}

// Three base offers and one extra for sale make four steps. Buying the extra moves the fourth step
// from page 3 to page 4 and raises the opening count from 3 to 4.
TEST_F(TowerSkillBuildPanelTest, TrialBaseThreeShowsFourStepsAndThePrivilegeAddsAnOffer) {
  platform::UIPackage::AddPackageFromFile(UiDir() + "Tower.json");
  // The purchase dialog needs a row with its package and component here, because the tap on the
  // fourth step opens it by this name.
  ui::UITemplateRow& row = bed_.Modes().Hero().Player().Rows()["TowerVIPBuyDialog"];
  row.Name = "TowerVIPBuyDialog";
  row.Package = {"Tower"};
  row.Component = "TowerVIPBuyDialog";
  row.Layer = ui::DialogLayer::Popop;
  bool privilegeChanged = false;
  // The callback reads the local flag on each call, so the test can report a change for a single
  // step and then take it back.
  modes::ModeServices::Get().monthCardChanged = [&] { return privilegeChanged; };

  Open(BT::BattleTrial, 3);
  OfferFour();
  bed_.Step(3);
  ASSERT_TRUE(panel_->visible());
  // The open panel holds one pause on the battle. The confirming tests expect it to be back at 0
  // once the panel closes.
  EXPECT_EQ(world().pauseCount, 1);
  EXPECT_EQ(panel_->ProgressCount(), 4);
  EXPECT_EQ(panel_->_progress->SelectedIndex(), 1);
  ASSERT_EQ(panel_->list2->NumItems(), 4);
  EXPECT_TRUE(panel_->list2->Visible());
  EXPECT_EQ(StepPage(0), 1);  // the current offer
  EXPECT_EQ(StepPage(1), 0);
  EXPECT_EQ(StepPage(2), 0);
  EXPECT_EQ(StepPage(3), 3);  // the extra offer, to buy
  EXPECT_EQ(Step(3)->_num->Text(), "4");
  EXPECT_EQ(panel_->list->NumItems(), 4);

  BattleScreensBed::Tap(Step(3));
  EXPECT_NE(bed_.WaitOpen("TowerVIPBuyDialog"), nullptr);

  // The purchase arrives as the addition and a changed month-card node.
  PushAdditions(R"([{"additionType": 407, "additionID": 0, "value": 1}])");
  privilegeChanged = true;
  bed_.Step(1);
  privilegeChanged = false;
  EXPECT_EQ(StepPage(3), 4);
  EXPECT_EQ(world().skillBuildData->initBuildCount, 4);
  EXPECT_EQ(world().player().skillBuildCount, 3);  // four opening offers, one given
}

// DailyDungeonBaseNum is 2, so two steps appear and none is for sale. The second shows page 4, the
// page the trial's extra step takes once it is bought.
TEST_F(TowerSkillBuildPanelTest, ADailyDungeonShowsNoExtraStep) {
  Open(BT::BattleDailySection, 2);
  OfferFour();
  bed_.Step(3);
  ASSERT_TRUE(panel_->visible());
  EXPECT_EQ(panel_->ProgressCount(), 2);
  EXPECT_EQ(StepPage(0), 1);
  EXPECT_EQ(StepPage(1), 4);
}

TEST_F(TowerSkillBuildPanelTest, MarksTwoThenConfirmsAndLevelsTheGlacierWallOnTheSecondCard) {
  Open(BT::BattleGlacier, 0);  // past the opening offers
  OfferFour();
  bed_.Step(3);
  ASSERT_TRUE(panel_->visible());
  EXPECT_EQ(panel_->ProgressCount(), 0);
  EXPECT_EQ(panel_->_progress->SelectedIndex(), 0);
  EXPECT_TRUE(panel_->_okBtn->Grayed());

  // Too few marks: the tip, and the mark stays.
  BattleScreensBed::Tap(CardCell(0));
  // The tap before marked this card, so selecting it again leaves nothing chosen.
  panel_->OnSelect(CardCell(0)->card);
  EXPECT_TRUE(panel_->ChosenCards().empty());  // a second tap unmarks
  panel_->OnSelect(CardCell(2)->card);
  panel_->ConfirmCard();
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"TowerSkillChooseDesc"}));
  ASSERT_EQ(panel_->ChosenCards().size(), 1u);
  EXPECT_TRUE(panel_->visible());

  panel_->OnSelect(CardCell(1)->card);
  panel_->OnSelect(CardCell(3)->card);  // a third card while two are marked: nothing
  ASSERT_EQ(panel_->ChosenCards().size(), 2u);
  // Chosen cards keep the order of marking, not of the cells: cell 2 (card 13) was marked before
  // cell 1 (card 12).
  EXPECT_EQ(panel_->ChosenCards()[0].ID, 13);
  EXPECT_EQ(panel_->ChosenCards()[1].ID, 12);
  EXPECT_EQ(CardCell(2)->state->SelectedIndex(), 1);
  EXPECT_EQ(CardCell(3)->state->SelectedIndex(), 0);
  EXPECT_FALSE(panel_->_okBtn->Grayed());

  BattleScreensBed::Tap(panel_->_okBtn);
  EXPECT_FALSE(panel_->visible());
  EXPECT_EQ(world().pauseCount, 0);
  EXPECT_FALSE(world().skillCardResult->HasCards());
  // Two cards together give one level here, from 1 to 2. The snake battle below gives one level
  // per card.
  EXPECT_EQ(world().player().level, 2);
  EXPECT_EQ(world().player().upgradeExp, 40);
  EXPECT_EQ(world().skillBuildData->initChooseBuildCount, 1);
  EXPECT_TRUE(panel_->ChosenCards().empty());
}

TEST_F(TowerSkillBuildPanelTest, SnakeTakeAllTakesEveryCardLevelsEachAndCountsOneUse) {
  // The limit within one battle is 1, while the addition of 2.9 shows as 2 uses left. The battle
  // limit is what hides the button on the second offer.
  config::ClientParameterTable::ClanBossOneBattleCanRougeUseTimes = 1;
  PushAdditions(R"([{"additionType": 698, "additionID": 0, "value": 2.9}])");
  Open(BT::BattleSnake, 0);
  world().clanBossBuildData = std::make_shared<ClanBossBuildData>();
  panel_->_clanBossRougeUse->SetText("Left: {count}");  // the designed text around its variable
  OfferFour();
  bed_.Step(3);
  ASSERT_TRUE(panel_->visible());
  EXPECT_EQ(panel_->_page->SelectedIndex(), 1);
  EXPECT_EQ(panel_->_clanBossRougeUse->Text(), "Left: 2");

  // Earlier traffic is dropped so that the count of one request below belongs to the tap alone.
  bed_.Modes().Hero().Player().Loop().Server().ClearReceived();
  BattleScreensBed::Tap(panel_->_clanBossRougeUseBtn);
  EXPECT_FALSE(panel_->visible());
  // Four cards raise level 1 to 5, one level each.
  EXPECT_EQ(world().player().level, 5);
  EXPECT_EQ(world().player().upgradeExp, -1);  // no row for level 5
  EXPECT_EQ(world().clanBossBuildData->GetClanBossRougeUseTimes(), 1);
  bed_.Modes().Hero().WaitRequests("PlayerValueSetRequest", 1);
  const auto sets = bed_.Modes().Hero().Requests<pbproto::PlayerValueSetRequest>("PlayerValueSetRequest");
  ASSERT_EQ(sets.size(), 1u);
  EXPECT_EQ(sets[0].type, pbproto::PlayerValueType::PlayerValueClanBossRougeUseTimes);
  EXPECT_EQ(sets[0].subType, 0);
  EXPECT_EQ(sets[0].value, 1u);

  // This battle's uses are spent: the next offer hides the button, and two marked cards level twice.
  OfferFour();
  bed_.Step(2);
  ASSERT_TRUE(panel_->visible());
  EXPECT_EQ(panel_->_page->SelectedIndex(), 0);
  panel_->OnSelect(CardCell(0)->card);
  panel_->OnSelect(CardCell(1)->card);
  panel_->ConfirmCard();
  // Level 5 plus one for each of the two marked cards.
  EXPECT_EQ(world().player().level, 7);
}

TEST_F(TowerSkillBuildPanelTest, AutoBattleMarksItsTwoCardsAndTakesThemAfterTheDelay) {
  Open(BT::BattleGlacier, 0);
  AutoOn(1);  // a delay long enough to look
  OfferFour();
  bed_.Step(3);
  ASSERT_TRUE(panel_->visible());
  ASSERT_EQ(panel_->AutoRecommendCards().size(), 2u);
  ASSERT_EQ(panel_->RecommendCards().size(), 2u);
  int marked = 0;
  // Only the number of marked cells is counted, so the test does not depend on which cards are
  // recommended.
  for (int i = 0; i < 4; ++i) marked += CardCell(i)->state->SelectedIndex() == 1 ? 1 : 0;
  EXPECT_EQ(marked, 2);
  EXPECT_EQ(panel_->_autoController->SelectedIndex(), 1);

  // The delay runs out: both are taken.
  world().autoBattleData->secondIndex = 0;
  bed_.StepUntil([&] { return !panel_->visible(); });
  EXPECT_FALSE(panel_->visible());
  EXPECT_FALSE(world().skillCardResult->HasCards());
  EXPECT_EQ(world().pauseCount, 0);
}

TEST_F(TowerSkillBuildPanelTest, ATapWithAutoBattleOnTurnsItOffAndTheFirstTrialRefusesTheToggle) {
  Open(BT::BattleTrial, 3);
  AutoOn(1);
  OfferFour();
  bed_.Step(3);
  ASSERT_TRUE(panel_->visible());
  panel_->OnSelect(CardCell(0)->card);
  // The switch goes off at once inside OnSelect, while the controller page is checked only after
  // another step.
  EXPECT_FALSE(AutoBattleData::IsOn);
  bed_.Step(1);
  EXPECT_EQ(panel_->_autoController->SelectedIndex(), 0);
  // No trial cleared yet: the toggle only tells why.
  bed_.Tips().clear();
  BattleScreensBed::Tap(panel_->_btnAuto);
  EXPECT_EQ(bed_.Tips(), (std::vector<std::string>{"AutoBattleFirstTrial"}));
  EXPECT_FALSE(AutoBattleData::IsOn);
}

}  // namespace tower_panel_test
}  // namespace battle
