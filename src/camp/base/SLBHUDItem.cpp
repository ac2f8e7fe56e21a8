/*
 * Binds a label's child controls, routes taps to one stored callback, and turns the virtual checks
 * into controller pages. After Init has stored the configuration row, Update drives everything: it
 * refreshes when CheckRefreshDirty reports a change, then ticks while isLock is false. Refresh
 * computes isLock and canUnlock first because the later page choices depend on them, and it calls
 * OnRefresh last so that derived items can adjust the result.
 */
#include "camp/base/SLBHUDItem.h"

#include <utility>

#include "camp/base/SLBHudPanel.h"
#include "camp/buildings/CampDialogs.h"
#include "config/Building.h"
#include "config/ISLBConfig.h"
#include "core/CompositeFormat.h"
#include "core/GameAgentBase.h"
#include "core/Log.h"
#include "platform/tasks/Delay.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/ControllerPage.h"
#include "platform/uitk/UIObjectFactory.h"

namespace camp {

namespace {}  // namespace

void SLBHUDBaseItem::DescribeFields(ui::BindFieldList& f) {
  f.Control("_touch", _touch);
  f.Control("_buildName", _buildName);
}

void SLBHUDBaseItem::ConstructFromResource() { ui::UIControlBinding::BindFields(this, this); }

void SLBHUDBaseItem::Init(const config::ISLBConfig* config, std::shared_ptr<const pbproto::ISLBInfo> slbInfo) {
  Config = config;
  SLBInfo = std::move(slbInfo);
}

void SLBHUDBaseItem::SetClickCallback(ClickAction clickAction) {
  _onClick = std::move(clickAction);
  // A subscription id of 0 means no handler is attached. Repeated calls therefore replace the
  // callback without stacking handlers, and one tap fires it once.
  if (clickOnSelf_ == 0) clickOnSelf_ = GButton::OnClick().Add([this](platform::EventContext&) { OnClick(); });
  if (!_touch) return;
  if (_touch->Visible()) {
    // Only the tap area reacts.
    if (clickOnTouch_ == 0) clickOnTouch_ = _touch->OnClick().Add([this](platform::EventContext&) { OnClick(); });
    // The self handler added above is dropped again here; otherwise a tap on the area could also
    // reach the button and run the callback twice.
    GButton::OnClick().Remove(clickOnSelf_);
    clickOnSelf_ = 0;
  } else if (clickOnTouch_ != 0) {
    _touch->OnClick().Remove(clickOnTouch_);
    clickOnTouch_ = 0;
  }
}

void SLBHUDBaseItem::OnClick() {
  if (_onClick) _onClick(this);
}

SLBHUDItem::SLBHUDItem() = default;
SLBHUDItem::~SLBHUDItem() { *alive_ = false; }

void SLBHUDItem::DescribeFields(ui::BindFieldList& f) {
  f.Controller("_state", _state);
  f.Controller("_redDot", _redDot);
  f.Controller("_point", _point);
  f.Controller("_canLvUp", _canLvUp);
  f.Controller("_inWait", _inWait);
  f.Control("_name", _name);
  f.Control("_levelUpBtn", _levelUpBtn);
  SLBHUDBaseItem::DescribeFields(f);
}

void SLBHUDItem::ConstructFromResource() {
  SLBHUDBaseItem::ConstructFromResource();
  if (_levelUpBtn) _levelUpBtn->OnClick().Add([this](platform::EventContext&) { OnClickLevelUp(); });
  // Layouts without their own red dot controller borrow the one inside _name. This must precede
  // the reset so that the borrowed controller also starts on page 0.
  if (!_redDot && _name) _redDot = _name->GetController("redDot");
  ResetAllControllers();
}

void SLBHUDItem::ResetAllControllers() {
  platform::uitk::SelectPage(_state, 0);
  platform::uitk::SelectPage(_redDot, 0);
  platform::uitk::SelectPage(_point, 0);
  platform::uitk::SelectPage(_canLvUp, 0);
  platform::uitk::SelectPage(_inWait, 0);
}

std::int32_t SLBHUDBaseItem::ProduceItemID() const { return Config ? Config->GetProduceItemID() : 0; }

std::int32_t SLBHUDItem::ID() const { return Config ? Config->GetID() : 0; }

bool SLBHUDItem::IsBuilding() const { return dynamic_cast<const config::Building*>(Config) != nullptr; }

void SLBHUDItem::Init(const config::ISLBConfig* config, std::shared_ptr<const pbproto::ISLBInfo> slbInfo) {
  SLBHUDBaseItem::Init(config, std::move(slbInfo));
  OnInit();
}

void SLBHUDItem::Update() {
  if (!Config) return;
  core::GameAgentBase* agent = core::GameAgentBase::Default();
  // Refreshing before the lock test lets an item that has just been unlocked tick in the same
  // frame.
  if (agent && CheckRefreshDirty(*agent)) Refresh();
  if (!isLock) {
    ++ticks;
    OnTick();
  }
}

void SLBHUDItem::Refresh() {
  isLock = CheckIsLock();
  // CheckCanUnlock is asked only while locked, so canUnlock is never true for an unlocked item.
  canUnlock = isLock && CheckCanUnlock();
  // Page 2 is unlocked, page 1 locked but ready to unlock, page 0 locked.
  platform::uitk::SelectPage(_state, !isLock ? 2 : canUnlock ? 1 : 0);
  platform::uitk::SelectPage(_point, isLock && canUnlock ? 1 : 0);
  if (_buildName && Config) {
    const config::SlbNameOption option = Config->GetNameOption();
    if (platform::GComponent* parent = _buildName->Parent()) parent->SetVisible(option != config::SlbNameOption::None);
    if (option == config::SlbNameOption::NameWithLevel) {
      // With the name "Farm" and level 3 this shows "Farm Lv.3".
      _buildName->SetText(core::CompositeFormat::Format("{0} Lv.{1}", Config->GetName(), GetLevel()));
    } else if (option == config::SlbNameOption::Name) {
      _buildName->SetText(Config->GetName());
    }
  }
  platform::uitk::SelectPage(_redDot, canUnlock || CheckRedpoint() ? 1 : 0);
  platform::uitk::SelectPage(_canLvUp, !isLock && CheckCanUpgrade() ? 1 : 0);
  platform::uitk::SelectPage(_inWait, 0);
  // The queue is asked only when the controller has a second page to show.
  if (_inWait && _inWait->PageCount() > 1 && CheckInWaitQueue()) _inWait->SetSelectedIndex(1);
  OnRefresh();
}

void SLBHUDItem::OnClickLevelUp() { CampDialogs::Open("SlgUpgradeDialog", ID()).Forget(); }

void SLBHUDItem::SetPointShow(bool value) { PointSequence(value).Forget(); }

platform::Task<> SLBHUDItem::PointSequence(bool value) {
  // The item may be disposed while the sequence waits: it then ends quietly.
  std::weak_ptr<bool> alive = alive_;
  co_await platform::Yield();
  co_await platform::Yield();
  // The flag is tested before IsDisposed because that call reads the item itself, which may
  // already be destroyed. The test is repeated after the delay for the same reason.
  if (auto a = alive.lock(); !a || !*a || IsDisposed()) co_return;
  platform::uitk::SelectPage(_point, value ? 1 : 0);
  co_await platform::Delay(3.0f);
  if (auto a = alive.lock(); !a || !*a || IsDisposed()) co_return;
  // True shows page 1 for three seconds and then page 0; false ends on page 0 as well.
  platform::uitk::SelectPage(_point, 0);
}

void RegisterSLBHud() {
  using platform::UIObjectFactory;
  UIObjectFactory::SetPackageItemExtension("ui://Slb_Entrance/SLBHudPanel", [] { return std::make_shared<SLBHudPanel>(); });
  UIObjectFactory::SetPackageItemExtension("ui://Slb_Entrance/Unit_Hud", [] { return std::make_shared<SLBHUDItem>(); });
}

}  // namespace camp
