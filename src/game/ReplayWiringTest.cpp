#include "game/ReplayWiring.h"

#include <gtest/gtest.h>

#include "battle/view/ViewAudio.h"
#include "battle/view/ViewModelFactory.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "game/GmServices.h"
#include "game/testing/BootTestBed.h"
#include "modes/babel/BabelTowerServices.h"
#include "core/testing/LogCapture.h"
#include "player/testing/PlayerTestBed.h"
#include "replay/CombatData.h"
#include "replay/CombatModelHelper.h"
#include "replay/CombatProvider.h"
#include "view/scene/SceneHelper.h"

namespace game {
namespace {

TEST(ReplayWiringTest, TheStartUpFillsTheTestFightAndTowerReplaySlots) {
  BootTestBed bed;
  EXPECT_TRUE(GmServices::Get().commandTestCombat && GmServices::Get().requestTestCombat);
  EXPECT_TRUE(modes::BabelTowerServices::Get().openCombat);
  // The replay's music and sounds play through the view's audio.
  EXPECT_NE(dynamic_cast<battle::ViewAudio*>(replay::CombatAudio::Get()), nullptr);
}

// The console's test fight: asked of the local game server, played in the combat scene to its end.
TEST(ReplayWiringTest, TheConsolesTestFightPlaysToItsEndAndLeavesTheScene) {
  replay::CombatTransition::Clear();
  player::PlayerTestBed bed({"testdata/server/player.json", "testdata/server/combat.json"});
  InstallReplay();
  bed.Agent().Get<replay::CombatData>();
  bed.LogIn("t-ann");
  core::LogCapture log;
  GmServices::Get().requestTestCombat(1, 1);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return log.Contains(platform::LogType::Log, "[Combat] state GameOver"); }));
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Combat] test combat arrived: test-1"));
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Combat] state Combating"));
  // Without its result dialog the replay is left: the combat scene goes.
  EXPECT_TRUE(bed.Loop().StepUntil([] { return !view::SceneHelper::HasScene(core::SceneType::Combat, true); }));
  GmServices::Reset();
}

// The fight scene's units and effects are made through the scene's display factory: the
// start-up gives it, the fight world installs it from its first frame and takes it down when
// the combat scene goes.
TEST(ReplayWiringTest, TheFightWorldShowsItsUnitsThroughTheScenesDisplayFactory) {
  replay::CombatTransition::Clear();
  player::PlayerTestBed bed({"testdata/server/player.json", "testdata/server/combat.json"});
  InstallReplay();
  ASSERT_NE(dynamic_cast<battle::ViewModelFactory*>(replay::ModelHelper::SceneFactory()), nullptr);
  bed.Agent().Get<replay::CombatData>();
  bed.LogIn("t-ann");
  core::LogCapture log;
  GmServices::Get().requestTestCombat(1, 1);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return log.Contains(platform::LogType::Log, "[Combat] state Combating"); }));
  EXPECT_EQ(replay::ModelHelper::Factory(), replay::ModelHelper::SceneFactory());
  EXPECT_TRUE(bed.Loop().StepUntil([] { return !view::SceneHelper::HasScene(core::SceneType::Combat, true); }));
  bed.Loop().StepFrames(1);
  EXPECT_EQ(replay::ModelHelper::Factory(), nullptr);
  GmServices::Reset();
}

// A tower challenge's replay: its one fight asked of the local game server by uid, played in
// the combat scene to its end; without the tower's result dialog the replay is left.
TEST(ReplayWiringTest, ATowerReplayFetchesItsFightFromTheServerAndPlaysIt) {
  replay::CombatTransition::Clear();
  player::PlayerTestBed bed({"testdata/server/player.json", "testdata/server/combat.json"});
  InstallReplay();
  bed.Agent().Get<replay::CombatData>();
  bed.LogIn("t-ann");
  core::LogCapture log;
  modes::BabelTowerServices::Get().openCombat({"c1"});
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return log.Contains(platform::LogType::Log, "[Combat] state GameOver"); }));
  EXPECT_TRUE(log.Contains(platform::LogType::Log, "[Combat] state Combating"));
  EXPECT_TRUE(log.Contains(platform::LogType::Warning, "[Combat] BabelTowerGameOverDialog did not open"));
  EXPECT_FALSE(log.Contains(platform::LogType::Error, "RequestFrameInfo failed"));
  EXPECT_TRUE(bed.Loop().StepUntil([] { return !view::SceneHelper::HasScene(core::SceneType::Combat, true); }));
  GmServices::Reset();
}

}  // namespace
}  // namespace game
