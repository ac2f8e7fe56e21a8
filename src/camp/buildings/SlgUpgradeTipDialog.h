// The result of a camp building's level-up, opened by the camp node when a push raises the
// level: the rows of the old level against the new one, and whether the level was completed
// automatically. Closing the main city's result closes every popup and plays the base screen's
// level-up effect when the base screen is open.
//
//   camp::CampDialogs::Open("SlgUpgradeTipDialog", 10101).Forget();
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "camp/buildings/SlgBuildingViewHelper.h"
#include "ui/UIControlBinding.h"
#include "ui/UIDialog.h"

namespace platform {
class Controller;
class GComponent;
class GList;
}  // namespace platform

namespace camp {

class SlgBuildingMainItem;

class SlgUpgradeTipDialog : public ui::UIDialog {
 public:
  void DescribeFields(ui::BindFieldList& f) override;
  std::string BindClassName() const override { return "SlgUpgradeTipDialog"; }
  void OnCreate(const Args& args) override;
  void InitComponent() override;
  void OnOpen() override;
  void OnClickMask() override { Close(); }
  void Close() override;

  void Show();

  std::shared_ptr<SlgBuildingMainItem> _mainItem;
  platform::GList* _attrList = nullptr;
  platform::Controller* _wait = nullptr;
  platform::GComponent* _widget = nullptr;

  std::int32_t _slgBuildingId = 0;
  std::int32_t _curLevel = 0;
  std::vector<SlgBuildingUpgradeAttr> _attrs;
};

}  // namespace camp
