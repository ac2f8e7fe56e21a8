// The tour's battle modes: the daily dungeon, the trial tower's first floor, the temple, the losing
// section, the fight info, the test fight and mini-game 74's hero trial, each fought through a stage
// battle and left for home; and the battle-experience scene reached as its start-up path reaches it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptMiniGames.h"
#include "DemoScriptSteps.h"
#include "DemoScriptWaits.h"
#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/draws/ActivityNewHeroDiaryDialog.h"
#include "battle/core/BattleWorld.h"
#include "battle/core/StatsData.h"
#include "battleui/BattleDialog.h"
#include "config/SystemUnlockID.h"
#include "config/Temple.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "game/GmServices.h"
#include "home/MainDialog.h"
#include "home/idle/IdleNode.h"
#include "item/ItemData.h"
#include "minigame/framework/MiniGameChooseTemplateDialog.h"
#include "minigame/framework/MiniGameEntrance.h"
#include "modes/AssistNavDialog.h"
#include "modes/battle/BattleSkipDialog.h"
#include "modes/chapter/ChapterData.h"
#include "modes/chapter/ChapterHelper.h"
#include "modes/dungeon/DailyDungeonData.h"
#include "modes/dungeon/DailyDungeonDialog.h"
#include "modes/lineup/BattleExperienceDialog.h"
#include "modes/lineup/GroupOperateData.h"
#include "modes/lineup/ModeGroupDialogs.h"
#include "modes/temple/TempleData.h"
#include "modes/temple/TempleDialog.h"
#include "modes/tower/TowerDialog.h"
#include "modes/tower/TowerHelper.h"
#include "net/messages/enums.pb.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "replay/ui/CombatDialog.h"
#include "replay/ui/CombatStatDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "view/scene/SceneHelper.h"

