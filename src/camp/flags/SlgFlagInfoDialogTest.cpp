/*
 * Drives the info screen of a planted flag through a test bed that supplies the bag, the flag
 * pushes and a record of the requests sent. A test fills the bed, opens the screen through Info,
 * then taps buttons or pushes a new flag state and reads the widgets. A star-up passes through
 * several stages: the tap, a confirmation if universal items are needed, the request, a pending
 * FlagStarUpWatch, the push that raises the star, and then SlgFlagUpgradeDialog. The last two
 * tests skip that path and hand flags straight to the star-up screen.
 */
#include "camp/flags/SlgFlagInfoDialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/flags/SlgPlantFlagDialog.h"
#include "camp/flags/testing/FlagScreenBed.h"
#include "config/CampFlagStarTable.h"
#include "core/testing/LogCapture.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace flag_info_test {

using namespace flag_fixture;

class FlagInfoTest : public ::testing::Test {
 protected:
  // Opens the screen and hands it the slot. A failed opening is recorded here but does not stop
  // the test, so callers still have to ASSERT on the returned pointer before using it.
  std::shared_ptr<SlgFlagInfoDialog> Info(std::int32_t slotId, std::int32_t flagId) {
    auto info = bed_.Open<SlgFlagInfoDialog>("SlgFlagInfoDialog");
    EXPECT_NE(info, nullptr);
    if (info) info->Assign(SlotInfo(slotId, flagId));
    return info;
  }
  FlagScreenBed bed_;
};

TEST_F(FlagInfoTest, TheScreenShowsThePlantedFlagItsStarAndTheCostOfTheNext) {
  bed_.Bag({{301, 6}});
  bed_.Flags(Flag(301, 1), Slot(1, 301));
  auto d = Info(1, 301);
  ASSERT_NE(d, nullptr);
  // The fixture's flag is at star 1 of 0 to 2, so the header has both a current star and a next
  // one to show.
  EXPECT_EQ(d->_state->SelectedIndex(), 1);
  EXPECT_EQ(d->_topInfo->_nameLabel->Text(), "Eagle");
  EXPECT_EQ(d->_topInfo->_nameLabel1->Text(), "Eagle");
  EXPECT_EQ(d->_topInfo->_state->SelectedIndex(), 0);
  EXPECT_EQ(d->_topInfo->_starComp->_star, 1);
  EXPECT_EQ(d->_topInfo->_nextStarComp->_star, 2);
  EXPECT_EQ(d->_skillNameLabel->Text(), "Swifter");
  EXPECT_EQ(d->_skillDescLabel->Text(), "Marches 2% faster");
  EXPECT_EQ(d->_skillIcon->_icon->Url(), "ui://buff/12");
  EXPECT_EQ(d->_attrComp->_heroAttrList->NumChildren(), 2);
  // Pieces held against pieces needed: the bag has 6 of item 301 and the step from star 1 costs 5.
  // The count stays uncoloured because it covers the cost.
  EXPECT_EQ(d->_costLabel->Text(), "6/5");
  EXPECT_EQ(d->_starMax->SelectedIndex(), 0);
  EXPECT_FALSE(d->_leftBtn->Visible());
  EXPECT_FALSE(d->_rightBtn->Visible());
  EXPECT_FALSE(d->_starPopup->Visible());
  // One planted flag: the arrows are hidden, so a tap does not reach them.
  EXPECT_FALSE(d->_rightBtn->FireClick());
  EXPECT_FALSE(d->_leftBtn->FireClick());
  EXPECT_EQ(d->_plantFlag.Id, 1);

  // The header's detail button shows every star of the flag.
  FlagScreenBed::Tap(d->_topInfo->_detailBtn);
  EXPECT_TRUE(d->_starPopup->Visible());
  // Three entries for stars 0, 1 and 2, although the flag itself is only at star 1.
  EXPECT_EQ(d->_starPopup->_list->NumChildren(), 3);

  // A push that raises the flag rebuilds the view: the top star offers no step.
  bed_.Flags(Flag(301, 2), Slot(1, 301));
  EXPECT_EQ(d->_topInfo->_starComp->_star, 2);
  EXPECT_EQ(d->_skillNameLabel->Text(), "Swiftest");
  EXPECT_EQ(d->_starMax->SelectedIndex(), 1);
  // With no next star there is no cost to fill, so the universal item count has to fall back to 0.
  // The popup opened above is hidden by the same rebuild.
  EXPECT_EQ(d->_flagUniversalItemCount, 0);
  EXPECT_FALSE(d->_starPopup->Visible());
}

