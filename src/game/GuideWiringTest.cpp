#include "game/GuideWiring.h"

#include <gtest/gtest.h>

#include "battle/core/BattleWorld.h"
#include "battle/modes/BattleSettingServices.h"
#include "battle/result/BattleResultServices.h"
#include "battleui/BattleScreenServices.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "home/HomeServices.h"
#include "home/MainDialog.h"
#include "modes/ModeServices.h"
#include "modes/ModesModule.h"
#include "net/SessionHooks.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GObject.h"
#include "quest/guide/GuideStrong.h"
#include "quest/guide/GuideUIData.h"
#include "quest/guide/GuideUIHelper.h"
#include "quest/testing/GuideTestBed.h"
#include "ui/UIDialogManager.h"
#include "unlock/UnlockServices.h"

namespace game {
namespace {

TEST(GuideWiringTest, TheStartUpFillsTheTutorialSlots) {
  BootTestBed bed;
  EXPECT_TRUE(unlock::UnlockServices::Get().setGuideGroup);
  EXPECT_TRUE(modes::ModeServices::Get().inGuideGameMode);
  EXPECT_TRUE(battle::BattleResultServices::Installed().SetGuideFinish);
  EXPECT_TRUE(battle::BattleResultServices::Installed().ReportEndGuideMap);
  EXPECT_TRUE(home::HomeServices::Get().growth.skinQuestFinish);
  EXPECT_TRUE(home::HomeServices::Get().panels.showMainTask);
}

// The result screen's advert reminder keeps its "don't remind me" tick in the tutorial helper:
// a tap on the notice's tick box sets it there, and the helper's own setter is what the result
// screen reads.
class GuideBootedTest : public BootedGameTest {};

TEST_F(GuideBootedTest, TheAdvertRemindersTickIsTheTutorialHelpersChoice) {
  quest::GuideUIHelper::SetSelect(false);
  const battle::BattleScreenServices& screens = battle::BattleScreenServices::Get();
  ASSERT_TRUE(screens.askAdReminder);
  ASSERT_TRUE(screens.skipBattleAd);
  EXPECT_FALSE(screens.skipBattleAd());

  int left = 0;
  screens.askAdReminder([&] { ++left; });
  std::shared_ptr<ui::UIDialog> box;
  ASSERT_TRUE(bed.StepUntil([&] {
    box = ui::UIDialogManager::Instance().GetDialog("NoticeDialog");
    return box && box->state == ui::State::Visible;
  }));
  platform::GObject* child = box->Content ? box->Content->GetChild("widget") : nullptr;
  platform::GComponent* widget = child ? child->AsCom() : nullptr;
  ASSERT_NE(widget, nullptr);
  auto* tick = dynamic_cast<platform::GButton*>(widget->GetChild("selectBtn"));
  ASSERT_NE(tick, nullptr);
  tick->FireClick();
  EXPECT_TRUE(quest::GuideUIHelper::SkipBattleAd);
  EXPECT_TRUE(screens.skipBattleAd());
  EXPECT_EQ(left, 0);  // ticking keeps the notice open

  quest::GuideUIHelper::SetSelect(false);
  EXPECT_FALSE(screens.skipBattleAd());
  quest::GuideUIHelper::SetSelect(true);
  EXPECT_TRUE(screens.skipBattleAd());
  quest::GuideUIHelper::SetSelect(false);
}

// The road of a new account on the local game server: the tutorial battle instead of home, its
// end stored as group 99, then home with its first section, where a feature's group runs through
// the real overlay and every step reaches the server.
TEST(GuideWiringTest, ANewAccountPlaysTheTutorialBattleThenTheHomeTutorial) {
  quest::GuideTestBed bed(true);
  InstallGuide();
  modes::ModeServices::Get().enterHomeScene = nullptr;

  // The home script's account has no section: the login takes the tutorial branch.
  ASSERT_TRUE(bed.LogIn());
  ASSERT_TRUE(bed.StepUntil([&] { return bed.Home().Received("BattleStartRequest") == 1; }));
  EXPECT_EQ(bed.Home().Dialog<home::MainDialog>("MainDialog"), nullptr);
  EXPECT_TRUE(quest::GuideHelper::InGuideGameMode());
  EXPECT_TRUE(modes::ModeServices::Get().inGuideGameMode());

  // The battle's end: group 99, value 1.
  battle::BattleWorld world;
  battle::BattleResultServices::Installed().SetGuideFinish(world, 1, 99);
  ASSERT_TRUE(bed.WaitGuideSets(1));
  EXPECT_EQ(bed.GuideSets()[0].subType, 99);
  EXPECT_EQ(bed.GuideSets()[0].value, 1u);

  // With its first section the account comes home.
  bed.Push("PlayerInfoNotify", R"({"playerInfo": {"playerUid": "1001", "sectionID": 101}})");
  EXPECT_FALSE(quest::GuideHelper::InGuideGameMode());
  net::SessionHooks::Game().EnterHome();
  ASSERT_TRUE(bed.StepUntil([&] {
    auto main = bed.Home().Dialog<home::MainDialog>("MainDialog");
    return main && main->state == ui::State::Visible;
  }));

  // A feature starts group 1: each step waits for its dialog, the overlay points at the target and
  // a tap on it ends the step.
  unlock::UnlockServices::Get().setGuideGroup(1);
  auto target = bed.OpenTarget();
  ASSERT_NE(target, nullptr);
  std::shared_ptr<quest::GuideStrong> overlay;
  ASSERT_TRUE(bed.StepUntil([&] {
    overlay = bed.Home().Dialog<quest::GuideStrong>("GuideStrong");
    return overlay && overlay->_isPreview;
  }));
  EXPECT_EQ(overlay->_target.lock().get(), target->_btn);
  target->_btn->FireClick();
  ASSERT_TRUE(bed.WaitGuideSets(2));
  ASSERT_TRUE(bed.StepUntil([&] { return overlay->_isPreview; }));
  target->_btn->FireClick();
  ASSERT_TRUE(bed.WaitGuideSets(3));
  EXPECT_EQ(target->taps, 2);
  EXPECT_EQ(bed.GuideSets()[1].value, 101u);
  EXPECT_EQ(bed.GuideSets()[2].value, 102u);
  EXPECT_EQ(bed.GuideLogs(), (std::vector<int>{101, 102}));
  auto& node = *quest::GuideUIHelper::Data();
  ASSERT_TRUE(bed.StepUntil([&] { return node.data.contains(1) && node.data.at(1) == 102; }));

  // The next login's initial values hold the group: the once-only group does not start again.
  node.OnReset();
  bed.Push("PlayerValueNotify", R"({"isInit": true, "infoList": [{"Type": 1, "SubType": 1, "Value": 102}]})");
  unlock::UnlockServices::Get().setGuideGroup(1);
  EXPECT_EQ(node.curGuideGroup, 0);

  unlock::UnlockServices::Reset();
  modes::ModeServices::Get().inGuideGameMode = nullptr;
  battle::BattleResultServices::Installed().SetGuideFinish = nullptr;
  battle::BattleResultServices::Installed().ReportEndGuideMap = nullptr;
  net::SessionHooks::SetGame(nullptr);
}

}  // namespace
}  // namespace game
