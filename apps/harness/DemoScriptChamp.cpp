// The tour's championship: the home tab bar's world tab and the world screen's championship entry
// open the qualifier's battle screen (the demo account signed up and its sign-up over, session.json)
// under the championship's tab bar. The battle screen's record button lists the qualifier's fights
// (champ.json); the first one is replayed to its result screen, whose close leaves the replay. A
// replay's combat screen takes the championship's pop-ups down, so the world entry opens the
// championship again after each. The battle button starts a fresh fight, a crush whose result shows
// at once with its award; the rank button opens the rankings, turned to the bets' page. The tab
// bar's guess tab opens the bets' page, whose chat sends a line. The tab bar's schedule tab opens
// the brackets; group 2's last-sixteen winner cell holds a match of two
// rounds (k24, k26), whose record opens the match's result as a preview; its replay button plays
// both rounds, each after its round card, to the match's result screen, and that screen's close
// leaves the replay.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "config/SystemUnlockID.h"
#include "contest/champ/ChampBattleDialog.h"
#include "contest/champ/ChampGameOverDialog.h"
#include "contest/champ/ChampGuessScreens.h"
#include "contest/champ/ChampRankDialog.h"
#include "contest/champ/ChampRoundsGameOverDialog.h"
#include "contest/champ/ChampScheduleDialog.h"
#include "contest/champ/ChampSignUpDialog.h"
#include "contest/champ/ChatList.h"
#include "core/ISceneHelper.h"
#include "core/Log.h"
#include "home/ui/WorldDialog.h"
#include "net/messages/rank.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "quest/NoticeDialog.h"
#include "quest/dialogs/CombatRecordDialog.h"
#include "replay/CombatProvider.h"
#include "ui/UIDialogManager.h"
#include "view/scene/SceneHelper.h"
#include "widget/SysFuncButton.h"
#include "widget/SystemFuncList.h"

