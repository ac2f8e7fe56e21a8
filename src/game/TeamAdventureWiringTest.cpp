#include "game/TeamAdventureWiring.h"

#include <gtest/gtest.h>

#include "activity/ActivityServices.h"
#include "activity/adventure/team/BambooSwordData.h"
#include "activity/adventure/team/BambooSwordDialog.h"
#include "activity/adventure/team/BambooSwordTeamScreens.h"
#include "activity/adventure/team/testing/TeamAdventureTestBed.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/UIObjectFactory.h"
#include "ui/UIHelper.h"
#include "widget/ButtonWithRedDot.h"

namespace game {
namespace team_adventure_wiring_test {

constexpr const char* kScreens[] = {"BambooSwordDialog",
                                    "BambooSwordTeamTipsDialog",
                                    "BambooSwordTeamHallDialog",
                                    "BambooSwordTeamInquiryDialog",
                                    "BambooSwordTipsDialog",
                                    "BambooSwordBuildTeamDialog",
                                    "BambooSwordCreatedSuccessfullyDialog",
                                    "BambooSwordMyTeamDialog",
                                    "BambooSwordApplicationListDialog",
                                    "BambooSwordTeamSettingDialog",
                                    "BambooSwordBuffTipsDialog",
                                    "BambooSwordExploreDialog",
                                    "BambooSwordCongratulationsDialog",
                                    "BambooSwordSubstitutionMarkDialog",
                                    "BambooSwordTreasureChestDialog",
                                    "BambooSwordTurretBonusDialog",
                                    "BambooSwordRegionalMapDialog",
                                    "BambooSwordNextAreaDialog",
                                    "BambooSwordHandbookDialog"};

// Through the real start-up: the rank pages' phase, the screens by row name and the row classes,
// and the main page opened by its row name from the start-up's rows and package index.
TEST(TeamAdventureWiringTest, TheStartUpOpensTheMainPageByItsRowName) {
  core::LogCapture log;
  BootTestBed bed;
  const auto& phase = activity::ActivityServices::Get().teamAdventure.getState;
  ASSERT_TRUE(phase);
  EXPECT_EQ(phase(987654), 0) << "a season without a row has no phase";
  const auto& team = activity::ActivityServices::Get().teamAdventure;
  ASSERT_TRUE(team.getState);
  ASSERT_TRUE(team.checkBambooSwordRedNum);
  EXPECT_EQ(team.getState(987654), 0);
  EXPECT_FALSE(team.checkBambooSwordRedNum(987654));
  for (const char* name : kScreens) EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  for (const char* url : {activity::BambooSwordTeamHallItem::kUrl, activity::BambooSwordTeamMemberItem::kUrl,
                          activity::BambooSwordApplyPlayerItem::kUrl}) {
    EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(url)) << url;
  }
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  auto opening =
      ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("BambooSwordDialog"), std::any(activity::ActParam(987654)));
  ASSERT_TRUE(bed.StepUntil([&] { return opening.IsCompleted(); }));
  auto page = std::dynamic_pointer_cast<activity::BambooSwordDialog>(opening.Result());
  ASSERT_TRUE(page);
  ASSERT_EQ(page->_rightBtns.size(), 3u);
  EXPECT_EQ(page->_state->SelectedIndex(), 3) << "a season that does not run shows no activity";
}

// The registered screens over the local game server: the main page opened by name in the
// exploration phase, its enter button leads a player without a team to the prompt, the prompt
// to creation, and the server's answer to the creation shows the created notice.
TEST(TeamAdventureWiringTest, AMainPageByNameLeadsToACreatedTeamAtTheLocalServer) {
  InstallTeamAdventure();
  activity::TeamAdventureTestBed bed({}, DialogRegistry::Types());
  bed.SetNow(activity::TeamAdventureTestBed::kNoon);
  bed.PlayerPush(4);
  auto opening = ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("BambooSwordDialog"),
                                                        std::any(activity::ActParam(activity::TeamAdventureTestBed::kSeason)));
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return opening.IsCompleted(); }));
  auto page = std::dynamic_pointer_cast<activity::BambooSwordDialog>(opening.Result());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->_state->SelectedIndex(), 0) << "exploring, the window open";
  bed.Tap(page->_refreshBtn->Content());
  auto prompt = bed.WaitDialog<activity::BambooSwordTeamTipsDialog>("BambooSwordTeamTipsDialog");
  ASSERT_TRUE(prompt);
  bed.Tap(prompt->_cancelBtn);
  auto build = bed.WaitDialog<activity::BambooSwordBuildTeamDialog>("BambooSwordBuildTeamDialog");
  ASSERT_TRUE(build);
  build->_input1->Type("Reeds");
  bed.Tap(build->_okBtn);
  auto notice = bed.WaitDialog<activity::BambooSwordCreatedSuccessfullyDialog>("BambooSwordCreatedSuccessfullyDialog");
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->_state->SelectedIndex(), 0) << "created";
  EXPECT_EQ(notice->_teamName->Text(), "Reeds");
  EXPECT_FALSE(bed.IsOpen("BambooSwordBuildTeamDialog"));
  activity::ActivityServices::Reset();
}

// The entry handlers' group over the local game server: the season in its exploration window
// reads Explore; a player without a team sees the entry's dot (the team dot).
TEST(TeamAdventureWiringTest, TheEntryGroupReadsThePhaseAndDotOfARunningSeason) {
  InstallTeamAdventure();
  activity::TeamAdventureTestBed bed({}, DialogRegistry::Types());
  bed.SetNow(activity::TeamAdventureTestBed::kNoon);
  bed.PlayerPush(4);
  const auto& team = activity::ActivityServices::Get().teamAdventure;
  constexpr std::int32_t season = activity::TeamAdventureTestBed::kSeason;
  EXPECT_EQ(team.getState(season), static_cast<std::int32_t>(activity::BambooSwordState::Explore));
  EXPECT_TRUE(team.checkBambooSwordRedNum(season));
  activity::ActivityServices::Reset();
}

}  // namespace team_adventure_wiring_test
}  // namespace game
