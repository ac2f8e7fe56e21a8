/*
 * Runs the recharge reward pages and the draw-count track. The three recharge pages share
 * TotalPayPageBase: each supplies Claimed and Measure, from which the base works out row states,
 * order and cells. KiloRakedDialog stands apart, using battle pass rows and its own state numbers.
 * On each page Assign stores a type and fills the page, and OnUpdate refills it when the player
 * data behind it is dirty. Claim clicks only send a request, so a row changes once new data
 * arrives. Renderers read an id list that must be built before the item count is set.
 */
#include "activity/events/WelfarePages.h"

#include <algorithm>

#include "activity/events/EventCellParts.h"
#include "commerce/BattlePassData.h"
#include "commerce/BattlePassHelper.h"
#include "commerce/PayHelper.h"
#include "commerce/TotalPayData.h"
#include "commerce/TotalPaySeasonData.h"
#include "config/BattlePassTable.h"
#include "config/TotalPayTable.h"
#include "core/GameAgent.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/GiftCells.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/PlayerData.h"
#include "player/PlayerValueData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"
#include "widget/IdNumItemLists.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_WelfarePages {

// Only a value of exactly 1 counts as claimed; without an agent nothing does.
bool PlayerValueIs1(pbproto::PlayerValueType type, std::int32_t id) {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && agent->Get<player::PlayerValueData>().GetValue(type, id) == 1;
}

// Null while the table is not loaded as well as for an unknown id, so callers check before use.
const config::TotalPay* Row(std::int32_t id) {
  return config::TotalPayTable::Instance().IsLoaded() ? config::TotalPayTable::Instance().Get(id) : nullptr;
}

// Null while the table is not loaded, which Order turns into an empty list.
const std::vector<std::int32_t>* IdsOfType(pbproto::PayTotalType type) {
  return config::TotalPayTable::Instance().IsLoaded()
             ? config::TotalPayTable::Instance().GetIdsByKey(static_cast<std::int32_t>(type))
             : nullptr;
}

// The recharged amount is shown as the server counts it, through the "Price" text (no division:
// it is an amount, not a goods price in hundredths).
std::string AmountText(std::int64_t amount) { return player::UITextHelper::GetStr("Price", amount); }

}  // namespace detail_WelfarePages

// ---- the recharge-total row ----

void UnitItemBonus::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitItemBonus>(); });
}

void UnitItemBonus::DescribeFields(ui::BindFieldList& f) {
  f.Wrap("_list", _list);
  f.Controller("_state", _state);
  f.Control("_title", _title, "GTextField");
  f.Control("_go", _go, "GButton");
  f.Control("_get", _get, "GButton");
}

void UnitItemBonus::Assign(const config::TotalPay* row, std::int32_t state) {
  if (!row) return;
  // The same cell is assigned again on each render, and a second handler would send the claim
  // twice for one click. Wiring once is enough because ClickGet finds its row through _rowId at
  // the click.
  if (!_wired) {
    _wired = true;
    if (_get) _get->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
    if (_go) _go->OnClick().Add([this](platform::EventContext&) { ClickGo(); });
  }
  _rowId = row->ID;
  if (_title) {
    _title->SetText(
        player::UITextHelper::GetStr(row->Type == pbproto::PayTotalType::PayTotalDay ? "CumuRechargeDay" : "CumuRechargeCount",
                                     static_cast<std::int64_t>(row->Value)));
  }
  _itemWrapInfos = detail_EventCellParts::Pairs(row->Award1);
  if (_list) {
    _list->Update(_itemWrapInfos, true);
    // Comes after Update, so the list is fitted to the new rewards and not to those of the row
    // shown before.
    _list->ResizeToFit();
  }
  platform::uitk::SelectPage(_state, state);
}

// The cell keeps an id and not a pointer, so a table reload cannot leave it with a stale row. Null
// before the first Assign, when the table is not loaded or when the row is gone.
const config::TotalPay* UnitItemBonus::Info() const {
  const config::TotalPayTable& rows = config::TotalPayTable::Instance();
  return _rowId != 0 && rows.IsLoaded() ? rows.Get(_rowId) : nullptr;
}

