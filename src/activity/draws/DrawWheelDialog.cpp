/*
 * Runs the turntable screen and the smaller screen in which its grand prize is chosen. The main
 * dialog redraws whenever the pushed data turns dirty. A draw click sends a request, its callback
 * starts the wheel, and the end of the run plays the win effect, waits for the reward push, shows
 * the rewards and redraws. Busy() covers the run and the effect and holds back new clicks and slot
 * changes meanwhile. The choose dialog works on a copy of the wrap and only sends the choice; the
 * result returns to the main dialog as a push.
 */
#include "activity/draws/DrawWheelDialog.h"

#include <algorithm>
#include <any>
#include "activity/draws/DreamTreeParts.h"

#include "activity/ActParam.h"
#include "activity/ActivityTemplateHelper.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySeasonTable.h"
#include "config/ActivitySystemUnlock.h"
#include "config/ActivityTotalPay.h"
#include "config/ActivityTurntable.h"
#include "config/ActivityTurntableItemTable.h"
#include "config/SystemTipID.h"
#include "core/GameAgent.h"
#include "core/Log.h"
#include "core/ServerNumber.h"
#include "data/TableHelper.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/BuyHelper.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/SystemJumpHelper.h"
#include "item/UnitItem.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIHelper.h"
#include "widget/MoneyResWidget.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"

