/*
 * Checks the toggle, the bar and the rhino row on real UI objects built from a test package, with
 * a logged-in test agent behind them. Clicks are fired on the bound buttons, and the tests then
 * compare texts, slider ranges, callback counts and the planned stamina. The fixture registers the
 * widget classes before creating objects and fills the coach store after login, since both steps
 * build on what came before.
 */
#include "home/housekeeper/HouseKeeperCoachWidgets.h"

#include <gtest/gtest.h>

#include "config/rules/Home.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperBaseItem.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/testing/HomeStateTestBed.h"
#include "login/testing/LoginTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GSlider.h"
#include "platform/uitk/UIPackage.h"
#include "worldmap/model/SlgCoachModel.h"
#include "worldmap/model/SlgData.h"

namespace home {
namespace housekeeper_coach_widgets_test {

// Teams 1 and 2 have their camps (100 stamina); team 2 is on the move. One challenge of a tag
// without its own cost row takes 10 stamina.
class HouseKeeperCoachWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    login::LoginTestTipList::texts.clear();
    // The cost is a static shared by the whole process, so it is set to a round number here and
    // put back in TearDown.
    config::ParameterTable::SlgCoachStaminaCost = 10;
    bed_.UseDialogs({ui::MakeDialogType<login::LoginTestTipList>("SystemTipDialog")});
    ASSERT_TRUE(platform::UIPackage::AddPackageFromFile("testdata/ui/HouseKeeper.json"));
    HouseKeeperCoachChoose::Register("ui://HouseKeeper/Unit_CoachChoose");
    HouseKeeperCoachBar::Register("ui://HouseKeeper/Unit_CoachBar");
    HouseKeeperUnitCoach::Register("ui://HouseKeeper/Unit_Coach");
    ASSERT_TRUE(bed_.LogIn("t-ann"));
    auto& store = bed_.Agent().Get<worldmap::SlgData>().CoachStore;
    for (std::int32_t k : {1, 2}) {
      pbproto::CampCoachInfo camp;
      camp.Stamina = 100;
      store.GetElement(k)->SetData(camp);
    }
    // The second message changes the state of team 2, which makes IsFree() false and leads
    // OnClickBtn to refuse it.
    pbproto::SlgPlayerCoachInfoNotify moving;
    moving.Index = 2;
    moving.State = pbproto::SlgCoachState::SlgCoachStateMoving;
    store.GetElement(2)->SetData(moving);
  }
  void TearDown() override { config::ParameterTable::SlgCoachStaminaCost = saved_; }
  std::shared_ptr<worldmap::SlgCoachModel> Coach(std::int32_t k) {
    return bed_.Agent().Get<worldmap::SlgData>().CoachStore.FindElement(k);
  }
  // The cast gives null when the component was not built as T, for example without its Register
  // call, so the tests assert the result before using it.
  template <class T>
  std::shared_ptr<T> Make(const char* component) {
    return std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("HouseKeeper", component));
  }

  // Initialised when the fixture is constructed, before SetUp overwrites the cost.
  const std::int32_t saved_ = config::ParameterTable::SlgCoachStaminaCost;
  HomeStateTestBed bed_{{"testdata/server/housekeeper-result.json"}};
};

TEST_F(HouseKeeperCoachWidgetsTest, ABusyTeamIsRefusedWithATipAndTheSettingStays) {
  auto choose = Make<HouseKeeperCoachChoose>("Unit_CoachChoose");
  ASSERT_TRUE(choose && choose->_chooseItem);
  int changes = 0;
  choose->SetCallBack([&] { ++changes; });
  choose->Assign(1200, 2, true);
  EXPECT_EQ(choose->_title->Text(), "Team 2");
  EXPECT_EQ(choose->_c1->SelectedIndex(), 1);
  // The click itself succeeds because the team is unlocked; the refusal happens afterwards in
  // OnClickBtn, which clears the mark and skips the callback.
  ASSERT_TRUE(choose->_chooseItem->FireClick());
  EXPECT_FALSE(choose->GetSettingValue());
  EXPECT_EQ(changes, 0);
  // The tip reaches the list through the event loop, so the loop is stepped until the text
  // arrives.
  ASSERT_TRUE(bed_.Loop().StepUntil([] { return login::LoginTestTipList::texts.size() == 1; }));
  EXPECT_EQ(login::LoginTestTipList::texts[0], "HouseKeeperBattleReport2");

  // A locked team cannot be tapped.
  choose->Assign(0, 3, false);
  EXPECT_FALSE(choose->_chooseItem->FireClick());
  EXPECT_EQ(choose->_c1->SelectedIndex(), 0);
}

