/*
 * Shows the chicken in one farm slot, with speed-up items to pick while it grows and breeding or
 * selling once it is mature. The picked items live in the static ChickenViewHelper::_speedUpList:
 * the item rows write counts into it, the bars read its total time, and GrowReq sends it. The
 * dialog works on its own copy of the slot's record, taken in Show and renewed when the play data
 * is dirty. Season tables must be loaded in WaitReady before InitComponent reads the speed-up item
 * ids. Opening another slot or a data change empties the choice.
 */
#include "activity/board/chicken/ChickenDetailDialog.h"

#include <algorithm>
#include <any>

#include "activity/ActivityTemplateData.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/board/chicken/ChickenPlayData.h"
#include "config/ActivityChickenTable.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipID.h"
#include "config/activity_params/Boards.h"
#include "config/activity_params/Seasons.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/ActivityBoard.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "home/DialogByName.h"
#include "item/BuyHelper.h"
#include "item/ItemWrapInfo.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "net/ServerTimeHelper.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/GList.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_ChickenDetailDialog {

constexpr const char* kDialog = "ChickenDetailDialog";

const config::ActivitySeason* Season() { return ActivityTemplateHelper::GetSeasonConfig(ActivityTemplateData::ActivitySeasonId); }

// With no default agent the count is 0, so the rows then look the same as for items the player
// does not have.
std::int64_t Owned(std::int32_t itemId) {
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  return agent ? item::BuyHelper::GetMoneyNum(*agent, itemId) : 0;
}

void OnTap(platform::GObject* o, std::function<void()> f) {
  if (!o) return;
  // Earlier handlers are dropped first, so wiring the same object again replaces its action and
  // one tap does not fire twice.
  o->OnClick().Clear();
  o->OnClick().Add([f = std::move(f)](platform::EventContext&) { f(); });
}

std::string Tip(config::SystemTipID id) { return player::UITextHelper::GetStr(player::UITextHelper::TipKey(id)); }

// Sends the choice for the slot and closes the detail screen when it covers the whole growth.
void SendChoice(std::int32_t index, std::int64_t startTime, std::int32_t id) {
  ChickenPlayHelper::GrowReq(index, &ChickenViewHelper::_speedUpList);
  // A choice that falls short of the growth end leaves the screen open, so more items can be
  // added.
  if (ChickenViewHelper::IsMaxSpeedTime(startTime, id)) ui::UIHelper::CloseDialog(kDialog);
}

}  // namespace detail_ChickenDetailDialog

// ---- the choice of speed-up items ----

void ChickenViewHelper::ClearSpeedUpList() { _speedUpList.clear(); }

// itemNum is the new total for the item, not an increment: storing 2 and then 3 leaves 3, not 5.
// Updating the existing entry keeps one entry per item here, and a count of 0 stays in the list as
// an entry that adds no time.
void ChickenViewHelper::AddSpeedUpList(std::int32_t itemId, std::int32_t itemNum) {
  for (pbproto::GroupItem& entry : _speedUpList) {
    if (entry.ItemID == itemId) {
      entry.ItemNum = itemNum;
      return;
    }
  }
  pbproto::GroupItem entry;
  entry.ItemID = itemId;
  entry.ItemNum = itemNum;
  _speedUpList.push_back(std::move(entry));
}

// An item that was not chosen counts as 0. The search runs from the back, so the last entry would
// win if an item were listed twice.
std::int32_t ChickenViewHelper::GetSpeedUpNum(std::int32_t itemId) {
  for (auto it = _speedUpList.rbegin(); it != _speedUpList.rend(); ++it) {
    if (it->ItemID == itemId) return it->ItemNum;
  }
  return 0;
}

// Replaces the whole list, so counts picked by hand before are lost. The automatic choice is given
// the growth end time, not the time remaining.
void ChickenViewHelper::SetMaxSpeedUpList(std::int64_t startTime, std::int32_t id) {
  _speedUpList = ChickenPlayHelper::AutoSpeedUp(GetTime(startTime, id));
}