TEST_F(FlagInfoTest, TheArrowsBrowseThePlantedSlotsAndWrapBothWays) {
  // Seven slots with flags in 2, 5 and 7 only. The gaps show that the arrows step through planted
  // slots and not through neighbouring slot numbers.
  bed_.Flags(Flag(301, 0) + "," + Flag(302, 0) + "," + Flag(303, 0), Slot(1, 0) + "," + Slot(2, 301) + "," + Slot(3, 0) + "," +
                                                                         Slot(4, 0) + "," + Slot(5, 302) + "," + Slot(6, 0) +
                                                                         "," + Slot(7, 303));
  auto d = Info(7, 303);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->_leftBtn->Visible());
  // Slot 7 is the last planted one, so right wraps to 2. Left from there wraps back to 7, and a
  // second left is a plain step to 5.
  FlagScreenBed::Tap(d->_rightBtn);
  EXPECT_EQ(d->_plantFlag.Id, 2);
  EXPECT_EQ(d->_topInfo->_nameLabel->Text(), "Eagle");
  FlagScreenBed::Tap(d->_leftBtn);
  EXPECT_EQ(d->_plantFlag.Id, 7);
  FlagScreenBed::Tap(d->_leftBtn);
  EXPECT_EQ(d->_plantFlag.Id, 5);

  // From a slot that is not among the planted ones: right to the first, left to the last.
  for (const auto& [arrow, expected] : {std::pair{+1, 2}, std::pair{-1, 7}}) {
    // Slot 3 is listed but holds no flag, so the screen finds no position for it among the planted
    // slots.
    d->Assign(SlotInfo(3, 301));
    // With -1 as the position, a step right gives 0, the first entry. A step left wrapped over
    // three entries would give index 1, slot 5; expecting slot 7 pins the separate handling this
    // start needs.
    EXPECT_EQ(d->_index, -1);
    FlagScreenBed::Tap(arrow > 0 ? d->_rightBtn : d->_leftBtn);
    EXPECT_EQ(d->_plantFlag.Id, expected);
  }
}

TEST_F(FlagInfoTest, ARaiseCoveredByUniversalItemsAsksFirstAndTheStarUpScreenFollowsThePush) {
  // Star 1 costs 5 pieces and 3 are held, so 2 are missing. Four of item 900 cover them, while the
  // next test shows that three do not; the bag here holds exactly enough.
  bed_.Bag({{301, 3}, {900, 4}});
  bed_.Flags(Flag(301, 0), Slot(1, 301));
  auto d = Info(1, 301);
  ASSERT_NE(d, nullptr);
  // The label colours the held count because the flag's own pieces fall short, while _isEnough
  // also counts the universal items and is therefore true.
  EXPECT_EQ(d->_costLabel->Text(), "[color=#f74646]3[/color]/5");
  EXPECT_TRUE(d->_isEnough);
  EXPECT_EQ(d->_flagUniversalItemCount, 4);

  FlagScreenBed::Tap(d->_upgradeBtn);
  // The message box opens some loop steps after the tap, so the test steps until its OK callback
  // is set before reading the text or calling it.
  ASSERT_TRUE(bed_.Camp().Loop().StepUntil([] { return static_cast<bool>(CampTestMsgBox::onOk); }));
  EXPECT_EQ(CampTestMsgBox::contents.back(), "Use 4 Banner (ui://flag/900)?");
  EXPECT_TRUE(bed_.SentNow().empty());  // nothing until OK
  CampTestMsgBox::onOk();
  const auto sent = bed_.Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::CampFlagRequestType::CampFlagReqStarUp);
  EXPECT_EQ(sent[0].FlagId, 301);
  EXPECT_EQ(sent[0].SlotId, 1);
  // The star-up screen waits for the push that raises the star.
  bed_.Camp().Loop().StepFrames(3);
  // Sending the request is not enough to open the screen: the wait ends with a raised star in a
  // push, not with time passing.
  EXPECT_FALSE(bed_.IsOpen("SlgFlagUpgradeDialog"));
  bed_.Flags(Flag(301, 0), Slot(1, 301));  // a push that changes nothing
  EXPECT_FALSE(bed_.IsOpen("SlgFlagUpgradeDialog"));
  bed_.Flags(Flag(301, 1), Slot(1, 301));
  auto up = bed_.Shown<SlgFlagUpgradeDialog>("SlgFlagUpgradeDialog");
  ASSERT_NE(up, nullptr);
  // The watch is used up by the push that fulfils it, so a later push cannot open the star-up
  // screen for this request again.
  EXPECT_FALSE(FlagStarUpWatch::Pending());
  // From star 0 to star 1: both values of each attribute, the old and the new skill.
  EXPECT_EQ(up->_topInfo->_state->SelectedIndex(), 1);
  EXPECT_EQ(up->_topInfo->_starComp->_star, 0);
  ASSERT_EQ(up->_attrList->NumChildren(), 2);
  auto* siege = dynamic_cast<UnitFlagAttrItem*>(up->_attrList->GetChildAt(0));
  ASSERT_NE(siege, nullptr);
  EXPECT_EQ(siege->_title->Text(), "Siege");
  // Siege is 1 at star 0 and 2 at star 1. The left column holds the value before the raise even
  // though the push has already brought star 1.
  EXPECT_EQ(siege->_cur->Text(), "1");
  EXPECT_EQ(siege->_next->Text(), "2");
  EXPECT_EQ(up->_skillItemOld->_title->Text(), "Swift");
  EXPECT_EQ(up->_skillItemNew->_title->Text(), "Swifter");
}

