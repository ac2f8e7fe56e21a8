#include "game/GridRoomWiring.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "battle/modes/BattleSetting.h"
#include "battle/modes/BattleSettingServices.h"
#include "core/GameAgent.h"
#include "core/testing/LogCapture.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/SourceTree.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/gridroom/EvilGridAsset.h"
#include "minigame/gridroom/EvilMainHelper.h"
#include "minigame/gridroom/EvilScreens.h"
#include "minigame/turrets/MiniGame9Dialog.h"
#include "modes/ModeServices.h"
#include "modes/ModesModule.h"
#include "net/messages/battle.pb.h"
#include "net/messages/hero.pb.h"
#include "platform/assets/AssetManager.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/testing/PlayerTestBed.h"

namespace game {
namespace {

// Through the real start-up: the games are registered with their package items, and the grid
// room's slots are filled.
TEST(GridRoomWiringTest, TheStartUpRegistersTheTurretGamesAndFillsTheGridRoomSlots) {
  BootTestBed bed;
  for (const char* name : {"MiniGame1Dialog", "MiniGame9Dialog", "MiniGame64Dialog", "MiniGame64StartDialog", "EvilMainDialog",
                           "EvilGroupDialog", "EvilMatchDialog", "EvilDialog"})
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  const auto makeMonster = platform::UIObjectFactory::GetPackageItemExtension(minigame::MiniGame9Monster::kUrl);
  ASSERT_TRUE(makeMonster);
  EXPECT_TRUE(std::dynamic_pointer_cast<minigame::MiniGame9Monster>(makeMonster()));
  const modes::ModeServices& m = modes::ModeServices::Get();
  EXPECT_TRUE(m.evilGameId && m.evilCurLevel && m.evilHeroInfos && m.openEvilMainDialog);
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension(minigame::EvilGroupCardComponent::kUrl));
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://Evil_Entrance/EvilHudPanel"));
  EXPECT_TRUE(platform::UIObjectFactory::GetPackageItemExtension("ui://MiniGame1/td_role"));
  // Game 65 opens through the grid room's own opening, from the entrance and at login.
  const auto mode = minigame::MiniGameHelper::ModeOpenings.find(65);
  ASSERT_NE(mode, minigame::MiniGameHelper::ModeOpenings.end());
  EXPECT_TRUE(mode->second.fromEntrance && mode->second.atLogin);
}

// The grid room's battle setting (type 9) sees the mode's game id, level and line-up through
// the battle settings the modes install, with a logged-in player of the local server.
TEST(GridRoomWiringTest, TheGridRoomsBattleSettingReadsTheModesState) {
  player::PlayerTestBed bed({"testdata/server/minigame.json"});
  modes::InstallModeSlots();
  InstallGridRoom();
  bed.LogIn("t-ann");
  minigame::EvilMainHelper::GameId = 65;
  minigame::EvilMainHelper::CurLevel = 3;
  pbproto::HeroInfo hero;
  hero.HeroUid = "h1";
  hero.HeroID = 101;
  minigame::EvilMainHelper::SetHeroInfo({hero, pbproto::HeroInfo{}});
  battle::BattleSettingServices& services = battle::BattleSettingServices::Current();
  EXPECT_EQ(services.GetEvilGameId(), 65);
  EXPECT_EQ(services.GetEvilCurLevel(), 3);
  ASSERT_EQ(services.GetEvilHeroInfos(), &minigame::EvilMainHelper::heroInfos);
  battle::BattleSetting& setting = battle::BattleSetting::GetSetting(pbproto::BattleType::BattleEvil);
  const auto seated = setting.GetSeatedHeroes(core::GameAgent::Default(), 0);
  ASSERT_EQ(seated.size(), 2u);
  EXPECT_EQ(seated[0]->HeroUid, "h1");

  minigame::EvilMainHelper::GameId = 0;
  minigame::EvilMainHelper::CurLevel = 0;
  minigame::EvilMainHelper::SetHeroInfo({});
  battle::BattleSettingServices::Install(nullptr);
}

platform::Task<> LoadMap(std::optional<std::vector<std::uint8_t>>* out, bool* done) {
  *out = co_await minigame::EvilGridAsset::Load();
  *done = true;
}

// In the running client the grid room's map file comes from the game's asset package: nothing puts
// it into the asset catalogue before the match screen asks for it.
TEST(GridRoomWiringTest, TheMapFileComesFromTheGamesAssetPackage) {
  const std::string map = game::testing::ReadFile(game::testing::SourceDir() + "/testdata/gridlib/evil.grid");
  ASSERT_FALSE(map.empty());
  const char* dir = std::getenv("CLIENT_BINARY_DIR");
  const std::string bundle = game::testing::ReadFile(std::string(dir ? dir : "build/dev") + "/testdata/data_data");
  ASSERT_FALSE(bundle.empty());
  core::LogCapture log;
  BootTestBed bed([&](BootTestBed& b) {
    devserver::AssetHost::PublishPackage(
        b.Host().Root(), "main", BootTestBed::kPackageVersion,
        {{"data_data", "data_data.bytes", bundle}, {minigame::EvilGridAsset::kAddress, "data_GridEvilMap.bytes", map}});
  });
  bed.EnterBootScene();
  ASSERT_TRUE(bed.StepUntil([&] { return log.Contains(platform::LogType::Log, "Boot End!"); }));
  ASSERT_FALSE(platform::AssetManager::Current().IsRegistered(minigame::EvilGridAsset::kAddress));
  std::optional<std::vector<std::uint8_t>> out;
  bool done = false;
  LoadMap(&out, &done).Forget();
  ASSERT_TRUE(bed.StepUntil([&] { return done; }));
  ASSERT_TRUE(out);
  EXPECT_EQ(std::string(out->begin(), out->end()), map);
  EXPECT_FALSE(log.Contains(platform::LogType::Error, "[Evil] the map file"));
}

}  // namespace
}  // namespace game
