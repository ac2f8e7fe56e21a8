#include "camp/flags/SlgPlantFlagDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/flags/SlgFlagInfoDialog.h"
#include "camp/flags/testing/FlagScreenBed.h"
#include "config/CampFlagStarTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "item/ItemSourceDialog.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/RankWarp.h"

namespace camp {
namespace plant_flag_test {

using namespace flag_fixture;

// Holds the bed and small helpers for reaching cards and slot cells. Card and TopCell take
// positions from 0, so slot 1 is cell 0, and both give null when the child has another class.
class PlantFlagTest : public ::testing::Test {
 protected:
  // The record passed in should match the staged slot: the dialog takes its selection from the
  // record, but the plantable list and the button title from the staged data. A gtest ASSERT
  // cannot be used in a function that returns a value, so the callers assert the pointer
  // themselves.
  std::shared_ptr<SlgPlantFlagDialog> Planting(std::int32_t slotId, std::int32_t flagId) {
    auto d = bed_.Open<SlgPlantFlagDialog>("SlgPlantFlagDialog");
    EXPECT_NE(d, nullptr);
    if (d) d->Assign(SlotInfo(slotId, flagId));
    return d;
  }
  static SlgFlagItem* Card(platform::GList* list, int index) { return dynamic_cast<SlgFlagItem*>(list->GetChildAt(index)); }
  static std::vector<std::int32_t> Ids(const std::vector<pbproto::CampFlagInfo>& flags) {
    std::vector<std::int32_t> ids;
    for (const auto& f : flags) ids.push_back(f.Id);
    return ids;
  }
  SlgPlantFlagItem* TopCell(SlgPlantFlagDialog& d, int index) {
    return dynamic_cast<SlgPlantFlagItem*>(d._topFlag->_list->GetChildAt(index));
  }

  FlagScreenBed bed_;
};

TEST_F(PlantFlagTest, WithoutAnActiveFlagTheListIsEmptyAndPlantingAsksForAChoice) {
  // The one flag is inactive, and inactive flags are not offered for planting, so the list is
  // empty and the chosen flag stays 0.
  bed_.Flags(Flag(301, 0, false), Slot(1, 0) + "," + Slot(2, 0));
  auto d = Planting(2, 0);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->_state->SelectedIndex(), 0);
  EXPECT_EQ(d->_empty->SelectedIndex(), 1);
  EXPECT_EQ(d->_plantBtn->Title(), "Plant");
  EXPECT_EQ(TopCell(*d, 1)->_select->SelectedIndex(), 1);
  FlagScreenBed::Tap(d->_plantBtn);
  // Tips are shown by a task that is not awaited, so a few frames have to pass before they can be
  // checked.
  bed_.Camp().Loop().StepFrames(3);
  ASSERT_EQ(CampTestBed::Tips().size(), 1u);
  EXPECT_EQ(CampTestBed::Tips()[0], "Choose a flag");
  EXPECT_TRUE(bed_.SentNow().empty());
}

TEST_F(PlantFlagTest, PlantingAChosenFlagInAnEmptySlotSendsAtOnceAndClosesThePopups) {
  // 303 stands in slot 1, which puts it ahead of 302 in spite of the lower quality. Slot 2 is the
  // empty target and slot 3 is locked.
  bed_.Flags(Flag(301, 0) + "," + Flag(302, 1) + "," + Flag(303, 0), Slot(1, 303) + "," + Slot(2, 0) + "," + Slot(3, 0, false));
  auto d = Planting(2, 0);
  ASSERT_NE(d, nullptr);
  // Planted flags first, then higher quality, then lower id; a planting card shows its skill after 26 spaces.
  EXPECT_EQ(Ids(d->_flagInfos), (std::vector<std::int32_t>{303, 302, 301}));
  ASSERT_EQ(d->_list->NumChildren(), 3);
  SlgFlagItem* lion = Card(d->_list, 1);
  EXPECT_EQ(lion->_skillLabel->Text(), std::string(26, ' ') + "Attack +2%");
  EXPECT_EQ(lion->_state->SelectedIndex(), 0);
  EXPECT_EQ(Card(d->_list, 0)->_state->SelectedIndex(), 1);  // Bear is planted in slot 1
  EXPECT_EQ(lion->_rank->_rank->SelectedIndex(), 5);
  EXPECT_EQ(lion->_attrList->NumChildren(), 1);
  EXPECT_EQ(lion->_flagItem->_title->Text(), "Lion");
  // The tap runs through the card's callback to SwitchSelectFlag, which redraws both the list and
  // the slot row.
  FlagScreenBed::Tap(lion);
  EXPECT_EQ(d->_curSelectFlagId, 302);
  EXPECT_EQ(Card(d->_list, 1)->_select->SelectedIndex(), 1);
  EXPECT_EQ(TopCell(*d, 1)->_title->Text(), "Lion");  // the slot previews the choice
  // Slot 2 is empty, so the request leaves without a confirmation box and the popups close right
  // after it.
  FlagScreenBed::Tap(d->_plantBtn);
  const auto sent = bed_.Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::CampFlagRequestType::CampFlagReqSetFlag);
  EXPECT_EQ(sent[0].FlagId, 302);
  EXPECT_EQ(sent[0].SlotId, 2);
  bed_.Camp().Loop().StepFrames(3);
  EXPECT_FALSE(bed_.IsOpen("SlgPlantFlagDialog"));
}

