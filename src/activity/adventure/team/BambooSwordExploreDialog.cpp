/*
 * Runs the exploration screen: it shows the current event, area, stamina and fight state, and
 * turns taps into server requests. Requests do not change the view directly; the server's answers
 * set dirty flags in the shared data, and OnUpdate reads those each frame and refreshes the parts
 * concerned. When stamina is short, an explore or skip can first spend items, remember what was
 * asked for and go on once the player data arrives. Input is blocked around requests and
 * transitions, with a two-second timer as a fallback release. A hit on the event's HP bar holds
 * back both the event refresh and the result dialog until the bar has stopped.
 */
#include "activity/adventure/team/BambooSwordExploreDialog.h"

#include <any>

#include "activity/adventure/team/BambooSwordDialog.h"
#include "activity/adventure/team/BambooSwordEventCells.h"
#include "activity/adventure/team/BambooSwordHelper.h"
#include "activity/adventure/team/BambooSwordViewParts.h"
#include "commerce/TimeGiftData.h"
#include "config/ActivityTeamAdvLayerTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipID.h"
#include "config/activity_params/Adventure.h"
#include "core/CompositeFormat.h"
#include "core/ServerNumber.h"
#include "item/ItemData.h"
#include "item/ItemUseDialog.h"
#include "item/SystemJumpHelper.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/Transition.h"
#include "player/UITextHelper.h"
#include "player/UserLocalStorageHelper.h"
#include "ui/UIDialogManager.h"
#include "widget/MoneyResWidget.h"
#include "widget/TextVar.h"

