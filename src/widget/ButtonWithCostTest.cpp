/*
 * Checks cost buttons against fixture item tables and test UI packages: a layout with one cost
 * slot, a layout with two, and a button that follows the amount the player owns. SetUp loads the
 * tables, logs a player in and then makes the packages from which Make creates its components. The
 * first two tests call setters and read back controller pages, texts and icon urls. The third
 * pushes money notifications and steps the loop until the new amount is held.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameAgent.h"

#include "item/ItemHelper.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "widget/ButtonWithCost.h"
#include "widget/testing/WidgetTestPackages.h"

namespace widget {
namespace {

class ButtonWithCostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    item::LoadFixtureTables();
    bed_.LogIn("t-ann");
    packages_ = std::make_unique<WidgetTestPackages>();
  }
  void TearDown() override { item::UnloadFixtureTables(); }
  template <class W>
  std::shared_ptr<W> Make(const char* component) {
    // Create below receives a bare pointer, so the fixture keeps the shared pointer; the vector
    // lets one test make several buttons without dropping an earlier one.
    holders_.push_back(std::dynamic_pointer_cast<platform::GButton>(platform::UIPackage::CreateObject("Widgets", component)));
    return ui::UIObjectWrap<platform::GButton>::Create<W>(holders_.back().get());
  }
  item::ItemTestBed bed_;
  std::unique_ptr<WidgetTestPackages> packages_;
  // Declared last and so destroyed first: the buttons go before the packages and the login they
  // were made under.
  std::vector<std::shared_ptr<platform::GButton>> holders_;
};

TEST_F(ButtonWithCostTest, OneSlotLayoutShowsCountsIconsAndPages) {
  auto btn = Make<ButtonWithCost>("CostBtnOne");
  ASSERT_TRUE(btn->icon && btn->num && btn->state && btn->itemNum && btn->grey);
  // Starting from page 1 makes an ignored call visible, since a change to page 0 or 2 would fail
  // the check.
  btn->itemNum->SetSelectedIndex(1);
  btn->SetCostCount(3);
  EXPECT_EQ(btn->itemNum->SelectedIndex(), 1);  // not a slot count: unchanged
  struct Case {
    int count, page;
  } cases[] = {{2, 1}, {1, 0}, {0, 2}};
  for (const Case& c : cases) {
    btn->SetCostCount(c.count);
    EXPECT_EQ(btn->itemNum->SelectedIndex(), c.page) << c.count;
  }
  btn->SetCostValue(7, true);
  EXPECT_EQ(btn->num->Text(), "x 7");
  EXPECT_EQ(btn->state->SelectedIndex(), 0);
  btn->SetCostValue(7, false);
  EXPECT_EQ(btn->state->SelectedIndex(), 1);
  btn->SetCostIcon(2001);
  EXPECT_EQ(btn->icon->Url(), "icon/herb");
  btn->SetCostIcon(999999);  // no row: nothing shown
  EXPECT_EQ(btn->icon->Url(), "");
  // The unknown id above left the icon empty, so it is set again to give SetEmpty something to
  // clear.
  btn->SetCostIcon(2001);
  btn->SetEmpty();
  EXPECT_EQ(btn->icon->Url(), "");
  EXPECT_EQ(btn->num->Text(), "");
  btn->SetGray(1);
  EXPECT_EQ(btn->grey->SelectedIndex(), 1);
  btn->SetGray(5);  // no such page
  EXPECT_EQ(btn->grey->SelectedIndex(), 1);
  // The loop ended on page 2, the page SetFree selects; without this move the check would pass
  // even if SetFree did nothing.
  btn->itemNum->SetSelectedIndex(0);
  btn->SetFree();
  EXPECT_EQ(btn->itemNum->SelectedIndex(), 2);
  // The second slot is missing on this layout: its calls do nothing.
  btn->SetCostValue2(3, true);
  btn->SetCostIcon2(2001);
}

TEST_F(ButtonWithCostTest, TwoSlotLayoutUsesIcon1AndNum1AsTheFirstSlot) {
  auto btn = Make<ButtonWithCost>("CostBtnTwo");
  ASSERT_TRUE(btn->icon1 && btn->num1 && btn->num2 && btn->state2);
  EXPECT_EQ(btn->icon, btn->icon1);
  EXPECT_EQ(btn->num, btn->num1);
  btn->SetCostValue(4, false);
  // The two slots get opposite flags, so a call that wrote to the wrong slot would show in the
  // pages as well as in the texts.
  btn->SetCostValue2(12, true);
  EXPECT_EQ(btn->num1->Text(), "x 4");
  EXPECT_EQ(btn->num2->Text(), "x 12");
  EXPECT_EQ(btn->state->SelectedIndex(), 1);
  EXPECT_EQ(btn->state2->SelectedIndex(), 0);
  btn->SetCostIcon2(2002);
  EXPECT_EQ(btn->icon2->Url(), "icon/ore");
  btn->SetCostCount(0);  // no itemNum controller: nothing happens
}

TEST_F(ButtonWithCostTest, CommonCostBtnFollowsTheOwnedAmountInTheFrameOfThePush) {
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 1, "Amount": 5}]})");
  auto btn = Make<CommonCostBtn>("CostFollowBtn");
  ASSERT_TRUE(btn->_icon && btn->_num && btn->_state);
  btn->Assign(1, 10);
  EXPECT_EQ(btn->_icon->Url(), "icon/diamond");
  EXPECT_EQ(btn->_num->Text(), "10");
  EXPECT_EQ(btn->_state->SelectedIndex(), 1);

  // The page read in the first frame in which the pushed amount is held.
  int pageAtPush = -1;
  bed_.Player().WatchFrames([&] {
    btn->Update();
    // The check on pageAtPush keeps the first reading, so a page corrected a frame late cannot
    // hide behind a later one.
    if (pageAtPush < 0 && item::ItemHelper::GetMoneyNum(bed_.Agent(), 1) == 10) pageAtPush = btn->_state->SelectedIndex();
  });
  bed_.Push("MoneyNotify", R"({"isInit": false, "infoList": [{"MoneyID": 1, "Amount": 10}]})");
  bed_.Loop().StepUntil([&] { return pageAtPush >= 0; });
  // Owning exactly the cost is enough: 10 held for 10 needed gives page 0.
  EXPECT_EQ(pageAtPush, 0);
  // The watcher refers to locals of this test, so it stops before they go out of scope.
  bed_.Player().StopWatching();

  // A cost whose id has no row keeps the icon it had.
  btn->Assign(999999, 3);
  EXPECT_EQ(btn->_icon->Url(), "icon/diamond");
  // The page moved from 0 back to 1, so the new cost was compared even though the icon stayed.
  EXPECT_EQ(btn->_state->SelectedIndex(), 1);
}

}  // namespace
}  // namespace widget
