/*
 * Checks the trade widgets as built from the Trade package, with their data arriving the way it
 * does in play. The fixture registers the widget classes, loads a small season into the config
 * tables and logs a player in. Voyage then pushes a notify that TradeData takes up, and the
 * widgets read it when Assign is called, so a push has to come before the Assign it should affect.
 * Hold steps the clock and the widget together to imitate a finger on a button.
 */
#include "activity/trade/TradeWidgets.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "companion/testing/CompanionTestBed.h"
#include "companion/trade/TradeData.h"
#include "config/ActivityDiamondShipCarryTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "core/GameAgent.h"
#include "platform/engine/testing/TestPlayer.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"

namespace activity {
namespace {

// The trade components on the companion bed with the trade season: carry limit 100 below
// 200 goods owned, 10 diamonds a unit.
class TradeWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("CLIENT_SOURCE_DIR");
    platform::UIPackage::AddPackageFromFile(std::string(dir ? dir : ".") + "/testdata/ui/Trade.json");
    RegisterTradeWidgets();
    player::LoadCsvText(config::ActivitySeasonTable::Instance(),
                        "ID,ActivityID,Turn\nint32,int32,int32\nid,activityid,turn\n,,\n100100,28,3\n");
    // The parameter and carry tables hang on the season row, so that row has to be loaded first.
    // The table hands it out as const, hence the cast. Its activity 28 and turn 3 are the ones
    // Voyage sends.
    auto& season = const_cast<config::ActivitySeason&>(*config::ActivitySeasonTable::Instance().Get(100100));
    player::LoadCsvText(*season.ActivityParameterTable(),
                        "sName,sValue\nstring,string\na,b\n,\nDiamondShipCovertToDiamond,10\nDiamondShipMaxCarryGood,50\n");
    player::LoadCsvText(*season.ActivityDiamondShipCarryTable(), "Count,MaxCarry\nint32,int32\na,b\n,\n0,100\n200,150\n");
    bed_.Agent().Get<companion::TradeData>();
    bed_.LogIn("t-ann");
  }
  // The table instance is shared by the whole process, so its rows must not reach the next test.
  void TearDown() override { config::ActivitySeasonTable::Instance().Unload(); }
  // multi is the change in rate in ten-thousandths: 3000 gives 1 + 0.3 = 1.3, and -2000 gives 0.8.
  void Voyage(int curIndex, int multi) {
    bed_.Push("DiamondShipNotify",
              "{\"IsInit\": false, \"info\": {\"mapInfo\": [{\"mapId\": 1, \"multi\": " + std::to_string(multi) +
                  ", \"index\": 0, \"view\": true, \"moveAdd\": 0}], "
                  "\"curIndex\": " +
                  std::to_string(curIndex) + ", \"ActivityId\": 28, \"Turn\": 3, \"Count\": 40, \"PayAwardCount\": 1}}");
  }
  template <class T>
  std::shared_ptr<T> Make(const char* item) {
    // The cast gives null when the item was not built as T. held_ keeps each object alive until
    // the fixture goes.
    auto object = std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("Trade", item));
    held_.push_back(object);
    return object;
  }
  // Sends the tap first and then the hold, so the result holds one click step plus the repeats.
  // Update follows Step because it reads the frame time that Step has just set.
  static void Hold(platform::TestPlayer& player, UnitTradeSetting& setting, platform::GButton* button, int frames) {
    platform::EventContext ctx;
    EXPECT_TRUE(button->FireClick()) << button->Name() << " takes no tap";
    button->OnTouchBegin().Call(ctx);
    for (int i = 0; i < frames; ++i) {
      player.Step(1.0 / 60);
      setting.Update();
    }
    button->OnTouchEnd().Call(ctx);
  }

  companion::CompanionTestBed bed_;
  std::vector<std::shared_ptr<platform::GObject>> held_;
};

