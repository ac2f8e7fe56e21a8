/*
 * Checks the start confirmation and the result dialog against a CollegeBed that stands in for the
 * server. A test puts talents, bag and running research into the bed, opens a dialog, assigns an
 * id, then reads the shown texts or taps buttons and looks at the recorded requests. Skill 101 is
 * the war-college sample: three levels, paid with item 1. The result tests also cover
 * WarCollegeResultWatch, where the collect goes out first and a later level push opens the dialog.
 */
#include <gtest/gtest.h>

#include <limits>

#include "camp/base/TimeViewHelper.h"
#include "camp/buildings/CampServices.h"
#include "camp/college/WarCollegeResearchDialogs.h"
#include "camp/college/WarCollegeServices.h"
#include "camp/college/WarCollegeWidgets.h"
#include "camp/college/testing/CollegeBed.h"
#include "config/TalentTable.h"
#include "core/GameAgent.h"
#include "platform/uitk/Controller.h"
#include "player/UITextHelper.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace {

using Up = SlgBuildingWarCollegeUpgradeDialog;
using Result = SlgBuildingWarCollegeSuccessDialog;

std::string Cell(platform::GList* list, int i, const char* child) {
  auto* com = dynamic_cast<platform::GComponent*>(list->GetChildAt(i));
  auto* text = com ? dynamic_cast<platform::GTextField*>(com->GetChild(child)) : nullptr;
  return text ? text->Text() : "<none>";
}

class WarCollegeResearchDialogsTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so each one starts with its own bed.
  CollegeBed bed_;
};

// No talent is pushed, so the skill stands at level 0. That level has no row, which gives effect1
// the fallback text on page 0, while effect2 reads the row of level 1 on page 1.
TEST_F(WarCollegeResearchDialogsTest, ALevelZeroSkillShowsNoEffectYetAndItsGainFromZero) {
  bed_.Bag({{1, 10}});
  auto up = bed_.Open<Up>("SlgBuildingWarCollegeUpgradeDialog");
  ASSERT_TRUE(up);
  up->Assign(101);
  EXPECT_EQ(up->effect1->desc->Text(), "Not learned");
  EXPECT_EQ(up->effect1->textShow->SelectedIndex(), 0);
  EXPECT_EQ(up->effect2->desc->Text(), "Drill 1");
  EXPECT_EQ(up->effect2->textShow->SelectedIndex(), 1);
  ASSERT_EQ(up->upList->NumItems(), 2);
  EXPECT_EQ(Cell(up->upList, 0, "name"), "Level");
  EXPECT_EQ(Cell(up->upList, 0, "value1"), "0");
  EXPECT_EQ(Cell(up->upList, 0, "value2"), "1");
  EXPECT_EQ(Cell(up->upList, 1, "name"), "Score");
  EXPECT_EQ(Cell(up->upList, 1, "value2"), "10");
  // 100 s at study rate 2.
  EXPECT_EQ(up->costTime->Text(), TimeViewHelper::GetTimeTextSec(50 * TimeViewHelper::TicksPerSecond));
  // Costs are a flat run of (item, count) pairs, so these two numbers are one cost: ten of item 1.
  // The bag holds exactly ten, which counts as covered.
  EXPECT_EQ(up->_levelUpCost, (std::vector<std::int64_t>{1, 10}));
  ASSERT_EQ(up->costList->NumItems(), 1);
  auto* cost = dynamic_cast<platform::GComponent*>(up->costList->GetChildAt(0));
  ASSERT_NE(cost, nullptr);
  EXPECT_EQ(cost->GetController("state")->SelectedIndex(), 0);
  EXPECT_EQ(up->buffCamp->name->Text(), "Drill");
}

// A study rate near zero (the server's final bonus at almost -100 %): the research time text shows
// the longest span instead of wrapping.
TEST_F(WarCollegeResearchDialogsTest, ANearZeroStudyRateShowsTheLongestTimeText) {
  // The study rate divides the 100 s of research, so a rate just above zero gives a span whose
  // ticks no longer fit an int64. The expected text is therefore that of the largest tick count.
  bed_.Camp().Push("AdditionNotify",
                   R"({"isInit": true, "infoList": [{"additionType": 714, "additionID": 0, "value": -0.99999999999}]})");
  bed_.Bag({{1, 10}});
  auto up = bed_.Open<Up>("SlgBuildingWarCollegeUpgradeDialog");
  ASSERT_TRUE(up);
  up->Assign(101);
  EXPECT_EQ(up->costTime->Text(), TimeViewHelper::GetTimeTextSec(std::numeric_limits<std::int64_t>::max()));
}

