/*
 * Shows the arena's battle pass in a dialog: its levels, the player's progress, the purchase price
 * and the time left. Opening the dialog picks the pass type from the arena data and hands it to
 * the component's Assign, which chooses the pass and copies its level rows. Show then draws from
 * those rows and the player's current progress, and Update calls it again while the pass data is
 * dirty. The tables have to be loaded before Assign runs, since it takes no rows from an unloaded
 * one.
 */
#include "contest/arena/ArenaBattlePassDialog.h"

#include <algorithm>
#include <utility>

#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/BattlePassItem.h"
#include "commerce/BuyBPDialog.h"
#include "config/BattlePassTable.h"
#include "config/PayStoreTable.h"
#include "contest/arena/ArenaData.h"
#include "contest/arena/ArenaViewHelper.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/Commerce2.h"
#include "data/params/ContestArena.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/SystemJumpHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/DurationFormat.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace contest {

namespace detail_ArenaBattlePassDialog {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

// Null means either no agent or no progress in the pass; Show treats both as level 0 with nothing
// to buy.
const pbproto::BattlePassInfo* Progress(std::int32_t id) {
  core::GameAgentBase* agent = Agent();
  return agent ? commerce::BattlePassHelper::GetInfo(*agent, id) : nullptr;
}

}  // namespace detail_ArenaBattlePassDialog

// ---- ArenaBattlePassComp ----

void ArenaBattlePassComp::DescribeFields(ui::BindFieldList& f) {
  f.Control("curLevel", _curLevel);
  f.Control("nextLevel", _nextLevel);
  f.Control("levelNum", _levelNum);
  f.Control("progressNum", _progressNum);
  f.Control("proBar", _proBar);
  f.Controller("isMax", _isMax);
  f.Controller("state", _state);
  f.Control("list", _list, "GList");
  f.Wrap("buyBtn", _buyBtn);
  f.Control("buy", _buy);
}

void ArenaBattlePassComp::InitComponent() {
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* item = dynamic_cast<commerce::BattlePassItem*>(cell);
      // The index is checked against the rows because the list holds its own item count, which
      // changes only when Show sets it.
      if (item && i >= 0 && i < static_cast<int>(battlePasses.size())) item->Assign(battlePasses[static_cast<std::size_t>(i)]);
    });
  }
  if (_buyBtn && _buyBtn->Content()) _buyBtn->Content()->OnClick().Add([this](platform::EventContext&) { OnClickBuy(); });
}

// A redraw goes through Show alone, so it keeps the pass and the rows that the last Assign chose;
// only progress, reward states and price are read anew.
void ArenaBattlePassComp::Update() {
  UIObjectWrap::Update();
  core::GameAgentBase* agent = detail_ArenaBattlePassDialog::Agent();
  if (agent && agent->Get<commerce::BattlePassData>().IsDirty()) Show();
}

// Takes the first pass listed for the type. When there is none, it returns before touching id and
// the rows, so what was drawn before stays.
void ArenaBattlePassComp::Assign(pbproto::BattlePassType passType) {
  core::GameAgentBase* agent = detail_ArenaBattlePassDialog::Agent();
  if (!agent) return;
  type = passType;
  const std::vector<std::int32_t> ids = commerce::BattlePassHelper::GetListByType(*agent, static_cast<std::int32_t>(passType));
  if (ids.empty()) return;
  id = ids.front();
  // Without progress in the pass yet, the levels of the default pass stand in for it.
  const std::int32_t shown =
      commerce::BattlePassHelper::IsNull(*agent, id) ? config::ClientParameterTable::ArenaTurnOneDefaultId : id;
  // A pass has rows for several seasons, so both the ID and the player's season must match. The
  // rows are copied in table order, on which Show relies. Note that id keeps the real pass even
  // when the default's levels are shown.
  const std::int32_t season = agent->Get<player::PlayerData>().info.seasonID;
  battlePasses.clear();
  const config::BattlePassTable& table = config::BattlePassTable::Instance();
  if (table.IsLoaded()) {
    for (const config::BattlePass& row : table.RawData()) {
      if (row.ID == shown && row.Season == season) battlePasses.push_back(row);
    }
  }
  Show();
}

