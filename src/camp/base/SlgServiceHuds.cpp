/*
 * Drives the HUDs of the hospital and the beast trainer, which show either the building's level-up
 * or its own timed job. RefreshDisplay asks the subclass's DecideWork for a state; in state 2,
 * RefreshWork hands the shared _working countdown its end time, duration and callbacks. Update
 * then steps that countdown and, for the building's own job, the prompt bubble, but only once the
 * config tables have loaded. When the countdown ends, DownTimeCallBack runs the refresh again.
 * Taps send requests through SlgBuildingHelper or open the speed-up dialog.
 */
#include "camp/base/SlgServiceHuds.h"

#include <algorithm>

#include "camp/base/SlgWorkingUnits.h"
#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBHospitalData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgBuildingHospitalDialog.h"
#include "camp/buildings/SlgBuildingViewHelper.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "config/Camp.h"
#include "config/CampHospitalLevelTable.h"
#include "config/CampLevel.h"
#include "config/CampSoldierLevelTable.h"
#include "config/CampTable.h"
#include "config/CampTrainerLevelTable.h"
#include "core/GameAgentBase.h"
#include "data/TableHelper.h"
#include "data/params/CampBase.h"
#include "data/params/CampBuildings.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/camptrainer.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/help.pb.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/UITextHelper.h"
#include "ui/UIHelper.h"

