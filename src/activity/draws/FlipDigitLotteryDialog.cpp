/*
 * Sends a lottery draw to the server, rolls the result onto digit slots and plays the payout.
 * ClickDraw checks the gates and sends the request, OnDrawResult starts the slots, the dialog's
 * OnUpdate ticks them, and their end event leads to PlayPayout, which frees the draw button half a
 * second later. Slots and ticker have no timer of their own, so both stand still unless the dialog
 * updates them. The panels are redrawn from the shared FlipDigitLotteryData when it reports itself
 * dirty. Server replies and the countdown hold the dialog weakly, while delayed animation steps
 * capture it raw and are killed on hide and close.
 */
#include "activity/draws/FlipDigitLotteryDialog.h"

#include <algorithm>
#include <vector>

#include "activity/ActParam.h"
#include "activity/ActivityTemplateHelper.h"
#include "activity/EntryRuleParts.h"
#include "activity/ads/AdComponent.h"
#include "activity/draws/FlipDigitLotteryHistoryDialog.h"
#include "config/ActivityDiamondDoubling.h"
#include "config/ActivityDiamondDoublingTotalPay.h"
#include "config/ActivityParameterTable.h"
#include "config/ActivitySeason.h"
#include "config/ActivitySystemUnlock.h"
#include "config/activity_params/Draws.h"
#include "core/GameAgent.h"
#include "core/ServerNumber.h"
#include "data/params/ActivityDraws.h"
#include "data/params/ActivityEvents.h"
#include "data/params/FormatTimeDayHourMinute.h"
#include "data/params/FormatTimeHourMinuteSecond.h"
#include "item/ItemData.h"
#include "item/SystemJumpHelper.h"
#include "net/ServerTimeHelper.h"
#include "platform/engine/Time.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/MoneyData.h"
#include "player/UITextHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "widget/GTweenerTool.h"
#include "widget/MoneyResWidget.h"
#include "widget/TextVar.h"
#include "widget/TimeFields.h"
#include "widget/UnitConsumeAsset.h"
#include "widget/UnitLoader.h"

namespace activity {

namespace detail_FlipDigitLotteryDialog {

// The largest number the slots show: all nines.
std::int64_t SlotsMax(int count) {
  std::int64_t max = 1;
  // One factor of ten per slot: 7 slots give 10000000 - 1 = 9999999, and 0 slots give 0, so Play
  // then clamps any number to zero.
  for (int i = 0; i < count; ++i) max *= 10;
  return max - 1;
}

// Goes through global coordinates, so the two objects need no common parent. The result is the
// object's origin as a position in `space`, fit for something placed directly in it.
platform::Vector2 PlaceIn(platform::GObject* space, platform::GObject* object) {
  return widget::GTweenerTool::GlobalToLocal(space, widget::GTweenerTool::LocalToGlobal(object, {0, 0}));
}

}  // namespace detail_FlipDigitLotteryDialog

namespace dfl = detail_FlipDigitLotteryDialog;

// ---- FlipDigitLotterySlotItem ----

void FlipDigitLotterySlotItem::Register(const std::string& url) {
  // Must run before the screen is built: a component made earlier is not of this type, and the
  // cast in the FlipDigitLotterySlots constructor then leaves its slot null.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<FlipDigitLotterySlotItem>(); });
}

void FlipDigitLotterySlotItem::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  // Stop writes through the bound fields, so binding comes first; the slot then rests on 0 and not
  // on whatever text the resource carries.
  Stop(0);
}

void FlipDigitLotterySlotItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Control("_digit", _digit, "GTextField");
}

void FlipDigitLotterySlotItem::Play() {
  // A controller with a single page stays at rest here, since index 1 would be out of its range.
  if (_state && _state->PageCount() > 1) _state->SetSelectedIndex(1);
}

void FlipDigitLotterySlotItem::Stop(std::int32_t digit) {
  platform::uitk::SelectPage(_state, 0);
  // The text changes only when a slot stops, so while it rolls the field still holds the previous
  // digit.
  if (_digit) _digit->SetText(std::to_string(digit));
}

// ---- FlipDigitLotterySlots ----

