// The base of every activity page. It takes the page argument (ActParam) from the open
// argument, loads the season's tables and the background package before the page shows, puts
// the season background (TemplateBgItem: frame, title, countdown, buttons, tabs) under the
// page's own content and applies the page's own entry row: which countdown runs, which state
// page the background shows, whether a mask tap closes the page and whether it has a mask.
//
//   class QuestTemplate : public activity::TemplateDialog { ... };
//   ui::UIHelper::OpenDialog<QuestTemplate>("QuestTemplate", std::any(activity::ActParam(11, 2)));
//
// Background names are table text: "Component" (of "ActivityCommon") or "Package|Component"
// (also "," or ";"); both are looked up by name in the package registry, never as paths.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "activity/ActParam.h"
#include "ui/UIDialog.h"
#include "ui/UIObjectWrap.h"

namespace config {
class ActivitySystemUnlock;
}

namespace platform {
class GButton;
class GComponent;
class GTextField;
class Controller;
}  // namespace platform

namespace widget {
class TimeFieldCountDown;
class CommonCashBuyBtn;
class ButtonWithRedDot;
}  // namespace widget

namespace activity {

// The season background of an activity page, bound by child name around its component.
class TemplateBgItem : public ui::UIObjectWrap<platform::GComponent> {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "TemplateBgItem"; }
  // The countdown takes the day and the hour-minute-second formats of the text tables.
  void InitComponent() override;
  void Update() override;

  // Shows state page `index` of `_state` when it is one of its pages; otherwise nothing.
  void SetState(std::int32_t index);
  // Counts down to endTime; the text stays as it is before startTime (server seconds).
  void SetEndTime(std::int64_t startTime, std::int64_t endTime);
  // The title says "ends in" while the season plays, "closes in" after; the countdown runs to
  // the season's current deadline.
  void RefreshTime(std::int32_t seasonId);

  // The component keeps taps away from the mask below it (false: an empty spot reaches it).
  bool touchOpaque = true;

  std::shared_ptr<widget::TimeFieldCountDown> _time;
  platform::GTextField* _timeTitle = nullptr;
  platform::Controller* _state = nullptr;
  platform::GTextField* _title = nullptr;
  platform::GButton* _close = nullptr;
  platform::GButton* _rule = nullptr;
  std::shared_ptr<widget::CommonCashBuyBtn> _buyBtn1;
  std::shared_ptr<widget::CommonCashBuyBtn> _buyBtn2;
  std::shared_ptr<widget::CommonCashBuyBtn> _buyAllBtn;
  platform::Controller* _buyState = nullptr;
  std::shared_ptr<widget::ButtonWithRedDot> _tab3;
  std::shared_ptr<widget::ButtonWithRedDot> _tab4;
  platform::Controller* _page = nullptr;
};

class TemplateDialog : public ui::UIDialog {
 public:
  // The package of a background named without one.
  static constexpr const char* kCommonPackage = "ActivityCommon";

  // Splits a background name into (package, component): a bare name lies in ActivityCommon.
  static std::pair<std::string, std::string> SplitBgItem(const std::string& res);

  void OnCreate(const Args& args) override;
  platform::Task<bool> WaitReady() override;
  void OnOpen() override;
  void ReOpen(const Args& args) override;
  void OnUpdate() override;
  void OnClickMask() override;
  void OnClose() override;

  // ActParam.seasonID when above 0, else the current season.
  std::int32_t SeasonID() const;
  std::int32_t SubID() const { return actParam.subID; }

  // The page's own entry row: the first of the season with this page's SubID, ExtraID and
  // dialog name; null without one.
  const config::ActivitySystemUnlock* GetSystemUnlockConfig() const;
  // The background name: the season's first Main or SubMain row (of SubID when 1 or more) with
  // a BgItem, else the season activity's BgItem; empty when neither has one.
  std::string GetBgItemRes() const;
  void SetBgState(std::int32_t state);
  void SetOnlyBgState(std::int32_t state);
  void InitBgItem();
  void ResetBgItem();
  void SetBgItemState();

  const std::shared_ptr<TemplateBgItem>& BgItem() const { return _bgItem; }

  ActParam actParam;
  bool clickMaskToClose = false;
  std::int32_t bgItemstateIndex = 0;
  // Set by a page: called each time the background has been created or attached again.
  std::function<void(TemplateBgItem&)> OnBgItemInit;

 private:
  void AdoptBgItem(std::shared_ptr<platform::GObject> obj);
  void PlaceBgItem();

  std::shared_ptr<TemplateBgItem> _bgItem;
  std::shared_ptr<platform::GObject> _bgObject;
  bool _isDispose = false;
};

}  // namespace activity
