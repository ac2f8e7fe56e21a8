// The tour's achievements: the quest screen, opened from the main screen's quest button, turns to
// its weekly tab and then to its achievement tab, whose level bar shows the points the login holds
// (achievements.json: 35, past the second level's 30); its reward bubble is opened, its claim
// button asks for the highest level the points reach (answered with that level drawn), and the
// complete achievement's row is claimed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "DemoScript.h"
#include "DemoScriptSteps.h"
#include "config/SystemUnlockID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "net/messages/quest.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/GObject.h"
#include "quest/model/QuestHelper.h"
#include "quest/ui/QuestDialog.h"
#include "quest/ui/QuestItem.h"
#include "widget/ButtonWithRedDot.h"
#include "widget/SysFuncButton.h"

namespace client {

namespace detail_DemoScriptQuest {

// The daily tab's share quest, from the quest screen's daily tab: its go button shares the game
// through the platform's share card, reports the share (which the server answers with the quest
// complete) and closes the quest screen.
platform::Task<bool> ShareDailyQuest(quest::QuestDialog& screen) {
  constexpr std::int32_t kShareQuest = 2301;
  if (!detail_DemoScript::Click(screen._dailyBtn ? screen._dailyBtn->Content() : nullptr, "the quest screen's daily tab"))
    co_return false;
  quest::QuestItem* row = nullptr;
  auto listed = [&] {
    row = nullptr;
    platform::GList* list = screen._daily ? screen._daily->_list : nullptr;
    for (int i = 0; list && i < list->NumChildren(); ++i) {
      auto* cell = dynamic_cast<quest::QuestItem*>(list->GetChildAt(i));
      if (cell && cell->_id == kShareQuest && cell->_goBtn) row = cell;
    }
    return row != nullptr;
  };
  if (!co_await detail_DemoScript::WaitUntil(listed, "the daily tab's share quest")) co_return false;
  if (!detail_DemoScript::Click(row->_goBtn, "the share quest's go button")) co_return false;
  auto shared = [] {
    core::GameAgent* agent = core::GameAgent::Default();
    return agent && quest::QuestHelper::GetState(*agent, kShareQuest) == pbproto::QuestStateType::QuestStateComplete;
  };
  if (!co_await detail_DemoScript::WaitUntil(shared, "the server's quest push for the reported share")) co_return false;
  core::Log::Info("[Demo] reach: the daily share quest " + std::to_string(kShareQuest) +
                  " shared from its go button on the quest screen, the reported share completes it");
  co_return true;
}

}  // namespace detail_DemoScriptQuest

platform::Task<bool> DemoScript::ClimbAchievements() {
  using detail_DemoScript::Click;
  using detail_DemoScript::WaitUntil;
  if (!Click(detail_DemoScript::MainScreenButton(config::SystemUnlockID::Quest), "the main screen's quest button"))
    co_return false;
  std::shared_ptr<quest::QuestDialog> screen;
  const auto shown = [&] { return (screen = Visible<quest::QuestDialog>("QuestDialog")) != nullptr; };
  if (!co_await WaitUntil(shown, "the quest screen")) co_return false;
  if (!Click(screen->_weeklyBtn ? screen->_weeklyBtn->Content() : nullptr, "the quest screen's weekly tab")) co_return false;
  const int weekly = screen->_weekly && screen->_weekly->_list ? screen->_weekly->_list->NumItems() : 0;
  if (!Click(screen->_achievementBtn ? screen->_achievementBtn->Content() : nullptr, "the quest screen's achievement tab"))
    co_return false;
  quest::AchievementPanel* panel = screen->_achievement.get();
  quest::AchievementTopBar* bar = panel ? panel->_bar : nullptr;
  const auto listed = [&] { return bar && panel->_list && panel->_list->NumItems() > 0; };
  if (!co_await WaitUntil(listed, "the achievement tab's level bar and rows")) co_return false;
  const std::int32_t before = bar->_id;
  const std::int32_t level = bar->ClaimLevel();
  if (!Click(bar->_showBtn, "the achievement level bar's reward button")) co_return false;
  const bool bubble = bar->_bubbleShow;
  if (!Click(bar->_getBtn, "the achievement level bar's claim button")) co_return false;
  const auto drawn = [&] { return quest::QuestHelper::GetCurrentAchievementAwardId() == level; };
  if (!co_await WaitUntil(drawn, "the server's answer to the achievement level's claim")) co_return false;
  // The first complete achievement's row claims it.
  std::int32_t claimed = 0;
  for (std::size_t i = 0; i < panel->_infos.size() && !claimed; ++i) {
    if (panel->_infos[i].State != pbproto::QuestStateType::QuestStateComplete) continue;
    claimed = panel->_infos[i].QuestID;
    auto* cell = static_cast<int>(i) < panel->_list->NumChildren()
                     ? dynamic_cast<quest::QuestItem*>(panel->_list->GetChildAt(static_cast<int>(i)))
                     : nullptr;
    if (!Click(cell ? cell->_getBtn : nullptr, "the claim button of the complete achievement")) co_return false;
  }
  core::Log::Info("[Demo] reach: achievements climbed from the quest screen's achievement tab: level " + std::to_string(before) +
                  " to " + std::to_string(quest::QuestHelper::GetCurrentAchievementAwardId()) + " claimed from the level bar" +
                  (bubble ? " (its rewards shown)" : "") + ", achievement " + std::to_string(claimed) +
                  " claimed from its row; the weekly tab showed " + std::to_string(weekly) + " rows");
  // The share quest's go button closes the quest screen.
  if (!co_await detail_DemoScriptQuest::ShareDailyQuest(*screen)) co_return false;
  screen.reset();
  auto home = detail_DemoScript::WaitHome({"QuestDialog"}, "the quest screen's achievements", {}, {});
  co_return co_await std::move(home);
}

}  // namespace client