namespace activity {

namespace detail_DrawWheelDialog {

// Reads a config list that may be too short, giving 0 past its end: for an award of {2001, 1},
// index 0 gives 2001, index 1 gives 1 and index 2 gives 0.
std::int32_t At(const std::vector<std::int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

// Nothing hides the win effects after they have played, so showing one again would change nothing;
// hiding it first makes the second win visible as a new start.
void Restart(platform::GLoader3D* vfx) {
  if (!vfx) return;
  vfx->SetVisible(false);
  vfx->SetVisible(true);
}

}  // namespace detail_DrawWheelDialog

namespace dwd = detail_DrawWheelDialog;

// ---- DrawWheelDialog ----

void DrawWheelDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnClose", _btnClose, "GButton");
  f.Control("_btnDraw", _btnDraw, "GButton");
  f.Control("_btnHelp", _btnHelp, "GButton");
  f.Control("_btnChoose", _btnChoose, "GButton");
  f.Control("_btnSkip", _btnSkip, "GButton");
  f.Control("_txtSkipTips", _txtSkipTips, "GTextField");
  f.Control("_txtTurn", _txtTurn, "GTextField");
  f.Control("_progress", _progress, "GProgressBar");
  f.Control("_txtPayTips", _txtPayTips, "GTextField");
  f.Wrap("_txtTime", _txtTime);
  f.Control("_awardIcon", _awardIcon, "GLoader");
  f.Control("_moneyRes", _moneyRes, "MoneyResItem");
  f.Wrap("_consumeAsset", _consumeAsset);
  f.Control("_masterSlot", _masterSlot, "DrawWheelSlotItem");
  f.Controller("_state", _state);
  f.Controller("_payState", _payState);
  f.Controller("_skipState", _skipState);
  f.Control("_masterVFX", _masterVFX, "GLoader3D");
  f.Control("_normalVFX", _normalVFX, "GLoader3D");
  f.Control("_wheelVFX", _wheelVFX, "GLoader3D");
  UIDialog::DescribeFields(f);
}

void DrawWheelDialog::OnCreate(const Args& args) {
  const ActParam param = ActParam::Parse(args);
  _seasonId = param.seasonID;
  _subID = param.subID;
}

// The order matters: the season row can only be looked up once its table is loaded, and its nested
// tables hang on that row. With an unknown season the nested load is skipped and the base class
// still decides whether the dialog is ready.
platform::Task<bool> DrawWheelDialog::WaitReady() {
  platform::Task<> seasons = data::TableHelper::LoadTable<config::ActivitySeasonTable>();
  co_await std::move(seasons);
  auto* season = const_cast<config::ActivitySeason*>(ActivityTemplateHelper::GetSeasonConfig(_seasonId));
  if (season) {
    platform::Task<> nests = data::TableHelper::LoadNests(season, false);
    co_await std::move(nests);
  }
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void DrawWheelDialog::InitComponent() {
  if (_moneyRes) _moneyRes->SetClick();
  if (_btnClose) _btnClose->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnDraw) _btnDraw->OnClick().Add([this](platform::EventContext&) { OnClickDraw(); });
  if (_btnHelp) _btnHelp->OnClick().Add([this](platform::EventContext&) { OnClickHelp(); });
  if (_awardIcon) _awardIcon->OnClick().Add([this](platform::EventContext&) { OnClickPayAward(); });
  if (_btnChoose) _btnChoose->OnClick().Add([this](platform::EventContext&) { OnClickChoose(); });
  // The check button toggles itself before its click is raised.
  if (_btnSkip) _btnSkip->OnClick().Add([this](platform::EventContext&) { OnSkipChanged(); });
  if (_masterSlot) {
    // Index 10 needs at least eleven pages; a controller with fewer keeps the page it has.
    if (_masterSlot->flag && _masterSlot->flag->PageCount() > 10) _masterSlot->flag->SetSelectedIndex(10);
    if (_masterSlot->unitItem) {
      // The item's own click reaction is turned off, so that a tap on the grand prize opens the
      // chooser instead.
      _masterSlot->unitItem->SetClickDefault(false);
      _masterSlot->unitItem->OnClick().Add([this](platform::EventContext&) { OnClickChoose(); });
    }
  }
  if (_txtTime) {
    _txtTime->SetBaseFormat(config::ClientParameterTable::FormatTimeDayHourMinute);
    _txtTime->SetFormat(widget::TimeType::Hour, config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  }
  _drawRedDot = _btnDraw ? _btnDraw->GetController("redDot") : nullptr;
}

// The node comes first, then the wrap that points to it, then the slots built from the wrap,
// because Refresh does nothing for the slots without them. A season that is already over closes
// the dialog at the end of opening.
void DrawWheelDialog::OnOpen() {
  _closed = false;
  _data = DrawWheelHelper::Data();
  _wrap.emplace(_seasonId, _data);
  _drawWheelSlots = std::make_unique<DrawWheelSlots>(*_wrap, Content.get(), MaxSlots);
  _drawWheelSlots->OnAnimationEnd = [this](int resultIndex) { OnAnimationEnd(resultIndex); };
  if (_wheelVFX) _wheelVFX->SetVisible(false);
  Refresh();
  RefreshPay();
  if (net::ServerTimeHelper::unixTime() >= ActivityTemplateHelper::GetOverTime(_seasonId)) TimeOut();
}

// A turntable push that lands during a spin still refreshes the time, the money and the skip
// option here. The slots refuse the change while busy and catch up with the Refresh at the end of
// PlayWin.
void DrawWheelDialog::OnUpdate() {
  if (_drawWheelSlots) _drawWheelSlots->OnUpdate();
  if (_data && _data->IsDirty(DrawWheelDirtyMask::Turntable)) Refresh();
  if (_data && _data->IsDirty(DrawWheelDirtyMask::TurntablePay)) RefreshPay();
  core::GameAgent* agent = core::GameAgent::Default();
  // The amount owned can change through the money node or the bag node, so both are watched.
  if (agent && (agent->Get<player::MoneyData>().IsDirty() || agent->Get<item::ItemData>().IsDirty())) SetMoney();
}

// The flag makes a late draw answer and a running PlayWin stop at their next check; clearing the
// callback keeps the wheel from starting another PlayWin.
void DrawWheelDialog::OnClose() {
  _closed = true;
  if (_drawWheelSlots) _drawWheelSlots->OnAnimationEnd = nullptr;
}

// Two phases follow each other: the wheel's own run, then the win effect with its wait for the
// rewards, which PlayWin marks with the flag.
bool DrawWheelDialog::Busy() const { return (_drawWheelSlots && _drawWheelSlots->IsPlaying()) || _playingVfx; }

void DrawWheelDialog::Refresh() {
  std::int64_t endTime = ActivityTemplateHelper::GetOverTime(_seasonId);
  const config::ActivitySystemUnlock* entry = ActivityTemplateHelper::GetSysUnlockConfig(
      _seasonId, _subID, config::ActivitySysTag::Main | config::ActivitySysTag::SubMain);
  // The countdown normally runs to the season's over time; an entry tagged DurationTime counts to
  // the end time instead.
  if (entry && (entry->Tags() & config::ActivitySysTag::DurationTime) != config::ActivitySysTag::None) {
    endTime = ActivityTemplateHelper::GetEndTime(_seasonId);
  }
  if (_txtTime) {
    // The countdown holds a weak pointer, so it neither keeps a closed dialog alive nor calls into
    // a destroyed one.
    std::weak_ptr<ui::UIDialog> weak = weak_from_this();
    _txtTime->SetEndTime(endTime, [weak] {
      if (auto self = std::dynamic_pointer_cast<DrawWheelDialog>(weak.lock())) self->TimeOut();
    });
  }
  SetMoney();
  SetSlots();
  SetSkipBtn();
}

// Both OnOpen and the countdown can lead here, so the guard keeps the tip and the closing to one
// time.
void DrawWheelDialog::TimeOut() {
  if (_closed || state == ui::State::Close) return;
  _closed = true;
  ui::UIHelper::ShowTipWithKey(config::SystemTipID::ActivityFinish);
  Close();
}

void DrawWheelDialog::SetMoney() {
  if (!_wrap) return;
  const config::ItemEntity cost = _wrap->GetCost();
  core::GameAgent* agent = core::GameAgent::Default();
  const std::int64_t owned = agent ? item::BuyHelper::GetMoneyNum(*agent, cost.id) : 0;
  if (_consumeAsset) _consumeAsset->SetItem(cost.id, cost.count, owned, true);
  if (_moneyRes) _moneyRes->SetData(cost.id);
  // The red dot asks for more than the cost: CanDraw also needs a grand prize that can still be
  // chosen.
  platform::uitk::SelectPage(_drawRedDot, _wrap->CanDraw() ? 1 : 0);
}

// The push that answers a spin may already carry the next floor, and redrawing then would swap the
// prizes under a turning wheel. Hence nothing changes while busy.
void DrawWheelDialog::SetSlots() {
  if (Busy() || !_wrap || !_drawWheelSlots) return;
  const config::ActivityTurntable* floor = _wrap->GetActivityTurntable();
  _drawWheelSlots->SetSlots(_data ? _data->SelectId.Value() : 0, floor ? floor->Drop : std::vector<std::int32_t>{});
  const config::ActivityTurntableItem* master = _wrap->GetMasterTurntableItem();
  platform::uitk::SelectPage(_state, master ? 0 : 1);
  if (_masterSlot) {
    _masterSlot->SetVisible(master != nullptr);
    if (master) _masterSlot->Assign(master, 0);
  }
  // The text shows the floor as pushed, while the prizes come from the capped row: floor 9 with
  // three rows reads 9 but uses row 3.
  if (_txtTurn) _txtTurn->SetText(std::to_string(_data ? _data->Floor.Value() : 0));
}

// The stored wish counts only once the option is unlocked. With a threshold of 3 and 2 spins done,
// left is 1 and _skip stays false even if 1 is stored; the stored value is not touched, so it
// takes effect after the next spin.
void DrawWheelDialog::SetSkipBtn() {
  if (!_wrap) return;
  const std::int32_t left = _wrap->GetSkipTimes();
  const std::int32_t stored = player::UserLocalStorageHelper::GetInt(SKipKey, 0);
  _skip = left == 0 && stored == 1;
  if (_btnSkip) _btnSkip->SetSelected(_skip);
  platform::uitk::SelectPage(_skipState, left == 0 ? 1 : 0);
  if (left >= 1 && _txtSkipTips) {
    _txtSkipTips->SetVar("times", std::to_string(left));
    _txtSkipTips->FlushVars();
  }
}

void DrawWheelDialog::OnSkipChanged() {
  if (!_btnSkip || !_wrap) return;
  const bool selected = _btnSkip->Selected();
  const std::int32_t left = _wrap->GetSkipTimes();
  // While the option is locked the button is set back by hand, and neither _skip nor the stored
  // value changes.
  if (selected && left > 0) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("DrawWheelSkipTips", left)).Forget();
    _btnSkip->SetSelected(false);
    return;
  }
  if (selected != _skip) {
    _skip = selected;
    player::UserLocalStorageHelper::SetInt(SKipKey, selected ? 1 : 0, core::DataValidityType::Permanent);
  }
}

