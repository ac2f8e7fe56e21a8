/*
 * Checks the cost cell and the cash buttons on real components built from the test packages. Each
 * test makes a wrapper over a fresh component, calls a setter and reads back the bound controls.
 * For forms that fill an item cell, a recording probe takes the cell's place and its list of calls
 * is compared. Tables and hooks loaded for a test are global, so they are released again
 * afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/SystemTipTable.h"
#include "item/ItemCells.h"
#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/UnitConsumeAsset.h"
#include "widget/testing/WidgetTestPackages.h"

namespace widget {
namespace {

class UnitConsumeAssetTest : public ::testing::Test {
 protected:
  template <class W, class C>
  std::shared_ptr<W> Make(const char* component) {
    // The wrapper is given a raw pointer, so holder_ is what keeps the component here. Another
    // Make replaces it, so finish with the earlier wrapper first.
    holder_ = platform::UIPackage::CreateObject("Widgets", component);
    return ui::UIObjectWrap<C>::template Create<W>(holder_.get());
  }
  // Drops the texts a test may have loaded, so they do not carry over into the next one.
  void TearDown() override { config::SystemTipTable::Instance().Unload(); }
  WidgetTestPackages packages_;
  std::shared_ptr<platform::GObject> holder_;
};

TEST_F(UnitConsumeAssetTest, StatePagesFollowEnoughAndDark) {
  auto cell = Make<UnitConsumeAsset, platform::GComponent>("CostCell");
  ASSERT_TRUE(cell->_title && cell->_state && cell->_bar && cell->_icon);
  cell->SetBaseColor(0);
  // One short of the price: 99 owned of 100 needed returns false and selects page 1.
  EXPECT_FALSE(cell->SetItem("ui://Common/icon_gold", 100, 99, false, true));
  EXPECT_EQ(cell->_title->Text(), "99/100");
  EXPECT_DOUBLE_EQ(cell->_bar->Max(), 100);
  EXPECT_DOUBLE_EQ(cell->_bar->Value(), 99);
  EXPECT_EQ(cell->_state->SelectedIndex(), 1);
  EXPECT_TRUE(cell->SetItem("ui://Common/icon_gold", 100, 100, false, false));
  EXPECT_EQ(cell->_title->Text(), "100");
  EXPECT_EQ(cell->_state->SelectedIndex(), 0);

  struct Case {
    bool enough, dark;
    int baseColor, page;
  } cases[] = {{true, false, 0, 0}, {true, false, 2, 2}, {false, false, 2, 1}, {false, true, 2, 3}, {true, true, 1, 2}};
  for (const Case& c : cases) {
    cell->SetBaseColor(c.baseColor);
    EXPECT_EQ(cell->GetState(c.enough, c.dark), c.page);
  }
  cell->SetItemEnough("x", 7, false, true);
  EXPECT_EQ(cell->_title->Text(), "x7");
  EXPECT_EQ(cell->_state->SelectedIndex(), 3);

  // Width and height differ on purpose: the result must be a square built from the width, 80 * 1.5
  // = 120.
  cell->_icon->SetSize(80, 60);
  cell->SetIconMul(1.5f);
  EXPECT_FLOAT_EQ(cell->_icon->Width(), 120);
  EXPECT_FLOAT_EQ(cell->_icon->Height(), 120);
}

// An item cell that writes down what it is told.
class ConsumeCellProbe : public item::IItemCell {
 public:
  item::ItemCellKind Kind() const override { return item::ItemCellKind::Item; }
  void SetInfo(const item::ItemWrapInfo& info) override {
    calls.push_back("info:" + std::to_string(info.ID()) + "x" + std::to_string(info.Num()));
  }
  void SetHasNum(bool v) override { calls.push_back(v ? "num:1" : "num:0"); }
  void SetClickDefault(bool v) override { calls.push_back(v ? "click:1" : "click:0"); }
  // Calls in order of arrival, so a test compares their sequence as well as their values.
  std::vector<std::string> calls;
};

TEST_F(UnitConsumeAssetTest, ItemCellFormsShowTheItemAndTheAmounts) {
  item::LoadFixtureTables();
  std::map<platform::GComponent*, ConsumeCellProbe> probes;
  item::ItemCells::Get().urls[item::ItemCellKind::Item] = "ui://Widgets/ItemCell";
  // Creates a probe the first time a component is asked for. A std::map keeps its elements in
  // place when others are added, so the returned pointers stay valid.
  item::ItemCells::Get().cellOf = [&](platform::GComponent* c) -> item::IItemCell* { return &probes[c]; };

  auto cell = Make<UnitConsumeAsset, platform::GComponent>("ShowItemCell");
  ASSERT_TRUE(cell->_item && cell->_icon && cell->_title && cell->_state);
  // 3 owned of 5 needed: the cell itself is told the needed count, 5.
  cell->SetShowItem(2001, 5, 3, false, true);
  EXPECT_EQ(cell->_icon->Url(), "icon/herb");
  EXPECT_EQ(cell->_title->Text(), "3/5");
  EXPECT_EQ(probes[cell->_item].calls, (std::vector<std::string>{"info:2001x5", "click:1"}));
  EXPECT_EQ(cell->_state->SelectedIndex(), 1);
  EXPECT_DOUBLE_EQ(cell->_bar->Value(), 0);  // this form leaves the bar alone

  // 9 owned of 4 needed on a dark background: page 2, and the bar value goes past its maximum.
  cell->SetItemCom(2002, 4, 9, true, false);
  EXPECT_EQ(cell->_icon->Url(), "ui://Widgets/ItemCell");
  ASSERT_NE(cell->_icon->Component(), nullptr);
  // Count 0, number hidden and tap off: the loader's cell is a plain picture of the item.
  EXPECT_EQ(probes[cell->_icon->Component()].calls, (std::vector<std::string>{"info:2002x0", "num:0", "click:0"}));
  EXPECT_EQ(cell->_title->Text(), "4");
  EXPECT_DOUBLE_EQ(cell->_bar->Max(), 4);
  EXPECT_DOUBLE_EQ(cell->_bar->Value(), 9);
  EXPECT_EQ(cell->_state->SelectedIndex(), 2);

  // A cell without an item child still shows the icon and the text.
  auto plain = Make<UnitConsumeAsset, platform::GComponent>("CostCell");
  plain->SetShowItem(2001, 1, 1, false, false);
  EXPECT_EQ(plain->_title->Text(), "1");
  // The hook refers to the local probes, so it must be removed before this function returns.
  item::ItemCells::Reset();
  item::UnloadFixtureTables();
}

TEST_F(UnitConsumeAssetTest, CashPricesShowTheirDecimals) {
  player::PlayerTestBed::LoadTexts("Price,Buy for {0}\n");
  auto buy = Make<CommonCashBuyBtn, platform::GButton>("BadgeBtn");
  auto* button = dynamic_cast<platform::GButton*>(holder_.get());
  // A leftover icon, there to show that Show clears it.
  button->SetIcon("old");
  buy->Show(99);
  EXPECT_EQ(button->Title(), "Buy for 0.99");
  EXPECT_EQ(button->Icon(), "");
  buy->Show(648);
  EXPECT_EQ(button->Title(), "Buy for 6.48");
  auto red = Make<ButtonWithRedDotCash, platform::GButton>("BadgeBtn");
  // A whole price prints without decimals: 600 hundredths read "6".
  red->Show(600);
  EXPECT_EQ(dynamic_cast<platform::GButton*>(holder_.get())->Title(), "Buy for 6");
  CommonCashBuyBtn none;
  none.Show(5);  // no button: nothing happens
}

}  // namespace
}  // namespace widget