// Value1 is in minutes and the result in seconds: 3 items of 5 minutes give 5 * 3 * 60 = 900.
// Entries without an item row add nothing.
std::int64_t ChickenViewHelper::GetSpeedUpTotalTime() {
  std::int64_t total = 0;
  for (const pbproto::GroupItem& entry : _speedUpList) {
    if (const config::Item* row = config::ItemTable::Instance().Get(entry.ItemID)) {
      // Widened before multiplying, so a large count cannot overflow 32 bits.
      total += static_cast<std::int64_t>(row->Value1) * entry.ItemNum * 60;
    }
  }
  return total;
}

// Minutes by which the choice runs past the growth end. With 600 seconds left and 900 chosen the
// result is 300 / 60 = 5; with 630 chosen it is 0, and a choice that falls short by a minute or
// more gives a negative number.
std::int64_t ChickenViewHelper::OutSpeedTime(std::int64_t startTime, std::int32_t id) {
  // Integer division truncates toward zero, as the overshoot in whole minutes asks.
  return (GetSpeedUpTotalTime() + net::ServerTimeHelper::unixTime() - GetTime(startTime, id)) / 60;
}

// True from exact cover on: with 600 seconds left, 600 chosen passes and 599 does not. Once the
// growth end has passed it is true even for an empty choice.
bool ChickenViewHelper::IsMaxSpeedTime(std::int64_t startTime, std::int32_t id) {
  return GetSpeedUpTotalTime() >= GetTime(startTime, id) - net::ServerTimeHelper::unixTime();
}

// Sends the choice at once while the wasted time is below SpeedOutTime, and otherwise asks first,
// naming the wasted minutes. A slot without a chicken is ignored.
void ChickenViewHelper::GrowReq(std::int32_t index) {
  namespace d = detail_ChickenDetailDialog;
  const pbproto::ChickenInfo* info = ChickenPlayHelper::GetChickenInfo(index);
  if (!info) return;
  // Start time and kind are copied out because the confirmation is answered later, when the record
  // behind info may have changed. The choice itself is not copied: SendChoice reads the shared
  // list at the moment of the answer.
  const std::int64_t start = info->StartTime;
  const std::int32_t id = info->ID;
  const std::int64_t overshoot = OutSpeedTime(start, id);
  if (overshoot < config::ClientParameterTable::SpeedOutTime) {
    d::SendChoice(index, start, id);
    return;
  }
  ui::UIHelper::ShowMsgDialog(
      d::Tip(config::SystemTipID::CommonTip),
      player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::ItemSpeedTip), overshoot),
      [index, start, id] { d::SendChoice(index, start, id); })
      .Forget();
}

// ---- ChickenSpeedItem ----

void ChickenSpeedItem::Register(const std::string& url) {
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<ChickenSpeedItem>(); });
}

// Binding comes first, since OnTap quietly skips a null control and the taps would otherwise never
// be wired.
void ChickenSpeedItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  detail_ChickenDetailDialog::OnTap(_item, [this] { ClickItem(); });
  detail_ChickenDetailDialog::OnTap(_btnMin, [this] { ClickMinus(); });
}

void ChickenSpeedItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_item", _item, "UnitItem");
  f.Control("_name", _name, "GTextField");
  f.Control("_num", _num, "GTextField");
  f.Control("_btnMin", _btnMin, "GButton");
  f.Controller("_minus", _minus);
  f.Controller("_select", _select);
  f.Controller("_none", _none);
}

