#include "game/GearScreensWiring.h"

#include <gtest/gtest.h>

#include "activity/draws/ActivityHeroProbabilityDialog.h"
#include "camp/buildings/SlgBSumData.h"
#include "commerce/RelicDialog.h"
#include "commerce/RelicDrawDialog.h"
#include "config/ItemTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/TableHelper.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "gear/halidoms/ui/HalidomDialog.h"
#include "gear/halidoms/ui/HalidomEngraveDialog.h"
#include "gear/jewelry/ui/JewelryTips.h"
#include "gear/pets/PetHelper.h"
#include "gear/pets/ui/PetDialog.h"
#include "gear/pets/ui/PetTrainSettingDialog.h"
#include "gear/relics/ui/NewRelicDialog.h"
#include "gear/relics/ui/RelicInfoDialog.h"
#include "hero/ui/HeroCollectionServices.h"
#include "hero/ui/HeroScreenCells.h"
#include "item/ItemServices.h"
#include "item/ItemShowData.h"
#include "item/ItemSourceDialog.h"
#include "item/UnitItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/MoneyResWidget.h"

namespace game {
namespace {

class GearScreensWiringTest : public BootedGameTest {};

// Through the real start-up and the local server: the hero screens' jewelry tip opens by its row
// name as the jewelry detail tip, and the item tips' jewelry kind opens the preview.
TEST_F(GearScreensWiringTest, TheJewelryTipsOpenByTheirRowsAndFromTheItemTips) {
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

// Through the real start-up: a tap on the pet screen's first currency opens the item source box
// on that currency, which shows the currency's name from the sample item table and the currency
// in its item cell.
TEST_F(GearScreensWiringTest, APetScreenCurrencyTapOpensItsSourceWithTheCurrencyShown) {
  // The item rows are in by the time the player reaches the screen (the game's table load after
  // the boot); the boot alone has not read them.
  auto items = data::TableHelper::LoadTable<config::ItemTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return items.IsCompleted(); }));
  hero::OpenDialogByName("PetDialog", {}).Forget();
  std::shared_ptr<gear::PetDialog> pets;
  ASSERT_TRUE(bed.StepUntil([&] {
    pets = ui::UIHelper::GetDialog<gear::PetDialog>();
    return pets && pets->state == ui::State::Visible;
  }));
  ASSERT_TRUE(pets->_money && pets->_money->Content());
  auto* bar = dynamic_cast<platform::GList*>(pets->_money->Content()->GetChild("list"));
  ASSERT_TRUE(bar && bar->NumChildren() > 0);
  auto* cell = dynamic_cast<widget::MoneyResItem*>(bar->GetChildAt(0));
  ASSERT_NE(cell, nullptr);
  const config::Item* row = config::ItemTable::Instance().Get(cell->ItemId());
  ASSERT_NE(row, nullptr) << "currency " << cell->ItemId();
  cell->FireClick();
  std::shared_ptr<item::ItemSourceDialog> source;
  ASSERT_TRUE(bed.StepUntil([&] {
    source = ui::UIHelper::GetDialog<item::ItemSourceDialog>();
    return source && source->state == ui::State::Visible;
  }));
  ASSERT_TRUE(source->_name && source->_desc);
  EXPECT_EQ(source->_name->Text(), row->Name);
  EXPECT_EQ(source->_desc->Text(), row->Desc);
  // The box's own cell is the common item cell, drawing the currency it is about.
  auto* shown = dynamic_cast<item::UnitItem*>(source->_item);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->itemId, cell->ItemId());
  EXPECT_EQ(log.Count(core::LogLevel::Error, "[ItemWrapInfo] Not found ItemTable Config"), 0u);
}

// Through the real start-up: the pet entry's screen opens by its row name, and its handbook
// button opens the handbook.
TEST_F(GearScreensWiringTest, ThePetScreenOpensByItsRowAndLeadsToTheHandbook) {
  hero::OpenDialogByName("PetDialog", {}).Forget();
  std::shared_ptr<gear::PetDialog> pets;
  ASSERT_TRUE(bed.StepUntil([&] {
    pets = ui::UIHelper::GetDialog<gear::PetDialog>();
    return pets && pets->state == ui::State::Visible;
  }));
  ASSERT_TRUE(pets->_btnHandBook && pets->_empty);
  EXPECT_EQ(pets->_empty->SelectedIndex(), 1);
  pets->_btnHandBook->FireClick();
  EXPECT_TRUE(bed.StepUntil([&] {
    auto handbook = ui::UIHelper::GetDialog<gear::PetHandbookDialog>();
    return handbook && handbook->state == ui::State::Visible && handbook->_pets.has_value();
  }));
}

