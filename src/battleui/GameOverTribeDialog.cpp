/*
 * Paints the result from the battle world given to Assign, the battle's clan boss info and the end
 * notify held by the agent's award data. Assign must follow the opening: it paints once and
 * registers for the notify, and OnUpdate repaints when that data is dirty. _ownEndHeld tells this
 * battle's notify from an earlier one and gates the analytics event, which _tracked keeps from
 * going twice. A tap ends in DoClose, which hands the world reference and exit callback to a
 * coroutine that can outlive the dialog.
 */
#include "battleui/GameOverTribeDialog.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "battle/core/BattleInitData.h"
#include "battle/core/BattleParts.h"
#include "battle/core/BattleWorld.h"
#include "battle/skill/DamageHelper.h"
#include "battleui/GameOverDamageDialog.h"
#include "clan/ClanBossData.h"
#include "clan/ClanBossHelper.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "data/params/BattleUi.h"
#include "modes/battle/BattleEndAwardData.h"
#include "net/messages/battle.pb.h"
#include "platform/analytics/EventTrackingService.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "sdk/TrackHelper.h"
#include "ui/UIHelper.h"

namespace battle {

namespace detail_GameOverTribeDialog {

modes::BattleEndAwardData* Award() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? &agent->Get<modes::BattleEndAwardData>() : nullptr;
}

// Points into the notify the award data holds, so callers use it at once and do not store it; null
// stands for no agent as well as for no notify yet.
const pbproto::BattleEndNotify* Notify() {
  modes::BattleEndAwardData* award = Award();
  return award && award->BattleEndNotify() ? &*award->BattleEndNotify() : nullptr;
}

double DamageOf(const BattleWorld& world) { return world.damage ? world.damage->totalDamage : 0.0; }

}  // namespace detail_GameOverTribeDialog

namespace tribedlg = detail_GameOverTribeDialog;

// ---- rank figure --------------------------------------------------------------------------------

void RankInfo::RegisterAll() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Battle/RankInfo", [] { return std::make_shared<RankInfo>(); });
}

void RankInfo::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void RankInfo::DescribeFields(ui::BindFieldList& f) {
  f.Control("_rank", _rank);
  f.Controller("_rankUp", _rankUp);
}

void RankInfo::Assign(std::int32_t oldRank, std::int64_t newRank) {
  if (_rank) _rank->SetText(std::to_string(newRank));
  // An old rank below 1 counts as unranked, so 0 to 57 is a rise but 0 to 0 is not. From 12, a new
  // 3 rises while 12 and 15 do not.
  const bool rise = (oldRank < 1 && newRank > 0) || (oldRank >= 1 && newRank < oldRank);
  platform::uitk::SelectPage(_rankUp, rise ? 1 : 0);
}

// ---- the dialog ---------------------------------------------------------------------------------

void GameOverTribeDialog::RegisterAll() { RankInfo::RegisterAll(); }

void GameOverTribeDialog::DescribeFields(ui::BindFieldList& f) {
  f.Controller("record", record);
  f.Transition("_in", _in);
  f.Control("_hurt", _hurt);
  f.Control("_rankInfo", _rankInfo);
  f.Control("_rankInfoToday", _rankInfoToday);
  f.Controller("_rankState", _rankState);
  GameOverBaseDialog::DescribeFields(f);
}

void GameOverTribeDialog::OnOpen() {
  if (_in) _in->Play();
}

void GameOverTribeDialog::Assign(BattleWorld* battleWorld, ExitCallback onExit) {
  world = WorldRef(battleWorld);
  OnExit = std::move(onExit);
  modes::BattleEndAwardData* award = tribedlg::Award();
  // A notify held while the end request is still out is an earlier battle's: this battle's
  // arrives later, through the node's end-notify event.
  _ownEndHeld = award && award->BattleEndNotify() && !award->IsRequesting();
  // Zero marks no registration, so a second Assign adds no second handler. The handler holds a
  // weak pointer because a shared one, stored in the award data, would keep the dialog alive.
  if (award && _notifyHandler == 0) {
    std::weak_ptr<ui::UIDialog> weak = weak_from_this();
    _notifyHandler = award->OnBattleEndNotifyEvent.Add([weak](const pbproto::BattleEndNotify&) {
      // Raises the flag and no more: the new ranks and the event wait for OnUpdate to find the
      // award data dirty.
      if (auto self = std::dynamic_pointer_cast<GameOverTribeDialog>(weak.lock())) self->_ownEndHeld = true;
    });
  }
  Refresh();
  TrackEvent();
}

