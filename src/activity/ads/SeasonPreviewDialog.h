// The preview of the coming server season: pages of description browsed left and right, one free
// reward a day (offered on the season's first day as day 1; shown as taken once the server's
// SeasonPreviewData push lists the day), the season pass offer and a "do not show again today"
// check box kept per season, player and day. It is the activity pop-up of the season-preview entry
// (activity 1008, daily record "ActSeasonPreview"), opened with the preview season's ActParam.
//
//   ui::UIHelper::OpenDialog<activity::SeasonPreviewDialog>("SeasonPreviewDialog", std::any(activity::ActParam(21)));
#pragma once

#include <memory>
#include <string>

#include "activity/ActParam.h"
#include "activity/ads/AdPopups.h"

namespace commerce {
class SeasonBuyBPContent;
}
namespace config {
class ActivitySeason;
}
namespace platform {
class GLoader;
class GTextField;
}  // namespace platform

namespace activity {

class SeasonPreviewDialog : public ActivityAdBaseDialog {
 public:
  static constexpr std::int32_t kPreviewActivity = 1008;

  std::string BindClassName() const override { return "SeasonPreviewDialog"; }
  void DescribeFields(ui::BindFieldList& f) override;
  platform::Task<bool> WaitReady() override;
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnUpdate() override;
  // A mask tap closes without touching the daily record or the stored check box.
  void OnClickMask() override { Close(); }
  void GoClose() override;
  void ClickGo() override;

  void Assgin();
  // The screen's season row as the season table holds it now (none when gone): read on each use,
  // so the day's reward and the parameters follow a reload of the season's tables.
  const config::ActivitySeason* Season() const;
  void GetAward();
  void ShowDesc();
  void GoPass();
  void Left();
  void Right();
  void ShowPass();

  ActParam _actParam;
  platform::GButton* _buyBtn = nullptr;
  platform::GButton* _left = nullptr;
  platform::GButton* _right = nullptr;
  platform::GLoader* _gift = nullptr;
  platform::Controller* _page = nullptr;
  platform::Controller* _award = nullptr;
  platform::Controller* _redDot = nullptr;
  platform::GTextField* _desc = nullptr;
  std::shared_ptr<commerce::SeasonBuyBPContent> _pass;
  platform::GLoader* _icon1 = nullptr;
  platform::GLoader* _icon2 = nullptr;
  std::int32_t passPage = 5;
  std::int32_t curDay = 0;
  bool exists = false;
  std::string key;

 private:
  void StoreCheck();
};

}  // namespace activity
