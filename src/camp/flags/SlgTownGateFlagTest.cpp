/*
 * Checks the flag row on a component created from the town gate package and fed by pushes to the
 * test bed. Each test pushes flags and slots first, since Assign reads them at that moment, then
 * reads controller pages and texts off the cells. Covered are slot states and red dots, the
 * selected slot's preview, the star button, taps without a host handler, and the cell's flag-icon
 * form. Expected names, qualities and skill icons come from the bed's small tables.
 */
#include "camp/flags/SlgTownGateFlag.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "camp/flags/SlgFlagInfoDialog.h"
#include "camp/flags/SlgPlantFlagDialog.h"
#include "camp/flags/testing/FlagScreenBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"

namespace camp {
namespace town_gate_flag_test {

using namespace flag_fixture;

// bed_ is declared first, so the package and cell classes are set up before SetUp creates the
// component, and it is destroyed after the row and component.
class TownGateFlagTest : public ::testing::Test {
 protected:
  void SetUp() override {
    component_ = std::dynamic_pointer_cast<platform::GComponent>(platform::UIPackage::CreateObject("Slb_TownGate", "FlagRow"));
    ASSERT_NE(component_, nullptr);
    row_ = ui::UIObjectWrap<platform::GComponent>::Create<SlgTownGateFlag>(component_.get());
  }
  SlgPlantFlagItem* Cell(int index) { return dynamic_cast<SlgPlantFlagItem*>(row_->_list->GetChildAt(index)); }

  FlagScreenBed bed_;
  std::shared_ptr<platform::GComponent> component_;
  std::shared_ptr<SlgTownGateFlag> row_;
};

TEST_F(TownGateFlagTest, EachCellShowsItsSlotLockedEmptyOrWithItsFlag) {
  // Slot 1 holds Lion at star 1, 2 is empty, 3 is locked; the red dots: an empty slot and
  // an active flag planted nowhere (Eagle).
  bed_.Flags(Flag(301, 0) + "," + Flag(302, 1), Slot(3, 0, false) + "," + Slot(1, 302) + "," + Slot(2, 0));
  // The push lists slots 3, 1, 2, yet cell i is expected to hold Id i + 1, the order that
  // ItemRender's selection depends on.
  row_->Assign(-1, 0, {});
  ASSERT_EQ(row_->_list->NumChildren(), 3);
  struct Case {
    int state;
    bool redDot;
  };
  const Case cases[] = {{1, true}, {0, true}, {2, false}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    SlgPlantFlagItem* cell = Cell(i);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->_plantFlag->Id, i + 1);
    EXPECT_EQ(cell->_state->SelectedIndex(), cases[i].state);
    EXPECT_EQ(cell->_select->SelectedIndex(), 0);
    EXPECT_EQ(cell->_page->SelectedIndex(), 0);
    EXPECT_EQ(cell->_star->SelectedIndex(), 1);
    EXPECT_EQ(cell->_redDot->Visible(), cases[i].redDot);
    // The lock label is filled in for unlocked cells too; the bed's table unlocks slot n at level
    // n.
    EXPECT_EQ(cell->_lockTip->Text(), "主城" + std::to_string(i + 1) + "级");
  }
  EXPECT_EQ(Cell(0)->_title->Text(), "Lion");
  EXPECT_EQ(Cell(0)->_title2->Text(), "Lion");
  EXPECT_EQ(Cell(0)->_rank->SelectedIndex(), 5);
  EXPECT_EQ(Cell(0)->_icon->Url(), "ui://flag/302");
  // Lion's star-1 row names skill 22 and the buff table gives 22 this icon; star 0 would lead to
  // 21.
  EXPECT_EQ(Cell(0)->_skillIcon->_icon->Url(), "ui://buff/22");
  EXPECT_EQ(Cell(0)->_starComp->_star, 1);
  EXPECT_EQ(Cell(1)->_title->Text(), "");

