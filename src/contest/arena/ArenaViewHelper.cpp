/*
 * Turns the arena's config, player values and stored choices into what its screens show, and
 * decides whether a challenge may start. Config gives the ticket's id, cost and limits, while the
 * current agent gives what the player holds and has bought; figures are read afresh on each call
 * rather than cached here. CheckChallenge is the gate: when tickets run short it can lead into
 * BuyTickets, which hands the purchase to item::BuyTickets through callbacks.
 */
#include "contest/arena/ArenaViewHelper.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "commerce/BuyCommonDialogs.h"
#include "config/rules/Contest.h"
#include "contest/ScoreDeltaText.h"
#include "contest/arena/ArenaData.h"
#include "contest/arena/ArenaHelper.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "item/BuyHelper.h"
#include "item/TicketPurchase.h"
#include "modes/lineup/ContestGroupDialogs.h"
#include "net/messages/playervalue.pb.h"
#include "platform/uitk/GBasicControls.h"
#include "player/AdditionData.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "replay/CombatData.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/UnitConsumeAsset.h"

namespace contest {

namespace detail_ArenaViewHelper {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// An index past the end reads as 0, so a short ArenaCombatCost gives ticket id 0 or cost 0 instead
// of reading out of bounds.
std::int32_t At(const std::vector<std::int32_t>& v, std::size_t i) { return i < v.size() ? v[i] : 0; }

// Feeds both TicketCeiling and PurchaseMax, so one bonus raises the two limits together; with no
// agent there is no bonus.
std::int32_t TickMaxAddition() {
  core::GameAgentBase* agent = Agent();
  return agent ? player::AdditionHelper::GetAdditionCount(*agent, pbproto::AdditionType::AdditionArenaTickMax, 0) : 0;
}

std::int32_t UserInt(const char* key, std::int32_t defaultValue) {
  return player::UserLocalStorageHelper::Current() ? player::UserLocalStorageHelper::GetInt(key, defaultValue) : defaultValue;
}

// Without a current storage the value is dropped silently, and UserInt then keeps answering its
// default.
void StoreInt(const char* key, std::int32_t value, core::DataValidityType validity) {
  if (!player::UserLocalStorageHelper::Current()) return;
  player::UserLocalStorageHelper::SetInt(key, value, validity);
  player::UserLocalStorageHelper::Save();
}

platform::Task<> OpenGroup() { co_await ui::UIHelper::OpenDialog<modes::ArenaGroupDialog>("ArenaGroupDialog"); }

// Today's ticket purchases.
std::int32_t BoughtToday() {
  core::GameAgentBase* agent = Agent();
  return agent ? agent->Get<player::PlayerValueData>().GetIntValue(
                     pbproto::PlayerValueType::PlayerValueArenaCombatTktDailyExchangeTimes, 0)
               : 0;
}

}  // namespace detail_ArenaViewHelper

std::int32_t ArenaViewHelper::TicketId() { return detail_ArenaViewHelper::At(config::ParameterTable::ArenaCombatCost, 0); }

std::int32_t ArenaViewHelper::TicketCost() { return detail_ArenaViewHelper::At(config::ParameterTable::ArenaCombatCost, 1); }

std::int64_t ArenaViewHelper::TicketsOwned() {
  core::GameAgentBase* agent = detail_ArenaViewHelper::Agent();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, TicketId()) : 0;
}

// Widened to 64 bits before adding, so the sum can't overflow an int32. A configured 10 with an
// addition of 2 gives 12.
std::int64_t ArenaViewHelper::TicketCeiling() {
  return static_cast<std::int64_t>(config::ParameterTable::ArenaCombatTksMaxNum) + detail_ArenaViewHelper::TickMaxAddition();
}

std::int32_t ArenaViewHelper::PurchaseMax() {
  return core::ServerNumber::HeldSum(config::ParameterTable::ArenaConsumeMaxDaily, detail_ArenaViewHelper::TickMaxAddition());
}

void ArenaViewHelper::SetMoney(widget::MoneyResItem* moneyRes) {
  if (moneyRes) moneyRes->SetPercentData(TicketId(), TicketCeiling());
}

void ArenaViewHelper::SetChallengeCost(widget::UnitConsumeAsset* challengeCost) {
  if (challengeCost) challengeCost->SetItem(TicketId(), TicketCost(), TicketsOwned(), false);
}

// Shows times left over the daily allowance, such as "3/5" with 3 of 5 left.
void ArenaViewHelper::SetFreeTimes(platform::GTextField* txtFreeCount, const ArenaData& arenaData) {
  if (!txtFreeCount) return;
  txtFreeCount->SetText(std::to_string(arenaData.FreeChallengeTimesLeft()) + "/" +
                        std::to_string(config::ParameterTable::ArenaFreeNumPerDay));
}

// Starts the purchase without waiting for it, so callers get control back before the player has
// bought anything.
void ArenaViewHelper::OnClickMoneyAdd() { BuyTickets().Forget(); }

