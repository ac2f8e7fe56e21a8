#include "game/MiniGameWiring.h"

#include <gtest/gtest.h>

#include "config/ClientParameterTable.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "minigame/framework/MiniGameHelper.h"
#include "modes/ModeServices.h"
#include "quest/model/QuestServices.h"

namespace game {
namespace {

TEST(MiniGameWiringTest, TheStartUpFillsTheMiniGameSlotsAndTheTutorialEntryFollowsTheAdvertisedId) {
  BootTestBed bed;
  EXPECT_TRUE(DialogRegistry::Has("MiniGameChooseTemplateDialog"));
  EXPECT_TRUE(DialogRegistry::Has("MiniGameEntrance"));
  for (const char* name : {"MiniGame10Dialog", "MiniGame13Dialog", "MiniGame39Dialog", "MiniGame42Dialog", "MiniGame43Dialog",
                           "MiniGame56Dialog", "MiniGame66Dialog"})
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  const modes::ModeServices& m = modes::ModeServices::Get();
  EXPECT_TRUE(m.trackMiniGameEvent && m.gotoMiniGame);
  const quest::QuestServices& q = quest::QuestServices::Get();
  ASSERT_TRUE(q.trackMiniGameJoin && q.enterGuideMiniGame);

  const bool guide = config::ClientParameterTable::EnableMiniGameGuide;
  const std::int32_t def = config::ClientParameterTable::DefaultMiniGameId;
  config::ClientParameterTable::DefaultMiniGameId = 0;
  EXPECT_FALSE(q.enterGuideMiniGame());  // no advertised game: the tutorial battle
  config::ClientParameterTable::DefaultMiniGameId = 13;
  config::ClientParameterTable::EnableMiniGameGuide = false;
  EXPECT_FALSE(q.enterGuideMiniGame());
  config::ClientParameterTable::EnableMiniGameGuide = true;
  EXPECT_TRUE(q.enterGuideMiniGame());
  config::ClientParameterTable::EnableMiniGameGuide = guide;
  config::ClientParameterTable::DefaultMiniGameId = def;

  minigame::MiniGameHelper::MixedGameId = 0;
  m.gotoMiniGame(21, 30);  // the line-up's way back to a mixed row's level choice
  EXPECT_EQ(minigame::MiniGameHelper::MixedGameId, 30);
  minigame::MiniGameHelper::MixedGameId = 0;
}

}  // namespace
}  // namespace game