TEST_F(PlantFlagTest, ReplantingAsksWithThePlantedElsewhereTipOrTheSlotFlagsOwnTip) {
  // Both choices replace Eagle in slot 1. Lion already stands in slot 2 and brings the general
  // tip; Bear stands nowhere, so the text comes from Eagle's own star row.
  bed_.Flags(Flag(301, 1) + "," + Flag(302, 0) + "," + Flag(303, 0), Slot(1, 301) + "," + Slot(2, 302));
  struct Case {
    std::int32_t chosen;
    const char* content;
  };
  for (const Case& c : {Case{302, "That flag stands elsewhere"}, Case{303, "Eagle flies"}}) {
    SCOPED_TRACE(c.chosen);
    // The handler is static and outlives a round. Left set, it would end the StepUntil below at
    // once in the second round, before the new box is up.
    CampTestMsgBox::onOk = nullptr;
    auto d = Planting(1, 301);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->_plantBtn->Title(), "Replant");
    EXPECT_EQ(Ids(d->_flagInfos), (std::vector<std::int32_t>{302, 303}));  // not the slot's own flag
    d->SwitchSelectFlag(SlgBuildingHelper::GetFlag(bed_.Camp().Agent(), c.chosen));
    FlagScreenBed::Tap(d->_plantBtn);
    ASSERT_TRUE(bed_.Camp().Loop().StepUntil([] { return static_cast<bool>(CampTestMsgBox::onOk); }));
    EXPECT_EQ(CampTestMsgBox::contents.back(), c.content);
    // Requests add up over both rounds: none before the first OK, and one, from the first round,
    // before the second. A sent request does not alter the staged slots, so both rounds start from
    // the same data.
    EXPECT_TRUE(bed_.SentNow().size() == (c.chosen == 302 ? 0u : 1u));
    CampTestMsgBox::onOk();
    const auto sent = bed_.Sent(c.chosen == 302 ? 1 : 2);
    EXPECT_EQ(sent.back().FlagId, c.chosen);
    EXPECT_EQ(sent.back().SlotId, 1);
    bed_.Camp().Loop().StepFrames(3);
    EXPECT_FALSE(bed_.IsOpen("SlgPlantFlagDialog"));
  }
}