// Sends the claim without touching the cell; the page redraws it when the player data becomes
// dirty.
void UnitItemBonus::ClickGet() {
  core::GameAgent* agent = core::GameAgent::Default();
  const config::TotalPay* info = Info();
  if (agent && info) commerce::PayHelper::ReqTotalPay(*agent, info->Type, info->ID);
}

// The dialog is found through the config key and not named here. Forget lets the opening run on
// without anyone waiting for it.
void UnitItemBonus::ClickGo() {
  ui::UIHelper::OpenDialog<ui::UIDialog>(ui::UIHelper::GetConfig("MoneyGiftComponent"), ui::UIDialog::Args{}).Forget();
}

// ---- the pages' common part ----

void TotalPayPageBase::DescribeFields(ui::BindFieldList& f) {
  f.Control("_list", _list, "GList");
  f.Wrap("_time", _time);
  UIDialog::DescribeFields(f);
}

void TotalPayPageBase::InitComponent() {
  if (_list) _list->SetItemRenderer([this](int index, platform::GObject* cell) { RenderPassItem(index, cell); });
  if (_time) _time->SetBaseFormat(config::ClientParameterTable::FormatTimeDayHourMinute);
}

// 0 is claimed, 1 claimable, 2 not reached. The claim is checked first, so a claimed row stays 0
// whatever the amount. For a Value of 100, a measure of 99 gives 2 and 100 gives 1.
std::int32_t TotalPayPageBase::RowState(const config::TotalPay& row) const {
  if (Claimed(row.ID)) return 0;
  return Measure() < row.Value ? 2 : 1;
}

// Puts claimed rows last and keeps the table's order within both groups: ids 1, 2, 3 with 1
// claimed become 2, 3, 1. With dropBelowCondition a row stays hidden until the measure reaches its
// Condition, so one with Condition 500 is missing at 499 and listed at 500.
void TotalPayPageBase::Order(const std::vector<std::int32_t>* ids, bool dropBelowCondition) {
  _KeyList.clear();
  if (!ids) return;
  std::vector<std::int32_t> claimed;
  for (std::int32_t id : *ids) (Claimed(id) ? claimed : _KeyList).push_back(id);
  _KeyList.insert(_KeyList.end(), claimed.begin(), claimed.end());
  if (!dropBelowCondition) return;
  const std::int64_t measure = Measure();
  std::erase_if(_KeyList, [measure](std::int32_t id) {
    const config::TotalPay* row = detail_WelfarePages::Row(id);
    return !row || measure < row->Condition;
  });
}

void TotalPayPageBase::StartCountDown(std::int64_t endTime, std::function<void()> callback) {
  if (!_time) return;
  // At 86400 seconds or less, one day, the hour format is used; 86401 leaves the format alone. The
  // choice is made at this call, so a countdown running past the mark changes format at the next
  // fill.
  if (endTime - net::ServerTimeHelper::unixTime() <= 86400)
    _time->SetBaseFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond);
  _time->SetEndTime(endTime, std::move(callback));
}

void TotalPayPageBase::RenderPassItem(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<UnitItemBonus*>(obj);
  // The index is checked against _KeyList because the list is counted in Assign but drawn through
  // this callback.
  if (index < 0 || !cell || static_cast<std::size_t>(index) >= _KeyList.size()) return;
  const config::TotalPay* row = detail_WelfarePages::Row(_KeyList[static_cast<std::size_t>(index)]);
  if (row) cell->Assign(row, RowState(*row));
}

// ---- the daily total ----

void DayPriceDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_day", _day, "GTextField");
  TotalPayPageBase::DescribeFields(f);
}

bool DayPriceDialog::Claimed(std::int32_t id) const {
  return detail_WelfarePages::PlayerValueIs1(pbproto::PlayerValueType::PlayerValuePayDay, id);
}