namespace client {

namespace detail_DemoScriptChamp {

bool InCombat() { return view::SceneHelper::HasScene(core::SceneType::Combat, true); }

}  // namespace detail_DemoScriptChamp

platform::Task<bool> DemoScript::ReplayChampRecords() {
  using detail_DemoScript::Click;
  using detail_DemoScript::TapControl;
  using detail_DemoScript::WaitUntil;
  using detail_DemoScriptChamp::InCombat;
  ui::UIDialogManager& dialogs = ui::UIDialogManager::Instance();
  std::shared_ptr<home::WorldDialog> world =
      co_await detail_DemoScript::TapWorldEntry(config::SystemUnlockID::Champ, "championship");
  if (!world) co_return false;

  // The qualifier's battle screen and its record button.
  std::shared_ptr<contest::ChampBattleDialog> battle;
  widget::SysFuncButton* recordButton = nullptr;
  const auto battleShown = [&] {
    battle = Visible<contest::ChampBattleDialog>("ChampBattleDialog");
    recordButton = battle && battle->_tabBtns ? battle->_tabBtns->GetButton(config::SystemUnlockID::ChampQualifyRecord) : nullptr;
    return recordButton != nullptr && Visible<contest::ChampTabWidget>("ChampTabWidget") != nullptr;
  };
  const auto battleDetail = [&]() -> std::string {
    return std::string(battle ? "the battle screen has no record button" : "no battle screen") +
           "; dialog stack:" + DialogStack();
  };
  if (!co_await detail_DemoScript::WaitFor(battleShown, "the championship's battle screen with its record button", battleDetail))
    co_return false;
  if (!Click(recordButton, "the battle screen's record button")) co_return false;
  std::shared_ptr<quest::CombatRecordDialog> records;
  quest::CombatRecordItemView* firstRecord = nullptr;
  const auto listed = [&] {
    records = Visible<quest::CombatRecordDialog>("CombatRecordDialog");
    firstRecord = records && records->_list && records->_list->NumChildren() > 0
                      ? dynamic_cast<quest::CombatRecordItemView*>(records->_list->GetChildAt(0))
                      : nullptr;
    return firstRecord && firstRecord->_info && firstRecord->_btnReplay;
  };
  if (!co_await WaitUntil(listed, "the qualifier's fight records")) co_return false;
  const std::string qualifier = firstRecord->_info->CombatUid;
  const std::size_t recordCount = static_cast<std::size_t>(records->_list->NumChildren());
  if (!Click(firstRecord->_btnReplay, "the first qualifier record's replay button")) co_return false;
  std::shared_ptr<contest::ChampGameOverDialog> qualifierResult;
  const auto qualifierOver = [&] {
    qualifierResult = Visible<contest::ChampGameOverDialog>("ChampGameOverDialog");
    return qualifierResult != nullptr && InCombat();
  };
  if (!co_await WaitUntil(qualifierOver, "the qualifier replay's result screen")) co_return false;
  core::Log::Info("[Demo] the qualifier fight " + qualifier +
                  " was replayed to its result screen; dialog stack:" + DialogStack());
  qualifierResult->Close();
  qualifierResult.reset();
  if (!co_await WaitUntil([] { return !InCombat(); }, "the end of the qualifier replay")) co_return false;
  records.reset();
  battle.reset();
  // The replay's scene took the championship's screens down with the home scene's pop-ups; the
  // world screen stays, and its entry opens the championship again.
  core::Log::Info("[Demo] the qualifier replay left; dialog stack:" + DialogStack());
  if (!co_await WaitUntil([&] { return Visible<home::WorldDialog>("WorldDialog") != nullptr; },
                          "the world screen after the replay"))
    co_return false;
  if (auto d = dialogs.GetDialog("CombatRecordDialog")) d->Close();
  const auto reopen = [&] {
    return Visible<contest::ChampTabWidget>("ChampTabWidget") ||
           Click(detail_DemoScript::WorldEntry(*world, config::SystemUnlockID::Champ), "the world screen's championship entry");
  };
  if (!reopen()) co_return false;

  // A fresh qualifier fight from the battle screen's battle button: the server fights it (q1, the
  // player's 5,000 power against 1,000, with its award) and the match screen shows its result.
  const auto battleBack = [&] {
    battle = Visible<contest::ChampBattleDialog>("ChampBattleDialog");
    return battle && battle->_battleBtn && !dialogs.GetDialog("CombatRecordDialog");
  };
  if (!co_await WaitUntil(battleBack, "the championship's battle screen again")) co_return false;
  if (!Click(battle->_battleBtn, "the battle screen's battle button")) co_return false;
  std::shared_ptr<contest::ChampGameOverDialog> fightResult;
  const auto foughtOrAsked = [&] {
    fightResult = Visible<contest::ChampGameOverDialog>("ChampGameOverDialog");
    return fightResult != nullptr || Visible<quest::NoticeDialog>("NoticeDialog") != nullptr;
  };
  if (!co_await WaitUntil(foughtOrAsked, "the fresh qualifier fight's result or the line-up question")) co_return false;
  if (auto notice = Visible<quest::NoticeDialog>("NoticeDialog"); notice && !fightResult) {
    core::Log::Info("[Demo] the line-up question \"" + notice->content() + "\": OK");
    notice->ClickOk();
  }
  if (!co_await WaitUntil([&] { return (fightResult = Visible<contest::ChampGameOverDialog>("ChampGameOverDialog")) != nullptr; },
                          "the fresh qualifier fight's result"))
    co_return false;
  const int fightPage = fightResult->stateCtrl ? fightResult->stateCtrl->SelectedIndex() : -1;
  const bool awarded = fightResult->awards && fightResult->awards->Visible();
  core::Log::Info("[Demo] the fresh qualifier fight's result, page " + std::to_string(fightPage) +
                  (awarded ? ", with its award" : ", no award") + "; dialog stack:" + DialogStack());
  fightResult->Close();
  fightResult.reset();
  battle.reset();
  if (!co_await WaitUntil([] { return !InCombat() && !ui::UIDialogManager::Instance().GetDialog("ChampGameOverDialog"); },
                          "the fresh qualifier fight's result closed"))
    co_return false;
  if (!co_await WaitUntil([&] { return Visible<home::WorldDialog>("WorldDialog") != nullptr; },
                          "the world screen after the fight"))
    co_return false;
  if (!reopen()) co_return false;

  // The rankings from the battle screen's rank button: the score page, then the bets' win rates.
  widget::SysFuncButton* rankButton = nullptr;
  const auto rankOffered = [&] {
    battle = Visible<contest::ChampBattleDialog>("ChampBattleDialog");
    rankButton = battle && battle->_tabBtns ? battle->_tabBtns->GetButton(config::SystemUnlockID::ChampRank) : nullptr;
    return rankButton != nullptr;
  };
  if (!co_await WaitUntil(rankOffered, "the battle screen's rank button")) co_return false;
  if (!Click(rankButton, "the battle screen's rank button")) co_return false;
  std::shared_ptr<contest::ChampRankDialog> ranks;
  const auto ranked = [&](pbproto::RankType type) {
    ranks = Visible<contest::ChampRankDialog>("ChampRankDialog");
    return ranks && ranks->currPage.RankType == type && ranks->list && !ranks->list->empty() && ranks->_btnList &&
           ranks->_btnList->NumChildren() > 1;
  };
  if (!co_await WaitUntil([&] { return ranked(pbproto::RankType::RankChampScore); }, "the championship's score ranking"))
    co_return false;
  const std::size_t scorePlaces = ranks->list->size();
  if (!TapControl(ranks->_btnList->GetChildAt(1), "the championship ranking's bet tab")) co_return false;
  if (!co_await WaitUntil([&] { return ranked(pbproto::RankType::RankChampBetWinRate); }, "the championship's bet ranking"))
    co_return false;
  const std::size_t betPlaces = ranks->list->size();
  if (!Click(ranks->_btnBack, "the championship ranking's back button")) co_return false;
  ranks.reset();
  battle.reset();
  if (!co_await WaitUntil([] { return !ui::UIDialogManager::Instance().GetDialog("ChampRankDialog"); },
                          "the championship's ranking closed"))
    co_return false;

  // Waits for the championship tab bar's tab of feature `id` and taps it.
  auto tapTab = [&](config::SystemUnlockID id, std::string what) -> platform::Task<bool> {
    widget::SysFuncButton* tab = nullptr;
    const auto offered = [&] {
      auto bar = Visible<contest::ChampTabWidget>("ChampTabWidget");
      tab = bar && bar->tabList ? bar->tabList->GetButton(id) : nullptr;
      return tab != nullptr;
    };
    if (!co_await WaitUntil(offered, what)) co_return false;
    co_return Click(tab, what.c_str());
  };
  // The bets' page from the tab bar's guess tab: a line sent on its championship chat, the
  // server's echo and a second player's line shown on its panel.
  if (!co_await tapTab(config::SystemUnlockID::ChampGuess, "the championship tab bar's guess tab")) co_return false;
  std::shared_ptr<contest::ChampGuessDialog> guess;
  const auto guessShown = [&] {
    guess = Visible<contest::ChampGuessDialog>("ChampGuessDialog");
    return guess && guess->_chatComp && guess->_chatComp->_input && guess->_chatComp->_btnSend && guess->_chatList;
  };
  if (!co_await WaitUntil(guessShown, "the bets' page with its chat")) co_return false;
  guess->_chatComp->_input->Type("Go Bob");
  if (!Click(guess->_chatComp->_btnSend, "the bets' chat send button")) co_return false;
  const auto chatted = [&] {
    platform::GList* lines = guess->_chatList->Content();
    return lines && lines->NumItems() >= 2;
  };
  if (!co_await WaitUntil(chatted, "the bets' chat showing the two lines")) co_return false;
  const int chatLines = guess->_chatList->Content()->NumItems();
  guess.reset();

  // The brackets: the tab bar's schedule tab, group 2, the last-sixteen winner's record.
  if (!co_await tapTab(config::SystemUnlockID::ChampSchedule, "the championship tab bar's schedule tab")) co_return false;
  std::shared_ptr<contest::ChampScheduleDialog> schedule;
  const auto scheduleShown = [&] {
    schedule = Visible<contest::ChampScheduleDialog>("ChampScheduleDialog");
    return schedule && schedule->tabList2 && schedule->tabList2->NumChildren() > 1 && schedule->group;
  };
  if (!co_await WaitUntil(scheduleShown, "the championship's schedule with its group tabs")) co_return false;
  if (!TapControl(schedule->tabList2->GetChildAt(1), "the schedule's group 2 tab")) co_return false;
  contest::ChampScheduleRole* winner = nullptr;
  const auto bracketShown = [&] {
    winner = schedule->group->groupId == 2 ? schedule->group->GetRole(1, 0) : nullptr;
    return winner && winner->info && winner->info->CombatFinished() && winner->btnRecord;
  };
  if (!co_await WaitUntil(bracketShown, "group 2's last-sixteen winner with its record")) co_return false;
  const std::string match = winner->Shown() ? winner->Shown()->Name() : std::string("(none)");
  if (!Click(winner->btnRecord, "the last-sixteen winner's record button")) co_return false;
  std::shared_ptr<contest::ChampRoundsGameOverDialog> preview;
  const auto previewed = [&] {
    preview = Visible<contest::ChampRoundsGameOverDialog>("ChampRoundsGameOverDialog");
    return preview && preview->btnPlayback && !preview->infos.empty() && !InCombat();
  };
  if (!co_await WaitUntil(previewed, "the match's result shown as a preview")) co_return false;
  const std::size_t rounds = preview->infos.size();
  if (!Click(preview->btnPlayback, "the match result's replay button")) co_return false;
  preview.reset();
  // Each round opens with its round card, which closes itself and starts the round.
  int cards = 0;
  bool cardShown = false;
  std::shared_ptr<contest::ChampRoundsGameOverDialog> result;
  const auto played = [&] {
    const bool card = Visible<contest::CombatRoundStartDialog>("CombatRoundStartDialog") != nullptr;
    if (card && !cardShown) ++cards;
    cardShown = card;
    result = InCombat() ? Visible<contest::ChampRoundsGameOverDialog>("ChampRoundsGameOverDialog") : nullptr;
    return result && result->ctrlPreview && result->ctrlPreview->SelectedIndex() == 0;
  };
  if (!co_await WaitUntil(played, "the match's rounds replayed to its result screen")) co_return false;
  core::Log::Info("[Demo] the match's result screen after its replay; dialog stack:" + DialogStack());
  core::Log::Info("[Demo] reach: the championship's records replayed from its world entry: qualifier fight " + qualifier +
                  " (of " + std::to_string(recordCount) + " records) to its result screen, a fresh fight's result on page " +
                  std::to_string(fightPage) + (awarded ? " with its award, " : ", ") + "the score ranking of " +
                  std::to_string(scorePlaces) + " places and the bet ranking of " + std::to_string(betPlaces) + ", " +
                  std::to_string(chatLines) + " lines on the bets' chat, " + match + "'s last-sixteen match of " +
                  std::to_string(rounds) + " rounds from the schedule's record, " + std::to_string(cards) +
                  " round cards, to the match's result screen");
  result->Close();
  result.reset();
  if (!co_await WaitUntil([] { return !InCombat(); }, "the end of the match replay")) co_return false;
  schedule.reset();
  if (!co_await WaitUntil([&] { return Visible<home::WorldDialog>("WorldDialog") != nullptr; },
                          "the world screen after the match replay"))
    co_return false;
  // The championship's screens went down with the replay's scene, as after the qualifier's; those
  // still open are closed by the tab bar's back button.
  if (auto bar = Visible<contest::ChampTabWidget>("ChampTabWidget")) {
    if (!Click(bar->backBtn, "the championship tab bar's back button")) co_return false;
  }
  if (!detail_DemoScript::LeaveWorldScreen(*world)) co_return false;
  world.reset();
  std::vector<std::string> gone{"ChampTabWidget",      "ChampBattleDialog",  "ChampScheduleDialog", "ChampRoundsGameOverDialog",
                                "ChampGameOverDialog", "CombatRecordDialog", "WorldDialog"};
  co_return co_await detail_DemoScript::WaitHome(std::move(gone), "the championship", {}, {});
}

}  // namespace client
