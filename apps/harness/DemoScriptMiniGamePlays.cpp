// The tour's first mini-game plays: each game opened from the entrance at its level choice, played
// by hand to its result (the connect game, the chain shooter, the kitchen, the snowball turret, the
// match heroes, the ricochet, the bricks, the merge defence, the grid room) and left for home.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "activity/ads/AdPopups.h"
#include "config/EvilTable.h"
#include "config/MiniGame75CardProp.h"
#include "config/MiniGame75CardPropTable.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "game/GmServices.h"
#include "gear/gems/ui/GemDialog.h"
#include "hero/ui/HeroBagDialog1.h"
#include "home/MainDialog.h"
#include "minigame/arcade/bricks/MiniGame41Dialog.h"
#include "minigame/arcade/kitchen/MiniGame38Dialog.h"
#include "minigame/arcade/kitchen/MiniGame38Pot.h"
#include "minigame/arcade/kitchen/MiniGame38Tools.h"
#include "minigame/arcade/ricochet/MiniGame69Dialog.h"
#include "minigame/arcade/ringbounce/MiniGame33Dialog.h"
#include "minigame/connect/MiniGame67Dialog.h"
#include "minigame/framework/MiniGameChooseTemplateDialog.h"
#include "minigame/framework/MiniGameData.h"
#include "minigame/framework/MiniGameEntrance.h"
#include "minigame/framework/MiniGameRandom.h"
#include "minigame/framework/MiniGameTemplateDialog.h"
#include "minigame/gridroom/EvilMainHelper.h"
#include "minigame/gridroom/EvilScreens.h"
#include "minigame/gridroom/EvilWorld.h"
#include "minigame/gridroom/Joystick.h"
#include "minigame/merge/MiniGame1Dialog.h"
#include "minigame/merge/MiniGame1Units.h"
#include "minigame/mg75/MiniGame75Cards.h"
#include "minigame/mg75/MiniGame75ChooseDialog.h"
#include "minigame/mg75/MiniGame75Dialog.h"
#include "minigame/mg75/MiniGame75Helper.h"
#include "minigame/mg75/MiniGame75Hero.h"
#include "minigame/puzzles/TapPuzzleDialogs.h"
#include "minigame/shooters/MiniGame77Dialog.h"
#include "minigame/shooters/MiniGame77Units.h"
#include "minigame/turrets/MiniGame64Dialog.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Touches.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "view/audio/EngineAudioPlayer.h"
#include "view/scene/AssetHelper.h"
#include "view/scene/SceneHelper.h"