TEST_F(FlagInfoTest, CancellingTheUniversalItemsSendsNothingAndAShortCostOpensTheSource) {
  bed_.Bag({{301, 3}, {900, 4}});
  bed_.Flags(Flag(301, 0), Slot(1, 301));
  auto d = Info(1, 301);
  ASSERT_NE(d, nullptr);
  FlagScreenBed::Tap(d->_upgradeBtn);
  ASSERT_TRUE(bed_.Camp().Loop().StepUntil([] { return static_cast<bool>(CampTestMsgBox::onOk); }));
  // Closing the box takes the cancel path: the OK callback is not run, so the star-up request must
  // not go out.
  ui::UIHelper::CloseDialog("MsgDialog", true);  // cancelled
  EXPECT_TRUE(bed_.SentNow().empty());
  // One universal item fewer than the 4 needed for the 2 missing pieces. The flag state is pushed
  // again, unchanged, before the screen's totals are read.
  bed_.Bag({{301, 3}, {900, 3}});
  bed_.Flags(Flag(301, 0), Slot(1, 301));
  EXPECT_FALSE(d->_isEnough);
  FlagScreenBed::Tap(d->_upgradeBtn);
  // A tap on a cost that cannot be covered leads to the item source screen, without a confirmation
  // and without a request.
  EXPECT_NE(bed_.Shown<ui::UIDialog>("ItemSourceDialog"), nullptr);
  EXPECT_TRUE(bed_.SentNow().empty());
}

TEST_F(FlagInfoTest, TheViewStaysWhenTheSlotLeavesTheListOrTheFlagHasNoStarRow) {
  bed_.Flags(Flag(301, 1), Slot(1, 301));
  auto d = Info(1, 301);
  ASSERT_NE(d, nullptr);
  core::LogCapture log;
  // The raised flag now sits in slot 2 while the screen shows slot 1. The screen follows its slot,
  // so it logs the loss and keeps star 1 on display instead of moving along with flag 301.
  bed_.Flags(Flag(301, 2), Slot(2, 301));
  EXPECT_TRUE(log.Contains("[SlgFlagInfoDialog] slot 1 is no longer listed"));
  EXPECT_EQ(d->_topInfo->_starComp->_star, 1);
  EXPECT_EQ(d->_skillNameLabel->Text(), "Swifter");
  // Star 9 has no row: nothing is shown of it.
  bed_.Flags(Flag(301, 9), Slot(1, 301));
  EXPECT_TRUE(log.Contains("[SlgFlagInfoDialog] flag 301 has no CampFlagStar row for star 9"));
  EXPECT_EQ(d->_topInfo->_starComp->_star, 1);
  // The stored flag is left at star 1 together with the widgets, so what the screen holds and what
  // it shows still agree after the rejected push.
  EXPECT_EQ(d->_flag.Star, 1);
}

