#include <gtest/gtest.h>

#include <memory>

#include "config/SystemTipTable.h"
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
    holder_ = platform::UIPackage::CreateObject("Widgets", component);
    return ui::UIObjectWrap<C>::template Create<W>(holder_.get());
  }
  void TearDown() override { config::SystemTipTable::Instance().Unload(); }
  WidgetTestPackages packages_;
  std::shared_ptr<platform::GObject> holder_;
};

TEST_F(UnitConsumeAssetTest, StatePagesFollowEnoughAndDark) {
  auto cell = Make<UnitConsumeAsset, platform::GComponent>("CostCell");
  ASSERT_TRUE(cell->_title && cell->_state && cell->_bar && cell->_icon);
  cell->SetBaseColor(0);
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
  } cases[] = {{true, false, 0, 0}, {true, false, 2, 2}, {false, false, 2, 1},
               {false, true, 2, 3}, {true, true, 1, 2}};
  for (const Case& c : cases) {
    cell->SetBaseColor(c.baseColor);
    EXPECT_EQ(cell->GetState(c.enough, c.dark), c.page);
  }
  cell->SetItemEnough("x", 7, false, true);
  EXPECT_EQ(cell->_title->Text(), "x7");
  EXPECT_EQ(cell->_state->SelectedIndex(), 3);

  cell->_icon->SetSize(80, 60);
  cell->SetIconMul(1.5f);
  EXPECT_FLOAT_EQ(cell->_icon->Width(), 120);
  EXPECT_FLOAT_EQ(cell->_icon->Height(), 120);
}

TEST_F(UnitConsumeAssetTest, CashPricesShowTheirDecimals) {
  player::PlayerTestBed::LoadTexts("Price,Buy for {0}\n");
  auto buy = Make<CommonCashBuyBtn, platform::GButton>("BadgeBtn");
  auto* button = dynamic_cast<platform::GButton*>(holder_.get());
  button->SetIcon("old");
  buy->Show(99);
  EXPECT_EQ(button->Title(), "Buy for 0.99");
  EXPECT_EQ(button->Icon(), "");
  buy->Show(648);
  EXPECT_EQ(button->Title(), "Buy for 6.48");
  auto red = Make<ButtonWithRedDotCash, platform::GButton>("BadgeBtn");
  red->Show(600);
  EXPECT_EQ(dynamic_cast<platform::GButton*>(holder_.get())->Title(), "Buy for 6");
  CommonCashBuyBtn none;
  none.Show(5);  // no button: nothing happens
}

}  // namespace
}  // namespace widget
