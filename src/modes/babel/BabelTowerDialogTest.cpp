// The babel tower screen over its package against the local game server: the first slice, the
// climb played from the previous slice, the free challenges left, and the chest floor that
// blocks input, opens and then sends the draw.
#include <gtest/gtest.h>

#include "config/BabelTowerTable.h"
#include "config/ConsumeTable.h"
#include "config/rules/Home.h"
#include "config/rules/Modes.h"
#include "config/rules/Replay.h"
#include "core/GameAgent.h"
#include "hero/testing/HeroTestBed.h"
#include "modes/ModeServices.h"
#include "modes/babel/BabelTowerData.h"
#include "modes/babel/BabelTowerDialog.h"
#include "modes/babel/BabelTowerServices.h"
#include "modes/chapter/ChapterData.h"
#include "modes/testing/ModeScreensBed.h"
#include "net/messages/babeltower.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/plan.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Stage.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/MoneyResWidget.h"

namespace modes {
namespace {

// Runs the dialog on a small tower built in memory. Configuration values, service hooks and
// screenAwardId are static, so the fixture saves or resets what its tests change.
class BabelTowerDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Season 1: floors 1 to 20, floor 5 a chest.
    std::string floors = "ID,Season,Type\n\n\n\n";
    // The reader expects four heading lines before the data; only the column names matter here, so
    // the other three are blank. Columns left out, such as the required section, are not needed by
    // these tests.
    for (int f = 1; f <= 20; ++f) floors += std::to_string(f) + ",1," + (f == 5 ? "2" : "1") + "\n";
    player::LoadCsvText(config::BabelTowerTable::Instance(), floors);
    savedFree_ = config::ParameterTable::BabelTowerFreeNumPerDay;
    config::ParameterTable::BabelTowerFreeNumPerDay = 10;
    // Makes each test start as if the tower had never been shown; a floor left by an earlier test
    // would make Refresh play a climb.
    BabelTowerData::screenAwardId = -1;
    bed_.Agent().Get<BabelTowerData>();  // preloaded by the game
    bed_.LogIn();
    bed_.Profile(30, 1);
  }
  // Puts back the configuration and unloads the tables so later tests do not see this tower, its
  // prices or the fake purchase dialog.
  void TearDown() override {
    config::ParameterTable::BabelTowerFreeNumPerDay = savedFree_;
    config::ParameterTable::BabelTowerConsumeId = savedPurchase_.consumeId;
    config::ParameterTable::BabelTowerConsumeMaxDaily = savedPurchase_.maxDaily;
    config::ParameterTable::BabelTowerCombatTksMaxNum = savedPurchase_.tksMax;
    config::ParameterTable::BabelTowerCombatCost = savedPurchase_.cost;
    BabelTowerServices::Reset();
    config::ConsumeTable::Instance().Unload();
    config::BabelTowerTable::Instance().Unload();
    BabelTowerData::screenAwardId = -1;
  }
  // Pushes the tower's state as the server would, then steps so that it arrives before the dialog
  // is opened. `floor` is the one to be fought next, so the floors below it count as passed.
  void Tower(std::int32_t floor, std::int32_t challenges) {
    bed_.Modes().Push("BabelTowerNotify", "{\"BabelTowerID\": " + std::to_string(floor) +
                                              ", \"Round\": 1, \"TodayChallengeNum\": " + std::to_string(challenges) + "}");
    bed_.Step(2);
  }
  // The member initializers read the configuration when the fixture is constructed, before SetUp
  // and the test body, so savedPurchase_ holds the values from before any change.
  struct Purchase {
    std::int32_t consumeId = config::ParameterTable::BabelTowerConsumeId;
    std::int32_t maxDaily = config::ParameterTable::BabelTowerConsumeMaxDaily;
    std::int32_t tksMax = config::ParameterTable::BabelTowerCombatTksMaxNum;
    std::vector<std::int32_t> cost = config::ParameterTable::BabelTowerCombatCost;
  };
  ModeScreensBed bed_;
  std::int32_t savedFree_ = 0;
  Purchase savedPurchase_;
};

TEST_F(BabelTowerDialogTest, TheFirstSliceShowsFourFloorsAndTheFreeChallengesLeft) {
  Tower(1, 4);
  auto dialog = bed_.Open<BabelTowerDialog>();
  ASSERT_NE(dialog, nullptr);
  // Floor 1 makes the slice start at 0, which is raised to 1 and followed by three more floors
  // instead of four.
  EXPECT_EQ(dialog->_levels, (std::vector<std::int32_t>{4, 3, 2, 1}));
  EXPECT_FALSE(dialog->_needPlay);
  // The page is set only after PlayAnimation's yield, so a few steps must pass before it can be
  // checked.
  bed_.Step(3);
  EXPECT_EQ(dialog->_state->SelectedIndex(), 0);
  EXPECT_EQ(dialog->_Times->Text(), "6/10");
}