// Takes over one list row's data. The chicken record is copied, so the row does not depend on the
// caller's pointer afterwards; a null record clears the old one, and ClickItem then skips the
// full-growth check.
void ChickenSpeedItem::Assign(const pbproto::ChickenInfo* info, std::int32_t itemID, std::int32_t itemNum, std::int32_t addNum) {
  _info.reset();
  if (info) _info = *info;
  _itemId = itemID;
  _itemNum = itemNum;
  _addNum = addNum;
  platform::uitk::SelectPage(_none, itemNum < 1 ? 1 : 0);
  if (_item) {
    _item->SetInfo(item::ItemWrapInfo(itemID, itemNum));
    _item->SetHasNum(true);
  }
  if (const config::Item* row = config::ItemTable::Instance().Get(itemID)) {
    // Value1 is in minutes and the formatter is given seconds, so 5 becomes 300.
    if (_name) _name->SetText(player::UITextHelper::GetTimeStamp_Common(static_cast<std::int64_t>(row->Value1) * 60));
  }
  RefreshNum();
}

// Shows chosen over owned, such as "2/5", and switches the _minus controller to page 1 while at
// least one is chosen.
void ChickenSpeedItem::RefreshNum() {
  platform::uitk::SelectPage(_minus, _addNum > 0 ? 1 : 0);
  if (_num) _num->SetText(std::to_string(_addNum) + "/" + std::to_string(_itemNum));
}

void ChickenSpeedItem::SetSelect(bool isSelect) { platform::uitk::SelectPage(_select, isSelect ? 1 : 0); }

// Adds one of this item to the choice. With none owned, the tap opens the item's source dialog
// instead.
void ChickenSpeedItem::ClickItem() {
  if (_itemNum < 1) {
    if (core::GameAgentBase* agent = core::GameAgentBase::Default())
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, _itemId, 0).Forget();
    return;
  }
  // The test covers the total of the shared list, so items chosen in other rows can also stop this
  // one from growing.
  if (_info && ChickenViewHelper::IsMaxSpeedTime(_info->StartTime, _info->ID)) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::ChickenMaxSpeed);
    return;
  }
  // Capped at the owned count: with 3 owned and 3 chosen, another tap stays at 3.
  _addNum = std::min(_addNum + 1, _itemNum);
  RefreshNum();
  // The bars need no call from here, because the dialog's OnUpdate recomputes them from the shared
  // list.
  ChickenViewHelper::AddSpeedUpList(_itemId, _addNum);
}

// Takes one back and stops at 0. The zero is stored too, so the list no longer counts the item's
// former amount.
void ChickenSpeedItem::ClickMinus() {
  _addNum = std::max(_addNum - 1, 0);
  RefreshNum();
  ChickenViewHelper::AddSpeedUpList(_itemId, _addNum);
}

// ---- ChickenDetailDialog ----

void ChickenDetailDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_raiseBtn", _raiseBtn, "GButton");
  f.Control("_soldBtn", _soldBtn, "GButton");
  f.Wrap("_money", _money);
  f.Controller("_type", _type);
  f.Control("_list", _list, "GList");
  f.Control("_bar", _bar, "GProgressBar");
  f.Control("_barBack", _barBack, "GProgressBar");
  f.Control("_model", _model, "GLoader3D");
  f.Wrap("_costItem", _costItem);
  f.Control("_title", _title, "GTextField");
  f.Wrap("_time", _time);
  f.Control("_timeAdd", _timeAdd, "GTextField");
  f.Control("_desc", _desc, "GTextField");
  f.Control("_widget", _widget, "GComponent");
  UIDialog::DescribeFields(f);
}

platform::Task<bool> ChickenDetailDialog::WaitReady() {
  platform::Task<bool> ready = ChickenViewHelper::LoadSeasonTables();
  co_return co_await std::move(ready);
}

void ChickenDetailDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  // The argument is the slot index. Any other type leaves _index alone, and OnOpen shows nothing
  // while it is negative.
  if (const auto* slot = std::any_cast<std::int32_t>(&args)) _index = *slot;
}