// Can be called repeatedly: it works only from id, type and battlePasses, and every control is
// optional. Progress may be null here, which hides the buy controls and leaves the points as they
// were.
void ArenaBattlePassComp::Show() {
  core::GameAgentBase* agent = detail_ArenaBattlePassDialog::Agent();
  if (!agent) return;
  const pbproto::BattlePassInfo* info = detail_ArenaBattlePassDialog::Progress(id);
  const std::int32_t passType = static_cast<std::int32_t>(type);
  // 1. The levels, scrolled to the first one claimable on either side.
  if (_list) {
    _list->SetNumItems(static_cast<int>(battlePasses.size()));
    // With nothing to claim the target stays 0, so the list goes back to its top.
    int target = 0;
    for (std::size_t i = 0; i < battlePasses.size(); ++i) {
      const config::BattlePass& row = battlePasses[i];
      if (commerce::BattlePassHelper::GetRewardState(*agent, row.ID, row.Index, row.Value, false, passType) == 1 ||
          commerce::BattlePassHelper::GetRewardState(*agent, row.ID, row.Index, row.Value, true, passType) == 1) {
        target = static_cast<int>(i);
        break;
      }
    }
    if (!battlePasses.empty()) _list->ScrollToView(target);
  }
  // 2. The level reached and the next.
  const std::int32_t level = info ? info->Index : 0;
  if (_curLevel) _curLevel->SetText(std::to_string(level));
  if (_nextLevel) _nextLevel->SetText(std::to_string(core::ServerNumber::HeldSum(level, 1)));
  // 3. The points towards the next level's goal.
  if (info) {
    // The goal is the Value of the first row above the reached level, which needs the rows in
    // rising Index order. With rows 1 (100) and 2 (250), level 1 and 130 points, the text is
    // "130/250". At the last level no row is above and the goal stays 0; step 4 marks that case.
    std::int32_t goal = 0;
    for (const config::BattlePass& row : battlePasses) {
      if (row.Index > info->Index) {
        goal = row.Value;
        break;
      }
    }
    if (_progressNum) _progressNum->SetText(std::to_string(info->Value) + "/" + std::to_string(goal));
    if (_proBar) {
      _proBar->SetMax(goal);
      _proBar->SetValue(static_cast<double>(info->Value));
    }
  }
  // 4. The last level reached.
  const bool top = info && !battlePasses.empty() && info->Index >= battlePasses.back().Index;
  platform::uitk::SelectPage(_isMax, top ? 1 : 0);
  // 5. The price of the pass's goods (the last row of the pass's store goods).
  const config::PayStoreTable& stores = config::PayStoreTable::Instance();
  if (stores.IsLoaded() && _buyBtn) {
    // Goods are matched by id, the real pass, and not by the default pass whose levels may be
    // listed. Without matching goods the button keeps its earlier price.
    const config::PayStore* goods = nullptr;
    for (const config::PayStore& row : stores.RawData()) {
      if (row.StoreType == pbproto::PayStoreType::PayStoreBattlePass && row.Param1 == id) goods = &row;
    }
    if (goods) _buyBtn->Show(goods->Price);
  }
  // 6. Bought (or no progress yet) and the buy button only with progress.
  platform::uitk::SelectPage(_state, commerce::BattlePassHelper::HadBuyArena(*agent, id) ? 1 : 0);
  if (_buyBtn) _buyBtn->SetVisible(info != nullptr);
  if (_buy) _buy->SetVisible(info != nullptr);
  // 7. The levels the purchase adds, at most BpBuyLevelUp.
  std::int32_t left = 0;
  // The purchase cannot add levels beyond the last row: if the last is 50, the player is at 45 and
  // BpBuyLevelUp were 10, the text would say 5. Without progress it says 0.
  if (info && !battlePasses.empty()) {
    left =
        std::min(battlePasses.back().Index - info->Index, static_cast<std::int32_t>(config::ClientParameterTable::BpBuyLevelUp));
  }
  if (_levelNum) _levelNum->SetText(player::UITextHelper::GetStr("BpBuyAwardLevel", left));
}

void ArenaBattlePassComp::OnClickBuy() {
  // The kind is passed as a parameter, not captured, because the lambda is a temporary that is
  // gone once this statement ends, while the coroutine is still waiting for the dialog. Parameters
  // are copied into the coroutine's frame and survive. It doesn't touch this either, so the
  // component may be destroyed in the meantime.
  [](std::int32_t kind) -> platform::Task<> {
    platform::Task<std::shared_ptr<commerce::BuyBPDialog>> opening = ui::UIHelper::OpenDialog<commerce::BuyBPDialog>();
    std::shared_ptr<commerce::BuyBPDialog> dialog = co_await opening;
    if (dialog) dialog->Assign(kind);
  }(static_cast<std::int32_t>(type))
                               .Forget();
}

// ---- ArenaBattlePassDialog ----

void ArenaBattlePassDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("jumpTip", _jumpTip);
  f.Wrap("battlePassComp", _battlePassComp);
  f.Wrap("time", _time);
  f.Control("closeBtn", _closeBtn);
  f.Controller("tips", _tips);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> ArenaBattlePassDialog::WaitReady() {
  // Assign takes its level rows from this table and skips it when it isn't loaded, which would
  // leave the list empty.
  co_await data::TableHelper::LoadTable<config::BattlePassTable>();
  // The buy button's price comes from the pass's store goods.
  co_await data::TableHelper::LoadTable<config::PayStoreTable>();
  co_return true;
}

void ArenaBattlePassDialog::InitComponent() {
  if (_time) {
    _time->SetFormat(widget::TimeType::Day, config::ClientParameterTable::FormatTimeDayHourMinute, "");
    _time->SetFormat(widget::TimeType::Hour, config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  }
  if (_closeBtn) _closeBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_jumpTip) {
    _jumpTip->OnClick().Add([](platform::EventContext&) {
      if (core::GameAgentBase* agent = detail_ArenaBattlePassDialog::Agent()) {
        item::SystemJumpHelper::OpenItemSourceDialog(*agent, config::ClientParameterTable::PvpItemId, 0).Forget();
      }
    });
  }
}

// Without an agent nothing is filled in and arenaData is not set.
void ArenaBattlePassDialog::OnOpen() {
  core::GameAgentBase* agent = detail_ArenaBattlePassDialog::Agent();
  if (!agent) return;
  arenaData = &agent->Get<ArenaData>();
  agent->Get<commerce::BattlePassData>();
  if (_time) _time->SetEndTime(arenaData->EndShowTime.Value(), {});
  const pbproto::BattlePassType passType = ArenaViewHelper::PassType(*arenaData);
  const std::vector<std::int32_t> ids = commerce::BattlePassHelper::GetListByType(*agent, static_cast<std::int32_t>(passType));
  // Looks at the same first pass that Assign will choose: page 0 once it is bought, page 1 before.
  // With no pass of this type the page is left alone.
  if (!ids.empty()) platform::uitk::SelectPage(_tips, commerce::BattlePassHelper::HadBuy(*agent, ids.front()) ? 0 : 1);
  RefreshBattlePass(passType);
}

void ArenaBattlePassDialog::RefreshBattlePass(pbproto::BattlePassType passType) {
  if (_battlePassComp) _battlePassComp->Assign(passType);
}

}  // namespace contest
