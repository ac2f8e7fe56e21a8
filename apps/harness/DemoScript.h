// Plays the login as a player would, for `make run`: waits for the login screen and
// the front server's answer, ticks the agreement box, opens the server selection,
// picks the first server of the opening tab, presses the start button and waits for
// the main screen; then lists its feature buttons and home tabs, logs the dialog stack,
// tours the hero and item screens over the data the server pushed (Tour), plays the current
// chapter section to its win and the next, losing map to its loss, each decided by the battle
// itself, and checks the idle battle's heroes shoot (PlaySection), replays the console's test fight
// (PlayTestFight), opens the base screen from the Building tab, levels the hall there (LevelHall) and comes back (VisitBase),
// taps the widget the tutorial overlay points at (FollowGuide), opens the summoning screen, draws once and skips through the draw
// results (Summon), opens the mini-game entrance and plays game 13 at level 1 (PlayMiniGame), asks the server for the demo
// activity's season, taps its main-screen entry and logs the season's page under its tab bar (OpenSeason), opens the team
// adventure's main page from its season entry (OpenTeamAdventure), walks the harvest's dice board round its ring from the
// harvest's entry (WalkDiceBoard), opens the main page of each other season button of the main screen (OpenSeasonEntries), opens
// the welfare screen and claims a month sign-in day (ClaimSignIn), and ends the program. After the base screen it opens the
// world-map tab's world screen over the entered world map and logs its position label (VisitWorld). Then it challenges the first
// opponent of the arena's challenge list and watches the fight to the arena result dialog (PlayArena), checks the home music
// (HomeMusic), opens the detail page of the pushed equipment (ShowEquipDetail), claims a daily quest on the quest screen
// (ClaimQuest), lists the world map's marks (VisitMarkList), opens the friend invite and temple
// achievement screens (OpenFriendInvite, OpenTempleAchievements), plays the merge defence's first
// wave (PlayMergeDefence), the grid room's first stage (PlayGridRoom) and the battle-experience
// scene's set-up screen (VisitBattleExperience), walks the travel board round its ring (WalkTravelBoard) and composes a
// camp part on a coach camp's part tab (ComposeCampPart), opens a hero selection box from the bag
// with the hero piece and relic piece boxes and a camp buff item (OpenSelectBox), opens the tile
// details of a castle and a camp on the world map (OpenTileDetails), plans the grand
// housekeeper's daily and world missions (RunHouseKeeperWorldMissions), strengthens a worn gem
// (StrengthenGem), seats a hero on the altar and takes it off (SeatAltarHero), breaks a spare hero
// (BreakSpareHero), rises a star-14 hero to the top star from its high star-up page (RiseHighStarHero), each logging what it
// shows, and last logs the reach: the registered screens the tour opened.
//
//   client::DemoScript::Start();   // before the boot scene loads
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"
#include "ui/UIDialogManager.h"

namespace activity {
class BonusTabWidget;
class Day7RankTargetItem;
}  // namespace activity
namespace battle {
class BattleDialog;
}
namespace camp {
class PartCompose;
class SLBDialog;
class SlgPart;
}  // namespace camp
namespace contest {
class LodeCashDialog;
}  // namespace contest
namespace devserver {
class GameServer;
}
namespace gear {
class GemDialog;
class UnitGemStrong;
}  // namespace gear
namespace home {
class BuildingDetailDialog;
class HouseKeeperDialog;
class MainDialog;
}  // namespace home
namespace item {
class PropsUseDialog;
}
namespace minigame {
class EvilDialog;
class MiniGame1Dialog;
}  // namespace minigame
namespace modes {
class BattleExperienceDialog;
class TowerDialog;
}  // namespace modes
namespace platform {
class GObject;
}

namespace client {

class DemoScript {
 public:
  static void Start();
  // From the boot scene: plays the login screens (agreement, server selection, start) and waits
  // for the main screen, its feature entries and the idle battle behind it. False (with an
  // Error line) when a step does not come.
  static platform::Task<bool> LogIn();
  // The stand-in art the screens show (textures and atlases under their addresses).
  static void RegisterStandInArt();
  // Home was reached and the script ran to its end.
  static inline bool Finished = false;
  // The step running now (CurrentStep) and the step that failed (empty while none has): a member's name
  // ("LogIn", "VisitBase", "Sweep"), for the run's end line; StoppedAtError is the number of
  // Error lines the run had logged when that step began (its first is the one that stopped it).
  // ErrorLines, set by the program, counts the run's Error lines so far.
  static inline std::string CurrentStep;
  static inline std::string StoppedAt;
  static inline int StoppedAtError = 0;
  static inline std::function<int()> ErrorLines;
  // With a shard count, the script sweeps every registered screen of shard SweepShard
  // (game::ScreenSweep) after home in place of the tour, and logs the sweep's figures.
  static inline int SweepShard = 0;
  static inline int SweepShards = 0;
  // Screens whose Error lines the sweep tolerates (docs/wiring.md names each with its reason),
  // and how many such lines it saw: the run's exit counts every other Error line.
  static inline std::vector<std::string> SweepKnown;
  // When not empty, the sweep opens only these of its shard's screens (a quick look at a few).
  static inline std::vector<std::string> SweepOnly;
  static inline int ToleratedErrors = 0;
  // With Views, the script plays the taps whose screens the openers fill through the screens' own
  // views (PlayViews) after home, in place of the tour.
  static inline bool Views = false;
  // With Returning, the client starts on the device store an earlier tour left: after home it
  // checks the settings that tour changed were read at start-up (ComeBack), in place of the tour.
  static inline bool Returning = false;
  // With a shard count and Taps, the script taps every control of the shard's screens
  // (game::TapSweep) in place of the screen sweep, and logs what each tap did and the tap reach;
  // DisplayOnly holds the "Screen/control" whose tap does nothing by design (docs/wiring.md).
  static inline bool Taps = false;
  static inline std::vector<std::string> DisplayOnly;
  // The stage battle's taps as the tour gives them (the storm plays its battles with them): the main
  // screen's battle button (false, with an Error line, without one); the battle screen's speed
  // button up to the fastest speed the player has; the player's part in one frame, the first card
  // of each offer (`offerTapped` is cleared when the offer goes) and no revive, counted into
  // `cards` and `revives`; a button's click (false when it takes none).
  static bool TapMainBattle();
  static void TapFastestSpeed(battle::BattleDialog& dialog);
  // `skillList`: how far the battle's look at its skill list and pause panel came (0 at the battle's
  // start).
  static void PlayerPart(battle::BattleDialog& dialog, bool& offerTapped, int& cards, int& revives, int& skillList);
  // In a running stage battle: the console's battle rows used (the skill build picker, the skill
  // models off and on, the ultimates' cooldown, the special cheat), then closed (DemoScriptConsole.cpp).
  static platform::Task<bool> CheatInBattle();
  static bool TapButton(platform::GObject* control, const char* what);
  // The dialog of that name when it is open and visible as a T, else null.
  template <class T>
  static std::shared_ptr<T> Visible(const char* name) {
    auto dialog = std::dynamic_pointer_cast<T>(ui::UIDialogManager::Instance().GetDialog(name));
    // The dialog's own state, which a screen's member of the same name does not hide.
    return dialog && static_cast<const ui::UIDialog&>(*dialog).state == ui::State::Visible ? dialog : nullptr;
  }
  // The text of the first short tip on the stack that starts with `prefix` (the whole text when
  // `prefix` is all of it), or empty when none does or `prefix` is empty.
  static std::string TipStarting(const std::string& prefix);
  // Whether the short-tip stack shows `text` now.
  static bool TipShown(const std::string& text) { return !text.empty() && TipStarting(text) == text; }
  // One line per dialog of the stack: name, layer, state, stack id, depth.
  static std::string DialogStack();
  // One line per dialog of the stack: name, layer, state and whether it is in the main screen's
  // stack (the shape of home, the same before and after a scene that rebuilds it).
  static std::string HomeShape();
  // The main screen's columns of feature buttons and the home tabs, one line each.
  static std::string FeatureButtons(const home::MainDialog& main);

