#include "game/LodeWiring.h"

#include <gtest/gtest.h>

#include "contest/mining/LodeData.h"
#include "contest/mining/LodeHelper.h"
#include "contest/testing/LodeTestBed.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "hero/data/HeroData.h"
#include "hero/data/HeroFlagsSystem.h"
#include "hero/data/HomeHeroHelper.h"
#include "hero/testing/HeroTestBed.h"
#include "hero/ui/HeroScreenServices.h"
#include "home/HomeServices.h"
#include "home/ui/WorldDialog.h"
#include "modes/lineup/TeamScreenServices.h"
#include "platform/uitk/GBasicControls.h"
#include "replay/ui/CombatGameOverDialog.h"

namespace game {
namespace {

// Through the real start-up: the contest node is made by the game's agent and every slot that
// reads it is filled.
TEST(LodeWiringTest, TheStartUpMakesTheContestNodeAndFillsItsReaders) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  EXPECT_TRUE(agent->Get<contest::LodeData>().Infos.empty());
  const home::HomeServices::Lode& lode = home::HomeServices::Get().lode;
  EXPECT_TRUE(lode.startTime && lode.endTime && lode.slotCount && lode.wanted && lode.changed && lode.recordRedDot &&
              lode.giftRedDot);
  EXPECT_EQ(lode.startTime(), 0);
  EXPECT_FALSE(lode.recordRedDot());
  EXPECT_TRUE(home::WorldTabServices::Get().lodeShowEndTime);
  EXPECT_TRUE(modes::TeamScreenServices::Get().lodePlanFree);
  EXPECT_TRUE(modes::TeamScreenServices::Get().LodePlanFree(3)) << "no pits";
  EXPECT_TRUE(replay::GameOverServices::Get().takeLodeRewards && replay::GameOverServices::Get().lodeScoreRender);
  EXPECT_TRUE(DialogRegistry::Has("LodeDialog"));
  for (const char* row : {"LodeFightDialog", "PitDialog", "LodeTeamDialog", "LodeBuffDialog", "LodeCashDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(row)) << row;
  }
  EXPECT_FALSE(hero::HeroScreenServices::NodeChanged(hero::HeroScreenNode::Lode));
}

// Over the local game server: the contest's state reaches the entry and the world tab, the heroes
// defending the player's pit carry the hero mark, the pit's plan is no longer free, and a fight's
// reward goes to the result dialog once.
TEST(LodeWiringTest, TheReadersFollowTheContestPushesOfTheLocalServer) {
  contest::LodeTestBed bed;
  hero::HeroFlagsSystem::Install();
  LodeWiring::Install();
  // Other tests may have dropped the process's sources: this one runs with the mining source alone.
  hero::HeroFlagsSystem::ResetSources();
  hero::HeroFlagsSystem::AddSource(LodeWiring::HeroSource());
  constexpr std::int64_t now = 1798509600;
  bed.SetNow(now);
  bed.LogIn("t-ann");
  bed.Push("HeroNotify", "{\"isInit\": true, \"infoList\": [" + hero::HeroTestBed::Hero("h1", 11, 1) + ", " +
                             hero::HeroTestBed::Hero("h2", 11, 1) + "]}");
  const home::HomeServices::Lode& entry = home::HomeServices::Get().lode;
  bool changed = false, nodeChanged = false;
  // The agent's hero system step, each frame before the nodes forget their flags.
  bed.Items().Player().WatchFrames([&] {
    hero::HeroFlagsSystem::Step(bed.Agent());
    changed = changed || entry.changed();
    nodeChanged = nodeChanged || hero::HeroScreenServices::NodeChanged(hero::HeroScreenNode::Lode);
  });
  contest::LodeHelper::CallMiningInfoSer(bed.Agent());
  // The script's five slots: the gold vein's and free ones of the other veins.
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return entry.slotCount() == 5; }));
  bed.Loop().StepFrames(2);
  EXPECT_TRUE(changed && nodeChanged);
  EXPECT_GT(entry.startTime(), 0);
  EXPECT_EQ(entry.endTime() - entry.startTime(), 7200);
  EXPECT_EQ(home::WorldTabServices::Get().lodeShowEndTime() - entry.endTime(), 3600);
  const pbproto::HeroInfo* h1 = hero::HomeHeroHelper::GetHeroInfo(bed.Agent(), "h1");
  const pbproto::HeroInfo* h2 = hero::HomeHeroHelper::GetHeroInfo(bed.Agent(), "h2");
  ASSERT_TRUE(h1 && h2);
  EXPECT_TRUE(h1->IsLodeUp) << "h1 defends the player's pit";
  EXPECT_FALSE(h2->IsLodeUp);
  EXPECT_FALSE(modes::TeamScreenServices::Get().LodePlanFree(3));
  EXPECT_TRUE(modes::TeamScreenServices::Get().LodePlanFree(4));

  // The recall frees the pit: the mark leaves the hero.
  contest::LodeHelper::CallDrawSer(bed.Agent(), 3, 1, 0);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return !h1->IsLodeUp; }));
  EXPECT_TRUE(modes::TeamScreenServices::Get().LodePlanFree(3));
  bed.Items().Player().StopWatching();

  bed.Push("ItemShowNotify", R"({"showType": "ItemShowMining", "infoList": [{"ItemID": 1001, "Num": 24}]})");
  EXPECT_EQ(replay::GameOverServices::Get().takeLodeRewards().size(), 1u);
  EXPECT_TRUE(replay::GameOverServices::Get().takeLodeRewards().empty());
  hero::HeroFlagsSystem::ResetSources();
}

}  // namespace
}  // namespace game
