#include <gtest/gtest.h>

#include <memory>

#include "commerce/BuyDialogs.h"
#include "commerce/ShopDialog.h"
#include "config/SystemJumpTable.h"
#include "config/SystemUnlock.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "game/testing/BootedGameTest.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/GList.h"
#include "ui/UIHelper.h"
#include "unlock/SysFuncHelper.h"
#include "unlock/SystemUnlockHelper.h"
#include "widget/SystemFuncList.h"

namespace game {
namespace {

class ShopScreenWiringTest : public BootedGameTest {
 protected:
  std::shared_ptr<commerce::ShopDialog> Jump(std::int32_t jumpId) {
    // The jump and feature-entry rows load with the home screen's tables; the bed stops at the
    // login screen.
    auto rows = data::TableHelper::LoadTable<config::SystemJumpTable, config::SystemUnlockTable>();
    if (!bed.StepUntil([&] { return rows.IsCompleted(); })) return nullptr;
    auto task = item::SystemJumpHelper::Jump(*core::GameAgent::Default(), jumpId);
    if (!bed.StepUntil([&] { return task.IsCompleted(); })) return nullptr;
    if (!std::dynamic_pointer_cast<commerce::ShopDialog>(task.Result())) return nullptr;
    auto shop = WaitVisible<commerce::ShopDialog>();
    // The entries' rows load in the frames after the screen asks for them; the jump's tab (or
    // the first) is selected once they are there.
    if (shop) bed.StepUntil([&] { return shop->SelectedTab() >= 0 && shop->ShownShop() > 0; }, 300);
    return shop;
  }
};

// Through the real start-up and the sample rows: the mode screens' shop jumps open the shop
// screen on the tab that holds their shop (the first tab for a row without a shop id), and the
// shop push's slots are its goods. (Before the home scene the game-play shops' tab is locked: its
// child tabs have their own test below.)
TEST_F(ShopScreenWiringTest, AShopJumpOpensTheScreenOnTheTabThatHoldsItsShop) {
  PushLogin({"ShopNotify"}, "shop.json");
  struct Case {
    std::int32_t jump;
    std::int32_t shop;
    bool child;
    std::size_t goods;
  };
  for (const Case& c : {Case{42, 1, false, 2}, Case{21, 6, false, 0}, Case{48, 10, false, 0}, Case{1, 1, false, 2}}) {
    SCOPED_TRACE(c.jump);
    auto shop = Jump(c.jump);
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->ShownShop(), c.shop);
    EXPECT_EQ(shop->SelectedChildTab() >= 0, c.child);
    EXPECT_EQ(shop->ShownSlots().size(), c.goods);
    ASSERT_TRUE(shop->_list);
    EXPECT_EQ(shop->_list->NumItems(), static_cast<int>(c.goods));
    CloseScreen("ShopDialog");
  }
  EXPECT_FALSE(log.Contains(platform::LogType::Error, "ShopDialog"));
}

// The game-play shops' jumps open the screen on the game-play tab (group 14) with the child tab
// (group 40) that holds their shop. That tab unlocks once one of its child entries has; at home the
// home node loads every entry's configuration at its start, and the bed stops at the login screen,
// so the child entries are loaded here as the home node loads them.
TEST_F(ShopScreenWiringTest, AGamePlayShopJumpOpensTheChildTabThatHoldsItsShop) {
  PushLogin({"ShopNotify"}, "shop.json");
  auto rows = data::TableHelper::LoadTable<config::SystemJumpTable, config::SystemUnlockTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return rows.IsCompleted(); }));
  for (const config::SystemUnlock* row : unlock::SystemUnlockHelper::GetLayoutGroupDatas(40)) {
    if (auto handler = unlock::SysFuncHelper::GetFuncImplt(row)) handler->LoadConfig(true);
  }
  struct Case {
    std::int32_t jump;
    std::int32_t shop;
    std::size_t goods;
  };
  for (const Case& c : {Case{35, 8, 1}, Case{38, 9, 0}}) {
    SCOPED_TRACE(c.jump);
    auto shop = Jump(c.jump);
    ASSERT_TRUE(shop);
    bed.StepUntil([&] { return shop->ShownShop() == c.shop; }, 300);
    EXPECT_EQ(shop->ShownShop(), c.shop);
    ASSERT_GE(shop->SelectedTab(), 0);
    ASSERT_TRUE(shop->_tabList);
    const auto& tabs = shop->_tabList->FinaList();
    ASSERT_LT(static_cast<std::size_t>(shop->SelectedTab()), tabs.size());
    ASSERT_TRUE(tabs[static_cast<std::size_t>(shop->SelectedTab())]->Config());
    EXPECT_EQ(tabs[static_cast<std::size_t>(shop->SelectedTab())]->Config()->Name, "CoinGamePlay");
    EXPECT_GE(shop->SelectedChildTab(), 0);
    EXPECT_EQ(shop->ShownSlots().size(), c.goods);
    CloseScreen("ShopDialog");
  }
  EXPECT_FALSE(log.Contains(platform::LogType::Warning, "[ShopDialog] JumpIndex: no tab holds shop"));
}

// A tab's tap shows its shop (the currency entries' own tap does nothing), and a goods cell's
// tap opens its purchase: the confirmation for goods sold once, the quantity dialog otherwise.
TEST_F(ShopScreenWiringTest, ATabTapShowsItsShopAndAGoodsTapOpensItsPurchase) {
  PushLogin({"ShopNotify"}, "shop.json");
  auto shop = Jump(42);
  ASSERT_TRUE(shop && shop->_tabList && shop->_tabList->Content());
  platform::GList& tabs = *shop->_tabList->Content();
  ASSERT_GE(tabs.NumItems(), 2);
  ASSERT_TRUE(tabs.GetItemAt(1)->FireClick());
  bed.StepUntil([&] { return shop->ShownShop() != 1; }, 5);
  EXPECT_EQ(shop->SelectedTab(), 1);
  EXPECT_EQ(shop->ShownShop(), 4);
  ASSERT_EQ(shop->ShownSlots().size(), 3u);
  EXPECT_FALSE(ui::UIHelper::GetDialog<commerce::BuyConfirmDialog>());
  ASSERT_TRUE(tabs.GetItemAt(0)->FireClick());
  ASSERT_EQ(shop->ShownShop(), 1);
  ASSERT_TRUE(shop->_list->GetItemAt(0)->FireClick());
  EXPECT_TRUE(WaitVisible<commerce::BuyConfirmDialog>());
  CloseScreen("BuyConfirmDialog");
  ASSERT_TRUE(shop->_list->GetItemAt(1)->FireClick());
  EXPECT_TRUE(WaitVisible<commerce::BuyItemDialog>());
}

// A shop id no tab holds, or no number, leaves the screen on its tab with a Warning line.
TEST_F(ShopScreenWiringTest, AJumpIndexNoTabHoldsChangesNothing) {
  auto shop = Jump(42);
  ASSERT_TRUE(shop);
  for (const char* index : {"77", "arena", "-1", ""}) {
    shop->JumpIndex(index);
    bed.StepUntil([] { return false; }, 40);
    EXPECT_EQ(shop->ShownShop(), 1) << index;
  }
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[ShopDialog] JumpIndex: no tab holds shop 77"));
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[ShopDialog] JumpIndex: no shop id: arena"));
}

}  // namespace
}  // namespace game