namespace client {

namespace detail_DemoScript {

// The sample map that the sample line-up loses: the section after the chapter battle.
constexpr std::int32_t kLosingMap = 104;

// The daily dungeon's first level is fought on the forest's map.
constexpr std::int32_t kDailyDungeonMap = 101;

// After a mode's fight button: the skip offer a line-up strong enough is given first, or the
// battle itself. `fight` taps fight on the offer when one came (the player fights instead) and
// does nothing when the battle came at once; `shown` is false (with an Error line) when neither
// came. `what` names the mode in the log ("the trial's skip offer").
struct SkipOffer {
  bool shown = false;
  bool offered = false;
  std::function<bool()> fight;
};

platform::Task<SkipOffer> AwaitSkipOffer(std::string what) {
  std::shared_ptr<modes::BattleSkipDialog> skip;
  const auto next = [&] {
    skip = Visible<modes::BattleSkipDialog>("BattleSkipDialog");
    return skip || Visible<battle::BattleDialog>("BattleDialog");
  };
  const std::string wait = "the " + what + "'s skip offer or its battle";
  if (!co_await WaitFor(next, wait.c_str())) co_return SkipOffer{};
  SkipOffer out;
  out.shown = true;
  out.offered = skip != nullptr;
  std::weak_ptr<modes::BattleSkipDialog> weak = skip;
  skip.reset();
  const std::string tap = "fight on the " + what + "'s skip offer";
  out.fight = [weak, offered = out.offered, tap] {
    if (!offered) return true;
    auto d = weak.lock();
    return Click(d ? d->_btnRevert : nullptr, tap.c_str());
  };
  co_return out;
}

// Waits for the line-up screen `name` (of type Dialog) with every seat filled and its fight button;
// the seated heroes' uids (" a b c"), or nothing (with the wait's Error line) when it does not come.
template <class Dialog>
platform::Task<std::optional<std::string>> WaitSeatedLineUp(std::string name, std::string what) {
  std::shared_ptr<Dialog> group;
  auto seated = [&] {
    group = Visible<Dialog>(name.c_str());
    modes::IGroupOperateData* data = group ? group->GetGroupOperateData() : nullptr;
    return data && data->GetEmptySeatID() == 0 && group->_fightBtn;
  };
  if (!co_await WaitFor(seated, what.c_str())) co_return std::nullopt;
  std::string heroes;
  for (const auto& h : group->GetGroupOperateData()->GetSortedInfos()) heroes += " " + h->HeroUid;
  co_return heroes;
}

}  // namespace detail_DemoScript

platform::Task<bool> DemoScript::PlayDailyDungeon() {
  using namespace detail_DemoScript;
  if (!co_await TapAssistEntry(config::SystemUnlockID::DailyDungeon, "daily dungeon")) co_return false;
  auto dungeons = co_await WaitVisible<modes::DailyDungeonDialog>(
      "DailyDungeonDialog", "the daily dungeons' screen",
      [](const modes::DailyDungeonDialog& d) { return d._list && d._list->NumChildren() > 0; });
  if (!dungeons) co_return false;
  // The first dungeon open to a challenge: unlocked, with a level left to pass.
  modes::DailyDungeonItem* item = nullptr;
  for (int i = 0; i < dungeons->_list->NumChildren() && !item; ++i) {
    auto* cell = dynamic_cast<modes::DailyDungeonItem*>(dungeons->_list->GetChildAt(i));
    if (cell && cell->_model && cell->_model->IsUnlock(false) && !cell->_model->IsMaxLevel()) item = cell;
  }
  if (!item) co_return Shows(false, "a daily dungeon open to a challenge");
  const std::int32_t dungeonId = item->_model->ID;
  if (!Click(item->_btnEntry, "the daily dungeon's entry")) co_return Shows(false, "a daily dungeon's entry");
  auto detail = co_await WaitVisible<modes::DailyDungeonDetailDialog>("DailyDungeonDetailDialog", "the daily dungeon's detail");
  if (!detail) co_return false;
  std::weak_ptr<modes::DailyDungeonDetailDialog> weak = detail;
  detail.reset();
  dungeons.reset();
  const auto challenge = [weak] {
    auto d = weak.lock();
    return Click(d ? d->_btnChallenge : nullptr, "the daily dungeon's challenge button");
  };
  if (!co_await PlayBattle(kDailyDungeonMap, 1, "the daily dungeon", challenge)) co_return false;
  // The battle's exit comes back to the dungeon's detail over the daily dungeons' screen.
  auto& dialogs = ui::UIDialogManager::Instance();
  const auto reopened = [&] { return dialogs.GetDialog("DailyDungeonDetailDialog") != nullptr; };
  const bool back = co_await WaitFor(reopened, "the daily dungeon's detail after its battle");
  if (back && !co_await TurnDungeonLevels()) co_return false;
  const std::vector<std::string> opened = {"DailyDungeonDetailDialog", "DailyDungeonDialog", "AssistNavDialog"};
  if (!co_await LeaveAssist(opened, "the daily dungeon")) co_return false;
  if (!back) co_return false;
  core::Log::Info("[Demo] reach: daily dungeon played from the assist tab's entry: map " + std::to_string(kDailyDungeonMap) +
                  " won, back at the dungeon's detail (dungeon " + std::to_string(dungeonId) + ")");
  co_return true;
}

platform::Task<bool> DemoScript::PlayTrialTower() {
  using namespace detail_DemoScript;
  // The trial tower's first floor is fought on the forest's map (its Trial row).
  constexpr std::int32_t kTrialMap = 101;
  const std::int32_t floor = core::ServerNumber::HeldSum(modes::TowerHelper::CurrentAwardId(), 1);
  if (!co_await TapAssistEntry(config::SystemUnlockID::Tower, "trial tower")) co_return false;
  auto tower = co_await WaitVisible<modes::TowerDialog>("TowerDialog", "the trial tower's screen");
  if (!tower) co_return false;
  if (!Click(tower->_startBtn, "the trial tower's start button")) co_return Shows(false, "the trial tower's start button");
  tower.reset();
  auto group = co_await WaitVisible<modes::TrialGroupDialog>("TrialGroupDialog", "the trial's line-up");
  if (!group) co_return false;
  if (!Click(group->_fightBtn, "the trial line-up's fight button")) co_return Shows(false, "the trial line-up's fight button");
  group.reset();
  // A line-up strong enough for the floor is offered the skip first; the player fights instead.
  const SkipOffer skip = co_await AwaitSkipOffer("trial");
  if (!skip.shown) co_return false;
  const bool offered = skip.offered;
  if (!co_await PlayBattle(kTrialMap, 1, "the trial tower", skip.fight)) co_return false;
  // The battle's exit opens the tower's screen again over the main screen, one floor higher.
  auto back = co_await WaitVisible<modes::TowerDialog>("TowerDialog", "the trial tower's screen after its battle");
  if (!back) co_return false;
  const std::int32_t cleared = modes::TowerHelper::CurrentAwardId();
  if (!co_await TendTrialTower(back)) co_return false;
  Click(back->_backBtn, "the trial tower's back button");
  back.reset();
  const std::vector<std::string> opened = {"TowerDialog", "TrialGroupDialog", "AssistNavDialog"};
  if (!co_await LeaveAssist(opened, "the trial tower")) co_return false;
  if (!co_await TapChapterAutoBattle()) co_return false;
  if (cleared != floor) co_return Shows(false, "the trial tower's cleared floor " + std::to_string(floor));
  core::Log::Info("[Demo] reach: trial tower played from the assist tab's entry: floor " + std::to_string(floor) + " on map " +
                  std::to_string(kTrialMap) + " won" + (offered ? " (fought past its skip offer)" : "") +
                  ", back at the tower's screen");
  co_return true;
}

platform::Task<bool> DemoScript::PlayTemple() {
  using namespace detail_DemoScript;
  // Today's temple (the login holds no temple message, so the first in order, the fire temple) is
  // fought on its level row's map; its line-up is the temple plan of its race.
  constexpr std::int32_t kTempleMap = 101;
  const config::Temple* today = modes::TempleHelper::GetTodayTempleConfig();
  if (!today) co_return Shows(false, "today's temple");
  const pbproto::HeroRaceType race = today->Race;
  const std::int32_t passed = modes::TempleHelper::GetPassedTimes();
  if (!co_await TapAssistEntry(config::SystemUnlockID::Temple, "temple")) co_return false;
  auto temple = co_await WaitVisible<modes::TempleDialog>("TempleDialog", "the temple screen");
  if (!temple) co_return false;
  platform::GObject* entry = nullptr;
  for (const auto& item : temple->_temples)
    if (item && item->_templeType == race && item->_day == 0) entry = item->Content();
  if (!TapControl(entry, "today's temple on the temple screen")) co_return Shows(false, "today's temple's entry");
  temple.reset();
  auto level = co_await WaitVisible<modes::TempleLevelDialog>("TempleLevelDialog", "the temple's level screen");
  if (!level) co_return false;
  if (!Click(level->_btnFight, "the temple level's fight button")) co_return Shows(false, "the temple level's fight button");
  level.reset();
  // A line-up strong enough for the level is offered the skip first; the player fights instead.
  const SkipOffer skip = co_await AwaitSkipOffer("temple");
  if (!skip.shown) co_return false;
  const bool offered = skip.offered;
  if (!co_await PlayBattle(kTempleMap, 1, "the temple", skip.fight)) co_return false;
  // The battle's exit jumps to today's temple once the main screen shows.
  auto back = co_await WaitVisible<modes::TempleDialog>("TempleDialog", "the temple screen after its battle");
  if (!back) co_return false;
  back.reset();
  const std::int32_t passedAfter = modes::TempleHelper::GetPassedTimes();
  const std::vector<std::string> opened = {"BattleSkipDialog", "TempleLevelDialog", "TempleDialog", "AssistNavDialog"};
  if (!co_await LeaveAssist(opened, "the temple")) co_return false;
  if (passedAfter != core::ServerNumber::HeldSum(passed, 1)) co_return Shows(false, "the temple's pass of the day counted");
  core::Log::Info("[Demo] reach: temple fought from its level screen: " + today->TempleName + " on map " +
                  std::to_string(kTempleMap) + " won" + (offered ? " (fought past its skip offer)" : "") + ", passes " +
                  std::to_string(passedAfter) + " of " + std::to_string(modes::TempleHelper::GetPassableTimes()) +
                  ", back at the temple screen");
  co_return true;
}

platform::Task<bool> DemoScript::PlaySection() {
  using detail_DemoScript::PlayBattle;
  using detail_DemoScript::Shows;
  using detail_DemoScript::WaitFor;
  // The chapter battle, won; then the next section, which the sample line-up loses.
  if (!co_await PlayBattle(modes::ChapterHelper::CurSection(), 1, "the chapter battle")) co_return false;
  // The win's record closes the sample's chapter 1 (its last section passed): the chapter is
  // finished, and the next section opens chapter 2.
  if (core::GameAgent* agent = core::GameAgent::Default()) {
    const auto& chapters = agent->Get<modes::ChapterData>();
    if (chapters.lastChapterId != 1 || chapters.currentChapterId != 2) {
      co_return Shows(false, "chapter 1 finished by the chapter battle's win");
    }
    core::Log::Info("[Demo] reach: chapter 1 finished by the chapter battle's win: section " +
                    std::to_string(chapters.lastSectionId) + " passed, chapter 2 opened at section " +
                    std::to_string(chapters.currentSectionId));
  }
  if (!co_await PlayBattle(detail_DemoScript::kLosingMap, -1, "the losing map")) co_return false;
  // The idle battle behind the main screen fights its waves: enemies come and its heroes shoot.
  core::GameAgent* agent = core::GameAgent::Default();
  auto fights = [agent] {
    const battle::BattleWorld* idle = agent ? agent->Get<home::IdleNode>().world : nullptr;
    return idle && idle->stats->enemiesSpawned > 0 && idle->stats->shots > 0 && idle->stats->hits > 0;
  };
  auto figures = [agent] {
    battle::BattleWorld* idle = agent ? agent->Get<home::IdleNode>().world : nullptr;
    return idle ? idle->stats->Line(*idle) : std::string("no idle world");
  };
  if (!co_await WaitFor(fights, "the idle battle's heroes shooting at its waves", figures)) co_return false;
  core::Log::Info("[Demo] the idle battle fights: " + figures());
  co_return true;
}

// While the test fight's heroes carry their buffs, the combat screen's info button opens the fight's
// info, which holds the fight: its attack page lists the attacking heroes and the buffs shown on the
// first one, its defence tab turns to the defenders, a defender's cell shows that hero's buffs, and
// its close button lets the fight go on.
platform::Task<bool> DemoScript::LookAtCombatInfo() {
  using detail_DemoScript::Click;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::Visible;
  using detail_DemoScript::WaitFor;
  std::shared_ptr<replay::CombatDialog> combat;
  auto buffed = [&] {
    combat = Visible<replay::CombatDialog>("CombatDialog");
    return combat && combat->_world && combat->_world->Time().Time() >= 800.0f;  // ms: the buffs last from 760 to 1500
  };
  if (!co_await WaitFor(buffed, "the test fight's buffs on its heroes")) co_return false;
  if (!Click(combat->btnInfo, "the combat screen's info button")) co_return false;
  combat.reset();
  std::shared_ptr<replay::CombatInfoDialog> info;
  auto shown = [&] { return (info = Visible<replay::CombatInfoDialog>("CombatInfoDialog")) && info->_world; };
  if (!co_await WaitFor(shown, "the fight's info")) co_return false;
  const std::size_t attackBuffs = info->_buffs.size();
  platform::GObject* defence = info->widget ? info->widget->GetChild("tabDefense") : nullptr;
  if (!Click(defence, "the fight info's defence tab")) co_return false;
  if (!info->heroList || info->heroList->NumChildren() == 0 || info->page == nullptr || info->page->SelectedIndex() != 1) {
    core::Log::Error("[Demo] the fight info's defence tab shows no defender");
    co_return false;
  }
  if (!TapControl(info->heroList->GetChildAt(0), "the fight info's first defender")) co_return false;
  const std::size_t defenceBuffs = info->_buffs.size();
  if (attackBuffs == 0 || defenceBuffs == 0) {
    core::Log::Error("[Demo] the fight info lists " + std::to_string(attackBuffs) + " buffs of the attacker and " +
                     std::to_string(defenceBuffs) + " of the defender");
    co_return false;
  }
  if (!Click(info->btnClose, "the fight info's close button")) co_return false;
  info.reset();
  core::Log::Info("[Demo] reach: the test fight's info opened from the combat screen: the attacker's buffs listed (" +
                  std::to_string(attackBuffs) + "), the defence tab turned and its hero's buffs shown (" +
                  std::to_string(defenceBuffs) + ")");
  co_return true;
}

platform::Task<bool> DemoScript::PlayTestFight() {
  using detail_DemoScript::Visible;
  using detail_DemoScript::WaitFor;
  const auto& request = game::GmServices::Get().requestTestCombat;
  if (!request) {
    core::Log::Error("[Demo] the console's test fight is not wired");
    co_return false;
  }
  core::Log::Info("[Demo] asking for the console's test fight");
  request(static_cast<int>(pbproto::CombatType::CombatTest), 1);
  auto inCombat = [] { return view::SceneHelper::HasScene(core::SceneType::Combat, true); };
  if (!co_await WaitFor(inCombat, "the combat scene")) co_return false;
  auto screen = [] { return Visible<replay::CombatDialog>("CombatDialog") != nullptr; };
  if (!co_await WaitFor(screen, "the combat screen")) co_return false;
  core::Log::Info("[Demo] the combat screen shows the replay; dialog stack:" + DialogStack());
  if (!co_await LookAtCombatInfo()) co_return false;
  std::shared_ptr<replay::PvpCombatStatDialog> stat;
  auto statShown = [&] { return (stat = Visible<replay::PvpCombatStatDialog>("PvpCombatStatDialog")) != nullptr; };
  if (!co_await WaitFor(statShown, "the fight's statistics")) co_return false;
  core::Log::Info("[Demo] the fight's statistics show " + std::to_string(stat->_fighters.size()) +
                  " fighters; dialog stack:" + DialogStack());
  stat->Close();
  stat.reset();
  auto left = [] { return !view::SceneHelper::HasScene(core::SceneType::Combat, true); };
  if (!co_await WaitFor(left, "the end of the test fight")) co_return false;
  core::Log::Info("[Demo] the test fight was replayed to its end and the combat scene left");
  co_return true;
}

platform::Task<bool> DemoScript::VisitBattleExperience() {
  using namespace detail_DemoScript;
  ui::UIDialogManager& dialogs = ui::UIDialogManager::Instance();
  const std::string before = HomeShape();
  co_await view::SceneHelper::SwitchScene(core::SceneType::BattleExperience);
  std::shared_ptr<modes::BattleExperienceDialog> exp;
  auto shown = [&] {
    exp = Visible<modes::BattleExperienceDialog>("BattleExperienceDialog");
    return exp != nullptr;
  };
  if (!co_await WaitFor(shown, "the battle-experience screen")) {
    core::Log::Error(std::string("[Demo] the battle-experience screen is ") +
                     (ui::UIHelper::IsOpeningOrOpend<modes::BattleExperienceDialog>() ? "opening or open" : "not opened") +
                     ", scene " + std::to_string(static_cast<int>(view::SceneHelper::GetCurSceneType())) +
                     "; dialog stack:" + DialogStack());
    co_return false;
  }
  // The heroes offered are those of the Hero table whose initial star is above 3 (two of the
  // sample's three).
  if (!exp->_fightBtn || !exp->_battleType) co_return Shows(false, "the battle-experience screen's fight button and types");
  if (exp->WrapInfos().empty()) co_return Shows(false, "the battle-experience screen's hero list");
  core::Log::Info("[Demo] the battle-experience scene shows its set-up screen: " + std::to_string(exp->WrapInfos().size()) +
                  " heroes offered, " + std::to_string(modes::BattleExperienceDialog::BattleTypeNames().size()) +
                  " battle types; dialog stack:" + DialogStack());
  if (!co_await EditExperienceHero(exp)) co_return false;
  if (!co_await FightExperienceBattle(std::move(exp))) co_return false;
  exp.reset();
  // Back on the set-up screen, the clan boss's battle: the serpent's season lays the snake.
  co_await view::SceneHelper::SwitchScene(core::SceneType::BattleExperience);
  if (!co_await WaitFor(shown, "the battle-experience screen again")) co_return false;
  if (!co_await FightExperienceSnake(std::move(exp))) co_return false;
  exp.reset();
  if (auto d = dialogs.GetDialog("BattleExperienceDialog")) d->Close();
  co_await view::SceneHelper::EnterHomeScene();
  auto home = [&] {
    return Visible<home::MainDialog>("MainDialog") && !dialogs.GetDialog("BattleExperienceDialog") && HomeShape() == before;
  };
  if (!co_await WaitFor(home, "the main screen after the battle-experience scene")) {
    core::Log::Error("[Demo] the home stack after the battle-experience scene is" + HomeShape() + "; before it was" + before);
    co_return false;
  }
  core::Log::Info("[Demo] back home from the battle-experience scene; dialog stack:" + DialogStack());
  co_return true;
}

platform::Task<bool> DemoScript::PlayMiniGameHeroTrial() {
  using namespace detail_DemoScript;
  // Mini-game 74's first level is fought on the forest's map (its MiniGame74Level row) with the
  // level's five test heroes, every one of them a main hero, so every seat is filled.
  constexpr std::int32_t kGame = modes::MiniGameGroupDialog::kMiniGameId;
  constexpr std::int32_t kHeroTrialMap = 101;
  std::shared_ptr<minigame::MiniGameEntrance> entrance;
  std::shared_ptr<minigame::MiniGameChooseTemplateDialog> choose;
  if (!co_await OpenGameLevel(kGame, 1, entrance, choose, "MiniGameChooseTemplateDialog")) co_return false;
  entrance.reset();
  choose.reset();
  const std::optional<std::string> heroes = co_await WaitSeatedLineUp<modes::MiniGameGroupDialog>(
      "MiniGameGroupDialog", "the hero trial's line-up with its five seats filled");
  if (!heroes) co_return false;
  core::Log::Info("[Demo] the hero trial's line-up seats" + *heroes + "; dialog stack:" + DialogStack());
  // The battle is built and started by the client itself; its scene replaces the line-up.
  const auto fight = [] {
    std::shared_ptr<modes::MiniGameGroupDialog> lineUp = Visible<modes::MiniGameGroupDialog>("MiniGameGroupDialog");
    return lineUp && Click(lineUp->_fightBtn, "the hero trial's fight button");
  };
  if (!co_await PlayBattle(kHeroTrialMap, 1, "the hero trial", fight)) co_return false;
  core::Log::Info("[Demo] reach: mini-game 74's hero trial fought from its line-up: level 1 on map " +
                  std::to_string(kHeroTrialMap) + " won with its five test heroes, back home; dialog stack:" + DialogStack());
  co_return true;
}
platform::Task<bool> DemoScript::PlayNewHeroDiaryTrial() {
  using namespace detail_DemoScript;
  // The harvest's diary lists its trials; the one after the highest cleared is open to a
  // challenge, and its icon opens the trial's line-up of the group's five test heroes (main heroes
  // of five kinds, so every seat is filled). The local server starts the battle on the forest's map.
  constexpr std::int32_t kDiaryTrialMap = 101;
  if (!co_await OpenSeasonTab(config::SystemUnlockID::ActivityABO1, "harvest", "ActivityNewHeroDiaryDialog", "new-hero diary"))
    co_return false;
  std::shared_ptr<activity::ActivityNewHeroDiaryDialog> diary;
  activity::ActivityHeroLevelItem* open = nullptr;
  auto listed = [&] {
    open = nullptr;
    diary = Visible<activity::ActivityNewHeroDiaryDialog>("ActivityNewHeroDiaryDialog");
    if (!diary || !diary->_tabList) return false;
    for (int i = 0; i < diary->_tabList->NumChildren() && !open; ++i) {
      auto* row = dynamic_cast<activity::ActivityHeroLevelItem*>(diary->_tabList->GetChildAt(i));
      if (row && row->state == activity::ActivityHeroLevelItem::Challengeable) open = row;
    }
    return open != nullptr;
  };
  if (!co_await WaitFor(listed, "the new-hero diary's trial open to a challenge")) co_return false;
  const std::size_t trials = diary->_ids.size();
  const std::int32_t cleared = diary->CurLevel;
  const std::string title = Text(open->_title);
  if (!TapControl(open->GetChild(activity::ActivityHeroLevelItem::kIconChild), "the new-hero diary's open trial"))
    co_return false;
  open = nullptr;
  diary.reset();
  const std::optional<std::string> heroes = co_await WaitSeatedLineUp<modes::HeroTestGroupDialog>(
      "HeroTestGroupDialog", "the diary trial's line-up with its five seats filled");
  if (!heroes) co_return false;
  const auto fight = [] {
    std::shared_ptr<modes::HeroTestGroupDialog> lineUp = Visible<modes::HeroTestGroupDialog>("HeroTestGroupDialog");
    return lineUp && Click(lineUp->_fightBtn, "the diary trial's fight button");
  };
  if (!co_await PlayBattle(kDiaryTrialMap, 1, "the new-hero diary's trial", fight)) co_return false;
  // The won end's answer records the trial cleared; the battle's exit opens the season's pages.
  const std::int32_t next = core::ServerNumber::HeldSum(cleared, 1);
  const auto recorded = [next] {
    core::GameAgent* agent = core::GameAgent::Default();
    if (!agent) return false;
    for (const pbproto::ActivityHeroStageInfo& stage : agent->Get<activity::ActivityTemplateData>().ActivityHeroStageInfos)
      if (stage.ActivityID == 1204 && stage.ID == next) return true;
    return false;
  };
  if (!co_await WaitFor(recorded, "the server's record of the diary's trial cleared")) co_return false;
  for (int f = 0; f < 30; ++f) co_await platform::Yield();
  activity::ActivityTemplateHelper::CloseAllDialog(activity::ActivityTemplateHelper::FindSeasonId(1204), 0, false);
  auto home = WaitHome({"ActivityNewHeroDiaryDialog", "ActivityTemplateTabWidget", "QuestTemplate", "HeroTestGroupDialog"},
                       "the new-hero diary", std::function<bool()>(), std::string());
  if (!co_await std::move(home)) co_return false;
  core::Log::Info("[Demo] reach: new-hero diary's trial fought from its tab: trial " + std::to_string(next) + " (\"" + title +
                  "\") of " + std::to_string(trials) + " on map " + std::to_string(kDiaryTrialMap) + " won with the test heroes" +
                  *heroes + ", the trial recorded cleared");
  co_return true;
}
}  // namespace client