TEST_F(HouseKeeperCoachWidgetsTest, ATopOfOneRangesZeroToOneAndThePlusAndMinusDoNothing) {
  auto bar = Make<HouseKeeperCoachBar>("Unit_CoachBar");
  ASSERT_TRUE(bar && bar->_slider);
  // The last argument leaves one challenge, so the top is at most 1 and SetSlider chooses the
  // range 0 to 1.
  HouseKeeperSnakeSnowMonsterSetting setting("", 1, 1);
  int changes = 0;
  bar->SetCallBack([&] { ++changes; });
  bar->AssignStamina(&setting, 777, Coach(1));
  EXPECT_EQ(bar->_slider->Min(), 0);
  EXPECT_EQ(bar->_slider->Max(), 1);
  EXPECT_EQ(bar->GetSettingValue(), 1);
  bar->SetEnable(true, 1);
  EXPECT_FALSE(bar->_addBtn->FireClick());  // not touchable with one challenge left
  // The direct calls go past the touch state and prove that the handlers themselves stop at a
  // minimum of 0. Without that test OnMinus would go from 1 to 0.
  bar->OnAdd();
  bar->OnMinus();
  EXPECT_EQ(bar->GetSettingValue(), 1);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(bar->_txtTimes->Text(), "1/1");

  // The rhino's times bar ranges 1 to 10 without a daily limit.
  HouseKeeperRhinoSetting rhino("");
  bar->AssignStamina(&rhino, config::ClientParameterTable::MonsterTagRhino, Coach(1));
  EXPECT_EQ(bar->_slider->Min(), 1);
  EXPECT_EQ(bar->_slider->Max(), 10);
  bar->SetEnable(true, -1);
  // The value goes from 1 to 2 and the callback counts once, in contrast to the blocked steps
  // above.
  ASSERT_TRUE(bar->_addBtn->FireClick());
  EXPECT_EQ(bar->GetSettingValue(), 2);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(bar->_txtTimes->Text(), "2/10");
}

TEST_F(HouseKeeperCoachWidgetsTest, TheStaminaTurnsRedOnceAllPlansTogetherExceedIt) {
  auto bar = Make<HouseKeeperCoachBar>("Unit_CoachBar");
  ASSERT_TRUE(bar);
  HouseKeeperSnakeSnowMonsterSetting setting(R"({"Coach1": 1, "Times": 2})", 1, -1);  // 20 planned
  bar->AssignStamina(&setting, 777, Coach(1));
  // AssignStamina leaves the slider at 1, so the saved count of 2 has to be set for the text to
  // read 2 times 10.
  bar->SetBarValue(2);
  EXPECT_EQ(bar->_desc->Text(), HouseKeeperBaseItem::Colored("20", true) + " stamina for 2");
  // Constructing the setting is enough to enter its plan: 9 challenges at 10 each. Together with
  // the first 20 that makes 110, more than the team's 100.
  HouseKeeperRhinoSetting rhino(R"({"1": [1, 3, 9]})");  // another card plans 90 more
  // The bar does not watch the plan, so the colour changes only with a redraw. The amount stays 20
  // because it is this bar's own cost.
  bar->Refresh();
  EXPECT_EQ(bar->_desc->Text(), HouseKeeperBaseItem::Colored("20", false) + " stamina for 2");
}

TEST_F(HouseKeeperCoachWidgetsTest, TheRhinoRowReadsItsTeamsListAndReportsItsChoice) {
  auto row = Make<HouseKeeperUnitCoach>("Unit_Coach");
  ASSERT_TRUE(row && row->_choose && row->_bar1 && row->_bar2);
  HouseKeeperRhinoSetting rhino(R"({"1": [1, 3, 4]})");
  // The row is captured by reference; a copied shared pointer would make the row own itself
  // through its callback and never be freed.
  row->SetCallBack([&] { rhino.Set("1", row->GetSetting()); });
  row->Assign(Coach(1), 1, 5, config::ClientParameterTable::MonsterTagRhino, &rhino);
  EXPECT_EQ(row->GetSetting(), (std::vector<std::int32_t>{1, 3, 4}));
  // The click raises the times from 4 to 5, and the callback stores the whole row. The plan for
  // team 1 then becomes 5 times 10, which is 50.
  ASSERT_TRUE(row->_bar2->_addBtn->FireClick());
  EXPECT_EQ(*rhino.Get("1"), (std::vector<std::int32_t>{1, 3, 5}));
  EXPECT_EQ(bed_.Agent().Get<HouseKeeperData>().CoachPrecost.GetValue(1), 50);

  // A locked team's row is disabled.
  auto locked = Make<HouseKeeperUnitCoach>("Unit_Coach");
  // A null coach counts as locked, so the toggle and both bars refuse touch.
  locked->Assign(nullptr, 3, 5, config::ClientParameterTable::MonsterTagRhino, &rhino);
  EXPECT_FALSE(locked->_choose->_chooseItem->Touchable());
  EXPECT_FALSE(locked->_bar1->_addBtn->Touchable());
  EXPECT_FALSE(locked->_bar2->_slider->Touchable());
}

}  // namespace housekeeper_coach_widgets_test
}  // namespace home
