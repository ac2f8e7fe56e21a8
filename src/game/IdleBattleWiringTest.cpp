#include "game/IdleBattleWiring.h"

#include <gtest/gtest.h>

#include "config/MapTable.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "home/HomeServices.h"
#include "home/idle/IdleManager.h"
#include "home/idle/IdleNode.h"
#include "login/LoginServices.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/lineup/IdleScene.h"
#include "platform/engine/SceneManager.h"
#include "player/testing/PlayerTestBed.h"

namespace game {
namespace {

class IdleBattleWiringTest : public BootedGameTest {};

// Through the real start-up: entering a home scene places the idle manager, which starts the
// idle battle; without a map row for the (not yet known) chapter it gives up with error 2, and
// the line-up screens' wait for the world ends all the same.
TEST_F(IdleBattleWiringTest, AHomeScenePlacesTheIdleManagerAndTheLineUpsWaitEndsOnItsStart) {
  player::LoadCsvText(config::MapTable::Instance(), "ID,TileRes\nint32,string\ni,t\n,\n100,\n");
  if (!platform::SceneManager::IsRegistered("Home")) platform::SceneManager::Register("Home");
  platform::SceneManager::LoadScene("Home");
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  home::IdleNode& node = agent->Get<home::IdleNode>();
  ASSERT_TRUE(bed.StepUntil([&] { return home::IdleManager::Current() && node.errorCode != home::IdleNode::None; }));
  EXPECT_EQ(node.errorCode, home::IdleNode::NoMapRow);  // chapter 0: map 0
  EXPECT_EQ(node.world, nullptr);
  auto wait = modes::IdleScene::Current().WaitWorld();
  EXPECT_TRUE(bed.StepUntil([&] { return wait.IsCompleted(); }));
  ASSERT_TRUE(login::LoginServices::Get().isMapLoaded);
  EXPECT_FALSE(login::LoginServices::Get().isMapLoaded());
  // The main screen's visibility slot sets its tag on the node.
  home::HomeServices::Get().idle.setGameVisible(true);
  EXPECT_EQ(node.VisibleTags(), static_cast<std::int32_t>(home::IdleVisibleTag::MainDialog));
  home::HomeServices::Get().idle.setGameVisible(false);
  EXPECT_EQ(node.VisibleTags(), 0);
  config::MapTable::Instance().Unload();
}

// The chapter screens follow the idle battle's track: once it moves to the hard track (7) the
// chapter helper answers the hard track, and the main line again when it moves back.
TEST_F(IdleBattleWiringTest, TheChapterScreensFollowTheIdleBattlesTrack) {
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  home::IdleNode& node = agent->Get<home::IdleNode>();
  EXPECT_EQ(modes::ChapterHelper::GetBattleType(), 1);
  node.SetBattleType(7);
  EXPECT_EQ(modes::ChapterHelper::GetBattleType(), 7);
  node.SetBattleType(1);
  EXPECT_EQ(modes::ChapterHelper::GetBattleType(), 1);
}

}  // namespace
}  // namespace game