namespace camp {

namespace detail_SlgServiceHuds {

using H = SlgBuildingHelper;

std::int64_t SvNow() { return net::ServerTimeHelper::unixTime(); }

// Without an agent the bonus counts as 0.
double SvAddition(pbproto::AdditionType type) {
  core::GameAgentBase* agent = ScreenAgent();
  return agent ? player::AdditionHelper::GetAdditionValue(*agent, type, 0) : 0.0;
}

// True when the free-finish bonus is strictly greater than the seconds left: a bonus of 300 covers
// 299 seconds left, but not 300.
bool SvFreeFinish(std::int32_t campId) {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return false;
  return SvAddition(pbproto::AdditionType::AdditionSlgCampFinishFreeTime) >
         static_cast<double>(H::GetLevelUpEndTime(*agent, campId) - SvNow());
}

bool SvHelpChanged() {
  // The service is an optional callback; while it is unset, help data counts as unchanged.
  const auto& changed = CampServices::Get().helpDataChanged;
  return changed && changed();
}

void SvHelp(std::int32_t id, pbproto::HelpType type) {
  if (core::GameAgentBase* agent = ScreenAgent()) {
    H::RequestSlgHelp(*agent, pbproto::HelpRequestType::HelpRequestHelped, id, type, "");
  }
}

}  // namespace detail_SlgServiceHuds

using namespace detail_SlgServiceHuds;

// ---- SlgServiceHudBase ----

void SlgServiceHudBase::DescribeFields(ui::BindFieldList& f) {
  SLBHudCamp::DescribeFields(f);
  f.Control("_fin", _fin, "GButton");
  f.Controller("_work", _work);
  f.Controller("_hasPrompt", _hasPrompt);
  f.Wrap("_promptBubble", _promptBubble);
  f.Wrap("_working", _working);
  f.Controller("_fireTip", _fireTip);
  f.Transition("_showTip", _showTip);
  f.Control("_rewardTip", _rewardTip);
}

void SlgServiceHudBase::ConstructFromResource() {
  SLBHudCamp::ConstructFromResource();
  if (_promptBubble && _promptBubble->Content()) {
    _promptBubble->Content()->OnClick().Add([this](platform::EventContext&) { OnBubbleClick(); });
  }
  if (_fin) {
    _fin->OnClick().Add([this](platform::EventContext&) { OnClickFin(); });
    // This controller belongs to the finish button and not to the HUD, so it is looked up here,
    // after the button is bound, instead of in DescribeFields.
    _type = _fin->GetController("type");
  }
  WaitReadyFunc().Forget();
}

void SlgServiceHudBase::ResetAllControllers() {
  SLBHudCamp::ResetAllControllers();
  platform::uitk::SelectPage(_work, 0);
  platform::uitk::SelectPage(_hasPrompt, 0);
}

platform::Task<> SlgServiceHudBase::WaitReadyFunc() {
  // The token is copied before the wait because the HUD may be destroyed while the tables load.
  // After the wait, no member may be touched until the token has been checked.
  std::weak_ptr<bool> alive = alive_;
  co_await LoadTables();
  if (auto a = alive.lock(); a && *a) _waitReady = true;
}

void SlgServiceHudBase::RefreshDisplay(bool installEndHook) {
  _buildingId = BuildingIdParam();
  // DecideWork also updates the kind of work that RefreshWork branches on, so it has to run first.
  _workState = DecideWork();
  platform::uitk::SelectPage(_work, _workState);
  // Cleared before RefreshWork, which turns the prompt back on when something is ready to collect.
  platform::uitk::SelectPage(_hasPrompt, 0);
  if (_workState < 2) return;
  if (_workState == 3) platform::uitk::SelectPage(_type, ServiceShown() ? 3 : 0);
  if (_workState == 2) RefreshWork();
  if (const config::Camp* row = config::CampTable::Instance().Get(_buildingId)) {
    if (_promptBubble) _promptBubble->SetBubbleIcon(row->BubbleIcon);
    if (_rewardTip) {
      if (auto* icon = dynamic_cast<platform::GLoader*>(_rewardTip->GetChild("icon"))) icon->SetUrl(row->BubbleIcon);
    }
  }
  // Installed after RefreshWork, once the countdown has its new end time. The caller chooses
  // whether this pass installs the action.
  if (installEndHook && _working) _working->SetDownTimeEndAction([this] { DownTimeCallBack(); });
}

// Also runs with the countdown's job over, so the state is decided anew and may move from 2 to
// another page.
void SlgServiceHudBase::DownTimeCallBack() {
  H::CheckWait(false);
  RefreshDisplay(reinstallEndHook_);
}

void SlgServiceHudBase::Update() {
  SLBHudCamp::Update();
  if (!_waitReady) return;
  // Outside state 2 the prompt is forced off on each step, and neither the countdown nor
  // OnUpdateWork runs. A count taken in OnUpdateWork is therefore not renewed in state 3.
  if (_workState != 2) {
    platform::uitk::SelectPage(_hasPrompt, 0);
    return;
  }
  if (_working) _working->ListenUpdate();
  // Kind 1 is the building's own job, healing or training. A plain level-up has nothing to
  // collect, so its bubble needs no stepping.
  if (_bublleType == 1) OnUpdateWork();
}

// Sets up the countdown for a level-up, for both HUDs. If there is no agent or no row for the next
// level, it returns early and leaves the countdown and _durationTime as they were.
void SlgServiceHudBase::RefreshBuilding() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const std::int64_t end = H::GetLevelUpEndTime(*agent, _buildingId);
  const config::CampLevel* next = SlgBuildingViewHelper::TableCampLevel(_buildingId, H::GetCampLevel(*agent, _buildingId) + 1);
  if (!next) return;
  // The flat time bonus comes off before the helper applies its own effects: a cost of 3600 with a
  // bonus of 600 passes 3000 on. The cast drops fractions, and a negative outcome is raised to 0
  // below.
  const auto shortened =
      static_cast<std::int32_t>(next->UpgradeCostSec - SvAddition(pbproto::AdditionType::AdditionCampUpgradeCostTime));
  _durationTime = std::max<std::int64_t>(0, H::GetBuildingAfterEffectCostTime(shortened));
  if (!_working) return;
  _working->SetIcon(SlgUIBuildingWorkingItemBuild::UpgradeIcon);
  _working->SetCheckHelpTimeAction([this] { return CheckBuildHelpTimes(); });
  _working->SetAskHelpAction([this] { SvHelp(_buildingId, pbproto::HelpType::HelpCampUpgrade); });
  _working->SetAskSpeedAction([this] { AskSpeed(); });
  // This action is specific to level-ups. The healing and training set-ups replace it with an
  // empty one because they use the same _working object.
  _working->SetRefreshStateAction([this](int old) { return RefreshStateCallBack(old); });
  _working->Assign(end, _durationTime);
}

// State 0 is kept. Any other state becomes 2 when the rest of the upgrade is covered by the free
// finish, and 1 otherwise. AskSpeed applies the same test, so what is displayed and what a tap
// does agree.
int SlgServiceHudBase::RefreshStateCallBack(int oldState) const {
  if (oldState == 0) return 0;
  return SvFreeFinish(ID()) ? 2 : 1;
}

