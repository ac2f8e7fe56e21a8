// The rewarded-video button that pages of many features embed: it counts the videos watched
// today against a daily allowance (plus ForeverAdNum for owners of the permanent card), lets an
// owner of the month card take the reward without a video, and otherwise starts the platform's
// rewarded video. The reward itself is the page's action (a request to the server): the button
// never counts a watch itself, and after one reward asked it takes no further tap until the page
// assigns the server's new count.
//
//   auto ad = activity::AdComponent::On(component);
//   ad->Assign(watched, allowance, "draw_ad", [] { SendAdClaim(); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ui/UIObjectWrap.h"

namespace platform {
class Controller;
class GButton;
class GGraph;
class GTextField;
}  // namespace platform

namespace activity {

class AdComponent : public ui::UIObjectWrap<platform::GComponent>, public std::enable_shared_from_this<AdComponent> {
 public:
  // The button bound to `component`, made at the first call and kept while the component lives.
  static std::shared_ptr<AdComponent> On(platform::GComponent* component);

  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "AdComponent"; }
  void InitComponent() override;

  void Assign(std::int32_t adCount, std::int32_t totalCount, std::string adUnitId, std::function<void()> awardAction);
  // The look of the button (pages 0 to 5) from the count and the cards.
  void ShowAdState();
  void ClickAd();
  void WatchAd();
  void Jump();
  void SetMarkBreakAutoCallBack(std::function<void()> callback) { _breakAction = std::move(callback); }
  void SetOnMoreTips(const std::string& text);
  void SetTitle(const std::string& text);
  // A reward was asked and the page has not yet assigned the server's answer.
  bool AwardPending() const { return _pending; }

  platform::GButton* _btnAd = nullptr;
  platform::GButton* _btnFreeAd = nullptr;
  platform::Controller* _ad = nullptr;
  platform::GGraph* _clickText = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GTextField* _onMoreTips = nullptr;
  std::int32_t _curCount = 0;
  std::int32_t _totalCount = 0;
  std::string _adUnitId;
  std::function<void()> _awardAction;
  std::function<void()> _failAction;
  std::function<void()> _breakAction;

 private:
  void Award();
  bool _pending = false;
};

}  // namespace activity