void DrawWheelDialog::RefreshPay() {
  if (!_wrap) return;
  const config::ActivityTotalPay* task = _wrap->GetPayTask();
  if (_progress) {
    // Without a task the maximum is 1, which keeps the bar's range from being empty.
    _progress->SetMax(task ? task->Value : 1);
    _progress->SetValue(_data ? _data->TotalPay.Value() : 0);
  }
  if (_awardIcon) {
    const std::optional<std::string> icon = task ? item::ItemHelper::GetIcon(dwd::At(task->Award1, 0)) : std::nullopt;
    _awardIcon->SetUrl(icon.value_or(""));
  }
  if (_txtPayTips) {
    _txtPayTips->SetVar("pay", player::UITextHelper::GetMoney(static_cast<std::int64_t>(task ? task->Value : 0)));
    _txtPayTips->FlushVars();
  }
  // The state's number is used as the page index, so the values 0, 1 and 2 of
  // DrawWheelPayTaskState must stay in step with the controller's pages.
  platform::uitk::SelectPage(_payState, static_cast<int>(_wrap->GetPayTaskState(task)));
}

// The icon has two uses: it claims the reward when the target is reached and unclaimed, and in the
// other states shows the tip of the award's first item. The claimed state is not set here; it
// comes with the next pay push.
void DrawWheelDialog::OnClickPayAward() {
  if (!_wrap) return;
  const config::ActivityTotalPay* task = _wrap->GetPayTask();
  if (!task) return;
  if (_wrap->GetPayTaskState(task) == DrawWheelPayTaskState::Completed) {
    if (_wrap->ActivitySeason) DrawWheelHelper::RequestPayAward(_wrap->ActivitySeason->ActivityID, _wrap->ActivitySeason->Turn);
    return;
  }
  if (core::GameAgent* agent = core::GameAgent::Default()) item::ItemHelper::ClickItemTip(*agent, dwd::At(task->Award1, 0));
}

