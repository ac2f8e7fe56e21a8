/*
 * Runs the jewelry tips on a test bed where config rows come from CSV texts, jewels from pushes
 * and input from simulated taps. SetUp loads the tables, logs in and gives the player two jewels,
 * "worn" on hero "h1" and "bag" on none. The tests then open a tip directly, through the helper or
 * from a cell, and compare its controls, controller pages and recorded requests. Dialogs and
 * pushes may need several frames to take effect, so the tests step the bed until a condition
 * holds. The tables are process-wide singletons, which is why TearDown unloads them.
 */
#include "gear/jewelry/ui/JewelryTips.h"

#include <gtest/gtest.h>

#include "config/CombatSkillTable.h"
#include "config/ItemTable.h"
#include "config/JewelryQualityTable.h"
#include "config/JewelrySkillProbabilityTable.h"
#include "config/JewelrySkillQualityTable.h"
#include "core/GameAgent.h"
#include "gear/jewelry/JewelryHelper.h"
#include "gear/jewelry/ui/UnitJewelry.h"
#include "gear/testing/JewelryScreenBed.h"
#include "net/messages/jewelry.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIPackage.h"
#include "player/testing/PlayerTestBed.h"
#include "ui/UIHelper.h"

namespace gear {
namespace {

using Bed = JewelryScreenBed;

// Item 700 is a kind of QualityId 2 (cannot compose), 701 of QualityId 3.
class JewelryTipsTest : public ::testing::Test {
 protected:
  // Each CSV text has four head lines, with names and types first, and its data begins on the
  // fifth.
  void SetUp() override {
    player::PlayerTestBed::LoadTexts("JewelNoCoTip,Cannot compose this\n");
    player::LoadCsvText(config::ItemTable::Instance(),
                        "ID,Type,Name,Desc,Value1,Quality,Icon\nint32,int32,string,string,int32,int32,string\n"
                        "a,b,c,d,e,f,g\n,,,,,,\n700,4,Ring,A ring,701,2,ring\n701,4,Band,A band,0,3,band\n");
    // Kind 700 is shaped for edge cases: AttrList holds three pairs of two types, and SkillPools
    // seven numbers, which is two triples and one left over. The second triple names pool 9, which
    // has no row in the next table.
    player::LoadCsvText(config::JewelryQualityTable::Instance(),
                        "ID,QualityId,AttrList,SkillPools\nint32,int32,list<double>,list<int32>\na,b,c,d\n,,,\n"
                        "700,2,\"101,5,101,7.5,102,3\",\"1,2,50,1,9,50,3\"\n701,3,\"101,1\",\"\"\n");
    player::LoadCsvText(config::JewelrySkillProbabilityTable::Instance(),
                        "ID,SkillCombinations,Desc\nint32,list<int32>,string\na,b,c\n,,\n1,\"31,1\",Fire\n2,\"32,1\",Ice\n");
    player::LoadCsvText(config::CombatSkillTable::Instance(),
                        "ID,Name,Icon,LongDesc\nint32,string,string,string\na,b,c,d\n,,,\n"
                        "31,Flare,flare_icon,Burns\n32,Frost,frost_icon,Chills\n33,Gale,gale_icon,Blows\n");
    // Qualities 3 and 5 have skills; 4 is left without a row for the tab test.
    player::LoadCsvText(config::JewelrySkillQualityTable::Instance(),
                        "ID,SkillList\nint32,list<int32>\na,b\n,\n3,\"31,32\"\n5,\"33\"\n");
    bed_.LogIn();
    bed_.Jewels(Bed::Jewel("worn", 700, "h1", 2, false, "\"SkillIdList\": [31, 32]") + "," + Bed::Jewel("bag", 701));
  }
  void TearDown() override {
    for (auto* t : std::initializer_list<data::Table<>*>{&config::ItemTable::Instance(), &config::JewelryQualityTable::Instance(),
                                                         &config::JewelrySkillProbabilityTable::Instance(),
                                                         &config::CombatSkillTable::Instance(),
                                                         &config::JewelrySkillQualityTable::Instance()}) {
      t->Unload();
    }
  }
  // The -1 for a missing controller fails the comparison instead of crashing the run.
  static int Page(platform::Controller* c) { return c ? c->SelectedIndex() : -1; }
  static std::string Text(platform::GList* list, int row, const char* child) {
    platform::GObject* cell = list ? list->GetItemAt(row) : nullptr;
    auto* text = cell && cell->AsCom() ? dynamic_cast<platform::GTextField*>(cell->AsCom()->GetChild(child)) : nullptr;
    return text ? text->Text() : "<none>";
  }

