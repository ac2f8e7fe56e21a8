/*
 * Runs the status items that stand over camp buildings: lock and red point, upgrade progress,
 * product bubbles, residents and flags. The classes bind their controls in DescribeFields, hook up
 * clicks in ConstructFromResource, redraw in OnRefresh and do timed work in OnTick, while
 * CheckRefreshDirty names the data whose change calls for a redraw. Records are looked up again by
 * building id through SlgBuildingHelper on each use, and a null agent or record is handled as
 * locked or nothing to show. Clicks send requests or open dialogs, and the resource items share
 * CampSpeedWork for their upgrade display.
 */
#include "camp/base/SlgCampHuds.h"

#include <algorithm>
#include <utility>

#include "camp/base/SlgWorkingUnits.h"
#include "camp/buildings/CampBubbles.h"
#include "camp/buildings/CampDialogs.h"
#include "camp/buildings/CampScreenControls.h"
#include "camp/buildings/CampServices.h"
#include "camp/buildings/SlgBLevelData.h"
#include "camp/buildings/SlgBPartData.h"
#include "camp/buildings/SlgBTownGateData.h"
#include "camp/buildings/SlgBWarCollegeData.h"
#include "camp/buildings/SlgBuildingHelper.h"
#include "camp/buildings/SlgItemSpeedDetailDialog.h"
#include "camp/college/WarCollegeResearchDialogs.h"
#include "camp/scene/ModelHelper.h"
#include "config/Camp.h"
#include "config/CampCityHouseLevelTable.h"
#include "config/CampCityLevelTable.h"
#include "config/CampFactoryChildTable.h"
#include "config/CampFlagSlotTable.h"
#include "config/CampFlagStar.h"
#include "config/CampLevel.h"
#include "config/CampLevelTable.h"
#include "config/ItemTable.h"
#include "config/SystemTipTable.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/ServerNumber.h"
#include "data/params/CampBase.h"
#include "item/ItemData.h"
#include "item/ItemHelper.h"
#include "item/ItemShowData.h"
#include "net/NetClientNode.h"
#include "net/NetProtoBridge.h"
#include "net/ServerTimeHelper.h"
#include "net/messages/camp.pb.h"
#include "net/messages/campcity.pb.h"
#include "net/messages/campflag.pb.h"
#include "net/messages/enums.pb.h"
#include "net/messages/item.pb.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/Transition.h"
#include "platform/uitk/UIObjectFactory.h"
#include "player/AdditionData.h"
#include "player/MoneyData.h"
#include "player/PopulationPopups.h"
#include "player/UITextHelper.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"
#include "ui/VFXOneShot.h"
#include "unlock/DefaultSysFunc.h"
#include "unlock/SysFuncHelper.h"

