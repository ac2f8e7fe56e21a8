// The quick claim of idle rewards: free claims, paid claims (the price rises with the paid
// claims already made today) and claims paid by a rewarded video, each with its own daily
// counter kept by the server. The screen stays open after a claim; the next TrainingNotify
// redraws it. The video claim's button is the advert component, reached through
// TrainingQuickServices::assignAd until it lands.
//
//   auto dialog = co_await ui::UIHelper::OpenDialog<home::TrainingQuickDialog>("TrainingQuickDialog");
//   home::TrainingQuickServices::Get().assignAd = [](platform::GComponent& button, const auto& offer) { ... };
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/uitk/GBasicControls.h"
#include "platform/uitk/GList.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
}
namespace widget {
class ButtonWithRedDot;
class SysFuncButton;
class UnitConsumeAsset;
}  // namespace widget

namespace home {

// What the advert button is told: the videos watched today, the day's limit, the placement
// and the claim it runs once the video has been watched (or skipped for a card holder).
struct TrainingAdOffer {
  TrainingAdOffer(std::int32_t count, std::int32_t maxCount, std::string placement, std::function<void()> award)
      : count(count), maxCount(maxCount), placement(std::move(placement)), award(std::move(award)) {}
  std::int32_t count = 0;
  std::int32_t maxCount = 0;
  std::string placement;
  std::function<void()> award;
};

struct TrainingQuickServices {
  // AdComponent.Assign(count, maxCount, placement, award) on the screen's advert button.
  // Empty: the button shows nothing and no video claim is offered.
  std::function<void(platform::GComponent& adButton, const TrainingAdOffer& offer)> assignAd;

  static TrainingQuickServices& Get();
  static void Reset() { Get() = TrainingQuickServices{}; }
};

class TrainingQuickDialog : public ui::UIDialog {
 public:
  // The rewarded-video placement of the quick claim (a setting of the build).
  static inline std::string AdPlacementId = "training_quick";

  std::string BindClassName() const override { return "TrainingQuickDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  void OnClickMask() override { Close(); }

  void Refresh(bool force);
  void OnGetAward();
  // The video claim: TrainingRequest of kind 2.
  void OnAdAward();
  void OnBattleVipClick();
  // The price of the next paid claim: the entry at the paid count when it is 1 or more, else
  // the list's last entry; 0 for an empty list.
  static std::int32_t PaidPrice(const std::vector<std::int32_t>& prices, std::int32_t paidCount);

  std::optional<std::vector<std::int32_t>> _cacheAwardItemList;

  platform::GButton* _backBtn = nullptr;
  widget::SysFuncButton* _btnBattleVip = nullptr;
  platform::GList* _list = nullptr;
  platform::GTextField* _num1 = nullptr;
  platform::GTextField* _num2 = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _getBtn;
  platform::GComponent* _widget = nullptr;
  platform::Controller* _free = nullptr;
  platform::Controller* _adNum = nullptr;
  platform::Controller* _tips = nullptr;
  std::shared_ptr<widget::UnitConsumeAsset> _cost;
  platform::GComponent* _adComp = nullptr;
};

}  // namespace home