// A learned level at the int's top: no next row (no cost, learning and the time detail do
// nothing), the next level shown one past the int's top.
TEST_F(WarCollegeResearchDialogsTest, ALevelAtTheIntsTopHasNoNextLevel) {
  bed_.Talents(R"({"Id": 101, "Level": 2147483647})");
  bed_.Bag({{1, 10}});
  auto up = bed_.Open<Up>("SlgBuildingWarCollegeUpgradeDialog");
  ASSERT_TRUE(up);
  up->Assign(101);
  EXPECT_TRUE(up->_levelUpCost.empty());
  ASSERT_EQ(up->upList->NumItems(), 2);
  // Gain rows are int64 pairs, so 2147483647 + 1 can be shown as 2147483648 although no int32
  // level holds it.
  EXPECT_EQ(Cell(up->upList, 0, "value2"), player::UITextHelper::GetMoney(std::int64_t{2147483648}));
  // An empty cost has no short item to stop the start, so a tap that sends nothing and leaves the
  // dialog open shows that the missing next row stops it.
  CollegeBed::Tap(up->btnLearn);
  CollegeBed::Tap(up->detailBtn);
  EXPECT_TRUE(bed_.Sent().empty());
  EXPECT_TRUE(bed_.IsOpen("SlgBuildingWarCollegeUpgradeDialog"));
  // The learned screen of a level before at the int's top shows its next level held there.
  auto result = bed_.Open<Result>("SlgBuildingWarCollegeSuccessDialog");
  ASSERT_TRUE(result);
  result->Assign(101, true, 2147483647);
  EXPECT_EQ(result->isWarCollegeCtrl->SelectedIndex(), 1);
  EXPECT_TRUE(bed_.IsOpen("SlgBuildingWarCollegeSuccessDialog"));
}

TEST_F(WarCollegeResearchDialogsTest, LearningSendsOneStartAndClosesAShortItemOpensItsSource) {
  bed_.Talents(R"({"Id": 101, "Level": 1})");
  // Nine is one short of the ten that level 2 costs, so the first tap leads to the item source and
  // not to a request.
  bed_.Bag({{1, 9}});
  auto up = bed_.Open<Up>("SlgBuildingWarCollegeUpgradeDialog");
  ASSERT_TRUE(up);
  up->Assign(101);
  CollegeBed::Tap(up->btnLearn);
  EXPECT_TRUE(bed_.Shown<ui::UIDialog>("ItemSourceDialog"));
  EXPECT_TRUE(bed_.Sent().empty());
  EXPECT_TRUE(bed_.IsOpen("SlgBuildingWarCollegeUpgradeDialog"));

  // The bag changes while the dialog stays open and Assign is not called again: the second tap
  // must compare the cost with what the player owns at that moment.
  bed_.Bag({{1, 10}});
  CollegeBed::Tap(up->btnLearn);
  auto sent = bed_.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::CampAcademyRequestType::CampAcademyReqStartLearn);
  EXPECT_EQ(sent[0].skillId, 101);
  EXPECT_TRUE(sent[0].speedUpItemList.empty());
  EXPECT_FALSE(bed_.IsOpen("SlgBuildingWarCollegeUpgradeDialog"));
}

TEST_F(WarCollegeResearchDialogsTest, TheSkillAlreadyInResearchIsNotStartedAgain) {
  // The cost is covered, so only the running research can be what holds the start back.
  bed_.Bag({{1, 10}});
  bed_.Research(101, bed_.Now() + 100);
  auto up = bed_.Open<Up>("SlgBuildingWarCollegeUpgradeDialog");
  ASSERT_TRUE(up);
  up->Assign(101);
  CollegeBed::Tap(up->btnLearn);
  EXPECT_TRUE(bed_.Sent().empty());
  EXPECT_TRUE(bed_.IsOpen("SlgBuildingWarCollegeUpgradeDialog"));
}

