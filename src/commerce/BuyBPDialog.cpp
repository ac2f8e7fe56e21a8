#include "commerce/BuyBPDialog.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/MonthCardData.h"
#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "config/BattlePassTable.h"
#include "config/ClientParameterTable.h"
#include "config/MonthCardAdditionTable.h"
#include "config/MonthCardTable.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "item/ItemCells.h"
#include "item/ItemHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/PlayerData.h"
#include "player/UITextHelper.h"
#include "platform/analytics/EventTrackingService.h"
#include "sdk/TrackHelper.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace commerce {

namespace detail_BuyBPDialog {

void SetPage(platform::Controller* c, int page) {
  if (c && page >= 0 && page < c->PageCount()) c->SetSelectedIndex(page);
}

core::GameAgentBase* Agent() { return core::GameAgentBase::Default(); }

}  // namespace detail_BuyBPDialog

namespace bbd = detail_BuyBPDialog;

void BuyBPDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title);
  f.Control("_maxtitle", _maxtitle);
  f.Control("_maxdesc", _maxdesc);
  f.Control("_num", _num);
  f.Wrap("_buyBtn", _buyBtn);
  f.Control("_backBtn", _backBtn);
  f.Control("_list1", _list1);
  f.Control("_list2", _list2);
  f.Wrap("_time", _time);
  f.Controller("_state", _state);
  f.Controller("_hasTime", _hasTime);
  UIDialog::DescribeFields(f);
}

platform::Task<bool> BuyBPDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::MonthCardTable, config::MonthCardAdditionTable, config::PayStoreTable>();
  co_return true;
}

