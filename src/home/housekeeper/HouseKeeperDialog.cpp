/*
 * Shows the mission rows of one month card and turns the main button into buy, run or stop,
 * depending on the card and its running work. The goods id passed as the dialog argument leads to
 * the card id, and card id plus selected page pick the config rows that the list draws. OnUpdate
 * polls the dirty flags of the data objects and rebuilds rows and button when one is set, so
 * handlers need not refresh after a request. A run collects the mission data held by the list
 * items, sends it and passes the part with a result text to the result screen.
 */
#include "home/housekeeper/HouseKeeperDialog.h"

#include <algorithm>
#include <any>

#include "commerce/MonthCardData.h"
#include "commerce/PayHelper.h"
#include "commerce/PayInfoData.h"
#include "config/ConsumeTable.h"
#include "config/DrawPoolTable.h"
#include "config/HousekeeperTable.h"
#include "config/MonthCardTable.h"
#include "config/PayStoreTable.h"
#include "config/ServerTipTable.h"
#include "config/ShopItemTable.h"
#include "config/ShopSlotTable.h"
#include "config/ShopTable.h"
#include "config/SystemUnlockTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperBaseItem.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/housekeeper/ResultDialog.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/TimeFields.h"

namespace home {

namespace detail_HouseKeeperDialog {

// Returns null both for an unloaded table and for an unknown goods id, so callers need one check.
const config::PayStore* KeeperGoods(const std::string& goodsId) {
  auto& goods = config::PayStoreTable::Instance();
  return goods.IsLoaded() ? goods.Get(goodsId) : nullptr;
}

}  // namespace detail_HouseKeeperDialog

using namespace detail_HouseKeeperDialog;

void HouseKeeperDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_awardBtn", _awardBtn, "GButton");
  f.Control("_list", _list, "GList");
  f.Wrap("_time", _time);
  UIDialog::DescribeFields(f);
}

// Rows and button read these tables synchronously later, so they are loaded before the dialog
// counts as ready.
platform::Task<bool> HouseKeeperDialog::WaitReady() {
  co_await data::TableHelper::LoadTable<config::HousekeeperTable, config::PayStoreTable, config::MonthCardTable,
                                        config::ConsumeTable, config::DrawPoolTable>();
  co_await data::TableHelper::LoadTable<config::ServerTipTable>();
  // The shop row's tables, once for the screen rather than by every row it makes.
  co_await data::TableHelper::LoadTable<config::SystemUnlockTable, config::ShopTable, config::ShopSlotTable,
                                        config::ShopItemTable>();
  co_return true;
}

void HouseKeeperDialog::OnCreate(const Args& args) {
  // The pointer form of any_cast gives null for an argument of another type instead of throwing,
  // and the goods id then stays as it was.
  if (const auto* goods = std::any_cast<std::string>(&args)) MonthCardGoodId = *goods;
}

// Without a goods id the call is ignored altogether, base class included. With one, the dialog
// switches card and starts at the first page; the explicit Refresh rebuilds the rows even if page
// 0 was selected already.
void HouseKeeperDialog::ReOpen(const Args& args) {
  const auto* goods = std::any_cast<std::string>(&args);
  if (!goods) return;
  MonthCardGoodId = *goods;
  UIDialog::ReOpen(args);
  platform::uitk::SelectPage(_page, 0);
  Refresh();
}

void HouseKeeperDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) {
    _page = _widget->GetController("page");
    _state = _widget->GetController("state");
  }
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
  if (_page) _page->OnChanged().Add([this](platform::EventContext&) { Refresh(); });
  if (_time) _time->SetBaseFormat("");
  if (_list) {
    // Provider and renderer both index _ShowCfg, so that vector must be filled before the list is
    // given its item count.
    _list->SetItemProvider([this](int index) { return ListItemProvider(index); });
    _list->SetItemRenderer([this](int index, platform::GObject* item) { RenderDrawItem(index, item); });
  }
}

void HouseKeeperDialog::OnOpen() {
  UIDialog::OnOpen();
  ShowReport();
}

void HouseKeeperDialog::OnShow() {
  UIDialog::OnShow();
  platform::uitk::SelectPage(_page, 0);
  // Planned coach costs from an earlier showing are dropped before Refresh sets the rows up again;
  // otherwise they would still count against stamina.
  if (core::GameAgentBase* agent = core::GameAgentBase::Default()) agent->Get<HouseKeeperData>().CoachPrecost.Clear();
  Refresh();
}

void HouseKeeperDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // Payment, card, housekeeper and money changes can alter rows or price, so they rebuild
  // everything. A report change below touches just the button and the report screen.
  if (agent->Get<commerce::PayInfoData>().IsDirty() || agent->Get<commerce::MonthCardData>().IsDirty() ||
      agent->Get<HouseKeeperData>().IsDirty() || agent->Get<player::MoneyData>().IsDirty()) {
    Refresh();
  }
  if (agent->Get<HouseKeeperReportData>().IsDirty()) {
    ShowBtn();
    ShowReport();
  }
  if (_time) _time->Update();
  if (_list) {
    // Gives the row items their per-frame call from here. The cast skips children of another
    // class.
    for (int i = 0; i < _list->NumChildren(); ++i) {
      if (auto* item = dynamic_cast<HouseKeeperBaseItem*>(_list->GetChildAt(i))) item->OnFrame();
    }
  }
}

bool HouseKeeperDialog::IsSecondCard() const {
  return MonthCardGoodId == config::ClientParameterTable::HouseKeeperPayStoreGoodId2;
}