namespace activity {

namespace detail_BambooSwordExploreDialog {

// Restarts an effect by hiding and showing it, since showing an effect that is already visible
// would change nothing. The counter rises only when there is an effect to show.
void Replay(platform::GObject* effect, int& count) {
  if (!effect) return;
  effect->SetVisible(false);
  effect->SetVisible(true);
  ++count;
}

// The pointer leads into the item list itself, so use it at once and do not keep it across frames
// or a co_await. Null when there is no agent or no such item; of several stacks with the same id
// only the first is found.
const pbproto::ItemInfo* FirstItem(std::int32_t itemId) {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return nullptr;
  for (const pbproto::ItemInfo& info : agent->Get<item::ItemData>().itemInfos) {
    if (info.ItemID == itemId) return &info;
  }
  return nullptr;
}

// Takes its arguments by value because the dialog opens asynchronously: the item record they come
// from may be gone by the time the coroutine resumes.
platform::Task<> OpenItemUse(std::string uid, std::int32_t itemId, std::int64_t num) {
  auto dialog = co_await ui::UIHelper::OpenDialog<item::ItemUseDialog>("ItemUseDialog");
  if (dialog) dialog->Assign(uid, itemId, num, false, nullptr);
}

}  // namespace detail_BambooSwordExploreDialog

using namespace bamboo_sword_parts;

// The quoted names are looked up in the UI component and have to match it exactly, including the
// few without a leading underscore. A field whose name is not found can stay null, which is why
// the code tests nearly every one before use.
void BambooSwordExploreDialog::DescribeFields(ui::BindFieldList& f) {
  f.Control("_widget", _widget, "GComponent");
  f.Control("_comEvent", _comEvent, "BambooSwordEventItem");
  f.Control("_txtArea", _txtArea, "GTextField");
  f.Wrap("_money", _money);
  f.Control("_backBtn", _backBtn, "GButton");
  f.Control("_txtRate", _txtRate, "GTextField");
  f.Wrap("_btnRecord", _btnRecord);
  f.Wrap("_btnExplore", _btnExplore);
  f.Control("_btnBuff", _btnBuff, "GButton");
  f.Control("_txtCost", _txtCost, "GTextField");
  f.Control("_itemShow", _itemShow, "GComponent");
  f.Control("_showCount", _showCount, "GTextField");
  f.Controller("_cost", _cost);
  f.Control("_areaIcon", _areaIcon, "GLoader");
  f.Controller("_state", _state);
  f.Controller("_zone", _zone);
  f.Controller("_showTime", _showTime);
  f.Wrap("_countDown", _countDown);
  f.Transition("_explore", _explore);
  f.Transition("_show", _show);
  f.Controller("_pack", _pack);
  f.Wrap("_btnGift", _btnGift);
  f.Controller("_redDot", _redDot);
  f.Control("_oneQuick", _oneQuick, "GButton");
  f.Control("_hit", _hit, "GLoader3D");
  f.Control("_eventShow", _eventShow, "GLoader3D");
  f.Control("_layerChange", _layerChange, "GLoader3D");
  f.Controller("blood", blood);
  f.Control("myHpBar", myHpBar, "GProgressBar");
  f.Control("myTxtHp", myTxtHp, "GTextField");
  f.Control("_axitem1", _axitem1, "BambooSwordAiXinItem");
  f.Control("_axitem2", _axitem2, "BambooSwordAiXinItem");
  f.Control("_axitem3", _axitem3, "BambooSwordAiXinItem");
  BambooSwordDialogBase::DescribeFields(f);
}

void BambooSwordExploreDialog::InitComponent() {
  if (_widget) {
    // The fields sit partly in the dialog and partly in its content component, so the binding is
    // run again on _widget, and below on _itemShow. This must come before the taps are attached,
    // or the buttons would still be null.
    ui::UIControlBinding::BindFields(this, _widget);
    // The controllers and transitions of the content when the dialog has none of them.
    for (auto [name, field] : {std::pair{"cost", &_cost},
                               {"state", &_state},
                               {"zone", &_zone},
                               {"showTime", &_showTime},
                               {"pack", &_pack},
                               {"redDot", &_redDot},
                               {"blood", &blood}}) {
      if (!*field) *field = _widget->GetController(name);
    }
    if (!_explore) _explore = _widget->GetTransition("explore");
    if (!_show) _show = _widget->GetTransition("show");
  }
  if (_itemShow) ui::UIControlBinding::BindFields(this, _itemShow);
  OnTap(_btnExplore, [this] { OnClickExplore(); });
  OnTap(_btnRecord, [this] { Open("BambooSwordHandbookDialog", actParam); });
  OnTap(_btnBuff, [this] { Open("BambooSwordTurretBonusDialog", actParam); });
  OnTap(_areaIcon, [this] { Open("BambooSwordRegionalMapDialog", actParam); });
  OnTap(_itemShow, [this] { OpenItemUse(); });
  OnTap(_backBtn, [this] { Close(); });
  if (_oneQuick) {
    _oneQuick->SetMode(platform::GButton::Mode::Check);
    // Restores the player's stored choice, where 1 means on and a missing entry counts as off.
    _oneQuick->SetSelected(player::UserLocalStorageHelper::GetInt(BambooSwordHelper::kAutoUseKey, 0) == 1);
    OnTap(_oneQuick, [this] { OnOneQuickChanged(); });
  }
  if (_comEvent) {
    _comEvent->Assign(actParam);
    OnTap(_comEvent->btnOpt, [this] { OnClickOpt(); });
    OnTap(_comEvent->btnMark, [this] { OnClickMark(); });
    OnTap(_comEvent->btnSkip, [this] { OnClickSkip(); });
  }
  if (_money) _money->SetVisible(false);
  if (_countDown) _countDown->SetBaseFormat("");
  for (platform::GObject* effect : {static_cast<platform::GObject*>(_hit), static_cast<platform::GObject*>(_eventShow),
                                    static_cast<platform::GObject*>(_layerChange)}) {
    // The effects stay hidden until Replay shows them; otherwise they would be visible as soon as
    // the dialog opens.
    if (effect) effect->SetVisible(false);
  }
  platform::uitk::SelectPage(_redDot, 0);
  _dialogType = BambooSwordDialogType::Explore;
}

void BambooSwordExploreDialog::OnOpen() {
  BambooSwordDialogBase::OnOpen();
  BambooSwordData* d = Data();
  _areaId = d ? d->Player().AreaId : 0;
  // Taken before RefreshEvent, so an event that was already there when the dialog opens is shown
  // without the appearance effect.
  _hasEvent = BambooSwordHelper::HasExploreEvent();
  RefreshItem();
  RefreshEvent();
  UpdateArea();
  RefreshRedDots();
}

void BambooSwordExploreDialog::OnShow() {
  BambooSwordDialogBase::OnShow();
  // Effects left visible from an earlier hit or event would otherwise be seen again when the
  // dialog comes back.
  if (_hit) _hit->SetVisible(false);
  if (_eventShow) _eventShow->SetVisible(false);
  RefreshRedDots();
}

void BambooSwordExploreDialog::RefreshItem() {
  const config::ActivityParameterTable* p = bamboo_sword_parts::Params(SeasonID());
  if (_money) {
    _money->SetVisible(true);
    // The first entry of TeamAdvStaminaItem is the item id and the second the stamina one item
    // gives; ItemsNeeded relies on the same layout. Id 0 is used when the parameters or the list
    // are missing.
    _money->SetShowList({p && !p->Adventures().TeamAdvStaminaItem.empty() ? p->Adventures().TeamAdvStaminaItem[0] : 0});
    _money->Refresh(true);
  }
  platform::uitk::SelectPage(_redDot, BambooSwordHelper::CheckGotoNextAreaRedNum(SeasonID(), 0) ? 1 : 0);
}

void BambooSwordExploreDialog::RefreshEvent() {
  // While the HP bar moves, a refresh would disturb it. Nothing is lost by skipping: OnUpdate
  // passes this method to PlayHit as the callback, so the refresh is made up for.
  if (_comEvent && _comEvent->HpAnimating()) return;
  BambooSwordData* d = Data();
  if (!d) return;
  const bool e = BambooSwordHelper::HasExploreEvent();
  platform::uitk::SelectPage(_zone, core::ServerNumber::HeldDifference(d->Player().AreaId, 1));
  platform::uitk::SelectPage(_state, e ? 1 : 0);
  // Plays only on the step from no event to an event. Repeated refreshes of the same event find
  // _hasEvent already set.
  if (e && !_hasEvent) detail_BambooSwordExploreDialog::Replay(_eventShow, eventShowEffects);
  _hasEvent = e;
  if (_comEvent) _comEvent->Refresh(false);
  if (const config::ActivityTeamAdvLayer* row = LayerRow(SeasonID(), d->Player().AreaId)) {
    SetText(_txtArea, row->Name);
    // Progress against the second PromoteMonster entry: with a progress of 3 and a second entry of
    // 10 the text is "3/10". A shorter list gives a total of 0.
    SetText(_txtRate, std::to_string(d->Player().LayerPromoteProgress) + "/" +
                          std::to_string(row->PromoteMonster.size() >= 2 ? row->PromoteMonster[1] : 0));
  } else {
    // Without a table row for the area the old area name, rate, stamina and red dot stay as they
    // were; the event cell has already been refreshed above.
    return;
  }
  UpdateStrength();
  platform::uitk::SelectPage(_redDot, BambooSwordHelper::CheckGotoNextAreaRedNum(SeasonID(), 0) ? 1 : 0);
}

void BambooSwordExploreDialog::UpdateArea() {
  BambooSwordData* d = Data();
  // Records the area now shown. OnUpdate compares new player data with it, so storing it here
  // keeps the layer change effect from playing again for the same area.
  _areaId = d ? d->Player().AreaId : 0;
  platform::uitk::SelectPage(_zone, core::ServerNumber::HeldDifference(_areaId, 1));  // the server's area: any int
  UpdateMyInfo();
  platform::uitk::SelectPage(_redDot, BambooSwordHelper::CheckGotoNextAreaRedNum(SeasonID(), 0) ? 1 : 0);
}

// The player's own HP bar and hearts exist only in area 3. In the other areas the blood page is
// set to 0 and the rest is left untouched.
void BambooSwordExploreDialog::UpdateMyInfo() {
  BambooSwordData* d = Data();
  if (!d) return;
  const bool third = d->Player().AreaId == 3;
  platform::uitk::SelectPage(blood, third ? 1 : 0);
  if (!third) return;
  const BambooSwordPlayerFightWrapInfo fight = d->PlayerFight();
  if (myHpBar) {
    myHpBar->SetMax(static_cast<double>(fight.MaxHp()));
    myHpBar->SetValue(static_cast<double>(fight.Hp));
  }
  widget::SetTextVar(myTxtHp, "hp", player::UITextHelper::GetFight(fight.Hp));
  BambooSwordAiXinItem* hearts[] = {_axitem1, _axitem2, _axitem3};
  for (int n = 1; n <= 3; ++n) {
    // Page 1 marks a heart as used up. With an HpBarCount of 2, hearts 1 and 2 get page 0 and
    // heart 3 gets page 1.
    if (hearts[n - 1]) platform::uitk::SelectPage(hearts[n - 1]->stet, fight.HpBarCount < n ? 1 : 0);
  }
}

// Runs every frame from OnUpdate, because stamina also comes back with time and not only through a
// server push. With 4 stamina, a cost of 5 and a limit of 10, the text is "4/10", the cost page
// turns to 1 for too little, and the countdown to the next point is shown. At or above the limit
// the countdown is hidden.
void BambooSwordExploreDialog::UpdateStrength() {
  const config::ActivityParameterTable* p = bamboo_sword_parts::Params(SeasonID());
  if (!p) return;
  const std::int32_t s = BambooSwordHelper::GetStrength(SeasonID());
  const std::int32_t m = p->Adventures().TeamAdvStaminaInit;
  SetText(_showCount, std::to_string(s) + "/" + std::to_string(m));
  const std::int32_t c = BambooSwordHelper::GetExploerStrengthCost(SeasonID());
  widget::SetTextVar(_txtCost, "strength", std::to_string(c));
  platform::uitk::SelectPage(_cost, s < c ? 1 : 0);
  platform::uitk::SelectPage(_showTime, s < m ? 1 : 0);
  if (_countDown) _countDown->SetEndTime(BambooSwordHelper::GetNextRestoreTime(SeasonID()), nullptr);
}

void BambooSwordExploreDialog::RefreshRedDots() {
  if (_btnExplore) _btnExplore->SetMode(BambooSwordHelper::CheckExploreRedNum(SeasonID()));
  if (_btnRecord) _btnRecord->SetMode(BambooSwordHelper::CheckMarkRedNum(SeasonID()));
  platform::uitk::SelectPage(_redDot, BambooSwordHelper::CheckGotoNextAreaRedNum(SeasonID(), 0) ? 1 : 0);
}

// The order matters. A new hit starts first, so the refreshes after it see the bar moving and
// wait; the area is compared after the player data has been handled; the result dialog is
// considered last, once it is known whether a bar is moving.
void BambooSwordExploreDialog::OnUpdate() {
  BambooSwordDialogBase::OnUpdate();
  // A closed dialog must stop here, or it could still open the result dialog or block the input.
  if (state == ui::State::Close) return;
  BambooSwordData* d = Data();
  core::GameAgent* agent = core::GameAgent::Default();
  if (!d || !agent) return;
  if (_comEvent) _comEvent->Update();
  if (agent->Get<item::ItemData>().IsDirty()) RefreshItem();
  const BambooSwordEventResultWrapInfo result = d->Result();
  // Only a result with damage that has not been shown yet moves the bar. SetResultPlayed then
  // marks it in the data, so the next frame does not start the same hit again.
  if (result.EventId > 0 && result.Damege > 0 && !result.Played && _comEvent) {
    _comEvent->PlayHit([this] { RefreshEvent(); });
    d->SetResultPlayed();
  }
  const bool playerPush = d->IsDirty(BambooSwordDataFlag::Player);
  if (playerPush) {
    RefreshEvent();
    // The player push is the sign that used items may have arrived as stamina, so a waiting
    // explore or skip is taken up here.
    ContinueAfterItems();
  }
  if (d->IsDirty(BambooSwordDataFlag::Event)) RefreshEvent();
  if (d->IsDirty(BambooSwordDataFlag::PlayerFight)) UpdateMyInfo();
  // _areaId still holds the area shown so far; UpdateArea overwrites it, so the effect plays once
  // for each change.
  if (playerPush && d->Player().AreaId != _areaId) {
    UpdateArea();
    detail_BambooSwordExploreDialog::Replay(_layerChange, layerChangeEffects);
  }
  if (_btnExplore && (d->IsDirty(BambooSwordDataFlag::ExploreRed) || playerPush)) {
    _btnExplore->SetMode(BambooSwordHelper::CheckExploreRedNum(SeasonID()));
  }
  if (_btnRecord && d->IsDirty(BambooSwordDataFlag::Mark)) _btnRecord->SetMode(BambooSwordHelper::CheckMarkRedNum(SeasonID()));
  // Waits until the HP bar has stopped, so the player sees the hit before its result. The result
  // stays set while the dialog is up, and the check for an open or opening dialog keeps it from
  // being opened anew every frame.
  if (d->Result().EventId > 0 && !(_comEvent && _comEvent->HpAnimating()) &&
      !ui::UIDialogManager::Instance().IsOpeningOrOpend("BambooSwordCongratulationsDialog")) {
    Open("BambooSwordCongratulationsDialog", actParam);
  }
  UpdateStrength();
  // The input is blocked exactly while an exploration transition plays.
  const bool playing = (_explore && _explore->Playing()) || (_show && _show->Playing());
  // Called on each frame while something plays, and once more after it ends: _inputBlocked is then
  // still set and lets the release through.
  if (playing || _inputBlocked) BlockInput(playing);
  auto& dialogs = ui::UIDialogManager::Instance();
  // The gift offer may pop up only over this dialog, not over another one on top of it or while
  // one is being opened.
  if (dialogs.GetUIStack().GetActiveStackTopDialog().get() == this && !dialogs.IsOpening()) {
    commerce::TimeGiftHelper::ShowPopGift(*agent, pbproto::PopGiftType::PopGiftTeamAdv).Forget();
  }
  const std::int64_t t = commerce::TimeGiftHelper::GetGiftMinTime(*agent, pbproto::PopGiftType::PopGiftTeamAdv);
  platform::uitk::SelectPage(_pack, t > 0 ? 1 : 0);
  if (t >= 1 && _btnGift) _btnGift->Update(t);
}

void BambooSwordExploreDialog::OnClose() {
  BambooSwordDialogBase::OnClose();
  BlockInput(false);
  // Makes a pending reset timer stale, as it compares the number it was started with.
  ++_timer;
  BambooSwordData* d = Data();
  // A result that was still waiting for the bar would be missed if the dialog closed now, so it is
  // shown on the way out.
  if (d && d->Result().EventId > 0) Open("BambooSwordCongratulationsDialog", actParam);
}

void BambooSwordExploreDialog::BlockInput(bool block) {
  // Drops only a release when nothing is blocked, so this dialog does not lift a block it does not
  // hold. A repeated block is passed on.
  if (block == _inputBlocked && !block) return;
  _inputBlocked = block;
  ui::UIHelper::SetDisableInput(block, 10);
}

// Starts a two-second fallback that gives the input back and forgets a waiting continuation. Each
// start raises _timer, so only the latest timer acts: if timer 4 is running and timer 5 starts, 4
// finds a different number and does nothing.
void BambooSwordExploreDialog::StartResetTimer() {
  const int timer = ++_timer;
  auto self =
      std::dynamic_pointer_cast<BambooSwordExploreDialog>(ui::UIDialogManager::Instance().GetDialog("BambooSwordExploreDialog"));
  // The lambda captures nothing and takes the dialog and number as parameters, because those are
  // kept in the coroutine, whereas captures would die with the temporary lambda at the first
  // suspension. The shared pointer keeps the dialog alive through the delay; it may be null if the
  // manager does not know the dialog.
  [](std::shared_ptr<BambooSwordExploreDialog> dialog, int id) -> platform::Task<> {
    co_await platform::Delay(2.0);
    if (dialog && dialog->state != ui::State::Close && dialog->_timer == id) dialog->ResetInput();
  }(self, timer)
                                                                      .Forget();
}

void BambooSwordExploreDialog::ResetInput() {
  _autoUseType = 0;
  BlockInput(false);
}

// Three stages: the hint that the next area is open, then the stamina check, then the request. The
// hint interrupts only once, as its flag is static; with the flag set, the next tap goes on to
// explore.
void BambooSwordExploreDialog::OnClickExplore() {
  const std::int32_t season = SeasonID();
  if (!BambooSwordHelper::PopGotoNextAreaTips && BambooSwordHelper::CheckGotoNextAreaRedNum(season, 0)) {
    BambooSwordHelper::PopGotoNextAreaTips = true;
    // Copied for the callback, which then needs nothing from this dialog and works even if it has
    // closed by the time the player confirms.
    const ActParam param = actParam;
    ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr(config::SystemTipID::CommonTip),
                                player::UITextHelper::GetStr(config::SystemTipID::BambooSwordGotoLayerTips),
                                [param] { Open("BambooSwordNextAreaDialog", param); })
        .Forget();
    return;
  }
  if (BambooSwordHelper::GetStrength(season) < BambooSwordHelper::GetExploerStrengthCost(season)) {
    AutoUseItem(1);
    return;
  }
  BambooSwordHelper::SendExplore(actParam.seasonID);
  // The helper blocks the input without going through BlockInput. Without setting the flag here,
  // BlockInput(false) would think nothing is blocked and return early.
  _inputBlocked = true;  // SendExplore blocked the input
  StartResetTimer();
}