// 0 without an agent, so a row with a positive Value then reads as not reached.
std::int64_t DayPriceDialog::Measure() const {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<commerce::TotalPayData>().PayDay : 0;
}

void DayPriceDialog::Assign(pbproto::PayTotalType type) {
  // Type 0 is turned away before it is stored, so _type keeps the last real type for the refill in
  // OnUpdate.
  if (static_cast<std::int32_t>(type) == 0) return;
  _type = type;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  if (_day)
    _day->SetText(
        player::UITextHelper::GetStr("TotalPayDay", static_cast<std::int64_t>(agent->Get<commerce::TotalPayData>().PayDay)));
  // The daily page lists the rows of its type whatever their Condition; the other two recharge
  // pages drop those below it.
  Order(detail_WelfarePages::IdsOfType(type), false);
  if (_list) _list->SetNumItems(static_cast<int>(_KeyList.size()));
}

void DayPriceDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  // Both nodes matter: the paid amount decides whether a row is reached, the player values whether
  // it is claimed.
  if (agent && (agent->Get<commerce::TotalPayData>().IsDirty() || agent->Get<player::PlayerValueData>().IsDirty())) Assign(_type);
}

// ---- the cumulative total ----

void TotalPriceDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_price", _price, "GTextField");
  f.Controller("_priceType", _priceType);
  TotalPayPageBase::DescribeFields(f);
}

void TotalPriceDialog::InitComponent() {
  TotalPayPageBase::InitComponent();
  platform::uitk::SelectPage(_priceType, 0);
}

bool TotalPriceDialog::Claimed(std::int32_t id) const {
  return detail_WelfarePages::PlayerValueIs1(pbproto::PlayerValueType::PlayerValueTotalPay, id);
}

std::int64_t TotalPriceDialog::Measure() const {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<commerce::TotalPayData>().PayCount : 0;
}

void TotalPriceDialog::Assign(pbproto::PayTotalType type, std::function<void()> callback) {
  if (static_cast<std::int32_t>(type) == 0) return;
  _type = type;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const commerce::TotalPayData& data = agent->Get<commerce::TotalPayData>();
  if (_price) _price->SetText(player::UITextHelper::GetStr("TotalPay", detail_WelfarePages::AmountText(data.PayCount)));
  _endTime = data.ExpireTime;
  // Has to come before SetNumItems below, since the renderer takes its rows from the list built
  // here.
  Order(detail_WelfarePages::IdsOfType(type), true);
  StartCountDown(_endTime, std::move(callback));
  if (_list) _list->SetNumItems(static_cast<int>(_KeyList.size()));
}

void TotalPriceDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && (agent->Get<commerce::TotalPayData>().IsDirty() || agent->Get<player::PlayerValueData>().IsDirty()))
    Assign(_type, {});
}

// ---- the season total ----

void TotalPriceSeasonDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_price", _price, "GTextField");
  f.Controller("_priceType", _priceType);
  TotalPayPageBase::DescribeFields(f);
}

void TotalPriceSeasonDialog::InitComponent() {
  TotalPayPageBase::InitComponent();
  // The season total uses page 1 where the cumulative total uses page 0; a component with fewer
  // than two pages keeps the page it has.
  if (_priceType && _priceType->PageCount() >= 2) _priceType->SetSelectedIndex(1);
}

// Asks PayHelper, where the other two recharge pages read a player value.
bool TotalPriceSeasonDialog::Claimed(std::int32_t id) const {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && commerce::PayHelper::SeasonTotalAwardGet(*agent, id);
}

std::int64_t TotalPriceSeasonDialog::Measure() const {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent ? agent->Get<commerce::TotalPaySeasonData>().TotalPayCount : 0;
}

