/*
 * Connects the mini-games to the rest of the game at start-up. It registers the framework's module
 * on the game's agent module, adds the dialogs to the registry by name, and registers item classes
 * for the packages that need them. It also fills callback slots in ModeServices and QuestServices,
 * through which the line-up, battle settings, quests and login reach MiniGameHelper. Those
 * callbacks capture nothing and run only when invoked, so they read the current state at that
 * moment. The chain and shooter games are installed last, by their own function.
 */
#include "game/MiniGameWiring.h"

#include <string>

#include "core/AgentModule.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "game/ChainGamesWiring.h"
#include "game/DialogRegistry.h"
#include "minigame/MiniGameModule.h"
#include "minigame/boards/BoardGames.h"
#include "minigame/brainteasers/MiniGame36Dialog.h"
#include "minigame/brainteasers/MiniGame45Dialog.h"
#include "minigame/brainteasers/MiniGame46Dialog.h"
#include "minigame/brainteasers/MiniGame47Dialog.h"
#include "minigame/brainteasers/MiniGame48Dialog.h"
#include "minigame/brainteasers/MiniGame49Dialog.h"
#include "minigame/brainteasers/MiniGame50Dialog.h"
#include "minigame/brainteasers/MiniGame51Dialog.h"
#include "minigame/connect/MiniGame67Dialog.h"
#include "minigame/framework/MiniGameChooseTemplateDialog.h"
#include "minigame/framework/MiniGameEntrance.h"
#include "minigame/framework/MiniGameHelper.h"
#include "minigame/framework/MiniGameTemplateDialog.h"
#include "minigame/framework/SkinDialogs.h"
#include "minigame/logic/MiniGame14Dialog.h"
#include "minigame/logic/MiniGame15Dialog.h"
#include "minigame/logic/MiniGame16Dialog.h"
#include "minigame/logic/MiniGame24Dialog.h"
#include "minigame/puzzles/MiniGame31Dialog.h"
#include "minigame/puzzles/MiniGame39Dialog.h"
#include "minigame/puzzles/SceneDialogs.h"
#include "minigame/puzzles/TapPuzzleDialogs.h"
#include "modes/ModeServices.h"
#include "net/NetNode.h"
#include "quest/model/QuestServices.h"
#include "ui/UIDialogManager.h"

