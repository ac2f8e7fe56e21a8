#include "game/WarCollegeWiring.h"

#include <gtest/gtest.h>

#include "camp/base/SlgCampHuds.h"
#include "camp/buildings/CampServices.h"
#include "camp/college/OneClickResearch.h"
#include "camp/college/SlgBuildingWarCollegeDialog.h"
#include "camp/college/SlgBuildingWarCollegeLearningDialog.h"
#include "camp/college/SlgWarCollegeSlectBottomComp.h"
#include "camp/college/WarCollegeResearchDialogs.h"
#include "camp/college/WarCollegeServices.h"
#include "camp/college/WarCollegeWidgets.h"
#include "camp/college/testing/CollegeBed.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "home/building/BuffSelectDialog.h"
#include "net/messages/talent.pb.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIDialogManager.h"
#include "ui/UITemplate.h"

namespace game {
namespace {

// Through the real start-up: the war-college screens open by their row names from their package,
// their cells are built for their package items, and the slots they fill are filled.
TEST(WarCollegeWiringTest, TheScreensCellsAndSlotsAreWired) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  for (const char* name : {"SlgBuildingWarCollegeDialog", "SlgBuildingWarCollegeResearchDialog",
                           "SlgBuildingWarCollegeLearningDialog", "SlgBuildingWarCollegeUpgradeDialog",
                           "SlgBuildingWarCollegeSuccessDialog", "OneClickResearchDialog", "OneClickLearningSuccessDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
    const ui::UITemplateRow* row = ui::UITemplateSource::Find(name);
    ASSERT_NE(row, nullptr) << name;
    EXPECT_EQ(row->Package, std::vector<std::string>{"Slb_MilitaryInstitute"});
  }
  const auto made = [](const char* url) {
    const auto& make = platform::UIObjectFactory::GetPackageItemExtension(url);
    return make ? make() : nullptr;
  };
  EXPECT_NE(dynamic_cast<camp::WarCollegeBuffCamp*>(made("ui://Slb_MilitaryInstitute/Unit_BuffCamp").get()), nullptr);
  EXPECT_NE(dynamic_cast<camp::SlgWarCollegeSlectBottomComp*>(made("ui://Slb_MilitaryInstitute/Unit_SelectBottom").get()),
            nullptr);
  EXPECT_TRUE(home::BuffSelectServices::Get().openStudySuccess);
  EXPECT_TRUE(home::BuffSelectServices::Get().openOneKeyStudy);
  const auto& college = camp::WarCollegeServices::Get();
  EXPECT_TRUE(college.assignHomeResearchCell && college.homeFrontSkillConditions && college.homeFrontSkillCosts &&
              college.homeOneClickSeconds && college.homeBuildingName && college.reqHomeQuickLearn);
}

// The research result and the building screen registered at start-up; the screen's slot opens the
// skill tree of the finished research, whose bar collects at the local server.
TEST(WarCollegeWiringTest, TheHudResultAndTheBuildingScreenReachTheResearch) {
  camp::CollegeBed bed;
  WarCollegeWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  bed.Talents(R"({"Id": 101, "Level": 1})");
  const std::int64_t end = bed.Now() - 1;
  bed.Research(101, end);
  bed.SetNow(end + 1);

  // A dialog opened by its row name is the registered class, which shows the finished skill.
  auto result = bed.Open<camp::SlgBuildingWarCollegeSuccessDialog>("SlgBuildingWarCollegeSuccessDialog");
  ASSERT_TRUE(result);
  result->Assign(101, true);
  EXPECT_EQ(result->effect1->desc->Text(), "Drill 1");
  EXPECT_EQ(result->effect2->desc->Text(), "Drill 2");
  result->Close();
  bed.Camp().Loop().StepFrames(2);

  auto screen = bed.Open<camp::SlgBuildingWarCollegeDialog>("SlgBuildingWarCollegeDialog");
  ASSERT_TRUE(screen);
  EXPECT_EQ(screen->study->nState, 2);
  camp::CollegeBed::Tap(screen->study->studyBtnControl);
  auto tree = bed.Shown<camp::SlgBuildingWarCollegeLearningDialog>("SlgBuildingWarCollegeLearningDialog");
  ASSERT_TRUE(tree);
  ASSERT_EQ(tree->buffCamp->controlState, camp::SlgWarCollegeSlectBottomComp::Collect);
  camp::CollegeBed::Tap(tree->buffCamp->btnStateControl);
  const auto sent = bed.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::CampAcademyRequestType::CampAcademyReqCompleteLearn);
}

// The war-college HUD's collect: the request, then the result once the push raised the skill.
TEST(WarCollegeWiringTest, TheHudCollectShowsItsResultOnThePush) {
  camp::CollegeBed bed;
  WarCollegeWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  bed.Talents(R"({"Id": 101, "Level": 1})");
  bed.Research(101, bed.Now() - 1);
  camp::SlgWarCollegeHud hud;
  hud.FinishAsync();
  const auto sent = bed.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::CampAcademyRequestType::CampAcademyReqCompleteLearn);
  EXPECT_EQ(sent[0].skillId, 101);
  EXPECT_FALSE(bed.IsOpen("SlgBuildingWarCollegeSuccessDialog"));
  bed.Talents(R"({"Id": 101, "Level": 2})");
  auto result = bed.Shown<camp::SlgBuildingWarCollegeSuccessDialog>("SlgBuildingWarCollegeSuccessDialog");
  ASSERT_TRUE(result);
  EXPECT_EQ(result->effect1->desc->Text(), "Drill 1");
}

// The home research's one-key button opens the one-click research in its home mode.
TEST(WarCollegeWiringTest, TheHomeOneKeyOpensTheHomeMode) {
  camp::CollegeBed bed;
  WarCollegeWiring::Install();
  ui::UIDialogManager::Instance().RegisterAllDialog(DialogRegistry::Types());
  home::BuffSelectServices::Get().openOneKeyStudy(7);
  auto dialog = bed.Shown<camp::OneClickResearchDialog>("OneClickResearchDialog");
  ASSERT_TRUE(dialog);
  EXPECT_FALSE(dialog->IsWarCollege());
  EXPECT_EQ(dialog->talentId, 7);
  EXPECT_EQ(dialog->state->SelectedIndex(), 1);

  // Its confirmed research goes to the local server as the home research's quick learn.
  pbproto::AccelerateItem item;
  item.ItemId = 601;
  item.Num = 2;
  pbproto::TalentInfo level;
  level.ID = 7;
  level.Level = 1;
  camp::WarCollegeServices::Get().reqHomeQuickLearn(7, {item}, {level});
  ASSERT_TRUE(bed.Camp().WaitFor("TalentRequest", 1));
  const auto sent = bed.Camp().Sent<pbproto::TalentRequest>("TalentRequest");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].reqType, pbproto::TalentRequestType::TalentRequestQuickLearn);
  EXPECT_EQ(sent[0].ID, 7);
  ASSERT_EQ(sent[0].itemList.size(), 1u);
  EXPECT_EQ(sent[0].itemList[0].Num, 2);
  ASSERT_EQ(sent[0].QuickLearnList.size(), 1u);
  EXPECT_EQ(sent[0].QuickLearnList[0].Level, 1);
}

}  // namespace
}  // namespace game