namespace camp {

namespace detail_SlgCampHuds {

using H = SlgBuildingHelper;

// In seconds, the same unit as the StartTime and EndTime of a camp record, so the values can be
// compared and subtracted directly.
std::int64_t ChNow() { return net::ServerTimeHelper::unixTime(); }

// The service is an optional callback; while it is not set, help data counts as unchanged.
bool ChHelpChanged() {
  const auto& changed = CampServices::Get().helpDataChanged;
  return changed && changed();
}

// The upgrade can be finished for free: the free-finish addition exceeds the time left.
bool ChFreeFinish(core::GameAgentBase& agent, std::int32_t campId) {
  const double free = player::AdditionHelper::GetAdditionValue(agent, pbproto::AdditionType::AdditionSlgCampFinishFreeTime, 0);
  // The comparison is strict: an addition of 300 frees an upgrade with 299 seconds left but not
  // one with 300. Once the end time has passed the difference is negative, so even an addition of
  // 0 is enough.
  return free > static_cast<double>(H::GetLevelUpEndTime(agent, campId) - ChNow());
}

std::string ChItemIcon(std::int32_t itemId) { return item::ItemHelper::GetIcon(itemId).value_or(std::string()); }

// The upgrade widget's state for the building: help or speed-up page 1, finish page 2, else 0.
void ChUpgradeBar(bool locked, platform::Controller* work, SlgUIBuildingWorkingItemBuild* bar, std::int32_t building) {
  // A locked building goes to page 0 without its state being asked for.
  if (locked) {
    platform::uitk::SelectPage(work, 0);
    return;
  }
  using S = SlgBuildingHelper::CampBuildingState;
  const S state = H::GetCurBuildingState(building);
  if (state == S::Help || state == S::SpeedUp) {
    // The bar takes in the current data before its page is shown. Callers may pass a null bar, and
    // the page is still chosen.
    if (bar) bar->Refresh();
    platform::uitk::SelectPage(work, 1);
  } else if (state == S::FinsihUpgrade) {
    platform::uitk::SelectPage(work, 2);
  } else {
    // The page has to be set back explicitly; otherwise the finish or progress page of an earlier
    // upgrade would stay on show.
    platform::uitk::SelectPage(work, 0);
  }
}

std::int32_t ChTownGateId() { return data::ClientParameterFields::TownGateId; }
std::int32_t ChWarCollegeId() { return data::ClientParameterFields::WarCollegeId; }

}  // namespace detail_SlgCampHuds

using namespace detail_SlgCampHuds;

// ---- SLBHudCamp ----

const config::Camp* SLBHudCamp::CampConfig() const { return dynamic_cast<const config::Camp*>(Config); }

// Null stands for both no agent and no record. The pointer refers to a record that a later camp
// push may replace, so look it up again rather than keep it.
const pbproto::CampInfo* SLBHudCamp::CampInfo() const {
  core::GameAgentBase* agent = ScreenAgent();
  return agent ? H::GetCampInfo(*agent, ID()) : nullptr;
}

void SLBHudCamp::OnInit() {}

// A building without a record reports level 0.
std::int32_t SLBHudCamp::GetLevel() {
  const pbproto::CampInfo* info = CampInfo();
  return info ? info->Level : 0;
}

// Having no camp record is what locked means here, and a missing agent gives the same answer.
// Flags replace this rule with their slot's Unlock field.
bool SLBHudCamp::CheckIsLock() { return CampInfo() == nullptr; }

bool SLBHudCamp::CheckCanUnlock() {
  core::GameAgentBase* agent = ScreenAgent();
  return agent && H::CanUnlock(*agent, ID());
}

// Two independent causes light the point: the unlock system tied to the table row, and a camp
// record whose OpenCampAttr is still below 1. A handler without a red point does not end the check
// but falls through to the second cause.
bool SLBHudCamp::CheckRedpoint() {
  const config::Camp* row = CampConfig();
  // A default-valued SystemID means the row has no system tied to it, so no handler is looked up.
  if (row && row->SystemID != config::SystemUnlockID{}) {
    auto handler = unlock::SysFuncHelper::GetFuncImplt(row->SystemID, 0);
    if (handler && handler->RedPointValue()) return true;
  }
  const pbproto::CampInfo* info = CampInfo();
  return info && info->OpenCampAttr < 1;
}

bool SLBHudCamp::CheckCanUpgrade() {
  core::GameAgentBase* agent = ScreenAgent();
  return agent && H::CanLevelUp(*agent, ID());
}

// Narrower than CheckCanUpgrade: a building whose level-up is finished is left out.
bool SLBHudCamp::CanUpgradeNotFinished() {
  core::GameAgentBase* agent = ScreenAgent();
  return agent && H::CanLevelUp(*agent, ID()) && !H::InLevelUpFinish(*agent, ID());
}

bool SLBHudCamp::CheckInWaitQueue() { return H::IsInWaitQueue(ID()); }

// Money and items are watched along with the building's own record, so a change in either redraws
// this item even if the building itself stayed the same. Derived items add their own sources to
// this list with a logical or.
bool SLBHudCamp::CheckRefreshDirty(core::GameAgentBase& agent) {
  return H::IsCampDirty(agent, ID()) || agent.Get<SlgBLevelData>().IsDirty() || agent.Get<player::MoneyData>().IsDirty() ||
         agent.Get<item::ItemData>().IsDirty() || agent.Get<SlgBBuilderInfoData>().IsDirty();
}

// ---- CampSpeedWork ----

void CampSpeedWork::Describe(ui::BindFieldList& f) {
  // Called from the owner's DescribeFields, so these controls are bound in the owner's component
  // and not in one of their own.
  f.Controller("_done", _done);
  f.Controller("_working", _working);
  f.Control("_bubbleFinish", _bubbleFinish, "GButton");
  f.Wrap("_speedWork", _speedWork);
}

// Runs after the fields are bound, since it hooks into the bound controls. The callbacks hold the
// owner by reference, so it must outlive them, and they read owner.ID() when they fire rather than
// now.
void CampSpeedWork::Construct(SLBHudCamp& owner) {
  if (_bubbleFinish) {
    _bubbleFinish->OnClick().Add([&owner](platform::EventContext&) { H::ReqLevelUpComplete(owner.ID()); });
  }
  if (!_speedWork) return;
  SlgCommonWorkingUnit& unit = *_speedWork;
  unit.SetAskHelpAction([&owner] {
    if (core::GameAgentBase* agent = ScreenAgent()) {
      H::RequestSlgHelp(*agent, pbproto::HelpRequestType::HelpRequestHelped, owner.ID(), pbproto::HelpType::HelpCampUpgrade, "");
    }
  });
  // Help is offered when none is running for this building and the player has a friend or clan to
  // ask. An unset isInHelp counts as no help running, while an unset hadFriendOrClan turns the
  // offer off.
  unit.SetCheckHelpTimeAction([&owner] {
    const CampServices& s = CampServices::Get();
    const bool inHelp = s.isInHelp && s.isInHelp(pbproto::HelpType::HelpCampUpgrade, owner.ID());
    return !inHelp && s.hadFriendOrClan && s.hadFriendOrClan();
  });
  // State 0 is passed through untouched. Any other state becomes 2 while the upgrade can be
  // finished for free and 1 otherwise, so a 1 turns into 2 as the time left falls below the free
  // addition.
  unit.SetRefreshStateAction([&owner](int oldState) {
    if (oldState == 0) return 0;
    core::GameAgentBase* agent = ScreenAgent();
    return agent && ChFreeFinish(*agent, owner.ID()) ? 2 : 1;
  });
  unit.SetAskSpeedAction([&owner] {
    core::GameAgentBase* agent = ScreenAgent();
    if (!agent) return;
    // The free finish is tested again at the moment of the tap. If it applies, the request goes
    // out without a list of items; if not, the item dialog opens.
    if (ChFreeFinish(*agent, owner.ID())) {
      H::ReqLevelUpSpeeedUpList(owner.ID(), nullptr);
      return;
    }
    // The id is a parameter and not a capture: parameters are copied into the coroutine frame,
    // while captures would die with this temporary lambda at the first suspension.
    [](std::int32_t id) -> platform::Task<> {
      auto dialog = co_await ui::UIHelper::OpenDialog<SlgItemSpeedDetailDialog>("SlgItemSpeedDetailDialog");
      if (dialog) dialog->Assign(id, SpeedUpType::Building);
    }(owner.ID())
                               .Forget();
  });
  // When the countdown runs out, the wait check runs and the display is drawn again, because the
  // passing of time marks no data as changed.
  unit.SetDownTimeEndAction([this, &owner] {
    H::CheckWait(false);
    const config::Camp* row = owner.CampConfig();
    Show(owner.ID(), row ? &row->SpeedIcon : nullptr);
  });
}

// Picks one of three displays from the record: idle without a start time, working before the end
// time, done from then on. With StartTime 1000 and EndTime 1600, second 1599 still shows work and
// second 1600 shows done. Without a record the pages stay as they were.
void CampSpeedWork::Show(std::int32_t campId, const std::string* icon) {
  core::GameAgentBase* agent = ScreenAgent();
  const pbproto::CampInfo* info = agent ? H::GetCampInfo(*agent, campId) : nullptr;
  if (!info) return;
  // A null icon leaves the present one in place, which covers a building without a table row.
  if (_speedWork && icon) _speedWork->SetIcon(*icon);
  if (info->StartTime < 1) {
    platform::uitk::SelectPage(_done, 0);
    platform::uitk::SelectPage(_working, 0);
  } else if (ChNow() < info->EndTime) {
    platform::uitk::SelectPage(_done, 0);
    platform::uitk::SelectPage(_working, 1);
    // The table's time as it stands: a shortened upgrade starts with a part-filled bar.
    const config::CampLevel* next = config::CampLevelTable::Instance().Get(campId, core::ServerNumber::HeldSum(info->Level, 1));
    // The duration is read from the row of the level being built: at level 4 that is row 5.
    // HeldSum keeps the step up from overflowing at the top of the integer range, and a missing
    // row gives a duration of 0.
    if (_speedWork) _speedWork->Assign(info->EndTime, next ? next->UpgradeCostSec : 0);
  } else {
    platform::uitk::SelectPage(_done, 1);
    platform::uitk::SelectPage(_working, 0);
  }
}

// The pages are chosen again when the camp or the help data changed, but the unit is updated on
// each tick so that its countdown keeps moving in between.
void CampSpeedWork::Tick(core::GameAgentBase& agent, std::int32_t campId, const std::string* icon) {
  if (H::IsCampDirty(agent, campId) || ChHelpChanged()) Show(campId, icon);
  if (_speedWork) _speedWork->ListenUpdate();
}

// ---- SLBHudCampRes ----

void SLBHudCampRes::DescribeFields(ui::BindFieldList& f) {
  SLBHudCamp::DescribeFields(f);
  f.Control("_rewardTip", _rewardTip);
  f.Control("_promptBubble", _promptBubble, "GButton");
  f.Controller("_hasPrompt", _hasPrompt);
  f.Controller("_fireTip", _fireTip);
  f.Transition("_showTip", _showTip);
  f.Control("_bar", _bar, "GProgressBar");
}

void SLBHudCampRes::ConstructFromResource() {
  SLBHudCamp::ConstructFromResource();
  if (_promptBubble) _promptBubble->OnClick().Add([this](platform::EventContext&) { OnClickPrompt(); });
  // The tip stays hidden until CheckAward has an award to show.
  if (_rewardTip) _rewardTip->SetVisible(false);
  if (_bar) {
    // These two sit inside the progress bar, so they are fetched from it here instead of being
    // bound with the item's own fields. Either may be null, and the code using them allows for
    // that.
    _icon = dynamic_cast<platform::GLoader*>(_bar->GetChild("bubbleIcon"));
    _isMax = _bar->GetController("isMax");
  }
}

void SLBHudCampRes::ResetAllControllers() {
  SLBHudCamp::ResetAllControllers();
  platform::uitk::SelectPage(_hasPrompt, 0);
  platform::uitk::SelectPage(_fireTip, 0);
}

// Gives the seconds of production so far, or 0 without a record or table row. Factory children ask
// the helper for their output time; other types count from the record's StartTime.
std::int32_t SLBHudCampRes::ProducedTime() const {
  const pbproto::CampInfo* info = CampInfo();
  if (!info) return 0;
  const config::Camp* row = config::CampTable::Instance().Get(info->CampId);
  if (!row) return 0;
  if (row->Type == pbproto::CampType::CampFactoryChild) {
    core::GameAgentBase* agent = ScreenAgent();
    return agent ? static_cast<std::int32_t>(H::GetSubResOutputTime(*agent, ID())) : 0;
  }
  // Subtracting as unsigned makes the arithmetic wrap instead of overflowing a signed integer,
  // whatever StartTime the record carries. A now of 1000 and a start of 400 give 600.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(ChNow()) - static_cast<std::uint32_t>(info->StartTime));
}

// The bar and its maximum are in minutes, cut down to whole ones. At 150 seconds the value is 2
// and the prompt shows if there is a product; at 59 seconds the value is 0 and the prompt stays
// off.
void SLBHudCampRes::ShowProduction() {
  const std::int32_t seconds = ProducedTime();
  const std::int32_t minutes = seconds / 60;
  platform::uitk::SelectPage(_hasPrompt, ProduceItemID() > 0 && seconds >= 60 ? 1 : 0);
  if (_bar) {
    _bar->SetMax(MaxProduceTime());
    _bar->SetValue(minutes);
  }
  platform::uitk::SelectPage(_isMax, static_cast<float>(minutes) >= MaxProduceTime() ? 1 : 0);
}

// A locked building just loses its prompt; the touch area, icon and bar are left alone until it is
// open.
void SLBHudCampRes::OnRefresh() {
  if (isLock) {
    platform::uitk::SelectPage(_hasPrompt, 0);
    return;
  }
  if (_touch) _touch->SetVisible(true);
  if (_icon) _icon->SetUrl(ChItemIcon(ProduceItemID()));
  ShowProduction();
}

void SLBHudCampRes::OnTick() {
  // Production grows with time and not through a data change, so waiting for a refresh would leave
  // the bar standing still.
  if (ProduceItemID() > 0) ShowProduction();
  CheckAward();
}

// Polled on each tick: when an award for this product and camp is found, its amount is shown first
// and _onGetAward is told last.
void SLBHudCampRes::CheckAward() {
  const std::int32_t itemId = ProduceItemID();
  const std::int32_t campId = ID();
  // Item and camp together: a second factory of the same item in one push finds its own entry.
  const pbproto::ItemShowInfo* entry = FindProductAward(itemId, &campId);
  if (!entry) return;
  ShowAwardTip(_rewardTip, itemId, entry->Num);
  if (_showTip) _showTip->Play();
  if (_onGetAward) _onGetAward(this);
}

// Filters out taps on a locked building, then hands over to OnBubbleClick, where the derived item
// sends its own request.
void SLBHudCampRes::OnClickPrompt() {
  if (isLock) return;
  OnBubbleClick();
}

// ---- SlgSubResourceHud ----

void SlgSubResourceHud::DescribeFields(ui::BindFieldList& f) {
  SLBHudCampRes::DescribeFields(f);
  work.Describe(f);
}

void SlgSubResourceHud::ConstructFromResource() {
  SLBHudCampRes::ConstructFromResource();
  // The wrapper is made around the button that the base class has bound, so the base construction
  // has to come first.
  if (_promptBubble) _bubble = ui::UIObjectWrap<platform::GComponent>::Create<SlgPromptBubble>(_promptBubble);
  work.Construct(*this);
}

bool SlgSubResourceHud::CheckRefreshDirty(core::GameAgentBase& agent) {
  return SLBHudCampRes::CheckRefreshDirty(agent) || H::IsResourceSubDirty(agent, ID());
}

// A missing row gives 0, which the base class takes as no product: the prompt stays off and OnTick
// skips the production display.
std::int32_t SlgSubResourceHud::ProduceItemID() const {
  const config::CampFactoryChild* row = config::CampFactoryChildTable::Instance().Get(ID());
  return row ? row->OutputItemID : 0;
}

// In minutes, to match the bar in ShowProduction; without an agent it is 0.
float SlgSubResourceHud::MaxProduceTime() const {
  core::GameAgentBase* agent = ScreenAgent();
  return agent ? static_cast<float>(H::GetSubResOutputMaxTimeMinture(*agent, ID())) : 0.0f;
}

void SlgSubResourceHud::OnBubbleClick() {
  if (core::GameAgentBase* agent = ScreenAgent()) H::ReqGetSubRes(*agent, ID());
}

void SlgSubResourceHud::OnRefresh() {
  SLBHudCampRes::OnRefresh();
  const config::Camp* row = CampConfig();
  work.Show(ID(), row ? &row->SpeedIcon : nullptr);
  core::GameAgentBase* agent = ScreenAgent();
  const std::int64_t amount = agent ? H::GetSubResOutput(*agent, ID()) : 0;
  // Replaces the page the base class has just chosen by elapsed time: here the amount ready to
  // collect decides. The order matters, and the next tick's ShowProduction sets the page by time
  // again.
  platform::uitk::SelectPage(_hasPrompt, amount > 0 ? 1 : 0);
  if (!_bubble) return;
  _bubble->SetMax(MaxProduceTime());
  // With nothing to collect, the bubble keeps its last number and icon, and the page chosen above
  // hides it.
  if (amount >= 1) {
    _bubble->SetBarValue(static_cast<float>(ProducedTime() / 60));
    _bubble->SetNum(player::UITextHelper::GetMoney(amount));
    if (const config::Item* item = config::ItemTable::Instance().Get(ProduceItemID())) _bubble->SetBubbleIcon(item->Icon);
  }
}

void SlgSubResourceHud::OnTick() {
  SLBHudCampRes::OnTick();
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  const config::Camp* row = CampConfig();
  work.Tick(*agent, ID(), row ? &row->SpeedIcon : nullptr);
  // The amount grows between refreshes, so the number is written anew on each tick.
  if (_bubble) _bubble->SetNum(player::UITextHelper::GetMoney(H::GetSubResOutput(*agent, ID())));
}

// ---- SlgResourceHud, SlgFirstAidHud ----

void SlgResourceHud::DescribeFields(ui::BindFieldList& f) {
  SLBHudCamp::DescribeFields(f);
  work.Describe(f);
}

void SlgResourceHud::ConstructFromResource() {
  SLBHudCamp::ConstructFromResource();
  work.Construct(*this);
}

// Adds an empty slot and the resource's own red dot to the base causes; each is asked only if
// those before it gave no point.
bool SlgResourceHud::CheckRedpoint() { return SLBHudCamp::CheckRedpoint() || H::HasEmptySlot(ID()) || H::ResourceRedDot(ID()); }

// Takes the empty slot as its one extra cause and leaves ResourceRedDot out.
bool SlgFirstAidHud::CheckRedpoint() { return SLBHudCamp::CheckRedpoint() || H::HasEmptySlot(ID()); }

bool SlgResourceHud::CheckRefreshDirty(core::GameAgentBase& agent) {
  return SLBHudCamp::CheckRefreshDirty(agent) || H::IsResourceDirty(agent, ID());
}

void SlgResourceHud::OnRefresh() {
  const config::Camp* row = CampConfig();
  // Needs no lock check: Show returns at once for a building without a record.
  work.Show(ID(), row ? &row->SpeedIcon : nullptr);
}

void SlgResourceHud::OnTick() {
  core::GameAgentBase* agent = ScreenAgent();
  const config::Camp* row = CampConfig();
  if (agent) work.Tick(*agent, ID(), row ? &row->SpeedIcon : nullptr);
}

// ---- SLBTownGateHud ----

void SLBTownGateHud::DescribeFields(ui::BindFieldList& f) {
  SLBHudCamp::DescribeFields(f);
  f.Wrap("_workingBuild", _workingBuild);
  f.Control("_finBuild", _finBuild, "GButton");
  f.Controller("_work", _work);
}

void SLBTownGateHud::ConstructFromResource() {
  SLBHudCamp::ConstructFromResource();
  if (_workingBuild) {
    // The id comes from the client parameters and not from the item's row, so it can be set this
    // early. The barracks item has to wait for OnInit to set its own.
    _workingBuild->SetSlgBuildingId(ChTownGateId());
    _workingBuild->SetCompleteCallback([this] { OnRefresh(); });
  }
  if (_finBuild) _finBuild->OnClick().Add([](platform::EventContext&) { H::ReqLevelUpComplete(ChTownGateId()); });
}

void SLBTownGateHud::ResetAllControllers() {
  SLBHudCamp::ResetAllControllers();
  platform::uitk::SelectPage(_work, 0);
}

// Flags and better parts count as well as the base causes, which is why CheckRefreshDirty below
// also watches the part and flag data.
bool SLBTownGateHud::CheckRedpoint() {
  core::GameAgentBase* agent = ScreenAgent();
  // The parts of the town gate's own camp (TownGateId), whatever the item's row id.
  return SLBHudCamp::CheckRedpoint() || (agent && H::IsFlagRedDot(*agent)) || H::HasPartUnitIsBetterByID(ChTownGateId());
}

bool SLBTownGateHud::CheckRefreshDirty(core::GameAgentBase& agent) {
  return SLBHudCamp::CheckRefreshDirty(agent) || agent.Get<SlgBWarCollegeData>().IsDirty() || ChHelpChanged() ||
         agent.Get<SlgBPartData>().IsDirty() || agent.Get<SlgBTownGateData>().IsDirty(SlgBTownGateDataFlag::Flag);
}

void SLBTownGateHud::OnRefresh() { ChUpgradeBar(isLock, _work, _workingBuild.get(), ChTownGateId()); }

void SLBTownGateHud::OnTick() {
  // Drives the countdown; its completion callback then calls OnRefresh, as no data change would
  // announce the end.
  if (_workingBuild) _workingBuild->Update();
}

// ---- SlgMainCoachHud ----

void SlgMainCoachHud::DescribeFields(ui::BindFieldList& f) {
  SLBHudCamp::DescribeFields(f);
  f.Controller("_work", _work);
  f.Wrap("_upgradeBar", _upgradeBar);
  f.Control("_finish", _finish, "GButton");
  f.Control("_levelUp", _levelUp, "GButton");
}

void SlgMainCoachHud::ConstructFromResource() {
  SLBHudCamp::ConstructFromResource();
  if (_finish) _finish->OnClick().Add([this](platform::EventContext&) { H::ReqLevelUpComplete(ID()); });
  if (_levelUp) {
    // The building's id goes along as the dialog's argument and tells the screen which barracks to
    // start on.
    _levelUp->OnClick().Add([this](platform::EventContext&) { CampDialogs::Open("SlgBuildingCoachDialog", ID()).Forget(); });
  }
}

// Each barracks has an id of its own, so the bar is tied to it here, after the base set-up, and
// not during construction.
void SlgMainCoachHud::OnInit() {
  SLBHudCamp::OnInit();
  if (_upgradeBar) {
    _upgradeBar->SetSlgBuildingId(ID());
    _upgradeBar->SetCompleteCallback([this] { OnRefresh(); });
  }
}

// The lock is tested before the parts are searched, so a locked barracks gets no point from them.
bool SlgMainCoachHud::CheckRedpoint() { return SLBHudCamp::CheckRedpoint() || (!isLock && H::HasPartUnitIsBetterByID(ID())); }

bool SlgMainCoachHud::CheckRefreshDirty(core::GameAgentBase& agent) {
  return SLBHudCamp::CheckRefreshDirty(agent) || H::IsPartDataDirty() || ChHelpChanged();
}

void SlgMainCoachHud::OnRefresh() { ChUpgradeBar(isLock, _work, _upgradeBar.get(), ID()); }

void SlgMainCoachHud::OnTick() {
  if (_upgradeBar) _upgradeBar->Update();
}

// ---- SlgWarCollegeHud ----

void SlgWarCollegeHud::DescribeFields(ui::BindFieldList& f) {
  SLBHudCamp::DescribeFields(f);
  f.Wrap("_working", _working);
  f.Wrap("_workingBuild", _workingBuild);
  f.Control("_fin", _fin, "GButton");
  f.Control("_finBuild", _finBuild, "GButton");
  f.Controller("_work", _work);
}

// Two bars share this item: _working follows the research and _workingBuild the upgrade of the
// college itself. Each asks for a redraw when it completes, so that the next page is chosen.
void SlgWarCollegeHud::ConstructFromResource() {
  SLBHudCamp::ConstructFromResource();
  if (_working) _working->SetCompleteCallback([this] { OnRefresh(); });
  if (_workingBuild) {
    _workingBuild->SetCompleteCallback([this] { OnRefresh(); });
    _workingBuild->SetSlgBuildingId(ChWarCollegeId());
  }
  if (_fin) _fin->OnClick().Add([this](platform::EventContext&) { FinishAsync(); });
  if (_finBuild) _finBuild->OnClick().Add([](platform::EventContext&) { H::ReqLevelUpComplete(ChWarCollegeId()); });
}

void SlgWarCollegeHud::ResetAllControllers() {
  SLBHudCamp::ResetAllControllers();
  platform::uitk::SelectPage(_work, 0);
}

bool SlgWarCollegeHud::CheckRefreshDirty(core::GameAgentBase& agent) {
  return SLBHudCamp::CheckRefreshDirty(agent) || agent.Get<SlgBWarCollegeData>().IsDirty() || ChHelpChanged();
}

void SlgWarCollegeHud::OnRefresh() {
  if (isLock) {
    platform::uitk::SelectPage(_work, 0);
    return;
  }
  const std::int32_t research = H::GetResearchState();
  // Research states 0, 1 and 2 land on pages 1, 2 and 3. Page 1 is provisional: with no research,
  // the upgrade check below may replace it with 4 for one in progress or 5 for a finished one.
  platform::uitk::SelectPage(_work, research + 1);
  if (research == 1 && _working) _working->Refresh();
  // A research on show keeps the building's own upgrade out of sight.
  if (research != 0) return;
  using S = SlgBuildingHelper::CampBuildingState;
  const S state = H::GetCurBuildingState(ChWarCollegeId());
  if (state == S::Help || state == S::SpeedUp) {
    // Brings the upgrade bar up to date before its page comes into view.
    if (_workingBuild) _workingBuild->Refresh();
    platform::uitk::SelectPage(_work, 4);
  } else if (state == S::FinsihUpgrade) {
    platform::uitk::SelectPage(_work, 5);
  }
}

void SlgWarCollegeHud::OnTick() {
  // Both bars are updated whichever page is on show, so a hidden countdown also reaches its end.
  if (_working) _working->Update();
  if (_workingBuild) _workingBuild->Update();
}

void SlgWarCollegeHud::FinishAsync() {
  // The collect; its result opens from the push that records it (a refused collect shows none).
  if (core::GameAgentBase* agent = ScreenAgent()) {
    // The talent id is read now, before the collect goes out, so that the watch knows which result
    // to expect.
    WarCollegeResultWatch::CollectAndExpect(*agent, H::GetInResearchTalentId(*agent));
  }
}

// ---- SlgMainCityHud ----

void SlgMainCityHud::DescribeFields(ui::BindFieldList& f) {
  SLBHudCamp::DescribeFields(f);
  f.Controller("_hasPrompt", _hasPrompt);
  f.Control("_promptBubble", _promptBubble);
}

void SlgMainCityHud::ConstructFromResource() {
  SLBHudCamp::ConstructFromResource();
  // Without a bubble there is nothing to hook up; OnRefresh makes the same check before it draws.
  if (!_promptBubble) return;
  _promptBubble->OnClick().Add([this](platform::EventContext&) { OnBubbleClick(); });
  _promptBubble->SetNumController(1);
  _promptBubble->SetUrl(config::ClientParameterTable::SavagesIcon);
}

void SlgMainCityHud::ResetAllControllers() {
  platform::uitk::SelectPage(_hasPrompt, 0);
  SLBHudCamp::ResetAllControllers();
}

bool SlgMainCityHud::CheckRefreshDirty(core::GameAgentBase& agent) {
  return SLBHudCamp::CheckRefreshDirty(agent) || H::IsCityDataDirty();
}

void SlgMainCityHud::OnRefresh() {
  const pbproto::CampCityInfo* city = H::GetCampCityInfo();
  if (_promptBubble) {
    // The maximum and the full mark are cleared first, so a missing city record or level row does
    // not leave old values on the bubble.
    _promptBubble->SetBarMax(0);
    _promptBubble->SetMaxState(0);
    const pbproto::CampInfo* info = CampInfo();
    const config::CampCityLevel* row = info ? config::CampCityLevelTable::Instance().Get(info->Level) : nullptr;
    if (city && row) {
      _promptBubble->SetBarValue(static_cast<double>(city->TempPeople));
      _promptBubble->SetBarMax(row->TempMaxPeople);
      // Reaching the limit already counts as full: with TempMaxPeople 50, the mark is off at 49
      // and on at 50.
      _promptBubble->SetMaxState(city->TempPeople >= row->TempMaxPeople ? 1 : 0);
      if (_promptBubble->_bubbleNum) _promptBubble->_bubbleNum->SetText(std::to_string(city->TempPeople));
    } else if (_promptBubble->_bubbleNum) {
      _promptBubble->_bubbleNum->SetText("0");
    }
  }
  // The bubble appears as soon as people are waiting, even if the level row was missing above and
  // its number reads 0.
  platform::uitk::SelectPage(_hasPrompt, city && city->TempPeople > 0 ? 1 : 0);
}

void SlgMainCityHud::OnBubbleClick() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  pbproto::CampCityRequest request;
  request.reqType = pbproto::CampCityRequestType::CampCityReqReceivePeople;
  // This request collects for the whole city, so no building is named. The residence item sends
  // its own id instead.
  request.CampId = 0;
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, request);
  // The effect starts as soon as the request is sent and does not wait for an answer.
  ModelHelper::PlayOneShot(PeopleEffect, {-10.5f, -13.7f, -1.0f}, -1.0f, "idle", false, 0.3f);
}