namespace client {

namespace detail_DemoScript {

// The mini-game entrance, opened and waited for until its list of games is filled; null
// (with the wait's Error line) when it never is.
platform::Task<std::shared_ptr<minigame::MiniGameEntrance>> OpenEntrance() {
  ui::UIDialogManager::Instance().Open(ui::UIHelper::GetConfig("MiniGameEntrance")).Forget();
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  auto listed = [&] {
    entrance = Visible<minigame::MiniGameEntrance>("MiniGameEntrance");
    return entrance && entrance->_list && entrance->_list->NumChildren() > 0;
  };
  if (!co_await WaitFor(listed, "the mini-game entrance")) co_return nullptr;
  co_return entrance;
}

// Waits for `game`'s result panel showing the win, then for the server's progress push answering
// its pass request (`what` names the game in the waits); false (with the wait's Error line) when
// either does not come.
platform::Task<bool> WaitWonAndPassed(std::shared_ptr<minigame::MiniGameTemplateDialog> game, std::string what) {
  auto result = [&] {
    const minigame::MiniGameResult* panel = game->_resultPanel.get();
    return panel && panel->Content() && panel->Content()->Visible() && panel->_iconWin && panel->_iconWin->Visible();
  };
  const std::string shown = what + "'s result panel showing the win";
  if (!co_await WaitFor(result, shown.c_str())) co_return false;
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int32_t award = game->miniGameAward();
  auto pushed = [&] {
    const pbproto::MiniInfo* info = agent ? agent->Get<minigame::MiniGameData>().Find(award) : nullptr;
    return info && info->Level >= 1;
  };
  const std::string progress = "the pushed progress of " + what;
  co_return co_await WaitFor(pushed, progress.c_str());
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::PlayMiniGame() {
  using namespace detail_DemoScript;
  constexpr std::int32_t kGame = 13;
  std::shared_ptr<minigame::MiniGameEntrance> entrance = co_await OpenEntrance();
  if (!entrance) co_return false;
  std::string games;
  int index = -1;
  for (std::size_t i = 0; i < entrance->ShowGameIds.size(); ++i) {
    games += " " + std::to_string(entrance->ShowGameIds[i]);
    if (index < 0 && entrance->ShowGameIds[i] == kGame) index = static_cast<int>(i);
  }
  core::Log::Info("[Demo] the mini-game entrance lists games" + games);
  if (index < 0 || index >= entrance->_list->NumChildren()) co_return Shows(false, "game 13 in the mini-game entrance");
  if (!Click(entrance->_list->GetChildAt(index), "game 13")) co_return false;

  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  auto levels = [&] {
    choose = Visible<minigame::MiniGameChooseTemplateDialog>("MiniGameChooseTemplateDialog");
    return choose && choose->gameID == kGame && choose->Line(0);
  };
  if (!co_await WaitFor(levels, "game 13's level choice")) co_return false;
  std::string lines;
  for (int i = 0; choose->Line(i); ++i) lines += " " + std::to_string(i + 1) + ":" + std::to_string(choose->Line(i)->State());
  core::Log::Info("[Demo] game 13's level choice shows " + std::to_string(choose->levels.size()) + " levels (level:state)" +
                  lines);
  if (!Click(choose->Line(0)->_btnEntry, "level 1")) co_return false;

  std::shared_ptr<minigame::MiniGame13Dialog> game;
  auto playing = [&] {
    game = Visible<minigame::MiniGame13Dialog>("MiniGame13Dialog");
    return game && game->miniGameId == kGame;
  };
  if (!co_await WaitFor(playing, "MiniGame13Dialog")) co_return false;
  core::Log::Info("[Demo] MiniGame13Dialog plays game " + std::to_string(game->miniGameId) + " at level " +
                  std::to_string(game->curLevel) + ", label \"" + Text(game->_level) + "\"; dialog stack:" + DialogStack());
  for (platform::GObject* figure : {static_cast<platform::GObject*>(game->_n138), static_cast<platform::GObject*>(game->_n139),
                                    static_cast<platform::GObject*>(game->_n140)}) {
    if (!figure) co_return Shows(false, "the figures of game 13");
    // Each figure is tapped as the finger taps it; the game changes it and checks its win.
    if (!figure->FireClick()) {
      core::Log::Error("[Demo] a figure of game 13 took no tap");
      co_return false;
    }
  }
  core::Log::Info("[Demo] tap the three figures: " + std::string(game->isWin ? "won" : "not won"));
  if (!game->isWin) co_return false;
  // The result panel comes after the game's pause, showing the win.
  if (!co_await WaitWonAndPassed(game, "game 13")) co_return false;
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int32_t award = game->miniGameAward();
  co_await platform::Yield();  // the level choice redraws its lines in the push's frame
  const pbproto::MiniInfo* info = agent->Get<minigame::MiniGameData>().Find(award);
  core::Log::Info("[Demo] the server pushed the progress of award " + std::to_string(award) + ": Level " +
                  std::to_string(info->Level) + ", DrawLevel " + std::to_string(info->DrawLevel) + "; level 1's line state " +
                  std::to_string(choose->Line(0) ? choose->Line(0)->State() : -1));
  core::Log::Info("[Demo] reach: mini-game " + std::to_string(kGame) + " played to its result: won level 1, the result " +
                  "panel shown, the pass request answered with award " + std::to_string(award) + " at level " +
                  std::to_string(info->Level));
  Click(game->_btnBack, "the game's back button");
  game.reset();
  Click(choose->_btnBack, "the level choice's back button");
  choose.reset();
  if (entrance->_backBtn) Click(entrance->_backBtn, "the entrance's back button");
  entrance.reset();
  auto home =
      detail_DemoScript::WaitHome({"MiniGame13Dialog", "MiniGameChooseTemplateDialog", "MiniGameEntrance"}, "the mini-game");
  co_return co_await std::move(home);
}

namespace detail_DemoScript {

// The entry button of `level`'s cell in the chain shooter's level choice (rows of five cells).
platform::GButton* ChainShooterLevelEntry(const minigame::MiniGameChooseTemplateDialog& choose, std::int32_t level) {
  for (int i = 0; choose._list && i < choose._list->NumChildren(); ++i) {
    const auto* row = dynamic_cast<const minigame::MiniGame75ChooseTemplateItem*>(choose._list->GetChildAt(i));
    for (std::int32_t k = 0; row && k < minigame::MiniGame75ChooseDialog::kPerRow; ++k) {
      const minigame::MiniGame75ChooseTemplateLevelItem* cell = row->Cell(k);
      if (cell && cell->line._level == level) return cell->line._btnEntry;
    }
  }
  return nullptr;
}

// The entry button of level 1 in a level choice: its first line's, or, in the chain shooter's
// choice of rows of five level cells, that of the cell of level 1.
platform::GButton* Level1Entry(const minigame::MiniGameChooseTemplateDialog& choose) {
  if (const minigame::MiniGameChooseTemplateItem* line = choose.Line(0)) return line->_btnEntry;
  return ChainShooterLevelEntry(choose, 1);
}

// The game `id` opened from the mini-game entrance's list of every game and `level` of its level
// choice (the screen `choice`), once the player's progress has passed the level before it; the
// entrance and the level choice stay open under it. False (with an Error line) when a step does
// not come.
// The mini-game entrance opened with its list of every game, and the button of game `id` tapped
// (its tap's line names it `what`); the entrance is kept in `entrance`. False with an Error line
// when the entrance or the game's button does not come.
platform::Task<bool> TapEntranceGame(std::int32_t id, std::shared_ptr<minigame::MiniGameEntrance>& entrance, std::string what) {
  entrance = co_await OpenEntrance();
  if (!entrance) co_return false;
  entrance->ShowAllGames();
  co_await platform::Yield();
  int index = -1;
  for (std::size_t i = 0; i < entrance->ShowGameIds.size() && index < 0; ++i)
    if (entrance->ShowGameIds[i] == id) index = static_cast<int>(i);
  const std::string name = "game " + std::to_string(id);
  if (index < 0 || index >= entrance->_list->NumChildren()) co_return Shows(false, name + " in the mini-game entrance");
  co_return Click(entrance->_list->GetChildAt(index), what.c_str());
}

platform::Task<bool> OpenGameLevel(std::int32_t id, std::int32_t level, std::shared_ptr<minigame::MiniGameEntrance>& entrance,
                                   std::shared_ptr<minigame::MiniGameChooseTemplateDialog>& choose, const char* choice) {
  const std::string name = "game " + std::to_string(id);
  auto tapped = TapEntranceGame(id, entrance, name);
  if (!co_await std::move(tapped)) co_return false;
  auto entry = [&]() -> platform::GButton* {
    if (level == 1) return Level1Entry(*choose);
    const minigame::MiniGameChooseTemplateItem* line = choose->curLevel >= level - 1 ? choose->Line(level - 1) : nullptr;
    return line ? line->_btnEntry : nullptr;
  };
  auto levels = [&] {
    choose = Visible<minigame::MiniGameChooseTemplateDialog>(choice);
    return choose && choose->gameID == id && entry();
  };
  const std::string what = name + "'s level choice with level " + std::to_string(level) + " open";
  if (!co_await WaitFor(levels, what.c_str())) co_return false;
  co_return Click(entry(), ("level " + std::to_string(level) + " of " + name).c_str());
}

// The game `id` opened at level 1 (OpenGameLevel).
platform::Task<bool> OpenGameLevel1(std::int32_t id, std::shared_ptr<minigame::MiniGameEntrance>& entrance,
                                    std::shared_ptr<minigame::MiniGameChooseTemplateDialog>& choose,
                                    const char* choice = "MiniGameChooseTemplateDialog") {
  return OpenGameLevel(id, 1, entrance, choose, choice);
}

// Back home from a game opened by OpenGameLevel1 and closed: the level choice's back button
// (`back`), the entrance's, then the wait for the main screen with none of the game's screen
// (`game`), the level choice (`choice`) and the entrance left.
platform::Task<bool> LeaveGameLevel(platform::GButton* back, std::shared_ptr<minigame::MiniGameEntrance> entrance,
                                    std::string game, std::string choice, std::string what) {
  Click(back, "the level choice's back button");
  if (entrance && entrance->_backBtn) Click(entrance->_backBtn, "the entrance's back button");
  entrance.reset();
  std::vector<std::string> gone = {game, choice, "MiniGameEntrance"};
  auto home = WaitHome(std::move(gone), what);
  co_return co_await std::move(home);
}

// The game `id` opened by OpenGameLevel1 and its screen `name` once `ready` holds for it, with a
// line naming its level and the dialog stack; null (with the wait's Error line) when a step does
// not come.
template <class T, class Ready>
platform::Task<std::shared_ptr<T>> OpenGameToPlay(std::int32_t id, const char* name,
                                                  std::shared_ptr<minigame::MiniGameEntrance>& entrance,
                                                  std::shared_ptr<minigame::MiniGameChooseTemplateDialog>& choose, Ready ready) {
  if (!co_await OpenGameLevel1(id, entrance, choose)) co_return nullptr;
  std::shared_ptr<T> game = co_await WaitVisible<T>(name, name, std::move(ready));
  if (game)
    core::Log::Info("[Demo] " + std::string(name) + " plays level " + std::to_string(game->curLevel()) +
                    "; dialog stack:" + DemoScript::DialogStack());
  co_return game;
}

// Back home from a game opened by OpenGameLevel1 with the generic level choice: the game's back
// button (its name in the tap's line: `what`), then LeaveGameLevel.
platform::Task<bool> LeaveGame(std::shared_ptr<minigame::MiniGameTemplateDialog> game,
                               std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose,
                               std::shared_ptr<minigame::MiniGameEntrance> entrance, std::string name, std::string what) {
  const std::string tap = what + "'s back button";
  if (!Click(game->_btnBack, tap.c_str())) co_return false;
  game.reset();
  platform::GButton* back = choose->_btnBack;
  choose.reset();
  auto home = LeaveGameLevel(back, std::move(entrance), std::move(name), "MiniGameChooseTemplateDialog", std::move(what));
  co_return co_await std::move(home);
}

// The game's result panel is showing (won or lost).
bool ResultShown(const minigame::MiniGameTemplateDialog& game) {
  const minigame::MiniGameResult* panel = game._resultPanel.get();
  return panel && panel->Content() && panel->Content()->Visible();
}

// The offered card to take: the first weapon whose skill the hero does not carry yet, else the
// first upgrade that puts a buff on the chain which its skill's hits do not bring yet, else the
// first upgrade that gives its skill a special ability while it has none, else the first card.
int CardToTake(const minigame::MiniGame75TowerSkillBuildDialog& panel) {
  const minigame::MiniGame75Hero* hero = minigame::MiniGame75Helper::Get().Hero();
  if (!hero || !hero->SkillMgr) return 0;
  int buffing = -1;
  int special = -1;
  for (std::size_t i = 0; i < panel.cardsList.size(); ++i) {
    const config::MiniGame75CardProp* prop = config::MiniGame75CardPropTable::Instance().Get(panel.cardsList[i]);
    if (!prop) continue;
    minigame::MiniGame75SkillBase* skill = hero->SkillMgr->GetSkill(prop->SkillId);
    if (prop->AddType == 0 && !skill) return static_cast<int>(i);
    if (prop->AddType != 0 && prop->NegativeBuffType != 0 && skill && buffing < 0 &&
        std::find(skill->BuffTypes.begin(), skill->BuffTypes.end(), prop->NegativeBuffType) == skill->BuffTypes.end())
      buffing = static_cast<int>(i);
    if (prop->AddType != 0 && prop->SpecialSkill != 0 && skill && skill->SpecialSkill == 0 && special < 0)
      special = static_cast<int>(i);
  }
  return buffing >= 0 ? buffing : special >= 0 ? special : 0;
}

// A finger's stroke on `area` from the centre of `from` to the centre of `to`, moved over frames
// as a finger moves.
platform::Task<> Stroke(platform::GObject& area, const platform::GObject& from, const platform::GObject& to) {
  const auto [fx, fy] = platform::touch::Centre(from);
  const auto [tx, ty] = platform::touch::Centre(to);
  auto keep = area.shared_from_this();
  platform::touch::Down(area, fx, fy);
  constexpr int kSteps = 8;
  for (int i = 1; i <= kSteps && !area.IsDisposed(); ++i) {
    co_await platform::Yield();
    const float share = static_cast<float>(i) / kSteps;
    platform::touch::MoveTo(area, fx + (tx - fx) * share, fy + (ty - fy) * share);
  }
  if (!area.IsDisposed()) platform::touch::Up(area, tx, ty);
  co_await platform::Yield();
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::PlayConnectGame() {
  using namespace detail_DemoScript;
  constexpr std::int32_t kGame = 67;
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  if (!co_await OpenGameLevel1(kGame, entrance, choose)) co_return false;
  std::shared_ptr<minigame::MiniGame67Dialog> game;
  auto playing = [&] {
    game = Visible<minigame::MiniGame67Dialog>("MiniGame67Dialog");
    return game && game->isInitialized && game->gameLogic && game->_gameArea;
  };
  if (!co_await WaitFor(playing, "MiniGame67Dialog")) co_return false;
  core::Log::Info("[Demo] MiniGame67Dialog plays level \"" + Text(game->_level) + "\" with " +
                  std::to_string(game->connectionPoints.size()) + " connection points; dialog stack:" + DialogStack());
  // The source down to the junction's top, and each end up to the junction's side or bottom
  // nearest it: four pipes that cross nowhere.
  const std::pair<platform::GGraph*, platform::GGraph*> pipes[] = {{game->_source, game->_junction2},
                                                                   {game->_junction1, game->_target1},
                                                                   {game->_junction4, game->_target2},
                                                                   {game->_junction3, game->_target3}};
  bool refusedShown = false;
  for (const auto& [from, to] : pipes) {
    if (!from || !to) co_return Shows(false, "the connection points of game 67");
    const std::size_t before = game->gameLogic->lines.size();
    co_await Stroke(*game->_gameArea, *from, *to);
    if (!game || !game->gameLogic) co_return Shows(false, "game 67 after a stroke");
    core::Log::Info("[Demo] stroke " + from->Name() + " to " + to->Name() + ": " +
                    (game->gameLogic->lines.size() > before ? "a pipe laid" : "no pipe"));
    if (game->gameLogic->lines.size() <= before) co_return false;
    if (from != game->_source || refusedShown || !game->_target1) continue;
    // A second pipe from the source, whose one connection point the first pipe holds: the rules
    // refuse it, and its red line fades away.
    co_await Stroke(*game->_gameArea, *game->_source, *game->_target1);
    if (!game || !game->gameLogic) co_return Shows(false, "game 67 after a refused stroke");
    if (game->gameLogic->lines.size() != before + 1) {
      core::Log::Error("[Demo] game 67 laid a second pipe from the source, whose connection point the first one holds");
      co_return false;
    }
    for (int f = 0; f < 30; ++f) co_await platform::Yield();
    refusedShown = true;
    core::Log::Info("[Demo] stroke source to target1: refused (the source's connection point is taken), its red line faded");
  }
  // The water flows through the pipes; then the rules judge the play and the result panel shows.
  if (!co_await WaitWonAndPassed(game, "game 67")) co_return false;
  const std::int32_t award = game->miniGameAward();
  const pbproto::MiniInfo* info = core::GameAgent::Default()->Get<minigame::MiniGameData>().Find(award);
  core::Log::Info("[Demo] reach: mini-game 67 played to its result: four pipes laid from the source over the junction to " +
                  std::string("the three ends (a second pipe from the source refused), the water's flow run, won level 1, the "
                              "result panel shown, the pass request answered ") +
                  "with award " + std::to_string(award) + " at level " + std::to_string(info->Level));
  if (!Click(game->_btnBack, "the connection puzzle's back button"))
    Click(game->minigame::MiniGameTemplateDialog::_btnBack, "the framework's back button of the connection puzzle");
  game.reset();
  platform::GButton* back = choose->_btnBack;
  choose.reset();
  auto home =
      LeaveGameLevel(back, std::move(entrance), "MiniGame67Dialog", "MiniGameChooseTemplateDialog", "the connection puzzle");
  co_return co_await std::move(home);
}

namespace detail_DemoScript {

// The chain shooter's level played to its result: each card offer answered by CardToTake's card.
// The offers taken go into `taken`; -1 (with an Error line) when neither an offer nor the result
// comes, or a card takes no tap.
platform::Task<int> PlayChainShooterLevel(std::shared_ptr<minigame::MiniGame75Dialog> game, std::string& taken) {
  auto shown = [&] {
    const minigame::MiniGameResult* panel = game->_resultPanel.get();
    return panel && panel->Content() && panel->Content()->Visible();
  };
  auto offered = [&] { return game->_towerSkillBuildPanel && game->_towerSkillBuildPanel->visible(); };
  int offers = 0;
  // Each wait ends at a card offer or at the result; a game that shows neither within the wait's
  // bound ends the tour.
  constexpr int kMostOffers = 20;
  while (!shown() && offers < kMostOffers) {
    if (!co_await WaitFor([&] { return shown() || offered(); }, "game 75's card offer or result")) co_return -1;
    if (shown()) break;
    minigame::MiniGame75TowerSkillBuildDialog& panel = *game->_towerSkillBuildPanel;
    const int index = CardToTake(panel);
    platform::GObject* card = panel._list ? panel._list->GetChildAt(index) : nullptr;
    const std::int32_t id =
        index < static_cast<int>(panel.cardsList.size()) ? panel.cardsList[static_cast<std::size_t>(index)] : 0;
    if (!card || !card->FireClick()) {
      core::Log::Error("[Demo] card " + std::to_string(id) + " of game 75's offer took no tap");
      co_return -1;
    }
    ++offers;
    taken += (taken.empty() ? "" : ", ") + std::to_string(id);
    // The card's tap closes the offer; another broken group may bring the next one at once.
    co_await platform::Yield();
  }
  if (!shown()) {
    Shows(false, "game 75's result after " + std::to_string(offers) + " card offers");
    co_return -1;
  }
  co_return offers;
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::PlayChainShooter() {
  using namespace detail_DemoScript;
  using minigame::MiniGame75Helper;
  constexpr std::int32_t kGame = 75;
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  if (!co_await OpenGameLevel1(kGame, entrance, choose, "MiniGame75ChooseDialog")) co_return false;
  std::shared_ptr<minigame::MiniGame75Dialog> game;
  auto playing = [&] {
    game = Visible<minigame::MiniGame75Dialog>("MiniGame75Dialog");
    return game && MiniGame75Helper::Get().Hero() && MiniGame75Helper::Get().isGaming;
  };
  if (!co_await WaitFor(playing, "MiniGame75Dialog")) co_return false;
  core::Log::Info("[Demo] MiniGame75Dialog plays level \"" + Text(game->_level) + "\": " +
                  std::to_string(MiniGame75Helper::Get().monsterList.size()) + " chain parts; dialog stack:" + DialogStack());
  std::string taken;
  const int offers = co_await PlayChainShooterLevel(game, taken);
  if (offers < 0) co_return false;
  const bool won = game->_resultPanel->_iconWin && game->_resultPanel->_iconWin->Visible();
  std::string weapons;
  if (const minigame::MiniGame75Hero* hero = MiniGame75Helper::Get().Hero(); hero && hero->SkillMgr)
    for (const std::int32_t skill : hero->SkillMgr->GetSkillIds()) weapons += " " + std::to_string(skill);
  core::Log::Info("[Demo] reach: mini-game 75 played to its result: " + std::string(won ? "won" : "lost") + " level 1 after " +
                  std::to_string(offers) + " card offers (cards taken: " + (taken.empty() ? "none" : taken) +
                  "), the hero's skills" + weapons + ", the result panel shown");
  if (!Click(game->_btnBack, "the chain shooter's back button")) co_return false;
  game.reset();
  // Level 2 from the level choice, open once level 1 is passed: its chain runs faster and its
  // groups are tougher than the gun alone can break before the chain's path ends.
  auto* levels = dynamic_cast<minigame::MiniGame75ChooseDialog*>(choose.get());
  if (!co_await WaitFor(
          [&] { return !Visible<minigame::MiniGame75Dialog>("MiniGame75Dialog") && ChainShooterLevelEntry(*choose, 2); },
          "the chain shooter's level choice with level 2"))
    co_return false;
  if (!Click(ChainShooterLevelEntry(*choose, 2), "level 2 of the chain shooter's level choice")) co_return false;
  auto secondLevel = [&] {
    game = Visible<minigame::MiniGame75Dialog>("MiniGame75Dialog");
    return game && MiniGame75Helper::Get().Hero() && MiniGame75Helper::Get().isGaming && game->curLevel() == 2;
  };
  if (!co_await WaitFor(secondLevel, "MiniGame75Dialog at level 2")) co_return false;
  std::string takenAt2;
  const int offersAt2 = co_await PlayChainShooterLevel(game, takenAt2);
  if (offersAt2 < 0) co_return false;
  const bool wonAt2 = game->_resultPanel->_iconWin && game->_resultPanel->_iconWin->Visible();
  core::Log::Info("[Demo] reach: mini-game 75's level 2 played to its result: " + std::string(wonAt2 ? "won" : "lost") +
                  " after " + std::to_string(offersAt2) + " card offers (cards taken: " + (takenAt2.empty() ? "none" : takenAt2) +
                  "), the hero " +
                  (MiniGame75Helper::Get().Hero() && MiniGame75Helper::Get().Hero()->IsDead() ? "dead" : "standing"));
  if (!Click(game->_btnBack, "the chain shooter's back button")) co_return false;
  game.reset();
  platform::GButton* back = levels ? levels->_backBtn : nullptr;
  choose.reset();
  auto home = LeaveGameLevel(back, std::move(entrance), "MiniGame75Dialog", "MiniGame75ChooseDialog", "the chain shooter");
  co_return co_await std::move(home);
}

namespace detail_DemoScript {

// A finger that goes down near the top-left corner of `held`, carries it over frames and lifts
// with that corner inside `onto` (a block into the bucket or a pot, the knife onto a block): the
// kitchen judges a drop by where the dragged object's corner lands.
platform::Task<> CarryOnto(platform::GObject& held, const platform::GObject& onto) {
  const auto [fx, fy] = platform::touch::Origin(held);
  const auto [tx, ty] = platform::touch::Origin(onto);
  auto keep = held.shared_from_this();
  platform::touch::Down(held, fx + 2, fy + 2);
  constexpr int kSteps = 6;
  for (int i = 1; i <= kSteps && !held.IsDisposed(); ++i) {
    co_await platform::Yield();
    const float share = static_cast<float>(i) / kSteps;
    platform::touch::MoveTo(held, fx + 2 + (tx + 10 - fx) * share, fy + 2 + (ty + 10 - fy) * share);
  }
  if (!held.IsDisposed()) platform::touch::Up(held, tx + 12, ty + 12);
  co_await platform::Yield();
}

bool Tapped(platform::GObject* control, const char* what) {
  const bool tapped = control && control->FireClick();
  core::Log::Info(std::string("[Demo] tap ") + what + (tapped ? "" : " (not taken)"));
  return tapped;
}

// Lets `game` play frame by frame until its result panel shows, for at most `maxFrames` frames,
// calling `eachFrame` (when given) after each: the frames played, or -1 when no result showed
// (with an Error line naming `what`).
platform::Task<int> PlayUntilResult(std::shared_ptr<minigame::MiniGameTemplateDialog> game, int maxFrames, std::string what,
                                    std::function<void()> eachFrame = {}) {
  auto shown = [&] { return ResultShown(*game); };
  int frames = 0;
  for (; frames < maxFrames && !shown(); ++frames) {
    co_await platform::Yield();
    if (eachFrame) eachFrame();
  }
  if (shown()) co_return frames;
  core::Log::Error("[Demo] " + what + " showed no result after " + std::to_string(frames) + " frames of play");
  co_return -1;
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::PlayKitchen() {
  using namespace detail_DemoScript;
  constexpr std::int32_t kGame = 38;
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  auto playing = [](const minigame::mg38::MiniGame38Dialog& g) {
    return g.Playing() && g.Pots().size() >= 1 && g.Blocks().size() >= 2 && g._knife && g._widget;
  };
  auto open = OpenGameToPlay<minigame::mg38::MiniGame38Dialog>(kGame, "MiniGame38Dialog", entrance, choose, playing);
  std::shared_ptr<minigame::mg38::MiniGame38Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The stew of the first order: tomato and meat from the menu into the first two blocks, each
  // washed in the bucket and cut by the knife where it needs it, both into the first pot with oil.
  platform::GObject* bucket = game->_widget->GetChild("bucket");
  platform::GObject* oil = game->_widget->GetChild("oil");
  if (!bucket || !oil) co_return Shows(false, "the kitchen's bucket and oil");
  std::string steps;
  // Before the order's stew, the second pot and the kitchen's tools: a tomato from the menu thrown
  // into the garbage can; another into the second pot with salt, burned on its fire, its stain
  // wiped by the rag, its heat lowered by the shovel, its burnt contents dragged into the can.
  platform::GObject* salt = game->_widget->GetChild("salt");
  if (game->Pots().size() < 2 || !salt || !game->_garbageCan || !game->_rag || !game->_shovel)
    co_return Shows(false, "the kitchen's second pot, salt, garbage can, rag and shovel");
  {
    minigame::mg38::MiniGame38DishesMaterial* block = game->Blocks()[0];
    minigame::mg38::MiniGame38Pot* second = game->Pots()[1];
    if (!Tapped(game->_widget->GetChild("tomato"), "the kitchen's tomato")) co_return false;
    if (!co_await WaitFor([&] { return !block->_empty; }, "the tomato on the first block")) co_return false;
    co_await CarryOnto(*block, *game->_garbageCan);
    if (!co_await WaitFor([&] { return block->_empty; }, "the tomato thrown away")) co_return false;
    if (!Tapped(game->_widget->GetChild("tomato"), "the kitchen's tomato")) co_return false;
    if (!co_await WaitFor([&] { return !block->_empty; }, "the tomato on the first block")) co_return false;
    co_await CarryOnto(*block, *second);
    co_await CarryOnto(*salt, *second);
    if (!co_await WaitFor([&] { return second->Cooking()._addSalt && !second->MaterialsInPots().empty(); },
                          "the tomato and the salt in the second pot"))
      co_return false;
    if (!Click(second->_fireButton, "the second pot's fire")) co_return false;
    if (!co_await WaitFor([&] { return second->Cooking()._isDishesBurned; }, "the second pot burned")) co_return false;
    if (!Click(second->_fireButton, "the second pot's fire again")) co_return false;
    const bool stained = second->_stainController && second->_stainController->SelectedIndex() == 1;
    co_await CarryOnto(*game->_rag, *second);
    auto wiped = [&] { return !second->_stainController || second->_stainController->SelectedIndex() == 0; };
    if (!co_await WaitFor(wiped, "the rag's wiping of the second pot")) co_return false;
    const float hot = second->Cooking()._curTemperature;
    co_await CarryOnto(*game->_shovel, *second);
    if (!co_await WaitFor([&] { return second->Cooking()._curTemperature < hot; }, "the shovel's cooling of the second pot"))
      co_return false;
    if (!second->_materialInPot) co_return Shows(false, "the second pot's contents");
    co_await CarryOnto(*second->_materialInPot, *game->_garbageCan);
    if (!co_await WaitFor([&] { return second->MaterialsInPots().empty() && !second->Cooking()._isDishesBurned; },
                          "the second pot emptied into the garbage can"))
      co_return false;
    steps = std::string("a tomato thrown away, another salted and burned in the second pot") + (stained ? " (stained)" : "") +
            ", wiped, cooled by the shovel and emptied into the can";
  }
  if (!Tapped(game->_widget->GetChild("tomato"), "the kitchen's tomato")) co_return false;
  if (!Tapped(game->_widget->GetChild("meat"), "the kitchen's meat")) co_return false;
  for (std::size_t i = 0; i < 2; ++i) {
    minigame::mg38::MiniGame38DishesMaterial* block = game->Blocks()[i];
    const std::string name = block->_dishesMaterial._name;
    if (block->_dishesMaterial.CanWash) {
      co_await CarryOnto(*block, *bucket);
      if (!co_await WaitFor([&] { return block->Draggable(); }, "the kitchen's washing")) co_return false;
      steps += (steps.empty() ? "" : ", ") + name + " washed";
    }
    if (block->_dishesMaterial.CanCut) {
      co_await CarryOnto(*game->_knife, *block);
      if (!co_await WaitFor([&] { return block->Draggable() && block->_dishesMaterial.CutPoint >= 1.0f; },
                            "the kitchen's cutting"))
        co_return false;
      steps += (steps.empty() ? "" : ", ") + name + " cut";
    }
  }
  minigame::mg38::MiniGame38Pot* pot = game->Pots()[0];
  for (std::size_t i = 0; i < 2; ++i) co_await CarryOnto(*game->Blocks()[i], *pot);
  co_await CarryOnto(*oil, *pot);
  const std::size_t inPot = pot->MaterialsInPots().size();
  // The fire up to the cooking range, then off: the dish cooks as the pot cools through it.
  if (!Click(pot->_fireButton, "the first pot's fire")) co_return false;
  if (!co_await WaitFor([&] { return pot->Cooking()._curTemperature >= 60; }, "the pot's heat")) co_return false;
  if (!Click(pot->_fireButton, "the first pot's fire again")) co_return false;
  if (!co_await WaitFor([&] { return pot->Cooking()._isDishesFinish; }, "the cooked stew")) co_return false;
  const std::string dish = pot->InferenceDishesName();
  std::shared_ptr<minigame::mg38::MiniGame38DishesTable> ticket;
  auto servable = [&] {
    for (const auto& t : game->Tickets())
      if (t && t->ServingButtonAppear() && t->DishesInWhichPots() == 0) ticket = t;
    return ticket != nullptr;
  };
  if (!co_await WaitFor(servable, "the stew's ticket and its serving button")) co_return false;
  if (!Click(ticket->_servingButton, "the ticket's serving button")) co_return false;
  ticket.reset();
  if (!co_await WaitWonAndPassed(game, "game 38")) co_return false;
  core::Log::Info("[Demo] reach: mini-game 38 played to its result: tomato and meat from the menu (" + steps + "), " +
                  std::to_string(inPot) + " things in the first pot, cooked to " + dish + ", served from its ticket, score " +
                  std::to_string(static_cast<int>(game->CurrentScore())) + ", won level 1, the pass request answered");
  auto home = LeaveGame(std::move(game), std::move(choose), std::move(entrance), "MiniGame38Dialog", "the kitchen");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlaySnowballTurret() {
  using namespace detail_DemoScript;
  using minigame::MiniGame64Helper;
  constexpr std::int32_t kGame = 64;
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  // The start queue fills by itself and starts the game.
  auto started = [](const minigame::MiniGame64Dialog& g) {
    return MiniGame64Helper::IsGameStart && g._joystick && g._joystick->_touchArea && g._player && g._wall && g._callBtn;
  };
  auto open = OpenGameToPlay<minigame::MiniGame64Dialog>(kGame, "MiniGame64Dialog", entrance, choose, started);
  std::shared_ptr<minigame::MiniGame64Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // The finger pushes the stick toward the wall and holds it until the figure walks into the
  // room behind it.
  platform::GObject& area = *game->_joystick->_touchArea;
  const auto [x, y] = platform::touch::Centre(area);
  const float towardWall = game->_wall->X() > game->_player->X() ? 1.0f : -1.0f;
  platform::touch::Down(area, x, y);
  constexpr int kPushSteps = 5;
  for (int i = 1; i <= kPushSteps; ++i) {
    platform::touch::MoveTo(area, x + towardWall * 20.0f * static_cast<float>(i), y);
    co_await platform::Yield();
  }
  const bool inRoom = co_await WaitFor([&] { return game->_isRoom; }, "game 64's figure in the room");
  platform::touch::Up(area, x + towardWall * 20.0f * kPushSteps, y);
  co_await platform::Yield();
  if (!inRoom) co_return false;
  // The room earns the call's price; the call brings the turret and the enemies it shoots.
  const std::int32_t price = game->_needMoney;
  if (!co_await WaitFor([&] { return game->_curMoney >= game->_needMoney; }, "game 64's money for the call")) co_return false;
  if (!Click(game->_callBtn, "game 64's call button")) co_return false;
  const std::size_t enemies = MiniGame64Helper::EnemyList.size();
  if (!MiniGame64Helper::IsCreateEnemy) co_return Shows(false, "game 64's enemies after the call");
  // The turret's snowballs hit every enemy in turn: three minutes of game time at most.
  constexpr int kPlayFrames = 5400;
  if (co_await PlayUntilResult(game, kPlayFrames, "game 64") < 0) co_return false;
  if (!co_await WaitWonAndPassed(game, "game 64")) co_return false;
  core::Log::Info(
      "[Demo] reach: mini-game 64 played to its result: the figure steered by the stick into the room, the call bought for " +
      std::to_string(price) + " of the room's money, the turret's snowballs hit all " + std::to_string(enemies) +
      " enemies, won level 1, the pass request answered");
  auto home = LeaveGame(std::move(game), std::move(choose), std::move(entrance), "MiniGame64Dialog", "the snowball turret");
  co_return co_await std::move(home);
}

namespace detail_DemoScript {

// The first pair of neighbouring cells (to the right or below) whose swap lines up three gems on
// the board `s`, as a player scans it; {-1, -1} when none does.
std::pair<int, int> MatchingSwap(const minigame::MiniGame77Board::States& s) {
  using Board = minigame::MiniGame77Board;
  for (int i = 0; i < Board::kCells; ++i)
    for (const int j : {i + 1, i + Board::kSide}) {
      if (j >= Board::kCells || !Board::IsAdjacent(i, j)) continue;
      Board::States swapped = s;
      std::swap(swapped[static_cast<std::size_t>(i)], swapped[static_cast<std::size_t>(j)]);
      if (!Board::FindMatches(swapped).empty()) return {i, j};
    }
  return {-1, -1};
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::PlayMatchHeroes() {
  using namespace detail_DemoScript;
  using minigame::MiniGame77Helper;
  constexpr std::int32_t kGame = 77;
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  auto playing = [](const minigame::MiniGame77Dialog& g) {
    return g._gameStarted && MiniGame77Helper::isGaming &&
           g._heroUnits.size() == static_cast<std::size_t>(minigame::MiniGame77Board::kCells);
  };
  auto open = OpenGameToPlay<minigame::MiniGame77Dialog>(kGame, "MiniGame77Dialog", entrance, choose, playing);
  std::shared_ptr<minigame::MiniGame77Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  auto shown = [&] { return ResultShown(*game); };
  // Each half second the tour taps two neighbouring gems whose swap lines up three: the line
  // becomes a hero on the board, who shoots at the enemies coming down.
  constexpr int kPlayFrames = 5400;
  constexpr int kFramesPerSwap = 15;
  int frames = 0, swaps = 0;
  for (; frames < kPlayFrames && !shown(); ++frames) {
    co_await platform::Yield();
    if (shown() || frames % kFramesPerSwap != 0 || !MiniGame77Helper::isGaming) continue;
    const auto [a, b] = MatchingSwap(game->States());
    if (a < 0) continue;
    const bool tapped =
        game->_heroUnits[static_cast<std::size_t>(a)]->FireClick() && game->_heroUnits[static_cast<std::size_t>(b)]->FireClick();
    if (!tapped) co_return Shows(false, "game 77's gems taking the taps of a swap");
    ++swaps;
  }
  if (!shown()) co_return Shows(false, "game 77's result after " + std::to_string(frames) + " frames");
  int heroes = 0;
  for (const auto& unit : game->_heroUnits)
    if (unit && unit->IsTower()) ++heroes;
  const bool won = game->_resultPanel->_iconWin && game->_resultPanel->_iconWin->Visible();
  core::Log::Info(
      "[Demo] reach: mini-game 77 played to its result: " + std::to_string(swaps) + " swaps of two gems each lining up three, " +
      std::to_string(heroes) + " heroes on the board, " + std::to_string(MiniGame77Helper::totalEnemiesKilled) + " of " +
      std::to_string(MiniGame77Helper::totalEnemiesSpawned) + " enemies killed, " + (won ? "won" : "lost") + " level 1");
  auto home = LeaveGame(std::move(game), std::move(choose), std::move(entrance), "MiniGame77Dialog", "the match heroes");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayRicochet() {
  using namespace detail_DemoScript;
  constexpr std::int32_t kGame = 69;
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  auto ready = [](const minigame::mg69::MiniGame69Dialog& g) { return g._gameArea && g._player && g._enemy; };
  auto open = OpenGameToPlay<minigame::mg69::MiniGame69Dialog>(kGame, "MiniGame69Dialog", entrance, choose, ready);
  std::shared_ptr<minigame::mg69::MiniGame69Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  auto shown = [&] { return ResultShown(*game); };
  // Each shot: the finger moves over the enemy (the gun turns after it), then taps the playfield,
  // which fires; the next shot aims a little beside it, should a wall or a bounce have turned the
  // last one away. A shot that comes back onto the gunner loses.
  platform::GObject& area = *game->_gameArea;
  auto keep = area.shared_from_this();
  constexpr int kMostShots = 12;
  constexpr int kFramesPerShot = 90;
  int shots = 0;
  for (; shots < kMostShots && !shown(); ++shots) {
    const auto [ex, ey] = platform::touch::Centre(*game->_enemy);
    const float aside = static_cast<float>((shots + 1) / 2) * 40.0f * (shots % 2 == 0 ? 1.0f : -1.0f);
    platform::touch::Down(area, ex + aside, ey);
    co_await platform::Yield();
    platform::touch::MoveTo(area, ex + aside, ey + 1);
    co_await platform::Yield();
    platform::touch::Up(area, ex + aside, ey + 1);
    if (!area.FireClick()) co_return Shows(false, "game 69's playfield taking the tap of a shot");
    for (int f = 0; f < kFramesPerShot && !shown(); ++f) co_await platform::Yield();
  }
  for (int f = 0; f < kFramesPerShot && !shown(); ++f) co_await platform::Yield();
  if (!shown()) co_return Shows(false, "game 69's result after " + std::to_string(shots) + " shots");
  const bool won = game->_resultPanel->_iconWin && game->_resultPanel->_iconWin->Visible();
  core::Log::Info(
      "[Demo] reach: mini-game 69 played to its result: the gun aimed by the finger at the enemy and fired by a tap " +
      std::to_string(shots) + " times, " + (won ? "won" : "lost") + " level 1");
  auto home = LeaveGame(std::move(game), std::move(choose), std::move(entrance), "MiniGame69Dialog", "the ricochet");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayRingBounce() {
  using namespace detail_DemoScript;
  using minigame::mg33::MiniGame33Dialog;
  constexpr std::int32_t kGame = 33;
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  // The ring's arcs are drawn for the next ring at random: seeded, the play is the same in every run.
  minigame::MiniGameRandom::Seed(kGame);
  auto ready = [](const MiniGame33Dialog& g) { return g._touch && g.Swipe() && g._circleLineSmall && !g.IsGameOver(); };
  auto open = OpenGameToPlay<MiniGame33Dialog>(kGame, "MiniGame33Dialog", entrance, choose, ready);
  std::shared_ptr<MiniGame33Dialog> game = co_await std::move(open);
  if (!game) co_return false;
  // Where the ball meets the ring on its way: the angle (counted counter-clockwise from the right,
  // as the ring's arcs are) of its line's crossing of the circle where the ring takes the ball.
  auto heading = [&] {
    const platform::Vector2 b = game->BallPosition();
    const platform::Vector2 v = game->Velocity();
    const float px = b.x - 400.0f, py = 900.0f - b.y;  // the ring's centre; y up
    const float vv = v.x * v.x + v.y * v.y;
    if (vv <= 0) return -1.0f;
    constexpr float r = MiniGame33Dialog::Radius - 5;
    const float pv = px * v.x + py * v.y;
    const float disc = pv * pv - vv * (px * px + py * py - r * r);
    const float t = (-pv + std::sqrt(std::max(disc, 0.0f))) / vv;
    float a = std::atan2(py + t * v.y, px + t * v.x) * 180.0f / 3.1415927f;
    if (a < 0) a += 360;
    return a;
  };
  auto covered = [&](float a) {
    for (int i = 0; i < MiniGame33Dialog::SegCount; ++i)
      if (game->InsideArcType()[static_cast<std::size_t>(i)] && game->IsIntheRadiusRange(i, a, a)) return true;
    return false;
  };
  // The player's turn of the ring: before the ball comes to a gap, short drags to the right
  // (each turns the ring a few degrees) until a whole arc lies where the ball will meet the ring.
  platform::GObject& area = *game->_touch;
  auto keep = area.shared_from_this();
  const auto [x, y] = platform::touch::Centre(area);
  constexpr float kDragStep = 400.0f;
  constexpr int kMostDrags = 80;
  int drags = 0;
  int turns = 0;
  auto turn = [&] {
    if (area.IsDisposed() || game->IsGameOver()) return;
    const float a = heading();
    if (a < 0 || covered(a)) return;
    ++turns;
    for (int i = 0; i < kMostDrags && !covered(a); ++i, ++drags) {
      platform::touch::Down(area, x, y);
      platform::touch::MoveTo(area, x + kDragStep, y);
      platform::touch::Up(area, x + kDragStep, y);
    }
  };
  turn();
  constexpr int kPlayFrames = 3600;
  const int frames = co_await PlayUntilResult(game, kPlayFrames, "game 33", turn);
  if (frames < 0) co_return false;
  const bool won = game->_resultPanel->_iconWin && game->_resultPanel->_iconWin->Visible();
  core::Log::Info("[Demo] reach: mini-game 33 played to its result: the ring turned by the finger " + std::to_string(turns) +
                  " times (" + std::to_string(drags) + " drags) to put an arc in the ball's way, score " +
                  std::to_string(game->Score()) + ", rings passed " + std::to_string(game->AlreadyPass()) + ", " +
                  (won ? "won" : "lost") + " level 1 in " + std::to_string(frames) + " frames");
  if (!won || game->AlreadyPass() < 1) co_return Shows(false, "game 33's ring broken and its level won");
  auto home = LeaveGame(std::move(game), std::move(choose), std::move(entrance), "MiniGame33Dialog", "the ring bounce");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayMiniGamesByHand() {
  // One await per statement, as in the tour's list.
  bool ok = co_await PlayKitchen();
  if (ok) ok = co_await PlaySnowballTurret();
  if (ok) ok = co_await PlayMatchHeroes();
  if (ok) ok = co_await PlayRicochet();
  if (ok) ok = co_await PlayRingBounce();
  co_return ok;
}

platform::Task<bool> DemoScript::PlayGamesToTheirResults() {
  using namespace detail_DemoScript;
  // The games and their screens (their MiniGame rows' UIName): the chain shooter, the tower
  // defence, the plane shooter, the runners, the road and path defences, the eater, the knife
  // thrower, the kitchen, the gem towers, the dropping balls, the stone breaker, the typing race,
  // the ring bounce, the cannon duel, the chain shooter 8, the hold-out and the knife trap, each of
  // which ends by itself at a won or lost result.
  const std::pair<std::int32_t, const char*> games[] = {
      {37, "MiniGame37Dialog"}, {9, "MiniGame9Dialog"},   {72, "MiniGame72Dialog"}, {29, "MiniGame29Dialog"},
      {21, "MiniGame21Dialog"}, {22, "MiniGame22Dialog"}, {23, "MiniGame23Dialog"}, {40, "MiniGame40Dialog"},
      {26, "MiniGame26Dialog"}, {32, "MiniGame32Dialog"}, {38, "MiniGame38Dialog"}, {77, "MiniGame77Dialog"},
      {91, "DropLikeDialog"},   {79, "MiniGame79Dialog"}, {73, "MiniGame73Dialog"}, {33, "MiniGame33Dialog"},
      {30, "MiniGame30Dialog"}, {8, "MiniGame8Dialog"},   {5, "MiniGame5Dialog"},   {58, "MiniGame58Dialog"}};
  // A game whose result does not show within this much play (three minutes of game time at the
  // screens' 30 frames a second) ends the tour.
  constexpr int kPlayFrames = 5400;
  std::string results;
  for (const auto& [id, name] : games) {
    std::shared_ptr<minigame::MiniGameEntrance> entrance;
    std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
    // Each game's random draws (spawns, pick-ups, turns) from the mini-games' source seeded
    // before its level, so that it plays the same in every run.
    minigame::MiniGameRandom::Seed(static_cast<std::uint32_t>(id));
    if (!co_await OpenGameLevel1(id, entrance, choose)) co_return false;
    std::shared_ptr<minigame::MiniGameTemplateDialog> game;
    auto playing = [&] {
      game = Visible<minigame::MiniGameTemplateDialog>(name);
      return game && game->miniGameId == id;
    };
    if (!co_await WaitFor(playing, name)) co_return false;
    const int frames = co_await PlayUntilResult(game, kPlayFrames, "game " + std::to_string(id) + " (" + name + ")");
    if (frames < 0) co_return false;
    const std::string result = game->_resultPanel->_iconWin && game->_resultPanel->_iconWin->Visible() ? "won" : "lost";
    core::Log::Info("[Demo] game " + std::to_string(id) + " (" + name + ") played " + std::to_string(frames) +
                    " frames: " + result);
    results += (results.empty() ? "" : ", ") + std::to_string(id) + " " + result;
    if (!Click(game->_btnBack, "the game's back button")) {
      if (auto d = ui::UIDialogManager::Instance().GetDialog(name)) d->Close();
    }
    game.reset();
    if (!co_await WaitFor([&] { return !ui::UIDialogManager::Instance().GetDialog(name); }, name)) co_return false;
    platform::GButton* back = choose->_btnBack;
    choose.reset();
    auto home = LeaveGameLevel(back, std::move(entrance), name, "MiniGameChooseTemplateDialog", name);
    if (!co_await std::move(home)) co_return false;
  }
  core::Log::Info("[Demo] reach: mini-games played by themselves to their results: " + results);
  co_return true;
}

platform::Task<bool> DemoScript::PlayBricks() {
  using namespace detail_DemoScript;
  using minigame::mg41::MiniGame41Helper;
  constexpr std::int32_t kGame = 41;
  // Five minutes of game time at the screens' 30 frames a second.
  constexpr int kPlayFrames = 9000;
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  // The ball's launch side and its bounces draw from the mini-games' random source, which the
  // games the tour played before drew from as long as they played: seeded before the level is laid
  // out, the level plays the same in every run.
  minigame::MiniGameRandom::Seed(13);
  if (!co_await OpenGameLevel1(kGame, entrance, choose)) co_return false;
  std::shared_ptr<minigame::mg41::MiniGame41Dialog> game;
  auto playing = [&] {
    game = Visible<minigame::mg41::MiniGame41Dialog>("MiniGame41Dialog");
    return game && game->miniGameId == kGame && game->Content && game->_board && game->InitBullet() &&
           !MiniGame41Helper::BlockList.empty();
  };
  if (!co_await WaitFor(playing, "MiniGame41Dialog with its blocks and ball")) co_return false;
  const std::size_t blocks = MiniGame41Helper::BlockList.size();
  core::Log::Info("[Demo] MiniGame41Dialog plays level \"" + Text(game->_levelLabel) + "\" with " + std::to_string(blocks) +
                  " blocks; dialog stack:" + DialogStack());
  // The player's aim: the finger goes down on the screen under the paddle, drags it a little to
  // the right, the ball on it going along, and lifts, which launches the ball.
  platform::GComponent& area = *game->Content;
  const auto [x, y] = platform::touch::Centre(*game->_board);
  const float boardX = game->_board->X();
  auto keep = area.shared_from_this();
  platform::touch::Down(area, x, y);
  constexpr int kSteps = 6;
  for (int i = 1; i <= kSteps && !area.IsDisposed(); ++i) {
    co_await platform::Yield();
    platform::touch::MoveTo(area, x + 5.0f * static_cast<float>(i), y);
  }
  if (!area.IsDisposed()) platform::touch::Up(area, x + 5.0f * kSteps, y);
  co_await platform::Yield();
  if (!game || !MiniGame41Helper::IsStartGame) co_return Shows(false, "the ball of game 41 launched by the finger's lift");
  core::Log::Info("[Demo] drag the paddle of game 41 from x " + std::to_string(static_cast<int>(boardX)) + " to " +
                  std::to_string(static_cast<int>(game->_board->X())) + " and lift: the ball flies");
  // The finger goes down again and keeps the paddle under the ball, as a player does, until the
  // result shows.
  float fingerX = x + 5.0f * kSteps;
  platform::touch::Down(area, fingerX, y);
  auto follow = [&] {
    if (area.IsDisposed() || !game || !game->_board || MiniGame41Helper::BulletList.empty()) return;
    const float ball = platform::touch::Centre(*MiniGame41Helper::BulletList.front()).first;
    const float paddle = platform::touch::Centre(*game->_board).first;
    if (std::fabs(ball - paddle) < 0.5f) return;
    fingerX += ball - paddle;
    platform::touch::MoveTo(area, fingerX, y);
  };
  const int frames = co_await PlayUntilResult(game, kPlayFrames, "game 41", follow);
  if (!area.IsDisposed()) platform::touch::Up(area, fingerX, y);
  if (frames < 0) co_return false;
  const std::size_t broken = blocks - std::min(blocks, MiniGame41Helper::BlockList.size());
  const std::string result = game->_resultPanel->_iconWin && game->_resultPanel->_iconWin->Visible() ? "won" : "lost";
  core::Log::Info("[Demo] reach: mini-game 41 played from the player's aim: the paddle dragged, the ball launched, " +
                  std::to_string(broken) + " of " + std::to_string(blocks) + " blocks broken in " + std::to_string(frames) +
                  " frames, " + result);
  if (broken == 0) co_return Shows(false, "a block of game 41 broken by the ball");
  if (!Click(game->_btnBack, "the game's back button")) game->Close();
  game.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("MiniGame41Dialog"); }, "MiniGame41Dialog closed"))
    co_return false;
  platform::GButton* back = choose->_btnBack;
  choose.reset();
  auto home = LeaveGameLevel(back, std::move(entrance), "MiniGame41Dialog", "MiniGameChooseTemplateDialog", "game 41");
  co_return co_await std::move(home);
}

platform::Task<bool> DemoScript::PlayMergeDefence() {
  using namespace detail_DemoScript;
  using minigame::GameHandler;
  // As a jump to game 1 opens it: its level choice (its MiniGame row names MiniGame1Dialog), then
  // level 1's entry button.
  ui::UIDialogManager& dialogs = ui::UIDialogManager::Instance();
  minigame::MiniGameTemplateDialog::GotoGame(1);
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  auto levels = [&] {
    choose = Visible<minigame::MiniGameChooseTemplateDialog>("MiniGameChooseTemplateDialog");
    return choose && choose->gameID == 1 && choose->Line(0);
  };
  if (!co_await WaitFor(levels, "game 1's level choice")) co_return false;
  core::Log::Info("[Demo] game 1's level choice shows " + std::to_string(choose->levels.size()) + " levels");
  if (!Click(choose->Line(0)->_btnEntry, "level 1 of the merge defence")) co_return false;
  std::shared_ptr<minigame::MiniGame1Dialog> game;
  auto wave = [&] {
    game = Visible<minigame::MiniGame1Dialog>("MiniGame1Dialog");
    return game && game->widget && GameHandler::curWave == 1 && GameHandler::generatedMonsNum > 0;
  };
  if (!co_await WaitFor(wave, "the merge defence's first wave")) co_return false;
  minigame::UnitWidget& board = *game->widget;
  core::Log::Info("[Demo] the merge defence plays wave " + std::to_string(GameHandler::curWave) + " of " +
                  std::to_string(game->totWaves) + ": " + std::to_string(GameHandler::generatedMonsNum) + " of " +
                  std::to_string(game->monsterNum) + " monsters out, " + std::to_string(minigame::Monster::list.size()) +
                  " on the route, timer \"" + Text(board.timer) + "\", gold " + std::to_string(GameHandler::gold) +
                  ", summon cost \"" + Text(board.txtSummonBtn) + "\"; dialog stack:" + DialogStack());
  // The gold of the first seconds buys the first hero.
  auto rich = [&] { return GameHandler::gold >= 5 || GameHandler::isGameOver; };
  if (!co_await WaitFor(rich, "the merge defence's gold for a hero")) co_return false;
  Click(board.btnSummon, "the summon button");
  co_await platform::Yield();
  core::Log::Info("[Demo] the merge defence's board holds " + std::to_string(minigame::MiniGameHero::list.size()) +
                  " heroes, gold " + std::to_string(GameHandler::gold) + ", wave " + std::to_string(GameHandler::curWave));
  if (!co_await PlayMergeDefenceToResult(game)) co_return false;
  if (!Click(board.btnBack, "the merge defence's back button")) co_return false;
  game.reset();
  auto closed = [&] { return !dialogs.GetDialog("MiniGame1Dialog"); };
  if (!co_await WaitFor(closed, "the merge defence's close")) co_return false;
  Click(choose->_btnBack, "the level choice's back button");
  choose.reset();
  auto home = detail_DemoScript::WaitHome({"MiniGameChooseTemplateDialog"}, "the merge defence");
  co_return co_await std::move(home);
}

namespace detail_DemoScriptMiniGamePlays {

// The grid room's battle: once the boss is at the player's door (or the preparation's time is
// up) the match enters the level's battle map (the sample's `Evil` row 0, map 7001), which plays
// to its result by itself; its result screen's OK leaves for home, whose jump opens the grid room
// again. False (with the wait's Error line) when a step does not come.
platform::Task<bool> FightGridRoomBattle(const std::shared_ptr<minigame::EvilDialog>& game) {
  using namespace detail_DemoScript;
  const config::Evil* level = game && game->World() ? config::EvilTable::Instance().Get(game->World()->EvilID) : nullptr;
  if (!level) co_return Shows(false, "the grid room's level row");
  const std::int32_t map = level->MapId;
  // The battle's scene replaces the match's, which takes the match's screens and world with it.
  if (!co_await PlayBattle(map, 1, "the grid room's battle", [] { return true; })) co_return false;
  // Home's jump after the battle (the client parameters' EvilJumpID) opens the grid room's main
  // screen again; its back button leaves it.
  std::shared_ptr<minigame::EvilMainDialog> again =
      co_await WaitVisible<minigame::EvilMainDialog>("EvilMainDialog", "the grid room's main screen after its battle");
  if (!again) co_return false;
  if (!Click(again->_backBtn, "the grid room main screen's back button")) co_return false;
  again.reset();
  if (!co_await WaitFor([] { return !ui::UIDialogManager::Instance().GetDialog("EvilMainDialog"); },
                        "the grid room's main screen to close"))
    co_return false;
  core::Log::Info("[Demo] reach: the grid room's battle played on map " + std::to_string(map) +
                  " to its result; its result screen's OK went home, whose jump opened the grid room's main screen again");
  co_return true;
}

}  // namespace detail_DemoScriptMiniGamePlays

platform::Task<bool> DemoScript::PlayGridRoom() {
  using namespace detail_DemoScript;
  using detail_DemoScriptMiniGamePlays::FightGridRoomBattle;
  ui::UIDialogManager& dialogs = ui::UIDialogManager::Instance();
  // The home stack before the match: after the match the rebuilt home must have the same shape.
  const std::string before = HomeShape();
  // The grid room (game 65) from its button in the mini-game entrance's list of every game.
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  auto tapped = TapEntranceGame(65, entrance, "game 65 (the grid room)");
  if (!co_await std::move(tapped)) co_return false;
  entrance.reset();
  std::shared_ptr<minigame::EvilMainDialog> main =
      co_await WaitVisible<minigame::EvilMainDialog>("EvilMainDialog", "the grid room's main screen");
  if (!main) co_return false;
  core::Log::Info("[Demo] the grid room's main screen shows \"" + Text(main->_levelNameTex) + "\", level \"" +
                  Text(main->_levelTex) + "\", heroes \"" + Text(main->_totalLevel) + "\", power \"" + Text(main->_powerLevel) +
                  "\"; dialog stack:" + DialogStack());
  // The player watches the boss's patrol before starting: it walks to the door, strikes it and
  // walks on to its path's end, then turns and starts back the other way.
  const int outward = main->_direction;
  if (!co_await WaitFor([&] { return main->_direction != outward; }, "the grid room's boss back from the door")) co_return false;
  core::Log::Info("[Demo] reach: the grid room's boss walked to the door, struck it and turned back; still patrolling: " +
                  std::string(main->BossPatrolling() ? "yes" : "no"));
  if (!Click(main->_startBtn, "the grid room's start button")) co_return false;
  std::shared_ptr<minigame::EvilGroupDialog> group;
  auto lineUp = [&] {
    group = Visible<minigame::EvilGroupDialog>("EvilGroupDialog");
    return group && group->_list && group->_list->NumItems() > 0;
  };
  if (!co_await WaitFor(lineUp, "the grid room's line-up screen")) co_return false;
  std::string offered;
  for (const hero::HeroWrapInfo& h : group->WrapInfos()) offered += " " + h.UID();
  core::Log::Info("[Demo] the grid room's line-up offers " + std::to_string(group->WrapInfos().size()) + " heroes:" + offered);
  const auto seatOf = [&] { return group->Data() ? group->Data()->GetSeateID(std::string("h1")) : 0; };
  // The list sorts the seated heroes first: h1's card is looked up by the hero it shows.
  // A seat change is drawn at the screen's next update: a few frames pass after each.
  const auto settle = []() -> platform::Task<> {
    for (int f = 0; f < 3; ++f) co_await platform::Yield();
  };
  const auto cardTap = [&](const char* what) {
    platform::GObject* card = nullptr;
    for (int i = 0; i < group->_list->NumChildren() && !card; ++i) {
      auto* cell = dynamic_cast<minigame::EvilGroupCardComponent*>(group->_list->GetChildAt(i));
      if (cell && cell->_info.UID() == "h1") card = cell;
    }
    return TapControl(card, what);
  };
  if (!cardTap("h1's card of the grid room's line-up")) co_return false;
  if (!co_await WaitFor([&] { return seatOf() != 0; }, "h1 seated by its card")) co_return false;
  co_await settle();
  // h1's card tapped again takes h1 off its seat, a third tap seats h1 again; then a tap on the
  // seated model takes h1 off from its seat, and the card seats h1 once more, in the same seat.
  const std::int32_t seat = seatOf();
  if (seat < 1 || static_cast<std::size_t>(seat) > group->_heros.size())
    co_return Shows(false, "h1 seated in the grid room's line-up");
  if (!cardTap("h1's card of the grid room's line-up, seated")) co_return false;
  if (!co_await WaitFor([&] { return seatOf() == 0; }, "h1 off its seat by its card")) co_return false;
  co_await settle();
  if (!cardTap("h1's card of the grid room's line-up, not seated")) co_return false;
  if (!co_await WaitFor([&] { return seatOf() == seat; }, "h1 seated again by its card")) co_return false;
  co_await settle();
  const auto model = [&] {
    platform::GLoader3D* loader = group->_heros[static_cast<std::size_t>(seat - 1)]->_modelLoader;
    return loader && loader->Visible() && loader->Touchable() ? loader : nullptr;
  };
  if (!co_await WaitFor([&] { return model() != nullptr; }, "h1's model on its seat")) co_return false;
  if (!TapControl(model(), "h1's model on its seat")) co_return false;
  if (!co_await WaitFor([&] { return seatOf() == 0; }, "h1 off its seat by its model")) co_return false;
  co_await settle();
  if (!cardTap("h1's card of the grid room's line-up, taken off")) co_return false;
  if (!co_await WaitFor([&] { return seatOf() == seat; }, "h1 seated once more by its card")) co_return false;
  co_await settle();
  core::Log::Info("[Demo] reach: grid room line-up's seat changed by taps: h1 taken off by its card and by its model on seat " +
                  std::to_string(seat) + ", seated again by its card each time");
  if (!Click(group->_matchBtn, "the line-up's match button")) co_return false;
  std::shared_ptr<minigame::EvilDialog> game;
  auto firstStage = [&] {
    game = Visible<minigame::EvilDialog>("EvilDialog");
    return game && game->World() && game->DisplayedStage() == minigame::EvilGameStage::PreWork;
  };
  if (!co_await WaitFor(firstStage, "the grid room's first stage")) co_return false;
  const minigame::EvilWorld& world = *game->World();
  core::Log::Info("[Demo] the grid room's match shows its first stage (PreWork) of level " + std::to_string(world.EvilID) + ": " +
                  std::to_string(world.agents.Count()) + " players, " + std::to_string(world.CampID2BedPosition.size()) +
                  " rooms, countdown \"" + Text(game->_cd ? game->_cd->Content() : nullptr) +
                  "\"; dialog stack:" + DialogStack());
  if (!co_await WalkGridRoomPlayer(game)) co_return false;
  if (!co_await PushGridRoomPlayerHeadOn(game, true)) co_return false;
  if (!co_await WalkGridRoomPlayerDownLeft(game)) co_return false;
  if (!co_await WalkGridRoomPlayerLeft(game)) co_return false;
  if (!co_await PlayGridRoomMatch(game)) co_return false;
  if (!co_await FightGridRoomBattle(game)) co_return false;
  game.reset();
  group.reset();
  main.reset();
  // Leaving the match: the mode's screens close and the home scene comes back.
  for (const char* name : {"EvilDialog", "EvilMatchDialog", "EvilGroupDialog", "EvilMainDialog", "MiniGameEntrance"})
    if (auto d = dialogs.GetDialog(name)) d->Close();
  co_await view::SceneHelper::EnterHomeScene();
  // The match's scene disposed every home dialog: the home scene builds the main screen again and
  // opens its widgets one after the other, so home is back once the stack has its shape again.
  auto home = [&] {
    return Visible<home::MainDialog>("MainDialog") && !dialogs.GetDialog("EvilDialog") && !dialogs.GetDialog("EvilMainDialog") &&
           HomeShape() == before;
  };
  if (!co_await WaitFor(home, "the main screen after the grid room")) {
    core::Log::Error("[Demo] the home stack after the grid room is" + HomeShape() + "; before the match it was" + before);
    co_return false;
  }
  core::Log::Info("[Demo] back home from the grid room with the stack of before the match; dialog stack:" + DialogStack());
  co_return true;
}

platform::Task<bool> DemoScript::WalkGridRoomPlayer(std::shared_ptr<minigame::EvilDialog> game) {
  using namespace detail_DemoScript;
  // The search for a room: the joystick shows and steers the player.
  auto searching = [&] {
    return game->World() && game->DisplayedStage() == minigame::EvilGameStage::FindRoom && game->_joystick &&
           game->_joystick->_touchArea && game->_joystick->visible() && game->World()->HasPlayer();
  };
  if (!co_await WaitFor(searching, "the grid room's search for a room")) co_return false;
  if (!co_await PushGridRoomPlayerHeadOn(game, false)) co_return false;
  std::shared_ptr<minigame::EvilWorld> world = game->World();
  const platform::Vector3 from = world->player().actor.Position;
  platform::GObject& area = *game->_joystick->_touchArea;
  // The finger goes down on the stick and pushes it up and to the right (the UI's y points down).
  const auto [x, y] = platform::touch::Centre(area);
  platform::touch::Down(area, x, y);
  constexpr int kPushSteps = 6;
  for (int i = 1; i <= kPushSteps; ++i) {
    platform::touch::MoveTo(area, x + 10.0f * static_cast<float>(i), y - 10.0f * static_cast<float>(i));
    co_await platform::Yield();
  }
  // Held until the player, stopped by the wall above, has slid along it by four units.
  float highest = from.y;
  int held = 0;
  constexpr int kHoldFrames = 300;
  for (; held < kHoldFrames && world->player().actor.Position.x < from.x + 4.0f; ++held) {
    if (world->Stage != minigame::EvilGameStage::FindRoom) break;
    highest = std::max(highest, world->player().actor.Position.y);
    co_await platform::Yield();
  }
  platform::touch::Up(area, x + 10.0f * kPushSteps, y - 10.0f * kPushSteps);
  co_await platform::Yield();
  const platform::Vector3 to = world->player().actor.Position;
  highest = std::max(highest, to.y);
  const bool stopped = world->player().actor.Move && world->player().actor.Move->Direction == platform::Vector3::Zero();
  auto num = [](float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return std::string(text);
  };
  auto at = [&](platform::Vector3 p) { return "(" + num(p.x) + ", " + num(p.y) + ")"; };
  // The wall's cells are the row at y = 4 (from 3.5 up): the player reached it and never entered it.
  if (to.x < from.x + 4.0f || highest >= 3.5f || highest < 3.0f || !stopped) {
    core::Log::Error("[Demo] the grid room's player steered into the wall went from " + at(from) + " to " + at(to) +
                     ", highest y " + num(highest) + ", " + std::to_string(held) + " frames held, stick " +
                     (stopped ? "let go" : "still steering"));
    co_return false;
  }
  // The second player's path to a room goes round the wall's right end (x above 10.5).
  bool throughWall = false;
  auto pastWall = [&] {
    if (world->agents.Count() < 2 || world->Stage != minigame::EvilGameStage::FindRoom) return false;
    const platform::Vector3 p = world->agents.Ref(1).actor.Position;
    if (p.y >= 3.5f && p.y <= 4.5f && p.x < 10.5f) throughWall = true;
    return p.y > 4.5f;
  };
  if (!co_await WaitFor(pastWall, "the grid room's second player past the wall")) co_return false;
  const platform::Vector3 second = world->agents.Ref(1).actor.Position;
  if (throughWall) {
    core::Log::Error("[Demo] the grid room's second player walked through the wall's row, now at " + at(second));
    co_return false;
  }
  core::Log::Info("[Demo] reach: the grid room's player walked by its joystick into the wall above it and slid along it: from " +
                  at(from) + " to " + at(to) + ", highest y " + num(highest) + " below the wall's row at 3.5, " +
                  std::to_string(held) + " frames held, the stick let go; the second player went round the wall's end to " +
                  at(second));
  co_return true;
}
}  // namespace client