void BambooSwordExploreDialog::OnClickOpt() {
  BambooSwordData* d = Data();
  if (!d) return;
  // The same button collects the reward of a finished event and attacks an unfinished one.
  if (d->Event().Complete) {
    BambooSwordHelper::SendGetEevetReward(false, SeasonID());
  } else if (BambooSwordHelper::SendAttack(SeasonID())) {
    // The hit effect follows only an attack that was really sent, so a refused one shows nothing.
    detail_BambooSwordExploreDialog::Replay(_hit, hitEffects);
  }
}

void BambooSwordExploreDialog::OnClickMark() {
  BambooSwordData* d = Data();
  if (!d || d->Event().Marked) return;
  // A player who already has an own mark is asked in a dialog about replacing it; otherwise the
  // mark is sent directly.
  if (!BambooSwordHelper::HasSelfMarkEvent(SeasonID())) {
    BambooSwordHelper::SendMark(false, SeasonID());
  } else {
    Open("BambooSwordSubstitutionMarkDialog", actParam);
  }
}

void BambooSwordExploreDialog::OnClickSkip() {
  BambooSwordData* d = Data();
  if (!d || !BambooSwordHelper::HasExploreEvent() || d->Event().Complete) return;
  const std::string text = core::CompositeFormat::Format(player::UITextHelper::GetStr(config::SystemTipID::BambooSwordEventSkip),
                                                         BambooSwordHelper::GetExploerStrengthCost(SeasonID()));
  // Held weakly because the question may stay open longer than this dialog; if it has gone by
  // then, confirming does nothing.
  std::weak_ptr<ui::UIDialog> self = ui::UIDialogManager::Instance().GetDialog("BambooSwordExploreDialog");
  ui::UIHelper::ShowMsgDialog(player::UITextHelper::GetStr(config::SystemTipID::CommonTip), text, [self] {
    if (auto dialog = std::dynamic_pointer_cast<BambooSwordExploreDialog>(self.lock())) dialog->Skip();
  }).Forget();
}