// Through the real start-up: the halidom entry's screen opens by its row name and the engraving
// screen reads the camp's total score from the camp node.
TEST_F(GearScreensWiringTest, TheHalidomScreenOpensByItsRowAndTheCampScoreIsTheCampNodes) {
  hero::OpenDialogByName("HalidomDialog", {}).Forget();
  std::shared_ptr<gear::HalidomDialog> halidoms;
  ASSERT_TRUE(bed.StepUntil([&] {
    halidoms = ui::UIHelper::GetDialog<gear::HalidomDialog>();
    return halidoms && halidoms->state == ui::State::Visible;
  }));
  EXPECT_TRUE(halidoms->halidom1 && halidoms->halidom4);
  const auto& score = gear::HalidomScreenServices::Get().campTotalScore;
  ASSERT_TRUE(score);
  core::GameAgent::Default()->Get<camp::SlgBSumData>().totalScore = 4321;
  EXPECT_EQ(score(), 4321);
}

// Through the real start-up: the relic entry's frame opens by its row name with its two tabs,
// the information tab selected and no relic dot for a player without relics; its information
// tab opens the relic collection, which the frame's back button closes with it.
TEST_F(GearScreensWiringTest, TheRelicFrameOpensByItsRowWithItsTwoTabs) {
  hero::OpenDialogByName("RelicDialog", {}).Forget();
  std::shared_ptr<commerce::RelicDialog> relics;
  ASSERT_TRUE(bed.StepUntil([&] {
    relics = ui::UIHelper::GetDialog<commerce::RelicDialog>();
    return relics && relics->state == ui::State::Visible;
  }));
  ASSERT_TRUE(relics->_tabList && relics->_relic && relics->_relicdraw && relics->_relic->redDot);
  EXPECT_EQ(relics->_tabList->SelectedIndex(), 0);
  EXPECT_EQ(relics->_relic->redDot->SelectedIndex(), 0);
  // The information tab opens the relic collection, empty for this player.
  relics->JumpIndex("0");
  std::shared_ptr<gear::RelicInfoDialog> info;
  ASSERT_TRUE(bed.StepUntil([&] {
    info = ui::UIHelper::GetDialog<gear::RelicInfoDialog>();
    return info && info->state == ui::State::Visible;
  }));
  ASSERT_TRUE(info->_state && info->_relic);
  EXPECT_EQ(info->_state->SelectedIndex(), 1);
  relics->DoClose();
  EXPECT_TRUE(bed.StepUntil(
      [&] { return !ui::UIHelper::GetDialog<commerce::RelicDialog>() && !ui::UIHelper::GetDialog<gear::RelicInfoDialog>(); }));
}

// Through the real start-up: the relic draw opens by its row name on the pool it is given, and
// its chances button opens the relic chance list by its row.
TEST_F(GearScreensWiringTest, TheRelicDrawOpensByItsRowAndOpensItsChanceList) {
  hero::OpenDialogAs<commerce::IRelicDrawView>("RelicDrawDialog", [](commerce::IRelicDrawView& d) { d.Assign(1); });
  std::shared_ptr<commerce::RelicDrawDialog> draw;
  ASSERT_TRUE(bed.StepUntil([&] {
    draw = ui::UIHelper::GetDialog<commerce::RelicDrawDialog>();
    return draw && draw->state == ui::State::Visible && draw->_drawPoolId == 1;
  }));
  ASSERT_TRUE(draw->_num && draw->_btnInfo);
  EXPECT_EQ(draw->_num->Text(), "0/100");
  draw->_btnInfo->FireClick();
  EXPECT_TRUE(bed.StepUntil([&] {
    auto chances = ui::UIHelper::GetDialog<activity::RelicProbabilityDialog>();
    return chances && chances->state == ui::State::Visible;
  }));
}

// Through the real start-up: the reward display's new-relic slot opens the notice, the item tips'
// selection box slot is filled, the hero pet slot opens nothing for a hero without a pet, and the
// auto-training settings open by their row.
TEST_F(GearScreensWiringTest, TheRelicAndPetSlotsOpenTheirScreens) {
  ASSERT_TRUE(item::ItemShowServices::Get().openNewRelicDialog);
  EXPECT_TRUE(item::ItemServices::Get().assignTreasureList);
  item::ItemShowServices::Get().openNewRelicDialog(1001);
  EXPECT_TRUE(bed.StepUntil([&] {
    auto notice = ui::UIHelper::GetDialog<gear::NewRelicDialog>();
    return notice && notice->state == ui::State::Visible && notice->_RelicItemID == 1001;
  }));
  ASSERT_TRUE(hero::HeroCollectionServices::Get().openPetInfo);
  hero::HeroCollectionServices::Get().openPetInfo("nobody", 1);
  gear::PetHelper::OpenPetTrainSettingDialog("p", 2);
  ASSERT_TRUE(bed.StepUntil([&] {
    auto settings = ui::UIHelper::GetDialog<gear::PetTrainSettingDialog>();
    return settings && settings->state == ui::State::Visible && settings->_skillIndex == 2;
  }));
  EXPECT_FALSE(ui::UIDialogManager::Instance().GetDialog("PetInfoDialog"));
  gear::PetHelper::ResetTrainParam();
}

}  // namespace
}  // namespace game