// ---- SlgMainCivilianResidenceiHud ----

void SlgMainCivilianResidenceiHud::DescribeFields(ui::BindFieldList& f) {
  SLBHudCamp::DescribeFields(f);
  f.Controller("_hasPrompt", _hasPrompt);
  f.Control("_promptBubble", _promptBubble);
  f.Control("_rewardTip", _rewardTip);
  f.Transition("_showTip", _showTip);
  f.Controller("_fireTip", _fireTip);
  f.Control("_levelUp", _levelUp, "GButton");
}

void SlgMainCivilianResidenceiHud::ConstructFromResource() {
  SLBHudCamp::ConstructFromResource();
  if (_promptBubble) {
    _promptBubble->OnClick().Add([this](platform::EventContext&) { OnBubbleClick(); });
    _promptBubble->SetUrl(config::ClientParameterTable::InhabitantIcon);
  }
  // The handler checks once more whether the level-up is possible before it opens anything.
  if (_levelUp) _levelUp->OnClick().Add([this](platform::EventContext&) { CanLevelUp(); });
}

void SlgMainCivilianResidenceiHud::ResetAllControllers() {
  platform::uitk::SelectPage(_hasPrompt, 0);
  SLBHudCamp::ResetAllControllers();
}

const pbproto::CampCityHouseInfo* SlgMainCivilianResidenceiHud::CityHouseInfo() const { return H::GetCityHouseInfo(ID()); }