// Reached after the player's confirmation and again from ContinueAfterItems, so stamina is checked
// here and not only at the tap.
void BambooSwordExploreDialog::Skip() {
  const std::int32_t season = SeasonID();
  if (BambooSwordHelper::GetStrength(season) < BambooSwordHelper::GetExploerStrengthCost(season)) {
    AutoUseItem(2);
    return;
  }
  if (!BambooSwordHelper::SendSkip(season)) return;
  _inputBlocked = true;  // SendSkip blocked the input
  // With this cleared, the next refresh treats the event it finds as a new one and plays its
  // appearance effect.
  _hasEvent = false;
  if (_show) _show->Stop(false);
  // The end of the transition returns the input. The timer started below does the same if the
  // transition is missing.
  if (_explore) _explore->Play([this] { ResetInput(); });
  detail_BambooSwordExploreDialog::Replay(_eventShow, eventShowEffects);
  StartResetTimer();
}

void BambooSwordExploreDialog::OnOneQuickChanged() {
  if (!_oneQuick) return;
  if (!_oneQuick->Selected()) {
    // Switching off is stored at once; switching on is stored only after the player confirms.
    player::UserLocalStorageHelper::SetInt(BambooSwordHelper::kAutoUseKey, 0, core::DataValidityType::Permanent);
    return;
  }
  const config::ActivityParameterTable* p = bamboo_sword_parts::Params(SeasonID());
  const config::Item* item = p && !p->Adventures().TeamAdvStaminaItem.empty()
                                 ? config::ItemTable::Instance().Get(p->Adventures().TeamAdvStaminaItem[0])
                                 : nullptr;
  const std::string text = core::CompositeFormat::Format(
      player::UITextHelper::GetStr(config::SystemTipID::BambooSwordAutoUseTips), item ? item->Name : std::string());
  platform::GButton* toggle = _oneQuick;
  std::weak_ptr<ui::UIDialog> self = ui::UIDialogManager::Instance().GetDialog("BambooSwordExploreDialog");
  ui::UIHelper::ShowMsgDialog(
      player::UITextHelper::GetStr(config::SystemTipID::CommonTip), text,
      [] { player::UserLocalStorageHelper::SetInt(BambooSwordHelper::kAutoUseKey, 1, core::DataValidityType::Permanent); },
      [self, toggle] {
        // Declining puts the toggle back. The button is a raw pointer owned by the dialog's UI, so
        // it is touched only if the dialog still exists.
        if (self.lock()) toggle->SetSelected(false);
      })
      .Forget();
}