FlipDigitLotterySlots::FlipDigitLotterySlots(FlipDigitLotteryActivityWrap wrap, platform::GComponent* content, int maxCount)
    : _wrap(wrap), _maxCount(std::clamp(maxCount, 0, kMaxCount)) {
  // _maxCount is already clamped to 0..kMaxCount, which is what lets the loops index the fixed
  // arrays unchecked. Without content the slots stay null, yet a roll still runs its full time and
  // raises the end event.
  if (!content) return;
  _slotVfx = dynamic_cast<platform::GLoader3D*>(content->GetChild("slotVfx"));
  for (int i = 0; i < _maxCount; ++i) {
    // A child that is not a slot item leaves null at its own index, so the other slots keep their
    // digit positions; Play, OnUpdate and Reset test for it.
    _slotItems[static_cast<std::size_t>(i)] =
        dynamic_cast<FlipDigitLotterySlotItem*>(content->GetChild("slot_" + std::to_string(i)));
  }
}

void FlipDigitLotterySlots::Play(std::int64_t num) {
  _currentSlotIndex = 0;
  // Starting the clock here gives slot 0 a full interval of rolling before it stops.
  _time = platform::Time::CurrentTime();
  // The clamp comes before the digits are split: without it 12345678 would show its last seven
  // digits, 2345678, and a negative number would give negative remainders.
  std::int64_t rest = std::clamp<std::int64_t>(num, 0, dfl::SlotsMax(_maxCount));
  for (int i = 0; i < _maxCount; ++i) {
    if (FlipDigitLotterySlotItem* slot = _slotItems[static_cast<std::size_t>(i)]) slot->Play();
    // Takes the lowest digit first: 1234 is stored as 4, 3, 2, 1, 0, 0, 0.
    digits[static_cast<std::size_t>(i)] = static_cast<std::int32_t>(rest % 10);
    rest /= 10;
  }
}

void FlipDigitLotterySlots::OnUpdate() {
  const float now = platform::Time::CurrentTime();
  // At most one slot stops per call, and _time is later set to now rather than moved on by one
  // interval. A long frame therefore delays the remaining slots instead of stopping several at
  // once.
  if (!IsPlaying() || now < _time + data::ClientParameterFields::FlipDigitLotteryInterval) return;
  const auto index = static_cast<std::size_t>(_currentSlotIndex);
  FlipDigitLotterySlotItem* slot = _slotItems[index];
  if (slot) slot->Stop(digits[index]);
  ++_currentSlotIndex;
  if (_slotVfx) {
    // One loader serves all slots. It and the slots are children of the same content, so the
    // slot's X and Y can be used unchanged.
    if (slot) _slotVfx->SetXY(slot->X(), slot->Y());
    ui::PlayVFXOneShot(_slotVfx, 0);
  }
  if (_currentSlotIndex >= _maxCount) {
    // After the last of 7 slots the index is 7. It goes back to -1 before the event, so listeners
    // already see IsPlaying as false.
    _currentSlotIndex = -1;
    OnAnimationEnd.Invoke();
  }
  _time = now;
}

void FlipDigitLotterySlots::Stop() {
  _currentSlotIndex = -1;
  OnAnimationEnd.Invoke();
}

void FlipDigitLotterySlots::Reset() {
  for (int i = 0; i < _maxCount; ++i) {
    if (FlipDigitLotterySlotItem* slot = _slotItems[static_cast<std::size_t>(i)]) slot->Stop(0);
  }
}

void FlipDigitLotterySlots::ClearVfx() {
  if (_slotVfx) _slotVfx->SetVisible(false);
}

// ---- UnitBroadcast ----

void UnitBroadcast::Register(const std::string& url) {
  // InitComponent finds the ticker with a dynamic_cast, so without this registration before the
  // screen is built _broadcast is null and messages are not shown.
  platform::UIObjectFactory::SetPackageItemExtension(url, [] { return std::make_shared<UnitBroadcast>(); });
}

// Covers destruction without a Dispose before it. Running Release twice is harmless because the
// first run clears what the second would use.
UnitBroadcast::~UnitBroadcast() { Release(); }