TEST_F(FlagInfoTest, ReplantingOpensThePlantingPageOfTheSlotAndClosesTheInfo) {
  bed_.Flags(Flag(301, 0) + "," + Flag(302, 0), Slot(1, 0) + "," + Slot(2, 301));
  auto d = Info(2, 301);
  ASSERT_NE(d, nullptr);
  FlagScreenBed::Tap(d->_rePlantBtn);
  auto plant = bed_.Shown<SlgPlantFlagDialog>("SlgPlantFlagDialog");
  ASSERT_NE(plant, nullptr);
  EXPECT_EQ(plant->_pageType, SlgPlantFlagDialog::PageType::Plant);
  // The planting page comes up with the slot and flag of the info screen already selected.
  EXPECT_EQ(plant->_curSelectSlotId, 2);
  EXPECT_EQ(plant->_curSelectFlagId, 301);
  // The info screen is still on its way out when the planting page shows, so a few frames pass
  // before its absence is checked.
  bed_.Camp().Loop().StepFrames(3);
  EXPECT_FALSE(bed_.IsOpen("SlgFlagInfoDialog"));
}

// The flag's screen closes after the planting page its replant button opened has shown, and may
// close after the page sent a star-up: the page's star-up still opens its star-up screen once the
// push raises the star. (The screen's close forgot every star-up, the page's too.) The screen's
// own star-up is forgotten at its close.
TEST_F(FlagInfoTest, ThePlantingPagesStarUpOutlivesTheCloseOfTheFlagsScreen) {
  // Five pieces cover the step to star 1 exactly, so the tap below sends at once and no
  // confirmation for universal items comes between.
  bed_.Bag({{301, 5}});
  bed_.Flags(Flag(301, 0), Slot(1, 301));
  auto d = Info(1, 301);
  ASSERT_NE(d, nullptr);
  auto plant = bed_.Open<SlgPlantFlagDialog>("SlgPlantFlagDialog");
  ASSERT_NE(plant, nullptr);
  plant->Assign();
  // The second entry of the page selector switches to the upgrade page, whose cells carry their
  // own upgrade buttons.
  FlagScreenBed::Tap(plant->_page->GetChildAt(1));
  ASSERT_EQ(plant->_pageType, SlgPlantFlagDialog::PageType::Upgrade);
  auto* eagle = dynamic_cast<SlgFlagItem*>(plant->_upgradeList->GetChildAt(0));
  ASSERT_NE(eagle, nullptr);
  ASSERT_EQ(eagle->_flag.Id, 301);
  FlagScreenBed::Tap(eagle->_upgradeBtn);
  const auto sent = bed_.Sent(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::CampFlagRequestType::CampFlagReqStarUp);
  ASSERT_TRUE(FlagStarUpWatch::Pending());
  d->Close();
  // The test's own reference is dropped as well, so it does not keep the closed screen alive while
  // the loop finishes the close.
  d.reset();
  ASSERT_TRUE(bed_.Camp().Loop().StepUntil([&] { return !bed_.IsOpen("SlgFlagInfoDialog"); }));
  EXPECT_TRUE(FlagStarUpWatch::Pending()) << "the flag's screen's close keeps the page's star-up";
  bed_.Flags(Flag(301, 1), Slot(1, 301));
  EXPECT_NE(bed_.Shown<SlgFlagUpgradeDialog>("SlgFlagUpgradeDialog"), nullptr);

  pbproto::CampFlagInfo raised;
  raised.Id = 301;
  raised.Star = 1;
  raised.Active = true;
  // Registers a star-up under the info screen's own name, without a tap. The asker is what
  // separates the two cases: the close above left the planting page's entry pending, the close
  // below has to clear this one.
  FlagStarUpWatch::Expect(raised, FlagStarUpWatch::Asker::InfoScreen);
  auto again = Info(1, 301);
  ASSERT_NE(again, nullptr);
  again->Close();
  again.reset();
  ASSERT_TRUE(bed_.Camp().Loop().StepUntil([&] { return !bed_.IsOpen("SlgFlagInfoDialog"); }));
  EXPECT_FALSE(FlagStarUpWatch::Pending()) << "its own star-up goes with it";
}

