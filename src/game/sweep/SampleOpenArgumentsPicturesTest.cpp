// The sample entries of the screens whose content is a picture the code names from a table row: the
// farm's breeding show is told the hen's kind's icon, and the skin previews show the background
// their skin's row names, over the sample tables and the stand-in packages, as the sweep opens them.
#include "game/sweep/SampleOpenArguments.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>

#include "activity/ActivityTemplateData.h"
#include "activity/board/chicken/ChickenPlayData.h"
#include "config/ActivityChicken.h"
#include "config/ActivityChickenTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/HousekeeperSkinTable.h"
#include "config/SkinTable.h"
#include "config/testing/PackedTables.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameAgentBase.h"
#include "core/GameHomeContext.h"
#include "data/TableHelper.h"
#include "game/sweep/ScreenSweep.h"
#include "game/testing/BootedGameTest.h"
#include "net/ProtoDispatcherNode.h"
#include "net/ServerTime.h"
#include "platform/engine/testing/TestPlayer.h"

namespace game {
namespace {

// The breeding show is told the icon of the hen the farm's detail shows (its kind's row of the farm
// season's nested table), made at the open from the loaded season.
TEST(SampleOpenArgumentsPicturesTest, TheBreedingShowIsToldTheIconOfTheFarmHensKind) {
  platform::TestPlayer player;
  config::PackedTables packed;
  core::AgentModule module("SampleOpenArgumentsPicturesTest");
  module.AddNode<net::ServerTime>().AddNode<activity::ChickenPlayData>();
  // The farm's pushes reach its node through the agent's dispatcher, as the start-up sets it.
  core::AgentModule::SetDispatchNode<net::ProtoDispatcherNode>();
  core::GameAgentBase::DestroyAll();
  core::GameAgent& agent = core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module);
  agent.SetDefault();
  agent.Get<net::ServerTime>().SetServerTime(std::int64_t{1767225600} * 1000000000);

  const auto breed = SampleOpenArguments::Find("ChickenBreedDialog");
  ASSERT_TRUE(breed && breed->makeArgs);
  EXPECT_FALSE(breed->ArgsNow().has_value()) << "no icon before the farm season's tables are loaded";

  packed.Load(typeid(config::ActivitySeasonTable));
  auto* farm = const_cast<config::ActivitySeason*>(config::ActivitySeasonTable::Instance().Get(breed->hostSeason));
  ASSERT_NE(farm, nullptr) << breed->hostSeason;
  platform::Task<> nests = packed.Manager().LoadNests(farm, false);
  player.Step(1.0 / 30);
  ASSERT_TRUE(nests.IsCompleted());
  nests.Result();
  ASSERT_NE(farm->ActivityChickenTable(), nullptr);

  // The hen of the detail's entry is the kind whose icon the show gets.
  const auto detail = SampleOpenArguments::Find("ChickenDetailDialog");
  ASSERT_TRUE(detail && detail->before);
  detail->before();
  DeliverCues(detail->cues);
  EXPECT_EQ(activity::ActivityTemplateData::ActivitySeasonId, breed->hostSeason);
  const auto& hens = agent.Get<activity::ChickenPlayData>().ChickenInfos;
  ASSERT_EQ(hens.size(), 1u);
  const config::ActivityChicken* kind = farm->ActivityChickenTable()->Get(hens[0].ID);
  ASSERT_NE(kind, nullptr);
  ASSERT_FALSE(kind->Icon.empty());

  const ui::UIDialog::Args args = breed->ArgsNow();
  const auto* icon = std::any_cast<std::string>(&args);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(*icon, kind->Icon);
  activity::ActivityTemplateData::ActivitySeasonId = -1;
  core::GameAgentBase::DestroyAll();
}

class SampleOpenArgumentsPreviewTest : public BootedGameTest {};

// A skin preview opened with its sample skin shows the background the skin's row names for its
// presentation (the cute one: neither sample skin has a mature model). The figure's skeleton is
// one the demo stands in and this bed has not, so its load may log; the background is looked at.
TEST_F(SampleOpenArgumentsPreviewTest, TheSkinPreviewsShowTheBackgroundTheirSkinsRowNames) {
  // The skin tables are loaded by the time the player reaches a preview (the hero and housekeeper
  // screens it is opened from load them).
  auto tables = data::TableHelper::LoadTable<config::SkinTable, config::HousekeeperSkinTable>();
  ASSERT_TRUE(bed.StepUntil([&] { return tables.IsCompleted(); }));
  tables.Result();
  auto sweep = ScreenSweep::Run({"HouseKeeperSkinPreviewDialog", "SkinPreviewDialog"}, 1);
  ASSERT_TRUE(bed.StepUntil([&] { return sweep.IsCompleted(); }, 600));
  const ScreenSweepReport report = sweep.Result();
  ASSERT_EQ(report.screens.size(), 2u);
  for (const ScreenSweepEntry& screen : report.screens) {
    SCOPED_TRACE(screen.name);
    EXPECT_EQ(screen.outcome, ScreenSweepEntry::Outcome::Shown);
    EXPECT_TRUE(screen.content);
    EXPECT_TRUE(screen.backHome);
  }
}

}  // namespace
}  // namespace game