  Bed bed_;
};

TEST_F(JewelryTipsTest, DetailTipShowsTheJewelAndFlipsItsLockOnlyWithThePush) {
  auto tip = bed_.Open<JewelryDetailTip>();
  ASSERT_TRUE(tip && tip->_lockBtn && tip->_item && tip->_list && tip->_skillList);
  static_cast<hero::IJewelryDetailTip&>(*tip).Assign(700, "worn");
  EXPECT_EQ(Page(tip->_state), 0);
  EXPECT_EQ(tip->_itemName->Text(), "Ring");
  EXPECT_EQ(Page(tip->_rank), 2);
  EXPECT_EQ(Page(tip->_compose), 1);
  EXPECT_EQ(tip->_item->_id, 700);
  // Type 101 listed twice shows once with the sum.
  ASSERT_EQ(tip->_list->NumItems(), 2);
  EXPECT_EQ(tip->_skillList->NumItems(), 2);
  platform::Controller* lock = tip->_lockBtn->GetController("state");
  EXPECT_EQ(Page(lock), 1);

  Bed::Tap(tip->_lockBtn);
  ASSERT_TRUE(bed_.WaitRequests("JewelryLockRequest", 1));
  EXPECT_EQ(bed_.Requests<pbproto::JewelryLockRequest>("JewelryLockRequest")[0].JewelryUid, "worn");
  // Frames pass with the request sent and no push: the page has to stay on 1, because the tip does
  // not flip the lock itself.
  bed_.StepFrames(3);
  EXPECT_EQ(Page(lock), 1);
  // The push changes the lock and also cuts the skills from two ids to one, so the expectations
  // below show that the whole jewel was read again.
  bed_.Jewels(Bed::Jewel("worn", 700, "h1", 2, true, "\"SkillIdList\": [31]"), false);
  EXPECT_TRUE(bed_.StepUntil([&] { return Page(lock) == 0; }));
  EXPECT_EQ(tip->_skillList->NumItems(), 1);

  // Locked now: the button unlocks.
  Bed::Tap(tip->_lockBtn);
  ASSERT_TRUE(bed_.WaitRequests("JewelryUnlockRequest", 1));

  // The jewel gone: lock and exchange do nothing, the tip stays.
  bed_.Push("JewelryNotify", "{\"isInit\": false, \"delList\": [\"worn\"]}");
  // The removal reaches the tip through OnUpdate, where the lookup by uid now finds nothing.
  EXPECT_TRUE(bed_.StepUntil([&] { return tip->_info == nullptr; }));
  Bed::Tap(tip->_lockBtn);
  Bed::Tap(tip->_exchangeBtn);
  bed_.StepFrames(3);
  EXPECT_TRUE(ui::UIHelper::IsDialogVisible("JewelryDetailTip"));
  // The count is still 1, from the first tap. The dialog staying visible shows that the exchange
  // handler returned before Close().
  EXPECT_EQ(bed_.Requests<pbproto::JewelryLockRequest>("JewelryLockRequest").size(), 1u);
}

TEST_F(JewelryTipsTest, ComposeRefusesKindsAtTheNoComposeQuality) {
  auto tip = bed_.Open<JewelryDetailTip>();
  ASSERT_TRUE(tip);
  tip->Assign(700, "worn");
  // Item 700 has QualityId 2, so the tap ends in the refusal branch, which shows the text and does
  // not close.
  Bed::Tap(tip->_composeBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "Cannot compose this");
  EXPECT_TRUE(ui::UIHelper::IsDialogVisible("JewelryDetailTip"));

  // Quality 3 composes: the tip closes (the compose screen opens by its row).
  const std::size_t tips = bed_.Tips().size();
  // The open tip takes a second jewel, so the compose page has to go from 1 back to 0.
  tip->Assign(701, "bag");
  EXPECT_EQ(Page(tip->_compose), 0);
  Bed::Tap(tip->_composeBtn);
  EXPECT_TRUE(bed_.StepUntil([] { return !ui::UIHelper::IsDialogVisible("JewelryDetailTip"); }));
  EXPECT_EQ(bed_.Tips().size(), tips);
}

// The kinds loaded again between the drawing of the tip and the compose tap: the tap reads the new
// load's quality (701 now below the compose quality) and refuses, leaving the tip open.
TEST_F(JewelryTipsTest, AComposeTapAfterAReloadReadsTheKindAfresh) {
  auto tip = bed_.Open<JewelryDetailTip>();
  ASSERT_TRUE(tip);
  tip->Assign(701, "bag");
  ASSERT_EQ(Page(tip->_compose), 0);
  // Item 701 drops from QualityId 3 to 2 and the tip is not assigned again, so the refusal has to
  // come from the lookup in OnComposeClicked.
  player::LoadCsvText(config::JewelryQualityTable::Instance(),
                      "ID,QualityId,AttrList,SkillPools\nint32,int32,list<double>,list<int32>\na,b,c,d\n,,,\n"
                      "700,2,\"101,5\",\"\"\n701,2,\"101,1\",\"\"\n");
  Bed::Tap(tip->_composeBtn);
  ASSERT_TRUE(bed_.StepUntil([&] { return !bed_.Tips().empty(); }));
  EXPECT_EQ(bed_.Tips().back(), "Cannot compose this");
  EXPECT_TRUE(ui::UIHelper::IsDialogVisible("JewelryDetailTip"));
}

TEST_F(JewelryTipsTest, ARecordHandedInIsShownAsGivenOnPageOne) {
  auto tip = bed_.Open<JewelryDetailTip>();
  ASSERT_TRUE(tip);
  pbproto::JewelryInfo theirs;
  theirs.JewelryUid = "theirs";
  theirs.ItemID = 701;
  theirs.Locked = true;
  theirs.SkillIdList = {31, 32, 33};
  // The uid "theirs" is not among the player's jewels, so a lookup would give no skill rows; the
  // three expected below show that the record itself is drawn.
  tip->AssignFromDetail(theirs);
  EXPECT_EQ(Page(tip->_state), 1);
  EXPECT_EQ(tip->_itemName->Text(), "Band");
  EXPECT_EQ(tip->_skillList->NumItems(), 3);
  EXPECT_EQ(Page(tip->_lockBtn->GetController("state")), 0);
}

TEST_F(JewelryTipsTest, ACellsMagnifierShowsItsJewelAsARecord) {
  auto cell = std::dynamic_pointer_cast<UnitJewelry>(platform::UIPackage::CreateObject("Common", "Unit_Jewelry"));
  ASSERT_TRUE(cell);
  cell->Assign(700, "worn");
  JewelryScreenBed::Tap(cell->_btnSearch);
  std::shared_ptr<JewelryDetailTip> tip;
  // The dialog may be found before it has its jewel, so the wait asks for _info as well.
  ASSERT_TRUE(bed_.StepUntil([&] {
    tip = ui::UIHelper::GetDialog<JewelryDetailTip>();
    return tip && tip->_info;
  }));
  EXPECT_EQ(tip->_jewelryUid, "worn");
  // Page 1 although the player owns this jewel: the cell hands over a record instead of a uid.
  EXPECT_EQ(Page(tip->_state), 1);
}

// A jewel cell seen from outside (another player's hero) takes the tap of its picture as the
// cell's own: the action the screen gives it, and nothing once it is taken away.
TEST_F(JewelryTipsTest, ACellsPictureRunsTheTapItsScreenGives) {
  auto cell = std::dynamic_pointer_cast<UnitJewelry>(platform::UIPackage::CreateObject("Common", "Unit_Jewelry"));
  ASSERT_TRUE(cell && cell->_icon);
  hero::IUnitJewelry& seen = *cell;
  seen.ShowJewelry(700);
  int taps = 0;
  seen.SetTapAction([&] { ++taps; });
  JewelryScreenBed::Tap(cell->_icon);
  EXPECT_EQ(taps, 1);
  // Null takes the action away, so the second tap must leave the count at 1.
  seen.SetTapAction(nullptr);
  JewelryScreenBed::Tap(cell->_icon);
  EXPECT_EQ(taps, 1);
}

TEST_F(JewelryTipsTest, BagTipOpensThroughTheHelperAndDecomposes) {
  // For this unworn jewel the helper brings up the bag tip, not JewelryDetailTip.
  JewelryHelper::OpenDetail(701, "bag");
  std::shared_ptr<JewelryBagDetailTip> tip;
  ASSERT_TRUE(bed_.StepUntil([&] {
    tip = ui::UIHelper::GetDialog<JewelryBagDetailTip>();
    return tip && tip->_info;
  }));
  EXPECT_EQ(tip->_jewelryUid, "bag");
  EXPECT_EQ(tip->_itemName->Text(), "Band");
  Bed::Tap(tip->_decomposeBtn);
  EXPECT_TRUE(bed_.StepUntil([] { return !ui::UIHelper::IsDialogVisible("JewelryBagDetailTip"); }));
}

TEST_F(JewelryTipsTest, PreviewListsOneRowPerWholeTripleOfSkillPools) {
  JewelryHelper::OpenPreviewDialog(700);
  std::shared_ptr<JewelryPreviewDetailTip> tip;
  ASSERT_TRUE(bed_.StepUntil([&] {
    tip = ui::UIHelper::GetDialog<JewelryPreviewDetailTip>();
    return tip && tip->_itemId == 700;
  }));
  EXPECT_EQ(tip->_desc->Text(), "A ring");
  EXPECT_EQ(tip->_list->NumItems(), 2);
  // Seven entries: two rows, the seventh ignored; a second id without a row adds nothing.
  ASSERT_EQ(tip->_skillList->NumItems(), 2);
  EXPECT_EQ(Text(tip->_skillList, 0, "text"), "Fire + Ice");
  EXPECT_EQ(Text(tip->_skillList, 1, "text"), "Fire");

  // The skill button opens the catalogue on rank 3 with nothing selected; tab 2 is rank 5.
  Bed::Tap(tip->_skillBtn);
  std::shared_ptr<JewelrySkillTip> skills;
  ASSERT_TRUE(bed_.StepUntil([&] {
    skills = ui::UIHelper::GetDialog<JewelrySkillTip>();
    return skills && skills->state == ui::State::Visible;
  }));
  EXPECT_TRUE(ui::UIHelper::IsDialogVisible("JewelryPreviewDetailTip"));
  // The expectations rest on an offset of 3: tab 0 is quality 0 + 3 = 3, and tab 2 further down is
  // quality 5.
  EXPECT_EQ(skills->_selectQuality, 3);
  EXPECT_EQ(Page(skills->_state), 1);
  EXPECT_EQ(skills->_list->NumItems(), 2);
  Bed::Tap(skills->_list->GetItemAt(1));
  EXPECT_EQ(skills->_selectId, 32);
  EXPECT_EQ(Page(skills->_state), 0);
  EXPECT_EQ(skills->_desc->Text(), "Chills");
  ASSERT_EQ(skills->_tabList->NumChildren(), 6);  // the package's six tabs
  Bed::TapItem(skills->_tabList, 2);
  EXPECT_EQ(skills->_selectQuality, 5);
  EXPECT_EQ(skills->_selectId, 0);
  EXPECT_EQ(Page(skills->_state), 1);
  EXPECT_EQ(skills->_list->NumItems(), 1);
  // A rank without a row keeps the list shown.
  Bed::TapItem(skills->_tabList, 1);
  // Tab 1 is quality 4, so the count stays at the 1 of quality 5 and does not go back to the 2 of
  // quality 3.
  EXPECT_EQ(skills->_list->NumItems(), 1);
}

TEST_F(JewelryTipsTest, OneSkillTipCentresTheRowOverTheTappedControl) {
  auto tip = bed_.Open<JewelryOneSkillTip>();
  ASSERT_TRUE(tip && tip->_skillItem && tip->Content);
  auto spot = std::make_shared<platform::GComponent>("spot");
  // As a child of Content the spot has its position in the space the row is placed in, so the
  // expected numbers need no offset.
  tip->Content->AddChild(spot);
  spot->SetXY(100, 50);
  spot->SetSize(40, 20);
  tip->Assign(31, spot.get());
  // The middle of the spot: 100 + 40 / 2 = 120 and 50 + 20 / 2 = 60.
  EXPECT_FLOAT_EQ(tip->_skillItem->X(), 120);
  EXPECT_FLOAT_EQ(tip->_skillItem->Y(), 60);
  EXPECT_EQ(tip->_skillItem->_onlyName->Text(), "Flare");
  // A pivot that is the anchor: the position names the centre.
  spot->SetPivot(0.5f, 0.5f, true);
  // The same position is now the centre: the rectangle runs from (80, 40) to (120, 60), and its
  // middle is (100, 50).
  tip->Assign(32, spot.get());
  EXPECT_FLOAT_EQ(tip->_skillItem->X(), 100);
  EXPECT_FLOAT_EQ(tip->_skillItem->Y(), 50);
}

}  // namespace
}  // namespace gear