void UnitBroadcast::ConstructFromResource() {
  ui::UIControlBinding::BindFields(this, this);
  _in = GetTransition("in");
  _out = GetTransition("out");
  _data = FlipDigitLotteryHelper::Data();
  if (_data) {
    // The handler captures this raw, so the subscription must not outlive the object; Release ends
    // it. Messages are only queued here, and OnUpdate takes them out in order of arrival.
    _subscription = _data->BroadcastEvent.Add([this](const std::string& msg) { _msgQueue.push_back(msg); });
  }
  // Show is the resting state and stays when nothing is stored. With a stored message, ShowMessage
  // below moves straight on to In, with no out transition before it.
  SetState(BroadcastState::Show);
  const std::string latest = _data ? _data->GetLatestBroadcast() : std::string();
  if (latest.empty()) {
    if (_icon) _icon->SetVisible(false);
    if (_content) _content->SetVisible(false);
    return;
  }
  ShowMessage(latest);
}

void UnitBroadcast::DescribeFields(ui::BindFieldList& f) {
  f.Control("_content", _content, "GTextField");
  f.Control("_icon", _icon);
}

void UnitBroadcast::Dispose() {
  Release();
  GComponent::Dispose();
}

void UnitBroadcast::Release() {
  if (_data && _subscription) _data->BroadcastEvent.Remove(_subscription);
  _subscription = 0;
  _data = nullptr;
}

// The state's number is the index, so the configured list runs In, Out, Show. A short list falls
// back entry by entry: {0.5} gives In 0.5 s and leaves Out at 0.2 s and Show at 1 s. A new state
// needs its own entry in kDefaults, or the read runs past the end.
float UnitBroadcast::Duration(BroadcastState state) {
  static constexpr float kDefaults[] = {0.2f, 0.2f, 1.0f};
  const auto i = static_cast<std::size_t>(state);
  const std::vector<float>& configured = data::ClientParameterFields::FlipDigitLotteryBroadcastDuration;
  return i < configured.size() ? configured[i] : kDefaults[i];
}

void UnitBroadcast::SetState(BroadcastState state) {
  _state = state;
  // Restarted on each change, so a duration counts from the moment its state was entered.
  _time = platform::Time::CurrentTime();
}

void UnitBroadcast::ShowMessage(const std::string& msg) {
  if (_icon) _icon->SetVisible(true);
  if (_content) {
    _content->SetVisible(true);
    _content->SetText(msg);
  }
  // Played after the text is replaced, so the transition brings in the new message and not the old
  // one.
  if (_in) _in->Play();
  SetState(BroadcastState::In);
}

void UnitBroadcast::OnUpdate() {
  // Makes at most one step per call. With the default durations a message queued at the start of
  // Show waits 1 s, then 0.2 s of Out, and appears with In.
  if (platform::Time::CurrentTime() < _time + Duration(_state)) return;
  switch (_state) {
    case BroadcastState::Show:
      // The clock is not restarted here, so once Show has lasted its time a message arriving later
      // is taken up on the next update.
      if (_msgQueue.empty()) return;
      if (_out) _out->Play();
      SetState(BroadcastState::Out);
      return;
    case BroadcastState::Out:
      if (_msgQueue.empty()) return;
      ShowMessage(_msgQueue.front());
      // Popped after the call because ShowMessage works on a reference to the front element.
      _msgQueue.pop_front();
      return;
    case BroadcastState::In:
      SetState(BroadcastState::Show);
      return;
  }
}

// ---- FlipDigitLotteryDialog ----

platform::Task<bool> FlipDigitLotteryDialog::WaitReady() {
  // The season's nested tables come first because Refresh and ClickDraw read their rows through
  // _wrap. This uses _seasonId, so OnCreate has to have run before it.
  platform::Task<bool> nests = detail_entries::LoadSeasonNests(_seasonId);
  co_await std::move(nests);
  platform::Task<bool> base = UIDialog::WaitReady();
  co_return co_await std::move(base);
}

void FlipDigitLotteryDialog::OnCreate(const Args& args) {
  UIDialog::OnCreate(args);
  _seasonId = ActParam::Parse(args).seasonID;
}

void FlipDigitLotteryDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_broadcast", _broadcastCom, "GComponent");
  f.Wrap("_txtTime", _txtTime);
  f.Control("_moneyRes", _moneyRes, "MoneyResItem");
  f.Wrap("_costDiamond", _costDiamond);
  f.Control("_btnHelp", _btnHelp, "GButton");
  f.Control("_btnDraw", _btnDraw, "GButton");
  f.Control("_btnClose", _btnClose, "GButton");
  f.Control("_btnHistory", _btnHistory, "GButton");
  f.Control("_times", _times, "GTextField");
  // The resource name _adComp binds to the member _adCom; the member _adComp is the wrapper that
  // InitComponent makes from it.
  f.Control("_adComp", _adCom, "GComponent");
  f.Control("_txtDailyCharge", _txtDailyCharge, "GTextField");
  f.Control("_progressDailyCharge", _progressDailyCharge, "GProgressBar");
  f.Controller("_chargeCtrl", _chargeCtrl);
  f.Control("_txtTotalCharge", _txtTotalCharge, "GTextField");
  f.Control("_dailyChargeTip", _dailyChargeTip, "GTextField");
  f.Control("_dailyCharge", _dailyCharge, "GComponent");
  f.Control("_awardsVfx", _awardsVfx, "GLoader3D");
  f.Control("_adVfx", _adVfx, "GLoader3D");
  UIDialog::DescribeFields(f);
}

void FlipDigitLotteryDialog::InitComponent() {
  _broadcast = dynamic_cast<UnitBroadcast*>(_broadcastCom);
  // This controller sits inside a bound child, so it can be looked up only once the fields are
  // bound.
  _drawRedDot = _btnDraw ? _btnDraw->GetController("redDot") : nullptr;
  _adComp = AdComponent::On(_adCom);
  _adRedDot = _adCom ? _adCom->GetController("redDot") : nullptr;
  _dailyChargeState = _dailyCharge ? _dailyCharge->GetController("dailyChargeState") : nullptr;
  if (_moneyRes) _moneyRes->SetClick();
  if (_btnHelp) _btnHelp->OnClick().Add([this](platform::EventContext&) { ui::UIHelper::ShowHelp(*this); });
  if (_btnClose) _btnClose->OnClick().Add([this](platform::EventContext&) { Close(); });
  if (_btnDraw) _btnDraw->OnClick().Add([this](platform::EventContext&) { ClickDraw(); });
  if (_btnHistory) {
    _btnHistory->OnClick().Add([this](platform::EventContext&) {
      // _wrap is copied at the moment of the click, so the history gets the season and data of the
      // last Refresh.
      ui::UIHelper::OpenDialog<FlipDigitLotteryHistoryDialog>("FlipDigitLotteryHistoryDialog", std::any(_wrap)).Forget();
    });
  }
  if (_txtTime) {
    _txtTime->SetBaseFormat(config::ClientParameterTable::FormatTimeDayHourMinute);
    _txtTime->SetFormat(widget::TimeType::Hour, config::ClientParameterTable::FormatTimeHourMinuteSecond, "");
  }
}

void FlipDigitLotteryDialog::ReOpen(const Args& args) {
  UIDialog::ReOpen(args);
  Refresh();
}

void FlipDigitLotteryDialog::OnOpen() {
  UIDialog::OnOpen();
  // Cleared before anything below can reach TimeOut, which does nothing while the flag is set.
  _closed = false;
  _data = FlipDigitLotteryHelper::Data();
  _wrap = FlipDigitLotteryActivityWrap(_seasonId, _data);
  if (_slots) _slots->OnAnimationEnd.Remove(_animationEnd);
  _slots = std::make_unique<FlipDigitLotterySlots>(_wrap, Content.get(), FlipDigitLotterySlots::kMaxCount);
  _animationEnd = _slots->OnAnimationEnd.Add([this] { PlayPayout(); });
  Refresh();
  // Checks the closing time even where the countdown runs to the end time. A value of 0 or less is
  // not taken as an end.
  const std::int64_t over = ActivityTemplateHelper::GetOverTime(_seasonId);
  if (over > 0 && net::ServerTimeHelper::unixTime() >= over) TimeOut();
}

void FlipDigitLotteryDialog::OnUpdate() {
  UIDialog::OnUpdate();
  if (_slots) _slots->OnUpdate();
  if (_broadcast) _broadcast->OnUpdate();
  // Refresh rebuilds _wrap, so it runs before SetMoney, which reads the stake and the free draws
  // from it.
  if (_data && _data->IsDirty()) Refresh();
  if (detail_entries::AnyDirty<player::MoneyData, item::ItemData>()) SetMoney();
}

