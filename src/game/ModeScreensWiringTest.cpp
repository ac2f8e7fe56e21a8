#include "game/ModeScreensWiring.h"

#include <gtest/gtest.h>

#include "game/testing/BootTestBed.h"
#include "home/HomeServices.h"
#include "modes/ModeServices.h"
#include "game/DialogRegistry.h"

namespace game {
namespace {

TEST(ModeScreensWiringTest, TheStartUpHostsTheChapterEntryAndRegistersTheModeScreens) {
  BootTestBed bed;
  const home::HomeServices::Panels& panels = home::HomeServices::Get().panels;
  EXPECT_TRUE(panels.assignSection && panels.updateSection && panels.closeSection);
  EXPECT_TRUE(modes::ModeServices::Get().openNextChapter);
  EXPECT_TRUE(modes::ModeServices::Get().openSkipDialog);
  EXPECT_TRUE(modes::ModeServices::Get().testBattleInitData);
  for (const char* name : {"ChapterDetailDialog", "ChapterAwardDialog", "NextChapterDialog", "GroupDialog", "TrialGroupDialog",
                           "TowerDialog", "TowerAwardDialog", "OtherHeroWallGroupDialog", "SlgGroupDialog",
                           "SlgGatePresetDialog", "BattleSkipDialog", "AssistNavDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
}

}  // namespace
}  // namespace game
