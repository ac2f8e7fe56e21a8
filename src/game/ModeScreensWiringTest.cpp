#include "game/ModeScreensWiring.h"

#include <gtest/gtest.h>

#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "home/HomeServices.h"
#include "modes/ModeServices.h"
#include "modes/babel/BabelTowerDialog.h"
#include "modes/temple/TempleDialog.h"
#include "modes/tower/TowerRankComponent.h"
#include "net/messages/enums.pb.h"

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
                           "TowerDialog", "TowerAwardDialog", "OtherHeroWallGroupDialog", "SlgGroupDialog", "SlgGatePresetDialog",
                           "BattleSkipDialog", "AssistNavDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  }
}

// The temple level and babel tower screens of the sample packages carry the rank strip their
// rankings are shown in: the strip with its "more" button and three rank rows made as the rank row
// class (the packages had none, so neither screen showed or requested its ranking).
class ModeRankStripsTest : public BootedGameTest {};

TEST_F(ModeRankStripsTest, TheTempleLevelAndBabelTowerScreensShowTheirRankStrips) {
  const auto strip = [](const modes::TowerRankComponent* rank, const char* screen) {
    ASSERT_NE(rank, nullptr) << screen;
    EXPECT_NE(rank->_moreBtn, nullptr) << screen;
    for (const modes::TowerRankItem* row : rank->_rankItems) EXPECT_NE(row, nullptr) << screen;
  };
  auto temple = OpenScreen<modes::TempleLevelDialog>("TempleLevelDialog");
  ASSERT_NE(temple, nullptr);
  temple->Assign(static_cast<pbproto::HeroRaceType>(1));
  strip(temple->_rank.get(), "TempleLevelDialog");
  CloseScreen("TempleLevelDialog");
  auto tower = OpenScreen<modes::BabelTowerDialog>("BabelTowerDialog");
  ASSERT_NE(tower, nullptr);
  strip(tower->_rank.get(), "BabelTowerDialog");
  CloseScreen("BabelTowerDialog");
}

}  // namespace
}  // namespace game
