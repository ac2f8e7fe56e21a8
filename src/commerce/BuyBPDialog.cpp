/*
 * Shows and sells the paid line of the pass that fits a given type. Assign picks the pass id,
 * gathers its rows, looks up the goods and calls Refresh, which draws texts, time, price and
 * previews once the goods are found. OnUpdate repeats only Refresh, so the pass chosen by Assign
 * stays until the next Assign. The goods id found there is also the one OnClick pays, which ties
 * the price shown to the purchase.
 */
#include "commerce/BuyBPDialog.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "config/BattlePassTable.h"
#include "config/MonthCardAdditionTable.h"
#include "config/MonthCardTable.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/Commerce2.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/analytics/EventTrackingService.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "sdk/TrackHelper.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace commerce {

namespace detail_BuyBPDialog {

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

}  // namespace detail_BuyBPDialog

namespace bbd = detail_BuyBPDialog;

void BuyBPDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_maxtitle", _maxtitle);
  f.Control("_maxdesc", _maxdesc);
  PassPurchaseDialog::DescribeFields(f);
}

void BuyBPDialog::OnUpdate() {
  if (PayStateChanged()) Refresh();
}

// Picks the last id in the list whose paid line is still locked, or the first id when all are
// unlocked. With ids 1, 2, 3 and only 3 unlocked, the backward walk stops at 2; with all three
// unlocked it stays at 1. With no agent or no ids it returns early, and the rows and goods of an
// earlier call remain.
void BuyBPDialog::Assign(std::int32_t type) {
  _type = type;
  core::GameAgentBase* agent = bbd::Agent();
  if (!agent) return;
  _ids = BattlePassHelper::GetListByType(*agent, type);
  if (_ids.empty()) return;
  _id = _ids.front();
  for (auto it = _ids.rbegin(); it != _ids.rend(); ++it) {
    if (!BattlePassHelper::IsUnlockRight(*agent, *it)) {
      _id = *it;
      break;
    }
  }
  // The arena branch appends, so rows of an earlier Assign would otherwise stay in the list.
  _battlePasses.clear();
  const config::BattlePassTable& table = config::BattlePassTable::Instance();
  if (type == 7 || type == 8) {
    // An arena pass shows the rows of the player's season; without a record those of the default pass.
    const std::int32_t passId =
        BattlePassHelper::GetInfo(*agent, _id) ? _id : config::ClientParameterTable::ArenaTurnOneDefaultId;
    // A pass id can have rows of several seasons; only those of the player's current season are
    // previewed and counted.
    const std::int32_t season = agent->Get<player::PlayerData>().info.seasonID;
    for (const config::BattlePass* row : table.Get(passId)) {
      if (row && row->Season == season) _battlePasses.push_back(row);
    }
  } else {
    _battlePasses = table.Get(_id);
  }
  // Must follow the choice of _id, which the goods lookup reads, and come before Refresh.
  _goodID = GetGoodID();
  Refresh();
}

std::string BuyBPDialog::GetGoodID() const {
  return FirstPassGoods(static_cast<std::int32_t>(pbproto::PayStoreType::PayStoreBattlePass), _id);
}

// Asks for the state of the free line (the false argument). States 1 and 2 count as reached;
// without an agent no row does.
bool BuyBPDialog::IsPassItem(const config::BattlePass& row) const {
  core::GameAgentBase* agent = bbd::Agent();
  if (!agent) return false;
  const std::int32_t state = BattlePassHelper::GetRewardState(*agent, row.ID, row.Index, row.Value, false, _type);
  return state == 1 || state == 2;
}

// FindShownGoods has to succeed before _payStoreCfg is read. When it fails, the texts and previews
// keep what they last showed.
void BuyBPDialog::Refresh() {
  if (!FindShownGoods(!_battlePasses.empty())) return;
  const std::string& desc = _payStoreCfg->Desc;
  if (_title) _title->SetText(player::UITextHelper::GetStr("BP_TITLE_Common", desc));
  if (_maxtitle) _maxtitle->SetText(player::UITextHelper::GetStr("BP_TITLE_Preview", desc));
  if (_maxdesc) _maxdesc->SetText(player::UITextHelper::GetStr("BP_TITLE_PreviewDesc", desc));
  SetTime();
  ShowPrice();
  FillPreviews(
      _battlePasses, [this](const config::BattlePass& row) { return IsPassItem(row); },
      [this](const std::vector<const config::BattlePass*>& rows) { return GetItemList(rows); });
}

std::int32_t BuyBPDialog::GetCanLevelUp(std::int32_t score, std::int32_t index) const {
  return PassLevelsPaidFor(_battlePasses, score, index);
}

// Judges the two lines of a row separately, since one can be claimed without the other. A row
// whose free state is 2 and paid state is 1 adds Award2 but not Award1. Without an agent the
// result is empty.
std::vector<item::ItemWrapInfo> BuyBPDialog::GetItemList(const std::vector<const config::BattlePass*>& infoList) const {
  item::ItemHelper::NeedItems sums;
  core::GameAgentBase* agent = bbd::Agent();
  for (const config::BattlePass* row : infoList) {
    if (!row || !agent) continue;
    if (BattlePassHelper::GetRewardState(*agent, row->ID, row->Index, row->Value, false, _type) != 2)
      item::ItemHelper::CombinAwards(&sums, row->Award1);
    if (BattlePassHelper::GetRewardState(*agent, row->ID, row->Index, row->Value, true, _type) != 2)
      item::ItemHelper::CombinAwards(&sums, row->Award2);
  }
  std::vector<item::ItemWrapInfo> items;
  items.reserve(sums.size());
  for (const auto& [id, count] : sums) items.emplace_back(id, count);
  return items;
}

// Calls ShowExpiry for the other types too, with null in place of the pass record.
void BuyBPDialog::SetTime() {
  // Only a liveness pass shows its time left.
  core::GameAgentBase* agent = bbd::Agent();
  const bool timed = _type == static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassLiveness);
  ShowExpiry(timed && agent ? BattlePassHelper::GetInfo(*agent, _id) : nullptr);
}

void BuyBPDialog::OnClick() {
  // The goods bought are those the dialog shows (GetGoodID), so the price on the button is the
  // price paid.
  Pay(_goodID);
}

}  // namespace commerce