void GameOverTribeDialog::Refresh() {
  const BattleWorld* live = world.Get();
  if (!live) return;
  const double damage = tribedlg::DamageOf(*live);
  const pbproto::BattleEndNotify* notify = tribedlg::Notify();
  const std::int64_t rank = notify ? notify->param1() : 0;
  const std::int64_t rankToday = notify ? notify->param2() : 0;
  platform::uitk::SelectPage(_rankState, clan::ClanBossHelper::IsDailyPersonalRankEnable() ? 1 : 0);
  if (_hurt) _hurt->SetText(player::UITextHelper::GetFight(damage, "{0:f0}"));
  ClanBossInfo info;
  if (live->clanBossBuildData) info = live->clanBossBuildData->Info();
  // Strictly greater: 500 against a best of 500 selects page 0, 501 selects page 1.
  platform::uitk::SelectPage(record, damage > info.totalDamage ? 1 : 0);
  if (_rankInfo) _rankInfo->Assign(info.personalRank, rank);
  if (_rankInfoToday) _rankInfoToday->Assign(info.personalRankToday, rankToday);
}

// Runs after each repaint from Assign or OnUpdate, so an early return loses nothing: the event
// stays due and a later call can still send it.
void GameOverTribeDialog::TrackEvent() {
  const BattleWorld* live = world.Get();
  if (_tracked || !live || !_ownEndHeld) return;
  const pbproto::BattleEndNotify* notify = tribedlg::Notify();
  if (!notify) return;
  _tracked = true;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  const std::int32_t rankBefore = agent ? agent->Get<clan::ClanBossData>().personalRank : 0;
  const double damage = tribedlg::DamageOf(*live);
  platform::AnalyticsProps props;
  props["battle_uid"] = live->battleUid;
  props["battle_type"] = static_cast<std::int32_t>(live->battleType);
  props["map_id"] = live->map.mapId;
  props["battle_value"] = damage;
  props["battle_value_real"] = core::CompositeFormat::Format("{0}", damage);
  props["battle_time"] = live->time;
  props["rank_before"] = rankBefore;
  props["rank_after"] = notify->param1();
  sdk::TrackHelper::TrackEvent("boss_battle_result", std::move(props));
}

void GameOverTribeDialog::OnUpdate() {
  modes::BattleEndAwardData* award = tribedlg::Award();
  if (!award || !award->IsDirty()) return;
  Refresh();
  TrackEvent();
}

// Without a result the dialog stays open and keeps its callback, so a later tap can try again.
void GameOverTribeDialog::DoClose() {
  if (!CheckHasResult()) return;
  // The callback leaves before Close, and the member is cleared because a moved-from std::function
  // has an unspecified value.
  OpenAwardScreen(world, std::move(OnExit)).Forget();
  OnExit = nullptr;
  Close();
}

// Static with by-value parameters, so the coroutine frame owns what it needs once the dialog that
// started it is gone.
platform::Task<> GameOverTribeDialog::OpenAwardScreen(WorldRef world, ExitCallback onExit) {
  // The award screen opens over frames: a login reset may destroy the battle meanwhile, and the
  // screen is then given the battle's type only.
  const pbproto::BattleType type = world.Get() ? world.Get()->battleType : pbproto::BattleType{};
  if (config::ClientParameterTable::GameOverHasDamage == 1) {
    auto dialog = co_await ui::UIHelper::OpenDialog<GameOverDamageDialog>();
    if (dialog) dialog->Assign(world.Get(), true, std::move(onExit));
    co_return;
  }
  auto dialog = co_await ui::UIHelper::OpenDialog<GameOverDialog>();
  if (!dialog) co_return;
  // Asked again after the wait, since a pointer taken before co_await could dangle by now.
  if (BattleWorld* w = world.Get()) {
    dialog->Assign(w, true, std::move(onExit));
  } else {
    dialog->Assign(type, true, std::move(onExit));
  }
}

// The id returns to 0 so that a later Assign can register again.
void GameOverTribeDialog::OnClose() {
  if (_notifyHandler != 0) {
    if (modes::BattleEndAwardData* award = tribedlg::Award()) award->OnBattleEndNotifyEvent.Remove(_notifyHandler);
    _notifyHandler = 0;
  }
}

}  // namespace battle