// Returns the stamina item's id and how many are needed to reach the exploration cost. The count
// is 0 when nothing is needed or when the item, its yield, the player data or the area's row is
// missing; AutoUseItem then falls back to the manual dialog.
std::pair<std::int32_t, std::int32_t> BambooSwordExploreDialog::ItemsNeeded() const {
  const std::int32_t season = SeasonID();
  const config::ActivityParameterTable* p = bamboo_sword_parts::Params(season);
  const std::int32_t item = p && !p->Adventures().TeamAdvStaminaItem.empty() ? p->Adventures().TeamAdvStaminaItem[0] : 0;
  const std::int32_t per = p && p->Adventures().TeamAdvStaminaItem.size() >= 2 ? p->Adventures().TeamAdvStaminaItem[1] : 0;
  BambooSwordData* d = Data();
  const std::int32_t cost = BambooSwordHelper::GetExploerStrengthCost(season);
  const std::int32_t strength = BambooSwordHelper::GetStrength(season);
  if (item == 0 || per <= 0 || !d || !LayerRow(season, d->Player().AreaId) || strength >= cost) {
    return {item, 0};
  }
  // The server's strength and the table's cost may lie at the int's ends: the gap and the items
  // it takes are worked out in 64 bits, and a count no int holds is refused (no item is used).
  const std::int64_t gap = std::int64_t{cost} - strength;
  // Rounds up, since part of an item cannot be used: with a cost of 10, stamina of 3 and 5 per
  // item, the gap is 7 and (7 + 4) / 5 gives 2 items.
  return {item, core::ServerNumber::Or<std::int32_t>((gap + per - 1) / per, 0, "bamboo sword stamina items", 0)};
}

