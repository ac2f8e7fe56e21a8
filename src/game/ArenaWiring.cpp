/*
 * Connects the arena to the screens and services that show it, by filling their function slots
 * with lambdas. The slots that read arena state look the data node up through the default agent on
 * every call, so they can be installed before an agent exists and follow a later one. Without an
 * agent they answer with zero, false or an empty value. Install also registers the contest module,
 * the arena's dialogs and the helpers that the arena's own screens call for ranking cells and
 * rewards.
 */
#include "game/ArenaWiring.h"

#include "activity/TemplateRankItem.h"
#include "contest/ContestModule.h"
#include "contest/arena/ArenaBattlePassDialog.h"
#include "contest/arena/ArenaChallengeListDialog.h"
#include "contest/arena/ArenaData.h"
#include "contest/arena/ArenaDialog.h"
#include "contest/arena/ArenaHelper.h"
#include "contest/arena/ArenaScreens.h"
#include "contest/arena/ArenaServices.h"
#include "contest/arena/ArenaViewHelper.h"
#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "home/HomeServices.h"
#include "home/ui/WorldDialog.h"
#include "replay/ui/CombatGameOverDialog.h"
#include "social/chat/ChatData.h"
#include "social/rank/ClanBossRankDialog.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace game {

namespace detail_ArenaWiring {

contest::ArenaData* Arena() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<contest::ArenaData>() : nullptr;
}

// The pages are taken by value because the coroutine suspends while the dialog opens, and by then
// the caller's list may be gone. If no dialog comes back, the pages are dropped.
platform::Task<> OpenRankRewardList(std::vector<clan::RankRewardPageSetting> pages, std::int32_t index) {
  auto dialog = co_await ui::UIHelper::OpenDialog<social::ClanRankRewardListDialog>("ClanRankRewardListDialog");
  if (dialog) dialog->Assign(std::move(pages), index);
}

}  // namespace detail_ArenaWiring

void ArenaWiring::Install() {
  using detail_ArenaWiring::Arena;
  contest::RegisterContestModule();
  home::HomeServices::Arena& entry = home::HomeServices::Get().arena;
  entry.startTime = [] { return Arena() ? Arena()->StartTime.Value() : 0; };
  entry.turn = [] { return Arena() ? static_cast<std::int32_t>(Arena()->Turn.Value()) : 0; };
  entry.state = [] { return Arena() ? static_cast<std::int32_t>(Arena()->CheckState()) : 0; };
  entry.changed = [] { return Arena() && Arena()->IsDirty(); };
  entry.hasDailyAwardToReceive = [] { return Arena() && Arena()->HasDailyAwardToReceive(); };
  entry.hasFreeChallengeTimes = [] { return Arena() && Arena()->HasFreeChallengeTimes(); };
  entry.checkPlan = [] { return contest::ArenaHelper::CheckPlan(); };
  // Without an arena the caller gets a default-built ArenaTimes. The node is fetched once here, so
  // the three times come from the same one.
  home::WorldTabServices::Get().arenaTimes = [] {
    home::WorldTabServices::ArenaTimes times;
    if (contest::ArenaData* arena = Arena()) {
      times.StartTime = arena->StartTime.Value();
      times.EndTime = arena->EndTime.Value();
      times.EndShowTime = arena->EndShowTime.Value();
    }
    return times;
  };
  social::ChatViewHelper::arenaTurn = [] { return Arena() ? static_cast<std::int32_t>(Arena()->Turn.Value()) : 0; };
  // This slot changes state, unlike the readers above: it takes the rewards out of the arena node,
  // so a second call should not expect them again.
  replay::GameOverServices::Get().takeArenaRewards = [] {
    return Arena() ? Arena()->TakeRewards() : std::vector<pbproto::ItemShowInfo>{};
  };
  contest::RegisterArenaScreens();
  DialogRegistry::Add(ui::MakeDialogType<contest::ArenaDialog>(contest::ArenaDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<contest::ArenaChallengeListDialog>(contest::ArenaChallengeListDialog::DialogName));
  DialogRegistry::Add(ui::MakeDialogType<contest::ArenaBattlePassDialog>(contest::ArenaBattlePassDialog::DialogName));
  replay::GameOverServices::Get().arenaScoreRender = [](const pbproto::CombatRecordPlayerInfo& info, platform::GComponent& view) {
    contest::ArenaViewHelper::OnScoreValueRender(info, view);
  };
  contest::ArenaServices& screens = contest::ArenaServices::Get();
  // The slot receives a plain UI object, so the cell's class is tested first. A cell that is not a
  // TemplateRankItem is left as it is.
  screens.assignRankItem = [](platform::GObject* cell, pbproto::RankType type, const pbproto::RankInfo* info,
                              std::int32_t showRank) {
    if (auto* row = dynamic_cast<activity::TemplateRankItem*>(cell)) row->Assign(type, info, showRank);
  };
  screens.rankItemHadRank = [](platform::GObject* cell, bool hadRank) {
    if (auto* row = dynamic_cast<activity::TemplateRankItem*>(cell)) row->HadRank(hadRank);
  };
  // The slot returns nothing, so the opening task is started and let go; callers cannot wait for
  // the screen.
  screens.openRankRewardList = [](std::vector<clan::RankRewardPageSetting> pages, std::int32_t index) {
    detail_ArenaWiring::OpenRankRewardList(std::move(pages), index).Forget();
  };
}

}  // namespace game
