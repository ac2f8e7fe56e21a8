#include "game/MiniGameWiring.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/modes/BattleSettingServices.h"
#include "config/MiniGameTable.h"
#include "core/AgentModule.h"
#include "core/GameAgent.h"
#include "core/GameHomeContext.h"
#include "data/params/Game.h"
#include "data/params/MinigameFramework.h"
#include "game/CommerceWiring.h"
#include "game/DialogRegistry.h"
#include "game/testing/BootTestBed.h"
#include "game/testing/BootedGameTest.h"
#include "minigame/brainteasers/MiniGame46Dialog.h"
#include "minigame/brainteasers/MiniGame47Dialog.h"
#include "minigame/brainteasers/MiniGame48Dialog.h"
#include "minigame/brainteasers/MiniGame51Dialog.h"
#include "minigame/framework/MiniGameChooseTemplateDialog.h"
#include "minigame/framework/MiniGameData.h"
#include "minigame/framework/MiniGameEntrance.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/framework/MiniGameResult.h"
#include "minigame/logic/MiniGame14Dialog.h"
#include "minigame/logic/MiniGame15Dialog.h"
#include "minigame/logic/MiniGame24Dialog.h"
#include "minigame/puzzles/MiniGame31Dialog.h"
#include "minigame/puzzles/SceneDialogs.h"
#include "minigame/puzzles/TapPuzzleDialogs.h"
#include "modes/ModeServices.h"
#include "modes/ModesModule.h"
#include "net/NetNode.h"
#include "net/messages/minigame.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/Stage.h"
#include "platform/uitk/Touches.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/testing/PlayerTestBed.h"
#include "quest/model/QuestServices.h"
#include "sdk/SdkHooks.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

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
  for (const char* name : {"MiniGame36Dialog", "MiniGame45Dialog", "MiniGame46Dialog", "MiniGame47Dialog", "MiniGame48Dialog",
                           "MiniGame49Dialog", "MiniGame50Dialog", "MiniGame51Dialog"})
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

class MiniGameSampleRowsTest : public BootedGameTest {};

// The sample's mixed row plays from the entrance's list of every game: its level choice shows the
// row's own levels, its first game opens under its own id at the chosen level, and its win hands
// over to the row's next game at the same level after the change effect, without a result panel;
// the last game's win shows the panel.
TEST_F(MiniGameSampleRowsTest, TheMixedRowPlaysItsGamesInTurnFromTheEntrance) {
  ui::UIDialogManager& dialogs = ui::UIDialogManager::Instance();
  // The entrance loads the MiniGame table before it shows.
  dialogs.Open(ui::UIHelper::GetConfig("MiniGameEntrance")).Forget();
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  ASSERT_TRUE(bed.StepUntil([&] {
    entrance = std::dynamic_pointer_cast<minigame::MiniGameEntrance>(dialogs.GetDialog("MiniGameEntrance"));
    return entrance && entrance->_list;
  }));
  const config::MiniGameTable& table = config::MiniGameTable::Instance();
  ASSERT_TRUE(table.IsLoaded());
  const config::MiniGame* mixed = nullptr;
  for (std::int32_t i = 0; i < table.Count() && !mixed; ++i) {
    if (table.GetRecordAt(i).IsMixed == 1) mixed = &table.GetRecordAt(i);
  }
  ASSERT_TRUE(mixed) << "the sample MiniGame table has no mixed row";
  ASSERT_EQ(mixed->MixGameIds, (std::vector<std::int32_t>{13, 31}));
  const std::int32_t mixedId = mixed->ID;
  const std::int32_t mixedAward = mixed->AwardId;

  entrance->ShowAllGames();
  const auto at = std::find(entrance->ShowGameIds.begin(), entrance->ShowGameIds.end(), mixedId);
  ASSERT_NE(at, entrance->ShowGameIds.end());
  const int index = static_cast<int>(at - entrance->ShowGameIds.begin());
  entrance->_list->ScrollToView(index);
  auto* button = dynamic_cast<platform::GButton*>(entrance->_list->GetItemAt(index));
  ASSERT_TRUE(button);
  ASSERT_TRUE(button->FireClick());

  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  ASSERT_TRUE(bed.StepUntil([&] {
    choose = std::dynamic_pointer_cast<minigame::MiniGameChooseTemplateDialog>(dialogs.GetDialog("MiniGameChooseTemplateDialog"));
    return choose && choose->isinit;
  }));
  EXPECT_EQ(choose->gameID, mixedId);
  EXPECT_EQ(choose->gameAwardId, mixedAward);
  ASSERT_EQ(choose->levels.size(), 3u);
  ASSERT_TRUE(choose->Line(0) && choose->Line(0)->_btnEntry);
  ASSERT_TRUE(choose->Line(0)->_btnEntry->FireClick());

  std::shared_ptr<minigame::MiniGame13Dialog> first;
  ASSERT_TRUE(bed.StepUntil([&] {
    first = std::dynamic_pointer_cast<minigame::MiniGame13Dialog>(dialogs.GetDialog("MiniGame13Dialog"));
    return first && first->miniGameId == 13;
  }));
  EXPECT_EQ(first->miniGameLevel, 0);
  EXPECT_EQ(minigame::MiniGameHelper::MixedGameId, mixedId);
  for (platform::GLoader* figure : {first->_n138, first->_n139, first->_n140}) {
    ASSERT_TRUE(figure);
    ASSERT_TRUE(figure->FireClick());
  }
  // The change effect plays first: no result panel, the game stays until the hand-over.
  for (int frame = 0; frame < 3; ++frame) bed.Player().Step(1.0 / 30);
  ASSERT_TRUE(first->_resultPanel && first->_resultPanel->Content());
  EXPECT_FALSE(first->_resultPanel->Content()->Visible());
  EXPECT_TRUE(dialogs.GetDialog("MiniGame13Dialog"));
  first.reset();
  std::shared_ptr<minigame::MiniGame31Dialog> second;
  ASSERT_TRUE(bed.StepUntil(
      [&] {
        second = std::dynamic_pointer_cast<minigame::MiniGame31Dialog>(dialogs.GetDialog("MiniGame31Dialog"));
        return second && second->curLevel == 1;
      },
      600));
  EXPECT_FALSE(dialogs.GetDialog("MiniGame13Dialog"));

  // The money dragged onto the first level's target wins the row's last game: the panel shows.
  ASSERT_TRUE(second->moneyBtn && second->door);
  // The finger's drag as the toolkit hands it to the money (its drag moves follow the touch).
  const auto [tx, ty] = platform::touch::Centre(*second->door);
  second->moneyBtn->StartDrag(0);
  for (int step = 1; step <= 10 && !second->isWin; ++step) {
    const auto [fx, fy] = platform::touch::Centre(*second->moneyBtn);
    const float share = static_cast<float>(step) / 10;
    platform::Stage::Inst().SetTouchPosition(0, fx + (tx - fx) * share, fy + (ty - fy) * share);
    second->moneyBtn->DragTo(0, 0);
  }
  if (second->moneyBtn->IsDragging()) second->moneyBtn->EndDrag();
  ASSERT_TRUE(second->isWin);
  ASSERT_TRUE(bed.StepUntil(
      [&] { return second->_resultPanel && second->_resultPanel->Content() && second->_resultPanel->Content()->Visible(); },
      600));
  minigame::MiniGameHelper::MixedGameId = 0;
}

}  // namespace
}  // namespace game