TEST_F(PlantFlagTest, SlotTapsDropAChoiceOrMoveTheSelectionAndLockedSlotsTellTheirLevel) {
  bed_.Flags(Flag(301, 0) + "," + Flag(302, 0) + "," + Flag(303, 0), Slot(1, 301) + "," + Slot(2, 302) + "," + Slot(3, 0, false));
  auto d = Planting(1, 301);
  ASSERT_NE(d, nullptr);
  // Chooses Bear without planting it, so the selected slot previews a flag it does not hold.
  d->SwitchSelectFlag(SlgBuildingHelper::GetFlag(bed_.Camp().Agent(), 303));
  EXPECT_EQ(TopCell(*d, 0)->_title->Text(), "Bear");
  // The selected slot again: the choice goes, the slot shows its own flag.
  FlagScreenBed::Tap(TopCell(*d, 0));
  EXPECT_EQ(d->_curSelectFlagId, 301);
  EXPECT_EQ(TopCell(*d, 0)->_title->Text(), "Eagle");
  // Another slot: selected with its own flag; the list leaves that flag out.
  FlagScreenBed::Tap(TopCell(*d, 1));
  EXPECT_EQ(d->_curSelectSlotId, 2);
  EXPECT_EQ(d->_curSelectFlagId, 302);
  // 302 is now the slot's own flag and drops out, while 301 comes back in: the list was refilled
  // for the new slot.
  EXPECT_EQ(Ids(d->_flagInfos), (std::vector<std::int32_t>{301, 303}));
  EXPECT_EQ(TopCell(*d, 1)->_select->SelectedIndex(), 1);
  EXPECT_EQ(TopCell(*d, 0)->_select->SelectedIndex(), 0);
  // A locked slot: its unlock level, the selection stays.
  FlagScreenBed::Tap(TopCell(*d, 2));
  bed_.Camp().Loop().StepFrames(3);
  // One tip in all: the two slot taps before this one were silent.
  ASSERT_EQ(CampTestBed::Tips().size(), 1u);
  EXPECT_EQ(CampTestBed::Tips()[0], "Opens at city level 3");
  EXPECT_EQ(d->_curSelectSlotId, 2);
  // The chosen flag already in the slot: nothing to plant.
  FlagScreenBed::Tap(d->_plantBtn);
  bed_.Camp().Loop().StepFrames(3);
  // The choice equals the planted flag, 302, which is handled like no choice. The slot's level tip
  // is still first in the list, hence back().
  EXPECT_EQ(CampTestBed::Tips().back(), "Choose a flag");
  EXPECT_TRUE(bed_.SentNow().empty());
}

TEST_F(PlantFlagTest, QualityTabsFilterThePageAndAPageSwitchResetsThemToAll) {
  bed_.Flags(Flag(301, 0) + "," + Flag(302, 0) + "," + Flag(303, 0) + "," + Flag(304, 0, false), Slot(1, 0));
  auto d = Planting(1, 0);
  ASSERT_NE(d, nullptr);
  auto* tabs = d->_tabList;
  // The position is not the quality: tab 3 stands for quality 5 and tab 2 for quality 4.
  FlagScreenBed::Tap(tabs->GetChildAt(3));  // quality 5
  EXPECT_EQ(d->_curPageQuality, 5);
  EXPECT_EQ(Ids(d->_flagInfos), (std::vector<std::int32_t>{302}));  // Wolf is not active
  FlagScreenBed::Tap(tabs->GetChildAt(2));                          // quality 4
  EXPECT_EQ(Ids(d->_flagInfos), (std::vector<std::int32_t>{303}));
  // The upgrade tab: every flag, the filter back to all and the first tab selected.
  FlagScreenBed::Tap(d->_page->GetChildAt(1));
  EXPECT_EQ(d->_pageType, SlgPlantFlagDialog::PageType::Upgrade);
  EXPECT_EQ(d->_curPageQuality, 0);
  // The upgrade page counts inactive flags too, so 304 appears here though the planting page left
  // it out.
  EXPECT_EQ(d->_upgradeFlagInfos.size(), 4u);
  EXPECT_TRUE(dynamic_cast<platform::GButton*>(tabs->GetChildAt(0))->Selected());
  EXPECT_FALSE(dynamic_cast<platform::GButton*>(tabs->GetChildAt(2))->Selected());
  FlagScreenBed::Tap(tabs->GetChildAt(3));
  // The same quality 5 filter gave 302 alone on the planting page; here it also lets the inactive
  // 304 through.
  EXPECT_EQ(Ids(d->_upgradeFlagInfos), (std::vector<std::int32_t>{302, 304}));
}