void BuyBPDialog::InitComponent() {
  if (_buyBtn && _buyBtn->Content()) _buyBtn->Content()->OnClick().Add([this](platform::EventContext&) { OnClick(); });
  if (_time) _time->SetFormat(config::ClientParameterTable::FormatTimeDayHour, "");
  if (_list1) _list1->SetItemRenderer([this](int i, platform::GObject* cell) { RenderPassRewardCell(_items1, i, cell); });
  if (_list2) _list2->SetItemRenderer([this](int i, platform::GObject* cell) { RenderPassRewardCell(_items2, i, cell); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

void BuyBPDialog::OnUpdate() {
  core::GameAgentBase* agent = bbd::Agent();
  if (agent && (agent->Get<PayInfoData>().IsDirty() || agent->Get<MonthCardData>().IsDirty())) Refresh();
}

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
  _battlePasses.clear();
  const config::BattlePassTable& table = config::BattlePassTable::Instance();
  if (type == 7 || type == 8) {
    // An arena pass shows the rows of the player's season; without a record those of the default pass.
    const std::int32_t passId = BattlePassHelper::GetInfo(*agent, _id) ? _id : config::ClientParameterTable::ArenaTurnOneDefaultId;
    const std::int32_t season = agent->Get<player::PlayerData>().info.seasonID;
    for (const config::BattlePass* row : table.Get(passId)) {
      if (row && row->Season == season) _battlePasses.push_back(row);
    }
  } else {
    _battlePasses = table.Get(_id);
  }
  _goodID = GetGoodID();
  Refresh();
}

std::int32_t PassPointsOf(const config::PayStore& goods) {
  const std::vector<std::int32_t>& award = goods.PayAward;
  for (std::size_t i = 0; i + 1 < award.size(); i += 2) {
    if (award[i] == BuyBPDialog::kPassPointItem) return award[i + 1];
  }
  return 0;
}

std::string FirstPassGoods(std::int32_t storeType, std::int32_t param1) {
  const config::PayStoreTable& table = config::PayStoreTable::Instance();
  if (!table.IsLoaded()) return {};
  for (const config::PayStore& row : table.RawData()) {
    if (static_cast<std::int32_t>(row.StoreType) == storeType && row.Param1 == param1) return row.GoodsID;
  }
  return {};
}

void RenderPassRewardCell(const std::vector<item::ItemWrapInfo>& items, int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
  if (auto* itemCell = dynamic_cast<item::IItemCell*>(cell)) itemCell->SetInfo(items[index]);
}

std::string BuyBPDialog::GetGoodID() const {
  return FirstPassGoods(static_cast<std::int32_t>(pbproto::PayStoreType::PayStoreBattlePass), _id);
}

bool BuyBPDialog::IsPassItem(const config::BattlePass& row) const {
  core::GameAgentBase* agent = bbd::Agent();
  if (!agent) return false;
  const std::int32_t state = BattlePassHelper::GetRewardState(*agent, row.ID, row.Index, row.Value, false, _type);
  return state == 1 || state == 2;
}

void BuyBPDialog::Refresh() {
  const config::PayStoreTable& table = config::PayStoreTable::Instance();
  _payStoreCfg = table.IsLoaded() && !_goodID.empty() ? table.Get(_goodID) : nullptr;
  if (!_payStoreCfg || _battlePasses.empty()) {
    Close();
    return;
  }
  const std::string& desc = _payStoreCfg->Desc;
  if (_title) _title->SetText(player::UITextHelper::GetStr("BP_TITLE_Common", desc));
  if (_maxtitle) _maxtitle->SetText(player::UITextHelper::GetStr("BP_TITLE_Preview", desc));
  if (_maxdesc) _maxdesc->SetText(player::UITextHelper::GetStr("BP_TITLE_PreviewDesc", desc));
  SetTime();
  if (_buyBtn) _buyBtn->Show(_payStoreCfg->Price);

  std::int32_t limit = -1;
  bool reached = false;
  for (const config::BattlePass* row : _battlePasses) {
    if (row && IsPassItem(*row)) {
      limit = reached ? std::max(limit, row->Index) : row->Index;
      reached = true;
    }
  }
  if (!reached) {
    bbd::SetPage(_state, 0);
  } else {
    const std::int32_t score = PassPointsOf(*_payStoreCfg);
    const std::int32_t added = GetCanLevelUp(score, limit);
    limit += added;
    bbd::SetPage(_state, score > 0 ? 1 : 0);
    if (_num) _num->SetText(player::UITextHelper::GetStr("BpBuyAwardLevel", added));
  }
  std::vector<const config::BattlePass*> now;
  for (const config::BattlePass* row : _battlePasses) {
    if (row && row->Index <= limit) now.push_back(row);
  }
  _items1 = GetItemList(now);
  _items2 = GetItemList(_battlePasses);
  if (_list1) _list1->SetNumItems(static_cast<int>(_items1.size()));
  if (_list2) _list2->SetNumItems(static_cast<int>(_items2.size()));
}

std::int32_t BuyBPDialog::GetCanLevelUp(std::int32_t score, std::int32_t index) const {
  return PassLevelsPaidFor(_battlePasses, score, index);
}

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

void BuyBPDialog::SetTime() {
  bbd::SetPage(_hasTime, 0);
  if (_type != static_cast<std::int32_t>(pbproto::BattlePassType::BattlePassLiveness)) return;
  core::GameAgentBase* agent = bbd::Agent();
  const pbproto::BattlePassInfo* info = agent ? BattlePassHelper::GetInfo(*agent, _id) : nullptr;
  if (!info) return;
  bbd::SetPage(_hasTime, 1);
  if (!_time) return;
  const std::int64_t left = static_cast<std::int64_t>(info->ExpireTime) - net::ServerTimeHelper::unixTime();
  _time->SetFormat(left < 86400 ? config::ClientParameterTable::FormatTimeHourMinuteSecond
                                : config::ClientParameterTable::FormatTimeDayHour,
                   "");
  _time->SetEndTime(info->ExpireTime, nullptr);
}

void BuyBPDialog::OnClick() {
  // The goods bought are those the dialog shows (GetGoodID), so the price on the button is the
  // price paid.
  const std::string goodsId = _goodID;
  platform::AnalyticsProps props = platform::AnalyticsProps::object();
  props["change_reason"] = "3";
  props["ui_name"] = std::string(pbproto::EnumName(static_cast<pbproto::BattlePassType>(_type)));
  props["good_id"] = goodsId;
  sdk::TrackHelper::TrackEvent("click", std::move(props));
  if (goodsId.empty()) return;
  if (core::GameAgentBase* agent = bbd::Agent()) PayHelper::MakePay(*agent, goodsId, pbproto::PayType::PayDefault, "");
  Close();
}

}  // namespace commerce
