/*
 * Shows the outcomes of a housekeeper run and drives the shop mission's remaining passes from the
 * frame update. OnShow indexes the mission cards by type, fills the lists and then starts the pass
 * timer if the shop card has passes to do. While that timer exists, OnUpdate sends passes through
 * RunShopPass, and server results come back as dirty data that Refresh sorts into the lists. The
 * counters curShopCount and ShopCount, together with the timer, decide whether passes are pending;
 * finishing, failing and stopping all end by making the counters equal and calling SetShopData.
 */
#include "home/housekeeper/ResultDialog.h"

#include <algorithm>

#include "config/ShopTable.h"
#include "core/GameAgentBase.h"
#include "data/params/HomeHousekeeper.h"
#include "home/housekeeper/HouseKeeperData.h"
#include "home/housekeeper/HouseKeeperShopCustomDialog.h"
#include "home/housekeeper/HouseKeeperShopItem.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"

namespace home {

namespace detail_ResultDialog {

bool IsShopOutput(const pbproto::HousekeeperOutput& output) {
  return output.missionType == pbproto::HousekeeperMissionType::HousekeeperMissionShop;
}

}  // namespace detail_ResultDialog

// The interval is read once per dialog object, so a later change of the parameter does not affect
// a dialog already created.
ResultDialog::ResultDialog() : IntervalTime(config::ClientParameterTable::HouseKeeperShopIntervalTime) {}

void ResultDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_okBtn", _okBtn, "GButton");
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_sucList", _sucList, "GList");
  f.Control("_faultList", _faultList, "GList");
  f.Control("_shopList", _shopList, "GList");
  f.Wrap("_money", _money);
  f.Control("_suc", _suc, "GObject");
  f.Control("_fail", _fail, "GObject");
  f.Control("_shop", _shop, "GObject");
  UIDialog::DescribeFields(f);
}

void ResultDialog::OnCreate(const Args& args) {
  // The pointer form of any_cast gives null for arguments of another type instead of throwing. The
  // copied list shares its cards with the caller, so changes made to the shop card during the
  // passes are visible there too.
  if (const auto* datas = std::any_cast<Datas>(&args)) _housekeeperDatas = *datas;
}

void ResultDialog::InitComponent() {
  UIDialog::InitComponent();
  if (_widget) _state = _widget->GetController("state");
  if (_backBtn) _backBtn->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_okBtn) _okBtn->OnClick().Add([this](platform::EventContext&) { ClickOk(); });
  if (_sucList) _sucList->SetItemRenderer([this](int i, platform::GObject* row) { RenderSucItem(i, row); });
  if (_faultList) _faultList->SetItemRenderer([this](int i, platform::GObject* row) { RenderFaultItem(i, row); });
  if (_shopList) _shopList->SetItemRenderer([this](int i, platform::GObject* row) { RenderShopItem(i, row); });
  if (_money) {
    std::vector<std::int32_t> list = config::ClientParameterTable::HouseKeeperResultMoneyList;
    if (list.empty()) list = {1};
    _money->SetShowList(std::move(list));
  }
}

void ResultDialog::OnShow() {
  UIDialog::OnShow();
  // The index must be built before Refresh, which takes row texts and the shop section's
  // visibility from it. Null cards are skipped, and of two cards with the same mission type the
  // later one wins.
  _dict.clear();
  for (const auto& data : _housekeeperDatas) {
    if (data) _dict[data->missionType()] = data;
  }
  curShopCount = 0;
  Refresh();
  SetShopData();
}

void ResultDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (agent && agent->Get<HouseKeeperData>().IsDirty()) Refresh();
  // The condition is checked every frame, while TryDo spaces the passes by the interval.
  if (shopData && time && curShopCount < ShopCount) time->TryDo([this] { RunShopPass(); });
}

// A lone shop output is taken as the report of one more pass and appended, leaving the other lists
// alone. Any other result set, including an empty one, replaces all three lists.
void ResultDialog::Refresh() {
  using detail_ResultDialog::IsShopOutput;
  if (_money) _money->Refresh(true);
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const std::vector<pbproto::HousekeeperOutput> results = agent->Get<HouseKeeperData>().GetResult();
  if (results.size() == 1 && IsShopOutput(results[0])) {
    _ShopData.push_back(results[0]);
    if (_shopList) {
      _shopList->SetNumItems(static_cast<int>(_ShopData.size()));
      _shopList->ScrollToView(static_cast<int>(_ShopData.size()) - 1);
    }
  } else {
    _SucData.clear();
    _FaultData.clear();
    _ShopData.clear();
    // The cached texts are matched to rows by index, so they have to go when the rows are rebuilt;
    // otherwise new rows would show old texts.
    _shopTexts.clear();
    for (const auto& output : results) {
      if (IsShopOutput(output)) {
        _ShopData.push_back(output);
      } else if (output.isSuccess()) {
        _SucData.push_back(output);
      } else {
        _FaultData.push_back(output);
      }
    }
    if (_sucList) _sucList->SetNumItems(static_cast<int>(_SucData.size()));
    if (_faultList) _faultList->SetNumItems(static_cast<int>(_FaultData.size()));
    if (_shopList) _shopList->SetNumItems(static_cast<int>(_ShopData.size()));
  }
  if (_suc) _suc->SetVisible(!_SucData.empty());
  if (_fail) _fail->SetVisible(!_FaultData.empty());
  // The shop section depends on the mission being part of the run, not on rows, so it is visible
  // before the first pass has reported.
  if (_shop) _shop->SetVisible(_dict.contains(pbproto::HousekeeperMissionType::HousekeeperMissionShop));
}