TEST_F(PlantFlagTest, TheUpgradePageActivatesFromTheCardAndRaisesAfterThePush) {
  // Wolf is inactive with its activation cost held; Eagle's next star is covered by universal items.
  bed_.Bag({{304, 1}, {301, 3}, {900, 4}});
  bed_.Flags(Flag(301, 0) + "," + Flag(302, 0) + "," + Flag(304, 0, false), Slot(1, 301));
  auto d = bed_.Open<SlgPlantFlagDialog>("SlgPlantFlagDialog");
  ASSERT_NE(d, nullptr);
  d->Assign();
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  // Assign() takes no slot, so the selection is the default slot 1 with the flag planted there.
  EXPECT_EQ(d->_curSelectSlotId, 1);
  EXPECT_EQ(d->_curSelectFlagId, 301);
  EXPECT_EQ(d->_upgradeRedDot->SelectedIndex(), 1);
  EXPECT_EQ(d->_plantRedDot->SelectedIndex(), 0);
  // The cards below are fetched by position and depend on this order: Wolf at 0, Eagle at 1.
  ASSERT_EQ(Ids(d->_upgradeFlagInfos), (std::vector<std::int32_t>{304, 301, 302}));
  SlgFlagItem* wolf = Card(d->_upgradeList, 0);
  EXPECT_EQ(wolf->_title->Text(), "Activate");
  EXPECT_EQ(wolf->_nameLabel->Text(), "Wolf");
  EXPECT_EQ(wolf->_skillLabel->Text(), "Scout +1%");
  EXPECT_EQ(wolf->_costLabel->Text(), "1/1");
  FlagScreenBed::Tap(wolf->_upgradeBtn);
  auto sent = bed_.Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::CampFlagRequestType::CampFlagReqActive);
  EXPECT_EQ(sent[0].FlagId, 304);
  EXPECT_EQ(sent[0].SlotId, 0);
  // Activating registers no star-up wait, which is why the push that follows must not open the
  // star-up screen.
  EXPECT_FALSE(FlagStarUpWatch::Pending());
  // The activation's push opens no star-up screen.
  bed_.Flags(Flag(301, 0) + "," + Flag(302, 0) + "," + Flag(304, 0), Slot(1, 301));
  bed_.Camp().Loop().StepFrames(3);
  EXPECT_FALSE(bed_.IsOpen("SlgFlagUpgradeDialog"));
  // Stages Wolf as inactive again, so the raise below starts from the same data as the activation
  // did.
  bed_.Flags(Flag(301, 0) + "," + Flag(302, 0) + "," + Flag(304, 0, false), Slot(1, 301));

  SlgFlagItem* eagle = Card(d->_upgradeList, 1);
  EXPECT_EQ(eagle->_title->Text(), "Raise");
  EXPECT_EQ(eagle->_flagUniversalItemCount, 4);
  EXPECT_EQ(eagle->_state->SelectedIndex(), 1);
  FlagScreenBed::Tap(eagle->_upgradeBtn);
  ASSERT_TRUE(bed_.Camp().Loop().StepUntil([] { return static_cast<bool>(CampTestMsgBox::onOk); }));
  EXPECT_EQ(CampTestMsgBox::contents.back(), "Use 4 Banner (ui://flag/900)?");
  CampTestMsgBox::onOk();
  // The list still holds the activation as its first entry, so the raise is the second.
  sent = bed_.Sent(2);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].reqType, pbproto::CampFlagRequestType::CampFlagReqStarUp);
  EXPECT_EQ(sent[1].FlagId, 301);
  EXPECT_EQ(sent[1].SlotId, 0);
  // Sending the request opens nothing by itself. The screen waits for the push staged next, in
  // which 301 goes from star 0 to star 1.
  EXPECT_FALSE(bed_.IsOpen("SlgFlagUpgradeDialog"));
  bed_.Flags(Flag(301, 1) + "," + Flag(302, 0) + "," + Flag(304, 0), Slot(1, 301));
  auto up = bed_.Shown<SlgFlagUpgradeDialog>("SlgFlagUpgradeDialog");
  ASSERT_NE(up, nullptr);
  // Star 0 is the star before the raise: the watch was given a copy of the flag taken when the
  // button was tapped.
  EXPECT_EQ(up->_topInfo->_starComp->_star, 0);
  // The push rebuilt the page; the screen stays open.
  EXPECT_TRUE(bed_.IsOpen("SlgPlantFlagDialog"));
  EXPECT_EQ(d->_upgradeFlagInfos.size(), 3u);

  // The overview button of a card shows the flag's stars.
  FlagScreenBed::Tap(Card(d->_upgradeList, 0)->_overviewBtn);
  EXPECT_TRUE(d->_starPopup->Visible());
}