void SlgMainCivilianResidenceiHud::OnInit() {
  SLBHudCamp::OnInit();
  // Sets the baseline for the change detection in OnRefresh; without it, the residents already
  // there would be announced as new arrivals.
  if (const pbproto::CampCityHouseInfo* house = CityHouseInfo()) people = house->People;
  platform::uitk::SelectPage(_fireTip, 0);
}

bool SlgMainCivilianResidenceiHud::CheckRefreshDirty(core::GameAgentBase& agent) {
  return SLBHudCamp::CheckRefreshDirty(agent) || H::IsCampCampCityHouseDirtById(ID()) || H::IsCityDataDirty();
}

// Works in two steps: first it chooses between the level-up mark and the settle bubble, then it
// compares the population with the last one shown and announces the difference. The level-up
// branch returns before the second step and leaves the baseline alone, so the difference is kept
// for a later refresh.
void SlgMainCivilianResidenceiHud::OnRefresh() {
  if (_promptBubble) _promptBubble->SetNumController(0);
  core::GameAgentBase* agent = ScreenAgent();
  const pbproto::CampInfo* info = CampInfo();
  const pbproto::CampCityHouseInfo* house = CityHouseInfo();
  // Cleared up front, because just one of the branches below sets the mark again.
  platform::uitk::SelectPage(_canLvUp, 0);
  const pbproto::CampCityInfo* city = H::GetCampCityInfo();
  if (house && city && info) {
    if (const config::CampCityHouseLevel* row = config::CampCityHouseLevelTable::Instance().Get(info->CampId, info->Level)) {
      if (agent && H::CanLevelUp(*agent, ID())) {
        // The level-up mark stands instead of the settle bubble; population changes wait.
        platform::uitk::SelectPage(_hasPrompt, 0);
        platform::uitk::SelectPage(_canLvUp, 1);
        return;
      }
      // Settling needs both free room and someone waiting. A house with 25 of 50 places taken and
      // 3 people in the city shows the bubble; a full house or an empty city hides it.
      platform::uitk::SelectPage(_hasPrompt, house->People < row->TempMaxPeople && city->People >= 1 ? 1 : 0);
    }
  } else {
    platform::uitk::SelectPage(_hasPrompt, 0);
  }
  // An empty house and an unchanged number are passed over, and neither moves the baseline.
  if (!house || house->People == 0 || house->People == people) return;
  platform::uitk::SelectPage(_fireTip, 1);
  // The populations are the server's: the change and the total before it are held at the ends.
  const std::int64_t delta = core::ServerNumber::HeldDifference(house->People, people);
  // The baseline moves before anything is shown, so a second refresh with the same number stays
  // silent.
  people = house->People;
  const std::int64_t total = H::GetAllHousePeople();
  // The total already includes the change, so the earlier total is worked backwards: a house going
  // from 20 to 25 with 100 people overall is shown as 95 to 100.
  DisplayTownRatingToast(core::ServerNumber::HeldDifference(total, delta), total).Forget();
  ShowAwardTip(_rewardTip, data::ClientParameterFields::SlgHumanId, delta);
  if (_showTip) {
    // Stopping first lets a second change restart the animation while the first is still playing.
    _showTip->Stop(false);
    _showTip->Play();
  }
}

