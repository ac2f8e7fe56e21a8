#include "game/GlacierWiring.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "battle/modes/BattleSetting.h"
#include "battle/modes/BattleSettingServices.h"
#include "config/SkillBuildTable.h"
#include "config/SkillShowTable.h"
#include "contest/glacier/GlacierData.h"
#include "contest/glacier/GlacierHelper.h"
#include "contest/glacier/GlacierInfoScreens.h"
#include "contest/testing/GlacierTestBed.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "data/params/DefaultPlayerHPMax.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "hero/data/HeroPlanData.h"
#include "hero/data/HeroServices.h"
#include "hero/testing/HeroTestBed.h"
#include "home/HomeServices.h"
#include "home/ui/WorldDialog.h"
#include "modes/ModeServices.h"
#include "modes/ModesModule.h"
#include "net/PacketHelper.h"
#include "net/messages/Codec.h"
#include "net/messages/GlacierCellInfoExt.h"
#include "net/messages/battle.pb.h"
#include "net/testing/SentRequests.h"

namespace game {
namespace {

// Through the real start-up: the glacier node is made by the game's agent and every slot that
// reads it is filled.
TEST(GlacierWiringTest, TheStartUpMakesTheGlacierNodeAndFillsItsReaders) {
  core::LogCapture log;
  BootTestBed bed;
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  core::GameAgent* agent = core::GameAgent::Default();
  ASSERT_NE(agent, nullptr);
  EXPECT_EQ(agent->Get<contest::GlacierData>().SeasonInfo.Season, -1);
  const home::HomeServices::Glacier& entry = home::HomeServices::Get().glacier;
  ASSERT_TRUE(entry.state && entry.changed && entry.isChecked && entry.isCheckedChanged && entry.isFinishAllCells);
  EXPECT_EQ(entry.state(), 0) << "None before the first push";
  const home::WorldTabServices& world = home::WorldTabServices::Get();
  EXPECT_TRUE(world.glacierSeason && world.glacierEndTime && world.glacierHasMopUpNum && world.requestGlacierData);
  const modes::ModeServices& modes = modes::ModeServices::Get();
  EXPECT_TRUE(modes.glacierSelectCell && modes.glacierStartBattle && modes.glacierBattleInfo && modes.glacierSeason);
  EXPECT_TRUE(pbproto::GlacierEventLookupInstalled());
  // The glacier screens' rows have their classes.
  for (const char* row :
       {"GlacierDialog", "GlacierConfirmDialog", "GlacierAwardDialog", "GlacierChallengeDialog", "GlacierBuffDialog",
        "GlacierRandomDialog", "GlacierInfoDialog", "GlacierMopUpDialog", "GlacierVIPBuyDialog"}) {
    EXPECT_TRUE(DialogRegistry::Has(row)) << row;
  }
}

// The pushed expedition is what the feature entry, the world tab and the glacier battle setting
// read, with the line-up the server keeps in the glacier plan.
TEST(GlacierWiringTest, TheBattleSettingAndTheEntryReadThePushedExpedition) {
  contest::GlacierTestBed bed;
  GlacierWiring::Install();
  modes::InstallModeSlots();
  ASSERT_TRUE(bed.LogIn());
  ASSERT_TRUE(bed.LoadSeason());
  bed.Push("GlacierBattleNotify", R"({"skillBuildCount": 4, "health": 2500, "playerLevel": 6, "playerExp": 30})");
  EXPECT_EQ(home::HomeServices::Get().glacier.state(), 1);
  EXPECT_EQ(home::WorldTabServices::Get().glacierSeason(), 3);
  battle::BattleSettingServices& services = battle::BattleSettingServices::Current();
  EXPECT_EQ(services.GetGlacierSeason(), 3);
  const battle::GlacierBattleInfo carried = services.GetGlacierBattleInfo();
  EXPECT_EQ(carried.Health, 2500);
  EXPECT_EQ(carried.PlayerLevel, 6);
  EXPECT_FLOAT_EQ(carried.PlayerExp, 30);
  EXPECT_EQ(carried.SkillBuildCount, 4);

  // The health maximum counts the heroes of the glacier plan's own records.
  const double savedHp = config::ClientParameterTable::DefaultPlayerHPMax;
  config::ClientParameterTable::DefaultPlayerHPMax = 500;
  bed.Agent().Get<hero::HeroPlanData>();  // the plan node, made at the game's preload
  bed.Push("PlanNotify",
           "{\"isInit\": true, \"infoList\": [{\"PlanID\": 2, \"HeroUidList\": [\"a\", \"b\"], \"heroList\": [" +
               hero::HeroTestBed::Hero("a", 101, 5, 1, 900, "\"Attributes\": [{\"Type\": 1, \"Value\": 1000}]") + ", " +
               hero::HeroTestBed::Hero("b", 102, 5, 2, 1200, "\"Attributes\": [{\"Type\": 2, \"Value\": 7}]") + "]}]}");
  const contest::GlacierData& data = bed.Glacier();
  EXPECT_EQ(data.BattleInfo.GetMaxHealthValue(bed.Agent()), 1500);
  EXPECT_EQ(data.BattleInfo.GetHealthValue(1500), 375);
  auto leading = contest::GlacierHelper::GetLeadingHero();
  ASSERT_TRUE(leading);
  EXPECT_EQ(leading->HeroUid, "b") << "the greater force";
  // A health total past the int64 holds at its top; a negative one counts as none.
  for (const auto& [value, total] : {std::pair<std::string, std::int64_t>{"1e300", std::numeric_limits<std::int64_t>::max()},
                                     std::pair<std::string, std::int64_t>{"-1e300", 0}}) {
    SCOPED_TRACE(value);
    bed.Push("PlanNotify",
             "{\"isInit\": true, \"infoList\": [{\"PlanID\": 2, \"HeroUidList\": [\"a\"], \"heroList\": [" +
                 hero::HeroTestBed::Hero("a", 101, 5, 1, 900, "\"Attributes\": [{\"Type\": 1, \"Value\": " + value + "}]") +
                 "]}]}");
    EXPECT_EQ(data.BattleInfo.GetMaxHealthValue(bed.Agent()), total);
  }
  config::ClientParameterTable::DefaultPlayerHPMax = savedHp;
  battle::BattleSettingServices::Install(nullptr);
  hero::HeroServices::Reset();
}

// The glacier line-up's fight, through the slots the start-up fills: the cell's selection and the
// glacier battle of its event's map in the current season reach the local server.
TEST(GlacierWiringTest, TheLineUpsFightSelectsTheCellAndStartsItsBattle) {
  contest::GlacierTestBed bed;
  GlacierWiring::Install();
  ASSERT_TRUE(bed.LogIn());
  ASSERT_TRUE(bed.LoadSeason());
  contest::GlacierCellRef cell = bed.Glacier().SeasonInfo.GetCell(30002);
  ASSERT_TRUE(cell);
  const modes::ModeServices& modes = modes::ModeServices::Get();
  modes.glacierSelectCell(cell->index);
  modes.glacierStartBattle(*cell);
  ASSERT_TRUE(bed.WaitCells(2));
  EXPECT_EQ(bed.SentCells().back().reqType, pbproto::GlacierRequestType::GlacierRequestSelected);
  EXPECT_EQ(bed.SentCells().back().index, 30002);
  ASSERT_TRUE(bed.StepUntil([&] { return !bed.Home().Game().ReceivedOf("BattleStartRequest").empty(); }));
  const devserver::ReceivedFrame* frame = bed.Home().Game().ReceivedOf("BattleStartRequest").front();
  pbproto::BattleStartRequest start;
  ASSERT_TRUE(net::DecodeSent(*frame, start));
  EXPECT_EQ(start.battleType, pbproto::BattleType::BattleGlacier);
  EXPECT_EQ(start.param1(), 7) << "the map of event 101";
  EXPECT_EQ(start.param2(), 3) << "the season";
}

class GlacierScreensBootTest : public BootedGameTest {};

// Through the real start-up: the glacier info screen loads the tables its skill panel reads (which
// skills are listed depends on the skill build rows), also when no battle has loaded them yet.
TEST_F(GlacierScreensBootTest, TheInfoScreenLoadsTheTablesItsSkillPanelReads) {
  config::SkillBuildTable::Instance().Unload();
  config::SkillShowTable::Instance().Unload();
  ASSERT_NE(OpenScreen<contest::GlacierInfoDialog>(contest::GlacierInfoDialog::DialogName), nullptr);
  EXPECT_TRUE(config::SkillBuildTable::Instance().IsLoaded());
  EXPECT_TRUE(config::SkillShowTable::Instance().IsLoaded());
  CloseScreen(contest::GlacierInfoDialog::DialogName);
}

}  // namespace
}  // namespace game
