/*
 * Checks the overview popup, the item preview and the new-flag screen against small star tables
 * written in the tests. The popup is created from its package item and filled by an explicit
 * Assign, while the dialogs are opened through the bed, where the new-flag screen picks up its
 * flag id in OnOpen. Tables, flag pushes and the pending id therefore have to be in place before
 * the view that reads them is filled.
 */
#include <gtest/gtest.h>

#include "camp/buildings/SlgBTownGateData.h"
#include "camp/flags/SlgFlagScreens.h"
#include "camp/flags/SlgFlagWidgets.h"
#include "camp/flags/SlgPlantFlagDialog.h"
#include "camp/flags/testing/FlagScreenBed.h"
#include "config/CampFlagStarTable.h"
#include "core/GameAgent.h"
#include "item/ItemHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "widget/RankWarp.h"

namespace camp {
namespace {

using namespace flag_fixture;

class SlgFlagScreensTest : public ::testing::Test {
 protected:
  std::shared_ptr<SlgFlagOverviewPopup> Popup() {
    // Creates the popup the way the package does. The cast succeeds only if the popup class is
    // registered for this item, so callers assert on the result. The member keeps the object alive
    // between calls.
    holder_ = platform::UIPackage::CreateObject("Slb_TownGate", "Unit_FlagTip");
    return std::dynamic_pointer_cast<SlgFlagOverviewPopup>(holder_);
  }
  FlagScreenBed bed_;
  std::shared_ptr<platform::GObject> holder_;
};

TEST_F(SlgFlagScreensTest, WithoutPlantedFlagsTheOverviewIsEmpty) {
  // The flag is owned but the slot is empty; owning a flag must add nothing to the overview.
  bed_.Flags(Flag(301, 0), Slot(1, 0));
  auto popup = Popup();
  ASSERT_TRUE(popup);
  popup->Assign();
  EXPECT_TRUE(popup->_attrs.empty());
  EXPECT_EQ(popup->_attrList->NumItems(), 0);
  EXPECT_EQ(popup->_skillList->NumItems(), 0);
  EXPECT_EQ(popup->_state->SelectedIndex(), 1);
  // No skills means the fixed height, not one fitted to an empty list.
  EXPECT_FLOAT_EQ(popup->_skillList->Height(), SlgFlagOverviewPopup::kEmptySkillHeight);
}

TEST_F(SlgFlagScreensTest, TheOverviewSumsAttributesByIdAndListsEverySkill) {
  // Attribute 101 is in both flags' rows, 50 and 30, and attribute 7 in one. Flags 303 and 304
  // have a skill but no attributes; they serve the four-skill case below.
  player::LoadCsvText(config::CampFlagStarTable::Instance(),
                      "ID,Star,AttrList,NeedItems,SlgSkill,Spine,Tip\n"
                      "int32,int32,list<double>,list<int32>,int32,string,string\na,b,c,d,e,f,g\n,,,,,,\n"
                      "301,0,\"101,50,7,7\",,11,spine|a,\n302,0,\"101,30\",,21,spine|b,\n303,0,,,31,spine|c,\n"
                      "304,0,,,41,spine|d,\n");
  bed_.Flags(Flag(301, 0) + "," + Flag(302, 0), Slot(1, 301) + "," + Slot(2, 302));
  auto popup = Popup();
  ASSERT_TRUE(popup);
  popup->Assign();
  ASSERT_EQ(popup->_attrs.size(), 2u);
  // The sums come out ordered by id: 7 is first although 301's row names 101 before it. The 80 for
  // attribute 101 is 50 + 30.
  EXPECT_EQ(popup->_attrs[0].AttrId, 7);
  EXPECT_DOUBLE_EQ(popup->_attrs[0].Value, 7);
  EXPECT_EQ(popup->_attrs[1].AttrId, 101);
  EXPECT_DOUBLE_EQ(popup->_attrs[1].Value, 80);
  EXPECT_EQ(popup->_attrList->NumItems(), 2);
  EXPECT_EQ(popup->_skillIds, (std::vector<std::int32_t>{11, 21}));
  EXPECT_EQ(popup->_state->SelectedIndex(), 0);

  // Four planted flags: four skills, and the list keeps its height.
  const float height = popup->_skillList->Height();
  bed_.Flags(Flag(301, 0) + "," + Flag(302, 0) + "," + Flag(303, 0) + "," + Flag(304, 0),
             Slot(1, 301) + "," + Slot(2, 302) + "," + Slot(3, 303) + "," + Slot(4, 304));
  // The push alone does not refill the popup, so Assign is called again to collect the four flags.
  popup->Assign();
  EXPECT_EQ(popup->_skillList->NumItems(), 4);
  EXPECT_FLOAT_EQ(popup->_skillList->Height(), height);
}

TEST_F(SlgFlagScreensTest, ThePreviewShowsTheHighestStar) {
  std::string rows =
      "ID,Star,AttrList,NeedItems,SlgSkill,Spine,Tip\n"
      "int32,int32,list<double>,list<int32>,int32,string,string\na,b,c,d,e,f,g\n,,,,,,\n";
  // Star n gives attribute 7 the value n + 1 and skill 10 + n, so star 4 has value 5 and skill 14
  // and cannot be mistaken for a lower star.
  for (int star = 0; star <= 4; ++star) {
    rows += "301," + std::to_string(star) + ",\"7," + std::to_string(star + 1) + ",3,2\",,1" + std::to_string(star) + ",spine|s" +
            std::to_string(star) + ",\n";
  }
  rows += "302,0,\"7,1\",,99,spine|none,\n";  // its skill has no SlgBuff row
  player::LoadCsvText(config::CampFlagStarTable::Instance(), rows);
  auto tip = bed_.Open<SlgFlagPreviewDialog>("SlgFlagPreviewDialog");
  ASSERT_TRUE(tip);
  // No flag was pushed in this test: the preview works from the tables and does not need the
  // player to own the flag.
  tip->Assign(301);
  ASSERT_NE(tip->FlagConfig(), nullptr);
  EXPECT_EQ(tip->FlagConfig()->Star, 4);
  EXPECT_EQ(tip->_skillId, 14);
  EXPECT_EQ(tip->_name->Text(), "Eagle");
  // The top row's list has four entries, two pairs of id and value, hence two lines.
  ASSERT_EQ(tip->_list->NumItems(), 2);
  auto* first = dynamic_cast<platform::GComponent*>(tip->_list->GetChildAt(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(dynamic_cast<platform::GTextField*>(first->GetChild("attr"))->Text(), "Siege");
  EXPECT_EQ(tip->_rank->_rank->SelectedIndex(), item::ItemHelper::GetQualityToRank(3));

  // Star rows 0 to 4 but no buff row for 14: the skill fields stay as drawn.
  tip->_skillName->SetText("drawn");
  tip->Assign(302);
  EXPECT_EQ(tip->_skillName->Text(), "drawn");
}

TEST_F(SlgFlagScreensTest, TheNewFlagScreenShowsStarZeroOnceAndItsClaimOpensTheUpgradePage) {
  bed_.Flags(Flag(301, 0, false), Slot(1, 0));
  // Set before the opening, because OnOpen reads the pending id and resets it to 0.
  bed_.Camp().Agent().Get<SlgBTownGateData>().newFlagId = 301;
  auto screen = bed_.Open<SlgNewFlagDialog>("SlgNewFlagDialog");
  ASSERT_TRUE(screen);
  EXPECT_EQ(bed_.Camp().Agent().Get<SlgBTownGateData>().newFlagId, 0);
  ASSERT_NE(screen->Cfg(), nullptr);
  EXPECT_EQ(screen->Cfg()->Star, 0);
  EXPECT_EQ(screen->_name->Text(), "Eagle");
  EXPECT_EQ(screen->_attrList->NumItems(), 2);
  // The claim closes this screen first and then opens the planting screen, so both are checked
  // after the latter has shown. No request goes out on the way.
  FlagScreenBed::Tap(screen->_claimBtn);
  auto plant = bed_.Shown<SlgPlantFlagDialog>("SlgPlantFlagDialog");
  ASSERT_TRUE(plant);
  EXPECT_EQ(plant->_pageType, SlgPlantFlagDialog::PageType::Upgrade);
  EXPECT_FALSE(bed_.IsOpen("SlgNewFlagDialog"));
  EXPECT_TRUE(bed_.SentNow().empty());
}

// The star table loaded again while the preview and the new-flag screen are open: an attribute
// line drawn again reads the new load's row, and a flag the new load no longer has leaves its
// lines as they are.
TEST_F(SlgFlagScreensTest, AnAttributeLineDrawnAfterAReloadReadsTheNewRow) {
  const std::string head =
      "ID,Star,AttrList,NeedItems,SlgSkill,Spine,Tip\n"
      "int32,int32,list<double>,list<int32>,int32,string,string\na,b,c,d,e,f,g\n,,,,,,\n";
  bed_.Flags(Flag(301, 0, false), Slot(1, 0));
  bed_.Camp().Agent().Get<SlgBTownGateData>().newFlagId = 301;
  auto screen = bed_.Open<SlgNewFlagDialog>("SlgNewFlagDialog");
  ASSERT_TRUE(screen && screen->_attrList);
  auto tip = bed_.Open<SlgFlagPreviewDialog>("SlgFlagPreviewDialog");
  ASSERT_TRUE(tip && tip->_list);
  tip->Assign(301);
  // A preview line is a plain component whose text is found by child name, while the new-flag
  // screen uses UnitFlagAttrItem cells; hence two readers. Both return a marker text if the line
  // is missing.
  const auto previewNum = [&] {
    auto* line = tip->_list->GetChildAt(0) ? tip->_list->GetChildAt(0)->AsCom() : nullptr;
    auto* num = line ? dynamic_cast<platform::GTextField*>(line->GetChild("num")) : nullptr;
    return num ? num->Text() : std::string("<none>");
  };
  const auto newFlagNum = [&] {
    auto* line = dynamic_cast<UnitFlagAttrItem*>(screen->_attrList->GetChildAt(0));
    return line && line->_cur ? line->_cur->Text() : std::string("<none>");
  };
  // The two screens read different rows of the same flag: the preview star 2 with value 3, the
  // new-flag screen star 0 with value 1, shown there with a plus sign.
  ASSERT_EQ(previewNum(), UnitFlagAttrItem::AttrValue(7, 3)) << "star 2, the highest of the first load";
  ASSERT_EQ(newFlagNum(), "+" + UnitFlagAttrItem::AttrValue(7, 1));
  player::LoadCsvText(config::CampFlagStarTable::Instance(),
                      head + "301,0,\"7,4,3,2\",,11,spine|a,\n301,1,\"7,8,3,4\",,12,spine|b,\n301,2,\"7,9,3,6\",,13,spine|c,\n");
  // Runs the renderers again without Assign, so new numbers can come only from a row lookup made
  // while drawing. Expected are 9 from star 2 and 4 from star 0.
  tip->_list->RefreshVirtualList();
  screen->_attrList->RefreshVirtualList();
  EXPECT_EQ(previewNum(), UnitFlagAttrItem::AttrValue(7, 9));
  EXPECT_EQ(newFlagNum(), "+" + UnitFlagAttrItem::AttrValue(7, 4));
  // Flag 301 is gone from this load. Both lookups return null, the renderers leave early, and the
  // numbers of the previous load stay on screen.
  player::LoadCsvText(config::CampFlagStarTable::Instance(), head + "302,0,\"7,1\",,21,spine|d,\n");
  tip->_list->RefreshVirtualList();
  screen->_attrList->RefreshVirtualList();
  EXPECT_EQ(previewNum(), UnitFlagAttrItem::AttrValue(7, 9));
  EXPECT_EQ(newFlagNum(), "+" + UnitFlagAttrItem::AttrValue(7, 4));
}

}  // namespace
}  // namespace camp
