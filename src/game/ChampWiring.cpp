/*
 * Connects the championship's state and screens to the rest of the game: it registers the state
 * nodes, fills the slots through which the home entries read them, and registers the dialog types
 * by name. The slots capture nothing and look up what they need at each call, so they may be
 * filled before an agent exists and follow whichever agent is the default at the time. Home code
 * thus reads the championship through HomeServices without touching its nodes.
 */
#include "game/ChampWiring.h"

#include "contest/ContestModule.h"
#include "contest/champ/ChampBattleDialog.h"
#include "contest/champ/ChampData.h"
#include "contest/champ/ChampGameOverDialog.h"
#include "contest/champ/ChampHelper.h"
#include "contest/champ/ChampMatchDialog.h"
#include "contest/champ/ChampRoundsGameOverDialog.h"
#include "contest/champ/ChampSignUpDialog.h"
#include "contest/champ/ChampViewHelper.h"
#include "core/GameAgentBase.h"
#include "game/DialogRegistry.h"
#include "hero/data/HeroPlanHelper.h"
#include "home/HomeServices.h"
#include "net/messages/plan.pb.h"
#include "ui/UIDialogManager.h"
#include "widget/SysFuncButton.h"

namespace game {

namespace detail_ChampWiring {

// Null when there is no default agent, so callers test the result. The node belongs to the agent;
// use the pointer at once and don't keep it.
template <class Node>
Node* Find() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<Node>() : nullptr;
}

// Fits the opener to a slot whose task has no result: it waits for the opening to end and drops
// the bool.
platform::Task<> OpenQualifyRecord() {
  platform::Task<bool> open = contest::ChampViewHelper::OpenQualifyRecordDialog();
  co_await std::move(open);
}

}  // namespace detail_ChampWiring

void ChampWiring::Install() {
  using detail_ChampWiring::Find;
  // Comes first so that the node types are in the module before a slot asks an agent for them.
  contest::RegisterChampModule();
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampBattleDialog>("ChampBattleDialog"));
  // Must be a reference: the assignments below have to land in the shared services.
  home::HomeServices::Champ& entry = home::HomeServices::Get().champ;
  entry.times = [] {
    // Without an agent the default-constructed times go back. Otherwise this is a copy, which
    // later pushes don't alter.
    home::HomeServices::ChampTimes times;
    if (const contest::ChampData* champ = Find<contest::ChampData>()) {
      times.startTime = champ->startTime;
      times.signUpEndTime = champ->signUpEndTime;
      times.qualifierEndTime = champ->qualifierEndTime;
      times.roundStartTime = champ->roundStartTime;
      times.champFinishedTime = champ->champFinishedTime;
      times.isSignUp = champ->isSignUp;
    }
    return times;
  };
  // Reports a node's passing dirty state, so a caller has to poll it every frame to notice a
  // change.
  entry.changed = [] {
    const contest::ChampData* champ = Find<contest::ChampData>();
    return champ && champ->IsDirty();
  };
  entry.playerChanged = [] {
    const contest::ChampPlayerData* bracket = Find<contest::ChampPlayerData>();
    return bracket && bracket->IsDirty();
  };
  entry.rewardRank = [] { return contest::ChampHelper::GetRewardRank(); };
  entry.battleNum = [] { return contest::ChampHelper::BattleNum(); };
  // The line-up check takes the agent itself, so the null test is made here; no agent means no
  // plan is wanted.
  entry.qualifierPlanWanted = [] {
    core::GameAgentBase* agent = core::GameAgentBase::Default();
    return agent && hero::HeroPlanHelper::CheckGroupNum(*agent, {pbproto::PlanDefine::PlaneDefineChampQualifier});
  };
  entry.qualityGroupRedDot = [] { return contest::ChampViewHelper::CheckQualityGroupRedDot(); };
  entry.isBetOpen = [] { return contest::ChampHelper::IsBetOpen(); };
  // Reading leaves the flag raised; it stays up until clearNewBetFlag is called.
  entry.hasNewBetFlag = [] {
    const contest::ChampPlayerData* bracket = Find<contest::ChampPlayerData>();
    return bracket && bracket->HasNewBetFlag();
  };
  entry.clearNewBetFlag = [] {
    if (contest::ChampPlayerData* bracket = Find<contest::ChampPlayerData>()) bracket->ClearNewBetFlag();
  };
  entry.isRoundTurn = [] { return contest::ChampHelper::IsRoundTurn(); };
  // A third node with its own dirty state, which neither changed nor playerChanged looks at.
  entry.hotChanged = [] {
    const contest::ChampHotData* hot = Find<contest::ChampHotData>();
    return hot && hot->IsDirty();
  };
  entry.worshipRedDot = [] { return contest::ChampViewHelper::CheckWorshipRedDot(); };
  entry.openQualifyRecord = &detail_ChampWiring::OpenQualifyRecord;
  // The fight result screens the replay viewer opens by name, with their package components.
  contest::RegisterChampGameOverComponents();
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampGameOverDialog>("ChampGameOverDialog"));
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampRoundsGameOverDialog>("ChampRoundsGameOverDialog"));
  DialogRegistry::Add(ui::MakeDialogType<contest::CombatRoundStartDialog>("CombatRoundStartDialog"));
  // The versus card the qualifier fight's result push opens.
  contest::ChampMatchDialog::RegisterComponents();
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampMatchDialog>("ChampMatchDialog"));
  // The tab bar (a widget of the championship screens' rows) and the sign-up screen.
  widget::SysFuncButton::Register("ui://Champ/FuncBtn");
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampTabWidget>("ChampTabWidget"));
  DialogRegistry::Add(ui::MakeDialogType<contest::ChampSignUpDialog>("ChampSignUpDialog"));
}

}  // namespace game