namespace game {

void InstallMiniGame() {
  using minigame::MiniGameHelper;
  using minigame::MiniGameState;
  minigame::RegisterMiniGameModule(core::AgentModule::Game());
  // The string is the key by which a dialog is found and opened, so it has to match the name
  // callers use. The template argument only chooses the class that is built.
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGameChooseTemplateDialog>("MiniGameChooseTemplateDialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGameEntrance>("MiniGameEntrance"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame10Dialog>("MiniGame10Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame13Dialog>("MiniGame13Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame39Dialog>("MiniGame39Dialog"));
  minigame::MiniGame39Item::RegisterItem();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame42Dialog>("MiniGame42Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame43Dialog>("MiniGame43Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame56Dialog>("MiniGame56Dialog"));
  // Game 56's figures are built from a package item, and this registration ties that item's URL to
  // MiniGame56Role, so the created object can be cast to it.
  minigame::MiniGame56Role::RegisterItem();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame66Dialog>("MiniGame66Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame31Dialog>("MiniGame31Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::SkinItemDialog>("SkinItemDialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::SkinQuestDialog>("SkinQuestDialog"));

  // Held by reference, because the assignments below must land in the shared services object and
  // not in a local copy.
  modes::ModeServices& m = modes::ModeServices::Get();
  // The event arrives as text and is matched exactly, including case: "Join" and "Exit" are
  // tracked, while "join" would only reach the warning and send no event.
  m.trackMiniGameEvent = [](const std::string& event, std::int32_t gameId, std::int32_t level) {
    if (event == "Join") {
      MiniGameHelper::TrackMiniGameEvent(gameId, level, MiniGameState::Join);
    } else if (event == "Exit") {
      MiniGameHelper::TrackMiniGameEvent(gameId, level, MiniGameState::Exit);
    } else {
      core::Log::Warn("[MiniGame] unknown mini_game state " + event);
    }
  };
  m.gotoMiniGame = [](std::int32_t miniGameId, std::int32_t mixedGameId) {
    // Set before the jump, so that whatever GotoGame starts already sees the mixed row. For
    // example, gotoMiniGame(21, 30) stores 30 and then goes to game 21. The value is static and
    // this callback does not clear it, so it stays until something else overwrites it.
    MiniGameHelper::MixedGameId = mixedGameId;
    minigame::MiniGameTemplateDialog::GotoGame(miniGameId);
  };

  // The battle settings' view of the progress (mini-game 74's hero test, the grid room).
  m.miniGameInt = [](std::int32_t reqType, std::int32_t id) {
    // The slot carries plain integers, which callers obtain by casting the MiniGameReqType value.
    // The cast back checks no range, so the numbers must be those of the enum.
    return MiniGameHelper::GetInt(static_cast<pbproto::MiniGameReqType>(reqType), id);
  };
  m.miniGameCallSer = [](std::int32_t reqType, std::int32_t id, std::int32_t level) {
    MiniGameHelper::CallSer(static_cast<pbproto::MiniGameReqType>(reqType), id, level);
  };
  m.trackEvilEvent = [](std::int32_t level, std::int32_t state, std::int32_t wave) {
    // The state must likewise be the numeric value of an EvilState, as nothing is checked here.
    MiniGameHelper::TrackEvilEvent(level, static_cast<minigame::EvilState>(state), wave);
  };

  quest::QuestServices& q = quest::QuestServices::Get();
  // Quests report only the joining of a game, so this slot takes no event name and the state is
  // fixed.
  q.trackMiniGameJoin = [](std::int32_t gameId, std::int32_t level) {
    MiniGameHelper::TrackMiniGameEvent(gameId, level, MiniGameState::Join);
  };
  // The login in the tutorial-game mode: the advertised game instead of the tutorial battle.
  q.enterGuideMiniGame = [] {
    const std::int32_t id = MiniGameHelper::MiniGameId();
    // False tells the login that no mini-game was entered. The id is 0 with the guide off, but a
    // negative default id can come through unchanged, so -2 has to be rejected as well as 0.
    if (id < 1) return false;
    core::Log::Info("[Session] EnterHome: mini-game " + std::to_string(id));
    MiniGameHelper::SendSetPlayerValue();
    MiniGameHelper::InMiniGame(id, 0);
    // The mini-game opens over the boot scene, whose switch does not make the session keeper.
    if (core::GameAgentBase* agent = core::GameAgentBase::Default()) agent->Get<net::NetNode>();
    // Getting the NetNode above is done for its side effect: the node is created on the agent at
    // first access, and the result is not needed. A missing default agent skips that step, yet the
    // entry still counts as taken.
    return true;
  };

  // The board games: their dialogs by class name and the classes of their package items.
  for (const ui::DialogType& type : minigame::BoardGameDialogTypes()) DialogRegistry::Add(type);
  minigame::RegisterBoardGameItems();

  // The brain-teaser games and the component classes of their packages.
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame36Dialog>("MiniGame36Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame45Dialog>("MiniGame45Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame46Dialog>("MiniGame46Dialog"));
  minigame::MiniGame46Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame47Dialog>("MiniGame47Dialog"));
  minigame::MiniGame47Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame48Dialog>("MiniGame48Dialog"));
  minigame::MiniGame48Dialog::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame49Dialog>("MiniGame49Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame50Dialog>("MiniGame50Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame51Dialog>("MiniGame51Dialog"));
  minigame::MiniGame51Dialog::RegisterItems();

  // The logic puzzles: sliding merge, painting, lens search and pig pen, with their item classes.
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame14Dialog>("MiniGame14Dialog"));
  // The tiles come in three package items, small, middle and big, which are all built as MoveItem.
  minigame::MoveItem::RegisterItems();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame15Dialog>("MiniGame15Dialog"));
  minigame::QiZiItem::RegisterItem();
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame16Dialog>("MiniGame16Dialog"));
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame24Dialog>("MiniGame24Dialog"));
  minigame::Pig::RegisterItems();

  // The connection puzzle.
  DialogRegistry::Add(ui::MakeDialogType<minigame::MiniGame67Dialog>("MiniGame67Dialog"));

  InstallChainGames();  // the chain and shooter games
}

}  // namespace game