void ChickenDetailDialog::InitComponent() {
  namespace d = detail_ChickenDetailDialog;
  // A second binding pass with _widget as the root; it has to run before the fields below are
  // used, as they are skipped while null.
  if (_widget) ui::UIControlBinding::BindFields(this, _widget);
  const config::ActivitySeason* season = d::Season();
  if (const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr) {
    if (_money) _money->SetShowList(params->Seasons().MoneyList);
    // List row i stands for _speedUpItem[i]. Without season parameters the ids stay unset and the
    // list gets no rows from them.
    _speedUpItem = params->Boards().ChickenSpeedUpId;
  }
  d::OnTap(_backBtn, [this] { OnClickMask(); });
  d::OnTap(_raiseBtn, [this] { ClickRaise(); });
  d::OnTap(_soldBtn, [this] { ClickSold(); });
  if (_time) _time->SetFormat(config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* cell) {
      auto* row = dynamic_cast<ChickenSpeedItem*>(cell);
      if (!row || i < 0 || static_cast<std::size_t>(i) >= _speedUpItem.size()) return;
      const std::int32_t id = _speedUpItem[static_cast<std::size_t>(i)];
      // The chosen count is read back from the shared list, so drawing the rows again keeps what
      // the player picked.
      row->Assign(_info ? &*_info : nullptr, id, static_cast<std::int32_t>(d::Owned(id)), ChickenViewHelper::GetSpeedUpNum(id));
      row->SetSelect(i == _indexList);
    });
    _list->OnClickItem().Add([this](platform::EventContext& ctx) {
      if (const int* i = std::any_cast<int>(&ctx.data)) _indexList = *i;
      // Setting the count again redraws the rows, which moves the highlight to the new _indexList.
      if (_list) _list->SetNumItems(static_cast<int>(_speedUpItem.size()));
    });
  }
  // No row has index -1, so nothing is highlighted at first.
  _indexList = -1;
}

void ChickenDetailDialog::ReOpen(const Args& args) {
  if (const auto* slot = std::any_cast<std::int32_t>(&args)) Assign(*slot);
}

void ChickenDetailDialog::OnOpen() {
  if (_index >= 0) Assign(_index);
}

// Points the screen at a slot. The choice is emptied because it was made for the previous chicken,
// and the state is remembered so that Show can notice growing turning into mature.
void ChickenDetailDialog::Assign(std::int32_t index) {
  _index = index;
  ChickenViewHelper::ClearSpeedUpList();
  const pbproto::ChickenInfo* info = ChickenPlayHelper::GetChickenInfo(index);
  if (info) _preType = info->state;
  Show();
}

void ChickenDetailDialog::OnUpdate() {
  UIDialog::OnUpdate();
  const ChickenPlayData* data = ChickenPlayHelper::Data();
  // Changed data may mean other item counts or another state, so the choice is dropped and the
  // screen rebuilt.
  if (data && data->IsDirty()) {
    ChickenViewHelper::ClearSpeedUpList();
    Show();
  }
  if (_time) _time->Update();
  // Runs on each update because the elapsed time moves on even when the data does not change.
  RefreshBars();
}

void ChickenDetailDialog::OnClickMask() { CloseAndRedrawFarm(); }

void ChickenDetailDialog::CloseAndRedrawFarm() {
  ui::UIHelper::CloseDialog(detail_ChickenDetailDialog::kDialog);
  // The dirty mark makes screens that watch the play data, as OnUpdate does here, draw it again.
  if (ChickenPlayData* data = ChickenPlayHelper::Data()) data->SetDirty();
}

// Counts pieces over the speed-up kinds, not minutes: 2 of one and 3 of another give 5. Callers
// compare it with 0 to see whether there is anything to use.
std::int64_t ChickenDetailDialog::OwnedSpeedItems() const {
  std::int64_t owned = 0;
  for (std::int32_t id : _speedUpItem) owned += detail_ChickenDetailDialog::Owned(id);
  return owned;
}

// The config row of the shown chicken, looked up anew on each call. Null before Show has copied a
// record, without a season, while the kinds are not loaded, or for an unknown ID.
const config::ActivityChicken* ChickenDetailDialog::Data() const {
  const config::ActivitySeason* season = detail_ChickenDetailDialog::Season();
  const config::ActivityChickenTable* kinds = season ? season->ActivityChickenTable() : nullptr;
  return _info && kinds && kinds->IsLoaded() ? kinds->Get(_info->ID) : nullptr;
}

