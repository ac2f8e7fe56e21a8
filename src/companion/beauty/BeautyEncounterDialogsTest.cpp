/*
 * Exercises the pastime, encounter and talk result screens as the game runs them: each test opens
 * a screen through the dialog manager or lets a server push raise it, then reads the bound
 * controls. The fixture puts known prices, qualities and companions into the tables first, so the
 * expected numbers follow from SetUp. The cultivation and other opened screens are observed
 * through static recorders, which are emptied before each test.
 */
#include "companion/beauty/BeautyEncounterDialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companion/beauty/BeautyWidgets.h"
#include "companion/testing/CompanionTestBed.h"
#include "config/rules/Companion.h"
#include "core/GameAgent.h"
#include "platform/uitk/Controller.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapControl.h"
#include "widget/UnitConsumeAsset.h"

namespace companion {
namespace {

class BeautyEncounterDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The price lists are static and outlive the test, so they are saved here and put back in
    // TearDown; otherwise later tests would run with these prices.
    littleFun_ = config::ParameterTable::BeautyHaveLittleFunCostSet;
    bigFun_ = config::ParameterTable::BeautyHaveBigFunCost;
    // Indexed by pastimes already taken: none costs 10, one costs 20, two or more cost 50.
    config::ParameterTable::BeautyHaveLittleFunCostSet = {10, 20, 50};
    config::ParameterTable::BeautyHaveBigFunCost = {1, 15};
    bed_.AddBeautyScreens();
    bed_.AddEncounterScreens();
    // Aptitude 0 and up is quality 2, 100 and up quality 3, so Ann with 150 and Bea with 50 fall
    // into different qualities.
    CompanionTestBed::LoadAptitudeQualities("0,2\n100,3\n");
    // ID,SeasonLimit,Season,Aptitude,UnlockType,UnlockValue,Name,Icon
    CompanionTestBed::LoadNamedBeauties("1,1,0,150,1,10,Ann,\n2,1,0,50,1,10,Bea,\n");
    bed_.LogIn("t-ann");
    RecordingBeautyScreen::Assigned().clear();
    RecordingOpenedScreen::Opened().clear();
  }
  void TearDown() override {
    for (const char* name : {"BeautyGetDialog", "BeautyAmuseOneselfDialog", "BeautyConfideDialog", "BeautyCultivateDialog",
                             "BeautyMainDialog", "TravelDialog"}) {
      ui::UIHelper::CloseDialog(name, true);
    }
    bed_.Settle();
    config::ParameterTable::BeautyHaveLittleFunCostSet = littleFun_;
    config::ParameterTable::BeautyHaveBigFunCost = bigFun_;
  }
  // Steps the loop until the open task completes. Null means that it never completed or that the
  // screen is not a T, so callers assert on the result before using it.
  template <class T>
  std::shared_ptr<T> OpenByName(const char* name) {
    auto task = ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig(name), {});
    if (!bed_.Items().Loop().StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    return std::dynamic_pointer_cast<T>(task.Result());
  }
  // Pushes a single record that is not a full list (isInit false); only the id and the pastime
  // count vary between calls.
  void Record(int id, int haveFun) {
    bed_.Push("BeautyNotify", "{\"isInit\": false, \"infoList\": [{\"ID\": " + std::to_string(id) +
                                  ", \"Knowledge\": 0, \"Intimacy\": 0, \"GoodLevel\": 1, \"Unlock\": true, "
                                  "\"EncounterValue\": 0, \"HaveFunCount\": " +
                                  std::to_string(haveFun) + ", \"UnlockTime\": 0, \"RedPoint\": false, \"ExAptitude\": 0}]}");
  }
  static void Tap(platform::GObject* object) { ui::testkit::Tap(object); }

  CompanionTestBed bed_;
  std::vector<std::int32_t> littleFun_, bigFun_;
};

