/*
 * Shows the trade voyage, its cargo, price and next map, and turns the buttons into requests or
 * further dialogs. The state is not kept here: the refresh methods read the voyage from TradeData,
 * and OnUpdate runs them again when a data model reports a change. A request therefore changes
 * nothing on screen by itself; the view follows when the data does. Departures are delayed by
 * AfterSail, and the dialog may be gone by then. OnCreate sets the season before WaitReady loads
 * the tables that the refreshes read.
 */
#include "activity/trade/TradeMainDialog.h"

#include "activity/ActivityEntranceDialog.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/events/EventCellParts.h"
#include "activity/trade/TradeDialogs.h"
#include "activity/trade/TradeRoadDialog.h"
#include "activity/trade/TradeWidgets.h"
#include "companion/trade/TradeData.h"
#include "companion/trade/TradeHelper.h"
#include "config/ActivityDiamondShipMapPredict.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/activity_params/Trade.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/ActivityEvents.h"
#include "hero/data/SkinHelper.h"
#include "hero/ui/HeroSkinLoader.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GTween.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "quest/model/QuestData.h"
#include "ui/UIHelper.h"
#include "widget/GTweenerTool.h"
#include "widget/MoneyResWidget.h"

namespace activity {

namespace detail_TradeMainDialog {

core::GameAgentBase* HubAgent() { return core::GameAgentBase::Default(); }

// Null without an agent or without voyage data, so callers test it. It is looked up afresh in each
// method, as the data can change between frames.
const pbproto::DiamondShipInfo* Voyage() {
  core::GameAgentBase* agent = HubAgent();
  return agent ? agent->Get<companion::TradeData>().Info() : nullptr;
}

const pbproto::DiamondShipMapInfo* CurrentMap() {
  core::GameAgentBase* agent = HubAgent();
  return agent ? agent->Get<companion::TradeData>().GetMapInfo() : nullptr;
}

// The smallest cargo that may sail, from the season's own parameters. Without a season or its
// parameter table it falls back to 30, so the check in OnClickGo still works.
std::int32_t MinCarry() {
  const config::ActivitySeason* season = companion::TradeHelper::ActSeasonTable();
  const config::ActivityParameterTable* p = season ? season->ActivityParameterTable() : nullptr;
  return p ? p->Trade().DiamondShipMinCarryGood : 30;
}

void SelectButtonDot(platform::GComponent* button, int page) {
  platform::uitk::SelectPage(button ? button->GetController("redDot") : nullptr, page);
}

void HideAdd(widget::MoneyResItem* money) {
  if (platform::GObject* add = money ? money->GetChild("btnAdd") : nullptr) add->SetVisible(false);
}

// Runs `call` after `seconds` while the hub is open.
void AfterSail(TradeMainDialog& dialog, std::function<void(TradeMainDialog&)> call) {
  // The timer holds a weak pointer: it neither keeps a closed dialog alive nor calls into a
  // destroyed one. The call gets the dialog as its argument, so the lambdas passed in need not
  // capture `this`, which would bring that danger back.
  std::weak_ptr<ui::UIDialog> weak = dialog.weak_from_this();
  platform::GTween::DelayedCall(TradeMainDialog::kSailDelay, [weak, call = std::move(call)] {
    if (auto self = std::dynamic_pointer_cast<TradeMainDialog>(weak.lock())) call(*self);
  });
}

}  // namespace detail_TradeMainDialog

using namespace detail_TradeMainDialog;

void TradeMainDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // Opened without an argument, the dialog leaves the helper's season id as it was.
  if (!args.has_value()) return;
  _actParam = ActParam::Parse(args);
  companion::TradeHelper::ActSeasonID = _actParam.seasonID;
}

platform::Task<bool> TradeMainDialog::WaitReady() {
  platform::Task<> seasons = data::TableHelper::LoadTable<config::ActivitySeasonTable>();
  co_await std::move(seasons);
  // Asked for only after the season table has loaded. The const is cast away because the nested
  // tables are loaded into the season row itself; MinCarry later reads one of them. Without a
  // season the dialog still opens.
  auto* season = const_cast<config::ActivitySeason*>(companion::TradeHelper::ActSeasonTable());
  if (season != nullptr) {
    platform::Task<> nests = data::TableHelper::LoadNests(season, false);
    co_await std::move(nests);
  }
  co_return true;
}

void TradeMainDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_progress", _progress, "UnitTradeProgress");
  f.Control("_amount", _amount, "UnitTradeSetting");
  f.Control("_price", _price, "UnitTradeSetting");
  f.Control("_txtPct", _txtPct, "GTextField");
  f.Control("_txtTime", _txtTime, "GTextField");
  f.Control("_txtTalk", _txtTalk, "GTextField");
  f.Control("_txtNextTitle", _txtNextTitle, "GTextField");
  f.Control("_btnGo", _btnGo, "GButton");
  f.Control("_btnClose", _btnClose, "GButton");
  f.Control("_btnHelp", _btnHelp, "GButton");
  f.Control("_btnCharge", _btnCharge, "GButton");
  f.Control("_btnMap", _btnMap, "GButton");
  f.Control("_btnSell", _btnSell, "GButton");
  f.Control("_btnNext", _btnNext, "GButton");
  f.Control("_btnTask", _btnTask, "BtnItem");
  f.Control("_moneyRes", _moneyRes, "MoneyResItem");
  f.Control("_moneyRes2", _moneyRes2, "MoneyResItem");
  f.Wrap("_self", _self);
  f.Control("_going", _going);
  f.Controller("_gamestate", _gamestate);
  f.Controller("_c1", _c1);
  f.Controller("_lowstate", _lowstate);
  UIDialog::DescribeFields(f);
}

void TradeMainDialog::InitComponent() {
  UIDialog::InitComponent();
  const auto wire = [](platform::GButton* button, std::function<void()> action) {
    if (button) button->OnClick().Add([action = std::move(action)](platform::EventContext&) { action(); });
  };
  wire(_btnClose, [this] { Close(); });
  wire(_btnGo, [this] { OnClickGo(); });
  wire(_btnHelp, [this] { OnClickHelp(); });
  wire(_btnCharge, [this] { OnClickCharge(); });
  wire(_btnMap, [this] { OnClickMap(); });
  wire(_btnSell, [this] { OnClickSell(); });
  wire(_btnNext, [this] { OnClickNext(); });
  HideAdd(_moneyRes);
  HideAdd(_moneyRes2);
  platform::uitk::SelectPage(_lowstate, 3);
  if (_moneyRes2) _moneyRes2->SetData(1);
  if (_going) _going->SetVisible(false);
  core::GameAgentBase* agent = HubAgent();
  // The starting balance for OnUpdate's comparison. Without it, diamonds owned before opening
  // would count as a gain and fly.
  _curDiamond = agent ? item::BuyHelper::GetMoneyNum(*agent, 1) : 0;
}

void TradeMainDialog::OnOpen() {
  UIDialog::OnOpen();
  if (_self) _self->Assign(0, hero::SkinStyle::Cute, 3, hero::SkinUseScene::None);
  RefreshView();
}

void TradeMainDialog::OnUpdate() {
  UIDialog::OnUpdate();
  core::GameAgentBase* agent = HubAgent();
  if (agent == nullptr) return;
  if (agent->Get<companion::TradeData>().IsDirty()) RefreshView();
  // The amount control has its own dirty flag, so a change of amount refreshes the price even when
  // no data model has changed.
  if (_amount && _amount->IsDirty) RefreshPrice();
  if (agent->Get<item::ItemData>().IsDirty()) {
    RefreshAmount();
    if (_moneyRes) _moneyRes->SetData(companion::TradeHelper::GoodsMoneyId);
  }
  // Only a rise flies. With 100 counted, a balance of 150 starts the flight, while 80 after a
  // purchase does not.
  if (agent->Get<player::MoneyData>().IsDirty() && item::BuyHelper::GetMoneyNum(*agent, 1) > _curDiamond) PlayMoneyFly();
  if (agent->Get<quest::QuestData>().IsDirty()) RefreshRedDot();
}

// The map whose forecast is shown. A map not yet viewed is still the one ahead, so curIndex 2
// gives 2; once viewed, the next one is meant, so 2 gives 3 and 3 wraps round to 1. Before
// departure curIndex is 0 and the result is 1.
std::int32_t TradeMainDialog::GetNextMapID() const {
  const pbproto::DiamondShipInfo* info = Voyage();
  if (info == nullptr) return 1;
  const pbproto::DiamondShipMapInfo* map = CurrentMap();
  if (map && map->view) return info->curIndex >= 3 ? 1 : info->curIndex + 1;
  return std::max(info->curIndex, 1);
}