// Help can be asked for only if this building has no open request and the player has a friend or
// clan. An unset isInHelp counts as no request; an unset hadFriendOrClan counts as nobody to ask.
bool SlgServiceHudBase::CheckBuildHelpTimes() const {
  const CampServices& s = CampServices::Get();
  const bool inHelp = s.isInHelp && s.isInHelp(pbproto::HelpType::HelpCampUpgrade, ID());
  return !inHelp && s.hadFriendOrClan && s.hadFriendOrClan();
}

// Shows the amount in canReceivedCount, so the caller must have set it beforehand; with less than
// 1 nothing appears. The tap handlers call this before sending the request, while the count still
// describes what is being collected.
void SlgServiceHudBase::ShowReceiveTip() {
  if (canReceivedCount < 1) return;
  platform::uitk::SelectPage(_fireTip, 1);
  if (_rewardTip) {
    if (auto* num = dynamic_cast<platform::GTextField*>(_rewardTip->GetChild("num"))) {
      num->SetText(player::UITextHelper::GetMoney(canReceivedCount));
    }
    _rewardTip->SetVisible(true);
  }
  if (_showTip) {
    // Stopped first so that a second collection in quick succession plays the tip from its start.
    _showTip->Stop(false);
    _showTip->Play();
  }
}

void SlgServiceHudBase::OpenItemSpeedDetailDialog(std::int32_t id, SpeedUpType type) {
  // The id and kind are parameters, so they live in the coroutine's frame while the dialog opens.
  // The HUD is not used after the wait, so no lifetime token is needed.
  [](std::int32_t itemId, SpeedUpType kind) -> platform::Task<> {
    auto dialog = co_await ui::UIHelper::OpenDialog<SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog");
    if (dialog) dialog->Assign(itemId, kind);
  }(id, type)
                                                   .Forget();
}

// ---- SlgHospitalHud ----

void SlgHospitalHud::DescribeFields(ui::BindFieldList& f) {
  SlgServiceHudBase::DescribeFields(f);
  f.Control("_injuredBtn", _injuredBtn);
  f.Controller("_hasInjured", _hasInjured);
}

void SlgHospitalHud::ConstructFromResource() {
  SlgServiceHudBase::ConstructFromResource();
  if (_injuredBtn) _injuredBtn->OnClick().Add([this](platform::EventContext&) { OnInjured(); });
}

std::int32_t SlgHospitalHud::BuildingIdParam() const { return data::ClientParameterFields::SlgHospitalId; }

platform::Task<> SlgHospitalHud::LoadTables() {
  return data::TableHelper::LoadTable<config::CampSoldierLevelTable, config::CampHospitalLevelTable>();
}

bool SlgHospitalHud::CheckRefreshDirty(core::GameAgentBase& agent) {
  return SLBHudCamp::CheckRefreshDirty(agent) || H::HospitalDataDirty() || SvHelpChanged();
}

std::int32_t SlgHospitalHud::DecideWork() {
  // The healing wins over the upgrade; with neither, the bubble kind stays as it was.
  const std::int32_t state = H::GetHospitalBubbleState(_bublleType);
  // Set whatever the work state is, so the injured mark also shows while the building is idle or
  // upgrading.
  platform::uitk::SelectPage(_hasInjured, H::HospitalInjuredNum() > 0 ? 1 : 0);
  return state;
}

void SlgHospitalHud::RefreshWork() {
  if (_bublleType == 1) {
    RefreshHospital();
  } else {
    RefreshBuilding();
  }
}

// Sets up both the bubble and the countdown for a healing. With no soldiers healing it returns
// before changing either.
void SlgHospitalHud::RefreshHospital() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent || agent->Get<SlgBHospitalData>().SoldiersHealing().empty()) return;
  const bool ready = H::HospitalCureNum() > 0;
  platform::uitk::SelectPage(_hasPrompt, ready ? 1 : 0);
  const std::int64_t end = H::GetHospitalEndTime();
  // The whole healing time before any speed-up: a sped-up healing shows its head start.
  _durationTime = std::max<std::int64_t>(0, end - H::GetHospitalStartTime() + H::GetHospitalSpeedUpSecond());
  if (_promptBubble) {
    _promptBubble->SetMax(static_cast<float>(_durationTime));
    _promptBubble->SetNumController(ready ? 1 : 0);
  }
  if (!_working) return;
  _working->SetIsBaseFormat();
  _working->SetIcon("ui://Slb_Common/icon_21");
  _working->SetCheckHelpTimeAction([] { return H::CanHospitalHelp(); });
  _working->SetAskHelpAction([] {
    // Checked again at the tap, since help may have become unavailable after the countdown last
    // asked.
    if (H::CanHospitalHelp()) SvHelp(data::ClientParameterFields::SlgHospitalId, pbproto::HelpType::HelpHospital);
  });
  _working->SetAskSpeedAction([this] { AskSpeed(); });
  _working->SetRefreshStateAction({});
  _working->Assign(end, _durationTime);
}