  // Every flag planted: no red dot on any slot.
  bed_.Flags(Flag(302, 1), Slot(3, 0, false) + "," + Slot(1, 302) + "," + Slot(2, 0));
  row_->Assign(-1, 0, {});
  EXPECT_FALSE(Cell(0)->_redDot->Visible());
  EXPECT_FALSE(Cell(1)->_redDot->Visible());
}

TEST_F(TownGateFlagTest, TheSelectedSlotPreviewsTheChosenFlag) {
  bed_.Flags(Flag(301, 0) + "," + Flag(302, 0), Slot(1, 0) + "," + Slot(2, 0) + "," + Slot(3, 301, false));
  std::vector<std::int32_t> tapped;
  // Slot 3 arrives locked and holding 301, so the expectations on the third cell prove that the
  // preview record, not the pushed slot, was drawn.
  row_->Assign(3, 302, [&](const pbproto::CampFlagSlotInfo& s) { tapped.push_back(s.Id); });
  SlgPlantFlagItem* third = Cell(2);
  EXPECT_EQ(third->_select->SelectedIndex(), 1);
  EXPECT_EQ(third->_state->SelectedIndex(), 1);  // shown unlocked, with the chosen flag
  EXPECT_EQ(third->_title->Text(), "Lion");
  EXPECT_EQ(Cell(0)->_select->SelectedIndex(), 0);
  // The host's handler takes the taps.
  FlagScreenBed::Tap(third);
  FlagScreenBed::Tap(Cell(0));
  EXPECT_EQ(tapped, (std::vector<std::int32_t>{3, 1}));
  EXPECT_FALSE(bed_.IsOpen("SlgPlantFlagDialog"));

  row_->Assign(3, 0, {});
  EXPECT_EQ(third->_state->SelectedIndex(), 0);  // empty, unlocked, selected
  EXPECT_EQ(third->_select->SelectedIndex(), 1);
}

TEST_F(TownGateFlagTest, TheStarButtonsRedDotFollowsWhetherAFlagCanBeActivatedOrRaised) {
  ASSERT_NE(row_->_starCtrl, nullptr);
  bed_.Flags(Flag(301, 0), Slot(1, 301));
  row_->Assign(-1, 0, {});
  EXPECT_EQ(row_->_starCtrl->SelectedIndex(), 0);
  // Five pieces cover either price in Eagle's rows, 1 at star 0 or 5 at star 1; the dot changes
  // only once Assign runs again.
  bed_.Bag({{301, 5}});
  row_->Assign(-1, 0, {});
  EXPECT_EQ(row_->_starCtrl->SelectedIndex(), 1);
  // The star button opens the upgrade page.
  FlagScreenBed::Tap(row_->_starBtn);
  auto plant = bed_.Shown<SlgPlantFlagDialog>("SlgPlantFlagDialog");
  ASSERT_NE(plant, nullptr);
  EXPECT_EQ(plant->_pageType, SlgPlantFlagDialog::PageType::Upgrade);
  EXPECT_EQ(plant->_state->SelectedIndex(), 1);
}

TEST_F(TownGateFlagTest, WithoutAHostATapShowsTheLockTipOrOpensTheScreenOfTheSlot) {
  bed_.Flags(Flag(301, 0), Slot(1, 301) + "," + Slot(2, 0) + "," + Slot(3, 0) + "," + Slot(4, 0, false));
  row_->Assign(-1, 0, {});
  // Slot 4 is tapped first, while no dialog is open, so the closed-dialog checks below show that
  // the lock branch opened none.
  FlagScreenBed::Tap(Cell(3));
  // The tip is started as a detached task, so a few frames run before it is read.
  bed_.Camp().Loop().StepFrames(3);
  ASSERT_EQ(CampTestBed::Tips().size(), 1u);
  EXPECT_EQ(CampTestBed::Tips()[0], "Opens at city level 4");
  EXPECT_FALSE(bed_.IsOpen("SlgFlagInfoDialog"));
  EXPECT_FALSE(bed_.IsOpen("SlgPlantFlagDialog"));

  FlagScreenBed::Tap(Cell(0));
  auto info = bed_.Shown<SlgFlagInfoDialog>("SlgFlagInfoDialog");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->_plantFlag.Id, 1);
  EXPECT_EQ(info->_topInfo->_nameLabel->Text(), "Eagle");

  FlagScreenBed::Tap(Cell(2));
  auto plant = bed_.Shown<SlgPlantFlagDialog>("SlgPlantFlagDialog");
  ASSERT_NE(plant, nullptr);
  EXPECT_EQ(plant->_pageType, SlgPlantFlagDialog::PageType::Plant);
  EXPECT_EQ(plant->_curSelectSlotId, 3);
}

TEST_F(TownGateFlagTest, TheFlagIconFormShowsTheFlagWithoutSlotMarks) {
  bed_.Flags(Flag(303, 0), Slot(1, 0));
  auto card = std::dynamic_pointer_cast<SlgPlantFlagItem>(platform::UIPackage::CreateObject("Slb_TownGate", "Unit_Flag"));
  ASSERT_NE(card, nullptr);
  pbproto::CampFlagInfo bear;
  bear.Id = 303;
  card->Assign(bear);
  EXPECT_EQ(card->_state->SelectedIndex(), 1);
  EXPECT_EQ(card->_page->SelectedIndex(), 1);
  EXPECT_EQ(card->_star->SelectedIndex(), 0);
  EXPECT_EQ(card->_rank->SelectedIndex(), 4);
  EXPECT_EQ(card->_title->Text(), "Bear");
  // The record's Star was never set and counts as 0, so Bear's star-0 row gives skill 31.
  EXPECT_EQ(card->_skillIcon->_icon->Url(), "ui://buff/31");
  EXPECT_FALSE(card->_redDot->Visible());
  EXPECT_FALSE(card->_plantFlag.has_value());
  FlagScreenBed::Tap(card.get());  // no slot, no handler: nothing
  // Checking straight after the tap would prove little; these frames give a dialog time to open.
  bed_.Camp().Loop().StepFrames(2);
  EXPECT_FALSE(bed_.IsOpen("SlgPlantFlagDialog"));
}

}  // namespace town_gate_flag_test
}  // namespace camp