void DrawWheelDialog::OnClickHelp() {
  const config::ActivitySeason* season = _wrap ? _wrap->ActivitySeason : nullptr;
  const config::ActivityParameterTable* params = season ? season->ActivityParameterTable() : nullptr;
  ui::UIHelper::ShowHelp(params ? params->GetValue("DrawWheelDialogRuler") : std::string());
}

void DrawWheelDialog::OnClickChoose() {
  if (Busy() || !_wrap) return;
  // The chooser unpacks this argument as exactly a DrawWheelActivityWrap, so both sides have to
  // change together if another type is passed.
  ui::UIHelper::OpenDialog<DrawWheelChooseDialog>("DrawWheelChooseDialog", std::any(*_wrap)).Forget();
}

// With a prize chosen, the click either sends the draw or, when the cost is not held, opens the
// sources of the cost item. Without one it opens the chooser if some candidate is open, else it
// only shows a tip.
void DrawWheelDialog::OnClickDraw() {
  if (Busy() || !_wrap || !_data) return;
  if (_data->SelectId.Value() != 0) {
    const config::ItemEntity cost = _wrap->GetCost();
    core::GameAgent* agent = core::GameAgent::Default();
    if (!agent) return;
    if (item::BuyHelper::GetMoneyNum(*agent, cost.id) >= cost.count) {
      const config::ActivitySeason* season = _wrap->ActivitySeason;
      if (!season) return;
      // A reward list left from an earlier spin must not be shown as this one's.
      _data->TakeRewards();
      // The data node keeps the callback until the next spin push, which may come after this
      // dialog is gone; the weak pointer turns that into a no-op.
      std::weak_ptr<ui::UIDialog> weak = weak_from_this();
      DrawWheelHelper::RequestDraw(season->ActivityID, season->Turn, [weak](std::optional<pbproto::TurntableSelectEnd> prize) {
        if (auto self = std::dynamic_pointer_cast<DrawWheelDialog>(weak.lock())) self->OnDrawResult(std::move(prize));
      });
    } else {
      item::SystemJumpHelper::OpenItemSourceDialog(*agent, cost.id, 0).Forget();
    }
    return;
  }
  if (_wrap->IsAnyMasterRewards()) {
    ui::UIHelper::OpenDialog<DrawWheelChooseDialog>("DrawWheelChooseDialog", std::any(*_wrap)).Forget();
    return;
  }
  ui::UIHelper::ShowTip(player::UITextHelper::GetStr("DrawWheelMasterRewardsEmpty")).Forget();
}