platform::Task<> ArenaViewHelper::BuyTickets() {
  using namespace detail_ArenaViewHelper;
  core::GameAgentBase* agent = Agent();
  if (!agent) co_return;
  item::TicketPurchase p;
  p.consumeId = config::ParameterTable::ArenaConsumeId;
  p.ticketId = TicketId();
  p.purchaseMax = PurchaseMax();
  p.bought = BoughtToday();
  // The purchases left are read again when the purchase dialog is assigned.
  p.remain = [purchaseMax = p.purchaseMax] { return core::ServerNumber::HeldDifference(purchaseMax, BoughtToday()); };
  p.loadConsumeTable = true;
  p.confirmKey = kBuyConfirmKey;
  // Looks the agent up at call time instead of capturing the pointer above, which could be out of
  // date by then.
  p.moneyNum = [](std::int32_t id) -> std::int64_t {
    core::GameAgentBase* agent = Agent();
    return agent ? item::BuyHelper::GetMoneyNum(*agent, id) : 0;
  };
  p.refused = [](item::TicketRefusal refusal) {
    ui::UIHelper::ShowTipWithKey(refusal == item::TicketRefusal::NoPurchaseLeft ? "ArenaRefreshNoMorePurchases"
                                                                                : "ArenaCombatTktLimit");
  };
  // A coroutine that captures nothing, so it doesn't depend on the lambda object outliving the
  // wait. offer is a reference read after the co_await, so the caller must keep it alive until the
  // task ends.
  p.openDialog = [](const item::TicketOffer& offer, std::function<void()> buy) -> platform::Task<std::shared_ptr<ui::UIDialog>> {
    auto dialog = co_await ui::UIHelper::OpenDialog<commerce::BuyCommonDialog>("BuyCommonDialog");
    if (!dialog) co_return nullptr;
    dialog->Assign(offer.costId, offer.costNum, offer.awardId, offer.awardNum, offer.maxNum, offer.RemainNow(), std::move(buy));
    co_return dialog;
  };
  co_await item::BuyTickets(std::move(p));
}

// Must use the same key that BuyTickets passes as confirmKey, or the player's tick would not reach
// the purchase.
void ArenaViewHelper::OnClickSelectBtn(const platform::GButton& btn) { item::StoreAskAgain(kBuyConfirmKey, btn); }

// True means the caller may start the challenge itself. callback runs only if the player confirms
// the lineup notice, after this has already returned false, so a caller should not also start on
// false. With tip off nothing is shown and the answer alone comes back.
bool ArenaViewHelper::CheckChallenge(ArenaData& arenaData, bool tip, bool checkGroup, std::function<void()> callback) {
  if (arenaData.CheckState() != ArenaState::Challenge) {
    if (tip) ui::UIHelper::ShowTipWithKey("ArenaChallengeEnd");
    return false;
  }
  // A free challenge skips the ticket count. Otherwise owning exactly the cost is enough: 1 ticket
  // for a cost of 1 passes, 0 opens the purchase. callback isn't handed on, so buying does not
  // resume the challenge.
  if (!arenaData.HasFreeChallengeTimes() && TicketsOwned() < TicketCost()) {
    if (tip) OnClickMoneyAdd();
    return false;
  }
  if (replay::CombatHelper::IsRequestingCombat()) {
    if (tip) ui::UIHelper::ShowTipWithKey("ArenaChallengeRequesting");
    return false;
  }
  // With checkGroup off, a failing plan still passes.
  const bool ok = ArenaHelper::CheckPlan() || !checkGroup;
  if (ok || !tip) return ok;
  // An earlier tick in the notice lets the challenge through without asking again.
  if (GetSelect()) return true;
  ui::UIHelper::ShowNoticeDialog(
      player::UITextHelper::GetStr("ArenaGroupConfirmTitle"), player::UITextHelper::GetStr("ArenaGroupConfirmContent"), false,
      [callback] {
        if (callback) callback();
      },
      [] { detail_ArenaViewHelper::OpenGroup().Forget(); }, [](bool selected) { SetSelect(selected); })
      .Forget();
  return false;
}

bool ArenaViewHelper::GetSelect() { return detail_ArenaViewHelper::UserInt(kCheckPlanKey, 0) == 1; }

// Stored with Today validity, so the choice to skip the lineup notice is not a lasting one.
void ArenaViewHelper::SetSelect(bool isSelect) {
  detail_ArenaViewHelper::StoreInt(kCheckPlanKey, isSelect ? 1 : 0, core::DataValidityType::Today);
}

std::string ArenaViewHelper::FormatScore(std::int64_t value) { return player::UITextHelper::GetFight(value); }

std::string ArenaViewHelper::FormatScoreDelta(std::int64_t value) { return ScoreDeltaText(value); }

void ArenaViewHelper::OnScoreValueRender(const pbproto::CombatRecordPlayerInfo& playerInfo, platform::GComponent& view) {
  // A child that is missing or not a text field casts to null and is skipped, so rows may lack
  // either field.
  if (auto* num = dynamic_cast<platform::GTextField*>(view.GetChild("num"))) num->SetText(FormatScore(playerInfo.Value));
  if (auto* num2 = dynamic_cast<platform::GTextField*>(view.GetChild("num2"))) {
    num2->SetText(FormatScoreDelta(playerInfo.ValueDelta));
  }
}

// Both turn and season must be below 2 for the first pass: turn 1 in season 1 gets it, turn 1 in
// season 2 does not. With no agent the season counts as 0, leaving the turn to decide.
pbproto::BattlePassType ArenaViewHelper::PassType(const ArenaData& arenaData) {
  core::GameAgentBase* agent = detail_ArenaViewHelper::Agent();
  const std::int32_t season = agent ? agent->Get<player::PlayerData>().info.seasonID : 0;
  return arenaData.Turn.Value() < 2 && season < 2 ? pbproto::BattlePassType::BattlePassArenaTurnOne
                                                  : pbproto::BattlePassType::BattlePassArena;
}

}  // namespace contest