void TotalPriceSeasonDialog::Assign(pbproto::PayTotalType type, std::function<void()> callback) {
  if (static_cast<std::int32_t>(type) == 0) return;
  _type = type;
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const commerce::TotalPaySeasonData& data = agent->Get<commerce::TotalPaySeasonData>();
  _seasonId = agent->Get<player::PlayerData>().info.seasonID;
  if (_price) _price->SetText(player::UITextHelper::GetStr("TotalPay", detail_WelfarePages::AmountText(data.TotalPayCount)));
  _endTime = data.ExpireTime;
  // Rows are picked by the player's current season and not by type; the type only has to be
  // non-zero and is kept for the refill.
  Order(config::TotalPayTable::Instance().IsLoaded() ? config::TotalPayTable::Instance().GetIdsBySeason(_seasonId) : nullptr,
        true);
  StartCountDown(_endTime, std::move(callback));
  if (_list) _list->SetNumItems(static_cast<int>(_KeyList.size()));
}

void TotalPriceSeasonDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && agent->Get<commerce::TotalPaySeasonData>().IsDirty()) Assign(_type, {});
}

// ---- the draw-count track ----

void UnitItemKiloRaked::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitItemKiloRaked>(); });
}

void UnitItemKiloRaked::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "GComponent");
  f.Controller("_state", _state);
  f.Control("_title", _title, "GTextField");
}

void UnitItemKiloRaked::Assign(const config::BattlePass* row, std::int32_t state) {
  if (!row) return;
  if (_title) _title->SetText(row->Title);
  // Award1 starts with the item and its count, so a shorter list leaves the item cell as it was.
  if (_item && row->Award1.size() >= 2)
    item::GiftSelectItem(_item).SetInfo(item::ItemWrapInfo(row->Award1[0], row->Award1[1]), false, true, false);
  // State 3 is drawn with page 0; the other states use their own number as the page.
  platform::uitk::SelectPage(_state, state == 3 ? 0 : state);
}

void KiloRakedDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_award", _award, "GList");
  f.Control("_time", _time, "GTextField");
  f.Control("_get", _get, "GButton");
  UIDialog::DescribeFields(f);
}

void KiloRakedDialog::InitComponent() {
  if (_award) {
    _award->SetItemRenderer([this](int index, platform::GObject* cell) { RenderPassItem(index, cell); });
    if (!_award->IsVirtual()) _award->SetVirtual(100);
  }
  if (_get) _get->OnClick().Add([this](platform::EventContext&) { ClickGet(); });
}

void KiloRakedDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgent* agent = core::GameAgent::Default();
  if (agent && agent->Get<commerce::BattlePassData>().IsDirty()) Show();
}

// The numbers differ from those of the recharge pages: here 1 is claimable and 2 is claimed.
// Without an agent each row reads as 0.
std::int32_t KiloRakedDialog::RowState(const config::BattlePass& row) const {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent
             ? commerce::BattlePassHelper::GetRewardState(*agent, row.ID, row.Index, row.Value, static_cast<std::int32_t>(_type))
             : 0;
}

// Works on the first pass id of the type. Rows whose PhaseAward lies above the player's season are
// left out: in season 3, a row with 3 is listed and one with 4 is not. A type without ids ends
// with an empty list, which Show and ClickGet both check for.
void KiloRakedDialog::Assign(pbproto::BattlePassType type) {
  _type = type;
  _passIndexes.clear();
  _ids = config::BattlePassTable::Instance().IsLoaded()
             ? config::BattlePassTable::Instance().GetListIdByType(static_cast<std::int32_t>(type))
             : std::vector<std::int32_t>{};
  if (_ids.empty()) return;
  _id = _ids.front();
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int32_t season = agent ? agent->Get<player::PlayerData>().info.seasonID : 0;
  for (const config::BattlePass* row : config::BattlePassTable::Instance().Get(_id)) {
    if (row && row->PhaseAward <= season) _passIndexes.push_back(row->Index);
  }
  Show();
}