void SlgMainCivilianResidenceiHud::OnBubbleClick() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  pbproto::CampCityRequest request;
  request.reqType = pbproto::CampCityRequestType::CampCityReqSettlePeople;
  request.CampId = ID();
  net::NetProtoBridge::Send(agent->Get<net::NetClientNode>().mainConn, request);
}

// Despite its name, it returns nothing: it opens the upgrade dialog. The condition is tested at
// the tap because money or items may have been spent since the mark was drawn.
void SlgMainCivilianResidenceiHud::CanLevelUp() {
  core::GameAgentBase* agent = ScreenAgent();
  if (agent && H::CanLevelUp(*agent, ID())) CampDialogs::Open("SlgUpgradeDialog", ID()).Forget();
}

platform::Task<> SlgMainCivilianResidenceiHud::DisplayTownRatingToast(std::int64_t before, std::int64_t after) {
  // A change that arrives while the population dialog is opening or open gets no toast of its own,
  // and it is not queued for later.
  if (before == after || ui::UIDialogManager::Instance().IsOpeningOrOpend("PopulationDialog")) co_return;
  // The item may go while the toast waits: the toast needs nothing of it.
  co_await platform::Yield();
  auto dialog = co_await ui::UIHelper::OpenDialog<player::PopulationDialog>("PopulationDialog");
  if (dialog) dialog->Assign(before, after);
}