void TradeMainDialog::RefreshView() {
  const pbproto::DiamondShipInfo* info = Voyage();
  // Without a voyage the controls keep what they last showed.
  if (info == nullptr) return;
  if (_progress) _progress->Assign(info);
  std::int32_t next = GetNextMapID();
  // GetNextMapID wraps only a viewed map; an unviewed one with an index of 4 or more comes back as
  // it is and is brought to 1 here.
  if (next >= 4) next = 1;
  if (_moneyRes) _moneyRes->SetData(companion::TradeHelper::GoodsMoneyId);
  // Has to run before RefreshPrice below, which works from the value held by _amount.
  RefreshAmount();
  // The forecast is a range, so both ends must be there before elements 0 and 1 are read;
  // otherwise the old texts stay.
  if (const auto* predict = companion::TradeHelper::GetDiamondShipMapPredict(next);
      predict && predict->PredictMulti.size() >= 2) {
    if (_txtPct) {
      _txtPct->SetText(companion::TradeHelper::GetRateString(static_cast<float>(predict->PredictMulti[0])) + "~" +
                       companion::TradeHelper::GetRateString(static_cast<float>(predict->PredictMulti[1])));
    }
    // Equal numbers mean that the current map is still ahead. Before departure next is 1 and
    // curIndex 0, so the other title is used.
    if (_txtNextTitle) _txtNextTitle->SetText(player::UITextHelper::GetStr(next == info->curIndex ? "TradeTips5" : "TradeTips6"));
  }
  RefreshState();
  RefreshPrice();
  RefreshRedDot();
  RefreshTalk();
  if (_btnTask) ActivityTemplateHelper::SetBtn(_actParam, "TemplateQuest", *_btnTask);
}

void TradeMainDialog::RefreshState() {
  const pbproto::DiamondShipInfo* info = Voyage();
  if (info == nullptr) return;
  const pbproto::DiamondShipMapInfo* map = CurrentMap();
  int page = 0;
  // Page 0 is before departure, 1 a map not yet viewed, 2 a viewed map with another to follow, and
  // 3 a viewed map with mapId 3 or more. For example, curIndex 2 with map 2 viewed gives page 2.
  if (info->curIndex >= 1) page = map == nullptr || !map->view ? 1 : (map->mapId < 3 ? 2 : 3);
  platform::uitk::SelectPage(_gamestate, page);
}

void TradeMainDialog::RefreshTalk() {
  const pbproto::DiamondShipMapInfo* map = CurrentMap();
  if (map == nullptr) {
    platform::uitk::SelectPage(_c1, 0);
    return;
  }
  platform::uitk::SelectPage(_c1, 1);
  // The talk belongs to the map the ship is on, unlike the forecast in RefreshView, which is for
  // the next one.
  const auto* predict = companion::TradeHelper::GetDiamondShipMapPredict(map->mapId);
  if (_txtTalk && predict) _txtTalk->SetText(predict->Talk);
}

void TradeMainDialog::RefreshAmount() {
  if (_amount == nullptr) return;
  core::GameAgentBase* agent = HubAgent();
  const pbproto::DiamondShipInfo* info = Voyage();
  // Once the ship has sailed, the cargo is the count in the voyage; before that, it is all the
  // goods the player holds.
  if (info && info->curIndex >= 1) {
    _amount->Assign(info->Count);
  } else {
    _amount->Assign(agent ? item::BuyHelper::GetMoneyNum(*agent, companion::TradeHelper::GoodsMoneyId) : 0);
  }
}

void TradeMainDialog::RefreshPrice() {
  if (_amount == nullptr) return;
  core::GameAgentBase* agent = HubAgent();
  const std::int64_t n = _amount->Value();
  const std::int64_t p = agent ? companion::TradeHelper::GetPrice(*agent, n) : 0;
  const std::int64_t o = companion::TradeHelper::GetOriginPrice(n);
  // Shows the current price together with its difference from the origin price for the same
  // amount.
  if (_price) _price->Assign(p, core::ServerNumber::HeldDifference(p, o));
  // Cleared last, after the price has been worked out. Left set, it would make OnUpdate repeat
  // this on each frame.
  _amount->IsDirty = false;
}

void TradeMainDialog::RefreshRedDot() {
  const pbproto::DiamondShipInfo* info = Voyage();
  const std::int32_t award = info ? info->PayAwardCount : 0;
  SelectButtonDot(_btnCharge, award > 0 ? 1 : 0);
  SelectButtonDot(_btnTask, companion::TradeHelper::GetTaskRedDot() ? 1 : 0);
  if (auto* num = _btnCharge ? dynamic_cast<platform::GTextField*>(_btnCharge->GetChild("num")) : nullptr) {
    num->SetText(award > 0 ? std::to_string(award) : player::UITextHelper::GetStr("TradeTips4"));
  }
}