// An answer without a prize is played as ID 0. With skip on, the turning effect stays hidden, and
// Play is told to skip as well.
void DrawWheelDialog::OnDrawResult(std::optional<pbproto::TurntableSelectEnd> prize) {
  if (_closed || !_drawWheelSlots) return;
  const std::int32_t id = prize ? prize->ID : 0;
  if (!_skip && _wheelVFX) _wheelVFX->SetVisible(true);
  _drawWheelSlots->Play(id, _skip);
}

void DrawWheelDialog::OnAnimationEnd(int resultIndex) { PlayWin(weak_from_this(), resultIndex).Forget(); }

// The coroutine goes through a weak pointer, drops its strong one before every wait and locks it
// anew afterwards. Holding it across a wait would keep a closed dialog alive.
platform::Task<> DrawWheelDialog::PlayWin(std::weak_ptr<ui::UIDialog> weak, int resultIndex) {
  auto self = std::dynamic_pointer_cast<DrawWheelDialog>(weak.lock());
  if (!self) co_return;
  self->_playingVfx = true;
  if (self->_wheelVFX) self->_wheelVFX->SetVisible(false);
  double wait = 0;
  // Slot 0 is the grand prize with its own effect and 1.2 seconds; another slot gets the shared
  // effect moved to its place and 0.8. If no such slot or effect exists, wait stays 0 and the
  // delay is skipped.
  if (resultIndex == 0) {
    dwd::Restart(self->_masterVFX);
    wait = 1.2;
  } else if (DrawWheelSlotItem* slot = self->_drawWheelSlots ? self->_drawWheelSlots->GetSlot(resultIndex) : nullptr;
             slot && self->_normalVFX) {
    self->_normalVFX->SetXY(slot->X(), slot->Y());
    dwd::Restart(self->_normalVFX);
    wait = 0.8;
  }
  self.reset();
  if (wait > 0) {
    platform::Task<> delay = platform::Delay(wait);
    co_await std::move(delay);
  }
  // The spin's reward list is its own push; with the wheel's run skipped it may come after the
  // spin push that ended the animation.
  double waited = 0;
  // Looks once per frame and goes straight on if the list is already there. The summed frame times
  // end the wait at kRewardWaitSeconds, so a push that never comes cannot leave the dialog busy
  // for good.
  while (true) {
    self = std::dynamic_pointer_cast<DrawWheelDialog>(weak.lock());
    if (!self || self->_closed) co_return;
    if ((self->_data && self->_data->_rewards) || waited >= kRewardWaitSeconds) break;
    self.reset();
    platform::Task<> frame = platform::DelayFrames(1);
    co_await std::move(frame);
    waited += platform::Time::DeltaTime();
  }
  std::optional<std::vector<pbproto::ItemShowInfo>> rewards = self->_data ? self->_data->TakeRewards() : std::nullopt;
  self.reset();
  if (rewards) {
    platform::Task<std::shared_ptr<ui::UIDialog>> open = ui::UIHelper::OpenGetRewardDialog(std::move(*rewards), {});
    co_await std::move(open);
  } else {
    core::Log::Warn("[DrawWheelDialog] no reward list came for the spin within the wait; none is shown");
  }
  self = std::dynamic_pointer_cast<DrawWheelDialog>(weak.lock());
  if (!self) co_return;
  // The flag must fall before Refresh, because SetSlots returns early while Busy() holds and the
  // new floor's prizes would not appear.
  self->_playingVfx = false;
  if (!self->_closed) self->Refresh();
}