// ---- SlgFlagHud ----

void SlgFlagHud::DescribeFields(ui::BindFieldList& f) {
  SLBHudCamp::DescribeFields(f);
  f.Controller("_flagState", _flagState);
  f.Control("_loader", _loader, "GLoader3D");
  f.Control("_vfx", _vfx, "GLoader3D");
}

void SlgFlagHud::OnInit() {
  SLBHudCamp::OnInit();
  // The last two digits of the id are the slot number, so an id ending in 07 belongs to slot 7.
  // The slot and table lookups below use this number.
  _slotId = ID() % 100;
}

const pbproto::CampFlagSlotInfo* SlgFlagHud::Slot() const {
  core::GameAgentBase* agent = ScreenAgent();
  return agent ? H::GetFlagSlot(*agent, _slotId) : nullptr;
}

// Goes by the slot record instead of the camp record used in the base class; a missing slot counts
// as locked.
bool SlgFlagHud::CheckIsLock() {
  const pbproto::CampFlagSlotInfo* slot = Slot();
  return !slot || !slot->Unlock;
}

// Here the answer means that the slot holds no flag; Unlock is not looked at.
bool SlgFlagHud::CheckCanUnlock() {
  const pbproto::CampFlagSlotInfo* slot = Slot();
  return slot && slot->FlagId < 1;
}