void TradeMainDialog::PlayMoneyFly() {
  core::GameAgentBase* agent = HubAgent();
  // Leaves before _curDiamond is touched, so a gain that could not be shown is still uncounted at
  // the next change.
  if (!agent || !Content || !_going || !_moneyRes2) return;
  // The two ends are in different spaces: the start is the centre of _going turned into Content's
  // coordinates, while the target stays global.
  const platform::Vector2 start = widget::GTweenerTool::GlobalToLocal(
      Content.get(), widget::GTweenerTool::LocalToGlobal(_going, {_going->Width() * 0.5f, _going->Height() * 0.5f}));
  const platform::Vector2 to = widget::GTweenerTool::LocalToGlobal(_moneyRes2, {0, 0});
  // The diamonds are taken at once, so that one gain flies once.
  _curDiamond = item::BuyHelper::GetMoneyNum(*agent, 1);
  std::weak_ptr<ui::UIDialog> weak = weak_from_this();
  widget::GTweenerTool::FlyMoneys(Content, to, 1, config::ClientParameterTable::BuildingFlyCount, start,
                                  config::ClientParameterTable::BuildingFlyInterval,
                                  config::ClientParameterTable::BuildingFlyTime, config::ClientParameterTable::BuildingMaxAngle,
                                  [weak](platform::GObject* flown) {
                                    // Disposed before the dialog is checked, so the flying object
                                    // is freed even if the dialog was closed during the flight.
                                    if (flown) flown->Dispose();
                                    auto self = std::dynamic_pointer_cast<TradeMainDialog>(weak.lock());
                                    core::GameAgentBase* a = HubAgent();
                                    if (!self || !a) return;
                                    // The shown balance is renewed only when a flight lands, not
                                    // when the gain arrives.
                                    if (self->_moneyRes2) self->_moneyRes2->SetData(1);
                                    self->_curDiamond = item::BuyHelper::GetMoneyNum(*a, 1);
                                  });
}

void TradeMainDialog::OnClickGo() {
  if (_amount == nullptr) return;
  const std::int32_t minimum = MinCarry();
  // The minimum itself is enough: with the fallback of 30, a cargo of 29 gets the tip and 30
  // sails.
  if (_amount->Value() < minimum) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("TradeTip1", minimum)).Forget();
    return;
  }
  if (_going) _going->SetVisible(true);
  AfterSail(*this, [](TradeMainDialog& self) {
    // The voyage and the amount are read after the delay, not captured at the tap, so the request
    // carries the cargo as it is when the ship leaves.
    const pbproto::DiamondShipInfo* info = Voyage();
    core::GameAgentBase* agent = HubAgent();
    // A second tap after the ship left sends nothing.
    if (agent && self._amount && (info == nullptr || info->curIndex < 1)) {
      companion::TradeHelper::RequestGo(*agent, static_cast<std::int32_t>(self._amount->Value()));
    }
    // Hidden outside the condition, so the sailing display also ends when nothing was sent.
    if (self._going) self._going->SetVisible(false);
  });
}

void TradeMainDialog::OnClickNext() {
  if (_going) _going->SetVisible(true);
  AfterSail(*this, [](TradeMainDialog& self) {
    if (core::GameAgentBase* agent = HubAgent()) companion::TradeHelper::RequestNext(*agent);
    if (self._going) self._going->SetVisible(false);
  });
}

void TradeMainDialog::OnClickMap() {
  const std::int64_t goods = _amount ? _amount->Value() : 0;
  ui::UIHelper::OpenDialog<TradeRoadDialog>("TradeRoadDialog", ui::UIDialog::Args(goods)).Forget();
}

void TradeMainDialog::OnClickSell() {
  // Narrowed on purpose: TradeSellDialog accepts only an std::int32_t, and a 64-bit value would
  // open it with 0 goods and a warning. Without the amount control it opens with 0.
  const auto goods = static_cast<std::int32_t>(_amount ? _amount->Value() : 0);
  ui::UIHelper::OpenDialog<TradeSellDialog>("TradeSellDialog", ui::UIDialog::Args(goods)).Forget();
}

void TradeMainDialog::OnClickCharge() {
  const pbproto::DiamondShipInfo* info = Voyage();
  core::GameAgentBase* agent = HubAgent();
  // With no award waiting a tap sends nothing; RefreshRedDot shows the dot by the same count.
  if (agent && info && info->PayAwardCount > 0) companion::TradeHelper::RequestGetItem(*agent);
}

void TradeMainDialog::OnClickHelp() { ui::UIHelper::ShowHelp("TradeMainDialog"); }

// ---- TradeQuestDialog ----

void TradeQuestDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnBack", _btnBack, "GButton");
  QuestTemplate::DescribeFields(f);
}

void TradeQuestDialog::InitComponent() {
  QuestTemplate::InitComponent();
  // Added after the base has set up its own controls, and skipped when the layout has no back
  // button.
  if (_btnBack) _btnBack->OnClick().Add([this](platform::EventContext&) { Close(); });
}

}  // namespace activity