// The continuation is what to do once the stamina has arrived: 1 explores, 2 skips the event. It
// is kept only when items were really sent for use; in all other cases the manual item dialog
// opens and nothing goes on by itself.
void BambooSwordExploreDialog::AutoUseItem(std::int32_t continuation) {
  if (_oneQuick && _oneQuick->Selected()) {
    const auto [item, count] = ItemsNeeded();
    const pbproto::ItemInfo* record = detail_BambooSwordExploreDialog::FirstItem(item);
    // The first stack alone must cover the whole count, as the request names a single ItemUid.
    // Amounts spread over several stacks are not added up.
    if (record && count > 0 && record->Num >= count) {
      BambooSwordHelper::SendUseStrengthItem(record->ItemUid, count, item);
      _autoUseType = continuation;
      BlockInput(true);
      // If no player data with enough stamina comes within two seconds, the timer clears the
      // continuation, so a late push does not start an exploration the player no longer expects.
      StartResetTimer();
      return;
    }
  }
  OpenItemUse();
}

void BambooSwordExploreDialog::ContinueAfterItems() {
  if (_autoUseType == 0) return;
  const std::int32_t season = SeasonID();
  BambooSwordData* d = Data();
  if (!d || !LayerRow(season, d->Player().AreaId)) return;
  // A push that does not yet bring enough stamina leaves the continuation in place, so a later one
  // can still complete it until the timer clears it.
  if (BambooSwordHelper::GetStrength(season) < BambooSwordHelper::GetExploerStrengthCost(season)) return;
  const std::int32_t kind = _autoUseType;
  if (kind == 2) {
    Skip();
  } else {
    BambooSwordHelper::SendExplore(actParam.seasonID);
  }
  ResetInput();
}

// With none of the item in the bag, the player is shown where to get it instead of an empty use
// dialog.
void BambooSwordExploreDialog::OpenItemUse() {
  core::GameAgent* agent = core::GameAgent::Default();
  if (!agent) return;
  const pbproto::ItemInfo* record = detail_BambooSwordExploreDialog::FirstItem(BambooSwordHelper::kStrengthItemId);
  if (!record) {
    item::SystemJumpHelper::OpenItemSourceDialog(*agent, BambooSwordHelper::kStrengthItemId, 0).Forget();
    return;
  }
  detail_BambooSwordExploreDialog::OpenItemUse(record->ItemUid, record->ItemID, record->Num).Forget();
}

}  // namespace activity