// Searches by the row's Index, which is what _passIndexes holds, and not by position. Looking the
// row up at each use means no row pointer is kept across a table reload.
const config::BattlePass* KiloRakedDialog::PassRow(std::int32_t index) const {
  const config::BattlePassTable& passes = config::BattlePassTable::Instance();
  if (!passes.IsLoaded()) return nullptr;
  for (const config::BattlePass* row : passes.Get(_id)) {
    if (row && row->Index == index) return row;
  }
  return nullptr;
}

void KiloRakedDialog::Show() {
  if (_passIndexes.empty()) return;
  // The count is set before ShowTimes, which scrolls the list and so needs its items in place.
  if (_award) _award->SetNumItems(static_cast<int>(_passIndexes.size()));
  ShowTimes();
}

// Sums the counts, collects the claimable rows for ClickGet and finds where to scroll. Rows 1, 2,
// 3 with counts 10, 20, 30 and states 2, 1, 0 give 10 claimed of 60, _getIndex holding 2, and a
// scroll to list position 2. With no row in state 0 the list goes to the top.
void KiloRakedDialog::ShowTimes() {
  _getIndex.clear();
  std::int64_t claimed = 0;
  std::int64_t total = 0;
  std::int32_t scroll = 1;
  for (std::int32_t index : _passIndexes) {
    const config::BattlePass* row = PassRow(index);
    // A row that is gone counts neither as claimed nor towards the total.
    if (!row) continue;
    const std::int32_t state = RowState(*row);
    const std::int64_t count = row->Award1.size() >= 2 ? row->Award1[1] : 0;
    if (state == 2) {
      claimed += count;
    } else if (state == 1) {
      _getIndex.push_back(row->Index);
    } else if (state == 0 && scroll == 1) {
      scroll = row->Index;
    }
    total += count;
  }
  if (_award) _award->ScrollToView(scroll - 1);
  if (_time) _time->SetText(player::UITextHelper::GetStr("ThousandTimes", claimed, total));
}

void KiloRakedDialog::RenderPassItem(int index, platform::GObject* obj) {
  auto* cell = dynamic_cast<UnitItemKiloRaked*>(obj);
  if (index < 0 || !cell || static_cast<std::size_t>(index) >= _passIndexes.size()) return;
  // A row a reload took away since the list was counted leaves its cell as it is.
  const std::int32_t passIndex = _passIndexes[static_cast<std::size_t>(index)];
  const config::BattlePass* row = PassRow(passIndex);
  if (!row) return;
  cell->Assign(row, RowState(*row));
  // A cell can be drawn again for another row; without the clear, one click would act on the
  // earlier row as well.
  cell->OnClick().Clear();
  cell->OnClick().Add([this, passIndex](platform::EventContext&) { ClickRow(passIndex); });
}

// Claims in one request the rows the last ShowTimes found claimable. If there are none, the player
// gets a tip and nothing is sent.
void KiloRakedDialog::ClickGet() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (_passIndexes.empty() || !agent) return;
  if (_getIndex.empty()) {
    ui::UIHelper::ShowTipWithKey("ThousandNoAward");
    return;
  }
  commerce::BattlePassHelper::ReqBattlePass(*agent, pbproto::BattlePassReqType::BattlePassLevel1, _id, _getIndex);
}

// The state is worked out again at the click, so a row claimed since it was drawn does nothing. A
// claimable row is requested alone, and a row in neither state shows the same tip as ClickGet.
void KiloRakedDialog::ClickRow(std::int32_t index) {
  core::GameAgent* agent = core::GameAgent::Default();
  const config::BattlePass* found = PassRow(index);
  if (!agent || !found) return;
  const config::BattlePass& row = *found;
  const std::int32_t state = RowState(row);
  if (state == 2) return;
  if (state == 1) {
    commerce::BattlePassHelper::ReqBattlePass(*agent, pbproto::BattlePassReqType::BattlePassLevel1, row.ID,
                                              std::vector<std::int32_t>{row.Index});
    return;
  }
  ui::UIHelper::ShowTipWithKey("ThousandNoAward");
}

}  // namespace activity