// Replaces the base list instead of adding to it: flags redraw on flag data alone, so money, item
// or builder changes pass them by.
bool SlgFlagHud::CheckRefreshDirty(core::GameAgentBase& agent) {
  return agent.Get<SlgBTownGateData>().IsDirty(SlgBTownGateDataFlag::Flag);
}

void SlgFlagHud::OnRefresh() {
  SetClickCallback([this](SLBHUDBaseItem*) { OnEntityClick(); });
  // Slots below 7 keep rotation 0; from slot 7 on the item is turned half way round.
  rotationY = _slotId < 7 ? 0.0f : -180.0f;
  core::GameAgentBase* agent = ScreenAgent();
  const pbproto::CampFlagSlotInfo* slot = Slot();
  if (agent && slot && slot->Unlock && slot->FlagId > 0) {
    // Page 2 shows a planted flag, and it is chosen only if the controller has at least three
    // pages.
    if (_flagState && _flagState->PageCount() > 2) _flagState->SetSelectedIndex(2);
    const pbproto::CampFlagInfo flag = H::GetFlag(*agent, slot->FlagId);
    if (const config::CampFlagStar* star = H::GetFlagStarConfig(flag.Id, flag.Star); star && _loader) {
      ui::UIHelper::LoadSpineModel(_loader, star->Spine, 1.0f).Forget();
    }
    return;
  }
  // Reached when no flag stands in the slot: page 1 invites planting if the slot is open and a
  // flag can be planted, and page 0 covers the rest.
  platform::uitk::SelectPage(_flagState, agent && slot && slot->Unlock && H::CanPlantFlag(*agent) ? 1 : 0);
}