// Without a first babel team the screen saves one from the heroes seated in the main line-up (not
// from another plan), with the wall's equipped skills.
TEST_F(BabelTowerDialogTest, TheFirstTeamStartsFromTheMainLineUp) {
  using HT = hero::HeroTestBed;
  bed_.Modes().Hero().PushHeroes("{\"isInit\": true, \"infoList\": [" + HT::Hero("a", 101, 5, 2) + ", " +
                                 HT::Hero("b", 102, 5, 1) + ", " + HT::Hero("c", 103, 5, 0) + "]}");
  // The trial plan holds another hero: it must not become the babel team.
  bed_.Modes().Push("PlanNotify", R"({"isInit": true, "infoList": [{"PlanID": 1, "HeroUidList": ["c"]}]})");
  // Set before the dialog opens, because OnOpen already reads it when it saves the first team.
  ModeServices::Get().wallEquippedSkills = [] { return std::vector<std::int32_t>{7, 0, 0}; };
  Tower(1, 0);
  auto dialog = bed_.Open<BabelTowerDialog>();
  ASSERT_NE(dialog, nullptr);
  bed_.Modes().Hero().WaitRequests("PlanSaveRequest", 1);
  const auto saves = bed_.Modes().Hero().Requests<pbproto::PlanSaveRequest>("PlanSaveRequest");
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0].PlanID, static_cast<std::int32_t>(pbproto::PlanDefine::PlanDefineBabelTower1));
  // The order follows the last number given to Hero: b has 1 and a has 2. Hero c has 0 and is left
  // out, although the other plan holds it.
  EXPECT_EQ(saves[0].HeroUidList, (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(saves[0].WallSkillList, (std::vector<std::int32_t>{7, 0, 0}));
  // TearDown does not reset ModeServices, so the hook is removed here.
  ModeServices::Get().wallEquippedSkills = nullptr;
}

TEST_F(BabelTowerDialogTest, AClimbMadeElsewhereIsPlayedFromThePreviousSlice) {
  // Floors up to 7 passed elsewhere; the screen last showed 7.
  BabelTowerData::screenAwardId = 7;
  Tower(8, 4);
  auto dialog = bed_.Open<BabelTowerDialog>();
  ASSERT_NE(dialog, nullptr);
  // The slice starts at 8 - 2 = 6 and takes four more floors, so it is still the one that floor 7
  // had.
  EXPECT_EQ(dialog->_levels, (std::vector<std::int32_t>{10, 9, 8, 7, 6}));
  EXPECT_EQ(BabelTowerData::screenAwardId, 8);
  EXPECT_TRUE(dialog->_needPlay);
  bed_.Step(20);  // a third of the climb
  EXPECT_TRUE(dialog->_needPlay);
  // _needPlay drops and the page is set in the same resumption of PlayAnimation, so the page can
  // be checked right after this wait.
  ASSERT_TRUE(bed_.StepUntil([&] { return !dialog->_needPlay; }));
  EXPECT_EQ(dialog->_state->SelectedIndex(), 1);
}

TEST_F(BabelTowerDialogTest, AChestFloorBlocksInputOpensThenDraws) {
  Tower(5, 0);
  auto dialog = bed_.Open<BabelTowerDialog>();
  ASSERT_NE(dialog, nullptr);
  // Floor 5 has type 2, the chest, and GetBtnState answers 1 for it before looking at any section.
  ASSERT_EQ(dialog->btnState, 1);
  ASSERT_NE(dialog->_curItme, nullptr);
  ModeScreensBed::Tap(dialog->_startBtn);
  EXPECT_FALSE(platform::Stage::Inst().Touchable());
  // These steps stay within the chest's one second, so nothing may have been sent yet.
  bed_.Step(30);
  EXPECT_TRUE(bed_.Modes().Hero().Requests<pbproto::BabelTowerRequest>("BabelTowerRequest").empty());
  bed_.Modes().Hero().WaitRequests("BabelTowerRequest", 1);
  const auto sent = bed_.Modes().Hero().Requests<pbproto::BabelTowerRequest>("BabelTowerRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::BabelTowerRequestType::BabelTowerRequestDraw);
  EXPECT_EQ(sent[0].Id, 5);
  // Input is given back in the same callback that sends the draw, just before it, so once the
  // request has arrived the stage must be touchable.
  EXPECT_TRUE(platform::Stage::Inst().Touchable());
}

// The ticket cell's add button starts the day's ticket purchase: the tower's offer of its
// Consume row at the day's first price.
TEST_F(BabelTowerDialogTest, TheTicketCellsAddButtonOffersTheDaysPurchase) {
  // Here the heading lines are filled in: names, types, flags and an empty one. Cost holds two
  // prices as id and count, 10 and then 20 of item 2; Value gives one of item 9.
  player::LoadCsvText(config::ConsumeTable::Instance(),
                      "ID,Cost,Value\nint32,list<int32>,list<int32>\ni,c,c\n,,\n7001,\"2;10;2;20\",\"9;1\"\n");
  config::ParameterTable::BabelTowerConsumeId = 7001;
  config::ParameterTable::BabelTowerConsumeMaxDaily = 5;
  config::ParameterTable::BabelTowerCombatTksMaxNum = 10;
  config::ParameterTable::BabelTowerCombatCost = {9, 2};
  std::vector<BabelTicketOffer> offers;
  // The fake records the offer and returns no dialog, so the test sees what would be offered
  // without buying anything.
  BabelTowerServices::Get().openBuyDialog = [&offers](const BabelTicketOffer& offer,
                                                      std::function<void()>) -> platform::Task<std::shared_ptr<ui::UIDialog>> {
    offers.push_back(offer);
    co_return nullptr;
  };
  Tower(1, 4);
  auto dialog = bed_.Open<BabelTowerDialog>();
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(dialog->_moneyRes, nullptr);
  auto* add = dynamic_cast<platform::GButton*>(dialog->_moneyRes->GetChild("addBtn"));
  ASSERT_NE(add, nullptr);
  ModeScreensBed::Touch(add);
  ASSERT_TRUE(add->FireClick());
  bed_.Step(3);
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].costId, 2);
  // Nothing has been bought yet, so the first price pair applies: 10 of item 2, not 20.
  EXPECT_EQ(offers[0].costNum, 10);
  EXPECT_EQ(offers[0].awardId, 9);
  // The limit is the daily maximum of 5 set above, as the test sets up no additions or earlier
  // purchases.
  EXPECT_EQ(offers[0].maxNum, 5);
}

}  // namespace
}  // namespace modes
