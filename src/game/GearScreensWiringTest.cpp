#include "game/GearScreensWiring.h"

#include <gtest/gtest.h>

#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "gear/jewelry/ui/JewelryTips.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemServices.h"
#include "ui/UIHelper.h"

namespace game {
namespace {

// Through the real start-up and the local server: the hero screens' jewelry tip opens by its row
// name as the jewelry detail tip, and the item tips' jewelry kind opens the preview.
TEST(GearScreensWiringTest, TheJewelryTipsOpenByTheirRowsAndFromTheItemTips) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  bool assigned = false;
  hero::OpenDialogAs<hero::IJewelryDetailTip>("JewelryDetailTip", [&](hero::IJewelryDetailTip& d) {
    d.Assign(-1, "no-such-jewel");
    assigned = true;
  });
  std::shared_ptr<gear::JewelryDetailTip> tip;
  ASSERT_TRUE(bed.StepUntil([&] {
    tip = ui::UIHelper::GetDialog<gear::JewelryDetailTip>();
    return assigned && tip;
  }));
  EXPECT_EQ(tip->_jewelryUid, "no-such-jewel");
  EXPECT_EQ(tip->_info, nullptr);

  ASSERT_TRUE(item::ItemServices::Get().openTip);
  item::ItemServices::Get().openTip(item::ItemTipKind::Jewelry, -1);
  std::shared_ptr<gear::JewelryPreviewDetailTip> preview;
  EXPECT_TRUE(bed.StepUntil([&] {
    preview = ui::UIHelper::GetDialog<gear::JewelryPreviewDetailTip>();
    return preview && preview->_itemId == -1;
  }));
}

}  // namespace
}  // namespace game