// ---- DrawWheelChooseItem ----

void DrawWheelChooseItem::Register(const std::string& url) {
  // The list's cells are created through this factory entry; a cell of another class fails the
  // cast in RenderItem and is left unfilled.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<DrawWheelChooseItem>(); });
}

void DrawWheelChooseItem::ConstructFromXML() {
  ui::UIControlBinding::BindFields(this, this);
  if (_unitItem) _unitItem->SetClickDefault(true);
}

void DrawWheelChooseItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_unitItem", _unitItem, "UnitItem");
  f.Control("_selectBtn", _selectBtn, "GButton");
  f.Control("_content", _content, "GTextField");
}

// Picks one of three pages: 2 for a floor not yet reached, 1 for used up, 0 for open. With Num 2
// and one taken, 1 remains and the page is 0; with two taken it is 1. The floor is tested first,
// so a locked candidate shows its floor and not a count.
void DrawWheelChooseItem::Assign(const DrawWheelActivityWrap& wrap, const config::ActivityTurntableItem& config, bool selected) {
  if (_unitItem) _unitItem->SetInfo(dwd::At(config.Award, 0), dwd::At(config.Award, 1));
  if (_selectBtn) _selectBtn->SetSelected(selected);
  const std::int32_t floor = wrap.Data ? wrap.Data->Floor.Value() : 0;
  if (floor < config.NeedIndex) {
    if (_state && _state->PageCount() > 2) _state->SetSelectedIndex(2);
    if (_content) _content->SetText(player::UITextHelper::GetStr("DrawWheelMasterItemLock", config.NeedIndex));
    return;
  }
  // Held: the server's count taken may lie at either end of the int.
  const std::int32_t remaining =
      std::max(0, core::ServerNumber::HeldDifference(config.Num, wrap.Data ? wrap.Data->GetSelectedCount(config.ID) : 0));
  platform::uitk::SelectPage(_state, remaining < 1 ? 1 : 0);
  if (_content) _content->SetText(player::UITextHelper::GetStr("DrawWheelMasterItemCount", remaining));
}

// ---- DrawWheelChooseDialog ----

void DrawWheelChooseDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnClose", _btnClose, "GButton");
  f.Control("_btnConfirm", _btnConfirm, "GButton");
  f.Control("_list", _list, "GList");
  UIDialog::DescribeFields(f);
}

void DrawWheelChooseDialog::OnCreate(const Args& args) {
  // The pointer form of any_cast gives null for another type instead of throwing, and the dialog
  // then opens on a wrap without data.
  if (const auto* wrap = std::any_cast<DrawWheelActivityWrap>(&args)) {
    _wrap = *wrap;
  } else {
    _wrap = DrawWheelActivityWrap(0, nullptr);
  }
}

void DrawWheelChooseDialog::InitComponent() {
  if (_btnClose) _btnClose->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnConfirm) _btnConfirm->OnClick().Add([this](platform::EventContext&) { OnConfirm(); });
  if (_list) {
    _list->SetItemRenderer([this](int i, platform::GObject* item) { RenderItem(i, item); });
    _list->OnClickItem().Add([this](platform::EventContext& ctx) {
      // The clicked index travels as an int inside the event's data; anything else is ignored.
      if (const int* index = std::any_cast<int>(&ctx.data)) OnClickItem(*index);
    });
  }
}

