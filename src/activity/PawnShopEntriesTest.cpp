// The pawn shop and treasure bowl entries on the activity test bed against the local game server:
// the opening, close-ahead and pot windows at each edge, the tips of a tap before the opening, and
// the hand-over of a tap after play to the season's OutTimeMain page.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityServices.h"
#include "activity/ActivityTemplateData.h"
#include "activity/PawnShopEntries.h"
#include "activity/TemplateDialog.h"
#include "activity/testing/ActivityTestBed.h"
#include "activity/testing/SeasonEntryFixture.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivityPawnShopParameterTable.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlockTable.h"
#include "item/testing/ItemTestBed.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "ui/UIServiceDialogs.h"
#include "unlock/SysFuncHelper.h"
#include "widget/testing/TapFuncButton.h"

namespace activity {
namespace detail_PawnShopEntriesTest {

// The three instants are 100000, 964000 and 1050400. The day between end and close keeps "play is
// over" apart from "season is closed", which the entries treat differently.
constexpr std::int64_t kStart = 100000;
constexpr std::int64_t kEnd = kStart + 10 * 86400;
constexpr std::int64_t kClose = kEnd + 86400;

// An empty page that only has to open and keep the parameters it was given. Its name must agree
// with the Dialog column and the dialog type registered in SetUp.
class PawnPage : public TemplateDialog {
 public:
  std::string BindClassName() const override { return "PawnPage"; }
};

class PawnShopEntriesTest : public SeasonEntryFixture {
 protected:
  void SetUp() override {
    // The recorded texts are static, so tips from an earlier test would otherwise be counted in
    // this one.
    item::RecordingTipDialog::Texts().clear();
    // Only the TemplateRank row carries OutTimeMain, which makes it the target of each hand-over.
    // Its ExtraID of 7 differs from the 0 of the other rows, so a page opened through it can be
    // told apart.
    PrepareSeason(
        "Name,SubID,ExtraID,SysTag,Dialog,LayoutGroup,Desc\n"
        "string,int32,int32,List<ActivitySysTag>,string,List<int32>,string\na,b,c,d,e,f,g\n,,,,,,\n"
        "ActivityPawnShop,1,0,,PawnPage,15,not yet\nActivityPawnShop2,1,0,,PawnPage,15,\n"
        "ActivityPawnShopRank,1,0,,PawnPage,15,\nActicityTreasureBowlEnter,1,0,,PawnPage,15,\n"
        "ActicityTreasureBowl,1,0,,PawnPage,15,\nTemplateRank,1,7,OutTimeMain,PawnPage,15,\n");
    // The two activities read different nested tables: the opening and close-ahead times come from
    // this one, the pot's duration and cost from the next.
    bed_.Nested(11, &config::ActivitySeason::ActivityPawnShopParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nStarTime,3600\nEndAheadTime,7200\n");
    // The cost is quoted because its comma would otherwise split the CSV field.
    bed_.Nested(11, &config::ActivitySeason::ActivityParameterTable,
                "sName,sValue\nstring,string\na,b\n,\nTreasurePotDuration,86400\nTreasurePotItem,\"501,10\"\n");
    bed_.Home().UseDialogs(
        {ui::MakeDialogType<PawnPage>("PawnPage"), ui::MakeDialogType<item::RecordingTipDialog>("SystemTipDialog")});
    // A locked row's Desc goes out through the tip slot.
    player::SystemTipHelper::ShowTip = [](const std::string& text) { item::RecordingTipDialog::Texts().push_back(text); };
    StartHome();
    ActivityTemplateData::ActivitySeasonId = 11;
    bed_.SetNow(kStart + 10);
    ASSERT_TRUE(bed_.PushSeasons({{.ID = 11,
                                   .ActivityID = 100,
                                   .StartTime = static_cast<std::uint32_t>(kStart),
                                   .EndTime = static_cast<std::uint32_t>(kEnd),
                                   .ClosedTime = static_cast<std::uint32_t>(kClose)}},
                                 true));
    bed_.Loop().StepFrames(2);
  }
  void TearDown() override {
    // The tip slot is static too. Left set, it would go on recording the tips of other tests.
    player::SystemTipHelper::ShowTip = nullptr;
    SeasonEntryFixture::TearDown();
  }
  // The tips shown after a tap.
  std::vector<std::string> Tips() {
    // Waits at most 500 ms. If no tip comes, the result is empty and the caller's comparison fails
    // instead of hanging.
    bed_.Loop().StepUntil([] { return !item::RecordingTipDialog::Texts().empty(); }, std::chrono::milliseconds(500));
    std::vector<std::string> out = item::RecordingTipDialog::Texts();
    // Cleared after the copy, so the next call returns only the tips of the next tap.
    item::RecordingTipDialog::Texts().clear();
    return out;
  }
};

TEST_F(PawnShopEntriesTest, PawnShopWindowsLockAtEachEdge) {
  struct Case {
    const char* row;
    std::int64_t now;
    bool unlocked;
  };
  // Each limit is tested on both sides. The pawn shop opens at 103601, its play entry is last open
  // at 1043200 and its stamina entry at 964000. The bowl's play entry is last open at 877599.
  const std::vector<Case> cases = {
      {"ActivityPawnShop", kStart + 3600, false},
      {"ActivityPawnShop", kStart + 3601, true},
      {"ActivityPawnShop2", kStart + 3600, false},
      {"ActivityPawnShopRank", kStart + 3601, true},
      {"ActivityPawnShop", kClose - 7200, true},
      {"ActivityPawnShop", kClose - 7199, false},
      {"ActivityPawnShop2", kEnd, true},
      {"ActivityPawnShop2", kEnd + 1, false},
      {"ActicityTreasureBowlEnter", kEnd - 86401, true},
      {"ActicityTreasureBowlEnter", kEnd - 86400, false},
      {"ActicityTreasureBowl", kEnd - 86400, false},
  };
  for (const Case& c : cases) {
    auto h = SeasonRow(c.row);
    ASSERT_NE(h, nullptr) << c.row;
    At(c.now);
    EXPECT_EQ(h->CheckUnlock(), c.unlocked) << c.row << " at +" << c.now - kStart;
  }
  // The "not yet open" look has to end in the same second as the lock begins, so the same edge is
  // checked again.
  auto bowl = SeasonRow("ActicityTreasureBowlEnter");
  At(kEnd - 86401);
  EXPECT_TRUE(bowl->CheckUnopen());
  At(kEnd - 86400);
  EXPECT_FALSE(bowl->CheckUnopen()) << "after the pot phase the plain locked look";
}

// Two code paths meet here. At 103599 the handler shows its own tip. At 103600 its strict
// comparison no longer holds while the lock still does, so the base class answers with the row's
// Desc.
TEST_F(PawnShopEntriesTest, TapBeforeTheOpeningTipsNotOpenAtTheEdgeTheRowsDesc) {
  auto pawn = SeasonRow("ActivityPawnShop");
  At(kStart + 3599);
  EXPECT_FALSE(widget::testkit::TapFuncButton(pawn));
  EXPECT_EQ(Tips(), std::vector<std::string>{"ActivityNotOpen"});
  At(kStart + 3600);
  EXPECT_FALSE(widget::testkit::TapFuncButton(pawn));
  EXPECT_EQ(Tips(), std::vector<std::string>{"not yet"});
}

TEST_F(PawnShopEntriesTest, TapAfterPlayOpensTheOutTimeMainPageWithItsExtraId) {
  for (const char* name : {"ActivityPawnShop", "ActicityTreasureBowlEnter"}) {
    auto play = SeasonRow(name);
    // Each entry has its own hand-over second: 964000, the season's end, for the pawn shop and
    // 877600, the end of the pot phase, for the bowl. Wrapping the literal in std::string compares
    // the text and not the pointers.
    At(name == std::string("ActivityPawnShop") ? kEnd : kEnd - 86400);
    EXPECT_TRUE(widget::testkit::TapFuncButton(play)) << name;
    bed_.Loop().StepUntil([] { return ui::UIHelper::GetDialog<PawnPage>() != nullptr; });
    auto page = ui::UIHelper::GetDialog<PawnPage>();
    ASSERT_NE(page, nullptr) << name;
    // Season and sub id come from the tapped entry, while the 7 comes from the OutTimeMain row.
    EXPECT_EQ(page->actParam, ActParam(11, 0, 7)) << name;
    // The page must be gone before the next round, or the wait there would be met by the old page.
    page->Close();
    bed_.Loop().StepFrames(3);
    // A page group without an OutTimeMain row: nothing opens, and the tap says so.
    play->SetActParam(11, 3, 0);
    EXPECT_FALSE(widget::testkit::TapFuncButton(play)) << name;
    // Puts sub id 0 back so that the handler does not keep the 3, which matches no row.
    play->SetActParam(11, 0, 0);
  }
}

TEST_F(PawnShopEntriesTest, DotsOfStaminaRankAndPot) {
  bool full = false;
  ActivityServices::Get().combined.pawnShopStaminaFull = [&](std::int32_t) { return full; };
  At(kStart + 3601);
  auto stamina = SeasonRow("ActivityPawnShop2");
  auto rank = SeasonRow("ActivityPawnShopRank");
  auto bowl = SeasonRow("ActicityTreasureBowl");
  // The passes are unforced, and the second one must also take the dot away again.
  for (bool f : {true, false}) {
    full = f;
    stamina->UpdateRedPoint(false);
    EXPECT_EQ(stamina->RDValueSelf, f) << "stamina dot on every pass";
  }
  // Set by hand first: a dot that was dark from the start would pass the check even if the handler
  // did nothing.
  rank->RDValueSelf = true;
  rank->UpdateRedPoint(true);
  EXPECT_FALSE(rank->RDValueSelf) << "the pawn shop's rank never lights its own dot";
  // The first pass holds nothing, so the cost alone keeps the dot dark. The 10 held afterwards are
  // exactly the count in TreasurePotItem, which tests the "at least" edge.
  bowl->UpdateRedPoint(true);
  EXPECT_FALSE(bowl->RDValueSelf);
  Hold(10);
  bowl->UpdateRedPoint(true);
  EXPECT_TRUE(bowl->RDValueSelf) << "one pot opening held while the season plays";
  // The items are still held, so only the end of play can put the dot out.
  At(kEnd);
  bowl->UpdateRedPoint(true);
  EXPECT_FALSE(bowl->RDValueSelf);
}

}  // namespace detail_PawnShopEntriesTest
}  // namespace activity