void FlipDigitLotteryDialog::OnHide() {
  UIDialog::OnHide();
  // The payout's delayed steps stop here; their end state is restored so that the draw button
  // never stays locked.
  _tweens.KillAll();
  // ClickDraw refuses while this flag is set, so making the button touchable would not be enough
  // by itself.
  _playingVfx = false;
  if (_btnDraw) _btnDraw->SetTouchable(true);
  if (_awardsVfx) _awardsVfx->SetVisible(false);
  if (_slots) _slots->ClearVfx();
  // This tween is not held by _tweens, so KillAll does not reach it.
  if (_adTweener) _adTweener->Kill();
  _adTweener = nullptr;
  if (_adVfx) _adVfx->SetVisible(false);
}

void FlipDigitLotteryDialog::OnClose() {
  _closed = true;
  _tweens.KillAll();
  if (_adTweener) _adTweener->Kill();
  _adTweener = nullptr;
  // With the handler gone, a roll still under way cannot start a payout on a closed dialog.
  if (_slots) _slots->OnAnimationEnd.Remove(_animationEnd);
  _animationEnd = 0;
  // Marks the advert dot as seen; SetAd reads that back as CheckedAd when the screen is next
  // opened.
  if (_data) _data->CheckAd();
  UIDialog::OnClose();
}

std::int64_t FlipDigitLotteryDialog::EndTime() const {
  // The tags are combined as bits, so a row with either one is found. A row tagged Main and
  // DurationTime then gives the end time; Main alone, or no row, gives the closing time.
  const auto tags = static_cast<config::ActivitySysTag>(static_cast<std::int32_t>(config::ActivitySysTag::Main) |
                                                        static_cast<std::int32_t>(config::ActivitySysTag::SubMain));
  const config::ActivitySystemUnlock* row = ActivityTemplateHelper::GetSysUnlockConfig(_seasonId, 0, tags);
  const bool playTime =
      row && (static_cast<std::int32_t>(row->Tags()) & static_cast<std::int32_t>(config::ActivitySysTag::DurationTime)) != 0;
  if (playTime) return ActivityTemplateHelper::GetEndTime(_seasonId);
  return ActivityTemplateHelper::GetOverTime(_seasonId);
}

void FlipDigitLotteryDialog::Refresh() {
  if (!_data) return;
  // Rebuilt first because the four setters below all read through it.
  _wrap = FlipDigitLotteryActivityWrap(_seasonId, _data);
  if (_txtTime) {
    // Held weakly because _txtTime belongs to the dialog: a strong pointer in its callback would
    // keep the dialog alive through its own field.
    std::weak_ptr<ui::UIDialog> weak = weak_from_this();
    _txtTime->SetEndTime(EndTime(), [weak] {
      if (auto self = std::static_pointer_cast<FlipDigitLotteryDialog>(weak.lock())) self->TimeOut();
    });
  }
  SetAd();
  SetMoney();
  SetDailyCharge();
  SetTotalCharge();
}

void FlipDigitLotteryDialog::TimeOut() {
  // OnOpen and the countdown can both get here, so a dialog already closing must not show the tip
  // a second time.
  if (_closed || state == ui::State::Close) return;
  ui::UIHelper::ShowTipWithKey("ActivityFinish");
  Close();
}

void FlipDigitLotteryDialog::SetMoney() {
  if (!_data) return;
  const config::ActivityDiamondDoubling* row = _wrap.GetTargetDiamondDoubling();
  const config::ItemEntity stake = row ? row->GetCostDiamond() : config::ItemEntity{};
  const config::ItemEntity key = row ? row->GetCostKey() : config::ItemEntity{};
  if (_costDiamond) _costDiamond->SetItem(stake.id, stake.count, FlipDigitLotteryHelper::GetMoneyNum(stake.id), true);
  if (_moneyRes) _moneyRes->SetData(stake.id);
  // Tickets held and free draws left are added: two tickets and one free draw show as 3.
  widget::SetTextVar(_times, "count", std::to_string(FlipDigitLotteryHelper::GetMoneyNum(key.id) + _wrap.GetRemainFreeCount()));
  platform::uitk::SelectPage(_drawRedDot, _wrap.CanDraw() ? 1 : 0);
}