TEST_F(TradeWidgetsTest, HoldingPlusRepeatsOnlyAfterOneSecond) {
  auto amount = Make<UnitTradeSetting>("Unit_TradeSetting");
  ASSERT_NE(amount, nullptr);
  amount->Assign(500);  // capped at the carry limit
  EXPECT_EQ(amount->Value(), 100);
  EXPECT_EQ(amount->_state->SelectedIndex(), 0);
  amount->Assign(90);
  // Assign(90) has also made 90 the maximum, so without this line the plus button could not move.
  amount->SetMax(100);
  platform::TestPlayer player;
  Hold(player, *amount, amount->_btnAdd, 54);  // 0.9 s: the tap alone
  EXPECT_EQ(amount->Value(), 91);
  amount->Assign(10);
  amount->SetMax(100);
  Hold(player, *amount, amount->_btnAdd, 90);  // 1.5 s at 60 fps
  // One step from the tap and about 30 from the last half second. Rounding in the summed frame
  // times decides whether frame 60 or 61 is the first to repeat, which the tolerance of 2 absorbs.
  EXPECT_NEAR(static_cast<double>(amount->Value()), 10 + 1 + 30, 2);
  EXPECT_EQ(amount->_txt2->Text(), std::to_string(amount->Value()));

  amount->Assign(0);
  Hold(player, *amount, amount->_btnSub, 90);  // minus at 0 keeps 0
  EXPECT_EQ(amount->Value(), 0);

  // A typed amount is clamped; a text that is no number is 0.
  amount->Assign(80);
  // The bound is 80 from the Assign above. "900" is a valid number and is cut to 80, but
  // "99999999999" does not fit 32 bits, so it parses as 0 and is not cut to the maximum.
  for (const auto& [typed, value] : std::vector<std::pair<std::string, long long>>{
           {"50", 50}, {"900", 80}, {"-4", 0}, {"x", 0}, {"+5", 5}, {" 5 ", 5}, {"99999999999", 0}, {"", 0}}) {
    amount->_input->Type(typed);
    EXPECT_EQ(amount->Value(), value) << typed;
  }
}

TEST_F(TradeWidgetsTest, AtSeaTheAmountShowsTheRateAndThePriceItsDifference) {
  Voyage(1, 3000);
  auto amount = Make<UnitTradeSetting>("Unit_TradeSetting");
  amount->Assign(20);
  EXPECT_EQ(amount->_state->SelectedIndex(), 2);
  EXPECT_EQ(amount->_txt->Text(), "130%");
  auto price = Make<UnitTradeSetting>("Unit_TradeSetting");
  // 20 units at 10 diamonds are 200, and the rate of 1.3 makes them 260, so the difference is 60.
  // At 0.8 the same cargo gives 160 and -40.
  price->Assign(260, 60);
  EXPECT_EQ(price->_state->SelectedIndex(), 1);
  EXPECT_EQ(price->_txt2->Text(), "260([color=#78FF54]+60[/color])");
  Voyage(1, 0);  // a rate of exactly 1: no difference
  price->Assign(200, 0);
  EXPECT_EQ(price->_txt2->Text(), "200");
  Voyage(1, -2000);
  price->Assign(160, -40);
  EXPECT_EQ(price->_txt2->Text(), "160([color=#ff0000]-40[/color])");
}

TEST_F(TradeWidgetsTest, TheProgressMarksPassedAndComingBoxes) {
  auto progress = Make<UnitTradeProgress>("Unit_TradeProgress");
  ASSERT_NE(progress, nullptr);
  Voyage(2, 0);
  progress->Assign(bed_.Agent().Get<companion::TradeData>().Info());
  EXPECT_DOUBLE_EQ(progress->_bar->Value(), 2);
  EXPECT_DOUBLE_EQ(progress->_bar->Max(), 3);
  std::vector<int> pages;
  for (platform::GComponent* box : {progress->_box1, progress->_box2, progress->_box3, progress->_box4}) {
    pages.push_back(box->GetController("state")->SelectedIndex());
  }
  // With the ship on map 2, the port is left, map 1 passed, map 2 current and map 3 still ahead.
  EXPECT_EQ(pages, std::vector<int>({2, 1, 0, 2}));
  progress->Assign(nullptr);  // nothing without a voyage
  EXPECT_DOUBLE_EQ(progress->_bar->Value(), 2);
}

}  // namespace
}  // namespace activity