// Works out the card id and the rows for the selected page. Goods that can't be found leave
// MonthCardId at its previous value, which is 11 at the start.
void HouseKeeperDialog::SetShowCfg() {
  if (_awardBtn) _awardBtn->SetVisible(!IsSecondCard());
  if (const config::PayStore* goods = KeeperGoods(MonthCardGoodId)) MonthCardId = goods->Param1;
  _ShowCfg.clear();
  auto& rows = config::HousekeeperTable::Instance();
  if (!rows.IsLoaded()) return;
  const int page = _page ? _page->SelectedIndex() : 0;
  for (const config::Housekeeper& row : rows.RawData()) {
    const bool listed = std::find(row.MonthCardID.begin(), row.MonthCardID.end(), MonthCardId) != row.MonthCardID.end();
    // Pages count from 0 and SubType from 1, so page 0 takes the rows with SubType 1.
    if (listed && row.SubType == page + 1) _ShowCfg.push_back(row);
  }
}

void HouseKeeperDialog::Refresh() {
  // The rows come first: SetNumItems makes the list ask for items by index into _ShowCfg.
  SetShowCfg();
  if (_list) _list->SetNumItems(static_cast<int>(_ShowCfg.size()));
  ShowBtn();
}

// Picks the state page: 0 for an inactive card, 1 for an active one, and for the active second
// card 2 while work is running or 3 while it is stopping.
void HouseKeeperDialog::ShowBtn() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const bool active = commerce::MonthCardHelper::InActive(*agent, MonthCardId);
  if (active && IsSecondCard()) {
    const auto state = agent->Get<HouseKeeperReportData>().TaskState;
    platform::uitk::SelectPage(_state, state == pbproto::HouseKeeperTaskState::Stoping ? 3
                                       : state == pbproto::HouseKeeperTaskState::Doing ? 2
                                                                                       : 1);
  } else {
    platform::uitk::SelectPage(_state, active ? 1 : 0);
    if (!active) {
      const config::PayStore* goods = KeeperGoods(MonthCardGoodId);
      // The integer division drops any remainder: a Price of 3000 shows as 30. Missing goods show
      // 0.
      const std::int32_t price = goods ? goods->Price / 100 : 0;
      if (_okBtn) _okBtn->SetTitle("￥" + std::to_string(price) + "/" + player::UITextHelper::GetStr("Month"));
      // An inactive card has no end time to count down to, so the timer is left alone.
      return;
    }
  }
  if (_time) _time->SetEndTime(commerce::MonthCardHelper::GetMonthTime(*agent, MonthCardId), nullptr);
}

void HouseKeeperDialog::ClickGet() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  // This comes before the card check, so running work of the second card can be stopped even when
  // the card is no longer active. While it is stopping, a tap does nothing.
  if (IsSecondCard()) {
    const auto state = agent->Get<HouseKeeperReportData>().TaskState;
    if (state == pbproto::HouseKeeperTaskState::Stoping) return;
    if (state == pbproto::HouseKeeperTaskState::Doing) {
      HouseKeeperHelper::RequestStopTask(*agent);
      return;
    }
  }
  if (!commerce::MonthCardHelper::InActive(*agent, MonthCardId)) {
    commerce::PayHelper::MakePay(*agent, MonthCardGoodId, pbproto::PayType::PayDefault, "");
    return;
  }
  // One entry per list child, null for a child that is not a mission row; the code below and
  // HousekeeperReqDo skip the nulls. The list holds the current page's rows, so a run covers that
  // page.
  _housekeeperDatas.clear();
  if (_list) {
    for (int i = 0; i < _list->NumChildren(); ++i) {
      auto* item = dynamic_cast<HouseKeeperBaseItem*>(_list->GetChildAt(i));
      _housekeeperDatas.push_back(item ? item->GetHKData() : nullptr);
    }
  }
  // Old outputs go before the new request, so the result screen can't mix them with this run's.
  agent->Get<HouseKeeperData>().ClearResult();
  // The true flag leaves shop missions out of this request.
  HouseKeeperHelper::HousekeeperReqDo(*agent, _housekeeperDatas, true);
  ResultDialog::Datas shown;
  for (const auto& data : _housekeeperDatas) {
    // A row is shown if it has request data and a success text. Shop rows can pass here although
    // the request above left them out.
    if (data && data->GetSendReqData() && !data->Config().ResultSuccess.empty()) shown.push_back(data);
  }
  // The request has already gone out at this point; the tip just says that no result screen
  // follows.
  if (shown.empty()) {
    ui::UIHelper::ShowTipWithKey("NoHouseKeeper");
    return;
  }
  ui::UIHelper::OpenDialog<ResultDialog>("ResultDialog", std::any(std::move(shown))).Forget();
}

void HouseKeeperDialog::ShowReport() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent && agent->Get<HouseKeeperReportData>().GetRecords()) {
    ui::UIHelper::OpenDialog<ui::UIDialog>("HouseKeeperReportDialog").Forget();
  }
}

// An index outside the rows gives an empty item name instead of reading past the vector.
std::string HouseKeeperDialog::ListItemProvider(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _ShowCfg.size()) return {};
  return _ShowCfg[static_cast<std::size_t>(index)].Item;
}

void HouseKeeperDialog::RenderDrawItem(int index, platform::GObject* item) {
  if (index < 0 || static_cast<std::size_t>(index) >= _ShowCfg.size()) return;
  if (auto* row = dynamic_cast<HouseKeeperBaseItem*>(item)) row->Init(_ShowCfg[static_cast<std::size_t>(index)], MonthCardId);
}

}  // namespace home