void ChickenDetailDialog::Show() {
  namespace d = detail_ChickenDetailDialog;
  const pbproto::ChickenInfo* info = ChickenPlayHelper::GetChickenInfo(_index);
  if (!info) return;
  // Must be set before Data(), which looks the kind up by _info. An empty slot has already
  // returned above and keeps the last contents.
  _info = *info;
  const config::ActivityChicken* row = Data();
  if (!row) return;
  const config::ActivityChicken& kind = *row;
  const bool grown = _info->state == pbproto::ChickenStateType::ChickenStateMature;
  // Page 0 is for a growing chicken, 1 for a mature one without its own Desc, and 2 for a mature
  // one with it.
  platform::uitk::SelectPage(_type, !grown ? 0 : (kind.Desc.empty() ? 1 : 2));
  if (_desc) _desc->SetText(kind.Desc.empty() ? ChickenViewHelper::GetDes(kind.ID) : kind.Desc);
  // SoldPrice is an item id followed by a count; a shorter list leaves the cost display untouched.
  if (_costItem && kind.SoldPrice.size() >= 2) _costItem->SetShowItem(kind.SoldPrice[0], kind.SoldPrice[1], 0, false, false);
  if (grown && _preType == pbproto::ChickenStateType::ChickenStateGrow) {
    // Loaded again, at the grown scale.
    if (_model) _model->ResetState();
    // Recorded so that the reset runs once for the change and not on later refreshes.
    _preType = pbproto::ChickenStateType::ChickenStateMature;
  }
  if (_model)
    ui::UIHelper::LoadSpineModel(_model, kind.ShowModel, ChickenViewHelper::GetModesScale(_info->ID, _info->state), {}, {})
        .Forget();
  if (_list) _list->SetNumItems(static_cast<int>(_speedUpItem.size()));
  const std::int64_t end = ChickenViewHelper::GetTime(_info->StartTime, _info->ID);
  if (_time && end > net::ServerTimeHelper::unixTime()) _time->SetEndTime(end, {});
  if (_title) _title->SetText(kind.Name);
  // Greys the button under the same conditions in which ClickRaise answers with a tip: no raising
  // possible when mature, no speed-up items when growing.
  if (_raiseBtn) _raiseBtn->SetGrayed(grown ? !ChickenPlayHelper::CanRaise(_index) : OwnedSpeedItems() <= 0);
  RefreshBars();
  if (_money) _money->Refresh(true);
}

// Draws the elapsed time on _bar and the elapsed plus chosen time on _barBack. For a growth of
// 3600 seconds with 900 left, elapsed is 2700; choosing 600 seconds puts _barBack at 3300.
void ChickenDetailDialog::RefreshBars() {
  if (!_info) return;
  const std::int64_t now = net::ServerTimeHelper::unixTime();
  const std::int64_t end = ChickenViewHelper::GetTime(_info->StartTime, _info->ID);
  if (end <= now) return;  // past the growth end the bars keep their last values
  const std::int64_t max = ChickenViewHelper::GetMaxTime(_info->ID);
  const std::int64_t elapsed = max - (end - now);
  const std::int64_t chosen = ChickenViewHelper::GetSpeedUpTotalTime();
  if (_bar) {
    const float fmax = static_cast<float>(max);
    _bar->SetMax(fmax);
    // The offset lifts the bar by a share of its length, so the sum is capped at the maximum near
    // the end of growth.
    _bar->SetValue(std::min(config::ClientParameterTable::ChickenDetailBarOffsetPct * fmax + static_cast<float>(elapsed), fmax));
  }
  if (_barBack) {
    _barBack->SetMax(static_cast<double>(max));
    _barBack->SetValue(static_cast<double>(elapsed + chosen));
  }
  if (_timeAdd) _timeAdd->SetText(player::UITextHelper::GetTimeStamp_Speed(chosen));
}