void ResultDialog::Stats(platform::GObject* row, const std::string& text) {
  auto* component = dynamic_cast<platform::GComponent*>(row);
  auto* stats = component ? dynamic_cast<platform::GTextField*>(component->GetChild("stats")) : nullptr;
  if (stats) stats->SetText(text);
}

// An output whose mission has no card in this run gets an empty text, though its row still
// appears.
std::string ResultDialog::DescOf(const pbproto::HousekeeperOutput& output) {
  auto it = _dict.find(output.missionType);
  return it == _dict.end() || !it->second ? std::string() : it->second->GeResultDesc(output);
}

void ResultDialog::RenderSucItem(int index, platform::GObject* row) {
  if (index < 0 || !row || static_cast<std::size_t>(index) >= _SucData.size()) return;
  Stats(row, DescOf(_SucData[static_cast<std::size_t>(index)]));
}

void ResultDialog::RenderFaultItem(int index, platform::GObject* row) {
  if (index < 0 || !row || static_cast<std::size_t>(index) >= _FaultData.size()) return;
  Stats(row, DescOf(_FaultData[static_cast<std::size_t>(index)]));
}

void ResultDialog::RenderShopItem(int index, platform::GObject* row) {
  if (index < 0 || !row || static_cast<std::size_t>(index) >= _ShopData.size()) return;
  const auto i = static_cast<std::size_t>(index);
  // Growing the list can render older rows again while curShopCount has moved on. Row 0, first
  // rendered during pass 1, therefore keeps its stored text when pass 2 adds row 1.
  if (i < _shopTexts.size()) {
    Stats(row, _shopTexts[i]);
    return;
  }
  const pbproto::HousekeeperOutput& output = _ShopData[i];
  std::string text;
  if (shopData) {
    // The card needs the current pass number before it builds the text. This also has to precede
    // the failure branch below, which raises curShopCount to ShopCount.
    shopData->SetCurTimes(curShopCount);
    text = shopData->GeResultDesc(output);
  } else {
    text = DescOf(output);
  }
  _shopTexts.resize(i + 1);
  _shopTexts[i] = text;
  Stats(row, text);
  // A failed pass ends the series. Since the text is cached by now, rendering this row again
  // returns early and does not stop the passes a second time.
  if (!output.isSuccess()) {
    curShopCount = ShopCount;
    SetShopData();
  }
}

// Chooses between pending (page 0, timer running) and finished (page 1, no timer) from the two
// counters. Without a shop card, or with no passes on it, the dialog goes straight to finished.
void ResultDialog::SetShopData() {
  auto it = _dict.find(pbproto::HousekeeperMissionType::HousekeeperMissionShop);
  if (it != _dict.end()) {
    shopData = std::dynamic_pointer_cast<ShopHKData>(it->second);
    ShopCount = shopData ? shopData->GetRefreshTimes() : 0;
    if (curShopCount < ShopCount) {
      platform::uitk::SelectPage(_state, 0);
      time.emplace(IntervalTime);
      return;
    }
  }
  platform::uitk::SelectPage(_state, 1);
  time.reset();
}

// Counts the pass first, then sends it. With six passes, calls one to five leave the refresh flag
// alone; the sixth clears it and removes the timer, but its request still goes out below.
void ResultDialog::RunShopPass() {
  if (!shopData) return;
  ++curShopCount;
  // When nothing can be bought, the current pass becomes the last one whatever its number.
  if (curShopCount >= ShopCount || !shopData->GetCanBuy()) {
    shopData->SetNeedRefresh(false);
    curShopCount = ShopCount;
    SetShopData();
  }
  SetMaxRefreshTimes();
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  if (!agent) return;
  const Datas pass = {shopData};
  HouseKeeperHelper::HousekeeperReqDo(*agent, pass, false);
}

// Free and paid refreshes left are added up anew at each pass, before its request is sent. If the
// agent, shop row or card is missing, the card keeps its previous maximum.
void ResultDialog::SetMaxRefreshTimes() {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  auto& shops = config::ShopTable::Instance();
  const config::Shop* shop = shops.IsLoaded() ? shops.Get(HouseKeeperShopCustomDialog::DailyShopId()) : nullptr;
  if (!agent || !shop || !shopData) return;
  shopData->SetMaxRefreshTimes(HouseKeeperShopItem::PaidRefreshesLeft(*agent, *shop) +
                               HouseKeeperShopItem::FreeRefreshesLeft(*agent, *shop));
}

// While passes are pending, OK only stops them and shows a tip; the dialog stays open so the
// results can be read, and the next OK closes it.
void ResultDialog::ClickOk() {
  // The passes are over once the pass timer is gone; the page says so where the package has it.
  const bool done = _state ? _state->SelectedIndex() == 1 : !time.has_value();
  if (done) {
    Close();
    return;
  }
  ui::UIHelper::ShowTipWithKey("HouseKeeperStopShop");
  StopShop();
}

void ResultDialog::StopShop() {
  // Equal counters are what SetShopData reads as finished, so it drops the timer and no further
  // pass is sent.
  curShopCount = ShopCount;
  SetShopData();
}

}  // namespace home