TEST_F(BeautyEncounterDialogsTest, TheTravelPriceFollowsThePastimesTakenAndTheirPush) {
  struct Case {
    int count;
    std::int64_t price;
  };
  auto d = OpenByName<BeautyAmuseOneselfDialog>("BeautyAmuseOneselfDialog");
  ASSERT_NE(d, nullptr);
  // Seven pastimes lie beyond the three prices, and the last price still applies.
  for (const Case& c : std::vector<Case>{{0, 10}, {2, 50}, {7, 50}}) {
    Record(1, c.count);
    d->Assign(1);
    EXPECT_EQ(d->_travel->price, c.price) << c.count;
  }
  // The building pastime takes the second number of its cost list, 15, whatever the count is.
  EXPECT_EQ(d->_building->price, 15);
  EXPECT_EQ(d->_building->curType, BeautyAmusementType::Building);
  // The push after a pastime reprices in its frame.
  Record(1, 1);
  Record(1, 1);
  // No Assign runs between the push and this check, so the screen itself must have followed the
  // data: one pastime taken picks the second price.
  EXPECT_EQ(d->_travel->price, 20);
  // A companion without a record is priced as the first pastime.
  d->Assign(2);
  EXPECT_EQ(d->_travel->price, 10);

  // Both help buttons share one panel, so each tap must turn the panel's page and the tips page
  // together; the second tap switches an already open panel.
  Tap(d->_building->_btnTips);
  EXPECT_TRUE(d->_prop->Visible());
  EXPECT_EQ(d->_prop->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_tips->SelectedIndex(), 2);
  Tap(d->_travel->_btnTips);
  EXPECT_EQ(d->_prop->_state->SelectedIndex(), 0);
  EXPECT_EQ(d->_tips->SelectedIndex(), 1);
}

TEST_F(BeautyEncounterDialogsTest, GoClosesTheTravelBoardAndOpensTheCultivationOverTheHub) {
  // The travel board is opened first so that its closing by the tap can be seen.
  auto travel = OpenByName<ui::UIDialog>("TravelDialog");
  ASSERT_NE(travel, nullptr);
  bed_.Settle();
  auto d = OpenByName<BeautyGetDialog>("BeautyGetDialog");
  ASSERT_NE(d, nullptr);
  d->Assign(1);
  EXPECT_EQ(d->_beautyName->_showName->Text(), "Ann");
  EXPECT_EQ(d->_aptitude->Text(), "150");
  EXPECT_EQ(d->_wholeShow->SelectedIndex(), 0);
  bed_.Settle();
  Tap(d->_btnSend);
  bed_.Settle();
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("TravelDialog"));
  EXPECT_TRUE(ui::UIHelper::ContainsDialog("BeautyMainDialog"));
  // The recorder notes the screen name and the companion id; comparing the whole list also proves
  // that nothing else was assigned.
  EXPECT_EQ(RecordingBeautyScreen::Assigned(), std::vector<std::string>({"BeautyCultivateDialog|1"}));
  EXPECT_FALSE(ui::UIHelper::ContainsDialog("BeautyGetDialog"));
}

TEST_F(BeautyEncounterDialogsTest, ATalkReachingTwoCompanionsShowsWhatEachGained) {
  bed_.Push("BeautyConspireResultNotify", R"({"ConspireList": [{"ID": 1, "Knowledge": 7}, {"ID": 2, "Knowledge": 3}]})");
  bed_.Settle();
  // The test never opens this screen: the push alone must raise it, so it is fetched from the
  // manager.
  auto d = std::dynamic_pointer_cast<BeautyConfideDialog>(ui::UIDialogManager::Instance().GetDialog("BeautyConfideDialog"));
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_list->NumChildren(), 2);
  std::vector<std::string> counts;
  for (int i = 0; i < 2; ++i) {
    auto* cell = dynamic_cast<UnitBeautyShowItem*>(d->_list->GetChildAt(i));
    ASSERT_NE(cell, nullptr);
    counts.push_back(cell->_flowerCount->Text());
    EXPECT_EQ(cell->_unlock->SelectedIndex(), 4);
    EXPECT_EQ(cell->_redDot->SelectedIndex(), 0);
  }
  // The cells keep the order of the pushed list, 7 for companion 1 and then 3 for companion 2.
  EXPECT_EQ(counts, (std::vector<std::string>{"7", "3"}));
}

}  // namespace
}  // namespace companion
