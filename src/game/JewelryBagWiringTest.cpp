// The bag's jewelry page through the real start-up: its cells are bag jewelry cells showing the
// piece's lock mark, and a tap on one opens the bag detail tip of that piece (with its lock,
// compose, decompose and re-roll buttons), not the preview of its kind, which has none of them.
#include <gtest/gtest.h>

#include <memory>

#include "commerce/BagDialog.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "data/TableHelper.h"
#include "game/testing/BootedGameTest.h"
#include "gear/jewelry/JewelryData.h"
#include "gear/jewelry/ui/JewelryTips.h"
#include "gear/jewelry/ui/UnitJewelry.h"
#include "hero/ui/HeroScreenCells.h"
#include "net/messages/jewelry.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GList.h"
#include "ui/UIHelper.h"
#include "ui/testing/TapListItem.h"

namespace game {
namespace {

class JewelryBagWiringTest : public BootedGameTest {};

TEST_F(JewelryBagWiringTest, ATapOnAJewelryCellOpensThatPiecesBagDetailTip) {
  auto items = data::TableHelper::LoadTable<config::ItemTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return items.IsCompleted(); }));
  core::GameAgent& agent = *core::GameAgent::Default();
  pbproto::JewelryNotify push;
  push.isInit = true;
  pbproto::JewelryInfo piece;
  piece.JewelryUid = "j2";
  piece.ItemID = 6001;
  piece.Locked = true;
  push.infoList.push_back(piece);
  agent.Get<gear::JewelryData>().OnJewelryNotify(push);

  hero::OpenDialogByName("BagDialog", {}).Forget();
  std::shared_ptr<commerce::BagDialog> bag;
  ASSERT_TRUE(bed.StepUntil([&] {
    bag = ui::UIHelper::GetDialog<commerce::BagDialog>();
    return bag && bag->state == ui::State::Visible;
  }));
  ASSERT_TRUE(bag->_page && bag->_page2);
  // The equipment tab's jewelry sub-tab, as its tab buttons select it.
  bag->_page2->SetSelectedIndexSilently(3);
  bag->_page->SetSelectedIndex(1);
  ASSERT_EQ(bag->_itemWrapInfos.size(), 1u);
  platform::GList* grid = bag->_lists[1];
  ASSERT_NE(grid, nullptr);
  ASSERT_TRUE(bed.StepUntil([&] { return grid->GetItemAt(0) != nullptr; }));
  auto* cell = dynamic_cast<gear::BagUnitJewel*>(grid->GetItemAt(0));
  ASSERT_NE(cell, nullptr) << "the jewelry page's cell is no bag jewelry cell";
  ASSERT_TRUE(cell->_lock && cell->_state2);
  EXPECT_EQ(cell->_lock->SelectedIndex(), 1);
  EXPECT_EQ(cell->_state2->SelectedIndex(), 0);  // in the bag
  ASSERT_TRUE(ui::testkit::TapListItem(grid, 0)) << "items " << grid->NumItems() << ", visible " << grid->Visible();

  std::shared_ptr<gear::JewelryBagDetailTip> tip;
  ASSERT_TRUE(bed.StepUntil([&] {
    tip = ui::UIHelper::GetDialog<gear::JewelryBagDetailTip>();
    return tip && tip->state == ui::State::Visible;
  })) << "the tap opened no bag detail tip";
  EXPECT_EQ(tip->_jewelryUid, "j2");
  EXPECT_EQ(tip->_itemId, 6001);
  ASSERT_NE(tip->_info, nullptr);
  EXPECT_EQ(tip->_info->JewelryUid, "j2");
  EXPECT_EQ(ui::UIHelper::GetDialog<gear::JewelryPreviewDetailTip>(), nullptr);
}

}  // namespace
}  // namespace game
