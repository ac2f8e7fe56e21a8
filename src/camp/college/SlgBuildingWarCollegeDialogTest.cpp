/*
 * Opens the war college screen on a CollegeBed and checks its study slot with no research, with
 * one running and with one that has ended. The tests set up the research and the clock before
 * Open, then compare the slot's state, texts and red dot. A tap on the slot's button must lead to
 * the matching dialog.
 */
#include <gtest/gtest.h>

#include "camp/college/SlgBuildingWarCollegeDialog.h"
#include "camp/college/SlgBuildingWarCollegeLearningDialog.h"
#include "camp/college/SlgBuildingWarCollegeResearchDialog.h"
#include "camp/college/WarCollegeWidgets.h"
#include "camp/college/testing/CollegeBed.h"
#include "platform/uitk/Controller.h"
#include "widget/ButtonWithRedDot.h"

namespace camp {
namespace {

class SlgBuildingWarCollegeDialogTest : public ::testing::Test {
 protected:
  std::shared_ptr<SlgBuildingWarCollegeDialog> Open() {
    return bed_.Open<SlgBuildingWarCollegeDialog>("SlgBuildingWarCollegeDialog");
  }
  CollegeBed bed_;
};

TEST_F(SlgBuildingWarCollegeDialogTest, WithoutResearchTheSlotShowsThePlaceholderAndOpensTheOverview) {
  auto d = Open();
  ASSERT_TRUE(d);
  ASSERT_NE(d->study, nullptr);
  EXPECT_EQ(d->SlgBuildingId, 11001);
  EXPECT_EQ(d->study->nState, 0);
  EXPECT_EQ(d->study->state->SelectedIndex(), 0);
  EXPECT_EQ(d->study->buff->img->Url(), kWarCollegeEmptyIcon);
  CollegeBed::Tap(d->study->studyBtnControl);
  EXPECT_TRUE(bed_.Shown<SlgBuildingWarCollegeResearchDialog>("SlgBuildingWarCollegeResearchDialog"));
  EXPECT_FALSE(bed_.IsOpen("SlgBuildingWarCollegeLearningDialog"));
}

TEST_F(SlgBuildingWarCollegeDialogTest, AFinishedResearchShowsTheRedDotAndOpensItsTreeWithTheSkillSelected) {
  // The end is one second ahead, so the screen opens in state 1 with a single second left. Moving
  // the clock to exactly the end and stepping one frame must give state 2, which pins the
  // boundary: remaining time zero already counts as finished.
  const std::int64_t end = bed_.Now() + 1;
  bed_.Research(104, end);
  bed_.SetNow(end - 1);
  auto d = Open();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->study->nState, 1);
  EXPECT_EQ(d->study->name->Text(), "Siege");
  EXPECT_EQ(d->study->studyBtn->redDot->SelectedIndex(), 0);
  bed_.SetNow(end);
  bed_.Camp().Loop().StepFrames(1);
  EXPECT_EQ(d->study->nState, 2);
  EXPECT_EQ(d->study->state->SelectedIndex(), 2);
  EXPECT_EQ(d->study->studyBtn->redDot->SelectedIndex(), 1);
  CollegeBed::Tap(d->study->studyBtnControl);
  auto tree = bed_.Shown<SlgBuildingWarCollegeLearningDialog>("SlgBuildingWarCollegeLearningDialog");
  ASSERT_TRUE(tree);
  // The slot passes on the label of skill 104 as well as its id, so the tree opens on label 2 with
  // that skill selected.
  EXPECT_EQ(tree->_label, 2);
  EXPECT_EQ(tree->_cacheSelect, 104);
}

}  // namespace
}  // namespace camp
