#include "game/MiniGameWiring.h"

#include <gtest/gtest.h>

#include "battle/modes/BattleSettingServices.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameHomeContext.h"
#include "data/params/Game.h"
#include "data/params/MinigameFramework.h"
#include "game/CommerceWiring.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "minigame/brainteasers/MiniGame46Dialog.h"
#include "minigame/brainteasers/MiniGame47Dialog.h"
#include "minigame/brainteasers/MiniGame48Dialog.h"
#include "minigame/brainteasers/MiniGame51Dialog.h"
#include "minigame/framework/MiniGameData.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/logic/MiniGame14Dialog.h"
#include "minigame/logic/MiniGame15Dialog.h"
#include "minigame/logic/MiniGame24Dialog.h"
#include "minigame/puzzles/SceneDialogs.h"
#include "modes/ModeServices.h"
#include "modes/ModesModule.h"
#include "net/NetNode.h"
#include "net/messages/minigame.pb.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/model/QuestServices.h"
#include "sdk/SdkHooks.h"

namespace game {
namespace {

TEST(MiniGameWiringTest, TheStartUpFillsTheMiniGameSlotsAndTheTutorialEntryFollowsTheAdvertisedId) {
  BootTestBed bed;
  EXPECT_TRUE(DialogRegistry::Has("MiniGameChooseTemplateDialog"));
  EXPECT_TRUE(DialogRegistry::Has("MiniGameEntrance"));
  for (const char* name : {"MiniGame10Dialog", "MiniGame13Dialog", "MiniGame39Dialog", "MiniGame42Dialog", "MiniGame43Dialog",
                           "MiniGame56Dialog", "MiniGame66Dialog", "MiniGame31Dialog", "SkinItemDialog", "SkinQuestDialog"})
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
  {
    // The game entry's agent: the session keeper is made on it.
    core::AgentModule module("MiniGameWiringTest");
    core::GameAgentBase::DestroyAll();
    core::GameAgent& agent = core::GameAgent::Create<core::Game::Home::Context>("GameAgent", true, &module);
    agent.SetDefault();
    EXPECT_EQ(core::NodeIns<net::NetNode>::node.Get(), nullptr);
    EXPECT_TRUE(q.enterGuideMiniGame());
    EXPECT_NE(core::NodeIns<net::NetNode>::node.Get(), nullptr);  // the session is kept from here on
    core::GameAgentBase::DestroyAll();
  }
  config::ClientParameterTable::EnableMiniGameGuide = guide;
  config::ClientParameterTable::DefaultMiniGameId = def;

  // The figures of game 56 are built as their own class.
  const auto makeRole = platform::UIObjectFactory::GetPackageItemExtension(minigame::MiniGame56Role::kUrl);
  ASSERT_TRUE(makeRole);
  EXPECT_TRUE(std::dynamic_pointer_cast<minigame::MiniGame56Role>(makeRole()));
  EXPECT_TRUE(m.miniGameInt && m.miniGameCallSer && m.trackEvilEvent);

  minigame::MiniGameHelper::MixedGameId = 0;
  m.gotoMiniGame(21, 30);  // the line-up's way back to a mixed row's level choice
  EXPECT_EQ(minigame::MiniGameHelper::MixedGameId, 30);
  minigame::MiniGameHelper::MixedGameId = 0;
}

// The analytics' common properties take the advertised game from the commerce wiring's game facts.
TEST(MiniGameWiringTest, TheAnalyticsTakeTheAdvertisedGame) {
  sdk::SdkHooks::SetGame(nullptr);
  InstallCommerce();
  const bool guide = config::ClientParameterTable::EnableMiniGameGuide;
  const std::int32_t def = config::ClientParameterTable::DefaultMiniGameId;
  // "minigame_id": the advertised game; 0 with the guide off, else the default id
  // (no device value is stored here), whatever its sign.
  struct AdCase {
    bool guide;
    std::int32_t defaultId;
    int expected;
  };
  for (const AdCase& c : {AdCase{true, 13, 13}, AdCase{false, 13, 0}, AdCase{true, 0, 0}, AdCase{true, -2, -2}}) {
    config::ClientParameterTable::EnableMiniGameGuide = c.guide;
    config::ClientParameterTable::DefaultMiniGameId = c.defaultId;
    EXPECT_EQ(sdk::SdkHooks::Game().AdMiniGameId(), c.expected) << c.guide << " " << c.defaultId;
  }
  config::ClientParameterTable::EnableMiniGameGuide = guide;
  config::ClientParameterTable::DefaultMiniGameId = def;
  sdk::SdkHooks::SetGame(nullptr);
}

// The battle settings read and report the progress through the mini-game slots, against the
// local game server's progress push and answers.
TEST(MiniGameWiringTest, TheBattleSettingsReadAndReportTheProgress) {
  player::PlayerTestBed bed({"testdata/server/minigame.json"});
  bed.Agent().Get<minigame::MiniGameData>();
  modes::InstallModeSlots();
  InstallMiniGame();
  bed.LogIn("t-ann");
  battle::BattleSettingServices& services = battle::BattleSettingServices::Current();
  const std::int32_t pass = static_cast<std::int32_t>(pbproto::MiniGameReqType::MiniGameReqPass);
  const std::int32_t draw = static_cast<std::int32_t>(pbproto::MiniGameReqType::MiniGameReqDraw);
  EXPECT_EQ(services.GetMiniGameInt(pass, 500), 2);  // the login's progress push
  EXPECT_EQ(services.GetMiniGameInt(draw, 500), 1);
  EXPECT_EQ(services.GetMiniGameInt(pass, 501), 0);
  services.MiniGameCallSer(pass, 500, 2);  // not above the stored level: nothing
  bed.Loop().Settle();
  EXPECT_TRUE(bed.Loop().Server().ReceivedOf("MiniGameRequest").empty());
  services.MiniGameCallSer(pass, 500, 3);
  ASSERT_TRUE(bed.Loop().StepUntil([&] { return services.GetMiniGameInt(pass, 500) == 3; }));
  EXPECT_EQ(bed.Loop().Server().ReceivedOf("MiniGameRequest").size(), 1u);
  services.TrackEvilEvent(2, 7, 0);  // analytics only: nothing reaches the game server
  bed.Loop().Settle();
  EXPECT_EQ(bed.Loop().Server().ReceivedOf("MiniGameRequest").size(), 1u);
  battle::BattleSettingServices::Install(nullptr);
}

// The start-up registers the brain-teaser games by class name and the component classes
// their packages build.
TEST(MiniGameWiringTest, TheStartUpRegistersTheBrainTeaserGames) {
  BootTestBed bed;
  for (const char* name : {"MiniGame36Dialog", "MiniGame45Dialog", "MiniGame46Dialog", "MiniGame47Dialog",
                           "MiniGame48Dialog", "MiniGame49Dialog", "MiniGame50Dialog", "MiniGame51Dialog"})
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  const auto made = [](const char* url) {
    const auto make = platform::UIObjectFactory::GetPackageItemExtension(url);
    return make ? make() : nullptr;
  };
  EXPECT_TRUE(std::dynamic_pointer_cast<minigame::MiniGame46Bottle>(made(minigame::MiniGame46Bottle::kUrl)));
  EXPECT_TRUE(std::dynamic_pointer_cast<minigame::MiniGame46Color>(made(minigame::MiniGame46Color::kUrl)));
  EXPECT_TRUE(std::dynamic_pointer_cast<minigame::MiniGame47Item>(made(minigame::MiniGame47Item::kUrl)));
  EXPECT_TRUE(std::dynamic_pointer_cast<minigame::MiniGame48Role>(made(minigame::MiniGame48Role::kUrl)));
  EXPECT_TRUE(std::dynamic_pointer_cast<minigame::MiniGame48Rope>(made(minigame::MiniGame48Rope::kUrl)));
  EXPECT_TRUE(std::dynamic_pointer_cast<minigame::MiniGame51Stake>(made(minigame::MiniGame51Stake::kUrl)));
  EXPECT_TRUE(std::dynamic_pointer_cast<minigame::MiniGame51Rope>(made(minigame::MiniGame51Rope::kUrl)));
}

// The start-up registers the logic puzzles by class name and the item classes their packages build.
TEST(MiniGameWiringTest, TheStartUpRegistersTheLogicPuzzlesAndTheirItemClasses) {
  BootTestBed bed;
  for (const char* name : {"MiniGame14Dialog", "MiniGame15Dialog", "MiniGame16Dialog", "MiniGame24Dialog"})
    EXPECT_TRUE(DialogRegistry::Has(name)) << name;
  const auto makeStone = platform::UIObjectFactory::GetPackageItemExtension(minigame::QiZiItem::kUrl);
  ASSERT_TRUE(makeStone);
  EXPECT_TRUE(std::dynamic_pointer_cast<minigame::QiZiItem>(makeStone()));
  for (const char* url : {"ui://MiniGame14/small", "ui://MiniGame14/middle", "ui://MiniGame14/big"}) {
    const auto makeTile = platform::UIObjectFactory::GetPackageItemExtension(url);
    ASSERT_TRUE(makeTile) << url;
    EXPECT_TRUE(std::dynamic_pointer_cast<minigame::MoveItem>(makeTile())) << url;
  }
  for (const std::string& url : minigame::Pig::ItemUrls()) {
    const auto makePig = platform::UIObjectFactory::GetPackageItemExtension(url);
    ASSERT_TRUE(makePig) << url;
    EXPECT_TRUE(std::dynamic_pointer_cast<minigame::Pig>(makePig())) << url;
  }
}

TEST(MiniGameWiringTest, TheStartUpRegistersTheConnectionPuzzle) {
  BootTestBed bed;
  EXPECT_TRUE(DialogRegistry::Has("MiniGame67Dialog"));
}

}  // namespace
}  // namespace game
