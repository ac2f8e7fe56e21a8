/*
 * Keeps one shared wrapper for each GUI component and runs its taps: Assign stores a page's counts
 * and reward action and redraws, a tap goes through ClickAd to WatchAd, and Award calls the
 * action. ShowAdState and WatchAd read the cards afresh and use the same two limits, _totalCount
 * and _totalCount + ForeverAdNum, so a change to one has to be made in the other. Award sets
 * _pending and Assign clears it.
 */
#include "activity/ads/AdComponent.h"

#include <algorithm>
#include <vector>

#include "commerce/MonthCardData.h"
#include "config/SystemTipID.h"
#include "core/GameAgent.h"
#include "data/params/ActivityAds.h"
#include "platform/uitk/Controller.h"
#include "platform/uitk/GBasicControls.h"
#include "player/UITextHelper.h"
#include "sdk/ADSDKHelper.h"
#include "sdk/VideoAdUtils.h"
#include "ui/UIDialogManager.h"
#include "ui/UIHelper.h"

namespace activity {

namespace detail_AdComponent {

// The entry holds the wrapper strongly and the component weakly, so the registry does not prolong
// a component's life; an expired weak pointer marks an entry to drop.
struct Bound {
  Bound(std::weak_ptr<platform::GObject> c, std::shared_ptr<AdComponent> w) : component(std::move(c)), wrap(std::move(w)) {}
  std::weak_ptr<platform::GObject> component;
  std::shared_ptr<AdComponent> wrap;
};

std::vector<Bound>& Registry() {
  static std::vector<Bound> bound;
  return bound;
}

bool MonthCard() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && commerce::MonthCardHelper::InActiveBuyMonthCard(*agent);
}

bool ForeverCard() {
  core::GameAgent* agent = core::GameAgent::Default();
  return agent && commerce::MonthCardHelper::InActiveBuyForeverCard(*agent);
}

}  // namespace detail_AdComponent

namespace dac = detail_AdComponent;

std::shared_ptr<AdComponent> AdComponent::On(platform::GComponent* component) {
  if (!component) return nullptr;
  std::vector<dac::Bound>& bound = dac::Registry();
  // Dead entries are dropped only here, so a wrapper can outlast its component until the next
  // call.
  std::erase_if(bound, [](const dac::Bound& b) { return b.component.expired(); });
  for (const dac::Bound& b : bound) {
    if (b.component.lock().get() == component) return b.wrap;
  }
  auto wrap = Create<AdComponent>(component);
  bound.emplace_back(component->weak_from_this(), wrap);
  return wrap;
}

void AdComponent::DescribeFields(ui::BindFieldList& f) {
  f.Control("_btnAd", _btnAd, "GButton");
  f.Control("_btnFreeAd", _btnFreeAd, "GButton");
  f.Controller("_ad", _ad);
  f.Control("_clickText", _clickText, "GGraph");
  f.Control("_title", _title, "GTextField");
  f.Control("_onMoreTips", _onMoreTips, "GTextField");
}

void AdComponent::InitComponent() {
  if (_btnAd) _btnAd->OnClick().Add([this](platform::EventContext&) { ClickAd(); });
  if (_btnFreeAd) _btnFreeAd->OnClick().Add([this](platform::EventContext&) { ClickAd(); });
  if (_clickText) _clickText->OnClick().Add([this](platform::EventContext&) { Jump(); });
}

void AdComponent::Assign(std::int32_t adCount, std::int32_t totalCount, std::string adUnitId, std::function<void()> awardAction) {
  _curCount = adCount;
  _totalCount = totalCount;
  _adUnitId = std::move(adUnitId);
  _awardAction = std::move(awardAction);
  _pending = false;
  ShowAdState();
}

void AdComponent::ShowAdState() {
  const std::int32_t extra = config::ClientParameterTable::ForeverAdNum;
  const bool month = dac::MonthCard();
  const bool forever = dac::ForeverCard();
  // Page 5 stands once both limits are reached. With _totalCount 3 and ForeverAdNum 2, count 2
  // gives page 0 or 1, count 4 gives 2, 3 or 4, and count 5 gives 5.
  int page = 5;
  if (_curCount < _totalCount) {
    page = month ? 1 : 0;
  } else if (_curCount < _totalCount + extra) {
    page = !forever ? 2 : (month ? 4 : 3);
  }
  if (_ad && page < _ad->PageCount()) _ad->SetSelectedIndex(page);
}

void AdComponent::ClickAd() {
  // The callback runs on each tap, even one that WatchAd then refuses.
  if (_breakAction) _breakAction();
  WatchAd();
}

void AdComponent::Award() {
  // One reward per count the page assigned: the server grants it and the page assigns the new count.
  if (_pending || !_awardAction) return;
  // Raised before the action runs, so a tap made from within the action is already refused.
  _pending = true;
  _awardAction();
}

void AdComponent::WatchAd() {
  const std::int32_t extra = config::ClientParameterTable::ForeverAdNum;
  // This silent return precedes the card check, so the tip appears only while the permanent card
  // would still give extra watches.
  if (_curCount >= _totalCount + extra || _pending) return;
  if (_curCount >= _totalCount && !dac::ForeverCard()) {
    player::SystemTipHelper::Show(config::SystemTipID::AdExtraCntTip);
    return;
  }
  if (dac::MonthCard()) {
    Award();
    return;
  }
  // The video can end after the wrapper is gone; the weak pointer then turns the late callback
  // into nothing.
  std::weak_ptr<AdComponent> self = weak_from_this();
  sdk::VideoAdUtils::ShowAsync(
      sdk::AdSDK::Instance().videoAd, _adUnitId,
      [self] {
        if (auto s = self.lock()) s->Award();
      },
      _failAction)
      .Forget();
}

void AdComponent::Jump() {
  if (_breakAction) _breakAction();
  ui::UIConfig dialog = ui::UIHelper::GetConfig("MonthCardComponent");
  if (dialog.DialogName.empty()) return;
  ui::UIDialogManager::Instance().Open(std::move(dialog), {}).Forget();
}

void AdComponent::SetOnMoreTips(const std::string& text) {
  if (_onMoreTips) _onMoreTips->SetText(text);
}

void AdComponent::SetTitle(const std::string& text) {
  if (_title) _title->SetText(text);
}

}  // namespace activity