TEST_F(PlantFlagTest, AnInactiveCardShortOfItsActivationOpensTheSourceOfItsCostItem) {
  // Ninety-nine universal items and no 303: the activation still counts as short, so universal
  // items do not stand in for an activation cost.
  bed_.Bag({{900, 99}});
  bed_.Flags(Flag(303, 0, false), Slot(1, 0));
  auto d = bed_.Open<SlgPlantFlagDialog>("SlgPlantFlagDialog");
  ASSERT_NE(d, nullptr);
  d->Assign();
  SlgFlagItem* bear = Card(d->_upgradeList, 0);
  ASSERT_NE(bear, nullptr);
  EXPECT_FALSE(bear->_isEnough);
  // With the step short, the button opens the source of the flag's own item instead of sending a
  // request.
  FlagScreenBed::Tap(bear->_upgradeBtn);
  auto source = bed_.Shown<item::ItemSourceDialog>("ItemSourceDialog");
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->_info.ID(), 303);
  EXPECT_EQ(source->_target, 2);
  EXPECT_TRUE(bed_.SentNow().empty());
}

TEST_F(PlantFlagTest, AJumpIndexOfOneShowsTheUpgradePageAndAnythingElseNothing) {
  bed_.Flags(Flag(301, 0), Slot(1, 0));
  auto d = Planting(1, 0);
  ASSERT_NE(d, nullptr);
  core::LogCapture log;
  // "0" is a valid number but not 1, so the planting page stays. "x1" fails to parse and is logged
  // as well.
  d->JumpIndex("0");
  EXPECT_EQ(d->_pageType, SlgPlantFlagDialog::PageType::Plant);
  d->JumpIndex("x1");
  EXPECT_TRUE(log.Contains("[SlgPlantFlagDialog] jump index \"x1\" is no number; ignored"));
  EXPECT_EQ(d->_pageType, SlgPlantFlagDialog::PageType::Plant);
  d->JumpIndex("1");
  EXPECT_EQ(d->_pageType, SlgPlantFlagDialog::PageType::Upgrade);
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_upgradeFlagInfos.size(), 1u);
}

// The star table loaded again after a planting card counted its attribute lines: a line drawn
// again reads the new load's row of the card's flag and star, and a row the new load no longer
// has leaves the line as it is.
TEST_F(PlantFlagTest, ACardsAttributeLineDrawnAfterAReloadReadsTheNewRow) {
  bed_.Flags(Flag(302, 1), Slot(1, 0) + "," + Slot(2, 0));
  auto d = Planting(2, 0);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->_list->NumChildren(), 1);
  SlgFlagItem* lion = Card(d->_list, 0);
  ASSERT_TRUE(lion && lion->_attrList);
  // Reads the line's text anew on each call, so the checks see what the latest drawing left there.
  const auto cur = [&] {
    auto* line = dynamic_cast<UnitFlagAttrItem*>(lion->_attrList->GetChildAt(0));
    return line && line->_cur ? line->_cur->Text() : std::string("<none>");
  };
  ASSERT_EQ(cur(), "+" + UnitFlagAttrItem::AttrValue(7, 5));
  const std::string head =
      "ID,Star,AttrList,NeedItems,SlgSkill,Spine,Tip\n"
      "int32,int32,list<double>,list<int32>,int32,string,string\na,b,c,d,e,f,g\n,,,,,,\n";
  // Star 1 now has the value 9 instead of 5. The star 0 row with value 1 is there to tell the two
  // apart: showing 1 would mean the lookup had ignored the card's star.
  player::LoadCsvText(config::CampFlagStarTable::Instance(), head + "302,0,\"7,1\",,21,spine|a,\n302,1,\"7,9\",,22,spine|b,\n");
  // Redraws the lines without assigning the card again, so the line count is still the one taken
  // from the first load.
  lion->_attrList->RefreshVirtualList();
  EXPECT_EQ(cur(), "+" + UnitFlagAttrItem::AttrValue(7, 9));
  // This load has no star 1 row for 302. Cfg() then gives null, the renderer returns early, and
  // the line keeps the 9 drawn before.
  player::LoadCsvText(config::CampFlagStarTable::Instance(), head + "302,0,\"7,1\",,21,spine|a,\n");
  lion->_attrList->RefreshVirtualList();
  EXPECT_EQ(cur(), "+" + UnitFlagAttrItem::AttrValue(7, 9));
}

}  // namespace plant_flag_test
}  // namespace camp
