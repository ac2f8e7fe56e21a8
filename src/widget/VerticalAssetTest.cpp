/*
 * Checks the cost displays on components built from the widget test packages, with item tables and
 * a logged-in player behind the owned amounts. The fixture loads the tables, logs in, then
 * registers the classes and packages, so a test's objects come out as the widget classes. One test
 * takes VerticalAsset through both slots; the other takes the upgrade button through its slot,
 * free, grey and red-dot looks.
 */
#include <gtest/gtest.h>

#include <memory>

#include "item/testing/ItemTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "widget/VerticalAsset.h"
#include "widget/testing/WidgetTestPackages.h"

namespace widget {
namespace {

// The login gives 50 of currency 1 and 7 of item 2001 (two bag stacks).
class VerticalAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    item::LoadFixtureTables();
    bed_.LogIn("t-ann");
    packages_ = std::make_unique<WidgetTestPackages>();
  }
  // This runs before the members are destroyed; packages_ then goes before bed_, being declared
  // after it.
  void TearDown() override { item::UnloadFixtureTables(); }
  template <class T>
  std::shared_ptr<T> Make(const char* component) {
    // A missing component or one built as another class gives null, which both tests assert on
    // before use.
    return std::dynamic_pointer_cast<T>(platform::UIPackage::CreateObject("Widgets", component));
  }
  item::ItemTestBed bed_;
  std::unique_ptr<WidgetTestPackages> packages_;
};

TEST_F(VerticalAssetTest, SlotsShowCostsAndTheSlotCountPage) {
  auto asset = Make<VerticalAsset>("VerticalCost");
  ASSERT_TRUE(asset && asset->slots.itemNum && asset->slots.num2 && asset->slots.icon1);
  // Slot 1 is filled first and gives page 1 + 1 = 2; the later call for slot 0 moves the page to 1
  // and leaves slot 1's text alone.
  asset->SetItem(1, 2001, 5);
  EXPECT_EQ(asset->slots.itemNum->SelectedIndex(), 2);
  EXPECT_EQ(asset->slots.icon2->Url(), "icon/herb");
  EXPECT_EQ(asset->slots.num2->Text(), "x5");
  EXPECT_EQ(asset->slots.state2->SelectedIndex(), 1);  // 7 owned
  asset->SetItem(0, 1, 100);
  EXPECT_EQ(asset->slots.itemNum->SelectedIndex(), 1);
  EXPECT_EQ(asset->slots.num1->Text(), "x100");
  EXPECT_EQ(asset->slots.state->SelectedIndex(), 0);  // 50 owned
  asset->SetItem(0, 1, 50);
  EXPECT_EQ(asset->slots.state->SelectedIndex(), 1);
  // Another index changes no slot but still picks the slot-count page.
  asset->SetItem(-1, 2002, 9);
  EXPECT_EQ(asset->slots.itemNum->SelectedIndex(), 0);
  EXPECT_EQ(asset->slots.num1->Text(), "x50");
  EXPECT_EQ(asset->slots.num2->Text(), "x5");
}

TEST_F(VerticalAssetTest, UpgradeButtonCountsSlotsFromZeroAndHasGreyAndRedDot) {
  auto up = Make<BtnHeroItemUpLevel>("UpLevelBtn");
  ASSERT_TRUE(up && up->slots.itemNum && up->grey && up->redDot);
  up->SetItem(1, 2001, 8);
  EXPECT_EQ(up->slots.itemNum->SelectedIndex(), 1);
  EXPECT_EQ(up->slots.state2->SelectedIndex(), 0);  // 7 owned, 8 needed
  up->SetItem(0, 2001, 7);
  EXPECT_EQ(up->slots.itemNum->SelectedIndex(), 0);
  EXPECT_EQ(up->slots.state->SelectedIndex(), 1);
  up->SetFree();
  EXPECT_EQ(up->slots.itemNum->SelectedIndex(), 2);
  up->SetGray(true);
  up->SetRedPoint(true);
  EXPECT_EQ(up->grey->SelectedIndex(), 1);
  EXPECT_EQ(up->redDot->SelectedIndex(), 1);
  up->SetGray(false);
  up->SetRedPoint(false);
  EXPECT_EQ(up->grey->SelectedIndex(), 0);
  EXPECT_EQ(up->redDot->SelectedIndex(), 0);

  // A component without the parts takes every call.
  BtnHeroItemUpLevel bare;
  // ConstructFromResource was not run on this button, so its parts are still null and the calls
  // rest on the null checks in Show and Select.
  bare.SetItem(0, 2001, 1);
  bare.SetFree();
  bare.SetGray(true);
  bare.SetRedPoint(true);
}

}  // namespace
}  // namespace widget