// Fills _ids in RareID order and skips IDs without a row, so a cell's index is a position in _ids,
// not in RareID. If 202 of 201, 202, 203 had no row, 203 would sit at index 1. The prize chosen at
// present starts out selected.
void DrawWheelChooseDialog::OnOpen() {
  const config::ActivityTurntable* floor = _wrap.GetActivityTurntable();
  const config::ActivityTurntableItemTable* items =
      _wrap.ActivitySeason ? _wrap.ActivitySeason->ActivityTurntableItemTable() : nullptr;
  if (!floor || !items) return;
  _ids.clear();
  _selectIndex = -1;
  const std::int32_t selectId = _wrap.Data ? _wrap.Data->SelectId.Value() : 0;
  for (std::int32_t id : floor->RareID) {
    const config::ActivityTurntableItem* row = items->Get(id);
    if (!row) continue;
    if (row->ID == selectId) _selectIndex = static_cast<int>(_ids.size());
    _ids.push_back(row->ID);
  }
  if (_list) _list->SetNumItems(static_cast<int>(_ids.size()));
}

// Looks the season up by ID each time instead of using the pointer in the wrap, so that clicks,
// cells and the confirmation see the tables as they are after a reload.
const config::ActivitySeason* DrawWheelChooseDialog::Season() const {
  return ActivityTemplateHelper::GetSeasonConfig(_wrap.SeasonId);
}

const config::ActivityTurntableItem* DrawWheelChooseDialog::Row(std::int32_t id) const {
  const config::ActivitySeason* season = Season();
  const config::ActivityTurntableItemTable* items = season ? season->ActivityTurntableItemTable() : nullptr;
  return items ? items->Get(id) : nullptr;
}

void DrawWheelChooseDialog::OnClickItem(int index) {
  if (index < 0 || index >= static_cast<int>(_ids.size())) return;
  const config::ActivityTurntableItem* found = Row(_ids[static_cast<std::size_t>(index)]);
  if (!found) return;
  const config::ActivityTurntableItem& row = *found;
  const std::int32_t floor = _wrap.Data ? _wrap.Data->Floor.Value() : 0;
  const std::int32_t taken = _wrap.Data ? _wrap.Data->GetSelectedCount(row.ID) : 0;
  // The same two conditions as in Assign: a click on a locked or used-up candidate leaves the
  // selection as it was.
  if (floor < row.NeedIndex || core::ServerNumber::HeldDifference(row.Num, taken) < 1) return;
  _selectIndex = index;
  // The choice is only local until confirmed; redrawing the list also clears the mark on the cell
  // selected before.
  if (_list) _list->RefreshVirtualList();
}

void DrawWheelChooseDialog::RenderItem(int index, platform::GObject* item) {
  auto* cell = dynamic_cast<DrawWheelChooseItem*>(item);
  if (!cell || index < 0 || index >= static_cast<int>(_ids.size())) return;
  // A candidate a reload took away since the list was counted leaves its cell as it is.
  if (const config::ActivityTurntableItem* row = Row(_ids[static_cast<std::size_t>(index)]))
    cell->Assign(_wrap, *row, index == _selectIndex);
}

void DrawWheelChooseDialog::OnConfirm() {
  if (_selectIndex < 0 || _selectIndex >= static_cast<int>(_ids.size())) {
    ui::UIHelper::ShowTip(player::UITextHelper::GetStr("DrawWheelMasterItemNotChoose")).Forget();
    return;
  }
  // The ID is copied out before Close, so the request below does not depend on the dialog's list
  // any more. Confirming the prize that was preselected sends it again.
  const std::int32_t id = _ids[static_cast<std::size_t>(_selectIndex)];
  Close();
  // A choice a reload took away is not sent.
  const config::ActivitySeason* season = Season();
  if (season && Row(id)) DrawWheelHelper::RequestChoose(season->ActivityID, season->Turn, id);
}

}  // namespace activity