 private:
  static platform::Task<> Run();
  // At home: the screen sweep of the shard; false when a screen left the stack away from home.
  static platform::Task<bool> Sweep();
  // At home: the tab bar's help bubble (the research help with the research notice's prompt);
  // a hero of another player's profile (the hero's look, the gem screens' hero, its stats); the
  // base map's border (its tip); the world map's first team icon (the team screen with its pages and heroes), the town gate's
  // icon (the gate's page) and the gate page's preset button (the preset on its plan, saved by its
  // save button); then back home. False (with an Error line) when a tap does not do that.
  static platform::Task<bool> PlayViews();
  static platform::Task<bool> SweepTaps();
  // "[Demo] reach: ..." with the registered screens the tour opened.
  static void LogReach();
  // After home: the hero list, a hero's detail and level-up page, its star-up page, the altar,
  // the hero bag and an item's use dialog, each logging what it shows; then back home.
  // False (with an Error line) when a screen does not open or shows nothing.
  static platform::Task<bool> Tour();
  // At home: plays the current section to its end by the battle's own result check (won), then
  // the next section, the sample map the line-up loses (lost), each from the main screen's battle
  // button, logging one line of the battle's figures and failing when one stayed 0 (a won battle
  // may take no damage); each battle's shared generators start from its map's seed; then checks
  // that the idle battle behind the main screen fights its waves.
  static platform::Task<bool> PlaySection();
  // At home: asks the server for the console's test fight, watches its replay to its end and
  // waits until the combat scene is left.
  static platform::Task<bool> PlayTestFight();
  // At home: opens mini-game 74 (the hero trial) from the mini-game entrance at its first level,
  // waits for its line-up with the level's test heroes in every seat, taps fight and plays the
  // battle the client starts by itself to its win and back home.
  static platform::Task<bool> PlayMiniGameHeroTrial();
  // At home: opens the harvest's new-hero diary from its tab bar, taps the icon of the trial open to
  // a challenge, waits for the trial's line-up with its five test heroes seated, taps fight, plays
  // the battle the server starts to its win and waits for the trial recorded cleared, then home.
  static platform::Task<bool> PlayNewHeroDiaryTrial();
  static platform::Task<bool> LookAtCombatInfo();
  // At home: taps the Building tab, waits for the base screen with its world built, logs the
  // buildings placed, the scene objects and the HUD items made, levels the hall (LevelHall),
  // closes it and taps the main tab.
  static platform::Task<bool> VisitBase();
  // On the base screen: taps the hall's HUD item, logs its detail screen's level, taps its upgrade
  // button, waits for the server's record of the next level to show on the screen and closes it.
  static platform::Task<bool> LevelHall(camp::SLBDialog& base);
  // On the research building's detail: taps its study button, whose research choice shows the
  // running research; taps its item button, which opens the research's speed-up screen, closes it,
  // taps a talent of the tree's second floor, which the bottom panel then shows, and closes the choice.
  static platform::Task<bool> ChooseResearch(home::BuildingDetailDialog& detail);
  // On the base screen: taps the HUD item of the granary, a home building the account has not
  // built, logs its build confirmation's conditions and follows the unmet one's go button back to
  // the hall on the base screen.
  static platform::Task<bool> ConfirmGranary(camp::SLBDialog& base);
  // On the base screen: taps the HUD item of each camp building of the demo account (the lumber
  // yard, the sawpit, the town gate, the first-aid post, the coach camp, the third coach camp it has
  // not built and the war college), waits for the screen the tap opens (the building's own, or the build confirmation
  // of one not built) and closes it before the next.
  static platform::Task<bool> OpenCampBuildings(camp::SLBDialog& base);
  // On the base screen: drags the scene with the mouse and a finger, zooms it with the wheel and a
  // pinch (DemoScriptInput.cpp) and logs where its camera went; then sends the app to the
  // background and back and checks the connection is still up.
  static platform::Task<bool> DragBase(camp::SLBDialog& base);
  // At home: waits for the tutorial overlay the main-task tip's quest started, logs what it points
  // at, taps that widget and waits until the step has ended.
  static platform::Task<bool> FollowGuide();
  // At home: opens the summoning screen, taps the single draw, waits for the draw results,
  // logs the dialog stack, skips through the results and goes back home.
  static platform::Task<bool> Summon();
  // At home: opens the mini-game entrance, taps game 13, enters level 1 in its level choice,
  // taps the three figures, waits for the result panel showing the win and the server's progress
  // push answering the pass request, logs its reach line and goes back home.
  // At home: taps the main screen's player widget, the own profile's settings tab, the settings
  // page's music switch (off) and its customer service and user centre buttons
  // (DemoScriptSettings.cpp), checks the music is off and the platform's peer took each button
  // once, logs its reach line and goes back home.
  static platform::Task<bool> OpenServicesFromSettings();
  // At home: the decoration box from the own profile, its pages turned and a decoration worn on each
  // (DemoScriptSettings.cpp).
  static platform::Task<bool> DressProfile();
  // At home: the own profile's rename screen, a new name sent and then the old one back
  // (DemoScriptSettings.cpp).
  static platform::Task<bool> RenameFromProfile();
  // At home: the chat from the lobby ticker, its channels turned and the private partner answered
  // (DemoScriptChat.cpp).
  static platform::Task<bool> TalkInChat();
  // At home: the event feed's cells tapped: the finished buildings' twice and the research's, each
  // opening the base screen at its building, and the scout alarm, opening the warnings over the
  // world map (DemoScriptChat.cpp).
  static platform::Task<bool> TapFeedEntries();
  // At home: the chat from the lobby ticker, dragged to the lobby's oldest line, its history button
  // and its newest-line button tapped (DemoScriptChat.cpp).
  static platform::Task<bool> ReadChatHistory();
  static platform::Task<bool> VisitFriends();
  static platform::Task<bool> ReadWorldMails();
  // At home: the developer console opened by its corner gesture, its pages turned and closed
  // (DemoScriptConsole.cpp).
  static platform::Task<bool> OpenDeveloperConsole();
  // At home: the main screen's left column folded by its more button and shown whole again
  // (DemoScriptMainColumn.cpp).
  static platform::Task<bool> FoldMainColumn();
  // At home, started on the device store the tour left: checks the music the tour's settings loop
  // switched off was read from the store at start-up, and that the settings page shows it off;
  // logs its reach line and goes back home.
  static platform::Task<bool> ComeBack();
  // The returning player first tries the new server, whose login the server refuses.
  static platform::Task<bool> TryFullServer();
  // On the login screen of a login through the platform SDK (the screen sweep's): the account
  // switch to the desktop module's other account and back, each followed by the front server's
  // answer for that account.
  static platform::Task<bool> SwitchPlatformAccount();
  // On the returning player's login screen (a Dev build): another test account typed into the
  // account input and then their own, each followed by the front server's answer for it.
  static platform::Task<bool> TypeDeveloperAccounts();
  static platform::Task<bool> PlayMiniGame();
  // At home: opens the connection puzzle (game 67) from the mini-game entrance's list of every
  // game and its level choice, strokes the four pipes from the source over the junction to the
  // three ends, waits for the water's flow and the result panel showing the win and the server's
  // progress push answering the pass request, logs its reach line and goes back home.
  static platform::Task<bool> PlayConnectGame();
  // At home: opens the chain shooter (game 75) from the mini-game entrance's list of every game
  // and its level choice, lets the hero's gun shoot at the chain, takes a card of each offer a
  // broken treasure group brings (a weapon the hero does not carry yet, where one is offered),
  // plays until the result panel shows, logs its reach line and goes back home.
  static platform::Task<bool> PlayChainShooter();
  // At home: plays, one after the other, the mini-games the tour plays by the player's taps and
  // drags: the kitchen, the snowball turret, the bricks, the match heroes and the ricochet (each
  // below), back home after each.
  static platform::Task<bool> PlayMiniGamesByHand();
  // At home: opens the kitchen (game 38) from the mini-game entrance's list of every game and its
  // level choice, takes tomato and meat from its menu, washes and cuts them by dragging them into
  // the bucket and the knife onto them, drags both and the oil into the first pot, turns its fire on
  // and off again, serves the cooked stew from its ticket, waits for the result panel showing the
  // win and the server's progress push, logs its reach line and goes back home.
  static platform::Task<bool> PlayKitchen();
  // At home: opens the snowball turret (game 64) from the mini-game entrance's list of every game
  // and its level choice, waits for its start queue, pushes the stick until the figure walks into
  // the room behind the wall, waits for the room's money and taps the call, waits until the turret
  // has hit every enemy and the result panel shows the win with the server's progress push, logs
  // its reach line and goes back home.
  static platform::Task<bool> PlaySnowballTurret();
  // At home: opens the match heroes (game 77) from the mini-game entrance's list of every game and
  // its level choice, taps two neighbouring gems whose swap lines up three every half second
  // (each line becomes a hero that shoots at the enemies) until the result panel shows, logs its
  // reach line (won or lost) and goes back home.
  static platform::Task<bool> PlayMatchHeroes();
  // At home: opens the ricochet (game 69) from the mini-game entrance's list of every game and its
  // level choice, moves the finger over the enemy so that the gun turns after it and taps the
  // playfield to fire, shot after shot (each a little beside the last), until the result panel
  // shows, logs its reach line (won or lost) and goes back home.
  static platform::Task<bool> PlayRicochet();
  // At home: opens the ring bounce (game 33) from the mini-game entrance's list of every game and
  // its level choice, and, whenever the ball heads for a gap, turns the ring by short drags until a
  // whole arc lies in its way, until the result panel shows; logs its reach line (it fails unless
  // a ring was broken and the level won) and goes back home.
  static platform::Task<bool> PlayRingBounce();
  // At home: opens the seven-day ranking from its feature, taps its target page's tab and its gift
  // page's tab, checks that each lists the rows of the sample's ranking gifts (the targets by
  // their draw limit, the gifts on sale), taps the first target's buy button and the first gift's
  // buy button, logs its reach line and goes back home.
  static platform::Task<bool> OpenSevenDayPages();
  // Taps the welfare screen's top-up tabs that show and waits for each one's page.
  static platform::Task<bool> TapWelfarePayTabs(activity::BonusTabWidget& host);
  // Taps a seven-day target row's reward cells, closing each tip; says how many taps were taken.
  static platform::Task<std::string> TapSevenDayTargetRewards(activity::Day7RankTargetItem& cell);
  // At home: opens, one after the other, the mini-games that play by themselves once started (the
  // hero shoots, the runner runs, the towers fire) from the mini-game entrance's list of every game
  // and level 1 of their level choice, lets each play until its result panel shows, logs the
  // result of each in its reach line and goes back home after each.
  static platform::Task<bool> PlayGamesToTheirResults();
  // At home: opens the bricks game (game 41) from the mini-game entrance's list of every game and
  // level 1 of its level choice, drags its paddle with a finger on the screen and lifts it to
  // launch the ball, keeps the paddle under the ball with the finger until the result panel shows,
  // logs the blocks broken in its reach line and goes back home.
  static platform::Task<bool> PlayBricks();
  // At home: asks the server for the seasons of the demo activity, waits for the season entry of
  // the main screen to unlock, taps it, logs the dialog stack with the season's main page and its
  // tab bar, taps the bar's ranking tab and then its quest tab, logs its reach line when each
  // page came, closes them and goes back home.
  static platform::Task<bool> OpenSeason();
  // At home: asks the server for the team-adventure season (in its exploration window), waits for
  // its main-screen entry to unlock, taps it, logs the dialog stack with the adventure's main page,
  // closes it and goes back home.
  static platform::Task<bool> OpenTeamAdventure();
  // At home: taps the harvest's main-screen entry, taps the dice board tab of the season's tab bar,
  // then throws the wood die and follows each walk (closing the pop-ups it opens by a tap beside
  // them) until the server's lap count rises with the hero back on its first cell; logs its reach
  // line, closes the season's pages and goes back home.
  static platform::Task<bool> WalkDiceBoard();
  // At home: taps each main-screen season entry that no other step opens, waits for its season's
  // main page, logs it, closes the season's pages and goes back home; last its reach line.
  static platform::Task<bool> OpenSeasonEntries();
  // The treasure pot, the digit lottery and the totem collection, each from its main screen button:
  // boxes opened and settled, a draw played to its payout, a draw and the album's set claimed.
  static platform::Task<bool> PlaySeasonDraws();
  // At home (DemoScriptAdventure.cpp): the rescue adventure's path from its season entry: a walk to
  // the first monster node, a fight from its stronghold while another attacker's marker flies,
  // and a lightning skip to the next step. Logs its reach line; false (with an Error line) when a
  // step does not come.
  static platform::Task<bool> WalkRescuePath();
  // At home (DemoScriptAdventure.cpp): the team adventure from its entry: a team created from the
  // team tips, the exploration screen's exploration, an attack on its event and the event skipped.
  // Logs its reach line; false (with an Error line) when a step does not come.
  static platform::Task<bool> ExploreTeamAdventure();
  // At home (DemoScriptBoard.cpp): the treasure dig from its entry: its first floor's first cell
  // dug, the chosen treasure found there, the next floor confirmed and opened. Logs its reach line;
  // false (with an Error line) when a step does not come.
  static platform::Task<bool> DigTreasureFloor();
  // At home (DemoScriptBoard.cpp), after DigTreasureFloor: the second floor's grand treasure picked
  // from the choice, then dug by auto-dig, the gathered rewards shown, the floor opened afresh by
  // the next button. Logs its reach line; false (with an Error line) when a step does not come.
  static platform::Task<bool> AutoDigTreasureFloor();
  // At home (DemoScriptBoard.cpp): the board seasons' loops after the treasure dig, one after the
  // other: the golden carrot hunt, the cooking contest's dish, the stadium's records, the carrot
  // board and its reorder.
  static platform::Task<bool> PlayBoardSeasons();
  // At home (DemoScriptBoard.cpp): the golden carrot hunt from its entry: the first cell lit by
  // hand, the auto run up to the golden carrot, its reward box closed and the next floor opened.
  // Logs its reach line; false (with an Error line) when a step does not come.
  static platform::Task<bool> HuntGoldenCarrot();
  // At home (DemoScriptBoard.cpp): the cooking contest from its entry: the cut button's finished
  // dish, its side dishes merged, its show and its settlement closed. Logs its reach line; false
  // (with an Error line) when a step does not come.
  static platform::Task<bool> CookDish();
  // At home (DemoScriptBoard.cpp): the cooking contest's stadium from the contest's tab bar: the
  // records button's list, the latest record's ranking and its bouts round by round, then a dish
  // sent to a seat from its join button. Logs its reach lines; false (with an Error line) when a
  // step does not come.
  static platform::Task<bool> ReadStadiumRecords();
  // At home (DemoScriptBoard.cpp): the harvest's carrot board from its tab bar, with the carrots of
  // the server's new game. Logs its reach line; false (with an Error line) when it does not show.
  static platform::Task<bool> OpenCarrotBoard();
  // Opens the harvest's celebration box from its tab bar and taps its open button.
  static platform::Task<bool> OpenCelebrationBox();
  // At home (DemoScriptBoard.cpp): the farm from its season entry: a chick bought from its shop,
  // grown from its detail, and the grown hen's raise and sell buttons. Logs its reach line; false
  // (with an Error line) when a step does not come.
  static platform::Task<bool> RaiseFarmHen();
  // At home (DemoScriptReach.cpp): the harvest's carrot board from its tab bar, its reorder button
  // tapped and its question confirmed, until the server's answer lays the carrots on other cells.
  // Logs its reach line; false (with an Error line) when a step does not come.
  static platform::Task<bool> ReorderCarrotBoard();
  // At home (DemoScriptTrade.cpp): the trade voyage from its entry: the hub's sea map rolled, the
  // ship walked over the dice and the map event, the settlement closed. Logs its reach line; false
  // (with an Error line) when a step does not come.
  static platform::Task<bool> SailTradeMap();
  // At home (DemoScriptPawnShop.cpp): the pawn shop from its entry: the start's new tabloid opens the
  // newspaper, the best offer closes a deal, the next seller's blind box is bought and its figure
  // shown. Logs its reach line; false (with an Error line) when a step does not come.
  static platform::Task<bool> TradeAtPawnShop();
  // At home (DemoScriptBuilding.cpp): the building board from its entry: the shop's first card
  // dragged onto a free cell and built there, the new hut dragged onto its twin and merged. Logs
  // its reach line; false (with an Error line) when a step does not come.
  static platform::Task<bool> BuildOnBoard();
  // The lucky wheel from its main screen button: a grand prize chosen, then one spin and its reward.
  static platform::Task<bool> PlayDrawWheel();
  // The harvest's new-hero draw from its tab bar: the skill tabs, a skill's detail, one draw revealed.
  static platform::Task<bool> PlayNewHeroDraw();
  // The harvest's gift packs from the new-hero draw's gift button: the coin pack bought once its
  // question is confirmed, the free supply's goods granted and its reward closed.
  static platform::Task<bool> BuyHarvestGifts();
  // The harvest's card board from its tab bar: one flip completes a row, its reward and line shown.
  static platform::Task<bool> PlayFlipCard();
  // The harvest's character collection from its tab bar: a row the player can pay once exchanged
  // from its cost question, one he can pay several times from its redeem box.
  static platform::Task<bool> ExchangeHarvestCollection();
  // The dream tree's galaxy, archer and fish pages from its tab bar: a draw and five draws on each, each
  // to its reward dialog; the archer page's five holds the grand prize and fires the power shot.
  static platform::Task<bool> PlayDreamTreePages();
  // The summoning screen from the main screen's button: the race pools' tab, a race chosen, previewed
  // and drawn once, and the hero pool's tab again.
  static platform::Task<bool> PlaySummonTabs();
  // At home: opens the welfare screen on its month sign-in page, claims the claimable days with
  // the claim button, waits for the server's sign-in push, logs the dialog stack and closes it.
  static platform::Task<bool> ClaimSignIn();
  // At home: asks the server for the dream-tree season, opens its butterfly screen, draws once,
  // waits for the reward dialog at the end of the draw, logs the dialog stack and goes back home.
  static platform::Task<bool> DrawDreamTree();
  // At home: taps the world-map tab, waits for the world screen over the entered world map,
  // logs its position label and the dialog stack, closes it and taps the main tab.
  static platform::Task<bool> VisitWorld();
  // On the base screen: waits for the sawpit's HUD item to show its collect bubble (the output
  // stored since the login's last collection), taps it and waits for the server's answer to take
  // the bubble away; logs its reach line.
  static platform::Task<bool> CollectSawpit(camp::SLBDialog& base);
  // The city's build queue that waits for a research: its lock page, whose go button opens that
  // research in the war college.
  static platform::Task<bool> OpenResearchQueue(camp::SLBDialog& base);
  // On the base screen: taps the first-aid post's HUD item, taps its screen's limit widget's upgrade
  // button and the confirmation's, waits for the server's running upgrade to show in the widget,
  // taps its speed-up button and closes the speed-up screen and the post's (DemoScriptCamp.cpp).
  static platform::Task<bool> UpgradeFirstAidPost(camp::SLBDialog& base);
  // On the base screen: waits for the first-aid post's upgrade to end on its HUD item, taps the
  // finish bubble and waits for the server's next level (DemoScriptCamp.cpp).
  static platform::Task<bool> FinishFirstAidPost(camp::SLBDialog& base);
  // On the base screen: taps the sawpit's HUD item, whose screen's building card's detail button
  // shows the production tip of the lumber yard's sawpit, and closes the screen (DemoScriptCamp.cpp).
  static platform::Task<bool> ShowSawpitOutputTip(camp::SLBDialog& base);
  // On the resource-use screen for `need` gold: taps the one-key entry's button and the question's
  // OK, and waits for the server's gold (DemoScriptCamp.cpp).
  static platform::Task<bool> UseGoldCombination(item::PropsUseDialog& use, std::int64_t need);
  // On the base screen, with the gold for it: taps the third coach camp's HUD item and the build
  // confirmation's OK, waits for the building's end on the HUD item and taps its finish button;
  // logs its reach line (DemoScriptCamp.cpp).
  static platform::Task<bool> BuildCoachCamp(camp::SLBDialog& base);
  // On the base screen: the research column's more button unfolds the home research bar, which is tapped.
  static platform::Task<bool> UnfoldResearchBars(camp::SLBDialog& base);
  // The builder column's wait-queue row, unfolded by the column's more button: its tap tells that
  // nothing waits.
  static platform::Task<bool> TapWaitQueueRow(camp::SLBDialog& base);
  // On the base screen: the beast trainer's upgrade bar asks for help, then opens the upgrade's speed-up screen.
  static platform::Task<bool> SpeedUpTrainerUpgrade(camp::SLBDialog& base);
  // On the base screen, the war college built: opens its screen, its research overview and the
  // recommended skill's tree, starts the skill's research, closes the screens, waits for the
  // research's end on the HUD item, collects it and closes its result (DemoScriptCamp.cpp).
  static platform::Task<bool> StudyAtWarCollege(camp::SLBDialog& base);
  // On the base screen, a skill learnt: opens the recommended skill's tree again, its one-click
  // research for one level more, confirms it and closes its result and the screens
  // (DemoScriptCamp.cpp).
  static platform::Task<bool> QuickLearnAtWarCollege(camp::SLBDialog& base);
  // On the base screen: taps the town gate's planted flag slot, whose flag screen it closes, and
  // its locked slot (DemoScriptCamp.cpp).
  static platform::Task<bool> TapTownGateFlags(camp::SLBDialog& base);
  // On the base screen: taps the city's newcomers bubble, the house's settle bubble (closing the
  // town rating toast the server's count brings), starts the hospital's healing from its screen
  // and taps its healed soldiers bubble, and taps the coach camp's level-up button, whose screen
  // it closes (DemoScriptCamp.cpp).
  static platform::Task<bool> TapCampHudBubbles(camp::SLBDialog& base);
  // At home: opens the world screen from its tab, taps the castle's tile on the map (dragging the
  // map first when the tile is off the screen), waits for the castle's tile detail, taps beside
  // it (its mask) to close it, does the same for a temporary camp's tile, logs its reach line and goes
  // back home.
  static platform::Task<bool> OpenTileDetails();
  // At home: taps the idle chest, logs the reward screen's drops and the dialog stack, claims
  // them, waits for the screen to close and for the server's emptied drops, and goes on home.
  static platform::Task<bool> ClaimIdle();
  // At home: the idle chest again, the reward screen's camp tab, its produce button and its claim
  // button; waits for home and for the server's box started again.
  static platform::Task<bool> ClaimBuildingBox();
  // At home: opens the chat screen, types and sends a Lobby line, waits for the server's echo on
  // the main screen's ticker, logs the ticker rows and the dialog stack, opens the mailbox over the
  // chat screen, logs its mails and the stack, closes both and goes back home.
  static platform::Task<bool> ChatAndMail();
  // At home: opens the arena's main screen, waits for the server's arena and ranking, taps the
  // challenge button, challenges the first opponent of the challenge list (answering the line-up
  // question with OK), watches the replay to the arena result dialog, closes it and goes back home,
  // logging the dialog stack at each of the three screens.
  static platform::Task<bool> PlayArena();
  // At home: waits until the music player plays the home music, the clip named by HomeBgm.
  static platform::Task<bool> HomeMusic();
  // At home: opens the equipment detail page of the first piece the server pushed, logs its name,
  // type, power and attribute rows and the dialog stack, closes it and waits for home.
  static platform::Task<bool> ShowEquipDetail();
  // At home: opens the hero bag, h1's detail and its Dragon Mail's detail page, taps the
  // enchantment button, the first word the next slot can take and the confirm button, waits for
  // the server's record of the piece with the word and its result screen, logs its reach line and
  // goes back home.
  static platform::Task<bool> EnchantWornEquipment();
  // At home: opens the hero bag, h1's detail and its Iron Bow's detail page, taps the forge
  // button, the spare Iron Bow among the forge screen's materials and the forge button, waits for
  // the server's record of the piece with the experience (the spare taken), logs its reach line
  // and goes back home.
  static platform::Task<bool> ForgeWornEquipment();
  // At home: opens the hero bag, h1's detail and its Dragon Mail's detail page, taps the forge
  // button (the awakening of an awakenable piece), the essence cell twice and its minus, then twice
  // the fast and forge buttons, each feeding answered by the piece's record; the second rises the step,
  // whose success screen is closed by a tap beside it; logs its reach line and goes back home.
  static platform::Task<bool> AwakenWornEquipment();
  // At home: opens the hero bag, h3's detail and its star-up tab, taps the page's material card,
  // the spare hero h8 in the material choice and its OK button, then the rise button, waits for
  // the server's record of h3 at its next star (h8 taken), closes the result, logs its reach line
  // and goes back home.
  static platform::Task<bool> RiseStarWithMaterial();
  // The hero list's star rise screen: its first hero's material card filled with the bag's hero
  // card from the material choice, and the rise sent from the screen's rise button.
  static platform::Task<bool> RiseStarFromRiseScreen();
  // At home, after the rise screen's move: opens h5's star-up tab, whose same-hero card the page fills
  // with the spare copy h10 itself, taps the rise button, waits for h5 at its next star (h10 taken),
  // closes the result and goes back home.
  static platform::Task<bool> RiseStarWithSameHero();
  // At home, after the tour's battles: opens h3's detail from the hero bag (hero 7 at its grade's
  // level cap), taps the level page's up button, which opens the grade-up screen, opens the skill
  // the next grade unlocks from its cell and closes it, taps the grade-up button, waits for h3 at
  // grade 1, opens the unlocked skill's detail from the grade-up result, closes both and goes home.
  static platform::Task<bool> GradeUpCappedHero();
  // At home, after the same-hero move: opens h5's star-up tab (star 6), whose next star asks a hero of
  // its race at star 6, taps that card, whose choice opens on the race's heroes (none spare), closes
  // the choice by a tap beside it and goes back home.
  static platform::Task<bool> ShowSameRaceCard();
  // At home: opens the quest screen on its daily tab, logs its rows, taps the claim button of the
  // first complete quest, waits for the server's push that marks it claimed, logs the rows again
  // and goes back home.
  static platform::Task<bool> ClaimQuest();
  // At home: taps the world-map tab, taps the world screen's mark button, logs the mark list's rows
  // and the dialog stack, closes both and taps the main tab.
  static platform::Task<bool> VisitMarkList();
  // At home: opens the friend invite screen, logs its quest rows and the stack, goes back home.
  static platform::Task<bool> OpenFriendInvite();
  // At home: opens the temple achievement screen, logs its quest rows and temples, goes back home.
  static platform::Task<bool> OpenTempleAchievements();
  // At home: opens the merge defence (mini-game 1) as a jump to the game does (its level choice,
  // then level 1's entry button), waits for the first wave's monsters, logs the wave, monsters,
  // timer and gold, buys one hero with the first gold, plays on to the result
  // (PlayMergeDefenceToResult) and goes back home with the game's and the level choice's back
  // buttons.
  static platform::Task<bool> PlayMergeDefence();
  // In the merge defence's first wave: buys a hero whenever the gold pays for one and drags a
  // hero onto another of its kind and level to merge them, until the result panel shows; logs
  // its reach line (DemoScriptMiniGames.cpp).
  static platform::Task<bool> PlayMergeDefenceToResult(std::shared_ptr<minigame::MiniGame1Dialog> game);
  // At home, after the games that play by themselves: the mini-game loops of
  // DemoScriptMiniGames.cpp and DemoScriptMiniGamesMore.cpp one after the other, each back home at
  // its end; false when one fails.
  static platform::Task<bool> PlayMiniGamesPastFirstMoves();
  // At home, after the games that play by themselves passed level 1 of the chain shooter (game
  // 37): opens its level 2 from the level choice, taps the skill button whenever the suns have
  // filled its bar, and plays until the result panel shows; logs its reach line and goes home
  // (DemoScriptMiniGames.cpp).
  static platform::Task<bool> PlayChainLevel2();
  // At home: the word puzzles (game 36) from the entrance, level 1 (the poem: each tile dragged
  // onto its blank with the finger) and, once passed, level 2 (the hunt: a right cell tapped, then
  // each wrong one), each played to its result; logs its reach line (DemoScriptMiniGames.cpp).
  static platform::Task<bool> PlayWordPuzzles();
  // At home: the falling snake (game 68) from the entrance, steered by the finger's swipes over its
  // playfield: level 1 along its way to every apple, to its result, then level 2 (open once level
  // 1 is passed) for its first apples, left by the back button; logs its reach line
  // (DemoScriptMiniGames.cpp).
  static platform::Task<bool> PlaySnake();
  // At home: the tile tray (game 55) at level 1 from the entrance, each tile tapped into the tray
  // in turn until the board is clear, to its result; logs its reach line (DemoScriptMiniGames.cpp).
  static platform::Task<bool> PlayTileTray();
  // At home: the bag merge (game 90) at level 1 from the entrance, two alike items dragged into one
  // cell of the bag to merge into the goal, then level 2's items of several shapes placed and one
  // moved, the next button and the bag cleared; logs its reach line (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayBagMerge();
  // At home: the eater (game 26) at level 1 from the entrance, its stick held by the finger toward
  // the nearest fish it can eat, then toward the bubbles that multiply its score, to its result;
  // logs its reach line (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayEater();
  // At home: the block hop (the entrance's game 1) from the entrance, hopped by its buttons over
  // the holes it sees ahead, then into one, whose fall starts a new run; logs its reach line
  // (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayBlockHop();
  // At home: the stone breaker (game 79) at level 1 from the entrance, its hammer's button tapped
  // five times a second until every layer of stone is broken, to its result; logs its reach line
  // (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayStoneBreaker();
  // At home: the knife thrower (game 32) at level 1 from the entrance, its stick held by the finger
  // toward the nearest loose knife, else the nearest rival or monster, to its result; logs its
  // reach line (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayKnives();
  // At home: the tower defence (game 9) at level 1 from the entrance, its hero dragged by the
  // finger into the lane of each pick-up coming down, else under the lowest monster, to its
  // result; logs its reach line (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayTowerDefence();
  // At home: the path defence (game 23) at level 1 from the entrance, its hero dragged by the
  // finger along the move areas to the bamboo, then left to play on to its result; logs its reach
  // line (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayPathDefence();
  // At home: the road defence (game 40) at level 1 from the entrance, its hero carried by the
  // finger onto each house until it is built, to its result; logs its reach line
  // (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayRoadDefence();
  // At home: the ring locks (game 49) at level 1 from the entrance, its second ring turned by the
  // finger's swipe until its gap meets the first ring's lock, to its result; logs its reach line
  // (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayRingLocks();
  // At home: the typing race (game 73) at level 1 from the entrance, each word it shows typed into
  // its input, to its result; logs its reach line (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayTypingRace();
  // At home: the sound pairs (game 63) at level 1 from the entrance, each call on the left tapped
  // and then its answer on the right, to its result; logs its reach line (DemoScriptMiniGames.cpp).
  static platform::Task<bool> PlaySoundPairs();
  // At home: the river crossing (game 50) at level 1 from the entrance, its officers and thieves
  // seated and the boat sailed along a crossing that keeps every bank safe, to its result; logs
  // its reach line (DemoScriptMiniGames.cpp).
  static platform::Task<bool> PlayRiverCrossing();
  // At home: the tunnel (game 70) from the entrance, levels 1 and 2 (open once level 1 is passed),
  // the next platform turned onto the floor with the arrows before each landing, each to its
  // result; logs its reach line (DemoScriptMiniGames.cpp).
  static platform::Task<bool> PlayTunnel();
  // At home: the throwing game (game 25) at level 1 from the entrance, each throw tilted by the
  // finger's drag over the playfield, five degrees higher each time, until every enemy is blasted;
  // logs its reach line (DemoScriptMiniGames.cpp).
  static platform::Task<bool> PlayThrowing();
  // At home: the card duel (game 19) at level 1 from the entrance, the first card of the hand
  // played on each of the player's turns, to its result; logs its reach line
  // (DemoScriptMiniGames.cpp).
  static platform::Task<bool> PlayCardDuel();
  // At home: the coin cart (game 6) at level 1 from the entrance, a step back by its down button,
  // then driven up to its goal by the held up button, to its result; logs its reach line
  // (DemoScriptMiniGames.cpp).
  static platform::Task<bool> PlayCoinCart();
  // At home: the maze (game 7) at level 1 from the entrance, walked by its arrow buttons along the
  // shortest way to each enemy in turn, to its result; logs its reach line
  // (DemoScriptMiniGames.cpp).
  static platform::Task<bool> PlayMaze();
  // At home: the match board (game 78) at level 1 from the entrance, the swaps found by looking a
  // few moves ahead for the threes that clear a way from the board's top middle to its bottom,
  // each tapped tile by tile, to its result; logs its reach line (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayMatchBoard();
  // At home: the snowball chain shooter (game 4) at level 1 from the entrance, its hero dragged by
  // the finger under the chain's lowest segment each frame so that its snowballs meet the chain, to
  // its result; logs its reach line (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlaySnowballChain();
  // At home: the mixed puzzles (mini-game row 92: games 13 and 31 in turn) from the entrance at
  // level 1: game 13's figures tapped, then, once the row changes to game 31, its money dragged
  // onto the scene's target, to the row's result; logs its reach line (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayMixedPuzzles();
  // At home: the drill chain shooter (game 44) at level 1 from the entrance, its play area tapped
  // each time the swinging drill is back and ready, so that it thrusts at the chain, to its
  // result; logs its reach line (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayDrillChain();
  // At home: the sum-to-ten board (game 54) at level 1 from the entrance, its numbers that make
  // ten dragged onto each other along their rows and columns, the drops found by looking a few
  // moves ahead as a player does, to its result; logs its reach line (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlaySumTen();
  // At home: the pig pen (game 24) at level 1 from the entrance, each pig tapped once in an order
  // in which its way out is free when its turn comes, to its result; logs its reach line
  // (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayPigPen();
  // At home: the sliding merge board (game 14) at level 1 from the entrance, a tile swiped by the
  // finger toward the like tile it lines up with until their merges make the level's target, to
  // its result; logs its reach line (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlaySlidingMerge();
  // At home: the number slots (game 62) at level 1 from the entrance, each number tile dragged by
  // the finger onto the slot that asks for its number, to its result; logs its reach line
  // (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayNumberSlots();
  // At home: the quiz duel (game 45) at level 1 from the entrance, the right answer of each of the
  // player's questions tapped, the robot's turns between, to its result; logs its reach line
  // (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayQuizDuel();
  // At home: the gate runner (game 29) at level 1 from the entrance, its shooter dragged by the
  // finger under the monster nearest the wall each frame, to its result; logs its reach line
  // (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayGateRunner();
  // At home: the weight runner (game 22) at level 1 from the entrance, its figure dragged by the
  // finger into the lane whose items, read ahead from the level's roads, bring it furthest toward
  // its target, to its result; logs its reach line (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayWeightRunner();
  // At home: the score runner (game 21) at level 1 from the entrance, its runner dragged by the
  // finger, wave by wave, into the lane of a way through the level's roads (read ahead) that
  // keeps it alive with the highest number, to its result; logs its reach line
  // (DemoScriptMiniGamesMore.cpp).
  static platform::Task<bool> PlayScoreRunner();
  // At home: opens the grid room mode's main screen from its button in the mini-game entrance,
  // taps start, seats the first offered hero, taps match, waits through the matchmaking for the
  // match's first stage, logs its players, rooms and countdown, walks the player
  // (WalkGridRoomPlayer), leaves the mode's screens and goes back to the home scene, which is back
  // once the stack has the shape it had before the match.
  static platform::Task<bool> PlayGridRoom();
  // In the grid room's match: waits for the search for a room, holds the joystick up and to the
  // right, into the wall above the player on the sample map, until the player has slid along it,
  // lets go, waits for the second player to have gone round the wall's end and logs its reach line.
  static platform::Task<bool> WalkGridRoomPlayer(std::shared_ptr<minigame::EvilDialog> game);
  // Before that walk (the wall's left half) and after it (its right half, reached along the wall):
  // holds the joystick straight up, head-on into the wall, until the player has slid half a unit
  // along it, left on the left half, right on the right half; logs its reach line
  // (DemoScriptMiniGames.cpp).
  static platform::Task<bool> PushGridRoomPlayerHeadOn(std::shared_ptr<minigame::EvilDialog> game, bool rightHalf);
  // After the pushes: holds the joystick down and to the left, away from the wall, until the
  // player has gone a unit down and a unit left; logs its reach line (DemoScriptMiniGames.cpp).
  static platform::Task<bool> WalkGridRoomPlayerDownLeft(std::shared_ptr<minigame::EvilDialog> game);
  // Then: holds the joystick straight to the left until the player has gone a unit to the left
  // on its row; logs its reach line (DemoScriptMiniGames.cpp).
  static platform::Task<bool> WalkGridRoomPlayerLeft(std::shared_ptr<minigame::EvilDialog> game);
  // After the walk: once the camera has stopped gliding after the player, drags the map with the
  // mouse and zooms it with the wheel, then lets the match go on until its battle preparation,
  // where every player has a room and the boss walks to the player's door; logs its reach line
  // (DemoScriptMiniGames.cpp).
  static platform::Task<bool> PlayGridRoomMatch(std::shared_ptr<minigame::EvilDialog> game);
  // At home: starts the battle-experience scene as its start-up path does (the scene of that type,
  // the one a battle begun on its screen returns to), waits for its set-up screen, logs the heroes
  // it offers and the battle types, then goes back to the home scene.
  static platform::Task<bool> VisitBattleExperience();
  // At home: opens the travel board from its feature entry and throws the die until the hero has
  // gone round the ring back to its first grid, taking each event the server hands out on arrival
  // to its result (the reward tip, the reward dialog, the house upgraded, the chats confirmed, the
  // companion picked, the choice answered and its own die, the companions' popups closed), logs
  // its reach line and goes back home.
  static platform::Task<bool> WalkTravelBoard();
  // At home: taps the world-map tab, the first team's icon on the map and the team screen's coach
  // button, opens the coach camp's part tab, puts the best parts on with its one-key button, picks
  // the worn part of the first slot, adds its two twins on the compose tab and strengthens it,
  // waits for the server's part record to show in the slot and on the compose panel, logs its
  // reach line and goes back home.
  static platform::Task<bool> ComposeCampPart();
  // On the compose panel of the chosen part: its case, its next row's preview and a material chosen.
  static platform::Task<bool> LookAtComposePanel(camp::PartCompose& compose);
  // On the part tab with a slot chosen: the first offered part's detail opened and closed.
  static platform::Task<bool> LookAtPartCandidate(camp::SlgPart& tab);
  // At home: visits Cid's base from his profile, opens his message board from its building, likes it,
  // leaves a message through the writing screen, sees it listed and a second one refused; back home.
  static platform::Task<bool> LeaveMessageOnVisitedBoard();
  // At home: opens the community screen from the game club's entry, turns it to the survey page,
  // whose button opens the survey's address in the browser, and closes it (DemoScriptSurvey.cpp).
  static platform::Task<bool> OpenPlayerSurvey();
  // At home: the wall's exchange from the wall screen's exchange button: a recipe chosen and exchanged; back home.
  static platform::Task<bool> ExchangeAtWall();
  // On the housekeeper's daily page: the shop card's discount picked and a good chosen in its goods chooser.
  static platform::Task<bool> ChooseShopCardGoods(home::HouseKeeperDialog& keeper);
  // On the world map: the own camp's decoration button opens the skin screen, whose coach tab and team
  // tabs turn, the active skill shows its tip, and a locked wagon skin is unlocked and worn; back home.
  static platform::Task<bool> DressCoachInSkin();
  // At home: opens the decorate screen from the base screen's decoration button, ticks its only-owned
  // box and turns its camp, building and set pages, which list only what the player holds; back home.
  static platform::Task<bool> ShowOwnedDecorations();
  // At home: opens the bag from its feature entry, taps the hero selection box's cell and the use
  // button, checks that the use dialog's choice panel lists the box's two hero choices, closes it,
  // taps the selected item's large cell for its tip and checks the same panel there, logs its
  // reach line and goes back home.
  static platform::Task<bool> OpenSelectBox();
  // At home: opens the bag from its feature entry, the relic piece box's use dialog and the hero
  // piece box's, taps the first choice of each (the relic's detail, the shard's tip), closes what
  // it opened, logs its reach line and goes back home.
  static platform::Task<bool> TapSelectBoxChoices();
  // On the base screen: taps the third coach camp's HUD item, whose build confirmation lacks gold, and
  // its OK button, which opens the gold's source screen with the count the building needs; taps the
  // source of the items that make gold, which opens the resource-use screen for that count with the
  // convertible items the bag holds, and its one-key entry's peek button, which shows the proposed
  // combination; logs its reach line and closes the three screens.
  static platform::Task<bool> MakeGoldForCoachCamp(camp::SLBDialog& base);
  // At home: opens the bag from its feature entry and taps its pieces tab, whose cells draw the
  // shards with their race and star marks; opens the seven-day ranking from its feature entry and
  // taps its reward tab, whose rows list the ranking's reward steps; logs their reach lines and
  // goes back home.
  static platform::Task<bool> OpenBagPiecesAndRankRewards();
  // The bag's pages: one-key use and compose, an item used after its question, a buff item over
  // its buff, and the details of a spare bow, gemstone and camp part with the bow's forge.
  static platform::Task<bool> PlayBagPages();
  // The bag's items of a kind with a tip of its own: the falcon banner's large cell opens the
  // town-gate flag's preview, the stone wall skin's the wall skin's detail (DemoScriptBag.cpp).
  static platform::Task<bool> ShowBagKindTips();
  // The bag's jewelry sub-tab: a spare ring's tip locked and unlocked, three rings composed from
  // its compose button, the spare pendant broken down from its tip's decomposition
  // (DemoScriptJewelry.cpp).
  static platform::Task<bool> ComposeAndDecomposeJewels();
  // At home: opens the grand housekeeper from its feature entry, sets its daily cards' options
  // (the shop card's ticks and refresh count, the ticks of the others), runs them and closes their
  // result, taps its world tab, sets a plan on
  // its rhino, snake and snow monster cards (the first team's choice, the level and times bars),
  // taps the run button, waits for the result screen, logs its reach line and goes back home.
  static platform::Task<bool> RunHouseKeeperWorldMissions();
  // At home: drags the main screen's housekeeper figure to the middle of the screen and lets it go;
  // it flies and walks back to its home spot (DemoScriptHouseKeeper.cpp).
  static platform::Task<bool> FlyHouseKeeperHome();
  // At home: opens the hero list, the first hero's detail and its gem tab, taps the strengthen
  // tab and a spare gem's cell, taps the strengthen button, waits for the server's record of the
  // worn gem at its next level, logs its reach line and goes back home.
  static platform::Task<bool> StrengthenGem();
  // The gem dust fed from the strengthen panel's one-key fill, its minus button and its cell;
  // what was fed ("item 5301 x3 ..."), empty (with an Error line) when a step fails.
  static platform::Task<std::string> FeedGemDust(gear::UnitGemStrong& panel);
  // The pet loop (DemoScriptGear.cpp): the seated pet levelled, trained, its result kept and
  // trained automatically until the player stops it.
  static platform::Task<bool> TrainPet();
  // On the gem page the strengthen loop leaves open: the stage tab's grade stones and a spare gem
  // raise the worn gem's row (DemoScriptGear.cpp).
  static platform::Task<bool> RaiseGemStage(gear::GemDialog& gems);
  // From the same page: the put-on panel's inherit button, the raised gem kept and another hero's
  // weaker gem eaten by the inheritance screen (DemoScriptGear.cpp).
  static platform::Task<bool> InheritGem(gear::GemDialog& gems);
  // From the same page: the worn gem's tip, opened by a second tap on its slot, resets the gem, and
  // the returned materials' screen that the answer opens is closed (DemoScriptGear.cpp).
  static platform::Task<bool> ResetGem(gear::GemDialog& gems);
  // The first artifact contract's follower and captain taken off and set again from the hero list
  // of its formation screen (DemoScriptGear.cpp).
  static platform::Task<bool> ArrangeArtifactContract();
  // The same contract's captain taken off and seated again from the contracts' screen's captain
  // cell and its appointment (DemoScriptContract.cpp).
  static platform::Task<bool> AppointContractCaptain();
  // Hero h1's artifact awakened from its awakening screen to its step's top, the breakthrough offered,
  // then reset from the reset's box (DemoScriptArtifactAwake.cpp).
  static platform::Task<bool> AwakenArtifact();
  // Hero h7's artifact at star 10 on its star screen's stage page: its skill's tip, the slot
  // cleaned and a skill chosen from the empty slot's offer (DemoScriptArtifactAwake.cpp).
  static platform::Task<bool> ShowArtifactStageSkills();
  // Hero h1's worn pet from its detail's pet slot: the pet's info, its train button and the
  // training screen's empty skill slot, which opens the awakening (DemoScriptGear.cpp).
  static platform::Task<bool> OpenWornPetFromHeroDetail();
  // From the bag on the base screen: the Week Gift's use dialog lists its days, and the first
  // day's tap opens the tip of its item (DemoScriptItems.cpp).
  static platform::Task<bool> TapTimeGiftDay();
  // Halidom 1's advanced engraving confirmed from its question and its result given up
  // (DemoScriptHalidom.cpp).
  static platform::Task<bool> EngraveHalidomAdvanced();
  // The equipment smelting's recipe chosen from its choice and smelted once (DemoScriptSmelting.cpp).
  static platform::Task<bool> SmeltForgeStones();
  // The star-14 hero's high star-up page turned to its arena skills and back, the next star's
  // arena skill's detail opened from its cell (DemoScriptHighStar.cpp).
  static platform::Task<bool> ShowHighStarArenaSkill();
  // Hero h1's skin screen from its detail's skin button, the Ash Coat it lacks shown from its cell
  // and its activation, short of shards, opening their sources (DemoScriptSkins.cpp).
  static platform::Task<bool> ShowLackedHeroSkin();
  // At home: opens the altar from its feature entry, taps its first cell, picks the spare hero h3
  // in the hero choice and taps its OK button, waits for the server's record of the hero on the
  // cell and closes the seating result, taps the cell again and confirms the take-off box, waits
  // for the record of the hero off the altar, logs its reach line and goes back home.
  static platform::Task<bool> SeatAltarHero();
  // At home (DemoScriptAltar.cpp): opens the altar from the main screen's button, shows its equipment
  // and gem pages with a piece's detail each, speeds up the cooling cell, unlocks the next cell,
  // finishes it at once and makes it valid, logs its reach line, taps the tab bar's contract tab and
  // its back button, and goes back home.
  static platform::Task<bool> TendAltarCells();
  // At home (DemoScriptBond.cpp): opens the detail of the spare hero h8 from the hero bag, its bond
  // button and the bond screen's partner cell, picks h7 in the partner choice and taps its OK
  // button, waits for the bond on the bond screen, undoes it through the same choice, logs its reach
  // line and goes back home.
  static platform::Task<bool> BondSpareHeroes();
  // At home (DemoScriptCompanion.cpp): opens the companions' main screen, companion 1's cultivation
  // screen and its skill screen, taps the locked next skill and the first skill, upgrades the skill
  // once and then runs it automatically a level further from the elevate screen, waits for the
  // run's overview, logs its reach line and goes back home.
  static platform::Task<bool> TrainCompanionSkill();
  // At home (DemoScriptCompanion.cpp): opens the students' screen, taps study slot 2's tab and slot
  // 1's, taps the study button, waits for the progress counted up to the server's study push, logs
  // its reach line and goes back home.
  static platform::Task<bool> StudyWithStudent();
  // At home (DemoScriptGlacier.cpp): opens the glacier board, taps the frost shrine cell of its first
  // row, confirms it, picks its second blessing, waits for the server's record of the cell done,
  // logs its reach line; takes the crossroads of the second row by its first way, edits the glacier
  // line-up it opens from its list and taps its fight button, logs those reach lines and goes back
  // home.
  static platform::Task<bool> TakeGlacierShrine();
  // At home (DemoScriptChamp.cpp): opens the championship from the world screen's entry, replays the
  // first qualifier record from the battle screen's record button to its result screen, fights a
  // fresh qualifier from its battle button to its result, opens the rankings from its rank button
  // and turns them to the bets' page, opens the schedule from the tab bar, replays group 2's
  // last-sixteen match from its record's preview through its round cards to the match's result
  // screen, logs its reach line and goes back home.
  static platform::Task<bool> ReplayChampRecords();
  // At home (DemoScriptRank.cpp): opens the ranking entry from the main screen's rank button, the
  // pet and power rankings from their cards and the water race ranking from the race page's card,
  // each back by its back button, logs its reach line and goes back home.
  static platform::Task<bool> VisitRankings();
  // At home (DemoScriptBabel.cpp): opens the babel tower from the main screen's button, takes the
  // chest floor's draw by the start button, opens the next floor's line-up by it and closes it, buys
  // a ticket from the ticket cell's add button, logs its reach line and goes back home.
  static platform::Task<bool> ClimbBabelTower();
  // At home (DemoScriptPass.cpp): opens the pass screen from the trial tower's pass button, turns
  // each kind tab and back to the trial tab, whose go button leads to the trial tower, logs its
  // reach line and goes back home.
  static platform::Task<bool> TurnPassTabs();
  // At home (DemoScriptPass.cpp): opens the harvest's pass page from its tab bar, claims the event
  // pass's reached free level and its paid line's reached levels from their cells, logs its reach
  // line and goes back home.
  static platform::Task<bool> ClaimHarvestEventPass();
  // At home (DemoScriptQuest.cpp): opens the quest screen from the main screen's quest button,
  // turns to its weekly and achievement tabs, opens the level bar's rewards, claims the level the
  // points reach and the complete achievement's row, logs its reach line and goes back home.
  static platform::Task<bool> ClimbAchievements();
  // At home (DemoScriptReport.cpp): opens the chat from the main screen's lobby ticker, another
  // player's card from the head of that player's line, reports the player from the card with the
  // second reason and a typed text, logs its reach line and goes back home.
  static platform::Task<bool> ReportFromChatCard();
  // At home (DemoScriptTenDraw.cpp): draws ten on the summoning screen's standard side, skips the
  // results' reveal while it runs and closes the results by a second tap, logs its reach line and
  // goes back home.
  static platform::Task<bool> SkipTenDrawReveal();
  // At home (DemoScriptMining.cpp): opens the mining map from the world screen's mining entry, taps
  // the gold vein's cell and Cid's pit, opens and closes the fight screen's bonus panel, taps its
  // fight button (and OK on the line-up question), waits for the fight replayed to its result,
  // closes it, logs its reach line and goes back home.
  static platform::Task<bool> FightForMiningPit();
  static platform::Task<bool> OccupyAndRecallPits();
  // In the mining gift shop (DemoScriptMining.cpp): taps the free crate's get button and waits for
  // the server's pay records to count the claim, then logs its reach line.
  static platform::Task<bool> ClaimMinersCrate(std::shared_ptr<contest::LodeCashDialog> shop);
  // At home (DemoScriptSelectBox.cpp): opens the bag from the base screen, the hero selection box's
  // use dialog, picks its first hero card and taps OK, waits for the server's record of the box used
  // and the card got, logs its reach line and goes back home.
  static platform::Task<bool> PickFromSelectBox();
  // At home (DemoScriptSelectBox.cpp): the bag's daily time gift opened in its use dialog, which lists
  // its days (the first claimed, the others open); OK claims the next day, which the server records.
  static platform::Task<bool> ClaimTimeGiftDay();
  // At home: opens the hero bag, taps its break button, taps two race tabs of the break screen and
  // the spare hero h4 among its candidates, taps the break button, waits for the server to take the
  // hero's record away, logs its reach line and goes back home.
  static platform::Task<bool> BreakSpareHero();
  static platform::Task<bool> RiseHighStarHero();
  // At home (DemoScriptAwake.cpp): opens the star-up tab of h7 (at the top star) from the hero bag,
  // taps its awakening page's awaken button, waits for the awakened record and its result, taps the
  // result's back button, logs its reach line and goes back home.
  static platform::Task<bool> AwakeTopStarHero();
  // At home: taps the assist tab, its daily dungeon entry, the first dungeon and its challenge
  // button, plays the battle to its end by its own result check (won), and is back home from the
  // dungeon's detail that the battle's exit opens.
  static platform::Task<bool> PlayDailyDungeon();
  // On the daily dungeon's detail after its battle (DemoScriptDungeon.cpp): taps its previous and
  // next buttons, checks the levels they turn to and logs its reach line. False (with an Error
  // line) when a step does not come.
  static platform::Task<bool> TurnDungeonLevels();
  // At home: taps the assist tab, its trial tower entry, the tower's start button and the trial
  // line-up's fight button (and fight on the skip offer when the line-up may skip the floor), plays
  // the battle to its end by its own result check (won), and is back home from the tower's screen
  // that the battle's exit opens.
  static platform::Task<bool> PlayTrialTower();
  // At home: taps the assist tab, its temple entry, today's temple on the temple screen and its
  // level screen's fight button (and fight on the skip offer when the line-up may skip the level),
  // plays the battle to its end by its own result check (won), and is back home from the temple
  // screen that the battle's exit opens, with one pass of the day used.
  static platform::Task<bool> PlayTemple();
  // On the trial tower's screen after its first floor (DemoScriptTower.cpp): claims the floor's
  // award from the award button, opens and closes the awards' list, switches the auto-challenge on
  // (OK on its question) and breaks it by a touch beside it, and logs its reach line. False (with an
  // Error line) when a step does not come.
  static platform::Task<bool> TendTrialTower(std::shared_ptr<modes::TowerDialog> tower);
  // At home after the trial tower (DemoScriptTower.cpp): the main screen's chapter auto-battle
  // button tapped without the month and lifetime cards it needs stays off; logs its reach line.
  // False (with an Error line) when a step does not come.
  static platform::Task<bool> TapChapterAutoBattle();
  // At home (DemoScriptNet.cpp): the local server drops the player's socket, and the client logs in
  // again silently; drops it again while refusing new connections, until the client's relogin
  // window is used up and its relogin offer is shown, whose retry button the script taps once the
  // server takes connections again; then takes the session over as a login from another device
  // does, and the script taps the box's OK and logs in again through the login screens to the main
  // screen. Logs its reach line; false (with an Error line) when a step does not come.
  static platform::Task<bool> LoseConnection();
  // At home (DemoScriptWorld.cpp): on the world map, taps Bob's stone quarry and its attack button
  // (the march order closed unsent), then the free gold mine, its reward box and its collect button,
  // and confirms the collection's march order for the first team, which the server answers with the
  // team marching there; logs its reach line, back home. False (with an Error line) when a step does
  // not come.
  static platform::Task<bool> CollectFromResources();
  // At home (DemoScriptWorld.cpp): on the world map, pinches the map outward one detail level at a
  // time (the marches, then the tiles' units, then the whole map's castles and camps show as
  // icons) and back to the nearest level; logs its reach line, back home. False (with an Error
  // line) when a level does not come.
  static platform::Task<bool> ZoomOverWorld();
  // At home (DemoScriptWorld.cpp): on the world map, taps the slime den and its attack button (the
  // conquest's march order with its cost, closed unsent), then the central castle (castle 11), its
  // enter button and the central castle's commendation button; on the titles' screen searches players,
  // drags the first one found onto an empty seat, searches clans and opens the first one's
  // members, and confirms the pending title; then tends clan Nine's castle, Dee's camp, the shut
  // castle 31 and the player's own stronghold, temporary camp and gathering from their details; logs
  // its reach lines, back home. False (with an Error line) when a step does not come.
  static platform::Task<bool> CommendFromCentralCastle();
  // On the battle-experience set-up screen (DemoScriptExperience.cpp): seats the first offered hero,
  // opens its editor from its soldiers icon, adds an attribute row (and removes and adds it again),
  // types its value, closes the editor and checks the seated hero took the value, then taps the
  // hero off the team; logs its reach line. False (with an Error line) when a step does not come.
  static platform::Task<bool> EditExperienceHero(std::shared_ptr<modes::BattleExperienceDialog> screen);
  // The first offered hero seated again, the forest's map typed and fight tapped: the battle of
  // that map shows on the battle screen.
  static platform::Task<bool> FightExperienceBattle(std::shared_ptr<modes::BattleExperienceDialog> screen);
  // The first offered hero seated again, the clan boss's battle type picked, the serpent's season
  // and its den's map typed and fight tapped: the snake crawls in on the battle screen.
  static platform::Task<bool> FightExperienceSnake(std::shared_ptr<modes::BattleExperienceDialog> screen);

 public:
  // The local game server inside the client (--peers), whose faults the connection loop asks for;
  // null without local peers.
  static inline devserver::GameServer* Server = nullptr;
};

}  // namespace client