void FlipDigitLotteryDialog::SetAd() {
  if (!_data) return;
  const config::ActivityParameterTable* p = _wrap.ActivitySeason ? _wrap.ActivitySeason->ActivityParameterTable() : nullptr;
  if (_adComp) {
    std::weak_ptr<ui::UIDialog> weak = weak_from_this();
    _adComp->Assign(_data->AdCount, _wrap.GetMaxAdCount(), p ? p->GetValue("AdUnitId") : std::string(), [weak] {
      if (auto self = std::static_pointer_cast<FlipDigitLotteryDialog>(weak.lock())) self->OnAdFinished();
    });
    _adComp->SetOnMoreTips(player::UITextHelper::GetStr("FlipDigitLotteryOnMoreTips"));
  }
  // The dot needs both an unseen state and advert draws left. Once seen it goes out, though the
  // draws can still be used.
  platform::uitk::SelectPage(_adRedDot, !_data->CheckedAd && _wrap.GetRemainAdCount() > 0 ? 1 : 0);
}

void FlipDigitLotteryDialog::OnAdFinished() {
  if (const config::ActivitySeason* season = _wrap.ActivitySeason) {
    FlipDigitLotteryHelper::RequestAddTimes(season->ActivityID, season->Turn);
  }
  _tweens.Add(
      this, platform::GTween::DelayedCall(0.2, [this] {
        if (!Content || !_adVfx || !_times) return;
        // A second advert during the flight replaces the first, so two tweens never move the same
        // loader.
        if (_adTweener) _adTweener->Kill();
        const platform::Vector2 from = _adCom ? dfl::PlaceIn(Content.get(), _adCom) : platform::Vector2{_adVfx->X(), _adVfx->Y()};
        const platform::Vector2 to = dfl::PlaceIn(Content.get(), _times);
        _adVfx->SetXY(from.x, from.y);
        _adVfx->SetVisible(true);
        platform::GLoader3D* vfx = _adVfx;
        _adTweener = platform::GTween::To(from, to, 0.3);
        _adTweener->OnUpdate([vfx](platform::Vector2 v) { vfx->SetXY(v.x, v.y); }).OnComplete([this] {
          // Cleared on completion, so hide, close or the next advert does not kill a tween that
          // has already ended.
          _adTweener = nullptr;
          if (_adVfx) _adVfx->SetVisible(false);
        });
      }));
}

void FlipDigitLotteryDialog::SetDailyCharge() {
  if (!_data || !_dailyCharge) return;
  // The moment of the timestamp itself already hides the panel, and a timestamp of 0 keeps it
  // hidden.
  if (net::ServerTimeHelper::unixTime() >= static_cast<std::int64_t>(_data->DisappearTimestamp)) {
    _dailyCharge->SetVisible(false);
    return;
  }
  _dailyCharge->SetVisible(true);
  const std::int32_t need = _wrap.GetParameterInt("DailyTotalPayNeedNum");
  platform::uitk::SelectPage(_dailyChargeState, _data->TodayPayCount >= need ? 1 : 0);
  // Capped for display only: 9 paid against a need of 6 shows 6/6, while the page above compares
  // the uncapped count.
  const std::int32_t shown = std::min(need, _data->TodayPayCount);
  if (_progressDailyCharge) {
    _progressDailyCharge->SetMax(need);
    _progressDailyCharge->SetValue(shown);
  }
  widget::SetTextVar(_txtDailyCharge, "pay", std::to_string(shown) + "/" + std::to_string(need));
  const config::ActivityParameterTable* p = _wrap.ActivitySeason ? _wrap.ActivitySeason->ActivityParameterTable() : nullptr;
  // Element 1 is the amount: a list of 1,20 gives 20. A shorter list or a missing table gives 0.
  const std::int32_t reward = p && p->Draws().DailyTotalPayReward.size() > 1 ? p->Draws().DailyTotalPayReward[1] : 0;
  widget::SetTextVar(_dailyChargeTip, "count", std::to_string(reward));
}