// The result opens from the push that raised the level, with the levels before it; a refused
// collect (no push) opens nothing.
TEST_F(WarCollegeResearchDialogsTest, TheResultOpensOnThePushAndKeepsTheLevelsBeforeIt) {
  bed_.Talents(R"({"Id": 101, "Level": 1})");
  // An end one second in the past makes the research finished and ready to collect.
  bed_.Research(101, bed_.Now() - 1);
  WarCollegeResultWatch::CollectAndExpect(bed_.Camp().Agent(), 101);
  auto sent = bed_.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::CampAcademyRequestType::CampAcademyReqCompleteLearn);
  EXPECT_EQ(sent[0].skillId, 101);
  // The collect has left, but the skill is still at level 1, so the expectation stays pending and
  // no dialog may show.
  EXPECT_FALSE(bed_.Shown<Result>("SlgBuildingWarCollegeSuccessDialog"));
  EXPECT_TRUE(WarCollegeResultWatch::Pending());

  // Clearing the research does not meet the expectation; the rise from level 1 to 2 in the next
  // push does.
  bed_.Research(0, 0);
  bed_.Talents(R"({"Id": 101, "Level": 2})");
  auto result = bed_.Shown<Result>("SlgBuildingWarCollegeSuccessDialog");
  ASSERT_TRUE(result);
  EXPECT_FALSE(WarCollegeResultWatch::Pending());
  EXPECT_EQ(result->isWarCollegeCtrl->SelectedIndex(), 1);
  // The player is already at level 2 here, so "Drill 1" and the gains 1 to 2 and 10 to 20 hold
  // only if the level before was kept from the time of the collect.
  EXPECT_EQ(result->effect1->desc->Text(), "Drill 1");
  EXPECT_EQ(result->effect2->desc->Text(), "Drill 2");
  ASSERT_EQ(result->upList->NumItems(), 2);
  EXPECT_EQ(Cell(result->upList, 0, "value1"), "1");
  EXPECT_EQ(Cell(result->upList, 0, "value2"), "2");
  EXPECT_EQ(Cell(result->upList, 1, "value1"), "10");
  EXPECT_EQ(Cell(result->upList, 1, "value2"), "20");
  EXPECT_EQ(result->buffCamp->num->Text(), "(2/3)");

  // A later push while it is open: only the cell follows.
  bed_.Talents(R"({"Id": 101, "Level": 3})");
  bed_.Camp().Loop().StepFrames(2);
  EXPECT_EQ(result->buffCamp->num->Text(), "(3/3)");
  EXPECT_EQ(result->effect1->desc->Text(), "Drill 1");
  EXPECT_EQ(Cell(result->upList, 0, "value2"), "2");
}

TEST_F(WarCollegeResearchDialogsTest, ACollectNoPushRecordsIsGivenUpWithoutAResult) {
  bed_.Talents(R"({"Id": 101, "Level": 1})");
  bed_.Research(101, bed_.Now() - 1);
  bed_.SetNow(bed_.Now());
  WarCollegeResultWatch::CollectAndExpect(bed_.Camp().Agent(), 101);
  bed_.Camp().Loop().StepFrames(2);
  // This is 61 seconds on, one past the limit. Frames must run afterwards, because the watch does
  // its checking frame by frame.
  bed_.SetNow(bed_.Now() + WarCollegeResultWatch::kWaitSeconds + 1);
  bed_.Camp().Loop().StepFrames(2);
  EXPECT_FALSE(WarCollegeResultWatch::Pending());
  // This rise would have met the expectation, so the absent dialog proves that it was dropped and
  // not merely delayed.
  bed_.Talents(R"({"Id": 101, "Level": 2})");  // a later rise from elsewhere
  EXPECT_FALSE(bed_.Shown<Result>("SlgBuildingWarCollegeSuccessDialog"));
}

TEST_F(WarCollegeResearchDialogsTest, AHomeResearchResultHasOneGainRowAndTheHomeCell) {
  std::vector<std::int32_t> shownCells;
  WarCollegeServices::Get().assignHomeResearchCell = [&](platform::GObject*, std::int32_t id) { shownCells.push_back(id); };
  // The table has a row for talent 7 at level 3 only. Level 2 therefore finds none and shows the
  // fallback text, while level 3 shows "Farms +3%".
  player::LoadCsvText(config::TalentTable::Instance(),
                      "ID,Level,Name,Desc\nint32,int32,string,string\na,b,c,d\n,,,\n7,3,Farms,Farms +3%\n");
  // The two-argument Assign takes the current level as the one before the research, so 2 here
  // gives the gain 2 to 3.
  CampServices::Get().homeTalentLevel = [](std::int32_t) { return 2; };
  auto result = bed_.Open<Result>("SlgBuildingWarCollegeSuccessDialog");
  ASSERT_TRUE(result);
  result->Assign(7, false);
  EXPECT_EQ(result->isWarCollegeCtrl->SelectedIndex(), 0);
  EXPECT_EQ(shownCells, (std::vector<std::int32_t>{7}));
  EXPECT_EQ(result->effect1->desc->Text(), "Not learned");
  EXPECT_EQ(result->effect2->desc->Text(), "Farms +3%");
  // Home talents have no study score, which leaves the level as the single gain row.
  ASSERT_EQ(result->upList->NumItems(), 1);
  EXPECT_EQ(Cell(result->upList, 0, "value1"), "2");
  EXPECT_EQ(Cell(result->upList, 0, "value2"), "3");
}

}  // namespace
}  // namespace camp