// The cured count is read on each step, so the prompt appears or disappears without waiting for a
// full refresh.
void SlgHospitalHud::OnUpdateWork() {
  canReceivedCount = H::HospitalCureNum();
  if (canReceivedCount < 1) {
    platform::uitk::SelectPage(_hasPrompt, 0);
    if (_promptBubble) _promptBubble->SetNumController(0);
    return;
  }
  platform::uitk::SelectPage(_hasPrompt, 1);
  if (!_promptBubble) return;
  _promptBubble->SetNumController(1);
  // Elapsed time is the whole minus what remains; the lower bound of 0 covers a remainder longer
  // than the whole.
  _promptBubble->SetBarValue(static_cast<float>(std::max<std::int64_t>(0, _durationTime - (H::GetHospitalEndTime() - SvNow()))));
  _promptBubble->SetNum(std::to_string(canReceivedCount));
}

void SlgHospitalHud::OnBubbleClick() {
  // The count is asked for afresh here, while the tip shows the one stored by the last
  // OnUpdateWork.
  if (H::HospitalCureNum() <= 0) return;
  ShowReceiveTip();
  H::HospitalGet();
}

void SlgHospitalHud::OnClickFin() {
  if (_bublleType == 1) {
    // The finish button can be used in states where OnUpdateWork does not run, so the count is
    // read here. It goes back to 0 after the request so that the tip cannot show the same amount
    // twice.
    canReceivedCount = H::HospitalCureNum();
    ShowReceiveTip();
    H::HospitalGet();
    canReceivedCount = 0;
  } else {
    H::ReqLevelUpComplete(_buildingId);
  }
}

void SlgHospitalHud::AskSpeed() {
  // Only a level-up can be finished free of charge; a healing goes to the speed-up dialog however
  // little time is left.
  if (_bublleType == 0 && SvFreeFinish(ID())) {
    H::ReqLevelUpSpeeedUpList(ID(), nullptr);
    return;
  }
  OpenItemSpeedDetailDialog(_buildingId, _bublleType == 1 ? SpeedUpType::Hospital : SpeedUpType::Building);
}

void SlgHospitalHud::OnInjured() { ui::UIHelper::OpenDialog<SlgBuildingHospitalDialog>("SlgBuildingHospitalDialog").Forget(); }

// ---- SlgBeastTrainerHud ----

std::int32_t SlgBeastTrainerHud::BuildingIdParam() const { return data::ClientParameterFields::SlgBeastTrainerId; }

platform::Task<> SlgBeastTrainerHud::LoadTables() {
  return data::TableHelper::LoadTable<config::CampSoldierLevelTable, config::CampTrainerLevelTable>();
}

bool SlgBeastTrainerHud::CheckRefreshDirty(core::GameAgentBase& agent) {
  return SLBHudCamp::CheckRefreshDirty(agent) || H::BeastTrainerDataDirty() || SvHelpChanged();
}

// Two kinds are kept because a level-up and a training can overlap: _workingType selects what the
// countdown shows, _bublleType whether the bubble follows the training.
std::int32_t SlgBeastTrainerHud::DecideWork() { return H::GetBubbleState(_workingType, _bublleType); }

void SlgBeastTrainerHud::RefreshWork() {
  // The bubble follows the training even while the countdown shows the upgrade.
  if (_bublleType == 1) RefreshTraining();
  RefreshWoring();
}