TEST_F(FlagInfoTest, TheStarUpScreenReadsNoValueItsRowsDoNotHold) {
  auto up = bed_.Open<SlgFlagUpgradeDialog>("SlgFlagUpgradeDialog");
  ASSERT_NE(up, nullptr);
  pbproto::CampFlagInfo owl;
  owl.Id = 305;  // star 0 has no attributes, star 1 one
  owl.Active = true;
  up->Assign(owl);
  // Star 1 has an attribute but star 0 has none, and the list stays empty: an attribute missing at
  // the current star gets no line.
  EXPECT_EQ(up->_attrList->NumChildren(), 0);
  EXPECT_EQ(up->_skillItemNew->_title->Text(), "Hunt");
  pbproto::CampFlagInfo eagle;
  eagle.Id = 301;
  eagle.Star = 2;  // the top star: no next row
  eagle.Active = true;
  up->Assign(eagle);
  ASSERT_EQ(up->_attrList->NumChildren(), 2);
  auto* line = dynamic_cast<UnitFlagAttrItem*>(up->_attrList->GetChildAt(0));
  ASSERT_NE(line, nullptr);
  // Without a next row the right column falls back to the current value, so both columns read 3.
  EXPECT_EQ(line->_cur->Text(), "3");
  EXPECT_EQ(line->_next->Text(), "3");
}

// The star table loaded again after the star-up screen drew: its lines drawn again show both values
// from the new load's rows, and a load without the flag's rows leaves them as drawn.
TEST_F(FlagInfoTest, TheStarUpLinesDrawnAfterAReloadReadTheNewRows) {
  auto up = bed_.Open<SlgFlagUpgradeDialog>("SlgFlagUpgradeDialog");
  ASSERT_NE(up, nullptr);
  pbproto::CampFlagInfo eagle;
  eagle.Id = 301;
  eagle.Active = true;
  up->Assign(eagle);
  // Fetches the cell anew on each call, so the comparison sees what is drawn at that moment. A
  // missing cell gives a readable text instead of a null access.
  const auto line = [&] {
    auto* cell = dynamic_cast<UnitFlagAttrItem*>(up->_attrList->GetChildAt(0));
    return cell ? cell->_cur->Text() + "/" + cell->_next->Text() : std::string("<none>");
  };
  // Builds the expected text with the same formatter as the cell, so the test checks which values
  // were read and not how they are formatted.
  const auto values = [](double cur, double next) {
    return UnitFlagAttrItem::AttrValue(7, cur) + "/" + UnitFlagAttrItem::AttrValue(7, next);
  };
  ASSERT_EQ(line(), values(1, 2)) << "star 0 to 1 of the first load";
  const std::string head =
      "ID,Star,AttrList,NeedItems,SlgSkill,Spine,Tip\n"
      "int32,int32,list<double>,list<int32>,int32,string,string\na,b,c,d,e,f,g\n,,,,,,\n";
  // Attribute 7 changes from 1 to 4 at star 0 and from 2 to 8 at star 1, so a line still reading
  // the first load would show 1 and 2.
  player::LoadCsvText(config::CampFlagStarTable::Instance(),
                      head + "301,0,\"7,4,3,2\",\"301,1\",11,spine|a,\n301,1,\"7,8,3,4\",\"301,5\",12,spine|b,\n");
  // Draws the lines again without a new Assign, so the rows have to be looked up while drawing.
  up->_attrList->RefreshVirtualList();
  EXPECT_EQ(line(), values(4, 8));
  // This load has rows for flag 302 only. The lookup for 301 finds nothing and the line keeps 4
  // and 8.
  player::LoadCsvText(config::CampFlagStarTable::Instance(), head + "302,0,\"7,1\",\"302,1\",21,spine|d,\n");
  up->_attrList->RefreshVirtualList();
  EXPECT_EQ(line(), values(4, 8));
}

}  // namespace flag_info_test
}  // namespace camp