// Breeds a mature chicken. For a growing one it just fills in the automatic choice of speed-up
// items and sends nothing; ClickSold sends it.
void ChickenDetailDialog::ClickRaise() {
  // A kind a reload took away leaves the tap doing nothing.
  const config::ActivityChicken* kind = Data();
  if (!_info || !kind) return;
  if (_info->state == pbproto::ChickenStateType::ChickenStateMature) {
    if (!ChickenPlayHelper::CanRaise(_index)) {
      ui::UIHelper::ShowTipWithKey(config::SystemTipID::ChickenNoFeed);
      return;
    }
    const bool full = ChickenPlayHelper::IsMaxChicken();  // counted before any answer
    ChickenPlayHelper::ChickenReq(pbproto::ChickenReqType::ChickenReqBreed, _index, 0);
    // The breeding animation, told the kind's icon.
    if (!full) home::DialogByName::Open("ChickenBreedDialog", std::any(kind->Icon)).Forget();
    CloseAndRedrawFarm();
    return;
  }
  if (OwnedSpeedItems() <= 0) {
    ui::UIHelper::ShowTipWithKey(config::SystemTipID::ChickenSpeedNoEnough);
    return;
  }
  ChickenViewHelper::SetMaxSpeedUpList(_info->StartTime, _info->ID);
  // Each row holds its own chosen count, so the rows are drawn again to take the new ones from the
  // shared list.
  if (_list) _list->SetNumItems(static_cast<int>(_speedUpItem.size()));
  RefreshBars();
}

// While the chicken grows, this button sends the chosen speed-up items through GrowReq. Once it is
// mature, it asks for confirmation and sells it.
void ChickenDetailDialog::ClickSold() {
  namespace d = detail_ChickenDetailDialog;
  const config::ActivityChicken* kind = Data();
  if (!_info || !kind) return;
  if (_info->state != pbproto::ChickenStateType::ChickenStateMature) {
    ChickenViewHelper::GrowReq(_index);
    return;
  }
  std::string text;
  if (ChickenPlayHelper::OnlyTwo(_index) && kind->Desc.empty()) {
    text = player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::ChickenSoldNoEnough), kind->Name);
  } else {
    // A price list of {7, 50} reads as 50 of item 7. Missing parts become 0, and an id without an
    // item row gives an empty name.
    const std::int32_t priceId = kind->SoldPrice.empty() ? 0 : kind->SoldPrice[0];
    const std::int32_t price = kind->SoldPrice.size() >= 2 ? kind->SoldPrice[1] : 0;
    const config::Item* row = config::ItemTable::Instance().Get(priceId);
    text = player::UITextHelper::GetStr(player::UITextHelper::TipKey(config::SystemTipID::ChickenSoldTip), kind->Name,
                                        row ? row->Name : std::string(), price);
  }
  // The answer arrives after this dialog has been closed below, so the callback captures the slot
  // number and not the dialog.
  const std::int32_t slot = _index;
  ui::UIHelper::ShowMsgDialog(d::Tip(config::SystemTipID::CommonTip), text, [slot] {
    ChickenPlayHelper::ChickenReq(pbproto::ChickenReqType::ChickenReqSold, slot, 0);
  }).Forget();
  CloseAndRedrawFarm();
}

std::vector<ui::DialogType> ChickenDetailTypes() { return {ui::MakeDialogType<ChickenDetailDialog>("ChickenDetailDialog")}; }

// Has to run before the screen's list cells are created, because the factory picks the class for a
// resource at creation; otherwise the renderer's cast to ChickenSpeedItem fails and the rows stay
// unfilled.
void RegisterChickenDetailComponents() {
  item::UnitItem::Register("ui://Activity1006_ChickenDetail/Unit_Item");
  ChickenSpeedItem::Register(ChickenSpeedItem::kUrl);
}

}  // namespace activity