void FlipDigitLotteryDialog::SetTotalCharge() {
  if (!_data) return;
  const config::ActivityDiamondDoublingTotalPay* task = _wrap.GetPayTask();
  if (!task) {
    platform::uitk::SelectPage(_chargeCtrl, 1);
    return;
  }
  platform::uitk::SelectPage(_chargeCtrl, 0);
  if (_txtTotalCharge) {
    // Held: the server's paid total may lie at either end of the int.
    _txtTotalCharge->SetVar("pay",
                            std::to_string(std::max(0, core::ServerNumber::HeldDifference(task->Need, _data->TotalPayCount))));
    // With a need of 30 and 10 paid, "pay" above is 20, and the max with 0 keeps it from going
    // negative. Both variables are set before the one flush, so the text never mixes two goals.
    _txtTotalCharge->SetVar("count", std::to_string(task->Award.size() > 1 ? task->Award[1] : 0));
    _txtTotalCharge->FlushVars();
  }
}

void FlipDigitLotteryDialog::ClickDraw() {
  // Two flags cover two phases: IsPlaying the roll, _playingVfx the half second of payout after
  // it.
  if ((_slots && _slots->IsPlaying()) || _playingVfx) return;
  const config::ActivityDiamondDoubling* row = _wrap.GetTargetDiamondDoubling();
  if (!row) return;
  const config::ItemEntity key = row->GetCostKey();
  const config::ItemEntity stake = row->GetCostDiamond();
  // Tickets matter only when no free draw is left. This gate comes before the stake, so a player
  // lacking both gets the tip and not the item source.
  if (_wrap.GetRemainFreeCount() <= 0 && FlipDigitLotteryHelper::GetMoneyNum(key.id) < key.count) {
    ui::UIHelper::ShowTipWithKey("FlipDigitLotteryNoMoreDrawTimes");
    return;
  }
  if (FlipDigitLotteryHelper::GetMoneyNum(stake.id) >= stake.count) {
    const config::ActivitySeason* season = _wrap.ActivitySeason;
    if (!season) return;
    std::weak_ptr<ui::UIDialog> weak = weak_from_this();
    FlipDigitLotteryHelper::RequestDraw(season->ActivityID, season->Turn, [weak](std::int64_t number) {
      if (auto self = std::static_pointer_cast<FlipDigitLotteryDialog>(weak.lock())) self->OnDrawResult(number);
    });
    return;
  }
  if (core::GameAgent* agent = core::GameAgent::Default())
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, stake.id, 0).Forget();
}

void FlipDigitLotteryDialog::OnDrawResult(std::int64_t number) {
  // A reply may arrive after closing while the object is still alive; no roll may start then.
  if (_closed) return;
  // Unlocked again by the delayed step in PlayPayout, or by OnHide if that step is killed first.
  if (_btnDraw) _btnDraw->SetTouchable(false);
  if (_slots) _slots->Play(number);
}

void FlipDigitLotteryDialog::PlayPayout() {
  namespace ClientParameterFields = data::ClientParameterFields;
  // The roll is over, so IsPlaying no longer holds ClickDraw back; this flag takes over until the
  // delayed step runs.
  _playingVfx = true;
  ui::PlayVFXOneShot(_awardsVfx, 0);
  // The rewards are taken now, not in the delayed step, so a hide that kills the step does not
  // leave them behind. Only the first item's id goes on to the coins, 0 if there is none.
  const std::optional<std::vector<pbproto::ItemShowInfo>> rewards = _data ? _data->TakeRewards() : std::nullopt;
  const std::int32_t itemId = rewards && !rewards->empty() ? rewards->front().ItemID : 0;
  _tweens.Add(
      this, platform::GTween::DelayedCall(0.5, [this, itemId] {
        if (Content && _awardsVfx) {
          const platform::Vector2 start = dfl::PlaceIn(Content.get(), _awardsVfx);
          const platform::Vector2 to = _moneyRes ? widget::GTweenerTool::LocalToGlobal(_moneyRes, {0, 0}) : platform::Vector2();
          widget::GTweenerTool::FlyMoneys(Content, to, itemId, ClientParameterFields::BuildingFlyCount, start,
                                          ClientParameterFields::BuildingFlyInterval, ClientParameterFields::BuildingFlyTime,
                                          ClientParameterFields::BuildingMaxAngle, [](platform::GObject* icon) {
                                            if (dynamic_cast<widget::UnitLoader*>(icon)) icon->RemoveFromParent();
                                          });
        }
        // Outside the check above, so the button comes back even when there is nothing to fly.
        _playingVfx = false;
        if (_btnDraw) _btnDraw->SetTouchable(true);
      }));
}

}  // namespace activity