// The cache is a one-time message shared by the flag items. The item whose slot matches takes it,
// and the others leave it for its owner.
void SlgFlagHud::OnTick() {
  core::GameAgentBase* agent = ScreenAgent();
  if (!agent) return;
  auto& cache = agent->Get<SlgBTownGateData>().plantFlagCache;
  if (!cache || cache->Id != _slotId) return;
  // Emptied before the jump and the effect, so that the next tick does not play them again.
  cache.reset();
  H::JumpToBuilding(ID());
  if (_vfx) {
    ui::PlayVFXOneShot(_vfx, 0);
    ++vfxPlays;
  }
}

void SlgFlagHud::OnEntityClick() {
  const pbproto::CampFlagSlotInfo* slot = Slot();
  if (slot && slot->Unlock) {
    const char* name = slot->FlagId < 1 ? "SlgPlantFlagDialog" : "SlgFlagInfoDialog";
    // Name and record are passed by value: the dialog opens later, and a push in the meantime may
    // replace the slot that the pointer refers to.
    [](std::string dialogName, pbproto::CampFlagSlotInfo record) -> platform::Task<> {
      // By row name as the class registered for it, so that the flag screens can take the slot.
      auto dialog = co_await CampDialogs::Open(dialogName, record.Id);
      // The service is optional, and a dialog that failed to open gets no slot.
      if (dialog && CampServices::Get().assignFlagSlot) CampServices::Get().assignFlagSlot(*dialog, record);
    }(name, *slot)
                                                                        .Forget();
    return;
  }
  // From here on the slot is locked, so the tap gives just a tip with the level that unlocks it;
  // without a table row the level reads 0.
  const std::string text = config::SystemTipTable::Instance().Get("TownGateFlagUnlockTip");
  const config::CampFlagSlot* row = config::CampFlagSlotTable::Instance().Get(_slotId);
  ui::UIHelper::ShowTip(core::CompositeFormat::Format(text, row ? row->LvUnlock : 0)).Forget();
}

// ---- SlgFlagHudVisit ----

void SlgFlagHudVisit::DescribeFields(ui::BindFieldList& f) {
  SLBHudVisit::DescribeFields(f);
  f.Controller("_flagState", _flagState);
  f.Control("_loader", _loader, "GLoader3D");
}

void SlgFlagHudVisit::Init(const config::ISLBConfig* config, std::shared_ptr<const pbproto::ISLBInfo> slbInfo) {
  SLBHudVisit::Init(config, std::move(slbInfo));
  // Takes the slot number from the config id in the same way as SlgFlagHud; without a config it is
  // 0.
  _slotId = config ? config->GetID() % 100 : 0;
}

void SlgFlagHudVisit::Refresh() {
  // The cast gives null both for no record and for one of another type, and then nothing is drawn,
  // not even the base part.
  const auto* info = dynamic_cast<const pbproto::CampInfo*>(SLBInfo.get());
  if (!info) return;
  SLBHudVisit::Refresh();
  // The same page that SlgFlagHud uses for a planted flag, set without checking the slot state.
  platform::uitk::SelectPage(_flagState, 2);
  // A visited base carries the planted flag's id in the record's Skin, shown at star 0.
  if (const config::CampFlagStar* star = H::GetFlagStarConfig(info->Skin, 0); star && _loader) {
    ui::UIHelper::LoadSpineModel(_loader, star->Spine, 1.0f).Forget();
  }
}

// Has to run before any of these items is created, because the factory picks the class by url at
// creation. The urls must match the package's item names exactly.
void RegisterCampHud() {
  using platform::UIObjectFactory;
  // Each maker returns a new object on every call, so no two buildings share an item.
  auto add = [](const char* url, auto make) { UIObjectFactory::SetPackageItemExtension(url, make); };
  add("ui://Slb_Entrance/Unit_Hud_WallDoor", [] { return std::make_shared<SLBHudCamp>(); });
  add("ui://Slb_Entrance/Unit_Hud_TownGate", [] { return std::make_shared<SLBTownGateHud>(); });
  add("ui://Slb_Entrance/Unit_Hud_MainCity", [] { return std::make_shared<SlgMainCityHud>(); });
  add("ui://Slb_Entrance/Unit_Hud_CivilianResidencei", [] { return std::make_shared<SlgMainCivilianResidenceiHud>(); });
  add("ui://Slb_Entrance/Unit_Hud_Coach", [] { return std::make_shared<SlgMainCoachHud>(); });
  add("ui://Slb_Entrance/SlgResourceHud", [] { return std::make_shared<SlgResourceHud>(); });
  add("ui://Slb_Entrance/SlgSubResourceHud", [] { return std::make_shared<SlgSubResourceHud>(); });
  add("ui://Slb_Entrance/Unit_Hud_FirstAid", [] { return std::make_shared<SlgFirstAidHud>(); });
  add("ui://Slb_Entrance/Unit_Hud_WarCollege", [] { return std::make_shared<SlgWarCollegeHud>(); });
  add("ui://Slb_Entrance/Unit_Hud_Flag", [] { return std::make_shared<SlgFlagHud>(); });
  add("ui://Slb_Entrance/Unit_HudVisit_Flag", [] { return std::make_shared<SlgFlagHudVisit>(); });
}

}  // namespace camp
