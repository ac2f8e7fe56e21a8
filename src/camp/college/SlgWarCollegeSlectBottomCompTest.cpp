/*
 * Drives the bar through a test bed that supplies the player's skills, the running research and
 * the clock. The usual path is to push data, fix the time, create the bar and call Assign, then to
 * read its public fields or tap its buttons. Data has to be in place before Assign, since that
 * call is what draws the texts. Later steps move the clock and either call OnUpdate or
 * deliberately leave it out, which separates the per-frame switch from the checks made at a tap.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "camp/base/TimeViewHelper.h"
#include "camp/buildings/CampServices.h"
#include "camp/college/SlgWarCollegeSlectBottomComp.h"
#include "camp/college/WarCollegeResearchDialogs.h"
#include "camp/college/testing/CollegeBed.h"
#include "net/messages/help.pb.h"
#include "platform/uitk/Controller.h"
#include "widget/ButtonWithRedDot.h"

namespace camp {
namespace {

using Bar = SlgWarCollegeSlectBottomComp;

std::string CellText(platform::GList* list, int i, const char* child) {
  auto* com = dynamic_cast<platform::GComponent*>(list->GetChildAt(i));
  auto* text = com ? dynamic_cast<platform::GTextField*>(com->GetChild(child)) : nullptr;
  return text ? text->Text() : "<none>";
}

// Returns -1 when there is no cell or controller, a value that matches neither of the pages 0 and
// 1.
int CellPage(platform::GList* list, int i) {
  auto* com = dynamic_cast<platform::GComponent*>(list->GetChildAt(i));
  return com && com->GetController("state") ? com->GetController("state")->SelectedIndex() : -1;
}

// holder_ keeps the created component alive for the test body; each Make replaces it. Friend and
// Asked overwrite callbacks in the shared CampServices, so a test that depends on them sets them
// itself.
class SlgWarCollegeSlectBottomCompTest : public ::testing::Test {
 protected:
  std::shared_ptr<Bar> Make() {
    holder_ = bed_.Create("Unit_SelectBottom");
    // The cast gives null if the resource was not built as this class, which is why callers assert
    // the result.
    return std::dynamic_pointer_cast<Bar>(holder_);
  }
  void Friend(bool has) {
    CampServices::Get().hadFriend = [has] { return has; };
  }
  void Asked(bool asked) {
    CampServices::Get().isInHelp = [asked](pbproto::HelpType, std::int32_t) { return asked; };
  }
  CollegeBed bed_;
  std::shared_ptr<platform::GComponent> holder_;
};

// Walks a table of inputs through Assign and checks the state value, the controller page and the
// red dot together. The page is expected to equal the enum value.
TEST_F(SlgWarCollegeSlectBottomCompTest, EachStateFromTheResearchAndTheNextLevelsConditions) {
  struct Case {
    const char* what;
    std::int32_t skill;
    std::int64_t endFromNow;  // 0: no research; of skill 101
    bool hasFriend, asked;
    int state;
  };
  const Case cases[] = {
      {"learnable", 101, 0, true, false, Bar::Learnable},
      {"locked by its conditions", 102, 0, true, false, Bar::Locked},
      {"in research, help can be asked", 101, 40, true, false, Bar::Help},
      {"in research, help asked", 101, 40, true, true, Bar::SpeedUp},
      {"in research, nobody to ask", 101, 40, false, false, Bar::SpeedUp},
      {"finished, waiting to be collected", 101, -1, true, false, Bar::Collect},
      {"at the maximum level", 103, 0, true, false, Bar::Max},
      {"learnable while another skill is in research", 103, 40, true, false, Bar::Learnable},
  };
  for (const Case& c : cases) {
    // Only the maximum-level case learns 103. In the others 101 is at level 1, which is one short
    // of the level 2 that 102 asks for, and 103 is still unlearned.
    bed_.Talents(c.skill == 103 && c.state == Bar::Max ? R"({"Id": 103, "Level": 1})" : R"({"Id": 101, "Level": 1})");
    const std::int64_t now = bed_.Now();
    // An offset of 0 means no research. The 103 case with an offset of 40 puts 101 in research, to
    // show that another skill's research does not change the state of the selected one.
    bed_.Research(c.endFromNow == 0 ? 0 : (c.skill == 103 ? 101 : c.skill), c.endFromNow == 0 ? 0 : now + c.endFromNow);
    // Sets the clock back to the moment the end was counted from, so that 40 s left is exactly 40
    // s and -1 is one second past the end.
    bed_.SetNow(now);
    Friend(c.hasFriend);
    Asked(c.asked);
    auto bar = Make();
    ASSERT_TRUE(bar) << c.what;
    bar->Assign(c.skill, 1);
    EXPECT_EQ(bar->controlState, c.state) << c.what;
    EXPECT_EQ(bar->state->SelectedIndex(), c.state) << c.what;
    EXPECT_EQ(bar->btnState->redDot->SelectedIndex(), c.state == Bar::Collect ? 1 : 0) << c.what;
  }
}

// Covers the held addition of lv + 1: the lookup finds no row, and the comparison with the table's
// maximum then gives Max.
TEST_F(SlgWarCollegeSlectBottomCompTest, ALevelAtTheIntMaximumHasNoNextLevel) {
  // The server's level is any int32: the next level of the largest is no level, not an overflow.
  bed_.Talents(R"({"Id": 101, "Level": 2147483647})");
  bed_.Research(0, 0);
  auto bar = Make();
  ASSERT_TRUE(bar);
  bar->Assign(101, 1);
  EXPECT_EQ(bar->controlState, Bar::Max);
  EXPECT_TRUE(bar->_lockList.empty()) << "no next row, no conditions";
}

// The bonus is pushed before Assign because the time text is computed there. The expected text is
// built from the int64 maximum, which is where the conversion to ticks is held.
TEST_F(SlgWarCollegeSlectBottomCompTest, ANearZeroStudyRateShowsTheLongestTimeText) {
  // The server's final study bonus at almost -100 %: the next level's time is held at the int64's top.
  bed_.Camp().Push("AdditionNotify",
                   R"({"isInit": true, "infoList": [{"additionType": 714, "additionID": 0, "value": -0.99999999999}]})");
  bed_.Talents(R"({"Id": 101, "Level": 1})");
  bed_.Research(0, 0);
  auto bar = Make();
  ASSERT_TRUE(bar);
  bar->Assign(101, 1);
  ASSERT_NE(bar->needTime, nullptr);
  EXPECT_EQ(bar->needTime->Text(), TimeViewHelper::GetTimeTextSec(std::numeric_limits<std::int64_t>::max()));
}

// Checks the pair layout and both kinds of row: the building at level 2 of 3 and the skill at 0 of
// 2, neither met. The unlearned skill itself still shows "Lv.1".
TEST_F(SlgWarCollegeSlectBottomCompTest, ALockedLevelListsItsBuildingThenItsSkillConditions) {
  auto bar = Make();
  ASSERT_TRUE(bar);
  bar->Assign(102, 1);
  EXPECT_EQ(bar->text->SelectedIndex(), 1);  // not learned yet
  EXPECT_EQ(bar->_lockList, (std::vector<std::int32_t>{10101, 3, 101, 2}));
  EXPECT_EQ(bar->_startPreIndex, 1);
  ASSERT_EQ(bar->unlockList->NumItems(), 2);
  EXPECT_EQ(CellText(bar->unlockList, 0, "desc"), "City at 3");
  EXPECT_EQ(CellText(bar->unlockList, 0, "num"), "(2/3)");
  EXPECT_EQ(CellPage(bar->unlockList, 0), 0);
  EXPECT_EQ(CellText(bar->unlockList, 1, "desc"), "Drill at 2");
  EXPECT_EQ(CellText(bar->unlockList, 1, "num"), "(0/2)");
  EXPECT_EQ(bar->name->Text(), "March");
  EXPECT_EQ(bar->level->Text(), "Lv.1");
  EXPECT_EQ(bar->desc->Text(), "March 1");

  // A skill at its maximum level has no next row: its conditions are cleared.
  bed_.Talents(R"({"Id": 103, "Level": 1})");
  // Uses the same bar again on purpose: a new one would start empty and could not show that the
  // old conditions are removed.
  bar->Assign(103, 1);
  EXPECT_EQ(bar->text->SelectedIndex(), 0);  // learned: the not-learned page of 102 goes
  EXPECT_TRUE(bar->_lockList.empty());
  EXPECT_EQ(bar->unlockList->NumItems(), 0);
}

// Steps the clock second by second up to the exact end, with OnUpdate as the only call after
// Assign.
TEST_F(SlgWarCollegeSlectBottomCompTest, TheResearchTurnsCollectableInTheFrameItsTimePasses) {
  Friend(true);
  bed_.Talents(R"({"Id": 101, "Level": 1})");
  const std::int64_t end = bed_.Now() + 2;
  bed_.Research(101, end);
  bed_.SetNow(end - 2);
  auto bar = Make();
  ASSERT_TRUE(bar);
  bar->Assign(101, 1);
  EXPECT_EQ(bar->controlState, Bar::Help);
  EXPECT_EQ(bar->bar->Max(), 100);  // 200 s at rate 2
  // The end is 2 s away and the duration 100 s, so 98 s have passed.
  EXPECT_EQ(bar->bar->Value(), 98);
  bed_.SetNow(end - 1);
  bar->OnUpdate();
  EXPECT_EQ(bar->controlState, Bar::Help);
  EXPECT_EQ(bar->bar->Value(), 99);
  // The end second itself, not the one after it, has to bring the switch.
  bed_.SetNow(end);
  bar->OnUpdate();
  EXPECT_EQ(bar->controlState, Bar::Collect);
  EXPECT_EQ(bar->btnState->redDot->SelectedIndex(), 1);
  EXPECT_EQ(bar->bar->Value(), 1);
  EXPECT_EQ(bar->bar->Max(), 1);
  // Cleared after the switch, so later frames do no more work.
  EXPECT_EQ(bar->_refreshTime, 0);
}

// Taps the same button in three states, each set up by a new Assign, and checks the request sent
// for each.
TEST_F(SlgWarCollegeSlectBottomCompTest, TheStateButtonHelpsCollectsAndCollectsPastItsTime) {
  bed_.Talents(R"({"Id": 101, "Level": 1})");
  const std::int64_t end = bed_.Now() + 40;
  bed_.Research(101, end);
  bed_.SetNow(end - 40);
  Friend(true);
  auto bar = Make();
  ASSERT_TRUE(bar);
  bar->Assign(101, 1);
  ASSERT_EQ(bar->controlState, Bar::Help);
  CollegeBed::Tap(bar->btnStateControl);
  ASSERT_TRUE(bed_.Camp().WaitFor("HelpRequest", 1));
  auto help = bed_.Camp().Sent<pbproto::HelpRequest>("HelpRequest");
  ASSERT_EQ(help.size(), 1u);
  EXPECT_EQ(help[0].reqType, pbproto::HelpRequestType::HelpRequestHelped);
  EXPECT_EQ(help[0].ID, 101);
  EXPECT_EQ(help[0].Type, pbproto::HelpType::HelpAcademy);
  EXPECT_EQ(help[0].playerUid(), "");

  // Speed-up state whose time has passed before the per-frame switch: the collect is sent.
  Asked(true);
  bar->Assign(101, 1);
  ASSERT_EQ(bar->controlState, Bar::SpeedUp);
  // The clock passes the end with no OnUpdate, so the bar still says SpeedUp when it is tapped.
  bed_.SetNow(end + 1);
  CollegeBed::Tap(bar->btnStateControl);
  auto sent = bed_.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::CampAcademyRequestType::CampAcademyReqCompleteLearn);

  // Collect: the request, then the result on its push.
  bar->Assign(101, 1);
  ASSERT_EQ(bar->controlState, Bar::Collect);
  CollegeBed::Tap(bar->btnStateControl);
  sent = bed_.Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].reqType, pbproto::CampAcademyRequestType::CampAcademyReqCompleteLearn);
  EXPECT_EQ(sent[1].skillId, 101);
  // The request alone must not open the result; the raised level has to arrive first.
  EXPECT_FALSE(bed_.IsOpen("SlgBuildingWarCollegeSuccessDialog"));
  // Level 2 is above the level 1 noted at the tap, which ends the wait. The first effect then
  // shows the level before the collect, "Drill 1".
  bed_.Talents(R"({"Id": 101, "Level": 2})");
  auto result = bed_.Shown<SlgBuildingWarCollegeSuccessDialog>("SlgBuildingWarCollegeSuccessDialog");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->effect1->desc->Text(), "Drill 1");
}

// Another skill's uncollected research does not stop the confirmation for 103 from opening, but it
// does stop one-key research.
TEST_F(SlgWarCollegeSlectBottomCompTest, LearningOpensTheConfirmationAndOneKeyWaitsForTheCollect) {
  bed_.Bag({{1, 10}});
  bed_.Research(101, bed_.Now() - 1);  // finished, not collected
  bed_.SetNow(bed_.Now());
  auto bar = Make();
  ASSERT_TRUE(bar);
  bar->Assign(103, 1);
  EXPECT_EQ(bar->controlState, Bar::Learnable);
  CollegeBed::Tap(bar->btnLearnControl);
  auto up = bed_.Shown<SlgBuildingWarCollegeUpgradeDialog>("SlgBuildingWarCollegeUpgradeDialog");
  ASSERT_TRUE(up);
  EXPECT_EQ(up->curLearningId, 103);

  // Drops tips left by earlier steps, so the last one found belongs to this tap.
  CampTestBed::Tips().clear();
  CollegeBed::Tap(bar->oneKeyBtn);
  // Gives a dialog opened asynchronously some frames to appear; without them the check that it is
  // not open would prove little.
  bed_.Camp().Loop().StepFrames(3);
  ASSERT_FALSE(CampTestBed::Tips().empty());
  EXPECT_EQ(CampTestBed::Tips().back(), "TalentLearningTips");
  EXPECT_FALSE(bed_.IsOpen("OneClickResearchDialog"));
}

}  // namespace
}  // namespace camp