void SlgBeastTrainerHud::RefreshTraining() {
  // Reset first, so that each early return below leaves -1, which the tap handlers read as nothing
  // to collect.
  _trainingLv = -1;
  const pbproto::CampTrainerSoldier* beast = H::GetTrainingBeast();
  if (!beast) return;
  // When soldiers are being upgraded instead of trained, the level comes from the upgrade and not
  // from the beast's record.
  _trainingLv = H::GetIsUp() ? H::GetUpgradingSoldierLv() : beast->Lv;
  if (_trainingLv < 0) return;
  const bool ready = H::GetCanReceiveBeastCount() > 0;
  platform::uitk::SelectPage(_hasPrompt, ready ? 1 : 0);
  // The seconds already skipped are added back, as for the hospital, so the bar is measured
  // against the full training time.
  _durationTime = std::max<std::int64_t>(0, H::GetEndTime() - H::GetStartTime() + H::GetSpeedUpSecond());
  if (_promptBubble) {
    _promptBubble->SetMax(static_cast<float>(_durationTime));
    _promptBubble->SetNumController(ready ? 1 : 0);
  }
}

void SlgBeastTrainerHud::RefreshWoring() {
  if (_workingType != 1) {
    RefreshBuilding();
    return;
  }
  if (!_working) return;
  _working->SetIsBaseFormat();
  _working->SetIcon("ui://Slb_Common/icon_18");
  _working->SetCheckHelpTimeAction([] { return H::GetAskHelpTimes() > 0; });
  _working->SetAskHelpAction([] {
    // Repeats the check at the tap, because the number of asks left may have dropped since the
    // button was drawn.
    if (H::GetAskHelpTimes() > 0) H::RequestAskHelp();
  });
  _working->SetAskSpeedAction([this] { AskSpeed(); });
  _working->SetRefreshStateAction({});
  _working->Assign(H::GetEndTime(), _durationTime);
}

void SlgBeastTrainerHud::OnUpdateWork() {
  canReceivedCount = H::GetCanReceiveBeastCount();
  // Nothing ready: the bubble keeps what the last refresh set.
  if (canReceivedCount < 1) return;
  platform::uitk::SelectPage(_hasPrompt, 1);
  if (!_promptBubble) return;
  _promptBubble->SetNumController(1);
  // The whole is read back from the bubble, not from _durationTime, which holds the level-up's
  // length when the countdown shows that. With a maximum of 600 and 150 seconds left, the bar
  // stands at 450.
  _promptBubble->SetBarValue(static_cast<float>(
      std::max<std::int64_t>(0, static_cast<std::int64_t>(_promptBubble->GetMax()) - (H::GetEndTime() - SvNow()))));
  _promptBubble->SetNum(std::to_string(canReceivedCount));
}

void SlgBeastTrainerHud::OnBubbleClick() {
  // The level is tested first, so the helper is not asked about level -1.
  if (_trainingLv < 0 || !H::CheckHasBeastCanReceive(H::GetBuildLv(), _trainingLv)) return;
  ShowReceiveTip();
  H::RequestReceive();
}

void SlgBeastTrainerHud::OnClickFin() {
  if (_workingType == 1) {
    if (_trainingLv < 0) return;
    // Read here because the stored count may date from before the training ended.
    canReceivedCount = H::GetCanReceiveBeastCount();
    ShowReceiveTip();
    H::RequestReceive();
  } else {
    H::ReqLevelUpComplete(_buildingId);
  }
}

// A training is sped up by its level and a level-up by its building id, so the id passed to the
// dialog depends on the kind of work.
void SlgBeastTrainerHud::AskSpeed() {
  if (_workingType == 0 && SvFreeFinish(ID())) {
    H::ReqLevelUpSpeeedUpList(ID(), nullptr);
    return;
  }
  if (_workingType == 0) {
    OpenItemSpeedDetailDialog(_buildingId, SpeedUpType::Building);
  } else {
    OpenItemSpeedDetailDialog(_trainingLv, SpeedUpType::Beast);
  }
}

// Ties each HUD's resource URL to its class. It has to run before the factory creates either
// component, or that component would not be built as its HUD class.
void RegisterServiceHud() {
  platform::UIObjectFactory::SetPackageItemExtension("ui://Slb_Entrance/Unit_Hud_Hospital",
                                                     [] { return std::make_shared<SlgHospitalHud>(); });
  platform::UIObjectFactory::SetPackageItemExtension("ui://Slb_Entrance/Unit_Hud_BeastTrainer",
                                                     [] { return std::make_shared<SlgBeastTrainerHud>(); });
}

}  // namespace camp
