/*
 * Drives the overview through a test bed with small in-memory tables and checks what the controls
 * show. The fixture loads milestone and unlock rows, Open shows the dialog on group 1, and taps go
 * through the handlers that RenderLabel and InitComponent attach. Talents, research and the clock
 * are set before opening, since the cells and the panel are filled at that point; later changes
 * need a redraw or a direct call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "camp/buildings/CampServices.h"
#include "camp/college/SlgBuildingWarCollegeLearningDialog.h"
#include "camp/college/SlgBuildingWarCollegeResearchDialog.h"
#include "camp/college/testing/CollegeBed.h"
#include "config/CampAcademyProcessAttrTable.h"
#include "config/CampAcademySkillUnlockTable.h"
#include "net/messages/help.pb.h"
#include "platform/uitk/Controller.h"
#include "player/testing/PlayerTestBed.h"

namespace camp {
namespace {

using Overview = SlgBuildingWarCollegeResearchDialog;

// Members are built before the constructor body and destroyed after the destructor body, so the
// bed exists whenever the fixture loads or unloads its tables.
class SlgBuildingWarCollegeResearchDialogTest : public ::testing::Test {
 protected:
  SlgBuildingWarCollegeResearchDialogTest() {
    // Label 1 has milestones at 20 and 50 percent; label 2 opens with the city at 3.
    player::LoadCsvText(config::CampAcademyProcessAttrTable::Instance(),
                        "Label,Process,AttrList,desc\nAcademySkillLabelType,int32,list<double>,string\na,b,c,d\n,,,\n"
                        "1,20,\"7,0.1\",Tough\n1,50,\"101,5\",Tougher\n");
    // Label 1 has an empty unlock pair and is therefore open. The pair 10101, 3 is the building id
    // and the level that label 2 requires.
    player::LoadCsvText(config::CampAcademySkillUnlockTable::Instance(),
                        "Label,UnlockLabelLv,LabelName,LabelIcon\nAcademySkillLabelType,list<int32>,string,string\n"
                        "a,b,c,d\n,,,\n1,,Economy,ui://label/1\n2,\"10101,3\",Military,ui://label/2\n");
  }
  ~SlgBuildingWarCollegeResearchDialogTest() override {
    // The tables are shared singletons, so rows left loaded would carry over into the next test.
    config::CampAcademyProcessAttrTable::Instance().Unload();
    config::CampAcademySkillUnlockTable::Instance().Unload();
  }
  std::shared_ptr<Overview> Open() {
    auto d = bed_.Open<Overview>("SlgBuildingWarCollegeResearchDialog");
    // Uses the overload without a label, so the dialog starts on group 1.
    if (d) d->Assign();
    return d;
  }
  // Gives null when the child is of another class, which the callers assert on or dereference
  // directly.
  static UnitSelect* Cell(Overview& d, int i) { return dynamic_cast<UnitSelect*>(d.clanList->GetChildAt(i)); }
  // The screen with label 1 at 33% and its milestone popup opened by the label cell's tap.
  std::shared_ptr<Overview> OpenMilestones() {
    // The two texts differ only in the brackets, so an assertion can tell a reached milestone from
    // one still ahead.
    player::PlayerTestBed::LoadTexts("SlgWarCollegePercentAddText,{0}%: {1}\nSlgWarCollegePercentNotEnoughAddText,({0}%: {1})\n");
    // Two levels out of the label's six rows give 0.3333, shown as 33 after rounding down.
    bed_.Talents(R"({"Id": 101, "Level": 2})");
    auto d = Open();
    // Tapping the first cell runs ShowLabelTips with index 0 and label 1, the same path a player
    // takes.
    if (d) CollegeBed::Tap(Cell(*d, 0)->btnTips);
    return d;
  }
  // The text of milestone line `i` of the popup.
  static std::string MilestoneText(Overview& d, int i) {
    auto* row = dynamic_cast<UnitSlgWarCollegePropData2*>(d.propTips->list2->GetChildAt(i));
    return row ? row->desc->Text() : std::string("<none>");
  }
  CollegeBed bed_;
};

TEST_F(SlgBuildingWarCollegeResearchDialogTest, PercentsAndTheNextMilestoneMarker) {
  auto holder = bed_.Create("Unit_Select");
  auto* cell = dynamic_cast<UnitSelect*>(holder.get());
  ASSERT_NE(cell, nullptr);
  // SetPercent finds the milestones through the label, so it is set first.
  cell->SetLabel(1);
  struct Case {
    double p;
    const char* text;
    int target;
    float x;
    const char* marker;
  };
  // The cases run in order on one cell and depend on each other. 716 is the track width, 742 - 26,
  // so the marker sits at 169.2 for the 20 milestone and at 384 for the 50 one. At 1 the marker is
  // hidden without being moved, so it still has the x and text of the case before.
  const Case cases[] = {
      {0, "0%", 1, 0.2f * 716 + 26, "Tough"},
      {0.4567, "45.67%", 1, 0.5f * 716 + 26, "Tougher"},
      {0.6, "60.00%", 1, 26, "Tougher"},  // no milestone left: the marker goes to the start, text kept
      {1, "100.00%", 0, 26, "Tougher"},
  };
  for (const Case& c : cases) {
    cell->SetPercent(c.p);
    EXPECT_EQ(cell->percent->Text(), c.text) << c.p;
    EXPECT_EQ(cell->target->SelectedIndex(), c.target) << c.p;
    EXPECT_FLOAT_EQ(cell->targetUnit->X(), c.x) << c.p;
    EXPECT_EQ(cell->targetUnit->propText->Text(), c.marker) << c.p;
    EXPECT_GE(cell->targetUnit->X(), UnitSelect::progressPosMinX);
    EXPECT_LE(cell->targetUnit->X(), UnitSelect::progressPosMaxX);
    EXPECT_DOUBLE_EQ(cell->bar->Value(), c.p);
  }
}

TEST_F(SlgBuildingWarCollegeResearchDialogTest, OpenAndLockedLabelsAndTheRedDotOfAFinishedResearch) {
  bed_.Talents(R"({"Id": 101, "Level": 3})");
  const std::int64_t end = bed_.Now() + 100;
  bed_.Research(102, end);
  // The clock stands 100 before the end, so the research is still running when the dialog opens.
  bed_.SetNow(end - 100);
  player::PlayerTestBed::LoadTexts("SlgWarCollegeUnlockText,Opens with {0} at {1}\n");
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->clanList->NumItems(), 2);
  UnitSelect* economy = Cell(*d, 0);
  UnitSelect* military = Cell(*d, 1);
  ASSERT_TRUE(economy && military);
  EXPECT_EQ(economy->name->Text(), "Economy");
  EXPECT_EQ(economy->img->Url(), "ui://label/1");
  EXPECT_EQ(economy->percent->Text(), "50.00%");  // 3 levels of 6 rows
  EXPECT_EQ(economy->state->SelectedIndex(), 0);
  EXPECT_EQ(economy->redDot->SelectedIndex(), 0);  // running: no red dot
  // The city is below level 3, so the cell shows the locked page, the requirement text and no
  // marker.
  EXPECT_EQ(military->state->SelectedIndex(), 2);
  EXPECT_EQ(military->lockText->Text(), "Opens with City at 3");
  EXPECT_EQ(military->target->SelectedIndex(), 0);

  // The research finished: the red dot on its label only.
  bed_.SetNow(end);
  bed_.Research(102, end);
  bed_.SetNow(end);
  bed_.Camp().Loop().StepFrames(1);
  // Redraws the cells explicitly, so the dot is checked against the finished state.
  d->clanList->RefreshVirtualList();
  EXPECT_EQ(Cell(*d, 0)->redDot->SelectedIndex(), 1);
  EXPECT_EQ(Cell(*d, 1)->redDot->SelectedIndex(), 0);
  // Page 2 is the finished state, the one whose button leads to the finished skill's tree.
  EXPECT_EQ(d->stateCtrl->SelectedIndex(), 2);

  // A locked label opens nothing, only its text as a tip.
  CampTestBed::Tips().clear();
  CollegeBed::Tap(military->img);
  // The tip is shown by a detached task, so some frames are run before the tips are read.
  bed_.Camp().Loop().StepFrames(3);
  ASSERT_FALSE(CampTestBed::Tips().empty());
  EXPECT_EQ(CampTestBed::Tips().back(), "Opens with City at 3");
  EXPECT_FALSE(bed_.IsOpen("SlgBuildingWarCollegeLearningDialog"));
  // The open label takes the other branch of OpenLabel and brings up its tree.
  CollegeBed::Tap(economy->img);
  auto tree = bed_.Shown<SlgBuildingWarCollegeLearningDialog>("SlgBuildingWarCollegeLearningDialog");
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->_label, 1);
}

TEST_F(SlgBuildingWarCollegeResearchDialogTest, TheResearchPanelAsksForHelpWhileItRuns) {
  CampServices::Get().hadFriend = [] { return true; };
  const std::int64_t end = bed_.Now() + 100;
  bed_.Research(101, end);
  bed_.SetNow(end - 100);
  auto d = Open();
  ASSERT_TRUE(d);
  // State 1 means running with no help asked yet; in that state the button sends the request.
  EXPECT_EQ(d->state, 1);
  EXPECT_EQ(d->name->Text(), "Drill");
  CollegeBed::Tap(d->stateBtn);
  ASSERT_TRUE(bed_.Camp().WaitFor("HelpRequest", 1));
  auto help = bed_.Camp().Sent<pbproto::HelpRequest>("HelpRequest");
  ASSERT_EQ(help.size(), 1u);
  // The request carries the skill being researched, taken from curLearningId.
  EXPECT_EQ(help[0].ID, 101);
  EXPECT_EQ(help[0].Type, pbproto::HelpType::HelpAcademy);

  // With help reported as pending, the running state 1 becomes 3. The panel is refreshed by a
  // direct call, so the check does not depend on a frame update noticing the change.
  CampServices::Get().isInHelp = [](pbproto::HelpType, std::int32_t) { return true; };
  d->ShowBuildingLearningState();
  EXPECT_EQ(d->state, 3);
  EXPECT_EQ(d->stateCtrl->SelectedIndex(), 3);
}

TEST_F(SlgBuildingWarCollegeResearchDialogTest, TheMilestonePopupListsRowsOrTheSummedAttributes) {
  auto d = OpenMilestones();  // label 1 at 33%
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->propTips->Visible());
  EXPECT_EQ(d->propTips->state->SelectedIndex(), 1);
  // The first cell has index 0, and cell pages start at 2.
  EXPECT_EQ(d->tips->SelectedIndex(), 2);
  // 33.33 is rounded down, so the milestone at 20 is reached and the one at 50 is not, which
  // explains the brackets on the second line below.
  EXPECT_EQ(d->propTips->targetPercent, 33);
  ASSERT_EQ(d->propTips->list2->NumItems(), 2);
  EXPECT_EQ(MilestoneText(*d, 0), "20%: Tough");
  EXPECT_EQ(MilestoneText(*d, 1), "(50%: Tougher)");

  CollegeBed::Tap(d->btnAllTips);
  EXPECT_EQ(d->propTips->state->SelectedIndex(), 0);
  EXPECT_EQ(d->tips->SelectedIndex(), 1);
  // Only the 20 milestone is reached, so its pair 7 and 0.1 is the whole sum; the pair 101 and 5
  // of the 50 milestone is left out. One pair makes one line.
  EXPECT_EQ(d->propTips->attrList, (std::vector<double>{7, 0.1}));
  EXPECT_EQ(d->propTips->list1->NumItems(), 1);
  // Page 0, because there is something to list.
  EXPECT_EQ(d->propTips->tips->SelectedIndex(), 0);
}

// The milestones loaded again while the popup shows them: a line drawn again reads the new load's
// row, and a line the new load no longer has is left as it is.
TEST_F(SlgBuildingWarCollegeResearchDialogTest, AMilestoneLineDrawnAfterAReloadReadsTheNewRow) {
  auto d = OpenMilestones();
  ASSERT_TRUE(d);
  ASSERT_EQ(d->propTips->list2->NumItems(), 2);
  const auto text = [&](int i) { return MilestoneText(*d, i); };
  ASSERT_EQ(text(1), "(50%: Tougher)");
  const std::string head = "Label,Process,AttrList,desc\nAcademySkillLabelType,int32,list<double>,string\na,b,c,d\n,,,\n";
  // The second milestone moves from 50 to 30, below the label's 33 percent, so both its text and
  // its reached state should change.
  player::LoadCsvText(config::CampAcademyProcessAttrTable::Instance(), head + "1,20,\"7,0.1\",Tough\n1,30,\"101,5\",Sturdy\n");
  // Only the drawing is repeated. Assign does not run again, so targetPercent stays 33 and the
  // list still counts two lines.
  d->propTips->list2->RefreshVirtualList();
  EXPECT_EQ(text(1), "30%: Sturdy");
  player::LoadCsvText(config::CampAcademyProcessAttrTable::Instance(), head + "1,25,\"7,0.1\",Firm\n");
  d->propTips->list2->RefreshVirtualList();
  EXPECT_EQ(text(0), "25%: Firm");
  EXPECT_EQ(text(1), "30%: Sturdy") << "gone from the new load: left as it was";
}

}  // namespace
}  // namespace camp
