/*
 * Prepares the content of a pass purchase dialog and turns its buy tap into a payment order. The
 * goods ID selects a PayStore row, which supplies the price and the pass points; the preview
 * template in the header turns those points into levels and fills the two item vectors that the
 * list renderers read by index. A derived dialog therefore has to look up its goods first and stop
 * if that fails, because the preview dereferences the row without a check.
 */
#include "commerce/PassPurchaseDialog.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "commerce/MonthCardData.h"
#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "config/MonthCardAdditionTable.h"
#include "config/MonthCardTable.h"
#include "config/PayStore.h"
#include "config/PayStoreTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/Commerce.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/ItemCells.h"
#include "net/ServerTimeHelper.h"
#include "platform/analytics/EventTrackingService.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "player/UITextHelper.h"
#include "sdk/TrackHelper.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace commerce {

std::int32_t PassPointsOf(const config::PayStore& goods) {
  const std::vector<std::int32_t>& award = goods.PayAward;
  // Entries are item and count in turn. The bound `i + 1` skips an odd last entry and also holds
  // for an empty vector; {28, 250} gives 250.
  for (std::size_t i = 0; i + 1 < award.size(); i += 2) {
    if (award[i] == PassPurchaseDialog::kPassPointItem) return award[i + 1];
  }
  return 0;
}

std::string FirstPassGoods(std::int32_t storeType, std::int32_t param1) {
  const config::PayStoreTable& table = config::PayStoreTable::Instance();
  if (!table.IsLoaded()) return {};
  // Table order decides when several rows match both keys: the earliest one is taken.
  for (const config::PayStore& row : table.RawData()) {
    if (static_cast<std::int32_t>(row.StoreType) == storeType && row.Param1 == param1) return row.GoodsID;
  }
  return {};
}

void RenderPassRewardCell(const std::vector<item::ItemWrapInfo>& items, int index, platform::GObject* cell) {
  if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
  if (auto* itemCell = dynamic_cast<item::IItemCell*>(cell)) itemCell->SetInfo(items[index]);
}

void PassPurchaseDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_title", _title);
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

platform::Task<bool> PassPurchaseDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::MonthCardTable, config::MonthCardAdditionTable, config::PayStoreTable>();
  co_return true;
}

void PassPurchaseDialog::InitComponent() {
  if (_buyBtn && _buyBtn->Content()) _buyBtn->Content()->OnClick().Add([this](platform::EventContext&) { OnClick(); });
  if (_time) _time->SetFormat(config::ClientParameterTable::FormatTimeDayHour, "");
  // The renderers read the vectors at the moment a cell is drawn, so a vector must be filled
  // before the item count of its list is set.
  if (_list1) _list1->SetItemRenderer([this](int i, platform::GObject* cell) { RenderPassRewardCell(_items1, i, cell); });
  if (_list2) _list2->SetItemRenderer([this](int i, platform::GObject* cell) { RenderPassRewardCell(_items2, i, cell); });
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
}

bool PassPurchaseDialog::PayStateChanged() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent && (agent->Get<PayInfoData>().IsDirty() || agent->Get<MonthCardData>().IsDirty());
}

bool PassPurchaseDialog::FindShownGoods(bool hasRows) {
  const config::PayStoreTable& table = config::PayStoreTable::Instance();
  // Looked up again on each call, so after a table reload the next call replaces the old row
  // pointer.
  _payStoreCfg = table.IsLoaded() && !_goodID.empty() ? table.Get(_goodID) : nullptr;
  if (_payStoreCfg && hasRows) return true;
  Close();
  return false;
}

void PassPurchaseDialog::ShowPrice() {
  if (_buyBtn && _payStoreCfg) _buyBtn->Show(_payStoreCfg->Price);
}

void PassPurchaseDialog::ShowExpiry(const pbproto::BattlePassInfo* info) {
  platform::uitk::SelectPage(_hasTime, 0);
  if (!info) return;
  platform::uitk::SelectPage(_hasTime, 1);
  if (!_time) return;
  const std::int64_t left = static_cast<std::int64_t>(info->ExpireTime) - net::ServerTimeHelper::unixTime();
  // With 86400 seconds or more left the format is days and hours; with 3600 left it is hours,
  // minutes and seconds.
  _time->SetFormat(
      left < 86400 ? config::ClientParameterTable::FormatTimeHourMinuteSecond : config::ClientParameterTable::FormatTimeDayHour,
      "");
  _time->SetEndTime(info->ExpireTime, nullptr);
}

void PassPurchaseDialog::ShowAddedLevels(std::int32_t score, std::int32_t added) {
  // The page follows the points and not the levels: 50 points against a level of 100 select page 1
  // with 0 levels added.
  platform::uitk::SelectPage(_state, score > 0 ? 1 : 0);
  if (_num) _num->SetText(player::UITextHelper::GetStr("BpBuyAwardLevel", added));
}

void PassPurchaseDialog::ShowPreviewCounts() {
  if (_list1) _list1->SetNumItems(static_cast<int>(_items1.size()));
  if (_list2) _list2->SetNumItems(static_cast<int>(_items2.size()));
}

void PassPurchaseDialog::Pay(const std::string& goodsId) {
  // Reported before the check for empty goods, so a tap without goods still leaves a click event
  // with an empty good_id, and the dialog stays open.
  platform::AnalyticsProps props = platform::AnalyticsProps::object();
  props["change_reason"] = "3";
  props["ui_name"] = std::string(pbproto::EnumName(static_cast<pbproto::BattlePassType>(_type)));
  props["good_id"] = goodsId;
  sdk::TrackHelper::TrackEvent("click", std::move(props));
  if (goodsId.empty()) return;
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) {
    PayHelper::MakePay(*agent, goodsId, pbproto::PayType::PayDefault, "");
  }
  // Runs as soon as the order is handed over, and also when there is no default agent; no payment
  // result is awaited here.
  Close();
}

}  // namespace commerce
